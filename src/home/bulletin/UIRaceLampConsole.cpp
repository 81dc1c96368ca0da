// A marquee of what the game's console pushes, on the same strip as the server's announcements: it queues the lines
// of its openings and plays them in turn.
#include "home/bulletin/Marquee.h"
#include "screens/routes/home.h"
#include "screens/text/PlayerText.h"

namespace tarn {
namespace {

/// Lines that come from outside: only colours and the game's own pictures act, as on the announcements' strip.
class UIRaceLampConsole final : public MarqueeScreen<route::UIRaceLampConsole> {
    void onInit() override {
        createNode();
        openStrip(args().content);
    }
    std::string markupOf(std::string_view line) const override { return playerMarkup(line, kWhite); }
};

const RegisterScreen<UIRaceLampConsole> registration;
}  // namespace
}  // namespace tarn
