/*
 * Loads layouts with applyTaggedText as the loader's hook, the same function that
 * g_seekWidgetByName runs again on a found widget.
 */
#include "screens/LayoutLoading.h"

#include "data/Texts.h"
#include "engine/layout/Layouts.h"
#include "engine/widgets/Label.h"

namespace tarn {

Layout& loadLayout(std::string_view path, const Layouts::Values& values) {
    return Layouts::current().load(path, applyTaggedText, values);
}

void applyTaggedText(Node& node) {
    if (node.tag() == Node::kNoTag) return;
    auto* label = dynamic_cast<Label*>(&node);
    if (!label) return;
    // A tag without a text leaves the label as it was.
    if (const auto text = findText(TextId{node.tag()})) label->setText(*text);
}

}  // namespace tarn
