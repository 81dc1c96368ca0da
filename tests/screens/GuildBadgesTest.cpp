#include <gmock/gmock.h>

#include "tests/screens/WidgetNames.h"
#include "tests/support/Checkout.h"

namespace tarn::test {
namespace {

/// The files that name a guild's badge picture themselves instead of asking guildBadgePicture, so that one guild
/// could show one badge on a screen and another on the next.
std::vector<std::string> badgesDrawnByHand(const SourceTree& sources) {
    std::vector<std::string> found;
    for (const auto& [file, text] : sources) {
        if (file != "widgets/icons/IconPictures.cpp" && text.find("guild_head_icon_") != std::string::npos)
            found.push_back(file);
    }
    return found;
}

TEST(GuildBadges, EveryScreenDrawsThemThroughOneFunction) {
    const SourceTree planted{
        {"arena/UIRank.cpp", R"(emblem.setPicture(fmt::format("res/icon/UIGuild/guild_head_icon_{}.png", head));)"},
        {"guild/UIGuildList.cpp", "row.get<Image>(\"Image_join_head\").setPicture(guildBadgePicture(guild.icon()));"},
        {"widgets/icons/IconPictures.cpp", R"(return fmt::format("res/icon/UIGuild/guild_head_icon_{}.png", b);)"},
    };
    EXPECT_THAT(badgesDrawnByHand(planted), testing::ElementsAre("arena/UIRank.cpp"));
    EXPECT_THAT(badgesDrawnByHand(readSources(checkout() / "src")), testing::IsEmpty());
}

}  // namespace
}  // namespace tarn::test
