#include "messages.h"

#include "arguments.h"
#include "io_status.h"
#include "output.h"

// Letters outside ASCII are bytes of the console's OEM code page:
// 0x84 a-umlaut, 0x81 u-umlaut, 0xE4 o-tilde.
const char* const impossible_answer = "EI SAA";

static void start_line() { take_io_status(); }

// The check goes on after a warning: a warning that standard output did not
// take must not be found by the next read as a fault of the contestant's file.
static void end_warning() {
    end_line();
    take_io_status();
}

void write_usage() {
    start_line();
    write_text("Kasutamine: ");
    write_text(arg(0));
    write_text(" sisendfail n\x84" "idisfail v\x84" "ljundfail");
    end_line();
}

static void write_file_fault(const char* tail) {
    start_line();
    write_text("Viga faili ");
    write_text(arg(3));
    write_text(tail);
    end_line();
}

void write_open_fault() { write_file_fault(" avamisel"); }

void write_read_fault() { write_file_fault(" lugemisel"); }

void write_unknown_subject(const Text& line) {
    start_line();
    write_text("Tundmatu aine ");
    write_text(line);
    end_line();
}

void write_repeated_exam(const Text& name) {
    start_line();
    write_text("Korduv eksam aines ");
    write_text(name);
    end_line();
}

void write_line_extra(int32_t line_number) {
    start_line();
    write_text("Liigsed s\x81" "mbolid ");
    write_int(line_number);
    write_text(". rea l\xE4" "pus");
    end_warning();
}

void write_unknown_exam_day(int16_t day, const Text& name) {
    start_line();
    write_text("Tundmatu eksamip\x84" "ev ");
    write_int(day);
    write_text(" aines ");
    write_text(name);
    end_line();
}

void write_short_study_time(const Text& name) {
    start_line();
    write_text("Ebapiisav \xE4" "ppimise aeg aines ");
    write_text(name);
    end_line();
}

void write_wrong_answer(const Text& line) {
    start_line();
    write_text("Vale vastus ");
    write_text(line);
    write_text(", peaks olema ");
    write_text(impossible_answer);
    end_line();
}

void write_file_extra() {
    start_line();
    write_text("Liigsed s\x81" "mbolid faili l\xE4" "pus");
    end_warning();
}

void write_accepted() {
    start_line();
    write_text("Korras");
    end_line();
}
