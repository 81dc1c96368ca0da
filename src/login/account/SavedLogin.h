// The account of the last successful login, as this device remembers it.
#pragma once

#include <string>

namespace tarn {

struct Credentials {
    std::string account;
    std::string passwd;
};

/// Empty when there is none. The password is empty too when the device's key has been lost.
Credentials loadSavedLogin();
/// The password is enciphered with a key that is made on this device and that only the user can read.
void saveLogin(const Credentials& credentials);

}  // namespace tarn
