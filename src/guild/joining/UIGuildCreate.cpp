// Finding a guild or founding one: the list of guilds with a filter for those with room, the founding form, and a
// search by name over the last list. A request that waits for an officer marks its row; one that lets the player in
// leads to the hall.
#include "cache/GuildCache.h"
#include "cache/ItemCache.h"
#include "cache/PlayerCache.h"
#include "data/Texts.h"
#include "data/Tunables.h"
#include "data/rules/Items.h"
#include "data/tables/ItemTables.h"
#include "engine/widgets/CheckBox.h"
#include "engine/widgets/EditBox.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ListView.h"
#include "guild/rules/GuildJoining.h"
#include "net/NetWorkManager.h"
#include "screens/InputFields.h"
#include "screens/Screen.h"
#include "screens/Toasts.h"
#include "screens/lists/StagedCells.h"
#include "screens/routes/guild.h"
#include "screens/text/PlayerText.h"
#include "widgets/icons/IconPictures.h"

namespace tarn {
namespace {
constexpr TextId kLevelPrefix{20};
constexpr TextId kLevelUnit{53};
constexpr TextId kPowerPrefix{277};
constexpr TextId kLacking{312};
constexpr TextId kChairman{418};
constexpr TextId kNameWanted{428};
constexpr TextId kNoApproval{429};
constexpr TextId kApproval{430};
constexpr TextId kNoneFound{436};
constexpr TextId kFounded{900};
constexpr TextId kNameTooLong{975};
constexpr TextId kNameTooShort{976};
constexpr TextId kJoined{919};
constexpr TextId kFirstNotice{1869};
constexpr TextId kListTab{4831};
constexpr TextId kFoundTab{4832};
constexpr TextId kSearchTab{4833};
constexpr TextId kFound{4840};
constexpr TextId kSearch{4841};
constexpr TextId kChangeBadge{4845};

constexpr Color kMet = Color::rgb(0x008000);
constexpr Color kUnmet = Color::rgb(0xff0000);

// Results has a panel but no tab of its own: tabOf() gives it the Search tab, and showPage()
// leaves it out of the tabs it draws.
enum class Page { List = 1, Found, Search, Results };

// Scans the cache's list and returns a pointer into it, or null for an id no longer listed. The
// pointer holds only as long as that list stays unchanged, so callers keep the id and look the
// guild up again for each drawing or tap.
const faction::Faction* guildOf(uint32_t id) {
    for (const faction::Faction& guild : GuildCache::guildList()) {
        if (guild.id() == id) return &guild;
    }
    return nullptr;
}

bool isPending(uint32_t id) {
    return std::ranges::count(GuildCache::myRequestId(), id) > 0;
}

// Ids outlive a replaced guild list where pointers would dangle. Two of these vectors are equal
// only with the same guilds in the same order, which drawRows() relies on.
std::vector<uint32_t> idsOf(const std::vector<const faction::Faction*>& guilds) {
    std::vector<uint32_t> ids;
    for (const faction::Faction* guild : guilds) ids.push_back(guild->id());
    return ids;
}

/// The founding form; it starts afresh with each opening.
struct FoundingForm {
    // Kept here rather than in a widget: the edit box and the label each show it only part of the
    // time, and founding sends this copy.
    std::string notice;
    uint32_t verify = 0;
    uint32_t needlv = 0;  ///< stays 0 only while untouched
    int64_t needpower = 0;
    uint32_t badge = 0;  ///< shown only: founding sends none
};

// Four panels share one screen, and showPage() puts up one of them. Guild data stays in
// GuildCache: the rows hold ids and read the guild afresh when drawn, so a change in the cache
// needs just a redraw. Replies arrive later, perhaps after the screen has closed, so handlers that
// touch it hold a whileOpen handle and test it first.
class UIGuildCreate final : public Screen<route::UIGuildCreate> {
public:
    void setGuildIcon(uint32_t badge) {
        m_form.badge = badge;
        widget<Image>("Image_head_icon").setPicture(guildBadgePicture(badge));
    }

private:
    void onInit() override {
        createNode();
        // Must come before wireFoundingForm(), which copies the notice into its label.
        m_form.notice = std::string(g_getStrById(kFirstNotice));
        addTouchEventListenerWithType("Button_back", [this] { close(); });
        addTouchEventListenerWithType("Button_guildlist", [this] { showPage(Page::List); }, {.text = kListTab});
        addTouchEventListenerWithType("Button_guildcreate", [this] { showPage(Page::Found); }, {.text = kFoundTab});
        addTouchEventListenerWithType("Button_guildfind", [this] { showPage(Page::Search); }, {.text = kSearchTab});
        widget<CheckBox>("CheckBox_find").setToggleHandler([this](bool checked) {
            m_notFullOnly = checked;
            drawList();
        });
        widget("Image_no_list").setVisible(false);
        wireFoundingForm();
        wireSearch();
        // Either cache can change a row: GuildCache through the guilds and the pending requests,
        // PlayerCache through the level and power that the conditions are measured against.
        redrawOn<GuildCache, PlayerCache>(&UIGuildCreate::drawRows);
        showPage(Page::List);
    }

    // Pages.

    Widget& tabOf(Page page) {
        switch (page) {
            case Page::Found: return widget("Button_guildcreate");
            case Page::Search:
            case Page::Results: return widget("Button_guildfind");
            case Page::List: break;
        }
        return widget("Button_guildlist");
    }

    // m_page starts empty, so the first call from onInit() gets past the early return and sets up
    // the panels and tabs. Tapping the tab of the open page does nothing, and so sends no second
    // list request; coming back to the list from another page does ask again.
    void showPage(Page page) {
        if (m_page == page) return;
        m_page = page;
        // The tabs are compared by widget address, not by page. For Results, tabOf() yields
        // Button_guildfind, the same widget as for Search, so that tab is drawn as the chosen one.
        for (const Page each : {Page::List, Page::Found, Page::Search})
            drawTab(tabOf(each), &tabOf(each) == &tabOf(page));
        widget("Panel_guildlist").setVisible(page == Page::List);
        widget("Panel_guildcreate").setVisible(page == Page::Found);
        widget("Panel_guildfind").setVisible(page == Page::Search);
        widget("Panel_guildfindresult").setVisible(page == Page::Results);
        if (page == Page::List) NetWorkManager::sendMsg(msg::MSGID_FACTION_LIST_REQ);
        if (page == Page::Found) {
            setBtnBright(widget("Button_create_buy"), g_player.vipLv >= tunable(Tunable::GuildCreationVipLevel));
        }
    }

    // The list and the search results, drawn from the cache's list.

    void drawList() {
        m_listed = idsOf(shownGuilds(GuildCache::guildList(), m_notFullOnly));
        fillRows(widget<ListView>("ListView_guild"), m_listed);
    }

    /// A new list of guilds, or a new filter, builds the rows anew; a pending mark or a level redraws them in place.
    void drawRows() {
        // With rows for 7, 9 and 12, a request made to 9 leaves the ids equal and the rows are
        // refreshed in place. If the filter is on and 9 fills up, the ids become 7 and 12 and the
        // rows are built anew. A change of order alone rebuilds them too.
        if (idsOf(shownGuilds(GuildCache::guildList(), m_notFullOnly)) != m_listed) {
            drawList();
        } else {
            refreshCells(widget<ListView>("ListView_guild"));
        }
        refreshCells(widget<ListView>("ListView_blacklist"));
    }

    // Looks at the first item alone, which must be a StagedCells for the refresh to happen. The
    // empty test comes first because front() needs an item, and the results list has none until a
    // search has filled it.
    static void refreshCells(ListView& list) {
        if (list.items().empty()) return;
        if (auto* cells = dynamic_cast<StagedCells*>(list.items().front())) cells->refresh();
    }

    // The fill function owns a copy of the ids, as it can run after this call, when a caller's
    // vector such as the one in search() is gone. Both lists share the one row model.
    void fillRows(ListView& list, const std::vector<uint32_t>& ids) {
        g_createListViewItem(list, {.model = widget("Panel_guild_list"),
                                    .count = ids.size(),
                                    .fill = [this, ids](Widget& row, size_t index) { drawRow(row, ids.at(index)); }});
    }

    // Draws a row for either list. A guild gone from the cache hides its row, and since rows are
    // redrawn in place, visibility has to be set both ways.
    void drawRow(Widget& row, uint32_t id) {
        const faction::Faction* guild = guildOf(id);
        row.setVisible(guild != nullptr);
        if (!guild) return;
        const JoinOffer offer = joinOffer(*guild, {g_player.lv, g_player.fightpower}, isPending(id));
        setNameText(row.get<Label>("Text_guild_name"), fmt::format("{}  (Lv {})", guild->name(), guild->lv()));
        auto& members = row.get<Label>("Text_member_num");
        members.setText(fmt::format("{}/{}", guild->curr_member(), guild->max_member()));
        members.setTextColor(offer.full ? kUnmet : kMet);
        setNameText(row.get<Label>("Text_master"), fmt::format("{}{}", g_getStrById(kChairman), guild->chairmanname()));

        auto& level = row.get<Label>("Text_lv_need");
        level.setVisible(offer.showLevel);
        level.setText(fmt::format("{}{}", g_getStrById(kLevelPrefix), guild->needlv()));
        level.setTextColor(offer.levelMet ? kMet : kUnmet);
        auto& power = row.get<Label>("Text_power_need");
        power.setVisible(offer.showPower);
        power.setText(fmt::format("{}{}", g_getStrById(kPowerPrefix), guild->needpower()));
        power.setTextColor(offer.powerMet ? kMet : kUnmet);

        auto& applyButton = row.get<Widget>("Button_accept_apply");
        auto& pendingMark = row.get<Widget>("Button_remove");
        // One of the two shows at a time: the button to apply, or the grey mark of a waiting
        // request, which gets no handler here.
        applyButton.setVisible(!offer.pending);
        pendingMark.setVisible(offer.pending);
        g_gray(pendingMark);
        row.get<Label>("Text_accept_apply").setText(g_getStrById(offer.label));
        addTouchEventListenerWithType(applyButton, [this, id] { apply(id); });
        if (offer.canApply) {
            g_disGray(applyButton);
        } else {
            g_gray(applyButton);
        }
    }

    // Tests level and power itself, against the cache as it is at the tap, so a row drawn earlier
    // can't send a request the player no longer qualifies for. Meeting a condition exactly is
    // enough: level 30 passes a needed 30.
    void apply(uint32_t id) {
        const faction::Faction* guild = guildOf(id);
        if (!guild || g_player.lv < guild->needlv() || g_player.fightpower < guild->needpower()) return;
        faction::MSG_FACTION_REQUEST_REQ request;
        request.set_factionid(id);
        // Taken before sending, because the reply is handled later, when the guild may have left
        // the list or changed its setting.
        const bool waitsForApproval = guild->verify() == 1;
        send(request, [self = whileOpen(*this), id, waitsForApproval](const faction::MSG_FACTION_REQUEST_RESP& reply) {
            if (!self || !succeeded(reply)) return;
            if (waitsForApproval) {
                // A refreshed cache may hold the id already; the test keeps it from being noted
                // twice.
                if (!isPending(id)) GuildCache::noteJoinRequest(id);
                return;
            }
            self->close();
            g_openDlgWithName(route::UIGuildHall, {}, Layer::_view);
            g_showTipsById(kJoined, {g_player.name});
        });
    }

    // Founding.

    void wireFoundingForm() {
        g_replaceInputFiled(widget<EditBox>("TextField_import_guild_name"),
                            {.fontColor = kFieldInk, .initText = std::string(g_getStrById(kNameWanted))});

        auto& declaration = g_replaceInputFiled(widget<EditBox>("TextField_declare"), {.fontColor = kFieldInk});
        widget<Label>("Text_declare").setText(m_form.notice);
        // At rest the label shows the notice and the box is empty. Began moves the text into the
        // box, and Ended stores it and moves it back, so the two never show it at once. Text still
        // being edited isn't in m_form yet.
        declaration.setEditHandler([this](EditEvent event) {
            auto& box = widget<EditBox>("TextField_declare");
            auto& shown = widget<Label>("Text_declare");
            if (event == EditEvent::Began) {
                box.setText(m_form.notice);
                shown.setText("");
            } else if (event == EditEvent::Ended) {
                m_form.notice = box.text();
                shown.setText(m_form.notice);
                box.setText("");
            }
        });

        addTouchEventListenerWithType("Button_test_minus", [this] { setApproval(0); });
        addTouchEventListenerWithType("Button_test_add", [this] { setApproval(1); });
        addTouchEventListenerWithType("Button_demands_minus", [this] { stepLevel(-1); });
        addTouchEventListenerWithType("Button_demands_add", [this] { stepLevel(1); });
        addTouchEventListenerWithType("Button_power_minus", [this] { stepPower(-1); });
        addTouchEventListenerWithType("Button_power_add", [this] { stepPower(1); });
        widget<Label>("Text_create_buy_num").setText(tunable(Tunable::GuildCreationDiamonds));
        widget<Image>("Image_money").setPicture(itemIconPath(*g_tab<TAB_Item>(itemId::kDiamond)));
        addTouchEventListenerWithType("Button_create_buy", [this] { found(); }, {.text = kFound});
        addTouchEventListenerWithType("Button_found", [this] { found(); });
        addTouchEventListenerWithType("Button_found_choose",
                                      [this] {
                                          g_openDlgWithName(route::UIGuildSelectIcon,
                                                            {.mode = route::GuildIconArgs::Mode::ForOpener,
                                                             .onPicked = [self = whileOpen(*this)](uint32_t badge) {
                                                                 if (self) self->setGuildIcon(badge);
                                                             }});
                                      },
                                      {.text = kChangeBadge});
        setGuildIcon(m_form.badge);
    }

    void setApproval(uint32_t verify) {
        m_form.verify = verify;
        widget<Label>("Text_test_need").setText(g_getStrById(verify == 1 ? kApproval : kNoApproval));
    }

    void stepLevel(int direction) {
        m_form.needlv = stepLevelCondition(m_form.needlv, direction);
        widget<Label>("Text_demands_need").setText(fmt::format("{}{}", m_form.needlv, g_getStrById(kLevelUnit)));
    }

    void stepPower(int direction) {
        m_form.needpower = stepPowerCondition(m_form.needpower, direction);
        // The guild list's rows have a label of that name too.
        widget("Panel_guildcreate").get<Label>("Text_power_need").setText(m_form.needpower);
    }

    void found() {
        // The checks run in this order, and the first failure shows its toast and ends the
        // attempt: too few diamonds is told even when the name is empty. Holding exactly the price
        // passes.
        if (ItemCache::getItemCount(itemId::kDiamond) < tunable(Tunable::GuildCreationDiamonds))
            return g_showTipsById(kLacking, {g_tab<TAB_Item>(itemId::kDiamond)->s_Name});
        const std::string& name = widget<EditBox>("TextField_import_guild_name").text();
        switch (checkGuildName(name, tunable(Tunable::GuildNameMinLength), tunable(Tunable::GuildNameMaxLength))) {
            case GuildNameFault::Empty: return g_showTipsById(kNameWanted);
            case GuildNameFault::TooShort: return g_showTipsById(kNameTooShort);
            case GuildNameFault::TooLong: return g_showTipsById(kNameTooLong);
            case GuildNameFault::None: break;
        }
        faction::MSG_FACTION_CREATE_REQ request;
        request.set_name(name);
        request.set_notice(m_form.notice);
        request.set_verify(m_form.verify);
        request.set_needlv(m_form.needlv);
        request.set_needpower(m_form.needpower);
        // Diamonds: a second tap before the reply would found twice.
        sendOnce(request, [self = whileOpen(*this)](const faction::MSG_FACTION_CREATE_RESP& reply) {
            if (!succeeded(reply)) return;
            // The guild exists now whether or not the screen is still open, so the toast comes
            // before the test of self; the rest needs the screen.
            g_showTipsById(kFounded);
            if (!self) return;
            NetWorkManager::sendMsg(msg::MSGID_FACTION_INFO_REQ);
            self->close();
            g_openDlgWithName(route::UIGuildHall, {}, Layer::_view);
        });
    }

    // Search.

    void wireSearch() {
        g_replaceInputFiled(widget<EditBox>("TextField_find_need_word"),
                            {.fontColor = kFieldInk, .initText = std::string(g_getStrById(kNameWanted))});
        addTouchEventListenerWithType("Button_find_to", [this] { search(); }, {.text = kSearch});
        addTouchEventListenerWithType("Button_back_find", [this] { showPage(Page::Search); }, {.text = kSearchTab});
    }

    // Searches the cached list without asking the server. An empty word does nothing, and a word
    // without a match leaves the player on the search page with a toast.
    void search() {
        const std::string& typed = widget<EditBox>("TextField_find_need_word").text();
        if (typed.empty()) return;
        const std::vector<uint32_t> found = idsOf(foundGuilds(GuildCache::guildList(), typed));
        if (found.empty()) return g_showTipsById(kNoneFound);
        showPage(Page::Results);
        fillRows(widget<ListView>("ListView_blacklist"), found);
    }

    FoundingForm m_form;
    std::optional<Page> m_page;
    bool m_notFullOnly = false;
    // The ids of the rows now in ListView_guild, in their order; drawList() sets them together
    // with the rows.
    std::vector<uint32_t> m_listed;
};

const RegisterScreen<UIGuildCreate> registration;
}  // namespace
}  // namespace tarn
