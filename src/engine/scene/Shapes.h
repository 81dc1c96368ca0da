// A node that draws filled circles and rectangles, mostly as the shape of a mask.
#pragma once

#include "engine/scene/Node.h"

namespace tarn {

class Shapes : public Node {
public:
    void addCircle(Vec2 center, float radius, Color color = kWhite);
    void addRect(const Rect& area, Color color = kWhite) { m_shapes.push_back({area, color, false}); }
    void clear() { m_shapes.clear(); }

protected:
    Node* copy() const override { return new Shapes(*this); }
    void draw(DrawList& list, const DrawState& state) override;

private:
    struct Shape {
        Rect area;
        Color color;
        bool round;
    };
    std::vector<Shape> m_shapes;
};

}  // namespace tarn
