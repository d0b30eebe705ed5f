/*
 * Turns markup, numbers and code-page-850 bytes into output that passes through put_bytes into one
 * static buffer, which hand_over empties through host_write. A failed write sets a flag that stays
 * set, so later output is discarded and svg_flush returns false. The last bytes wait in the buffer
 * until svg_flush, which must therefore follow all other output.
 */
#include "svg_writer.h"

#include <cmath>
#include <cstring>

#include "code_page_850.h"
#include "decimal.h"
#include "host.h"

namespace {

constexpr int buffer_size = 1 << 16;
uint8_t buffer[buffer_size];
int buffered;
bool failed;

void hand_over() {
    int done = 0;
    // A write may take only part of the bytes, so the rest is offered again; one that takes
    // nothing counts as failed, or the loop would not end.
    while (done < buffered && !failed) {
        int accepted = 0;
        const uint16_t code = host_write(buffer + done, buffered - done, &accepted);
        if (code != 0 || accepted <= 0) failed = true;
        else done += accepted;
    }
    // Emptied after a failure too, so that put_bytes finds room and its loop ends.
    buffered = 0;
}

void put_bytes(const uint8_t* bytes, int count) {
    while (count > 0) {
        if (buffered == buffer_size) hand_over();
        const int room = buffer_size - buffered;
        const int n = count < room ? count : room;
        memcpy(buffer + buffered, bytes, static_cast<size_t>(n));
        buffered += n;
        bytes += n;
        count -= n;
    }
}

void put_literal(const char* text) { put_bytes(reinterpret_cast<const uint8_t*>(text), static_cast<int>(strlen(text))); }

// U+2400 + byte for the control bytes, U+2421 for DEL: three UTF-8 bytes.
void put_control_picture(uint8_t byte) {
    const uint16_t point = byte == 0x7F ? 0x2421 : static_cast<uint16_t>(0x2400 + byte);
    uint8_t out[3];
    put_bytes(out, utf8_of_code_point(point, out));
}

} // namespace

void svg_put(const char* markup) { put_literal(markup); }

void svg_put_int(int32_t value) {
    uint8_t digits[max_decimal_length];
    // The digits end where the array ends, so the text starts n bytes before that.
    const int n = put_decimal(value, digits + sizeof digits);
    put_bytes(digits + sizeof digits - n, n);
}

void svg_put_tenths(int32_t tenths) {
    // The sign is written apart because -5 / 10 is 0 and would lose it: -5 becomes -0.5, and 120
    // just 12.
    if (tenths < 0) {
        put_literal("-");
        tenths = -tenths;
    }
    svg_put_int(tenths / 10);
    if (tenths % 10 != 0) {
        const uint8_t fraction[2] = {'.', static_cast<uint8_t>('0' + tenths % 10)};
        put_bytes(fraction, 2);
    }
}

void svg_put_px(double value) {
    // Far outside any picture, a position only has to stay a number.
    if (!(value > -1e8)) value = -1e8;
    if (value > 1e8) value = 1e8;
    // The limits above keep the product within 1e9, which fits int32_t; NaN fails the first
    // comparison and has become -1e8.
    svg_put_tenths(static_cast<int32_t>(std::lround(value * 10)));
}

void svg_put_cp850(const uint8_t* bytes, int length) {
    for (int i = 0; i < length; ++i) {
        const uint8_t byte = bytes[i];
        switch (byte) {
        case '&': put_literal("&amp;"); break;
        case '<': put_literal("&lt;"); break;
        case '>': put_literal("&gt;"); break;
        case '"': put_literal("&quot;"); break;
        case '\'': put_literal("&apos;"); break;
        default:
            if (byte < 0x20 || byte == 0x7F) {
                put_control_picture(byte);
            } else {
                uint8_t out[3];
                put_bytes(out, utf8_of_code_page_850(byte, out));
            }
        }
    }
}

void svg_put_cp850(const Text& text) { svg_put_cp850(text.bytes, text.length); }

void svg_put_cp850(const char* text) {
    svg_put_cp850(reinterpret_cast<const uint8_t*>(text), static_cast<int>(strlen(text)));
}

bool svg_flush() {
    if (buffered > 0) hand_over();
    return !failed;
}
