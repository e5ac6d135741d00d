# Copies the media from SOURCE into the program folder DEST. Files that belong to students
# (settings, statistics and their copies) are never overwritten; the shipped settings of the
# student "default" are placed only when that student has none yet.
file(GLOB media RELATIVE "${SOURCE}" "${SOURCE}/*")
foreach(name IN LISTS media)
  if(IS_DIRECTORY "${SOURCE}/${name}")
    continue()
  endif()
  if(name MATCHES "\\.(lgn|sta|tmp)$" AND EXISTS "${DEST}/${name}")
    continue()
  endif()
  file(COPY_FILE "${SOURCE}/${name}" "${DEST}/${name}" ONLY_IF_DIFFERENT)
endforeach()
