// The maze screen's grid: 25 cells in the fog, the bosses on theirs, and the cells that collect themselves. It builds a
// cell again only when what it shows has changed, and tells the screen of a touch.
#pragma once

#include <array>
#include <functional>
#include <set>

#include "engine/scene/Handle.h"
#include "island/maze/MazeRules.h"
#include "screens/ScreenPart.h"

namespace tarn {

class Node;
class Widget;

class MazeGrid final : public ScreenPart {
public:
    using OnTouch = std::function<void(int cell, const MazeCellState& state)>;
    MazeGrid(UIBase& host, OnTouch onTouch);

    /// From the model, and schedules the collection of the cells that collect themselves.
    void draw();

private:
    struct Drawn {
        MazeCellState state;
        int64_t bossHealth = -1;
        bool built = false;

        bool operator==(const Drawn&) const = default;
    };
    void build(int cell, const Drawn& drawn);
    void collectWaiting();
    void collect(int cell, const MazeCellState& state);

    OnTouch m_onTouch;
    Handle<Widget> m_model;  ///< what a cell holds, as the layout has it
    std::array<Drawn, 25> m_drawn{};
    int m_mould = 0;
    int m_layer = 0;
    std::set<int> m_waiting;     ///< to be collected once the pass runs
    std::set<int> m_collecting;  ///< sent, and the reply has not come
};

}  // namespace tarn
