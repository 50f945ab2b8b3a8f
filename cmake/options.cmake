option(QUILLON_CHECKS "Build with library assertions, the stack protector and trapping UBSan" OFF)

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_SHARED_LIBRARY_PREFIX "")

find_program(CCACHE ccache)
if(CCACHE)
  set(launcher env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR}
      CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
  set(CMAKE_C_COMPILER_LAUNCHER ${launcher})
  set(CMAKE_CXX_COMPILER_LAUNCHER ${launcher})
endif()

if(CMAKE_SIZEOF_VOID_P EQUAL 4)
  # The x87 unit would round differently from the 64-bit build. Windows aligns a callback's stack to four bytes only.
  add_compile_options("$<$<COMPILE_LANGUAGE:C,CXX>:-msse2;-mfpmath=sse;-mincoming-stack-boundary=2>")
endif()

add_library(project_options INTERFACE)
target_include_directories(project_options INTERFACE ${PROJECT_SOURCE_DIR}/src)
target_compile_definitions(project_options INTERFACE UNICODE _UNICODE NOMINMAX WIN32_LEAN_AND_MEAN _WIN32_WINNT=0x0A00)
target_compile_options(project_options INTERFACE "$<$<COMPILE_LANGUAGE:CXX>:-Wall;-Wextra;-Werror;-fpch-preprocess>")

if(QUILLON_CHECKS)
  target_compile_definitions(project_options INTERFACE _GLIBCXX_ASSERTIONS)
  target_compile_options(project_options INTERFACE
    "$<$<COMPILE_LANGUAGE:CXX>:-fstack-protector-strong;-fsanitize=undefined;-fsanitize-undefined-trap-on-error>")
  add_link_options(-fstack-protector-strong)
endif()

add_library(windows_libraries INTERFACE)
target_link_libraries(windows_libraries INTERFACE
  comctl32 comdlg32 msimg32 ole32 oleaut32 psapi shell32 shlwapi uuid uxtheme version windowscodecs winmm)
