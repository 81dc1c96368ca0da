// A riddle shop of the maze: the goods of its cell, from the maze's list, or from the reply that opens the cell on
// the first visit; each bought at once.
#include "island/maze/MazeCache.h"
#include "island/maze/MazeGoods.h"
#include "island/maze/MerchantList.h"
#include "net/NetWorkManager.h"
#include "proto/maze.pb.h"
#include "screens/Navigation.h"
#include "screens/Screen.h"
#include "screens/Wiring.h"
#include "screens/routes/island.h"
#include "screens/routes/widgets.h"
#include "widgets/Rewards.h"

namespace tarn {
namespace {

// Works on its own copy of the cell's goods. They are taken from the cache if it has them,
// otherwise from one request, and later corrected from each purchase reply.
class UIMazeRiddles final : public Screen<route::UIMazeRiddles> {
    void onInit() override {
        createNode();
        addTouchEventListenerWithType("Panel_touch", [this] { close(); });
        const MazeData& maze = MazeCache::maze();
        // Set before the first takeOffered, which filters by it, and kept so that a reply arriving
        // later is filtered by the layer the shop was opened on.
        m_layer = maze.curlayer;
        takeOffered(maze.shoplist);
        // Goods already known for this cell mean that it has been opened, so no request is sent.
        if (!m_goods.empty()) return drawGoods();
        maze::MSG_MAZE_SELECTPOS_REQ request;
        request.set_openpos(args().pos);
        request.set_val(args().parm);
        sendOnce(request, [self = whileOpen(*this)](const maze::MSG_MAZE_SELECTPOS_RESP& reply) {
            if (!self || !succeeded(reply)) return;
            self->takeOffered({reply.shoplist().begin(), reply.shoplist().end()});
            self->drawGoods();
        });
    }

    // Adds to m_goods without clearing it. The second call, from the reply, cannot double
    // anything, as it is made only when the first found nothing.
    void takeOffered(const std::vector<maze::MazeGoods>& goods) {
        for (const maze::MazeGoods& offer : goods) {
            if (isOfferedAt(offer, m_layer, args().pos)) m_goods.push_back(offer);
        }
    }

    void drawGoods() {
        drawMerchantList(*this, m_goods, [this](const maze::MazeGoods& goods) { buy(goods.pos()); });
    }

    // Buys a single unit. The reward is shown even if the shop has been closed meanwhile, and the
    // maze is then asked for again to bring the cache up to date.
    void buy(uint32_t pos) {
        maze::MSG_MAZE_BUYSHOP_REQ request;
        request.set_pos(pos);
        request.set_num(1);
        sendOnce(request, [self = whileOpen(*this)](const maze::MSG_MAZE_BUYSHOP_RESP& reply) {
            if (!succeeded(reply)) return;
            g_openDlgWithName(route::UIReward, {toRewards(reply.award())});
            if (self) self->bought(reply.goods());
            NetWorkManager::sendMsg(msg::MSGID_MAZE_OPEN_REQ);
        });
    }

    // Replaces the goods that match in both cell and position with the server's new state, then
    // redraws all.
    void bought(const maze::MazeGoods& after) {
        for (maze::MazeGoods& goods : m_goods) {
            if (goods.coordinates() != after.coordinates() || goods.pos() != after.pos()) continue;
            // The summon mark is carried over from the old entry, so the one in the reply is not
            // taken.
            const uint32_t summon = goods.summon();
            goods = after;
            goods.set_summon(summon);
        }
        drawGoods();
    }

    int m_layer = 0;
    std::vector<maze::MazeGoods> m_goods;
};

const RegisterScreen<UIMazeRiddles> registration;

}  // namespace
}  // namespace tarn
