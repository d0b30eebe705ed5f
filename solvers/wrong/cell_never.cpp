// A contestant's answer: no order, always. Wrong for every grid that has one.
#include <cstdio>

int main() { std::printf("EI SAA\n"); }
