// The champion cup's ranking, local or cross-server, with the player's own place: a player on it may be praised for a
// small reward, within the day's limit and the board's first places, and a head opens that player's card.
#include "arena/cup/CupPraise.h"
#include "arena/model/TournamentCache.h"
#include "arena/model/ZoneCache.h"
#include "arena/model/ZoneCard.h"
#include "cache/PlayerCache.h"
#include "cache/PlayerRecord.h"
#include "data/Texts.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ListView.h"
#include "proto/arena.pb.h"
#include "proto/player.pb.h"
#include "proto/zone.pb.h"
#include "screens/Screen.h"
#include "screens/Wiring.h"
#include "screens/lists/ListCell.h"
#include "screens/routes/arena.h"
#include "screens/routes/home.h"
#include "widgets/PlayerRequests.h"
#include "widgets/icons/PlayerIcon.h"

namespace tarn {
namespace {

// Draws the ranking and the player's own line from the cup's state, and draws both again when one
// of the caches it is bound to changes. A row keeps its index for looking at a player and its rank
// for praise, so a tap on a head looks the entry up in the list as it stands then. Praise is sent
// by rank, and a successful reply is handed to takeCupPraise, which the arena hub uses too.
class UIArenaHighRank final : public Screen<route::UIArenaHighRank> {
    void onInit() override {
        createNode();
        addTouchEventListenerWithType("Panel_touch", [this] { close(); });
        Widget& ownPraise = widget<Widget>("Button_clickit_my");
        // The praise button on the player's own line is there for show: it is grey and takes no
        // touch, since nobody praises himself.
        g_gray(ownPraise);
        ownPraise.setTouchEnabled(false);
        if (isCrossServer()) {
            // Each cup is bound to its own pair of caches, so the screen is not redrawn for
            // changes in the other cup's.
            redrawOn<ZoneChampion, ZoneCache>(&UIArenaHighRank::drawUI);
        } else {
            redrawOn<ArenaHighCache, PlayerCache>(&UIArenaHighRank::drawUI);
        }
    }

    bool isCrossServer() const { return args()._type.has_value(); }
    const TournamentState& cup() const { return tournamentOf(isCrossServer()); }

    void drawUI() {
        drawRankList();
        drawMy();
    }

    /// The rows stand where they are while the same players hold the places; another order fills the list anew.
    void drawRankList() {
        const std::vector<PlayerBrief>& ranking = cup().RankList;
        widget("Image_no_list").setVisible(ranking.empty());
        std::vector<uint32_t> players;
        // A player is keyed by actor where the entry has one, else by player id. The order counts
        // in the comparison below: 5, 9 turning into 9, 5 fills the list anew, while a changed
        // praise count alone just refreshes the rows.
        for (const PlayerBrief& entry : ranking) players.push_back(entry.actorid.value_or(entry.playerid));
        auto& list = widget<ListView>("ListView_rank");
        // On the first drawing of an empty ranking both vectors are empty and so equal. Without
        // m_filled that would pass for a refresh of a list that was never filled.
        if (players == m_players && m_filled) return refreshRows(list);
        // After the move the local vector must not be read, which is why the count below comes
        // from m_players.
        m_players = std::move(players);
        m_filled = true;
        fillLazily(list, {.model = widget("Panel_rank_show"),
                          .count = m_players.size(),
                          .fill = [this](Widget& row, size_t index) { updateItem(row, index); }});
    }

    void updateItem(Widget& row, size_t index) {
        const std::vector<PlayerBrief>& ranking = cup().RankList;
        // Rows are filled lazily, so the ranking can have grown shorter since the rows were
        // counted.
        if (index >= ranking.size()) return;
        const PlayerBrief& entry = ranking[index];
        drawRankedPlayer(row, entry, "Text_tryouts_my");
        auto& praise = row.get<Widget>("Button_clickit");
        // The rank is copied, for the entry is a reference into the model's list and may be gone
        // by the time of the tap. The button is held by reference, as it is the one that carries
        // the handler.
        addTouchEventListenerWithType(praise, [this, rank = entry.rankid, &praise] { rankPraise(rank, praise); });
        addTouchEventListenerWithType(row.get<Image>("Image_rankhead"), [this, index] { lookAt(index); });
    }

    void drawMy() {
        Widget& own = widget("Panel_guild_my");
        const TournamentState& standing = cup();
        g_setPlayerIcon(own.get<Image>("Image_rankhead_my"), g_player.configid, g_player.head_frame, g_player.lv);
        showRank(own, "_my", standing.myRank);
        own.get<Label>("Text_rank_my_name").setText(g_player.name);
        own.get<Label>("Text_rankpower_my_num").setText(g_player.fightpower);
        own.get<Label>("Text_clickit_my").setText(standing.myPraise);
        own.get<Label>("Text_tryouts").setText(scoreText(standing.myScore));
    }

    bool isMe(const PlayerBrief& entry) const {
        // The zone knows a player by actor, the local cup by player id, so the two must not be
        // compared with each other.
        return isCrossServer() ? ZoneCache::isMe(entry.actorid) : entry.playerid == g_player.id;
    }

    void lookAt(size_t index) {
        const std::vector<PlayerBrief>& ranking = cup().RankList;
        // A tap on the player's own head opens nothing.
        if (index >= ranking.size() || isMe(ranking[index])) return;
        const PlayerBrief& entry = ranking[index];
        if (!isCrossServer()) return g_look_other_player(entry.playerid);
        // Without an actor there is nothing to ask the zone by.
        if (!entry.actorid) return;
        zone::MSG_ZONE_ARENA_LOOK_REQ request;
        // Despite its name the field carries the actor id here.
        request.set_playerid(*entry.actorid);
        send(request, [](const zone::MSG_ZONE_ARENA_LOOK_RESP& look) {
            if (succeeded(look)) g_openDlgWithName(route::UIChatAdd, {zoneCardOf(look)}, Layer::_border);
        });
    }

    void rankPraise(uint32_t rank, Widget& button) {
        // The last argument is true for this list, while the hub passes false for its podium.
        if (!mayPraiseCup(isCrossServer(), rank, true)) return;
        g_gray(button);
        if (isCrossServer()) {
            zone::MSG_ZONE_CHAMP_RANK_PRAISE_REQ request;
            request.set_rank(rank);
            // The handler holds the rank and nothing of the screen, so the reward is still taken
            // when the reply comes after the screen has closed.
            sendOnce(request, [rank](const zone::MSG_ZONE_CHAMP_RANK_PRAISE_RESP& reply) {
                if (succeeded(reply)) takeCupPraise(true, rank, reply.award(), reply.praisednum());
            });
        } else {
            arena::MSG_ARENA_CHAMP_RANK_PRAISE_REQ request;
            request.set_rank(rank);
            sendOnce(request, [rank](const arena::MSG_ARENA_CHAMP_RANK_PRAISE_RESP& reply) {
                if (succeeded(reply)) takeCupPraise(false, rank, reply.award(), reply.praisednum());
            });
        }
    }

    /// The players of the rows, by actor on the zone.
    std::vector<uint32_t> m_players;
    // Tells a list filled with no rows from one not filled yet.
    bool m_filled = false;
};

const RegisterScreen<UIArenaHighRank> registration;

}  // namespace
}  // namespace tarn
