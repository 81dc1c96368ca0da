/*
 * Attaches red dots to nodes, answers named ones and records clicks on them. A NamedRedDot claims
 * a name and an AnswerRedDot supplies its predicate, both through the map in namedPredicates.
 * addRedDot places a marker, remembers it in the target's RedDotSlot and enrols it with
 * PushManager if it has a predicate. Clicks are stored for each player by storeRedDotClick and
 * read back by lastClick.
 */
#include "screens/reddots/RedDot.h"

#include <map>

#include "base/Calendar.h"
#include "base/Clock.h"
#include "base/Registrations.h"
#include "base/Strings.h"
#include "runtime/GameUserDefault.h"
#include "runtime/Resources.h"
#include "screens/reddots/PushManager.h"
#include "screens/reddots/RedDotMarker.h"

namespace tarn {
namespace {
constexpr int kStaticMarkerZ = 999;

// A static inside the function exists from the first call, so global NamedRedDot and AnswerRedDot
// objects can register in whatever order they are constructed. The keys are views: their text must
// outlive the map.
std::map<std::string_view, RedDotPredicate>& namedPredicates() {
    static std::map<std::string_view, RedDotPredicate> predicates;
    return predicates;
}

Handle<RedDotMarker> markerOf(const Node& target) {
    const auto* slot = target.findAttachment<RedDotSlot>();
    return slot && slot->imagePush && slot->imagePush->hasParent() ? slot->imagePush : Handle<RedDotMarker>();
}

std::string clickKey(const RedDotQuery& query, const PushManager::Player& player) {
    // Root "UIMain", widget "Button_bag", clickarg "2" and player 7 give "UIMain_Button_bag2_7".
    return fmt::format("{}_{}{}_{}", query.root, query.widgetName, query.clickarg, player.id);
}
}  // namespace

std::optional<RedDotClick> RedDotQuery::lastClick() const {
    const auto& player = PushManager::current().player;
    if (!player) return std::nullopt;
    const std::string record = GameUserDefault::getString(clickKey(*this, *player));
    const auto fields = msplit(record, "~");
    // A record that lacks a field, or has one that is no number, counts as no click.
    if (fields.size() != 3) return std::nullopt;
    const auto day = parseInteger(fields[0]), login = parseInteger(fields[1]), time = parseInteger(fields[2]);
    if (!day || !login || !time) return std::nullopt;
    return RedDotClick{static_cast<int>(*day), static_cast<int>(*login), *time};
}

bool RedDotQuery::untappedThisLogin() const {
    const std::optional<RedDotClick> click = lastClick();
    if (!click) return true;
    const auto& player = PushManager::current().player;
    // A click in login 1 is outdated in login 2, but not again within login 1.
    return player && player->entertimes > 0 && click->loginOfDay < player->entertimes;
}

NamedRedDot::NamedRedDot(std::string_view name, std::source_location where) : m_name(name) {
    claimName("red dot", name, where);
    // Keeps an answer that was registered earlier; otherwise the entry stays empty, which
    // unanswered() reports.
    namedPredicates().try_emplace(name);
}

RedDotState NamedRedDot::operator()(const RedDotQuery& query) const {
    const RedDotPredicate& predicate = namedPredicates().at(m_name);
    return predicate ? predicate(query) : RedDotState();
}

std::vector<std::string_view> NamedRedDot::unanswered() {
    std::vector<std::string_view> names;
    for (const auto& [name, predicate] : namedPredicates()) {
        if (!predicate) names.push_back(name);
    }
    return names;
}

AnswerRedDot::AnswerRedDot(const NamedRedDot& named, RedDotPredicate predicate, std::source_location where) {
    claimName("answer to the red dot", named.m_name, where);
    namedPredicates()[named.m_name] = std::move(predicate);
}

void addRedDot(std::string_view root, Node& target, RedDot dot) {
    if (g_is_ios_check()) return;
    remReddot(target);
    const Vec2 position = target.size().at({1, 1}) + dot.offset;
    // Read before dot is moved into the marker.
    const bool isStatic = !dot.predicate;
    auto& marker = target.add<RedDotMarker>(root, std::move(dot));
    marker.setPosition(position);
    target.attachment<RedDotSlot>().imagePush = marker;
    if (isStatic) {
        marker.setVisible(true);
        marker.setLocalZ(kStaticMarkerZ);
    } else {
        // Nothing is refreshed here; the predicate is left to a later walk.
        PushManager::current().enrol(marker);
    }
}

void remReddot(Node& target) {
    if (auto* slot = target.findAttachment<RedDotSlot>()) slot->imagePush.removeFromParent();
}

bool isRedDotShown(const Node& target) {
    const Handle<RedDotMarker> marker = markerOf(target);
    return marker && marker->isVisible();
}

void setRedDotOff(Node& target, bool off) {
    // Kept in the slot, not the marker, so it outlasts a marker that addRedDot replaces.
    target.attachment<RedDotSlot>().off = off;
}

void setReddotLive(const Node& target) {
    const Handle<RedDotMarker> marker = markerOf(target);
    if (!marker || marker->query().pushType == PushType::Plain) return;
    storeRedDotClick(marker->query());
}

void storeRedDotClick(const RedDotQuery& query) {
    const auto& player = PushManager::current().player;
    if (!player) return;
    // lastClick splits on "~" and expects day, login and time in this order, as in "045~2~1000".
    GameUserDefault::setString(
        clickKey(query, *player),
        fmt::format("{:03}~{}~{}", localTime().dayOfYear, player->entertimes, Clock::current().nowSeconds()));
}

}  // namespace tarn
