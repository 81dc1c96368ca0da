// The detail popup of one rune: its rolled attributes and skills, and in the bag or on its hero what can be done with
// it.
#include "base/Format.h"
#include "cache/ItemCache.h"
#include "data/Texts.h"
#include "data/rules/Attributes.h"
#include "data/tables/ItemTables.h"
#include "data/tables/SkillTables.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "items/rules/TipRules.h"
#include "items/tips/TipSections.h"
#include "net/NetWorkManager.h"
#include "proto/hero.pb.h"
#include "proto/item.pb.h"
#include "screens/Navigation.h"
#include "screens/Screen.h"
#include "screens/routes/heroes.h"
#include "screens/routes/items.h"
#include "screens/routes/skills.h"
#include "screens/routes/widgets.h"
#include "widgets/Rewards.h"
#include "widgets/icons/IconSlots.h"

namespace tarn {
namespace {
// Shows one rune from the record kept in m_rune. onInit sets it before drawing, because the score,
// attributes, skills and the recast button all read it. Sections are appended to one list, then
// runePanelOf picks the bag's buttons, the hero's or none from the screens that are open, and the
// frame is fitted last. Composing, recasting, putting on and changing hand over to another screen;
// taking off sends its request and closes at once, while resolving waits for a successful reply.
constexpr TextId kAttributes{202};
constexpr TextId kResolveGives{813};
constexpr TextId kResolveRare{1359};
constexpr TextId kCompose{5502};
constexpr TextId kRecast{5506};
constexpr TextId kResolve{95};
constexpr TextId kPut{5503};
constexpr TextId kChange{5504};
constexpr TextId kUnload{5505};
constexpr TextId kHarden{5514};
constexpr TextId kBook{5513};
/// From here on a resolve is asked twice, and the hero's panel hardens in place of composing.
constexpr int kRareQuality = 4;
constexpr int kHardenedQuality = 5;
constexpr int kRunePage = 2;

/// Another player's record as the card gave it; the player's own as the bag holds it now.
::item::Item runeOf(const route::ItemTipArgs& args) {
    if (args.othersRecord) return *args.othersRecord;
    if (!args.bagRecord) fail("the popup of rune {} has no record", args.configid);
    const ::item::Item* live = ItemCache::getItemInfo(args.bagRecord->id());
    return live ? *live : *args.bagRecord;
}

class UITipsRunes final : public Screen<route::UITipsRunes> {
    void onInit() override {
        createNode();
        addTouchEventListenerWithType("Panel_touch", [this] { close(); });
        m_rune = runeOf(args());
        const TAB_Item& item = *g_tab<TAB_Item>(args().configid);
        drawHeader(item);
        auto& list = widget<ListView>("ListView_info");
        drawAttributes(list);
        for (size_t i = 0; i < static_cast<size_t>(m_rune.skill_size()); ++i)
            drawSkill(list, m_rune.skill(static_cast<int>(i)), i == 0);
        drawPanel(list, item);
        fitFrameToList(widget("Panel_frame"), list);
    }

    void drawHeader(const TAB_Item& item) {
        showIcon(widget("Panel_item"), {.configid = item.id});
        Label& name = widget<Label>("Text_name");
        name.setText(item.s_Name);
        name.setTextColor(g_getColor(itemColorId(item.Quality)));
        widget<Label>("Text_type").setText(item.s_TypeDesc);
        // The pictures are numbered one above the quality: quality 3 shows tipsquality_4.
        widget<Image>("Image_quality")
            .setPicture(fmt::format("res/icon/TipsQuality/tipsquality_{}.png", item.Quality + 1));
        // A score handed over by the caller takes precedence over the one in the record.
        widget<Label>("Text_score").setText(args().score.value_or(m_rune.score()));
    }

    void drawAttributes(ListView& list) {
        addSection(list, widget("Panel_att_title")).get<Label>("Text_att_title").setText(g_getStrById(kAttributes));
        std::vector<AttributeValue> attributes;
        for (const auto& prop : m_rune.prop()) attributes.push_back({static_cast<int>(prop.id()), prop.value()});
        addAttributeRows(list, widget("Panel_att_row"), attributes);
    }

    void drawSkill(ListView& list, uint32_t skillId, bool first) {
        const auto skill = g_tab<TAB_Skill>(static_cast<int>(skillId));
        // Name, icon and description all come from this row, so an unknown skill stops here before
        // a section is added for it.
        if (!skill) fail("rune {} has skill {}, which no table knows", m_rune.id(), skillId);
        Widget& section = addSection(list, widget("Panel_skill"));
        auto& icon = section.get<Image>("Image_skill");
        icon.setPicture(fmt::format("res/icon/Skill/skill_{}.png", skill->Icon));
        section.get<Label>("Text_skill_name").setText(skill->s_Name);
        section.get<Label>("Text_skill_des").setText(skill->s_Describe);
        // The skill popup is addressed by group and level, not by the id of this row. Both are
        // copied, so the handler does not need the row later.
        addTouchEventListenerWithType(icon, [group = skill->GroupID, lv = skill->Level] {
            g_openDlgWithName(route::UITipsSkill, {.skillId = group, .lv = lv});
        });
        Widget& book = section.get<Widget>("Button_book");
        book.setVisible(first);
        if (first)
            addTouchEventListenerWithType(book, [] { g_openDlgWithName(route::UIMyHeroSkill); }, {.text = kBook});
    }

    void drawPanel(ListView& list, const TAB_Item& item) {
        // The rune counts as worn only if the arguments name both a wearing place and a hero in
        // it.
        const RunePanel panel = runePanelOf({
            .readOnly = isScreenOpen(route::UISpaceHeroMessage) || isScreenOpen(route::UIEquipRuneSelect),
            .bag = isScreenOpen(route::UIBag),
            .heroScreen = isScreenOpen(route::UIMyHero),
            .worn = args().worn && args().worn->hero,
        });
        if (panel == RunePanel::None) return;
        if (panel == RunePanel::Bag) {
            Widget& buttons = addSection(list, widget("Panel_bag"));
            wire(buttons, "Button_compose", kCompose, [this] { compose(); });
            wire(buttons, "Button_recast", kRecast, [this] { recast(); });
            wire(buttons, "Button_put", kPut, [this] { putOn(); });
            Widget& resolving = wire(buttons, "Button_resolve", kResolve, [this] { resolve(); });
            // resolve reads the bag record and the first product without checking them, so this
            // condition must keep the button hidden when either is missing.
            resolving.setVisible(args().bagRecord != nullptr && !item.u_Decompose.empty());
            return;
        }
        Widget& buttons = addSection(list, widget("Panel_hero"));
        // Both buttons are wired and exactly one is shown: quality 4 still shows composing, 5 and
        // above shows hardening.
        const bool hardened = item.Quality >= kHardenedQuality;
        // The local reference hides the method of the same name, so the handler has to call it
        // through this.
        Widget& compose = wire(buttons, "Button_compose", kCompose, [this] { this->compose(); });
        compose.setVisible(!hardened);
        Widget& harden = wire(buttons, "Button_harden", kHarden, [] {});
        harden.setVisible(hardened);
        g_gray(harden);
        wire(buttons, "Button_recast", kRecast, [this] { recast(); });
        wire(buttons, "Button_unloads", kUnload, [this] { takeOff(); });
        wire(buttons, "Button_change", kChange, [this] { change(); });
    }

    Widget& wire(Widget& panel, std::string_view name, TextId caption, std::function<void()> action) {
        return addTouchEventListenerWithType(panel.get<Widget>(name), std::move(action), {.text = caption});
    }

    void compose() {
        close();
        g_openDlgWithName(route::UIEquip, {.page = kRunePage}, Layer::_view);
    }
    void recast() {
        g_openDlgWithName(route::UIRuneRecast, {.runeId = m_rune.id()});
        close();
    }
    void putOn() {
        close();
        g_closeDlgWithName(route::UIBag);
        g_openDlgWithName(route::UIMyHeroBag, {}, Layer::_view);
    }
    void change() {
        // A place without a hero is passed on as hero id 0.
        g_openDlgWithName(route::UIMyHeroRune,
                          {.runeIndex = args().worn->index, .heroId = args().worn->hero ? args().worn->hero->id() : 0},
                          Layer::_view);
        close();
    }
    /// The popup does not wait for the reply.
    void takeOff() {
        sendTakeOff<hero::MSG_HERO_DETTACH_RUNE_REQ>(*args().worn);
        close();
    }

    /// A rare rune is asked about twice.
    void resolve() {
        const TAB_Item& item = *g_tab<TAB_Item>(args().configid);
        // The question names only the first product, while the award shown afterwards is whatever
        // the reply contains.
        const ItemCount& product = item.u_Decompose.front();
        // May run after one or two further dialogs, so it holds the stack's id by value and a
        // handle to the popup. The award is shown even if the popup has been closed by then.
        const auto send = [self = whileOpen(*this), stack = args().bagRecord->id()] {
            item::MSG_ITEM_RESOLVE_REQ request;
            request.set_itemid(stack);
            request.set_count(1);
            sendOnce(request, [self](const item::MSG_ITEM_RESOLVE_RESP& reply) {
                if (!succeeded(reply)) return;
                g_award(reply.award());
                if (self) self->close();
            });
        };
        const auto askAgain = [send] {
            g_openDlgWithName(route::UISureAgain,
                              {.text = std::string(g_getStrById(kResolveRare)), .rich = true, .onOk = send});
        };
        // At quality 3 the first OK sends the request. At quality 4 it opens the second question,
        // and only the OK there sends. The two lambdas have different types, so one is turned into
        // a std::function explicitly to give the choice a common type.
        g_openDlgWithName(route::UISureAgain,
                          {.text = formatText(g_getStrById(kResolveGives), product.id, product.count),
                           .rich = true,
                           .onOk = item.Quality >= kRareQuality ? std::function<void()>(askAgain) : send});
    }

    ::item::Item m_rune;
};

const RegisterScreen<UITipsRunes> registration;
}  // namespace
}  // namespace tarn
