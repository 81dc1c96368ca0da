/*
 * Looks up a page's record by gmid whenever it is needed, builds its claims, and opens screens by
 * class name. setUp settles the gmid before uiInit and the first drawing, since later lookups and
 * requests go by it. After that the model's change notices come in through backendUpdate, which
 * draws only while the record exists.
 */
#include "activities/pages/ActivityPage.h"

#include "activities/model/ActivityCache.h"

namespace tarn {

const ActivityRecord* ActBase::reader() const {
    return ActivityCache::record(m_gmid);
}

activity::MSG_ACTIVITY_ONREWARD_REQ ActBase::claimRequest(uint32_t index, uint32_t count) const {
    activity::MSG_ACTIVITY_ONREWARD_REQ request;
    request.set_gmid(m_gmid);
    request.set_index(index);
    request.set_count(count);
    return request;
}

void ActBase::backendUpdate() {
    const ActivityRecord* record = reader();
    if (!record) return;
    m_activityId = record->activityId();
    drawUI();
}

void ActBase::setUp(const route::ActivityPageArgs& args) {
    markAsActivityView();
    m_gmid = args.gmid;
    if (args.guide) {
        // A guide names a kind of activity, so the first listed entry with that activityid
        // replaces the given gmid; if none is listed, the given one stays.
        if (const auto gmid = firstRunningOfKind(args.activityid)) m_gmid = *gmid;
    }
    if (const ActivityRecord* record = reader()) m_activityId = record->activityId();
    uiInit();
    backendUpdate();
}

std::optional<uint32_t> firstRunningOfKind(uint32_t activityId) {
    for (const ActivityCache::Entry& entry : ActivityCache::actlist()) {
        if (entry.activityid == activityId) return entry.gmid;
    }
    return std::nullopt;
}

Handle<UIBase> openActivityScreenNamed(std::string_view className, const route::ActivityEntryArgs& entry,
                                       const route::ActivityPageArgs& page, int localZ) {
    const OpenOptions options{Layer::_view, localZ};
    if (const auto* route = route::ActivityPageRoute::named(className)) {
        return g_openDlgWithName(*route, page, options);
    }
    if (const auto* route = route::ActivityEntryRoute::named(className)) {
        return g_openDlgWithName(*route, entry, options);
    }
    return openScreenNamed(className, options);
}

}  // namespace tarn
