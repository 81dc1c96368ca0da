// A question of the maze: three answers, one touch sends the choice. Once the server has judged it, the right answer
// and a wrong choice are marked, and what it gave shows a moment later.
#include "data/tables/MazeTables.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ListView.h"
#include "proto/maze.pb.h"
#include "screens/Navigation.h"
#include "screens/Screen.h"
#include "screens/Wiring.h"
#include "screens/routes/island.h"
#include "screens/routes/widgets.h"
#include "widgets/Rewards.h"

namespace tarn {
namespace {
constexpr float kRewardDelay = 0.8f;
constexpr int kAnswers = 3;

class UIMazeEvent final : public Screen<route::UIMazeEvent> {
    void onInit() override {
        createNode();
        addTouchEventListenerWithType("Panel_touch", [this] { close(); });
        m_quiz = g_tab<TAB_LabyrinthProblem>(args().parm);
        widget<Label>("Text_problem").setText(m_quiz->s_Problem);
        drawAnswers(false);
    }

    /// Before the judgement every answer takes a touch; after it they are marked and inert.
    void drawAnswers(bool judged) {
        auto& list = widget<ListView>("ListView_all_hero");
        list.removeAllItems();
        const std::string_view answers[] = {m_quiz->s_Answer1, m_quiz->s_Answer2, m_quiz->s_Answer3};
        for (int number = 1; number <= kAnswers; ++number) {
            Widget& row = list.addClone(widget("Panel_answer"));
            row.setName(fmt::format("Panel_answer_{}", number));
            row.setVisible(true);
            row.get<Label>("Text_answer").setText(answers[number - 1]);
            row.get("Image_right").setVisible(judged && number == m_quiz->correct);
            row.get("Image_wrong").setVisible(judged && number == m_chosen && number != m_quiz->correct);
            if (!judged) addTouchEventListenerWithType(row, [this, number] { answer(number); });
        }
    }

    void answer(int number) {
        m_chosen = number;
        maze::MSG_MAZE_SELECTPOS_REQ request;
        request.set_openpos(args().pos);
        request.set_val(number);
        sendOnce(request, [self = whileOpen(*this)](const maze::MSG_MAZE_SELECTPOS_RESP& reply) {
            if (self && succeeded(reply)) self->judged(reply);
        });
    }

    void judged(const maze::MSG_MAZE_SELECTPOS_RESP& reply) {
        drawAnswers(true);
        if (reply.award().empty()) return;
        after(kRewardDelay, [this, rewards = toRewards(reply.award())] {
            g_openDlgWithName(route::UIReward, {rewards});
            close();
        });
    }

    RowRef<TAB_LabyrinthProblem> m_quiz;
    int m_chosen = 0;
};

const RegisterScreen<UIMazeEvent> registration;

}  // namespace
}  // namespace tarn
