# Links the browser game: fruitweave.js + .wasm + .data (the assets, packed
# from FW_WEB_ASSETS, a folder scripts/web.sh prepares) and the page files.
set(FW_WEB_ASSETS "" CACHE PATH "asset folder to pack (made by scripts/web.sh)")
if(NOT IS_DIRECTORY "${FW_WEB_ASSETS}")
  message(FATAL_ERROR "FW_WEB_ASSETS must name the asset folder to pack")
endif()
set_target_properties(fruitweave PROPERTIES SUFFIX ".js")
file(WRITE ${CMAKE_BINARY_DIR}/web-library-funcs.json "[\"$autoResumeAudioContext\", \"$dynCall\"]")
target_link_options(fruitweave PRIVATE
  -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=64MB -sTOTAL_STACK=1MB
  -sENVIRONMENT=web -sFORCE_FILESYSTEM=1 -lidbfs.js
  -sMIN_WEBGL_VERSION=1 -sMAX_WEBGL_VERSION=2
  "-sEXPORTED_RUNTIME_METHODS=['FS','addRunDependency','removeRunDependency','ccall']"
  "-sEXPORTED_FUNCTIONS=['_main']"
  # SDL's audio resume and callbacks need these; written to a file since a
  # dollar sign does not survive the build tool's quoting.
  "-sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${CMAKE_BINARY_DIR}/web-library-funcs.json"
  --preload-file "${FW_WEB_ASSETS}@/assets")
set_property(TARGET fruitweave APPEND PROPERTY LINK_DEPENDS "${FW_WEB_ASSETS}")
