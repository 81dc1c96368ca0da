// Records by id that remember how they were before the current request, for pushes and for undoing.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <vector>

#include "localserver/core/Refusal.h"
#include "proto/Payload.h"

namespace tarn::server {

// Keeps the records in one map and, in a second, what each changed record was before its first
// change, with an empty optional for an id that was new. The methods edit, add and remove make
// that note before they change the record. Then commit compares the two maps and sorts the ids
// into created, updated and deleted, or rollBack copies the noted states back. Both leave the
// second map empty for the next request.
template <class Record, msg::ERRORNO kMissing>
class Ledger {
public:
    struct Changes {
        std::vector<Record> created;
        std::vector<Record> updated;
        std::vector<Record> deleted;

        bool empty() const { return created.empty() && updated.empty() && deleted.empty(); }
    };

    /// In the order they were gained.
    const std::map<uint64_t, Record>& all() const { return m_records; }
    bool contains(uint64_t id) const { return m_records.contains(id); }

    // These three refuse the request when there is no such record.
    const Record& at(uint64_t id) const {
        require(contains(id), kMissing);
        return m_records.at(id);
    }
    Record& edit(uint64_t id) {
        // A second edit in the same request keeps the first note. For an unknown id, at refuses
        // before anything is noted.
        m_before.try_emplace(id, at(id));
        return m_records.at(id);
    }
    void remove(uint64_t id) {
        edit(id);
        m_records.erase(id);
    }

    Record& add(uint64_t id) {
        m_before.try_emplace(id);
        m_records[id].set_id(id);
        return m_records[id];
    }

    bool touched() const { return !m_before.empty(); }
    std::vector<uint64_t> touchedIds() const {
        std::vector<uint64_t> ids;
        for (const auto& [id, before] : m_before) {
            if (contains(id)) ids.push_back(id);
        }
        return ids;
    }

    Changes commit() {
        Changes changes;
        for (const auto& [id, before] : std::exchange(m_before, {})) {
            if (!contains(id)) {
                // A record that was both added and removed since the last commit is reported
                // nowhere.
                if (before) changes.deleted.push_back(*before);
            } else if (!before) {
                changes.created.push_back(at(id));
            } else if (serializePayload(*before) != serializePayload(at(id))) {
                // An edit that left the record byte for byte as it was does not count.
                changes.updated.push_back(at(id));
            }
        }
        return changes;
    }

    void rollBack() {
        for (const auto& [id, before] : std::exchange(m_before, {})) {
            m_records.erase(id);
            if (before) m_records[id] = *before;
        }
    }

    template <class Records>
    void load(const Records& records) {
        // Bypasses the notes, so loaded records are not taken for changes.
        for (const Record& record : records) m_records[record.id()] = record;
    }

private:
    std::map<uint64_t, Record> m_records;
    std::map<uint64_t, std::optional<Record>> m_before;
};

}  // namespace tarn::server
