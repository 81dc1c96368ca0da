// The two lists over the report hub: the player's collection, with its count, where the collect button removes a
// report; and the reports of the player's own battles, where it collects or removes one as in the hub.
#include "base/Format.h"
#include "cache/PlayerRecord.h"
#include "data/Texts.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ListView.h"
#include "net/NetWorkManager.h"
#include "replays/reports/ReportCell.h"
#include "replays/reports/VideoCache.h"
#include "replays/rules/ReportRules.h"
#include "screens/Screen.h"
#include "screens/routes/replays.h"

namespace tarn {
namespace {
constexpr TextId kCollectedCount{1009};

/// Drawn by the hub's test whenever a cell is built; a praise from these lists leaves it.
bool praiseDot(const Report& /*report*/) {
    return g_player.warreportpraise < praiseAllowance();
}

/// Shows its list once its own request has been answered; until then the hub's reports are not its.
class ReportListScreen {
protected:
    void rebuild(UIBase& screen) {
        m_received = true;
        m_rows.clear(screen.widget<ListView>("ListView_video"));
    }
    void drawRows(UIBase& screen, ReportScreen which) {
        if (!m_received) return;
        screen.widget("Image_no_list").setVisible(VideoCache::list(listOf(which)).empty());
        m_rows.draw(screen.widget<ListView>("ListView_video"), screen.widget("Panel_video"), which, praiseDot);
    }

private:
    ReportRows m_rows;
    bool m_received = false;
};

class UIVideoCollect final : public Screen<route::UIVideoCollect>, ReportListScreen {
    void onInit() override {
        createNode();
        addTouchEventListenerWithType("Panel_touch", [this] { close(); });
        widget("Image_no_list").setVisible(false);
        NetWorkManager::sendMsg(msg::MSGID_WARREPORT_COLLECTION_LIST_REQ);
        redrawOn<VideoCache>(&UIVideoCollect::drawList);
    }

    // The list, and every collect or removal, rebuild it from the collection that the cache holds.
    void onMessage(const Inbound& message) override {
        if (message.success<warreport::MSG_WARREPORT_COLLECTION_LIST_RESP>() ||
            message.success<warreport::MSG_WARREPORT_COLLECTION_RESP>())
            rebuild(*this);
    }

    void drawList() {
        drawRows(*this, ReportScreen::Collected);
        widget<Label>("Text_collect_num")
            .setText(formatText(g_getStrById(kCollectedCount),
                                fmt::format("{}/{}", VideoCache::collect().size(), kMostCollected)));
    }
};

class UIVideoRecords final : public Screen<route::UIVideoRecords>, ReportListScreen {
    void onInit() override {
        createNode();
        addTouchEventListenerWithType("Panel_touch", [this] { close(); });
        widget("Image_no_list").setVisible(false);
        NetWorkManager::sendMsg(msg::MSGID_WARREPORT_PERSONAL_RECORD_REQ);
        redrawOn<VideoCache>(&UIVideoRecords::drawList);
    }

    void onMessage(const Inbound& message) override {
        if (message.success<warreport::MSG_WARREPORT_PERSONAL_RECORD_RESP>()) rebuild(*this);
    }

    void drawList() { drawRows(*this, ReportScreen::Own); }
};

const RegisterScreen<UIVideoCollect> collect;
const RegisterScreen<UIVideoRecords> records;
}  // namespace
}  // namespace tarn
