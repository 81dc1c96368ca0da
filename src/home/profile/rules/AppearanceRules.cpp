/*
 * Maps a cell's standing to one sort key; an unowned frame whose item is in the bag keeps its bare
 * sort, so 7 precedes the frame in use at 100.
 */
#include "home/profile/rules/AppearanceRules.h"

namespace tarn {
namespace {
constexpr int kLocked = 10000;
constexpr int kOwnedAfterUse = 1000;
constexpr int kFrameInUse = 100;
}  // namespace

int orderKey(KeyedPage page, Standing standing, int position, int sort) {
    if (standing.inUse && standing.owned) return page == KeyedPage::Heads ? 0 : kFrameInUse;
    if (standing.owned) return position + sort + (page == KeyedPage::Heads ? 0 : kOwnedAfterUse);
    if (page == KeyedPage::Frames && standing.itemInBag) return sort;
    return kLocked + sort;
}

}  // namespace tarn
