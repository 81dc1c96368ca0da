#include <gmock/gmock.h>

#include "cache/Cache.h"
#include "cache/PlayerCache.h"
#include "platform/TempDirectory.h"
#include "proto/chat.pb.h"
#include "screens/Screen.h"
#include "screens/routes/activities.h"
#include "screens/routes/adventure.h"
#include "screens/routes/home.h"
#include "tools/drive/Driver.h"
#include "widgets/Doors.h"

namespace tarn {
namespace {
using testing::ElementsAre;

// Declared out of their places, and opened out of them too.
constexpr CloseGroup kGroup{"TestGroup"};
const Route<> kThird{"UIGroupThird", {{kGroup, 3}}};
const Route<> kFirst{"UIGroupFirst", {{kGroup, 1}}};
const Route<> kSecond{"UIGroupSecond", {{kGroup, 2}}};
const Route<> kOutsider{"UIGroupOutsider"};

std::vector<std::string_view> closings;

template <const auto& kRoute>
class Member final : public Screen<kRoute> {
    void onInit() override {}
    /// The second refuses to go, as a screen may that asks first.
    void closeUI() override {
        closings.push_back(kRoute);
        if (&kRoute != &kSecond) this->close();
    }
};
const RegisterScreen<Member<kThird>> third;
const RegisterScreen<Member<kFirst>> first;
const RegisterScreen<Member<kSecond>> second;
const RegisterScreen<Member<kOutsider>> outsider;

TEST(Routes, AGroupClosesItsOpenMembersInTheirOrderEachThroughItsOwnClose) {
    Driver driver{{.withServer = false}};
    for (const RouteName* route : {&kSecond, &kOutsider, &kThird, &kFirst}) {
        openScreenNamed(*route);
    }
    closeGroup(kGroup);
    EXPECT_THAT(closings, ElementsAre("UIGroupFirst", "UIGroupSecond", "UIGroupThird"));
    EXPECT_FALSE(isScreenOpen(kFirst));
    EXPECT_TRUE(isScreenOpen(kSecond)) << "its own close kept it open";
    EXPECT_TRUE(isScreenOpen(kOutsider));

    closings.clear();
    closeGroup(kGroup);
    EXPECT_THAT(closings, ElementsAre("UIGroupSecond")) << "a member that is not open is left alone";
}

constexpr ScreenMark kMark{"TestMark"};
constexpr int kMarkedType = 7;
const Route<> kMarked{"UIMarked", {}, {kMark}};
const Route<> kMarkedOfAType{"UIMarkedOfAType", {}, {{kMark, kMarkedType}}};
const RegisterScreen<Member<kMarked>> marked;
const RegisterScreen<Member<kMarkedOfAType>> markedOfAType;

TEST(Routes, AMarkStandsWhileAScreenWhoseRouteBearsItIsOpen) {
    Driver driver{{.withServer = false}};
    EXPECT_THAT(kMark.members(), ElementsAre(MarkBearer{&kMarked}, MarkBearer{&kMarkedOfAType, kMarkedType}));
    openScreenNamed(kOutsider);
    EXPECT_FALSE(isMarkedScreenOpen(kMark));
    openScreenNamed(kMarked);
    EXPECT_TRUE(isMarkedScreenOpen(kMark));
    g_closeDlgWithName(kMarked);
    EXPECT_FALSE(isMarkedScreenOpen(kMark));
}

/// Of a route whose screens are further instances, the one of the marked type alone bears it.
TEST(Routes, AMarkOfOneTypeStandsWhileThatInstanceIsOpen) {
    Driver driver{{.withServer = false}};
    const auto instanceOf = [](int type) {
        Handle<UIBase> screen = g_openDlgWithNameMore(kMarkedOfAType);
        screen->moreUIType = type;
        return screen;
    };
    instanceOf(kMarkedType + 1);
    EXPECT_FALSE(isMarkedScreenOpen(kMark)) << "another type's";
    Handle<UIBase> typed = instanceOf(kMarkedType);
    EXPECT_TRUE(isMarkedScreenOpen(kMark));
    typed->removeFromParent();
    driver.step();
    EXPECT_FALSE(isMarkedScreenOpen(kMark));
}

class AnotherPlayerCache final : public Cache<AnotherPlayerCache> {};

/// Each plants a second registration of a name that the program has taken already.
struct Twin {
    std::string_view clash;
    void (*plant)();
};
const Twin kTwins[] = {
    {"screen UIGroupFirst", [] { const RegisterScreen<Member<kFirst>> twin; }},
    {"route UIGroupFirst", [] { const Route<> twin{"UIGroupFirst"}; }},
    {"place in a close group TestGroup 2",
     [] {
         const Route<> twin{"UIGroupTwin", {{kGroup, 2}}};
     }},
    {"cache tarn::PlayerCache", [] { const RegisterCache<PlayerCache> twin{ReceiverRank::OtherCaches}; }},
    {"cache rank [0-9]+", [] { const RegisterCache<AnotherPlayerCache> twin{ReceiverRank::PlayerCache}; }},
    {"red dot ActivityCache::reddotLuckyHome", [] { const NamedRedDot twin{"ActivityCache::reddotLuckyHome"}; }},
    {"answer to the red dot AdventureCache::reddotRisks",
     [] {
         const AnswerRedDot once{kDispatchRedDot, [] { return true; }};
         const AnswerRedDot twice{kDispatchRedDot, [] { return false; }};
     }},
    {"door UITower",
     [] {
         const RegisterDoor twin{route::UITower, {}};
     }},
    {"screen that stays on every tab UIMainHomeTitle", [] { const StaysOnEveryTab twin{route::UIMainHomeTitle}; }},
    {"reaction to MSG_CHAT_RACE_LAMP_RESP",
     [] {
         const RegisterMessageReaction<chat::MSG_CHAT_RACE_LAMP_RESP> twin{[](const chat::MSG_CHAT_RACE_LAMP_RESP&) {}};
     }},
};

// The child process starts afresh, so the registration is planted before any client has started, as a static one is,
// and it is the start that must stop.
TEST(RoutesDeathTest, ANameTakenTwiceStopsTheClientAsItStartsNamingBothPlaces) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // A child that dies leaves the folders that its client made; they go in one of ours, which goes when we do.
    const TempDirectory scratch;
    const std::string before = std::getenv("TMPDIR") ? std::getenv("TMPDIR") : "";
    ::setenv("TMPDIR", scratch.path().c_str(), 1);
    for (const Twin& twin : kTwins) {
        EXPECT_DEATH(
            {
                twin.plant();
                Driver driver{{.withServer = false}};
            },
            fmt::format("{}: [a-z/]+/[A-Za-z]+\\.(h|cpp):[0-9]+ and tests/screens/RoutesTest\\.cpp:[0-9]+", twin.clash))
            << twin.clash;
    }
    before.empty() ? ::unsetenv("TMPDIR") : ::setenv("TMPDIR", before.c_str(), 1);
}

}  // namespace
}  // namespace tarn
