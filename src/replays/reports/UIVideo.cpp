// The battle-report hub: a tab for each category of the reports the server keeps, each report with its two lineups, and
// its replay, statistics, share, collect and praise. Its two buttons lead to the collection and to the player's own
// battles. It is the city's reports door, lit while the player still has praises to give.
#include <vector>

#include "base/Format.h"
#include "cache/PlayerCache.h"
#include "cache/PlayerRecord.h"
#include "data/Texts.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ListView.h"
#include "proto/warreport.pb.h"
#include "replays/reports/ReportCell.h"
#include "replays/reports/VideoCache.h"
#include "replays/rules/ReportRules.h"
#include "screens/Screen.h"
#include "screens/Wiring.h"
#include "screens/routes/replays.h"
#include "widgets/Doors.h"
#include "widgets/ranking/PraiseAwards.h"

namespace tarn {
namespace {
constexpr TextId kPraisesGiven{999};
constexpr TextId kNoPraiseLeft{1611};
constexpr TextId kCollection{7806};
constexpr TextId kOwnReports{7807};

class UIVideo final : public Screen<route::UIVideo> {
    void onInit() override {
        createNode();
        addTouchEventListenerWithType("Panel_touch", [this] { closeUI(); });
        addTouchEventListenerWithType("Button_back", [this] { closeUI(); });
        addTouchEventListenerWithType("Button_collect_show",
                                      [] { g_openDlgWithName(route::UIVideoCollect, {}, Layer::_view); },
                                      {.text = kCollection});
        addTouchEventListenerWithType("Button_records_show",
                                      [] { g_openDlgWithName(route::UIVideoRecords, {}, Layer::_view); },
                                      {.text = kOwnReports});
        buildTabs();
        changeType(args().type);
        redrawOn<VideoCache>(&UIVideo::updatePariseTimes);
    }

    void buildTabs() {
        auto& tabs = widget<ListView>("ListView_tab");
        tabs.removeAllItems();
        for (const ReportCategory& category : reportTabs()) {
            Widget& tab = clone(widget("Button_tab"));
            tab.setVisible(true);
            tab.setName(fmt::format("Button_tab_{}", category.fighttype));
            addTouchEventListenerWithType(tab, [this, type = category.fighttype] { changeType(type); },
                                          {.text = category.label});
            tabs.addItem(tab);
            m_tabs.emplace_back(tab);
        }
    }

    void changeType(int fighttype) {
        if (m_tabChosen && fighttype == m_fighttype) return;
        m_tabChosen = true;
        m_fighttype = fighttype;
        const auto tabs = reportTabs();
        for (size_t each = 0; each < tabs.size(); ++each) drawTab(*m_tabs.at(each), tabs[each].fighttype == fighttype);
        m_awaitingList = true;
        m_rows.clear(widget<ListView>("ListView_video"));
        widget("Image_no_list").setVisible(false);

        warreport::MSG_WARREPORT_LIST_REQ request;
        request.set_fighttype(static_cast<uint32_t>(fighttype));
        send(request, [self = whileOpen(*this)](const warreport::MSG_WARREPORT_LIST_RESP& list) {
            if (!self || !succeeded(list) || list.fighttype() != static_cast<uint32_t>(self->m_fighttype)) return;
            // The cache has it already; the drawing bound to it shows it.
            self->m_awaitingList = false;
        });
    }

    void drawList() {
        if (m_awaitingList) return;
        widget("Image_no_list").setVisible(VideoCache::info().empty());
        m_rows.draw(widget<ListView>("ListView_video"), widget("Panel_video"), ReportScreen::Hub,
                    [allowance = praiseAllowance()](const Report& report) {
                        return !report.praised && g_player.warreportpraise < allowance;
                    });
    }

    void updatePariseTimes() {
        const int64_t allowance = praiseAllowance();
        const int64_t given = VideoCache::praise();
        widget<Label>("Text_clickit")
            .setText(given < allowance ? formatText(g_getStrById(kPraisesGiven), fmt::format("{}/{}", given, allowance))
                                       : std::string(g_getStrById(kNoPraiseLeft)));
        drawList();
    }

    void onMessage(const Inbound& message) override {
        // The awards of every praise show here, whichever list over the hub gave it.
        if (const auto* praised = message.success<warreport::MSG_WARREPORT_PRAISE_RESP>())
            showPraiseAwards(praised->award());
    }

    void closeUI() override {
        m_rows.clear(widget<ListView>("ListView_video"));
        close();
    }

    std::vector<Handle<Widget>> m_tabs;
    int m_fighttype = 0;
    bool m_tabChosen = false;
    /// The selected tab's list has not come yet: the cells of the one before are gone.
    bool m_awaitingList = false;
    ReportRows m_rows;
};

const RegisterScreen<UIVideo> registration;
const RegisterDoor door{route::UIVideo, {.dot = RedDot{[] { return kReportsRedDot(); }}}};
}  // namespace
}  // namespace tarn
