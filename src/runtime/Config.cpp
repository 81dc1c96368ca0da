/*
 * Loads JSON settings into typed structs and writes key files. Settings::load() overlays the
 * shipped values with the settings file, then passes the merged object to a reader that checks a
 * value's form before handing it out; Keys::load() sends a single file down the same path. One
 * table of key forms drives generating, saving and reading, so the three agree on names and
 * lengths. Errors end in fail(), which does not return.
 */
#include "runtime/Config.h"

#include <array>
#include <climits>

#include <nlohmann/json.hpp>

#include "base/Strings.h"
#include "platform/Cipher.h"
#include "platform/FileSystem.h"

namespace tarn {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;

constexpr std::string_view kShippedSettings = "src/config.json";

// The member pointer lets one loop handle all the keys. A row added here reaches random(), save()
// and keys() at once, but Keys::load() then fails on a file written without that key.
struct KeyForm {
    const char* name;
    std::string Keys::*field;
    // Checked on reading too, in bytes; the alphabet is not.
    size_t length;
    std::string_view alphabet;  ///< of new keys
};

constexpr std::array<KeyForm, 4> kKeyForms{{
    {"AESKEY", &Keys::AESKEY, 16, "0123456789"},
    {"AllKEY", &Keys::AllKEY, 14, "ABCDEFGHIJKLMNOPQRSTUVWXYZ"},
    {"GATEWAY_AUTH_KEY", &Keys::GATEWAY_AUTH_KEY, 32, "abcdefghijklmnopqrstuvwxyz0123456789"},
    {"TUNNEL_AUTH_KEY", &Keys::TUNNEL_AUTH_KEY, 32, "0123456789abcdef"},
}};

Json parseSettings(const std::optional<std::string>& text, std::string_view file) {
    if (!text) fail("cannot read the settings file {}", file);
    try {
        Json values = Json::parse(*text);
        // A text such as "[]" parses but falls through to the last fail(), because the overlay and
        // the lookups by name need an object.
        if (values.is_object()) return values;
    } catch (const Json::parse_error& error) {
        // The library's own message quotes the text, which may be a key.
        fail("the settings file {} is not valid JSON at byte {}", file, error.byte);
    } catch (const Json::out_of_range&) {
        // For example 1e999, which is well-formed JSON but overflows a double.
        fail("the settings file {} holds a number that is too large", file);
    }
    fail("the settings file {} does not hold a JSON object", file);
}

/// Checked access by name. Its messages never hold a value.
class SettingsReader {
public:
    explicit SettingsReader(Json values) : m_values(std::move(values)) {}

    bool has(const char* name) const { return m_values.contains(name); }

    bool flag(const char* name) const {
        // The form is tested before get(), whose own exception would not name the setting.
        require(at(name).is_boolean(), name, "true or false");
        return at(name).get<bool>();
    }

    int number(const char* name) const {
        // Compared as 64 bits before narrowing, so 4294967297 is refused instead of turning into
        // 1. -1 and 5.0 fail the first test.
        require(at(name).is_number_unsigned() && at(name).get<uint64_t>() <= INT_MAX, name, "a whole number");
        return at(name).get<int>();
    }

    std::string text(const char* name) const {
        require(at(name).is_string() && at(name) != "", name, "a text that is not empty");
        return at(name).get<std::string>();
    }

    std::string address(const char* name) const {
        std::string value = text(name);
        require((value.starts_with("http://") || value.starts_with("https://")) && !value.ends_with('/'), name,
                "an address that starts with http:// or https:// and does not end in /");
        return value;
    }

    std::string port(const char* name) const {
        // Takes 8080 and "8080" alike. A text that does not parse becomes 0, which the range check
        // refuses.
        std::string value = at(name).is_number() ? at(name).dump() : text(name);
        const int64_t number = parseInteger(value).value_or(0);
        require(number >= 1 && number <= UINT16_MAX, name, "a port from 1 to 65535");
        return value;
    }

    Keys keys() const {
        Keys keys;
        for (const KeyForm& form : kKeyForms) {
            keys.*form.field = text(form.name);
            require((keys.*form.field).size() == form.length, form.name,
                    fmt::format("{} characters long", form.length));
        }
        return keys;
    }

private:
    const Json& at(const char* name) const {
        // Must come before the lookup: operator[] on a const Json is undefined for an absent name.
        if (!m_values.contains(name)) fail("the setting {} is missing", name);
        return m_values[name];
    }

    static void require(bool holds, const char* name, std::string_view form) {
        if (!holds) fail("the setting {} must be {}", name, form);
    }

    Json m_values;
};

}  // namespace

Keys Keys::random() {
    Keys keys;
    for (const KeyForm& form : kKeyForms) keys.*form.field = randomKey(form.length, form.alphabet);
    return keys;
}

Keys Keys::load(const fs::path& settingsFile) {
    return SettingsReader(parseSettings(readFile(settingsFile), settingsFile.string())).keys();
}

void Keys::save(const fs::path& settingsFile) const {
    // Starts as null and becomes an object at the first assignment by name.
    Json values;
    for (const KeyForm& form : kKeyForms) values[form.name] = this->*form.field;
    if (!replaceFile(settingsFile, values.dump(4) + "\n", {.secret = true})) {
        fail("cannot write the settings file {}", settingsFile.string());
    }
}

void ensureSettingsFile(const fs::path& settingsFile) {
    // An existing file is left as it is, even if malformed; loading it reports that.
    if (!fs::exists(settingsFile)) Keys::random().save(settingsFile);
}

Settings Settings::load(const fs::path& settingsFile) {
    Json values = parseSettings(FileSystem::current().read(kShippedSettings), kShippedSettings);
    // Replaces whole values by top-level name: a port of 8000 shipped and 9000 here gives 9000,
    // and names found in one file alone stay. Checks run on the merged result, so a setting may
    // come from either file.
    values.update(parseSettings(readFile(settingsFile), settingsFile.string()));
    const SettingsReader read(std::move(values));

    // Fills the Keys base; the other members keep their defaults until assigned below.
    Settings settings{read.keys()};
    settings.IOS_CHECK_PACK_VERSION = read.number("IOS_CHECK_PACK_VERSION");
    settings.NO_PRINT_LOG = read.flag("NO_PRINT_LOG");
    settings.NOT_SHOW_PRINTINFO = read.flag("NOT_SHOW_PRINTINFO");
    settings.NO_OPEN_LEVEL = read.flag("NO_OPEN_LEVEL");
    settings.CONNECT_IP_ADDRESS = read.address("CONNECT_IP_ADDRESS");
    settings.CONNECT_IP_ADDRESS_D = read.address("CONNECT_IP_ADDRESS_D");
    settings.CONNECT_PPORTR_ADDRESS_D = read.port("CONNECT_PPORTR_ADDRESS_D");
    settings.sdk_ip_address = read.address("sdk_ip_address");
    settings.console_ip_address = read.address("console_ip_address");
    settings.console_ip_notice_address = read.address("console_ip_notice_address");
    settings.pay_result_address = read.address("pay_result_address");
    settings.error_report_address = read.address("error_report_address");
    settings.CONNECT_HTTP_IP_ADDRESS = read.address("CONNECT_HTTP_IP_ADDRESS");
    settings.FAXINGNAME = read.text("FAXINGNAME");
    settings.PACKAGE_NAME = read.text("PACKAGE_NAME");
    // Needs sdk_ip_address read already. A malformed address still fails instead of falling back.
    settings.quopal_notify_address =
        read.has("quopal_notify_address") ? read.address("quopal_notify_address") : settings.sdk_ip_address;
    settings.DEVELOPER_KEYS = read.has("DEVELOPER_KEYS") && read.flag("DEVELOPER_KEYS");
    // A folder makes its key mandatory; a key without a folder is ignored.
    if (read.has("DEVELOPER_FOLDER")) {
        settings.DEVELOPER_FOLDER = read.text("DEVELOPER_FOLDER");
        settings.DEVELOPER_FILE_KEY = read.text("DEVELOPER_FILE_KEY");
    }
    return settings;
}

}  // namespace tarn
