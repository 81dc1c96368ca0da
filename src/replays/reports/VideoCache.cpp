/*
 * Keeps the reports of the hub, the collection and the player's own battles in three separate
 * lists, so one report can stand in several of them as independent copies. Server answers enter
 * through onMessage, which replaces a whole list or adjusts it, while presses change single
 * reports by id through `change`. Reports that name a fighter missing from the tables are dropped
 * on reading. The number of collected reports is held beside the collection, because a press moves
 * it before the answer comes.
 */
#include "replays/reports/VideoCache.h"

#include <algorithm>

#include "base/Log.h"
#include "data/tables/HeroTables.h"

namespace tarn {
namespace {

// Each of these has its branch in onMessage; the two must be kept in step.
constexpr MessageId kReads[] = {
    msg::MSGID_WARREPORT_LIST_RESP,
    msg::MSGID_WARREPORT_COLLECTION_RESP,
    msg::MSGID_WARREPORT_PRAISE_RESP,
    msg::MSGID_WARREPORT_COLLECTION_LIST_RESP,
    msg::MSGID_WARREPORT_PERSONAL_RECORD_RESP,
};
const RegisterCache<VideoCache> registration{ReceiverRank::VideoCache, kReads};

ReportSide readSide(const warreport::Playerdata& side) {
    ReportSide read{.id = side.id(),
                    .name = side.name(),
                    .headid = side.headid(),
                    .headframe = side.headframe(),
                    .title = side.title(),
                    .modelid = side.modelid(),
                    .power = side.power(),
                    .lv = side.lv(),
                    .formationid = side.formationid(),
                    .rank = side.rank()};
    read.heroes.assign(side.herolist().begin(), side.herolist().end());
    read.items.assign(side.itemlist().begin(), side.itemlist().end());
    // The position in this list is the slot in the formation, so the order must be kept. A message
    // without a lineup gives an empty list.
    read.line.assign(side.lineup().heroid().begin(), side.lineup().heroid().end());
    return read;
}

/// The first fighter of the record that our tables do not know, or 0.
uint32_t unknownFighter(const warreport::WarRecord& record) {
    // The heroes of both sides must have a row in the hero table; a monster row does not count for
    // them.
    for (const warreport::Playerdata* side : {&record.ack(), &record.def()})
        for (const hero::Hero& hero : side->herolist())
            if (!g_tab<TAB_Hero>(static_cast<int>(hero.configid()))) return hero.configid();
    // The notes may also name monsters, so either table will do.
    for (const battle::NoteItem& note : record.note()) {
        const int id = static_cast<int>(note.configid());
        if (!g_tab<TAB_Hero>(id) && !g_tab<TAB_Monster>(id)) return note.configid();
    }
    return 0;
}

// The message calls the attacking side `ack`. Its flags are numbers, of which 1 alone means yes.
Report readRecord(const warreport::WarRecord& record) {
    Report read{.id = record.id(),
                .fighttype = static_cast<int>(record.fighttype()),
                .battleid = record.battleid(),
                .result = static_cast<int>(record.result()),
                .play = record.play(),
                .forward = record.forward(),
                .praise = record.praise(),
                .maxround = record.maxround(),
                .round = record.round(),
                .atk = readSide(record.ack()),
                .def = readSide(record.def()),
                .praised = record.praised() == 1,
                .collection = record.collection() == 1,
                .create_time = record.create_time()};
    read.node.assign(record.note().begin(), record.note().end());
    return read;
}

}  // namespace

// Null when the side has no such hero. The pointer is good only while this side's hero list stays
// unchanged.
const hero::Hero* ReportSide::heroWithId(uint64_t heroId) const {
    const auto found = std::ranges::find_if(heroes, [heroId](const hero::Hero& hero) { return hero.id() == heroId; });
    return found == heroes.end() ? nullptr : &*found;
}

// Keeps the server's order and leaves out what cannot be shown: of three records whose second
// names an unknown fighter, the first and third remain.
std::vector<Report> VideoCache::readRecords(const google::protobuf::RepeatedPtrField<warreport::WarRecord>& records) {
    std::vector<Report> read;
    read.reserve(records.size());
    for (const warreport::WarRecord& record : records) {
        // 0 stands for no unknown fighter, so the branch is taken only when one was found.
        if (const uint32_t unknown = unknownFighter(record)) {
            logError("battle report {} left out: it names fighter {}, which no hero or monster row has", record.id(),
                     unknown);
            continue;
        }
        read.push_back(readRecord(record));
    }
    return read;
}

const std::vector<Report>& VideoCache::list(ReportList which) {
    switch (which) {
        case ReportList::Collect: return collect();
        case ReportList::MyVideo: return myVideo();
        case ReportList::Info: break;
    }
    return info();
}

std::vector<Report>& VideoCache::mutableList(ReportList which) {
    switch (which) {
        case ReportList::Collect: return m_collect;
        case ReportList::MyVideo: return m_myVideo;
        case ReportList::Info: break;
    }
    return m_info;
}

template <class Change>
void VideoCache::change(ReportList which, uint64_t reportId, Change&& apply) {
    // The result tells `modify` whether anything changed. A report that is not in the list is no
    // error: a press in the collection also reaches for the hub's copy, which may belong to a
    // category not loaded now.
    modify([&](VideoCache& self) {
        auto& reports = self.mutableList(which);
        const auto found = std::ranges::find(reports, reportId, &Report::id);
        if (found == reports.end()) return false;
        apply(*found);
        return true;
    });
}

void VideoCache::countPlay(ReportList which, uint64_t reportId) {
    change(which, reportId, [](Report& report) { ++report.play; });
}

void VideoCache::countShare(ReportList which, uint64_t reportId) {
    change(which, reportId, [](Report& report) { ++report.forward; });
}

void VideoCache::countPraise(ReportList which, uint64_t reportId) {
    change(which, reportId, [](Report& report) { ++report.praise; });
}

void VideoCache::setCollected(ReportList which, uint64_t reportId, bool collected) {
    change(which, reportId, [collected](Report& report) { report.collection = collected; });
}

void VideoCache::flipCollected(ReportList which, uint64_t reportId) {
    // Turns over whatever this copy holds, so calling it twice restores the flag, whereas
    // setCollected can be repeated without effect.
    change(which, reportId, [](Report& report) { report.collection = !report.collection; });
}

void VideoCache::markPraised(ReportList which, uint64_t reportId) {
    change(which, reportId, [](Report& report) { report.praised = true; });
}

void VideoCache::greyPraise(ReportList which, uint64_t reportId) {
    // Kept apart from `praised`, so that the cell can dim the button without changing its caption.
    change(which, reportId, [](Report& report) { report.praiseGreyed = true; });
}

void VideoCache::moveCollectTimes(int by) {
    // Moves the count alone. After an add it is one ahead of m_collect until the collection is
    // fetched again.
    modify([by](VideoCache& self) { self.m_collectTimes += by; });
}

// Returns whether the cache changed. An answer that is not a success matches no branch and leaves
// it as it is.
bool VideoCache::onMessage(const Inbound& message) {
    if (const auto* list = message.success<warreport::MSG_WARREPORT_LIST_RESP>()) {
        m_praise = list->praisenum();
        // The whole list is replaced, so pointers into the old one end here, and so do the changes
        // that presses made to its copies.
        m_info = readRecords(list->recordlist());
        return true;
    }
    if (const auto* collected = message.success<warreport::MSG_WARREPORT_COLLECTION_LIST_RESP>()) {
        m_collect = readRecords(collected->recordlist());
        // Brings the count back in line with the list after the steps that presses made on their
        // own.
        m_collectTimes = static_cast<int64_t>(m_collect.size());
        return true;
    }
    if (const auto* own = message.success<warreport::MSG_WARREPORT_PERSONAL_RECORD_RESP>()) {
        m_myVideo = readRecords(own->recordlist());
        return true;
    }
    // Added or removed, the report leaves the collection held: one that was added comes with the next list.
    if (const auto* collection = message.success<warreport::MSG_WARREPORT_COLLECTION_RESP>()) {
        const auto found = std::ranges::find(m_collect, collection->id(), &Report::id);
        // An added report is normally not in the list held, so there is nothing to erase. The
        // count is left alone in either case, since the press has moved it already.
        if (found == m_collect.end()) return false;
        m_collect.erase(found);
        return true;
    }
    if (const auto* praised = message.success<warreport::MSG_WARREPORT_PRAISE_RESP>()) {
        ++m_praise;
        // Marks the hub's copy whichever screen gave the praise. The number on the report is not
        // raised again, as praiseReport did that with the press.
        for (Report& report : m_info)
            if (report.id == praised->id()) report.praised = true;
        return true;
    }
    return false;
}

}  // namespace tarn
