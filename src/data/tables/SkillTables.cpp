/*
 * Turns effect scripts into lists of ids and checks the skill, effect and buff tables against each
 * other. Skills and buffs share one path: checkScript parses the row's script with effectsOfScript
 * and looks each id up in TAB_Effect. An effect in turn refers to its performance and its buff, so
 * a buff's script can lead on to further effects.
 */
#include "data/tables/SkillTables.h"

#include <limits>

#include "base/Strings.h"
#include "data/LocalData.h"
#include "data/TableDefinition.h"

namespace tarn {
namespace {

template <class Row>
void checkScript(const Row& row, DataCheck& check) {
    for (const int effect : effectsOfScript(row.s_Script)) {
        check.require(bool(g_tab<TAB_Effect>(effect)), row, "s_Script", "names an effect that TAB_Effect lacks");
    }
}

}  // namespace

std::vector<int> effectsOfScript(std::string_view script) {
    std::vector<int> effects;
    const std::vector<std::string_view> pieces = msplit(script, "#");
    // Starts at 1 because piece 0 is what stands before the first "#". "#101005#103005" gives
    // 101005 and 103005, while "101005" without the sign gives nothing.
    for (size_t i = 1; i < pieces.size(); ++i) {
        const std::optional<int64_t> id = parseInteger(pieces[i]);
        // The range is tested before the cast, so an id too large for an int is dropped, not
        // wrapped into another one. Pieces that are no number, or are 0 or less, are dropped too
        // and never reach checkScript.
        if (id && *id > 0 && *id <= std::numeric_limits<int>::max()) effects.push_back(static_cast<int>(*id));
    }
    return effects;
}

std::vector<int> TAB_Skill::effects() const {
    return effectsOfScript(s_Script);
}

TARN_TABLE(TAB_Skill) {
    table.refers(&TAB_Skill::u_EffectShow, "TAB_EffectShow");
    table.check([](const TAB_Skill& row, DataCheck& check) {
        checkScript(row, check);
        // Asking for the level just below is enough, as each row does so: level 3 needs level 2 of
        // its GroupID, and that row needs level 1.
        check.require(row.Level == 1 || LocalData::skillModel(row.GroupID, row.Level - 1), row, "Level",
                      "a group's levels count from 1, with no gap");
    });
}

TARN_TABLE(TAB_Effect) {
    table.refers(&TAB_Effect::PerforID, "TAB_EffectPerfor");
    table.refers(&TAB_Effect::BuffID, "TAB_Buffer");
}

TARN_TABLE(TAB_EffectPerfor) {
    table.check([](const TAB_EffectPerfor& row, DataCheck& check) {
        check.require(row.ActionType >= ActionKind::Att && row.ActionType <= ActionKind::SuperSkill2, row, "ActionType",
                      "expected 1 to 5");
        // Leans on the enumerators' order, so a rule added past either end needs its bound moved.
        check.require(row.WhetherMove >= DashRule::None && row.WhetherMove <= DashRule::RowBeforeTarget, row,
                      "WhetherMove", "expected 0 to 8");
    });
}

TARN_TABLE(TAB_EffectShow) {}

TARN_TABLE(TAB_Buffer) {
    table.refers(&TAB_Buffer::EffectShow, "TAB_EffectShow");
    table.check(checkScript<TAB_Buffer>);
}

}  // namespace tarn
