# Each run of scripts is a test already.
set(tests_together 0)
# A run of scripts takes half a minute or more.
set(test_cost 40)
