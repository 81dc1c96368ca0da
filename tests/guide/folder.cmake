# A newcomer copied leaks blocks that the software rasteriser allocated in the copy, which a client of its own does
# not, and each login in the middle of the tutorial is a run of copies of its own already: those tests run by
# themselves.
set(tests_alone "Newcomer;Guide/LoginInTheMiddle")
# Those take half a minute each.
set(test_cost 25)
