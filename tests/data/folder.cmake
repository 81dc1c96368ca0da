# The committed tables are what tools/tables/ writes: the check generates into a scratch folder and names the first
# line that differs.
add_test(NAME data/TablesAgreeWithTheirGenerators
    COMMAND python3 -B ${PROJECT_SOURCE_DIR}/tools/tables/generate.py --check
    WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR})
set_tests_properties(data/TablesAgreeWithTheirGenerators PROPERTIES TIMEOUT 120)
