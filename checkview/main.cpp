// Draws a checker's verdict: `checkview CHECKER FILES...` runs the checker
// on the files, through its one entry, and writes one SVG picture to
// standard output.
#include "../cellcheck/messages.h"
#include "../examcheck/messages.h"
#include "../pathcheck/messages.h"
#include "captured_run.h"
#include "cellcheck.h"
#include "checkrt.h"
#include "examcheck.h"
#include "judging.h"
#include "pathcheck.h"
#include "svg_writer.h"
#include "views.h"

namespace {

struct View {
    const char* checker;
    int file_count;
    const char* roles; // code-page-850 bytes
    uint16_t (*draw)();
};

constexpr View views[] = {
    {"pathcheck", pathcheck::argument_count, pathcheck::usage_roles, view_pathcheck},
    {"examcheck", examcheck::argument_count, examcheck::usage_roles, view_examcheck},
    {"cellcheck", cellcheck::argument_count, cellcheck::usage_roles, view_cellcheck},
};

[[noreturn]] void usage() {
    for (const View& view : views) {
        // The lines after the first stand under its files.
        if (&view == views) write_text(usage_start);
        else
            for (int i = 1; i < static_cast<int>(sizeof usage_start); ++i) write_char(' ');
        write_text(arg(0));
        write_char(' ');
        write_text(view.checker);
        write_text(view.roles);
        end_line();
    }
    stop_program(1);
}

// The checker's files, its arguments 1, 2... as the files after its name.
Text checker_files[3];

} // namespace

int main(int argc, char** argv) {
    start_program(argc, argv);
    if (arg_count() < 1) usage();
    const Text name = arg(1);
    for (const View& view : views) {
        if (!same_text(name, text_from(view.checker))) continue;
        if (arg_count() - 1 != view.file_count) usage();
        for (int i = 0; i < view.file_count; ++i) checker_files[i] = arg(i + 2);
        choose_checker_files(view.file_count, checker_files);
        const uint16_t exit_code = view.draw();
        // A picture that did not reach standard output is a failed write.
        stop_program(svg_flush() ? exit_code : status_write_failed);
    }
    usage();
}
