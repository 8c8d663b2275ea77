# The configuration tables: every tables/<Resource>.json is written by
# qipan-tables as the table resource Config/<Resource> of the runtime assets
# folder.
file(GLOB table_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/*.json)

set(table_outputs)
foreach(source IN LISTS table_sources)
  get_filename_component(resource ${source} NAME_WE)
  set(output ${QIPAN_ASSETS_DIR}/Config/${resource})
  add_custom_command(
    OUTPUT ${output}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${QIPAN_ASSETS_DIR}/Config
    COMMAND qipan-tables build ${source} ${output}
    DEPENDS ${source} qipan-tables
    COMMENT "Writing table Config/${resource}"
    VERBATIM)
  list(APPEND table_outputs ${output})
endforeach()

add_custom_target(qipan_tables ALL DEPENDS ${table_outputs})
