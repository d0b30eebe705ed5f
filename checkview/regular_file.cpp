/*
 * Asks stat about a NUL-terminated copy of the name; an inner NUL would cut it short, so it is
 * refused.
 */
#include "regular_file.h"

#include <cstring>
#include <sys/stat.h>

bool is_regular_file(const Text& name) {
    char path[max_text_length + 1];
    memcpy(path, name.bytes, name.length);
    path[name.length] = 0;
    if (name.length == 0 || memchr(path, 0, name.length) != nullptr) return false;
    struct stat info;
    return stat(path, &info) == 0 && S_ISREG(info.st_mode);
}
