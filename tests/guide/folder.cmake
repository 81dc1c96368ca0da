# Each login in the middle of the tutorial is a run of relaunches of its own already: those tests run by themselves.
set(tests_alone "Guide/LoginInTheMiddle")
# Those take half a minute each.
set(test_cost 25)
