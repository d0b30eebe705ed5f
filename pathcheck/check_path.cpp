#include "checkrt.h"
#include "fast_passes.h"
#include "messages.h"
#include "path_data.h"
#include "phases.h"

void check_path() {
    const int16_t repeated = fast_repeat_pass();
    if (repeated != 0) {
        write_text(repeated_point);
        write_int(path[repeated]);
        end_line();
        stop_program(1);
    }
    const EdgePair pair = fast_crossing_pass();
    if (pair.first != 0) {
        const int n = point_count;
        write_text(crossing_start);
        write_int(path[pair.first]);
        write_char('-');
        write_int(path[pair.first + 1]);
        write_text(crossing_between);
        write_int(path[pair.second]);
        write_char('-');
        write_int(path[edge_end(pair.second, n)]);
        write_text(crossing_end);
        end_line();
        stop_program(1);
    }
}
