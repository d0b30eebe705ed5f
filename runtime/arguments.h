// The program's arguments: 0 is the full path of the program file.
#pragma once
#include "text.h"

int arg_count();
Text arg(int index);

// For a wrapper that starts a program of the kit with arguments of its own
// making (a grading system's front end): from now on arguments 1 to `count`
// are these, kept by address. Argument 0 stays the program file's path.
void supply_arguments(int count, const Text* arguments);
