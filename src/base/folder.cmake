# Errors, log, signals, clock, random, text and time formats.
find_package(spdlog REQUIRED)
target_link_libraries(tarn_base PRIVATE spdlog::spdlog ${CMAKE_DL_LIBS})
