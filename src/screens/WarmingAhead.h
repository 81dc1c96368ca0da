// While the screens in front stand, the pictures of the screens that a player most likely opens next from them are
// decoded behind everything else, so that they are at hand when the door is tapped.
#pragma once

#include <functional>
#include <initializer_list>
#include <source_location>
#include <string>
#include <string_view>
#include <vector>

#include "base/Service.h"
#include "base/Signal.h"
#include "screens/Route.h"

namespace tarn {

class UIBase;

/// The screens that a screen leads to, likeliest first, declared beside it; asked again each time it stands:
///     const LeadsTo leads{route::UILoginMain, {&route::UICity, &route::UIHook}};
///     const LeadsTo leads{route::UICity, [] { return doorScreens({ButtonPlace::Building}); }};
struct LeadsTo {
    using Screens = std::function<std::vector<std::string>()>;
    LeadsTo(const RouteName& from, Screens next, std::source_location where = std::source_location::current());
    LeadsTo(const RouteName& from, std::initializer_list<const RouteName*> next,
            std::source_location where = std::source_location::current());
};

/// Files that a screen shows as it opens beyond those that its layout names, such as the idle home's landscape, which
/// follows the chapter:
///     const ShowsPictures pictures{route::UIHook, [] { return Landscape::pictures(); }};
struct ShowsPictures {
    using Pictures = std::function<std::vector<std::string>()>;
    ShowsPictures(const RouteName& screen, Pictures pictures,
                  std::source_location where = std::source_location::current());
};

/// Off until the game turns it on, so that tests and tools decode only what they open. Once on, a frame does one step
/// at most, and only once the open screens have stood `kStandFrames` with none held back: it gathers what they lead
/// to, the likeliest of each first, reads one screen's pictures, or hands one picture to `Textures::warmAhead` once the
/// last is in.
/// The pictures of one stand take at most `Textures::kAheadBytes`.
class WarmingAhead : public Service<WarmingAhead> {
public:
    static constexpr int kStandFrames = 10;

    WarmingAhead();
    ~WarmingAhead();
    WarmingAhead(const WarmingAhead&) = delete;
    WarmingAhead& operator=(const WarmingAhead&) = delete;

    void setOn(bool on);
    bool isOn() const { return m_on; }

    /// Whether everything that the standing screens lead to is warmed, or the room for it is taken.
    bool isDone() const { return m_stage == Stage::Done; }

    /// The files that a screen asks for as it opens, as far as they are known before: its own sheet, the pictures
    /// that its layout names, and those that it declares.
    static std::vector<std::string> picturesOf(std::string_view className);
    /// The screens that the open screen `className` leads to.
    static std::vector<std::string> leadsOf(std::string_view className);

private:
    enum class Stage { Standing, Gathering, Reading, Warming, Done };
    void step();
    /// The open screens from the bottom up, but the toasts and what lies over every screen unless it leads on.
    static std::vector<const UIBase*> standing();

    bool m_on = false;
    Stage m_stage = Stage::Standing;
    std::vector<const UIBase*> m_standing;
    int m_stood = 0;
    int m_sinceDone = 0;
    std::vector<std::string> m_screens;
    size_t m_nextScreen = 0;
    std::vector<std::string> m_pictures;
    size_t m_nextPicture = 0;
    size_t m_bytes = 0;
    Subscription m_frames;
};

}  // namespace tarn
