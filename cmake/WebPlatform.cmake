# The browser build (emscripten): the same library targets the desktop finds
# on the system, made from what scripts/web-deps.sh built from Debian's
# sources. Only header-only libraries are taken from the system, through a
# private include folder (the system's own include folder must never be seen).
set(FW_WEB_DEPS "" CACHE PATH "folder printed by scripts/web-deps.sh")
if(NOT EXISTS "${FW_WEB_DEPS}/prefix/lib/libSDL2.a")
  message(FATAL_ERROR "FW_WEB_DEPS must name the folder made by scripts/web-deps.sh")
endif()
set(FW_WEB_PREFIX "${FW_WEB_DEPS}/prefix")
set(FW_WEB_INCLUDE "${CMAKE_BINARY_DIR}/web-include")
file(MAKE_DIRECTORY ${FW_WEB_INCLUDE})
foreach(h nlohmann tweeny)
  if(NOT EXISTS ${FW_WEB_INCLUDE}/${h})
    file(CREATE_LINK /usr/include/${h} ${FW_WEB_INCLUDE}/${h} SYMBOLIC)
  endif()
endforeach()

add_library(PkgConfig::SDL2 INTERFACE IMPORTED)
set_target_properties(PkgConfig::SDL2 PROPERTIES
  INTERFACE_INCLUDE_DIRECTORIES "${FW_WEB_PREFIX}/include/SDL2;${FW_WEB_PREFIX}/include"
  INTERFACE_LINK_LIBRARIES "${FW_WEB_PREFIX}/lib/libSDL2.a")
add_library(PkgConfig::SDL2_MIXER INTERFACE IMPORTED)
set_target_properties(PkgConfig::SDL2_MIXER PROPERTIES
  INTERFACE_INCLUDE_DIRECTORIES "${FW_WEB_PREFIX}/include/SDL2"
  INTERFACE_LINK_LIBRARIES "${FW_WEB_PREFIX}/lib/libSDL2_mixer.a;${FW_WEB_PREFIX}/lib/libSDL2.a")
add_library(PkgConfig::GLES2 INTERFACE IMPORTED)
add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)
set_target_properties(nlohmann_json::nlohmann_json PROPERTIES INTERFACE_INCLUDE_DIRECTORIES "${FW_WEB_INCLUDE}")
add_library(Threads::Threads INTERFACE IMPORTED)
add_library(CURL::libcurl INTERFACE IMPORTED)

add_library(fw_sqlite STATIC ${FW_WEB_PREFIX}/sqlite/sqlite3.c)
target_include_directories(fw_sqlite PUBLIC ${FW_WEB_PREFIX}/sqlite)
# One thread, no extensions loaded from files, no shared memory (IDBFS has none).
target_compile_definitions(fw_sqlite PRIVATE SQLITE_THREADSAFE=0 SQLITE_OMIT_LOAD_EXTENSION SQLITE_OMIT_WAL
  SQLITE_DEFAULT_MEMSTATUS=0 SQLITE_OMIT_DEPRECATED SQLITE_DQS=0)
target_compile_options(fw_sqlite PRIVATE -Os -w)
add_library(SQLite::SQLite3 ALIAS fw_sqlite)

set(FW_WEB_COMPILE -fwasm-exceptions)
add_compile_options(${FW_WEB_COMPILE})
add_link_options(-fwasm-exceptions)
