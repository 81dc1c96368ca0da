// A route names a screen and the arguments it takes, so that any code can open it without knowing its class.
// Each feature declares its routes in screens/routes/<feature>.h:
//     struct RuleArgs { RuleId rule; };
//     inline const Route<RuleArgs> UIRule{"UIRule"};
#pragma once

#include <optional>
#include <source_location>
#include <string_view>
#include <vector>

#include "data/Layer.h"

namespace tarn {

struct NoArgs {};

class RouteName;

/// Screens that close together when something happens, each through its own `closeUI`, in the order of their
/// places. The code that closes them declares the group beside its routes, and each route joins where it is declared:
///     inline constexpr CloseGroup kMakeWayForItemDetail{"MakeWayForItemDetail"};
///     inline const Route<RewardArgs> UIReward{"UIReward", {{kMakeWayForItemDetail, 1}}};
/// `closeGroup` (screens/Navigation.h) closes them.
class CloseGroup {
public:
    explicit constexpr CloseGroup(std::string_view name) : m_name(name) {}
    CloseGroup(const CloseGroup&) = delete;
    CloseGroup& operator=(const CloseGroup&) = delete;

    std::string_view name() const { return m_name; }
    /// In the order of their places.
    std::vector<const RouteName*> members() const;

private:
    std::string_view m_name;
};

/// A route's place in a close group; a smaller place closes first.
struct CloseGroupPlace {
    const CloseGroup& group;
    int place;
};

/// A route that bears a mark, and the further instance that alone bears it, if one does.
struct MarkBearer {
    const RouteName* route;
    std::optional<int> moreUIType;

    bool operator==(const MarkBearer&) const = default;
};

/// What a screen does to the rest while it is open, which the screens declare where their routes are and the code
/// that heeds it asks, naming none of them:
///     inline constexpr ScreenMark kHidesTheTitleBar{"HidesTheTitleBar"};               // routes/framework.h
///     inline const Route<MyHeroArgs> UIMyHero{"UIMyHero", {}, {kHidesTheTitleBar}};     // routes/heroes.h
///     setVisible(!isMarkedScreenOpen(route::kHidesTheTitleBar));                      // home/frame/
/// Where a route's screens are further instances told apart by `UIBase::moreUIType`, one type's alone may bear it:
///     inline const Route<LineArgs> UILine{"UILine", {}, {{kHoldsTheTutorialTask, kChapterType}}};  // the chapter's
class ScreenMark {
public:
    explicit constexpr ScreenMark(std::string_view name) : m_name(name) {}
    ScreenMark(const ScreenMark&) = delete;
    ScreenMark& operator=(const ScreenMark&) = delete;

    std::string_view name() const { return m_name; }
    /// The routes that bear it, in the order they were declared; good until the next route is declared. Asked every
    /// frame, so it copies nothing.
    const std::vector<MarkBearer>& members() const;

private:
    std::string_view m_name;
};

/// A mark that a route bears: on each of its screens, or on the further instance of one type only.
struct ScreenMarkOf {
    ScreenMarkOf(const ScreenMark& mark) : mark(mark) {}  // NOLINT: written as the mark itself
    ScreenMarkOf(const ScreenMark& mark, int moreUIType) : mark(mark), moreUIType(moreUIType) {}
    const ScreenMark& mark;
    std::optional<int> moreUIType;
};

/// The part of a route that is enough to find or close its screen.
class RouteName {
public:
    explicit RouteName(std::string_view className, std::initializer_list<CloseGroupPlace> groups = {},
                       std::initializer_list<ScreenMarkOf> marks = {},
                       std::source_location where = std::source_location::current());
    RouteName(const RouteName&) = delete;
    RouteName& operator=(const RouteName&) = delete;

    operator std::string_view() const { return m_className; }
    std::string_view className() const { return m_className; }

    /// Every route that the program declares, whether or not its screen exists.
    static const std::vector<std::string_view>& all();

private:
    std::string_view m_className;
};

template <class Arguments = NoArgs>
class Route : public RouteName {
public:
    using Args = Arguments;
    using RouteName::RouteName;
};

}  // namespace tarn
