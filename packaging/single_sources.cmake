# One C++ source file for each program, for the systems that compile a
# checker from source (Polygon, Kattis, DOMjudge): upload/SYSTEM/PROGRAM.cpp
# of the build, made by the target single_sources (part of upload_forms) from
# the kit's own sources by single_source.py.
#
# What goes into a file is what the build links: the program's sources and
# those of every library it links, found by walking its link libraries when
# the whole project has been read. The Windows sources of a file come from a
# second reading of the project for Windows (a configure that builds
# nothing, in single_sources/windows-listing/), so one file holds both, the
# platform files behind #ifdef _WIN32.

# Kept in the cache: the deferred call below runs in the top folder's scope.
set(CHECKKIT_SINGLE_SOURCE_SCRIPT ${CMAKE_CURRENT_LIST_DIR}/single_source.py CACHE INTERNAL "")
set(CHECKKIT_SINGLE_SOURCE_LISTING_TOOLCHAIN ${CMAKE_CURRENT_LIST_DIR}/windows_listing.cmake CACHE INTERNAL "")

# The targets an entry of LINK_LIBRARIES or INTERFACE_LINK_LIBRARIES names,
# with the link generator expressions taken apart.
function(checkkit_linked_names entry out)
  string(REGEX REPLACE "\\$<(LINK_GROUP|LINK_LIBRARY):[A-Za-z_]+," "" entry "${entry}")
  string(REGEX REPLACE "\\$<INSTALL_INTERFACE:[^>]*>" "" entry "${entry}")
  string(REGEX REPLACE "\\$<(LINK_ONLY|BUILD_INTERFACE):" "" entry "${entry}")
  string(REPLACE ">" "" entry "${entry}")
  string(REPLACE "," ";" entry "${entry}")
  set(${out} ${entry} PARENT_SCOPE)
endfunction()

# Appends to the global property checkkit_single_source_order every target
# with sources that `target` is built from, in link order, each once.
function(checkkit_single_source_walk target)
  get_target_property(aliased ${target} ALIASED_TARGET)
  if(aliased)
    set(target ${aliased})
  endif()
  get_property(seen GLOBAL PROPERTY checkkit_single_source_seen)
  if(target IN_LIST seen)
    return()
  endif()
  set_property(GLOBAL APPEND PROPERTY checkkit_single_source_seen ${target})
  get_target_property(imported ${target} IMPORTED)
  if(imported)
    message(FATAL_ERROR "single sources: a program links ${target}, which is not built from the kit's sources")
  endif()
  get_target_property(type ${target} TYPE)
  if(NOT type STREQUAL "INTERFACE_LIBRARY")
    set_property(GLOBAL APPEND PROPERTY checkkit_single_source_order ${target})
  endif()
  set(links)
  foreach(property LINK_LIBRARIES INTERFACE_LINK_LIBRARIES)
    get_target_property(value ${target} ${property})
    if(value)
      list(APPEND links ${value})
    endif()
  endforeach()
  foreach(entry ${links})
    checkkit_linked_names("${entry}" names)
    foreach(name ${names})
      if(TARGET ${name})
        checkkit_single_source_walk(${name})
      endif()
    endforeach()
  endforeach()
endfunction()

# Writes, when the build files are generated, the list of what `target` is
# built from, for single_source.py.
function(checkkit_single_source_list target name list_file)
  set_property(GLOBAL PROPERTY checkkit_single_source_seen)
  set_property(GLOBAL PROPERTY checkkit_single_source_order)
  checkkit_single_source_walk(${target})
  get_property(order GLOBAL PROPERTY checkkit_single_source_order)
  set(content "program ${name}\n")
  foreach(t ${order})
    string(APPEND content
      "target ${t}\n"
      "dir $<TARGET_PROPERTY:${t},SOURCE_DIR>\n"
      "include $<TARGET_PROPERTY:${t},INCLUDE_DIRECTORIES>\n"
      "define $<TARGET_PROPERTY:${t},COMPILE_DEFINITIONS>\n"
      "source $<TARGET_PROPERTY:${t},SOURCES>\n")
  endforeach()
  file(GENERATE OUTPUT ${list_file} CONTENT "${content}")
endfunction()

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
    set(kit pathcheck examcheck cellcheck speedtest pathvalid examvalid cellvalid)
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
  set(lists_root ${CMAKE_BINARY_DIR}/single_sources/lists)
  if(DEFINED CHECKKIT_SINGLE_SOURCE_LISTS_DIR)
    # The reading of the project for another platform: the lists alone.
    set(lists_root ${CHECKKIT_SINGLE_SOURCE_LISTS_DIR})
  endif()
  set(platform posix)
  if(WIN32)
    set(platform windows)
  endif()
  foreach(kind programs probes)
    checkkit_single_source_programs(${kind} programs)
    foreach(program ${programs})
      string(REPLACE "|" ";" program ${program})
      list(GET program 0 target)
      list(GET program 1 name)
      checkkit_single_source_list(${target} ${name} ${lists_root}/${platform}/${kind}/${name}.list)
    endforeach()
  endforeach()
  if(DEFINED CHECKKIT_SINGLE_SOURCE_LISTS_DIR OR WIN32)
    # The Windows build makes no files of its own: the Linux build's hold
    # the Windows sources too.
    return()
  endif()

  find_package(Python3 COMPONENTS Interpreter)
  if(NOT Python3_Interpreter_FOUND)
    message(STATUS "single sources: no Python 3, so no target single_sources")
    return()
  endif()

  # The project read again for Windows, for the Windows sources of each file.
  set(listing ${CMAKE_BINARY_DIR}/single_sources/windows-listing)
  file(REMOVE_RECURSE ${lists_root}/windows)
  # With the tests (for the probes' files) as this build has them, and if
  # that reading fails (the tests' cross-built GoogleTest, say), without.
  set(tests_options OFF)
  if(CHECKKIT_TESTS)
    set(tests_options ${CHECKKIT_TESTS} OFF)
  endif()
  foreach(tests ${tests_options})
    execute_process(
      COMMAND ${CMAKE_COMMAND} -S ${PROJECT_SOURCE_DIR} -B ${listing} -G ${CMAKE_GENERATOR}
              -DCMAKE_TOOLCHAIN_FILE=${CHECKKIT_SINGLE_SOURCE_LISTING_TOOLCHAIN}
              -DCMAKE_CXX_COMPILER=${CMAKE_CXX_COMPILER} -DCMAKE_BUILD_TYPE=Release
              -DCHECKKIT_TESTS=${tests} -DCHECKKIT_BENCHMARKS=OFF -DCHECKKIT_FUZZERS=OFF
              -DCHECKKIT_SINGLE_SOURCE_LISTS_DIR=${lists_root}
      RESULT_VARIABLE listed OUTPUT_VARIABLE listing_output ERROR_VARIABLE listing_output)
    if(listed EQUAL 0)
      break()
    endif()
  endforeach()
  if(NOT listed EQUAL 0)
    message(WARNING "single sources: the project could not be read for Windows, so the files "
                    "build on POSIX systems only:\n${listing_output}")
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
      list(GET program 1 name)
      set(output ${folder}/${name}.cpp)
      set(posix_list ${lists_root}/posix/${kind}/${name}.list)
      set(windows_list ${lists_root}/windows/${kind}/${name}.list)
      set(depends ${CHECKKIT_SINGLE_SOURCE_SCRIPT} ${posix_list})
      if(EXISTS ${windows_list})
        list(APPEND depends ${windows_list})
      endif()
      string(REPLACE "/" "-" stem ${name})
      add_custom_command(
        OUTPUT ${output}
        COMMAND ${Python3_EXECUTABLE} ${CHECKKIT_SINGLE_SOURCE_SCRIPT} --program ${name}
                --list posix=${posix_list} --list windows=${windows_list}
                --output ${output} --depfile ${CMAKE_BINARY_DIR}/single_sources/${kind}-${stem}.d
        DEPENDS ${depends}
        DEPFILE ${CMAKE_BINARY_DIR}/single_sources/${kind}-${stem}.d
        COMMENT "Single source ${name}.cpp" VERBATIM)
      list(APPEND outputs ${output})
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

# Once every program and library of the project is known.
cmake_language(DEFER DIRECTORY ${CMAKE_SOURCE_DIR} CALL checkkit_single_sources)
