// The marquee: the server's announcements cross a strip at the top of the screen, one after another, over whatever
// the player is doing. The chat's reaction to an announcement opens it, or queues the line when it is open.
#include "home/bulletin/Marquee.h"
#include "screens/routes/framework.h"
#include "screens/text/PlayerText.h"

namespace tarn {
namespace {

class UIBulletin final : public MarqueeScreen<route::UIBulletin> {
    void onInit() override {
        createNode();
        openStrip(args().content);
    }
    // The server writes the line, with other players' names in it: only its colours and the game's own pictures
    // act; any other run shows as the text that was written.
    std::string markupOf(std::string_view line) const override { return playerMarkup(line, kWhite); }
};

const RegisterScreen<UIBulletin> registration;
}  // namespace

std::optional<Rect> shownAnnouncementStrip() {
    const Handle<UIBase> bulletin = findScreen(route::UIBulletin);
    if (!bulletin || !bulletin->isShown()) return std::nullopt;
    const Handle<Node> strip = bulletin->find("Panel_bulletin");
    if (!strip || !strip->isShown()) return std::nullopt;
    return strip->worldBounds();
}
}  // namespace tarn
