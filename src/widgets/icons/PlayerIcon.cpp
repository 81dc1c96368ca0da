/*
 * Dresses an image of a layout as a player's head: the picture goes on the image itself, the frame
 * and level become its children, and the quality plate becomes a sibling behind it. On a repeated
 * call the frame and level are removed and made anew, while the plate is found by name and only
 * updated. The image must have its parent and size by then, since the plate, frame and level are
 * placed from them.
 */
#include "widgets/icons/PlayerIcon.h"

#include <algorithm>

#include <fmt/core.h>

#include "base/Log.h"
#include "data/tables/AvatarTables.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "screens/text/FontFiles.h"
#include "widgets/icons/IconPictures.h"

namespace tarn {
namespace {

constexpr int kDefaultHead = 134051;
constexpr int kDefaultFrame = 1;
constexpr float kHeadScale = 0.9f;
constexpr float kPlateShift = -3.5f;
// An icon 95 wide gets its frame at scale 0.98, one 190 wide at 1.96.
constexpr float kFrameScalePerPoint = 0.98f / 95;

/// What has been put around an image. It is found again by name, so that a clone of a filled row is filled cleanly.
constexpr std::string_view kFrameName = "Image_head_frame";
constexpr std::string_view kLevelName = "Text_head_lv";

std::string plateNameOf(const Image& icon) {
    // Carries the icon's own name, so that several heads under one parent each keep their own
    // plate: "Image_head" gives "Image_head_quality_bg".
    return icon.name() + "_quality_bg";
}

const TAB_RoleHead& headRow(int64_t id) {
    if (const auto head = g_tab<TAB_RoleHead>(id)) return *head;
    logWarning("TAB_RoleHead has no row {}", id);
    // Dereferenced without a test, so the table must keep the row of `kDefaultHead`.
    return *g_tab<TAB_RoleHead>(kDefaultHead);
}

void drawPlate(Image& icon, int quality) {
    Node& parent = *icon.parent();
    Handle<Image> plate;
    for (Node* sibling : parent.children()) {
        if (sibling->name() == plateNameOf(icon)) plate = Handle<Node>(*sibling).as<Image>();
    }
    if (!plate) {
        plate = create<Image>();
        plate->setName(plateNameOf(icon));
        if (icon.localZ() == 0) {
            // Just behind the head, so that what the layout puts over it (a winner's mark, a badge) stays on top.
            const auto siblings = parent.children();
            parent.insertChild(*plate, static_cast<size_t>(std::ranges::find(siblings, &icon) - siblings.begin()));
        } else {
            // The plate takes over the icon's level and the icon moves up one: from 3, the plate
            // gets 3 and the icon 4. This happens only when the plate is made, so repeated calls
            // don't push the icon ever higher.
            parent.addChild(*plate, icon.localZ());
            icon.setLocalZ(icon.localZ() + 1);
        }
    }
    // Done for a found plate too, so that a new quality or a resized icon shows. The plate takes
    // the icon's size but not its scale of 0.9.
    plate->setPicture(qualityPlatePicture(quality));
    plate->setSize(icon.size());
    plate->setAnchor(icon.anchor());
    plate->setPosition(icon.position() + Vec2{kPlateShift, 0});
}

void addFrame(Image& icon, int64_t frameId) {
    auto row = g_tab<TAB_RoleHeadFrame>(frameId);
    // A frame of 0 means the default without a warning, and so does an unknown id; row 1 therefore
    // has to exist.
    if (frameId == 0 || !row) row = g_tab<TAB_RoleHeadFrame>(kDefaultFrame);
    auto& frame = icon.add<Image>(fmt::format("res/icon/HeadFrame/HeadFrame_{}.png", row->HeadFrameIcon));
    frame.setName(kFrameName);
    frame.setPosition(icon.size().at(kAnchorCenter));
    frame.setScale(icon.width() * kFrameScalePerPoint);
}

void addLevel(Image& icon, int64_t lv) {
    auto& label =
        icon.add<Label>(std::to_string(lv), TextStyle{.font = std::string(kBodyFont), .size = 18, .outline{kBlack, 2}});
    label.setName(kLevelName);
    label.setAnchor({0, 1});
    // With its upper left corner as anchor, the number sits 2 from the icon's left edge and 1
    // below its top.
    label.setPosition({2, icon.height() - 1});
}

}  // namespace

void g_setPlayerIcon(Image& icon, int64_t headId, int64_t frameId, std::optional<int64_t> lv) {
    const TAB_RoleHead& head = headRow(headId);
    icon.setPicture(heroHeadPath(head.HeadIcon));
    icon.setScale(kHeadScale);
    // Without these removals each call would stack another frame and level, and a call without
    // `lv` would leave the old number standing.
    icon.find(kFrameName).removeFromParent();
    icon.find(kLevelName).removeFromParent();
    drawPlate(icon, head.Quality);
    addFrame(icon, frameId);
    if (lv) addLevel(icon, *lv);
}

}  // namespace tarn
