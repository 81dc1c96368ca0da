add_dependencies(bundle_tests tarnvale-check-data)

# A folder that lacks part of a bundle is named in one line, not in a mistake for each row that points into the part
# it lacks.
add_test(NAME bundle/APartialBundleIsNamedInOneLine
    COMMAND bash -c [[bundle=$(mktemp -d) && trap 'rm -rf "$bundle"' EXIT && mkdir -p "$bundle/src" &&
        cp -r "$1/bundle/src/data" "$bundle/src/" && said=$("$0" "$bundle" 2>&1); status=$? && echo "$said" &&
        [ $status = 2 ] && [ "$(wc -l <<<"$said")" = 1 ] && grep -q "no src/local/, no src/animation_config.json, no res/" <<<"$said"]]
        $<TARGET_FILE:tarnvale-check-data> ${PROJECT_SOURCE_DIR})
