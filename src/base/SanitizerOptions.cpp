// The leak checker's own tracking of thread-local storage crashes on libraries that are loaded late, as the graphics
// driver is.
#if __has_feature(address_sanitizer)
extern "C" const char* __asan_default_options() {
    return "intercept_tls_get_addr=0";
}
#endif
