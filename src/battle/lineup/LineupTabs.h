// The strip of tabs in the editor of saved lineups.
#pragma once

#include <functional>

#include "engine/scene/Node.h"

namespace tarn {

class LineupDrafts;
class ListView;

class LineupTabs {
public:
    LineupTabs(Node& layout, const LineupDrafts& drafts, const std::function<void(int type)>& onSelect);

    /// Highlights the current tab, and marks those with unsaved changes.
    void show(const LineupDrafts& drafts);

private:
    Handle<ListView> m_list;
};

}  // namespace tarn
