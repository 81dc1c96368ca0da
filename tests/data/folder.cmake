# The committed tables are what tools/tables/ writes: the check generates into a scratch folder and names the first
# line that differs.
add_test(NAME data/TablesAgreeWithTheirGenerators
    COMMAND python3 -B ${PROJECT_SOURCE_DIR}/tools/tables/generate.py --check
    WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR})
set_tests_properties(data/TablesAgreeWithTheirGenerators PROPERTIES TIMEOUT 120)

# The generators' check names the file and line of a table out of order.
add_test(NAME data/GeneratorsCheckNamesTheLine COMMAND python3 -B ${CMAKE_CURRENT_LIST_DIR}/generate_test.py)

# ./dev texts lists our parts of the text table, what a folder may use and the ids still free.
add_test(NAME data/TextPartsListTheirFoldersAndIds COMMAND python3 -B ${CMAKE_CURRENT_LIST_DIR}/text_parts_test.py)

# The bosses of the modes read apart from each other, and each guild chapter's boss from the one before.
add_test(NAME data/BossesReadApart COMMAND python3 -B ${CMAKE_CURRENT_LIST_DIR}/bestiary_test.py)

# A stage's monsters are one family and a chapter's one or two; no two kinds of monster share a silhouette.
add_test(NAME data/MonstersComeInTroops COMMAND python3 -B ${CMAKE_CURRENT_LIST_DIR}/monsters_test.py)
