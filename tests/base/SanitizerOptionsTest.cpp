#include <string_view>

#include <gtest/gtest.h>

#if __has_feature(address_sanitizer)
extern "C" const char* __asan_default_options();
#endif

namespace tarn {
namespace {

// The program's options are ours, not the runtime's empty default, whatever the environment says: without them the
// leak check at a program's end walks freed thread-local blocks and dies.
TEST(SanitizerOptions, AreThoseOfTheProgram) {
#if __has_feature(address_sanitizer)
    EXPECT_NE(std::string_view(__asan_default_options()).find("intercept_tls_get_addr=0"), std::string_view::npos);
#else
    GTEST_SKIP() << "built without the address sanitizer";
#endif
}

}  // namespace
}  // namespace tarn
