/*
 * Restarts the client over temporary folders and checks what it accepts at the start: settings,
 * versions, the mapping table and stored file names. Tests write files into a bundle of their own
 * or into the writable folder and then restart, since settings, versions and the table are read at
 * that point. Stored files are enciphered with the keys of the current settings, so a test reads
 * the keys before it prepares the files.
 */
#include <gmock/gmock.h>

#include "platform/Cipher.h"
#include "tests/support/Errors.h"
#include "tests/support/TestRuntime.h"

namespace tarn {
namespace {

using testing::HasSubstr;

/// A client with a bundle of the test's own in front of the shipped one.
struct BootTest : testing::Test, test::TestRuntime {
    BootTest() {
        // Put at the front, so that the test's files are found before the shipped ones. The
        // restart makes the client take up the new root.
        options.shippedRoots.insert(options.shippedRoots.begin(), bundle.path());
        restart();
    }

    /// Each stored file holds its own path.
    void shipMapped(const std::vector<MappingEntry>& entries) {
        const std::string key = Config::current().AllKEY;
        TextTable table;
        for (const auto& [now, stored, twoKey, isMapFile] : entries) {
            table.append(TextTable{{"now", now}, {"new", stored}, {"twoKey", twoKey}, {"isMapFile", isMapFile}});
            // A stored file takes both the common key and the entry's own twoKey, while the table
            // below takes the common key alone.
            bundle.write(stored, encryptFileBytes(stored, {key, twoKey}));
        }
        bundle.write("src/YIJNGTAB", encryptFileBytes(tableToStr(table), {key}));
        restart();
    }

    TempDirectory bundle;
    test::CapturedLog log;
};

TEST_F(BootTest, ABadSettingIsNamedAndNoKeyIsShown) {
    const std::string good = readFile(options.settingsFile).value();
    const std::string key = Config::current().AESKEY;
    // Slips one more setting in before the closing brace, which must stand at the start of a line
    // in the settings file.
    const auto with = [&](const std::string& setting) { return replaceAll(good, "\n}", "," + setting + "}"); };
    const std::pair<std::string, std::string> cases[] = {
        {replaceAll(good, "AllKEY", "other"), "AllKEY is missing"},
        {replaceAll(good, key, key + "0"), "AESKEY must be 16"},
        {replaceAll(good, key + '"', key), "not valid JSON"},
        {"[]", "JSON object"},
        {with(R"("NO_OPEN_LEVEL": 1)"), "NO_OPEN_LEVEL"},
        {with(R"("sdk_ip_address": "http://host/")"), "sdk_ip_address"},
        {with(R"("CONNECT_PPORTR_ADDRESS_D": "70000")"), "CONNECT_PPORTR_ADDRESS_D"},
        {with(R"("IOS_CHECK_PACK_VERSION": "1")"), "IOS_CHECK_PACK_VERSION"},
    };
    for (const auto& [text, expected] : cases) {
        writable.write(Runtime::kSettingsFile, text);
        // The message must name the setting without showing the key, even in the case where the
        // refused value is the key with one digit added.
        EXPECT_THAT(test::failureOf([&] { restart(); }),
                    testing::AllOf(HasSubstr(expected), testing::Not(HasSubstr(key))));
    }

    // A file with a good extra setting is kept as it is: the key stays the same after the check
    // and the restart.
    writable.write(Runtime::kSettingsFile, with(R"("FAXINGNAME": "quopal")"));
    ensureSettingsFile(options.settingsFile);
    restart();
    EXPECT_EQ(Config::current().FAXINGNAME, "quopal");
    EXPECT_EQ(Config::current().AESKEY, key);
    EXPECT_EQ(Config::current().IOS_CHECK_PACK_VERSION, 101);
}

TEST_F(BootTest, NewKeysAreRandomAndPrivate) {
    using std::filesystem::perms;
    EXPECT_NE(Keys::random().AESKEY, Config::current().AESKEY);
    EXPECT_EQ(std::filesystem::status(options.settingsFile).permissions(), perms::owner_read | perms::owner_write);
}

TEST(Versions, CompareTheirFirstThreeNumbers) {
    // The parts compare as numbers: 10 is above 9, though as text it would sort before it.
    EXPECT_TRUE(isBigVersion("1.0.10", "1.0.9"));
    EXPECT_TRUE(isBigVersion("2.0.0", "1.9.9"));
    for (const char* bundle : {"1.1.9", "1.2.3.9", "", "9.9", "9.x.9"})
        EXPECT_FALSE(isBigVersion(bundle, "1.2.3.1")) << bundle;
    EXPECT_FALSE(isBigVersion("1.0.0", ""));
}

TEST_F(BootTest, OnlyANewerBundleWipesUpdatesAndKeepsThePlayersFiles) {
    for (const char* path : {"src/table", "res/picture", "chat"}) writable.write(path, "x");
    writable.write("src/version", "1.0.9\n");
    GameUserDefault::setString("kept", "yes");
    // With no newer bundle the updates stay, and the version is read without its line break.
    restart();
    EXPECT_EQ(g_getVersionId(), "1.0.9");
    EXPECT_TRUE(g_isFileExist("res/picture"));

    // 1.0.10 is above the stored 1.0.9, so the next start clears src and res but leaves the chat
    // file and the stored settings.
    bundle.write("src/version_big", "1.0.10");
    restart();
    EXPECT_EQ(g_getVersionId(), "1.0.10");
    EXPECT_FALSE(g_isFileExist("src/table") || g_isFileExist("res/picture"));
    EXPECT_TRUE(g_isFileExist("chat"));
    EXPECT_EQ(GameUserDefault::getString("kept"), "yes");
}

TEST_F(BootTest, RestoresTheFirstEntryOfExactlyThatPath) {
    shipMapped({{"res/old/ccs/A.xml", "1"},
                {"res/ccs/A.xml", "2", "k"},
                {"res/ccs/A.xml", "3"},
                {"res/gone", "4"},
                {"res/../../out", "5"},
                {"res/maps/a", "6", "", true},
                {"res/maps/b", "7", "", true}});
    // Two entries share this path and the first wins, giving 2 and not 3. The entry under res/old
    // only ends alike and isn't taken.
    EXPECT_EQ(readResource("ccs/A.xml"), "2");
    EXPECT_EQ(readFile(writable / "res/ccs/A.xml"), "2");
    EXPECT_FALSE(g_isFileExist("A.xml"));
    // Seven entries went in; the one that climbs out of the root is dropped and named in the log.
    EXPECT_EQ(Resources::current().g_duizhaobiao().entries().size(), 6u);
    EXPECT_THAT(log.text, HasSubstr("res/../../out"));

    // These two entries haven't been asked for yet. One now lacks its stored file and the other
    // can't be deciphered, and both count as absent.
    std::filesystem::remove(bundle / "4");
    bundle.write("1", "damaged");
    EXPECT_FALSE(g_isFileExist("gone") || g_isFileExist("old/ccs/A.xml"));

    // Asking for one map file restores the other as well: b is never asked for, yet it is in the
    // writable folder.
    EXPECT_TRUE(g_isFileExist("maps/a"));
    EXPECT_EQ(readFile(writable / "res/maps/b"), "7");
}

TEST_F(BootTest, ADamagedMappingTableIsDecipheredAgainOrElseEmpty) {
    // A broken deciphered copy is made again from the bundle's table. When that is damaged too,
    // the table is empty and the start still succeeds.
    writable.write("src/duizhaobiao", "{[1]={");
    shipMapped({{"res/a", "1"}});
    EXPECT_EQ(readResource("a"), "1");

    writable.write("src/duizhaobiao", "");
    bundle.write("src/YIJNGTAB", "damaged");
    restart();
    EXPECT_TRUE(Resources::current().g_duizhaobiao().entries().empty());
}

TEST_F(BootTest, FindsStoredNamesAndReviewFolders) {
    const auto stored = [](const char* part) { return EncryptStr(part, Config::current().AESKEY); };
    // The folder UI_1 keeps its plain name between enciphered parts, and the stored file ends in
    // .pvr although .pvr.ccz is asked for.
    const std::string name = "res/" + stored("icon") + "/UI_1/" + stored("tip") + ".pvr";
    bundle.write(name, "normal");
    bundle.write("res/iconi/UI_1/tip.pvr.ccz", "review");
    EXPECT_EQ(g_getdecode("res/icon/UI_1/tip.pvr.ccz"), name);

    // Review mode reads from the folder with an added i, while decoding the path still gives the
    // normal name.
    Resources::current().setReviewMode(true);
    EXPECT_EQ(readResource("res/icon/UI_1/tip.pvr.ccz"), "review");
    EXPECT_EQ(g_decodePathByAes("res/icon/UI_1/tip.pvr.ccz"), name);
    EXPECT_FALSE(readResource(""));
}

TEST(MappingTable, SkipsEntriesThatLeadOutOfEitherRoot) {
    const test::CapturedLog log;
    // Either side can rule an entry out: an absolute path or one that climbs above its root. Four
    // of the five go, with one log line each.
    const MappingTable table({{"/a", "1"}, {"res/b", "/2"}, {"res/c", "x/../../3"}, {"../d", "4"}, {"res/e", "5"}});
    EXPECT_THAT(table.entries(), testing::ElementsAre(testing::Field(&MappingEntry::now, "res/e")));
    EXPECT_EQ(std::ranges::count(log.text, '\n'), 4);
}

}  // namespace
}  // namespace tarn
