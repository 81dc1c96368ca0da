/*
 * Enciphers texts and files with AES-SIV under keys hashed from the caller's strings. Both kinds
 * go through seal() and unseal(), whose format is a 16-byte tag followed by the enciphered version
 * byte and data; texts are also wrapped in URL-safe Base64. No random value goes in, so equal
 * input under equal keys gives equal output. Wrong keys and damaged data show up as an empty
 * optional, while a cipher that cannot be set up is a failure. randomKey() stands apart and draws
 * from the system's random bytes.
 */
#include "platform/Cipher.h"

#include <array>
#include <climits>
#include <memory>

#include <openssl/evp.h>
#include <openssl/rand.h>
#include <openssl/sha.h>

#include "base/Log.h"
#include "base/Strings.h"
#include "platform/FileSystem.h"

namespace tarn {
namespace {

constexpr int kTagSize = 16;
/// The first enciphered byte. It also keeps the input from being empty, which OpenSSL's SIV does not take.
constexpr char kFormatVersion = 1;
// A character's position is its 6-bit value, so a changed order would make existing texts
// unreadable.
constexpr std::string_view kUrlAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";

using Key = std::array<unsigned char, SHA256_DIGEST_LENGTH>;
using Context = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;
// The values are those that EVP_CipherInit_ex2 expects for its direction argument.
enum Direction { Decrypt = 0, Encrypt = 1 };

const unsigned char* bytesOf(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

// The purpose keeps text keys and file keys apart. The length of `first` marks where it ends: "ab"
// with "c" hashes "file:2:abc", but "a" with "bc" hashes "file:1:abc".
Key deriveKey(std::string_view purpose, std::string_view first, std::string_view second = {}) {
    const std::string material = fmt::format("{}:{}:{}{}", purpose, first.size(), first, second);
    // The 32 bytes of SHA-256 fit exactly, since AES-128-SIV takes two 128-bit keys.
    Key key;
    SHA256(bytesOf(material), material.size(), key.data());
    return key;
}

Context begin(const Key& key, Direction direction) {
    // It may be released on return, because the context holds its own reference to the cipher.
    const std::unique_ptr<EVP_CIPHER, decltype(&EVP_CIPHER_free)> cipher(
        EVP_CIPHER_fetch(nullptr, "AES-128-SIV", nullptr), EVP_CIPHER_free);
    Context context(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
    // The null IV is intended: SIV computes its own from the data, and that value is also the tag.
    if (!cipher || !context ||
        !EVP_CipherInit_ex2(context.get(), cipher.get(), key.data(), nullptr, direction, nullptr)) {
        fail("the AES-SIV cipher is not available");
    }
    return context;
}

bool transform(const Context& context, std::string_view input, char* output) {
    auto* out = reinterpret_cast<unsigned char*>(output);
    int length = 0;
    // OpenSSL takes the length as an int, so longer input is refused before the cast could cut it.
    // When deciphering, a tag that does not match makes this chain false.
    return input.size() <= INT_MAX &&
           EVP_CipherUpdate(context.get(), out, &length, bytesOf(input), static_cast<int>(input.size())) == 1 &&
           EVP_CipherFinal_ex(context.get(), out + length, &length) == 1;
}

/// The tag, then the enciphered bytes.
std::string seal(std::string_view bytes, const Key& key) {
    // Five bytes of input become 6 here and 22 once sealed; empty input still gives 17.
    const std::string plain = std::string(1, kFormatVersion).append(bytes);
    const Context context = begin(key, Encrypt);
    std::string sealed(kTagSize + plain.size(), '\0');
    // The tag exists only after the last byte is enciphered, so the output leaves its place free
    // and the tag is fetched into it afterwards.
    if (!transform(context, plain, sealed.data() + kTagSize) ||
        EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_AEAD_GET_TAG, kTagSize, sealed.data()) != 1) {
        fail("cannot encipher {} bytes", bytes.size());
    }
    return sealed;
}

std::optional<std::string> unseal(std::string_view sealed, const Key& key) {
    // A sealed value has at least one byte after the tag, the version. This also ensures that
    // plain.front() below has something to read.
    if (sealed.size() <= kTagSize) return std::nullopt;
    const Context context = begin(key, Decrypt);
    std::string tag(sealed.substr(0, kTagSize));
    std::string plain(sealed.size() - kTagSize, '\0');
    // The tag has to be set before the data is deciphered, as SIV starts from it. The version byte
    // is looked at only after the tag has matched.
    if (EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_AEAD_SET_TAG, kTagSize, tag.data()) != 1 ||
        !transform(context, sealed.substr(kTagSize), plain.data()) || plain.front() != kFormatVersion) {
        return std::nullopt;
    }
    plain.erase(0, 1);
    return plain;
}

// Writes no "=" padding. For "M", byte 77, the top six bits give 19, "T"; the two bits left are
// filled up with zeros to 16, "Q".
std::string toBase64Url(std::string_view bytes) {
    std::string text;
    uint32_t bits = 0;
    int count = 0;
    for (const unsigned char byte : bytes) {
        bits = bits << 8 | byte;
        // `count` is the number of bits not yet written. Older bits remain above them in `bits`,
        // and the mask hides them.
        for (count += 8; count >= 6; count -= 6) text += kUrlAlphabet[bits >> (count - 6) & 63];
    }
    if (count > 0) text += kUrlAlphabet[bits << (6 - count) & 63];
    return text;
}

// The reverse: "TQ" collects 12 bits, writes the upper eight as 77 and drops the four that were
// only filling. A character outside the alphabet, "=" included, gives nothing.
std::optional<std::string> fromBase64Url(std::string_view text) {
    std::string bytes;
    uint32_t bits = 0;
    int count = 0;
    for (const char c : text) {
        const size_t value = kUrlAlphabet.find(c);
        if (value == kUrlAlphabet.npos) return std::nullopt;
        bits = bits << 6 | static_cast<uint32_t>(value);
        for (count += 6; count >= 8; count -= 8) bytes += static_cast<char>(bits >> (count - 8));
    }
    return bytes;
}

}  // namespace

std::string EncryptStr(std::string_view text, std::string_view key) {
    return toBase64Url(seal(text, deriveKey("text", key)));
}

std::optional<std::string> DecryptStr(std::string_view text, std::string_view key) {
    // Space around a pasted or stored text would otherwise make the decoder refuse it.
    const auto sealed = fromBase64Url(trim(text));
    return sealed ? unseal(*sealed, deriveKey("text", key)) : std::nullopt;
}

std::string encryptFileBytes(std::string_view bytes, FileKeys keys) {
    return seal(bytes, deriveKey("file", keys.fileKey, keys.secondKey));
}

std::optional<std::string> decryptFileBytes(std::string_view bytes, FileKeys keys) {
    return unseal(bytes, deriveKey("file", keys.fileKey, keys.secondKey));
}

bool EncryptStrFile(const std::filesystem::path& source, const std::filesystem::path& destination, FileKeys keys) {
    const auto bytes = readFile(source);
    if (!bytes) logError("cannot read {}", source.string());
    // With an unreadable source the && stops here, and the destination is not touched.
    return bytes && replaceFile(destination, encryptFileBytes(*bytes, keys), {.flush = false});
}

// The source is read through FileSystem and the destination is written as a plain path. A missing
// file and a failed deciphering both end in the same error, with the destination left as it was.
bool DecryptStrFile(std::string_view storedPath, const std::filesystem::path& destination, FileKeys keys) {
    const auto stored = FileSystem::current().read(storedPath);
    const auto bytes = stored ? decryptFileBytes(*stored, keys) : std::nullopt;
    if (!bytes) logError("cannot decipher {}: it is missing, damaged or made with another key", storedPath);
    return bytes && replaceFile(destination, *bytes, {.flush = false});
}

std::string randomKey(size_t length, std::string_view alphabet) {
    if (alphabet.empty() || alphabet.size() > 256) fail("a key needs an alphabet of 1 to 256 characters");
    // Bytes from this limit up are thrown away, or the first characters would come up more often.
    // With 62 characters 256 % 62 is 8, so the limit is 248 and each character has exactly four
    // byte values.
    const size_t evenLimit = 256 - 256 % alphabet.size();
    std::string key;
    while (key.size() < length) {
        unsigned char byte = 0;
        // A failed draw ends in fail(), so no key is built from the zero that `byte` starts with.
        if (RAND_bytes(&byte, 1) != 1) fail("the system gives no random bytes");
        if (byte < evenLimit) key += alphabet[byte % alphabet.size()];
    }
    return key;
}

}  // namespace tarn
