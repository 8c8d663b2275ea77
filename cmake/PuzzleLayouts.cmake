# The puzzle layouts: assets/Levels/<chapter>/<level>.json (Gomoku) and
# assets/CnLevels/<chapter>/<level>.json (Chinese chess), written by
# tools/puzzles (qipan-puzzles) and checked by tests/data. They reach the
# runtime assets folder under the same names, which the asset store reads
# as "Levels/<chapter>/<level>" and "CnLevels/<chapter>/<level>".
#
# qipan_puzzle_layouts(<asset list variable>) takes the layouts out of the
# general copy list and copies them with their own target.
function(qipan_puzzle_layouts list_var)
  set(assets ${${list_var}})
  set(layouts ${assets})
  list(FILTER layouts INCLUDE REGEX "^(Levels|CnLevels)/[0-9]+/[0-9]+\\.json$")
  list(FILTER assets EXCLUDE REGEX "^(Levels|CnLevels)/")
  set(outputs)
  foreach(layout IN LISTS layouts)
    set(output ${QIPAN_ASSETS_DIR}/${layout})
    add_custom_command(
      OUTPUT ${output}
      COMMAND ${CMAKE_COMMAND} -E copy_if_different ${CMAKE_CURRENT_SOURCE_DIR}/${layout} ${output}
      DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${layout}
      VERBATIM)
    list(APPEND outputs ${output})
  endforeach()
  add_custom_target(qipan_puzzle_layouts ALL DEPENDS ${outputs})
  set(${list_var} ${assets} PARENT_SCOPE)
endfunction()
