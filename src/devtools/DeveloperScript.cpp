/*
 * Works in two passes: compile turns the non-blank lines into closures, and only when the last of
 * them has compiled do they run, in the order written. A bad line at the end therefore keeps the
 * earlier ones from taking effect.
 */
#include "devtools/DeveloperScript.h"

#include <functional>

#include "base/Log.h"
#include "base/Strings.h"
#include "cache/PlayerRecord.h"
#include "data/rules/ScreenCommand.h"
#include "screens/ScreenCommands.h"

namespace tarn {
namespace {
using Statement = std::function<void()>;

constexpr std::string_view kPrint = "print(";
constexpr std::pair<std::string_view, int64_t PlayerRecord::*> kFields[] = {
    {"g_player.id", &PlayerRecord::id},           {"g_player.lv", &PlayerRecord::lv},
    {"g_player.levelid", &PlayerRecord::levelid}, {"g_player.province", &PlayerRecord::province},
    {"g_player.city", &PlayerRecord::city},
};

std::optional<std::string> valueOf(std::string_view term) {
    // The size check keeps a lone quote from serving as both the opening and the closing one,
    // which would make size() - 2 wrap around.
    if (term.size() >= 2 && term.front() == '"' && term.back() == '"')
        return std::string(term.substr(1, term.size() - 2));
    for (const auto& [name, field] : kFields) {
        if (name == term) return std::to_string(g_player.*field);
    }
    return std::nullopt;
}

/// Empty for a line that is no statement.
Statement compile(std::string_view line) {
    if (line.starts_with(kPrint) && line.ends_with(')')) {
        std::string text;
        for (const std::string_view term : msplit(line.substr(kPrint.size(), line.size() - kPrint.size() - 1), ",")) {
            const auto value = valueOf(trim(term));
            if (!value) return {};
            text += (text.empty() ? "" : " ") + *value;
        }
        // The text is finished at compile time, before the first statement runs, so a print after
        // a screen command shows the player's values from before that command.
        return [text] { logInfo("{}", text); };
    }
    if (const auto command = parseScreenCommand(line)) return [command = *command] { runScreenCommand(command); };
    return {};
}
}  // namespace

void runDeveloperScript(std::string_view script) {
    std::vector<Statement> statements;
    for (const std::string_view line : msplit(script, "\n")) {
        if (trim(line).empty()) continue;
        if (!statements.emplace_back(compile(trim(line)))) return;
    }
    for (const Statement& statement : statements) statement();
}

}  // namespace tarn
