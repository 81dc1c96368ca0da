// What images, buttons, check boxes and progress bars share: a main picture, and how it fills the widget.
#pragma once

#include "engine/render/Texture.h"
#include "engine/widgets/Widget.h"

namespace tarn {

enum class PictureFit {
    Natural,  ///< the widget takes the size of each picture that it is given
    Stretch,  ///< the widget keeps its size and the picture fills it
    Contain,  ///< the widget keeps its size and the picture, centred, keeps its proportions
};

class PictureWidget : public Widget {
public:
    /// A file or a sheet frame; "" for none.
    void setPicture(std::string_view name);
    void setPicture(Picture picture);
    const Picture& picture() const { return m_picture; }
    const std::string& pictureName() const { return m_pictureName; }

    /// The borders of the picture that are not stretched.
    void setSlice(const Insets& borders) { m_slice = borders; }
    const Insets& slice() const { return m_slice; }

    /// `Natural` at first; giving the widget another size turns that into `Stretch`.
    void setFit(PictureFit fit);
    PictureFit fit() const { return m_fit; }

protected:
    /// Where the pictures go, in the widget's own space.
    Rect pictureArea() const;
    void drawPicture(DrawList& list, const Picture& picture, const DrawState& state) const;

    /// The darkening that stands in for a pressed or a dim picture.
    Color stateTint() const;

    void onSizeChanged() override;

private:
    Picture m_picture;
    std::string m_pictureName;
    Insets m_slice;
    PictureFit m_fit = PictureFit::Natural;
};

}  // namespace tarn
