// Red dots: markers on buttons, each bound to a predicate that says whether something waits behind it.
#pragma once

#include <concepts>
#include <cstdint>
#include <functional>
#include <optional>
#include <source_location>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Geometry.h"

namespace tarn {

class Node;

enum class PushType {
    Plain = 1,       ///< shown whenever the predicate holds
    UntilClick,      ///< one click dismisses it for good
    UntilNextLogin,  ///< a click dismisses it until the next login
    UntilTomorrow,   ///< a click dismisses it until the next day
    Number,          ///< shows the predicate's count
};

/// The last click on a marked widget.
struct RedDotClick {
    int dayOfYear = 0;
    int loginOfDay = 0;
    int64_t time = 0;
};

/// What a predicate is asked.
struct RedDotQuery {
    PushType pushType = PushType::Plain;
    int64_t arg = 0;
    std::string_view root;  ///< the class of the screen that added the marker
    std::string_view widgetName;
    std::string_view clickarg;

    /// This player's stored click, from which a predicate decides whether the marker has been dismissed.
    std::optional<RedDotClick> lastClick() const;
    /// No click stored, or one made at an earlier login of the day than this one (the days are not compared): a
    /// marker that a tap hides for the rest of the login.
    bool untappedThisLogin() const;
};

struct RedDotState {
    RedDotState(bool shown = false, int count = 0) : shown(shown), count(count) {}
    static RedDotState counting(int count) { return {count > 0, count}; }
    explicit operator bool() const { return shown; }

    bool shown;
    int count;
};

/// Most predicates need nothing of the query, and may leave it out.
struct RedDotPredicate : std::function<RedDotState(const RedDotQuery&)> {
    using function::function;
    template <std::invocable Plain>
    requires(!std::invocable<Plain, const RedDotQuery&>) RedDotPredicate(Plain plain)
        : function([plain](const RedDotQuery&) { return plain(); }) {}
};

/// A predicate that a later feature answers, and that is false until one does. Declare it beside the feature's routes:
///     inline const NamedRedDot kArenaRedDot{"ArenaCache::checkRed"};
/// and answer it in the feature: `const AnswerRedDot answer{kArenaRedDot, [](const RedDotQuery&) { ... }};`
/// A name may be declared once and answered once.
class NamedRedDot {
public:
    explicit NamedRedDot(std::string_view name, std::source_location where = std::source_location::current());
    RedDotState operator()(const RedDotQuery& query = {}) const;

    /// The names that nothing answers, sorted.
    static std::vector<std::string_view> unanswered();

private:
    friend struct AnswerRedDot;
    std::string_view m_name;
};

struct AnswerRedDot {
    AnswerRedDot(const NamedRedDot& named, RedDotPredicate predicate,
                 std::source_location where = std::source_location::current());
};

struct RedDot {
    /// Without one, the marker is static: it shows at once and is never refreshed.
    RedDotPredicate predicate;
    /// Of the marker's centre from the widget's top-right corner.
    Vec2 offset{-10, -10};
    PushType pushType = PushType::Plain;
    int64_t arg = 0;
    /// Tells apart the click records of equally named widgets, such as the rows of a list.
    std::string clickarg;
};

/// See `UIBase::addReddot`. Review mode has no markers.
void addRedDot(std::string_view root, Node& target, RedDot dot);
void remReddot(Node& target);
bool isRedDotShown(const Node& target);
/// While set, refreshes keep the widget's marker hidden: the feature behind it is still locked.
void setRedDotOff(Node& target, bool off);
/// Stores the click record of a marked widget.
void setReddotLive(const Node& target);
/// Stores a click of a marker that may not be on screen, as a visit elsewhere dismisses it: its root, widget and
/// click argument name it.
void storeRedDotClick(const RedDotQuery& query);

}  // namespace tarn
