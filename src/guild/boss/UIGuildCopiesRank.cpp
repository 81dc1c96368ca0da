// Every member's damage on one boss, highest first as the dungeon hands it over: a podium of the first three, whom the
// others may praise, and each member's stored battle to watch or to read the statistics of.
#include <set>

#include "battle/playback/BattleRecord.h"
#include "cache/PlayerRecord.h"
#include "data/Texts.h"
#include "data/tables/GuildBattleTables.h"
#include "engine/widgets/Label.h"
#include "guild/rules/GuildBoss.h"
#include "proto/faction.pb.h"
#include "screens/Navigation.h"
#include "screens/Screen.h"
#include "screens/Toasts.h"
#include "screens/Wiring.h"
#include "screens/routes/battle.h"
#include "screens/routes/guild.h"
#include "screens/routes/guildbattles.h"
#include "screens/text/Amounts.h"
#include "widgets/ranking/PraiseAwards.h"
#include "widgets/ranking/RankingBoard.h"

namespace tarn {
namespace {
// The route's log list is copied into the screen, turned into ranking rows and handed to the
// board, which calls back into this class to fill what it does not draw itself. The place given to
// each row leads back to its log entry, and the row's buttons carry that position into the replay,
// statistics and praise steps. A successful praise changes the copied entries and draws the whole
// list again, so no new list is requested. This relies on the entries keeping their order for as
// long as the screen is open.
constexpr TextId kPraisedAlready{1173};
constexpr TextId kNotYourself{1185};
constexpr TextId kReplay{7602};
constexpr TextId kStatistics{7626};
constexpr uint32_t kBossPraise = 70001;
// Compared with positions counted from zero, so positions 0, 1 and 2 get the praise button and
// position 3 does not.
constexpr int kPraisedPlaces = 3;

// Damage travels in the ranker's param and the place in its index, and drawMore reads both back.
// The index counts from one: position 0 goes out as 1, and drawMore subtracts one to find the
// entry again.
ranking::Ranker rankerOf(const faction::LevelLog& entry, size_t position) {
    ranking::Ranker ranker;
    ranker.set_id(entry.playerid());
    ranker.set_name(entry.name());
    ranker.set_configid(entry.headid());
    ranker.set_headframe(entry.headframe());
    ranker.set_modelid(entry.modelid());
    ranker.set_lv(entry.lv());
    ranker.set_param(entry.hurtsum());
    ranker.set_index(static_cast<uint32_t>(position + 1));
    return ranker;
}

class UIGuildCopiesRank final : public Screen<route::UIGuildCopiesRank> {
    void onInit() override {
        createNode();
        addTouchEventListenerWithType("Panel_touch", [this] { back(); });
        addTouchEventListenerWithType("Button_close", [this] { back(); });
        // Without a list the entries stay empty and the board is drawn from an empty ranking. The
        // copy has to be made before drawList, which reads only the copy.
        if (args().loglist) m_entries = *args().loglist;
        // The board must exist before the first drawList, which dereferences it unchecked.
        m_board.emplace(boardWidgets(*this,
                                     {.list = "ListView_guild_rank", .row = "Panel_guild_show", .own = "Panel_my"},
                                     [this](Widget& row, const ranking::Ranker* entry) { drawMore(row, entry); }));
        drawList();
    }

    // Runs on opening and again after a praise, building the ranking anew from the entries each
    // time.
    void drawList() {
        ranking::MSG_RANKING_INFO_RESP ranking;
        for (size_t i = 0; i < m_entries.size(); ++i) *ranking.add_ranker() = rankerOf(m_entries[i], i);
        m_board->draw(ranking);
    }

    /// The level, the short damage and, on a member's row, the buttons; the own row has neither buttons nor level.
    void drawMore(Widget& row, const ranking::Ranker* ranker) {
        // The own row is told apart by its address, not by player id, so the member's row inside
        // the list is still treated as a list row.
        const bool own = &row == &widget("Panel_my");
        // A row without a ranker shows a damage of 0.
        const int64_t damage = ranker ? ranker->param() : 0;
        row.get<Label>("Text_score").setText(g_getBigNumString(damage));
        if (own) row.get<Label>("Text_player_lv").setText(fmt::format("Lv.{}", g_player.lv));
        // The own row ends here with its level taken from the player record; list rows take theirs
        // from the log entry below.
        if (own || !ranker) return;
        const size_t position = ranker->index() - 1;
        // This also catches an index of 0: the unsigned subtraction wraps to a huge position,
        // which lies beyond any entry.
        if (position >= m_entries.size()) return;
        const faction::LevelLog& entry = m_entries[position];
        row.get<Label>("Text_player_lv").setText(fmt::format("Lv.{}", entry.lv()));
        addTouchEventListenerWithType(row.get<Widget>("Button_replay"), [this, position] { replay(position); },
                                      {.text = kReplay});
        addTouchEventListenerWithType(row.get<Widget>("Button_data"), [this, position] { statistics(position); },
                                      {.text = kStatistics});
        Widget& praise = row.get<Widget>("Button_click");
        praise.setVisible(static_cast<int>(position) < kPraisedPlaces);
        praise.get<Label>("Text_click").setText(std::to_string(entry.praise()));
        // A praised entry keeps its grey button, which only says so.
        praise.setGreyTree(entry.praised() > 0);
        addTouchEventListenerWithType(praise, [this, position] { praiseEntry(position); });
    }

    // The reply does nothing if the screen has closed in the meantime or the request failed. On
    // success the battle opens and this screen closes directly, not through back, which would open
    // the dungeon screen as well.
    void replay(size_t position) {
        faction::MSG_FACTION_LEVEL_PLAY_BACK_REQ request;
        request.set_battleid(m_entries[position].battleid());
        send(request, [self = whileOpen(*this)](const faction::MSG_FACTION_LEVEL_PLAY_BACK_RESP& reply) {
            if (!self || !succeeded(reply)) return;
            g_openDlgWithNameMore(route::UIFight, {getBattleData(reply.data())}, Layer::_view);
            self->close();
        });
    }

    void statistics(size_t position) {
        const faction::LevelLog& entry = m_entries[position];
        // A level without a table row leaves the right-hand name empty.
        const auto boss = g_tab<TAB_GuildLevel>(static_cast<int>(entry.levelid()));
        g_openDlgWithName(route::UIFightData, {.notes = {entry.note().begin(), entry.note().end()},
                                               .leftName = entry.name(),
                                               .rightName = std::string(boss ? boss->s_Name : std::string_view()),
                                               .battleid = entry.battleid()});
    }

    // The checks run from the member's own entry, to one already praised, to one already asked for
    // in this opening. The first two show a tip, the last ends silently, and only then is a
    // request sent.
    void praiseEntry(size_t position) {
        const faction::LevelLog& entry = m_entries[position];
        if (entry.playerid() == g_player.id) return g_showTipsById(kNotYourself);
        if (entry.praised() > 0) return g_showTipsById(kPraisedAlready);
        // Asked once: a refused praise leaves the button without taps until the ranking is opened again.
        if (!m_asked.insert(entry.playerid()).second) return;
        faction::MSG_FACTION_LEVELPRAISE_REQ request;
        request.set_ptype(kBossPraise);
        request.set_roleid(entry.playerid());
        send(request, [self = whileOpen(*this)](const faction::MSG_FACTION_LEVELPRAISE_RESP& reply) {
            if (!succeeded(reply)) return;
            // The award is shown even if the ranking was closed while waiting; only the update of
            // the entries needs the screen.
            showPraiseAwards(reply.award());
            if (self) self->notePraised(reply.roleid());
        });
    }

    // Entries are matched by the player id from the reply, not by the tapped position, and every
    // entry with that id is updated. A count of 4 becomes 5 and the praised flag is set, so the
    // redraw greys the button.
    void notePraised(uint32_t playerId) {
        for (faction::LevelLog& entry : m_entries) {
            if (entry.playerid() != playerId) continue;
            entry.set_praise(entry.praise() + 1);
            entry.set_praised(1);
        }
        drawList();
    }

    void back() {
        close();
        g_openDlgWithName(route::UIGuildCopies, {});
    }

    // Filled once on opening; afterwards only the praise fields change. Button callbacks hold
    // positions into this list, so sorting or removing entries without a redraw would make them
    // act on the wrong member.
    std::vector<faction::LevelLog> m_entries;
    // Ids go in before the request is sent and are not taken out, so a second tap while waiting
    // sends nothing.
    std::set<uint32_t> m_asked;
    std::optional<RankingBoard> m_board;
};

const RegisterScreen<UIGuildCopiesRank> registration;
}  // namespace
}  // namespace tarn
