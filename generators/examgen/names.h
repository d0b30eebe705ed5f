// Subject names as the task takes them.
#pragma once

namespace examgen {

// Gives subject `index` a name of `low` to `high` bytes (1 <= low <= high
// <= 255): words of letters and digits, one blank between them, none at
// either end; unlike every earlier subject's name even with the blanks left
// out, and never "EI SAA".
void make_name(int index, int low, int high);

} // namespace examgen
