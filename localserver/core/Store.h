// State by name that lasts across restarts. Each role has a store, and the world has one for what players share.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "proto/Payload.h"

namespace tarn::server {

/// An entry starts out empty or 0, and is changed through the reference, which is good until the end of the request.
/// A name is used with one kind only; begin it with the feature's own ("tower.floor").
class Store {
public:
    /// Reads the file when there is one. Without a file nothing is kept.
    explicit Store(std::filesystem::path file = {});

    /// Any message of the protocol, often the reply that lists the feature's state. `key` tells several apart.
    template <class Record>
    Record& record(const std::string& key = {}) {
        return open<Record>(
            Record::default_instance().GetTypeName() + '/' + key,
            [](Record& record, const std::string& bytes) { record.ParsePartialFromString(bytes); }, serializePayload);
    }
    int64_t& number(const std::string& name);
    std::string& text(const std::string& name);
    /// Null at first. For state that no message fits.
    nlohmann::json& json(const std::string& name);

    /// Keeps the changes, and writes the file when there are any.
    void commit();
    void rollBack() { m_open.clear(); }

private:
    struct OpenEntry {
        std::shared_ptr<void> value;
        std::function<std::string()> bytes;
    };

    template <class Value, class Read, class Write>
    Value& open(const std::string& name, Read read, Write write) {
        OpenEntry& entry = m_open[name];
        if (!entry.value) {
            const auto value = std::make_shared<Value>();
            if (const auto kept = m_kept.find(name); kept != m_kept.end()) read(*value, kept->second);
            entry = {value, [value, write] { return write(*value); }};
        }
        return *static_cast<Value*>(entry.value.get());
    }

    std::filesystem::path m_file;
    std::map<std::string, std::string> m_kept;
    std::map<std::string, OpenEntry> m_open;
};

}  // namespace tarn::server
