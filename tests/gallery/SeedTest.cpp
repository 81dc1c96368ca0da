#include <gmock/gmock.h>

#include "cache/ItemCache.h"
#include "net/NetWorkManager.h"
#include "platform/Files.h"
#include "platform/TempDirectory.h"
#include "proto/item.pb.h"
#include "tests/support/CopiedFailures.h"
#include "tools/gallery/Gallery.h"
#include "tools/gallery/Stage.h"

namespace tarn {
namespace {

// What an entry rolls on the server does not hang on what was rolled before it by the same stage: the recast's pending
// roll is the same after an entry that summons as without it.
TEST(GalleryStage, AnEntryRollsTheSameWhateverWasRolledBeforeIt) {
    const TempDirectory folder;
    const auto pendingRoll = [&](int summonsBefore) {
        GalleryStage stage;
        // This entry logs in and rolls nothing by itself.
        test::failForEach(
            stage.play(GalleryEntry::named("UIRuneRecast.luck"), [&](Driver& driver, const GalleryStage::Report&) {
                for (int summon = 0; summon < summonsBefore; ++summon) {
                    NetWorkManager::sendMsg(msg::MSGID_HERO_NORMAL_CATCH_REQ);
                    driver.step();
                }
            }));
        test::failForEach(stage.play(GalleryEntry::named("UIRuneRecast"), [&](Driver&, const GalleryStage::Report&) {
            std::string rolled;
            for (const item::Item& record : ItemCache::getItemAllInfo()) {
                if (record.ready_prop_size() > 0) rolled += record.ShortDebugString();
            }
            folder.write("rolled", rolled);
        }));
        return readFile(folder / "rolled").value_or("");
    };
    const std::string first = pendingRoll(0);
    EXPECT_THAT(first, testing::HasSubstr("ready_prop"));
    EXPECT_EQ(pendingRoll(4), first);
}

}  // namespace
}  // namespace tarn
