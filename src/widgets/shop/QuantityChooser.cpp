/*
 * Keeps one quantity and shows it in a label, on a slider and in the greying of the buttons. Each
 * input ends in set(), which clamps, redraws and then reports to the owner. Typed entries, and the
 * plus and minus of a dialog that tells its bounds, pass through change() first, which puts the
 * rule's note in a toast. The handlers capture `this` and the screen is held by reference, so the
 * chooser must stay at one address and outlive the widgets' use of it.
 */
#include "widgets/shop/QuantityChooser.h"

#include <algorithm>

#include "engine/widgets/EditBox.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ProgressBar.h"
#include "runtime/AudioUtils.h"
#include "screens/InputFields.h"
#include "screens/Toasts.h"
#include "screens/UIBase.h"
#include "screens/Wiring.h"

namespace tarn {
namespace {
constexpr TextId kMost{3310};
constexpr TextId kNotANumber{904};
constexpr TextId kAtLeastOne{1100};
constexpr TextId kAtMost{1101};

void setPressable(Node& button, bool pressable) {
    if (pressable) return g_disGray(button);
    g_gray(button);
}

}  // namespace

// A negative maximum becomes 0 here, and set() relies on that: std::clamp needs its upper bound to
// be no less than its lower one.
QuantityChooser::QuantityChooser(UIBase& screen, int64_t maximum, QuantityBounds bounds,
                                 std::function<void(int64_t)> changed)
    : m_screen(screen), m_maximum(std::max<int64_t>(maximum, 0)), m_bounds(bounds), m_changed(std::move(changed)) {
    const bool told = bounds == QuantityBounds::Told;
    // With greyed bounds the minus stops at 1, and set() still brings that down to 0 when the
    // maximum is 0.
    addTouchEventListenerWithType(screen.widget("Button_reduce"), [this, told] {
        if (told) return change(reducedQuantity(m_quantity, m_maximum));
        set(std::max<int64_t>(m_quantity - 1, 1));
    });
    // One step past the maximum needs no check here, since set() clamps it: at 5 of 5, the 6
    // becomes 5 again.
    addTouchEventListenerWithType(screen.widget("Button_add"), [this, told] {
        if (told) return change(addedQuantity(m_quantity, m_maximum));
        set(m_quantity + 1);
    });
    if (const Handle<Widget> most = screen.root().find<Widget>("Button_max"))
        addTouchEventListenerWithType(*most, [this] { set(m_maximum); }, {.text = kMost});
    if (const Handle<EditBox> field = screen.root().find<EditBox>("TextField_num")) {
        g_replaceInputFiled(*field).setEditHandler([this](EditEvent event) {
            // The label stands where the typing shows, so it makes way while the field is edited.
            if (event == EditEvent::Began) m_screen.widget("Text_quantity").setVisible(false);
            if (event == EditEvent::Ended) typed();
        });
    }
    if (const Handle<Widget> thumb = screen.root().find<Widget>("Image_thumb"))
        thumb->setTouchHandler([this](TouchPhase phase, const Touch& touch) { drag(phase, touch); });
    set(firstQuantity(m_maximum));
}

// The entry is read before the field is emptied. The field is then cleared and the label shown
// again in its place, also after an entry that was no number, and change() writes the resulting
// quantity into it.
void QuantityChooser::typed() {
    const Handle<EditBox> field = m_screen.root().find<EditBox>("TextField_num");
    if (!field) return;
    const QuantityChange made = typedQuantity(field->text(), m_quantity, m_maximum);
    field->setText("");
    m_screen.widget("Text_quantity").setVisible(true);
    change(made);
}

// The note only adds a toast. The quantity is set in every case, so an entry that was turned down
// still redraws the label and reports to the owner.
void QuantityChooser::change(QuantityChange made) {
    switch (made.note) {
        case QuantityNote::None: break;
        case QuantityNote::AtLeastOne: g_showTipsById(kAtLeastOne); break;
        case QuantityNote::AtMost: g_showTipsById(kAtMost); break;
        case QuantityNote::NotANumber: g_showTipsById(kNotANumber); break;
    }
    set(made.quantity);
}

void QuantityChooser::set(int64_t quantity) {
    // The lower bound is 0 and not 1, because a maximum of 0 has to give a quantity of 0.
    m_quantity = std::clamp<int64_t>(quantity, 0, m_maximum);
    m_screen.widget<Label>("Text_quantity").setText(m_quantity);
    const Handle<Widget> track = m_screen.root().find<Widget>("Panel_track");
    const Handle<Widget> thumb = m_screen.root().find<Widget>("Image_thumb");
    const Handle<ProgressBar> fill = m_screen.root().find<ProgressBar>("LoadingBar_fill");
    // The slider is moved only when all three of its parts are there. For 3 of 12 the bar stands
    // at 25 percent; a maximum of 0 gives 0 and avoids the division.
    if (track && thumb && fill) {
        thumb->setPositionX(static_cast<float>(offsetOfQuantity(m_quantity, m_maximum, track->size().width)));
        fill->setPercent(m_maximum > 0 ? static_cast<float>(m_quantity) * 100 / static_cast<float>(m_maximum) : 0);
    }
    // A dialog that tells its bounds keeps its buttons pressable, so that a press at a bound is answered.
    if (m_bounds == QuantityBounds::Greyed) {
        // At a maximum of 1 the quantity is 1 and both buttons are grey; at a maximum of 0 they
        // are grey as well.
        setPressable(m_screen.widget("Button_reduce"), m_quantity > 1);
        setPressable(m_screen.widget("Button_add"), m_quantity < m_maximum);
        if (const Handle<Widget> most = m_screen.root().find<Widget>("Button_max"))
            setPressable(*most, m_quantity < m_maximum);
    }
    // Reports even when the clamped quantity equals the one before. The first report comes from
    // within the constructor, so the callback should use its argument and not a chooser that the
    // owner has yet to store.
    if (m_changed) m_changed(m_quantity);
}

// The press only makes a sound; the quantity follows the moves, and other phases are ignored. The
// touch is turned into the track's own coordinates first, so the track may stand anywhere on the
// screen. With a maximum of 0 there is nothing to choose and moves do nothing.
void QuantityChooser::drag(TouchPhase phase, const Touch& touch) {
    if (phase == TouchPhase::Began) return AudioUtils::playButtonEffect();
    const Handle<Widget> track = m_screen.root().find<Widget>("Panel_track");
    if (phase != TouchPhase::Moved || m_maximum <= 0 || !track) return;
    const double x = track->toLocal(touch.location).x;
    set(quantityAtOffset(x, track->size().width, m_maximum));
}

}  // namespace tarn
