// One building of the city: its name plate and lock, and a touch that is either a tap on it or a drag of the city.
#pragma once

#include <optional>

#include "data/tables/UnlockTables.h"
#include "engine/widgets/Widget.h"
#include "home/city/CityPan.h"

namespace tarn {

class UIBase;

class Building final : public Node {
public:
    /// Takes charge of the row's button and label group in the city's layout.
    Building(UIBase& city, const TAB_OpenShow& row, CityPan& pan);

    /// Shows whether it stands, and whether it is locked.
    void refresh();

private:
    struct Press {
        double time = 0;
        float x = 0;
        bool dragged = false;
    };

    void onTouch(TouchPhase phase, float x);
    void follow(float x);

    const TAB_OpenShow& m_row;
    Handle<CityPan> m_pan;
    Handle<Widget> m_button;
    Handle<Node> m_plate;
    Press m_press;
};

}  // namespace tarn
