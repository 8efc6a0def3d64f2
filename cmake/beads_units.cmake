# Build units and the include rule between them.
#
# Every unit is a library over one folder: the engine, the SDK stand-ins, each game folder, the
# front-ends. A unit declares the units it depends on; the same list links it and bounds what
# its files may include. beads_check_includes() adds a build step, run before any unit is
# compiled, that scans every #include "<unit>/..." and fails the build on an include of an
# undeclared unit (an upward include), on any dependency cycle, and on a unit other than the
# assemblers depending on a sealed unit.

set_property(GLOBAL PROPERTY BEADS_UNITS "")

# beads_unit(<target> FOLDER <folder> INCLUDE_PREFIX <prefix> [NAMED_ONLY] [DEPENDS <units>...])
# Records a unit for the include check; the caller creates and links the target. A NAMED_ONLY
# unit may include the units it names and no others, not even those they depend on.
function(beads_unit target)
  cmake_parse_arguments(ARG "NAMED_ONLY" "FOLDER;INCLUDE_PREFIX" "DEPENDS" ${ARGN})
  set_property(GLOBAL APPEND PROPERTY BEADS_UNITS ${target})
  set_property(GLOBAL PROPERTY BEADS_UNIT_${target}_FOLDER ${ARG_FOLDER})
  set_property(GLOBAL PROPERTY BEADS_UNIT_${target}_PREFIX ${ARG_INCLUDE_PREFIX})
  set_property(GLOBAL PROPERTY BEADS_UNIT_${target}_DEPENDS "${ARG_DEPENDS}")
  set_property(GLOBAL PROPERTY BEADS_UNIT_${target}_NAMED_ONLY ${ARG_NAMED_ONLY})
endfunction()

# beads_game_folder(<folder> [DEPENDS <game folders>...])
# One static library, game_<folder>, over every .cpp under game/<folder>/ (picked up by glob, so
# a new file needs no build-file edit), linking the engine, the SDK and the game folders named.
function(beads_game_folder folder)
  cmake_parse_arguments(ARG "" "" "DEPENDS" ${ARGN})
  set(target game_${folder})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS game/${folder}/*.cpp)
  add_library(${target} STATIC ${sources})
  target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${target} PUBLIC engine sdk)
  set(units engine sdk)
  foreach(dependency ${ARG_DEPENDS})
    target_link_libraries(${target} PUBLIC game_${dependency})
    list(APPEND units game_${dependency})
  endforeach()
  if(BEADS_PCH)
    target_precompile_headers(${target} REUSE_FROM engine)
  endif()
  beads_unit(${target} FOLDER game/${folder} INCLUDE_PREFIX game/${folder}/ DEPENDS ${units})
endfunction()

# beads_check_includes(SEALED <units>... ASSEMBLERS <units>... EXCEPTIONS <file|included>...)
# A sealed unit may be depended on, and included, only by itself and the assemblers.
function(beads_check_includes)
  cmake_parse_arguments(ARG "" "" "SEALED;ASSEMBLERS;EXCEPTIONS" ${ARGN})
  get_property(units GLOBAL PROPERTY BEADS_UNITS)
  set(rules "${CMAKE_BINARY_DIR}/include_rules.cmake")
  set(text "set(BEADS_UNITS \"${units}\")\n")
  set(scanned "")
  foreach(unit ${units})
    get_property(folder GLOBAL PROPERTY BEADS_UNIT_${unit}_FOLDER)
    get_property(prefix GLOBAL PROPERTY BEADS_UNIT_${unit}_PREFIX)
    get_property(depends GLOBAL PROPERTY BEADS_UNIT_${unit}_DEPENDS)
    get_property(namedOnly GLOBAL PROPERTY BEADS_UNIT_${unit}_NAMED_ONLY)
    string(APPEND text "set(BEADS_UNIT_${unit}_FOLDER \"${folder}\")\n"
                       "set(BEADS_UNIT_${unit}_PREFIX \"${prefix}\")\n"
                       "set(BEADS_UNIT_${unit}_DEPENDS \"${depends}\")\n"
                       "set(BEADS_UNIT_${unit}_NAMED_ONLY \"${namedOnly}\")\n")
    file(GLOB_RECURSE files CONFIGURE_DEPENDS ${folder}/*.h ${folder}/*.cpp)
    list(APPEND scanned ${files})
  endforeach()
  string(APPEND text "set(BEADS_SEALED_UNITS \"${ARG_SEALED}\")\n"
                     "set(BEADS_ASSEMBLERS \"${ARG_ASSEMBLERS}\")\n"
                     "set(BEADS_INCLUDE_EXCEPTIONS \"${ARG_EXCEPTIONS}\")\n")
  file(GENERATE OUTPUT ${rules} CONTENT "${text}")

  set(stamp "${CMAKE_BINARY_DIR}/include_check.stamp")
  add_custom_command(
    OUTPUT ${stamp}
    COMMAND ${CMAKE_COMMAND} -DRULES=${rules} -DSOURCE_DIR=${PROJECT_SOURCE_DIR}
            -P ${PROJECT_SOURCE_DIR}/cmake/check_includes.cmake
    COMMAND ${CMAKE_COMMAND} -E touch ${stamp}
    DEPENDS ${scanned} ${rules} ${PROJECT_SOURCE_DIR}/cmake/check_includes.cmake
    COMMENT "Checking includes against the declared unit dependencies"
    VERBATIM)
  add_custom_target(include_check ALL DEPENDS ${stamp})
  foreach(unit ${units})
    if(TARGET ${unit})
      add_dependencies(${unit} include_check)
    endif()
  endforeach()
endfunction()
