// A node that emits short-lived pictures, as a ".particles" file describes (docs/skeletons.md).
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/Random.h"
#include "engine/animation/Keyframes.h"
#include "engine/render/DrawList.h"
#include "engine/scene/Node.h"

namespace tarn {

struct ParticleSettings {
    /// Fails, naming the file, when it is missing or damaged.
    static ParticleSettings load(std::string_view path);

    std::string picture;
    Blend blend = Blend::Normal;
    float rate = 0;
    int burst = 0;
    float duration = 0;
    Vec2 area;
    Vec2 gravity;
    // Ranges: from x to y.
    Vec2 life{1, 1};
    Vec2 angle{0, 360};
    Vec2 speed;
    Vec2 spin;
    Vec2 size{16, 16};
    // Over a particle's life, from 0 to 1.
    Keyframes scale, opacity, color;
};

/// The particles live in the node's own space, so they move with it.
class Particles : public Node {
public:
    explicit Particles(std::string_view path) : Particles(ParticleSettings::load(path)) {}
    explicit Particles(ParticleSettings settings);

    size_t count() const { return m_particles.size(); }

protected:
    Node* copy() const override;
    void update(float dt) override;
    void draw(DrawList& list, const DrawState& state) override;

private:
    struct Particle {
        Vec2 origin;
        Vec2 velocity;
        float spin;
        float size;
        float life;
        float age;
    };

    void emit(float age);
    float pick(Vec2 range) { return static_cast<float>(m_random.real(range.x, range.y)); }

    ParticleSettings m_settings;
    Picture m_picture;
    RandomGenerator m_random;  // its own, so that decoration never shifts the game's random sequence
    std::vector<Particle> m_particles;
    float m_elapsed = 0;
    float m_owed = 0;  // the part of a particle that the rate has earned so far
    bool m_emitting = true;
};

}  // namespace tarn
