# A newcomer copied leaks blocks that the software rasteriser allocated in the copy, which a client of its own does
# not: those tests run by themselves.
set(tests_alone Newcomer)
