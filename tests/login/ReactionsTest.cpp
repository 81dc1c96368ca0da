// What features show on a message wherever the player is.
#include "proto/chat.pb.h"
#include "screens/routes/framework.h"
#include "screens/routes/home.h"
#include "tests/cache/Model.h"

namespace tarn::test {
namespace {

TEST(Reactions, AFeaturesReactionTakesEachSuccessOfItsReplyWhereverThePlayerIs) {
    Driver driver{{.withServer = false}};
    const auto& cards = StandIn<route::UIChatAdd>::install();
    const auto& lines = StandIn<route::UIBulletin>::install();

    receive<player::MSG_PLAYER_LOOK_RESP>("playerid: 5 name: \"Ash\"");
    receive<player::MSG_PLAYER_LOOK_RESP>("returncode: 3 playerid: 6");
    receive<chat::MSG_CHAT_RACE_LAMP_RESP>("content: \"hear\"");
    receive<chat::MSG_CHAT_RACE_LAMP_RESP>("returncode: 1 content: \"not this\"");

    ASSERT_EQ(cards.size(), 1u);
    EXPECT_EQ(cards[0].data->name(), "Ash");  // the message itself, kept
    EXPECT_THAT(lines, ElementsAre(FieldsAre("hear")));
}

}  // namespace
}  // namespace tarn::test
