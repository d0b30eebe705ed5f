// `pathcheck_differential` runs the bounded sample; `pathcheck_differential
// full` runs the whole set (GoogleTest's own flags may come first).
#include <cstring>

#include <gtest/gtest.h>

#include "path_generator.h"

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    if (argc > 1 && std::strcmp(argv[1], "full") == 0) instance_scale = 25;
    return RUN_ALL_TESTS();
}
