# Links a view object with the whole of its checker's parts library into one
# relocatable object, and makes local every name the parts define that the
# runtime does not: the checkers share names (check_output, solvable...),
# and checkview holds all three. Run with -P; takes CXX, NM, OBJCOPY, OUT,
# PARTS, RUNTIME and VIEW (a list of objects).
execute_process(
  COMMAND ${CXX} -r -nostdlib -o ${OUT} ${VIEW} -Wl,--whole-archive ${PARTS} -Wl,--no-whole-archive
  RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "partial link of ${OUT} failed")
endif()

function(defined_names library result)
  execute_process(COMMAND ${NM} -g -P --defined-only ${library} OUTPUT_VARIABLE listing RESULT_VARIABLE failed)
  if(failed)
    message(FATAL_ERROR "${NM} failed on ${library}")
  endif()
  string(REPLACE "\n" ";" lines "${listing}")
  set(names)
  foreach(line IN LISTS lines)
    # "name type [value size]"; archive members are "archive[member]:".
    if(line MATCHES "^([^ ]+) [TDBRWVS] ")
      list(APPEND names "${CMAKE_MATCH_1}")
    endif()
  endforeach()
  set(${result} "${names}" PARENT_SCOPE)
endfunction()

defined_names(${PARTS} parts_names)
defined_names(${RUNTIME} runtime_names)
list(REMOVE_DUPLICATES parts_names)
if(runtime_names)
  list(REMOVE_ITEM parts_names ${runtime_names})
endif()
string(REPLACE ";" "\n" listing "${parts_names}")
file(WRITE ${OUT}.local "${listing}\n")
execute_process(COMMAND ${OBJCOPY} --localize-symbols=${OUT}.local ${OUT} RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "${OBJCOPY} failed on ${OUT}")
endif()
