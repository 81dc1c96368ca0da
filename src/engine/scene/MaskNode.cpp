/*
 * Draws the stencil into a mask and the other children through it, and finds the stencil again in
 * a clone.
 */
#include "engine/scene/MaskNode.h"

#include "engine/render/DrawList.h"

namespace tarn {

void MaskNode::setStencil(Node& stencil) {
    m_stencil.removeFromParent();
    m_stencil = stencil;
    addChild(stencil);
}

void MaskNode::onCloned(const Node& source) {
    const auto sourceChildren = source.children();
    // The copied handle still refers to the source's stencil; clones keep the order of children,
    // so index 2 there is index 2 here.
    const auto stencil =
        std::ranges::find_if(sourceChildren, [this](const Node* child) { return m_stencil.is(*child); });
    m_stencil.reset();
    if (stencil != sourceChildren.end()) m_stencil = *children()[static_cast<size_t>(stencil - sourceChildren.begin())];
}

void MaskNode::drawTree(DrawList& list, const DrawState& state) {
    list.beginMask(m_inverted, kAlphaThreshold);
    // Only the transform is passed on, so the mask's own fade does not thin the stencil.
    if (m_stencil) drawChild(*m_stencil, list, {.transform = state.transform});
    list.applyMask();
    for (size_t i = 0; i < children().size(); ++i) {
        if (!m_stencil.is(*children()[i])) drawChild(*children()[i], list, state);
    }
    list.popMask();
}

}  // namespace tarn
