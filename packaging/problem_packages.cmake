# Each task ready for import into a grading system, made from the bundled
# examples (target problem_packages, part of upload_forms), in upload/SYSTEM/:
#   icpc/CHECKER-problem-package.zip          ICPC legacy format (problemtools, DOMjudge)
#   icpc/CHECKER-problem-package-2023-07.zip  ICPC 2023-07 format
#   cms/CHECKER-cms-task.zip                  CMS, Italian import format
#   ejudge/CHECKER-ejudge-problem.zip         ejudge problem folder and serve.cfg lines
# The ICPC packages hold the checker's single source file and a build
# script that compiles it with the judge's compiler: a prebuilt program
# alone is not found by every judge. They are made when the build makes
# that file (target single_sources), which may be set up after this file
# is read: hence the call at the end of the top folder.
function(checkkit_problem_packages)
  if(WIN32 OR NOT CHECKKIT_FRONT_END_CHECKERS)
    return()
  endif()
  set(here ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/problem_package)
  set(examples ${PROJECT_SOURCE_DIR}/examples)
  set(stage_root ${CMAKE_BINARY_DIR}/packaging/problem_packages)
  set(upload ${CMAKE_BINARY_DIR}/upload)
  set(title_pathcheck "Closed path")
  set(title_examcheck "Exam schedule")
  set(title_cellcheck "Cell placement")
  set(script ${here}/make_package.cmake)
  set(templates ${script} ${here}/cases.txt ${here}/build.in)

  set(zips)
  set(icpc_commands)
  foreach(checker ${CHECKKIT_FRONT_END_CHECKERS})
    file(GLOB example_files ${examples}/${checker}/*)
    foreach(form cms ejudge)
      if(NOT form IN_LIST CHECKKIT_FRONT_END_SYSTEMS)
        continue()
      endif()
      set(tail ${form}-task)
      if(form STREQUAL "ejudge")
        set(tail ejudge-problem)
      endif()
      set(zip ${upload}/${form}/${checker}-${tail}.zip)
      add_custom_command(
        OUTPUT ${zip}
        COMMAND ${CMAKE_COMMAND} -DFORM=${form} -DCHECKER=${checker} "-DTITLE=${title_${checker}}"
                -DCHECKER_FILE=$<TARGET_FILE:${form}_${checker}> -DEXAMPLES=${examples}
                -DSTAGE=${stage_root}/${form}-${checker} -DZIP=${zip} -P ${script}
        DEPENDS ${form}_${checker} ${templates} ${example_files}
        COMMENT "Task package ${form}/${checker}-${tail}.zip" VERBATIM)
      list(APPEND zips ${zip})
    endforeach()
    if(TARGET single_sources AND "icpc" IN_LIST CHECKKIT_FRONT_END_SYSTEMS)
      string(REPLACE "check" "valid" validator ${checker})
      foreach(layout legacy 2023-07)
        set(name ${checker}-problem-package)
        if(layout STREQUAL "2023-07")
          set(name ${name}-2023-07)
        endif()
        list(APPEND icpc_commands
             COMMAND ${CMAKE_COMMAND} -DFORM=icpc-${layout} -DCHECKER=${checker} "-DTITLE=${title_${checker}}"
                     -DCHECKER_FILE=${upload}/icpc/${checker}.cpp -DVALIDATOR=${validator}
                     -DVALIDATOR_FILE=${upload}/icpc/${validator}.cpp -DEXAMPLES=${examples}
                     -DSTAGE=${stage_root}/icpc-${layout}-${checker} -DZIP=${upload}/icpc/${name}.zip -P ${script})
      endforeach()
    endif()
  endforeach()
  add_custom_target(problem_packages DEPENDS ${zips})
  if(icpc_commands)
    # Made on every build of the target: the single source file is another
    # target's output, which this folder cannot name as a file.
    add_custom_target(icpc_problem_packages ${icpc_commands}
                      COMMENT "ICPC problem packages in upload/icpc/" VERBATIM)
    add_dependencies(icpc_problem_packages single_sources)
    add_dependencies(problem_packages icpc_problem_packages)
  endif()
  if(TARGET upload_forms)
    add_dependencies(upload_forms problem_packages)
  endif()
endfunction()
cmake_language(DEFER DIRECTORY ${CMAKE_SOURCE_DIR} CALL checkkit_problem_packages)
