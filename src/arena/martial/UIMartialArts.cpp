// The martial arena: the cross-server ladder, open on weekends. It shows the player's rank, attempts and shop coins
// and five opponents offered by the server, each to look at or challenge, and leads to the automatic battles, the
// attempt purchase, the reports, the rewards, the ranking, the top three, the shop and the defence lineup.
#include <algorithm>
#include <array>
#include <set>

#include "arena/martial/LadderBattle.h"
#include "arena/martial/MartialWindow.h"
#include "arena/model/ZoneCache.h"
#include "base/Format.h"
#include "base/Random.h"
#include "battle/Battles.h"
#include "cache/ItemCache.h"
#include "cache/PlayerCache.h"
#include "data/Texts.h"
#include "data/tables/AvatarTables.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "net/NetWorkManager.h"
#include "screens/Screen.h"
#include "screens/Toasts.h"
#include "screens/WarmingAhead.h"
#include "screens/Wiring.h"
#include "screens/routes/ladder.h"
#include "screens/text/Amounts.h"
#include "screens/text/RichText.h"
#include "widgets/ranking/RankingBoard.h"

namespace tarn {
namespace {

constexpr TextId kNotEnough{312};
constexpr TextId kNotOpen{161};
constexpr TextId kNoTopPlayers{660};
constexpr TextId kAttemptsLeft{1263};
constexpr TextId kPurchasesLeft{526};
constexpr TextId kAttempts{1543};
constexpr TextId kClosed{1689};
constexpr TextId kWeekendOnly{1248};
constexpr TextId kRankOf{1293};
constexpr TextId kClosesIn{6900};
constexpr TextId kNoRank{517};
constexpr TextId kUnranked{6902};
constexpr TextId kFreeSlot{6904};
constexpr TextId kFight{6907};
constexpr TextId kRefresh{6908};
constexpr TextId kOneKey{6909};
constexpr TextId kTopPlayers{6910};
constexpr TextId kReports{6911};
constexpr TextId kRewards{6912};
constexpr TextId kShop{6913};
constexpr TextId kRanking{6914};
constexpr TextId kDefence{6915};
// One id serves both the coin's picture and its count, so the two cannot drift apart.
constexpr int kShopCoin = 8036;
// The layout must hold panels Panel_hero_1 up to this number, and m_models has one entry for each.
constexpr int kOpponents = 5;
/// Small enough that the tallest figure's head stays under the rank printed above it.
constexpr float kFigureScale = 0.42f;

// ZoneCache holds the live ladder state and the screen draws from it through two redraw handlers,
// updateRank for the figures in the header and drawHero for the panels. The screen itself keeps
// only the window taken at opening, the placeholder figures and a note of which figure stands in
// each panel.
class UIMartialArts final : public Screen<route::UIMartialArts> {
    void onInit() override {
        createNode();
        addTouchEventListenerWithType("Button_back", [this] { close(); });
        // Taken before anything is drawn, because drawWindow, drawHero and the refusals all read
        // it. It is not taken again while the screen stays open.
        m_window = martialWindow(Clock::current().nowSeconds(), Clock::current());
        // drawHero reads the placeholders, so they are picked before it is registered below.
        // Picking once also keeps an empty panel's figure the same from one redraw to the next.
        pickPlaceholders();
        wireControls();
        widget("Text_20").setVisible(false);
        drawWindow();
        widget<Image>("Image_coinitem").setPicture(fmt::format("res/icon/Item/item_{}.png", kShopCoin));
        // The coins are a field of the player record, counted as an item.
        redrawOn<ZoneCache, ItemCache, PlayerCache>(&UIMartialArts::updateRank);
        // Kept apart from updateRank so that a change of items or of the player record does not go
        // through the panels.
        redrawOn<ZoneCache>(&UIMartialArts::drawHero);
    }

    /// Figures for the panels that have no opponent: five rows of the figures' table, each once.
    void pickPlaceholders() {
        const auto rows = g_tabSrc<TAB_RoleModel>();
        // The loop below ends only when this many different rows are found, so a table of three
        // rows must lower the target to three or it would never finish.
        const auto wanted = std::min<size_t>(kOpponents, rows.count());
        std::set<int> picked;
        while (m_placeholders.size() < wanted) {
            const TAB_RoleModel& row = Random::current().pick(rows);
            // Rows are told apart by id, not by figure: two rows that share a Modelid can both be
            // picked.
            if (picked.insert(row.id).second) m_placeholders.push_back(row.Modelid);
        }
    }

    void wireControls() {
        addTouchEventListenerWithType("Button_king", [] { openTopPlayers(); }, {.text = kTopPlayers});
        addTouchEventListenerWithType("Button_log", [] { g_openDlgWithName(route::UIMartialArtsReport); },
                                      {.text = kReports});
        addTouchEventListenerWithType("Button_rewards", [] { g_openDlgWithName(route::UIMartialArtsReward); },
                                      {.text = kRewards});
        addTouchEventListenerWithType("Button_shop", [] { g_openDlgWithName(route::UIMartialArtsShop); },
                                      {.text = kShop});
        addTouchEventListenerWithType("Button_rank", [] { g_openDlgWithName(route::UIMartialArtsRank); },
                                      {.text = kRanking});
        addTouchEventListenerWithType("Button_line", [] { openLineupEditor(lineup::ZONEARENA); }, {.text = kDefence});
        addTouchEventListenerWithType("Button_refresh", [this] { refresh(); }, {.text = kRefresh});
        addTouchEventListenerWithType("Button_challenge", [this] { oneKeyChallenge(); }, {.text = kOneKey});
        addTouchEventListenerWithType("Button_coins_add", [this] { buyAttempts(); });
        // Slots count from 1, as the panels' names do. Each handler captures its slot by value and
        // looks the opponent up when tapped, so it follows a changed list without being wired
        // again.
        for (int slot = 1; slot <= kOpponents; ++slot) {
            Widget& panel = opponentPanel(slot);
            // The same node receives the tap and carries the figure. drawHero removes only its
            // children, so this listener stays in place.
            addTouchEventListenerWithType(panel.get<Widget>("Panel_hero_hold"), [this, slot] { inspect(slot); });
            addTouchEventListenerWithType(panel.get<Widget>("Button_fight"), [this, slot] { challenge(slot); },
                                          {.text = kFight});
        }
    }

    Widget& opponentPanel(int slot) { return widget(fmt::format("Panel_hero_{}", slot)); }

    void drawWindow() {
        Label& finish = widget<Label>("Text_finish");
        if (m_window.open) {
            // closesAt is a real deadline only on a weekend day, so it is read in this branch
            // alone. Should the deadline have just passed, clockText shows 00:00:00 for the
            // negative difference.
            const std::string left = clockText(m_window.closesAt - Clock::current().nowSeconds());
            g_createRichLabelByCopy(finish, formatText(g_getStrById(kClosesIn), left));
        } else {
            finish.setText(g_getStrById(kClosed));
        }
    }

    // Rank 0 stands for a player without a place on the ladder and is shown as a text instead of a
    // number.
    void updateRank() {
        const ZoneCache& ladder = ZoneCache::current();
        widget<Label>("Text_rankdes_num")
            .setText(ladder.myRank == 0 ? std::string(g_getStrById(kNoRank)) : std::to_string(ladder.myRank));
        widget<Label>("Text_challenge_num")
            .setText(std::string(g_getStrById(kAttemptsLeft)) + std::to_string(ladder.count));
        widget<Label>("Text_residuals")
            .setText(std::string(g_getStrById(kPurchasesLeft)) + std::to_string(ladder.buyCount));
        widget<Label>("Text_coinitem_num").setText(g_getBigNumString(ItemCache::getItemCount(kShopCoin)));
    }

    // Expects a slot of 1 or more and gives null past the end of the list: with three opponents
    // offered, slot 3 is entry 2 and slot 4 is null. The pointer leads into ZoneCache's own list,
    // so use it at once and copy whatever must outlast the call.
    const PlayerBrief* opponent(int slot) const {
        const auto& offered = ZoneCache::current().ZoneChallengePlayer;
        return slot <= static_cast<int>(offered.size()) ? &offered[slot - 1] : nullptr;
    }

    // Runs again on ZoneCache changes, so each pass must set every visibility both ways; a panel
    // may gain or lose its opponent between two passes.
    void drawHero() {
        for (int slot = 1; slot <= kOpponents; ++slot) {
            Widget& panel = opponentPanel(slot);
            const PlayerBrief* entry = opponent(slot);
            // An offered opponent's figure comes first, then the placeholder of the same slot,
            // then 0 for no figure. With three opponents offered, slot 4 takes m_placeholders[3].
            const uint32_t model = entry ? entry->modelid
                                         : (slot <= static_cast<int>(m_placeholders.size())
                                                ? static_cast<uint32_t>(m_placeholders[slot - 1])
                                                : 0);
            // A figure is stood up again only when another one takes the panel.
            if (m_models[slot - 1] != model || !m_modelsDrawn) {
                // The old figure has to go first, or the new one would stand in the panel together
                // with it.
                Node& hold = panel.get("Panel_hero_hold");
                hold.removeAllChildren();
                if (model != 0) standFigure(hold, model, kFigureScale);
                m_models[slot - 1] = model;
            }
            panel.get<Label>("text_zwkq").setText(g_getStrById(kNotOpen));
            panel.get<Label>("text_kqsj").setText(g_getStrById(kWeekendOnly));
            // A slot that the server left empty waits for an opponent, open or not.
            panel.get("Text_hero_no").setVisible(!entry);
            if (!entry) panel.get<Label>("Text_hero_no").setText(g_getStrById(kFreeSlot));
            // At most one of the two panels shows, and neither does for an empty slot.
            panel.get("Panel_show").setVisible(m_window.open && entry);
            panel.get("Panel_no_open").setVisible(!m_window.open && entry);
            panel.get("Text_hero_lv").setVisible(entry != nullptr);
            // Everything below reads through entry, which is null for an empty slot.
            if (!entry) continue;
            if (m_window.open) {
                panel.get<Label>("Text_hero_lv").setText(formatText(g_getStrById(kRankOf), entry->rank));
                panel.get<Label>("Text_hero_name").setText(entry->name);
                panel.get<Label>("Text_hero_fight").setText(entry->power);
            } else {
                // While closed the rank is withheld behind a fixed text, and name and power are
                // left unwritten because Panel_show, set above, is hidden.
                panel.get<Label>("Text_hero_lv").setText(g_getStrById(kUnranked));
            }
        }
        // Set only after the whole loop, so that the first pass handles all five panels, even one
        // whose figure is 0 and equals the initial value in m_models.
        m_modelsDrawn = true;
    }

    /// Fights and purchases wait for the weekend; the server decides in the end.
    bool refusedWhileClosed() const {
        // True means that the toast has been shown and the caller should simply return. The answer
        // comes from the window taken at opening, not from the present moment.
        if (m_window.open) return false;
        g_showTipsById(kWeekendOnly);
        return true;
    }
    // Same convention as refusedWhileClosed, but read from ZoneCache at each tap, so attempts
    // bought or spent meanwhile count.
    bool refusedWithoutAttempts() const {
        if (ZoneCache::current().count > 0) return false;
        g_showTipsById(kNotEnough, {g_getStrById(kAttempts)});
        return true;
    }

    // Not held to the weekend, unlike fights and purchases: only an empty list keeps the top three
    // from opening.
    static void openTopPlayers() {
        if (ZoneCache::current().ZoneMaininfo.empty()) return g_showTipsById(kNoTopPlayers);
        g_openDlgWithName(route::UIMartialArtsTop);
    }

    void refresh() const {
        if (refusedWhileClosed()) return;
        // No reply is handled here. The panels change when ZoneCache does, through the redraw
        // registered in onInit.
        NetWorkManager::sendMsg(msg::MSGID_ZONE_ARENA_TARGET_REQ);
    }

    void oneKeyChallenge() const {
        // The weekend is checked first and the second check is skipped when it refuses, so a
        // single toast appears.
        if (refusedWhileClosed() || refusedWithoutAttempts()) return;
        g_openDlgWithName(route::UIMartialArtsBuy);
    }

    void buyAttempts() const {
        // Attempts are not checked, since a player who has run out must still be able to buy.
        if (refusedWhileClosed()) return;
        g_openDlgWithName(route::UIMartialArtsSure);
    }

    void inspect(int slot) const {
        if (refusedWhileClosed()) return;
        // Looking costs no attempt, so only the weekend is checked. The dialog receives its own
        // copy of the opponent, and a tap on an empty slot does nothing.
        if (const PlayerBrief* entry = opponent(slot))
            g_openDlgWithName(route::UIMartialArtsChallenge, opponentOf(*entry));
    }

    void challenge(int slot) const {
        if (refusedWhileClosed() || refusedWithoutAttempts()) return;
        const PlayerBrief* entry = opponent(slot);
        if (!entry) return;
        zone::MSG_ZONE_ARENA_BATTLE_REQ request;
        // The request names the opponent by rank alone, so it must be the rank from the entry that
        // is copied for the result below.
        request.set_rank(entry->rank);
        // The opponent is copied now because the list behind entry may have changed by the time
        // the reply comes. The handler does not capture the screen, so a successful reply starts
        // the battle without relying on the screen still being there.
        sendOnce(request, [fought = opponentOf(*entry)](const zone::MSG_ZONE_ARENA_BATTLE_RESP& reply) {
            if (succeeded(reply)) startLadderBattle(fought, reply);
        });
    }

    MartialWindow m_window;
    std::vector<int> m_placeholders;
    // The figure last stood in each panel, slot 1 at index 0; 0 means none.
    std::array<uint32_t, kOpponents> m_models{};
    bool m_modelsDrawn = false;
};

const RegisterScreen<UIMartialArts> registration;
/// A rival's card before a challenge, then the buttons along its foot.
const LeadsTo leads{route::UIMartialArts,
                    {&route::UIMartialArtsChallenge, &route::UIMartialArtsRank, &route::UIMartialArtsShop,
                     &route::UIMartialArtsReward, &route::UIMartialArtsReport}};

}  // namespace
}  // namespace tarn
