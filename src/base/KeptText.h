// A text formatted again and again, as a countdown is each frame, into storage of its own: once it has held one as
// long, formatting allocates nothing.
#pragma once

#include <string>
#include <string_view>

#include "base/Format.h"

namespace tarn {

class KeptText {
public:
    /// As `formatText`; valid until the next call.
    template <std::convertible_to<TextValue>... Values>
    const std::string& format(std::string_view text, const Values&... values) {
        m_text.clear();
        appendFormattedText(m_text, text, values...);
        return m_text;
    }

private:
    std::string m_text;
};

}  // namespace tarn
