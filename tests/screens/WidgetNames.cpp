#include "tests/screens/WidgetNames.h"

#include <algorithm>
#include <fstream>
#include <optional>
#include <regex>
#include <sstream>

#include <fmt/format.h>
#include <fmt/ranges.h>

namespace tarn::test {
namespace {

/// Given no path, or only the values that the layout takes: `createNode({{"tabs", "6"}})`, `createNode(tabs())`.
const std::regex kDefaultLayout{R"re(\bcreateNode\(\s*(?:\)|\{\{|\w+\(\)\)))re"};
const std::regex kGivenLayout{R"re(\b(?:createNode|loadLayout)\(\s*"([^"]+)\")re"};
/// What a member function's body is in: a class's own, or one defined outside of it.
const std::regex kClassScope{R"re(\b(enum\s+)?class\s+(\w+)\b[^;{]*\{|\b(\w+)::~?\w+\([^;{]*\)[^;{]*\{)re"};
/// A screen made from a class template under the names of its routes: `using UIGuildWin = GuildBattleEnd<...>`.
const std::regex kAlias{R"re(\busing\s+(\w+)\s*=\s*(\w+)\s*<)re"};
const std::regex kInclude{R"re(#\s*include\s+"([^"]+)\")re"};
/// The look-ups that fail when the widget is missing: a screen's `widget` and wiring by name, a node's `get` and
/// `g_seekWidgetByName`. `find` is for a widget that may be missing, and is not checked.
const std::regex kLookUp{
    R"re(\b(?:widget|get|addTouchEventListenerWithType)(?:<[\w:]+>)?\(\s*"(\w+)\"|\bg_seekWidgetByName(?:<[\w:]+>)?\([^,()]+,\s*"(\w+)\")re"};
/// A red dot that another feature asks after, on a widget of a screen that it names.
const std::regex kRedDotQuery{R"re(\.root\s*=\s*"(\w+)",\s*\.widgetName\s*=\s*"(\w+)\")re"};
/// Any other literal that looks like a widget's name, such as a part that code makes: {"Image_icon", {50, 51}}.
const std::regex kNameLiteral{R"re("([A-Z][A-Za-z0-9]*_\w+)")re"};
const std::regex kComment{R"re(//[^\n]*)re"};

std::string stem(const std::string& file) {
    return file.substr(0, file.rfind('.'));
}

/// The class whose member holds the text at `position`: the last class or member definition opened before it.
std::string classAt(const std::string& text, std::ptrdiff_t position) {
    std::string found;
    for (auto scope = std::sregex_iterator(text.begin(), text.begin() + position, kClassScope);
         scope != std::sregex_iterator(); ++scope) {
        if ((*scope)[1].matched) continue;
        found = (*scope)[2].matched ? (*scope)[2].str() : (*scope)[3].str();
    }
    return found;
}

std::set<std::string> layoutsLoadedBy(const std::string& text) {
    std::set<std::string> layouts;
    for (auto call = std::sregex_iterator(text.begin(), text.end(), kDefaultLayout); call != std::sregex_iterator();
         ++call) {
        const std::string owner = classAt(text, call->position());
        if (owner.empty()) continue;
        layouts.insert(fmt::format("ccs/{}.xml", owner));
        for (auto alias = std::sregex_iterator(text.begin(), text.end(), kAlias); alias != std::sregex_iterator();
             ++alias) {
            if ((*alias)[2].str() == owner) layouts.insert(fmt::format("ccs/{}.xml", (*alias)[1].str()));
        }
    }
    for (auto call = std::sregex_iterator(text.begin(), text.end(), kGivenLayout); call != std::sregex_iterator();
         ++call) {
        layouts.insert((*call)[1].str());
    }
    return layouts;
}

/// What the sources are read for, each file read once: the layouts that it loads, and for each header the files
/// that include it.
struct SourceIndex {
    std::map<std::string, std::set<std::string>> loads;
    std::map<std::string, std::vector<std::string>> includers;
};

SourceIndex indexOf(const SourceTree& sources) {
    SourceIndex index;
    for (const auto& [name, text] : sources) {
        index.loads[name] = layoutsLoadedBy(text);
        for (auto include = std::sregex_iterator(text.begin(), text.end(), kInclude); include != std::sregex_iterator();
             ++include) {
            index.includers[(*include)[1].str()].push_back(name);
        }
    }
    return index;
}

/// Those of the file and of its twin: "A.h" and "A.cpp" are one class.
std::set<std::string> ownLayouts(const SourceIndex& index, const std::string& file) {
    std::set<std::string> layouts;
    for (const char* suffix : {".h", ".cpp"}) {
        const auto twin = index.loads.find(stem(file) + suffix);
        if (twin != index.loads.end()) layouts.insert(twin->second.begin(), twin->second.end());
    }
    return layouts;
}

std::set<std::string> layoutsOf(const SourceIndex& index, const std::string& file) {
    const auto& includers = index.includers;
    std::set<std::string> layouts = ownLayouts(index, file);
    if (!layouts.empty()) return layouts;
    std::set<std::string> visited{stem(file)};
    for (std::vector<std::string> waiting{file}; !waiting.empty();) {
        const auto found = includers.find(stem(waiting.back()) + ".h");
        waiting.pop_back();
        if (found == includers.end()) continue;
        for (const std::string& includer : found->second) {
            if (!visited.insert(stem(includer)).second) continue;
            std::set<std::string> theirs = ownLayouts(index, includer);
            if (theirs.empty()) waiting.push_back(includer);
            layouts.merge(theirs);
        }
    }
    return layouts;
}

/// Comments keep their length, so that positions still give the line.
std::string withoutComments(const std::string& text) {
    return std::regex_replace(text, kComment, "//");
}

/// The widget-like literals of a text that are not looked up: the names that its code gives to widgets it makes.
std::set<std::string> madeNames(const std::string& text) {
    std::set<std::ptrdiff_t> lookedUp;  // where their quotes open
    for (auto lookUp = std::sregex_iterator(text.begin(), text.end(), kLookUp); lookUp != std::sregex_iterator();
         ++lookUp) {
        lookedUp.insert(lookUp->position((*lookUp)[1].matched ? 1 : 2) - 1);
    }
    std::set<std::string> made;
    for (auto literal = std::sregex_iterator(text.begin(), text.end(), kNameLiteral); literal != std::sregex_iterator();
         ++literal) {
        if (!lookedUp.contains(literal->position())) made.insert((*literal)[1].str());
    }
    return made;
}

int lineAt(const std::string& text, std::ptrdiff_t position) {
    return 1 + static_cast<int>(std::count(text.begin(), text.begin() + position, '\n'));
}
}  // namespace

std::set<std::string> layoutsOf(const SourceTree& sources, const std::string& file) {
    return layoutsOf(indexOf(sources), file);
}

std::vector<std::string> misnamedWidgets(const SourceTree& sources, const LayoutNames& namesOf,
                                         const std::set<std::string>& prefixes) {
    const SourceIndex index = indexOf(sources);
    const auto& includers = index.includers;
    std::map<std::string, std::set<std::string>> namesByLayout;
    const auto holds = [&](const std::string& layout, const std::string& name) {
        if (!namesByLayout.contains(layout)) namesByLayout[layout] = namesOf(layout);
        return namesByLayout[layout].contains(name);
    };
    std::map<std::string, std::string> texts;
    std::map<std::string, std::set<std::string>> made;
    for (const auto& [file, original] : sources) {
        texts[file] = withoutComments(original);
        made[file] = madeNames(texts[file]);
    }
    std::vector<std::string> mistakes;
    for (const auto& [file, text] : texts) {
        std::set<std::string> known = kOptionalWidgets;
        known.insert(made[file].begin(), made[file].end());
        // A helper of code that makes its own widgets may look those up.
        if (const auto found = includers.find(stem(file) + ".h"); found != includers.end()) {
            for (const std::string& includer : found->second)
                known.insert(made[includer].begin(), made[includer].end());
        }
        const auto report = [&](std::ptrdiff_t position, const std::string& name, const std::set<std::string>& in) {
            const int line = lineAt(text, position);
            mistakes.push_back(fmt::format("{}:{}: {} is in none of {}", file, line, name, fmt::join(in, ", ")));
        };

        std::optional<std::set<std::string>> layouts;
        for (auto lookUp = std::sregex_iterator(text.begin(), text.end(), kLookUp); lookUp != std::sregex_iterator();
             ++lookUp) {
            const std::string name = (*lookUp)[1].matched ? (*lookUp)[1].str() : (*lookUp)[2].str();
            const auto cut = name.find('_');
            if (cut == std::string::npos || !prefixes.contains(name.substr(0, cut)) || known.contains(name)) continue;
            if (!layouts) layouts = layoutsOf(index, file);
            if (layouts->empty()) break;  // code for widgets that no screen uses yet
            if (std::ranges::none_of(*layouts, [&](const std::string& layout) { return holds(layout, name); }))
                report(lookUp->position(), name, *layouts);
        }
        for (auto query = std::sregex_iterator(text.begin(), text.end(), kRedDotQuery); query != std::sregex_iterator();
             ++query) {
            const std::string layout = fmt::format("ccs/{}.xml", (*query)[1].str());
            if (!holds(layout, (*query)[2].str())) report(query->position(), (*query)[2].str(), {layout});
        }
    }
    return mistakes;
}

}  // namespace tarn::test
