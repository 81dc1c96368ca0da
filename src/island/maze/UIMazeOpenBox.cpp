// A treasure box of the maze: what it may hold, the keys held against the one it needs, and the key turned.
#include "base/Format.h"
#include "data/Texts.h"
#include "data/tables/MazeTables.h"
#include "engine/widgets/Label.h"
#include "island/maze/MazeCache.h"
#include "proto/maze.pb.h"
#include "screens/Screen.h"
#include "screens/Toasts.h"
#include "screens/Wiring.h"
#include "screens/routes/island.h"
#include "widgets/Rewards.h"
#include "widgets/icons/IconSlots.h"

namespace tarn {
namespace {
constexpr float kCloseDelay = 0.5f;
// Used only for the text; open makes its own test, that at least one key is held.
constexpr int kKeysNeeded = 1;
constexpr TextId kKeysHeld{1264};
constexpr TextId kNoKey{1649};
constexpr TextId kOpen{9222};

class UIMazeOpenBox final : public Screen<route::UIMazeOpenBox> {
    void onInit() override {
        createNode();
        addTouchEventListenerWithType("Panel_touch", [this] { close(); });
        addTouchEventListenerWithType("Button_relinquish", [this] { open(); }, {.text = kOpen});
        const auto chest = g_tab<TAB_LabyrinthTreasure>(args().parm);
        showItemRow(widget("ListView_item"), chest->u_ShowItem);
        // With three keys held, the text is given 3 and then 1.
        widget<Label>("Text_key_num")
            .setText(formatText(g_getStrById(kKeysHeld), MazeCache::maze().counters.keynum, kKeysNeeded));
    }

    // Refuses on the cached key count before anything is sent. The request names the cell by its
    // position and passes on the same parameter that chose the treasure's table row in onInit.
    void open() {
        if (MazeCache::maze().counters.keynum <= 0) return g_showTipsById(kNoKey);
        maze::MSG_MAZE_SELECTPOS_REQ request;
        request.set_openpos(args().pos);
        request.set_val(args().parm);
        // The reply may come after the player has closed the box. The award is shown in either
        // case, while the delayed close is set only if the screen is still there.
        sendOnce(request, [self = whileOpen(*this)](const maze::MSG_MAZE_SELECTPOS_RESP& reply) {
            if (!succeeded(reply)) return;
            g_award(reply.award());
            if (self) self->after(kCloseDelay, [screen = &*self] { screen->close(); });
        });
    }
};

const RegisterScreen<UIMazeOpenBox> registration;

}  // namespace
}  // namespace tarn
