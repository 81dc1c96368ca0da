#include <gmock/gmock.h>

#include "cache/ItemCache.h"
#include "net/NetWorkManager.h"
#include "proto/item.pb.h"
#include "tools/gallery/Gallery.h"
#include "tools/gallery/Stage.h"

namespace tarn {
namespace {

const GalleryEntry& entryNamed(std::string_view name) {
    for (const GalleryEntry* entry : GalleryEntry::all()) {
        if (entry->name == name) return *entry;
    }
    fail("there is no gallery entry {}", name);
}

// What an entry rolls on the server does not hang on what was rolled before it in the same client: the recast's
// pending roll is the same after summons as without them.
TEST(GalleryStage, AnEntryRollsTheSameWhateverWasRolledBeforeIt) {
    const auto pendingRoll = [](int summonsBefore) {
        GalleryStage stage;
        Driver& driver = stage.show(entryNamed("UIRuneRecast.luck"));  // logs in and rolls nothing
        for (int summon = 0; summon < summonsBefore; ++summon) {
            NetWorkManager::sendMsg(msg::MSGID_HERO_NORMAL_CATCH_REQ);
            driver.step();
        }
        stage.closeEntry();
        stage.show(entryNamed("UIRuneRecast"));
        std::string rolled;
        for (const item::Item& record : ItemCache::getItemAllInfo()) {
            if (record.ready_prop_size() > 0) rolled += record.ShortDebugString();
        }
        return rolled;
    };
    const std::string first = pendingRoll(0);
    EXPECT_THAT(first, testing::HasSubstr("ready_prop"));
    EXPECT_EQ(pendingRoll(4), first);
}

}  // namespace
}  // namespace tarn
