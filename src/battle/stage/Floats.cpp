/*
 * Builds the nodes of floating numbers, pictures and words and sets them going. The content is
 * made first, then wrapped in a holder that is placed over the unit or at its feet, and two
 * actions run side by side on that holder: one scales and fades it and at last removes it, the
 * other moves it. Nothing here keeps hold of a float once it has started, so the removal step in
 * its own scaling sequence is what ends it.
 */
#include "battle/stage/Floats.h"

#include "base/Log.h"
#include "base/Random.h"
#include "engine/actions/Action.h"
#include "engine/render/Textures.h"
#include "engine/scene/Sprite.h"
#include "engine/text/TextMesh.h"
#include "engine/widgets/DigitLabel.h"
#include "engine/widgets/Label.h"
#include "screens/text/FontFiles.h"

namespace tarn {
namespace {

constexpr int kFloatOrder = 10'000'000;
// Longer than either pop (0.2 s rising, 0.1 s tumbling), so a number reaches its peak in place
// before it starts to move.
constexpr float kMoveDelay = 0.22f;
constexpr std::string_view kWordBand = "res/icon/UIFight/atg_bg.png";
constexpr float kWordSize = 32;
constexpr float kWordOutline = 1;
/// The word stands this far into its band's foot.
constexpr float kWordDrop = -4;

DigitLabel& digits(int font, std::string_view text) {
    return create<DigitLabel>(fmt::format("res/fnt/fight_{}.png", font), text);
}

/// Through its steps to `peak`, held, to `end`, held, and a fade that it does not see the end of.
Action popAndVanish(Node& node, FloatScales scales, float secondsToPeak) {
    node.setScale(scales.start);
    // With 0.2 s to the peak the steps take 0.2 + 0.12 + 0.07 + 0.1 = 0.49 s, and the removal 0.21
    // s into the fade comes at 0.7 s. With 0.1 s it comes at 0.6 s.
    return act::sequence(act::scaleTo(secondsToPeak, scales.peak), act::delay(0.12f), act::scaleTo(0.07f, scales.end),
                         act::delay(0.1f),
                         act::spawn(act::fadeOut(0.4f), act::sequence(act::delay(0.21f), act::removeSelf())));
}

void rise(Node& node, float baseScale) {
    // A heal's base of 0.8 gives a start and end of 0.48 and a peak of 0.528.
    const float start = 0.6f * baseScale;
    riseAndVanish(node, {start, 1.1f * start, start});
}

// Shared by buffText and warmWord: glyphs warmed in another style would not be the ones the word
// needs.
TextStyle wordStyle(BuffTone tone) {
    return {.font = std::string(kBodyFont),
            .size = kWordSize,
            .color = buffWordColour(tone).value_or(TextStyle{}.color),
            .outline = {kBlack, kWordOutline}};
}

}  // namespace

void riseAndVanish(Node& node, FloatScales scales) {
    node.runAction(popAndVanish(node, scales, 0.2f));
    // The move would last until 0.22 + 0.88 = 1.1 s; the removal at 0.7 s cuts it after 0.48 s.
    node.runAction(act::sequence(act::delay(kMoveDelay), act::moveBy(0.88f, {0, 150})));
}

void tumbleAndVanish(Node& node, float baseScale) {
    const float start = 0.7f * baseScale;
    const float side = Random::current().real() > 0.5 ? -100 : 100;
    // Peak and end are equal, so at a base of 0.8 the number goes from 0.56 to 0.392 and stays
    // there.
    node.runAction(popAndVanish(node, {start, 0.7f * start, 0.7f * start}, 0.1f));
    node.runAction(act::sequence(act::delay(kMoveDelay), act::bezierBy(0.58f, {0, 100}, {side, 100}, {side, -200})));
}

std::optional<Color> buffWordColour(BuffTone tone) {
    switch (tone) {
        case BuffTone::Neutral: return Color{0xe0, 0xd8, 0x53};
        case BuffTone::Gain: return Color{0x55, 0xdd, 0x6f};
        case BuffTone::Loss: return Color{0xcf, 0xcf, 0xcf};
    }
    return std::nullopt;
}

Node& Floats::placeHolder(float contentHeight, Height height) const {
    Node& holder = create<Node>();
    holder.setName("Float");
    holder.setSize({m_unit.width, contentHeight});
    holder.setAnchor(kAnchorCenter);
    // The holder is anchored at its centre. For content 40 high on a unit 200 high, the centre is
    // 20 above the feet or 100 + 40 = 140 above them.
    const float lift = height == Height::AtTheFeet ? contentHeight / 2 : m_unit.height / 2 + contentHeight;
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
    tumbleAndVanish(place(digits(font, std::to_string(number))), baseScale);
}

void Floats::heal(int64_t number) const {
    rise(place(digits(kHealFont, fmt::format("+{}", number))), kNumberScale);
}

void Floats::flag(const FlagFloat& flag) const {
    if (flag.image.empty()) return rise(place(digits(flag.font, std::to_string(flag.number.value_or(0)))), 1);
    // Tested before any node is created, so a missing picture leaves nothing behind.
    if (!Textures::current().hasPicture(flag.image)) return logWarning("no picture {} for a hit flag", flag.image);

    Sprite& image = create<Sprite>(flag.image);
    if (!flag.number) return rise(place(image), 1);

    DigitLabel& number = digits(flag.font, std::to_string(*flag.number));
    // The x where the picture ends and the number begins. A picture 80 wide with a number 50 wide
    // puts it at 30: the picture covers -50 to 30 and the number 30 to 80.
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

void Floats::warmWord(std::string_view text, BuffTone tone) {
    TextMesh::warm(text, wordStyle(tone));
}

void Floats::buffText(std::string_view text, BuffTone tone) const {
    Sprite& band = create<Sprite>(kWordBand);
    band.setAnchor({0.5f, 0});
    Label& label = band.add<Label>(text, wordStyle(tone));
    label.setAnchor({0.5f, 0});
    label.setPosition({band.width() / 2, kWordDrop});
    rise(place(band, Height::AtTheFeet), 1);
}

}  // namespace tarn
