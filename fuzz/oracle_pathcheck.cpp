// What pathcheck may write, its fixed juries and its jury generator.
#include "oracle.h"

#include "path_data.h"
#include "pathcheck.h"

namespace {

const char* const verdicts[] = {
    "Korras",
    "Viga faili \3 avamisel",
    "Enneaegne faili l\xE4" "pp",
    "Viga faili lugemisel",
    "Lubamatu punkti number \1",
    "Korduvalt l\x84" "bitud punkt \1",
    "L\xE4" "igud \1-\1 ja \1-\1 l\xE4" "ikuvad",
};
const char* const warnings[] = {"Liigsed s\x81" "mbolid faili l\xE4" "pus"};

// Input, model answer (none for this program).
const char* const fixed_juries[] = {
    "4\r\n0 0\r\n2 0\r\n2 2\r\n0 2\r\n", "",
    "1\r\n0 0\r\n", "",
    "0\r\n", "",
    "5\r\n0 0\r\n1 0\r\n2 0\r\n2 2 trailing words\r\n0 2\r\n", "",
    "3\n-32768 32767\n32767 -32768\n0 0\n", "",
};

// Small coordinates make collinear and touching edges likely; a few are far
// out, where the products need the wide arithmetic.
long coordinate(uint8_t b) {
    if (b < 200) return b % 9 - 4;
    return (b - 200) * 1191L - 32768;
}

void generate(const uint8_t* g, Bytes& input, Bytes&) {
    const int n = g[0] % 14 - 1;
    input.add_int(n);
    input.add("\r\n");
    for (int k = 1; k <= n; k++) {
        input.add_int(coordinate(g[2 * k - 1]));
        input.add(" ");
        input.add_int(coordinate(g[2 * k]));
        input.add(g[63] & 1 ? " x\r\n" : "\n");
    }
}

const char* const answers[] = {"1 2 3 4\r\n", "1\r\n", "", "3 1 2\r\n1 1\r\n"};

} // namespace

const OracleProgram oracle_program = {
    pathcheck::run,
    pathcheck::reset_path_data,
    pathcheck::argument_count,
    verdicts, sizeof verdicts / sizeof *verdicts,
    warnings, sizeof warnings / sizeof *warnings,
    fixed_juries, sizeof fixed_juries / sizeof *fixed_juries / 2,
    generate,
    answers, sizeof answers / sizeof *answers,
};
