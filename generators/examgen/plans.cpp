// Every exam comes later than the exam before it (day 1 before the first)
// plus its subject's study time, so the days of a plan rise strictly.
#include "plans.h"

#include "kit_random.h"
#include "names.h"
#include "subjects.h"

namespace examgen {

using kit_random::random_between;

namespace {

// Sum of (study time + 1) over all subjects that keeps the last exam on a
// day the task allows, the first exam counting from day 1.
constexpr int32_t study_room = last_day - 1;

// Each subject's day in the plan that plan_tightly made.
int32_t plan_day[max_subjects];

void start_subjects(int n, int name_low, int name_high) {
    subject_count = n;
    for (int i = 0; i < n; ++i) {
        subjects[i].day_count = 0;
        make_name(i, name_low, name_high);
    }
}

// Study times that use up all the room: n - 1 random cuts of it, in order.
void fill_study_room(int n) {
    int32_t cut[max_subjects + 1];
    cut[0] = 0;
    for (int i = 1; i < n; ++i) {
        cut[i] = random_between(0, study_room - n);
        for (int j = i; j > 1 && cut[j - 1] > cut[j]; --j) {
            const int32_t kept = cut[j];
            cut[j] = cut[j - 1];
            cut[j - 1] = kept;
        }
    }
    cut[n] = study_room - n;
    for (int i = 0; i < n; ++i) subjects[i].study_time = cut[i + 1] - cut[i];
}

// The plan's days, each the first its study allows; then the other days up
// to `day_target`, three in four of them before the plan's day.
void plan_tightly(int n, int day_target) {
    int order[max_subjects];
    for (int i = 0; i < n; ++i) order[i] = i;
    kit_random::shuffle(order, n);
    int32_t previous = 1;
    for (int p = 0; p < n; ++p) {
        Subject& subject = subjects[order[p]];
        const int32_t day = previous + subject.study_time + 1;
        add_day(subject, day);
        plan_day[order[p]] = day;
        previous = day;
        const int wanted = day_target > 0 ? day_target : random_between(1, max_days);
        // Bounded: a day early in the year has few days before it.
        for (int tries = 0; subject.day_count < wanted && tries < 1000; ++tries) {
            const bool before = day > 1 && random_between(0, 3) != 0;
            add_day(subject, before ? random_between(day > 11 ? day - 10 : 1, day - 1)
                                    : random_between(day < last_day ? day + 1 : day, last_day));
        }
    }
}

} // namespace

void make_tight(int n) {
    start_subjects(n, 1, 30);
    // One scale for the file: from no study at all to the whole year.
    const int32_t scale = random_between(0, study_room / n - 1);
    for (int i = 0; i < n; ++i) subjects[i].study_time = random_between(0, scale);
    plan_tightly(n, 0);
}


void make_largest() {
    start_subjects(max_subjects, max_name_length, max_name_length);
    fill_study_room(max_subjects);
    plan_tightly(max_subjects, max_days);
}

void make_smallest() {
    start_subjects(1, 1, 1);
    subjects[0].study_time = 0;
    add_day(subjects[0], 2);
}

// Either g subjects whose days lie among g - 1 days, which a plan's rising
// days cannot share; or one subject whose every day is at most 1 + its
// study time, before any exam of it can come.
void make_no_plan(int n) {
    make_tight(n);
    if (n >= 2 && random_between(0, 1) == 0) {
        int chosen[max_subjects];
        for (int i = 0; i < n; ++i) chosen[i] = i;
        kit_random::shuffle(chosen, n);
        const int g = random_between(2, n < 4 ? n : 4);
        // The shared days: the plan's days of g - 1 of them, all different.
        int32_t shared[max_subjects];
        for (int i = 0; i < g - 1; ++i) shared[i] = plan_day[chosen[i]];
        for (int i = 0; i < g; ++i) {
            Subject& s = subjects[chosen[i]];
            s.day_count = 0;
            const int wanted = random_between(1, g - 1);
            while (s.day_count < wanted) add_day(s, shared[random_between(0, g - 2)]);
        }
        return;
    }
    Subject& s = subjects[random_between(0, n - 1)];
    s.day_count = 0;
    const int32_t latest = 1 + s.study_time;
    const int wanted = random_between(1, latest < max_days ? latest : max_days);
    while (s.day_count < wanted) add_day(s, random_between(1, latest));
}

void make_no_day(int n) {
    make_tight(n);
    subjects[random_between(0, n - 1)].day_count = 0;
}

void make_random_subjects(int n) {
    start_subjects(n, 1, 40);
    const int32_t scale = random_between(0, last_day);
    for (int i = 0; i < n; ++i) {
        subjects[i].study_time = random_between(0, scale);
        const int wanted = random_between(0, max_days);
        while (subjects[i].day_count < wanted) add_day(subjects[i], random_between(1, last_day));
    }
}

} // namespace examgen
