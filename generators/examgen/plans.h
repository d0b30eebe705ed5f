// The families of files: each fills the subject table (subjects.h).
#pragma once

namespace examgen {

// A plan in a random order of the subjects in which every exam falls on
// the first day its study allows; the other days of a subject lie mostly
// before that day, so that few plans pass. An answer exists.
void make_tight(int n);
// Ten subjects of 255-byte names and ten days each, tight, the last exam
// on day 32767.
void make_largest();
// One subject, a one-byte name, no study, exam day 2.
void make_smallest();
// Tight but for a few subjects whose days no plan can use: no answer.
void make_no_plan(int n);
// Tight but for one subject without an exam day: no answer.
void make_no_day(int n);
// Names, study times and days at random; no promise either way.
void make_random_subjects(int n);

} // namespace examgen
