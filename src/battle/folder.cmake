# The battle screen and its modes, lineups, records, the stage, results (docs/battle.md, lineup.md, battle-records.md, stage.md).
# With the sanitizers and no optimisation, placing the floating numbers was most of what a battle's frames cost in the
# tests that play them through. Optimised, it is still checked.
if(TARN_SANITIZE)
    set_source_files_properties(
        ${CMAKE_CURRENT_SOURCE_DIR}/battle/stage/Floats.cpp
        ${CMAKE_CURRENT_SOURCE_DIR}/battle/stage/FloatPaths.cpp
        ${CMAKE_CURRENT_SOURCE_DIR}/battle/stage/HeroHits.cpp
        PROPERTIES COMPILE_OPTIONS -O2 SKIP_PRECOMPILE_HEADERS ON)
endif()
