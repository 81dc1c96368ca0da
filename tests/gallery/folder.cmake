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
