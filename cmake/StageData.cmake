# Staging of the game's data into the build: everything under data/ but LowTable/ is
# copied to ${PROJECT_BINARY_DIR}/data, and a copy of data/LowTable/ is encrypted by the
# csv-encryptor into ${PROJECT_BINARY_DIR}/data/Table/ (the plain sources stay in the
# repository). Re-runs when any file under data/ changes.
#
# Configure mode:  velmora_stage_data(TOOL <encryptor target>) defines the target
#                  velmora_data (built by default); programs that read the staged data
#                  add_dependencies(<target> velmora_data).
# Script mode:     cmake -DSRC=... -DDST=... -DWORK=... -DTOOL=... -DSETTINGS=... -P StageData.cmake

if(CMAKE_SCRIPT_MODE_FILE)
  file(MAKE_DIRECTORY ${DST})
  file(GLOB entries RELATIVE ${SRC} ${SRC}/*)
  foreach(e IN LISTS entries)
    if(NOT e STREQUAL "LowTable")
      file(COPY ${SRC}/${e} DESTINATION ${DST})
    endif()
  endforeach()
  file(REMOVE_RECURSE ${WORK}/LowTable ${DST}/Table)
  if(EXISTS ${SRC}/LowTable)
    file(MAKE_DIRECTORY ${WORK})
    file(COPY ${SRC}/LowTable DESTINATION ${WORK})
    execute_process(
      COMMAND ${TOOL} --settings ${SETTINGS} --source ${WORK}/LowTable --output ${DST}/Table
              --output-name "velmora - {}_data"
      RESULT_VARIABLE rc)
    if(NOT rc EQUAL 0)
      message(FATAL_ERROR "csv-encryptor failed (${rc}): the master tables are not staged")
    endif()
  endif()
  file(TOUCH ${STAMP})
  return()
endif()

function(velmora_stage_data)
  cmake_parse_arguments(ARG "" "TOOL" "" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/data/*)
  set(stamp ${PROJECT_BINARY_DIR}/stage/data.stamp)
  add_custom_command(
    OUTPUT ${stamp}
    COMMAND ${CMAKE_COMMAND}
      -DSRC=${PROJECT_SOURCE_DIR}/data
      -DDST=${PROJECT_BINARY_DIR}/data
      -DWORK=${PROJECT_BINARY_DIR}/stage
      -DTOOL=$<TARGET_FILE:${ARG_TOOL}>
      -DSETTINGS=${PROJECT_SOURCE_DIR}/data/settings.json
      -DSTAMP=${stamp}
      -P ${PROJECT_SOURCE_DIR}/cmake/StageData.cmake
    DEPENDS ${sources} ${ARG_TOOL} ${PROJECT_SOURCE_DIR}/cmake/StageData.cmake
    COMMENT "Staging data/ and encrypting the master tables"
    VERBATIM)
  add_custom_target(velmora_data ALL DEPENDS ${stamp})
endfunction()
