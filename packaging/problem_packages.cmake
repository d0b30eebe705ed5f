# Each task ready for import into every grading system (target
# problem_packages, part of upload_forms), made by the jury's command
# packaging/make_problem.py as a jury would make it, in upload/SYSTEM/:
#   icpc/CHECKER-problem-package.zip          ICPC legacy format (problemtools, DOMjudge)
#   icpc/CHECKER-problem-package-2023-07.zip  ICPC 2023-07 format
#   cms/CHECKER-cms-task.zip                  CMS, Italian import format
#   ejudge/CHECKER-ejudge-problem.zip         ejudge problem folder and serve.cfg lines
#   polygon/CHECKER-polygon.zip               Polygon's checker, validator, solution and tests
# The bundled examples are the samples (problem_package/cases.txt), the
# secret tests are generated (problem_package/CHECKER.gen), the model
# answers come from the reference solvers, and the wrong solutions are the
# wrong-answer submissions. The packages hold single source files, which
# the target single_sources makes, set up after this file is read: hence the
# call at the end of the top folder.
function(checkkit_problem_packages)
  if(WIN32 OR NOT CHECKKIT_FRONT_END_CHECKERS OR NOT TARGET single_sources)
    return()
  endif()
  find_package(Python3 REQUIRED COMPONENTS Interpreter)
  set(here ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/problem_package)
  set(command ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/make_problem.py)
  set(examples ${PROJECT_SOURCE_DIR}/examples)
  set(stage_root ${CMAKE_BINARY_DIR}/packaging/problem_packages)
  set(title_pathcheck "Closed path")
  set(title_examcheck "Exam schedule")
  set(title_cellcheck "Cell placement")
  # Fixed, so that a system that imports a package again knows it.
  set(uuid_pathcheck 5c0f3a2e-8d41-4b7e-9f6a-2e1d7c4b9a01)
  set(uuid_examcheck 8a7e1c54-2f93-4d06-b1e8-6c3a9d5f0b02)
  set(uuid_cellcheck 3e9b6d10-7a25-4c8f-a4d2-9f1e0b7c6d03)
  # The kit's owners have chosen no licence (packaging/debian/copyright), so
  # the packages name none.
  set(licence unknown)
  set(rights_owner "checkkit maintainers")

  set(commands)
  set(programs)
  foreach(checker ${CHECKKIT_FRONT_END_CHECKERS})
    string(REPLACE "check" "" stem ${checker})
    set(tests ${stage_root}/tests/${checker})
    set(submissions ${stage_root}/submissions/${checker})
    list(APPEND commands COMMAND ${CMAKE_COMMAND} -E rm -rf ${tests} ${submissions}
                         COMMAND ${CMAKE_COMMAND} -E make_directory ${tests} ${submissions}/wrong_answer)
    # The samples: the bundled examples, named as the table names them.
    file(STRINGS ${here}/cases.txt rows REGEX "^${checker} ")
    set(samples)
    foreach(row ${rows})
      string(REPLACE " " ";" row "${row}")
      list(GET row 1 name)
      list(GET row 2 input)
      list(GET row 3 model)
      list(APPEND samples ${name})
      list(APPEND commands COMMAND ${CMAKE_COMMAND} -E copy ${examples}/${checker}/${input} ${tests}/${name}.in
                           COMMAND ${CMAKE_COMMAND} -E copy ${examples}/${checker}/${model} ${tests}/${name}.ans)
    endforeach()
    list(JOIN samples "," samples)
    file(GLOB wrong ${PROJECT_SOURCE_DIR}/solvers/wrong/${stem}_*.cpp)
    foreach(source ${wrong})
      list(APPEND commands COMMAND ${CMAKE_COMMAND} -E copy ${source} ${submissions}/wrong_answer/)
    endforeach()
    set(statements)
    if(TARGET statements)
      set(statements --statements ${CMAKE_BINARY_DIR}/statements/${checker})
    endif()
    string(REPLACE "check" "valid" validator ${checker})
    string(REPLACE "check" "solve" solver ${checker})
    string(REPLACE "check" "gen" generator ${checker})
    list(APPEND programs ${checker} ${validator} ${solver} ${generator} cms_${checker} ejudge_${checker})
    list(APPEND commands
         COMMAND ${Python3_EXECUTABLE} ${command} ${checker} --tests ${tests} --generate ${here}/${checker}.gen
                 --programs ${CMAKE_BINARY_DIR}/bin --sources ${CMAKE_BINARY_DIR}/upload ${statements}
                 --submissions ${submissions} "--name=${title_${checker}}" --licence ${licence}
                 "--rights-owner=${rights_owner}" --uuid ${uuid_${checker}} --samples ${samples}
                 --out ${CMAKE_BINARY_DIR}/upload)
  endforeach()
  # Made on every build of the target: the single source files are another
  # target's outputs, which this folder cannot name as files.
  add_custom_target(problem_packages ${commands} COMMENT "Task packages in upload/" VERBATIM)
  add_dependencies(problem_packages single_sources ${programs})
  if(TARGET statements)
    add_dependencies(problem_packages statements)
  endif()
  if(TARGET upload_forms)
    add_dependencies(upload_forms problem_packages)
  endif()
endfunction()
cmake_language(DEFER DIRECTORY ${CMAKE_SOURCE_DIR} CALL checkkit_problem_packages)
