/*
 * Builds small scenes, renders them to bitmaps and compares pixels, draw calls, uploaded bytes and
 * the texture cache's state with what is expected. The Render tests share a fixture that supplies
 * a red and a blue picture of 100 by 100, and reach the engine through its textures, its draw list
 * and its renderer. PngMaker writes PNG files by hand, so that the quick decoder can be held
 * against independent arithmetic and against the general decoder. Several tests compare two ways
 * of drawing the same scene, and guard the comparison with a check that the two ways did differ.
 * The last tests use texture pages and draw lists directly, without a scene.
 */
#include <algorithm>
#include <cmath>
#include <random>

#include <fmt/ranges.h>

#include "engine/actions/Action.h"
#include "engine/render/PngRows.h"
#include "engine/render/TexturePages.h"
#include "engine/scene/MaskNode.h"
#include "engine/scene/Shapes.h"
#include "engine/scene/Sprite.h"
#include "tests/engine/EngineFixture.h"

namespace tarn {
namespace {
using testing::ElementsAre;
using testing::HasSubstr;

constexpr Color kRed = Color::rgb(0xff0000);
constexpr Color kBlue = Color::rgb(0x0000ff);

// Matches a colour whose red, green and blue each lie within two levels of the wanted ones, which
// leaves room for rounding in blending. Alpha is not compared, so Near(0) accepts black of any
// opacity.
MATCHER_P(Near, rgb, "") {
    const Color wanted = Color::rgb(rgb);
    *result_listener << fmt::format("is {:02x}{:02x}{:02x}", arg.r, arg.g, arg.b);
    // The differences are taken as int, so a channel below the wanted one gives a small negative
    // number and not a wrapped byte.
    return std::abs(arg.r - wanted.r) <= 2 && std::abs(arg.g - wanted.g) <= 2 && std::abs(arg.b - wanted.b) <= 2;
}

// Positions in these tests are sprite centres: a 100 by 100 picture put at (100, 100) covers 50 to
// 150 on both axes. The expected colours below rest on that.
struct Render : test::EngineFixture {
    Render() {
        addPicture("res/red.png", 100, 100, kRed);
        addPicture("res/blue.png", 100, 100, kBlue);
    }
    // Returns the sprite itself, so that a test can chain a setter or use it as the parent of the
    // next one.
    Sprite& put(Node& parent, std::string_view picture, Vec2 position) {
        auto& sprite = parent.add<Sprite>(picture);
        sprite.setPosition(position);
        return sprite;
    }
    /// The next decode, in a worker's order, brings `decoded`, and `waiting` still waits behind it.
    void expectDecodedNext(const Picture& decoded, const Picture& waiting) {
        // A failed ASSERT leaves only this helper; the test that called it goes on with its next
        // line.
        ASSERT_TRUE(engine.textures.decodeNext());
        EXPECT_FALSE(decoded.texture->isArriving());
        EXPECT_TRUE(waiting.texture->isArriving());
    }
};

// Eight quads of mixed blending, greying, opacity and depth are laid so that each sampled point
// shows one effect, and are then required to cost a single draw.
TEST_F(Render, BlendingGreyingAndOrderShareOneDrawCall) {
    put(scene(), "res/red.png", {100, 100});
    put(scene(), "res/blue.png", {100, 100}).setBlend(Blend::Additive);
    put(scene(), "res/red.png", {300, 100}).setGrey(true);
    Node& faded = scene().add<Node>();
    faded.setOpacity(128);
    put(faded, "res/red.png", {500, 100});
    // The higher global Z draws this blue after the red added next at the same place, so blue is
    // what shows there.
    put(scene(), "res/blue.png", {100, 300}).setGlobalZ(1);
    put(scene(), "res/red.png", {100, 300});
    // A child's position counts from its parent's bottom-left corner, so (50, 50) is the centre of
    // the red parent. The local Z of -1 puts the child behind that parent, and red is expected.
    put(put(scene(), "res/red.png", {300, 300}), "res/blue.png", {50, 50}).setLocalZ(-1);

    const Bitmap frame = render();
    EXPECT_THAT(colorAt(frame, {100, 100}), Near(0xff00ff));
    // Grey follows perceived brightness: pure red weighs about 0.299, and 0.299 * 255 is 76, or
    // 0x4c, in all three channels.
    EXPECT_THAT(colorAt(frame, {300, 100}), Near(0x4c4c4c));
    // An opacity of 128 over the black background leaves about half of the red: 255 * 128 / 255 =
    // 128, or 0x80.
    EXPECT_THAT(colorAt(frame, {500, 100}), Near(0x800000));
    EXPECT_THAT(colorAt(frame, {100, 300}), Near(0x0000ff));
    EXPECT_THAT(colorAt(frame, {300, 300}), Near(0xff0000));
    EXPECT_EQ(drawList.drawCalls(), 1);
}

TEST_F(Render, AFlippedSpriteStaysFlippedWhenItsPictureChanges) {
    Sprite& sprite = put(scene(), "res/red.png", {100, 100});
    sprite.setFlipped(true, false);
    sprite.setPicture("res/blue.png");
    EXPECT_THAT(colorAt(render(), {100, 100}), Near(0x0000ff));
    // The draw list still holds the quads of the frame just rendered, and the sprite's quad is its
    // last. Corner 0 is the bottom left, 1 the bottom right and 3 the top left.
    const DrawList::Quad& quad = drawList.quads().back();
    EXPECT_GT(quad[0].uv.x, quad[1].uv.x);  // the left corners show the right edge
    EXPECT_GT(quad[0].uv.y, quad[3].uv.y);  // and the bottom ones still the bottom
}

TEST_F(Render, ReducedQualityCoarsensOnlyPicturesWithTransparency) {
    Textures::current().setFullQuality(false);
    // The second round draws over the sprites of the first at the same places. The flag is part of
    // each path, so that round meets new files and decodes them on a worker instead of finding
    // them cached.
    for (const bool inBackground : {false, true}) {
        if (inBackground) Textures::current().decodeInBackground(1);
        const std::string opaque = fmt::format("res/opaque{}.png", inBackground);
        const std::string glass = fmt::format("res/glass{}.png", inBackground);
        addPicture(opaque, 33, 33, Color::rgb(0x1a6fc4));
        // One level short of opaque is enough to count as transparency, while the picture still
        // looks solid when drawn.
        addPicture(glass, 33, 33, Color::rgb(0x1b70c5, 254));
        put(scene(), opaque, {100, 100});
        put(scene(), glass, {300, 100});
        const Bitmap frame = render();
        EXPECT_THAT(colorAt(frame, {100, 100}), Near(0x1a6fc4)) << inBackground;
        // Each channel lands on the nearest multiple of 17: 0x1b is 27, 27 / 17 = 1.59, which
        // rounds to 2, and 2 * 17 = 34 = 0x22. The shift of 7 levels is more than Near forgives,
        // so an unreduced picture would fail here.
        EXPECT_THAT(colorAt(frame, {300, 100}), Near(0x2277cc)) << inBackground;
    }
}

TEST_F(Render, PicturesDecodedInTheBackgroundHaveTheirSizeAtOnceAndArriveBeforeTheyAreDrawn) {
    Textures& textures = engine.textures;
    textures.decodeInBackground(0);  // nothing is decoded until it is waited for, so nothing here races
    // A sheet maps names to rectangles of left, top, width and height in the picture that shares
    // its path, here res/red.png.
    assets.files["res/red.sheet"] = R"({"frames": {"dot.png": [0, 0, 50, 50]}})";
    int arrivals = 0;
    {
        const Textures::Watch watch;
        const Sprite& whole = put(scene(), "res/red.png", {100, 100});
        textures.loadSheet("res/red.sheet");
        put(scene(), "dot.png", {300, 100});
        EXPECT_EQ(whole.size(), (Size{100, 100}));
        ASSERT_EQ(watch.arriving().size(), 1);  // the file and its sheet share a texture
        EXPECT_TRUE(watch.arriving()[0]->isArriving());
        // The callback is registered while the texture still waits, and the watch ends right
        // after. It must fire later without the watch.
        textures.whenArrived(watch.arriving(), [&] { ++arrivals; });
    }
    step();
    // A step alone decodes nothing here, so the callback has to stay silent until something needs
    // the pixels.
    EXPECT_EQ(arrivals, 0);

    // The renderer waits for what it must draw, rather than draw it without its pixels.
    const Bitmap frame = render();
    EXPECT_THAT(colorAt(frame, {100, 100}), Near(0xff0000));
    EXPECT_THAT(colorAt(frame, {300, 100}), Near(0xff0000));
    step();
    // Rendering forced the decode, and by the end of the following step the callback has run, once
    // for the one shared texture.
    EXPECT_EQ(arrivals, 1);

    test::ExpectedErrors errors;
    assets.files["res/cut.png"] = assets.files["res/blue.png"].substr(0, 60);  // a whole header, and no pixels
    const Picture cut = textures.picture("res/cut.png");
    // The size comes from the header alone, so layout can go ahead even though the pixels will
    // turn out to be missing.
    EXPECT_EQ(cut.size, (Size{100, 100}));
    textures.finishDecoding();
    // A failed decode also ends the arrival. If it did not, whatever waits for this texture would
    // wait for good.
    EXPECT_FALSE(cut.texture->isArriving());
    EXPECT_THAT(errors.messages, ElementsAre(HasSubstr("res/cut.png")));
    EXPECT_FALSE(textures.isDecoding());
}

/// A picture's header alone, declaring a size of `side` x `side`: enough for it to be kept ahead, as long as nothing
/// decodes it.
std::string headerOfSide(const std::string& png, uint32_t side) {
    // 33 bytes are the signature (8) and the whole header chunk: length (4), type (4), data (13)
    // and checksum (4).
    std::string header = png.substr(0, 33);
    // Width starts at byte 16 and height at byte 20, right after the signature, the chunk's length
    // and its type.
    for (const size_t at : {16, 20}) {
        // PNG numbers are big-endian: a side of 0x1234 is written as 00 00 12 34. The checksum
        // behind them is not recomputed, one more reason why these files serve only while nothing
        // decodes them.
        for (int i = 0; i < 4; ++i) header[at + i] = static_cast<char>(side >> (24 - 8 * i) & 0xff);
    }
    return header;
}

// Red and green are warmed first, then blue and green are asked for. The decodes must come out as
// blue, green, red: those wanted now in the order of asking, then what is left of the warmed ones.
TEST_F(Render, PicturesWarmedAheadWaitBehindThoseWantedNowAndAreNotDecodedAgainWhenAsked) {
    Textures& textures = engine.textures;
    textures.decodeInBackground(0);  // decoded one at a time below, in the order that a worker would take them
    addPicture("res/green.png", 10, 10, Color::rgb(0x00ff00));
    // Later counts are taken relative to this one, so decodes begun earlier do not matter.
    const size_t before = textures.decodesStarted();
    // The result is the memory the picture takes at four bytes a pixel, 40000 for this one.
    EXPECT_EQ(textures.warmAhead("res/red.png"), 4u * 100 * 100);
    EXPECT_EQ(textures.warmAhead("res/green.png"), 4u * 10 * 10);
    EXPECT_EQ(textures.warmAhead("res/red.png"), 4u * 100 * 100);  // kept afresh, not decoded twice
    EXPECT_TRUE(textures.isWarmingAhead());
    const Picture blue = textures.picture("res/blue.png");
    const Picture green = textures.picture("res/green.png");  // wanted now: it goes before the red
    // Once asked for, a picture belongs to whoever holds it and no longer counts as kept ahead.
    EXPECT_FALSE(textures.isAhead("res/green.png"));
    // Three files, three decodes: the repeated warming of red and the request for the warmed green
    // started none.
    EXPECT_EQ(textures.decodesStarted(), before + 3);

    expectDecodedNext(blue, green);
    ASSERT_TRUE(textures.decodeNext());
    EXPECT_FALSE(green.texture->isArriving());
    // Blue and green are done, and red, which nobody has asked for yet, keeps the warming under
    // way.
    EXPECT_TRUE(textures.isWarmingAhead());
    ASSERT_TRUE(textures.decodeNext());
    EXPECT_FALSE(textures.isWarmingAhead());
    EXPECT_FALSE(textures.decodeNext());

    // The red one, asked for at last, is at hand.
    const Picture red = textures.picture("res/red.png");
    EXPECT_FALSE(red.texture->isArriving());
    EXPECT_EQ(textures.decodesStarted(), before + 3);
    // Green left the kept pictures when it was asked for, and red leaves them here, so nothing
    // remains to count.
    EXPECT_EQ(textures.aheadBytes(), 0u);
}

// Here the test itself holds the warmed pictures, where warmAhead leaves them in the cache's
// keeping. The order of decoding follows the same rule: blue, then green once it is asked for,
// then red.
TEST_F(Render, PicturesWarmedBehindWaitForThoseWantedNowAndGoFirstOnceAskedFor) {
    Textures& textures = engine.textures;
    textures.decodeInBackground(0);  // decoded one at a time below, in the order that a worker would take them
    addPicture("res/green.png", 10, 10, Color::rgb(0x00ff00));
    const Picture red = textures.warm("res/red.png", PictureDecoder::Priority::Ahead);
    const Picture green = textures.warm("res/green.png", PictureDecoder::Priority::Ahead);
    const Picture blue = textures.picture("res/blue.png");
    EXPECT_TRUE(textures.isWarmingAhead());
    EXPECT_EQ(textures.aheadBytes(), 0u);  // held by what warmed them, not kept for a later screen

    expectDecodedNext(blue, red);
    // The returned picture is dropped at once. The request alone moves green forward, while the
    // variable above keeps its texture alive.
    textures.picture("res/green.png");  // wanted now: it goes before the red, warmed earlier
    expectDecodedNext(green, red);
    ASSERT_TRUE(textures.decodeNext());
    EXPECT_FALSE(red.texture->isArriving());
    EXPECT_FALSE(textures.decodeNext());
}

// Covers both ways out of the kept pictures: being pushed out when room runs short, and ageing
// past the lifetime. Headers alone serve as files, so large sizes cost no memory for pixels.
TEST_F(Render, PicturesKeptAheadStayWithinTheirRoomAndGoWhenTheyAgeUnasked) {
    Textures& textures = engine.textures;
    textures.decodeInBackground(0);  // none of these is decoded: each goes before its turn
    // Two of them fit the room, three do not.
    const auto side = static_cast<uint32_t>(std::sqrt(0.4 * Textures::kAheadBytes / 4));
    const std::string& png = assets.files["res/red.png"];
    for (const char* name : {"res/big1.png", "res/big2.png", "res/big3.png"})
        assets.files[name] = headerOfSide(png, side);
    // Computed as size_t from the first factor on, so that large sides cannot overflow 32 bits.
    const size_t big = size_t{4} * side * side;

    EXPECT_EQ(textures.warmAhead("res/big1.png"), big);
    EXPECT_EQ(textures.warmAhead("res/big2.png"), big);
    EXPECT_EQ(textures.warmAhead("res/big1.png"), big);  // now the newer of the two
    // The second argument caps the room for this request. About 0.2 is left beside the first two
    // and the picture needs 0.4, so it is refused, and nothing of it may stay cached.
    EXPECT_EQ(textures.warmAhead("res/big3.png", Textures::kAheadBytes - 2 * big), std::nullopt);
    EXPECT_FALSE(textures.isCached("res/big3.png"));
    // Without the cap the picture gets in by pushing out the one asked for longest ago. That is
    // the second, since the first was asked for again just above.
    EXPECT_EQ(textures.warmAhead("res/big3.png"), big);
    EXPECT_LE(textures.aheadBytes(), Textures::kAheadBytes);
    EXPECT_FALSE(textures.isAhead("res/big2.png"));
    EXPECT_FALSE(textures.isCached("res/big2.png"));
    EXPECT_TRUE(textures.isAhead("res/big1.png"));
    EXPECT_TRUE(textures.isAhead("res/big3.png"));

    // Asked again halfway through its life, the third outlives the first.
    for (uint64_t frame = 0; frame < Textures::kAheadLifetimeFrames / 2; ++frame) textures.endFrame();
    textures.warmAhead("res/big3.png");
    // This runs half a lifetime and two frames more. With a lifetime of 600 frames, for instance,
    // the first picture reaches 300 + 302 = 602 and is gone, while the third, asked for again at
    // 300, is only 302 old.
    for (uint64_t frame = 0; frame <= Textures::kAheadLifetimeFrames / 2 + 1; ++frame) textures.endFrame();
    EXPECT_FALSE(textures.isCached("res/big1.png"));
    EXPECT_TRUE(textures.isAhead("res/big3.png"));
    for (uint64_t frame = 0; frame < Textures::kAheadLifetimeFrames; ++frame) textures.endFrame();
    EXPECT_FALSE(textures.isCached("res/big3.png"));
    EXPECT_EQ(textures.aheadBytes(), 0u);
    // Pictures dropped before their turn must take their pending decodes with them, or the
    // textures would seem busy for good.
    EXPECT_FALSE(textures.isDecoding());
}

TEST_F(Render, OnlyPicturesAskedForOutsideAScreensOpeningAreLate) {
    Textures& textures = engine.textures;
    addPicture("res/green.png", 10, 10, Color::rgb(0x00ff00));
    addPicture("res/grey.png", 10, 10, Color::rgb(0x808080));
    {
        // What is asked for while a watch is open belongs to a screen's opening, so the red
        // picture is not reported as late.
        const Textures::Watch opening;
        textures.picture("res/red.png");
    }
    // Warming is not a request to show the picture, so blue is missing from the late ones too.
    textures.warm("res/blue.png");
    textures.picture("res/green.png");
    textures.picture("res/green.png");  // in memory now
    textures.picture("res/grey.png");
    Textures::LateDecodes late = textures.takeLateDecodes();
    EXPECT_THAT(late.paths, ElementsAre("res/green.png", "res/grey.png"));
    EXPECT_EQ(late.count, 2u);
    EXPECT_GT(late.seconds, 0);
    // Taking the late decodes clears them, so each is reported once.
    EXPECT_EQ(textures.takeLateDecodes().count, 0u);

    // Where workers decode them, the frame that draws them tells.
    textures.decodeInBackground(0);
    addPicture("res/black.png", 10, 10, Color::rgb(0));
    textures.picture("res/black.png");
    // With background decoding on, asking no longer holds up the caller, and nothing has been
    // drawn yet, so there is no delay to report.
    EXPECT_EQ(textures.takeLateDecodes().count, 0u);
    textures.finishDecoding();
}

/// A PNG of eight-bit channels whose rows carry the filters given, one a row in turn, with its data stored
/// uncompressed.
struct PngMaker {
    // The pixels must hold width * height * channels bytes in rows from the top; make() reads them
    // without checking.
    uint32_t width = 0, height = 0;
    // Four channels are declared as colour with alpha, and any other count as plain colour, so 3
    // is the only other count that fits.
    uint8_t channels = 4;
    std::vector<uint8_t> pixels;  // straight
    // Row y takes entry y modulo the count, so the list must not be empty. The default five are
    // none, left, above, average and Paeth, in the order of their PNG numbers.
    std::vector<uint8_t> filters{0, 1, 2, 3, 4};
    // These two reach only the header. The data stays eight-bit and uninterlaced whatever they
    // say, which is enough to test how a decoder treats the declaration.
    uint8_t depth = 8, interlace = 0;
    std::string extraChunk;  // its type and data, put before the data

    // The CRC-32 that closes each PNG chunk, worked out bit by bit from the lowest. For the bytes
    // of "IEND" it gives 0xae426082, the end of ordinary PNG files.
    static uint32_t crc(std::string_view bytes) {
        uint32_t value = 0xffffffff;
        for (const char byte : bytes) {
            // The cast matters where char is signed: a byte of 0x80 or more would otherwise spread
            // ones over the upper 24 bits.
            value ^= static_cast<uint8_t>(byte);
            // Subtracting the lowest bit from 0 gives all ones or all zeros, so the polynomial is
            // mixed in only when the bit shifted out was set.
            for (int bit = 0; bit < 8; ++bit) value = value >> 1 ^ (0xedb88320 & (0 - (value & 1)));
        }
        return ~value;
    }
    // Four bytes, highest first, as PNG and zlib store numbers. The braces build the string from a
    // list of characters, so zero bytes are kept: 13 becomes 00 00 00 0d.
    static std::string word(uint32_t value) {
        return {static_cast<char>(value >> 24), static_cast<char>(value >> 16), static_cast<char>(value >> 8),
                static_cast<char>(value)};
    }
    // The length counts the data without the four letters of the type, while the checksum covers
    // both. The argument must therefore hold at least four bytes; "IEND" alone gives a length of
    // 0.
    static std::string chunk(std::string_view typeAndData) {
        return word(static_cast<uint32_t>(typeAndData.size() - 4)) + std::string(typeAndData) + word(crc(typeAndData));
    }
    // Picks whichever of left, above and above-left lies nearest to a + b - c, with ties going to
    // a, then b. For a = 8, b = 11, c = 10 the distances are 1, 2 and 1, so the result is 8;
    // breaking the tie the other way would give 10.
    static uint8_t paeth(int a, int b, int c) {
        const int pa = std::abs(b - c), pb = std::abs(a - c), pc = std::abs(a + b - 2 * c);
        return static_cast<uint8_t>(pa <= pb && pa <= pc ? a : pb <= pc ? b : c);
    }

    // Filters the rows, wraps them in stored zlib blocks and puts the chunks together. Nothing is
    // compressed, so a test can cut or change bytes at offsets it knows.
    std::string make() const {
        const size_t line = width * channels;
        std::string raw;
        for (size_t y = 0; y < height; ++y) {
            const uint8_t filter = filters[y % filters.size()];
            // Each row opens with its filter's number, so the data is one byte a row longer than
            // the pixels.
            raw += static_cast<char>(filter);
            for (size_t i = 0; i < line; ++i) {
                const int x = pixels[y * line + i];
                // The neighbours are whole pixels away, in the same channel: left, above and
                // above-left, with 0 for those outside the picture. They come from the unfiltered
                // pixels, which a decoder has restored by the time it needs them.
                const int a = i >= channels ? pixels[y * line + i - channels] : 0;
                const int b = y > 0 ? pixels[(y - 1) * line + i] : 0;
                const int c = y > 0 && i >= channels ? pixels[(y - 1) * line + i - channels] : 0;
                // The sum for the average is an int, so 255 and 255 average to 255 and do not
                // wrap. A filter number above 4 predicts 0 and is written all the same, which the
                // test of a filter that does not exist relies on.
                const int predicted = filter == 1   ? a
                                      : filter == 2 ? b
                                      : filter == 3 ? (a + b) / 2
                                      : filter == 4 ? paeth(a, b, c)
                                                    : 0;
                // The difference wraps modulo 256, as the decoder's addition does: 2 with a
                // prediction of 5 is stored as 253, and 253 + 5 = 258 gives 2 again.
                raw += static_cast<char>(x - predicted);
            }
        }
        std::string packed = "\x78\x01";
        // A stored block holds at most 65535 bytes: 70000 would make one of 65535 and a last one
        // of 4465. The second condition lets empty data still produce its one final block.
        for (size_t at = 0; at < raw.size() || at == 0; at += 65535) {
            const auto length = static_cast<uint16_t>(std::min<size_t>(65535, raw.size() - at));
            // The lowest bit marks the last block, and the zero bits above it say that the block
            // is stored.
            packed += static_cast<char>(at + length >= raw.size() ? 1 : 0);
            // The length goes lowest byte first, unlike PNG's own numbers, and is followed by its
            // complement, which decoders check.
            packed += {static_cast<char>(length), static_cast<char>(length >> 8), static_cast<char>(~length),
                       static_cast<char>(~length >> 8)};
            packed += raw.substr(at, length);
        }
        uint32_t low = 1, high = 0;
        // Adler-32 over the unpacked rows. The second sum takes the first one after its update: a
        // single byte of 5 makes both 6. It follows the last block, highest byte first.
        for (const char byte : raw) low = (low + static_cast<uint8_t>(byte)) % 65521, high = (high + low) % 65521;
        packed += word(high << 16 | low);
        // After the size come depth, colour type (6 with alpha, 2 without), compression and filter
        // methods of 0, and interlacing.
        const std::string header = "IHDR" + word(width) + word(height) +
                                   std::string{static_cast<char>(depth), static_cast<char>(channels == 4 ? 6 : 2), 0, 0,
                                               static_cast<char>(interlace)};
        std::string png = std::string("\x89PNG\r\n\x1a\n", 8) + chunk(header);
        // The extra chunk starts at byte 33, right behind the header chunk. The long-chunk test
        // changes its length there.
        if (!extraChunk.empty()) png += chunk(extraChunk);
        return png + chunk("IDAT" + packed) + chunk("IEND");
    }
    // The pixels expected from a decoder: four channels for each pixel even when the source has
    // three, with colours scaled by alpha and rounded down. A value of 200 at alpha 127 gives
    // 25400 / 255 = 99.
    std::vector<uint8_t> premultiplied() const {
        std::vector<uint8_t> out;
        for (size_t at = 0; at < pixels.size(); at += channels) {
            const int alpha = channels == 4 ? pixels[at + 3] : 255;
            for (size_t channel = 0; channel < 3; ++channel)
                out.push_back(static_cast<uint8_t>(pixels[at + channel] * alpha / 255));
            out.push_back(static_cast<uint8_t>(alpha));
        }
        return out;
    }
};

TEST_F(Render, OurKindsOfPngDecodeStraightToTheGeneralDecodersPixels) {
    // Few values, so that the predictors meet their ties; a run of alpha 0 and 255 too.
    for (const uint8_t channels : {3, 4}) {
        PngMaker maker{.width = 37, .height = 23, .channels = channels};
        uint32_t seed = 7;
        // 37 by 23 pixels run through the five filters more than four times, so each filter meets
        // several rows.
        for (size_t i = 0; i < size_t{37} * 23 * channels; ++i) {
            // Unsigned arithmetic wraps here by definition, and with the fixed start the same
            // pixels are made on each run.
            seed = seed * 1103515245 + 12345;
            constexpr uint8_t kValues[] = {0, 1, 2, 127, 128, 200, 254, 255};
            // Of each 97 bytes, 40 are arbitrary and the rest come from the short list, picked by
            // the top three bits of the seed, 0 to 7. A row is 111 or 148 bytes, no multiple of
            // 97, so the runs start elsewhere in each row.
            maker.pixels.push_back(i % 97 < 40 ? static_cast<uint8_t>(seed >> 16) : kValues[seed >> 29]);
        }
        const std::string png = maker.make();
        const std::optional<Bitmap> quick = decodePremultipliedPng(png);
        ASSERT_TRUE(quick) << int{channels};
        EXPECT_EQ(quick->width, 37);
        // Checked against the maker's own arithmetic as well as the general decoder, so a mistake
        // that the two decoders share would still show.
        EXPECT_EQ(quick->pixels, maker.premultiplied()) << int{channels};
        Bitmap general = Bitmap::decode(png, "made");
        general.premultiplyAlpha();
        EXPECT_EQ(quick->pixels, general.pixels) << int{channels};
    }
    for (const char* path : {"res/ui/button_gold.png", "res/ui/map/region_5.png", "res/fx/spark.png"}) {
        // These come from the real assets, where filters and compression are those of ordinary
        // files and not of the maker above.
        const std::string bytes = assets.read(path).value();
        Bitmap general = Bitmap::decode(bytes, path);
        general.premultiplyAlpha();
        const std::optional<Bitmap> quick = decodePremultipliedPng(bytes);
        ASSERT_TRUE(quick) << path;
        EXPECT_EQ(quick->pixels, general.pixels) << path;
    }
}

TEST_F(Render, OtherKindsOfPngAndDamagedOnesGoToTheGeneralDecoder) {
    PngMaker maker{.width = 4, .height = 3, .channels = 4, .pixels = std::vector<uint8_t>(48, 200)};
    // The unchanged picture is accepted, so each refusal below comes from the one thing that was
    // changed.
    ASSERT_TRUE(decodePremultipliedPng(maker.make()));
    const std::string sound = maker.make();
    // Changes a copy, so the cases do not build on one another.
    const auto other = [&](auto change) {
        PngMaker changed = maker;
        change(changed);
        return changed.make();
    };
    std::string badSum = sound;
    badSum[40] ^= 1;
    // The case of a chunk's first letter tells whether it is critical: ZZZZ may not be skipped,
    // while tEXt further down may. Strings with zero bytes carry an explicit length, since they
    // would otherwise end at the first zero.
    const std::pair<std::string, std::string> cases[] = {
        {"a key colour", other([](PngMaker& m) { m.extraChunk = std::string("tRNS\0\0\0\0\0\0", 10); })},
        {"an unknown chunk that must be understood", other([](PngMaker& m) { m.extraChunk = "ZZZZ"; })},
        {"interlaced", other([](PngMaker& m) { m.interlace = 1; })},
        {"sixteen bits", other([](PngMaker& m) { m.depth = 16; })},
        {"a filter that does not exist", other([](PngMaker& m) { m.filters = {5}; })},
        {"a wrong checksum", badSum},
        {"cut short", sound.substr(0, sound.size() - 20)},
        {"no PNG", std::string(100, 'x')},
    };
    // Refusal is an empty result and not an exception, which leaves the caller free to try the
    // general decoder.
    for (const auto& [what, bytes] : cases) EXPECT_FALSE(decodePremultipliedPng(bytes)) << what;
    // An ancillary chunk of no concern is passed over.
    EXPECT_TRUE(
        decodePremultipliedPng(other([](PngMaker& m) { m.extraChunk = std::string("tEXtComment\0hello", 17); })));

    test::ExpectedErrors errors;
    // The last 20 bytes are the closing chunk (12), the data chunk's checksum (4) and the Adler
    // sum (4). The rows themselves are complete, and the file must still be reported as damaged.
    EXPECT_THROW(Bitmap::decodePremultiplied(sound.substr(0, sound.size() - 20), "res/cut.png"), Error);
    // A length past the end, which the general decoder would read on for, from the chunk after the header.
    std::string longChunk = other([](PngMaker& m) { m.extraChunk = std::string("bKGD\0\0", 6); });
    // Byte 33 is the highest byte of the extra chunk's length, which turns 2 into 0x7f000002.
    longChunk[33] = '\x7f';
    EXPECT_THAT([&] { Bitmap::decode(longChunk, "res/long.png"); },
                testing::ThrowsMessage<Error>(HasSubstr("res/long.png: damaged picture")));
}

TEST_F(Render, TheSizeOfAPictureIsReadFromItsHeader) {
    const std::string png = assets.files["res/red.png"];
    const std::string jpeg = assets.read("res/images/city/sky.jpg").value();
    const Bitmap sky = Bitmap::decode(jpeg, "sky");
    // A PNG's height ends at byte 23, so 24 bytes are the fewest that give a size and 23 give
    // none. Unknown formats and empty input have no size either, and raise no error.
    const std::pair<std::string, std::optional<std::pair<int, int>>> cases[] = {
        {png, std::pair{100, 100}},
        {png.substr(0, 24), std::pair{100, 100}},
        {png.substr(0, 23), std::nullopt},
        {jpeg, std::pair{sky.width, sky.height}},
        {jpeg.substr(0, 20), std::nullopt},
        {"GIF89a\x01\0\x01\0", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& [bytes, size] : cases) EXPECT_EQ(Bitmap::declaredSize(bytes), size) << bytes.size();
}

// Ten textures of their own take two batches of eight at most; the same pictures from files share a page and a batch.
TEST_F(Render, ManyTexturesEachKeepTheirOwnPixels) {
    for (const bool files : {false, true}) {
        scene().removeAllChildren();
        for (uint8_t i = 0; i < 10; ++i) {
            const std::string path = fmt::format("res/{}.png", i);
            // Picture i is 20 * i levels of green, which is 0x1400 * i as a colour value, so a
            // swapped texture shows as a wrong shade.
            const Color green{0, static_cast<uint8_t>(20 * i), 0};
            if (files) {
                addPicture(path, 20, 20, green);
                put(scene(), path, {50.0f + 30 * i, 50});
                continue;
            }
            std::vector<uint8_t> pixels;
            for (int pixel = 0; pixel < 20 * 20; ++pixel) pixels.insert(pixels.end(), {green.r, green.g, green.b, 255});
            scene()
                .add<Sprite>(Picture::of(std::make_shared<Texture>(20, 20, std::move(pixels)), {0, 0, 20, 20}))
                .setPosition({50.0f + 30 * i, 50});
        }
        const Bitmap frame = render();
        for (int i = 0; i < 10; ++i) EXPECT_THAT(colorAt(frame, {50.0f + 30 * i, 50}), Near(0x1400 * i)) << files;
        // Eight textures fill the first batch and the other two need a second. From files all ten
        // lie on one page, so one draw is enough.
        EXPECT_EQ(drawList.drawCalls(), files ? 1 : 2);
    }
}

// A clip, a ring made of two nested masks and a plain sprite after them, each sampled inside and
// outside its shape.
TEST_F(Render, ClipsAndNestedMasks) {
    Node& clip = scene().add<Node>();
    clip.setSize({100, 100});
    clip.setClipsChildren(true);
    // The sprite covers 50 to 150 and the clip 0 to 100, so (75, 75) shows red and (125, 75)
    // nothing.
    put(clip, "res/red.png", {100, 100});

    // Returns the new mask, so that one call can serve as the parent of the next.
    const auto addMask = [](Node& parent, float radius) -> MaskNode& {
        auto& circle = create<Shapes>();
        circle.addCircle({400, 400}, radius);
        auto& mask = parent.add<MaskNode>();
        mask.setStencil(circle);
        return mask;
    };
    // Outside radius 20 and inside radius 45: the point 30 from the centre shows blue, the centre
    // itself does not, and (445, 445), about 64 away, lies beyond the outer circle.
    MaskNode& ring = addMask(addMask(scene(), 45), 20);
    ring.setInverted(true);
    put(ring, "res/blue.png", {400, 400});
    // Drawn after the masks, it shows that clip and stencil no longer apply once their nodes are
    // done.
    put(scene(), "res/red.png", {600, 600});

    const Bitmap frame = render();
    EXPECT_THAT(colorAt(frame, {75, 75}), Near(0xff0000));
    EXPECT_THAT(colorAt(frame, {125, 75}), Near(0));
    EXPECT_THAT(colorAt(frame, {400, 400}), Near(0));
    EXPECT_THAT(colorAt(frame, {430, 400}), Near(0x0000ff));
    EXPECT_THAT(colorAt(frame, {445, 445}), Near(0));
    EXPECT_THAT(colorAt(frame, {600, 600}), Near(0xff0000));
}

// Drawn inside a few areas, a frame of clips, nested masks and see-through pictures is the whole frame there, pixel for
// pixel, where areas overlap too, and black elsewhere.
TEST_F(Render, AreasShowWhatTheWholeFrameShowsThereAndNothingElse) {
    Node& clip = scene().add<Node>();
    clip.setSize({300, 300});
    clip.setClipsChildren(true);
    put(clip, "res/red.png", {250, 250});
    auto& circle = create<Shapes>();
    circle.addCircle({400, 400}, 60);
    auto& mask = scene().add<MaskNode>();
    mask.setStencil(circle);
    put(mask, "res/blue.png", {400, 400});
    Node& glass = scene().add<Node>();
    glass.setOpacity(100);
    put(glass, "res/red.png", {380, 380});
    put(glass, "res/blue.png", {280, 280});

    const Bitmap whole = render();
    // Bottom-left corners up, as the context counts: across the clip's edge, the mask, and one inside another.
    const std::vector<Renderer::PixelBox> areas{{230, 230, 420, 330}, {330, 300, 470, 470}, {350, 350, 400, 400}};
    const Bitmap parts = render(areas);
    ASSERT_EQ(parts.width, whole.width);
    ASSERT_EQ(parts.height, whole.height);
    int inside = 0, differing = 0, lit = 0;
    for (int y = 0; y < whole.height; ++y) {
        for (int x = 0; x < whole.width; ++x) {
            // Bitmap rows count from the top and the areas from the bottom, so row 0 is the
            // highest one here.
            const int up = whole.height - 1 - y;
            const bool within = std::ranges::any_of(areas, [&](const Renderer::PixelBox& area) {
                return x >= area.left && x < area.right && up >= area.bottom && up < area.top;
            });
            // A pixel in several areas is expected once, as the whole frame has it. See-through
            // pictures blended twice in an overlap would differ here.
            const Color got = parts.at(x, y), wanted = within ? whole.at(x, y) : Color{0, 0, 0, 255};
            inside += within;
            // Counts the drawn pixels that the areas leave out. Without any, black outside the
            // areas would prove nothing. Red and blue are enough to look at, as only those two
            // colours are drawn.
            lit += !within && whole.at(x, y).r + whole.at(x, y).b > 0;
            differing += std::tie(got.r, got.g, got.b) != std::tie(wanted.r, wanted.g, wanted.b);
        }
    }
    EXPECT_EQ(differing, 0) << "of " << inside << " pixels inside";
    EXPECT_GT(lit, 0) << "the frame draws nothing outside the areas, so it shows nothing left out";
}

// Drawn a texture a draw, as for a software rasteriser, a frame of batches of several textures (sides of powers of
// two and not), clips, nested masks, greyed, added and see-through pictures, turned and cut by the areas' edges, is
// the batched frame, byte for byte, whole and inside areas.
TEST_F(Render, DrawsOfOneTextureShowWhatTheBatchesShow) {
    const auto gradient = [&](const std::string& path, int width, int height, int seed) {
        Bitmap bitmap{width, height};
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                const auto channel = [&](int k) {
                    return static_cast<uint8_t>((x * (7 + k) + y * (3 + seed) + seed * 40) % 256);
                };
                // Alpha runs from 128 to 255, so what lies beneath shows through and a wrong
                // drawing order changes the pixels.
                bitmap.pixels.insert(bitmap.pixels.end(),
                                     {channel(0), channel(1), channel(2), static_cast<uint8_t>(128 + (x + y) % 128)});
            }
        }
        addPicture(path, bitmap);
    };
    const std::vector<std::tuple<std::string, int, int>> pictures{{"res/square.png", 64, 64}, {"res/odd.png", 33, 47},
                                                                  {"res/wide.png", 128, 20},  {"res/tall.png", 24, 64},
                                                                  {"res/small.png", 5, 5},    {"res/flat.png", 90, 16}};
    for (size_t i = 0; i < pictures.size(); ++i)
        gradient(std::get<0>(pictures[i]), std::get<1>(pictures[i]), std::get<2>(pictures[i]), static_cast<int>(i));
    // Places sprites by arithmetic alone, so each run draws the same scene; the seed shifts the
    // places and the choice of pictures between groups.
    const auto scatter = [&](Node& parent, int count, int seed) {
        for (int i = 0; i < count; ++i) {
            // Stepping by 5 through six pictures visits them all before repeating: 0, 5, 4, 3, 2,
            // 1 for seed 0. No two sprites in a row within a group show the same picture.
            const auto& [path, width, height] = pictures[static_cast<size_t>(i * 5 + seed) % pictures.size()];
            Sprite& sprite = put(parent, path,
                                 {40.0f + static_cast<float>((i * 97 + seed * 31) % 600),
                                  40.0f + static_cast<float>((i * 61 + seed * 17) % 600)});
            sprite.setRotation(static_cast<float>((i * 37) % 90));
            sprite.setScale(0.5f + static_cast<float>(i % 4) * 0.6f);
            if (i % 5 == 1) sprite.setGrey(true);
            if (i % 7 == 2) sprite.setBlend(Blend::Additive);
            // The remainder applies to the product only, so opacity stays within 60 to 249 and
            // fits its byte: for 15 it is 60 + 195 % 190 = 65.
            if (i % 3 == 0) sprite.setOpacity(static_cast<uint8_t>(60 + i * 13 % 190));
        }
    };
    scatter(scene(), 40, 0);
    Node& clip = scene().add<Node>();
    clip.setPosition({150, 150});
    clip.setSize({300, 250});
    clip.setClipsChildren(true);
    scatter(clip, 15, 1);
    auto& circle = create<Shapes>();
    circle.addCircle({420, 420}, 120);
    auto& mask = scene().add<MaskNode>();
    mask.setStencil(circle);
    scatter(mask, 15, 2);
    auto& hole = create<Shapes>();
    hole.addCircle({420, 420}, 50);
    // Nested and inverted, it leaves a ring between radii 50 and 120 for the next group.
    auto& inverted = mask.add<MaskNode>();
    inverted.setStencil(hole);
    inverted.setInverted(true);
    scatter(inverted, 10, 3);
    scatter(scene(), 20, 4);

    const auto differing = [](const Bitmap& a, const Bitmap& b) {
        EXPECT_EQ(a.pixels.size(), b.pixels.size());
        int count = 0;
        for (size_t i = 0; i < std::min(a.pixels.size(), b.pixels.size()); ++i) count += a.pixels[i] != b.pixels[i];
        return count;
    };
    const Bitmap batched = render();
    // 100 sprites must fit in fewer than 12 draws. Otherwise the batched frame would itself be
    // close to one texture a draw, and the comparison would say little.
    ASSERT_LT(drawList.drawCalls(), 12) << "the batches hold several textures each";
    EXPECT_EQ(differing(render({.oneTexturePerDraw = true}), batched), 0);
    const std::vector<Renderer::PixelBox> areas{
        {0, 100, 700, 180}, {200, 150, 520, 460}, {390, 390, 450, 450}, {600, 0, 800, 700}};
    EXPECT_EQ(differing(render({.oneTexturePerDraw = true}, areas), render(areas)), 0);
}

// Small pictures share a page, each with a border of its edge pixels, and show what each would show on a texture of its
// own, scaled, turned or cut into a nine-slice: nothing of the neighbours on the page reaches them. Pictures of strong,
// differing colours lie side by side there, so that a pixel reached across would show.
TEST_F(Render, PicturesOnASharedPageShowWhatTheirOwnTexturesShow) {
    const Color colors[] = {Color::rgb(0xff0000), Color::rgb(0x00ff00),      Color::rgb(0x0000ff),
                            Color::rgb(0xffffff), Color::rgb(0x000000, 128), Color::rgb(0x20c0ff, 200)};
    const std::vector<std::pair<int, int>> sizes{{40, 40}, {17, 33}, {64, 9}, {5, 5}, {30, 60}, {96, 24}};
    std::vector<Bitmap> bitmaps;
    for (size_t i = 0; i < sizes.size(); ++i) {
        const auto [width, height] = sizes[i];
        Bitmap bitmap{width, height};
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                // A frame of another colour round each, so that the edges differ from the middle.
                const bool edge = x == 0 || y == 0 || x == width - 1 || y == height - 1;
                // The edge takes the colour three further on, going round: picture 0 is red with a
                // white frame, picture 4 has a green one.
                const Color c = colors[(i + (edge ? 3 : 0)) % std::size(colors)];
                const auto premultiplied = [&](uint8_t v) { return static_cast<uint8_t>(v * c.a / 255); };
                bitmap.pixels.insert(bitmap.pixels.end(),
                                     {premultiplied(c.r), premultiplied(c.g), premultiplied(c.b), c.a});
            }
        }
        const std::string path = fmt::format("res/tile{}.png", i);
        addPicture(path, bitmap);
        // The pixels are read back from the file, so the separate textures start from the same
        // bytes that the engine decodes for the page.
        bitmaps.push_back(Bitmap::decodePremultiplied(assets.files[path], path));
    }
    std::vector<Picture> housed, own;
    for (size_t i = 0; i < bitmaps.size(); ++i) {
        housed.push_back(engine.textures.picture(fmt::format("res/tile{}.png", i)));
        // Confirms that the picture did get onto a page; without that both frames would be drawn
        // from separate textures.
        ASSERT_NE(housed.back().texture->home(), nullptr) << i;
        auto texture = std::make_shared<Texture>(bitmaps[i].width, bitmaps[i].height, bitmaps[i].pixels);
        own.push_back(
            Picture::of(texture, {0, 0, static_cast<float>(bitmaps[i].width), static_cast<float>(bitmaps[i].height)}));
    }
    const auto draw = [&](const std::vector<Picture>& pictures) {
        scene().removeAllChildren();
        // 36 sprites on a grid of six by six. Six pictures and five scales share no factor, so the
        // first 30 sprites show each picture at each scale from 0.37 to 2.57.
        for (int i = 0; i < 36; ++i) {
            const Picture& picture = pictures[static_cast<size_t>(i) % pictures.size()];
            auto& sprite = scene().add<Sprite>(picture);
            sprite.setPosition({60.0f + static_cast<float>(i % 6) * 110, 60.0f + static_cast<float>(i / 6) * 110});
            sprite.setScale(0.37f + static_cast<float>(i % 5) * 0.55f);
            sprite.setRotation(static_cast<float>((i * 23) % 70));
        }
        return render({.oneTexturePerDraw = true});
    };
    const Bitmap fromOwn = draw(own);
    // One texture a draw makes the count depend on texture changes: many here, and a single draw
    // when all the sprites use one page.
    EXPECT_GT(renderer().drawCalls(), 20u);
    const Bitmap fromPage = draw(housed);
    EXPECT_EQ(renderer().drawCalls(), 1u) << "one page, one draw";
    ASSERT_EQ(fromPage.pixels.size(), fromOwn.pixels.size());
    int most = 0, differing = 0;
    for (size_t i = 0; i < fromOwn.pixels.size(); ++i) {
        const int difference = std::abs(fromPage.pixels[i] - fromOwn.pixels[i]);
        most = std::max(most, difference);
        differing += difference > 0;
    }
    // The page's texture coordinates round differently from a texture's own, by a level here and there.
    EXPECT_LE(most, 2);
    // At most one byte in 200 may differ, so rounding can pass while a whole edge of foreign
    // colour cannot hide under the small tolerance.
    EXPECT_LT(differing, static_cast<int>(fromOwn.pixels.size() / 200));
}

// A page of glyphs, written into after it is housed, starts clear and keeps a clear border: drawn larger, its edges
// show nothing of the opaque picture housed beside it.
TEST_F(Render, AWritableTextureOnASharedPageShowsNothingOfItsNeighbours) {
    addPicture("res/white.png", 200, 200, Color::rgb(0xffffff));
    const Picture beside = engine.textures.picture("res/white.png");
    auto clear = std::make_shared<Texture>(64, 64);
    // Housed after the white picture and before anything is written, so the write below has to
    // reach the page as well.
    ASSERT_TRUE(engine.textures.house(*clear));
    ASSERT_NE(beside.texture->home(), nullptr);
    const std::vector<uint8_t> dot(4 * 4 * 4, 255);
    // Four by four opaque white pixels at the middle of the 64 by 64 texture, which the sprite
    // shows around (200, 200).
    clear->write(30, 30, 4, 4, dot);
    auto& sprite = scene().add<Sprite>(Picture::of(clear, {0, 0, 64, 64}));
    sprite.setPosition({200, 200});
    // 64 * 3.3 is 211.2, so the sprite reaches from 94.4 to 305.6. The points at 95 and 305 are
    // about 0.2 of a texel inside its edge, where a filtering sampler takes in texels from beyond
    // it.
    sprite.setScale(3.3f);
    const Bitmap frame = render();
    EXPECT_THAT(colorAt(frame, {200, 200}), Near(0xffffff));
    for (const Vec2 edge : {Vec2{95, 200}, Vec2{305, 200}, Vec2{200, 95}, Vec2{200, 305}, Vec2{95, 95}})
        EXPECT_THAT(colorAt(frame, edge), Near(0x000000)) << edge.x << ", " << edge.y;
}

// What a page sends is what was written into it since it was last sent: the pictures housed, each with its border, then
// nothing while nothing changes, then a new picture's alone. A picture by itself sends its own pixels.
TEST_F(Render, APageSendsOnlyWhatIsWrittenIntoIt) {
    // A border of one pixel on each side adds two to both dimensions: the white pixel takes 3 * 3
    // * 4 = 36 bytes and a 100 by 100 picture 102 * 102 * 4 = 41616.
    const auto slotBytes = [](int width, int height) { return size_t{4} * (width + 2) * (height + 2); };
    put(scene(), "res/red.png", {100, 100});
    render();
    // The white pixel of solid quads, and the red picture.
    EXPECT_EQ(renderer().uploadedBytes(), slotBytes(1, 1) + slotBytes(100, 100));
    render();
    EXPECT_EQ(renderer().uploadedBytes(), 0u);
    put(scene(), "res/blue.png", {300, 100});
    render();
    EXPECT_EQ(renderer().uploadedBytes(), slotBytes(100, 100));
    EXPECT_EQ(drawList.drawCalls(), 1u);

    const Rect frame = engine.director.viewport().frameInWorld();
    addPicture("res/cover.png", 800, 1400, kBlue);  // opaque and large: drawn by itself, unblended
    const Picture cover = engine.textures.picture("res/cover.png");
    // No page houses a picture this large, so the bytes counted below have no border.
    EXPECT_EQ(cover.texture->home(), nullptr);
    put(scene(), "res/cover.png", frame.center());
    render();
    EXPECT_EQ(renderer().uploadedBytes(), size_t{4} * 800 * 1400);
}

// An opaque picture over the whole frame, as a page's background over the city: nothing drawn before it is rasterised,
// and the frame shows the same. A picture that lets anything through, or does not cover the frame, hides nothing.
TEST_F(Render, AnOpaquePictureOverTheWholeFrameHidesWhatLiesBeforeIt) {
    const Rect frame = engine.director.viewport().frameInWorld();
    // Rounded up and two more, so a centred cover reaches at least one pixel past each edge of the
    // frame.
    const auto side = [](float length) { return static_cast<int>(std::ceil(length)) + 2; };
    addPicture("res/cover.png", side(frame.width), side(frame.height), kBlue);
    Bitmap holed{side(frame.width), side(frame.height)};
    for (int i = 0; i < holed.width * holed.height; ++i) holed.pixels.insert(holed.pixels.end(), {0, 0, 255, 255});
    // Clears the alpha of the first pixel only. It lies in the overhang beyond the frame, and
    // still the picture may hide nothing.
    holed.pixels[3] = 0;
    addPicture("res/holed.png", holed);
    struct Case {
        const char* what;
        std::function<void(Sprite&)> change;
        bool hides;
    };
    const Case cases[] = {
        {"opaque and square", [](Sprite&) {}, true},
        {"faded", [](Sprite& cover) { cover.setOpacity(250); }, false},
        {"turned", [](Sprite& cover) { cover.setRotation(3); }, false},
        {"short of an edge", [](Sprite& cover) { cover.setScale(0.9f); }, false},
        {"with a transparent pixel", [](Sprite& cover) { cover.setPicture("res/holed.png"); }, false},
    };
    for (const Case& each : cases) {
        scene().removeAllChildren();
        put(scene(), "res/red.png", frame.center());
        Sprite& cover = put(scene(), "res/cover.png", frame.center());
        each.change(cover);
        put(scene(), "res/red.png", frame.center() + Vec2{60, 60});
        step();
        const Bitmap whole = render();
        // The index of the first quad that needs drawing; those before it are covered completely.
        const size_t first = Renderer::firstShownQuad(drawList, engine.director.viewport());
        EXPECT_EQ(first > 0, each.hides) << each.what;
        if (!each.hides) continue;
        // Quad 0 is the red sprite beneath and quad 1 the cover, which must itself be drawn.
        EXPECT_EQ(first, 1u) << each.what;
        EXPECT_THAT(colorAt(whole, frame.center()), Near(0x0000ff)) << each.what;
        // The second red sprite spans 10 to 110 from the centre on both axes. It leaves the centre
        // blue and shows on top of the cover here.
        EXPECT_THAT(colorAt(whole, frame.center() + Vec2{60, 60}), Near(0xff0000)) << each.what;
        EXPECT_EQ(render({.oneTexturePerDraw = true}).pixels, whole.pixels) << each.what;
    }
}

TEST_F(Render, SheetsAreCountedAndTheSweepKeepsWhatIsInUse) {
    Textures& textures = engine.textures;
    assets.files["res/red.sheet"] = R"({"frames": {"dot (1).png": [10, 20, 30, 40]}})";
    textures.loadSheet("res/red.sheet");
    textures.loadSheet("res/red.sheet");
    // Loaded twice and unloaded once, the sheet is still in use, so its picture can be put into
    // the scene. Only the second unloading takes its name away.
    textures.unloadSheet("res/red.sheet");
    EXPECT_EQ(put(scene(), "dot (1).png", {}).size(), (Size{30, 40}));
    textures.unloadSheet("res/red.sheet");
    EXPECT_FALSE(textures.hasPicture("dot (1).png"));

    put(scene(), "res/blue.png", {}).removeFromParent();
    // The request is carried out by the step. Red stays cached because the sheet's sprite in the
    // scene still uses its texture, while blue's only sprite was removed.
    textures.requestSweep();
    step();
    EXPECT_TRUE(textures.isCached("res/red.png"));
    EXPECT_FALSE(textures.isCached("res/blue.png"));
}

TEST_F(Render, DamagedFilesAreNamed) {
    test::ExpectedErrors errors;
    assets.files["res/cut.png"] = assets.files["res/red.png"].substr(0, 50);
    assets.files["res/empty.png"] = "";
    // Putting a sprite with a bad picture does not throw; each failure is reported once, in the
    // order of asking, and the scene still steps.
    for (const char* name : {"res/cut.png", "res/empty.png", "res/absent.png", "frame.png"}) put(scene(), name, {});
    step();
    EXPECT_THAT(errors.messages, ElementsAre(HasSubstr("res/cut.png"), HasSubstr("res/empty.png"),
                                             HasSubstr("res/absent.png"), HasSubstr("frame.png")));

    // Broken JSON, a list where an object belongs, a rectangle of two numbers, and one that runs
    // from 90 to 110 in a picture 100 wide.
    for (const char* text : {"{", "[]", R"({"frames": {"a": [1, 2]}})", R"({"frames": {"a": [90, 0, 20, 20]}})"}) {
        assets.files["res/red.sheet"] = text;
        EXPECT_THAT(test::failureOf([&] { engine.textures.loadSheet("res/red.sheet"); }), HasSubstr("res/red.sheet"))
            << text;
    }
}

// A page filled with pictures of random sizes, a third of them let go at random, and as many housed again in their
// room.
TEST(TexturePage, HousesPicturesApartAndTakesBackTheRoomOfThoseThatGo) {
    TexturePage page;
    using Slot = std::remove_cvref_t<decltype(*page.reserve(0, 0))>;
    struct Housed {
        Slot slot;
        int width;
        int height;
    };
    // The generator's sequence is fixed, but how a distribution maps it differs between standard
    // libraries, so the checks below are bounds and not exact counts.
    std::mt19937 random(61);
    std::uniform_int_distribution<int> side(16, 72);
    std::vector<Housed> housed;
    // Keeps the requested size beside the slot, so that the same size can be asked for again
    // later.
    const auto house = [&](int width, int height) {
        const auto slot = page.reserve(width, height);
        if (slot) housed.push_back({*slot, width, height});
        return slot.has_value();
    };
    const auto expectApart = [&] {
        // By their left edges, so that each is weighed only against those that begin before it ends.
        std::vector<Slot> slots;
        for (const Housed& each : housed) slots.push_back(each.slot);
        std::ranges::sort(slots, {}, &Slot::left);
        size_t overlaps = 0;
        for (size_t i = 0; i < slots.size(); ++i) {
            EXPECT_TRUE(slots[i].left >= 0 && slots[i].top >= 0 && slots[i].right <= TexturePage::kSide &&
                        slots[i].bottom <= TexturePage::kSide);
            // The slots are sorted by left edge, so the first that begins at or past this one's
            // right edge ends the search.
            for (size_t j = i + 1; j < slots.size() && slots[j].left < slots[i].right; ++j) {
                // Right and bottom edges are exclusive, so neighbours that touch, such as rows 0
                // to 10 and 10 to 20, do not count as overlapping.
                overlaps += slots[j].top < slots[i].bottom && slots[i].top < slots[j].bottom;
            }
        }
        EXPECT_EQ(overlaps, 0u);
    };

    // Until the page is full: many pictures in a row find no room. A page that houses pictures over each other would
    // never be.
    constexpr size_t kMost = 3 * TexturePage::kSide * TexturePage::kSide / (16 * 16) / 16;
    // Twenty refusals in a row mean full, and a success starts the count again. Sides average 44,
    // or 1936 pixels, so the cap's 3 * side * side / 4096 pictures would need about 1.4 pages and
    // is out of reach for a page that keeps them apart.
    for (int refused = 0; refused < 20 && housed.size() < kMost;)
        refused = house(side(random), side(random)) ? 0 : refused + 1;
    ASSERT_GT(housed.size(), 4000u);
    expectApart();

    // Shuffled, so that the third let go is scattered over the page and leaves separate holes.
    std::ranges::shuffle(housed, random);
    const size_t kept = housed.size() - housed.size() / 3;
    // Copied before the list is cut short, since the copies are needed both to release the slots
    // and to ask for the sizes again.
    const std::vector<Housed> gone(housed.begin() + static_cast<ptrdiff_t>(kept), housed.end());
    housed.resize(kept);
    for (const Housed& each : gone) page.release(each.slot);
    EXPECT_EQ(page.tenants(), housed.size());

    size_t again = 0;
    for (const Housed& each : gone) again += house(each.width, each.height);
    // A few may fail, because the holes are filled in another order than they were made and some
    // room is lost to splitting.
    EXPECT_GE(again, gone.size() * 95 / 100) << "of " << gone.size();
    expectApart();
}

// The room that a picture leaves joins the free room beside it, in whatever order the pictures go: with one small
// picture kept in the corner, those housed below it leave one room as wide as the page. Once the corner's goes too,
// the whole page is one room again.
TEST(TexturePage, TheRoomsThatPicturesLeaveJoinIntoOneInAnyOrder) {
    constexpr int kCorner = 16;
    const std::pair<int, int> sizes[] = {{100, 60}, {40, 90}, {72, 72}, {30, 20}, {64, 8}};
    // Must start sorted: the loop then goes through all 120 orders before the next permutation
    // reports that it has come round.
    std::vector<size_t> order{0, 1, 2, 3, 4};
    do {
        TexturePage page;
        const auto corner = page.reserve(kCorner, kCorner);
        ASSERT_TRUE(corner);
        std::vector<std::remove_cvref_t<decltype(*corner)>> housed;
        for (const auto& [width, height] : sizes) housed.push_back(page.reserve(width, height).value());
        for (const size_t each : order) page.release(housed[each]);
        // Exactly the rest of the page below the corner's strip. This request succeeds only if the
        // free pieces have joined into one rectangle, for a leftover seam would split it.
        const auto below = page.reserve(TexturePage::kSide, TexturePage::kSide - kCorner);
        ASSERT_TRUE(below) << fmt::format("gone in the order {}", fmt::join(order, ", "));
        page.release(*below);
        page.release(*corner);
        EXPECT_TRUE(page.reserve(TexturePage::kSide, TexturePage::kSide));
    } while (std::ranges::next_permutation(order).found);
}

TEST(DrawLists, AQuadTakesItsTexturesSlotAndItsOwnShadingWhateverQuadCameBefore) {
    Texture first(4, 4), second(4, 4);
    DrawList list;
    list.reset(Rect::of({100, 100}));
    DrawState plain, faded, grey, additive;
    faded.color.a = 128;
    grey.grey = true;
    additive.blend = Blend::Additive;
    // Vertex colours are premultiplied: white at alpha 128 is 128 in all four channels. Additive
    // quads keep their colour but carry alpha 0, so nothing behind them is dimmed and they can
    // share a draw with ordinary ones.
    constexpr Color kWhite{255, 255, 255, 255}, kHalf{128, 128, 128, 128}, kLight{255, 255, 255, 0};
    struct Case {
        Texture& texture;
        const DrawState& state;
        uint8_t slot;
        Color color;
        bool grey;
    };
    // Slots follow first use, so first is 0 and second 1 throughout. Textures and states change in
    // turn and together, so shading carried over from the quad before would show.
    const Case cases[] = {
        {first, plain, 0, kWhite, false}, {first, plain, 0, kWhite, false},     {second, plain, 1, kWhite, false},
        {first, plain, 0, kWhite, false}, {first, faded, 0, kHalf, false},      {second, faded, 1, kHalf, false},
        {second, grey, 1, kWhite, true},  {second, additive, 1, kLight, false}, {first, additive, 0, kLight, false},
        {first, plain, 0, kWhite, false}, {second, grey, 1, kWhite, true},      {first, grey, 0, kWhite, true},
    };
    for (const Case& quad : cases) list.addQuad(quad.texture, {}, Rect::of({10, 10}), quad.state);
    ASSERT_EQ(list.quads().size(), std::size(cases));
    for (size_t i = 0; i < std::size(cases); ++i) {
        for (const DrawList::Vertex& vertex : list.quads()[i]) {
            EXPECT_EQ(vertex.shading.textureSlot, cases[i].slot) << "quad " << i;
            EXPECT_EQ(vertex.shading.color, cases[i].color) << "quad " << i;
            EXPECT_EQ(vertex.shading.grey, cases[i].grey) << "quad " << i;
        }
    }
    EXPECT_EQ(list.drawCalls(), 1);
}

TEST(DrawLists, ABatchEndsWhereItsIndicesReachAndWhereTheClipChanges) {
    Texture texture(4, 4);
    DrawList list;
    const auto add = [&](size_t count) {
        for (size_t i = 0; i < count; ++i) list.addQuad(texture, {}, Rect::of({10, 10}), {});
    };
    // Also checks that the batches cover the quads without gap or overlap: each begins where the
    // one before it ended, and the last ends at the last quad.
    const auto batchSizes = [&] {
        std::vector<std::pair<size_t, float>> sizes;
        size_t next = 0;
        for (const DrawList::Batch& batch : list.batches()) {
            EXPECT_EQ(batch.firstQuad, next);
            next += batch.quadCount;
            sizes.emplace_back(batch.quadCount, batch.clip.width);
        }
        EXPECT_EQ(next, list.quads().size());
        return sizes;
    };
    list.reset(Rect::of({100, 100}));
    // Three more than a batch holds, so the first batch is full and the rest open a second under
    // the same clip.
    add(DrawList::kQuadsPerBatch + 3);
    list.pushClip(Rect::of({50, 50}));
    add(2);
    // The old clip returns, but the quad after it gets a batch of its own. It cannot join the
    // earlier one, which lies before the clipped quads in drawing order.
    list.popClip();
    add(1);
    EXPECT_THAT(batchSizes(), ElementsAre(std::pair{DrawList::kQuadsPerBatch, 100.0f}, std::pair{size_t{3}, 100.0f},
                                          std::pair{size_t{2}, 50.0f}, std::pair{size_t{1}, 100.0f}));
    // The next frame starts afresh in the memory of this one.
    list.reset(Rect::of({100, 100}));
    add(2);
    EXPECT_THAT(batchSizes(), ElementsAre(std::pair{size_t{2}, 100.0f}));
}

TEST_F(Render, ASteadyFrameAllocatesNothing) {
    for (int i = 0; i < 50; ++i) put(scene(), "res/red.png", {300, 300}).runAction(act::rotateBy(0.1f, 90).forever());
    // The first step may still allocate while actions and buffers settle, so counting starts after
    // it.
    step();
    const test::AllocationCounter allocations;
    // Half a second holds five turns of the 0.1-second action, so its restarts are covered by the
    // count as well.
    wait(0.5f);
    EXPECT_EQ(allocations.count(), 0);
}

}  // namespace
}  // namespace tarn
