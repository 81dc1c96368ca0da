/*
 * Packs content with packBundle, restarts the client with the packed folder as its sole shipped
 * root, and checks that tables, pictures, sounds and versions read as before. A second test
 * installs two releases in turn to see the newer one replace what the older one restored.
 */
#include <gmock/gmock.h>

#include "data/Tables.h"
#include "data/Texts.h"
#include "engine/render/Bitmap.h"
#include "tests/support/Errors.h"
#include "tests/support/TestRuntime.h"
#include "tools/pack/BundlePacker.h"

namespace tarn {
namespace {

struct PackedBundleTest : testing::Test, test::TestRuntime {
    /// Packs the roots and starts the client on the result alone.
    void install(const std::vector<std::filesystem::path>& roots, std::string_view name) {
        // Packing comes first, since it may read the roots that the next line replaces; the
        // restart makes the client use the new ones.
        packBundle(roots, scratch / name, Config::current());
        options.shippedRoots = {scratch / name};
        restart();
    }

    TempDirectory scratch;
};

TEST_F(PackedBundleTest, TablesPicturesAndSoundsAreReadFromTheShippedContent) {
    const FileSystem& plain = FileSystem::current();
    // The picture and version are taken before install(), while the plain content is still the
    // shipped root.
    const std::string picturePath = plain.list("res/ui").at(0);
    const Bitmap picture = Bitmap::decode(plain.read(picturePath).value(), picturePath);
    const std::string version = g_getVersionId();

    install(FileSystem::defaultShippedRoots(), "packed");
    for (const auto& file : std::filesystem::recursive_directory_iterator(scratch / "packed")) {
        const std::string bytes = readFile(file).value_or("");
        EXPECT_FALSE(bytes.starts_with("\x89PNG") || bytes.starts_with("TAB_")) << file;
    }
    EXPECT_FALSE(FileSystem::current().exists(picturePath));

    const Tables tables;
    EXPECT_EQ(g_getColor(2), Color::rgb(0x20cf9b));
    EXPECT_TRUE(Bitmap::decode(readResource(picturePath).value(), picturePath).pixels == picture.pixels);
    EXPECT_EQ(g_getVersionId(), version);
    EXPECT_EQ(g_getBigVersionId(), version);
    AudioUtils::playButtonEffect();  // the device reports a sound that was not restored

    // The target still holds the first pack, and packing into a filled folder is refused.
    EXPECT_THAT(test::failureOf([&] { install(options.shippedRoots, "packed"); }), testing::HasSubstr("not empty"));
}

TEST_F(PackedBundleTest, ANewerBundleReplacesWhatTheOldOneRestored) {
    scratch.write("plain/src/config.json", FileSystem::current().read("src/config.json").value());
    // Writes the version itself into res/a, so that reading "a" tells which release is in use.
    // Naming the target after the version gives each release an empty folder.
    const auto release = [&](const char* version) {
        for (const char* path : {"src/version", "src/version_big", "res/a"})
            scratch.write(std::string("plain/") + path, version);
        install({scratch / "plain"}, version);
    };
    release("1.0.0");
    EXPECT_EQ(readResource("a"), "1.0.0");

    scratch.write("plain/res/added", "new");
    release("1.1.0");
    EXPECT_EQ(readResource("a"), "1.1.0");
    EXPECT_EQ(readResource("added"), "new");

    // A restart on an unchanged bundle must not count as a new release.
    restart();
    EXPECT_FALSE(Versions::current().g_versonByRemove);
    EXPECT_EQ(g_getVersionId(), "1.1.0");
}

}  // namespace
}  // namespace tarn
