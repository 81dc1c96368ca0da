// The build's settings: the shipped "src/config.json", overlaid by a settings file that holds the keys.
#pragma once

#include <filesystem>
#include <string>

#include "base/Service.h"

namespace tarn {

/// Never log these.
struct Keys {
    std::string AESKEY;            ///< of stored names and the version check; 16 characters
    std::string AllKEY;            ///< of the mapping table and the stored files; 14 characters
    std::string GATEWAY_AUTH_KEY;  ///< 32 characters
    std::string TUNNEL_AUTH_KEY;   ///< 32 characters

    static Keys random();
    /// Fails with one line that names the missing or malformed key.
    static Keys load(const std::filesystem::path& settingsFile);
    /// Writes a settings file that holds only the keys and that only the user can read.
    void save(const std::filesystem::path& settingsFile) const;
};

/// Writes a settings file with random keys, unless the file exists.
void ensureSettingsFile(const std::filesystem::path& settingsFile);

/// Addresses have a scheme and no "/" at their end.
struct Settings : Keys {
    int IOS_CHECK_PACK_VERSION = 0;         ///< the review package number of the version check
    bool NO_PRINT_LOG = true;               ///< the desktop build shows no overlay for an error
    bool NOT_SHOW_PRINTINFO = true;         ///< logInfo() is silent
    bool NO_OPEN_LEVEL = false;             ///< every feature counts as unlocked
    std::string CONNECT_IP_ADDRESS;         ///< the game server; the version check replaces it by "host:port"
    std::string CONNECT_IP_ADDRESS_D;       ///< the review tunnel
    std::string CONNECT_PPORTR_ADDRESS_D;   ///< its port, in digits
    std::string sdk_ip_address;             ///< login checks and orders
    std::string console_ip_address;         ///< order logs and device ids
    std::string console_ip_notice_address;  ///< login notices, the payment switch, desktop payments
    std::string pay_result_address;         ///< how purchases ended
    std::string error_report_address;
    std::string CONNECT_HTTP_IP_ADDRESS;  ///< the version check and feedback
    std::string FAXINGNAME;               ///< the publisher's id
    std::string PACKAGE_NAME;
    std::string quopal_notify_address;  ///< where that publisher's store reports a payment; by default the SDK service
    bool DEVELOPER_KEYS = false;        ///< the desktop's developer keys; a shipped build has them off
    std::string DEVELOPER_FOLDER;       ///< F1 enciphers the sounds and videos below it; optional
    std::string DEVELOPER_FILE_KEY;     ///< with this key; optional, and never logged

    /// Fails with one line that names the file or the missing or malformed setting. Needs the FileSystem.
    static Settings load(const std::filesystem::path& settingsFile);
};

/// The settings in force: `Config::current().FAXINGNAME`.
class Config final : public Settings, public Service<Config> {
public:
    explicit Config(Settings settings = {}) : Settings(std::move(settings)) {}
};

}  // namespace tarn
