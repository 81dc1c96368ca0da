// Damage found by reflection: every field of a battle record is reached, the ones added later included.
#include <set>

#include <gmock/gmock.h>
#include <google/protobuf/descriptor.h>
#include <google/protobuf/text_format.h>

#include "proto/battle.pb.h"
#include "tools/drive/Driver.h"
#include "tools/fuzz/FieldDamage.h"

namespace tarn {
namespace {

using google::protobuf::Descriptor;

/// "round.action.target.off_hp" for each field below `type`.
void collectPaths(const Descriptor& type, const std::string& prefix, std::set<std::string>& paths) {
    // The recursion follows the declared types, not a record's contents, so it ends only as long
    // as no message type contains itself, directly or through others. A message field counts under
    // its own path as well as through its members: `round` and `round.action` are both entered.
    for (int index = 0; index < type.field_count(); ++index) {
        const auto& field = *type.field(index);
        const std::string path = prefix + field.name();
        paths.insert(path);
        if (field.message_type()) collectPaths(*field.message_type(), path + ".", paths);
    }
}

/// "round[2].action[5].position: 14 -> 0" names "round.action.position".
std::string pathOf(const std::string& change) {
    // Everything from the colon on is cut first; without a colon the whole string is kept. '['
    // raises the depth before the test and so drops out with the digits, while ']' brings it back
    // to 0 and needs a check of its own.
    std::string path;
    int depth = 0;
    for (const char letter : change.substr(0, change.find(':'))) {
        depth += letter == '[' ? 1 : letter == ']' ? -1 : 0;
        if (depth == 0 && letter != ']') path.push_back(letter);
    }
    return path;
}

/// One of each list, and a little of everything.
constexpr std::string_view kSmallRecord = R"(
    sceneid: 1 maxround: 15 goundid: 100 returncode: 1
    atk { id: 1 etype: 2 name: "a" formationid: 1
          warrior { id: 1 wtype: herotp configid: 1001 position: 5 level: 3 curr_hp: 90 max_hp: 100 cooldown: 1
                    star: 4 battlepower: 500 skill: 10011 buffer { configid: 1 layers: 1 id: 7 } reinforcement: 0 } }
    def { warrior { id: 10 wtype: monster configid: 1 position: 14 curr_hp: 100 max_hp: 100
                    buffer { configid: 3 layers: 2 id: 9 } } }
    round { round: 1
            warrior { id: 1 position: 5 curr_hp: 90 max_hp: 100 buffer { configid: 1 layers: 1 id: 7 } }
            action { atype: skill configid: 1 fireindex: 1 skillid: 10011 byeffectid: 0 costerid: 1 position: 5
                     target { id: 10 position: 14 off_hp: -5 max_hp: 100 flag { flag: STRIKE value: 3 }
                              buffer { configid: 2 layers: 1 id: 8 } } } }
    notes { id: 1 configid: 1001 hurt: 5 cure: 0 star: 4 advancelv: 1 position: 5 lv: 3 }
)";

TEST(FieldDamage, ReachesEveryFieldOfABattleRecordAndChangesIt) {
    battle::BattleData sample;
    ASSERT_TRUE(google::protobuf::TextFormat::ParseFromString(std::string(kSmallRecord), &sample));
    std::set<std::string> unreached;
    collectPaths(*battle::BattleData::descriptor(), "", unreached);
    // An empty set would meet the last expectation with nothing damaged; this path, five names
    // deep, shows that the walk went down.
    ASSERT_THAT(unreached, testing::Contains("round.action.target.buffer.layers"));

    const Driver driver({.withServer = false});
    constexpr int kTries = 2000;
    RandomGenerator random(3);
    int unchanged = 0;
    for (int tries = 0; tries < kTries; ++tries) {
        // Each try starts from the intact sample, so that damage does not pile up and the
        // comparison sees one change alone.
        battle::BattleData damaged = sample;
        const std::vector<std::string> changes = damageFields(damaged, random, 1);
        ASSERT_EQ(changes.size(), 1u);
        // Erasing a path that was struck before does nothing, so repeats only cost tries.
        unreached.erase(pathOf(changes.front()));
        // Adds 1 when the record came out as it was; 2000 / 20 lets 99 such tries pass, and the
        // 100th fails.
        unchanged += damaged.SerializePartialAsString() == sample.SerializePartialAsString();
    }
    EXPECT_THAT(unreached, testing::IsEmpty());
    // A value set to what it was, or a field cleared that was absent.
    EXPECT_LT(unchanged, kTries / 20);
}

}  // namespace
}  // namespace tarn
