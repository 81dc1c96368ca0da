#include "tools/monkey/Monkey.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <numeric>
#include <ranges>
#include <sstream>
#include <tuple>

#include "engine/scene/Director.h"
#include "engine/widgets/DigitLabel.h"
#include "engine/widgets/EditBox.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/PictureWidget.h"
#include "engine/widgets/Progress.h"
#include "engine/widgets/RichLabel.h"
#include "engine/widgets/ScrollView.h"
#include "screens/DlgManager.h"
#include "screens/UIBase.h"
#include "screens/reddots/RedDotMarker.h"
#include "tools/drive/Script.h"
#include "tools/gallery/Gallery.h"
#include "tools/monkey/Newcomer.h"

namespace tarn {
namespace {

/// From either of these the whole game is open to the player.
constexpr std::string_view kHomeBar = "UIMainHome/Button_btn_func9";
constexpr std::string_view kWaysOn[] = {kHomeBar, "UILoginMain/Button_enter_game", "UILoginMain/Button_login_show"};
/// Most of what players type is plain; the rest tries the client.
constexpr std::string_view kPlainWords[] = {"tester", "湖畔旅人", "0", "99999999999999999999", "🐉🔥"};
constexpr std::string_view kHostileWords[] = {"-1", "%s%d%n", "{}", "#C(#FF0000)#I(", "../", "'\"\\", " "};
constexpr int kLongTextRepeats = 40;
/// A widget that covers this much of the screen is what the screen stands on: a backdrop, a map, a story's panel.
constexpr float kSurfaceShare = 0.4f;
/// A button that keeps working is pressed again this many times in a row at most.
constexpr int kMostPressesInARow = 60;
/// A drag towards one widget is tried this many times at most.
constexpr int kDragTries = 6;
/// Besides rubbing out, which comes first.
constexpr std::string_view kEditingKeys[] = {"left", "home", "end", "delete", "enter", "escape"};

Input& input() {
    return Director::current().input();
}

Rect screenBounds() {
    return Rect::of(Director::current().visibleSize());
}

/// What shows of the node on the screen, inside whatever clips it.
Rect shownPart(const Node& node) {
    Rect shown = node.worldBounds().intersection(screenBounds());
    for (Handle<Node> up = node.parent(); up && !shown.empty(); up = up->parent()) {
        if (up->clipsChildren()) shown = shown.intersection(up->worldBounds());
    }
    return shown;
}

/// Where a finger would touch the node: the middle of what shows of it.
std::optional<Vec2> aimPoint(const Node& node) {
    const Rect shown = shownPart(node);
    if (shown.empty() || !input().reaches(node, shown.center())) return std::nullopt;
    return shown.center();
}

/// Whether a finger could touch the node somewhere, though something small, such as the chat button that the player
/// can drag anywhere, covers its middle.
bool reachesSomewhere(const Node& node) {
    constexpr float kAcross[] = {0.5f, 0.15f, 0.85f};
    const Rect shown = shownPart(node);
    if (shown.empty()) return false;
    for (const float x : kAcross) {
        for (const float y : kAcross) {
            if (input().reaches(node, {shown.x + shown.width * x, shown.y + shown.height * y})) return true;
        }
    }
    return false;
}

void collectTouchable(Node& node, std::vector<Node*>& found) {
    if (!node.isVisible() || node.isHeldBack()) return;
    if (node.isTouchEnabled()) found.push_back(&node);
    for (Node* child : node.children()) collectTouchable(*child, found);
}

/// Whether one of the words of a widget's name, split at its underscores, is among `words`.
template <size_t N>
bool isNamedWith(const Node& node, const std::string_view (&words)[N]) {
    std::string name = node.name();
    std::ranges::transform(name, name.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    for (const auto word : std::views::split(name, '_')) {
        const std::string_view part(word.begin(), word.end());
        if (std::ranges::find(words, part) != std::end(words)) return true;
    }
    return false;
}

/// The words of a button's name that say it leads back: "Button_close", "Button_fight_close", "Button_back"; on
/// another widget they say what it shows, as a map's exit cell that leads on to the next layer.
/// So is a page's small `Panel_touch`, named as a dialog's backdrop is, which covers the screen.
bool leadsBack(const Node& node) {
    constexpr std::string_view kWaysBack[] = {"close", "back", "return", "cancel", "cancels", "exit", "quit"};
    if (node.name().starts_with("Button") && isNamedWith(node, kWaysBack)) return true;
    const Rect shown = node.worldBounds().intersection(screenBounds());
    const Rect screen = screenBounds();
    return node.name() == "Panel_touch" && shown.width * shown.height < screen.width * screen.height * kSurfaceShare;
}

/// The words of a widget's name that say it takes what has been chosen: "Button_sure", "Button_choose", "Button_get".
bool saysYes(const Node& node) {
    constexpr std::string_view kYes[] = {"sure", "ok", "confirm", "choose", "get", "yes", "apply", "done", "finish"};
    return isNamedWith(node, kYes);
}

/// Whether a red dot stands on the widget.
bool showsDot(const Node& node) {
    return std::ranges::any_of(node.children(), [](const Node* child) {
        return child->isVisible() && dynamic_cast<const RedDotMarker*>(child);
    });
}

std::string withoutFigures(std::string_view text) {
    std::string words;
    std::ranges::copy_if(text, std::back_inserter(words), [](unsigned char c) { return !std::isdigit(c); });
    return words;
}

/// Whether the nearest named node above, skipping the nameless, is a scroll view: the node is one of its rows.
bool isRowOfView(const Node& node) {
    for (Handle<Node> up = node.parent(); up; up = up->parent()) {
        if (dynamic_cast<const ScrollView*>(&*up)) return true;
        if (!up->name().empty()) return false;
    }
    return false;
}

/// Whether the widget lies in a row of a list: a cell to choose.
/// The row of a list that the widget lies in, if any.
const Node* rowOf(const Node& node) {
    for (const Node* at = &node; at; at = at->hasParent() ? &*at->parent() : nullptr) {
        if (isRowOfView(*at)) return at;
    }
    return nullptr;
}

bool liesInRow(const Node& node) {
    return rowOf(node) != nullptr;
}

/// The innermost scroll view that keeps the node out of sight, if any; null too when a panel cuts it off for good.
ScrollView* hiderOf(const Node& node) {
    const Rect bounds = node.worldBounds();
    for (Handle<Node> up = node.parent(); up; up = up->parent()) {
        if (up->clipsChildren() && !up->worldBounds().contains(bounds.center())) return dynamic_cast<ScrollView*>(&*up);
    }
    return nullptr;
}

void mix(size_t& into, size_t value) {
    into ^= value + 0x9e3779b97f4a7c15U + (into << 6) + (into >> 2);
}

void addShape(const Node& node, std::set<std::string>& shown, bool top) {
    if (!node.isVisible() || (!top && (node.isTouchEnabled() || dynamic_cast<const ScrollView*>(&node)))) return;
    if (!top && !node.name().empty()) shown.insert(withoutFigures(node.name()));
    for (const Node* child : node.children()) addShape(*child, shown, false);
}

/// Which of its named parts a row shows, down to the widgets that take touches of their own: a board's locked rows
/// show their lock and the current one its mark instead.
std::string shapeOf(const Node& row) {
    std::set<std::string> shown;
    addShape(row, shown, true);
    size_t shape = 0;
    for (const std::string& name : shown) mix(shape, std::hash<std::string>{}(name));
    return fmt::format("~{:x}", shape);
}

/// The widget's path with the figures left out of the names of the rows of a list in it: the same button in any row
/// is one kind of thing. Rows named apart by words, as the doors of a side list are, are each a kind of their own,
/// and so are rows that show other parts than their like, as the one boss of a board that is not locked.
std::string kindOf(const Node& node) {
    std::string kind;
    // Inside a row, widgets named alike but for their figures are alike too: a report's row of hero icons.
    const Node* row = rowOf(node);
    for (const Node* at = &node; at; at = at->hasParent() ? &*at->parent() : nullptr) {
        const bool inRow = row != nullptr;
        if (at == row) row = nullptr;
        if (at->name().empty()) continue;
        const std::string name = isRowOfView(*at) ? "*" + withoutFigures(at->name()) + shapeOf(*at)
                                 : inRow          ? withoutFigures(at->name())
                                                  : at->name();
        kind = kind.empty() ? name : name + "/" + kind;
    }
    return kind;
}

/// A player aims at buttons more often than at a backdrop or a panel, and tries what is new to them: a kind of thing
/// never touched far more than one more row of a list whose like has been.
double aimWeight(const Node& node, int tapsBefore, int kindTapsBefore, bool untriedYet) {
    constexpr double kSmallest = 120 * 120;
    // An empty field asks to be filled in, before the button below it.
    constexpr double kEmptyField = 8;
    // What has never been touched draws the eye.
    constexpr double kUntried = 25;
    constexpr double kUntriedRow = 3;
    const Rect bounds = node.worldBounds();
    const auto* box = dynamic_cast<const EditBox*>(&node);
    // The way back is kept for when the rest has been tried; a red dot touched before still asks for a touch.
    const double untried = kindTapsBefore == 0 || tapsBefore > 0 ? kUntried : kUntriedRow;
    const double novelty = untriedYet && !leadsBack(node) ? untried : 1;
    const double form = (box && box->text().empty() ? kEmptyField : 1) * novelty;
    return form / std::sqrt(std::max<double>(bounds.width * bounds.height, kSmallest) * (1 + tapsBefore));
}

/// A text without its figures: a counter or a countdown reads the same from one frame to the next.
size_t wordsOf(std::string_view text) {
    return std::hash<std::string>{}(withoutFigures(text));
}

/// What a widget shows that tells it from what stood at its place before: the names of its pictures and its texts
/// without their figures, down to the widgets beneath that take touches of their own, which are told apart by theirs.
/// A list refilled with other items shows other pictures and names in the same cells.
void addLooks(const Node& node, size_t& looks, bool top) {
    if (!node.isVisible() || (!top && (node.isTouchEnabled() || dynamic_cast<const ScrollView*>(&node)))) return;
    if (const auto* picture = dynamic_cast<const PictureWidget*>(&node)) {
        mix(looks, std::hash<std::string>{}(picture->pictureName()));
    }
    if (const auto* label = dynamic_cast<const Label*>(&node)) mix(looks, wordsOf(label->text()));
    if (const auto* rich = dynamic_cast<const RichLabel*>(&node)) mix(looks, wordsOf(rich->plainText()));
    for (const Node* child : node.children()) addLooks(*child, looks, false);
}

size_t looksOf(const Node& node) {
    size_t looks = 0;
    addLooks(node, looks, true);
    return looks;
}

template <class N>
auto* screenOf(N& node) {
    using Screen = std::conditional_t<std::is_const_v<N>, const UIBase, UIBase>;
    for (N* up = &node; up; up = up->hasParent() ? &*up->parent() : nullptr) {
        if (auto* screen = dynamic_cast<Screen*>(up)) return screen;
    }
    return static_cast<Screen*>(nullptr);
}

void addLook(const Node& node, size_t& look) {
    if (!node.isVisible()) return;
    const auto text = [&look](const std::string& text) { mix(look, std::hash<std::string>{}(text)); };
    if (const auto* label = dynamic_cast<const Label*>(&node)) text(label->text());
    if (const auto* digits = dynamic_cast<const DigitLabel*>(&node)) text(digits->text());
    if (const auto* rich = dynamic_cast<const RichLabel*>(&node)) text(rich->plainText());
    if (const auto* bar = dynamic_cast<const Progress*>(&node)) mix(look, std::hash<float>{}(bar->percent()));
    for (const Node* child : node.children()) addLook(*child, look);
}

/// What a screen shows, in short: the texts and bars in sight on it. A press after which its screen looks the same
/// changed nothing that the player could see there; a refusal's toast stands elsewhere.
size_t lookOf(const Node& screen) {
    size_t look = 0;
    addLook(screen, look);
    return look;
}

/// The screen that stands directly above the screen on its layer, if any.
Handle<Node> screenAbove(const UIBase& screen) {
    if (!screen.hasParent()) return {};
    const auto siblings = screen.parent()->children();
    const auto at = std::ranges::find(siblings, &screen);
    for (auto above = at == siblings.end() ? at : std::next(at); above != siblings.end(); ++above) {
        if (dynamic_cast<const UIBase*>(*above)) return Handle<Node>(**above);
    }
    return {};
}

/// Whether a toast has come up since `before` was read: a press refused says why, in passing.
bool saysNo(std::vector<std::string> before, const std::vector<std::string>& now) {
    for (const std::string& toast : now) {
        const auto standing = std::ranges::find(before, toast);
        if (standing == before.end()) return true;
        before.erase(standing);
    }
    return false;
}

/// A drag that stays inside `area`, by at most `share` of its size along each axis.
std::pair<Vec2, Vec2> dragInside(const Rect& area, Vec2 wanted, float share) {
    const Vec2 move{std::clamp(wanted.x, -area.width * share, area.width * share),
                    std::clamp(wanted.y, -area.height * share, area.height * share)};
    const Vec2 from = area.center() - move * 0.5f;
    return {from, from + move};
}

Vec2 alongDirection(Vec2 move, ScrollDirection direction) {
    if (direction == ScrollDirection::Vertical) return {0, move.y};
    if (direction == ScrollDirection::Horizontal) return {move.x, 0};
    return move;
}

std::string words(Vec2 point) {
    return fmt::format("{:.0f} {:.0f}", point.x, point.y);
}

std::string swipeLine(std::pair<Vec2, Vec2> drag) {
    return fmt::format("swipe {} {}", words(drag.first), words(drag.second));
}
}  // namespace

std::vector<const Monkey::Survey::Target*> Monkey::Survey::inReach() const {
    std::vector<const Target*> found;
    for (const Target& target : targets) {
        if (target.aim) found.push_back(&target);
    }
    return found;
}

Monkey::Survey Monkey::survey() const {
    std::vector<Node*> nodes;
    collectTouchable(Director::current().scene(), nodes);
    // Which of its tabs a screen shows: the dim look of the chosen tab. The same button under another tab may lead
    // elsewhere, and a list's rows are another kind of thing there. A tab stands dim beside others of its row that
    // stand bright: named alike but for their figures, or of its size under the same parent. A button that stands dim
    // alone only cannot be pressed yet, and turns bright or dim again as the player's means change, which says
    // nothing new of the rest of its screen.
    std::vector<const Node*> dim;
    std::set<std::pair<const UIBase*, std::string>> brightNames;
    std::set<std::tuple<const Node*, float, float>> brightSizes;
    for (const Node* node : nodes) {
        const auto* widget = dynamic_cast<const Widget*>(node);
        if (!widget || liesInRow(*node)) continue;
        if (widget->isBright()) {
            brightNames.emplace(screenOf(*node), withoutFigures(node->path()));
            if (node->hasParent()) brightSizes.emplace(&*node->parent(), node->size().width, node->size().height);
        } else {
            dim.push_back(node);
        }
    }
    std::map<const UIBase*, size_t> tabs;
    // The rows of tabs, by either of the two likenesses, for telling a tab from the other buttons.
    std::set<std::pair<const UIBase*, std::string>> tabNames;
    std::set<std::tuple<const Node*, float, float>> tabSizes;
    for (const Node* tab : dim) {
        const std::pair name{screenOf(*tab), withoutFigures(tab->path())};
        const std::tuple size{tab->hasParent() ? &*tab->parent() : nullptr, tab->size().width, tab->size().height};
        const bool byName = brightNames.contains(name);
        const bool bySize = tab->hasParent() && brightSizes.contains(size);
        if (byName || bySize) mix(tabs[screenOf(*tab)], std::hash<std::string>{}(tab->path()));
        if (byName) tabNames.insert(name);
        if (bySize) tabSizes.insert(size);
    }
    // Buttons named alike but for their figures, such as a row of race buttons that mark the chosen one apart.
    std::map<std::pair<const UIBase*, std::string>, int> numbered;
    for (const Node* node : nodes) {
        if (!liesInRow(*node) && std::ranges::any_of(node->name(), [](unsigned char c) { return std::isdigit(c); }))
            ++numbered[{screenOf(*node), withoutFigures(node->path())}];
    }
    const auto isOfARow = [&](const Node& node) {
        if (!dynamic_cast<const Widget*>(&node) || liesInRow(node)) return false;
        const std::pair name{screenOf(node), withoutFigures(node.path())};
        const auto alike = numbered.find(name);
        return tabNames.contains(name) || (alike != numbered.end() && alike->second > 1) ||
               (node.hasParent() && tabSizes.contains({&*node.parent(), node.size().width, node.size().height}));
    };
    Survey survey;
    for (Node* node : nodes) {
        std::string path = node->path();
        const size_t tab = tabs[screenOf(*node)];
        // A row of a list by what it shows, and a button in a row by what its row shows too, since another tab
        // refills the same rows and one panel may show one chapter or another; a dialog that shows another item's
        // details is the same dialog.
        size_t looks = 0;
        if (const Node* row = rowOf(*node)) {
            looks = looksOf(*node);
            if (row != node) mix(looks, looksOf(*row));
        }
        mix(looks, tab);
        std::string key = fmt::format("{}#{:x}", path, looks);
        std::string kind = fmt::format("{}#{:x}", kindOf(*node), tab);
        survey.targets.push_back({node, std::move(path), std::move(key), std::move(kind), aimPoint(*node),
                                  isOfARow(*node), showsDot(*node)});
    }
    return survey;
}

bool Monkey::openedBefore(const UIBase* screen, const UIBase* than) const {
    // Screens opened before the first move come first, in the order in which they stand.
    const std::vector<UIBase*> standing = g_manager().screens();
    const auto rank = [&](const UIBase* each) -> ptrdiff_t {
        const auto opened =
            std::ranges::find_if(m_opened, [each](const Opened& at) { return each && at.screen.is(*each); });
        if (opened != m_opened.end()) return static_cast<ptrdiff_t>(standing.size() + (opened - m_opened.begin()));
        return std::ranges::find(standing, each) - standing.begin();
    };
    return !screen || rank(screen) < rank(than);
}

const UIBase* Monkey::screenWithUntried(const Survey& survey) const {
    struct Untried {
        int inReach = 0;
        int inSight = 0;
        bool reached = false;
    };
    std::map<const UIBase*, Untried> untried;
    const Rect screen = screenBounds();
    for (const Survey::Target& target : survey.targets) {
        const UIBase* owner = screenOf(*target.node);
        if (!owner) continue;
        Untried& counts = untried[owner];
        counts.reached = counts.reached || target.aim.has_value();
        // A story that touches carry on holds the player to its end, whatever has been touched on it before.
        if (target.aim && isCarriedOn(*owner)) ++counts.inReach;
        // More rows of a kind already tried do not hold the player: a page of reward cells would keep the tabs of the
        // hall that opened it out of reach until each cell had been touched.
        if (!isUntried(target) || leadsBack(*target.node) || isLeaver(target) ||
            (liesInRow(*target.node) && kindTapsOf(*target.node, target.kind) > 0))
            continue;
        if (target.aim) ++counts.inReach;
        if (target.node->isShown() && screen.contains(target.node->worldBounds().center())) ++counts.inSight;
        // What a list of the screen hides, such as the further doors of a bar that scrolls, is a drag away.
        if (!target.aim && isBroughtByDrag(target)) ++counts.inReach;
    }
    // Only a screen that a move opened: those of the way in are what lies beneath the others.
    const UIBase* newest = nullptr;
    for (const auto& [owner, counts] : untried) {
        const bool byMove =
            std::ranges::any_of(m_opened, [owner](const Opened& at) { return at.byMove && at.screen.is(*owner); });
        if (byMove && (counts.reached ? counts.inReach : counts.inSight) > 0 &&
            (!newest || openedBefore(newest, owner))) {
            newest = owner;
        }
    }
    return newest;
}

/// Null when nothing can be touched.
/// A row that takes touches itself is a card, such as a mode of a hub: the player touches the card before the icons and
/// buttons that lie on it.
const Monkey::Survey::Target* Monkey::anyTarget(const std::vector<const Survey::Target*>& targets) {
    constexpr double kOnAnUntouchedCard = 0.005;
    std::set<const Node*> untouchedCards;
    for (const Survey::Target* target : targets) {
        if (isRowOfView(*target->node) && tapsOf(target->key) == 0) untouchedCards.insert(target->node);
    }
    const auto onUntouchedCard = [&](const Node& node) {
        for (Handle<Node> up = node.parent(); up; up = up->parent()) {
            if (untouchedCards.contains(&*up)) return true;
        }
        return false;
    };
    // A button that took the player away once is taken again rarely.
    constexpr double kLeaving = 0.002;
    std::vector<double> weights;
    for (const Survey::Target* target : targets) {
        double weight =
            aimWeight(*target->node, tapsOf(target->key), kindTapsOf(*target->node, target->kind), isUntried(*target));
        if (onUntouchedCard(*target->node)) weight *= kOnAnUntouchedCard;
        if (isLeaver(*target)) weight *= kLeaving;
        weights.push_back(weight);
    }
    const double total = std::accumulate(weights.begin(), weights.end(), 0.0);
    if (targets.empty()) return nullptr;
    size_t chosen = 0;
    for (double left = m_random.real(0, total); chosen + 1 < targets.size() && left >= weights[chosen]; ++chosen) {
        left -= weights[chosen];
    }
    noteTouch(*targets[chosen]);
    return targets[chosen];
}

int Monkey::kindTapsOf(const Node& node, const std::string& kind) const {
    if (liesInRow(node) && m_doorRows.contains(kind)) return 0;
    const auto taps = m_kindTaps.find(kind);
    return taps == m_kindTaps.end() ? 0 : taps->second;
}

void Monkey::noteTouch(const Survey::Target& target) {
    ++m_taps[target.key];
    ++m_kindTaps[target.kind];
    const UIBase* screen = screenOf(*target.node);
    if (saysYes(*target.node)) {
        if (screen && !m_choosingOn.empty() && screen->className() == m_choosingOn) takeChoice(*screen);
        m_choosingOn.clear();
    } else if (screen && liesInRow(*target.node)) {
        m_choosingOn = screen->className();
    }
    if (liesInRow(*target.node)) m_touchedRow = TouchedRow{*target.node, target.key};
    if (const auto story = m_storySurfaces.find(target.path); story != m_storySurfaces.end()) {
        if (UIBase* owner = screenOf(*target.node)) story->second = *owner;
    }
}

/// What a touch changed on a row, such as the tick on a chosen cell, leaves it the row that was touched: touched again
/// for looking new, it would drop the choice.
void Monkey::noteTouchedRowsLook(const Survey& survey) {
    const std::optional<TouchedRow> touched = std::exchange(m_touchedRow, std::nullopt);
    if (!touched || !touched->node) return;
    const auto now = std::ranges::find(survey.targets, &*touched->node, &Survey::Target::node);
    if (now == survey.targets.end() || now->key == touched->key) return;
    int& taps = m_taps[now->key];
    taps = std::max(taps, tapsOf(touched->key));
}

void Monkey::notePressResult() {
    const std::optional<Press> press = std::exchange(m_press, std::nullopt);
    if (!press) return;
    const bool standing = press->screen && press->screen->isRunning();
    const bool changed = standing && lookOf(*press->screen) != press->look;
    if (m_opening && !standing && !press->leadsBack && press->path.starts_with(m_opening->screen + "/"))
        m_opening->ledOn = true;
    // A press that closed its screen, as a hub's button that opens the mode in its place, before the rest of the screen
    // was tried: its door asks for a touch again, for the rest.
    if (!standing && press->leftUntried && !press->doorKey.empty()) {
        m_taps.erase(press->doorKey);
        m_kindTaps.erase(press->doorKind);
    }
    // Beneath its own: what closes above it by itself, as a notice does, takes the player nowhere; nor does a tab
    // that shows another page beneath its band in place of the one that stood there.
    const bool beyondItsOwn = std::ranges::any_of(press->trail, [&](const Standing& each) {
        return each.beneath && !(press->turnedPage && each.besideOnLayer) &&
               (!each.opened.screen || !each.opened.screen->isRunning());
    });
    if (press->turnedPage) m_pageTurners.insert(press->targetKind);
    if (!press->leadsBack && beyondItsOwn) {
        m_leavers.insert(press->targetKind);
        planReturn(press->trail, press->leftUntried, false);
    }
    if (changed) {
        ++m_worked[press->path];
        m_refused.erase(press->key);
        if (!press->leadsBack) reviveRefusedAfterChange(*press->screen);
        // The choice has been used, or the screen shows something else now.
        if (m_choiceFor.is(*press->screen)) m_choiceFor = {};
    } else {
        m_worked.erase(press->path);
        if (standing && saysNo(press->toasts, m_driver.toasts())) m_refused[press->key] = {press->kind, press->screen};
    }
    if (!press->onSurface) return;
    if (changed) {
        m_carriedOn = press->screen;
        m_carriedOnBy = press->path;
        m_storySurfaces.insert_or_assign(press->path, press->screen);
    } else if (press->path == m_carriedOnBy) {
        m_carriedOn = {};
        m_carriedOnBy.clear();
    }
}

std::vector<Monkey::Standing> Monkey::standingTrail(const UIBase* pressedOn) const {
    const std::vector<UIBase*> stack = g_manager().screens();
    const auto beneath = std::ranges::find(stack, pressedOn);
    std::vector<Standing> trail;
    for (const Opened& each : m_opened) {
        if (!each.screen || !each.screen->isRunning()) continue;
        const auto* standing = dynamic_cast<const UIBase*>(&*each.screen);
        const auto seen = m_untriedSeen.find(standing);
        trail.push_back({each, seen == m_untriedSeen.end() ? 0 : seen->second, standing == pressedOn,
                         !pressedOn || std::find(stack.begin(), beneath, standing) != beneath,
                         pressedOn && standing->parent().is(*pressedOn->parent())});
    }
    return trail;
}

bool Monkey::isLeaver(const Survey::Target& target) const {
    return m_leavers.contains(target.kind);
}

/// A press that closed screens beneath its own took the player elsewhere, as an item's source that goes to another
/// feature or a card's battle does, and so does a relaunch: the newest screen that was closed with something still
/// untried is to be opened again, the way it was opened: by `open`, or by its door, itself on a screen that may have
/// to be opened again first. The screen pressed on counts only if it had more untried.
void Monkey::planReturn(const std::vector<Standing>& trail, bool pressedOnLeftUntried, bool atOnce) {
    constexpr int kMostReturns = 4;
    constexpr int kMovesForTheNewPlace = 8;
    constexpr double kNowAndThenAtOnce = 0.3;
    constexpr int kMovesToGetBack = 40;
    const auto gone = [](const Standing& each) { return !each.opened.screen || !each.opened.screen->isRunning(); };
    const auto standsNow = [](std::string_view className) {
        return static_cast<bool>(g_manager().findNamed(className));
    };
    // The outermost first: the feature's hub, whose other doors lead on to the rest, rather than the dialog of its
    // dialog that the jump left from.
    for (auto opened = trail.begin(); opened != trail.end(); ++opened) {
        const auto target = std::make_reverse_iterator(std::next(opened));
        if (!gone(*target) || !(target->beneath || (target->pressedOn && pressedOnLeftUntried)) || target->untried == 0)
            continue;
        if (m_returnsTo[target->opened.className] >= kMostReturns) continue;
        Return back;
        // From the screen being explored out to one that still stands, or one that `open` opened.
        for (auto at = target; at != trail.rend() && back.steps.size() < trail.size();) {
            const Opened& opened = at->opened;
            if (!opened.byOpen && opened.doorPath.empty()) break;
            back.steps.insert(back.steps.begin(),
                              {opened.className, opened.byOpen, opened.doorPath, opened.doorScreen});
            if (opened.byOpen || standsNow(opened.doorScreen)) {
                back.movesToWait = atOnce || m_random.chance(kNowAndThenAtOnce) ? 0 : kMovesForTheNewPlace;
                back.movesLeft = kMovesToGetBack;
                for (const Standing& each : trail) {
                    if (!gone(each)) back.keep.push_back(each.opened.screen);
                }
                ++m_returnsTo[target->opened.className];
                m_return = std::move(back);
                return;
            }
            // Mostly opened before it; the band of tabs that a page lies beneath may have opened after it.
            const auto isDoorScreen = [&](const Standing& each) { return each.opened.className == opened.doorScreen; };
            const auto before = std::find_if(std::next(at), trail.rend(), isDoorScreen);
            const auto after = std::find_if(trail.rbegin(), at, isDoorScreen);
            at = before != trail.rend() ? before : after != at ? after : trail.rend();
        }
    }
}

/// A round begun in a feature by `open` holds to it: whenever the screen that it opened has gone while it still had
/// something untried, by a way back, a tab of the home bar or a jump, the player opens it again once the new place has
/// been tried a little; where a press on it led on in its place, once nothing new is left there.
void Monkey::comeBackToTheOpening() {
    constexpr int kMostReturns = 12;
    constexpr int kMovesForTheNewPlace = 8;
    constexpr int kMovesWhereItLedOn = 60;
    constexpr int kMovesToGetBack = 40;
    if (!m_opening) return;
    if (const Handle<UIBase> standing = g_manager().findNamed(m_opening->screen)) {
        const auto seen = m_untriedSeen.find(&*standing);
        m_opening->untried = seen == m_untriedSeen.end() ? 0 : seen->second;
        m_opening->ledOn = false;
        return;
    }
    // Not from the login screens, whose way in comes first.
    if (m_return || m_relaunchedFrom || m_opening->untried == 0 || m_driver.isShown("UILoginMain") ||
        m_returnsTo[m_opening->screen] >= kMostReturns)
        return;
    ++m_returnsTo[m_opening->screen];
    // Where it led on is tried until nothing there is new, up to a battle's end.
    m_return = Return{.steps = {{.screen = m_opening->screen, .byOpen = true}},
                      .movesToWait = m_opening->ledOn ? kMovesWhereItLedOn : kMovesForTheNewPlace,
                      .movesLeft = kMovesToGetBack};
}

/// Once the new place has been tried a little, or has nothing new, the way back: the way out of what covers the
/// door, a drag that brings the door into view, the door itself, or `open` for a screen that it opened.
std::string Monkey::returnMove(const Survey& survey) {
    if (!m_return) return {};
    Return& back = *m_return;
    while (!back.steps.empty()) {
        const Handle<UIBase> reopened = g_manager().findNamed(back.steps.front().screen);
        if (!reopened) break;
        back.keep.emplace_back(*reopened);
        back.steps.erase(back.steps.begin());
        back.doorTaps = 0;
    }
    // Done once the player is back, whether by the way back or another, before what leads on from there closes it.
    if (back.steps.empty()) {
        m_return.reset();
        return {};
    }
    if (back.movesToWait > 0 && screenWithUntried(survey)) {
        --back.movesToWait;
        return {};
    }
    if (--back.movesLeft < 0) {
        m_return.reset();
        return {};
    }
    // What the moves opened since the player was taken away is left first, so that nothing lies over the way back.
    std::set<const UIBase*> since;
    for (const Opened& each : m_opened) {
        if (each.byMove && each.screen && each.screen->isRunning() &&
            std::ranges::none_of(back.keep, [&](const Handle<Node>& kept) { return kept.is(*each.screen); }))
            since.insert(dynamic_cast<const UIBase*>(&*each.screen));
    }
    if (std::string out =
            wayBack(survey, [&](const Survey::Target& target) { return since.contains(screenOf(*target.node)); });
        !out.empty())
        return out;
    const Return::Step& step = back.steps.front();
    if (step.byOpen) {
        const std::string layer = m_opening && m_opening->screen == step.screen ? m_opening->layer : "view";
        return fmt::format("# back to {}\nopen {} {}\nwait 0.3 0.3", step.screen, step.screen, layer);
    }
    const Handle<UIBase> standing = g_manager().findNamed(step.doorScreen);
    const UIBase* doorScreen = standing ? &*standing : nullptr;
    if (!doorScreen) {
        m_return.reset();
        return {};
    }
    const auto door = std::ranges::find(survey.targets, step.doorPath, &Survey::Target::path);
    // A door that opens nothing, twice, has closed for now.
    constexpr int kDoorTaps = 2;
    if (door != survey.targets.end() && door->aim) {
        if (++back.doorTaps > kDoorTaps) {
            m_return.reset();
            return {};
        }
        noteTouch(*door);
        return fmt::format("# back to {}, by its door\n{}", step.screen, tapLine(*door));
    }
    if (door != survey.targets.end()) {
        std::map<const Node*, std::optional<Vec2>> views;
        if (const std::optional<Drag> drag = dragBringing(survey, *door, views)) {
            return fmt::format("# {}, towards {}, on the way back\n{}", drag->on, drag->towards, swipeLine(drag->line));
        }
    }
    return {};
}

/// A choice taken on a picker is for the screen that opened it: until a press there has changed it, or a few moves have
/// gone by, its tabs and other rows of like buttons, its arrows and its way back wait, since they would show another
/// page or hero and drop the choice.
void Monkey::takeChoice(const UIBase& picker) {
    constexpr int kMovesHoldingChoice = 8;
    const auto at = std::ranges::find_if(m_opened, [&](const Opened& each) { return each.screen.is(picker); });
    m_choiceFor = {};
    for (auto before = std::make_reverse_iterator(at); before != m_opened.rend(); ++before) {
        if (before->byMove && before->screen && before->screen->isRunning()) {
            m_choiceFor = before->screen;
            break;
        }
    }
    m_movesHoldingChoice = kMovesHoldingChoice;
    reviveRefusedBeneath(picker);
}

bool Monkey::heldBackByTakenChoice(const Survey::Target& target) const {
    constexpr std::string_view kArrows[] = {"left", "right", "next", "prev", "previous"};
    if (!m_choiceFor || m_movesHoldingChoice <= 0) return false;
    const UIBase* screen = screenOf(*target.node);
    return screen && m_choiceFor.is(*screen) &&
           (target.ofARow || leadsBack(*target.node) || isNamedWith(*target.node, kArrows));
}

/// A player who has just picked what a button asked for presses it again, though it said no before, and before a tab
/// or another hero drops what was picked. Only the screens that still stand beneath the picker: what it refused
/// elsewhere still wants something else.
void Monkey::reviveRefusedBeneath(const UIBase& picker) {
    reviveRefused([&](const Refused& refused) { return !refused.screen.is(picker); });
}

/// So does one whose press has just changed the screen that said no, as a lineup filled by its button makes its
/// challenge worth pressing again; a few times only for each, on screens that change at every press.
void Monkey::reviveRefusedAfterChange(const Node& screen) {
    constexpr int kMostRevivals = 2;
    reviveRefused([&](const Refused& refused) { return refused.screen.is(screen); }, kMostRevivals);
}

void Monkey::reviveRefused(const std::function<bool(const Refused&)>& which, std::optional<int> most) {
    constexpr int kMovesToPressAgain = 3;
    std::erase_if(m_refused, [&](const auto& entry) {
        const auto& [key, refused] = entry;
        if (!refused.screen || !refused.screen->isRunning()) return true;
        if (!which(refused)) return false;
        if (most && m_revivals[key]++ >= *most) return false;
        m_taps.erase(key);
        if (!refused.kind.empty()) m_kindTaps.erase(refused.kind);
        m_dueAfterChoice.insert(key);
        return true;
    });
    if (!m_dueAfterChoice.empty()) m_movesToPressAgain = kMovesToPressAgain;
}

/// A player told by a refusal what to do first goes and does it, and on coming back to the screen tries again: the
/// presses that an earlier opening of the screen refused are untried on this one.
void Monkey::reviveRefusedOn(const UIBase& screen) {
    const std::string prefix = fmt::format("{}/", screen.className());
    std::erase_if(m_refused, [&](const auto& entry) {
        const auto& [key, refused] = entry;
        if ((refused.screen && refused.screen->isRunning()) || !key.starts_with(prefix)) return false;
        m_taps.erase(key);
        if (!refused.kind.empty()) m_kindTaps.erase(refused.kind);
        return true;
    });
}

/// One of the presses that a choice has just made worth trying again, once its screen is in reach again.
const Monkey::Survey::Target* Monkey::dueAfterChoice(const std::vector<const Survey::Target*>& inReach) {
    if (m_dueAfterChoice.empty()) return nullptr;
    std::vector<const Survey::Target*> due;
    std::ranges::copy_if(inReach, std::back_inserter(due),
                         [&](const Survey::Target* target) { return m_dueAfterChoice.contains(target->key); });
    if (due.empty() && --m_movesToPressAgain > 0) return nullptr;
    m_dueAfterChoice.clear();
    return touchOneOf(due);
}

/// Null when there are none.
const Monkey::Survey::Target* Monkey::touchOneOf(const std::vector<const Survey::Target*>& targets) {
    if (targets.empty()) return nullptr;
    const Survey::Target* chosen = m_random.pick(targets);
    noteTouch(*chosen);
    return chosen;
}

/// A story that moves on at each touch is read to its end: its way back waits while the touches carry it on, as long
/// as a button that keeps working is pressed again, and what lies beneath it waits too. Its way back waits as well
/// while its panel, touched on an earlier telling, waits for the first touch of this one.
bool Monkey::heldBackByStory(const Survey::Target& target, const std::set<const UIBase*>& tellingsDue) const {
    const UIBase* screen = screenOf(*target.node);
    return screen && leadsBack(*target.node) && (isCarriedOn(*screen) || tellingsDue.contains(screen));
}

bool Monkey::isCarriedOn(const UIBase& screen) const {
    if (!m_carriedOn.is(screen)) return false;
    const auto worked = m_worked.find(m_carriedOnBy);
    return worked != m_worked.end() && worked->second < kMostPressesInARow;
}

/// A button that succeeds again and again, such as a level-up, may show what it leads to only at the end of its run:
/// one whose last press changed its screen is pressed again, for a while.
std::vector<const Monkey::Survey::Target*> Monkey::working(const std::vector<const Survey::Target*>& inReach) const {
    std::vector<const Survey::Target*> found;
    std::ranges::copy_if(inReach, std::back_inserter(found), [&](const Survey::Target* target) {
        const auto worked = m_worked.find(target->path);
        return worked != m_worked.end() && worked->second < kMostPressesInARow && !leadsBack(*target->node);
    });
    return found;
}

/// Cells chosen in a picker want its yes button pressed; until then the choice waits. Null when the screen where cells
/// were chosen shows none in reach.
const Monkey::Survey::Target* Monkey::confirmAfterChoosing(const std::vector<const Survey::Target*>& inReach) {
    if (m_choosingOn.empty()) return nullptr;
    std::vector<const Survey::Target*> yes;
    std::ranges::copy_if(inReach, std::back_inserter(yes), [&](const Survey::Target* target) {
        return isOnChoosingScreen(*target) && saysYes(*target->node);
    });
    return touchOneOf(yes);
}

bool Monkey::isOnChoosingScreen(const Survey::Target& target) const {
    const UIBase* screen = screenOf(*target.node);
    return !m_choosingOn.empty() && screen && screen->className() == m_choosingOn;
}

bool Monkey::choiceWaits(const std::vector<const Survey::Target*>& inReach) const {
    return std::ranges::any_of(inReach, [this](const Survey::Target* target) {
        return saysYes(*target->node) && isOnChoosingScreen(*target);
    });
}

bool Monkey::heldBackByChoice(const Survey::Target& target) const {
    return !liesInRow(*target.node) && !saysYes(*target.node) && isOnChoosingScreen(target);
}

/// A red dot asks for a touch: a widget that shows one counts as untried for its first few touches, since what it
/// marks, a chapter to play or a reward to claim, may want more than one visit. A story's panel, once it has carried
/// a telling on, is untried again on each opening of its screen: the next telling is another chapter, whose lines a
/// player reads rather than leaving at once, or letting it play by itself, for the way back. A tab's dot marks what
/// its page holds: the tab itself is tried once.
bool Monkey::isUntried(const Survey::Target& target) const {
    constexpr int kTouchesOfADot = 8;
    const int taps = tapsOf(target.key);
    const bool dotAsks = target.dotted && taps < kTouchesOfADot && !m_pageTurners.contains(target.kind);
    return taps == 0 || dotAsks || awaitsTelling(target);
}

bool Monkey::awaitsTelling(const Survey::Target& target) const {
    const auto story = m_storySurfaces.find(target.path);
    const UIBase* screen = screenOf(*target.node);
    return story != m_storySurfaces.end() && screen && !story->second.is(*screen);
}

int Monkey::tapsOf(std::string_view key) const {
    const auto tapped = m_taps.find(key);
    return tapped == m_taps.end() ? 0 : tapped->second;
}

/// The drags that would bring something new into view: a list scrolled on towards its end, a list or a page view
/// turned towards a widget that it hides, the whole screen dragged towards a widget beyond its edges (a town whose map
/// follows the finger). A drag towards one widget is tried a few times only.
std::vector<Monkey::Drag> Monkey::dragsTowardsNew(const Survey& survey) {
    constexpr float kShareOfView = 0.9f;
    constexpr float kLeftToScroll = 1;
    const Rect screen = screenBounds();
    std::vector<Drag> drags;
    std::map<const Node*, std::optional<Vec2>> views;
    for (const Survey::Target& target : survey.targets) {
        if (target.aim) {
            auto* view = dynamic_cast<ScrollView*>(target.node);
            if (!view) continue;
            // How far it has been seen to go, for lists that build their rows as they come into view.
            const Vec2 range = view->scrollRange(), offset = view->offset();
            float& furthest = m_scrolled[target.path];
            const float along = view->direction() == ScrollDirection::Horizontal ? offset.x : offset.y;
            const float end = view->direction() == ScrollDirection::Horizontal ? range.x : range.y;
            // Only drags that brought nothing further count against it.
            int& towardsEnd = m_dragsTowards[target.path + "/end"];
            if (along > furthest + kLeftToScroll) towardsEnd = 0;
            furthest = std::max(furthest, along);
            if (end - furthest > kLeftToScroll && towardsEnd < kDragTries) {
                const Rect area = view->worldBounds().intersection(screen);
                // The finger moves against the way that the content goes: up to see what lies below.
                const Vec2 wanted =
                    view->direction() == ScrollDirection::Horizontal ? Vec2{-area.width, 0} : Vec2{0, area.height};
                drags.push_back({target.path + "/end", target.path, dragInside(area, wanted, kShareOfView),
                                 screenOf(*target.node)});
            }
            continue;
        }
        if (tapsOf(target.key) > 0 || m_dragsTowards[target.path] >= kDragTries) continue;
        if (std::optional<Drag> drag = dragBringing(survey, target, views)) drags.push_back(std::move(*drag));
    }
    return drags;
}

bool Monkey::isBroughtByDrag(const Survey::Target& target) const {
    const ScrollView* hider = hiderOf(*target.node);
    const auto tries = m_dragsTowards.find(target.path);
    return hider && target.node->isShown() && aimPoint(*hider) &&
           (tries == m_dragsTowards.end() || tries->second < kDragTries);
}

std::optional<Monkey::Drag> Monkey::dragBringing(const Survey& survey, const Survey::Target& target,
                                                 std::map<const Node*, std::optional<Vec2>>& views) {
    constexpr float kShareOfView = 0.9f;
    constexpr float kShareOfScreen = 0.8f;
    const Rect screen = screenBounds();
    const Rect bounds = target.node->worldBounds();
    // The innermost scroll view that keeps it out of sight, if any; a panel that cuts it off for good is no way.
    ScrollView* hider = hiderOf(*target.node);
    bool cutOff = false;
    for (Handle<Node> up = target.node->parent(); up && !hider && !cutOff; up = up->parent()) {
        cutOff = up->clipsChildren() && !up->worldBounds().contains(bounds.center());
    }
    if (hider) {
        auto [seen, fresh] = views.try_emplace(hider);
        if (fresh) seen->second = aimPoint(*hider);
        if (!seen->second) return std::nullopt;
        const Rect area = hider->worldBounds().intersection(screen);
        const Vec2 wanted = alongDirection(area.center() - bounds.center(), hider->direction());
        return Drag{target.path, hider->path(), dragInside(area, wanted, kShareOfView), screenOf(*target.node)};
    }
    if (cutOff || screen.contains(bounds.center())) return std::nullopt;
    // What covers most of its screen carries the finger: the map that it stands on, or a backdrop.
    const Survey::Target* surface = largestOf(survey, screenOf(*target.node));
    if (!surface) return std::nullopt;
    const Vec2 wanted = screen.center() - bounds.center();
    const Vec2 move{std::clamp(wanted.x, -screen.width * kShareOfScreen, screen.width * kShareOfScreen),
                    std::clamp(wanted.y, -screen.height * kShareOfScreen, screen.height * kShareOfScreen)};
    // From where the whole of the move stays on the screen.
    const Rect start{screen.x - std::min(move.x, 0.0f), screen.y - std::min(move.y, 0.0f),
                     screen.width - std::abs(move.x), screen.height - std::abs(move.y)};
    const std::optional<Vec2> from = pointInReach(*surface->node, start);
    if (!from) return std::nullopt;
    return Drag{target.path, surface->path, {*from, *from + move}, screenOf(*target.node)};
}

/// The widget of the screen that covers most of the screen, shown whether or not its middle is in reach: a backdrop,
/// a map. Null when the screen has none.
const Monkey::Survey::Target* Monkey::largestOf(const Survey& survey, const UIBase* screen) {
    const Survey::Target* largest = nullptr;
    float largestArea = 0;
    for (const Survey::Target& target : survey.targets) {
        if (screenOf(*target.node) != screen || !target.node->isShown()) continue;
        const Rect area = target.node->worldBounds().intersection(screenBounds());
        if (!area.empty() && area.width * area.height > largestArea) {
            largest = &target;
            largestArea = area.width * area.height;
        }
    }
    return largest;
}

std::optional<Vec2> Monkey::pointInReach(const Node& node, const Rect& within) {
    constexpr int kAttempts = 8;
    const Rect area = node.worldBounds().intersection(within);
    for (int attempt = 0; attempt < kAttempts && !area.empty(); ++attempt) {
        const Vec2 point{static_cast<float>(m_random.real(area.x, area.right())),
                         static_cast<float>(m_random.real(area.y, area.top()))};
        if (input().reaches(node, point)) return point;
    }
    return std::nullopt;
}

/// A player who has tried all that a screen offers leaves it: by its close or back button, or by a touch beside the
/// dialog, on the backdrop that covers the rest. Empty when there is no such way.
std::string Monkey::wayBack(const Survey& survey, const std::function<bool(const Survey::Target&)>& keep) {
    std::vector<const Survey::Target*> buttons;
    std::vector<const Survey::Target*> inReach = survey.inReach();
    std::erase_if(inReach, [&](const Survey::Target* target) { return !keep(*target); });
    std::ranges::copy_if(inReach, std::back_inserter(buttons),
                         [](const Survey::Target* target) { return leadsBack(*target->node); });
    if (!buttons.empty()) {
        const Survey::Target* button = m_random.pick(buttons);
        noteTouch(*button);
        return fmt::format("# {}, to go back\ntouch {}", button->path, words(*button->aim));
    }
    // The backdrop of the topmost screen that has one; small screens such as a button that floats over the others
    // have none.
    std::vector<const UIBase*> screens;
    for (const Survey::Target* target : inReach) {
        const UIBase* owner = screenOf(*target->node);
        if (owner && std::ranges::find(screens, owner) == screens.end()) screens.push_back(owner);
    }
    const Rect screen = screenBounds();
    for (auto owner = screens.rbegin(); owner != screens.rend(); ++owner) {
        const Survey::Target* backdrop = largestOf(survey, *owner);
        if (!backdrop) continue;
        if (!keep(*backdrop)) return {};
        const Rect area = backdrop->node->worldBounds().intersection(screen);
        if (area.width * area.height < screen.width * screen.height * kSurfaceShare) continue;
        // A backdrop lies around a dialog; a page whose middle is free has nothing beside it.
        if (input().reaches(*backdrop->node, area.center())) return {};
        if (const std::optional<Vec2> point = pointInReach(*backdrop->node, screen)) {
            return fmt::format("# {}, beside the dialog\ntouch {}", backdrop->path, words(*point));
        }
        return {};
    }
    return {};
}

namespace {
/// Whether the player could touch the widget, even beside something that covers its middle.
bool isInReach(const Driver& driver, std::string_view path) {
    return driver.isShown(path) && reachesSomewhere(*driver.find(path));
}

bool hasWayOn(const Driver& driver) {
    return std::ranges::any_of(kWaysOn, [&](std::string_view path) { return isInReach(driver, path); });
}
}  // namespace

Monkey::Monkey(Driver& driver, Options options, std::ostream& script)
    : m_driver(driver), m_options(options), m_script(script), m_random(options.seed), m_stepsSinceLaunch(0) {}

void Monkey::perform(const std::string& line) {
    m_script << line << std::endl;
    // Also a screen that opens and closes again within the move.
    const bool wayIn = line == "login" || line == "relaunch";
    const bool byOpen = line.starts_with("open ") || line.find("\nopen ") != std::string::npos;
    if (!m_opening && line.starts_with("open ")) {
        const size_t name = line.find_first_not_of(' ', 5);
        const size_t end = line.find_first_of(" \n", name);
        m_opening = Opening{line.substr(name, end - name)};
        if (end != std::string::npos && line[end] == ' ') {
            const size_t layer = end + 1;
            m_opening->layer = line.substr(layer, line.find_first_of(" \n", layer) - layer);
        }
    }
    const Subscription opened = g_manager().screenOpened.connect([this, wayIn, byOpen](UIBase& screen) {
        m_reached.emplace(screen.className());
        reviveRefusedOn(screen);
        std::erase_if(m_opened, [](const Opened& each) { return !each.screen || !each.screen->hasParent(); });
        // A row that opened a page, as a mode of a hub does, leaves its like rows each a door of its own.
        if (m_press && !m_press->rowKind.empty() && screen.hasParent() &&
            &*screen.parent() == &g_manager().layer(Layer::_view)) {
            m_doorRows.insert(m_press->rowKind);
        }
        if (std::ranges::none_of(m_opened, [&screen](const Opened& each) { return each.screen.is(screen); })) {
            Opened now{screen,
                       !wayIn,
                       m_press ? m_press->key : std::string(),
                       m_press ? m_press->kind : std::string(),
                       std::string(screen.className()),
                       byOpen};
            if (m_press && !byOpen) {
                now.doorPath = m_press->path;
                now.doorScreen = m_press->path.substr(0, m_press->path.find('/'));
            }
            // A page that a press opened beneath the screen pressed on, as a tab's is beneath its band, comes after
            // that screen. (A screen that opens beneath others otherwise, as a page beneath the activity bar over the
            // city, is as new as any.)
            Handle<Node> above = screenAbove(screen);
            if (!m_press || !above || !m_press->screen.is(*above)) above = {};
            if (above) m_press->turnedPage = true;
            const auto over =
                std::ranges::find_if(m_opened, [&](const Opened& each) { return above && each.screen.is(*above); });
            m_opened.insert(over, std::move(now));
        }
    });
    // A relaunch closes every screen, and a connection dropped may too: once in the city again, the player goes back
    // to where they were.
    if (line == "relaunch") {
        m_relaunchedFrom = standingTrail(nullptr);
        m_return.reset();
    } else if (line.starts_with("server drop") || line.starts_with("server silence")) {
        if (!m_relaunchedFrom) m_relaunchedFrom = standingTrail(nullptr);
        m_movesSinceCut = 0;
    }
    // A relaunch before the home bar is reached goes on with the same way in.
    if (line == "relaunch" && !m_stepsSinceLaunch) m_stepsSinceLaunch = 0;
    if (line == "login") m_stepsSinceLaunch.reset();
    std::istringstream move(line);
    std::ostringstream unread;
    runScript(m_driver, move, unread);
    for (std::string& screen : m_driver.screens()) m_reached.insert(std::move(screen));
    // A round begun on a screen that the way in opened already, as the activity bar over the city, holds to that
    // screen as to one that it opened itself: it is the newest, explored before what lies beneath it.
    if (m_opening && line.starts_with("open ")) {
        const Handle<UIBase> standing = g_manager().findNamed(m_opening->screen);
        const auto noted =
            std::ranges::find_if(m_opened, [&](const Opened& each) { return standing && each.screen.is(*standing); });
        if (standing && (noted == m_opened.end() || !noted->byMove)) {
            if (noted != m_opened.end()) m_opened.erase(noted);
            m_opened.push_back({.screen = *standing, .byMove = true, .className = m_opening->screen, .byOpen = true});
        }
    }
}

void Monkey::step() {
    perform(chooseMove());
    // While the guard is up, nothing else is in reach.
    if (g_manager().isTouchGuarded()) perform(fmt::format("wait {0} {0}", DlgManager::kTouchGuardSeconds));
    const bool home = isHomeInReach();
    ++m_steps;
    m_wasHome |= home;
    m_stepsAway = home || hasWayOn(m_driver) ? 0 : m_stepsAway + 1;
    m_stepsOutside = home ? 0 : m_stepsOutside + 1;
    if (m_stepsSinceLaunch) {
        ++*m_stepsSinceLaunch;
        if (home) m_waysIn.push_back(*std::exchange(m_stepsSinceLaunch, std::nullopt));
    }
    if (m_stepsAway >= m_options.patience) {
        fail("found no way out in {} steps; open: {}", m_stepsAway, fmt::join(m_driver.screens(), " "));
    }
    if (m_stepsOutside >= m_options.wayInPatience) {
        fail("did not get into the city in {} steps; open: {}", m_stepsOutside, fmt::join(m_driver.screens(), " "));
    }
}

void Monkey::finish() const {
    if (m_steps > 0 && !m_wasHome) {
        fail("never got into the city in {} steps; open: {}", m_steps, fmt::join(m_driver.screens(), " "));
    }
}

bool Monkey::isHomeInReach() const {
    return isInReach(m_driver, kHomeBar);
}

bool Monkey::atTheWayInAgain() const {
    constexpr std::string_view kRetry = "UIRetry/Button_retry";
    return isInReach(m_driver, kRetry) || (m_relaunchedFrom && isInReach(m_driver, kWaysOn[1]));
}

std::string Monkey::chooseMove() {
    notePressResult();
    if (m_driver.isShown(kHomeBar)) m_tutorialAhead = Newcomer::isUnderway();
    // In the middle of the tutorial, the way in again comes before anything else.
    if (m_tutorialAhead && atTheWayInAgain()) return aimedMove();
    // A player who has just taken the keyboard types; one who has typed mostly moves on.
    if (input().textFocus()) {
        const bool typedBefore = std::exchange(m_typed, false);
        if (m_random.chance(typedBefore ? 0.4 : 0.9)) {
            m_typed = true;
            return typing(typedBefore);
        }
    }
    const int perMille = m_random.between(1, 1000);
    if (perMille <= 740) return aimedMove();
    if (perMille <= 820) return "touch " + words(anyPoint());
    if (perMille <= 890) return swipe();
    if (perMille <= 988) return pause();
    if (perMille <= 998) return m_random.chance(0.8) ? "server drop" : "server silence";
    // The player closes the game and comes back: splash, update check and the login screens again.
    return "relaunch";
}

/// Now and then anything at all, weighted as `aimWeight` says.
std::string Monkey::aimedMove() {
    notePressResult();
    const Survey now = survey();
    noteTouchedRowsLook(now);
    std::vector<const Survey::Target*> inReach = now.inReach();
    std::set<const UIBase*> tellingsDue;
    for (const Survey::Target* target : inReach) {
        if (awaitsTelling(*target)) tellingsDue.insert(screenOf(*target->node));
    }
    // A screen that opened another, and still has something untried, is come back to before what lies beneath it
    // (the home bar, the chat, the title bar), which stays in reach for later.
    const UIBase* unfinished = screenWithUntried(now);
    const auto ahead = [&](const Survey::Target& target) {
        return !unfinished || !openedBefore(screenOf(*target.node), unfinished);
    };
    constexpr double kBeneathNowAndThen = 0.02;
    if (unfinished && std::ranges::any_of(inReach, [&](const Survey::Target* target) { return ahead(*target); }) &&
        !m_random.chance(kBeneathNowAndThen)) {
        std::erase_if(inReach, [&](const Survey::Target* target) { return !ahead(*target); });
    }
    // Cells chosen wait for the yes button: a tab, a filter or the way back of the same screen would drop them.
    const bool waiting = choiceWaits(inReach);
    if (m_movesHoldingChoice > 0) --m_movesHoldingChoice;
    const auto heldBack = [&](const Survey::Target& target) {
        return (waiting && heldBackByChoice(target)) || heldBackByStory(target, tellingsDue) ||
               heldBackByTakenChoice(target);
    };
    const auto keep = [&](const Survey::Target& target) { return ahead(target) && !heldBack(target); };
    std::erase_if(inReach, [&](const Survey::Target* target) { return heldBack(*target); });
    // A button that took the player away before is never new: it waits until the rest of its screen has been tried.
    std::vector<const Survey::Target*> untried;
    std::ranges::copy_if(inReach, std::back_inserter(untried),
                         [&](const Survey::Target* target) { return isUntried(*target) && !isLeaver(*target); });
    m_untriedSeen.clear();
    for (const Survey::Target& target : now.targets) {
        if (target.node->isShown() && isUntried(target) && !leadsBack(*target.node) && !isLeaver(target))
            ++m_untriedSeen[screenOf(*target.node)];
    }
    if (std::string move = newcomerMove(now); !move.empty()) return move;
    // A player long away from the home bar, among screens that keep showing something new (a chat that fills), heads
    // home: the way back, or what covers most of the topmost screen, as a notice that a touch anywhere closes.
    constexpr int kHomesick = 300;
    constexpr double kHeadsHome = 0.3;
    if (m_stepsAway > kHomesick && m_random.chance(kHeadsHome)) {
        if (std::string back = wayBack(now, [](const Survey::Target&) { return true; }); !back.empty()) return back;
        const std::vector<const Survey::Target*> reachable = now.inReach();
        if (!reachable.empty()) {
            const UIBase* top = screenOf(*reachable.back()->node);
            if (const Survey::Target* surface = largestOf(now, top); surface && surface->aim) {
                noteTouch(*surface);
                return "# heading home\n" + tapLine(*surface);
            }
        }
    }
    if (std::string move = nameTheRole(now); !move.empty()) return move;
    // A battle that plays is mostly watched to its result, or skipped where it may be; now and then it is left.
    constexpr double kWatches = 0.8;
    constexpr double kSkips = 0.3;
    if (m_driver.isShown(kBattlePlays) && m_random.chance(kWatches)) {
        if (m_driver.isShown(kBattleSkip) && m_random.chance(kSkips)) {
            const auto skip = std::ranges::find_if(now.targets, [&](const Survey::Target& target) {
                return target.aim && m_driver.find(kBattleSkip).is(*target.node);
            });
            if (skip != now.targets.end()) {
                noteTouch(*skip);
                return tapLine(*skip);
            }
        }
        return "wait 5 0.5";
    }
    // A player back after closing the game, or told that the connection dropped, mostly goes straight in again, and
    // always in the middle of the tutorial.
    if (m_driver.isShown(kHomeBar)) m_tutorialAhead = Newcomer::isUnderway();
    const double straightIn = m_tutorialAhead ? 1 : 0.3;
    constexpr std::string_view kRetry = "UIRetry/Button_retry";
    const std::string_view wayIn = m_driver.isShown(kRetry) ? kRetry : m_relaunchedFrom ? kWaysOn[1] : "";
    if (!wayIn.empty() && m_random.chance(straightIn)) {
        const auto in = std::ranges::find_if(now.targets, [&](const Survey::Target& target) {
            return target.aim && m_driver.isShown(wayIn) && m_driver.find(wayIn).is(*target.node);
        });
        if (in != now.targets.end()) {
            noteTouch(*in);
            return "# straight in again\n" + tapLine(*in);
        }
    }
    // A connection dropped that closed nothing is forgotten after a while.
    constexpr int kMovesToNoticeACut = 100;
    if (m_relaunchedFrom && isHomeInReach()) {
        const bool closed = std::ranges::any_of(*m_relaunchedFrom, [](const Standing& each) {
            return !each.opened.screen || !each.opened.screen->isRunning();
        });
        if (closed) {
            planReturn(*std::exchange(m_relaunchedFrom, std::nullopt), true, true);
        } else if (++m_movesSinceCut > kMovesToNoticeACut) {
            m_relaunchedFrom.reset();
        }
    }
    comeBackToTheOpening();
    if (std::string back = returnMove(now); !back.empty()) return back;
    m_untriedOn.clear();
    for (const Survey::Target* target : untried) {
        if (!leadsBack(*target->node)) ++m_untriedOn[screenOf(*target->node)];
    }
    if (const Survey::Target* again = dueAfterChoice(inReach)) return tapLine(*again);
    // A screen that shows nothing new is left; a form not at once, since it wants its fields filled in and its
    // button pressed more than once.
    constexpr int kMovesBeforeLeaving = 10;
    if (m_random.chance(0.5)) {
        if (const Survey::Target* yes = confirmAfterChoosing(inReach)) return tapLine(*yes);
    }
    // Before what is new only now and then, since the rest of a screen may need what the press pays for.
    if (const std::vector<const Survey::Target*> again = working(inReach);
        !again.empty() && m_random.chance(untried.empty() ? 0.6 : 0.2)) {
        const Survey::Target* target = m_random.pick(again);
        noteTouch(*target);
        return tapLine(*target);
    }
    const double choice = m_random.real();
    if (!untried.empty() && choice < 0.7) {
        m_movesWithoutNew = 0;
        return tapLine(*anyTarget(untried));
    }
    if (choice < 0.85) {
        std::vector<Drag> drags = dragsTowardsNew(now);
        // What a list of the screen being explored hides comes before what lies beneath it.
        if (unfinished &&
            std::ranges::any_of(drags, [&](const Drag& drag) { return !openedBefore(drag.screen, unfinished); })) {
            std::erase_if(drags, [&](const Drag& drag) { return openedBefore(drag.screen, unfinished); });
        }
        if (!drags.empty()) {
            m_movesWithoutNew = 0;
            // A player who scrolls towards something goes on the same way rather than back and forth.
            const auto same = std::ranges::find(drags, m_lastTowards, &Drag::towards);
            const Drag& drag = same != drags.end() && m_random.chance(0.8) ? *same : m_random.pick(drags);
            ++m_dragsTowards[drag.towards];
            m_lastTowards = drag.towards;
            return fmt::format("# {}, towards {}\n{}", drag.on, drag.towards, swipeLine(drag.line));
        }
        const bool form = std::ranges::any_of(inReach, [](const Survey::Target* target) {
            return dynamic_cast<const EditBox*>(target->node) != nullptr;
        });
        if (untried.empty() && (!form || m_movesWithoutNew >= kMovesBeforeLeaving) && m_random.chance(0.6)) {
            std::string back = wayBack(now, keep);
            if (!back.empty()) {
                m_movesWithoutNew = 0;
                return back;
            }
        }
    }
    if (untried.empty()) ++m_movesWithoutNew;
    const Survey::Target* target = anyTarget(inReach);
    return target ? tapLine(*target) : pause();
}

/// A player making a role now and then gives it a plain name at once and starts, where the keyboard's random words
/// would mostly be refused.
std::string Monkey::nameTheRole(const Survey& survey) {
    constexpr double kNamesIt = 0.2;
    constexpr std::string_view kName = "UIRole/TextField_name";
    constexpr std::string_view kStart = "UIRole/Button_role";
    if (!isInReach(m_driver, kName) || !m_driver.isShown(kStart) || !m_random.chance(kNamesIt)) return {};
    const auto start = std::ranges::find_if(
        survey.targets, [&](const Survey::Target& target) { return m_driver.find(kStart).is(*target.node); });
    if (start == survey.targets.end() || !start->aim) return {};
    noteTouch(*start);
    return fmt::format("# a name for the role\ntype {} 旅人{}\n{}", kName, m_random.between(100, 999), tapLine(*start));
}

/// While the tutorial runs, a new player mostly touches what its finger points at, and while it waits for the next
/// level mostly plays the next stage, going back to the home bar for it when it is out of reach.
std::string Monkey::newcomerMove(const Survey& survey) {
    constexpr double kFollows = 0.9;
    constexpr double kPlaysOn = 0.7;
    constexpr double kGoesBack = 0.5;
    // In the city: on the login screens and in the prologue the way in comes first.
    if (!Newcomer::isUnderway() || !m_driver.isShown(kHomeBar)) return {};
    const auto inReach = [&](const Node* node) -> const Survey::Target* {
        const auto found = std::ranges::find(survey.targets, node, &Survey::Target::node);
        return found != survey.targets.end() && found->aim ? &*found : nullptr;
    };
    if (const Node* finger = Newcomer::pointedAt()) {
        const Survey::Target* target = inReach(finger);
        if (!target || !m_random.chance(kFollows)) return {};
        noteTouch(*target);
        return "# where the tutorial points\n" + tapLine(*target);
    }
    if (!m_random.chance(kPlaysOn)) return {};
    // The widget, or what takes touches inside it, as a list's cell does by its icon.
    const auto found = [&](std::string_view path) -> const Survey::Target* {
        if (!m_driver.isShown(path)) return nullptr;
        const Handle<Node> node = m_driver.find(path);
        if (const Survey::Target* target = inReach(&*node)) return target;
        for (const Survey::Target& target : survey.targets) {
            for (Handle<Node> up = target.node->parent(); up && target.aim; up = up->parent()) {
                if (up.is(*node)) return &target;
            }
        }
        return nullptr;
    };
    const std::optional<Newcomer::Move> move =
        m_newcomer.next([&](std::string_view path) { return found(path) != nullptr; },
                        [&](std::string_view path) { return m_driver.isShown(path); }, m_random);
    if (!move) return m_random.chance(kGoesBack) ? wayBack(survey, [](const Survey::Target&) { return true; }) : "";
    if (!move->line.empty()) return move->line;
    const Survey::Target* target = found(move->touch);
    noteTouch(*target);
    return "# on to the next level\n" + tapLine(*target);
}

/// Now and then a press is held, as a player does on a button that repeats while held or on a cell that shows its
/// details; rarely for long, as a player holds a repeating button to the end of its run. Either way the finger lifts
/// once what it holds is covered or gone, so a button that keeps repeating under a dialog is let go.
std::string Monkey::tapLine(const Survey::Target& target) {
    constexpr double kHeld = 0.05;
    constexpr double kHeldLong = 0.1;
    if (UIBase* screen = screenOf(*target.node)) {
        const Rect whole = screenBounds();
        const Rect shown = target.node->worldBounds().intersection(whole);
        m_press = Press{.path = target.path,
                        .key = target.key,
                        .kind = liesInRow(*target.node) ? std::string() : target.kind,
                        .screen = *screen,
                        .look = lookOf(*screen),
                        .toasts = m_driver.toasts(),
                        .onSurface = shown.width * shown.height >= whole.width * whole.height * kSurfaceShare,
                        .rowKind = liesInRow(*target.node) ? target.kind : std::string(),
                        .targetKind = target.kind,
                        .leadsBack = leadsBack(*target.node)};
        m_press->trail = standingTrail(screen);
        const auto untried = m_untriedOn.find(screen);
        const int othersUntried =
            untried == m_untriedOn.end() ? 0 : untried->second - (isUntried(target) && !leadsBack(*target.node));
        m_press->leftUntried = othersUntried > 0 && !leadsBack(*target.node);
        const auto opened =
            std::ranges::find_if(m_opened, [screen](const Opened& each) { return each.screen.is(*screen); });
        if (opened != m_opened.end()) {
            m_press->doorKey = opened->doorKey;
            m_press->doorKind = opened->doorKind;
        }
    }
    if (m_random.chance(kHeld)) {
        if (m_random.chance(kHeldLong)) {
            return fmt::format("# {}, held long\ntouch {} {} covered", target.path, words(*target.aim),
                               m_random.between(10, 20));
        }
        return fmt::format("# {}, held\ntouch {} {} covered", target.path, words(*target.aim), m_random.between(1, 4));
    }
    return fmt::format("# {}\ntouch {}", target.path, words(*target.aim));
}

std::string Monkey::swipe() {
    const Survey now = survey();
    const Survey::Target* target = anyTarget(now.inReach());
    const Vec2 from = target ? *target->aim : anyPoint();
    return swipeLine({from, anyPoint()});
}

/// A player also rubs out: a field that they come back to is often cleared first, and a refused word mended.
std::string Monkey::typing(bool typedBefore) {
    if (!typedBefore && m_random.chance(0.4)) return fmt::format("press backspace {}", kLongTextRepeats);
    if (m_random.chance(0.15)) return fmt::format("press backspace {}", m_random.between(1, 8));
    if (m_random.chance(0.05)) return fmt::format("press {}", m_random.pick(kEditingKeys));
    const std::string_view word = m_random.chance(0.6) ? m_random.pick(kPlainWords) : m_random.pick(kHostileWords);
    std::string line = "keys ";
    for (int left = m_random.chance(0.2) ? kLongTextRepeats : 1; left > 0; --left) line += word;
    return line;
}

Monkey::Reach Monkey::reach() const {
    std::set<std::string_view> shown;
    for (const GalleryEntry* entry : GalleryEntry::ofScreens()) shown.insert(entry->className());
    Reach reach;
    for (const std::string_view screen : shown) {
        (m_reached.contains(std::string(screen)) ? reach.opened : reach.missed).emplace_back(screen);
    }
    return reach;
}

/// The long one outlasts the silence after which the client reconnects.
std::string Monkey::pause() {
    return m_random.chance(0.1) ? "wait 45 2" : fmt::format("wait {} 0.4", m_random.between(1, 3));
}

Vec2 Monkey::anyPoint() {
    const Size size = Director::current().visibleSize();
    return {static_cast<float>(m_random.real(0, size.width)), static_cast<float>(m_random.real(0, size.height))};
}

}  // namespace tarn
