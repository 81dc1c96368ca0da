// Choosing who takes the chair: every other member, the most active first. One kind hands the chair over; the other
// hands it over and then leaves the guild, once the server has taken the hand-over.
#include "base/Calendar.h"
#include "cache/GuildCache.h"
#include "cache/PlayerRecord.h"
#include "cache/ServerClock.h"
#include "data/Texts.h"
#include "data/rules/LastSeen.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ListView.h"
#include "guild/members/MemberRow.h"
#include "guild/rules/Members.h"
#include "net/NetWorkManager.h"
#include "screens/Screen.h"
#include "screens/Toasts.h"
#include "screens/lists/StagedCells.h"
#include "screens/routes/guild.h"
#include "screens/text/PlayerText.h"
#include "widgets/icons/PlayerIcon.h"

namespace tarn {
namespace {
constexpr TextId kActivity{395};
constexpr TextId kQuitTitle{396};
constexpr TextId kHandOverTitle{415};
constexpr TextId kQuit{417};
constexpr TextId kHandOver{4852};  // 418 is the chairman's prefix
constexpr TextId kOnline{432};
constexpr TextId kJustNow{433};
constexpr TextId kMinutesAgo{434};
constexpr TextId kHoursAgo{435};
constexpr TextId kDaysAgo{4854};    // 166 is a sanctum's name
constexpr TextId kChooseOne{4853};  // 208 is the skill popup's unlock line
constexpr TextId kHandedOver{1088};
/// The chair as this screen names it.
constexpr uint32_t kChair = 4;

constexpr Color kOnlineColor = Color::rgb(0x14cb5d);
constexpr Color kAwayColor = Color::rgb(0xbfbfbf);

using Kind = route::GuildSuccessorArgs::Kind;

// Only Online gets the green; every other case is grey. The counted cases join number and unit
// with no space between, so the unit's text must bring its own. The Date case ignores the count
// and formats offTime itself as a day.
StatusText seenText(int64_t offTime) {
    const LastSeen seen = lastSeen(offTime, g_server_time());
    const auto counted = [&](TextId unit) {
        return StatusText{fmt::format("{}{}", seen.count, g_getStrById(unit)), kAwayColor};
    };
    switch (seen.shown) {
        case LastSeen::Shown::Online: return {std::string(g_getStrById(kOnline)), kOnlineColor};
        case LastSeen::Shown::JustNow: return {std::string(g_getStrById(kJustNow)), kAwayColor};
        case LastSeen::Shown::Minutes: return counted(kMinutesAgo);
        case LastSeen::Shown::Hours: return counted(kHoursAgo);
        case LastSeen::Shown::Days: return counted(kDaysAgo);
        case LastSeen::Shown::Date: {
            const LocalTime day = localTime(offTime);
            return {formatTime(dateform::kPlainDay, day), kAwayColor};
        }
    }
    // Reached only if shown holds a value outside the enumerators; the row then gets an empty
    // text.
    return {};
}

// onInit copies the candidates into m_rows and preselects the first; a tap on a row changes
// m_chosen and redraws the cells; confirm sends m_chosen to the server. The kind in args() picks
// the captions in onInit and what follows the request in confirm.
class UIGuildlSelectHeader final : public Screen<route::UIGuildlSelectHeader> {
    void onInit() override {
        createNode();
        const bool quitting = args().kind == Kind::QuitAfterHandOver;
        widget<Label>("Text_func").setText(g_getStrById(quitting ? kQuit : kHandOver));
        widget<Label>("Text_title").setText(g_getStrById(quitting ? kQuitTitle : kHandOverTitle));
        addTouchEventListenerWithType("Panel_touch", [this] { close(); });
        addTouchEventListenerWithType("Button_func", [this] { confirm(); });

        // Either the guild or its member list may be absent; an empty list then stands in and the
        // screen opens without rows. It is a named local because the loop walks pointers to
        // members, which have to stay valid until each is copied.
        const MyGuild* guild = GuildCache::myGuild();
        const std::vector<faction::Member> none;
        for (const faction::Member* member :
             successorOrder(guild && guild->member ? *guild->member : none, static_cast<uint32_t>(g_player.id)))
            m_rows.push_back(*member);
        // With no candidates m_chosen stays 0, which confirm takes as nobody chosen.
        if (!m_rows.empty()) m_chosen = m_rows.front().playerid();
        // m_rows has to be complete by now: its size is fixed as the row count here, and drawRow
        // reads it by index.
        g_createListViewItem(widget<ListView>("ListView_man"),
                             {.model = widget("Panel_item"),
                              .count = m_rows.size(),
                              .fill = [this](Widget& row, size_t index) { drawRow(row, index); }});
    }

    void drawRow(Widget& row, size_t index) {
        const faction::Member& member = m_rows.at(index);
        setNameText(row.get<Label>("Text_name"), member.name());
        row.get<Label>("Text_lv").setText(member.lv());
        row.get<Label>("Text_pos_name").setText(rankTitle(member.authority()));
        row.get<Label>("Text_active").setText(fmt::format("{}{}", g_getStrById(kActivity), member.enliven()));
        g_setPlayerIcon(row.get<Image>("Image_head"), member.configid(), member.headframe());
        const StatusText seen = seenText(member.off_time());
        auto& time = row.get<Label>("Text_leaveTime");
        time.setText(seen.text);
        time.setTextColor(seen.color);
        // The mark is worked out anew from the player id at each draw, so choose only has to set
        // m_chosen and refresh the cells for it to move.
        row.get("Image_selected").setVisible(member.playerid() == m_chosen);

        // Index 0 is position 1 and shows number_1.png with an empty number label; index 3 is
        // position 4, hides the medal and shows "4". Both widgets are set in either case, so a
        // redrawn row keeps nothing from before.
        const size_t position = index + 1;
        auto& medal = row.get<Image>("Image_rank");
        medal.setVisible(position <= 3);
        if (position <= 3) medal.setPicture(fmt::format("number_{}.png", position));
        row.get<Label>("Text_rank_num").setText(position <= 3 ? std::string() : std::to_string(position));

        // The listener holds the player id by value, not the row's index or a reference to the
        // member.
        addTouchEventListenerWithType(row, [this, id = member.playerid()] { choose(id); });
    }

    // Does not rebuild the list: the list's first item is taken as the StagedCells that holds the
    // rows, and its refresh draws them again. With an empty list, or a first item of another type,
    // only m_chosen changes.
    void choose(uint32_t playerId) {
        m_chosen = playerId;
        auto& list = widget<ListView>("ListView_man");
        if (!list.items().empty()) {
            if (auto* cells = dynamic_cast<StagedCells*>(list.items().front())) cells->refresh();
        }
    }

    /// The hand-over is told, and the leaving follows, only on the server's word that it took this screen's own
    /// request; a second press before that word sends nothing.
    void confirm() {
        if (m_chosen == 0) return g_showTipsById(kChooseOne);
        faction::MSG_FACTION_AUTHORITY_REQ request;
        request.set_playerid(m_chosen);
        request.set_authority(kChair);
        // Leaving has to wait for the reply, so this branch keeps the screen open and returns
        // before the close() below. If the hand-over is refused, no exit request goes out and the
        // screen stays for another choice; if the screen was closed meanwhile, the reply does
        // nothing.
        if (args().kind == Kind::QuitAfterHandOver) {
            sendOnce(request, [self = whileOpen(*this)](const faction::MSG_FACTION_AUTHORITY_RESP& reply) {
                if (!self || !succeeded(reply)) return;
                NetWorkManager::sendMsg(msg::MSGID_FACTION_EXIT_REQ);
                self->close();
            });
            return;
        }
        // This callback captures nothing of the screen, because close() follows as soon as the
        // request is sent.
        sendOnce(request, [](const faction::MSG_FACTION_AUTHORITY_RESP& reply) {
            if (succeeded(reply)) g_showTipsById(kHandedOver);
        });
        close();
    }

    // Copies in the order of successorOrder, so a later change in the guild cache does not shift
    // the rows under their indices.
    std::vector<faction::Member> m_rows;
    // A player id, not a row index; 0 means nobody is chosen.
    uint32_t m_chosen = 0;
};

const RegisterScreen<UIGuildlSelectHeader> registration;
}  // namespace
}  // namespace tarn
