// What features show on a message wherever the player is.
#include "proto/chat.pb.h"
#include "screens/routes/framework.h"
#include "screens/routes/home.h"
#include "tests/cache/Model.h"

namespace tarn::test {
namespace {

TEST(Reactions, AFeaturesReactionTakesEachSuccessOfItsReplyWhereverThePlayerIs) {
    Driver driver{{.withServer = false}};
    receive<player::MSG_PLAYER_LOOK_RESP>("playerid: 5 name: \"Ash\"");
    receive<player::MSG_PLAYER_LOOK_RESP>("returncode: 3 playerid: 6");
    receive<chat::MSG_CHAT_RACE_LAMP_RESP>("content: \"hear\"");
    receive<chat::MSG_CHAT_RACE_LAMP_RESP>("returncode: 1 content: \"not this\"");

    ASSERT_TRUE(isScreenOpen(route::UIChatAdd));
    EXPECT_EQ(driver.text("UIChatAdd/Text_player_name"), "Ash");  // the refusal opened no other card
    // The marquee takes the first announcement and no other: its strip is empty once that has crossed.
    ASSERT_TRUE(driver.find("UIBulletin/Text_content_rich"));
    EXPECT_EQ(driver.text("UIBulletin/Text_content_rich"), "hear");
    driver.wait(10, 0.1);
    EXPECT_FALSE(driver.isShown("UIBulletin/Panel_bulletin"));
}

}  // namespace
}  // namespace tarn::test
