# main, Client (owns every service, in order), Features (what features keep running), MyApp: the one place that
# knows every feature.
tarn_program(tarnvale core SOURCES app/main.cpp LIBRARIES tarn_app)
target_link_options(tarnvale PRIVATE -rdynamic) # so that an error's trace has names in it
