// The power guide: lineups to copy, where the player's heroes lag, where resources come from, and common questions.
#include "data/tables/PowerGuideTables.h"
#include "data/tables/UnlockTables.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "idle/guide/FoldingList.h"
#include "idle/guide/HeroAnalysis.h"
#include "net/NetWorkManager.h"
#include "proto/player.pb.h"
#include "screens/Screen.h"
#include "screens/Tutorial.h"
#include "screens/routes/heroes.h"
#include "screens/routes/idle.h"
#include "screens/text/RichText.h"
#include "widgets/Jumps.h"
#include "widgets/icons/IconSlots.h"

namespace tarn {
namespace {
// The numbers start at 1 because they are part of the tabs' widget names, and the captions are
// indexed by the number minus one: Resources is 3, so its tab is "Button_stronger_3" and its
// caption is kPageCaptions[2]. Renumbering a page means changing both.
enum class Page { Lineups = 1, Analysis, Resources, Questions };
constexpr Page kPages[] = {Page::Lineups, Page::Analysis, Page::Resources, Page::Questions};
/// The captions of the pages' tabs, in the order of the pages.
constexpr TextId kPageCaptions[] = {TextId{3480}, TextId{3481}, TextId{3482}, TextId{3483}};
constexpr TextId kGo{150};
constexpr float kSecondsPerResource = 0.1f;
constexpr float kTextPadding = 18;

std::string pictureOf(const TAB_StrongerItem& resource) {
    return fmt::format("res/icon/Item/item_{}.png", resource.Icon);
}

// Three of the pages share one folding list, which is emptied and refilled at each change of page;
// Analysis has a panel of its own. Each change goes through select(), which stops pending work,
// clears the list and then draws.
class UIStronger final : public Screen<route::UIStronger> {
    void onInit() override {
        // Must run first: the list, the analysis page and the listeners below all look up widgets
        // in the tree it creates.
        createNode();
        m_list.emplace(widget<ListView>("ListView_show"));
        m_analysis.emplace(root());
        addTouchEventListenerWithType("Panel_touch", [this] { close(); });
        addTouchEventListenerWithType("Button_back", [this] { close(); });
        for (const Page page : kPages) {
            addTouchEventListenerWithType(tabOf(page), [this, page] { select(page); },
                                          {.pressScale = 1, .text = kPageCaptions[static_cast<int>(page) - 1]});
        }
        // The handler checks `self`, so a reply that comes after the screen has closed is dropped.
        // A failed reply leaves the scores at 0. The reply may arrive while another page is open,
        // as it only redraws widgets of the analysis panel.
        send(msg::MSGID_PLAYER_STRONG_REQ, [self = whileOpen(*this)](const Inbound& reply) {
            if (self && reply.succeeded()) self->m_analysis->setScores(reply.share<player::MSG_PLAYER_STRONG_RESP>());
        });
        // `m_page` is still empty here, so this first call passes the check for the page already
        // open.
        select(Page::Lineups);
    }

    // The count is taken from the table, not from the list, because resource rows arrive one by
    // one while the jumps need the final number from the start. Analysis has no rows in the list,
    // hence 0.
    static size_t rowsOf(Page page) {
        switch (page) {
            case Page::Lineups: return g_tabSrc<TAB_StrongerHero>().size();
            case Page::Resources: return g_tabSrc<TAB_StrongerItem>().size();
            case Page::Questions: return g_tabSrc<TAB_StrongerIntroduction>().size();
            case Page::Analysis: break;
        }
        return 0;
    }

    Widget& tabOf(Page page) const { return widget(fmt::format("Button_stronger_{}", static_cast<int>(page))); }

    void select(Page selected) {
        // Stores the new page and compares the old one in one step. Tapping the open tab does
        // nothing, so the scroll position and the unfolded row stay.
        if (std::exchange(m_page, selected) == selected) return;
        for (const Page page : kPages) drawTab(tabOf(page), page == selected);
        widget("Panel_stronger_1").setVisible(selected == Page::Analysis);
        widget("Panel_stronger_2").setVisible(selected != Page::Analysis);
        // Resource rows are added by delayed actions on this panel. They must be stopped before
        // the list is cleared, or leaving that page early would let its remaining rows drop into
        // the next page's list.
        widget("Panel_stronger_2").stopAllActions();
        m_list->clear(rowsOf(selected), selected == Page::Resources);
        switch (selected) {
            case Page::Lineups: return drawLineups();
            case Page::Resources: return drawResources();
            case Page::Questions: return drawQuestions();
            case Page::Analysis: break;
        }
        // Reached for Analysis only, since the other pages return from the switch.
        Tutorial::current().g_checkLearnTaskEnd(true);
        m_analysis->show();
    }

    /// A card that is as tall as its paragraphs.
    Node* textCard(const std::vector<std::string_view>& paragraphs) const {
        Widget& card = clone(widget("Panel_questions"));
        float height = kTextPadding;
        // Stacks from the bottom up, so the last paragraph is placed first and the first ends on
        // top. With paragraphs 40 and 60 tall, the second sits at 18, the first at 18 + 60 + 18 =
        // 96, and the card becomes 96 + 40 + 18 = 154 tall.
        for (auto text = paragraphs.rbegin(); text != paragraphs.rend(); ++text) {
            RichText& paragraph = createParagraph(widget<Label>("Text_questions"), *text);
            paragraph.setAnchor({});
            paragraph.setPosition({kTextPadding, height});
            card.addChild(paragraph);
            height += paragraph.height() + kTextPadding;
        }
        card.setSize({card.width(), height});
        return &card;
    }

    // The models lie after the list in the layout, so each is looked up once: a look-up by name walks every row
    // that the list holds already.
    void drawLineups() {
        const Widget& rowModel = widget("Panel_hero_show");
        const Widget& heroModel = widget("Panel_hero_select");
        for (const TAB_StrongerHero& lineup : g_tabSrc<TAB_StrongerHero>()) {
            // The card is built when the row unfolds, not now. The handler refers to the table
            // row, which must therefore outlive the list's row.
            Widget& row = m_list->addRow(rowModel, "Button_look", [this, &lineup] {
                return std::vector{textCard({lineup.s_Des1, lineup.s_Des2})};
            });
            row.get<Label>("Text_hero_group").setText(lineup.s_Name);
            auto& heroes = row.get<ListView>("ListView_group");
            for (const HeroAtStar& hero : lineup.u_TeamHero) {
                Widget& cell = heroes.addClone(heroModel);
                cell.setName(fmt::format("Hero_{}", hero.id));
                showIcon(cell.get("Panel_hero"), {.configid = hero.id, .star = hero.star});
                addTouchEventListenerWithType(cell, [hero] {
                    g_openDlgWithName(route::UIHeroMessage, {hero.id, hero.star});
                });
            }
        }
    }

    void drawResources() {
        for (float delay = 0; const TAB_StrongerItem& resource : g_tabSrc<TAB_StrongerItem>()) {
            // std::exchange yields the delay before it grows, so the rows come after 0, 0.1, 0.2
            // seconds and so on. addRow() numbers rows as they arrive, so the rising delays also
            // keep their places in the order of the table.
            widget("Panel_stronger_2").after(std::exchange(delay, delay + kSecondsPerResource), [this, &resource] {
                Widget& row = m_list->addRow(widget("Panel_resources_show"), "Button_unfurl",
                                             [this, &resource] { return sourcesOf(resource); });
                row.get<Image>("Image_item_icon").setPicture(pictureOf(resource));
                row.get<Label>("Text_item_name").setText(resource.s_Name);
                row.get<Label>("Text_item_tips").setText(resource.s_Des);
            });
        }
    }

    // Returns the rows in the order of the ids; the folding list inserts each directly below the
    // tapped row, so the last source is shown on top.
    std::vector<Node*> sourcesOf(const TAB_StrongerItem& resource) {
        std::vector<Node*> rows;
        for (const int id : resource.u_Sourceid) {
            // Dereferenced at once, so each id listed for a resource needs its row in TAB_Source.
            const TAB_Source& source = *g_tab<TAB_Source>(id);
            Widget& row = clone(widget("Panel_resources_go"));
            row.get<Image>("Image_item_type_icon").setPicture(pictureOf(resource));
            row.get<Label>("Text_item_type_name").setText(source.s_Name);
            row.get<Label>("Text__item_type_des").setText(source.s_Describe);
            addTouchEventListenerWithType(row.get<Widget>("Button_goto"), [id] { g_openUIBySouceType(id); },
                                          {.text = kGo});
            rows.push_back(&row);
        }
        return rows;
    }

    void drawQuestions() {
        const Widget& rowModel = widget("Panel_questions_show");
        for (const TAB_StrongerIntroduction& question : g_tabSrc<TAB_StrongerIntroduction>()) {
            std::vector<std::string_view> answer;
            for (const AnswerParagraph& paragraph : question.u_Des) answer.push_back(paragraph.text);
            // Copies the vector into the handler, as `answer` ends with this pass of the loop. The
            // views in it still point to the text of the table.
            Widget& row =
                m_list->addRow(rowModel, "Button_lookfor", [this, answer] { return std::vector{textCard(answer)}; });
            row.get<Label>("Text_questions_name").setText(question.s_Name);
        }
    }

    // Empty until the first select(), so that no page counts as open. The two members below are
    // optional because their widgets exist only after createNode().
    std::optional<Page> m_page;
    std::optional<FoldingList> m_list;
    std::optional<HeroAnalysis> m_analysis;
};

const RegisterScreen<UIStronger> registration;
}  // namespace
}  // namespace tarn
