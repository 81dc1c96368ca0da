target_sources(localserver_tests PRIVATE
    ${PROJECT_SOURCE_DIR}/src/cache/LoginBurst.cpp ${PROJECT_SOURCE_DIR}/tools/drive/LocalServerProcess.cpp)
add_dependencies(localserver_tests tarnvale-server)
