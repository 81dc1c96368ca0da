/*
 * Reads an emitter's settings from a record, checks them, and runs the particles they describe.
 * The constructor reserves room and emits the burst; from then on `update` ages the particles,
 * drops the expired ones and emits those the rate has earned. A particle keeps only what was
 * picked at its birth plus its age, and `draw` works out its place and look from these. The
 * vector's capacity is the limit on living particles, so whatever fills or copies it must reserve
 * first.
 */
#include "engine/scene/Particles.h"

#include <algorithm>

#include "engine/Assets.h"
#include "engine/notation/Record.h"
#include "engine/render/Textures.h"

namespace tarn {
namespace {

using namespace notation;

// Caps the room reserved for particles and also the births owed, so one long frame runs the
// emitting loop at most 2000 times.
constexpr float kMaxParticles = 2000;

ParticleSettings readSettings(const Record& file) {
    file.allowOnly({"picture", "blend", "rate", "burst", "duration", "area", "gravity", "life", "angle", "speed",
                    "spin", "size", "scale", "opacity", "color"});
    const Parameters none;
    ParticleSettings settings{.picture = file.value("picture", none)};
    file.read("blend", none, settings.blend, toBlend);
    file.read("rate", none, settings.rate, toNumber);
    file.read("burst", none, settings.burst, toInteger);
    file.read("duration", none, settings.duration, toNumber);
    file.read("area", none, settings.area, toPair);
    file.read("gravity", none, settings.gravity, toPair);
    file.read("life", none, settings.life, toPair);
    file.read("angle", none, settings.angle, toPair);
    file.read("speed", none, settings.speed, toPair);
    file.read("spin", none, settings.spin, toPair);
    file.read("size", none, settings.size, toPair);
    file.read("scale", none, settings.scale, Keyframes::ofPairs);
    file.read("opacity", none, settings.opacity, Keyframes::ofNumbers);
    file.read("color", none, settings.color, [](std::string_view keys) { return Keyframes::ofColors(keys, toColor); });

    if (settings.picture.empty()) fail("no picture");
    // The constructor's burst loop relies on a life above 0: with 0, `emit(0)` would add nothing
    // and the loop would not end.
    if (settings.life.x <= 0 || settings.life.y < settings.life.x) fail("life: expected [low, high] above 0");
    if (settings.rate < 0 || settings.burst < 0) fail("the rate and the burst cannot be negative");
    return settings;
}

}  // namespace

ParticleSettings ParticleSettings::load(std::string_view path) {
    const std::string json = Assets::current().require(path);
    return within(path, [&] { return readSettings(Record::parse(json)); });
}

// `m_settings` is declared before `m_picture`, so the picture's name is read from the member after
// the move has filled it.
Particles::Particles(ParticleSettings settings)
    : m_settings(std::move(settings)),
      m_picture(Textures::current().picture(m_settings.picture)),
      m_random(static_cast<uint64_t>(Node::liveCount())) {
    // The most that can be alive at once: a burst of 20 and a rate of 30 with lives up to 1.5
    // seconds give 20 + 45 + 1 = 66.
    const float most = static_cast<float>(m_settings.burst) + std::ceil(m_settings.rate * m_settings.life.y) + 1;
    m_particles.reserve(static_cast<size_t>(std::min(most, kMaxParticles)));
    while (std::ssize(m_particles) < m_settings.burst && m_particles.size() < m_particles.capacity()) emit(0);
    setUpdateEnabled(true);
}

Node* Particles::copy() const {
    auto* twin = new Particles(*this);
    // Copying a vector need not copy its spare capacity, and without that `emit` would find the
    // twin full and drop new particles.
    twin->m_particles.reserve(m_particles.capacity());
    twin->setUpdateEnabled(true);
    return twin;
}

void Particles::emit(float age) {
    const float angle = pick(m_settings.angle) * kRadiansPerDegree;
    const Vec2 half = m_settings.area / 2;
    const Particle particle{
        .origin = {pick({-half.x, half.x}), pick({-half.y, half.y})},
        .velocity = Vec2{std::cos(angle), std::sin(angle)} * pick(m_settings.speed),
        .spin = pick(m_settings.spin),
        .size = pick(m_settings.size),
        .life = pick(m_settings.life),
        .age = age,
    };
    // Drops a particle that would already have outlived its life, and any beyond the reserved
    // room, so the vector never reallocates here.
    if (age < particle.life && m_particles.size() < m_particles.capacity()) m_particles.push_back(particle);
}

void Particles::update(float dt) {
    // Ageing comes before emitting because newborns receive their full age from `emit` and must
    // not gain `dt` again.
    for (Particle& particle : m_particles) particle.age += dt;
    std::erase_if(m_particles, [](const Particle& particle) { return particle.age >= particle.life; });
    if (!m_emitting) return;

    float emitting = dt;
    if (m_settings.duration > 0) {
        // Only the part of the frame within the duration earns particles: with 0.1 seconds left
        // and a `dt` of 0.25, `emitting` is 0.1. A duration of 0 never ends.
        emitting = std::min(dt, m_settings.duration - m_elapsed);
        m_elapsed += dt;
        m_emitting = m_elapsed < m_settings.duration;
    }
    m_owed = std::min(m_owed + m_settings.rate * emitting, kMaxParticles);
    while (m_owed >= 1) {
        m_owed -= 1;
        // At rate 10 and a `dt` of 0.25, 2.5 are owed: two are born, aged 0.15 and 0.05, and 0.5
        // carries over. A rate of 0 never gets here, so the division holds.
        emit(m_owed / m_settings.rate + dt - emitting);  // as old as if it had been born on time
    }
}

void Particles::draw(DrawList& list, const DrawState& state) {
    if (!m_picture || m_picture.size.width <= 0) return;
    const float aspect = m_picture.size.height / m_picture.size.width;
    for (const Particle& particle : m_particles) {
        const float age = particle.age, progress = age / particle.life;
        Color color = m_settings.color.empty() ? kWhite : m_settings.color.colorAt(progress);
        if (!m_settings.opacity.empty()) color.a = m_settings.opacity.opacityAt(progress);
        const Vec2 scale = m_settings.scale.empty() ? Vec2{1, 1} : m_settings.scale.pairAt(progress);
        // Computed from the birth values rather than summed frame by frame, so the path does not
        // depend on the frame rate.
        const Vec2 position = particle.origin + particle.velocity * age + m_settings.gravity * (age * age / 2);

        DrawState own = state.tinted(color);
        own.transform = state.transform * Affine::placing(position, scale * particle.size, particle.spin * age);
        own.blend = m_settings.blend;
        // A quad one unit wide around the origin, which `size` scales: a 40 by 20 picture at size
        // 16 is drawn 16 by 8.
        list.addPicture(m_picture, {-0.5f, -aspect / 2, 1, aspect}, own);
    }
}

}  // namespace tarn
