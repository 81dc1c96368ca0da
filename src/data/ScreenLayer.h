// The layers of the root scene. They are declared this low because the tables' commands name them.
#pragma once

namespace tarn {

/// Each enumerator is its drawing order.
enum class ScreenLayer {
    Background = 100,
    View = 200,
    Ui = 300,
    Window = 400,
    Border = 500,
    Study = 600,
    Tips = 700,
    Touch = 1000,
};

}  // namespace tarn
