/*
 * Wraps one OpenSSL digest context: the constructor starts it, add feeds it and finish closes it,
 * so an object serves one digest. md5Hex runs the three steps for bytes that are already together.
 */
#include "platform/Md5.h"

#include <array>

#include <fmt/format.h>
#include <openssl/evp.h>

#include "base/Error.h"

namespace tarn {

struct Md5::Context {
    std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> digest{EVP_MD_CTX_new(), EVP_MD_CTX_free};
};

Md5::Md5() : m_context(std::make_unique<Context>()) {
    if (!m_context->digest || !EVP_DigestInit(m_context->digest.get(), EVP_md5())) fail("MD5 is not available");
}

Md5::~Md5() = default;

void Md5::add(std::string_view bytes) {
    if (!EVP_DigestUpdate(m_context->digest.get(), bytes.data(), bytes.size())) fail("cannot add to an MD5 digest");
}

std::string Md5::finish() {
    std::array<unsigned char, 16> digest;
    if (!EVP_DigestFinal_ex(m_context->digest.get(), digest.data(), nullptr)) fail("cannot finish an MD5 digest");
    // Two digits for each of the 16 bytes keep the length at 32: byte 10 gives "0a", not "a".
    return fmt::format("{:02x}", fmt::join(digest, ""));
}

std::string md5Hex(std::string_view bytes) {
    Md5 digest;
    digest.add(bytes);
    return digest.finish();
}

}  // namespace tarn
