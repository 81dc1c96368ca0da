// The players of a ranking in rank order, the first three on the podium and the player's own place. Opened without
// the ranking, it asks for it; every ranking that comes while it is open is drawn in place of the one before.
#include "base/Format.h"
#include "data/Texts.h"
#include "engine/widgets/Label.h"
#include "net/NetWorkManager.h"
#include "screens/Screen.h"
#include "screens/routes/activities.h"
#include "widgets/ranking/RankingBoard.h"

namespace tarn {
namespace {

/// The caption of the score column by rank type; others keep the layout's.
std::optional<TextId> scoreCaptionOf(uint32_t rankType) {
    switch (rankType) {
        case 14: return TextId{1680};
        case 17: return TextId{1844};
        case 18: return TextId{1847};
        case 19: return TextId{1846};
        case 20: return TextId{1845};
        default: return std::nullopt;
    }
}

class UIActivityTitleGoldRank final : public Screen<route::UIActivityTitleGoldRank> {
public:
    size_t rowsDrawn() const { return m_board ? m_board->rowsDrawn() : 0; }

private:
    void onInit() override {
        createNode();
        addTouchEventListenerWithType("Panel_touch", [this] { close(); });
        m_board.emplace(sharedBoardWidgets(*this));
        if (const auto caption = scoreCaptionOf(args().rankType))
            widget<Label>("Text_score_title").setText(g_getStrById(*caption));
        widget("Image_no_list").setVisible(false);
        if (args().reader) {
            m_board->draw(*args().reader);
        } else {
            ranking::MSG_RANKING_INFO_REQ request;
            request.set_rank(args().rankType);
            NetWorkManager::sendMsg(request);
        }
    }

    /// Its own reply and the page's alike: each replaces what the last one drew.
    void onMessage(const Inbound& message) override {
        if (const auto* ranking = message.success<ranking::MSG_RANKING_INFO_RESP>()) m_board->draw(*ranking);
    }

    std::optional<RankingBoard> m_board;
};

const RegisterScreen<UIActivityTitleGoldRank> registration;
}  // namespace
}  // namespace tarn
