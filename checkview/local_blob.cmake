# Links a view object with the whole of its checker's parts library into one
# relocatable object, and makes local every name the parts define that the
# runtime does not: the checkers share names (check_output, solvable...),
# and checkview holds all three. Run with -P; takes CXX, NM, OBJCOPY, OUT,
# PARTS, RUNTIME (the runtime's libraries) and VIEW (a list of objects), and
# COFF and OBJDUMP for Windows objects.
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
    # "name type [value size]"; archive members are "archive[member]:". Weak
    # names (W, V: inline functions and template instances, kept once by
    # the linker) are the same code wherever they come from and stay shared:
    # made local in two blobs, one blob's copy would be dropped under the
    # other's references.
    if(line MATCHES "^([^ ]+) [TDBRS] ")
      list(APPEND names "${CMAKE_MATCH_1}")
    endif()
  endforeach()
  set(${result} "${names}" PARENT_SCOPE)
endfunction()

defined_names(${PARTS} parts_names)
set(runtime_names)
foreach(library IN LISTS RUNTIME)
  defined_names(${library} names)
  list(APPEND runtime_names ${names})
endforeach()
list(REMOVE_DUPLICATES parts_names)
if(runtime_names)
  list(REMOVE_ITEM parts_names ${runtime_names})
endif()
string(REPLACE ";" "\n" listing "${parts_names}")
file(WRITE ${OUT}.local "${listing}\n")
set(renames)
if(COFF)
  # COFF has no weak type for such code: it lies in sections kept once per
  # name (COMDAT), which objdump lists; their names stay shared too.
  execute_process(COMMAND ${OBJDUMP} -h ${OUT} OUTPUT_VARIABLE sections RESULT_VARIABLE failed)
  if(failed)
    message(FATAL_ERROR "${OBJDUMP} failed on ${OUT}")
  endif()
  string(REGEX MATCHALL "COMDAT [^ ]+ " comdats "${sections}")
  foreach(comdat IN LISTS comdats)
    string(REGEX REPLACE "COMDAT ([^ ]+) " "\\1" name "${comdat}")
    list(REMOVE_ITEM parts_names "${name}")
  endforeach()
  string(REPLACE ";" "\n" listing "${parts_names}")
  file(WRITE ${OUT}.local "${listing}\n")
  # A reference to program-wide data goes through a pointer in a section of
  # its own that the linker keeps once per name (.refptr.NAME): two blobs'
  # pointers to their own `solvable` would become one. Each blob's get a
  # name of its own.
  get_filename_component(blob ${OUT} NAME_WE)
  foreach(name IN LISTS parts_names)
    list(APPEND renames --redefine-sym .refptr.${name}=.refptr.${blob}.${name}
         --redefine-sym .rdata$.refptr.${name}=.rdata$.refptr.${blob}.${name}
         --rename-section .rdata$.refptr.${name}=.rdata$.refptr.${blob}.${name})
  endforeach()
endif()
execute_process(COMMAND ${OBJCOPY} --localize-symbols=${OUT}.local ${renames} ${OUT} RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "${OBJCOPY} failed on ${OUT}")
endif()
