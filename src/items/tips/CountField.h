// The number of a count dialog: add, reduce, max and a field to type it in, kept between 1 and the largest.
#pragma once

#include <functional>

#include "items/rules/Counts.h"

namespace tarn {

class UIBase;

class CountField {
public:
    /// Wires "Button_add", "Button_reduce", "Button_max" (if the layout has one), "TextField_num" and "Text_num" of
    /// the screen. `changed` runs after every change, and once now.
    CountField(UIBase& screen, int64_t largest, GreyFirst order, std::function<void()> changed);

    int64_t value() const { return m_choice.value; }

private:
    void set(CountChoice choice);
    void typed();

    UIBase& m_screen;
    CountChoice m_choice;
    GreyFirst m_order;
    std::function<void()> m_changed;
};

}  // namespace tarn
