tarn_use_packages(tarn_platform libcrypto sqlite3 libzip libcurl SDL2_mixer)
