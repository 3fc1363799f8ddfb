# What the web build (emcmake) has in place of the Debian packages of the native one.
set(ORCHARD_WINDOW OFF)
set(ORCHARD_BENCH OFF)
# The SQLite store has no place in a browser; the page brings its own. The page has no
# command line either, so no CLI11 table.
set(ORCHARD_SKIP_SOURCES "engine/runtime/store\\.cpp$|engine/core/cli\\.cpp$")
# Header-only libraries from Debian, without the rest of /usr/include, which the
# cross compiler must not see.
file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/host-include)
foreach(_h glm CLI nlohmann)
  if(EXISTS /usr/include/${_h})
    file(CREATE_LINK /usr/include/${_h} ${CMAKE_BINARY_DIR}/host-include/${_h} SYMBOLIC)
  endif()
endforeach()
include_directories(SYSTEM ${CMAKE_BINARY_DIR}/host-include)
add_library(glm::glm INTERFACE IMPORTED)
add_library(PkgConfig::SQLITE3 INTERFACE IMPORTED)
add_library(PkgConfig::GLDEPS INTERFACE IMPORTED)
target_link_options(PkgConfig::GLDEPS INTERFACE -sUSE_WEBGL2=1 -sFULL_ES3=1 -sMIN_WEBGL_VERSION=2 -sMAX_WEBGL_VERSION=2)
add_library(CLI11::CLI11 INTERFACE IMPORTED)
add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)
