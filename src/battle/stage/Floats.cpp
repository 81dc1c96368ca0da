#include "battle/stage/Floats.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "base/Log.h"
#include "base/Random.h"
#include "base/Saturating.h"
#include "battle/stage/Hit.h"
#include "engine/actions/Action.h"
#include "engine/render/Textures.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "engine/text/TextMesh.h"
#include "engine/widgets/DigitLabel.h"
#include "engine/widgets/Label.h"
#include "screens/Navigation.h"
#include "screens/routes/home.h"
#include "screens/text/FontFiles.h"

namespace tarn {
namespace {

constexpr int kFloatOrder = 10'000'000;
constexpr float kMoveDelay = 0.22f;
/// What a float keeps from the frame's edges.
constexpr float kEdgeRoom = 8;
/// How many places, one over the other, a number may take over its plate, and how far to either side of it.
constexpr size_t kNumberSteps = 6;
/// What a number that has no room to rise all of its way may rise instead, and what that counts against it, by the
/// share that it loses, beside a step up or aside.
constexpr std::array kShorterRises{0.5f, 0.25f};
constexpr float kShorterRiseCost = 80;
constexpr std::array kNumberAsides{0.f, 12.f, -12.f, 24.f, -24.f, 36.f, -36.f, 48.f, -48.f, 60.f, -60.f, 72.f, -72.f};
/// How far a status word's bottom may stand under or over the feet, to keep clear of the plates, the faces and the
/// other floats: the plate of the lane below comes up to the feet, and a face begins half a figure over them. Where
/// none of those is clear, it may stand smaller.
constexpr std::array kWordSteps{0.f, -6.f, -12.f, -18.f, -24.f, 6.f, 12.f, 18.f};
constexpr std::array kWordAsides{0.f, 16.f, -16.f, 32.f, -32.f, 48.f, -48.f};
constexpr std::array kWordScales{1.f, 0.8f, 0.65f, 0.5f};
constexpr float kSmallerWordCost = 40;
/// What a number that has waited its longest may shrink to.
constexpr float kSmallerNumber = 0.75f;

DigitLabel& digits(int font, std::string_view text) {
    return create<DigitLabel>(fmt::format("res/fnt/fight_{}.png", font), text);
}

/// A status word's fill and outline, in the manner of the numbers: a bright fill in a dark rim of its own hue. A gain
/// is green as a heal, a loss violet beside the red of damage, anything else gold.
struct WordLook {
    Color fill;
    Color rim;
};

WordLook lookOf(BuffTone tone) {
    switch (tone) {
        case BuffTone::Gain: return {{0x8c, 0xf5, 0x6c}, {0x0c, 0x4c, 0x14}};
        case BuffTone::Loss: return {{0xe4, 0xa6, 0xff}, {0x3e, 0x0c, 0x5e}};
        case BuffTone::Neutral: break;
    }
    return {{0xff, 0xe0, 0x6a}, {0x70, 0x10, 0x00}};
}

constexpr float kWordSize = 32;
constexpr float kWordRim = 4;

TextStyle wordStyle(BuffTone tone) {
    const WordLook look = lookOf(tone);
    return {.font = std::string(kTitleFont),
            .size = kWordSize,
            .color = look.fill,
            .outline = {look.rim, kWordRim},
            .shadow = {{0x10, 0x06, 0x0c, 0xa0}, {0, -2}}};
}

Rect inset(const Rect& box, float by) {
    return {box.x + by, box.y + by, box.width - 2 * by, box.height - 2 * by};
}

/// The bottom of the home's title bar in world space, where it shows; looked for once a frame by the floats of a layer.
std::optional<float> titleBarBottom(Node& layer) {
    struct Seen {
        uint64_t frame = 0;
        std::optional<float> bottom;
    };
    Seen& seen = layer.attachment<Seen>();
    const uint64_t frame = Director::current().frame();
    if (seen.frame == frame) return seen.bottom;
    seen = {frame, std::nullopt};
    if (const auto title = findScreen(route::UIMainHomeTitle)) {
        if (const auto bar = title->find("Panel_title"); bar && bar->isShown()) seen.bottom = bar->worldBounds().y;
    }
    return seen.bottom;
}

/// How far left and right of its start a float goes, from its boxes.
std::pair<float, float> reachOfBoxes(const FloatSweep& boxes, Vec2 start) {
    float left = std::numeric_limits<float>::max();
    float right = std::numeric_limits<float>::lowest();
    for (const Rect& box : boxes) left = std::min(left, box.x), right = std::max(right, box.right());
    return {left - start.x, right - start.x};
}

}  // namespace

/// One float: it moves, scales and fades by its age, which its frames advance, from a start that follows the field.
/// Until it has a place it waits unseen.
class Floats::Float final : public Node {
public:
    Float(Node& field, Vec2 feet, float over, FloatMotion motion, int figure)
        : m_field(field),
          m_feet(feet),
          m_over(over),
          m_feetSeen(feet + Vec2{0, over}),
          m_motion(motion),
          m_figure(figure) {
        setName("Float");
        setUpdateEnabled(true);
    }

    /// Takes the space of its content, which has been added.
    void measure() {
        m_places.reset();
        m_content = Rect{};
        for (const Node* child : children()) {
            m_content = m_content.empty() ? child->boundingBox() : m_content.united(child->boundingBox());
        }
    }

    /// The point over its feet that it starts from, now, in its layer's space.
    Vec2 feet() const {
        const auto layer = parent();
        if (!m_field || !layer) return m_feetSeen;
        return feetRaisedBy(m_over);
    }
    /// That much higher in the space of the field.
    Vec2 feetRaisedBy(float height) const {
        const auto layer = parent();
        if (!m_field || !layer || m_field.is(*layer)) return m_feet + Vec2{0, height};
        return layer->toLocal(m_field->toWorld(m_feet + Vec2{0, height}));
    }

    /// Its boxes over its life, were it to start at its feet and go this way.
    FloatSweep sweep(FloatMotion motion) const { return sweepFrom(feet(), motion, 0); }
    /// Where it goes from now on; nothing while it waits.
    FloatSweep sweep() const {
        if (m_waiting) return {};
        return sweepFrom(startAt(feet() + m_lift, m_reach, m_room), m_motion, m_age);
    }

    /// Where it may start, in the order of preference, and what it keeps clear of there.
    void offer(std::vector<Place> places, std::vector<FloatMotion> ways, std::vector<Rect> plates, const Rect& room) {
        m_offered = std::move(places);
        m_places.reset();
        m_ways = std::move(ways);
        m_plates = std::move(plates);
        m_room = room;
    }
    /// Starts at the first place that is clean now, unless another of its unit waits before it; else it waits.
    void launch() {
        if (waitingAhead()) return wait();
        if (!startWhereClean()) wait();
    }

    void setTotal(Total total) { m_total = total; }
    /// Adds to the number that it shows, where its way stays clean with the longer text.
    bool add(int64_t amount);

    void start(Vec2 lift, FloatMotion motion, const Rect& room) {
        m_room = room;
        m_lift = lift;
        m_motion = motion;
        m_reach = reachOf(motion);
        pose();
        requestPrepare();
    }

protected:
    void update(float dt) override {
        if (m_waiting) return waitForRoom(dt);
        m_age += dt;
        if (m_age >= m_motion.life()) return removeFromParent();
        pose();
        // The field may still move or shake in this frame, after the floats have been stepped.
        requestPrepare();
    }
    void prepare() override {
        if (!m_waiting) pose();
    }

private:
    void wait() {
        m_waiting = true;
        setVisible(false);
    }

    const Float* waitingAhead() const {
        for (const Node* node : parent()->children()) {
            if (node == this) return nullptr;
            const auto* other = dynamic_cast<const Float*>(node);
            if (other && other->m_waiting && other->m_figure == m_figure) return other;
        }
        return nullptr;
    }

    void waitForRoom(float dt) {
        m_waited += dt;
        if (m_waited > kLongestWait) return giveUp();
        if (!waitingAhead()) launch();
    }

    bool startWhereClean() {
        // While it waits, its places are weighed again only when the field has moved it.
        const Vec2 from = feet();
        if (!m_places || from != m_placesFrom) {
            m_places.emplace(placesFrom(from));
            m_placesFrom = from;
        }
        const std::optional<size_t> pick = m_places->firstClean(othersSweeps());
        if (!pick) return false;
        m_waiting = false;
        setVisible(true);
        start(m_offered[*pick].lift, m_ways[m_offered[*pick].way], m_room);
        return true;
    }

    std::vector<FloatSweep> othersSweeps() const {
        std::vector<FloatSweep> others;
        for (const Node* node : parent()->children()) {
            const auto* other = dynamic_cast<const Float*>(node);
            if (other && other != this && !other->m_waiting) others.push_back(other->sweep());
        }
        return others;
    }

    /// A number that has waited its longest shows smaller where that is clean, or else adds itself to its unit's
    /// running total: the one that is showing, or else the next one that waits. Anything else goes unseen.
    void giveUp() {
        if (m_total && (startSmaller() || joinTotal())) return;
        removeFromParent();
    }
    bool startSmaller() {
        std::vector<FloatMotion> full = m_ways;
        for (FloatMotion& way : m_ways) way = way.scaled(kSmallerNumber);
        m_places.reset();
        if (startWhereClean()) return true;
        m_ways = std::move(full);
        m_places.reset();
        return false;
    }
    bool joinTotal() {
        Float* behind = nullptr;
        for (Node* node : parent()->children()) {
            auto* other = dynamic_cast<Float*>(node);
            if (!other || other == this || !other->countsWith(*this)) continue;
            if (!other->m_waiting && other->add(m_total->amount)) return leave();
            if (other->m_waiting && !behind && other->isBehind(*this)) behind = other;
        }
        if (!behind) return false;
        behind->absorb(m_total->amount);
        return leave();
    }
    /// A number of the same unit, font and sign.
    bool countsWith(const Float& other) const {
        return m_total && other.m_total && m_figure == other.m_figure && m_total->font == other.m_total->font &&
               m_total->signedPlus == other.m_total->signedPlus;
    }
    bool isBehind(const Float& other) const {
        for (const Node* node : parent()->children()) {
            if (node == &other) return true;
            if (node == this) return false;
        }
        return false;
    }
    bool leave() {
        removeFromParent();
        return true;
    }
    void absorb(int64_t amount) {
        m_total->amount = saturatingAdd(m_total->amount, amount);
        showTotal();
    }
    void showTotal() {
        const std::string text =
            m_total->signedPlus ? fmt::format("+{}", m_total->amount) : std::to_string(m_total->amount);
        for (Node* child : children()) {
            if (auto* digits = dynamic_cast<DigitLabel*>(child)) digits->setText(text);
        }
        measure();
    }

    /// Its places from `from`: each way's boxes once from the feet, which a place only moves.
    FloatPlaces placesFrom(Vec2 from) const {
        std::vector<FloatSweep> fromTheFeet;
        std::vector<std::pair<float, float>> reach;
        fromTheFeet.reserve(m_ways.size());
        for (const FloatMotion& way : m_ways) {
            reach.push_back(reachOfBoxes(fromTheFeet.emplace_back(sweep(way)), from));
        }
        std::vector<FloatPlaces::Candidate> candidates;
        candidates.reserve(m_offered.size());
        for (const Place& place : m_offered) {
            const auto [left, right] = reach[place.way];
            const Vec2 start = from + place.lift;
            candidates.push_back(
                {place.way, place.lift + Vec2{shiftIntoRoom(start.x + left, start.x + right, m_room), 0}});
        }
        return {std::move(fromTheFeet), std::move(candidates), m_plates, m_room};
    }

    FloatSweep sweepFrom(Vec2 start, FloatMotion motion, float fromAge) const {
        FloatSweep boxes;
        boxes.reserve(static_cast<size_t>(std::max(motion.life() - fromAge, 0.f) / kFloatSample) + 1);
        for (float age = fromAge; age < motion.life(); age += kFloatSample) boxes.push_back(boxAt(start, motion, age));
        return boxes;
    }

    Rect boxAt(Vec2 start, FloatMotion motion, float age) const {
        const float scale = motion.scaleAt(age);
        return Affine::placing(start + motion.offsetAt(age), {scale, scale}, 0, size().at(anchor())).bounds(m_content);
    }

    /// How far left and right of its start it goes over its life.
    std::pair<float, float> reachOf(FloatMotion motion) const {
        float left = std::numeric_limits<float>::max();
        float right = std::numeric_limits<float>::lowest();
        for (float age = 0; age < motion.life(); age += kFloatSample) {
            const Rect box = boxAt({}, motion, age);
            left = std::min(left, box.x);
            right = std::max(right, box.right());
        }
        return {left, right};
    }

    /// Moved across as far as keeps the whole of its way inside the room.
    static Vec2 startAt(Vec2 start, std::pair<float, float> reach, const Rect& room) {
        return start + Vec2{shiftIntoRoom(start.x + reach.first, start.x + reach.second, room), 0};
    }

    void pose() {
        const float scale = m_motion.scaleAt(m_age);
        m_feetSeen = feet();
        setPosition(startAt(m_feetSeen + m_lift, m_reach, m_room) + m_motion.offsetAt(m_age));
        setScale(scale);
        setOpacity(m_motion.opacityAt(m_age));
    }

    Handle<Node> m_field;
    Vec2 m_feet;
    float m_over;
    Vec2 m_feetSeen;  // in the layer's space, for when the field has gone
    FloatMotion m_motion;
    int m_figure;
    std::optional<Total> m_total;
    Vec2 m_lift;
    Rect m_content;
    Rect m_room;
    std::pair<float, float> m_reach;
    float m_age = 0;
    std::vector<Place> m_offered;
    std::vector<FloatMotion> m_ways;
    std::optional<FloatPlaces> m_places;
    Vec2 m_placesFrom;
    std::vector<Rect> m_plates;
    bool m_waiting = false;
    float m_waited = 0;
};

bool Floats::Float::add(int64_t amount) {
    // Late in its life it would barely be read.
    if (m_age > m_motion.life() / 2) return false;
    const Total before = *m_total;
    absorb(amount);
    if (timesInTheWay(sweep(), othersSweeps(), m_plates, m_room, 1) == 0) return true;
    m_total = before;
    showTotal();
    return false;
}

void riseAndVanish(Node& node, FloatScales scales) {
    node.setScale(scales.start);
    node.runAction(act::sequence(act::scaleTo(0.2f, scales.peak), act::delay(0.12f), act::scaleTo(0.07f, scales.end),
                                 act::delay(0.1f),
                                 act::spawn(act::fadeOut(0.4f), act::sequence(act::delay(0.21f), act::removeSelf()))));
    node.runAction(act::sequence(act::delay(kMoveDelay), act::moveBy(0.88f, {0, 150})));
}

Rect Floats::room() const {
    const Size frame = Director::current().visibleSize();
    Rect seen = Rect::between(m_layer.toLocal({0, 0}), m_layer.toLocal({frame.width, frame.height}));
    // The home's title bar is drawn over the battle: floats stay below its band.
    if (const std::optional<float> bar = titleBarBottom(m_layer)) {
        const float below = m_layer.toLocal({0, *bar}).y;
        if (below > seen.y && below < seen.top()) seen.height = below - seen.y;
    }
    if (m_ceiling) {
        const float below = m_layer.toLocal({0, *m_ceiling}).y;
        if (below > seen.y && below < seen.top()) seen.height = below - seen.y;
    }
    return inset(seen, kEdgeRoom);
}

Floats::Float& Floats::makeFloat(FloatMotion motion, float contentHeight, float over) const {
    Float& holder = create<Float>(m_field, m_feet, over, motion, m_figure);
    holder.setSize({m_unit.width, contentHeight});
    holder.setAnchor(kAnchorCenter);
    m_layer.addChild(holder, kFloatOrder);
    return holder;
}

Floats::Float& Floats::holding(Node& content, FloatMotion motion, float over) const {
    Float& holder = makeFloat(motion, content.height(), over);
    content.setPosition({m_unit.width / 2, 0});
    holder.addChild(content);
    return holder;
}

void Floats::launch(Float& holder, std::span<const Place> places, std::span<const FloatMotion> ways,
                    std::vector<Rect> keepOff) const {
    holder.offer({places.begin(), places.end()}, {ways.begin(), ways.end()}, std::move(keepOff), room());
    holder.launch();
}

void Floats::launchOverThePlate(Float& holder, std::span<const FloatMotion> motions) const {
    holder.measure();
    const Rect room = this->room();
    const FloatSweep atTheFeet = holder.sweep(motions.front());
    if (atTheFeet.empty()) return holder.start({}, motions.front(), room);
    float lowest = atTheFeet.front().y;
    float tallest = 0;
    for (const Rect& box : atTheFeet) lowest = std::min(lowest, box.y), tallest = std::max(tallest, box.height);

    // Near an edge, the way that needs the smaller move to stay inside the frame comes first.
    std::vector<FloatMotion> ways(motions.begin(), motions.end());
    const auto shiftOf = [&](const FloatMotion& way) {
        const auto [left, right] = reachOfBoxes(holder.sweep(way), holder.feet());
        return std::abs(shiftIntoRoom(holder.feet().x + left, holder.feet().x + right, room));
    };
    if (ways.size() > 1 && shiftOf(ways[1]) < shiftOf(ways[0])) std::swap(ways[0], ways[1]);
    const size_t fullWays = ways.size();
    for (const float share : kShorterRises) {
        for (size_t way = 0; way < fullWays; ++way) ways.push_back(ways[way].shortened(share));
    }

    // Its lowest point a gap over the plate, and each step as high as it and the gap again. Where a neighbour's
    // number or a plate of the lane above is in its way, it may stand to either side, or rise less of its way: the
    // nearest to its own place first.
    const float plateTop = holder.feet().y + m_plateHeight;
    const float first = plateTop - lowest + kFloatGap + 1;
    const float step = tallest + kFloatGap + 1;
    std::vector<std::pair<float, Place>> places;
    for (size_t place = 0; place < kNumberSteps; ++place) {
        for (const float across : kNumberAsides) {
            for (size_t way = 0; way < ways.size(); ++way) {
                const float up = step * static_cast<float>(place);
                const float cost = up + std::abs(across) + (1 - ways[way].reach()) * kShorterRiseCost;
                places.push_back({cost, {{across, first + up}, way}});
            }
        }
    }
    std::ranges::stable_sort(places, {}, &std::pair<float, Place>::first);
    std::vector<Place> ordered;
    ordered.reserve(places.size());
    for (const auto& [cost, place] : places) ordered.push_back(place);
    launch(holder, ordered, ways, m_plates);
}

void Floats::number(int64_t amount, int font, bool signedPlus, std::span<const FloatMotion> ways) const {
    const Total total{amount, font, signedPlus};
    Float& holder = holding(digits(font, signedPlus ? fmt::format("+{}", amount) : std::to_string(amount)),
                            ways.front(), m_unit.height);
    holder.setTotal(total);
    launchOverThePlate(holder, ways);
}

void Floats::damage(int64_t number, int font, float baseScale) const {
    const float side = Random::current().real() > 0.5 ? -1.f : 1.f;
    const std::array ways{FloatMotion::tumbling(baseScale, side), FloatMotion::tumbling(baseScale, -side)};
    this->number(number, font, false, ways);
}

void Floats::heal(int64_t number) const {
    const std::array ways{FloatMotion::rising(kNumberScale)};
    this->number(number, kHealFont, true, ways);
}

void Floats::flag(const FlagFloat& flag) const {
    const std::array ways{FloatMotion::rising(1)};
    if (flag.image.empty()) return number(flag.number.value_or(0), flag.font, false, ways);
    if (!Textures::current().hasPicture(flag.image)) return logWarning("no picture {} for a hit flag", flag.image);

    Sprite& image = create<Sprite>(flag.image);
    if (!flag.number) return launchOverThePlate(holding(image, ways.front(), m_unit.height), ways);

    DigitLabel& number = digits(flag.font, std::to_string(*flag.number));
    const float seam = image.width() - number.width();
    image.setAnchor({1, 0});
    image.setPosition({seam, 0});
    number.setAnchor({0, 0});
    number.setPosition({seam, flag.raisedNumber ? image.height() / 2 + 10 : -8});
    Float& holder = makeFloat(ways.front(), std::max(image.height(), number.height()), m_unit.height);
    holder.addChild(image);
    holder.addChild(number);
    launchOverThePlate(holder, ways);
}

void Floats::warmWord(std::string_view text, BuffTone tone) {
    TextMesh::warm(text, wordStyle(tone));
}

void Floats::buffText(std::string_view text, BuffTone tone) const {
    Label& label = create<Label>(text, wordStyle(tone));
    label.setAnchor({0.5f, 0});
    std::vector<FloatMotion> ways;
    for (const float scale : kWordScales) ways.push_back(FloatMotion::word(scale));
    Float& holder = holding(label, ways.front(), 0);
    holder.measure();

    // At the feet, as low as its middle on them or a step over them, to either side, beside the figure, or smaller:
    // the nearest at its full size first. Wherever it goes, its middle stays over the feet, and it keeps off the
    // faces as off the plates, so that a lineup that gains a buff at once stays known.
    const float low = label.height() / 2;
    const float feet = holder.feetRaisedBy(0).y;
    std::vector<std::pair<float, Place>> places;
    for (size_t way = 0; way < ways.size(); ++way) {
        const FloatSweep atTheFeet = holder.sweep(ways[way]);
        const float cost = kSmallerWordCost * static_cast<float>(way);
        const float beside = (m_unit.width + label.width() * kWordScales[way]) / 2 + kFloatGap;
        std::vector<float> asides(kWordAsides.begin(), kWordAsides.end());
        // Beside the figure, over the ground between the lanes, only while the plates keep their places: the
        // camera's moves shift them against the figures.
        if (!m_fieldMoving) asides.insert(asides.end(), {beside, -beside});
        for (const float step : kWordSteps) {
            const float lift = low + step;
            if (!std::ranges::all_of(atTheFeet, [&](const Rect& box) { return box.center().y + lift >= feet; }))
                continue;
            for (const float across : asides)
                places.push_back({cost + std::abs(step) + std::abs(across), {{across, lift}, way}});
        }
    }
    if (places.empty()) places.push_back({0, {{0, low}, 0}});
    std::ranges::stable_sort(places, {}, &std::pair<float, Place>::first);
    std::vector<Place> ordered;
    for (const auto& [cost, place] : places) ordered.push_back(place);
    std::vector<Rect> keepOff = m_plates;
    keepOff.insert(keepOff.end(), m_faces.begin(), m_faces.end());
    launch(holder, ordered, ways, std::move(keepOff));
}

}  // namespace tarn
