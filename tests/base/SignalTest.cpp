/*
 * Checks that an error in one listener does not stop the others, that listeners can be changed
 * during an emit, and that error handlers nest. ExpectedErrors collects the reported messages so
 * that a test can compare them.
 */
#include <gmock/gmock.h>

#include "base/Signal.h"
#include "tests/support/Errors.h"

namespace tarn {
namespace {
using testing::ElementsAre;

TEST(Signal, AFailingListenerIsReportedAndTheOthersStillRun) {
    test::ExpectedErrors errors;
    Signal<int> signal;
    int heard = 0;
    const auto first = signal.connect([](int value) { fail("bad {}", value); });
    const auto second = signal.connect([&](int value) { heard = value; });
    signal.emit(7);
    EXPECT_EQ(heard, 7);
    EXPECT_THAT(errors.messages, ElementsAre("bad 7"));
}

// The first emit calls only "first": "second" is cancelled before its turn, and "late" has to wait
// for the next emit, which then calls it alone.
TEST(Signal, ListenersMayCancelAndConnectWhileItEmits) {
    Signal<> signal;
    std::vector<std::string> calls;
    Subscription first, second, late;
    first = signal.connect([&] {
        first.cancel();
        second.cancel();
        late = signal.connect([&] { calls.push_back("late"); });
        calls.push_back("first");
    });
    second = signal.connect([&] { calls.push_back("second"); });
    signal.emit();
    signal.emit();
    EXPECT_THAT(calls, ElementsAre("first", "late"));
}

TEST(ErrorHandler, AnErrorInsideAHandlerGoesToTheOneBeforeIt) {
    test::ExpectedErrors outer;
    // The newest handler is asked first; its own failure goes to the outer one and does not come
    // back to it.
    const ErrorHandler broken([](const ErrorReport& report) { fail("while showing {}", report.message); });
    EXPECT_FALSE(guarded([] { fail("first"); }));
    EXPECT_THAT(outer.messages, ElementsAre("while showing first"));
}

}  // namespace
}  // namespace tarn
