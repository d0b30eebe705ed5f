/*
 * Builds the SVG document around a drawing. Notes are first gathered piece by piece in static
 * arrays; frame_start then works out the height from the captured lines and the notes, writes the
 * header, the background and the caption, and returns where the drawing begins. Notes must
 * therefore be complete before frame_start, and frame_end comes after the drawing.
 */
#include "picture_frame.h"

#include <cstring>

#include "captured_run.h"
#include "svg_writer.h"

namespace {

constexpr int max_notes = 8;
constexpr int max_note_length = 600;
uint8_t notes[max_notes][max_note_length];
int note_lengths[max_notes];
const char* note_ids[max_notes];
int note_count;

void note_bytes(const uint8_t* bytes, int count) {
    if (note_count == 0) return;
    int& length = note_lengths[note_count - 1];
    // What does not fit in a note is cut off: with 590 bytes used, a piece of 25 keeps its first
    // 10.
    const int kept = count < max_note_length - length ? count : max_note_length - length;
    memcpy(notes[note_count - 1] + length, bytes, static_cast<size_t>(kept));
    length += kept;
}

void write_text_start(const char* kind, const char* id, int y) {
    svg_put("<text class=\"");
    svg_put(kind);
    if (id != nullptr) {
        // Ends the class attribute and opens id; the piece with x closes whichever of the two is
        // still open.
        svg_put(" fault-text\" id=\"");
        svg_put(id);
    }
    svg_put("\" x=\"");
    svg_put_int(margin);
    svg_put("\" y=\"");
    svg_put_int(y);
    svg_put("\" xml:space=\"preserve\">");
}

} // namespace

void note_start(const char* id) {
    if (note_count == max_notes) return;
    // Only the pointer is kept, so the id must live until frame_start has written it.
    note_ids[note_count] = id;
    note_lengths[note_count++] = 0;
}

void note_text(const char* text) { note_bytes(reinterpret_cast<const uint8_t*>(text), static_cast<int>(strlen(text))); }

void note_cp850(const Text& text) { note_bytes(text.bytes, text.length); }

void note_int(int32_t value) {
    char digits[12];
    int n = 0;
    // Widened before the sign is changed, since -INT32_MIN does not fit in int32_t.
    int64_t magnitude = value < 0 ? -static_cast<int64_t>(value) : value;
    do {
        digits[n++] = static_cast<char>('0' + magnitude % 10);
        magnitude /= 10;
    } while (magnitude != 0);
    uint8_t out[12];
    int length = 0;
    if (value < 0) out[length++] = '-';
    while (n > 0) out[length++] = static_cast<uint8_t>(digits[--n]);
    note_bytes(out, length);
}

int caption_height() { return (captured_line_count() + note_count) * line_height + margin; }

int frame_start(int drawing_height) {
    if (captured_dropped > 0) {
        note_start();
        note_text("(the checker wrote more than is shown here)");
    }
    // Two lines and one note take 3 * 18 + 20 = 74, so a drawing of 400 makes the picture 514 high
    // and starts at 94.
    const int height = margin + caption_height() + drawing_height + margin;
    svg_put("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
            "<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\" width=\"");
    svg_put_int(picture_width);
    svg_put("\" height=\"");
    svg_put_int(height);
    svg_put("\" viewBox=\"0 0 ");
    svg_put_int(picture_width);
    svg_put(" ");
    svg_put_int(height);
    // .fault-text must stand after .note: both set fill with equal weight, and the later rule
    // wins.
    svg_put("\">\n<style>text{font-family:monospace}.line,.note,.name{font-size:13px}"
            ".small{font-size:10px}.note{fill:#505050}.move{fill:#1d4f91}"
            ".fault-text{fill:#e00000;font-weight:bold}</style>\n"
            "<rect width=\"100%\" height=\"100%\" fill=\"#ffffff\"/>\n");
    // The checker's own lines, each byte kept (see svg_writer.h).
    int y = margin + line_height - 4;
    for (int line = 0; line < captured_line_count(); ++line) {
        write_text_start(captured_line_ended(line) ? "line" : "line unended", nullptr, y);
        const int start = captured_line_start(line);
        svg_put_cp850(captured + start, captured_line_end(line) - start);
        svg_put("</text>\n");
        y += line_height;
    }
    for (int k = 0; k < note_count; ++k) {
        write_text_start("note", note_ids[k], y);
        svg_put_cp850(notes[k], note_lengths[k]);
        svg_put("</text>\n");
        y += line_height;
    }
    return margin + caption_height();
}

void frame_end() { svg_put("</svg>\n"); }
