// The cell of one battle report, as the hub and the two lists over it show it, and what its buttons do there.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "replays/reports/VideoCache.h"

namespace tarn {

class ListView;
class Widget;

/// Which screen a cell stands in: the hub, the collection or the player's own battles.
enum class ReportScreen { Hub, Collected, Own };

ReportList listOf(ReportScreen screen);

/// The praises a player may give in a day.
int64_t praiseAllowance();

struct ReportCellLook {
    ReportScreen screen = ReportScreen::Hub;
    /// The praise button carries a mark; it is drawn with the cell and not asked again.
    bool praiseDot = false;
};

/// Fills a clone of the report cell from its record and wires its buttons.
void fillReportCell(Widget& cell, const Report& report, const ReportCellLook& look);

/// The cells of one of the lists: the reports it holds are built anew when they change, and only drawn again when a
/// press changed one of them, so that the view stays where it is.
class ReportRows {
public:
    /// `model` is the cell to clone; `praiseDot` tells whether a cell built now marks its praise button.
    void draw(ListView& list, Widget& model, ReportScreen screen, std::function<bool(const Report&)> praiseDot);
    /// Every cell goes; the next drawing builds them all.
    void clear(ListView& list);

private:
    std::vector<uint64_t> m_ids;
};

/// The presses, on the report of that id in the screen's list. Each changes the record at once, and asks the server.
void lookReport(ReportScreen screen, uint64_t reportId);
void openReportStatistics(const Report& report);
void shareReport(ReportScreen screen, const Report& report);
void collectReport(ReportScreen screen, uint64_t reportId);
/// False when the allowance was used up, and nothing was sent.
bool praiseReport(ReportScreen screen, uint64_t reportId);

}  // namespace tarn
