# Answers find_package(GTest) in a cross build: tests/CMakeLists.txt has
# already compiled GoogleTest for the target and named its targets.
if(NOT TARGET GTest::gtest)
  message(FATAL_ERROR "GoogleTest for the target is set up in tests/CMakeLists.txt")
endif()
