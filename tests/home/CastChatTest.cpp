// What the cast says on the local server, read as every chat row reads it.
#include "cache/ChatCahe.h"
#include "screens/text/ChatFormat.h"
#include "tests/home/Home.h"

namespace tarn::test {
namespace {
using testing::HasSubstr;
using testing::IsSupersetOf;

/// The kind of row a message gives: "hero", "battle", "recruit", "sticker", "item", "achievement", "words", "system",
/// or "none" for a share that gives no row.
std::string rowOf(const chat::ChatInfo& message) {
    if (message.channel() == chat::CHANNEL_SYSTEM) return "system";
    if (message.context().empty()) {
        const auto share = readShare(message.param());
        if (!share) return "none";
        constexpr const char* kKinds[] = {"hero", "gather", "invite", "battle", "recruit"};
        return kKinds[share->body.index()];
    }
    constexpr const char* kKinds[] = {"words", "sticker", "item", "achievement"};
    return kKinds[readContent(message.context(), message.channel()).index()];
}

TEST_F(Home, TheCastSaysEveryKindOfMessageAndTheForgedOnesReadAsWords) {
    // Its history holds what players write; the forged ones are said on command.
    driver.server().command("chat-forged");
    driver.wait(0.3, 0.1);
    std::vector<std::string> rows;
    for (const ChatMessage& message : ChatCahe::chatAllInfo()) {
        rows.push_back(rowOf(message.info));
        if (const auto content = readContent(message.info.context(), message.info.channel());
            std::holds_alternative<ChatWords>(content)) {
            // No picture but the game's own, whatever the sender wrote.
            EXPECT_THAT(std::get<ChatWords>(content).markup, Not(HasSubstr("#I(T0 U1)/")));
            EXPECT_THAT(std::get<ChatWords>(content).markup, Not(HasSubstr("#I(T0)res/..")));
        }
    }
    EXPECT_THAT(
        rows, IsSupersetOf({"hero", "battle", "recruit", "sticker", "item", "achievement", "words", "system", "none"}));
    EXPECT_EQ(std::ranges::count(rows, "none"), 1);  // the share of a hero that no table knows
}

}  // namespace
}  // namespace tarn::test
