// The elements that show a picture: <Image>, <Sprite>, <Button>, <CheckBox> and the progress bars.
#include "engine/layout/elements/BoxAttributes.h"
#include "engine/layout/elements/ElementReader.h"
#include "engine/notation/Values.h"
#include "engine/scene/Sprite.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/CheckBox.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/ProgressBar.h"
#include "engine/widgets/RadialProgress.h"

namespace tarn::layout {
namespace {

using namespace notation;

/// The picture's size, scaled to the side that is known.
Extent inProportion(Size natural, const OpenExtent& known) {
    // A picture without an area gives no size, which also keeps the divisions below from dividing
    // by zero.
    if (natural.width <= 0 || natural.height <= 0) return {};
    // A picture of 200 by 100 with a known width of 50 has the factor 0.25 and measures 50 by 25.
    // If both sides are known, the width decides; if neither is, the picture keeps its size.
    const float factor = known[kX] ? *known[kX] / natural.width : known[kY] ? *known[kY] / natural.height : 1;
    return {natural.width * factor, natural.height * factor};
}

// A sliced picture isn't scaled evenly, so the known side is withheld and the picture's own size
// is the result.
Extent measurePicture(Node& node, const OpenExtent& known, float) {
    const auto& widget = static_cast<PictureWidget&>(node);
    return inProportion(widget.picture().size, widget.slice() == Insets{} ? known : OpenExtent{});
}

PictureFit toFit(std::string_view text) {
    return toChoice<PictureFit>(text, {{"stretch", PictureFit::Stretch}, {"contain", PictureFit::Contain}});
}

// The shared part of the widgets with a picture. T must derive from PictureWidget, which the
// settings and the measure function cast to.
template <class T>
void readPictureWidget(ElementReader& reader) {
    BoxStyle& box = reader.result.box;
    reader.makes<T>();
    readWidget(reader);
    readFlow(reader, box);
    reader.bind("color", reader.toColor(), &Node::setColor);
    reader.bind<PictureWidget, std::string_view>("image", toText, &PictureWidget::setPicture);
    reader.bind("slice", toInsets, &PictureWidget::setSlice);
    reader.result.measure = measurePicture;

    // A size that is written holds for later pictures too, even where it is the first one's own.
    const auto fit = reader.get("fit", toFit);
    // With neither a fit nor a size written, the widget's own fit stays. One side is enough:
    // width="80" alone sets Stretch, unless "fit" says otherwise.
    if (fit || !box.size[kX].isAuto() || !box.size[kY].isAuto()) {
        reader.always<PictureWidget>(
            [fit](PictureWidget& widget) { widget.setFit(fit.value_or(PictureFit::Stretch)); });
    }
}

// Both flips go into a single call, so they are read together and a missing one counts as false.
// If neither is true, the node isn't touched.
template <class T>
void readFlipAndBlend(ElementReader& reader) {
    reader.bind("blend", toBlend, &T::setBlend);
    const bool flipX = reader.get("flipX", toFlag).value_or(false), flipY = reader.get("flipY", toFlag).value_or(false);
    if (flipX || flipY) reader.always<T>([=](T& node) { node.setFlipped(flipX, flipY); });
}

}  // namespace

void readImage(ElementReader& reader) {
    readPictureWidget<Image>(reader);
    readFlipAndBlend<Image>(reader);
}

// Goes without readPictureWidget, so it takes no "slice", "fit" or touch attributes and brings its
// own measure function.
void readSprite(ElementReader& reader) {
    reader.makes<Sprite>();
    readFlow(reader, reader.result.box);
    reader.bind("color", reader.toColor(), &Node::setColor);
    reader.bind<Sprite, std::string_view>("image", toText, &Sprite::setPicture);
    reader.bind("grey", toFlag, &Sprite::setGrey);
    readFlipAndBlend<Sprite>(reader);
    // With no slice to consider, a known side always scales the other in proportion.
    reader.result.measure = [](Node& node, const OpenExtent& known, float) {
        return inProportion(static_cast<Sprite&>(node).picture().size, known);
    };
}

// The "image" of the shared part is the normal look; these two add pictures for other states.
void readButton(ElementReader& reader) {
    readPictureWidget<Button>(reader);
    reader.bind("pressed", toText, &Button::setPressedPicture);
    reader.bind("dim", toText, &Button::setDimPicture);
}

void readCheckBox(ElementReader& reader) {
    readPictureWidget<CheckBox>(reader);
    reader.bind("mark", toText, &CheckBox::setMarkPicture);
    reader.bind("checked", toFlag, &CheckBox::setChecked);
}

void readProgressBar(ElementReader& reader) {
    using Direction = ProgressBar::Direction;
    // Local because the enum belongs to ProgressBar alone; the radial bar has "reverse" instead.
    const auto toDirection = [](std::string_view text) {
        return toChoice<Direction>(text, {{"right", Direction::Right}, {"left", Direction::Left}});
    };
    readPictureWidget<ProgressBar>(reader);
    // The setter belongs to Progress, the base that both kinds of bar share.
    reader.bind("percent", toNumber, &Progress::setPercent);
    reader.bind("direction", toDirection, &ProgressBar::setDirection);
}

void readRadialProgress(ElementReader& reader) {
    readPictureWidget<RadialProgress>(reader);
    reader.bind("percent", toNumber, &Progress::setPercent);
    reader.bind("reverse", toFlag, &RadialProgress::setReversed);
}

}  // namespace tarn::layout
