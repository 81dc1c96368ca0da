// The temple's six seats, each with its holder or its guardian, and the titles with the arena rank that each asks.
// The seats come again after every challenge, so that rank, cooldown and holders are fresh.
#include "adventure/temple/TempleLooks.h"
#include "base/Format.h"
#include "cache/PlayerRecord.h"
#include "data/Texts.h"
#include "data/tables/AdventureTables.h"
#include "data/tables/AvatarTables.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ListView.h"
#include "net/NetWorkManager.h"
#include "proto/temple.pb.h"
#include "screens/Navigation.h"
#include "screens/Screen.h"
#include "screens/Wiring.h"
#include "screens/routes/adventure.h"
#include "screens/routes/widgets.h"
#include "screens/text/RichText.h"

namespace tarn {
namespace {
constexpr TextId kTitleLine{701};
constexpr RuleId kTempleRules{16};
// The screen has panels numbered 1 to 6, and a seat's position is the number in its panel's name.
constexpr int kSeats = 6;
constexpr float kFigureScale = 0.26f;  // a figure stands on its plinth beneath its title
constexpr Color kOwnName{27, 244, 54};
constexpr Color kOtherName{247, 220, 65};
constexpr Color kVacantName{242, 242, 242};

class UITemple final : public Screen<route::UITemple> {
    void onInit() override {
        createNode();
        addTouchEventListenerWithType("Button_back", [this] { close(); });
        addTouchEventListenerWithType("Button_rule", [] { g_openDlgWithName(route::UIRule, {.rule = kTempleRules}); });
        for (int pos = 1; pos <= kSeats; ++pos)
            addTouchEventListenerWithType(fmt::format("Panel_seat_{}", pos), [this, pos] { openSeat(pos); });
        drawTitles();
        requestSeats();
        showReddot(0);
    }

    // One line for each title, not for each seat. It needs only the tables, so it is drawn before
    // the server answers.
    void drawTitles() {
        auto& list = widget<ListView>("ListView_title");
        list.removeAllItems();
        // Taken before the first clone, which bears its name.
        const Widget& model = widget("Panel_title_line");
        std::vector<int> listed;
        for (const TAB_Temple& seat : g_tabSrc<TAB_Temple>()) {
            // Seats that share a title are listed once, with the rank that the first of them in
            // table order asks. If seats 1 and 2 both give title 7, the line shows seat 1's
            // NeedArena.
            if (std::ranges::count(listed, seat.GetTitle) > 0) continue;
            listed.push_back(seat.GetTitle);
            const auto title = g_tab<TAB_RoleTitle>(seat.GetTitle);
            Widget& line = list.addClone(model);
            line.setVisible(true);
            g_createRichLabelByCopy(
                line.get<Label>("Text_line"),
                formatText(g_getStrById(kTitleLine), title ? title->s_Name : std::string_view(), seat.NeedArena));
        }
    }

    // Asks for the whole state again, because the player's arena rank and time of failure come
    // with this reply and not with a single seat's.
    void requestSeats() {
        send(msg::MSGID_TEMPLE_OPEN_REQ, [self = whileOpen(*this)](const temple::MSG_TEMPLE_OPEN_RESP& reply) {
            if (!self || !succeeded(reply)) return;
            // Stored before drawing, as drawSeats() reads m_open without testing it.
            self->m_open = reply;
            self->drawSeats();
        });
    }

    void onMessage(const Inbound& message) override {
        // The detail popup's request for one seat brings this reply, and the overview uses it too:
        // the seat with the same position is replaced in the kept list and all are redrawn, with
        // no request of its own.
        if (const auto* seat = message.success<temple::MSG_TEMPLE_BOSSINFO_RESP>()) {
            // Before the first full reply there is no list to put the seat into.
            if (!m_open) return;
            for (temple::Bossinfo& boss : *m_open->mutable_bosslist()) {
                if (boss.pos() == seat->pos()) boss = seat->bossdata();
            }
            return drawSeats();
        }
        // Only a challenge that the server accepted can have changed anything, so a refusal asks
        // for nothing.
        if (message.success<temple::MSG_TEMPLE_CHALLENGE_RESP>()) requestSeats();
    }

    // May run many times on the same panels, so each pass sets the name, its colour, the title and
    // the figure anew, whether the seat is held or vacant.
    void drawSeats() {
        for (const temple::Bossinfo& boss : m_open->bosslist()) {
            const int pos = static_cast<int>(boss.pos());
            const auto seat = g_tab<TAB_Temple>(pos);
            // A position that the table or the screen does not have is skipped rather than looked
            // up as a missing panel.
            if (!seat || pos > kSeats) continue;
            Widget& panel = widget(fmt::format("Panel_seat_{}", pos));
            showTitlePicture(panel.get<Image>("Image_title"), seat->GetTitle);
            auto& name = panel.get<Label>("Text_name");
            // A holder id of 0 marks a vacant seat, which shows the seat's own name and its
            // guardian's figure.
            const bool held = boss.info().id() > 0;
            if (held) {
                name.setText(boss.info().name());
                name.setTextColor(boss.info().id() == g_player.id ? kOwnName : kOtherName);
            } else {
                name.setText(seat->s_Name);
                name.setTextColor(kVacantName);
            }
            replaceFigure(panel.get("Panel_figure"), held ? boss.info().configid() : seat->guardianModel(),
                          kFigureScale);
        }
    }

    // Taps do nothing until the seats have come, since the popup's arguments are taken from them.
    void openSeat(int pos) {
        if (!m_open) return;
        // Looks through all seats, not just the tapped one: the popup must ask before a player who
        // holds any seat goes for another.
        const bool holdsASeat = std::ranges::any_of(
            m_open->bosslist(), [](const temple::Bossinfo& boss) { return boss.info().id() == g_player.id; });
        // The popup gets the rank and time of failure as they are now; a later reply here does not
        // change them there.
        g_openDlgWithName(route::UITempleBoss,
                          {.pos = pos,
                           .arenarank = static_cast<int>(m_open->arenarank()),
                           .faildtime = m_open->faildtime(),
                           .holdsASeat = holdsASeat},
                          Layer::_view);
    }

    // The last full reply, patched seat by seat in onMessage(); empty until the first one
    // succeeds.
    std::optional<temple::MSG_TEMPLE_OPEN_RESP> m_open;
};

const RegisterScreen<UITemple> registration;

}  // namespace
}  // namespace tarn
