# The checks of widget names and text ids read every source with regular expressions, which the sanitizers' build
# runs a few times slower unoptimised than all the rest of the folder: optimised, they are still checked.
if(TARN_SANITIZE)
    set_source_files_properties(${PROJECT_SOURCE_DIR}/tests/screens/WidgetNames.cpp
        ${PROJECT_SOURCE_DIR}/tests/screens/TextParts.cpp PROPERTIES COMPILE_OPTIONS -O2 SKIP_PRECOMPILE_HEADERS ON)
endif()
