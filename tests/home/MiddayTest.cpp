// The gallery's veteran at noon, with the morning of his day played: the city and the home bar show the few dots that
// what he has left earns, and a dot comes back with what earns it.
#include <set>

#include "cache/MailCache.h"
#include "data/tables/UnlockTables.h"
#include "engine/scene/Director.h"
#include "engine/widgets/Label.h"
#include "screens/reddots/RedDotMarker.h"
#include "screens/routes/home.h"
#include "screens/routes/widgets.h"
#include "tests/home/Home.h"

namespace tarn::test {
namespace {

ClientStart middayLoggedIn{
    "a veteran at noon, the morning played", {.profile = "veteran", .serverArguments = {"--midday"}}, logIn};

struct Midday : Home {
    Midday() : Home(middayLoggedIn) {}

    /// The door that a marked widget or one of its parents stands for: a row's name, or the caption of an activity.
    static std::string doorOf(const Node& marked) {
        for (Handle<Node> node(const_cast<Node&>(marked)); node; node = node->parent()) {
            for (const TAB_OpenShow& row : g_tabSrc<TAB_OpenShow>()) {
                if (node->name() == row.s_BtnName || node->name() == fmt::format("Button_{}", row.s_UiName))
                    return std::string(row.s_Name);
            }
            if (node->name().starts_with("Panel_activity_")) return node->get<Label>("Text_name").text();
        }
        return marked.name();
    }

    /// The doors of the city, its activity bar, the top bar and the home bar whose dot shows.
    std::set<std::string> litDoors() {
        driver.wait(0.5, 0.1);
        std::set<std::string> doors;
        const auto walk = [&](const auto& self, const Node& node) -> void {
            for (const Node* child : node.children()) {
                if (dynamic_cast<const RedDotMarker*>(child) && child->isVisible()) doors.insert(doorOf(node));
                self(self, *child);
            }
        };
        walk(walk, Director::current().scene());
        return doors;
    }

    /// Opens the mailbox, claims what it holds and reads the rest, one by one, then leaves it.
    void readTheMail() {
        g_openDlgWithName(route::UIMail, {}, Layer::_view);
        driver.wait(0.5, 0.1);
        driver.tap("UIMail/Button_mail_draw");
        driver.until("UIReward");
        g_closeDlgWithName(route::UIReward);
        for (int unread = 0; unread < 10; ++unread) {
            const auto& mails = MailCache::allInfo();
            const auto next = std::ranges::find_if(mails, [](const mail::Mail& mail) { return !mail.readed(); });
            if (next == mails.end()) break;
            driver.tap(fmt::format("UIMail/ListView_mail/{}/Text_mail_title", next - mails.begin() + 1));
            driver.until("UIMailReward/Button_back");
            driver.tap("UIMailReward/Button_back");
            driver.wait(0.3, 0.1);
        }
        g_closeDlgWithName(route::UIMail);
    }
};

TEST_F(Midday, TheCityAndTheHomeBarShowOnlyWhatTheRestOfTheDayHolds) {
    // What is left at noon: the welcome letters unread and the friends' gifts unclaimed; today's daily missions, met
    // and not yet claimed, on their door and the sortie's; the fragments for composes in the bag; the companions'
    // gifts held, which light the companions' building and so the city's tab; the temple's seats, not looked at since
    // the arena place that the morning's fights won; and, on the welfare button of the activity bar, the growth
    // fund's levels, which light whether it is bought or not. Gone: the free summons, refresh, gold, dates, sweeps and
    // arena attacks, the boards' boxes, the likes, the training's bosses, the handbook, the gear, the milestones, the
    // achievements and the last artifact's task.
    EXPECT_EQ(litDoors(),
              (std::set<std::string>{"邮件", "好友", "日常", "出击", "背包", "应援", "城市", "冒险", "福利"}));
}

TEST_F(Midday, TheMailDotGoesWithTheLastUnreadLetterAndComesBackWithTheNext) {
    ASSERT_TRUE(litDoors().contains("邮件"));
    readTheMail();
    ASSERT_EQ(MailCache::reddotNewMail().count, 0);
    EXPECT_FALSE(litDoors().contains("邮件"));

    driver.server().command("mail 500 午后来信");
    EXPECT_TRUE(litDoors().contains("邮件")) << "a letter that arrives lights the door again";
    EXPECT_EQ(MailCache::reddotNewMail().count, 1);
}

}  // namespace
}  // namespace tarn::test
