#include "app/Client.h"

#include "app/Features.h"
#include "app/MyApp.h"
#include "app/ResourceAssets.h"
#include "base/Random.h"
#include "base/Registrations.h"
#include "data/Tables.h"
#include "devtools/DeveloperKeys.h"
#include "engine/Engine.h"
#include "net/FanOut.h"
#include "net/NetWorkManager.h"
#include "screens/ConnectionNotices.h"
#include "screens/DlgManager.h"
#include "screens/WarmingAhead.h"
#include "screens/text/ChatFormat.h"

namespace tarn {
namespace {

/// Frames that several screens share; it is never unloaded.
struct CommonSheet {
    CommonSheet() { Textures::current().loadSheet("res/plist/common.sheet"); }
};
/// Emoji that no font has draw as the chat's sticker of that face, in every text.
struct StickerFaces {
    StickerFaces() { drawStickerFacesInText(Fonts::current()); }
};
}  // namespace

struct Client::Services {
    Services(const Runtime::Options& options, Size framePixels)
        : runtime(options), engine(Viewport(framePixels, kDesignSize)) {}
    /// Screens may use any service as they close, so they go first, and a field being typed into ends its edit
    /// before them: its screen may answer what was typed with a toast.
    ~Services() {
        engine.director.input().clearTextFocus();
        for (const Layer layer : DlgManager::kLayers) screens.cleanUp(layer);
    }

    Runtime runtime;
    Random random;
    Tables tables;
    FanOut fanOut;
    NetWorkManager network;
    ResourceAssets assets;
    Engine engine;
    CommonSheet commonSheet;
    StickerFaces stickerFaces;
    DlgManager screens;
    WarmingAhead warmingAhead;
    ConnectionNotices connectionNotices;
    Features features;
    DeveloperKeys developerKeys;
    MyApp app;
};

Client::Client(const Runtime::Options& options, Size framePixels)
    : m_services(std::make_unique<Services>(options, framePixels)) {
    // Every static registration has run by now, and nothing has been looked up by name yet.
    requireUniqueNames();
}

Client::~Client() = default;

void Client::start() {
    guarded([this] { m_services->app.run(); });
}

void Client::tick(float dt) {
    m_services->runtime.poll();
    m_services->network.poll();
    m_services->engine.director.tick(dt);
}

bool Client::isFrameComplete() {
    m_services->engine.textures.deliverDecoded();
    return std::ranges::none_of(m_services->screens.screens(), &UIBase::isHeldBack);
}

void Client::draw(DrawList& list) {
    m_services->engine.director.draw(list);
}

}  // namespace tarn
