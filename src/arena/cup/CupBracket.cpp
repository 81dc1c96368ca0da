/*
 * Draws the cup's bracket into widgets that the host screen holds: two name plates, a winner line
 * and a look button for each match. matchShow picks the groups or the finals and sets what is
 * visible, then drawRace or drawMatchTop clears each page with reset and fills it with place, from
 * brackets 2 and 3 of the cup's state. That order matters, because place only turns things on and
 * relies on reset for the neutral look. m_page, counted from 0, is the group page in view, shared
 * by the page view's handler, the arrows and the group label.
 */
#include "arena/cup/CupBracket.h"

#include <algorithm>

#include "arena/rules/HubLines.h"
#include "base/Format.h"
#include "data/Texts.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/PageView.h"
#include "screens/Wiring.h"

namespace tarn {
namespace {
constexpr TextId kGroup{1056};
constexpr TextId kGroups{4744};
constexpr TextId kFinals{4745};
constexpr TextId kCrossServerGroups{994};
constexpr TextId kCrossServerFinals{991};
constexpr TextId kLook{4727};
// Match slots on a group page, numbered from 1 in the widget names. The cross-server finals page
// uses the same seven.
constexpr int kGroupMatches = 7;
constexpr int kLocalGroupCount = 4;
constexpr int kCrossServerGroupCount = 8;
constexpr int kLocalFinals = 3;
// One letter for each group page, indexed by m_page, so it must be at least as long as the larger
// group count.
constexpr std::string_view kLetters = "ABCDEFGH";
constexpr std::string_view kNeutral = "ui_arenahigh_4.png";
constexpr std::string_view kWinner = "ui_arenahigh_3.png";
constexpr std::string_view kLoser = "ui_arenahigh_5.png";
constexpr std::string_view kEmpty = "???";

/// A side's line of a slot; a final drawn in the middle of its bracket has one line for both sides.
Widget& lineOf(Widget& page, const std::string& prefix, std::string_view side, int slot) {
    // The side's own line is tried first. For prefix "top_", side "left" and slot 3 that is
    // "Image_top_left_line_3"; where the layout has none, the shared "Image_top_line_3" serves
    // either winner.
    if (const Handle<Widget> own = page.find<Widget>(fmt::format("Image_{}{}_line_{}", prefix, side, slot)))
        return *own;
    return page.get<Widget>(fmt::format("Image_{}line_{}", prefix, slot));
}

void setPlate(Widget& plate, std::string_view name, std::string_view state) {
    plate.get<Label>("Text_name").setText(name);
    plate.get<Image>("Image_state").setPicture(state);
}

}  // namespace

CupBracket::CupBracket(UIBase& host, CupView& view, std::function<void(const Pairing&, bool)> open)
    : ScreenPart(host), m_view(view), m_open(std::move(open)) {
    // The captions are chosen once, here, from view.crossServer; the views 32 and 4 are the values
    // that matchShow tells apart.
    addTouchEventListenerWithType(host.widget("Button_group"), [this] { matchShow(32); },
                                  {.text = view.crossServer ? kCrossServerGroups : kGroups});
    addTouchEventListenerWithType(host.widget("Button_top"), [this] { matchShow(4); },
                                  {.text = view.crossServer ? kCrossServerFinals : kFinals});
    addTouchEventListenerWithType(host.widget("Button_left"), [this] { change(-1); });
    addTouchEventListenerWithType(host.widget("Button_right"), [this] { change(1); });
    // Keeps m_page in step with a page turn that the view itself reports; otherwise the arrows
    // would count on from an old page and the label would name the wrong group.
    host.widget<PageView>("PageView_groups").setPageHandler([this](int page) {
        m_page = page;
        drawGroupLabel();
    });
    g_gray(host.widget("Button_left"));
    drawGroupLabel();
}

// Index of the last group page: 3 for the four local groups, 7 for the eight of the cross-server
// cup.
size_t CupBracket::lastPage() const {
    return (m_view.crossServer ? kCrossServerGroupCount : kLocalGroupCount) - 1;
}

void CupBracket::reset(Widget& page, const std::string& prefix, int slots) {
    for (int slot = 1; slot <= slots; ++slot) {
        for (const char* side : {"left", "right"}) {
            setPlate(page.get<Widget>(fmt::format("Panel_{}{}_{}", prefix, side, slot)), kEmpty, kNeutral);
            lineOf(page, prefix, side, slot).setVisible(false);
        }
        page.get<Widget>(fmt::format("Button_{}look_{}", prefix, slot)).setVisible(false);
    }
}

// Expects a slot fresh from reset, since it never hides a line or a button.
void CupBracket::place(Widget& page, const std::string& prefix, int slot, const Pairing& match, bool decided) {
    Widget& left = page.get<Widget>(fmt::format("Panel_{}left_{}", prefix, slot));
    Widget& right = page.get<Widget>(fmt::format("Panel_{}right_{}", prefix, slot));
    left.get<Label>("Text_name").setText(match.atk.name.empty() ? kEmpty : std::string_view(match.atk.name));
    right.get<Label>("Text_name").setText(match.def.name.empty() ? kEmpty : std::string_view(match.def.name));
    Widget& look = page.get<Widget>(fmt::format("Button_{}look_{}", prefix, slot));
    // The match is captured by value, so a tap opens the pairing as it was drawn, even if the
    // cup's state has been replaced since.
    addTouchEventListenerWithType(look, [this, match, decided] { m_open(match, decided); }, {.text = kLook});
    // An undecided match shows only its names; the plates keep the neutral picture and the look
    // button stays hidden.
    if (!decided) return;
    look.setVisible(true);
    // Any value but 1 counts as a win for the defender: with atkwin 0 the right plate gets the
    // winner's picture and the right side's line shows.
    const bool atkWon = match.atkwin == 1;
    left.get<Image>("Image_state").setPicture(atkWon ? kWinner : kLoser);
    right.get<Image>("Image_state").setPicture(atkWon ? kLoser : kWinner);
    lineOf(page, prefix, atkWon ? "left" : "right", slot).setVisible(true);
}

void CupBracket::drawRace() {
    UIBase& screen = host();
    drawTab(screen.widget("Button_group"), true);
    drawTab(screen.widget("Button_top"), false);
    auto& pages = screen.widget<PageView>("PageView_groups");
    pages.removeAllItems();
    const TournamentState& cup = m_view.cup();
    const TournamentState::Bracket& groups = cup.matchStateData(2);
    const int count = m_view.crossServer ? kCrossServerGroupCount : kLocalGroupCount;
    // Groups are keyed from 1 while pages count from 0. A page is added even for a group without
    // pairings, so page index and group letter always match.
    for (int group = 1; group <= count; ++group) {
        Widget& page = clone(screen.widget("Panel_group_page"));
        page.setVisible(true);
        reset(page, "", kGroupMatches);
        if (const auto found = groups.find(static_cast<uint32_t>(group)); found != groups.end()) {
            const std::vector<Pairing>& matches = found->second;
            // A count from the front of the list, not a flag for each match: if it is 4 of 7,
            // slots 1 to 4 show their results and 5 to 7 only names.
            const size_t decided = groupResultsShown(cup.stage, matches.size());
            for (size_t slot = 0; slot < matches.size() && slot < kGroupMatches; ++slot)
                place(page, "", static_cast<int>(slot) + 1, matches[slot], slot < decided);
        }
        pages.addItem(page);
    }
    // The arrows appear only once the last group, 4 or 8, has its pairings.
    const bool lastHeld = groups.contains(static_cast<uint32_t>(count));
    screen.widget("Button_left").setVisible(lastHeld);
    screen.widget("Button_right").setVisible(lastHeld);
    // The pages were just rebuilt, so the view is brought back to the page the player was on. The
    // clamp also keeps m_page a valid index into kLetters.
    m_page = std::clamp(m_page, 0, count - 1);
    pages.scrollToPage(m_page, 0);
    drawGroupLabel();
}

// Both arrows are first restored and then greyed at the ends, so the result doesn't depend on the
// page shown before. Page 0 gives the letter A and greys the left arrow; page 3 of a local cup
// gives D and greys the right one.
void CupBracket::drawGroupLabel() {
    UIBase& screen = host();
    g_disGray(screen.widget("Button_left"));
    g_disGray(screen.widget("Button_right"));
    if (m_page <= 0) g_gray(screen.widget("Button_left"));
    if (static_cast<size_t>(m_page) >= lastPage()) g_gray(screen.widget("Button_right"));
    std::string label = formatText(g_getStrById(kGroup), std::string(1, kLetters[static_cast<size_t>(m_page)]));
    const TournamentState& cup = m_view.cup();
    // In stages 2 and 3 the current round's name goes in front of the group; in other stages the
    // group stands alone.
    if (cup.stage == 2 || cup.stage == 3) {
        label = fmt::format("{} {}", g_getStrById(roundLabel(cup.stage, cup.round, m_view.crossServer)), label);
    }
    screen.widget<Label>("Text_group").setText(label);
}

void CupBracket::change(int step) {
    auto& pages = host().widget<PageView>("PageView_groups");
    const int wanted = m_page + step;
    // A step past either end stays on the end page: from page 3 of a local cup, 3 + 1 is clamped
    // back to 3.
    m_page = std::clamp(wanted, 0, static_cast<int>(lastPage()));
    pages.scrollToPage(m_page);
    drawGroupLabel();
}

// The local finals fill the fixed Panel_top, while the cross-server ones replace the pages of the
// group view. Neither can be paged, so the arrows go first.
void CupBracket::drawMatchTop() {
    UIBase& screen = host();
    screen.widget("Button_left").setVisible(false);
    screen.widget("Button_right").setVisible(false);
    const TournamentState& cup = m_view.cup();
    const TournamentState::Bracket& finals = cup.matchStateData(3);
    if (!m_view.crossServer) {
        Widget& top = screen.widget("Panel_top");
        reset(top, "top_", kLocalFinals);
        std::vector<Pairing> matches;
        for (const auto& [group, pairings] : finals) matches.insert(matches.end(), pairings.begin(), pairings.end());
        // The pairings come gathered group by group, but slots follow the rounds. The stable sort
        // keeps matches of one round in the order they were gathered, so a redraw doesn't swap
        // their slots.
        std::ranges::stable_sort(matches, {}, &Pairing::round);
        const size_t decided = localTopResultsShown(cup.stage, cup.round, cup.section);
        for (size_t slot = 0; slot < matches.size() && slot < kLocalFinals; ++slot)
            place(top, "top_", static_cast<int>(slot) + 1, matches[slot], slot < decided);
        return;
    }
    // The zone's eight: the first half in slots 1, 2, 5 and the final's 7, the second half in 3, 4 and 6, on a page
    // of the group view headed by the finals' rounds.
    auto& pages = screen.widget<PageView>("PageView_groups");
    // This throws away the group pages; drawRace builds them again when the groups are next shown.
    pages.removeAllItems();
    Widget& page = clone(screen.widget("Panel_top_page"));
    page.setVisible(true);
    reset(page, "", kGroupMatches);
    constexpr int kFirstHalf[] = {1, 2, 5, 7};
    constexpr int kSecondHalf[] = {3, 4, 6};
    const auto fill = [&](uint32_t group, std::span<const int> slots) {
        const auto found = finals.find(group);
        if (found == finals.end()) return;
        // A pairing's index in its half picks the slot: index 2 of group 2 lands in slot 6.
        // Pairings beyond the half's slots are not drawn.
        for (size_t index = 0; index < found->second.size() && index < slots.size(); ++index) {
            const Pairing& match = found->second[index];
            // Decided is asked for each match by its round, because slot order here is not the
            // order of a single list, as it is for the groups.
            place(page, "", slots[index], match, crossTopShowsResult(match.round, cup.stage, cup.round, cup.section));
        }
    };
    fill(1, kFirstHalf);
    fill(2, kSecondHalf);
    pages.addItem(page);
}

// Any value other than 32 shows the finals. Visibility is set before drawing, and the group label
// is hidden for the finals because it names a group page.
void CupBracket::matchShow(int view) {
    UIBase& screen = host();
    const bool groups = view == 32;
    // The zone draws its finals on a page of the group view.
    screen.widget("PageView_groups").setVisible(groups || m_view.crossServer);
    screen.widget("Panel_top").setVisible(!groups && !m_view.crossServer);
    drawTab(screen.widget("Button_group"), groups);
    drawTab(screen.widget("Button_top"), !groups);
    screen.widget("Text_group").setVisible(groups);
    if (groups) return drawRace();
    drawMatchTop();
}

}  // namespace tarn
