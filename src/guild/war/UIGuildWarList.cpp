// The war's pairings: the own guild's match on top and every other below, each with the two guilds, their servers and
// server ranks, and the winner once the match is decided.
#include "base/Format.h"
#include "cache/GuildCache.h"
#include "data/Texts.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ListView.h"
#include "proto/factionwar.pb.h"
#include "screens/Navigation.h"
#include "screens/Screen.h"
#include "screens/lists/StagedCells.h"
#include "screens/routes/guildbattles.h"
#include "screens/routes/widgets.h"

namespace tarn {
namespace {
constexpr TextId kServer{1164};
constexpr TextId kServerRank{1165};
constexpr RuleId kWarRules{26};

// One reply feeds the whole screen: drawList parts the own match from the others, and drawMatch
// draws both kinds, which is why the top panel and the row model must have children of the same
// names.
class UIGuildWarList final : public Screen<route::UIGuildWarList> {
    void onInit() override {
        createNode();
        addTouchEventListenerWithType("Panel_touch", [this] { close(); });
        addTouchEventListenerWithType("Button_close", [this] { close(); });
        addTouchEventListenerWithType("Button_tips", [] { g_openDlgWithName(route::UIRule, {.rule = kWarRules}); });
        m_rowModel = widget("Panel_guild_show");
        m_rowModel->setVisible(false);
        send(msg::MSGID_FACTIONWAR_GETFIGHTLIST_REQ,
             [self = whileOpen(*this)](const factionwar::MSG_FACTIONWAR_GETFIGHTLIST_RESP& reply) {
                 if (self && succeeded(reply)) self->drawList(reply);
             });
    }

    void drawList(const factionwar::MSG_FACTIONWAR_GETFIGHTLIST_RESP& reply) {
        const MyGuild* guild = GuildCache::myGuild();
        // An own id of 0 stands for having no guild.
        const uint32_t own = guild ? guild->base.id() : 0;
        m_others.clear();
        bool ownDrawn = false;
        for (const factionwar::FIGHTDATA& match : reply.fightlist()) {
            const bool ours = std::ranges::find(match.factionid(), own) != match.factionid().end();
            // Only the first match with the own guild goes to the top panel; a further one joins
            // the list. With own id 7 and the matches 3-4, 7-9 and 7-2, the panel gets 7-9 and the
            // list gets 3-4 and 7-2.
            if (ours && !ownDrawn) {
                drawMatch(widget("Panel_myguild_show"), match);
                ownDrawn = true;
            } else {
                m_others.push_back(match);
            }
        }
        // The picture is only ever hidden here; without other matches it keeps the state that the
        // layout gave it.
        if (!m_others.empty()) widget("Image_no_list").setVisible(false);
        widget<ListView>("ListView_other_fight").removeAllItems();
        g_createListViewItem(widget<ListView>("ListView_other_fight"),
                             {.model = *m_rowModel, .count = m_others.size(), .fill = [this](Widget& row, size_t i) {
                                  row.setVisible(true);
                                  drawMatch(row, m_others[i]);
                              }});
    }

    /// A side missing from the record shows blank.
    static void drawMatch(Widget& row, const factionwar::FIGHTDATA& match) {
        // Index 0 is the left-hand set of labels and 1 the other guild's. The same index reads the
        // names, servers and ranks, which run in parallel.
        const auto side = [&](const std::string& name, const std::string& server, const std::string& rank, int i) {
            // All three lists must reach the index, because protobuf does not promise a checked
            // access past the end. With two names but only one rank, the second side is blank in
            // all its labels.
            const bool known = match.factionname_size() > i && match.serverid_size() > i && match.rank_size() > i;
            row.get<Label>(name).setText(known ? match.factionname(i) : "");
            row.get<Label>(server).setText(known ? formatText(g_getStrById(kServer), match.serverid(i)) : "");
            row.get<Label>(rank).setText(known ? formatText(g_getStrById(kServerRank), match.rank(i)) : "");
        };
        side("Text_guild_name", "Text_sever", "Text_sever_rank", 0);
        side("Text_otherguild_name", "Text_sever_other", "Text_othersever_rank", 1);
        // The size is tested before the id is read. Until winid equals one of the two ids, both
        // winner marks and the closing text stay hidden.
        const auto winner = [&](int i) { return match.factionid_size() > i && match.winid() == match.factionid(i); };
        row.get("Image_win_1").setVisible(winner(0));
        row.get("Image_win_2").setVisible(winner(1));
        row.get("Text_over").setVisible(winner(0) || winner(1));
    }

    // Copies of the matches, because the fill callback reads them by index and the reply is only
    // lent to drawList.
    std::vector<factionwar::FIGHTDATA> m_others;
    Handle<Widget> m_rowModel;
};

const RegisterScreen<UIGuildWarList> registration;
}  // namespace
}  // namespace tarn
