// The red dots of the treasure street and the gold touch, which earlier code asks by name.
#include "cache/LuckyState.h"
#include "screens/routes/activities.h"

namespace tarn {
namespace {

const AnswerRedDot lucky{kLuckyRedDot, LuckyState::reddotLuckyHome};
const AnswerRedDot freeGold{kFreeGoldRedDot, LuckyState::reddotFreeGold};

}  // namespace
}  // namespace tarn
