// The captured lines as a system wants them: in order, or the verdict first.
#include "front_end.h"
#include "judging.h"

namespace {

// Both separating modes put the break before a line, not after it, so `first` must be true for the
// first line written and for no other.
void put_line(Sink* sink, const Line& line, Charset charset, LineEnds ends, bool first,
              const char* prefix = nullptr) {
    static const uint8_t line_end = '\n';
    if (ends == LineEnds::between && !first) sink_end_line(sink);
    // This LF goes through the charset's conversion like a byte of the text, where sink_end_line
    // puts a raw one.
    if (ends == LineEnds::one_line && !first) sink_bytes(sink, &line_end, 1, charset);
    if (prefix != nullptr) sink_text(sink, prefix, charset);
    sink_bytes(sink, line.bytes, line.length, charset);
    if (ends == LineEnds::after_each) sink_end_line(sink);
}

} // namespace

void put_all_lines(Sink* sink, Charset charset, LineEnds ends) {
    int position = 0;
    bool first = true;
    Line line;
    while (next_line(&position, &line)) {
        put_line(sink, line, charset, ends, first);
        first = false;
    }
}

void put_verdict_first(Sink* sink, Charset charset, LineEnds ends, const char* warning_prefix) {
    int last = last_line_start();
    int position = last;
    Line line;
    if (next_line(&position, &line)) put_line(sink, line, charset, ends, true);
    // Reading starts over and stops at the verdict's start, so the verdict is not written twice:
    // with lines starting at 0, 10 and 25, `last` is 25 and the order is 25, 0, 10.
    position = 0;
    while (position < last && next_line(&position, &line)) put_line(sink, line, charset, ends, false, warning_prefix);
}

void put_lines_after(Sink* sink, const char* prefix, Charset charset) {
    sink_text(sink, prefix, charset);
    int position = 0;
    Line line;
    // With no captured line the prefix still gets its LF.
    if (!next_line(&position, &line)) sink_end_line(sink);
    else {
        sink_line(sink, line, charset);
        while (next_line(&position, &line)) sink_line(sink, line, charset);
    }
}

void report_unwritten(const Text& name, Charset charset) {
    static Sink sink;
    sink_start(&sink, platform_standard_error());
    sink_text(&sink, file_fault_start, charset);
    sink_bytes(&sink, name.bytes, name.length, charset);
    sink_text(&sink, " kirjutamisel", charset);
    sink_end_line(&sink);
    put_all_lines(&sink, charset);
    sink_finish(&sink);
}
