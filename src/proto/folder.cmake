# The messages and their ids (docs/protocol.md).

# The .proto files become C++ in the build folder, where "proto/item.pb.h" and "proto/msg.h" are found.
find_package(Protobuf REQUIRED)

set(generator ${PROJECT_SOURCE_DIR}/scripts/generate-messages)
set(generated ${CMAKE_BINARY_DIR}/generated)
file(GLOB schemas CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/*.proto)

set(packages ${schemas})
list(FILTER packages EXCLUDE REGEX "/msg\\.proto$")
list(TRANSFORM packages REPLACE "^.*/(.*)\\.proto$" "${generated}/proto/\\1")
list(TRANSFORM packages APPEND .pb.cc OUTPUT_VARIABLE generated_sources)
list(TRANSFORM packages APPEND .pb.h OUTPUT_VARIABLE generated_headers)
list(APPEND generated_headers ${generated}/proto/msg.h ${generated}/proto/msg.inc)

add_custom_command(
    OUTPUT ${generated_sources} ${generated_headers}
    COMMAND ${generator} ${Protobuf_PROTOC_EXECUTABLE} ${generated}
    DEPENDS ${generator} ${schemas}
    COMMENT "Generating the messages"
    VERBATIM)

# Generated code is not ours to warn about, and checking it for undefined behaviour would slow every build and link.
set_source_files_properties(${generated_sources} PROPERTIES COMPILE_OPTIONS "-w;-g0;-fno-sanitize=undefined")
target_sources(tarn_proto PRIVATE ${generated_sources} ${generated_headers})
target_include_directories(tarn_proto SYSTEM PUBLIC ${generated})
target_link_libraries(tarn_proto PUBLIC protobuf::libprotobuf)
