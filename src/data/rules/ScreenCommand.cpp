/*
 * Parses the small command language of the table cells into a ScreenCommand. parseScreenCommand
 * runs a CommandParser over the text and logs what it refuses; parseGuideStatement first fills the
 * screen's name into a pattern, then takes the same path. Later, positional and named read the
 * values out of a parsed record.
 */
#include "data/rules/ScreenCommand.h"

#include <algorithm>
#include <charconv>

#include "base/Log.h"
#include "base/Strings.h"

namespace tarn {

namespace {

// The layers as a cell spells them after "DlgManager."; any other name makes the whole command
// fail.
constexpr std::pair<std::string_view, Layer> kLayerNames[] = {
    {"_bg", Layer::_bg},         {"_view", Layer::_view},
    {"_ui", Layer::_ui},         {"_window", Layer::_window},
    {"_border", Layer::_border}, {"_study", Layer::_study},
    {"_tips", Layer::_tips},     {"_touchLayer", Layer::_touchLayer},
};

/// The identifier that `text` begins with; empty when there is none.
std::string_view leadingName(std::string_view text) {
    constexpr std::string_view characters = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ_0123456789";
    if (text.empty() || (text.front() >= '0' && text.front() <= '9')) return {};
    return text.substr(0, text.find_first_not_of(characters));
}

// A recursive-descent parser that eats `m_rest` from the front. Each grammar method returns false
// at the first mismatch, and accept leaves a token that does not match in place, which is what
// lets callers try optional parts. `m_command` may be half filled after a failure, but parse hands
// it out only on success. It is moved out then, so one instance serves one parse.
class CommandParser {
public:
    explicit CommandParser(std::string_view text) : m_rest(text) {}

    std::optional<ScreenCommand> parse() {
        const std::string_view function = name();
        const bool understood =
            (function == "g_openDlgWithName" && open()) || (function == "g_closeDlgWithName" && close());
        // Anything left after the command refuses it, even a closing semicolon.
        if (!understood || !trim(m_rest).empty()) return std::nullopt;
        return std::move(m_command);
    }

private:
    bool open() {
        if (!accept('(') || !screen() || !accept(',') || !layer()) return false;
        // The comma commits to a record: once it is read, a missing or malformed one fails the
        // command.
        if (accept(',') && !record(m_command.arguments)) return false;
        return accept(')') && (!accept(':') || operation());
    }

    bool close() {
        m_command.action = ScreenCommand::Action::Close;
        return accept('(') && screen() && accept(')');
    }

    bool operation() {
        m_command.operation = ScreenCommand::Operation{.name = std::string(name())};
        // The record is required here: changeCall({}) parses, changeCall() does not.
        return !m_command.operation->name.empty() && accept('(') && record(m_command.operation->arguments) &&
               accept(')');
    }

    bool screen() {
        if (!accept('"')) return false;
        m_command.screen = name();
        return !m_command.screen.empty() && accept('"');
    }

    bool layer() {
        if (name() != "DlgManager" || !accept('.')) return false;
        const std::string_view wanted = name();
        for (const auto& [layerName, layer] : kLayerNames) {
            if (layerName != wanted) continue;
            m_command.layer = layer;
            return true;
        }
        return false;
    }

    bool record(CommandArguments& arguments) {
        if (!accept('{')) return false;
        while (!accept('}')) {
            // Every entry after the first needs its comma. A trailing one, as in {1,}, fails in
            // integer, which finds no number before the brace.
            if (!arguments.entries.empty() && !accept(',')) return false;
            CommandArguments::Entry entry{.name = std::string(name())};
            if ((!entry.name.empty() && !accept('=')) || !integer(entry.value)) return false;
            arguments.entries.push_back(std::move(entry));
        }
        return true;
    }

    bool integer(int& value) {
        m_rest = trim(m_rest);
        // from_chars skips no blanks, hence the trim. It takes a minus sign but no plus, and a
        // number beyond the range of int fails the command.
        const auto [end, status] = std::from_chars(m_rest.data(), m_rest.data() + m_rest.size(), value);
        m_rest.remove_prefix(end - m_rest.data());
        return status == std::errc();
    }

    std::string_view name() {
        m_rest = trim(m_rest);
        const std::string_view found = leadingName(m_rest);
        m_rest.remove_prefix(found.size());
        return found;
    }

    bool accept(char token) {
        m_rest = trim(m_rest);
        if (!m_rest.starts_with(token)) return false;
        m_rest.remove_prefix(1);
        return true;
    }

    std::string_view m_rest;
    ScreenCommand m_command;
};

}  // namespace

std::optional<int> CommandArguments::positional(int position) const {
    for (const Entry& entry : entries) {
        // Only unnamed entries count down, through the short circuit: in {index = 1, 7}, position
        // 1 is 7. A position below 1 finds nothing.
        if (entry.name.empty() && --position == 0) return entry.value;
    }
    return std::nullopt;
}

std::optional<int> CommandArguments::named(std::string_view name) const {
    // If a name is repeated, its first entry wins.
    const auto entry = std::ranges::find(entries, name, &Entry::name);
    return entry == entries.end() ? std::nullopt : std::optional(entry->value);
}

std::optional<ScreenCommand> parseScreenCommand(std::string_view text) {
    if (text.empty()) return std::nullopt;
    std::optional<ScreenCommand> command = CommandParser(text).parse();
    if (!command) logWarning("skipped a table's statement that is no command: {}", text);
    return command;
}

std::optional<ScreenCommand> parseGuideStatement(std::string_view pattern, std::string_view screen) {
    // The name is pasted into the statement, so a quote or bracket in it would change what is
    // parsed. Emptiness needs its own test, as leadingName of an empty text equals it.
    if (screen.empty() || leadingName(screen) != screen) {
        logWarning("skipped a tutorial statement whose argument is no screen class: {}", screen);
        return std::nullopt;
    }
    // The quotes are added here, so the pattern holds a bare %s.
    return parseScreenCommand(replaceAll(pattern, "%s", fmt::format("\"{}\"", screen)));
}

}  // namespace tarn
