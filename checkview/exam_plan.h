// The contestant's plan read a second time, for what examcheck keeps only
// while it runs: the day of each exam. The reading takes the same steps as
// the checker's and stops after the exam the checker stopped at; the verdict
// never depends on it.
#pragma once
#include <cstdint>

#include "subjects.h"
#include "text.h"

// The table's sizes, whatever the checker calls them.
constexpr int table_subjects = examcheck::max_subjects;
constexpr int table_exam_days = examcheck::max_exam_days;

struct PlannedExam {
    int16_t subject;
    int16_t day;
    bool has_day;
};

extern PlannedExam plan_exams[table_subjects + 1]; // 1..plan_exam_count
extern int plan_exam_count;
extern Text plan_first_line;
extern bool plan_line_read;

// Reads the answer named by argument 3 after the checker's run, up to exam
// `accepted_exams` + 1; only a regular file can be read twice.
void read_plan(int accepted_exams);
