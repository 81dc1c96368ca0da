/*
 * Decodes the pictures of likely next screens through a small state machine that takes one step at
 * the end of a frame. LeadsTo and ShowsPictures objects put functions into two maps keyed by class
 * name, and these are called only when a step needs them. Once the open screens have stood long
 * enough, step turns them into a list of next screens, then into a list of pictures, then hands
 * those to Textures one by one. The likeliest come first, so the byte budget runs out on the least
 * likely.
 */
#include "screens/WarmingAhead.h"

#include <algorithm>
#include <map>
#include <ranges>

#include "base/Error.h"
#include "base/Registrations.h"
#include "engine/Assets.h"
#include "engine/layout/Layouts.h"
#include "engine/render/Textures.h"
#include "engine/scene/Director.h"
#include "screens/DlgManager.h"

namespace tarn {
namespace {
// A static inside a function is built at its first call, so LeadsTo objects constructed during
// static initialization in other sources can register in whatever order they run. std::less<>
// allows a look-up by string_view without building a string.
std::map<std::string, LeadsTo::Screens, std::less<>>& declaredLeads() {
    static std::map<std::string, LeadsTo::Screens, std::less<>> leads;
    return leads;
}

std::map<std::string, ShowsPictures::Pictures, std::less<>>& declaredPictures() {
    static std::map<std::string, ShowsPictures::Pictures, std::less<>> pictures;
    return pictures;
}

// A duplicate keeps its first place, so a picture wanted by a likely screen is not moved back by a
// later one.
void addOnce(std::vector<std::string>& to, std::string value) {
    if (!value.empty() && std::ranges::find(to, value) == to.end()) to.push_back(std::move(value));
}
}  // namespace

LeadsTo::LeadsTo(const RouteName& from, Screens next, std::source_location where) {
    claimName("screen that leads on", from, where);
    declaredLeads().insert_or_assign(std::string(from.className()), std::move(next));
}

LeadsTo::LeadsTo(const RouteName& from, std::initializer_list<const RouteName*> next, std::source_location where)
    : LeadsTo(
          from,
          [names = std::vector<const RouteName*>(next)] {
              // The initializer list's own array dies with the constructor call, so the closure
              // holds copies of the pointers. The names behind them are read only when the leads
              // are asked for.
              std::vector<std::string> screens;
              for (const RouteName* name : names) screens.emplace_back(name->className());
              return screens;
          },
          where) {}

ShowsPictures::ShowsPictures(const RouteName& screen, Pictures pictures, std::source_location where) {
    claimName("screen that shows pictures", screen, where);
    declaredPictures().insert_or_assign(std::string(screen.className()), std::move(pictures));
}

WarmingAhead::WarmingAhead() : m_frames(Director::current().frameEnded.connect([this] { step(); })) {}

WarmingAhead::~WarmingAhead() = default;

void WarmingAhead::setOn(bool on) {
    m_on = on;
    // Also restarts when it was already on: with the remembered screens cleared, those that are
    // open count as new and must stand their full time again.
    m_stage = Stage::Standing;
    m_standing.clear();
    m_stood = 0;
}

std::vector<std::string> WarmingAhead::picturesOf(std::string_view className) {
    std::vector<std::string> pictures;
    Assets& assets = Assets::current();
    // As a screen's layout is made: its sheet first, if it has one.
    if (const std::string sheet = fmt::format("res/plist/{}.sheet", className); assets.exists(sheet))
        addOnce(pictures, fmt::format("res/plist/{}.png", className));
    if (const std::string layout = fmt::format("ccs/{}.xml", className); assets.exists(layout)) {
        for (std::string& picture : Layouts::current().picturesOf(layout)) addOnce(pictures, std::move(picture));
    }
    if (const auto declared = declaredPictures().find(className); declared != declaredPictures().end()) {
        for (std::string& picture : declared->second()) addOnce(pictures, std::move(picture));
    }
    return pictures;
}

std::vector<std::string> WarmingAhead::leadsOf(std::string_view className) {
    const auto declared = declaredLeads().find(className);
    return declared == declaredLeads().end() ? std::vector<std::string>{} : declared->second();
}

std::vector<const UIBase*> WarmingAhead::standing() {
    const DlgManager& manager = g_manager();
    std::vector<const UIBase*> standing;
    for (const UIBase* screen : manager.screens()) {
        const Handle<Node> layer = screen->parent();
        const bool over = layer.is(manager.layer(Layer::_tips)) || layer.is(manager.layer(Layer::_touchLayer));
        // Of what lies over every screen, only what leads somewhere: the tutorial's mask and talk.
        if (!over || declaredLeads().contains(screen->className())) standing.push_back(screen);
    }
    return standing;
}

void WarmingAhead::step() {
    if (!m_on) return;
    std::vector<const UIBase*> now = standing();
    // A held-back screen pauses the work but does not discard it: the stand count returns to zero,
    // while the stage and the lists stay, so reading or warming goes on where it was.
    if (std::ranges::any_of(now, &UIBase::isHeldBack)) {
        m_stood = 0;
        return;
    }
    // The remembered pointers may belong to screens closed since, so here they are only compared.
    // Past this point they equal the list taken this frame and can be followed.
    if (now != m_standing) {
        m_standing = std::move(now);
        m_stood = 0;
        m_stage = Stage::Standing;
        return;
    }
    Textures& textures = Textures::current();
    switch (m_stage) {
        case Stage::Standing:
            // The frame of the change leaves the count at 0, so the tenth unchanged frame ends the
            // wait and the one after it gathers.
            if (++m_stood >= kStandFrames) m_stage = Stage::Gathering;
            return;
        case Stage::Gathering: {
            // Each standing screen's likeliest in turn, from the top screen down: the town's buildings and the home
            // bar's tabs alike are a tap away.
            std::vector<std::vector<std::string>> leads;
            for (const UIBase* screen : m_standing | std::views::reverse) {
                guarded([&] { leads.push_back(leadsOf(screen->className())); });
            }
            m_screens.clear();
            // Goes by rank across the lists: with {A, B} from the top screen and {C} from the one
            // below, the order is A, C, B. It ends at the first rank that no list reaches.
            for (size_t rank = 0; std::ranges::any_of(leads, [&](const auto& each) { return rank < each.size(); });
                 ++rank) {
                for (const auto& each : leads) {
                    if (rank < each.size()) addOnce(m_screens, each[rank]);
                }
            }
            // What is open already needs nothing more.
            std::erase_if(m_screens, [&](const std::string& name) {
                return std::ranges::any_of(m_standing,
                                           [&](const UIBase* screen) { return screen->className() == name; });
            });
            m_pictures.clear();
            m_nextScreen = 0;
            m_stage = Stage::Reading;
            return;
        }
        case Stage::Reading:
            if (m_nextScreen == m_screens.size()) {
                m_nextPicture = 0;
                m_bytes = 0;
                m_stage = Stage::Warming;
                return;
            }
            guarded([&] {
                for (std::string& picture : picturesOf(m_screens[m_nextScreen]))
                    addOnce(m_pictures, std::move(picture));
            });
            ++m_nextScreen;
            return;
        case Stage::Warming: {
            // One picture at a time, so that a worker is always free for a screen that opens.
            if (textures.isWarmingAhead()) return;
            if (m_nextPicture == m_pictures.size()) {
                m_sinceDone = 0;
                m_stage = Stage::Done;
                return;
            }
            // Sizes are unsigned, so without the min a total past the budget would wrap to a huge
            // remainder. With a budget of 100 and 120 used, the room is 0.
            const std::optional<size_t> bytes = textures.warmAhead(
                m_pictures[m_nextPicture], Textures::kAheadBytes - std::min(m_bytes, Textures::kAheadBytes));
            if (!bytes) {  // the room is taken by those before it, likelier
                m_sinceDone = 0;
                m_stage = Stage::Done;
                return;
            }
            m_bytes += *bytes;
            ++m_nextPicture;
            return;
        }
        case Stage::Done:
            // Kept while the screens stand: asked again before they would age out.
            if (++m_sinceDone >= static_cast<int>(Textures::kAheadLifetimeFrames / 2)) {
                // The gathered lists are kept and only the walk over the pictures starts over,
                // with the full budget again. Until it ends, isDone is false.
                m_nextPicture = 0;
                m_bytes = 0;
                m_stage = Stage::Warming;
            }
            return;
    }
}

}  // namespace tarn
