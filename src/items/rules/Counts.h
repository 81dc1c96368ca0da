// How many times a thing can be made, and the number that a count dialog holds.
#pragma once

#include <cstdint>
#include <string_view>

namespace tarn {

/// Whole times that `needed` fits into `owned`; 0 when nothing is needed, which a broken row would say.
int64_t timesAffordable(int64_t owned, int64_t needed);

/// A dialog's number, kept between 1 and its largest; a dialog of largest 0 holds 0.
struct CountChoice {
    int64_t value = 0;
    int64_t largest = 0;

    CountChoice added() const;
    CountChoice reduced() const;
};

/// Which of the two buttons a dialog greys when both would be: at 1 of 1 the compose dialog greys add and leaves
/// reduce, the sell dialog the reverse. Only one is ever greyed.
enum class GreyFirst { Add, Reduce };
struct CountButtons {
    bool add = true;
    bool reduce = true;
    friend bool operator==(const CountButtons&, const CountButtons&) = default;
};
CountButtons countButtons(const CountChoice& choice, GreyFirst order);

/// Starts at its largest, as every count dialog does.
inline CountChoice countUpTo(int64_t largest) {
    return {largest > 0 ? largest : 0, largest > 0 ? largest : 0};
}

/// What a typed number makes of the choice: below 1 it is 1, above the largest the largest. Text that is no number
/// makes it 1 and says so, for the dialog's tip. A fraction is cut to its whole part.
struct TypedCount {
    CountChoice choice;
    bool notANumber = false;
};
TypedCount typedCount(std::string_view text, int64_t largest);

}  // namespace tarn
