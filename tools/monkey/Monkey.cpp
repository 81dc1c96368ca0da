#include "tools/monkey/Monkey.h"

#include <cmath>
#include <numeric>
#include <sstream>

#include "engine/scene/Director.h"
#include "engine/widgets/EditBox.h"
#include "screens/DlgManager.h"
#include "tools/drive/Script.h"

namespace tarn {
namespace {

/// From either of these the whole game is open to the player.
constexpr std::string_view kHomeBar = "UIMainHome/Button_btn_func9";
constexpr std::string_view kWaysOn[] = {kHomeBar, "UILoginMain/Button_enter_game", "UILoginMain/Button_login_show"};
/// Most of what players type is plain; the rest tries the client.
constexpr std::string_view kPlainWords[] = {"tester", "湖畔旅人", "0", "99999999999999999999", "🐉🔥"};
constexpr std::string_view kHostileWords[] = {"-1", "%s%d%n", "{}", "#C(#FF0000)#I(", "../", "'\"\\", " "};
constexpr int kLongTextRepeats = 40;
/// Besides rubbing out, which comes first.
constexpr std::string_view kEditingKeys[] = {"left", "home", "end", "delete", "enter", "escape"};

Input& input() {
    return Director::current().input();
}

bool isInReach(const Node& node) {
    const Vec2 centre = node.worldBounds().center();
    return Director::current().scene().containsWorldPoint(centre) && input().reaches(node, centre);
}

void collectTouchable(const Node& node, std::vector<const Node*>& found) {
    if (!node.isVisible()) return;
    if (node.isTouchEnabled()) found.push_back(&node);
    for (const Node* child : node.children()) collectTouchable(*child, found);
}

/// A player aims at buttons more often than at a backdrop or a panel, and tries what is new to them.
double aimWeight(const Node& node, int tapsBefore) {
    constexpr double kSmallest = 120 * 120;
    // An empty field asks to be filled in, before the button below it.
    constexpr double kEmptyField = 8;
    const Rect bounds = node.worldBounds();
    const auto* box = dynamic_cast<const EditBox*>(&node);
    const double form = box && box->text().empty() ? kEmptyField : 1;
    return form / std::sqrt(std::max<double>(bounds.width * bounds.height, kSmallest) * (1 + tapsBefore));
}
}  // namespace

/// Null when nothing can be touched.
const Node* Monkey::anyTarget() {
    std::vector<const Node*> nodes;
    collectTouchable(Director::current().scene(), nodes);
    std::vector<double> weights;
    for (const Node* node : nodes) {
        const auto tapped = m_taps.find(node->path());
        weights.push_back(aimWeight(*node, tapped == m_taps.end() ? 0 : tapped->second));
    }
    double total = std::accumulate(weights.begin(), weights.end(), 0.0);
    while (!nodes.empty()) {
        size_t chosen = 0;
        for (double left = m_random.real(0, total); chosen + 1 < nodes.size() && left >= weights[chosen]; ++chosen) {
            left -= weights[chosen];
        }
        if (isInReach(*nodes[chosen])) {
            ++m_taps[nodes[chosen]->path()];
            return nodes[chosen];
        }
        total -= weights[chosen];
        std::swap(nodes[chosen], nodes.back());
        std::swap(weights[chosen], weights.back());
        nodes.pop_back();
        weights.pop_back();
    }
    return nullptr;
}

namespace {
bool isInReach(const Driver& driver, std::string_view path) {
    return driver.isShown(path) && isInReach(*driver.find(path));
}

bool hasWayOn(const Driver& driver) {
    return std::ranges::any_of(kWaysOn, [&](std::string_view path) { return isInReach(driver, path); });
}

std::string words(Vec2 point) {
    return fmt::format("{:.0f} {:.0f}", point.x, point.y);
}
}  // namespace

Monkey::Monkey(Driver& driver, Options options, std::ostream& script)
    : m_driver(driver), m_options(options), m_script(script), m_random(options.seed), m_stepsSinceLaunch(0) {}

void Monkey::perform(const std::string& line) {
    m_script << line << std::endl;
    // A relaunch before the home bar is reached goes on with the same way in.
    if (line == "relaunch" && !m_stepsSinceLaunch) m_stepsSinceLaunch = 0;
    if (line == "login") m_stepsSinceLaunch.reset();
    std::istringstream move(line);
    std::ostringstream unread;
    runScript(m_driver, move, unread);
    for (std::string& screen : m_driver.screens()) m_reached.insert(std::move(screen));
}

void Monkey::step() {
    perform(chooseMove());
    // While the guard is up, nothing else is in reach.
    if (g_manager().isTouchGuarded()) perform(fmt::format("wait {0} {0}", DlgManager::kTouchGuardSeconds));
    const bool home = isInReach(m_driver, kHomeBar);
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

std::string Monkey::chooseMove() {
    // A player who has just taken the keyboard types; one who has typed mostly moves on.
    if (input().textFocus()) {
        const bool typedBefore = std::exchange(m_typed, false);
        if (m_random.chance(typedBefore ? 0.4 : 0.9)) {
            m_typed = true;
            return typing(typedBefore);
        }
    }
    const int perMille = m_random.between(1, 1000);
    if (perMille <= 740) return tap();
    if (perMille <= 820) return "touch " + words(anyPoint());
    if (perMille <= 890) return swipe();
    if (perMille <= 988) return pause();
    if (perMille <= 998) return m_random.chance(0.8) ? "server drop" : "server silence";
    // The player closes the game and comes back: splash, update check and the login screens again.
    return "relaunch";
}

std::string Monkey::tap() {
    const Node* target = anyTarget();
    if (!target) return pause();
    return fmt::format("# {}\ntouch {}", target->path(), words(target->worldBounds().center()));
}

std::string Monkey::swipe() {
    const Node* target = anyTarget();
    const Vec2 from = target ? target->worldBounds().center() : anyPoint();
    return fmt::format("swipe {} {}", words(from), words(anyPoint()));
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

/// The long one outlasts the silence after which the client reconnects.
std::string Monkey::pause() {
    return m_random.chance(0.1) ? "wait 45 2" : fmt::format("wait {} 0.4", m_random.between(1, 3));
}

Vec2 Monkey::anyPoint() {
    const Size size = Director::current().visibleSize();
    return {static_cast<float>(m_random.real(0, size.width)), static_cast<float>(m_random.real(0, size.height))};
}

}  // namespace tarn
