# Icons are drawn from their source at build time, and linked in as bitmap resources.
find_package(Python3 REQUIRED)

function(quillon_icons target source kind)
  set(folder ${PROJECT_BINARY_DIR}/icons/${kind})
  set(inputs ${PROJECT_SOURCE_DIR}/scripts/draw_icons.py ${PROJECT_SOURCE_DIR}/data/icons/${source})
  add_custom_command(OUTPUT ${folder}/icons.rc DEPENDS ${inputs}
                     COMMAND ${Python3_EXECUTABLE} ${inputs} ${folder} ${kind} VERBATIM)
  quillon_resources(${target} ${folder}/icons.rc)
endfunction()

quillon_icons(quillon icons.txt library)
quillon_icons(addin_objects add_in_pictures.txt plain)
