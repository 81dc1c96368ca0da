// The leak checker's own tracking of thread-local storage crashes on libraries that are loaded late, as the graphics
// driver is: its walk at a program's end can read a block that the C library has since reused. Static TLS and the
// stacks are still scanned. Built into each program rather than into the base library, where the sanitizer runtime's
// own default, in the program, would hide it.
#if __has_feature(address_sanitizer)
extern "C" const char* __asan_default_options() {
    return "intercept_tls_get_addr=0";
}

// So the blocks that the software rasteriser and its compiler keep through their own thread-local storage look lost
// where the graphics outlive the check, as in a copy of a client that compiles shaders of its own. What they allocate
// is theirs to free; a block of ours is still reported, whatever the graphics did meanwhile.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:swrast_dri.so\nleak:libLLVM\n";
}
#endif
