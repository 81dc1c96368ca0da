// A box whose mark each tap shows or hides.
#pragma once

#include "engine/widgets/PictureWidget.h"

namespace tarn {

/// A tap flips it before any handler runs, so a handler reads the new state and may overrule it.
class CheckBox : public PictureWidget {
public:
    CheckBox() { setTouchEnabled(true); }
    CheckBox(std::string_view box, std::string_view mark);

    /// Centred on the box and scaled with it.
    void setMarkPicture(std::string_view name);

    /// Calls no handler.
    void setChecked(bool checked) { m_checked = checked; }
    bool isChecked() const { return m_checked; }
    void setToggleHandler(std::function<void(bool checked)> handler) { m_toggleHandler.set(std::move(handler)); }

protected:
    Node* copy() const override { return new CheckBox(*this); }
    void drawWidget(DrawList& list, const DrawState& state) override;
    void onTapped(const Touch& touch) override;

private:
    Picture m_mark;
    Handler<bool> m_toggleHandler;
    bool m_checked = false;
};

}  // namespace tarn
