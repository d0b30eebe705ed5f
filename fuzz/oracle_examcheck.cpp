// What examcheck may write, its fixed juries and its jury generator.
#include "oracle.h"

#include "subjects.h"
#include "examcheck.h"

namespace {

// Some literals are split after a hex escape because the escape takes in every hex digit that
// follows: unsplit, the "e" after \x84 would become part of it.
const char* const verdicts[] = {
    "Korras",
    "Viga faili \3 avamisel",
    "Viga faili \3 lugemisel",
    "Tundmatu aine \2",
    "Korduv eksam aines \2",
    "Tundmatu eksamip\x84" "ev \1 aines \2",
    "Ebapiisav \xE4" "ppimise aeg aines \2",
    "Vale vastus \2, peaks olema EI SAA",
};
const char* const warnings[] = {
    "Liigsed s\x81" "mbolid \1. rea l\xE4" "pus",
    "Liigsed s\x81" "mbolid faili l\xE4" "pus",
};

// Input and model answer alternate, and the same input may stand with different models.
const char* const fixed_juries[] = {
    "2\r\nAlgebra\r\n3\r\n2 6 9\r\nHistory\r\n1\r\n3 8 10 12\r\n", "Algebra\r\n6\r\n",
    "2\r\nAlgebra\r\n3\r\n2 6 9\r\nHistory\r\n1\r\n3 8 10 12\r\n", "EI SAA\r\n",
    "1\r\nAlgebra\r\n3\r\n2 4 5\r\n", "",
    "0\r\n", "x",
    "3 subjects\nA\n\n0\n\n3\n2\n3 4\nA\n1\n1 9\n\n5\n10 1 2 3 4 5 6 7 8 9 10\n", "EI SAA \n",
};

// Near misses on purpose of comparison: names that differ in case or by a trailing space, an empty
// one, and the text of the negative answer. `generate` picks with % 8, which has to follow the
// length of this table.
const char* const names[] = {"A", "B", "Algebra", "EI SAA", "A ", "", "a", "History"};

void generate(const uint8_t* g, Bytes& input, Bytes& model) {
    int at = 1;
    const int n = g[0] % 7 - 1 + (g[0] == 255 ? 5 : 0); // -1 to 5, and 10
    input.add_int(n);
    input.add("\r\n");
    for (int i = 1; i <= n; i++) {
        // The index wraps at 64, so long inputs reuse bytes: five subjects of ten days draw 65
        // bytes, the last being g[1] again.
        input.add(names[g[at++ % generator_bytes] % 8]);
        input.add("\r\n");
        // From -1 to 4, so zero and negative numbers occur.
        input.add_int(g[at++ % generator_bytes] % 6 - 1);
        input.add("\r\n");
        const uint8_t c = g[at++ % generator_bytes];
        // Usually 0 to 4 days; the six highest byte values give 10.
        const int days = c >= 250 ? 10 : c % 5;
        input.add_int(days);
        for (int j = 1; j <= days; j++) {
            input.add(" ");
            // From -2 to 13, drawn independently, so days may repeat or come unsorted.
            input.add_int(g[at++ % generator_bytes] % 16 - 2);
        }
        input.add("\r\n");
    }
    model.add(g[63] & 2 ? "EI SAA\r\n" : "plan\r\n");
}

const char* const answers[] = {"Algebra\r\n6\r\nHistory\r\n8\r\n", "EI SAA\r\n", "", "A\r\n5 x\r\n"};

} // namespace

const OracleProgram oracle_program = {
    examcheck::run,
    examcheck::reset_subjects,
    examcheck::argument_count,
    verdicts, sizeof verdicts / sizeof *verdicts,
    warnings, sizeof warnings / sizeof *warnings,
    fixed_juries, sizeof fixed_juries / sizeof *fixed_juries / 2,
    generate,
    answers, sizeof answers / sizeof *answers,
};
