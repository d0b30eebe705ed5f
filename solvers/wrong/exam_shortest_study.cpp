// A contestant's plan: the subjects by study time, shortest first, each on
// its soonest day that the rule allows. Wrong: the subjects' days, not their
// study times, decide which order fits.
#include <cstdio>
#include <cstring>

namespace {

int subject_count;
char names[11][300];
int study[11], day_count[11], days[11][11];
int picks[11];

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
        picks[i] = i;
    }
    // Insertion sort by study time, stable.
    for (int i = 2; i <= subject_count; ++i)
        for (int k = i; k > 1 && study[picks[k]] < study[picks[k - 1]]; --k) {
            const int t = picks[k];
            picks[k] = picks[k - 1];
            picks[k - 1] = t;
        }
    int plan_day[11];
    int previous = 1;
    for (int k = 1; k <= subject_count; ++k) {
        const int i = picks[k];
        int best_day = 0;
        for (int j = 1; j <= day_count[i]; ++j)
            if (days[i][j] > previous + study[i] && (best_day == 0 || days[i][j] < best_day)) best_day = days[i][j];
        if (best_day == 0) {
            std::printf("EI SAA\n");
            return 0;
        }
        plan_day[k] = best_day;
        previous = best_day;
    }
    for (int k = 1; k <= subject_count; ++k) std::printf("%s\n%d\n", names[picks[k]], plan_day[k]);
}
