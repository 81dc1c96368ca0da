add_dependencies(app_tests tarnvale)
