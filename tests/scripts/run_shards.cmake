# Runs `shards` once for a script test and checks how it ended.
#   SHARDS    the binary
#   OUT       this test's folder in the build tree (emptied first; the run's
#             working folder, with data/ as documents and shots/ for shots)
#   SCRIPT    the script to play headless (omit to run ARGS alone)
#   ARGS      more arguments, separated by "|"
#   EXPECTED  the exit status that must come back
#   ERROR     a regular expression the run's stderr must match
#   LOG       a regular expression the run's output (stdout, then stderr) must match
#   FILES     "|"-separated files under OUT that must exist and not be empty
#   ABSENT    "|"-separated files under OUT that must not exist
#   CONTENT   FILE=REGEX: a file under OUT whose text must match
#   PIXELS    "|"-separated checks of saved shots, each "FILE X Y W H has|lacks RRGGBB"
#             (FILE under OUT, the rectangle in output pixels), run by PROBE
#   STDOUT    a regular expression the run's whole stdout must match
#   PLAYER_SAVE a state file put in the player's own data folder (HOME and
#             XDG_DATA_HOME point under OUT/home), which the run, given no
#             --data, must leave as it was
file(REMOVE_RECURSE "${OUT}")
file(MAKE_DIRECTORY "${OUT}")

set(args "")
set(env "")
if(DEFINED PLAYER_SAVE)
  set(save "${OUT}/home/.local/share/shards/datos.txt")
  file(MAKE_DIRECTORY "${OUT}/home/.local/share/shards")
  file(COPY_FILE "${PLAYER_SAVE}" "${save}")
  set(env ${CMAKE_COMMAND} -E env "HOME=${OUT}/home" "XDG_DATA_HOME=${OUT}/home/.local/share")
endif()
if(DEFINED SCRIPT)
  list(APPEND args --headless --script "${SCRIPT}" --shot-dir "${OUT}/shots")
  if(NOT DEFINED PLAYER_SAVE)
    list(APPEND args --data "${OUT}/data")
  endif()
endif()
if(DEFINED ARGS AND NOT ARGS STREQUAL "")
  string(REPLACE "|" ";" more "${ARGS}")
  list(APPEND args ${more})
endif()

execute_process(COMMAND ${env} "${SHARDS}" ${args}
                WORKING_DIRECTORY "${OUT}"
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
message("shards ${args}\n--- stdout\n${out}--- stderr\n${err}--- exit ${rc}")

if(NOT rc STREQUAL "${EXPECTED}")
  message(FATAL_ERROR "expected exit ${EXPECTED}, got ${rc}")
endif()
if(DEFINED ERROR AND NOT err MATCHES "${ERROR}")
  message(FATAL_ERROR "stderr does not match: ${ERROR}")
endif()
if(DEFINED LOG AND NOT "${out}${err}" MATCHES "${LOG}")
  message(FATAL_ERROR "the output does not match: ${LOG}")
endif()
if(DEFINED STDOUT AND NOT out MATCHES "${STDOUT}")
  message(FATAL_ERROR "stdout does not match: ${STDOUT}")
endif()
if(DEFINED PLAYER_SAVE)
  file(READ "${PLAYER_SAVE}" before)
  file(READ "${save}" after)
  if(NOT before STREQUAL after)
    message(FATAL_ERROR "the player's save was changed:\n${after}")
  endif()
  # The run's own folder, named on stderr, is gone.
  if(NOT err MATCHES "new empty folder ([^\n]*), removed at exit")
    message(FATAL_ERROR "the run did not say which folder it played on")
  endif()
  if(EXISTS "${CMAKE_MATCH_1}")
    message(FATAL_ERROR "the run's own folder was left behind: ${CMAKE_MATCH_1}")
  endif()
endif()
if(DEFINED FILES)
  string(REPLACE "|" ";" files "${FILES}")
  foreach(f IN LISTS files)
    if(NOT EXISTS "${OUT}/${f}")
      message(FATAL_ERROR "missing: ${OUT}/${f}")
    endif()
    file(SIZE "${OUT}/${f}" size)
    if(size EQUAL 0)
      message(FATAL_ERROR "empty: ${OUT}/${f}")
    endif()
  endforeach()
endif()
if(DEFINED ABSENT)
  string(REPLACE "|" ";" files "${ABSENT}")
  foreach(f IN LISTS files)
    if(EXISTS "${OUT}/${f}")
      message(FATAL_ERROR "must not exist: ${OUT}/${f}")
    endif()
  endforeach()
endif()
if(DEFINED CONTENT)
  string(FIND "${CONTENT}" "=" eq)
  string(SUBSTRING "${CONTENT}" 0 ${eq} name)
  math(EXPR from "${eq} + 1")
  string(SUBSTRING "${CONTENT}" ${from} -1 pattern)
  file(READ "${OUT}/${name}" text)
  if(NOT text MATCHES "${pattern}")
    message(FATAL_ERROR "${name} does not match ${pattern}:\n${text}")
  endif()
endif()
if(DEFINED PIXELS)
  string(REPLACE "|" ";" checks "${PIXELS}")
  foreach(check IN LISTS checks)
    separate_arguments(words UNIX_COMMAND "${check}")
    list(POP_FRONT words shot)
    execute_process(COMMAND "${PROBE}" "${OUT}/${shot}" ${words}
                    RESULT_VARIABLE probe ERROR_VARIABLE why)
    if(NOT probe EQUAL 0)
      message(FATAL_ERROR "pixels: ${check}\n${why}")
    endif()
  endforeach()
endif()
