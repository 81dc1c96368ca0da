// Failures of a test that runs partly in a copy of its process (`Driver::inCopy`), sent back to the test.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace tarn::test {

/// For as long as it lives, in the copy, each failure that the test records there goes to `report` too, as
/// "FILE:LINE: MESSAGE".
class CopiedFailures final : public testing::EmptyTestEventListener {
public:
    explicit CopiedFailures(std::function<void(std::string)> report) : m_report(std::move(report)) {
        testing::UnitTest::GetInstance()->listeners().Append(this);
    }
    ~CopiedFailures() override { testing::UnitTest::GetInstance()->listeners().Release(this); }
    CopiedFailures(const CopiedFailures&) = delete;
    CopiedFailures& operator=(const CopiedFailures&) = delete;

    void OnTestPartResult(const testing::TestPartResult& result) override {
        if (!result.failed()) return;
        m_report(std::string(result.file_name() ? result.file_name() : "?") + ":" +
                 std::to_string(result.line_number()) + ": " + result.message());
    }

private:
    std::function<void(std::string)> m_report;
};

/// Back in the test: each line that the copy reported is a failure here.
inline void failForEach(const std::vector<std::string>& reports) {
    for (const std::string& report : reports) ADD_FAILURE() << report;
}

}  // namespace tarn::test
