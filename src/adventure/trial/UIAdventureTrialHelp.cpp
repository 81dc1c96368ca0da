// Lending heroes between friends for the endless trial: the friends' heroes on offer, of which the player takes one
// into the trial's lineup or drops it again; and the player's own heroes, one of which is lent to friends. The server
// keeps the lending; the lists are those of the trial's state, asked for again when the screen opens.
#include "adventure/AdventureCache.h"
#include "adventure/trial/TrialRewardRules.h"
#include "base/Format.h"
#include "cache/HeroCache.h"
#include "cache/PlayerRecord.h"
#include "data/Texts.h"
#include "data/tables/HeroTables.h"
#include "data/tables/ItemTables.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ListView.h"
#include "net/NetWorkManager.h"
#include "proto/nfriend.pb.h"
#include "screens/Screen.h"
#include "screens/Toasts.h"
#include "screens/Wiring.h"
#include "screens/lists/ListCell.h"
#include "screens/routes/adventure.h"
#include "screens/routes/heroes.h"
#include "widgets/icons/IconPictures.h"
#include "widgets/icons/IconSlots.h"

namespace tarn {
namespace {
// Shows two tabs over one copy of the lease list, m_leases: friends' heroes to take or drop, and
// the player's own to lend. The copy comes from AdventureCache, first as held there and again when
// a new list arrives. selectTab() redraws a tab from it whenever it is chosen. A take or drop
// redraws just the pressed cell on its reply, while a successful lending is written into the copy
// and redraws the own tab.
constexpr TextId kFrom{593};
constexpr TextId kOneLentAlready{722};
constexpr TextId kGained{1646};
constexpr TextId kGainedGold{1647};
constexpr TextId kTake{4784};
constexpr TextId kDrop{5006};
constexpr TextId kFriendsTab{5008};
constexpr TextId kOwnTab{5009};
constexpr int kGold = 8001;
constexpr uint32_t kTrialLease = 1;

// The common form of a friend's lease and an own hero, so that drawKind() can draw both.
struct Kind {
    int configid = 0;
    int star = 0;
    int lv = 0;
    int64_t power = 0;
};

// Serves the list cells and the panel of the lent hero alike, so both must hold widgets of these
// names. A hero without a table row gets the badge of race 0 and an empty name and type, but still
// its power.
void drawKind(Widget& cell, const Kind& kind) {
    showIcon(cell.get("Panel_icon"), {.configid = kind.configid, .star = kind.star, .lv = kind.lv});
    const auto row = g_tab<TAB_Hero>(kind.configid);
    cell.get<Image>("Image_race").setPicture(raceBadgePicture(row ? row->HeroRace : 0));
    cell.get<Label>("Text_name").setText(row ? row->s_Name : std::string_view());
    cell.get<Label>("Text_type").setText(row ? fmt::format("[{}]", row->s_HeroTypeShow) : std::string());
    cell.get<Label>("Text_power").setText(std::to_string(kind.power));
}

Kind kindOf(const hero::Hero& hero) {
    return {static_cast<int>(hero.configid()), static_cast<int>(hero.star()), static_cast<int>(hero.lv()),
            hero.fight()};
}

class UIAdventureTrialHelp final : public Screen<route::UIAdventureTrialHelp> {
    void onInit() override {
        createNode();
        m_cellModel = widget("Panel_cell");
        addTouchEventListenerWithType("Panel_touch", [this] { close(); });
        addTouchEventListenerWithType("Button_close", [this] { close(); });
        addTouchEventListenerWithType("Button_tab_friend", [this] { selectTab(false); }, {.text = kFriendsTab});
        addTouchEventListenerWithType("Button_tab_own", [this] { selectTab(true); }, {.text = kOwnTab});
        // Must come before selectTab(), which draws from m_leases. The player sees the list
        // already held at once, and the request below brings a fresh one.
        takeLeases();
        selectTab(false);
        nfriend::MSG_NFRIEND_LEASELIST_REQ request;
        request.set_playertype(kTrialLease);
        NetWorkManager::sendMsg(request);
    }

    void takeLeases() {
        const auto& held = AdventureCache::leasereader();
        m_leases = held ? *held : nfriend::MSG_NFRIEND_LEASELIST_RESP();
        // choose() and lend() send the list's playertype back to the server, so an empty stand-by
        // list has to carry it too.
        if (!held) m_leases.set_playertype(kTrialLease);
    }

    void selectTab(bool own) {
        m_own = own;
        // Forgets the last press: the tab's cells are about to be rebuilt, and a reply still on
        // its way must not redraw one.
        m_pressed.reset();
        drawTab(widget("Button_tab_friend"), !own);
        drawTab(widget("Button_tab_own"), own);
        widget("Panel_friend").setVisible(!own);
        widget("Panel_own").setVisible(own);
        own ? drawOwn() : drawFriends();
    }

    void drawFriends() {
        auto& list = widget<ListView>("ListView_friend");
        list.removeAllItems();
        widget("Image_empty_friend").setVisible(m_leases.leaselist().empty());
        for (int i = 0; i < m_leases.leaselist_size(); ++i) {
            const nfriend::LeaseHero& lease = m_leases.leaselist(i);
            Widget& cell = list.addClone(*m_cellModel);
            drawKind(cell, {static_cast<int>(lease.configid()), static_cast<int>(lease.star()),
                            static_cast<int>(lease.level()), lease.power()});
            cell.get<Label>("Text_friend").setText(std::string(g_getStrById(kFrom)) + lease.name());
            // A reply can come after the list has been rebuilt, so the callbacks hold the cell by
            // a handle that can be tested, not by reference.
            const Handle<Widget> held(cell);
            addTouchEventListenerWithType(cell.get<Widget>("Button_select"), [this, held, i] { choose(held, i, true); },
                                          {.text = kTake});
            addTouchEventListenerWithType(cell.get<Widget>("Button_cancel"),
                                          [this, held, i] { choose(held, i, false); }, {.text = kDrop});
            drawChoice(cell, lease.used() == 1, lease.power());
        }
    }

    /// In use: the way to drop it, whatever its power; else the way to take it, or why not.
    static void drawChoice(Widget& cell, bool used, int64_t power) {
        // Exactly one of the three widgets shows: in use gives the drop button, not in use and
        // within the limit the take button, and otherwise the note. A used lease skips the limit,
        // so it can always be given back.
        const bool allowed = used || mayTakeLease(g_player.fightpower, power);
        cell.get("Button_cancel").setVisible(used);
        cell.get("Button_select").setVisible(!used && allowed);
        cell.get("Text_over").setVisible(!allowed);
    }

    void choose(Handle<Widget> cell, int entry, bool take) {
        const nfriend::LeaseHero lease = m_leases.leaselist(entry);
        // Remembers the latest press only; a reply to an earlier one on another cell no longer
        // matches and draws nothing.
        m_pressed = cell;
        nfriend::MSG_NFRIEND_SELECT_LEASEHERO_REQ request;
        request.set_playertype(m_leases.playertype());
        request.set_playerid(lease.roleid());
        request.set_use(take ? 1 : 0);
        send(request, [self = whileOpen(*this), cell, take,
                       power = lease.power()](const nfriend::MSG_NFRIEND_SELECT_LEASEHERO_RESP& reply) {
            // Any of these ends it: the screen closed, the server refused, the cell was removed,
            // or another press or a change of tab came in between.
            if (!self || !succeeded(reply) || !cell || !self->m_pressed.is(*cell)) return;
            // The new state is what was asked for: after a take the cell offers the drop, after a
            // drop it offers the take again if the power still allows it.
            drawChoice(*cell, take, power);
        });
    }

    void drawOwn() {
        // Null when no own hero has the lent id, as when none is lent; the panel and its text for
        // none then change places.
        const hero::Hero* lent = HeroCache::getHeroInfo(m_leases.leaseheroid());
        Widget& panel = widget("Panel_lent");
        panel.setVisible(lent != nullptr);
        widget("Text_none_lent").setVisible(lent == nullptr);
        if (lent) {
            drawKind(panel, kindOf(*lent));
            panel.get<Label>("Text_friend").setText("");
            // The panel has the cell's widgets, but the lent hero can be neither taken nor dropped
            // here, so all three are hidden.
            for (const char* name : {"Button_select", "Button_cancel", "Text_over"}) panel.get(name).setVisible(false);
            // Captures a copy of the hero, as the pointer leads into the cache and the touch may
            // come much later.
            addTouchEventListenerWithType(panel.get<Widget>("Panel_icon"), [hero = *lent] { openCard(hero); });
        }

        m_heroes.clear();
        for (const hero::Hero& hero : HeroCache::heroInfo()) {
            // The lent hero has its own panel above and is left out of the list.
            if (hero.id() != m_leases.leaseheroid()) m_heroes.push_back(hero);
        }
        // Strongest first; heroes of equal power keep the cache's order, so powers 300, 500, 300
        // give 500 and then both 300s as they stood.
        std::ranges::stable_sort(m_heroes, std::greater{}, &hero::Hero::fight);
        // Asks the cache and not m_heroes: a player whose only hero is lent has an empty list but
        // does not see the picture for having none.
        widget("Image_empty_own").setVisible(HeroCache::heroInfo().empty());
        // Cells are filled on demand by index, after this method may have returned, so the heroes
        // are kept in a member and not in a local list.
        fillLazily(widget<ListView>("ListView_own"),
                   {.model = *m_cellModel, .count = m_heroes.size(), .fill = [this](Widget& cell, size_t i) {
                        const hero::Hero& hero = m_heroes[i];
                        drawKind(cell, kindOf(hero));
                        cell.get<Label>("Text_friend").setText("");
                        cell.get("Button_cancel").setVisible(false);
                        cell.get("Text_over").setVisible(false);
                        // Holds the hero's id and not its index, so the tap lends the right one
                        // whatever happens to the order.
                        addTouchEventListenerWithType(cell.get<Widget>("Button_select"),
                                                      [this, id = hero.id()] { lend(id); }, {.text = kTake});
                        addTouchEventListenerWithType(cell.get<Widget>("Panel_icon"), [hero] { openCard(hero); });
                    }});
    }

    static void openCard(const hero::Hero& hero) {
        // The card gets a copy of its own, shared with no cache or list.
        g_openDlgWithName(route::UISpaceHeroMessage, {.heroData = std::make_shared<const hero::Hero>(hero)});
    }

    void lend(uint64_t heroId) {
        // An id of 0 means none is lent. One hero can be lent at a time, so a second try ends in a
        // tip without a request.
        if (m_leases.leaseheroid() != 0) return g_showTipsById(kOneLentAlready);
        nfriend::MSG_NFRIEND_SETLEASELIST_REQ request;
        request.set_playertype(m_leases.playertype());
        request.set_heroid(heroId);
        sendOnce(request, [self = whileOpen(*this), heroId](const nfriend::MSG_NFRIEND_SETLEASELIST_RESP& reply) {
            if (!succeeded(reply)) return;
            // Announced before the check on the screen, since the award is the player's even if
            // the screen has closed.
            for (const item::Award& award : reply.award()) announce(award);
            if (!self) return;
            // Set here without waiting for a new list, so that lend() refuses a second hero and
            // drawOwn() moves this one to the panel. On the friends' tab no redraw is needed, as
            // selectTab() draws the own tab when it is opened.
            self->m_leases.set_leaseheroid(heroId);
            if (self->m_own) self->drawOwn();
        });
    }

    // Gold has a text of its own that takes just the amount; other items are named too, with an
    // empty name if the table lacks them.
    static void announce(const item::Award& award) {
        if (award.configid() == kGold)
            return g_showListTips({.text = formatText(g_getStrById(kGainedGold), award.count())});
        const auto item = g_tab<TAB_Item>(award.configid());
        g_showListTips(
            {.text = formatText(g_getStrById(kGained), item ? item->s_Name : std::string_view(), award.count())});
    }

    /// The first list since opening opens the friends' tab; later ones wait for the next drawing.
    void onMessage(const Inbound& message) override {
        if (!message.success<nfriend::MSG_NFRIEND_LEASELIST_RESP>()) return;
        takeLeases();
        // The flag is set as it is read, so this happens once. Doing it for every list would throw
        // a player back from the own tab and rebuild cells in use.
        if (!std::exchange(m_listCame, true)) selectTab(false);
    }

    /// Taken before any cell is cloned from it, as the cells bear its name.
    Handle<Widget> m_cellModel;
    // The screen's own copy, so lend() can change it without touching the cache; the next list
    // taken replaces it whole.
    nfriend::MSG_NFRIEND_LEASELIST_RESP m_leases;
    // Rebuilt by each drawOwn(); the list's cells find their hero here by index.
    std::vector<hero::Hero> m_heroes;
    Handle<Widget> m_pressed;
    bool m_own = false;
    bool m_listCame = false;
};

const RegisterScreen<UIAdventureTrialHelp> registration;

}  // namespace
}  // namespace tarn
