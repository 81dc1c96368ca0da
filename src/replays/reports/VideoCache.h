// The battle reports of one login: the list of the category asked for last, the player's collection, the reports of
// the player's own battles, and how many praises the player has given. The hub and its two lists read it; what they
// change at a press (plays, shares, the collected flag) they change here, so that it outlasts a cell scrolled away.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "cache/Cache.h"
#include "proto/battle.pb.h"
#include "proto/hero.pb.h"
#include "proto/item.pb.h"
#include "proto/warreport.pb.h"

namespace tarn {

/// One side of a report: who fought, and the lineup as it stood.
struct ReportSide {
    uint64_t id = 0;
    std::string name;
    int64_t headid = 0;
    int64_t headframe = 0;
    int64_t title = 0;
    int64_t modelid = 0;
    int64_t power = 0;
    int64_t lv = 0;
    int64_t formationid = 0;
    int64_t rank = 0;
    std::vector<hero::Hero> heroes;
    std::vector<item::Item> items;
    /// Hero ids in slot order; 0 marks an empty slot.
    std::vector<uint64_t> line;

    /// The hero of the lineup with that id, or nothing.
    const hero::Hero* heroWithId(uint64_t heroId) const;
};

struct Report {
    uint64_t id = 0;
    int fighttype = 0;
    uint64_t battleid = 0;
    /// 1: the attacking side won.
    int result = 0;
    int64_t play = 0;
    int64_t forward = 0;
    int64_t praise = 0;
    int64_t maxround = 0;
    int64_t round = 0;
    std::vector<battle::NoteItem> node;
    ReportSide atk;
    ReportSide def;
    bool praised = false;
    /// Praised from one of the lists over the hub, before any reply: the button is grey, and says so only once
    /// `praised` does.
    bool praiseGreyed = false;
    bool collection = false;
    int64_t create_time = 0;

    bool attackerWon() const { return result == 1; }
};

/// Which of the three lists a report stands in.
enum class ReportList { Info, Collect, MyVideo };

class VideoCache final : public Cache<VideoCache> {
public:
    static const std::vector<Report>& info() { return current().m_info; }
    static const std::vector<Report>& collect() { return current().m_collect; }
    static const std::vector<Report>& myVideo() { return current().m_myVideo; }
    static int64_t praise() { return current().m_praise; }
    static int64_t collectTimes() { return current().m_collectTimes; }
    static const std::vector<Report>& list(ReportList which);

    /// The report records that a reply names, read whole; a report naming a hero or unit that our tables lack is left
    /// out, with an error that names it.
    static std::vector<Report> readRecords(const google::protobuf::RepeatedPtrField<warreport::WarRecord>& records);

    // What the report screens change at a press, in the record of that list.
    static void countPlay(ReportList which, uint64_t reportId);
    static void countShare(ReportList which, uint64_t reportId);
    static void countPraise(ReportList which, uint64_t reportId);
    static void setCollected(ReportList which, uint64_t reportId, bool collected);
    /// The hub's record of a report that a list over it collected or removed.
    static void flipCollected(ReportList which, uint64_t reportId);
    /// The record of a report that the hub praised.
    static void markPraised(ReportList which, uint64_t reportId);
    /// The records of a report that a list over the hub praised, there and in the hub.
    static void greyPraise(ReportList which, uint64_t reportId);
    /// The running count of collected reports, moved by one at each collect or removal.
    static void moveCollectTimes(int by);

    bool onMessage(const Inbound& message) override;

private:
    template <class Change>
    static void change(ReportList which, uint64_t reportId, Change&& apply);
    std::vector<Report>& mutableList(ReportList which);

    std::vector<Report> m_info;
    std::vector<Report> m_collect;
    std::vector<Report> m_myVideo;
    int64_t m_praise = 0;
    int64_t m_collectTimes = 0;
};

}  // namespace tarn
