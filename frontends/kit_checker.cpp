// Built once for each checker, beside the checker's main procedure.
#include "front_end.h"

const int kit_file_count = KIT_FILE_COUNT;
