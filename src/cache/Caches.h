// Owns the caches of a login, and the little that outlasts one.
#pragma once

#include <memory>

#include "base/Service.h"

namespace tarn {

class Caches final : public Service<Caches> {
public:
    Caches();
    ~Caches();

private:
    friend void initCacheFile();
    struct Lasting;
    struct OfLogin;

    std::unique_ptr<Lasting> m_lasting;
    std::unique_ptr<OfLogin> m_login;
};

/// Replaces every cache but the login cache by an empty one.
void initCacheFile();

}  // namespace tarn
