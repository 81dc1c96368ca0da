// The home bar's sortie tab: back to the chapter's battle while one runs, else the idle line with its HUD beside it.
#include "battle/Battles.h"
#include "idle/IdleRedDots.h"
#include "screens/UIBase.h"
#include "screens/routes/idle.h"
#include "widgets/Doors.h"

namespace tarn {
namespace {

bool keepsBeside(const UIBase& screen) {
    return screen.className() == std::string_view(route::UIHookFunction) || isBattleScreen(screen, FightType::Chapter);
}

const RegisterDoor sortie{
    route::UIHook,
    {.dot = RedDot{reddotMainHook},
     .admits = [] { return !resumeBattle(FightType::Chapter); },
     .inFront = [] { return isBattleRunning(FightType::Chapter) && isBattleScreenOpen(FightType::Chapter); },
     .keeps = keepsBeside}};

}  // namespace
}  // namespace tarn
