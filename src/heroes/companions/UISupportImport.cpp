// The story's entry, before any companion has joined: how far the chapters have been played, the daily gift, and
// once every chapter is played and enough rewards are claimed, the story of her joining.
#include "base/Format.h"
#include "cache/HeartenCache.h"
#include "data/Texts.h"
#include "data/tables/CompanionTables.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ProgressBar.h"
#include "proto/hearten.pb.h"
#include "screens/Screen.h"
#include "screens/Toasts.h"
#include "screens/Wiring.h"
#include "screens/routes/heroes.h"
#include "widgets/Rewards.h"

namespace tarn {
namespace {
// Counts the played chapters against the rows of TAB_HeartenOpen and shows the joining button once
// the two match. Progress is drawn once in onInit, while the gift mark and the red dots are
// redrawn with HeartenCache. Playing and claiming are counted apart: played chapters reveal the
// button, and join() then counts the claimed ones before it opens the story.
constexpr TextId kComingSoon{517};
constexpr TextId kTooFewClaims{849};
constexpr TextId kHeldOfNeeded{1264};
constexpr TextId kNowChapter{1514};
constexpr TextId kNextChapter{1515};
constexpr TextId kIntroduction{1526};
constexpr TextId kGiftTaken{1528};
// A minimum, not an exact count: five claims pass, four do not.
constexpr int kClaimsToJoin = 5;
constexpr float kButtonGap = 18;

class UISupportImport final : public Screen<route::UISupportImport> {
    void onInit() override {
        createNode();
        addTouchEventListenerWithType("Panel_touch", [this] { close(); });
        addTouchEventListenerWithType("Button_back", [this] { close(); });
        addTouchEventListenerWithType("Button_reword", [this] { takeGift(); }, {.text = TextId{2690}});
        addTouchEventListenerWithType("Button_go",
                                      [this] {
                                          g_openDlgWithName(route::UISupportPlotMain, {}, Layer::_view);
                                          close();
                                      },
                                      {.text = TextId{2689}});
        addTouchEventListenerWithType("Button_get", [this] { join(); }, {.text = TextId{2691}});
        drawProgress();
        addReddot(widget("Button_reword"), {.predicate = HeartenCache::reddotDailyReward});
        addReddot(widget("Button_get"), {.predicate = HeartenCache::reddotSupImportActivate});
        addReddot(widget("Button_go"), {.predicate = HeartenCache::reddotHeartenOpen});
        redrawOn<HeartenCache>(&UISupportImport::drawGift);
    }

    void drawProgress() {
        const auto chapters = g_tabSrc<TAB_HeartenOpen>();
        const int count = static_cast<int>(chapters.size());
        int played = 0;
        // Each played chapter adds 1, since the bool converts to 0 or 1.
        for (const TAB_HeartenOpen& chapter : chapters) played += HeartenCache::isChapterPlayed(chapter.id);
        widget<Label>("Text_frequency").setText(formatText(g_getStrById(kHeldOfNeeded), played, count));
        widget<ProgressBar>("LoadingBar_favor").setProgress(played, count);
        const bool allPlayed = played == count;
        widget("Button_get").setVisible(allPlayed);
        // Has to follow the visibility set on Button_get, because the row is centred by the
        // children that are shown.
        centreShownChildren(widget("Panel_buttons"), kButtonGap);
        widget("Panel_schedule").setVisible(!allPlayed);
        widget<Label>("Text_profile").setText(g_getStrById(kIntroduction));
        // Looks chapters up by id and dereferences the row, so the ids must run from 1 to count
        // without gaps.
        const auto name = [&](int chapter) { return std::string(g_tab<TAB_HeartenOpen>(chapter)->s_StoryName); };
        // An empty table has no chapter to name; leaving here keeps name() from asking for one.
        if (count == 0) return;
        // With 8 chapters and 3 played, this names chapter 4 and the line below names 5. With 7
        // played it names 8 and the next is "coming soon"; with all 8 played it stays on 8 rather
        // than asking for a ninth.
        widget<Label>("Text_plot_now")
            .setText(formatText(g_getStrById(kNowChapter), name(allPlayed ? count : played + 1)));
        widget<Label>("Text_plot_next")
            .setText(formatText(g_getStrById(kNextChapter),
                                played + 1 < count ? name(played + 2) : std::string(g_getStrById(kComingSoon))));
    }

    void drawGift() {
        widget("Image_gift_get").setVisible(HeartenCache::dailyAwarded() == true);
        showReddot();
    }

    void takeGift() {
        // The same test as in drawGift, so a gift marked as taken is answered with a tip and no
        // request goes out.
        if (HeartenCache::dailyAwarded() == true) return g_showTipsById(kGiftTaken);
        // The cache books the gift as taken; the screen shows what came.
        sendOnce(msg::MSGID_HEARTEN_DAILY_REQ, [](const hearten::MSG_HEARTEN_DAILY_RESP& reply) {
            // A successful reply may carry no award, and then no reward window is opened.
            if (succeeded(reply) && reply.award_size() > 0) g_award(reply.award());
        });
    }

    // A visible button does not yet mean she can join: with 8 chapters played and 4 claimed, this
    // ends in the tip. StoryGroup 0 is the joining story, while the chapters pass their own id
    // there.
    void join() {
        int claimed = 0;
        for (const TAB_HeartenOpen& chapter : g_tabSrc<TAB_HeartenOpen>())
            claimed += HeartenCache::isChapterRewarded(chapter.id);
        if (claimed < kClaimsToJoin) return g_showTipsById(kTooFewClaims);
        g_openDlgWithName(route::UISupportFinish, {.StoryGroup = 0});
        close();
    }
};

const RegisterScreen<UISupportImport> registration;

}  // namespace
}  // namespace tarn
