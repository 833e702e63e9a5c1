# The web page's program: pomelix.js and pomelix.wasm, with the content packed beside them as pomelix.data.
add_executable(pomelix launch/web_main.cpp)
target_link_libraries(pomelix PRIVATE pomelix_game)
set(POMELIX_WEB_EXPORTS "['_main','_pomelix_web_back','_Java_com_quillnest_pomelix_TarnAdSDK_videoOK']")
target_link_options(pomelix PRIVATE
  -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=64MB -sFORCE_FILESYSTEM=1 -lidbfs.js
  -sEXPORTED_FUNCTIONS=${POMELIX_WEB_EXPORTS} -sEXPORTED_RUNTIME_METHODS=['FS']
  --preload-file ${POMELIX_CONTENT_DIR}@/content --exclude-file *.cpp --exclude-file *.h
  --exclude-file *.md --exclude-file *.py)
set_target_properties(pomelix PROPERTIES SUFFIX ".js"
  LINK_DEPENDS "${POMELIX_CONTENT_DIR}/manifest")
