// What the client remembers on this device: settings, records of the day and table files.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/Service.h"
#include "base/TableText.h"

namespace tarn {

class GameUserDefault final : public Service<GameUserDefault> {
public:
    struct DayCache {
        std::string date;  ///< "2025/01/15"
        std::vector<TableValue> value;
    };

    /// At every game entry: counts it, and sets the switches' defaults (the first time) or loads them.
    static void init(bool lowEndDevice = false);

    /// Game entries on this device; 0 before init().
    static int64_t startCount() { return current().m_startCount; }
    /// When false, textures with transparency are loaded at four bits a channel.
    static bool isHighPic() { return current().m_isHighPic; }
    /// The state of the settings screen's sound switch, which has no other effect.
    static bool isSound() { return current().m_isSound; }

    /// An absent key reads as "" or 0. A write is stored at once.
    static std::string getString(std::string_view key);
    static int64_t getInteger(std::string_view key);
    static double getFloat(std::string_view key);
    static void setString(std::string_view key, std::string_view text);
    static void setInteger(std::string_view key, int64_t number);
    static void setFloat(std::string_view key, double number);
    /// Switches are stored as "open" and "close".
    static bool getSwitch(std::string_view key);
    static void setSwitch(std::string_view key, bool open);

    /// Each flips its switch.
    static void setMusicSetting();
    static void setEffectSetting();
    static void setSoundSetting();

    /// Adds a value to today's record, which replaces that of an earlier day. It is kept as JSON, so the keys of a
    /// table that is not a list come back as texts.
    static void setDayCache(std::string_view key, const TableValue& value);
    /// Nothing unless the key holds a record of today.
    static std::optional<DayCache> getDayCache(std::string_view key);

    /// Replaces a file of the writable directory, unless it holds the same already. A failure is logged and keeps
    /// the old file.
    static void saveLocalData(std::string_view name, const TextTable& table);
    /// Empty when the file is missing or damaged.
    static TextTable getLocalData(std::string_view name);

private:
    int64_t m_startCount = 0;
    bool m_isHighPic = true;
    bool m_isSound = false;
};

}  // namespace tarn
