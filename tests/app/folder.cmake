add_dependencies(app_tests tarnvale)

# The folder order's check names the file and line of each include out of order, and of a feature that builds on
# itself.
add_test(NAME app/CheckLayersNamesEachMistake COMMAND python3 -B ${CMAKE_CURRENT_SOURCE_DIR}/app/check_layers_test.py)
