add_dependencies(runtime_tests art)
