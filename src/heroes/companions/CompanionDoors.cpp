// Where the companions are entered: the city's building while one is owned, the story's entry on the activity bar
// until then, and the lineup's slot; and the dots that earlier screens ask by name.
#include "cache/HeartenCache.h"
#include "screens/routes/heroes.h"
#include "screens/routes/lineup.h"
#include "widgets/Doors.h"

namespace tarn {
namespace {

const AnswerRedDot supportDot{kSupportRedDot, HeartenCache::reddotSupportMain};
const AnswerRedDot ownsCompanion{kOwnsCompanion, HeartenCache::ownsAny};

const RegisterDoor building{route::UISupport,
                            {.dot = RedDot{HeartenCache::reddotSupportMain}, .stands = HeartenCache::ownsAny}};
const RegisterDoor storyEntry{route::UISupportImport, {.dot = RedDot{HeartenCache::redddotSupImportMain}, .stands = [] {
                                                           return !HeartenCache::ownsAny();
                                                       }}};

}  // namespace
}  // namespace tarn
