// The layers that screens are opened on; tables name them too.
#pragma once

namespace tarn {

/// The layers of the root scene; a higher number draws above. They are also `DlgManager::_tips` and so on.
enum class Layer : int {
    _bg = 100,           ///< the preparation screen at start-up
    _view = 200,         ///< full-screen features, battles
    _ui = 300,           ///< the home frame
    _window = 400,       ///< dialogs; the default
    _border = 500,       ///< popups over dialogs
    _study = 600,        ///< tutorial overlays
    _tips = 700,         ///< toasts, tips, confirmations, the spinner
    _touchLayer = 1000,  ///< the touch guard, timers, the tutorial mask; never cleared with the others
};

}  // namespace tarn
