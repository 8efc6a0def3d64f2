cmake_minimum_required(VERSION 3.25)
# Run as: cmake -DRULES=<include_rules.cmake> -DSOURCE_DIR=<top of the tree> -P check_includes.cmake
# Fails (exit code 1) when a file includes a unit its own unit does not depend on, directly or
# through its dependencies, when two units depend on each other, or when a unit other than the
# assemblers depends on (or includes) a sealed unit.
include(${RULES})

# closure_<unit>: every unit reachable from <unit> through the declared dependencies.
foreach(unit ${BEADS_UNITS})
  set(reached "")
  set(frontier ${BEADS_UNIT_${unit}_DEPENDS})
  while(frontier)
    list(POP_FRONT frontier next)
    if(NOT next IN_LIST reached)
      list(APPEND reached ${next})
      list(APPEND frontier ${BEADS_UNIT_${next}_DEPENDS})
    endif()
  endwhile()
  set(closure_${unit} ${reached})
  # What its files may include: all it reaches, or for a unit held to its own list, that list.
  if(BEADS_UNIT_${unit}_NAMED_ONLY)
    set(includable_${unit} ${BEADS_UNIT_${unit}_DEPENDS})
  else()
    set(includable_${unit} ${reached})
  endif()
endforeach()

set(errors "")

# Mutual dependencies: a cycle between units.
set(units_left ${BEADS_UNITS})
foreach(unit ${BEADS_UNITS})
  list(REMOVE_ITEM units_left ${unit})
  foreach(other ${units_left})
    if(other IN_LIST closure_${unit} AND unit IN_LIST closure_${other})
      list(APPEND errors "dependency cycle between ${unit} and ${other}")
    endif()
  endforeach()
endforeach()

# Sealed units: only the assemblers reach them.
list(JOIN BEADS_ASSEMBLERS " and " assemblers)
foreach(unit ${BEADS_UNITS})
  if(unit IN_LIST BEADS_SEALED_UNITS OR unit IN_LIST BEADS_ASSEMBLERS)
    continue()
  endif()
  foreach(sealed ${BEADS_SEALED_UNITS})
    if(sealed IN_LIST closure_${unit})
      list(APPEND errors
           "${unit} depends on ${sealed}, which only ${assemblers} may use (read the flow through game/flow/)")
    endif()
  endforeach()
endforeach()

# Every quoted include that names a unit's folder.
foreach(unit ${BEADS_UNITS})
  file(GLOB_RECURSE files RELATIVE ${SOURCE_DIR}
       ${SOURCE_DIR}/${BEADS_UNIT_${unit}_FOLDER}/*.h ${SOURCE_DIR}/${BEADS_UNIT_${unit}_FOLDER}/*.cpp)
  foreach(file ${files})
    file(STRINGS ${SOURCE_DIR}/${file} lines REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
    foreach(line ${lines})
      string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^\"]*)\".*$" "\\1" included "${line}")
      set(target "")
      foreach(candidate ${BEADS_UNITS})
        string(LENGTH "${BEADS_UNIT_${candidate}_PREFIX}" length)
        string(SUBSTRING "${included}" 0 ${length} head)
        if(head STREQUAL BEADS_UNIT_${candidate}_PREFIX)
          set(target ${candidate})
          break()
        endif()
      endforeach()
      if(target STREQUAL "" OR target STREQUAL unit)
        continue()
      endif()
      if(target IN_LIST BEADS_SEALED_UNITS AND NOT unit IN_LIST BEADS_ASSEMBLERS)
        list(APPEND errors
             "${file} includes \"${included}\", but only ${assemblers} may include ${target} (read the flow through game/flow/)")
        continue()
      endif()
      if(target IN_LIST includable_${unit})
        continue()
      endif()
      if("${file}|${included}" IN_LIST BEADS_INCLUDE_EXCEPTIONS)
        continue()
      endif()
      list(JOIN includable_${unit} ", " usable)
      list(APPEND errors
           "${file} includes \"${included}\", but ${unit} does not depend on ${target} (it may use: ${usable})")
    endforeach()
  endforeach()
endforeach()

if(errors)
  list(JOIN errors "\n  " message)
  message(FATAL_ERROR "Include rule broken:\n  ${message}\n"
                      "Move the code to a lower folder, or declare the dependency in CMakeLists.txt "
                      "if it belongs there (no cycles, no feature on game/core: see docs/architecture.md).")
endif()
