// A marquee of the client's own texts, on the same strip as the server's announcements: it queues the lines of its
// openings and plays them in turn.
#include "home/bulletin/Marquee.h"
#include "screens/routes/home.h"

namespace tarn {
namespace {

/// Lines of the client's texts, whose markup is the game's own.
class UIRaceLamp final : public MarqueeScreen<route::UIRaceLamp> {
    void onInit() override {
        createNode();
        openStrip(args().content);
    }
    std::string markupOf(std::string_view line) const override { return std::string(line); }
};

const RegisterScreen<UIRaceLamp> registration;
}  // namespace
}  // namespace tarn
