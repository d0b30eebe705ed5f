/*
 * Supplies the checker's texts as byte strings, with a few writers that join them to numbers and
 * the third argument. Prefixes and tails carry their own spaces, so nothing is added between the
 * parts. A file fault, for example, is a prefix, the file's name and a tail such as " lugemisel".
 */
#include "messages.h"

#include "arguments.h"
#include "io_status.h"
#include "output.h"

// Letters outside ASCII are bytes of the console's OEM code page:
// 0x84 a-umlaut, 0x81 u-umlaut, 0xE4 o-tilde.
const char* const no_order_answer = "EI SAA";

const char* const usage_prefix = "Kasutamine: ";
const char* const usage_roles = " sisendfail n\x84" "idisfail v\x84" "ljundfail";
const char* const open_fault_tail = " avamisel";
const char* const read_fault_tail = " lugemisel";
const char* const bad_count_prefix = "Lubamatu k\x84" "ikude arv ";
const char* const wrong_count_prefix = "Vale k\x84" "ikude arv ";
const char* const should_be = ", peaks olema ";
const char* const line_extra_prefix = "Liigsed s\x81" "mbolid ";
const char* const line_extra_tail = ". rea l\xE4" "pus";
const char* const bad_move_prefix = "Lubamatu k\x84" "ik ";
const char* const repeated_move_prefix = "Korduv k\x84" "ik ";
const char* const wrong_answer_prefix = "Vale vastus ";
const char* const file_extra = "Liigsed s\x81" "mbolid faili l\xE4" "pus";
const char* const wrong_value_prefix = "Vale v\x84\x84" "rtus ";
const char* const at_position = " positsioonis ";
const char* const accepted = "Korras";

void write_file_fault(const char* tail) {
    write_text("Viga faili ");
    write_text(arg(3));
    write_text(tail);
    end_line();
}

// Leaves only the space between the two numbers to write, since the prefix ends in one.
void write_move(const char* prefix, int32_t r, int32_t c) {
    write_text(prefix);
    write_int(r);
    write_char(' ');
    write_int(c);
    end_line();
}

// Drops the status after the line is ended, so a failed write is not taken for a fault of the next
// read.
void end_warning() {
    end_line();
    take_io_status();
}
