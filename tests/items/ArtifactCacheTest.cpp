// The artifacts as the replies leave them, whatever screen is open, and what the dots of growth ask of them.
#include "engine/widgets/Label.h"
#include "items/magic/ArtifactCache.h"
#include "proto/artifact.pb.h"
#include "proto/lineup.pb.h"
#include "proto/mission.pb.h"
#include "screens/routes/items.h"
#include "tests/cache/Model.h"

namespace tarn::test {
namespace {

using testing::Pair;

// Feeds server replies, written as protobuf text, to the client and reads back what the static
// ArtifactCache then holds. A list reply sets the whole collection, a single reply changes one
// held artifact, and wear() puts an artifact into line-up type 1, on which the growth checks
// depend. The fixture listens to levelRose from its construction on and notes the levels before
// and after, so a test can tell one signal from several.
struct Artifacts : Model {
    Artifacts() {
        levelRises = ArtifactCache::current().levelRose.connect(
            [this](const ArtifactRecord& before, const ArtifactRecord& after) {
                rises.emplace_back(before.lv, after.lv);
            });
    }
    static std::vector<int> ids() { return each(ArtifactCache::getArtifact(), &ArtifactRecord::configid); }
    void wear(int artifact) {
        receive<lineup::MSG_LINEUP_LIST_RESP>(fmt::format("lineups {{ lineuptype: 1 weaponid: {} }}", artifact));
    }

    std::vector<std::pair<int, int>> rises;
    // Declared after rises, so it is destroyed before the vector its callback writes to.
    Subscription levelRises;
};

// Artifacts 1 and 3 share level 3, so the order among equals shows as well: the higher id comes
// first.
constexpr std::string_view kThree =
    "artifact { configid: 1 lv: 3 } artifact { configid: 2 lv: 5 } "
    "artifact { configid: 3 lv: 3 }";

TEST_F(Artifacts, AListReplacesThemAndKeepsThemByLevelThenId) {
    EXPECT_EQ(ArtifactCache::nextToUnlock(), 1);
    receive<artifact::MSG_ARTIFACT_LIST_RESP>(std::string(kThree));
    EXPECT_THAT(ids(), ElementsAre(2, 3, 1));
    EXPECT_EQ(ArtifactCache::nextToUnlock(), 4);

    // Refused, repeated and with an id that no table knows.
    receive<artifact::MSG_ARTIFACT_LIST_RESP>("returncode: 1");
    EXPECT_THAT(ids(), ElementsAre(2, 3, 1));
    // The repeated artifact 1 is held once, 77 is dropped, and 2 and 3 go because a list replaces
    // all that was held.
    receive<artifact::MSG_ARTIFACT_LIST_RESP>(
        "artifact { configid: 1 lv: 2 } artifact { configid: 1 lv: 2 } artifact { configid: 77 }");
    EXPECT_THAT(ids(), ElementsAre(1));
    // Artifact 1 fell from level 3 to 2 here, and the first arrival of an artifact is no rise
    // either.
    EXPECT_TRUE(rises.empty());

    receive<artifact::MSG_ARTIFACT_LIST_RESP>(
        "artifact { configid: 1 } artifact { configid: 2 } artifact { configid: 3 } artifact { configid: 4 } "
        "artifact { configid: 5 }");
    EXPECT_TRUE(ArtifactCache::ownsAll());
    EXPECT_EQ(ArtifactCache::nextToUnlock(), std::nullopt);
}

TEST_F(Artifacts, EverySingleReplyUpdatesItsArtifactOnceWithNoScreenOpen) {
    receive<artifact::MSG_ARTIFACT_LIST_RESP>(std::string(kThree));
    // The record's own att entries are kept in full, both of them with id 6; the att list beside
    // the artifact, with id 7, does not reach the record.
    receive<artifact::MSG_ARTIFACT_UP_LV_RESP>(
        "artifact { configid: 1 lv: 6 exp: 4 att { id: 6 value: 10 } att { id: 6 value: 12 } } "
        "att { id: 6 value: 12 } att { id: 7 value: 3 }");
    // Level 6 now beats the 5 of artifact 2, so a single reply also puts the artifacts in order
    // anew.
    EXPECT_THAT(ids(), ElementsAre(1, 2, 3));
    const ArtifactRecord& raised = *ArtifactCache::find(1);
    EXPECT_EQ(raised.lv, 6);
    EXPECT_EQ(raised.exp, 4);
    EXPECT_THAT(raised.attribute, ElementsAre(AttributeValue{6, 10}, AttributeValue{6, 12}));
    EXPECT_THAT(rises, ElementsAre(Pair(3, 6)));  // once for three levels

    receive<artifact::MSG_ARTIFACT_SKILL_LV_RESP>("artifact { configid: 2 lv: 5 skilllv: 4 }");
    receive<artifact::MSG_ARTIFACT_REFINE_RESP>("artifact { configid: 2 lv: 5 skilllv: 4 refinelv: 2 }");
    receive<artifact::MSG_ARTIFACT_SEAL_RESP>("artifact { configid: 2 lv: 5 skilllv: 4 refinelv: 2 sealcount: 3 }");
    // Comparing the whole record also catches a change to fields that the replies did not name,
    // such as exp or attribute.
    EXPECT_EQ(*ArtifactCache::find(2),
              (ArtifactRecord{.configid = 2, .lv = 5, .skilllv = 4, .refinelv = 2, .sealcount = 3}));
    receive<artifact::MSG_ARTIFACT_RECAST_RESP>("artifact { configid: 1 lv: 1 } award { configid: 1012 count: 9 }");
    EXPECT_EQ(ArtifactCache::find(1)->lv, 1);
    EXPECT_THAT(ids(), ElementsAre(2, 3, 1));

    // A repeated reply changes nothing more; a refused one and one for an artifact not held change nothing.
    receive<artifact::MSG_ARTIFACT_SEAL_RESP>("artifact { configid: 2 lv: 5 skilllv: 4 refinelv: 2 sealcount: 3 }");
    // This refusal carries a record with level 9, so the return code has to count before the
    // record is taken over.
    receive<artifact::MSG_ARTIFACT_UP_LV_RESP>("returncode: 1 artifact { configid: 3 lv: 9 }");
    receive<artifact::MSG_ARTIFACT_UP_LV_RESP>("artifact { configid: 4 lv: 9 }");
    EXPECT_EQ(ArtifactCache::find(2)->sealcount, 3);
    EXPECT_EQ(ArtifactCache::find(3)->lv, 3);
    EXPECT_EQ(ArtifactCache::find(4), nullptr);
    EXPECT_THAT(rises, ElementsAre(Pair(3, 6)));
}

TEST_F(Artifacts, ALevelRiseOpensItsPopupOnlyOverTheArtifactScreen) {
    receive<artifact::MSG_ARTIFACT_LIST_RESP>(std::string(kThree));
    receive<artifact::MSG_ARTIFACT_UP_LV_RESP>("artifact { configid: 1 lv: 4 }");
    EXPECT_FALSE(isScreenOpen(route::UIMagicLevelUp));

    // The popup depends on this screen being open when the reply arrives; the rise to 4 above
    // opened nothing.
    g_openDlgWithName(route::UIMagic);
    receive<artifact::MSG_ARTIFACT_UP_LV_RESP>("artifact { configid: 1 lv: 5 }");
    const Handle<UIBase> popup = findScreen(route::UIMagicLevelUp);
    ASSERT_TRUE(popup);
    EXPECT_EQ(popup->root().get<Label>("Text_lv_now").text(), "4");
    EXPECT_EQ(popup->root().get<Label>("Text_lv_next").text(), "5");
}

TEST_F(Artifacts, TheDotsOfGrowthAskOfTheWornArtifactOnly) {
    receive<artifact::MSG_ARTIFACT_LIST_RESP>(
        "artifact { configid: 1 lv: 1 skilllv: 1 } artifact { configid: 2 lv: 1 } artifact { configid: 3 lv: 1 } "
        "artifact { configid: 4 lv: 1 } artifact { configid: 5 lv: 24 skilllv: 12 sealcount: 0 }");
    enter("gold: 100000000");
    // Material and gold are plentiful, so the refusals that follow for a worn artifact come from
    // its level until something is taken away.
    receive<item::MSG_ITEM_BAG_RESP>(
        "item { id: 1 configid: 1012 count: 999 } item { id: 2 configid: 1010 count: 999 } "
        "item { id: 3 configid: 1013 count: 9999 } item { id: 4 configid: 1024 count: 1 }");
    EXPECT_FALSE(ArtifactCache::canLevelWorn());  // none worn
    EXPECT_FALSE(ArtifactCache::canSealWorn());

    wear(1);
    EXPECT_TRUE(ArtifactCache::canLevelWorn());
    EXPECT_FALSE(ArtifactCache::canRaiseWornSkill());  // level 1 allows skill level 1
    EXPECT_TRUE(ArtifactCache::canRefineWorn());       // refine 0 of 3
    EXPECT_FALSE(ArtifactCache::canSealWorn());        // no seal at level 1
    EXPECT_TRUE(ArtifactCache::reddotArtMainhome());

    wear(5);
    EXPECT_FALSE(ArtifactCache::canLevelWorn());  // the top level
    EXPECT_FALSE(ArtifactCache::canRaiseWornSkill());
    EXPECT_TRUE(ArtifactCache::canSealWorn());
    // itemid is the record's id in the bag, 4, and not the configid 1024 of the single item that
    // sealing needs.
    receive<item::MSG_ITEM_DELETE_RESP>("itemid: 4");
    EXPECT_FALSE(ArtifactCache::canSealWorn());

    wear(1);
    // The same artifact could be levelled above with the same material; 4999 gold is one short of
    // a step.
    receive<player::MSG_PLAYER_UPDATE_RESP>(playerWith("gold: 4999"));
    EXPECT_FALSE(ArtifactCache::canLevelWorn());  // 5000 gold a step
}

TEST_F(Artifacts, OnlyTheNextArtifactsTasksBringTheHomeDot) {
    const auto tasks = [](std::string_view list) {
        receive<mission::MSG_MISSION_GET_LIST_RESP>(fmt::format("datatype: 4 {}", list));
    };
    tasks("list { id: 1 configid: 1 datatype: 4 progress: 1 } list { id: 5 configid: 5 datatype: 4 progress: 999 }");
    EXPECT_FALSE(ArtifactCache::hasTaskToClaim());  // task 5 belongs to artifact 2
    tasks("list { id: 1 configid: 1 datatype: 4 progress: 999 }");
    EXPECT_TRUE(ArtifactCache::hasTaskToClaim());
    // Nothing is owned or worn here, so the home dot comes from the task alone.
    EXPECT_TRUE(ArtifactCache::reddotArtMainhome());
    // The progress is unchanged; status 1 is what takes the finished task out.
    tasks("list { id: 1 configid: 1 datatype: 4 progress: 999 status: 1 }");
    EXPECT_FALSE(ArtifactCache::hasTaskToClaim());

    // Owning artifact 1 makes 2 the next one, so task 5, ignored above, now counts.
    receive<artifact::MSG_ARTIFACT_LIST_RESP>("artifact { configid: 1 }");
    tasks("list { id: 5 configid: 5 datatype: 4 progress: 999 }");
    EXPECT_TRUE(ArtifactCache::hasTaskToClaim());
}

}  // namespace
}  // namespace tarn::test
