# Scene graph, actions, renderer, text, widgets, layouts, skeletons; knows nothing of this game (docs/engine.md).
tarn_use_packages(tarn_engine sdl2 SDL2_image libdeflate glesv2 freetype2 pugixml nlohmann_json)
