/*
 * Creates the named picture or text of an icon from a part's description and adds it to the icon,
 * returning it so that the caller can adjust it further.
 */
#include "widgets/icons/IconParts.h"

#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "screens/text/FontFiles.h"

namespace tarn::icon {

Image& addImage(Node& icon, const ImagePart& part, std::string_view picture) {
    auto& image = create<Image>(picture);
    image.setName(part.name);
    image.setSize(part.size);
    image.setFit(PictureFit::Contain);
    image.setPosition(part.center);
    icon.addChild(image, part.z);
    return image;
}

Label& addText(Node& icon, const TextPart& part, std::string_view text) {
    auto& label =
        create<Label>(text, TextStyle{.font = std::string(kTitleFont), .size = part.fontSize, .outline{kInk, 2}});
    label.setName(part.name);
    label.setAnchor(part.anchor);
    label.setPosition(part.position);
    // A text part has no depth of its own. Texts share this one, above plates, pictures and badges
    // but below marks and the selection.
    icon.addChild(label, kTextZ);
    return label;
}

}  // namespace tarn::icon
