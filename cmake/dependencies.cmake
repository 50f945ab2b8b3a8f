# scripts/setup.sh puts the sources into the cache; name other folders here if you have them from elsewhere.
if(DEFINED ENV{XDG_CACHE_HOME})
  set(cache $ENV{XDG_CACHE_HOME}/quillon)
else()
  set(cache $ENV{HOME}/.cache/quillon)
endif()
set(QUILLON_SQLITE_DIR ${cache}/sqlite CACHE PATH "Folder with sqlite3.c and sqlite3.h")
set(QUILLON_JSONCPP_DIR ${cache}/jsoncpp CACHE PATH "Source tree of jsoncpp")
set(QUILLON_GOOGLETEST_DIR /usr/src/googletest CACHE PATH "Source tree of GoogleTest")

foreach(file IN ITEMS ${QUILLON_SQLITE_DIR}/sqlite3.c ${QUILLON_JSONCPP_DIR}/include/json/json.h)
  if(NOT EXISTS ${file})
    message(FATAL_ERROR "${file} is missing. Run scripts/setup.sh, or set QUILLON_SQLITE_DIR and QUILLON_JSONCPP_DIR.")
  endif()
endforeach()

add_library(sqlite_headers INTERFACE)
target_include_directories(sqlite_headers SYSTEM INTERFACE ${QUILLON_SQLITE_DIR})

# Compiled once: for sqlite3.dll, which the add-in loads, and as the development host's own static copy.
add_library(sqlite_objects OBJECT ${QUILLON_SQLITE_DIR}/sqlite3.c)
target_compile_definitions(sqlite_objects PRIVATE SQLITE_OMIT_LOAD_EXTENSION SQLITE_DEFAULT_MEMSTATUS=0)
target_compile_options(sqlite_objects PRIVATE -O2 -w)
add_library(sqlite STATIC $<TARGET_OBJECTS:sqlite_objects>)
target_link_libraries(sqlite PUBLIC sqlite_headers)

file(GLOB jsoncpp_sources ${QUILLON_JSONCPP_DIR}/src/lib_json/*.cpp)
add_library(jsoncpp STATIC ${jsoncpp_sources})
target_include_directories(jsoncpp SYSTEM PUBLIC ${QUILLON_JSONCPP_DIR}/include)

find_library(QUILLON_ZLIB_LIBRARY libz.a REQUIRED)
add_library(zlib INTERFACE)
target_link_libraries(zlib INTERFACE ${QUILLON_ZLIB_LIBRARY})
