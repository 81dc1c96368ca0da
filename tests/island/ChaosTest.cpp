// The chaos realm's progress read from its init replies: each race keeps its newest level, a race left out keeps what
// it had, and a reply that names an unknown race or a level past the tenth fails and changes nothing.
#include "island/chaos/ChaosCache.h"
#include "proto/chaos.pb.h"
#include "tests/cache/Model.h"
#include "tests/support/Errors.h"

namespace tarn::test {
namespace {
using testing::HasSubstr;

using ChaosModel = Model;

TEST_F(ChaosModel, EachRaceKeepsItsNewestLevelAndABadReplyChangesNothing) {
    EXPECT_FALSE(ChaosCache::known());
    EXPECT_EQ(ChaosCache::cleared(3), std::nullopt);
    receive<chaos::MSG_CHAOS_INIT_RESP>("race { race: 3 level: 2 } race { race: 1 level: 10 }");
    receive<chaos::MSG_CHAOS_INIT_RESP>("race { race: 3 level: 4 }");
    EXPECT_TRUE(ChaosCache::known());
    EXPECT_EQ(ChaosCache::cleared(3), 4);
    EXPECT_EQ(ChaosCache::cleared(1), 10) << "a race that a reply leaves out keeps its level";

    struct Case {
        std::string_view reply;
        std::string_view error;
    };
    const Case cases[] = {
        {"race { race: 3 level: 11 }", "past its 10"},
        {"race { race: 2 level: 1 } race { race: 6 level: 1 }", "unknown race 6"},
        {"race { race: 0 level: 1 }", "unknown race 0"},
    };
    for (const Case& each : cases) {
        ExpectedErrors errors;
        receive<chaos::MSG_CHAOS_INIT_RESP>(std::string(each.reply));
        EXPECT_THAT(errors.messages, ElementsAre(HasSubstr(each.error))) << each.reply;
        EXPECT_EQ(ChaosCache::cleared(3), 4);
        EXPECT_EQ(ChaosCache::cleared(2), std::nullopt) << "nothing of a refused reply is taken";
    }
}

}  // namespace
}  // namespace tarn::test
