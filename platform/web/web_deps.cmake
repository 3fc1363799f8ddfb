# What the web build (emcmake) has in place of the Debian packages of the native one.
set(ORCHARD_WINDOW OFF)
set(ORCHARD_BENCH OFF)
# The SQLite store has no place in a browser; the page brings its own.
set(ORCHARD_SKIP_SOURCES "platform/runtime/store\\.cpp$")
# glm is headers only, but the cross compiler must not see the rest of /usr/include.
file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/host-include)
file(CREATE_LINK /usr/include/glm ${CMAKE_BINARY_DIR}/host-include/glm SYMBOLIC)
add_library(glm::glm INTERFACE IMPORTED)
target_include_directories(glm::glm INTERFACE ${CMAKE_BINARY_DIR}/host-include)
add_library(PkgConfig::SQLITE3 INTERFACE IMPORTED)
add_library(PkgConfig::GLDEPS INTERFACE IMPORTED)
target_link_options(PkgConfig::GLDEPS INTERFACE -sUSE_WEBGL2=1 -sFULL_ES3=1 -sMIN_WEBGL_VERSION=2 -sMAX_WEBGL_VERSION=2)
