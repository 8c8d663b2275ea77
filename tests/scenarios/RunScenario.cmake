# Runs one scenario script: qipan --headless --script SCRIPT --data-dir DATA
# OPTIONS, starting from an empty data folder when FRESH is on. Fails with
# the runner's message when the script fails. With REPEAT on, the script runs
# a second time in a fresh folder of its own and both runs must print the
# same output.
if(FRESH)
  file(REMOVE_RECURSE ${DATA})
endif()
file(MAKE_DIRECTORY ${DATA})
execute_process(COMMAND ${QIPAN} --headless --script ${SCRIPT} --data-dir ${DATA} ${OPTIONS}
                RESULT_VARIABLE result OUTPUT_VARIABLE first)
message("${first}")
if(NOT result EQUAL 0)
  message(FATAL_ERROR "scenario ${SCRIPT} failed (exit ${result})")
endif()
if(REPEAT)
  set(again ${DATA}-again)
  file(REMOVE_RECURSE ${again})
  file(MAKE_DIRECTORY ${again})
  execute_process(COMMAND ${QIPAN} --headless --script ${SCRIPT} --data-dir ${again} ${OPTIONS}
                  RESULT_VARIABLE result OUTPUT_VARIABLE second)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "scenario ${SCRIPT} failed on its second run (exit ${result})")
  endif()
  if(NOT first STREQUAL second)
    message(FATAL_ERROR "scenario ${SCRIPT}: the second run printed something else:\n${second}")
  endif()
endif()
