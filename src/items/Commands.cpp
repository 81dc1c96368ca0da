// What the jump and tutorial tables' commands mean when they open the bag or the forge with a record.
#include "screens/ScreenCommands.h"
#include "screens/routes/items.h"

namespace tarn {
namespace {

const CommandOpening bag{route::UIBag, [](const CommandArguments& record) {
                             return route::BagArgs{.selectPage = record.named("selectPage").value_or(1)};
                         }};

const CommandOpening forge{route::UIEquip, [](const CommandArguments& record) {
                               return route::ForgeArgs{.page = record.positional(1).value_or(1)};
                           }};

}  // namespace
}  // namespace tarn
