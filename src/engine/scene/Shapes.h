// A node that draws filled circles, mostly as the shape of a mask.
#pragma once

#include "engine/scene/Node.h"

namespace tarn {

class Shapes : public Node {
public:
    void addCircle(Vec2 center, float radius, Color color = kWhite);
    void clear() { m_shapes.clear(); }

protected:
    Node* copy() const override { return new Shapes(*this); }
    void draw(DrawList& list, const DrawState& state) override;

private:
    struct Shape {
        Vec2 center;
        float radius;
        Color color;
    };
    std::vector<Shape> m_shapes;
};

}  // namespace tarn
