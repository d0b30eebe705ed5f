#include "workload.h"

#include "random.h"

volatile int16_t draws[draw_count + 1];
volatile int16_t sums[draw_count + 1];

namespace {
// Program-wide like the tables, and volatile for the same reason.
volatile int16_t pass_number;
volatile int16_t i;
volatile int16_t j;
} // namespace

// Each counter runs upwards through both of its bounds.
void run_workload() {
    pass_number = 1;
    while (pass_number <= pass_count) {
        i = 1;
        while (i <= draw_count) {
            draws[i] = static_cast<int16_t>(random_below(100));
            i = i + 1;
        }
        i = 1;
        while (i <= draw_count) {
            sums[i] = 0;
            j = 1;
            while (j <= i) {
                sums[i] = static_cast<int16_t>(static_cast<int32_t>(sums[i]) + draws[j]);
                j = j + 1;
            }
            i = i + 1;
        }
        pass_number = pass_number + 1;
    }
}
