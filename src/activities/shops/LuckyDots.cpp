// The red dots of the treasure street and the gold touch, which earlier code asks by name, and their refresh whenever
// the state behind them changes.
#include "activities/shops/LuckyState.h"
#include "screens/reddots/PushManager.h"
#include "screens/routes/activities.h"

namespace tarn {
namespace {

const AnswerRedDot lucky{kLuckyRedDot, LuckyState::reddotLuckyHome};
const AnswerRedDot freeGold{kFreeGoldRedDot, LuckyState::reddotFreeGold};

const RegisterCacheSubscriber refresh{
    [] { return LuckyState::current().changed.connect([] { PushManager::push(); }); }};

}  // namespace
}  // namespace tarn
