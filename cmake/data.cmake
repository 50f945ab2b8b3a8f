# What an installation holds besides our own binaries.
set(staged_files)

# stage_files(folder pattern...): copies the matching files into that folder of the installation.
macro(stage_files folder)
  file(GLOB files CONFIGURE_DEPENDS ${ARGN})
  foreach(file IN LISTS files)
    cmake_path(GET file FILENAME name)
    set(copy ${QUILLON_STAGE}/${folder}/${name})
    add_custom_command(OUTPUT ${copy} DEPENDS ${file} COMMAND ${CMAKE_COMMAND} -E copy ${file} ${copy} VERBATIM)
    list(APPEND staged_files ${copy})
  endforeach()
endmacro()

stage_files(ProgramData/IDS data/texts/library/*.ids)
stage_files(AddIns/Quillon/Data/IDS data/texts/addin/*.ids)
file(MAKE_DIRECTORY ${QUILLON_STAGE}/ProgramData/IDS)

# These texts are read by the Windows profile functions, which know UTF-16 but not UTF-8.
foreach(language IN ITEMS de en)
  set(file ${PROJECT_SOURCE_DIR}/data/texts/windows/WIN_Error_${language}.ids)
  set(copy ${QUILLON_STAGE}/ProgramData/IDS/WIN_Error_${language}.ids)
  add_custom_command(OUTPUT ${copy} DEPENDS ${file} COMMAND iconv -f UTF-8 -t UTF-16 -o ${copy} ${file} VERBATIM)
  list(APPEND staged_files ${copy})
endforeach()

# The C++ run-time is shared as DLLs, so that exceptions cross modules.
set(runtime libstdc++-6.dll libwinpthread-1.dll)
if(CMAKE_SIZEOF_VOID_P EQUAL 4)
  list(APPEND runtime libgcc_s_dw2-1.dll)
else()
  list(APPEND runtime libgcc_s_seh-1.dll)
endif()
if(QUILLON_CHECKS)
  list(APPEND runtime libssp-0.dll)
endif()
foreach(name IN LISTS runtime)
  execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${name}
                  OUTPUT_VARIABLE file OUTPUT_STRIP_TRAILING_WHITESPACE)
  set(copy ${QUILLON_STAGE}/Bin/${name})
  add_custom_command(OUTPUT ${copy} DEPENDS ${file} COMMAND ${CMAKE_STRIP} -o ${copy} ${file} VERBATIM)
  list(APPEND staged_files ${copy})
endforeach()
file(MAKE_DIRECTORY ${QUILLON_STAGE}/Bin)

add_custom_target(staged_data ALL DEPENDS ${staged_files})
