add_dependencies(app_tests tarnvale)

# The folder order's check names the file and line of each include out of order, and of a feature that builds on
# itself.
add_test(NAME app/CheckLayersNamesEachMistake COMMAND python3 -B ${CMAKE_CURRENT_LIST_DIR}/check_layers_test.py)

# ./test FOLDER runs the ctest file of that folder's build folder, which loads no other folder's program: one left
# stale by a merge, planted here, stops only a run of every folder.
add_test(NAME app/OneFolderLoadsNoOtherProgram
    COMMAND python3 -B ${CMAKE_CURRENT_LIST_DIR}/one_folder_test.py ${CMAKE_CTEST_COMMAND} ${PROJECT_BINARY_DIR}/tests
        ${CMAKE_RUNTIME_OUTPUT_DIRECTORY})
