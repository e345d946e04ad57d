# The resources of the test program, and a second module (a shared library) with resources of
# the same names, so the tests can tell that each module keeps its own table.

add_library(resource_test_module SHARED ${CMAKE_CURRENT_LIST_DIR}/module/ResourceTestModule.cpp)
add_resources(resource_test_module
  BITMAP MAINICON ${CMAKE_CURRENT_LIST_DIR}/data/library_icon.bmp
  STRINGTABLE ${CMAKE_CURRENT_LIST_DIR}/data/library_strings.str)

add_resources(platform_tests
  BITMAP MainIcon ${CMAKE_CURRENT_LIST_DIR}/data/main_icon.bmp
  RCDATA TTESTFORM ${CMAKE_CURRENT_LIST_DIR}/data/TestForm.form
  RCDATA TDESIGNEDFORM ${PROJECT_SOURCE_DIR}/platform/vcl/tests/data/DesignedForm.form
  RCDATA TBROKENFORM ${PROJECT_SOURCE_DIR}/platform/vcl/tests/data/BrokenForm.form
  RCDATA TSHOWNFORM ${PROJECT_SOURCE_DIR}/platform/vcl/tests/data/ShownForm.form
  RCDATA GALLERYFORM ${PROJECT_SOURCE_DIR}/platform/examples/gallery/Gallery.form
  ICON MAINICON ${CMAKE_CURRENT_LIST_DIR}/data/main_icon.bmp
  STRINGTABLE ${CMAKE_CURRENT_LIST_DIR}/data/main_strings.str)
target_link_libraries(platform_tests PRIVATE resource_test_module)

# The tests also run the resource compiler on faulty input.
target_compile_definitions(platform_tests PRIVATE
                           RESOURCE_COMPILER="$<TARGET_FILE:resource_compiler>")
