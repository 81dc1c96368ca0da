// Closes a screen and opens it again as it was opened, for whatever measures that.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "data/Layer.h"
#include "screens/ScreenClass.h"
#include "screens/UIBase.h"

namespace tarn {

class Reopener {
public:
    /// Notes the arguments and the place of the topmost open screen of that class. Fails when there is none.
    explicit Reopener(std::string_view className);

    void open();
    /// Also closes the screens that it has brought along.
    void close();

private:
    const ScreenClass* m_class;
    std::shared_ptr<const void> m_args;
    Layer m_layer{};
    int m_localZ = 0;
    std::vector<Handle<UIBase>> m_others;
};

}  // namespace tarn
