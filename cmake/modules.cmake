# An installation as it would stand on a Windows machine.
set(QUILLON_STAGE ${PROJECT_BINARY_DIR}/stage)

# quillon_precompile(name header...): one precompiled header for all targets that follow in this folder and below.
function(quillon_precompile name)
  file(CONFIGURE OUTPUT ${name}.cpp CONTENT "")
  add_library(${name} OBJECT ${CMAKE_CURRENT_BINARY_DIR}/${name}.cpp)
  target_link_libraries(${name} PRIVATE project_options)
  target_precompile_headers(${name} PRIVATE <algorithm> <array> <functional> <map> <memory> <optional> <set> <span>
    <string> <string_view> <unordered_map> <vector> <platform/rtl/win32.h> ${ARGN})
  set(QUILLON_PRECOMPILED ${name} PARENT_SCOPE)
endfunction()
quillon_precompile(product_headers)

# quillon_sources(target folder... [EXCEPT file...]): builds the target from all sources below the folders.
function(quillon_sources target)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" EXCEPT)
  set(sources)
  foreach(folder IN LISTS arg_UNPARSED_ARGUMENTS)
    cmake_path(ABSOLUTE_PATH folder NORMALIZE)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} ${folder}/*.cpp ${folder}/*.rc)
    list(APPEND sources ${found})
  endforeach()
  list(REMOVE_ITEM sources "" ${arg_EXCEPT})
  if(NOT sources)
    file(CONFIGURE OUTPUT ${target}_empty.cpp CONTENT "")
    set(sources ${CMAKE_CURRENT_BINARY_DIR}/${target}_empty.cpp)
  endif()
  target_sources(${target} PRIVATE ${sources})
  target_link_libraries(${target} PRIVATE project_options)
  target_precompile_headers(${target} REUSE_FROM ${QUILLON_PRECOMPILED})
endfunction()

# quillon_stage(target folder): puts the program or DLL into that folder of the installation.
function(quillon_stage target folder)
  set_target_properties(${target} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${QUILLON_STAGE}/${folder})
endfunction()
