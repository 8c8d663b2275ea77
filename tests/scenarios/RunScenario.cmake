# Runs one scenario script: qipan --headless --script SCRIPT --data-dir DATA
# OPTIONS, starting from an empty data folder when FRESH is on. Fails with
# the runner's message when the script fails.
if(FRESH)
  file(REMOVE_RECURSE ${DATA})
endif()
file(MAKE_DIRECTORY ${DATA})
execute_process(COMMAND ${QIPAN} --headless --script ${SCRIPT} --data-dir ${DATA} ${OPTIONS}
                RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "scenario ${SCRIPT} failed (exit ${result})")
endif()
