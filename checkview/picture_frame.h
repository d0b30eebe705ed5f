// What every picture shares: the SVG document around it, the caption with
// the checker's lines, and a few notes of checkview's own below them.
#pragma once
#include <cstdint>

#include "text.h"

constexpr int picture_width = 840;
constexpr int margin = 20;
constexpr int line_height = 18;
// The colour of whatever the checker's message names; nothing else uses it.
constexpr const char* fault_colour = "#e00000";

// Notes are gathered before the picture is written, since the caption's
// height depends on them. Pieces of one note are added in order.
// A note with an id names what the message names: it is drawn in the
// fault colour.
void note_start(const char* id = nullptr);
void note_text(const char* text); // code-page-850 bytes, NUL-terminated
void note_cp850(const Text& text);
void note_int(int32_t value);

// The height the caption (lines and notes) takes.
int caption_height();

// Writes the document's start for a picture whose drawing below the caption
// is `drawing_height` pixels high, then the caption; returns the top of the
// drawing.
int frame_start(int drawing_height);
void frame_end();
