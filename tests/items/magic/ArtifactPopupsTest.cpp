// The popups of an artifact won and of all five side by side.
#include <gmock/gmock.h>

#include "data/LocalData.h"
#include "data/Texts.h"
#include "data/rules/Attributes.h"
#include "data/tables/ArtifactTables.h"
#include "items/magic/ArtifactCache.h"
#include "net/NetWorkManager.h"
#include "screens/Navigation.h"
#include "screens/routes/items.h"
#include "screens/routes/widgets.h"
#include "tests/support/ClientStart.h"
#include "tools/drive/Driver.h"
#include "tools/drive/LocalServerProcess.h"

namespace tarn::test {
namespace {
using testing::Contains;
using testing::ElementsAre;

struct ArtifactPopups : testing::Test {
    // Each command adds one artifact on the server, and the list request then brings the cache up
    // to date. The wait wants exactly `count` owned, so this works only from a client that owns
    // none.
    void own(int count) {
        for (int i = 0; i < count; ++i) driver.server().command("artifact");
        NetWorkManager::sendMsg(msg::MSGID_ARTIFACT_LIST_REQ);
        driver.waitFor("the artifacts", [count] { return ArtifactCache::ownedCount() == count; });
    }
    void openShowcase() {
        g_openDlgWithName(route::UIMagicShow, {.onChosen = [this](int id) { chosen.push_back(id); }}, Layer::_view);
        driver.until("UIMagicShow");
    }
    std::string refusal() const { return std::string(g_getStrById(TextId{1525})); }

    // Declared before `driver`, which binds to what it holds: members are initialised in the order
    // of their declaration.
    StartedClient client = beginnerLoggedIn.begin();
    Driver& driver = *client;
    std::vector<int> chosen;
};

TEST_F(ArtifactPopups, TheShowcaseMovesToOneOwnedOrTheNextAndRefusesThoseAfter) {
    own(3);
    openShowcase();
    // With three owned the next is 4, so 5 is one too far: it is refused and the showcase stays
    // open for the tap that follows.
    driver.tap("UIMagicShow/Panel_magic_effect_5");
    EXPECT_THAT(driver.toasts(), Contains(refusal()));
    EXPECT_TRUE(chosen.empty());
    driver.tap("UIMagicShow/Panel_magic_effect_4");  // dark, but next
    EXPECT_THAT(chosen, ElementsAre(4));
    driver.untilGone("UIMagicShow");
}

TEST_F(ArtifactPopups, WithNothingOwnedEveryArtifactIsRefused) {
    openShowcase();
    // Artifact 1 would be the next here, yet it is refused too: the next can be chosen only once
    // something is owned.
    driver.tap("UIMagicShow/Panel_magic_effect_1");
    EXPECT_THAT(driver.toasts(), Contains(refusal()));
    EXPECT_TRUE(chosen.empty());
    EXPECT_TRUE(isScreenOpen(route::UIMagicShow));
}

TEST_F(ArtifactPopups, TheWonArtifactListsItsFirstLevelAndOnlyTheLastLeadsToTheShowcase) {
    g_openDlgWithName(route::UIMagicActivate, {2});
    driver.until("UIMagicActivate");
    const auto level = LocalData::getArtifactData(2, 1);
    // Stops the test here if the attributes are not two, before `front()` is read.
    ASSERT_EQ(level->u_Attribute.size(), 2u);
    const AttributeValue first = level->u_Attribute.front();
    // The list's row 1 stands for the front attribute.
    EXPECT_EQ(driver.text("UIMagicActivate/ListView_att/1/Text_att"),
              fmt::format("{}:{}", attributeName(first.id), first.value));
    EXPECT_EQ(driver.text("UIMagicActivate/Text_name"), g_tab<TAB_Artifact>(2)->s_Name);
    // Artifact 2 is not the last of the five, so the tap closes its popup and opens nothing.
    driver.tap("UIMagicActivate/Panel_touch");
    driver.untilGone("UIMagicActivate");
    EXPECT_FALSE(isScreenOpen(route::UIMagicShow));

    own(5);
    // Beneath it, as the reward of the last task lies.
    g_openDlgWithName(route::UIReward, {{{.configid = 8001, .count = 100}}}, Layer::_window);
    // Opened 20 above `Layer::_tips`, while the reward lies on `Layer::_window`.
    g_openDlgWithName(route::UIMagicActivate, {5}, static_cast<Layer>(static_cast<int>(Layer::_tips) + 20));
    driver.until("UIMagicActivate");
    driver.tap("UIMagicActivate/Panel_touch");
    driver.until("UIMagicShow");
    // The reward was never tapped: leaving the last artifact's popup for the showcase closes it as
    // well.
    EXPECT_FALSE(isScreenOpen(route::UIReward));
}

}  // namespace
}  // namespace tarn::test
