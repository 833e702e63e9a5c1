# The web page's program: pomelix.js and pomelix.wasm (the content is packed beside them by the build script).
# The page's own engine parts go straight into it, so that the linker keeps their exported functions.
file(GLOB web_platform_sources CONFIGURE_DEPENDS platform/web/*.cpp)
add_executable(pomelix launch/web_main.cpp launch/web_probe.cpp ${web_platform_sources}
  launch/record/button_lookup.cpp launch/record/scene_query.cpp)
target_link_libraries(pomelix PRIVATE pomelix_game)
set(POMELIX_WEB_EXPORTS "['_main','_Java_com_quillnest_pomelix_TarnAdSDK_videoOK']")
target_link_options(pomelix PRIVATE
  -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=64MB -sFORCE_FILESYSTEM=1 -lidbfs.js
  --js-library ${CMAKE_SOURCE_DIR}/platform/web/sdl_audio_deps.js
  -sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=['pomelix_sdl_audio_deps']
  -sEXPORTED_FUNCTIONS=${POMELIX_WEB_EXPORTS}
  # The content packages (tools/web/pack-content.sh) load themselves through these.
  -sEXPORTED_RUNTIME_METHODS=['FS','cwrap','FS_createPath','FS_createDataFile','addRunDependency','removeRunDependency'])
set_target_properties(pomelix PROPERTIES SUFFIX ".js"
  LINK_DEPENDS "${CMAKE_SOURCE_DIR}/platform/web/sdl_audio_deps.js")
