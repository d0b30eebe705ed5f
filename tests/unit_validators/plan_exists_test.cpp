// plan_exists() against trying every order of the exams, and at the edges
// of the study-time rule and of the table.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <numeric>
#include <vector>

#include "plan_exists.h"
#include "subjects.h"

namespace {

using examcheck::subject_count;
using examcheck::subjects;

struct Plain {
    int16_t study_time;
    std::vector<int16_t> days;
};

void load(const std::vector<Plain>& table) {
    examcheck::reset_subjects();
    subject_count = static_cast<int16_t>(table.size());
    for (size_t i = 0; i < table.size(); ++i) {
        examcheck::Subject& subject = subjects[i + 1];
        subject.study_time = table[i].study_time;
        subject.day_count = static_cast<int16_t>(table[i].days.size());
        for (size_t j = 0; j < table[i].days.size(); ++j) subject.exam_days[j + 1] = table[i].days[j];
    }
}

// Every order of the exams, each taken on its smallest admissible day: for a
// fixed order an earlier day never leaves the next exam fewer days.
bool brute_plan_exists(const std::vector<Plain>& table) {
    std::vector<size_t> order(table.size());
    std::iota(order.begin(), order.end(), size_t{0});
    do {
        int32_t previous = 1;
        bool fits = true;
        for (size_t i : order) {
            int32_t best = INT32_MAX;
            for (int16_t day : table[i].days) {
                if (day > previous + table[i].study_time) best = std::min(best, int32_t{day});
            }
            if (best == INT32_MAX) {
                fits = false;
                break;
            }
            previous = best;
        }
        if (fits) return true;
    } while (std::next_permutation(order.begin(), order.end()));
    return false;
}

// Whether the plan that plan_exists() offers takes every subject once, each
// on a listed day after the previous exam's day plus its study time.
bool offered_plan_fits(const std::vector<Plain>& table) {
    if (examvalid::plan_length() != static_cast<int16_t>(table.size())) return false;
    std::vector<bool> taken(table.size() + 1, false);
    int32_t previous = 1;
    for (int16_t k = 1; k <= examvalid::plan_length(); ++k) {
        const int16_t i = examvalid::plan_subject(k);
        const int16_t day = examvalid::plan_day(k);
        if (i < 1 || i > static_cast<int16_t>(table.size()) || taken[i]) return false;
        taken[i] = true;
        const std::vector<int16_t>& days = table[i - 1].days;
        if (std::find(days.begin(), days.end(), day) == days.end()) return false;
        if (day <= previous + table[i - 1].study_time) return false;
        previous = day;
    }
    return true;
}

struct Xorshift {
    uint32_t state;
    uint32_t next(uint32_t bound) {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        return state % bound;
    }
};

TEST(PlanExists, AgreesWithEveryOrderOnRandomInstances) {
    Xorshift random{2463534242u};
    int plans = 0, none = 0;
    for (int round = 0; round < 20000; ++round) {
        std::vector<Plain> table(random.next(7));
        for (Plain& subject : table) {
            subject.study_time = static_cast<int16_t>(random.next(6));
            // Rarely no day at all, which leaves no plan.
            const uint32_t day_count = random.next(16) == 0 ? 0 : 1 + random.next(3);
            for (uint32_t j = 0; j < day_count; ++j) subject.days.push_back(static_cast<int16_t>(1 + random.next(15)));
        }
        const bool expected = brute_plan_exists(table);
        load(table);
        ASSERT_EQ(examvalid::plan_exists(), expected) << "round " << round;
        if (expected) {
            ASSERT_TRUE(offered_plan_fits(table)) << "round " << round;
        } else {
            ASSERT_EQ(examvalid::plan_length(), 0) << "round " << round;
        }
        ++(expected ? plans : none);
    }
    // The draw must give both answers often for the comparison to mean much.
    EXPECT_GT(plans, 2000);
    EXPECT_GT(none, 2000);
}

struct EdgeCase {
    const char* name;
    std::vector<Plain> table;
    bool exists;
};

// Subject i of ten has only day 3 · (11 - i) + 1, the latest listed first,
// each with the given study time: study time 2 just fits every gap.
std::vector<Plain> ten_in_a_chain(int16_t study_time) {
    std::vector<Plain> table;
    for (int16_t i = 1; i <= 10; ++i) table.push_back({study_time, {static_cast<int16_t>(3 * (11 - i) + 1)}});
    return table;
}

TEST(PlanExists, EdgesOfTheRule) {
    const EdgeCase cases[] = {
        {"no subject", {}, true},
        {"a subject with no day", {{0, {}}}, false},
        {"first exam on study time + 2", {{4, {6}}}, true},
        {"first exam on study time + 1", {{4, {5}}}, false},
        {"first exam on day 1", {{0, {1}}}, false},
        {"next exam on previous + study time + 1", {{0, {3}}, {2, {6}}}, true},
        {"next exam on previous + study time", {{0, {3}}, {2, {5}}}, false},
        {"the later day when the earlier is too soon", {{0, {2}}, {1, {3, 4}}}, true},
        {"the order not the file's", {{0, {9}}, {0, {5}}, {0, {7}}}, true},
        {"two exams on one day", {{0, {4}}, {0, {4}}}, false},
        {"ten subjects, each in time", ten_in_a_chain(2), true},
        {"ten subjects, each a day short", ten_in_a_chain(3), false},
    };
    for (const EdgeCase& edge : cases) {
        SCOPED_TRACE(edge.name);
        ASSERT_EQ(brute_plan_exists(edge.table), edge.exists) << "the case itself is wrong";
        load(edge.table);
        EXPECT_EQ(examvalid::plan_exists(), edge.exists);
        if (edge.exists) {
            EXPECT_TRUE(offered_plan_fits(edge.table));
        }
    }
}

// Counts the table cannot hold are judged without reading past it.
TEST(PlanExists, CountsOutsideTheTable) {
    examcheck::reset_subjects();
    subject_count = -1;
    EXPECT_TRUE(examvalid::plan_exists());
    subject_count = examcheck::max_subjects + 1;
    EXPECT_FALSE(examvalid::plan_exists());

    load({{0, {5}}});
    subjects[1].day_count = -3;
    EXPECT_FALSE(examvalid::plan_exists());
}

} // namespace
