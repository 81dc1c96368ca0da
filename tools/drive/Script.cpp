/*
 * Runs a drive script against the client, one line at a time. runScript() trims each line and
 * hands it to runLine() as a Call, a cursor over the unread words; runLine() looks the first word
 * up in kCommands and runs the matching function, which reads its arguments from the same Call and
 * acts through the Driver. The checks of sent requests share the driver's unread list, so what one
 * takes the next no longer sees. scriptHelp() prints the same table that runLine() searches.
 */
#include "tools/drive/Script.h"

#include <istream>
#include <ostream>

#include "activities/pages/ActivityPage.h"
#include "base/Strings.h"
#include "engine/scene/Director.h"
#include "guide/UIGuildTask.h"
#include "screens/Navigation.h"
#include "tools/drive/Driver.h"
#include "tools/drive/Inspection.h"
#include "tools/drive/LocalServerProcess.h"
#include "tools/drive/SimulatedShell.h"

namespace tarn {
namespace {

/// One line of a script, read word by word.
struct Call {
    Driver& driver;
    std::ostream& output;
    // What is still to be read, without blanks at either end: runScript() trims the line and
    // word() trims what it leaves, so an empty `rest` means that no argument follows. It points
    // into the line that runScript() holds and must not outlive the command.
    std::string_view rest;

    // Cuts the next word off `rest`: from "wait 2  0.5" it returns "wait" and leaves "2  0.5",
    // then returns "2" and leaves "0.5". Without a blank, find_first_of() gives npos, so the whole
    // rest is the word and nothing is left.
    std::string_view word() {
        if (rest.empty()) fail("an argument is missing");
        const std::string_view first = rest.substr(0, rest.find_first_of(" \t"));
        rest = trim(rest.substr(first.size()));
        return first;
    }
    float number() {
        const std::string_view text = word();
        const auto value = parseReal(text);
        if (!value) fail("'{}' is not a number", text);
        return static_cast<float>(*value);
    }
    // Braces evaluate their elements from left to right, so x is read before y; the arguments of
    // an ordinary call have no such order.
    Vec2 point() { return {number(), number()}; }
    double timeout() { return rest.empty() ? 30 : number(); }
    double frameSeconds() {
        const double seconds = rest.empty() ? kFrameInterval : number();
        if (seconds <= 0) fail("a frame must take some time");
        return seconds;
    }
    void print(const std::vector<std::string>& words) { output << fmt::format("{}\n", fmt::join(words, " ")); }
};

void expectText(Call& call) {
    const std::string_view path = call.word();
    const std::string text = call.driver.text(path);
    if (text != call.rest) fail("{} reads \"{}\"", path, text);
}

constexpr double kStepSeconds = 0.1;

/// The editing keys, by the names that scripts use.
constexpr std::pair<std::string_view, Key> kKeys[] = {
    {"backspace", Key::Backspace}, {"delete", Key::Delete}, {"left", Key::Left},   {"right", Key::Right},
    {"home", Key::Home},           {"end", Key::End},       {"enter", Key::Enter}, {"escape", Key::Escape},
};

void pressKeys(Call& call) {
    const std::string_view name = call.word();
    const auto* found = std::ranges::find(kKeys, name, &std::pair<std::string_view, Key>::first);
    if (found == std::end(kKeys)) fail("there is no key '{}'", name);
    const auto times = call.rest.empty() ? std::optional<int64_t>(1) : parseInteger(call.rest);
    if (!times || *times < 1) fail("'{}' is no number of times", call.rest);
    // All presses go in before the one step below, so `press backspace 3` takes a single frame
    // rather than three.
    for (int64_t left = *times; left > 0; --left) Director::current().input().pressKey(found->second);
    call.driver.step();
}

/// The words of a line's rest; a double-quoted stretch, backslashes and all, stays in one word: name="湖畔 旅人".
std::vector<std::string> quotedWords(std::string_view rest) {
    std::vector<std::string> words;
    // `fresh` says that the next character begins a word. Several blanks in a row set it again
    // without adding anything, so they make no empty words: `a=1  b="x y"` gives `a=1` and `b="x
    // y"`, quotes kept.
    bool quoted = false, fresh = true;
    for (size_t i = 0; i < rest.size(); ++i) {
        const char c = rest[i];
        if (!quoted && (c == ' ' || c == '\t')) {
            fresh = true;
            continue;
        }
        if (std::exchange(fresh, false)) words.emplace_back();
        words.back() += c;
        if (c == '"') quoted = !quoted;
        // The character after a backslash is copied without being looked at, so an escaped quote
        // does not close the stretch.
        if (c == '\\' && quoted && i + 1 < rest.size()) words.back() += rest[++i];
    }
    if (quoted) fail("a quote is not closed");
    return words;
}

/// A request's name and the fields that it must have, as `sent` and `unsent` take them.
struct WantedRequest {
    std::string_view name;
    std::vector<std::pair<std::string, std::string>> fields;

    // The request may have more fields than are wanted. all_of() holds for an empty list, so
    // without fields the name alone decides.
    bool operator()(const SentRequest& request) const {
        return request.name == name && std::ranges::all_of(fields, [&](const auto& field) {
                   return std::ranges::find(request.fields, field) != request.fields.end();
               });
    }
};

// Takes the name off the call but leaves the fields in `call.rest`, as quotedWords() works on a
// copy of the view; checkSent() still prints them in its message.
WantedRequest wantedRequest(Call& call) {
    WantedRequest wanted{.name = call.word()};
    for (const std::string& word : quotedWords(call.rest)) {
        // Splits at the first equals sign, so `a=b=c` is the field `a` with the value `b=c`, and
        // `a=` asks for an empty value.
        const size_t equals = word.find('=');
        if (equals == std::string::npos || equals == 0) fail("'{}' is no FIELD=VALUE", word);
        wanted.fields.emplace_back(word.substr(0, equals), word.substr(equals + 1));
    }
    return wanted;
}

std::string describeAll(const std::vector<SentRequest>& requests) {
    std::vector<std::string> went;
    for (const SentRequest& request : requests) went.push_back(request.describe());
    return went.empty() ? "nothing" : fmt::format("{}", fmt::join(went, "; "));
}

/// Without arguments, prints the requests; else fails unless one of that name and those fields went, and takes the
/// requests up to it, so that the next check looks at what followed.
void checkSent(Call& call) {
    const std::vector<SentRequest>& unread = call.driver.unreadRequests();
    if (call.rest.empty()) {
        for (const SentRequest& request : unread) call.output << request.describe() << '\n';
        return call.driver.takeRequests(unread.size());
    }
    const WantedRequest wanted = wantedRequest(call);
    if (const auto found = std::ranges::find_if(unread, wanted); found != unread.end()) {
        // The index plus one, so that the match goes too: with A, B and C unread, `sent B` takes
        // two and leaves C, after which `sent A` fails. Checks must therefore stand in the order
        // in which the requests went.
        return call.driver.takeRequests(static_cast<size_t>(found - unread.begin()) + 1);
    }
    fail("no {} went{}; since the last check went: {}", wanted.name,
         wanted.fields.empty() ? "" : " with " + std::string(call.rest), describeAll(unread));
}

/// Fails if a request of that name and those fields went since the last check; takes none, so that `sent` may follow.
void checkUnsent(Call& call) {
    const std::vector<SentRequest>& unread = call.driver.unreadRequests();
    const WantedRequest wanted = wantedRequest(call);
    if (const auto found = std::ranges::find_if(unread, wanted); found != unread.end()) {
        fail("{} went; since the last check went: {}", found->describe(), describeAll(unread));
    }
}

void expectNoBlemish(Call&) {
    auto blemishes = findBlemishes(Director::current().scene());
    std::ranges::move(findCoveredControls(), std::back_inserter(blemishes));
    if (!blemishes.empty()) fail("{}", fmt::join(blemishes, "\n"));
}

/// A story may or may not be told, as the first stage does and later ones do not.
void readStory(Call& call) {
    constexpr std::string_view kStoryTap = "UIGuideFirst/Panel_touch_2";
    const double seconds = call.rest.empty() ? 1 : call.number();
    // The wait ends as soon as the story shows, and running out of time is no failure: the loop
    // below then taps nothing. That loop stops after 100 taps, so a panel that stays open cannot
    // hold the script for ever.
    for (double waited = 0; waited < seconds && !call.driver.isShown(kStoryTap); waited += 0.1) call.driver.wait(0.1);
    for (int line = 0; line < 100 && call.driver.isShown(kStoryTap); ++line) call.driver.tap(kStoryTap);
}

/// Waits for the tutorial's mask to point at the widget, and taps it: the only tap that the mask lets through.
void tapGuided(Call& call) {
    const std::string_view path = call.word();
    const double seconds = call.timeout();
    const auto aimed = [&] {
        const Handle<Widget> target = guideOverlayTarget();
        return target && call.driver.isShown(path) && call.driver.find(path).is(*target);
    };
    for (double waited = 0; !aimed(); waited += kStepSeconds) {
        // Time is checked after aimed() and before the next wait, so a target already pointed at
        // costs no time, and a limit of 0 still allows one step: 0 > 0 is false, 0.1 > 0 is true.
        if (waited > seconds) {
            const Handle<Widget> target = guideOverlayTarget();
            fail("waited {} s in vain for the tutorial to point at {}; it points at {}; open: {}", seconds, path,
                 target ? target->path() : "nothing", fmt::join(call.driver.screens(), " "));
        }
        call.driver.wait(kStepSeconds);
    }
    call.driver.tap(path);
}

void touchAt(Call& call) {
    const Vec2 point = call.point();
    if (call.rest.empty()) return call.driver.tapAt(point);
    const double seconds = call.number();
    // Noted before word() below empties `rest`. `touch 10 20` taps, `touch 10 20 3` holds for 3 s,
    // and `touch 10 20 3 covered` may let go sooner.
    const bool untilCovered = !call.rest.empty();
    if (untilCovered && call.word() != "covered") fail("a hold ends after its seconds, or once 'covered'");
    call.driver.holdAt(point, seconds, untilCovered);
}

// A row of the table below. The first word of `usage` is the command's name, which runLine()
// compares, so changing it renames the command. `run` is a plain function pointer, so the lambdas
// in the table cannot capture; they get what they need from the Call.
struct Command {
    std::string_view usage;
    std::string_view purpose;
    void (*run)(Call&);
};

// clang-format off
constexpr Command kCommands[] = {
    {"login", "goes from the splash screen into the city, registering and making a role if need be", [](Call& c) { c.driver.login(); }},
    {"tap PATH", "touches the centre of a widget, such as UIBag/Button_sell", [](Call& c) { c.driver.tap(c.word()); }},
    {"hold PATH SECONDS", "keeps a finger on it", [](Call& c) { const auto path = c.word(); c.driver.hold(path, c.number()); }},
    {"drag PATH DX DY", "drags from its centre; y points up", [](Call& c) { const auto path = c.word(); c.driver.drag(path, c.point()); }},
    {"type PATH TEXT", "types into an edit box", [](Call& c) { const auto path = c.word(); c.driver.type(path, c.rest); }},
    {"touch X Y [SECONDS [covered]]", "touches a point; given seconds, keeps the finger there so long, or until what it rests on is covered or gone", touchAt},
    {"swipe X Y X Y", "drags between two points", [](Call& c) { const Vec2 from = c.point(); c.driver.dragBetween(from, c.point()); }},
    {"keys TEXT", "types into whatever has the keyboard", [](Call& c) { Director::current().input().typeText(c.rest); c.driver.step(); }},
    {"press KEY [TIMES]", "presses an editing key where the keyboard is: backspace, delete, left, right, home, end, enter, escape", pressKeys},
    {"later SECONDS", "moves the clock of the phone and of the server on by that long at once, as over a night away, and plays a frame", [](Call& c) { c.driver.clock.setNow(c.driver.clock.now() + c.number()); c.driver.step(); }},
    {"wait SECONDS [FRAME]", "lets time pass, in frames of that length", [](Call& c) { const float seconds = c.number(); c.driver.wait(seconds, c.frameSeconds()); }},
    {"until PATH [SECONDS]", "waits for a screen or widget to show; A|B for either", [](Call& c) { const auto path = c.word(); c.driver.until(path, c.timeout()); }},
    {"guided PATH [SECONDS]", "waits for the tutorial's mask to point at the widget, and taps it", tapGuided},
    {"read [SECONDS]", "taps through the lines of a story, if one is told within that long", readStory},
    {"gone PATH [SECONDS]", "waits for it to go", [](Call& c) { const auto path = c.word(); c.driver.untilGone(path, c.timeout()); }},
    {"expect PATH TEXT", "fails unless the widget reads so", expectText},
    {"tidy", "fails on a missing, unfilled or overflowing text, or a control that another screen covers", expectNoBlemish},
    {"screens", "prints the open screens", [](Call& c) { c.print(c.driver.screens()); }},
    {"tree PATH", "prints the widgets of a screen", [](Call& c) { c.output << describeTree(*c.driver.find(c.word())); }},
    {"sent [NAME FIELD=VALUE…]", "prints each request sent since the last check, with its fields; given some, fails unless such a request went", checkSent},
    {"unsent NAME [FIELD=VALUE…]", "fails if such a request went since the last check, and takes none", checkUnsent},
    {"shot FILE.png", "saves a screenshot", [](Call& c) { c.driver.shot(c.word()); }},
    {"open CLASS [view]", "opens a screen with its default arguments; `view` on the layer of the pages that doors open, beneath the dialogs", [](Call& c) {
        // Read in a statement of its own: the order in which a call's arguments are evaluated is
        // unspecified, and the test for `view` must see `rest` without the class.
        const std::string name(c.word());
        *openScreenNamed(name, !c.rest.empty() && c.word() == "view" ? Layer::_view : Layer::_window);
    }},
    {"activity CLASS GMID", "opens the page of a published activity, as the activity centre does", [](Call& c) {
        const std::string page(c.word());
        *openActivityScreenNamed(page, {}, {.gmid = static_cast<uint32_t>(c.number())}, 8888);
    }},
    {"server COMMAND", "sends a control command to the local server", [](Call& c) {
         // A command that succeeds may say nothing, and then prints no line
         if (const std::string reply = c.driver.server().command(c.rest); !reply.empty()) c.output << reply << '\n';
     }},
    {"shell NAME [TEXT]", "the phone's shell calls the client", [](Call& c) { c.driver.shell().post({std::string(c.word()), std::string(c.rest)}); c.driver.step(); }},
    {"relaunch", "ends the client and starts it again on the same files", [](Call& c) { c.driver.relaunch(); c.driver.start(); }},
};
// clang-format on

void runLine(Call call) {
    const std::string_view name = call.word();
    for (const Command& command : kCommands) {
        if (command.usage.substr(0, command.usage.find(' ')) == name) return command.run(call);
    }
    fail("there is no such command");
}
}  // namespace

void runScript(Driver& driver, std::istream& script, std::ostream& output) {
    std::string line;
    for (int number = 1; std::getline(script, line); ++number) {
        const std::string_view command = trim(line);
        if (command.empty() || command.starts_with('#')) continue;
        std::optional<std::string> firstError;
        {
            // Keeps the first message: value_or() returns the one already held, if there is one.
            // The block ends the catcher's life before the fail() below, so it does not see that
            // failure.
            const ErrorHandler catcher(
                [&](const ErrorReport& report) { firstError = firstError.value_or(report.message); });
            guarded([&] { runLine({driver, output, command}); });
        }
        if (firstError) fail("line {}: {}: {}", number, command, *firstError);
        // What a command printed is out before the next one runs; Watchdog ends a hung process
        // with _exit(), which flushes no stream.
        output.flush();
    }
}

// Fills in just what the caller left open: an empty profile, and a platform of Desktop, which
// counts as not chosen. The words may stand anywhere in the line, so `# profile loner, platform
// ios` sets both; if several profiles are named, the order of the tests below decides, veteran
// first.
void applyScriptHeader(std::string_view firstLine, Driver::Options& options) {
    if (!firstLine.starts_with('#')) return;
    const auto says = [&](std::string_view words) { return firstLine.find(words) != std::string_view::npos; };
    if (options.profile.empty())
        options.profile = says("profile veteran")    ? "veteran"
                          : says("profile loner")    ? "loner"
                          : says("profile newcomer") ? "newcomer"
                                                     : "";
    if (options.platform == Platform::Desktop)
        options.platform = says("platform android") ? Platform::Android
                           : says("platform ios")   ? Platform::Ios
                                                    : Platform::Desktop;
}

std::string scriptHelp() {
    std::string help;
    for (const Command& command : kCommands) help += fmt::format("  {:26} {}\n", command.usage, command.purpose);
    return help;
}

}  // namespace tarn
