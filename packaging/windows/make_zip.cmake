# SPDX-License-Identifier: GPL-3.0-or-later
# cmake -DOUTPUT=X.zip -DSTAGE=DIR -DDATE=YYYY-MM-DD -DZIP=zip -DFILES="SOURCE|NAME|MODE;..."
#       -P make_zip.cmake
# Packs the files under their names into a zip whose bytes depend on their contents alone:
# members in the order given, each with MODE and the time SOURCE_DATE_EPOCH gives, or else
# midnight (UTC) of DATE, and no owner: Info-ZIP's zip without extra fields (-X) stores
# neither the builder's user and group nor a second time stamp.
if(DEFINED ENV{SOURCE_DATE_EPOCH})
  # string(TIMESTAMP) reads SOURCE_DATE_EPOCH in place of the clock.
  string(TIMESTAMP mtime "%Y-%m-%d %H:%M:%S UTC" UTC)
else()
  set(mtime "${DATE} 00:00:00 UTC")
endif()
file(REMOVE_RECURSE "${STAGE}")
file(MAKE_DIRECTORY "${STAGE}")
set(names "")
foreach(entry IN LISTS FILES)
  string(REPLACE "|" ";" parts "${entry}")
  list(GET parts 0 source)
  list(GET parts 1 name)
  list(GET parts 2 mode)
  if(mode STREQUAL "755")
    set(permissions OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
  else()
    set(permissions OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
  endif()
  file(COPY_FILE "${source}" "${STAGE}/${name}")
  file(CHMOD "${STAGE}/${name}" FILE_PERMISSIONS ${permissions})
  list(APPEND names "${name}")
endforeach()
file(REMOVE "${OUTPUT}")
# A zip keeps local time without a zone: in UTC it is the same time everywhere.
execute_process(
  COMMAND "${CMAKE_COMMAND}" -E env TZ=UTC touch -d "${mtime}" -- ${names}
  WORKING_DIRECTORY "${STAGE}"
  RESULT_VARIABLE result)
if(result EQUAL 0)
  execute_process(
    COMMAND "${CMAKE_COMMAND}" -E env TZ=UTC "${ZIP}" -q -X -D -9 "${OUTPUT}" -- ${names}
    WORKING_DIRECTORY "${STAGE}"
    RESULT_VARIABLE result)
endif()
if(NOT result EQUAL 0)
  message(FATAL_ERROR "cannot pack ${OUTPUT}")
endif()
