// The cell placement picture: the grid with the task's values, the order in
// which the answer places the cells, and the cell the message names.
#include <cstdint>

#include "captured_run.h"
#include "cell_order.h"
#include "cellcheck.h"
#include "checker_texts.h"
#include "checkrt.h"
#include "grids.h"
#include "message_scan.h"
#include "picture_frame.h"
#include "svg_writer.h"
#include "views.h"

using namespace cellcheck;

namespace {

constexpr int drawing_side = picture_width - 2 * margin;
constexpr int largest_cell = 48;

struct Place {
    int top;
    int side;
};
Place place;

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

int16_t cell_kinds[grid_side][grid_side];
enum CellKind : int16_t { unplaced = 0, matching = 1, differing = 2 };

// "prefix r c" with both numbers inside the grid.
bool scan_cell(int line, const char* prefix, int32_t& r, int32_t& c) {
    if (line < 0) return false;
    MessageScan scan = scan_line(line);
    return scan_text(scan, prefix) && scan_int(scan, r) && scan_text(scan, " ") && scan_int(scan, c) &&
           scan_done(scan);
}

bool inside(int32_t r, int32_t c, int rows, int columns) { return r >= 1 && r <= rows && c >= 1 && c <= columns; }

} // namespace

uint16_t view_cellcheck() {
    const uint16_t exit_code = run_captured(cellcheck::run);
    const int rows = row_count < 0 ? 0 : row_count > max_side ? max_side : row_count;
    const int columns = column_count < 0 ? 0 : column_count > max_side ? max_side : column_count;
    if (exit_code <= 1) read_placing_order();

    // What the message names.
    int32_t wrong_r = 0, wrong_c = 0, placed = 0, expected = 0;
    bool wrong_value = false;
    const int wrong_line = find_line(cellcheck::wrong_value);
    if (wrong_line >= 0) {
        MessageScan scan = scan_line(wrong_line);
        wrong_value = scan_text(scan, cellcheck::wrong_value) && scan_int(scan, placed) && scan_text(scan, cellcheck::at_position) &&
                      scan_int(scan, wrong_r) && scan_text(scan, " ") && scan_int(scan, wrong_c) &&
                      scan_text(scan, should_be) && scan_int(scan, expected) && scan_done(scan) &&
                      inside(wrong_r, wrong_c, rows, columns);
    }
    int32_t repeat_r = 0, repeat_c = 0, bad_r = 0, bad_c = 0;
    const bool repeated = scan_cell(find_line(cellcheck::repeated_move), cellcheck::repeated_move, repeat_r, repeat_c) &&
                          inside(repeat_r, repeat_c, rows, columns);
    const bool outside = scan_cell(find_line(cellcheck::bad_move), cellcheck::bad_move, bad_r, bad_c);
    const bool wrong_answer = find_line(wrong_answer_text) >= 0;
    const bool bad_count = find_line(cellcheck::bad_count) >= 0;

    if (wrong_value) {
        note_start();
        note_text("cell ");
        note_int(wrong_r);
        note_text(" ");
        note_int(wrong_c);
        note_text(": the moves leave ");
        note_int(placed);
        note_text(", the task holds ");
        note_int(expected);
    }
    if (repeated) {
        note_start();
        note_text("move ");
        note_int(order_moves_read + 1);
        note_text(" places cell ");
        note_int(repeat_r);
        note_text(" ");
        note_int(repeat_c);
        note_text(" again: move ");
        note_int(placed_by_move[repeat_r][repeat_c]);
        note_text(" placed it");
    }
    if (outside) {
        note_start("outside-move");
        note_text("move ");
        note_int(order_moves_read + 1);
        note_text(" names cell ");
        note_int(bad_r);
        note_text(" ");
        note_int(bad_c);
        note_text(", outside the grid of ");
        note_int(row_count);
        note_text(" rows and ");
        note_int(column_count);
        note_text(" columns");
    }
    // The model's first line decides which form the answer must take.
    const bool answer_says_none = order_line_read && same_text(order_first_line, text_from(impossible_answer));
    const bool show_lines = !solvable || answer_says_none || wrong_answer || bad_count;
    if (show_lines && exit_code <= 1) {
        note_start();
        note_text("model answer, line 1: ");
        note_text(solvable ? "not " : "");
        note_text(impossible_answer);
        note_start(wrong_answer || bad_count ? "answer-line" : nullptr);
        note_text("answer, line 1: ");
        if (order_line_read) note_cp850(order_first_line);
        else note_text("(not read)");
    }
    if (exit_code > 1) {
        note_start();
        note_text("a jury file could not be read to its end: the picture shows what was read");
    }

    const int longer = rows > columns ? rows : columns;
    place.side = longer == 0 ? 0 : drawing_side / longer < largest_cell ? drawing_side / longer : largest_cell;
    place.top = frame_start(rows * place.side);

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
            put_text("value", cell_x(j) + place.side / 2.0, cell_y(i) + place.side * 0.62, "middle");
            svg_put_int(input_grid[i][j]);
            svg_put("</text>\n");
        }
    svg_put("</g>\n<g id=\"moves\" font-size=\"");
    svg_put_px(place.side * 0.24);
    svg_put("\">\n");
    for (int i = 1; i <= rows; ++i)
        for (int j = 1; j <= columns; ++j)
            if (placed_by_move[i][j] != 0) {
                put_text("move", cell_x(j) + place.side * 0.07, cell_y(i) + place.side * 0.24, "start");
                svg_put_int(placed_by_move[i][j]);
                svg_put("</text>\n");
            }
    svg_put("</g>\n");
    if (wrong_value) {
        put_marked_cell("wrong-cell", wrong_r, wrong_c);
        svg_put("<g font-size=\"");
        svg_put_px(place.side * 0.24);
        svg_put("\">");
        put_text("fault-text", cell_x(wrong_c) + place.side * 0.93, cell_y(wrong_r) + place.side * 0.9, "end");
        svg_put_int(placed);
        svg_put("/");
        svg_put_int(expected);
        svg_put("</text></g>\n");
    }
    if (repeated) put_marked_cell("repeated-move", repeat_r, repeat_c);
    frame_end();
    return exit_code;
}
