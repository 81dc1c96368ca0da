// Amounts and durations as screens write them.
#pragma once

#include <cstdint>
#include <string>

namespace tarn {

class Label;

/// The short form of a large number: 12345 is "1.2万".
std::string g_getBigNumString(int64_t number);
/// Shows the short form.
void g_setString(Label& label, int64_t number);

/// "07:05:09". The hours have no limit, and a time that has passed is all zeros.
std::string g_getLeaveTimeH(int64_t seconds);

/// For a bar: from 0 to 100, and 0 when there is no whole.
float percentOf(int64_t part, int64_t whole);

}  // namespace tarn
