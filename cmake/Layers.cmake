# One library target per layer: the sources of a layer are the .cpp files of its folder (tests/
# excluded), so adding a file to a layer needs no edit here. Layers are shared libraries, so that a
# program and the packages it loads share one class registry, one window system and one screen,
# and so that a class that only registers itself is never dropped by the linker.
# In a folder that names an INSTALL_PACKAGE the layer is installed too (cmake/Install.cmake), all
# its headers but the INTERNAL_HEADERS that only its own sources and tests include.
# A large layer groups its files in SUBDIRS, one concern each; their .cpp files join the library
# and their headers are installed at their own paths.
function(add_layer NAME)
  cmake_parse_arguments(ARG "" "" "PUBLIC_DEPS;PRIVATE_DEPS;INTERNAL_HEADERS;SUBDIRS" ${ARGN})
  set(dirs ${CMAKE_CURRENT_SOURCE_DIR})
  foreach(subdir ${ARG_SUBDIRS})
    list(APPEND dirs ${CMAKE_CURRENT_SOURCE_DIR}/${subdir})
  endforeach()
  set(sources)
  foreach(dir ${dirs})
    file(GLOB found CONFIGURE_DEPENDS ${dir}/*.cpp)
    list(APPEND sources ${found})
  endforeach()
  add_library(${NAME} SHARED ${sources})
  target_include_directories(${NAME} PUBLIC $<BUILD_INTERFACE:${PROJECT_SOURCE_DIR}>)
  target_link_libraries(${NAME} PUBLIC ${ARG_PUBLIC_DEPS} PRIVATE ${ARG_PRIVATE_DEPS})
  if(INSTALL_PACKAGE)
    install_library(${NAME} DIRS ${dirs} INTERNAL_HEADERS ${ARG_INTERNAL_HEADERS})
  endif()
endfunction()

# A library built on the platform from the .cpp files of several folders (a package such as
# Kellib, whose units live in folders of their own but ship as one shared library).
function(add_package_library NAME)
  cmake_parse_arguments(ARG "" "" "DIRS" ${ARGN})
  set(sources)
  foreach(dir ${ARG_DIRS})
    file(GLOB found CONFIGURE_DEPENDS ${dir}/*.cpp)
    list(APPEND sources ${found})
  endforeach()
  add_library(${NAME} SHARED ${sources})
  target_include_directories(${NAME} PUBLIC $<BUILD_INTERFACE:${PROJECT_SOURCE_DIR}>)
  target_link_libraries(${NAME} PUBLIC ${PLATFORM_LIBRARIES})
endfunction()

# One test executable per library, gathered from the tests/ folders under the given directories.
function(add_layer_tests NAME)
  cmake_parse_arguments(ARG "" "" "DIRS;LIBS" ${ARGN})
  set(sources)
  foreach(dir ${ARG_DIRS})
    file(GLOB found CONFIGURE_DEPENDS ${dir}/tests/*.cpp)
    list(APPEND sources ${found})
  endforeach()
  add_executable(${NAME} ${sources})
  target_link_libraries(${NAME} PRIVATE ${ARG_LIBS} GTest::gtest GTest::gmock GTest::gtest_main)
  target_compile_definitions(${NAME} PRIVATE TEST_SOURCE_DIR="${PROJECT_SOURCE_DIR}"
                                             SHARED_DIR="${PROJECT_SOURCE_DIR}/../shared")
  gtest_discover_tests(${NAME} DISCOVERY_TIMEOUT 60
                       PROPERTIES ENVIRONMENT "KELLIB_BACKEND=headless")
endfunction()
