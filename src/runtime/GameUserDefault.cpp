/*
 * Keeps small settings as texts in the key-value store and whole tables as files in the writable
 * directory. Numbers, switches and day records all pass through getString and setString, so a text
 * that does not parse falls back to a default when read. Day records travel as JSON, with ToJson
 * and fromJson as the two directions. init needs the store to exist; it counts the entry, writes
 * the first defaults and only then loads the switches into memory.
 */
#include "runtime/GameUserDefault.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "base/Calendar.h"
#include "base/Clock.h"
#include "base/Log.h"
#include "engine/render/Textures.h"
#include "platform/FileSystem.h"
#include "platform/KeyValueStore.h"
#include "runtime/Analytics.h"
#include "runtime/AudioUtils.h"

namespace tarn {
namespace {

using Json = nlohmann::json;

constexpr std::string_view kStartCountKey = "startCount";
constexpr std::string_view kHighPicKey = "highPic";
constexpr std::string_view kSoundKey = "sound";

std::string today() {
    return formatTime("%Y/%m/%d", Clock::current().nowSeconds());
}

// Visitor over the variant of a table value, which applies itself again to nested values. The
// scalar overload is a template, so the overloads for null, lists and tables win where they match
// exactly.
struct ToJson {
    Json operator()(std::monostate) const { return nullptr; }
    Json operator()(const auto& scalar) const { return scalar; }

    Json operator()(const std::vector<TableValue>& list) const {
        Json array = Json::array();
        for (const TableValue& value : list) array.push_back(std::visit(*this, value.variant()));
        return array;
    }

    Json operator()(const TextTable& table) const {
        // When list() yields as many values as the table has entries, an array loses nothing; an
        // empty table therefore becomes []. Any other table becomes an object, whose keys have to
        // be texts.
        if (const auto list = table.list(); list.size() == table.size()) return (*this)(list);
        Json object;
        for (const auto& [key, value] : table.entries()) {
            const auto name = std::visit([](const auto& held) { return fmt::to_string(held); }, key.value);
            object[name] = std::visit(*this, value.variant());
        }
        return object;
    }
};

// The reverse of ToJson. Integers are tested before other numbers, because is_number holds for
// them too and would turn them into doubles. Null, a discarded parse result and a structure nested
// deeper than kMaxTableDepth come out as a default value.
TableValue fromJson(const Json& json, int depth = 0) {
    if (json.is_boolean()) return json.get<bool>();
    if (json.is_number_integer()) return json.get<int64_t>();
    if (json.is_number()) return json.get<double>();
    if (json.is_string()) return json.get<std::string>();
    if (!json.is_structured() || depth > kMaxTableDepth) return {};
    TextTable table;
    int position = 0;
    for (const auto& item : json.items()) {
        // Array elements are keyed from 1 up, so ["a", "b"] becomes 1 = "a", 2 = "b"; the keys of
        // an object stay texts.
        table.set(json.is_array() ? TableKey(++position) : TableKey(item.key()), fromJson(item.value(), depth + 1));
    }
    return table;
}

}  // namespace

void GameUserDefault::init(bool lowEndDevice) {
    GameUserDefault& self = current();
    // The clamp comes before the addition: a negative or unreadable count is taken as 0 and gives
    // 1, a first entry, while a stored INT64_MAX gives INT64_MAX again instead of overflowing.
    self.m_startCount = std::clamp<int64_t>(getInteger(kStartCountKey), 0, INT64_MAX - 1) + 1;
    const bool firstEntry = self.m_startCount == 1;
    if (firstEntry) {
        setSwitch(AudioUtils::kMusicKey, true);
        setSwitch(AudioUtils::kEffectKey, true);
        setSwitch(kHighPicKey, !lowEndDevice);
    }
    // After the defaults, so that a kill between the two does not leave the switches off for good.
    setInteger(kStartCountKey, self.m_startCount);
    AudioUtils::loadSwitches();
    self.m_isHighPic = getSwitch(kHighPicKey);
    if (Textures::available()) Textures::current().setFullQuality(self.m_isHighPic);
    // No default is written for this switch above, so an absent key leaves it off.
    self.m_isSound = getSwitch(kSoundKey);
    if (firstEntry) g_sdk_uploadDatas("install");
}

std::string GameUserDefault::getString(std::string_view key) {
    return KeyValueStore::current().get(key).value_or("");
}

int64_t GameUserDefault::getInteger(std::string_view key) {
    return parseInteger(getString(key)).value_or(0);
}

double GameUserDefault::getFloat(std::string_view key) {
    return parseReal(getString(key)).value_or(0);
}

void GameUserDefault::setString(std::string_view key, std::string_view text) {
    KeyValueStore::current().set(key, text);
}

void GameUserDefault::setInteger(std::string_view key, int64_t number) {
    setString(key, fmt::to_string(number));
}

void GameUserDefault::setFloat(std::string_view key, double number) {
    setString(key, fmt::to_string(number));
}

// Only the exact text "open" is on; an absent key and any other text read as off.
bool GameUserDefault::getSwitch(std::string_view key) {
    return getString(key) == "open";
}

void GameUserDefault::setSwitch(std::string_view key, bool open) {
    setString(key, open ? "open" : "close");
}

void GameUserDefault::setMusicSetting() {
    AudioUtils::isOpenMusic() ? AudioUtils::closeMusic() : AudioUtils::openMusic();
}

void GameUserDefault::setEffectSetting() {
    AudioUtils::isOpenEffect() ? AudioUtils::closeEffect() : AudioUtils::openEffect();
}

void GameUserDefault::setSoundSetting() {
    current().m_isSound = !isSound();
    setSwitch(kSoundKey, isSound());
}

void GameUserDefault::setDayCache(std::string_view key, const TableValue& value) {
    if (key.empty() || !value.present()) return;
    // The whole record is read, extended and written back, so each call costs more as the day's
    // values add up.
    DayCache record = getDayCache(key).value_or(DayCache{today()});
    record.value.push_back(value);
    const Json json{{"date", record.date}, {"value", ToJson()(record.value)}};
    // The replace handler substitutes invalid UTF-8 in the values, where the default one would
    // throw.
    setString(key, json.dump(-1, ' ', false, Json::error_handler_t::replace));
}

std::optional<GameUserDefault::DayCache> GameUserDefault::getDayCache(std::string_view key) {
    // With exceptions off, an absent or broken text parses to a discarded value. fromJson makes a
    // default value of it, whose date does not match today's.
    const TableValue record = fromJson(Json::parse(getString(key), nullptr, /*allow_exceptions=*/false));
    const std::string date = today();
    if (record["date"].text() != date) return std::nullopt;
    return DayCache{date, record["value"].table().list()};
}

void GameUserDefault::saveLocalData(std::string_view name, const TextTable& table) {
    // A write waits for the disk; the chat's history is saved whenever the title bar leaves, most often unchanged.
    FileSystem& files = FileSystem::current();
    const std::string text = tableToStr(table);
    // A file that cannot be read gives an empty optional, which is unequal to every text, so even
    // an empty text is written then.
    if (files.readWritable(name) != text) files.write(name, text);
}

TextTable GameUserDefault::getLocalData(std::string_view name) {
    const std::string text = FileSystem::current().readWritable(name).value_or("");
    auto table = strToTable(text);
    // An empty text is not reported, because a missing file reads as one too.
    if (!table && !text.empty()) logWarning("the local file {} is damaged and reads as empty", name);
    return std::move(table).value_or(TextTable());
}

}  // namespace tarn
