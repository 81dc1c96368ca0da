# A mistyped entry renders nothing, not even an empty contact sheet.
add_test(NAME gallery/AMistypedNameRendersNothing
    COMMAND bash -c [[out=$(mktemp -d) && trap 'rm -rf "$out"' EXIT && ! "$0" --out "$out/pictures" UIBag NoSuchEntry &&
        [ ! -e "$out/pictures" ] || { echo "it rendered into $out/pictures"; exit 1; }]] $<TARGET_FILE:tarnvale-gallery>)
# A test of the gallery's checks plays a run of entries at one size, which takes a few minutes on a busy machine.
set(test_timeout 1800)

# Each run of entries is a test already.
set(tests_together 0)
# A run of entries takes a minute or two: started first, it does not end the whole run.
set(test_cost 80)
# The reading of which screen opens which scans every source, which the sanitizers' build runs slowly unoptimised.
if(TARN_SANITIZE)
    set_source_files_properties(${PROJECT_SOURCE_DIR}/tests/gallery/Openings.cpp
        PROPERTIES COMPILE_OPTIONS -O2 SKIP_PRECOMPILE_HEADERS ON)
endif()
