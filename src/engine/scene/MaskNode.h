// Shows its children only where its stencil draws, or only where it does not.
#pragma once

#include "engine/scene/Node.h"

namespace tarn {

class MaskNode : public Node {
public:
    /// The stencil becomes a child, so actions move it like any other, but it is never seen itself.
    void setStencil(Node& stencil);
    Handle<Node> stencil() const { return m_stencil; }
    void setInverted(bool inverted) { m_inverted = inverted; }

protected:
    Node* copy() const override { return new MaskNode(*this); }
    void onCloned(const Node& source) override;
    void drawTree(DrawList& list, const DrawState& state) override;

private:
    Handle<Node> m_stencil;
    bool m_inverted = false;
    /// Stencil pixels count when their alpha (0 to 1) is above this.
    static constexpr float kAlphaThreshold = 0.05f;
};

}  // namespace tarn
