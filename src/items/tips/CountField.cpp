/*
 * Every change of the number, by button or by typing, goes through set, which stores the choice,
 * draws it, greys the buttons and then calls the callback. The handlers capture `this` and the
 * screen is held by reference, so the field must stay at its address, and the screen alive, for as
 * long as the widgets can call back.
 */
#include "items/tips/CountField.h"

#include "engine/widgets/EditBox.h"
#include "engine/widgets/Label.h"
#include "screens/InputFields.h"
#include "screens/Toasts.h"
#include "screens/UIBase.h"
#include "screens/Wiring.h"

namespace tarn {
namespace {
constexpr TextId kNotANumber{904};
constexpr TextId kMax{5507};
}  // namespace

CountField::CountField(UIBase& screen, int64_t largest, GreyFirst order, std::function<void()> changed)
    : m_screen(screen), m_choice(countUpTo(largest)), m_order(order), m_changed(std::move(changed)) {
    addTouchEventListenerWithType(screen.widget("Button_add"), [this] { set(m_choice.added()); });
    addTouchEventListenerWithType(screen.widget("Button_reduce"), [this] { set(m_choice.reduced()); });
    if (const Handle<Widget> max = screen.root().find<Widget>("Button_max")) {
        addTouchEventListenerWithType(*max, [this] { set(countUpTo(m_choice.largest)); }, {.text = kMax});
    }
    g_replaceInputFiled(screen.widget<EditBox>("TextField_num"), {.fontColor = kFieldInk})
        .setEditHandler([this](EditEvent event) {
            // The drawn number gives way to the text being typed; typed shows it again.
            if (event == EditEvent::Began) m_screen.widget("Text_num").setVisible(false);
            if (event == EditEvent::Ended) typed();
        });
    set(m_choice);
}

void CountField::typed() {
    auto& field = m_screen.widget<EditBox>("TextField_num");
    const TypedCount typed = typedCount(field.text(), m_choice.largest);
    if (typed.notANumber) g_showTipsById(kNotANumber);
    // The text has been read by now; emptying the field leaves Text_num alone to show the number.
    field.setText("");
    m_screen.widget("Text_num").setVisible(true);
    set(typed.choice);
}

void CountField::set(CountChoice choice) {
    m_choice = choice;
    m_screen.widget<Label>("Text_num").setText(m_choice.value);
    const CountButtons buttons = countButtons(m_choice, m_order);
    Widget& add = m_screen.widget("Button_add");
    Widget& reduce = m_screen.widget("Button_reduce");
    buttons.add ? g_disGray(add) : g_gray(add);
    buttons.reduce ? g_disGray(reduce) : g_gray(reduce);
    // The callback may be null. Its first call comes from inside the constructor, so it must not
    // reach for the field through an owner's optional that is still being filled.
    if (m_changed) m_changed();
}

}  // namespace tarn
