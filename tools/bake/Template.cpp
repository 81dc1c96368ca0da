/*
 * Expands templates by copying the text outside {{ }} and replacing each tag with the value of its
 * expression, or acting on it if it is a `for`, `if` or `let`. An Expander lives for one expand()
 * call: text() splits the input into tags and bodies and calls itself on the bodies, while sum(),
 * product() and term() read a tag by recursive descent. Values travel as strings and become
 * numbers or colours only where an operation needs them. Variables, the random sequence and the
 * unread rest of the tag are shared by all levels, so the order of reading matters.
 */
#include "tools/bake/Template.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <random>
#include <vector>

#include "tools/bake/Mistake.h"

namespace tarn::bake {
namespace {

// Keeps three decimals, at intermediate steps too: 1/3*3 gives 0.333, then 0.999. Adding 0.0 turns
// a negative zero into plain zero, so that it prints as "0", the text that `if` takes for false.
std::string fromNumber(double value) {
    return fmt::format("{}", std::round(value * 1000) / 1000 + 0.0);
}

// Alpha is dropped. Channels are clamped after blending, so a share outside 0 to 1 still gives two
// digits each; black and white at 0.5 give 127.5, rounded to 128, hence #808080.
std::string mix(Rgba from, Rgba to, double share) {
    const auto channel = [&](double a, double b) {
        return std::lround(255 * std::clamp(std::lerp(a, b, share), 0., 1.));
    };
    return fmt::format("#{:02x}{:02x}{:02x}", channel(from.r, to.r), channel(from.g, to.g), channel(from.b, to.b));
}

// Warm light and cool shade keep a colour alive where plain white and black would turn it grey.
constexpr Rgba kLight{1, 0.99, 0.88, 1};
constexpr Rgba kShade{0.11, 0.04, 0.11, 1};

class Expander {
public:
    // Without a seed the generator keeps its fixed default, so the output is repeatable either
    // way. A fractional seed is rounded to a whole one.
    Expander(Variables variables, const Variables& palette) : m_variables(std::move(variables)), m_palette(palette) {
        if (const auto seed = m_variables.find("seed"); seed != m_variables.end()) {
            m_random.seed(std::lround(toNumber(seed->second)));
        }
    }

    std::string text(std::string_view rest) {
        std::string out;
        while (rest.find("{{") != rest.npos) {
            out += rest.substr(0, rest.find("{{"));
            m_code = takeTag(rest);
            if (accept("for ")) {
                const std::string counter = word();
                const double count = toNumber(whole());
                const std::string_view body = takeBody(rest);
                // A count of 2.5 makes three passes, 0 to 2; zero or less makes none. The counter
                // has no scope of its own and keeps its last value after the loop.
                for (int i = 0; i < count; ++i) {
                    m_variables[counter] = fromNumber(i);
                    // The nested call overwrites m_code, so the count and the body had to be read
                    // before it.
                    out += text(body);
                }
            } else if (accept("if ")) {
                const std::string condition = whole();
                const std::string_view body = takeBody(rest);
                if (condition != "0" && !condition.empty()) out += text(body);
            } else if (accept("let ")) {
                const std::string name = word();
                // The value is worked out before it is stored, so a `let` can build on the old
                // value of the same name.
                m_variables.insert_or_assign(name, whole());
            } else {
                out += whole();
            }
        }
        return out += rest;
    }

private:
    /// Moves `rest` past its next tag and returns what the tag holds.
    static std::string_view takeTag(std::string_view& rest) {
        const size_t open = rest.find("{{");
        // If no tag opens, `open` is npos and this search fails as well, so one check covers both
        // cases.
        const size_t close = rest.find("}}", open);
        if (close == rest.npos) throw Mistake("a {} or an {} is missing", "}}", "{{end}}");
        const std::string_view tag = rest.substr(open + 2, close - open - 2);
        rest.remove_prefix(close + 2);
        return tag;
    }

    /// Moves `rest` past the {{end}} of the block that it is in and returns what stood before that.
    static std::string_view takeBody(std::string_view& rest) {
        const std::string_view body = rest;
        for (int depth = 1; depth > 0;) {
            const std::string_view tag = takeTag(rest);
            depth += (tag.starts_with("for ") || tag.starts_with("if ")) - (tag == "end");
        }
        // The closing tag matched "end" exactly, so its length is known. With "a{{end}}b", 9
        // characters less 1 left over less 7 for the tag leaves "a".
        return body.substr(0, body.size() - rest.size() - std::string_view("{{end}}").size());
    }

    // Spaces are skipped even when the token does not match, which is why accept("") serves to
    // skip them alone.
    bool accept(std::string_view token) {
        while (m_code.starts_with(' ')) m_code.remove_prefix(1);
        if (!m_code.starts_with(token)) return false;
        m_code.remove_prefix(token.size());
        return true;
    }

    std::string word() {
        accept("");
        // A minus sign is not part of a word, so a-b is a subtraction.
        const auto inWord = [](unsigned char c) { return std::isalnum(c) || c == '_' || c == '.' || c == '#'; };
        const std::string found(m_code.begin(), std::ranges::find_if_not(m_code, inWord));
        if (found.empty()) throw Mistake("a value is missing before '{}'", m_code);
        m_code.remove_prefix(found.size());
        return found;
    }

    std::string whole() {
        std::string value = sum();
        if (accept(""); !m_code.empty()) throw Mistake("cannot read '{}'", m_code);
        return value;
    }

    // Works from left to right: 10-4-3 is 3. A value with no operator after it is returned
    // untouched, which lets a colour through.
    std::string sum() {
        for (std::string value = product();;) {
            if (accept("+"))
                value = fromNumber(toNumber(value) + toNumber(product()));
            else if (accept("-"))
                value = fromNumber(toNumber(value) - toNumber(product()));
            else
                return value;
        }
    }

    std::string product() {
        for (std::string value = term();;) {
            if (accept("*"))
                value = fromNumber(toNumber(value) * toNumber(term()));
            else if (accept("/"))
                value = fromNumber(toNumber(value) / toNumber(term()));
            else if (accept("%"))
                value = fromNumber(std::fmod(toNumber(value), toNumber(term())));
            else
                return value;
        }
    }

    std::string term() {
        if (accept("-")) return fromNumber(-toNumber(term()));
        if (accept("(")) return arguments().front();
        const std::string name = word();
        // Returned as written and checked only by whoever converts it. A number must start with a
        // digit: .5 would be looked up as a name.
        if (std::isdigit(static_cast<unsigned char>(name[0])) || name[0] == '#') return name;
        if (accept("(")) return call(name, arguments());
        if (const auto found = m_variables.find(name); found != m_variables.end()) return found->second;
        if (const auto found = m_palette.find(name); found != m_palette.end()) return found->second;
        throw Mistake("'{}' is neither a parameter nor in the palette", name);
    }

    // The opening bracket is already taken. sum() throws when there is nothing to read, so the
    // result holds at least one value.
    std::vector<std::string> arguments() {
        std::vector values{sum()};
        while (accept(",")) values.push_back(sum());
        if (!accept(")")) throw Mistake("a ) is missing before '{}'", m_code);
        return values;
    }

    std::string call(const std::string& name, const std::vector<std::string>& values) {
        // Name and count must both match, so a known function with the wrong number of arguments
        // ends at the Mistake below.
        const auto is = [&](std::string_view function, size_t count) {
            return name == function && values.size() == count;
        };
        const auto number = [&](size_t index) { return toNumber(values[index]); };
        if (is("light", 2)) return mix(toColor(values[0]), kLight, number(1));
        if (is("dark", 2)) return mix(toColor(values[0]), kShade, number(1));
        if (is("mix", 3)) return mix(toColor(values[0]), toColor(values[1]), number(2));
        if (is("min", 2)) return fromNumber(std::min(number(0), number(1)));
        if (is("max", 2)) return fromNumber(std::max(number(0), number(1)));
        if (is("floor", 1)) return fromNumber(std::floor(number(0)));
        // Angles are in degrees; sin(30) is 0.5.
        if (is("sin", 1)) return fromNumber(std::sin(number(0) * M_PI / 180));
        if (is("cos", 1)) return fromNumber(std::cos(number(0) * M_PI / 180));
        if (is("rand", 2)) return fromNumber(random(number(0), number(1)));
        if (is("jag", 5)) return jag(number(0), number(1), number(2), number(3), number(4), 4);
        throw Mistake("there is no function {} of {} arguments", name, values.size());
    }

    // Takes one draw per call, so an added or removed call shifts all later results for the same
    // seed.
    double random(double low, double high) { return std::lerp(low, high, m_random() / double(m_random.max())); }

    /// The points after the first of a craggy line between two points.
    std::string jag(double x1, double y1, double x2, double y2, double roughness, int depth) {
        // Only the end point is written, so the halves do not repeat their shared middle. Depth 4
        // gives 16 points.
        if (depth == 0) return fmt::format(" {:.1f},{:.1f}", x2, y2);
        const double aside = random(-roughness, roughness);
        // Moves the middle at right angles to the line, in proportion to its length: from 0,0 to
        // 10,0 with `aside` 0.1 it lands on 5,-1.
        const double x = (x1 + x2) / 2 + aside * (y2 - y1);
        const double y = (y1 + y2) / 2 - aside * (x2 - x1);
        std::string points = jag(x1, y1, x, y, roughness, depth - 1);
        return points += jag(x, y, x2, y2, roughness, depth - 1);
    }

    Variables m_variables;
    const Variables& m_palette;
    std::mt19937 m_random;
    std::string_view m_code;  ///< What is left of the tag being read.
};

}  // namespace

Rgba toColor(std::string_view text) {
    const char* end = text.data() + text.size();
    unsigned bits = 0;
    if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9) ||
        std::from_chars(text.data() + 1, end, bits, 16).ptr != end) {
        throw Mistake("'{}' is not a colour", text);
    }
    // Six digits get an opaque alpha, so both forms unpack alike: #ff8000 becomes ff8000ff.
    if (text.size() == 7) bits = bits << 8 | 0xff;
    const auto channel = [&](int shift) { return (bits >> shift & 0xff) / 255.0; };
    return {channel(24), channel(16), channel(8), channel(0)};
}

double toNumber(std::string_view text) {
    const char* end = text.data() + text.size();
    // Stays NAN when nothing can be parsed, so empty text, where the end pointer matches, is still
    // refused.
    double value = NAN;
    if (std::from_chars(text.data(), end, value).ptr != end || !std::isfinite(value)) {
        throw Mistake("'{}' is not a number", text);
    }
    return value;
}

std::string expand(std::string_view text, Variables variables, const Variables& palette) {
    return Expander(std::move(variables), palette).text(text);
}

}  // namespace tarn::bake
