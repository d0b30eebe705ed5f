/*
 * Holds the point table that families fill through add_point and write_points prints. add_point
 * keeps out duplicates, which all_on_one_line relies on: it measures from the first two points,
 * and were they equal every product would be 0.
 */
#include "points.h"

#include "checkrt.h"
#include "kit_random.h"

namespace pathgen {

Point points[max_points];
int point_count;

bool add_point(int32_t x, int32_t y) {
    if (x < min_coordinate || x > max_coordinate || y < min_coordinate || y > max_coordinate) return false;
    if (point_count == max_points) return false;
    // At most a million comparisons for a whole file.
    for (int i = 0; i < point_count; ++i)
        if (points[i].x == x && points[i].y == y) return false;
    points[point_count++] = {x, y};
    return true;
}

// Products of coordinate differences below 2^32 each: exact in 64 bits.
bool all_on_one_line() {
    // From (0,0) and (2,2), the point (3,3) gives 2*3 - 2*3 = 0, while (3,4) gives 2*4 - 2*3 = 2
    // and is off the line.
    for (int i = 2; i < point_count; ++i) {
        const int64_t ax = points[1].x - points[0].x, ay = points[1].y - points[0].y;
        const int64_t bx = points[i].x - points[0].x, by = points[i].y - points[0].y;
        if (ax * by - ay * bx != 0) return false;
    }
    return true;
}

void write_points() {
    // Reorders the table in place; otherwise make_vertical's odd point would come last.
    kit_random::shuffle(points, point_count);
    write_int(point_count);
    end_line_lf();
    for (int i = 0; i < point_count; ++i) {
        write_int(points[i].x);
        write_char(' ');
        write_int(points[i].y);
        end_line_lf();
    }
}

} // namespace pathgen
