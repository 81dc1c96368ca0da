// Classes of ASCII characters, the same in every locale. A byte of a longer UTF-8 character is in none of them.
#pragma once

namespace tarn {

constexpr bool isDigit(char32_t character) {
    return character >= '0' && character <= '9';
}

constexpr bool isLetter(char32_t character) {
    return (character >= 'a' && character <= 'z') || (character >= 'A' && character <= 'Z');
}

}  // namespace tarn
