# Everything here comes from the Debian packages in scripts/packages.txt.
find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(fmt REQUIRED)
find_package(glm REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(CLI11 REQUIRED)
pkg_check_modules(SYSTEM REQUIRED IMPORTED_TARGET
    sdl2 SDL2_ttf SDL2_image glesv2 bullet openal libcurl libcrypto zlib
    libavformat libavcodec libavutil libswscale libswresample)
pkg_check_modules(HTTPLIB REQUIRED IMPORTED_TARGET cpp-httplib libssl)

add_library(fraywork_libraries INTERFACE)
target_link_libraries(fraywork_libraries INTERFACE PkgConfig::SYSTEM fmt::fmt Threads::Threads)
target_compile_definitions(fraywork_libraries INTERFACE GLM_FORCE_CTOR_INIT)

# The fonts join the generated resources under names of our own.
function(fraywork_font name file)
    file(GLOB_RECURSE found /usr/share/fonts/${file} /usr/share/fonts-*/${file} /usr/local/share/fonts/${file})
    if(NOT found)
        message(FATAL_ERROR "The font ${file} is not installed; scripts/build installs it")
    endif()
    list(GET found 0 first)
    configure_file(${first} ${PROJECT_BINARY_DIR}/resources/Fonts/${name} COPYONLY)
endfunction()
fraywork_font(Text.otf LeagueSpartan-Bold.otf)
fraywork_font(Icons.ttf MaterialIcons-Regular.ttf)
