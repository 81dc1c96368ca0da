// The server's ranking of the guilds: every guild with its level, members and power, the podium of the three first
// leaders, and the player's own guild in a bar of its own.
#include <optional>

#include "cache/GuildCache.h"
#include "data/Texts.h"
#include "engine/widgets/Label.h"
#include "net/NetWorkManager.h"
#include "proto/ranking.pb.h"
#include "screens/Screen.h"
#include "screens/routes/guild.h"
#include "widgets/ranking/RankingBoard.h"

namespace tarn {
namespace {
constexpr TextId kChairman{418};
constexpr TextId kNoGuildListed{7339};  // 435 is the successor list's hours ago

class UIGuildRank final : public Screen<route::UIGuildRank> {
    void onInit() override {
        createNode();
        addTouchEventListenerWithType("Panel_touch", [this] { close(); });
        RankingWidgets board =
            boardWidgets(*this, {.list = "ListView_guild_rank", .row = "Panel_guild_show", .own = "Panel_my"},
                         [this](Widget& row, const ranking::Ranker* entry) { drawGuild(row, entry); });
        board.isOwn = [](const ranking::Ranker& entry) {
            return GuildCache::joined() && entry.factionid() == GuildCache::myGuild()->base.id();
        };
        m_board.emplace(std::move(board));
        widget("Image_no_list").setVisible(false);
        ranking::MSG_RANKING_INFO_REQ request;
        request.set_rank(static_cast<uint32_t>(args().rankType));
        // Each reply draws the board anew, in place of the one before.
        send(request, [self = whileOpen(*this)](const ranking::MSG_RANKING_INFO_RESP& reply) {
            if (self && succeeded(reply)) self->m_board->draw(reply);
        });
    }

    /// A guild's row, or the own bar; a player's head has no place on a board of guilds.
    void drawGuild(Widget& row, const ranking::Ranker* entry) {
        const bool own = &row == &widget("Panel_my");
        row.get("Image_head").setVisible(false);
        row.get<Label>("Text_name").setText(entry ? entry->value() : std::string());
        row.get<Label>("Text_master").setText(entry ? fmt::format("{}{}", g_getStrById(kChairman), entry->name()) : "");
        row.get<Label>("Text_score").setText(entry ? std::to_string(entry->param2()) : std::string());
        if (own) {
            row.get<Label>("Text_no_guild").setText(entry ? "" : g_getStrById(kNoGuildListed));
            return;
        }
        if (!entry) return;
        row.get<Label>("Text_lv").setText(entry->param());
        row.get<Label>("Text_member")
            .setText(fmt::format("{}/{}", entry->params_size() > 1 ? entry->params(1) : 0,
                                 entry->params_size() > 0 ? entry->params(0) : 0));
    }

    std::optional<RankingBoard> m_board;
};

const RegisterScreen<UIGuildRank> registration;
}  // namespace
}  // namespace tarn
