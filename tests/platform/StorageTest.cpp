/*
 * Checks that what is written to disk or sealed with a key comes back unchanged, and that anything
 * else is refused or survived. The cipher tests seal and open in memory, while the store tests
 * work in a temporary folder of their own. Each store test reads its values back through a second
 * KeyValueStore on the same path, so that it sees the file and not the first store's memory.
 */
#include <csignal>
#include <filesystem>

#include <gmock/gmock.h>

#include "platform/Cipher.h"
#include "platform/KeyValueStore.h"
#include "platform/Md5.h"
#include "platform/TempDirectory.h"
#include "tests/support/Errors.h"

namespace tarn {
namespace {

using namespace std::string_literals;

TEST(Cipher, TextsAreRepeatableSafeInNamesAndTiedToTheirKey) {
    // The s suffix keeps the zero byte and the x after it, which a plain C string would cut off.
    for (const std::string& text : {""s, "a"s, "ab"s, "英雄 &?/\0x"s, std::string(5000, 'z')}) {
        const std::string sealed = EncryptStr(text, "key");
        EXPECT_EQ(sealed, EncryptStr(text, "key"));
        EXPECT_THAT(sealed, testing::MatchesRegex("[A-Za-z0-9_-]+"));
        // A line break after the sealed text must not spoil it.
        EXPECT_EQ(DecryptStr(sealed + "\n", "key"), text);
        EXPECT_FALSE(DecryptStr(sealed, "other"));
    }
    for (const char* text : {"", "AAAA", "<html>Not found</html>"}) EXPECT_FALSE(DecryptStr(text, "key"));
}

TEST(Cipher, FilesNeedBothKeysAndEveryByte) {
    const std::string sealed = encryptFileBytes("picture", {"ab", "c"});
    EXPECT_EQ(decryptFileBytes(sealed, {"ab", "c"}), "picture");
    EXPECT_FALSE(decryptFileBytes(sealed, {"ab", ""}));
    // Both pairs join to "abc", so this fails if the keys are merely strung together and the
    // border between them is lost.
    EXPECT_FALSE(decryptFileBytes(sealed, {"a", "bc"}));
    for (size_t i = 0; i < sealed.size(); ++i) {
        std::string changed = sealed;
        // Flips the lowest bit of one byte at a time, so a byte that no check covers is named by
        // its index.
        changed[i] ^= 1;
        EXPECT_FALSE(decryptFileBytes(changed, {"ab", "c"})) << i;
    }
}

TEST(Md5, MatchesKnownDigests) {
    EXPECT_EQ(md5Hex(""), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(md5Hex("abc"), "900150983cd24fb0d6963f7d28e17f72");
}

TEST(KeyValueStore, ValuesSurviveAKill) {
    const TempDirectory folder;
    const auto writeAndDie = [&] {
        KeyValueStore store(folder / "store");
        store.set("name", "first");
        // The second value must replace the first, and its quote and zero byte must come back as
        // they are.
        store.set("name", "a'\0b"s);
        store.set("empty", {});
        // SIGKILL cannot be caught: no destructor runs and no buffer of the process is flushed, so
        // set() itself must have handed the values over.
        std::raise(SIGKILL);
    };
    // The statement runs in a child process, and the parent then opens the file that the child
    // left behind.
    EXPECT_EXIT(writeAndDie(), testing::KilledBySignal(SIGKILL), "");

    const KeyValueStore store(folder / "store");
    EXPECT_EQ(store.get("name"), "a'\0b"s);
    EXPECT_EQ(store.get("empty"), "");
    EXPECT_EQ(store.get("absent"), std::nullopt);
}

// As a process copies itself: the store lets go of its file while the folder is copied aside, and once the folder is
// put back, the store opened again writes into the file that stands there then.
TEST(KeyValueStore, OpenedAgainWritesIntoTheFileThatStandsThen) {
    namespace fs = std::filesystem;
    const TempDirectory folder;
    fs::create_directories(folder / "data");
    KeyValueStore store(folder / "data/store");
    store.set("a", "1");
    store.close();
    fs::copy(folder / "data", folder / "kept", fs::copy_options::recursive);
    fs::remove_all(folder / "data");
    fs::rename(folder / "kept", folder / "data");
    store.reopen();
    store.set("b", "2");
    // Opened while the first store is still open, so "b" must already be in the file.
    const KeyValueStore later(folder / "data/store");
    EXPECT_EQ(later.get("a"), "1");
    EXPECT_EQ(later.get("b"), "2");
}

TEST(KeyValueStore, GoesOnWithADamagedOrUnreachableFile) {
    const TempDirectory folder;
    const test::CapturedLog log;
    // The temporary store is gone at the end of this statement, so the next one has only the file
    // to read "a" from.
    KeyValueStore(folder.write("store", std::string(9000, 'x'))).set("a", "1");
    EXPECT_THAT(log.text, testing::HasSubstr("damaged"));
    EXPECT_EQ(KeyValueStore(folder / "store").get("a"), "1");

    // The parent folders do not exist, so this value can live in memory alone.
    KeyValueStore homeless(folder / "no/such/folder");
    homeless.set("a", "2");
    EXPECT_EQ(homeless.get("a"), "2");
}

}  // namespace
}  // namespace tarn
