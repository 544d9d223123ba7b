# Bakes resources/Documents into two generated resources; see the README.md there.
add_executable(bake tools/bake/main.cpp)
target_link_libraries(bake PRIVATE fmt::fmt nlohmann_json::nlohmann_json)
# For the game's limits, which need nothing else.
target_include_directories(bake PRIVATE ${PROJECT_SOURCE_DIR}/src)
set_target_properties(bake PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/tools)
# Everything waits for this program to compile, and it runs for milliseconds.
target_compile_options(bake PRIVATE -O0)

set(documents_folder ${PROJECT_SOURCE_DIR}/resources/Documents)
file(GLOB_RECURSE documents CONFIGURE_DEPENDS ${documents_folder}/*.json)
set(baked_documents
    ${PROJECT_BINARY_DIR}/resources/Configs/pelta_cache.json
    ${PROJECT_BINARY_DIR}/resources/Configs/served_documents.json)
add_custom_command(OUTPUT ${baked_documents}
    COMMAND bake ${documents_folder} ${baked_documents}
    DEPENDS bake ${documents}
    COMMENT "Baking the game's documents")
add_custom_target(documents DEPENDS ${baked_documents})
add_dependencies(fraywork_game documents)
