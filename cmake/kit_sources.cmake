# The kit's libraries and programs are declared with their sources here, and
# the same declaration lists them for the single-file sources
# (packaging/single_sources.cmake), so that a joined file holds exactly what
# the build compiles. A library of one system is listed on every system but
# declared only on its own: one configure lists the files of both.
#
#   checkkit_library(NAME [POSIX|WINDOWS|INTERFACE] [SOURCES file...]
#                    [INCLUDE folder...] [LINKS library...])
#     a static library (or an interface library, with no sources): INCLUDE
#     are its public include folders, LINKS the kit's libraries that it uses,
#     linked publicly, each after the ones that use it.
#   checkkit_program(NAME [SOURCES file...] [LINKS library...])
#     a program, linking LINKS privately.
#
# The list is the global property checkkit_source_list: for each library or
# program a line "library NAME PLATFORM" (all, posix or windows) or
# "program NAME all", then "include FOLDER", "source FILE" and "links NAME"
# lines, paths absolute.

# Links the libraries of `names` that this system builds.
function(checkkit_link_built target scope)
  set(built)
  foreach(name ${ARGN})
    get_property(platform GLOBAL PROPERTY checkkit_platform_${name})
    if((platform STREQUAL "posix" AND WIN32) OR (platform STREQUAL "windows" AND NOT WIN32))
      continue()
    endif()
    list(APPEND built ${name})
  endforeach()
  if(built)
    target_link_libraries(${target} ${scope} ${built})
  endif()
endfunction()

function(checkkit_list_sources kind name platform)
  cmake_parse_arguments(PARSE_ARGV 3 arg "" "" "SOURCES;INCLUDE;LINKS")
  set(lines "${kind} ${name} ${platform}")
  foreach(folder ${arg_INCLUDE})
    get_filename_component(folder ${folder} ABSOLUTE BASE_DIR ${CMAKE_CURRENT_SOURCE_DIR})
    list(APPEND lines "include ${folder}")
  endforeach()
  foreach(source ${arg_SOURCES})
    get_filename_component(source ${source} ABSOLUTE BASE_DIR ${CMAKE_CURRENT_SOURCE_DIR})
    list(APPEND lines "source ${source}")
  endforeach()
  foreach(library ${arg_LINKS})
    list(APPEND lines "links ${library}")
  endforeach()
  set_property(GLOBAL APPEND PROPERTY checkkit_source_list ${lines})
  set_property(GLOBAL PROPERTY checkkit_platform_${name} ${platform})
endfunction()

function(checkkit_library name)
  set(platform all)
  set(type STATIC)
  set(rest ${ARGN})
  list(POP_FRONT rest first)
  if(first STREQUAL "POSIX" OR first STREQUAL "WINDOWS")
    string(TOLOWER ${first} platform)
  elseif(first STREQUAL "INTERFACE")
    set(type INTERFACE)
  else()
    set(rest ${ARGN})
  endif()
  checkkit_list_sources(library ${name} ${platform} ${rest})
  if((platform STREQUAL "posix" AND WIN32) OR (platform STREQUAL "windows" AND NOT WIN32))
    return()
  endif()
  cmake_parse_arguments(arg "" "" "SOURCES;INCLUDE;LINKS" ${rest})
  if(type STREQUAL "INTERFACE")
    add_library(${name} INTERFACE)
    checkkit_link_built(${name} INTERFACE ${arg_LINKS})
    return()
  endif()
  add_library(${name} STATIC ${arg_SOURCES})
  if(arg_INCLUDE)
    target_include_directories(${name} PUBLIC ${arg_INCLUDE})
  endif()
  checkkit_link_built(${name} PUBLIC ${arg_LINKS})
  target_link_libraries(${name} PRIVATE checkkit_code_options)
endfunction()

function(checkkit_program name)
  checkkit_list_sources(program ${name} all ${ARGN})
  cmake_parse_arguments(arg "" "" "SOURCES;LINKS" ${ARGN})
  add_executable(${name} ${arg_SOURCES})
  checkkit_link_built(${name} PRIVATE ${arg_LINKS})
endfunction()
