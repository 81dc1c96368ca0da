// The replay viewer: plays one record on a stage, and closes.
#include "battle/line/Showing.h"
#include "battle/lineup/VersusBar.h"
#include "battle/overlay/UIBuff.h"
#include "battle/overlay/UICombat.h"
#include "battle/stage/Stage.h"
#include "data/Texts.h"
#include "data/tables/BattleTables.h"
#include "engine/widgets/Label.h"
#include "screens/Screen.h"
#include "screens/Tutorial.h"
#include "screens/routes/battle.h"

namespace tarn {
namespace {

constexpr TextId kNormalSpeed{764};
constexpr TextId kFastSpeed{1790};
constexpr TextId kStatuses{3301};
constexpr TextId kSkip{3302};

// Playback is driven from two sides: update starts it once the stage is ready, and from then on
// the stage's signals move the round label, the combo count and the buff window until the last one
// closes the screen.
class UIFight final : public Screen<route::UIFight> {
    const BattleRecord& record() const { return *args().battleData; }

    void onInit() override {
        // Has to come first, because record() dereferences battleData without a check.
        if (!args().battleData) fail("UIFight was opened without a record");
        createNode();
        addTouchEventListenerWithType("Button_fight_close", [this] { closeUI(); });
        addTouchEventListenerWithType("Button_skip", [this] { closeUI(); }, {.text = kSkip});
        addTouchEventListenerWithType("Button_ff", [this] { ffHandler(); });
        addTouchEventListenerWithType("Button_buff", [this] { showBuff(); }, {.text = kStatuses});

        VersusBar& bar = add<VersusBar>();
        bar.showOwn(summaryOf(record().atk, record().atk.name));
        bar.showEnemy(summaryOf(record().def, record().def.name));
        initStage();
        // Fills the label before the stage has reported a round. The stage must exist by now,
        // since setSpeed on the next line goes straight to it.
        drawRound(1);
        setSpeed(PlaySpeed::Normal);
    }

    void initStage() {
        const Handle<UICombat> combat = add<UICombat>(record().goundid);
        m_stage = add<Stage>(root(), StageStyle::Replay);
        m_stage->setGround(record().goundid);
        m_stage->showSlotFrames(false);
        m_stage->compose(record());
        m_stage->placeAll(record().atk.warrior);
        m_stage->placeAll(record().def.warrior);
        m_stage->setUpAllies(record());

        // The handle is captured by value, as the local variable is gone by the time a combo is
        // reported.
        keep(m_stage->comboReported.connect([combat](const ComboReport& report) { combat->playDribbleNum(report); }));
        keep(m_stage->roundBegan.connect([this](int round) { drawRound(round); }));
        keep(m_stage->actionEnded.connect([this](const PlaybackCursor& at) { UIBuff::follow(record(), placeOf(at)); }));
        keep(m_stage->finished.connect([this] { closeUI(); }));
    }

    void update(float /*dt*/) override {
        // Tried each frame until the stage is ready. A cursor means that playback has begun, and
        // it keeps the record from being started over.
        if (!m_stage->cursor() && m_stage->isReady()) m_stage->play(PlaybackCursor(args().battleData));
    }

    void drawRound(int round) {
        // The total comes from the ground's row, and from the record only when there is no such
        // row: round 3 on a ground with 15 rounds reads 3/15.
        const auto ground = g_tab<TAB_FightGround>(record().goundid);
        widget<Label>("Text_round_num")
            .setText(fmt::format("{}/{}", round, ground ? ground->Round : record().maxround));
    }

    // The stage holds the current speed, so the screen keeps no copy that could differ from it.
    void ffHandler() { setSpeed(m_stage->speed() == PlaySpeed::Normal ? PlaySpeed::Fast : PlaySpeed::Normal); }

    void setSpeed(PlaySpeed speed) {
        m_stage->setSpeed(speed);
        widget<Label>("Text_ff").setText(g_getStrById(speed == PlaySpeed::Normal ? kNormalSpeed : kFastSpeed));
    }

    void showBuff() {
        // Before playback begins there is no cursor, and the window is opened with a default
        // place.
        const auto& cursor = m_stage->cursor();
        g_openDlgWithName(route::UIBuff, {.battleData = args().battleData,
                                          .leftName = record().atk.name,
                                          .rightName = record().def.name,
                                          .place = cursor ? placeOf(*cursor) : route::ActionPlace{}});
    }

    // Both closing buttons and the end of playback meet here, so the buff window of this record is
    // closed whichever comes first.
    void closeUI() override {
        close();
        UIBuff::closeFor(record());
        Tutorial::current().g_checkHaveLevelLearn();
    }

    Handle<Stage> m_stage;
};

const RegisterScreen<UIFight> registration;

}  // namespace
}  // namespace tarn
