// MD5 digests, for package checks and order signatures.
#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace tarn {

/// The digest of bytes that arrive in pieces.
class Md5 {
public:
    Md5();
    ~Md5();

    void add(std::string_view bytes);
    /// 32 lower-case hexadecimal digits. Nothing may be added afterwards.
    std::string finish();

private:
    struct Context;
    std::unique_ptr<Context> m_context;
};

std::string md5Hex(std::string_view bytes);

}  // namespace tarn
