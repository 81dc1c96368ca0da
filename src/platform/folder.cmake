# Files, cipher, zip, key-value store, socket, HTTP, downloader, sound, native shell (docs/platform.md).
tarn_use_packages(tarn_platform libcrypto sqlite3 libzip libcurl SDL2_mixer)
