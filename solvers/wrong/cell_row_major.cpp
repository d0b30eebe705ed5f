// A contestant's order: the cells row by row, left to right, whatever the
// grid. Wrong for every grid that this order does not rebuild.
#include <cstdio>

int main() {
    int rows = 0, columns = 0;
    if (std::scanf("%d %d", &rows, &columns) != 2) return 0;
    std::printf("%d\n", rows * columns);
    for (int r = 1; r <= rows; ++r)
        for (int c = 1; c <= columns; ++c) std::printf("%d %d\n", r, c);
}
