// "Go there" buttons: the rows of TAB_Source, what they require and where they lead.
#pragma once

namespace tarn {

struct TAB_Source;

enum class JumpResult {
    /// The player has been told why, or there is no such jump.
    Refused,
    /// The jump needs a guild, and the screen for joining one has opened instead.
    SentToGuilds,
    Allowed,
};

bool lacksLevelFor(const TAB_Source& source);
/// Never, while the furthest stage passed is unknown.
bool lacksStageFor(const TAB_Source& source);

/// Tests the requirements without going anywhere. Unless it is `Refused`, the usual caller closes itself.
JumpResult g_checkCanJump(int jumpId);
JumpResult g_checkCanJump(const TAB_Source& source);

/// Tests the requirements, switches the home bar's tab if the row says so, and runs the row's command.
JumpResult g_openUIBySouceType(int jumpId);
JumpResult g_openUIBySouceType(const TAB_Source& source);

}  // namespace tarn
