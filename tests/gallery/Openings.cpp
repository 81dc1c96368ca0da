#include "tests/gallery/Openings.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <sstream>
#include <vector>

#include <fmt/format.h>

namespace tarn::test {
namespace {

/// The calls that begin a battle.
const std::set<std::string_view> kBattleCalls{"openBattle", "playBattle", "openChapterBattle"};

/// What registers into a registry opens as the screens that call the registry's maker make it: a door as the city or
/// the home bar is tapped, a part of a screen as its host builds it, a command's screen as a jump or the tutorial runs
/// it.
/// Where a registration names a place (`{HostedPlace::TalentTab}`), only the makers whose files name that place make
/// it.
struct Registry {
    std::string_view registration;
    std::set<std::string_view> makers;
    std::string_view place = {};
};
const Registry kRegistries[] = {
    {"RegisterDoor", {"enterDoor", "openDoor"}},
    {"RegisterHostedPart", {"makeHostedPart"}, "HostedPlace::"},
    {"CommandOpening", {"runScreenCommand"}},
};

/// The jump, which opens the screens that the rows of its table name.
constexpr std::string_view kJump = "g_openUIBySouceType";
/// The pages of the activities, which the activities' hosts open by the names in their tables.
constexpr std::string_view kPage = "ActivityPage";
constexpr std::string_view kPageMaker = "openActivityScreenNamed";

bool isWordChar(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
}

/// Without its line comments, so that a route named in a comment opens nothing.
std::string withoutComments(const std::string& text) {
    std::string kept;
    kept.reserve(text.size());
    for (size_t at = 0; at < text.size();) {
        const size_t comment = text.find("//", at);
        kept.append(text, at, comment == std::string::npos ? std::string::npos : comment - at);
        if (comment == std::string::npos) break;
        at = text.find('\n', comment);
        if (at == std::string::npos) break;
    }
    return kept;
}

size_t skipSpace(const std::string& text, size_t at) {
    while (at < text.size() && std::isspace(static_cast<unsigned char>(text[at]))) ++at;
    return at;
}

std::string wordAt(const std::string& text, size_t at) {
    size_t end = at;
    while (end < text.size() && isWordChar(text[end])) ++end;
    return text.substr(at, end - at);
}

/// The places of that kind named between the two places of the text: "HostedPlace::TalentTab".
std::set<std::string> placesIn(const std::string& text, std::string_view kind, size_t from, size_t to) {
    std::set<std::string> places;
    for (size_t at = text.find(kind, from); at < to; at = text.find(kind, at + 1)) {
        places.insert(std::string(kind) + wordAt(text, at + kind.size()));
    }
    return places;
}

/// The routes named between the two places: "route::UIWin : route::UILose".
std::vector<std::string> routesIn(const std::string& text, size_t from, size_t to) {
    std::vector<std::string> routes;
    constexpr std::string_view kRoute = "route::";
    for (size_t at = text.find(kRoute, from); at < to; at = text.find(kRoute, at + 1)) {
        if (at > 0 && isWordChar(text[at - 1])) continue;
        routes.push_back(wordAt(text, at + kRoute.size()));
    }
    return routes;
}

std::string stem(const std::string& file) {
    return file.substr(0, file.rfind('.'));
}

/// Calls that ask rather than open: `isScreenOpen`, `isMarkedScreenOpen`, a screen's `onOpened`.
bool asks(const std::string& name) {
    return name.starts_with("is") || name.starts_with("on") || name.starts_with("when") || name.starts_with("while");
}

/// What one file says.
struct File {
    std::set<std::string> declared;  ///< `Screen<route::UIWin, …>`, `RegisterScreen<UIGuildWin>`, an activity's page
    std::set<std::string> opened;    ///< the routes handed to a call whose name speaks of opening, to its semicolon
    std::set<std::string> pages;
    std::set<std::string> registered;  ///< `RegisterScreen<Class>`, a screen whose class is named as its route
    std::vector<std::string> includes;
    std::set<std::string_view> makesFrom, definesMaker;  ///< of `kRegistries`, and the pages' and the jump's maker
    std::set<std::string>
        registersInto;              ///< a registry, or a registry and its place: "RegisterHostedPart HostedPlace::X"
    std::set<std::string> makesAt;  ///< the same for each place of the registry that a maker's file names
    bool beginsBattles = false;     ///< calls what begins a battle, or opens the battle screen
    bool definesBattles = false;
    bool beginsBattlesClosing = false;    ///< and closes its screen as it begins one
    bool reacts = false;                  ///< to messages or caches, wherever the player is
    std::set<std::string> defines;        ///< the functions defined here
    std::set<std::string> closingCalls;   ///< the helpers that its screens call as they close (`onExit`, `closeUI`)
    std::set<std::string> openedClosing;  ///< the routes that they open then, or as they close themselves
};

/// Where the body that opens at `from` (at its brace) ends.
size_t bodyEnd(const std::string& text, size_t from) {
    int depth = 0;
    for (size_t at = from; at < text.size(); ++at) {
        if (text[at] == '{') ++depth;
        if (text[at] == '}' && --depth == 0) return at;
    }
    return text.size();
}

/// Whether the statement from `from` to its semicolon at `end` has `close();` just before or after it.
bool closesBeside(const std::string& text, size_t from, size_t end) {
    constexpr std::string_view kClose = "close();";
    const size_t after = skipSpace(text, end + 1);
    if (text.compare(after, kClose.size(), kClose) == 0) return true;
    size_t before = from;
    while (before > 0 && std::isspace(static_cast<unsigned char>(text[before - 1]))) --before;
    return before >= kClose.size() && text.compare(before - kClose.size(), kClose.size(), kClose) == 0 &&
           (before == kClose.size() || !isWordChar(text[before - kClose.size() - 1]));
}

/// Whether the name at `at` is defined there, not called: a type stands before it.
bool definedAt(const std::string& text, size_t at) {
    size_t before = at;
    while (before > 0 && std::isspace(static_cast<unsigned char>(text[before - 1]))) --before;
    if (before == 0) return false;
    const char c = text[before - 1];
    if (c == '>' || c == '*' || c == '&') return true;
    if (!isWordChar(c)) return false;
    size_t start = before;
    while (start > 0 && isWordChar(text[start - 1])) --start;
    return text.compare(start, before - start, "return") != 0;
}

File read(const std::string& raw) {
    File file;
    bool isPageFile = false;
    const std::string text = withoutComments(raw);
    for (size_t at = 0; at < text.size();) {
        if (!isWordChar(text[at]) || (at > 0 && isWordChar(text[at - 1]))) {
            if (text.compare(at, 10, "#include \"") == 0) {
                const size_t close = text.find('"', at + 10);
                if (close != std::string::npos) file.includes.push_back(text.substr(at + 10, close - at - 10));
            }
            ++at;
            continue;
        }
        const std::string word = wordAt(text, at);
        const bool definition = definedAt(text, at);
        const size_t next = skipSpace(text, at + word.size());
        const bool called = next < text.size() && text[next] == '(';
        if ((word == "Screen" || word == "RegisterScreen" || word == kPage) && next < text.size() &&
            text[next] == '<') {
            const size_t name = skipSpace(text, next + 1);
            if (word == "RegisterScreen") {
                // The routes in its template's arguments, as `UIBoard<route::UITowerRank, …>` gives them; else its
                // class.
                const size_t close = text.find(';', name);
                const std::vector<std::string> routes = routesIn(text, name, close);
                if (!routes.empty())
                    file.declared.insert(routes.front());
                else
                    file.registered.insert(wordAt(text, name));
            } else if (text.compare(name, 7, "route::") == 0) {
                file.declared.insert(wordAt(text, name + 7));
            }
            if (word == kPage) isPageFile = true;
        } else if (called && (word.find("open") != std::string::npos || word.find("Open") != std::string::npos) &&
                   !asks(word)) {
            const size_t end = std::min(text.find(';', next), text.size());
            const std::vector<std::string> routes = routesIn(text, next, end);
            file.opened.insert(routes.begin(), routes.end());
            // A screen that closes itself as it opens the next (`open…; close();`) leaves it over what it stood on.
            if (closesBeside(text, at, end)) file.openedClosing.insert(routes.begin(), routes.end());
            if (!routes.empty() && routes.front() == "UILine" &&
                skipSpace(text, next + 1) == text.find("route::", next))
                file.beginsBattles = true;
        }
        if (called && definition) file.defines.insert(word);
        if (called && (word == "onExit" || word == "closeUI")) {
            const size_t close = text.find(')', next);
            const size_t brace = text.find_first_of("{;", close);
            if (brace < text.size() && text[brace] == '{') {
                const size_t end = bodyEnd(text, brace);
                const File body = read(text.substr(brace, end - brace + 1));
                file.openedClosing.insert(body.opened.begin(), body.opened.end());
                for (size_t each = brace; each < end; ++each) {
                    if (!isWordChar(text[each]) || isWordChar(text[each - 1])) continue;
                    const std::string callee = wordAt(text, each);
                    // The game's helpers (`g_checkLevelUp`), which live in files of their own.
                    const size_t after = skipSpace(text, each + callee.size());
                    if (callee.starts_with("g_") && after < end && text[after] == '(') file.closingCalls.insert(callee);
                    each += callee.size();
                }
            }
        }
        if (called && kBattleCalls.contains(word)) {
            (definition ? file.definesBattles : file.beginsBattles) = true;
            if (!definition && closesBeside(text, at, std::min(text.find(';', next), text.size())))
                file.beginsBattlesClosing = true;
        }
        for (const Registry& registry : kRegistries) {
            if (word == registry.registration) {
                const std::set<std::string> places = registry.place.empty()
                                                         ? std::set<std::string>{}
                                                         : placesIn(text, registry.place, next, text.find(';', next));
                file.registersInto.insert(places.empty()
                                              ? std::string(registry.registration)
                                              : fmt::format("{} {}", registry.registration, *places.begin()));
            }
            if (called && registry.makers.contains(word)) {
                (definition ? file.definesMaker : file.makesFrom).insert(registry.registration);
                if (!definition && !registry.place.empty()) {
                    for (const std::string& place : placesIn(text, registry.place, 0, text.size()))
                        file.makesAt.insert(fmt::format("{} {}", registry.registration, place));
                }
            }
        }
        if (called && word == kPageMaker) (definition ? file.definesMaker : file.makesFrom).insert(kPage);
        if (called && word == kJump) (definition ? file.definesMaker : file.makesFrom).insert(kJump);
        // `const CommandOpening bag{route::UIBag, …}` opens its route when its command runs.
        if (word == "CommandOpening") {
            const size_t brace = text.find_first_of("{(;", next);
            if (brace < text.size() && text[brace] != ';') {
                const std::vector<std::string> routes = routesIn(text, brace, text.find_first_of(",;", brace));
                if (!routes.empty()) file.opened.insert(routes.front());
            }
        }
        if (word == "RegisterMessageReaction" || word == "RegisterCacheSubscriber") file.reacts = true;
        at += word.size();
    }
    // A class that its file's route declarations name already (`RegisterScreen<UIActivityNotes>` of the page
    // `ActivityPage<route::UIActivityNote>`) is no screen of its own.
    if (std::ranges::none_of(file.registered, [&](const std::string& name) { return file.declared.contains(name); }) &&
        !file.declared.empty())
        file.registered.clear();
    file.declared.insert(file.registered.begin(), file.registered.end());
    // Every screen of a file of pages is a page, its template's or its own.
    if (isPageFile) file.pages = file.declared;
    return file;
}

class Reader {
public:
    explicit Reader(const SourceTree& sources) {
        for (const auto& [name, text] : sources) {
            const File& file = m_files[name] = read(text);
            for (const std::string& include : file.includes) m_includers[include].push_back(name);
        }
    }

    const std::map<std::string, File>& files() const { return m_files; }

    /// The screens that the file works for: its own and its twin's, or else those of the files that include it.
    std::set<std::string> screensOf(const std::string& name) const {
        std::set<std::string> screens = own(name);
        if (!screens.empty()) return screens;
        std::set<std::string> visited{stem(name)};
        for (std::vector<std::string> waiting{name}; !waiting.empty();) {
            const auto includers = m_includers.find(stem(waiting.back()) + ".h");
            waiting.pop_back();
            if (includers == m_includers.end()) continue;
            for (const std::string& includer : includers->second) {
                if (!visited.insert(stem(includer)).second) continue;
                std::set<std::string> theirs = own(includer);
                if (theirs.empty()) waiting.push_back(includer);
                screens.merge(theirs);
            }
        }
        return screens;
    }

    std::set<std::string> own(const std::string& name) const {
        std::set<std::string> screens;
        for (const char* suffix : {".h", ".cpp"}) {
            const auto twin = m_files.find(stem(name) + suffix);
            if (twin != m_files.end()) screens.insert(twin->second.declared.begin(), twin->second.declared.end());
        }
        return screens;
    }

private:
    std::map<std::string, File> m_files;
    std::map<std::string, std::vector<std::string>> m_includers;
};

}  // namespace

bool Openings::opens(std::string_view opener, std::string_view screen) const {
    const auto found = openers.find(screen);
    return found != openers.end() && found->second.contains(std::string(opener));
}

Openings openingsOf(const SourceTree& sources, const std::set<std::string>& jumpTargets) {
    const Reader reader(sources);
    // The screens that call each registry's maker, but for the files that define it.
    std::map<std::string, std::set<std::string>, std::less<>> makers;
    std::set<std::string> pages;
    for (const auto& [name, file] : reader.files()) {
        for (const std::string_view registry : file.makesFrom) {
            if (!file.definesMaker.contains(registry)) makers[std::string(registry)].merge(reader.screensOf(name));
        }
        for (const std::string& place : file.makesAt) makers[place].merge(reader.screensOf(name));
        pages.insert(file.pages.begin(), file.pages.end());
    }
    Openings openings;
    // What a screen calls as it closes opens what the function's file opens.
    std::map<std::string, std::vector<const File*>> definers;
    for (const auto& [name, file] : reader.files()) {
        for (const std::string& function : file.defines) definers[function].push_back(&file);
    }
    for (const auto& [closing, file] : reader.files()) {
        for (const std::string& call : file.closingCalls) {
            for (const File* helper : definers[call]) {
                for (const std::string& screen : helper->opened)
                    openings.onClosing[screen].merge(reader.screensOf(closing));
            }
        }
    }
    for (const auto& [name, file] : reader.files()) {
        std::set<std::string> openers = reader.screensOf(name);
        for (const std::string& registry : file.registersInto)
            openers.insert(makers[registry].begin(), makers[registry].end());
        // A screen's own file that also reacts opens its popups from its screen; a reaction's file from anywhere.
        const bool reacts = file.reacts && reader.own(name).empty();
        std::set<std::string> opened = file.opened;
        if (file.makesFrom.contains(kPage) && !file.definesMaker.contains(kPage))
            opened.insert(pages.begin(), pages.end());
        if (file.makesFrom.contains(kJump) && !file.definesMaker.contains(kJump))
            opened.insert(jumpTargets.begin(), jumpTargets.end());
        for (const std::string& screen : opened) {
            openings.openers[screen].insert(openers.begin(), openers.end());
            // A reaction beside a screen of its own file opens that screen wherever the player is.
            if (reacts || (file.reacts && file.declared.contains(screen))) openings.overAny.insert(screen);
        }
        for (const std::string& screen : file.openedClosing) openings.onClosing[screen].merge(reader.screensOf(name));
        if (file.beginsBattles && !file.definesBattles) openings.battleGrounds.insert(openers.begin(), openers.end());
    }
    // A screen that closes as its battle begins leaves the battle's result over the screen that opened it.
    for (const auto& [name, file] : reader.files()) {
        if (!file.beginsBattlesClosing) continue;
        for (const std::string& screen : reader.screensOf(name)) {
            const auto openers = openings.openers.find(screen);
            if (openers != openings.openers.end())
                openings.battleGrounds.insert(openers->second.begin(), openers->second.end());
        }
    }
    return openings;
}

}  // namespace tarn::test
