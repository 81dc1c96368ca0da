# Runs of their own, each a long test: together they would make one longer still.
set(tests_alone "Stage/SampleBattles")
# Those take ten to twenty seconds each.
set(test_cost 15)
