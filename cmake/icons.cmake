# The base library's icons are drawn from their source when it is built, and linked in as bitmap resources.
find_package(Python3 REQUIRED)
set(icon_folder ${PROJECT_BINARY_DIR}/icons)
set(icon_inputs ${PROJECT_SOURCE_DIR}/scripts/draw_icons.py ${PROJECT_SOURCE_DIR}/data/icons/icons.txt)
add_custom_command(OUTPUT ${icon_folder}/icons.rc DEPENDS ${icon_inputs}
                   COMMAND ${Python3_EXECUTABLE} ${icon_inputs} ${icon_folder} VERBATIM)
target_sources(quillon PRIVATE ${icon_folder}/icons.rc)
