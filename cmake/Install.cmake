# Installing the libraries for programs built outside this tree.
#
# A folder names the package its libraries belong to with INSTALL_PACKAGE (a directory variable,
# so its subfolders inherit it); add_layer then installs each layer of that folder into the
# package through install_library: the shared library, and its headers under include/ at their
# repository paths. Headers that only the library's own sources and tests use are named in
# INTERNAL_HEADERS and stay behind. Once all its libraries exist, install_package writes the
# package: CMake targets in the Kel:: namespace with a config and version file under
# lib/cmake/<Name>/ (and the same for the build tree, through export()), and a pkg-config file.

include(GNUInstallDirs)
include(CMakePackageConfigHelpers)

set(KEL_NAMESPACE Kel::)
set(KEL_PACKAGE_TEMPLATES ${CMAKE_CURRENT_LIST_DIR}/package)

# Programs installed to bin/ find the libraries in the lib folder beside it.
set(CMAKE_INSTALL_RPATH "$ORIGIN/../${CMAKE_INSTALL_LIBDIR}")

# Looks up pkg-config modules for a layer (an IMPORTED_TARGET PkgConfig::<PREFIX>, visible to the
# whole build) and records them as private requirements of the folder's package.
macro(find_layer_modules PREFIX)
  pkg_check_modules(${PREFIX} REQUIRED IMPORTED_TARGET GLOBAL ${ARGN})
  if(INSTALL_PACKAGE)
    set_property(GLOBAL APPEND PROPERTY ${INSTALL_PACKAGE}_MODULES ${ARGN})
  endif()
endmacro()

# install_library(NAME [DIRS folder...] [INTERNAL_HEADERS header...])
#   DIRS              the folders whose headers the library's users include (the current one when
#                     none are given); each goes to include/ at its repository path
#   INTERNAL_HEADERS  headers of those folders to leave out, relative to the current folder
function(install_library NAME)
  cmake_parse_arguments(ARG "" "" "DIRS;INTERNAL_HEADERS" ${ARGN})
  if(NOT ARG_DIRS)
    set(ARG_DIRS ${CMAKE_CURRENT_SOURCE_DIR})
  endif()
  # Before 1.0 a minor version may change the binary interface, so it is part of the soname.
  set_target_properties(${NAME} PROPERTIES
    VERSION ${PROJECT_VERSION}
    SOVERSION ${PROJECT_VERSION_MAJOR}.${PROJECT_VERSION_MINOR}
    INSTALL_RPATH "$ORIGIN")
  install(TARGETS ${NAME} EXPORT ${INSTALL_PACKAGE}Targets
    LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}
    INCLUDES DESTINATION ${CMAKE_INSTALL_INCLUDEDIR})

  set(internal ${ARG_INTERNAL_HEADERS})
  foreach(dir ${ARG_DIRS})
    file(GLOB headers RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} CONFIGURE_DEPENDS ${dir}/*.h)
    foreach(header ${headers})
      if(header IN_LIST internal)
        list(REMOVE_ITEM internal ${header})
        list(REMOVE_ITEM headers ${header})
      endif()
    endforeach()
    file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR} ${dir})
    install(FILES ${headers} DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/${folder})
  endforeach()
  if(internal)
    message(FATAL_ERROR "install_library: ${NAME} has no internal header ${internal}")
  endif()

  set_property(GLOBAL APPEND PROPERTY ${INSTALL_PACKAGE}_LIBRARIES ${NAME})
endfunction()

# install_package(NAME PC_NAME DESCRIPTION text [REQUIRES package...])
#   NAME         the CMake package (find_package(NAME))
#   PC_NAME      the pkg-config module (PC_NAME.pc)
#   REQUIRES     packages of this project it builds on, found through find_dependency and
#                required publicly by the pkg-config file (as "CMakeName:pc-name" pairs)
function(install_package NAME)
  cmake_parse_arguments(ARG "" "PC_NAME;DESCRIPTION" "REQUIRES" ${ARGN})
  set(cmake_dir ${CMAKE_INSTALL_LIBDIR}/cmake/${NAME})

  install(EXPORT ${NAME}Targets NAMESPACE ${KEL_NAMESPACE} DESTINATION ${cmake_dir})
  export(EXPORT ${NAME}Targets NAMESPACE ${KEL_NAMESPACE}
         FILE ${PROJECT_BINARY_DIR}/${cmake_dir}/${NAME}Targets.cmake)

  set(PACKAGE_NAME ${NAME})
  set(PACKAGE_DEPENDENCIES "")
  set(pc_requires "")
  foreach(pair ${ARG_REQUIRES})
    string(REPLACE ":" ";" pair ${pair})
    list(GET pair 0 package)
    list(GET pair 1 module)
    # Beside this package first, so that a copy elsewhere on the search path is not mixed in.
    string(APPEND PACKAGE_DEPENDENCIES
           "find_dependency(${package} ${PROJECT_VERSION} EXACT HINTS \"\${CMAKE_CURRENT_LIST_DIR}/..\")\n")
    list(APPEND pc_requires "${module} = ${PROJECT_VERSION}")
  endforeach()
  # The config sits beside its targets file in both trees, so one file serves both.
  configure_package_config_file(${KEL_PACKAGE_TEMPLATES}/Config.cmake.in
    ${PROJECT_BINARY_DIR}/${cmake_dir}/${NAME}Config.cmake
    INSTALL_DESTINATION ${cmake_dir}
    NO_SET_AND_CHECK_MACRO NO_CHECK_REQUIRED_COMPONENTS_MACRO)
  write_basic_package_version_file(${PROJECT_BINARY_DIR}/${cmake_dir}/${NAME}ConfigVersion.cmake
    VERSION ${PROJECT_VERSION} COMPATIBILITY SameMinorVersion)
  install(FILES ${PROJECT_BINARY_DIR}/${cmake_dir}/${NAME}Config.cmake
                ${PROJECT_BINARY_DIR}/${cmake_dir}/${NAME}ConfigVersion.cmake
          DESTINATION ${cmake_dir})

  # Libraries highest layer first, so that a static link would resolve too.
  get_property(libraries GLOBAL PROPERTY ${NAME}_LIBRARIES)
  list(REVERSE libraries)
  list(TRANSFORM libraries PREPEND "-l")
  list(JOIN libraries " " PC_LIBS)
  get_property(modules GLOBAL PROPERTY ${NAME}_MODULES)
  list(REMOVE_DUPLICATES modules)
  list(JOIN modules ", " PC_REQUIRES_PRIVATE)
  list(JOIN pc_requires ", " PC_REQUIRES)
  set(PC_NAME ${ARG_PC_NAME})
  set(PC_DESCRIPTION ${ARG_DESCRIPTION})
  file(RELATIVE_PATH PC_PREFIX_FROM_PCDIR /prefix/${CMAKE_INSTALL_LIBDIR}/pkgconfig /prefix)
  string(REGEX REPLACE "/$" "" PC_PREFIX_FROM_PCDIR ${PC_PREFIX_FROM_PCDIR})
  set(PC_LIBDIR ${CMAKE_INSTALL_LIBDIR})
  set(PC_INCLUDEDIR ${CMAKE_INSTALL_INCLUDEDIR})
  configure_file(${KEL_PACKAGE_TEMPLATES}/package.pc.in
                 ${PROJECT_BINARY_DIR}/${CMAKE_INSTALL_LIBDIR}/pkgconfig/${ARG_PC_NAME}.pc @ONLY)
  install(FILES ${PROJECT_BINARY_DIR}/${CMAKE_INSTALL_LIBDIR}/pkgconfig/${ARG_PC_NAME}.pc
          DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig)
endfunction()
