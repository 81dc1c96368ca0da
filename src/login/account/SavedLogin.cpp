/*
 * Stores account and password in the user defaults, the password enciphered with a key from a
 * separate file. Saving and loading must agree on the names, the mark and the key.
 */
#include "login/account/SavedLogin.h"

#include "platform/Cipher.h"
#include "platform/FileSystem.h"
#include "runtime/Config.h"
#include "runtime/GameUserDefault.h"

namespace tarn {
namespace {
constexpr std::string_view kDeviceKeyFile = "device.key";
/// Tells an enciphered password from one that an earlier installation stored in the clear.
constexpr std::string_view kProtectedMark = "protected:";

std::string accountKey() {
    return "userID_" + Config::current().FAXINGNAME;
}

std::string passwordKey() {
    return "userPwd_" + Config::current().FAXINGNAME;
}

// Made on first use and then kept. An empty file counts as missing and is replaced by a new key.
std::string deviceKey() {
    if (auto stored = FileSystem::current().readWritable(kDeviceKeyFile); stored && !stored->empty())
        return std::move(*stored);
    std::string key = randomKey(64, "0123456789abcdef");
    FileSystem::current().write(kDeviceKeyFile, key, {.secret = true});
    return key;
}
}  // namespace

Credentials loadSavedLogin() {
    Credentials saved{GameUserDefault::getString(accountKey()), GameUserDefault::getString(passwordKey())};
    // A value without the mark is returned unchanged. With it, the mark is cut off before
    // deciphering, and a failure yields an empty password.
    if (saved.passwd.starts_with(kProtectedMark)) {
        saved.passwd = DecryptStr(saved.passwd.substr(kProtectedMark.size()), deviceKey()).value_or("");
    }
    return saved;
}

void saveLogin(const Credentials& credentials) {
    GameUserDefault::setString(accountKey(), credentials.account);
    GameUserDefault::setString(passwordKey(),
                               std::string(kProtectedMark) + EncryptStr(credentials.passwd, deviceKey()));
}

}  // namespace tarn
