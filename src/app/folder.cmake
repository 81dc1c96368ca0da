tarn_program(tarnvale core SOURCES app/main.cpp LIBRARIES tarn_app)
target_link_options(tarnvale PRIVATE -rdynamic) # so that an error's trace has names in it
