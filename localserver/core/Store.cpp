/*
 * Keeps named values as bytes and opens them as typed objects on first use. Callers change the
 * object through its reference, and commit() turns it back into bytes and writes the file when
 * something differs.
 */
#include "localserver/core/Store.h"

#include <nlohmann/json.hpp>

#include "base/Error.h"
#include "base/Strings.h"
#include "platform/Files.h"

namespace tarn::server {

using Json = nlohmann::json;

// The file is a MessagePack map from name to bytes.
Store::Store(std::filesystem::path file) : m_file(std::move(file)) {
    const auto bytes = m_file.empty() ? std::nullopt : readFile(m_file);
    if (!bytes) return;
    // With exceptions off, a parse error yields a discarded value, which is no object and so fails
    // below with the file's name.
    const Json entries = Json::from_msgpack(*bytes, true, false);
    if (!entries.is_object()) fail("{} is damaged", m_file.string());
    entries.get_to(m_kept);
}

int64_t& Store::number(const std::string& name) {
    // Zero becomes empty bytes, which commit() erases; a missing name reads as 0 again.
    return open<int64_t>(
        name, [](int64_t& number, const std::string& bytes) { number = parseInteger(bytes).value_or(0); },
        [](int64_t number) { return number == 0 ? std::string() : std::to_string(number); });
}

std::string& Store::text(const std::string& name) {
    return open<std::string>(
        name, [](std::string& text, const std::string& bytes) { text = bytes; },
        [](const std::string& text) { return text; });
}

Json& Store::json(const std::string& name) {
    return open<Json>(
        name, [](Json& value, const std::string& bytes) { value = Json::parse(bytes); },
        [](const Json& value) {
            // Invalid UTF-8 is replaced, where the default handler would throw in the middle of a
            // commit.
            return value.is_null() ? std::string() : value.dump(-1, ' ', false, Json::error_handler_t::replace);
        });
}

void Store::commit() {
    bool changed = false;
    for (const auto& [name, entry] : std::exchange(m_open, {})) {
        std::string bytes = entry.bytes();
        if (bytes.empty()) {
            // An entry that was opened but stayed empty erases nothing and causes no write.
            changed |= m_kept.erase(name) > 0;
        } else if (bytes != m_kept[name]) {
            m_kept[name] = std::move(bytes);
            changed = true;
        }
    }
    if (!changed || m_file.empty()) return;
    std::string bytes;
    Json::to_msgpack(m_kept, bytes);
    // m_kept already holds the new values, so after a failed save memory is ahead of the file.
    if (!replaceFile(m_file, bytes, {.flush = false, .secret = true})) reportError("cannot save " + m_file.string());
}

}  // namespace tarn::server
