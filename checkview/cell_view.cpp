// The cell placement picture: the grid with the task's values, the order in
// which the answer places the cells, and the cell the checker's finding is
// about.
#include <cstdint>

#include "captured_run.h"
#include "cellcheck.h"
#include "checkrt.h"
#include "grids.h"
#include "picture_frame.h"
#include "svg_writer.h"
#include "views.h"

using namespace cellcheck;

namespace {

constexpr int drawing_side = picture_width - 2 * margin;
constexpr int largest_cell = 48;

// The grid's place in the picture, in whole pixels. view_cellcheck sets side first, since the
// frame's height depends on it, then top; cell_x and cell_y give wrong positions before both are
// set.
struct Place {
    int top;
    int side;
};
Place place;

// Columns and rows count from 1: column 1 starts at the margin, column 3 two sides further right.
double cell_x(int column) { return margin + (column - 1) * place.side; }
double cell_y(int row) { return place.top + (row - 1) * place.side; }

// All cells of one kind as one path, each a square, white lines between.
void put_cells(const char* id, const char* colour, int kind, const int16_t (&kinds)[grid_side][grid_side], int rows,
               int columns) {
    svg_put("<path id=\"");
    svg_put(id);
    svg_put("\" fill=\"");
    svg_put(colour);
    svg_put("\" stroke=\"#ffffff\" d=\"");
    for (int i = 1; i <= rows; ++i)
        for (int j = 1; j <= columns; ++j) {
            if (kinds[i][j] != kind) continue;
            svg_put("M");
            svg_put_px(cell_x(j));
            svg_put(" ");
            svg_put_px(cell_y(i));
            // Relative steps right, down and left; z closes the square along its left edge.
            svg_put("h");
            svg_put_int(place.side);
            svg_put("v");
            svg_put_int(place.side);
            svg_put("h-");
            svg_put_int(place.side);
            svg_put("z");
        }
    svg_put("\"/>\n");
}

// Leaves the element open: the caller writes the content and then the closing tag. In SVG, y is
// the text's baseline, not its top.
void put_text(const char* class_name, double x, double y, const char* anchor) {
    svg_put("<text class=\"");
    svg_put(class_name);
    svg_put("\" x=\"");
    svg_put_px(x);
    svg_put("\" y=\"");
    svg_put_px(y);
    svg_put("\" text-anchor=\"");
    svg_put(anchor);
    svg_put("\">");
}

// The stroke is 3 wide and centred on the rectangle's edge, so an inset of 1.5 keeps it inside the
// cell: for a side of 48 the rectangle is 45 wide, and its stroke reaches exactly the cell's
// edges.
void put_marked_cell(const char* id, int row, int column) {
    svg_put("<rect id=\"");
    svg_put(id);
    svg_put("\" class=\"fault\" x=\"");
    svg_put_px(cell_x(column) + 1.5);
    svg_put("\" y=\"");
    svg_put_px(cell_y(row) + 1.5);
    svg_put("\" width=\"");
    svg_put_px(place.side - 3);
    svg_put("\" height=\"");
    svg_put_px(place.side - 3);
    svg_put("\" fill=\"none\" stroke=\"");
    svg_put(fault_colour);
    svg_put("\" stroke-width=\"3\"/>\n");
    // A cell too small to stand out gets a ring around it.
    if (place.side >= 20) return;
    const double x = cell_x(column) + place.side / 2.0, y = cell_y(row) + place.side / 2.0;
    // The white ring goes first and the coloured one over it. At widths 6 and 3 on the same
    // radius, 1.5 of white stays visible on both sides of the colour, which sets the ring off from
    // the cells beneath.
    for (int white = 1; white >= 0; --white) {
        svg_put("<circle cx=\"");
        svg_put_px(x);
        svg_put("\" cy=\"");
        svg_put_px(y);
        svg_put("\" r=\"");
        svg_put_px(place.side + 6);
        svg_put(white ? "\" fill=\"none\" stroke=\"#ffffff\" stroke-width=\"6\"/>\n" : "\" fill=\"none\" stroke-width=\"3\" stroke=\"");
        if (!white) {
            svg_put(fault_colour);
            svg_put("\"/>\n");
        }
    }
}

// Refilled for the rows and columns in use on every view; elements outside them may be stale and
// are not drawn.
int16_t cell_kinds[grid_side][grid_side];
enum CellKind : int16_t { unplaced = 0, matching = 1, differing = 2 };

// Guards the table lookups below: a finding's row and column may be used as indexes only after
// this test.
bool inside(int32_t r, int32_t c, int rows, int columns) { return r >= 1 && r <= rows && c >= 1 && c <= columns; }

} // namespace

// Runs the checker first, then draws from the tables it left behind, so nothing may reset them in
// between. The notes are written before the frame starts, the cell layers next, and the fault
// marks last so that they lie on top. The checker's exit code is returned unchanged.
uint16_t view_cellcheck() {
    const uint16_t exit_code = run_captured(cellcheck::run);
    // read_input_grid stores the counts before it tests them against max_side, so a run that ended
    // there can leave one too large, and the cast to 16 bits can leave one negative. A count of
    // 150 is drawn as 100, and -3 as 0.
    const int rows = row_count < 0 ? 0 : row_count > max_side ? max_side : row_count;
    const int columns = column_count < 0 ? 0 : column_count > max_side ? max_side : column_count;

    // What the checker found.
    const int32_t found_r = found.row, found_c = found.column;
    const bool wrong_value = found.finding == Finding::wrong_value && inside(found_r, found_c, rows, columns);
    const int32_t placed = wrong_value ? replay_grid[found_r][found_c] : 0;
    const int32_t expected = wrong_value ? input_grid[found_r][found_c] : 0;
    const bool repeated = found.finding == Finding::repeated_move && inside(found_r, found_c, rows, columns);
    // Needs no test with inside: this cell is only named in a note, never looked up or marked.
    const bool outside = found.finding == Finding::bad_move;
    // Where no order exists, any line but the jury's words is the wrong answer.
    const bool answer_says_none = answer_line_read && same_text(answer_line, text_from(impossible_answer));
    // Worked out here because the checker records no finding for this rejection: found is set only
    // for faults in the moves, their count or the final values.
    const bool wrong_answer = !solvable && answer_line_read && !answer_says_none;
    const bool bad_count = found.finding == Finding::bad_count;

    if (wrong_value) {
        note_start();
        note_text("cell ");
        note_int(found_r);
        note_text(" ");
        note_int(found_c);
        note_text(": the moves leave ");
        note_int(placed);
        note_text(", the task holds ");
        note_int(expected);
    }
    if (repeated) {
        note_start();
        note_text("move ");
        note_int(found.move);
        note_text(" places cell ");
        note_int(found_r);
        note_text(" ");
        note_int(found_c);
        note_text(" again: move ");
        // Still the first move's number, since check_moves rejects a repeat before it writes to
        // placing_move.
        note_int(placing_move[found_r][found_c]);
        note_text(" placed it");
    }
    if (outside) {
        note_start("outside-move");
        note_text("move ");
        note_int(found.move);
        note_text(" names cell ");
        note_int(found_r);
        note_text(" ");
        note_int(found_c);
        note_text(", outside the grid of ");
        note_int(row_count);
        note_text(" rows and ");
        note_int(column_count);
        note_text(" columns");
    }
    // The model's first line decides which form the answer must take.
    const bool show_lines = !solvable || answer_says_none || wrong_answer || bad_count;
    // With a higher exit code the run may have ended before the model was read, and solvable would
    // then say nothing about it.
    if (show_lines && exit_code <= 1) {
        note_start();
        note_text("model answer, line 1: ");
        // Only whether the model's line was the impossible words is kept, not the line itself, so
        // a solvable task shows as "not" and those words.
        note_text(solvable ? "not " : "");
        note_text(impossible_answer);
        note_start(wrong_answer || bad_count ? "answer-line" : nullptr);
        note_text("answer, line 1: ");
        if (answer_line_read) note_cp850(answer_line);
        else note_text("(not read)");
    }
    if (exit_code > 1) {
        note_start();
        note_text("a jury file could not be read to its end: the picture shows what was read");
    }

    const int longer = rows > columns ? rows : columns;
    // The longer side decides, so that the cells stay square and the grid fits both ways. The
    // division rounds down, and small grids stop at largest_cell: were drawing_side 900, 30 cells
    // would get 30 pixels each, and 10 cells 48 instead of 90. An empty grid gets 0, which also
    // avoids dividing by zero.
    place.side = longer == 0 ? 0 : drawing_side / longer < largest_cell ? drawing_side / longer : largest_cell;
    place.top = frame_start(rows * place.side);

    // Equality is tested first, so unplaced is left for cells with no move whose task value is not
    // 0. For a task value of 3, a replayed 3 is matching, 2 is differing and 0 is unplaced.
    for (int i = 1; i <= rows; ++i)
        for (int j = 1; j <= columns; ++j)
            cell_kinds[i][j] = replay_grid[i][j] == input_grid[i][j] ? matching
                               : replay_grid[i][j] > 0             ? differing
                                                                   : unplaced;
    if (rows > 0 && columns > 0) {
        put_cells("unplaced", "#e4e4e4", unplaced, cell_kinds, rows, columns);
        put_cells("matching", "#c9e7bd", matching, cell_kinds, rows, columns);
        put_cells("differing", "#f3cf8f", differing, cell_kinds, rows, columns);
    }
    // Values and move numbers in every cell, sized to it: a large grid's
    // numbers are read by zooming in.
    svg_put("<g id=\"values\" font-size=\"");
    svg_put_px(place.side * 0.42);
    svg_put("\">\n");
    for (int i = 1; i <= rows; ++i)
        for (int j = 1; j <= columns; ++j) {
            // The baseline at 0.62 of the side sets digits of size 0.42 near the middle: in a cell
            // of 48 they are about 20 high and stand about 30 below the top.
            put_text("value", cell_x(j) + place.side / 2.0, cell_y(i) + place.side * 0.62, "middle");
            svg_put_int(input_grid[i][j]);
            svg_put("</text>\n");
        }
    svg_put("</g>\n<g id=\"moves\" font-size=\"");
    svg_put_px(place.side * 0.24);
    svg_put("\">\n");
    for (int i = 1; i <= rows; ++i)
        for (int j = 1; j <= columns; ++j)
            if (placing_move[i][j] != 0) {
                // The small number starts in the top left corner, clear of the value in the
                // middle.
                put_text("move", cell_x(j) + place.side * 0.07, cell_y(i) + place.side * 0.24, "start");
                svg_put_int(placing_move[i][j]);
                svg_put("</text>\n");
            }
    svg_put("</g>\n");
    if (wrong_value) {
        put_marked_cell("wrong-cell", found_r, found_c);
        svg_put("<g font-size=\"");
        svg_put_px(place.side * 0.24);
        svg_put("\">");
        // Ends at the bottom right corner, away from the move number, and reads placed/expected:
        // "2/3" where the moves leave 2 and the task holds 3.
        put_text("fault-text", cell_x(found_c) + place.side * 0.93, cell_y(found_r) + place.side * 0.9, "end");
        svg_put_int(placed);
        svg_put("/");
        svg_put_int(expected);
        svg_put("</text></g>\n");
    }
    if (repeated) put_marked_cell("repeated-move", found_r, found_c);
    frame_end();
    return exit_code;
}
