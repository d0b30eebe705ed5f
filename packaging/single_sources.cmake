# One C++ source file for each program, for the systems that compile a
# checker from source (Polygon, Kattis, DOMjudge): upload/SYSTEM/PROGRAM.cpp
# of the build, made by the target single_sources (part of upload_forms) from
# the kit's own sources by single_source.py, and installed in
# share/checkkit/sources/SYSTEM/.
#
# What goes into a file is what the program is declared with: its sources
# and those of the kit's libraries it links, as cmake/kit_sources.cmake
# lists them in single_sources/sources.list, each system's files tagged, so
# one file holds both, the platform files behind #ifdef _WIN32.

# Kept in the cache: the deferred call below runs in the top folder's scope.
set(CHECKKIT_SINGLE_SOURCE_SCRIPT ${CMAKE_CURRENT_LIST_DIR}/single_source.py CACHE INTERNAL "")

# (target, SYSTEM/PROGRAM) of every program that gets a file: the front ends,
# the validators' forms and the kit's own programs; with `probes`, the test-only probes instead.
function(checkkit_single_source_programs kind out)
  set(programs)
  if(kind STREQUAL "probes")
    set(checkers faultprobe rtprobe)
    set(kit faultprobe rtprobe)
  else()
    # The validators of the jury's files come in the ICPC and testlib forms
    # and as the kit's own programs.
    set(checkers ${CHECKKIT_FRONT_END_CHECKERS} pathvalid examvalid cellvalid)
    set(kit pathcheck examcheck cellcheck speedtest pathvalid examvalid cellvalid pathsolve examsolve cellsolve
            pathgen examgen cellgen)
  endif()
  foreach(system ${CHECKKIT_FRONT_END_SYSTEMS})
    foreach(checker ${checkers})
      if(TARGET ${system}_${checker})
        list(APPEND programs "${system}_${checker}|${system}/${checker}")
      endif()
    endforeach()
  endforeach()
  foreach(program ${kit})
    if(TARGET ${program})
      list(APPEND programs "${program}|kit/${program}")
    endif()
  endforeach()
  set(${out} ${programs} PARENT_SCOPE)
endfunction()

function(checkkit_single_sources)
  set(list_file ${CMAKE_BINARY_DIR}/single_sources/sources.list)
  get_property(lines GLOBAL PROPERTY checkkit_source_list)
  list(JOIN lines "\n" content)
  file(GENERATE OUTPUT ${list_file} CONTENT "${content}\n")
  if(WIN32)
    # The Linux build's files hold the Windows sources too.
    return()
  endif()
  find_package(Python3 COMPONENTS Interpreter)
  if(NOT Python3_Interpreter_FOUND)
    message(STATUS "single sources: no Python 3, so no target single_sources")
    return()
  endif()

  foreach(kind programs probes)
    set(folder ${CMAKE_BINARY_DIR}/upload)
    if(kind STREQUAL "probes")
      set(folder ${CMAKE_BINARY_DIR}/single_sources/probes)
    endif()
    set(outputs)
    checkkit_single_source_programs(${kind} programs)
    foreach(program ${programs})
      string(REPLACE "|" ";" program ${program})
      list(GET program 0 target)
      list(GET program 1 name)
      # The ICPC systems run on Linux only.
      set(platforms posix,windows)
      string(REGEX MATCH "^[^/]+" system ${name})
      if(system IN_LIST CHECKKIT_FRONT_END_POSIX_SYSTEMS)
        set(platforms posix)
      endif()
      set(output ${folder}/${name}.cpp)
      string(REPLACE "/" "-" stem ${name})
      set(depfile ${CMAKE_BINARY_DIR}/single_sources/${kind}-${stem}.d)
      add_custom_command(
        OUTPUT ${output}
        COMMAND ${Python3_EXECUTABLE} ${CHECKKIT_SINGLE_SOURCE_SCRIPT} --list ${list_file}
                --target ${target} --program ${name} --platforms ${platforms}
                --output ${output} --depfile ${depfile}
        DEPENDS ${CHECKKIT_SINGLE_SOURCE_SCRIPT} ${list_file}
        DEPFILE ${depfile}
        COMMENT "Single source ${name}.cpp" VERBATIM)
      list(APPEND outputs ${output})
      if(kind STREQUAL "programs")
        install(FILES ${output} DESTINATION ${CHECKKIT_SOURCES_DIR}/${system})
      endif()
    endforeach()
    if(kind STREQUAL "probes")
      if(outputs)
        add_custom_target(single_sources_probes DEPENDS ${outputs})
      endif()
    else()
      add_custom_target(single_sources DEPENDS ${outputs})
      if(TARGET upload_forms)
        add_dependencies(upload_forms single_sources)
      endif()
    endif()
  endforeach()
endfunction()

# Once every program and library of the project is declared.
cmake_language(DEFER DIRECTORY ${CMAKE_SOURCE_DIR} CALL checkkit_single_sources)
