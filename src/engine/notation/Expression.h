// Parameters and the arithmetic between braces, as layouts and skeletons write them: "Button_{i+1}".
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tarn::notation {

/// Named texts. A name that is not set here is looked up in the outer parameters.
class Parameters {
public:
    explicit Parameters(const Parameters* outer = nullptr) : m_outer(outer) {}

    void set(std::string_view name, std::string value);
    const std::string* find(std::string_view name) const;

private:
    const Parameters* m_outer;
    std::vector<std::pair<std::string, std::string>> m_values;
};

/// `text` with every `{expression}` replaced by its value. Fails on an unknown parameter or a malformed expression.
std::string expandBraces(std::string_view text, const Parameters& parameters);

/// Everything but "", "0" and "false".
bool isTrue(std::string_view value);

}  // namespace tarn::notation
