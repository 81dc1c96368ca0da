// A player's head picture, with its plate, frame and level.
#pragma once

#include <cstdint>
#include <optional>

namespace tarn {

class Image;

/// `icon` is an image of a layout, with a parent and a size. `headId` is a row of TAB_RoleHead and `frameId` one of
/// TAB_RoleHeadFrame; the defaults stand in for unknown ones. It can be called again on the same image.
void g_setPlayerIcon(Image& icon, int64_t headId, int64_t frameId = 0, std::optional<int64_t> lv = {});

}  // namespace tarn
