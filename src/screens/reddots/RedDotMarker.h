// The node that shows a red dot on its parent.
#pragma once

#include "engine/scene/Sprite.h"
#include "screens/reddots/RedDot.h"

namespace tarn {

class Label;

/// What a marked widget holds.
struct RedDotSlot {
    Handle<class RedDotMarker> imagePush;
    bool off = false;
};

class RedDotMarker : public Sprite {
public:
    RedDotMarker(std::string_view root, RedDot dot);

    std::string_view root() const { return m_root; }
    RedDotQuery query() const;
    void refresh();

protected:
    /// A marked widget's clone is not marked.
    Node* copy() const override;

private:
    std::string m_root;
    RedDot m_dot;
    Handle<Label> m_count;
};

}  // namespace tarn
