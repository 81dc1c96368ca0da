// A short round of ./dev fuzz. A crash, a hang or a sanitizer report ends the process, and so fails the test.
#include <gtest/gtest.h>

#include "tools/fuzz/Fuzzer.h"
#include "tools/fuzz/ReplyForger.h"

namespace tarn {
namespace {
constexpr uint64_t kSeed = 1;
constexpr int kInputsPerReader = 100;
constexpr int kBattleRecords = 3;

TEST(Fuzzer, ReadersSurviveDamagedInput) {
    Fuzzer fuzzer(kSeed);
    for (const Reader& reader : Reader::all()) fuzzer.fuzz(reader, kInputsPerReader);
}

TEST(Fuzzer, DamagedBattleRecordsPlayToTheirEnd) {
    Fuzzer::Tally tally = Fuzzer(kSeed).fuzz(BattlePlayback{}, kBattleRecords);
    EXPECT_GT(tally.depths["viewer: played to its end"], 0);
    EXPECT_GT(tally.depths["actions played"], 0);
}

TEST(Fuzzer, TheCitySurvivesAReplyOfEveryId) {
    const auto entries = GalleryEntry::all();
    const auto city = std::ranges::find(entries, "UICity", &GalleryEntry::name);
    ASSERT_NE(city, entries.end());
    const Fuzzer::Tally tally = Fuzzer(kSeed).fuzz(**city, static_cast<int>(replyIds().size()));
    // The caches alone listen for dozens; replies aimed at them are what reaches their handlers.
    EXPECT_GT(tally.listenedIds, 20);
}

}  // namespace
}  // namespace tarn
