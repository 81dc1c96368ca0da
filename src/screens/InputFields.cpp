/*
 * Readies an existing text field in place and returns the same field, replacing its limit, font,
 * colours, placeholder and edit handler.
 */
#include "screens/InputFields.h"

#include "engine/widgets/EditBox.h"
#include "runtime/Resources.h"

namespace tarn {
namespace {
constexpr int kDefaultMaxLength = 200;
constexpr std::string_view kFont = "res/font/fangzheng.ttf";
}  // namespace

EditBox& g_replaceInputFiled(EditBox& inputFiled, const InputFieldSetup& setup) {
    const int ownLimit = inputFiled.maxLength();
    // The setup's limit wins, then a positive limit of the field, then 200: a field at 0 gets 200,
    // one at 12 keeps 12.
    inputFiled.setMaxLength(setup.maxLngth.value_or(ownLimit > 0 ? ownLimit : kDefaultMaxLength));
    if (setup.contentSize) inputFiled.setSize(*setup.contentSize);
    if (setup.bgRes) inputFiled.setPicture(*setup.bgRes);
    inputFiled.setFont(g_getdecode(kFont));
    const Color color = setup.fontColor.value_or(kWhite);
    inputFiled.setTextColor(color);
    inputFiled.setPlaceholderColor(color);
    inputFiled.setPlaceholder(setup.initText);
    inputFiled.setEditHandler(nullptr);
    return inputFiled;
}

}  // namespace tarn
