#include "checkrt.h"
#include "judging.h"
#include "messages.h"
#include "path_data.h"
#include "steps.h"

namespace pathcheck {

namespace {

// Keeps the finding for a host that shows it, then rejects. Cold, like the
// rejection: the loop pays nothing for it.
template <typename... Pieces>
[[noreturn, gnu::noinline, gnu::cold]] void reject_path(Finding kind, Pieces... pieces) {
    finding = kind;
    reject(pieces...);
}

} // namespace

// Each number is judged as soon as it is read, so nothing after a bad number
// is looked at. The status is taken after every operation: a pending fault
// would silence the message.
void read_path() {
    TextInput input;
    open_answer(input, answer_argument);
    for (int i = 1; i <= point_count; ++i) {
        const bool at_end = seek_eof(input);
        // A failed refill during the look-ahead is a read fault, not an end.
        if (take_io_status() != 0) reject_path(Finding::read_fault, read_fault);
        if (at_end) reject_path(Finding::premature_end, premature_end);
        path[i] = static_cast<int16_t>(read_int(input));
        if (take_io_status() != 0) reject_path(Finding::read_fault, read_fault);
        if (path[i] < 1 || path[i] > point_count) reject_path(Finding::bad_point_number, bad_point_number, path[i]);
    }
    check_answer_end(input);
}

} // namespace pathcheck
