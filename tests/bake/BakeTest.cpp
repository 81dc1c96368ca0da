/*
 * Starts the separate baker program on small recipe files in a temporary directory and checks what
 * it prints and what it leaves on disk. The fixture writes the recipes under art, points the
 * program's cache into the same directory, and decodes the finished pictures back into pixels.
 * Art, output and cache stay between the runs of one test, so the order of its steps matters: a
 * later run sees what the earlier ones left. The sound test decodes its files through SDL_mixer
 * instead, and the allowances test reads the project's own list rather than a temporary one.
 */
#include <future>

#include <SDL_image.h>
#include <SDL_mixer.h>
#include <gmock/gmock.h>

#include "platform/TempDirectory.h"

namespace tarn {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

// A file that cannot be opened reads as empty, so an empty result does not prove that the file
// exists.
std::string readText(const fs::path& file) {
    std::ifstream in(file);
    return {std::istreambuf_iterator<char>(in), {}};
}

class BakeTest : public testing::Test {
protected:
    /// Runs the baker; returns what it printed, after "failed: " if it did.
    std::string run(std::string_view output = "out") const {
        // The link leads to the running test program itself, so the baker is found beside it
        // whatever the working directory is.
        const fs::path program = fs::read_symlink("/proc/self/exe").replace_filename("tarnvale-bake");
        // The log is named after the output folder, so two runs at once with different outputs do
        // not write over each other's log.
        const fs::path log = root / fmt::format("{}.log", output);
        // Setting XDG_CACHE_HOME keeps the user's real cache out of the tests. Errors go to the
        // same log as normal output, which is how the tests get to see the messages of a failed
        // run.
        const std::string command = fmt::format("XDG_CACHE_HOME='{0}/cache' '{1}' '{0}/art' '{0}/{2}' >'{3}' 2>&1",
                                                root.path().string(), program.string(), output, log.string());
        const bool succeeded = std::system(command.c_str()) == 0;
        return (succeeded ? "" : "failed: ") + readText(log);
    }

    // Replaces only a.recipes. Any other recipe file that the test has written stays and is baked
    // in the same run.
    std::string bake(std::string_view recipes) const {
        root.write("art/a.recipes", recipes);
        return run();
    }

    /// Its pixels, each as 0xRRGGBBAA.
    struct Picture {
        int width = 0;
        std::vector<uint32_t> pixels;
        // Only an index past the whole picture throws. An x equal to the width silently reads the
        // first pixel of the next row.
        uint32_t at(int x, int y) const { return pixels.at(size_t(y) * size_t(width) + size_t(x)); }
    };
    Picture picture(const std::string& name) const {
        using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;
        const Surface loaded(IMG_Load((root / ("out/" + name)).c_str()), SDL_FreeSurface);
        if (!loaded) fail("cannot load {}", name);
        // In this packed format red is the top byte of the value on any byte order, so opaque red
        // is 0xff0000ff everywhere.
        const Surface rgba(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA8888, 0), SDL_FreeSurface);
        // The copy takes the rows as lying directly one after another, which holds at four bytes a
        // pixel. It is made before the surface is freed on return.
        const auto* first = static_cast<const uint32_t*>(rgba->pixels);
        return {rgba->w, {first, first + size_t(rgba->w) * size_t(rgba->h)}};
    }

    uint32_t pixel(const std::string& name, int x, int y) const { return picture(name).at(x, y); }

    void SetUp() override {
        root.write("art/emoji.allowed", "res/*  the tests look at the emoji font's own pictures\n");
        // The template fills its box in two halves: for a width of 8, rectangles 4 wide at 0 and
        // 4. Full coverage therefore also depends on the loop and the arithmetic in the braces.
        root.write("art/fill.svg", R"(<!-- parameters: color=#000000 -->
            {{for k 2}}<rect x="{{k*w/2}}" width="{{w/2}}" height="{{h}}" fill="{{color}}"/>{{end}})");
    }

    // googletest builds a new fixture for each test, so no output or cache carries over from one
    // test to the next.
    TempDirectory root;
};

TEST_F(BakeTest, RangesListsDefinesAndPlacementReachThePixels) {
    EXPECT_EQ(bake(R"(color red #ff0000
define corner color=red : fill {{color}} box=4 at={{w-2}},2   # the top right
res/p_{1..2,x}.png 8x8 corner [red #00ff00]
    | fill #0000ff box=4 at=2,6 opacity=0.5
res/photo.jpg 8x8 fill #ffffff)"),
              "Art: 4 written, 0 removed\n");
    // The box of 4 is centred on (6, 2), so it covers columns 4 to 7 and rows 0 to 3. The three
    // names take the two listed colours in turn, and the third starts again with red.
    EXPECT_EQ(pixel("res/p_1.png", 7, 0), 0xff0000ff);
    EXPECT_EQ(pixel("res/p_2.png", 7, 0), 0x00ff00ff);
    EXPECT_EQ(pixel("res/p_x.png", 7, 0), 0xff0000ff);
    EXPECT_EQ(pixel("res/p_1.png", 0, 0), 0u);
    // Half opacity gives alpha 0x80 while blue stays 0xff; with premultiplied alpha blue would be
    // 0x80 too.
    EXPECT_EQ(pixel("res/p_1.png", 0, 7), 0x0000ff80u) << "alpha is straight";
    EXPECT_THAT(readText(root / "out/res/photo.jpg"), testing::StartsWith("\xff\xd8"));
}

TEST_F(BakeTest, AnEmojiDrawnLargerThanItsFontsPicturesKeepsItsEdgesSharpAndItsColour) {
    // The font's pictures are about a hundred pixels high; this one is drawn almost four times as large, where a plain
    // enlargement spreads each edge over three to six pixels. A sharp one takes one or two, and still smooths them.
    ASSERT_EQ(bake("res/dot.png 600x600 emoji 🔴 size=400"), "Art: 1 written, 0 removed\n");
    const Picture dot = picture("res/dot.png");
    // True for a pixel that is neither nearly clear nor nearly solid, that is, one on a smoothed
    // edge. The sums below add it as 0 or 1.
    const auto partly = [&](int x, int y) {
        const uint32_t alpha = dot.at(x, y) & 0xff;
        return alpha > 16 && alpha < 240;
    };
    int acrossTheMiddle = 0, edge = 0;
    for (int x = 0; x < 600; ++x) acrossTheMiddle += partly(x, 300);
    for (int y = 0; y < 600; ++y) {
        for (int x = 0; x < 600; ++x) edge += partly(x, y);
    }
    // The middle row crosses the outline twice, at one or two partly covered pixels each time.
    EXPECT_LE(acrossTheMiddle, 4) << "both edges of the middle row";
    // A circle of about 440 pixels across has some 1400 pixels of edge.
    EXPECT_GT(edge, 1000) << "the edge is smoothed";
    EXPECT_LT(edge, 4500) << "the edge is sharp";
    const uint32_t middle = dot.at(300, 300);
    EXPECT_GT(middle >> 24, 0xc0u) << std::hex << middle;           // red
    EXPECT_LT((middle >> 16) & 0xff, 0x60u) << std::hex << middle;  // and neither green
    EXPECT_LT((middle >> 8) & 0xff, 0x60u) << std::hex << middle;   // nor blue
}

TEST_F(BakeTest, AnEnlargedEmojisOutlineIsOneCurveWithoutSteps) {
    // Drawn as large as a figure is shown on a large screen, a round outline of the font's small pictures must not
    // show their rows and columns as steps. Row by row, how far the left edge lies from the middle bends smoothly.
    ASSERT_EQ(bake("res/dot.png 600x600 emoji 🔴 size=400"), "Art: 1 written, 0 removed\n");
    const Picture dot = picture("res/dot.png");
    std::vector<double> reach;
    for (int y = 0; y < 600; ++y) {
        double covered = 0;
        // Adding up alpha as a fraction measures the distance from the left edge to column 300 in
        // parts of a pixel, which whole pixels could not show.
        for (int x = 0; x < 300; ++x) covered += double(dot.at(x, y) & 0xff) / 255;
        reach.push_back(covered);
    }
    const auto widest = std::ranges::max_element(reach) - reach.begin();
    double worst = 0;
    // From the middle to within a quarter of the radius of the top and bottom, where the edge turns flat.
    for (auto y = widest - 150; y <= widest + 150; ++y)
        worst = std::max(worst, std::abs(reach[size_t(y + 1)] - 2 * reach[size_t(y)] + reach[size_t(y - 1)]));
    // The value is the second difference of three neighbouring rows. Reaches of 200, 200 and 201
    // give 1, a step of one pixel, while a smooth circle of radius 220 gives only about 0.01 even
    // 150 rows from its middle.
    EXPECT_LT(worst, 0.6) << "a step in the outline";
}

TEST_F(BakeTest, SeveralFilesFillOneSheetWhoseFramesHaveExtrudedEdges) {
    // Both recipe files name the same sheet, and the one run started by bake() below reads them
    // together.
    root.write("art/b.recipes", "sheet UIFoo\ntall.png 4x10 fill #00ff00");
    bake("sheet UIFoo\nwide.png 8x4 fill #ff0000");
    EXPECT_THAT(readText(root / "out/res/plist/UIFoo.sheet"),
                testing::AllOf(HasSubstr(R"("tall.png": [2, 2, 4, 10])"), HasSubstr(R"("wide.png": [10, 2, 8, 4])")));
    // Each frame has a border of two pixels that repeats its edge. The tall one fills columns 2 to
    // 5 with its border at 6 and 7, and the border of the wide one takes 8 and 9 before its frame
    // starts at 10. Row 0 lies in the border above both.
    EXPECT_EQ(pixel("res/plist/UIFoo.png", 7, 0), 0x00ff00ff);
    EXPECT_EQ(pixel("res/plist/UIFoo.png", 8, 0), 0xff0000ff);
}

TEST_F(BakeTest, WritesOnlyWhatChangedAndRemovesWhatIsStale) {
    bake("res/{a,b}.png 8 fill\nres/c.png 8 text A");
    // A run that finds nothing to do prints nothing at all.
    EXPECT_EQ(run(), "");
    EXPECT_EQ(bake("res/a.png 8 fill\nres/c.png 8 text A"), "Art: 0 written, 1 removed\n");
    EXPECT_FALSE(fs::exists(root / "out/res/b.png"));

    // Only a.png is drawn with this template, so c.png must not be written again.
    root.write("art/fill.svg", R"(<rect width="8" height="8" fill="#fff"/>)");
    EXPECT_EQ(run(), "Art: 1 written, 0 removed\n");
    EXPECT_EQ(pixel("res/a.png", 0, 0), 0xffffffff);

    // With the cache gone as well, only the missing c.png is made again: a.png is still known to
    // be current without it.
    fs::remove(root / "out/res/c.png");
    fs::remove_all(root / "cache");
    EXPECT_EQ(run(), "Art: 1 written, 0 removed\n");
}

TEST_F(BakeTest, CheckoutsShareTheCacheAtOnce) {
    root.write("art/a.recipes", "res/{1..60}.png 32 text {{id}}");
    // The launch policy forces a second thread, so both runs really start on the same empty cache.
    auto other = std::async(std::launch::async, [&] { return run("other"); });
    EXPECT_EQ(run(), "Art: 60 written, 0 removed\n");
    EXPECT_EQ(other.get(), "Art: 60 written, 0 removed\n");

    // Both runs have ended by now, so nothing else is using the cache. Its entries are overwritten
    // to show where the next output comes from: a picture that reads "kept" was copied from the
    // cache, not drawn again.
    for (const auto& entry : fs::directory_iterator(root / "cache/tarnvale/bake"))
        std::ofstream(entry.path()) << "kept";
    run("fresh");
    EXPECT_EQ(readText(root / "fresh/res/7.png"), "kept");
}

TEST_F(BakeTest, AMistakeNamesItsLineAndLeavesTheOutputAlone) {
    bake("res/good.png 8 fill");
    const std::pair<std::string, std::string> cases[] = {
        {"res/a.png 8 fil", "no template 'fil'"},     {"res/a.png 8 fill colour=#ffffff", "no parameter 'colour'"},
        {"res/a.png 8 fill {{mauve}}", "'mauve'"},    {"res/a.png 8 fill opacity={{1/0}}", "not a number"},
        {"res/a.png 8 fill | ", "a layer is empty"},  {"res/a.png 0x8 fill", "bad size"},
        {"res/{a,a}.png 8 fill", "already made"},     {"res/../../a.png 8 fill", "bad path"},
        {"frame.png 8 fill", "needs a folder"},       {"res/a.png 8 again", "uses itself"},
        {"res/a.png 10x8 digits 012", "equal cells"}, {"res/a.png 8 emoji \U0010FFF0", "no glyph"},
        {"res/a.mp3 bell H4", "not a note"},
    };
    for (const auto& [line, message] : cases) {
        EXPECT_THAT(bake("define again : again\n" + line),
                    testing::AllOf(testing::StartsWith("failed: art/a.recipes:2: "), HasSubstr(message)));
    }
    // None of the failing recipes mentions good.png, so a successful run would have removed it as
    // stale.
    EXPECT_TRUE(fs::exists(root / "out/res/good.png"));
}

TEST_F(BakeTest, APictureThatDrawsColourEmojiIsRefusedByItsLineUnlessAnAllowanceGivesAReason) {
    root.write("art/emoji.allowed", "# what may still draw them\nres/chat/*   chat shows the emoji themselves\n");
    root.write("art/heroes.recipes", R"(define creature glyph="" : fill | emoji {{glyph}}
res/icon/herohead_1.png 8 fill
res/icon/herohead_2.png 8 fill | creature 🐀
res/chat/smile.png 8 emoji 😀
res/icon/word.png 8 text A | text B font=body
res/icon/herohead_3.png 8 text 🦖 font=emoji)");
    const std::string refused = run();
    EXPECT_THAT(refused,
                testing::StartsWith("failed: art/heroes.recipes:3: res/icon/herohead_2.png draws the colour emoji 🐀\n"
                                    "art/heroes.recipes:6: res/icon/herohead_3.png draws the colour emoji 🦖\n"));
    // Neither ordinary text nor an allowed path is reported. The emoji in herohead_2 is found
    // although it only arrives through the parameter of a definition.
    EXPECT_THAT(refused, testing::Not(testing::AnyOf(HasSubstr("smile"), HasSubstr("word"), HasSubstr("herohead_1"))));
    EXPECT_FALSE(fs::exists(root / "out"));

    root.write("art/emoji.allowed", "res/chat/*\n");
    EXPECT_THAT(run(), testing::StartsWith("failed: art/emoji.allowed:1: 'res/chat/*' gives no reason"));
    root.write("art/emoji.allowed", "res/chat/*  chat\nres/icon/herohead_[23].png  not drawn yet\n");
    EXPECT_EQ(run(), "Art: 5 written, 0 removed\n");
}

// Everything outside chat's emoji panel is drawn from the templates: the project's list lets nothing else through.
TEST(EmojiAllowances, OnlyChatsEmojiPanelMayDrawTheColourEmoji) {
    // The bundle beside the program links into the checkout it was built from.
    const fs::path program = fs::read_symlink("/proc/self/exe");
    std::ifstream in(fs::canonical(program.parent_path() / "bundle").parent_path() / "art/emoji.allowed");
    ASSERT_TRUE(in) << "art/emoji.allowed is missing";
    int number = 0;
    for (std::string line; std::getline(in, line);) {
        ++number;
        line = line.substr(0, line.find(" #"));
        const size_t start = line.find_first_not_of(' ');
        if (start == line.npos || line[start] == '#') continue;
        // The pattern is the first word of the line. Without a space after it, find() gives npos,
        // and the huge count makes substr() take the rest.
        const std::string pattern = line.substr(start, line.find(' ', start) - start);
        // The second condition stops a pattern such as "res/icon/UIChat/../x", which has the right
        // start but leads out of the folder.
        EXPECT_TRUE(pattern.starts_with("res/icon/UIChat/") && pattern.find("..") == pattern.npos)
            << "art/emoji.allowed:" << number << ": " << pattern << " lies outside chat's emoji panel";
    }
}

TEST_F(BakeTest, TheMixerHearsALoopOfTheRightPitchAndLength) {
    constexpr int kRate = 44100;
    bake(R"(res/tone.{mp3,ogg} flute "A4:4" step=0.25 ring=0.005 | loop)");
    // The dummy driver needs no sound card. It has to be chosen before the device is opened.
    SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
    // With no changes allowed, the device keeps exactly this format and Mix_LoadWAV converts to
    // it, so the samples below can be read as 16-bit mono.
    ASSERT_EQ(Mix_OpenAudioDevice(kRate, AUDIO_S16SYS, 1, 1024, nullptr, 0), 0) << Mix_GetError();
    for (const char* name : {"out/res/tone.mp3", "out/res/tone.ogg"}) {
        const std::unique_ptr<Mix_Chunk, decltype(&Mix_FreeChunk)> sound(Mix_LoadWAV((root / name).c_str()),
                                                                         Mix_FreeChunk);
        ASSERT_TRUE(sound) << name << ": " << Mix_GetError();
        const std::span samples(reinterpret_cast<const int16_t*>(sound->abuf), sound->alen / sizeof(int16_t));
        // Four steps of 0.25 seconds make one second, or 44100 samples, give or take 441.
        EXPECT_NEAR(double(samples.size()), kRate, kRate / 100) << name;
        int cycles = 0;
        // Counts the rises through 2000, not through zero, so that faint noise around silence adds
        // no cycles. A4 is 440 Hz, which gives 440 rises in the second.
        for (size_t i = 1; i < samples.size(); ++i) cycles += samples[i - 1] < 2000 && samples[i] >= 2000;
        EXPECT_NEAR(cycles, 440, 10) << name;
    }
    Mix_CloseAudio();
    SDL_Quit();
}

}  // namespace
}  // namespace tarn
