/*
 * Scans the line once, counting every token but copying only the wanted one.
 */
#include "command_line.h"

int split_command_line(const char* line, int wanted, Text* token) {
    // Unsigned, so bytes 128 to 255 compare above 32 and belong to tokens.
    const auto* at = reinterpret_cast<const uint8_t*>(line);
    int count = 0;
    for (;;) {
        while (*at >= 1 && *at <= 32) ++at;
        if (*at == 0) return count;
        const bool keep = count == wanted && token != nullptr;
        if (keep) token->length = 0;
        bool in_double = false;
        bool in_single = false;
        // A quote left open takes the rest of the line, blanks included.
        while (*at != 0 && (in_double || in_single || *at > 32)) {
            uint8_t byte = *at;
            bool toggles = (byte == '"' && !in_single) || (byte == '\'' && !in_double);
            if (toggles) {
                // Two equal toggling quotes in a row cancel out.
                if (at[1] == byte) {
                    // The quoting state stays as it was, so "" standing alone still counts as an
                    // empty token.
                    at += 2;
                    continue;
                }
                if (byte == '"') in_double = !in_double;
                else in_single = !in_single;
                ++at;
                continue;
            }
            if (keep && token->length < max_text_length) token->bytes[token->length++] = byte;
            ++at;
        }
        ++count;
    }
}
