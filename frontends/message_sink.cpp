/*
 * Converts code page 850 bytes to UTF-8 for a given reader and gathers them in the sink's buffer,
 * which goes to the handle when it is full and at the finish. The first write fault stays in the
 * sink and later output is dropped, so a caller need only look at what sink_finish returns.
 * sink_start must come first, and without sink_finish the buffered tail is lost.
 */
#include "message_sink.h"

#include <cstring>

#include "code_page_850.h"
#include "io_status.h"

namespace {

// Judges the Unicode character, not the code page byte: cms refuses U+00BF but takes U+00C0.
bool takes(uint16_t point, Charset charset) {
    const bool control = point < 0x20 || point == 0x7F;
    switch (charset) {
    case Charset::utf8: return true;
    // A TAB lines up columns for the reader, and harms no one's display.
    case Charset::text: return !control || point == '\t';
    case Charset::cms: return point >= 0x20 && !(point >= 0x7F && point <= 0xBF);
    case Charset::testlib:
    case Charset::xml: return !control;
    }
    return false;
}

bool by_printable_byte(Charset charset) { return charset == Charset::testlib || charset == Charset::xml; }

const char* xml_escape(uint16_t point) {
    switch (point) {
    case '&': return "&amp;";
    case '<': return "&lt;";
    case '>': return "&gt;";
    case '"': return "&quot;";
    case '\'': return "&apos;";
    default: return nullptr;
    }
}

// A short write is carried on: of 100 bytes with 60 accepted, the next call offers the 40 from
// offset 60. Accepting nothing without a code counts as a fault, or the loop would never end.
void write_sink(Sink* sink) {
    int done = 0;
    while (done < sink->used && sink->status == 0) {
        int accepted = 0;
        uint16_t code = platform_write(sink->handle, sink->buffer + done, sink->used - done, &accepted);
        if (code != 0) sink->status = code;
        else if (accepted <= 0) sink->status = status_write_failed;
        done += accepted;
    }
    // Emptied after a fault too: put relies on finding room here, and would loop forever on a
    // buffer that stayed full.
    sink->used = 0;
}

void put(Sink* sink, const uint8_t* bytes, int size) {
    while (size > 0) {
        if (sink->used == static_cast<int>(sizeof sink->buffer)) write_sink(sink);
        const int room = static_cast<int>(sizeof sink->buffer) - sink->used;
        const int part = size < room ? size : room;
        memcpy(sink->buffer + sink->used, bytes, static_cast<size_t>(part));
        sink->used += part;
        bytes += part;
        size -= part;
    }
}

// An ASCII byte that the reader takes as it is: it is its own UTF-8.
bool stands_for_itself(uint8_t byte, Charset charset) {
    return byte < 0x80 && takes(byte, charset) && (charset != Charset::xml || xml_escape(byte) == nullptr);
}

} // namespace

void sink_start(Sink* sink, PlatformHandle handle) {
    sink->handle = handle;
    sink->status = 0;
    sink->used = 0;
}

void sink_bytes(Sink* sink, const uint8_t* bytes, int size, Charset charset) {
    static const uint8_t replacement[3] = {0xEF, 0xBF, 0xBD};
    for (int i = 0; i < size; ++i) {
        // A run of plain text goes over in one piece.
        int run = i;
        while (run < size && stands_for_itself(bytes[run], charset)) ++run;
        if (run > i) {
            put(sink, bytes + i, run - i);
            // The loop's own ++i then lands on `run`, the first byte not yet written.
            i = run - 1;
            continue;
        }
        // Left for here are bytes from 0x80 up, refused characters and those that XML escapes.
        uint16_t point = code_page_850[bytes[i]];
        if (!takes(point, charset)) {
            if (by_printable_byte(charset)) put(sink, &testlib_printable, 1);
            else put(sink, replacement, 3);
            continue;
        }
        const char* escape = charset == Charset::xml ? xml_escape(point) : nullptr;
        if (escape != nullptr) {
            put(sink, reinterpret_cast<const uint8_t*>(escape), static_cast<int>(strlen(escape)));
            continue;
        }
        // Three bytes are enough for any 16-bit code point in UTF-8.
        uint8_t utf8[3];
        put(sink, utf8, utf8_of_code_page_850(bytes[i], utf8));
    }
}

void sink_text(Sink* sink, const char* text, Charset charset) {
    sink_bytes(sink, reinterpret_cast<const uint8_t*>(text), static_cast<int>(strlen(text)), charset);
}

void sink_line(Sink* sink, const Line& line, Charset charset) {
    sink_bytes(sink, line.bytes, line.length, charset);
    sink_end_line(sink);
}

void sink_end_line(Sink* sink) {
    static const uint8_t line_end = '\n';
    // Bypasses the conversion, which would replace LF as a control character in most charsets.
    put(sink, &line_end, 1);
}

uint16_t sink_finish(Sink* sink) {
    write_sink(sink);
    return sink->status;
}
