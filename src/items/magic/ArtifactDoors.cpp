// The artifacts' tab of the home bar, and what earlier code asks of the artifacts by name.
#include "items/magic/ArtifactCache.h"
#include "screens/routes/items.h"
#include "screens/routes/lineup.h"
#include "widgets/Doors.h"

namespace tarn {
namespace {

const AnswerRedDot home{kArtifactRedDot, ArtifactCache::reddotArtMainhome};
const AnswerRedDot ownsAny{kOwnsArtifact, [] { return ArtifactCache::ownedCount() > 0; }};

const RegisterDoor artifacts{route::UIMagic, {.dot = RedDot{[] { return kArtifactRedDot(); }}}};

}  // namespace
}  // namespace tarn
