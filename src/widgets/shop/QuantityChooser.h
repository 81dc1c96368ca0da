// The quantity of a purchase dialog: minus and plus, and where the dialog's layout has them a max button, a field to
// type it in and a slider; kept between one piece and the largest that the player can pay for, or at none while that
// is none. A dialog either greys the buttons at its bounds, or keeps them pressable and says in a toast why a press or
// an entry went no further.
#pragma once

#include <cstdint>
#include <functional>

#include "data/rules/Purchases.h"
#include "engine/widgets/Widget.h"

namespace tarn {

class UIBase;

enum class QuantityBounds {
    Greyed,  ///< the buttons grey at the bounds
    Told,    ///< each bound is said in a toast when a press or an entry meets it
};

class QuantityChooser {
public:
    /// Wires "Button_reduce", "Button_add" and "Text_quantity" of the screen; "Button_max", "TextField_num" and the
    /// slider ("Panel_track" with "LoadingBar_fill" and "Image_thumb") where its layout has them. `changed` is given
    /// the quantity after every change, and once now.
    QuantityChooser(UIBase& screen, int64_t maximum, QuantityBounds bounds, std::function<void(int64_t)> changed);

    int64_t quantity() const { return m_quantity; }
    int64_t maximum() const { return m_maximum; }

private:
    void typed();
    void change(QuantityChange made);
    void set(int64_t quantity);
    void drag(TouchPhase phase, const Touch& touch);

    UIBase& m_screen;
    int64_t m_maximum = 0;
    int64_t m_quantity = 0;
    QuantityBounds m_bounds;
    std::function<void(int64_t)> m_changed;
};

}  // namespace tarn
