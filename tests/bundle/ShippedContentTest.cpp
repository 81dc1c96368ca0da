#include <regex>

#include <gtest/gtest.h>

#include "data/Tables.h"
#include "data/rules/Attributes.h"
#include "data/rules/Items.h"
#include "data/tables/AttributeTable.h"
#include "data/tables/AvatarTables.h"
#include "data/tables/TextTables.h"
#include "data/tables/UnlockTables.h"
#include "platform/Files.h"
#include "runtime/Resources.h"
#include "tests/support/TestRuntime.h"

namespace tarn {
namespace {

struct ShippedContent : testing::Test, test::TestRuntime {
    Tables tables;
};

TEST_F(ShippedContent, HasThePicturesThatSharedRowsName) {
    std::set<std::string> paths;
    for (const TAB_Item& item : g_tabSrc<TAB_Item>()) {
        if (!isHero(item)) paths.insert(itemIconPath(item));
    }
    for (const TAB_Attribute& attribute : g_tabSrc<TAB_Attribute>()) paths.insert(attributeIconPath(attribute.id));
    for (const TAB_RoleHeadFrame& frame : g_tabSrc<TAB_RoleHeadFrame>()) {
        paths.insert(fmt::format("res/icon/HeadFrame/HeadFrame_{}.png", frame.HeadFrameIcon));
    }
    const auto addFeature = [&](int icon) {
        paths.insert(fmt::format("res/icon/UIOpenSystem/open_system_icon_{}.png", icon));
    };
    for (const TAB_Source& source : g_tabSrc<TAB_Source>()) addFeature(source.Icon);
    for (const TAB_OpenSystem& system : g_tabSrc<TAB_OpenSystem>()) addFeature(system.Icon);

    for (const std::string& path : paths) EXPECT_TRUE(g_isFileExist(path)) << path;
}

TEST_F(ShippedContent, HasATextForEveryResultCode) {
    const std::string schema = readFile("src/proto/msg.proto").value();
    const std::regex declaration(R"(ERR_\w+ = ([1-9]\d*);)");
    size_t codes = 0;
    for (std::sregex_iterator match(schema.begin(), schema.end(), declaration), end; match != end; ++match, ++codes) {
        EXPECT_TRUE(g_tab<TAB_Error>(std::stoi((*match)[1]))) << match->str();
    }
    EXPECT_EQ(codes, g_tabSrc<TAB_Error>().size());
}

}  // namespace
}  // namespace tarn
