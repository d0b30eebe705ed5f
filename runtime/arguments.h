// The program's arguments: 0 is the full path of the program file.
#pragma once
#include "text.h"

int arg_count();
Text arg(int index);

// For a wrapper that starts a program of the kit with arguments of its own
// making (a grading system's front end), and for a program that runs
// another's steps on other files (a validator judging the model answer):
// from now on arguments 1 to `count` are these, kept by address; nullptr
// gives the platform's back. Argument 0 stays the program file's path.
// start_program keeps them, so a host that runs programs one after another
// supplies each run's arguments, or nullptr, before its start.
void supply_arguments(int count, const Text* arguments);
