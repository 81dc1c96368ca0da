/*
 * Applies one random change after another to a string, going on after each with a chance of one
 * half, so an input gets two changes on average. Each change works on the result of the one
 * before.
 */
#include "tools/fuzz/Mutation.h"

namespace tarn {
namespace {
constexpr std::string_view kDigits = "0123456789";
constexpr std::string_view kNumbers[] = {"0",   "-1",    "2147483647", "-2147483648", "9223372036854775807",
                                         "nan", "1e999", "1e30",       "0.0000001",   "99999999999999999999"};
constexpr std::string_view kTokens[] = {"{",  "}", "[", "]",  "(",  ")",   "<",   ">",       "\"",
                                        "\\", ",", "=", "\n", "%s", "#C(", "#I(", {"\0", 1}, "\xff\xff\xff\x7f"};
constexpr int kLongestPiece = 24;
/// Deep enough to overflow the stack of a reader that recurses without a limit.
constexpr int kManyRepeats = 5000;

// Replaces what is left of the first run of digits at or after `from`: in "lv=80," from 1, "-1"
// gives "lv=-1,". A run that reaches the end works too, as replace() cuts an oversized count.
// Without a digit nothing changes.
void replaceNumber(std::string& bytes, size_t from, std::string_view number) {
    const size_t begin = bytes.find_first_of(kDigits, from);
    if (begin != std::string::npos) bytes.replace(begin, bytes.find_first_not_of(kDigits, begin) - begin, number);
}

std::string repeated(std::string_view piece, int times) {
    std::string all;
    while (times-- > 0) all += piece;
    return all;
}

void damage(std::string& bytes, RandomGenerator& random) {
    const size_t at = random.between(0, static_cast<int>(bytes.size()) - 1);
    const size_t length = random.between(1, kLongestPiece);
    // Of 100 changes about 30 replace a number, 25 a byte, 15 insert a token, 12 erase, 10 repeat
    // a piece, 2 repeat a token thousands of times and 6 cut off the rest.
    const int percent = random.between(1, 100);
    if (percent <= 30) {
        replaceNumber(bytes, at, random.pick(kNumbers));
    } else if (percent <= 55) {
        bytes.replace(at, 1, 1, static_cast<char>(random.next()));
    } else if (percent <= 70) {
        bytes.insert(at, random.pick(kTokens));
    } else if (percent <= 82) {
        bytes.erase(at, length);
    } else if (percent <= 92) {
        bytes.insert(at, repeated(bytes.substr(at, length), random.between(1, 20)));
    } else if (percent <= 94) {
        bytes.insert(at, repeated(random.pick(kTokens), kManyRepeats));
    } else {
        bytes.resize(at);
    }
}
}  // namespace

std::string mutate(std::string bytes, RandomGenerator& random) {
    do {
        damage(bytes, random);
    } while (random.chance(0.5));
    return bytes;
}

}  // namespace tarn
