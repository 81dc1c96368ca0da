# The replay viewer.
