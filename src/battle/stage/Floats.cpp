#include "battle/stage/Floats.h"

#include "base/Log.h"
#include "base/Random.h"
#include "engine/actions/Action.h"
#include "engine/render/Textures.h"
#include "engine/scene/Sprite.h"
#include "engine/widgets/DigitLabel.h"
#include "engine/widgets/Label.h"
#include "screens/text/FontFiles.h"

namespace tarn {
namespace {

constexpr int kFloatOrder = 10'000'000;
constexpr float kMoveDelay = 0.22f;
constexpr float kChestShare = 0.35f;  // of the height over the feet, where a status word starts

DigitLabel& digits(int font, std::string_view text) {
    return create<DigitLabel>(fmt::format("res/fnt/fight_{}.png", font), text);
}

/// The node goes before its fade has ended.
Action popAndVanish(Node& node, FloatScales scales, float secondsToPeak) {
    node.setScale(scales.start);
    return act::sequence(act::scaleTo(secondsToPeak, scales.peak), act::delay(0.12f), act::scaleTo(0.07f, scales.end),
                         act::delay(0.1f),
                         act::spawn(act::fadeOut(0.4f), act::sequence(act::delay(0.21f), act::removeSelf())));
}

void rise(Node& node, float baseScale) {
    const float start = 0.6f * baseScale;
    riseAndVanish(node, {start, 1.1f * start, start});
}

constexpr float kTumbleSide = 100;
constexpr float kEdgeRoom = 8;

void tumble(Node& node, float baseScale, float contentWidth, float layerWidth) {
    const float start = 0.7f * baseScale;
    float side = Random::current().real() > 0.5 ? -kTumbleSide : kTumbleSide;
    const float halfWidth = contentWidth * start / 2;
    if (node.position().x - kTumbleSide - halfWidth < kEdgeRoom) side = kTumbleSide;
    if (layerWidth > 0 && node.position().x + kTumbleSide + halfWidth > layerWidth - kEdgeRoom) side = -kTumbleSide;
    node.runAction(popAndVanish(node, {start, 0.7f * start, 0.7f * start}, 0.1f));
    node.runAction(act::sequence(act::delay(kMoveDelay), act::bezierBy(0.58f, {0, 100}, {side, 100}, {side, -200})));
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
constexpr float kWordRise = 22;  // all that it rises before it has gone
/// How far a status word may step down from the chest, or up, to keep clear of the plates.
constexpr std::array kWordSteps{0.f, -14.f, -28.f, -42.f, 14.f, 28.f};

}  // namespace

void riseAndVanish(Node& node, FloatScales scales) {
    node.runAction(popAndVanish(node, scales, 0.2f));
    node.runAction(act::sequence(act::delay(kMoveDelay), act::moveBy(0.88f, {0, 150})));
}

Node& Floats::placeHolder(float contentHeight, Height height) const {
    Node& holder = create<Node>();
    holder.setName("Float");
    holder.setSize({m_unit.width, contentHeight});
    holder.setAnchor(kAnchorCenter);
    // Over the body a number starts clear of the plate: it is drawn at about half its size.
    const float lift = height == Height::AtTheFeet ? contentHeight / 2 : m_unit.height + contentHeight * 0.3f;
    holder.setPosition(m_feet + Vec2{0, lift});
    m_layer.addChild(holder, kFloatOrder);
    return holder;
}

Node& Floats::place(Node& content, Height height) const {
    Node& holder = placeHolder(content.height(), height);
    content.setPosition({m_unit.width / 2, 0});
    holder.addChild(content);
    return holder;
}

void Floats::damage(int64_t number, int font, float baseScale) const {
    DigitLabel& label = digits(font, std::to_string(number));
    const float width = label.width();
    tumble(place(label), baseScale, width, m_layer.width());
}

void Floats::heal(int64_t number) const {
    rise(place(digits(kHealFont, fmt::format("+{}", number))), kNumberScale);
}

void Floats::flag(const FlagFloat& flag) const {
    if (flag.image.empty()) return rise(place(digits(flag.font, std::to_string(flag.number.value_or(0)))), 1);
    if (!Textures::current().hasPicture(flag.image)) return logWarning("no picture {} for a hit flag", flag.image);

    Sprite& image = create<Sprite>(flag.image);
    if (!flag.number) return rise(place(image), 1);

    DigitLabel& number = digits(flag.font, std::to_string(*flag.number));
    const float seam = image.width() - number.width();
    image.setAnchor({1, 0});
    image.setPosition({seam, 0});
    number.setAnchor({0, 0});
    number.setPosition({seam, flag.raisedNumber ? image.height() / 2 + 10 : -8});
    Node& holder = placeHolder(std::max(image.height(), number.height()), Height::OverTheBody);
    holder.addChild(image);
    holder.addChild(number);
    rise(holder, 1);
}

void Floats::buffText(std::string_view text, BuffTone tone, std::span<const Rect> plates) const {
    const WordLook look = lookOf(tone);
    Label& label = create<Label>(text);
    label.setFont(kTitleFont);
    label.setFontSize(kWordSize);
    label.setTextColor(look.fill);
    label.setOutline(look.rim, kWordRim);
    label.setShadow({0x10, 0x06, 0x0c, 0xa0}, {0, -2});
    label.setAnchor({0.5f, 0});
    Node& holder = placeHolder(label.height(), Height::AtTheFeet);
    const Vec2 chest = holder.position() + Vec2{0, m_unit.height * kChestShare};
    // Where it stands, over the whole of its rise, it covers no plate; it stays over the feet.
    const auto clear = [&](float step) {
        const Vec2 at = chest + Vec2{0, step};
        const Rect box{at.x - label.width() / 2, at.y - label.height() / 2, label.width(), label.height() + kWordRise};
        return box.y >= m_feet.y &&
               std::ranges::none_of(plates, [&box](const Rect& plate) { return plate.intersects(box); });
    };
    const auto step = std::ranges::find_if(kWordSteps, clear);
    holder.setPosition(chest + Vec2{0, step == kWordSteps.end() ? 0 : *step});
    label.setPosition({m_unit.width / 2, 0});
    holder.addChild(label);
    holder.setScale(0.6f);
    holder.runAction(act::sequence(act::scaleTo(0.12f, 1.12f).eased(Ease::BackOut), act::scaleTo(0.08f, 1),
                                   act::delay(0.6f), act::spawn(act::fadeOut(0.3f), act::moveBy(0.3f, {0, 8})),
                                   act::removeSelf()));
    holder.runAction(act::moveBy(0.5f, {0, kWordRise - 8}).eased(Ease::SineOut));
}

}  // namespace tarn
