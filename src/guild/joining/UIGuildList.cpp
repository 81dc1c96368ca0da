// The guilds to join, highest level first, with a one-key join that lets the server choose. Only the rows near the
// visible part of the list are built.
#include "cache/GuildCache.h"
#include "cache/PlayerCache.h"
#include "cache/ServerClock.h"
#include "data/Texts.h"
#include "data/Tunables.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ListView.h"
#include "guild/rules/GuildJoining.h"
#include "net/NetWorkManager.h"
#include "screens/Screen.h"
#include "screens/Toasts.h"
#include "screens/lists/ListCell.h"
#include "screens/routes/guild.h"
#include "screens/text/PlayerText.h"
#include "widgets/icons/IconPictures.h"

namespace tarn {
namespace {
constexpr TextId kLevelNeeded{402};
constexpr TextId kLevelTooLow{333};
constexpr TextId kJustLeft{942};
constexpr TextId kFreeToJoin{1096};
constexpr TextId kNeedsApproval{1097};
constexpr TextId kApply{7300};            // 403 is the unit of days
constexpr TextId kApplied{7301};          // 414 is the lineup's unsaved-changes prompt
constexpr TextId kTooManyRequests{7302};  // 913 is the cup's "not started"
constexpr TextId kJoinAny{7305};
// Places 1 to 3 show a picture, number_1.png to number_3.png, and no digits; from place 4 the
// number is written out.
constexpr size_t kMedals = 3;
constexpr Color kConditionMet = Color::rgb(0x2f2f2f);
// An index for g_getColor(), unlike kConditionMet, which is a colour itself.
constexpr int kConditionUnmetColor = 5;

bool isPending(uint32_t id) {
    return std::ranges::count(GuildCache::myRequestId(), id) > 0;
}

class UIGuildList final : public Screen<route::UIGuildList> {
    void onInit() override {
        createNode();
        addTouchEventListenerWithType("Button_back", [this] { close(); });
        addTouchEventListenerWithType("Button_accede", [this] { joinAny(); }, {.text = kJoinAny});
        // The model stays hidden; a row made from it is made visible by drawRow().
        widget("Panel_join_item").setVisible(false);
        redrawOn<GuildCache, PlayerCache>(&UIGuildList::drawList);
        NetWorkManager::sendMsg(msg::MSGID_FACTION_LIST_REQ);
    }

    /// The same guilds keep their rows, which show a new pending mark in place; another list fills the list anew.
    void drawList() {
        std::vector<uint32_t> ids;
        for (const faction::Faction& guild : GuildCache::guildList()) ids.push_back(guild.id());
        auto& list = widget<ListView>("ListView_join_content");
        // An empty guild list equals the empty m_ids of a new screen, so the ids alone would
        // mistake the first drawing for a refresh; m_filled tells the two apart.
        if (m_filled && ids == m_ids) return refreshRows(list);
        m_ids = std::move(ids);
        m_filled = true;
        fillLazily(list, {.model = widget("Panel_join_item"),
                          .count = m_ids.size(),
                          .fill = [this](Widget& row, size_t index) { drawRow(row, index); }});
    }

    // Rows are built as the list scrolls, so the guild is read by position from the cache as it is
    // then. That fits because drawList() fills anew whenever the ids or their order change; a
    // position past the end hides the row.
    void drawRow(Widget& row, size_t index) {
        const std::vector<faction::Faction>& guilds = GuildCache::guildList();
        if (index >= guilds.size()) return row.setVisible(false);
        const faction::Faction& guild = guilds[index];
        row.setVisible(true);
        const size_t place = index + 1;
        auto& medal = row.get<Image>("Image_rank");
        medal.setVisible(place <= kMedals);
        if (place <= kMedals) medal.setPicture(fmt::format("number_{}.png", place));
        row.get<Label>("Text_rank_num").setText(place <= kMedals ? std::string() : std::to_string(place));
        row.get<Image>("Image_join_head").setPicture(guildBadgePicture(guild.icon()));
        setNameText(row.get<Label>("Text_join_name"), guild.name());
        row.get<Label>("Text_join_man_num").setText(fmt::format("{}/{}", guild.curr_member(), guild.max_member()));
        row.get<Label>("Text_join_man_lv").setText(guild.lv());

        auto& limit = row.get<Label>("Text_limit_lev");
        // The level outranks the approval text: for a guild that needs 20, a player of level 19
        // reads the needed level, and one of level 20 reads whether approval is needed.
        if (g_player.lv >= guild.needlv()) {
            limit.setText(g_getStrById(guild.verify() == 1 ? kNeedsApproval : kFreeToJoin));
            limit.setTextColor(kConditionMet);
        } else {
            limit.setText(fmt::format("{}{}", g_getStrById(kLevelNeeded), guild.needlv()));
            limit.setTextColor(g_getColor(kConditionUnmetColor));
        }

        auto& button = row.get<Widget>("Button_apply");
        const bool pending = isPending(guild.id());
        row.get<Label>("Text_apply").setText(g_getStrById(pending ? kApplied : kApply));
        if (pending) {
            g_gray(button);
        } else {
            g_disGray(button);
        }
        addTouchEventListenerWithType(button, [this, id = guild.id()] { apply(id); });
        // Set both ways, since a row is redrawn in place. It keeps a waiting guild from being
        // asked again; apply() counts on it and has no such test.
        button.setTouchEnabled(!pending);
    }

    // A guild gone from the list ends the tap silently; the other refusals show a toast, and
    // nothing is sent until all the checks have passed.
    void apply(uint32_t id) {
        const auto found = std::ranges::find(GuildCache::guildList(), id, &faction::Faction::id);
        if (found == GuildCache::guildList().end()) return;
        if (g_player.lv < found->needlv()) return g_showTipsById(kLevelTooLow);
        // Leaving at 1000 with a wait of 600 refuses until 1599 and lets through from 1600.
        if (g_server_time() < g_player.exit_faction_time + tunable(Tunable::GuildRejoinSeconds))
            return g_showTipsById(kJustLeft);
        // With a limit of 3, the third request goes out while two wait, and a fourth is refused.
        if (std::ssize(GuildCache::myRequestId()) >= tunable(Tunable::GuildApplications))
            return g_showTipsById(kTooManyRequests);
        faction::MSG_FACTION_REQUEST_REQ request;
        request.set_factionid(id);
        // Whether the guild let the player straight in, the player record tells; the row shows the request as made.
        send(request, [id](const faction::MSG_FACTION_REQUEST_RESP& reply) {
            // Holds the id alone and not the screen, so the request is noted even if the list has
            // closed by then. The test avoids noting an id twice.
            if (succeeded(reply) && !isPending(id)) GuildCache::noteJoinRequest(id);
        });
    }

    void joinAny() {
        sendOnce(msg::MSGID_FACTION_AUTO_ENTER_REQ,
                 [self = whileOpen(*this)](const faction::MSG_FACTION_AUTO_ENTER_RESP& reply) {
                     if (!succeeded(reply)) return;
                     NetWorkManager::sendMsg(msg::MSGID_FACTION_INFO_REQ);
                     // A successful reply leads to the hall even when this list has closed
                     // meanwhile; self is needed just to close it.
                     g_openDlgWithName(route::UIGuildHall, {}, Layer::_view);
                     g_closeDlgWithName(route::UIGuildHome);
                     if (self) self->close();
                 });
    }

    std::vector<uint32_t> m_ids;
    bool m_filled = false;
};

const RegisterScreen<UIGuildList> registration;
}  // namespace
}  // namespace tarn
