# What an installation holds besides our own binaries.
set(staged_files)

# stage_file(file path): copies the file to that path in the installation.
macro(stage_file file path)
  set(copy ${QUILLON_STAGE}/${path})
  add_custom_command(OUTPUT ${copy} DEPENDS ${file} COMMAND ${CMAKE_COMMAND} -E copy ${file} ${copy} VERBATIM)
  list(APPEND staged_files ${copy})
endmacro()

# stage_files(folder pattern...): the same for all matching files, under their own names.
macro(stage_files folder)
  file(GLOB files CONFIGURE_DEPENDS ${ARGN})
  foreach(file IN LISTS files)
    cmake_path(GET file FILENAME name)
    stage_file(${file} ${folder}/${name})
  endforeach()
endmacro()

# stage_documents(code name...): the documents of one language, under each name that "Language.ini" may give it.
macro(stage_documents code)
  set(docs ${PROJECT_SOURCE_DIR}/data/docs)
  foreach(name IN ITEMS ${code} ${ARGN})
    stage_file(${docs}/Readme_${code}.rtf AddIns/Quillon/Docs/Readme_${name}.rtf)
    stage_file(${docs}/Help_${code}.html AddIns/Quillon/Docs/Help_${name}/HTML/Help_${name}.html)
  endforeach()
endmacro()

stage_documents(de German)
stage_documents(en English en_GB)
stage_files(AddIns/Quillon data/CXLOCALIZATION.ini data/Support.ini)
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

# Tester files are made from the one list of their columns.
find_package(Python3 REQUIRED)
macro(stage_tester_file kind path)
  set(script ${PROJECT_SOURCE_DIR}/scripts/make_tester_file.py)
  add_custom_command(OUTPUT ${QUILLON_STAGE}/${path} DEPENDS ${script} src/exchange/tester/columns.h
                     COMMAND ${Python3_EXECUTABLE} ${script} ${kind} ${QUILLON_STAGE}/${path} VERBATIM)
  list(APPEND staged_files ${QUILLON_STAGE}/${path})
endmacro()
stage_tester_file(empty AddIns/Quillon/empty.sqlite3)
stage_tester_file(sample Samples/sample.sqlite3)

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
