// The program's arguments: 0 is the full path of the program file.
#pragma once
#include "text.h"

int arg_count();
Text arg(int index);
