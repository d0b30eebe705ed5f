# CMake generated Testfile for 
# Source directory: /work/main/tests/e2e
# Build directory: /work/main/build/tests/e2e
# 
# This file includes the relevant testing commands required for 
# testing this directory and lists subdirectories to be tested as well.
add_test([=[e2e_rtprobe]=] "/root/.pyenv/shims/python3" "/work/main/tests/e2e/runner.py" "--bin-dir" "/work/main/build/bin" "/work/main/tests/e2e/cases/rtprobe.cases")
set_tests_properties([=[e2e_rtprobe]=] PROPERTIES  _BACKTRACE_TRIPLES "/work/main/tests/e2e/CMakeLists.txt;7;add_test;/work/main/tests/e2e/CMakeLists.txt;0;")
