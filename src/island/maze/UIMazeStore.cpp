// The merchant that a summon brought: its goods, kept as the summon reply gave them, each bought at once.
#include "island/maze/MerchantList.h"
#include "proto/maze.pb.h"
#include "screens/Navigation.h"
#include "screens/Screen.h"
#include "screens/Wiring.h"
#include "screens/routes/island.h"
#include "screens/routes/widgets.h"
#include "widgets/Rewards.h"

namespace tarn {
namespace {

class UIMazeStore final : public Screen<route::UIMazeStore> {
    void onInit() override {
        createNode();
        addTouchEventListenerWithType("Panel_touch", [this] { close(); });
        for (const maze::MazeGoods& goods : args().goods) {
            if (goods.summon() == 1) m_goods.push_back(goods);
        }
        drawGoods();
    }

    void drawGoods() {
        drawMerchantList(*this, m_goods, [this](const maze::MazeGoods& goods) { buy(goods.pos()); });
    }

    void buy(uint32_t pos) {
        maze::MSG_MAZE_BUYSHOP_REQ request;
        request.set_pos(pos);
        request.set_num(1);
        sendOnce(request, [self = whileOpen(*this), pos](const maze::MSG_MAZE_BUYSHOP_RESP& reply) {
            if (!succeeded(reply)) return;
            if (self) self->bought(pos);
            g_openDlgWithName(route::UIReward, {toRewards(reply.award())});
        });
    }

    /// The merchant counts its own sales: the maze's reply does not reach it.
    void bought(uint32_t pos) {
        for (maze::MazeGoods& goods : m_goods) {
            if (goods.pos() == pos) goods.set_buycount(goods.buycount() + 1);
        }
        drawGoods();
    }

    std::vector<maze::MazeGoods> m_goods;
};

const RegisterScreen<UIMazeStore> registration;

}  // namespace
}  // namespace tarn
