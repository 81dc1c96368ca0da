# Scene graph, actions, renderer, text, widgets, layouts, skeletons; knows nothing of this game (docs/engine.md).
tarn_use_packages(tarn_engine sdl2 SDL2_image libdeflate glesv2 freetype2 pugixml nlohmann_json)
# With the sanitizers and no optimisation, decoding the pictures is a good part of what a test's login costs, and
# outlining glyphs of what each screen shows; then, in every frame that a test steps through, the scene's actions,
# the skeletons' poses and the draw list. Optimised, all of it is still checked.
if(TARN_SANITIZE)
    set_source_files_properties(
        ${CMAKE_CURRENT_SOURCE_DIR}/engine/render/PngRows.cpp
        ${CMAKE_CURRENT_SOURCE_DIR}/engine/text/Font.cpp
        ${CMAKE_CURRENT_SOURCE_DIR}/engine/scene/Node.cpp
        ${CMAKE_CURRENT_SOURCE_DIR}/engine/skeleton/Skeleton.cpp
        ${CMAKE_CURRENT_SOURCE_DIR}/engine/skeleton/SkeletonData.cpp
        ${CMAKE_CURRENT_SOURCE_DIR}/engine/animation/Keyframes.cpp
        ${CMAKE_CURRENT_SOURCE_DIR}/engine/render/DrawList.cpp
        ${CMAKE_CURRENT_SOURCE_DIR}/engine/text/TextMesh.cpp
        ${CMAKE_CURRENT_SOURCE_DIR}/engine/widgets/Widget.cpp
        ${CMAKE_CURRENT_SOURCE_DIR}/engine/actions/ActionRunner.cpp
        ${CMAKE_CURRENT_SOURCE_DIR}/engine/actions/Tweens.cpp
        PROPERTIES COMPILE_OPTIONS -O2 SKIP_PRECOMPILE_HEADERS ON)
endif()
