// Names that code takes when the program starts: a screen, a route, a cache, a red dot, a door. A name taken twice is a
// programming mistake that no player can mend, so it is not a handled error: the client refuses to start and names
// both places.
#pragma once

#include <source_location>
#include <string>
#include <string_view>
#include <vector>

namespace tarn {

/// Takes `name` among the names of its `kind` ("screen", "route"…). `where` is the line that declares the
/// registration; a registering type passes its own default argument on, so that it is the caller's line.
void claimName(std::string_view kind, std::string_view name, std::source_location where);

/// One line for each name taken twice, naming both places: "screen UIRule: src/widgets/UIRule.cpp:40 and …".
std::vector<std::string> nameClashes();

/// Ends the process with a message listing every clash, if there is one. The client calls it as it starts, when
/// every static registration has run; from then on a clash ends the process at the moment it happens.
void requireUniqueNames();

}  // namespace tarn
