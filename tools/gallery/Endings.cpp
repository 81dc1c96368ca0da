#include "tools/gallery/Endings.h"

#include "battle/BattleMode.h"
#include "battle/Battles.h"

namespace tarn {
namespace {
/// How long the longest sample battle takes to play out.
constexpr double kLongestBattle = 180;

/// A battle of a fight type whose end opens what the entry gives it in place of the common victory or defeat.
class EndsOnTheEntrysResult final : public BattleMode {
public:
    EndsOnTheEntrysResult(FightType type, std::function<void()> showResult)
        : m_type(type), m_showResult(std::move(showResult)) {}

    FightType type() const override { return m_type; }
    void showResult(const Battle& /*battle*/, BattleEnding /*ending*/) override { m_showResult(); }

private:
    FightType m_type;
    std::function<void()> m_showResult;
};
}  // namespace

void endBattleOn(Driver& driver, FightType type, BattleRecordPtr record, std::function<void()> showResult,
                 std::string_view resultScreen) {
    playBattle(std::make_shared<EndsOnTheEntrysResult>(type, std::move(showResult)), {std::move(record)});
    driver.until(resultScreen, kLongestBattle);
}

}  // namespace tarn
