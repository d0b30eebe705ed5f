# Makes one task's package for one grading system, as a zip:
#   cmake -DFORM=... -DCHECKER=... -DTITLE=... -DCHECKER_FILE=... -DEXAMPLES=...
#         -DSTAGE=... -DZIP=... -P make_package.cmake
# FORM is one of
#   icpc-legacy   problem.yaml, data/, output_validators/CHECKER/{build,CHECKER.cpp},
#                 input_format_validators/VALIDATOR/{build,VALIDATOR.cpp}
#   icpc-2023-07  problem.yaml, data/, output_validator/{build,CHECKER.cpp},
#                 input_validators/VALIDATOR/{build,VALIDATOR.cpp}
#   cms           CHECKER/{task.yaml,input/,output/,check/checker}, the Italian import format
#   ejudge        CHECKER/{check,tests/,serve.cfg.problem}
# CHECKER_FILE is the checker's single source file (ICPC, compiled by the
# judge) or its built front end (CMS, ejudge); for ICPC, VALIDATOR and
# VALIDATOR_FILE name the task's input validator and its single source file.
cmake_minimum_required(VERSION 3.24)
set(here ${CMAKE_CURRENT_LIST_DIR})

file(REMOVE_RECURSE ${STAGE})
file(MAKE_DIRECTORY ${STAGE})

# The task's cases, in the order of the table: names, inputs, model answers.
file(STRINGS ${here}/cases.txt rows REGEX "^${CHECKER} ")
set(case_names)
set(case_inputs)
set(case_models)
foreach(row ${rows})
  string(REPLACE " " ";" row "${row}")
  list(GET row 1 name)
  list(GET row 2 input)
  list(GET row 3 model)
  list(APPEND case_names ${name})
  list(APPEND case_inputs ${EXAMPLES}/${CHECKER}/${input})
  list(APPEND case_models ${EXAMPLES}/${CHECKER}/${model})
endforeach()
list(LENGTH case_names case_count)
if(case_count EQUAL 0)
  message(FATAL_ERROR "no cases of ${CHECKER} in ${here}/cases.txt")
endif()
math(EXPR last "${case_count} - 1")

function(copy_file from to mode)
  get_filename_component(folder ${to} DIRECTORY)
  file(MAKE_DIRECTORY ${folder})
  file(COPY_FILE ${from} ${to} ONLY_IF_DIFFERENT)
  if(mode STREQUAL "program")
    file(CHMOD ${to} PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE
                                 WORLD_READ WORLD_EXECUTE)
  else()
    file(CHMOD ${to} PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
  endif()
endfunction()

# The ICPC format's files have LF line ends, and its input validator takes
# no other.
function(copy_with_lf from to)
  get_filename_component(folder ${to} DIRECTORY)
  file(MAKE_DIRECTORY ${folder})
  file(READ ${from} content)
  string(REPLACE "\r\n" "\n" content "${content}")
  file(WRITE ${to} "${content}")
  file(CHMOD ${to} PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
endfunction()

if(FORM MATCHES "^icpc-")
  if(FORM STREQUAL "icpc-legacy")
    set(yaml "name: ${TITLE}\n# The kit's checker judges the answers.\nvalidation: custom\n")
    # Every entry of output_validators/ is one program: a folder with a
    # build script is one.
    set(validator output_validators/${CHECKER})
    set(top output_validators)
    set(inputs input_format_validators)
  else()
    set(yaml "problem_format_version: 2023-07-draft\nname: ${TITLE}\ntype: pass-fail\n")
    # The single output validator: its files lie in output_validator/
    # itself. Judges that take the folder as one program run the build
    # script; those that walk its entries find the source file alone.
    set(validator output_validator)
    set(top output_validator)
    set(inputs input_validators)
  endif()
  file(WRITE ${STAGE}/problem.yaml "${yaml}")
  # The examples are both the samples shown and the secret data judged.
  foreach(i RANGE ${last})
    list(GET case_names ${i} name)
    list(GET case_inputs ${i} input)
    list(GET case_models ${i} model)
    foreach(group sample secret)
      copy_with_lf(${input} ${STAGE}/data/${group}/${name}.in)
      copy_with_lf(${model} ${STAGE}/data/${group}/${name}.ans)
    endforeach()
  endforeach()
  function(put_program source folder name)
    copy_file(${source} ${STAGE}/${folder}/${name}.cpp data)
    set(PROGRAM ${name})
    configure_file(${here}/build.in ${STAGE}/${folder}/build @ONLY NEWLINE_STYLE UNIX
                   FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE
                                    WORLD_READ WORLD_EXECUTE)
  endfunction()
  put_program(${CHECKER_FILE} ${validator} ${CHECKER})
  # The input validator, in a folder of its own with its build script: an
  # entry of the input validators' folder is one program, as an output
  # validator's is.
  put_program(${VALIDATOR_FILE} ${inputs}/${VALIDATOR} ${VALIDATOR})
  set(members problem.yaml data ${top} ${inputs})
elseif(FORM STREQUAL "cms")
  set(task ${STAGE}/${CHECKER})
  # The limits are the task's own; these are placeholders for the admins.
  file(WRITE ${task}/task.yaml
       "name: ${CHECKER}\ntitle: ${TITLE}\n"
       "# The task's own limits go here.\ntime_limit: 1.0\nmemory_limit: 256\n"
       "n_input: ${case_count}\npublic_testcases: all\n"
       "# Standard input and output.\ninfile: \"\"\noutfile: \"\"\n")
  foreach(i RANGE ${last})
    list(GET case_inputs ${i} input)
    list(GET case_models ${i} model)
    copy_file(${input} ${task}/input/input${i}.txt data)
    copy_file(${model} ${task}/output/output${i}.txt data)
  endforeach()
  copy_file(${CHECKER_FILE} ${task}/check/checker program)
  set(members ${CHECKER})
elseif(FORM STREQUAL "ejudge")
  set(problem ${STAGE}/${CHECKER})
  foreach(i RANGE ${last})
    list(GET case_inputs ${i} input)
    list(GET case_models ${i} model)
    math(EXPR number "${i} + 1")
    string(LENGTH "${number}" digits)
    while(digits LESS 3)
      string(PREPEND number 0)
      math(EXPR digits "${digits} + 1")
    endwhile()
    copy_file(${input} ${problem}/tests/${number}.dat data)
    copy_file(${model} ${problem}/tests/${number}.ans data)
  endforeach()
  copy_file(${CHECKER_FILE} ${problem}/check program)
  file(WRITE ${problem}/serve.cfg.problem
       "# The lines of this problem's section of serve.cfg that its checker needs.\n"
       "# With advanced_layout = 1 in the global section the problem's folder is\n"
       "# problems/${CHECKER}/, its tests in tests/ there.\n"
       "[problem]\n"
       "short_name = \"${CHECKER}\"\n"
       "internal_name = \"${CHECKER}\"\n"
       "long_name = \"${TITLE}\"\n"
       "test_pat = \"%03d.dat\"\n"
       "use_corr = 1\n"
       "corr_pat = \"%03d.ans\"\n"
       "# The kit's checker: no standard_checker is set.\n"
       "check_cmd = \"check\"\n"
       "# Three arguments only, and the verdict by the exit code.\n"
       "use_info = 0\n"
       "use_tgz = 0\n"
       "scoring_checker = 0\n")
  set(members ${CHECKER})
else()
  message(FATAL_ERROR "unknown form ${FORM}")
endif()

get_filename_component(zip_folder ${ZIP} DIRECTORY)
file(MAKE_DIRECTORY ${zip_folder})
file(REMOVE ${ZIP})
# A fixed time stamp: the same zip from build to build.
execute_process(COMMAND ${CMAKE_COMMAND} -E tar cf ${ZIP} --format=zip "--mtime=1980-01-02 00:00:00 UTC" ${members}
                WORKING_DIRECTORY ${STAGE} RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "could not make ${ZIP}")
endif()
