// The exam plan picture: one row per subject on a day axis, with the days
// its exam can be taken, the day the answer chose, the days of study before
// it, and the subject the checker's finding is about.
#include <cstdint>

#include "captured_run.h"
#include "checkrt.h"
#include "examcheck.h"
#include "picture_frame.h"
#include "subjects.h"
#include "svg_writer.h"
#include "views.h"

using namespace examcheck;

namespace {

constexpr int label_width = 230;
constexpr int row_height = 28;
constexpr int axis_height = 30;
constexpr int shown_name_length = 26;

// The table's sizes, whatever the checker calls them.
constexpr int table_subjects = max_subjects;
constexpr int table_exam_days = max_exam_days;

// The plan as the checker judged it: the exams judged whole in their order,
// then the exam it was rejected at.
struct PlannedExam {
    int16_t subject;
    int16_t day;
    bool has_day;
};
PlannedExam plan_exams[table_subjects + 1]; // 1..plan_exam_count
int plan_exam_count;

// The day range and its scale, where factor is pixels per day. day_x needs low and factor, and
// row_y needs top, so nothing can be placed before view_examcheck has filled them in.
struct Axis {
    int32_t low, high;
    double factor;
    int top;
};
Axis axis;

// The lowest day falls just right of the labels. With low 0 and a factor of 10, day 5 lies 50
// pixels further right.
double day_x(int32_t day) { return margin + label_width + (day - axis.low) * axis.factor; }
// The middle of a row, not its top: row 1 is 44 pixels below axis.top and row 2 is 72.
double row_y(int row) { return axis.top + axis_height + (row - 1) * row_height + row_height / 2.0; }

// The first call sets both ends, whatever the axis held before. The flag is raised only after both
// tests, or the first day would be compared with unset ends.
void widen(int32_t day, bool& any) {
    if (!any || day < axis.low) axis.low = day;
    if (!any || day > axis.high) axis.high = day;
    any = true;
}

// A step between ticks of 1, 2 or 5 times a power of ten, for at most 12.
int32_t tick_step(int32_t span) {
    int32_t power = 1, step = 1;
    // The step runs through 1, 2, 5, 10, 20 and so on until the quotient is 12 or less. For a span
    // of 100 the quotients are 100, 50, 20 and 10, so the step is 10.
    while (span / step > 12) {
        if (step == power) step = 2 * power;
        else if (step == 2 * power) step = 5 * power;
        else step = power *= 10;
    }
    return step;
}

void put_row_label(int row, const Text& name, bool marked) {
    svg_put("<text class=\"name");
    svg_put(marked ? " fault-text" : "");
    svg_put("\" x=\"");
    svg_put_int(margin);
    svg_put("\" y=\"");
    svg_put_px(row_y(row) + 4);
    svg_put("\" xml:space=\"preserve\">");
    // Longer names are cut so that they stay in the label column; a name of 30 bytes shows 26 and
    // an ellipsis.
    const int shown = name.length < shown_name_length ? name.length : shown_name_length;
    svg_put_cp850(name.bytes, shown);
    if (shown < name.length) svg_put("\xE2\x80\xA6"); // an ellipsis
    svg_put("</text>\n");
}

// The frame lies 2 pixels inside the row's top and bottom, so frames of neighbouring rows would
// not touch, and it reaches 6 pixels past the margins at both sides.
void put_marked_row(int row) {
    svg_put("<rect id=\"fault-subject\" class=\"fault\" x=\"");
    svg_put_int(margin - 6);
    svg_put("\" y=\"");
    svg_put_px(row_y(row) - row_height / 2.0 + 2);
    svg_put("\" width=\"");
    svg_put_int(picture_width - 2 * margin + 12);
    svg_put("\" height=\"");
    svg_put_int(row_height - 4);
    svg_put("\" fill=\"none\" stroke=\"");
    svg_put(fault_colour);
    svg_put("\" stroke-width=\"2.5\"/>\n");
}

void put_day_mark(const char* id, int row, int32_t day, const char* colour, bool ring) {
    svg_put("<circle");
    // Ordinary marks pass no id, since an id may occur only once in a document.
    if (id != nullptr) {
        svg_put(" id=\"");
        svg_put(id);
        svg_put("\" class=\"fault\"");
    }
    svg_put(" cx=\"");
    svg_put_px(day_x(day));
    svg_put("\" cy=\"");
    svg_put_px(row_y(row));
    // Both texts stop inside an attribute that the colour then completes. The ring's stroke covers
    // radii 6.5 to 9.5, so it fits around a dot of radius 6 without hiding it.
    svg_put(ring ? "\" r=\"8\" fill=\"none\" stroke-width=\"3\" stroke=\"" : "\" r=\"6\" fill=\"");
    svg_put(colour);
    svg_put("\"/>\n");
}

} // namespace

uint16_t view_examcheck() {
    const uint16_t exit_code = run_captured(examcheck::run);
    const int rows = subject_count < 0 ? 0 : subject_count > table_subjects ? table_subjects : subject_count;
    int accepted_exams = 0;
    for (int r = 1; r <= rows; ++r) {
        const Subject& subject = subjects[r];
        if (subject.place < 1 || subject.place > table_subjects) continue;
        plan_exams[subject.place] = PlannedExam{static_cast<int16_t>(r), subject.exam_day, true};
        ++accepted_exams;
    }
    plan_exam_count = accepted_exams;
    const RejectedExam& rejected = rejected_exam;
    // A day is judged only once it is read.
    const bool day_judged =
        rejected.finding == Finding::unknown_exam_day || rejected.finding == Finding::short_study_time;
    if (rejected.subject >= 1 && rejected.subject <= rows && plan_exam_count < table_subjects)
        plan_exams[++plan_exam_count] = PlannedExam{rejected.subject, rejected.day, day_judged};

    // What the checker found: a subject (or a line that is none) and a day.
    const int16_t fault_row = plan_exam_count > accepted_exams ? rejected.subject : 0;
    const int32_t fault_day = rejected.day;
    const bool has_fault_day = day_judged && fault_row != 0;
    const bool unknown_row = rejected.finding == Finding::unknown_subject;
    const Text& unknown_line = rejected.line;
    if (unknown_row) {
        note_start();
        note_text("line ");
        note_int(2 * (accepted_exams + 1) - 1);
        note_text(" of the answer names no subject (last row)");
    }
    if (rejected.finding == Finding::short_study_time && fault_row != 0) {
        const int32_t previous = accepted_exams == 0 ? 1 : plan_exams[accepted_exams].day;
        note_start();
        note_text("exam ");
        note_int(plan_exam_count);
        note_text(" on day ");
        note_int(fault_day);
        note_text(": ");
        note_int(subjects[fault_row].study_time);
        note_text(" days of study must lie after day ");
        note_int(previous);
    }
    if (rejected.finding == Finding::unknown_exam_day && fault_row != 0) {
        note_start();
        note_text("day ");
        note_int(fault_day);
        note_text(" is none of the subject's exam days");
    }
    // Line 1 of a plan is the first exam's subject line: a subject's name,
    // or the line that names none.
    const Text* first_line = nullptr;
    if (!solvable) {
        if (impossible_line_read) first_line = &impossible_line;
    } else if (plan_exam_count >= 1) {
        first_line = &subjects[plan_exams[1].subject].name;
    } else if (unknown_row) {
        first_line = &unknown_line;
    }
    // Where no plan exists, any line but the jury's words is the wrong answer.
    const bool wrong_answer = !solvable && first_line != nullptr && !same_text(*first_line, text_from(impossible_answer));
    const bool show_lines =
        !solvable || (first_line != nullptr && same_text(*first_line, text_from(impossible_answer)));
    if (show_lines && exit_code <= 1) {
        note_start();
        note_text("model answer, line 1: ");
        note_text(solvable ? "not " : "");
        note_text(impossible_answer);
        note_start(wrong_answer || (solvable && unknown_row) ? "answer-line" : nullptr);
        note_text("answer, line 1: ");
        if (first_line != nullptr) note_cp850(*first_line);
        else note_text("(not read)");
    }
    if (exit_code > 1) {
        note_start();
        note_text("a jury file could not be read to its end: the picture shows what was read");
    }

    // The day axis spans every day drawn, and day 1, where study may start.
    bool any = false;
    widen(1, any);
    for (int r = 1; r <= rows; ++r)
        for (int j = 1; j <= subjects[r].day_count && j <= table_exam_days; ++j) widen(subjects[r].exam_days[j], any);
    for (int i = 1; i <= plan_exam_count; ++i) {
        if (!plan_exams[i].has_day) continue;
        widen(plan_exams[i].day, any);
        widen(plan_exams[i].day - static_cast<int32_t>(subjects[plan_exams[i].subject].study_time), any);
    }
    if (has_fault_day) widen(fault_day, any);
    axis.low -= 1;
    axis.high += 1;
    axis.factor = static_cast<double>(picture_width - 2 * margin - label_width) / (axis.high - axis.low);
    const int row_total = rows + (unknown_row ? 1 : 0);
    axis.top = frame_start(axis_height + row_total * row_height);

    // The axis, its ticks and their days.
    const int32_t step = tick_step(axis.high - axis.low);
    svg_put("<path id=\"axis\" stroke=\"#808080\" fill=\"none\" d=\"M");
    svg_put_px(day_x(axis.low));
    svg_put(" ");
    svg_put_int(axis.top + axis_height - 6);
    svg_put("H");
    svg_put_px(day_x(axis.high));
    int32_t first_tick = axis.low / step * step;
    if (first_tick < axis.low) first_tick += step;
    for (int32_t day = first_tick; day <= axis.high; day += step) {
        svg_put("M");
        svg_put_px(day_x(day));
        svg_put(" ");
        svg_put_int(axis.top + axis_height - 10);
        svg_put("v");
        svg_put_int(row_total * row_height + 8);
    }
    svg_put("\" stroke-dasharray=\"1 3\"/>\n");
    for (int32_t day = first_tick; day <= axis.high; day += step) {
        svg_put("<text class=\"small\" text-anchor=\"middle\" x=\"");
        svg_put_px(day_x(day));
        svg_put("\" y=\"");
        svg_put_int(axis.top + axis_height - 14);
        svg_put("\">");
        svg_put_int(day);
        svg_put("</text>\n");
    }

    // Study before each chosen day: the days from day - study time to the
    // day before it.
    for (int i = 1; i <= plan_exam_count; ++i) {
        if (!plan_exams[i].has_day) continue;
        const Subject& subject = subjects[plan_exams[i].subject];
        const int32_t start = plan_exams[i].day - static_cast<int32_t>(subject.study_time);
        if (start >= plan_exams[i].day) continue;
        svg_put("<rect class=\"study\" x=\"");
        svg_put_px(day_x(start));
        svg_put("\" y=\"");
        svg_put_px(row_y(plan_exams[i].subject) - 5);
        svg_put("\" width=\"");
        svg_put_px(day_x(plan_exams[i].day) - day_x(start));
        svg_put("\" height=\"10\" fill=\"#a9cbea\"/>\n");
    }
    // Every possible exam day as a small square, all in one path.
    svg_put("<path id=\"exam-days\" fill=\"#606060\" d=\"");
    for (int r = 1; r <= rows; ++r)
        for (int j = 1; j <= subjects[r].day_count && j <= table_exam_days; ++j) {
            svg_put("M");
            svg_put_px(day_x(subjects[r].exam_days[j]) - 3);
            svg_put(" ");
            svg_put_px(row_y(r) - 3);
            svg_put("h6v6h-6z");
        }
    svg_put("\"/>\n");
    for (int r = 1; r <= rows; ++r) put_row_label(r, subjects[r].name, r == fault_row);
    if (unknown_row) put_row_label(row_total, unknown_line, true);
    // The chosen days, with the exam's place in the plan above them.
    for (int i = 1; i <= plan_exam_count; ++i) {
        if (!plan_exams[i].has_day) continue;
        const bool is_fault = has_fault_day && i == accepted_exams + 1 && plan_exams[i].subject == fault_row;
        put_day_mark(nullptr, plan_exams[i].subject, plan_exams[i].day, is_fault ? fault_colour : "#1d4f91", false);
        svg_put("<text class=\"small move\" text-anchor=\"middle\" x=\"");
        svg_put_px(day_x(plan_exams[i].day));
        svg_put("\" y=\"");
        svg_put_px(row_y(plan_exams[i].subject) - 8);
        svg_put("\">");
        svg_put_int(i);
        svg_put(".</text>\n");
    }
    if (fault_row != 0) put_marked_row(fault_row);
    if (unknown_row) put_marked_row(row_total);
    if (fault_row != 0 && has_fault_day) put_day_mark("fault-day", fault_row, fault_day, fault_colour, true);
    frame_end();
    return exit_code;
}
