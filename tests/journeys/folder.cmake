# Each run of scripts is a test already.
set(tests_together 0)
# A run of up to six scripts takes a minute or more.
set(test_cost 60)
