/*
 * Turns a folder of SVG templates and recipe text into a checked list of recipes, each a tree of
 * layers. The work has two passes: the constructor fills the palette, the definitions and the
 * pending lines, and recipes() then builds from them, so a line may use a colour or definition
 * that stands further down or in a later file. Building runs from addRecipes through addLayers to
 * makeLayer, and through apply back to addLayers when a layer names a `define`. Errors travel up
 * as Mistake and gain their origin on the way.
 */
#include "tools/bake/Cookbook.h"

#include <algorithm>
#include <fstream>
#include <set>
#include <span>

#include "tools/bake/Mistake.h"

namespace tarn::bake {
namespace {

namespace fs = std::filesystem;
using Words = std::vector<std::string>;
using WordSpan = std::span<const std::string>;

// Bounds a picture's sides and a layer's box alike, since both go through toSize.
constexpr int kLargestSide = 4096;
// Counts defines used inside defines; it is what stops the recursion of addLayers, makeLayer and
// apply when a define leads back to itself.
constexpr int kDeepestNesting = 16;
const std::set<std::string_view> kLayerOptions{"at",      "box",           "rotate",   "flip", "opacity",
                                               "blend",   "hue",           "saturate", "tint", "blur",
                                               "outline", "outline_color", "shadow",   "glow", "glow_color"};
const std::set<std::string_view> kGlyphOptions{"size", "font", "color", "color2"};
const std::set<std::string_view> kSoundOptions{"at", "step", "gain", "repeat", "slide", "transpose", "ring"};

/// Splits at white space that is outside quotes, brackets and braces; a lone # ends the text.
Words splitWords(std::string_view text) {
    Words words(1);
    bool quoted = false;
    int depth = 0;
    for (const char c : text) {
        if (c == '"') quoted = !quoted;
        if (!quoted) depth += (c == '[' || c == '{') - (c == ']' || c == '}');
        if (quoted || depth > 0 || (c != ' ' && c != '\t'))
            words.back() += c;
        else if (!words.back().empty())
            words.emplace_back();
    }
    // The last word is still empty when the text is blank or ends in white space. The # must be a
    // word of its own, so a colour such as #fc0 survives.
    words.erase(std::ranges::find_if(words, [](auto& word) { return word.empty() || word == "#"; }), words.end());
    return words;
}

// "64" gives 64 by 64 and "64x32" gives 64 by 32. The range is checked before fractions are
// rounded to the nearest pixel, so no side can become 0.
Size toSize(std::string_view text) {
    const size_t cross = text.find('x');
    const double width = toNumber(text.substr(0, cross));
    const double height = cross == text.npos ? width : toNumber(text.substr(cross + 1));
    if (std::min(width, height) < 1 || std::max(width, height) > kLargestSide) throw Mistake("bad size {}", text);
    return {int(width + 0.5), int(height + 0.5)};
}

/// "1..3,7,boss" gives 1, 2, 3, 7 and boss.
Words listIds(std::string list) {
    // Commas become white space so that splitWords can do the cutting; doubled commas therefore
    // add no empty id.
    std::ranges::replace(list, ',', ' ');
    Words ids;
    for (const std::string& item : splitWords(list)) {
        const size_t dots = item.find("..");
        if (dots == item.npos) {
            ids.push_back(item);
            continue;
        }
        const auto first = int64_t(toNumber(item.substr(0, dots))), last = int64_t(toNumber(item.substr(dots + 2)));
        if (last < first) throw Mistake("the range {} is empty", item);
        // Both ends belong to the range, so "3..3" gives one id. The numbers are written without
        // leading zeros.
        for (int64_t id = first; id <= last; ++id) ids.push_back(std::to_string(id));
    }
    return ids;
}

/// Replaces a list such as [a b c] by its item at the index, going round when the list is short.
std::string pickFromList(std::string word, size_t index) {
    const size_t open = word.find('['), close = word.rfind(']');
    // A quote ahead of the bracket marks literal text, which keeps its brackets.
    if (open == word.npos || close == word.npos || word.find('"') < open) return word;
    const Words items = splitWords(word.substr(open + 1, close - open - 1));
    if (items.empty()) throw Mistake("the list {} is empty", word);
    // Text around the list stays: "color=[red blue]" at index 2 takes item 2 % 2 = 0 and gives
    // "color=red".
    return word.replace(open, close - open + 1, items[index % items.size()]);
}

// One logical line, with its continuation lines joined in; the origin is the file and number where
// it starts.
struct Line {
    std::string origin;
    Words words;
};

/// An SVG template or a `define`.
struct Definition {
    // An empty svg is what tells a `define` from a template, and only a `define` fills the layers.
    std::string origin;
    Words parameters;  ///< "name=default"; the first also takes an argument that has no name.
    std::string svg;
    Words layers;
};

class Cookbook {
public:
    explicit Cookbook(const fs::path& folder) {
        // The set sorts the paths, so the order of recipes, and which of two duplicates is
        // reported as the first, does not depend on the order the file system lists them in.
        std::set<fs::path> files(fs::recursive_directory_iterator(folder), {});
        for (const fs::path& file : files) {
            const std::string name = file.lexically_relative(folder.parent_path());
            if (file.extension() == ".svg") readTemplate(file, name);
            if (file.extension() == ".recipes") readRecipes(file, name);
        }
    }

    std::vector<Recipe> recipes() const {
        std::vector<Recipe> all;
        for (const auto& [line, sheet] : m_lines) {
            try {
                addRecipes(line, sheet, all);
            } catch (const Mistake& mistake) {
                throw Mistake("{}: {}", line.origin, mistake.what());
            }
        }
        // Checked over the full list, because two lines, or two ids of one line, can arrive at the
        // same full name. This stays outside the try above since its message already carries an
        // origin.
        std::map<std::string, std::string> origins;
        for (const Recipe& recipe : all) {
            if (const auto [first, fresh] = origins.emplace(recipe.fullName(), recipe.origin); !fresh) {
                throw Mistake("{}: {} is already made by {}", recipe.origin, recipe.name, first->second);
            }
        }
        return all;
    }

private:
    // Templates and defines share one set of names, so badge.svg and `define badge` collide, as do
    // two templates of the same stem in different folders.
    void define(const std::string& name, const Definition& definition) {
        if (const auto [first, fresh] = m_definitions.emplace(name, definition); !fresh) {
            throw Mistake("{}: {} is already defined by {}", definition.origin, name, first->second.origin);
        }
    }

    void readTemplate(const fs::path& file, const std::string& origin) {
        constexpr std::string_view kMark = "parameters:";
        Definition definition{.origin = origin};
        std::ifstream in(file);
        std::getline(in, definition.svg, '\0');
        if (const size_t mark = definition.svg.find(kMark); mark != std::string::npos) {
            const size_t start = mark + kMark.size();
            std::string list = definition.svg.substr(start, definition.svg.find("-->", start) - start);
            // splitWords does not cut at line breaks. Swapping one character for another also
            // keeps the length that the erase below counts on.
            std::ranges::replace(list, '\n', ' ');
            definition.parameters = splitWords(list);
            definition.svg.erase(mark, kMark.size() + list.size());
        }
        define(file.stem(), definition);
    }

    static std::vector<Line> readLines(const fs::path& file, const std::string& name) {
        std::vector<Line> lines;
        std::ifstream in(file);
        int number = 0;
        for (std::string text; std::getline(in, text);) {
            ++number;
            const Words words = splitWords(text);
            if (words.empty()) continue;
            // A leading space continues the line before, even across blank or comment lines, which
            // were skipped above but still counted. The first line has nothing to continue and
            // starts an entry regardless.
            if (!text.starts_with(' ') || lines.empty()) lines.push_back({fmt::format("{}:{}", name, number)});
            std::ranges::copy(words, std::back_inserter(lines.back().words));
        }
        return lines;
    }

    void readRecipes(const fs::path& file, const std::string& name) {
        // Starts empty for each file, so a sheet never carries over into the next one.
        std::string sheet;
        for (const Line& line : readLines(file, name)) {
            const Words& words = line.words;
            const auto colon = std::ranges::find(words, ":");
            if (words[0] == "sheet" && words.size() == 2) {
                sheet = words[1].find('/') == std::string::npos ? "res/plist/" + words[1] : words[1];
            } else if (words[0] == "color" && words.size() == 3) {
                if (!m_palette.emplace(words[1], words[2]).second) {
                    throw Mistake("{}: the palette already has {}", line.origin, words[1]);
                }
            } else if (words[0] == "define" && colon != words.end() && colon - words.begin() >= 2) {
                // "define badge size=8 : a | b" gives the parameter "size=8" and the layers "a |
                // b"; the colon must be a word of its own.
                define(words[1], {line.origin, {words.begin() + 2, colon}, "", {colon + 1, words.end()}});
            } else {
                m_lines.emplace_back(line, sheet);
            }
        }
    }

    void addRecipes(const Line& line, const std::string& sheet, std::vector<Recipe>& all) const {
        const std::string& target = line.words[0];
        const bool isFrame = target.find('/') == target.npos;
        const bool isPicture = target.ends_with(".png") || target.ends_with(".jpg");
        if (line.words.size() < (isPicture ? 3 : 2)) throw Mistake("expected a name, a size for a picture, and layers");
        if (isFrame && (sheet.empty() || !isPicture)) throw Mistake("{} needs a folder, or a sheet above it", target);

        const size_t open = target.find('{'), close = target.find('}');
        const bool many = open < close && close != target.npos;
        // Without braces a single empty id makes the loop below run once.
        const Words ids = many ? listIds(target.substr(open + 1, close - open - 1)) : Words{""};
        for (size_t index = 0; index < ids.size(); ++index) {
            Words words;
            // Lists are picked by position, not by id: ids 5, 6 and 7 with [red blue] get red,
            // blue and red.
            for (const std::string& word : WordSpan(line.words).subspan(1)) words.push_back(pickFromList(word, index));
            Recipe recipe{line.origin, target, isFrame ? sheet : "", {.kind = "group"}};
            if (many) recipe.name.replace(open, close - open + 1, ids[index]);
            // Tested after the id has been put in, since an id can bring a slash or dots of its
            // own.
            if (recipe.name.starts_with('/') || recipe.name.find("..") != target.npos) throw Mistake("bad path");
            if (isPicture) recipe.root.box = toSize(words[0]);
            const Variables variables{{"id", ids[index]}, {"i", std::to_string(index)}};
            // A picture's first word is its size, so true skips one word and false skips none.
            addLayers(recipe.root, WordSpan(words).subspan(isPicture), variables, 0);
            all.push_back(std::move(recipe));
        }
    }

    static Variables withSize(Variables variables, Size size) {
        variables["w"] = std::to_string(size.width);
        variables["h"] = std::to_string(size.height);
        return variables;
    }

    void addLayers(Layer& group, WordSpan words, const Variables& variables, int depth) const {
        if (depth > kDeepestNesting) throw Mistake("a define uses itself");
        for (auto begin = words.begin();; ++begin) {
            const auto end = std::find(begin, words.end(), "|");
            if (begin == end) throw Mistake("a layer is empty");
            group.children.push_back(makeLayer({begin, end}, group.box, withSize(variables, group.box), depth));
            // Returning here keeps ++begin from stepping past the end. After a trailing "|" the
            // loop goes round once more and reports the empty layer.
            if ((begin = end) == words.end()) return;
        }
    }

    /// The name and the value of "name=value"; the name is empty when the word has none.
    std::pair<std::string, std::string> readArgument(const std::string& word, const Variables& variables) const {
        const size_t equals = word.find('=');
        // An equals sign counts only ahead of the first quote, so "a=b" in quotes is a plain
        // value.
        const bool named = equals < word.find('"');
        std::string value = expand(named ? word.substr(equals + 1) : word, variables, m_palette);
        const bool quoted = std::erase(value, '"') > 0;
        // With gold in the palette, color=gold becomes its colour, while a quoted "gold" stays the
        // word itself.
        if (const auto color = m_palette.find(value); !quoted && color != m_palette.end()) value = color->second;
        return {named ? word.substr(0, equals) : "", value};
    }

    Layer makeLayer(WordSpan words, Size parent, const Variables& variables, int depth) const {
        Layer layer{.kind = words[0], .box = parent};
        for (const std::string& word : words.subspan(1)) {
            // Words without a name all share the empty one, so a second unnamed word is refused as
            // well.
            if (!layer.options.insert(readArgument(word, variables)).second) throw Mistake("{} is one too many", word);
        }
        // Must come before apply, which hands this box to the definition as w and h.
        if (layer.has("box")) layer.box = toSize(layer.text("box", ""));
        if (const auto definition = m_definitions.find(layer.kind); definition != m_definitions.end()) {
            apply(definition->second, layer, depth);
        } else if (const auto unnamed = layer.options.extract("")) {
            layer.content = unnamed.mapped();
        }
        const bool isGlyph = layer.kind == "emoji" || layer.kind == "text" || layer.kind == "digits";
        // Runs last, when apply has taken out the parameters of a definition, so whatever is left
        // must be a general option. The message uses words[0] because apply has changed the kind.
        for (const auto& [name, value] : layer.options) {
            const auto& known = parent.width > 0 ? kLayerOptions : kSoundOptions;
            if (!known.contains(name) && !(isGlyph && kGlyphOptions.contains(name))) {
                throw Mistake("{} has no parameter '{}'", words[0], name);
            }
        }
        return layer;
    }

    /// Moves the layer's options that are parameters into the definition, and makes the layer what that describes.
    void apply(const Definition& definition, Layer& layer, int depth) const {
        // Starts afresh: the caller's id and i are not visible inside a definition and have to be
        // passed as arguments.
        Variables values = withSize({}, layer.box);
        for (const std::string& parameter : definition.parameters) {
            // Values gathered so far are in reach, so a default may refer to w, h or an earlier
            // parameter.
            const auto [name, fallback] = readArgument(parameter, values);
            auto given = layer.options.extract(name);
            // The unnamed argument is taken only if the first parameter was not given by name;
            // with both present it stays behind and makeLayer rejects it.
            if (!given && &parameter == &definition.parameters.front()) given = layer.options.extract("");
            values[name] = given ? given.mapped() : fallback;
        }
        try {
            layer.kind = definition.svg.empty() ? "group" : "svg";
            layer.content = expand(definition.svg, values, m_palette);
            if (definition.svg.empty()) addLayers(layer, definition.layers, values, depth + 1);
        } catch (const Mistake& mistake) {
            // Puts the definition's place ahead of the message; recipes() later adds the line that
            // used it, so nested uses read from the outside in.
            throw Mistake("{}: {}", definition.origin, mistake.what());
        }
    }

    Variables m_palette;
    std::map<std::string, Definition> m_definitions;
    std::vector<std::pair<Line, std::string>> m_lines;  ///< With the sheet that is in force there.
};

}  // namespace

// Each call reads the folder again; nothing is kept between calls.
std::vector<Recipe> readCookbook(const fs::path& folder) {
    return Cookbook(folder).recipes();
}

}  // namespace tarn::bake
