# Each run of scripts is a test already.
set(tests_together 0)
