#include "login/startup/BulkRestore.h"

#include <algorithm>
#include <span>

namespace tarn {
namespace {
using Texts = std::span<const std::string_view>;

constexpr std::string_view kOnDemand[] = {"res/font",   "res/music", "res/uieffect", "res/video", "res/buff",
                                          "res/effect", "res/hook",  "res/body",     "res/maps"};
constexpr std::string_view kNormalOnly[] = {"res/images/", "res/plist/", "res/common_bg/",
                                            "res/ccs/",    "res/icon/",  "res/firstfight/"};
constexpr std::string_view kReviewOnly[] = {"res/imagesi/", "res/plisti/", "res/common_bgi/", "res/ccsi/",
                                            "res/iconi/"};
/// The figures that a new player sees first.
constexpr std::string_view kFirstAnimations[] = {
    "res/anim/anim_1_act",      "res/anim/anim_1_holdon01", "res/anim/anim_1_holdon02", "res/anim/anim_1_holdon03",
    "res/anim/anim_1_holdon04", "res/anim/anim_2_act",      "res/anim/anim_2_holdon01", "res/anim/anim_2_holdon02"};
constexpr std::string_view kNeverInBulk[] = {"res/anim/anim_", "src/"};

bool containsAny(std::string_view path, Texts texts) {
    return std::ranges::any_of(texts, [&](std::string_view text) { return path.find(text) != std::string_view::npos; });
}
}  // namespace

bool isRestoredAtStart(std::string_view path, bool reviewMode) {
    if (containsAny(path, kOnDemand) || containsAny(path, reviewMode ? Texts(kNormalOnly) : Texts(kReviewOnly)))
        return false;
    return containsAny(path.substr(0, path.size() - 1), kFirstAnimations) || !containsAny(path, kNeverInBulk);
}

}  // namespace tarn
