// The ladder's ranking across the servers: every listed player's place, head, name, power and guild, with the player's
// own row beneath; a tap on a head opens that player's card.
#include "arena/model/ZoneCache.h"
#include "arena/model/ZoneCard.h"
#include "cache/GuildCache.h"
#include "cache/PlayerRecord.h"
#include "data/Texts.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "screens/Screen.h"
#include "screens/Wiring.h"
#include "screens/lists/ListCell.h"
#include "screens/routes/home.h"
#include "screens/routes/ladder.h"
#include "widgets/icons/PlayerIcon.h"
#include "widgets/ranking/RankingBoard.h"

namespace tarn {
namespace {

// Opening the screen draws the player's own row from what ZoneCache and the player record hold,
// then asks the server for the ranking. The list has a path of its own: drawList is tied to
// ZoneCache through redrawOn, and it either refreshes the rows that stand or fills the list
// lazily. Rows keep no copy of their entry. fillRow looks the entry up in the cache by index each
// time it runs, so m_players serves just to tell whether the places changed hands.
constexpr TextId kNotRanked{660};
constexpr TextId kGuildLine{675};
constexpr TextId kNoGuild{517};

// A guild id of 0 means no guild, and the name passed with it is then ignored. This is why drawOwn
// can pass an empty name for a player without one.
std::string guildLine(uint32_t guildId, std::string_view guildName) {
    return std::string(g_getStrById(kGuildLine)).append(guildId == 0 ? g_getStrById(kNoGuild) : guildName);
}

class UIMartialArtsRank final : public Screen<route::UIMartialArtsRank> {
    void onInit() override {
        createNode();
        addTouchEventListenerWithType("Panel_touch", [this] { close(); });
        drawOwn();
        NetWorkManager::sendMsg(msg::MSGID_ZONE_ARENA_RANK_REQ);
        redrawOn<ZoneCache>(&UIMartialArtsRank::drawList);
    }

    void drawOwn() {
        Widget& own = widget("Panel_my_row");
        const uint32_t rank = ZoneCache::current().myRank;
        showPlace(own, rank == 0 ? std::nullopt : std::optional<int>(rank), g_getStrById(kNotRanked));
        g_setPlayerIcon(own.get<Image>("Image_head"), g_player.configid, g_player.head_frame);
        own.get<Label>("Text_name").setText(g_player.name);
        own.get<Label>("Text_power").setText(g_player.fightpower);
        const MyGuild* guild = GuildCache::myGuild();
        own.get<Label>("Text_guild")
            .setText(guild ? guildLine(guild->base.id(), guild->base.name()) : guildLine(0, {}));
    }

    /// The rows stand while the same players hold the places; another ranking fills the list anew.
    void drawList() {
        const std::vector<PlayerBrief>& ranking = ZoneCache::current().ZoneRankList;
        std::vector<uint32_t> players;
        for (const PlayerBrief& entry : ranking) players.push_back(entry.actorid.value_or(0));
        auto& list = widget<ListView>("ListView_rank");
        // Ids are compared in order: 7, 9 turning into 9, 7 fills the list anew, while the same
        // order with a new power refreshes the rows. m_filled is needed for the first draw, since
        // an empty first ranking would equal the empty m_players and the list would never be set
        // up.
        if (m_filled && players == m_players) return refreshRows(list);
        m_players = std::move(players);
        m_filled = true;
        fillLazily(list, {.model = widget("Panel_rank_show"),
                          .count = m_players.size(),
                          .fill = [this](Widget& row, size_t index) { fillRow(row, index); }});
    }

    void fillRow(Widget& row, size_t index) {
        const std::vector<PlayerBrief>& ranking = ZoneCache::current().ZoneRankList;
        // Lazy filling can reach a row after the cache has taken in a shorter ranking, so the
        // index is checked against the ranking as it is now.
        if (index >= ranking.size()) return;
        const PlayerBrief& entry = ranking[index];
        // The place as the server gives it; a place of 0 is no place.
        showPlace(row, entry.rank == 0 ? std::nullopt : std::optional<int>(entry.rank), g_getStrById(kNotRanked));
        auto& head = row.get<Image>("Image_head");
        g_setPlayerIcon(head, entry.headid, entry.frameid);
        row.get<Label>("Text_name").setText(entry.name);
        row.get<Label>("Text_power").setText(entry.power);
        row.get<Label>("Text_guild").setText(guildLine(entry.factionid, entry.factionname));
        // The id is copied into the handler, because the entry belongs to the cache and may be
        // replaced before the tap. An entry without an id gets no handler.
        if (entry.actorid) addTouchEventListenerWithType(head, [actor = *entry.actorid] { lookPlayer(actor); });
    }

    static void lookPlayer(uint32_t actor) {
        zone::MSG_ZONE_ARENA_LOOK_REQ request;
        request.set_playerid(actor);
        send(request, [](const zone::MSG_ZONE_ARENA_LOOK_RESP& look) {
            if (succeeded(look)) g_openDlgWithName(route::UIChatAdd, {zoneCardOf(look)}, Layer::_border);
        });
    }

    std::vector<uint32_t> m_players;
    bool m_filled = false;
};

const RegisterScreen<UIMartialArtsRank> registration;

}  // namespace
}  // namespace tarn
