// Draws a checker's verdict: `checkview CHECKER FILES...` runs the checker's
// own steps on the files and writes one SVG picture to standard output.
#include "checker_arguments.h"
#include "checkrt.h"
#include "svg_writer.h"
#include "views.h"

namespace {

struct View {
    const char* checker;
    int file_count;
    uint16_t (*run)();
    const char* roles; // code-page-850 bytes
};

constexpr View views[] = {
    {"pathcheck", 2, view_pathcheck, " sisendfail v\x84" "ljundfail"},
    {"examcheck", 3, view_examcheck, " sisendfail n\x84" "idisfail v\x84" "ljundfail"},
    {"cellcheck", 3, view_cellcheck, " sisendfail n\x84" "idisfail v\x84" "ljundfail"},
};

[[noreturn]] void usage() {
    for (const View& view : views) {
        write_text(&view == views ? "Kasutamine: " : "            ");
        write_text(arg(0));
        write_char(' ');
        write_text(view.checker);
        write_text(view.roles);
        end_line();
    }
    stop_program(1);
}

} // namespace

int main(int argc, char** argv) {
    start_program(argc, argv);
    if (arg_count() < 1) usage();
    const Text name = arg(1);
    for (const View& view : views) {
        if (!same_text(name, text_from(view.checker))) continue;
        // The checker's steps read their files as arguments 1, 2...
        skip_checker_name();
        if (arg_count() != view.file_count) usage();
        const uint16_t exit_code = view.run();
        // A picture that did not reach standard output is a failed write.
        stop_program(svg_flush() ? exit_code : status_write_failed);
    }
    usage();
}
