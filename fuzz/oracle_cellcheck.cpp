// What cellcheck may write, its fixed juries and its jury generator.
#include "oracle.h"

#include "grids.h"
#include "cellcheck.h"

namespace {

const char* const verdicts[] = {
    "Korras",
    "Viga faili \3 avamisel",
    "Viga faili \3 lugemisel",
    "Lubamatu k\x84" "ikude arv \2",
    "Lubamatu k\x84" "ik \1 \1",
    "Korduv k\x84" "ik \1 \1",
    "Vale vastus \2, peaks olema EI SAA",
    "Vale v\x84\x84" "rtus \1 positsioonis \1 \1, peaks olema \1",
};
const char* const warnings[] = {
    "Vale k\x84" "ikude arv \1, peaks olema \1",
    "Liigsed s\x81" "mbolid \1. rea l\xE4" "pus",
    "Liigsed s\x81" "mbolid faili l\xE4" "pus",
};

// Pairs of input and model answer; an entry must be added as two strings, or the later pairs
// shift.
const char* const fixed_juries[] = {
    "2 2\r\n3 2\r\n2 1\r\n", "4\r\n",
    "2 2\r\n3 2\r\n2 1\r\n", "EI SAA\r\n",
    "1 3\r\n1 2 2\r\n", "",
    "0 0\r\n", "x",
    "3 1 trailing\n\n2\n3\n1\n", "EI SAA \n",
};

void generate(const uint8_t* g, Bytes& input, Bytes& model) {
    // Mostly small grids, now and then the largest, whose last row and
    // column touch the border.
    const int rows = g[0] == 255 ? 100 : g[0] % 6 - 1;
    const int columns = g[1] == 255 ? 100 : g[1] % 6 - 1;
    input.add_int(rows);
    input.add(" ");
    input.add_int(columns);
    input.add("\r\n");
    int at = 2;
    for (int i = 1; i <= rows; i++) {
        for (int j = 1; j <= columns; j++) {
            // Values run from -1 to 5. The index wraps after byte 62, back to the size bytes,
            // which keeps byte 63 for the model answer; a grid of 100 by 100 reuses the bytes many
            // times.
            input.add_int(g[at++ % (generator_bytes - 1)] % 7 - 1);
            // The line end comes with the last column, so with no columns the rows add nothing at
            // all.
            input.add(j < columns ? " " : "\r\n");
        }
    }
    model.add(g[63] & 2 ? "EI SAA\r\n" : "1\r\n");
}

const char* const answers[] = {"4\r\n1 1\r\n1 2\r\n2 1\r\n2 2\r\n", "EI SAA\r\n", "", "2\r\n1 1 x\r\n1 1\r\n"};

} // namespace

// The jury count is halved because a jury takes two strings: ten strings make five.
const OracleProgram oracle_program = {
    cellcheck::run,
    cellcheck::reset_grids,
    cellcheck::argument_count,
    verdicts, sizeof verdicts / sizeof *verdicts,
    warnings, sizeof warnings / sizeof *warnings,
    fixed_juries, sizeof fixed_juries / sizeof *fixed_juries / 2,
    generate,
    answers, sizeof answers / sizeof *answers,
};
