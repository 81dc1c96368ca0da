// The general confirm dialog: a question, and perhaps a countdown before it can be confirmed.
#include "base/Clock.h"
#include "data/Texts.h"
#include "engine/widgets/Label.h"
#include "platform/NativeShell.h"
#include "screens/Screen.h"
#include "screens/routes/widgets.h"
#include "screens/text/RichText.h"

namespace tarn {
namespace {
// Captions used when the arguments bring none of their own.
constexpr TextId kConfirm{73};
constexpr TextId kCancel{74};

// Handlers are wired once in onInit, while setData fills in the arguments both on opening and on
// reopening. The confirm button depends on m_unlockTime alone, which update follows until it is
// cleared. Both ways out close the dialog before they call back.
class UISureAgain final : public Screen<route::UISureAgain> {
    void onInit() override {
        createNode();
        addTouchEventListenerWithType("Panel_touch", [this] { cancel(); });
        addTouchEventListenerWithType("Button_Close", [this] { cancel(); });
        addTouchEventListenerWithType("Button_Sure", [this] { confirm(); });
        setData();
    }

    void onReopen(const Args& newer) override {
        setArgs(newer);
        setData();
    }

    void update(float) override {
        // Without a pending unlock time, no frame redraws the button.
        if (m_unlockTime) drawConfirmButton();
    }

    void setData() {
        drawMessage();
        widget<Label>("Text_close").setText(g_getStrById(args().cancelCaption.value_or(kCancel)));
        // Stored as a moment, not a counter, so frame rate does not matter: a countdown of 5 set
        // at second 100 unlocks at 105, and at 102 the caption ends in (3).
        if (args().countdown) m_unlockTime = Clock::current().nowSeconds() + *args().countdown;
        drawConfirmButton();
    }

    void drawMessage() {
        Label& label = widget<Label>("Text_tips");
        // Takes away the rich text of an earlier draw, which would otherwise stay on screen with
        // the new message.
        m_richMessage.removeFromParent();
        // For a rich message the label is emptied but kept, since it supplies the colour and the
        // width below.
        label.setText(args().rich ? "" : args().text);
        label.setVisible(true);
        if (!args().rich) return;

        RichText& rich = g_createRichLabelByCopy(label, colorMarker(label.textColor()) + args().text);
        // Only a message wider than the label is held to the label's width; a shorter one keeps
        // its own.
        if (rich.width() > label.width()) rich.setTextArea({label.width(), 0});
        m_richMessage = rich;
    }

    void drawConfirmButton() {
        const int64_t secondsLeft = m_unlockTime ? *m_unlockTime - Clock::current().nowSeconds() : 0;
        const bool locked = secondsLeft > 0;
        // Clearing the time at zero ends the redraws from update; this same call then draws the
        // button enabled and without a number.
        if (!locked) m_unlockTime.reset();

        const std::string_view caption = g_getStrById(args().okCaption.value_or(kConfirm));
        widget<Label>("Text_sure").setText(locked ? fmt::format("{}({})", caption, secondsLeft) : std::string(caption));
        Widget& button = widget("Button_Sure");
        button.setGrey(locked);
        button.setEnabled(!locked);
    }

    void confirm() {
        // Closing first means that a dialog opened by onOk is not the one closed here.
        close();
        if (args().onOk) args().onOk();
    }

    // The touch panel and the close button both end here. The exit is requested last, after
    // onCancel has run.
    void cancel() {
        close();
        if (args().onCancel) guarded(args().onCancel);
        if (args().needExit) NativeShell::current().requestExit();
    }

    // The clock second at which confirming becomes possible; empty when there is nothing to wait
    // for.
    std::optional<int64_t> m_unlockTime;
    Handle<RichText> m_richMessage;
};

const RegisterScreen<UISureAgain> registration;
}  // namespace
}  // namespace tarn
