/*
 * Replaces the expressions between braces in a text by their values. expandBraces cuts out one
 * expression at a time and gives it to a fresh Evaluator, whose rules call one another from the
 * loosest binding, choice, down to the tightest, operand, and take what they read off the front of
 * m_rest. Results pass between the rules as texts, so number and text convert at every arithmetic
 * step. Names are looked up in Parameters, the inner set before the outer ones.
 */
#include "engine/notation/Expression.h"

#include <bit>
#include <cctype>
#include <cmath>
#include <numbers>

#include <fmt/format.h>

#include "base/Error.h"
#include "base/Random.h"
#include "base/Strings.h"

namespace tarn::notation {
namespace {

// Bounds the recursion, so that a long run of brackets, branches or minus signs fails instead of
// using up the stack.
constexpr int kMaxNesting = 32;
constexpr double kDegree = std::numbers::pi / 180;

// The dot makes "1.5" one word. The cast is needed because isalnum is undefined for a negative
// char.
bool isWordCharacter(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '.';
}

std::string fromBool(bool value) {
    return value ? "true" : "false";
}

/// A recursive-descent evaluator. Every value is a text, read as a number where an operator needs one.
class Evaluator {
public:
    Evaluator(std::string_view source, const Parameters& parameters)
        : m_source(source), m_rest(source), m_parameters(parameters) {}

    std::string run() {
        std::string value = choice();
        // What the rules could not use is an error: "1 2" stops after the 1 and leaves the 2.
        if (!trim(m_rest).empty()) malformed();
        return value;
    }

private:
    // Both branches are read whichever is taken, as m_rest must move past them. They are choices
    // themselves, so "a ? b : c ? d : e" groups to the right.
    std::string choice() {
        std::string condition = comparison();
        if (!accept("?")) return condition;
        const bool first = isTrue(condition);
        std::string whenTrue = branch(first);
        expect(":");
        std::string whenFalse = branch(!first);
        return first ? whenTrue : whenFalse;
    }

    /// A branch that is not taken is only parsed, so that `w ? w/2 : 0` works with an empty `w`.
    std::string branch(bool taken) {
        // The flag stays set inside a branch that is already skipped, whatever the inner condition
        // says, and the old value is put back for what follows.
        const bool wasSkipping = std::exchange(m_skipping, m_skipping || !taken);
        std::string value = nested(&Evaluator::choice);
        m_skipping = wasSkipping;
        return value;
    }

    // Takes one comparison at most: "1 < 2 < 3" leaves "< 3", which is then malformed. The
    // two-character operators come first, as "<" would otherwise match the start of "<=".
    std::string comparison() {
        std::string left = sum();
        if (accept("==")) return fromBool(equal(left, sum()));
        if (accept("!=")) return fromBool(!equal(left, sum()));
        if (accept("<=")) return fromBool(number(left) <= number(sum()));
        if (accept(">=")) return fromBool(number(left) >= number(sum()));
        if (accept("<")) return fromBool(number(left) < number(sum()));
        if (accept(">")) return fromBool(number(left) > number(sum()));
        return left;
    }

    // The loop groups from the left, so "7-2-1" is 4. Each step is rounded by text, which can
    // show: "1/3*3" gives 0.999999. Without an operator the operand's text passes through
    // unchanged.
    std::string sum() {
        std::string value = product();
        while (true) {
            if (accept("+")) {
                value = text(number(value) + number(product()));
            } else if (accept("-")) {
                value = text(number(value) - number(product()));
            } else {
                return value;
            }
        }
    }

    std::string product() {
        std::string value = operand();
        while (true) {
            if (accept("*")) {
                value = text(number(value) * number(operand()));
            } else if (accept("/")) {
                value = text(number(value) / number(operand()));
            } else if (accept("%")) {
                value = text(std::fmod(number(value), number(operand())));
            } else {
                return value;
            }
        }
    }

    // The minus binds tighter than the other operators, and its operand may be a further minus. A
    // word is tried as a literal, then as a function if a bracket follows, then as a parameter; so
    // a parameter named "true" is out of reach. Names are looked up even in a skipped branch,
    // where an unknown one still fails.
    std::string operand() {
        if (accept("-")) return text(-number(nested(&Evaluator::operand)));
        if (accept("(")) return bracketed();
        if (accept("'")) return quoted();

        const std::string_view word = takeWord();
        if (parseReal(word) || word == "true" || word == "false") return std::string(word);
        if (accept("(")) return text(call(word, number(bracketed())));
        const std::string* value = m_parameters.find(word);
        if (!value) fail("unknown parameter '{}' in {{{}}}", word, m_source);
        return *value;
    }

    // The caller has already taken the opening bracket.
    std::string bracketed() {
        std::string value = nested(&Evaluator::choice);
        expect(")");
        return value;
    }

    // The text runs to the next quote, with its blanks kept and no way to escape a quote.
    std::string quoted() {
        const size_t end = m_rest.find('\'');
        if (end == std::string_view::npos) malformed();
        std::string value(m_rest.substr(0, end));
        m_rest.remove_prefix(end + 1);
        return value;
    }

    double call(std::string_view function, double argument) const {
        if (function == "floor") return std::floor(argument);
        if (function == "sin") return std::sin(argument * kDegree);
        if (function == "cos") return std::cos(argument * kDegree);
        // The argument's bits go into a generator made for this one call, so the evaluator keeps
        // no random state.
        if (function == "rand") return RandomGenerator(std::bit_cast<uint64_t>(argument)).real();
        fail("unknown function '{}' in {{{}}}", function, m_source);
    }

    std::string nested(std::string (Evaluator::*rule)()) {
        // The 33rd level open at once fails. A failure leaves m_depth raised, which does not
        // matter, as the exception ends the evaluator.
        if (++m_depth > kMaxNesting) malformed();
        std::string value = (this->*rule)();
        --m_depth;
        return value;
    }

    // When the left side is a number the two compare as numbers, so "1.0" equals "1", and a right
    // side that is no number is unequal. Otherwise the texts must match exactly.
    static bool equal(std::string_view left, std::string_view right) {
        const auto value = parseReal(left);
        return value ? value == parseReal(right) : left == right;
    }

    double number(std::string_view value) const {
        if (m_skipping) return 1;
        const auto parsed = parseReal(trim(value));
        if (!parsed) fail("'{}' is not a number, in {{{}}}", value, m_source);
        return *parsed;
    }

    // Six decimals hide binary noise: 0.1 + 0.2 becomes 0.3. A division by zero ends here as a
    // failure.
    std::string text(double value) const {
        if (!std::isfinite(value)) fail("{{{}}} has no finite value", m_source);
        constexpr double kPrecision = 1e6;
        return fmt::format("{}", std::round(value * kPrecision) / kPrecision + 0.0);  // adding zero turns -0 into 0
    }

    // Relies on accept having trimmed the blanks before it. An empty word means that an operand is
    // missing, as after "1+".
    std::string_view takeWord() {
        size_t length = 0;
        while (length < m_rest.size() && isWordCharacter(m_rest[length])) ++length;
        if (length == 0) malformed();
        const std::string_view word = m_rest.substr(0, length);
        m_rest.remove_prefix(length);
        return word;
    }

    // Trims the blanks even when the token does not match. It compares a bare prefix, so the
    // caller must try longer tokens first.
    bool accept(std::string_view token) {
        m_rest = trim(m_rest);
        if (!m_rest.starts_with(token)) return false;
        m_rest.remove_prefix(token.size());
        return true;
    }

    void expect(std::string_view token) {
        if (!accept(token)) malformed();
    }

    [[noreturn]] void malformed() const { fail("malformed expression {{{}}}", m_source); }

    std::string_view m_source;
    std::string_view m_rest;
    const Parameters& m_parameters;
    int m_depth = 0;
    bool m_skipping = false;
};

}  // namespace

// Changes this level alone; a name that an outer level also has is hidden, not overwritten. A
// pointer from find may dangle after a new name is added, as the vector can move.
void Parameters::set(std::string_view name, std::string value) {
    for (auto& [known, knownValue] : m_values) {
        if (known != name) continue;
        knownValue = std::move(value);
        return;
    }
    m_values.emplace_back(name, std::move(value));
}

// Null means that no level knows the name; a name set to an empty text is found.
const std::string* Parameters::find(std::string_view name) const {
    for (const auto& [known, value] : m_values) {
        if (known == name) return &value;
    }
    return m_outer ? m_outer->find(name) : nullptr;
}

// Inserted values are not scanned again, so braces inside a parameter's value stay as they are. A
// doubled opening brace stands for one, while a closing brace outside an expression is copied:
// "x{{1}" becomes "x{1}".
std::string expandBraces(std::string_view text, const Parameters& parameters) {
    std::string result;
    for (size_t open = text.find('{'); open != std::string_view::npos; open = text.find('{')) {
        result += text.substr(0, open);
        text.remove_prefix(open + 1);
        if (text.starts_with('{')) {
            result += '{';
            text.remove_prefix(1);
            continue;
        }
        // The first closing brace ends the expression, even within quotes.
        const size_t close = text.find('}');
        if (close == std::string_view::npos) fail("no closing brace after {{{}", text);
        result += Evaluator(text.substr(0, close), parameters).run();
        text.remove_prefix(close + 1);
    }
    return result += text;
}

// Compares the text as written, so "0.0" counts as true.
bool isTrue(std::string_view value) {
    return !value.empty() && value != "0" && value != "false";
}

}  // namespace tarn::notation
