// Gives one member another rank, stepping through the ranks below the viewer's own with the seats each has left, or
// removes the member after asking.
#include "base/Format.h"
#include "cache/GuildCache.h"
#include "data/Texts.h"
#include "data/tables/GuildTables.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "guild/members/MemberRow.h"
#include "guild/rules/Members.h"
#include "net/NetWorkManager.h"
#include "screens/Screen.h"
#include "screens/Wiring.h"
#include "screens/routes/guild.h"
#include "screens/routes/widgets.h"
#include "screens/text/PlayerText.h"
#include "widgets/icons/PlayerIcon.h"

namespace tarn {
namespace {
// Keeps a chosen rank that starts as the member's own, moves by one with the arrow buttons, and
// goes to the server when confirmed. The ranks that may be given are worked out once on opening,
// from the rank table and the viewer's authority. drawChoice runs after every step and sets the
// title, the arrows and the seat count, taking holders and limits from the guild cache. Confirming
// closes the screen at once, while removal goes through a further dialog.
constexpr TextId kGuild{4851};  // 136 is the equipment's "change"
constexpr TextId kSureRemove{497};
constexpr TextId kConfirm{73};
constexpr TextId kRemove{4867};
constexpr int kAnySeats = 999;

/// Seats of a rank at the guild's level. The table's second rank has no column of its own; it shares the
/// vice-chairmen's seats.
int seatsOf(uint32_t rank) {
    const MyGuild* guild = GuildCache::myGuild();
    // Without a guild the lookup uses level 0. If the table has no row for the level, ranks 2 and
    // 3 get 0 seats.
    const auto level = g_tab<TAB_Guild>(guild ? guild->base.lv() : 0);
    switch (rank) {
        case 1: return kAnySeats;
        case 2:
        case 3: return level ? level->ViceChairman : 0;
        case 4: return 1;
        default: return 0;
    }
}

/// Grey and deaf to touches, or neither.
void setUsable(Widget& button, bool usable) {
    if (usable) {
        g_disGray(button);
    } else {
        g_gray(button);
    }
    button.setTouchEnabled(usable);
}

int holdersOf(uint32_t rank) {
    const MyGuild* guild = GuildCache::myGuild();
    // A roster that is unset counts as having no holders of the rank.
    if (!guild || !guild->member) return 0;
    return static_cast<int>(std::ranges::count(*guild->member, rank, &faction::Member::authority));
}

class UIGuildJob final : public Screen<route::UIGuildJob> {
    void onInit() override {
        createNode();
        const faction::Member& member = args().member;
        widget<Label>("Text_lev").setText(member.lv());
        setNameText(widget<Label>("Text_name"), member.name());
        widget<Label>("Text_fight_num").setText(member.battle_power());
        g_setPlayerIcon(widget<Image>("Image_icon"), member.configid(), member.headframe());
        widget<Label>("Text_job").setText(fmt::format("【{}】", rankTitle(member.authority())));
        const MyGuild* guild = GuildCache::myGuild();
        if (guild) setNameText(widget<Label>("Text_guild_name"), guild->base.name());
        widget<Label>("Text_guild").setText(fmt::format("{}:", g_getStrById(kGuild)));

        // The candidate ranks are the ids of the authority table, so a new row there is considered
        // without a change here. grantableRanks then narrows them by the viewer's authority, which
        // is GuildRole::None without a guild.
        std::vector<uint32_t> ranks;
        for (const TAB_GuildAuthority& row : g_tabSrc<TAB_GuildAuthority>())
            ranks.push_back(static_cast<uint32_t>(row.id));
        m_ranks = grantableRanks(ranks, static_cast<uint32_t>(guild ? guild->authority : GuildRole::None));
        // Set before drawChoice() at the end, which reads both the selection and m_ranks. The
        // member's present rank need not be in m_ranks itself, since only the neighbours are
        // looked up there.
        m_selected = member.authority();

        addTouchEventListenerWithType("Panel_touch", [this] { close(); });
        addTouchEventListenerWithType("Button_left", [this] { step(-1); });
        addTouchEventListenerWithType("Button_right", [this] { step(1); });
        addTouchEventListenerWithType("Button_sure", [this] { confirm(); }, {.text = kConfirm});
        addTouchEventListenerWithType("Button_del", [this] { remove(); }, {.text = kRemove});
        drawChoice();
    }

    // Index of the rank in m_ranks, or nothing if it may not be given. Callers here use it as a
    // membership test.
    std::optional<size_t> placeOf(uint32_t rank) const {
        const auto found = std::ranges::find(m_ranks, rank);
        if (found == m_ranks.end()) return std::nullopt;
        return static_cast<size_t>(found - m_ranks.begin());
    }

    /// The rank a step away, when it may be given.
    std::optional<uint32_t> neighbour(int direction) const {
        // The cast turns -1 into 4294967295, and unsigned addition wraps, so 3 plus that gives 2.
        // Stepping down from 0 wraps to 4294967295 itself, which placeOf then looks for in m_ranks
        // like any other rank.
        const uint32_t target = m_selected + static_cast<uint32_t>(direction);
        return placeOf(target) ? std::optional(target) : std::nullopt;
    }

    void step(int direction) {
        // With no neighbour on that side the selection stays as it was, and the redraw shows the
        // same choice again.
        if (const auto target = neighbour(direction)) m_selected = *target;
        drawChoice();
    }

    void drawChoice() {
        widget<Label>("Text_guild_job").setText(rankTitle(m_selected));
        // An arrow works only while the rank on its side is in m_ranks. If that list held 1 and 2
        // and the selection were 2, the left arrow would be usable and the right one grey.
        for (const auto& [name, direction] : {std::pair{"Button_left", -1}, std::pair{"Button_right", 1}}) {
            setUsable(widget(name), neighbour(direction).has_value());
        }
        auto& seats = widget<Label>("Text_position");
        Widget& sure = widget("Button_sure");
        // These two ranks are shown without a seat count and can be confirmed. The arrows are
        // already set above, so the early return skips only the counting.
        if (m_selected == 1 || m_selected == 4) {
            seats.setText("");
            setUsable(sure, true);
            return;
        }
        const int held = holdersOf(m_selected);
        const int limit = seatsOf(m_selected);
        seats.setText(fmt::format("{}/{}", held, limit));
        setUsable(sure, held != limit);
    }

    void confirm() {
        faction::MSG_FACTION_AUTHORITY_REQ request;
        // The player id is read from the screen's arguments before close(). The reply is not
        // waited for.
        request.set_playerid(args().member.playerid());
        request.set_authority(m_selected);
        NetWorkManager::sendMsg(request);
        close();
    }

    void remove() {
        // This screen may be gone by the time the player agrees. The handler therefore holds the
        // player id by value and tests self before closing: the removal is sent either way, and
        // close() runs only if the screen is still open.
        g_openDlgWithName(route::UISureAgainCommon, {.text = std::string(g_getStrById(kSureRemove)),
                                                     .onOk = [self = whileOpen(*this), id = args().member.playerid()] {
                                                         faction::MSG_FACTION_CLICK_REQ request;
                                                         request.set_playerid(id);
                                                         NetWorkManager::sendMsg(request);
                                                         if (self) self->close();
                                                     }});
    }

    std::vector<uint32_t> m_ranks;
    // The rank on display. Stepping changes only this field; nothing reaches the server before
    // confirm().
    uint32_t m_selected = 0;
};

const RegisterScreen<UIGuildJob> registration;
}  // namespace
}  // namespace tarn
