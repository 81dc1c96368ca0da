# What is baked is read back with the libraries that the client uses.
tarn_use_packages(bake_tests SDL2_image SDL2_mixer)
