// A contestant's plan: again and again the exam that can be taken soonest.
// Wrong: an early exam of a subject with later days too can take the only
// day that another subject needs.
#include <cstdio>
#include <cstring>

namespace {

int subject_count;
char names[11][300];
int study[11], day_count[11], days[11][11];
bool taken[11];

// Reads one line without its line end.
bool read_line(char* line) {
    if (!std::fgets(line, 300, stdin)) return false;
    line[std::strcspn(line, "\r\n")] = 0;
    return true;
}

} // namespace

int main() {
    char line[300];
    if (!read_line(line) || std::sscanf(line, "%d", &subject_count) != 1) return 0;
    for (int i = 1; i <= subject_count; ++i) {
        read_line(names[i]);
        read_line(line);
        std::sscanf(line, "%d", &study[i]);
        if (std::scanf("%d", &day_count[i]) != 1) return 0;
        for (int j = 1; j <= day_count[i]; ++j) std::scanf("%d", &days[i][j]);
        read_line(line);
    }
    int plan_subject[11], plan_day[11];
    int previous = 1;
    for (int k = 1; k <= subject_count; ++k) {
        int best = 0, best_day = 0;
        for (int i = 1; i <= subject_count; ++i) {
            if (taken[i]) continue;
            for (int j = 1; j <= day_count[i]; ++j)
                if (days[i][j] > previous + study[i] && (best == 0 || days[i][j] < best_day)) {
                    best = i;
                    best_day = days[i][j];
                }
        }
        if (best == 0) {
            std::printf("EI SAA\n");
            return 0;
        }
        taken[best] = true;
        plan_subject[k] = best;
        plan_day[k] = best_day;
        previous = best_day;
    }
    for (int k = 1; k <= subject_count; ++k) std::printf("%s\n%d\n", names[plan_subject[k]], plan_day[k]);
}
