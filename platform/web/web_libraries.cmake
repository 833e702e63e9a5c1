# The web build's libraries, as tools/web/build-deps.sh installs them into its prefix: static, without threads.
find_package(SDL2 CONFIG REQUIRED)
find_package(SDL2_image CONFIG REQUIRED)
find_package(SDL2_mixer CONFIG REQUIRED)
find_package(pugixml CONFIG REQUIRED)
find_package(zstd CONFIG REQUIRED)
find_package(ZLIB REQUIRED)
find_package(PNG REQUIRED)
find_package(JPEG REQUIRED)
find_package(WebP CONFIG REQUIRED)
find_path(FAST_FLOAT_INCLUDE_DIR fast_float/fast_float.h REQUIRED)
include_directories(${FAST_FLOAT_INCLUDE_DIR})
set(POMELIX_LIBRARIES SDL2::SDL2-static SDL2_image::SDL2_image-static SDL2_mixer::SDL2_mixer-static
    pugixml::pugixml zstd::libzstd_static PNG::PNG JPEG::JPEG WebP::webp ZLIB::ZLIB)
# Our readers throw and catch inside; without this emscripten compiles the catch away.
add_compile_options(-fexceptions)
add_link_options(-fexceptions)
