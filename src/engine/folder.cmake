tarn_use_packages(tarn_engine sdl2 SDL2_image glesv2 freetype2 pugixml nlohmann_json)
