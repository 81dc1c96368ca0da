// The one way that a screen readies a text field of its layout for typing.
//     g_replaceInputFiled(widget<EditBox>("TextField_name"), {.fontColor = kFieldInk, .initText =
//     g_getStrById(kTypeAName)});
#pragma once

#include <optional>
#include <string>

#include "base/Color.h"
#include "engine/Geometry.h"

namespace tarn {

class EditBox;

/// The ink of the common look's fields, on their light ground.
inline constexpr Color kFieldInk = Color::rgb(0x533b28);

struct InputFieldSetup {
    /// In place of the field's own background.
    std::optional<std::string> bgRes;
    /// Of both the text and the placeholder; white without one.
    std::optional<Color> fontColor;
    /// In place of the field's own limit, which is 200 characters when the layout sets none.
    std::optional<int> maxLngth;
    std::optional<Size> contentSize;
    /// The placeholder; the layout's own is dropped.
    std::string initText;
};

/// A single line in the common font at the field's own size, with no handler of its own: what the screen wants to know
/// of the typing it asks afterwards. The field keeps its place, anchor and order among its siblings.
EditBox& g_replaceInputFiled(EditBox& inputFiled, const InputFieldSetup& setup = {});

}  // namespace tarn
