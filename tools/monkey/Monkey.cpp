#include "tools/monkey/Monkey.h"

#include <sstream>

#include "engine/scene/Director.h"
#include "screens/DlgManager.h"
#include "tools/drive/Script.h"

namespace tarn {
namespace {

/// From either of these the whole game is open to the player.
constexpr std::string_view kWaysOn[] = {"UIMainHome/Button_btn_func9", "UILoginMain/Button_enter_game",
                                        "UILoginMain/Button_login_show"};
constexpr std::string_view kWords[] = {
    "tester", "湖畔旅人", "0", "-1", "99999999999999999999", "%s%d%n", "{}", "🐉🔥", "#C(#FF0000)#I(", "../", "'\"\\"};
constexpr int kLongTextRepeats = 40;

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

/// Null when nothing can be touched.
const Node* anyTarget(RandomGenerator& random) {
    std::vector<const Node*> nodes;
    collectTouchable(Director::current().scene(), nodes);
    while (!nodes.empty()) {
        std::swap(nodes[random.between(0, static_cast<int>(nodes.size()) - 1)], nodes.back());
        if (isInReach(*nodes.back())) return nodes.back();
        nodes.pop_back();
    }
    return nullptr;
}

bool hasWayOn(const Driver& driver) {
    return std::ranges::any_of(
        kWaysOn, [&](std::string_view path) { return driver.isShown(path) && isInReach(*driver.find(path)); });
}

std::string words(Vec2 point) {
    return fmt::format("{:.0f} {:.0f}", point.x, point.y);
}
}  // namespace

Monkey::Monkey(Driver& driver, Options options, std::ostream& script)
    : m_driver(driver), m_options(options), m_script(script), m_random(options.seed) {}

void Monkey::perform(const std::string& line) {
    m_script << line << std::endl;
    std::istringstream move(line);
    std::ostringstream unread;
    runScript(m_driver, move, unread);
    for (std::string& screen : m_driver.screens()) m_reached.insert(std::move(screen));
}

void Monkey::step() {
    perform(chooseMove());
    // While the guard is up, nothing else is in reach.
    if (g_manager().isTouchGuarded()) perform(fmt::format("wait {0} {0}", DlgManager::kTouchGuardSeconds));
    m_stepsAway = hasWayOn(m_driver) ? 0 : m_stepsAway + 1;
    if (m_stepsAway >= m_options.patience) {
        fail("found no way out in {} steps; open: {}", m_stepsAway, fmt::join(m_driver.screens(), " "));
    }
}

std::string Monkey::chooseMove() {
    if (input().textFocus() && m_random.chance(0.7)) return typing();
    const int percent = m_random.between(1, 100);
    if (percent <= 74) return tap();
    if (percent <= 82) return "touch " + words(anyPoint());
    if (percent <= 89) return swipe();
    if (percent <= 99) return pause();
    return m_random.chance(0.8) ? "server drop" : "server silence";
}

std::string Monkey::tap() {
    const Node* target = anyTarget(m_random);
    if (!target) return pause();
    return fmt::format("# {}\ntouch {}", target->path(), words(target->worldBounds().center()));
}

std::string Monkey::swipe() {
    const Node* target = anyTarget(m_random);
    const Vec2 from = target ? target->worldBounds().center() : anyPoint();
    return fmt::format("swipe {} {}", words(from), words(anyPoint()));
}

std::string Monkey::typing() {
    const std::string_view word = m_random.pick(kWords);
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
