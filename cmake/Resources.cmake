# Resources of a module (an executable or a shared library), embedded at build time:
#
#   add_resources(TARGET
#     BITMAP MAINICON res/main.bmp
#     RCDATA TCALCFORM Calc.form
#     STRINGTABLE res/texts.str)
#
# Each entry is a type (BITMAP, ICON, CURSOR, RCDATA) with a name and a file, or STRINGTABLE with
# a file in the string-table source form (platform/core/StringTableSource.h). Relative paths are
# taken from the current source directory. The files are compiled into a source of the target
# that registers them in the module's own table, found through HInstance() in the module's code.
# Call it once per module, in the directory that creates the target.

add_executable(resource_compiler ${CMAKE_CURRENT_LIST_DIR}/resource_compiler.cpp)
target_link_libraries(resource_compiler PRIVATE platform_core)

function(add_resources TARGET)
  get_target_property(type ${TARGET} TYPE)
  if(NOT type MATCHES "^(EXECUTABLE|SHARED_LIBRARY|MODULE_LIBRARY)$")
    message(FATAL_ERROR "add_resources: ${TARGET} is a ${type}; resources belong to a module "
                        "(an executable or a shared library)")
  endif()
  get_target_property(done ${TARGET} HAS_RESOURCES)
  if(done)
    message(FATAL_ERROR "add_resources: ${TARGET} has its resources already; "
                        "give them all in one call")
  endif()
  set_target_properties(${TARGET} PROPERTIES HAS_RESOURCES ON)

  set(args)
  set(files)
  set(expect KIND)
  foreach(word ${ARGN})
    if(expect STREQUAL "KIND")
      list(APPEND args ${word})
      if(word STREQUAL "STRINGTABLE")
        set(expect FILE)
      elseif(word MATCHES "^(BITMAP|ICON|CURSOR|RCDATA)$")
        set(expect NAME)
      else()
        message(FATAL_ERROR "add_resources: unknown resource type '${word}'")
      endif()
    elseif(expect STREQUAL "NAME")
      list(APPEND args ${word})
      set(expect FILE)
    else()
      cmake_path(ABSOLUTE_PATH word BASE_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR} OUTPUT_VARIABLE file)
      list(APPEND args ${file})
      list(APPEND files ${file})
      set(expect KIND)
    endif()
  endforeach()
  if(NOT expect STREQUAL "KIND")
    message(FATAL_ERROR "add_resources: the last entry of ${TARGET} is incomplete")
  endif()

  set(output ${CMAKE_CURRENT_BINARY_DIR}/${TARGET}_resources.cpp)
  add_custom_command(OUTPUT ${output}
    COMMAND resource_compiler ${output} ${args}
    DEPENDS resource_compiler ${files}
    COMMENT "Embedding the resources of ${TARGET}"
    VERBATIM)
  target_sources(${TARGET} PRIVATE ${output})
  target_link_libraries(${TARGET} PRIVATE platform_core)
endfunction()
