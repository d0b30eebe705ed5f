# shellcheck shell=bash
# The whole-program runs of the benchmarks, sourced by run_programs.sh and
# instruction_counts.sh: each checker on the largest valid inputs that
# bench_inputs writes, next to a program that only starts and stops. Sets
# `drawn_shapes` and `program_runs` (each "PROGRAM ARGUMENTS...", to be run
# in the inputs' folder), and gives the verdict a run must end with.

# The simple polygons drawn against the pass, at the largest size only.
drawn_shapes="comb wedges nested snake spiral hooks"

# Every shape of the benchmarks at 1000 points; those that are not simple
# polygons are rejected by the crossing pass.
small_shapes="circle star spiky_star late_crossing tangle comb comb_late wedges nested nested_late snake
  first_row_last early_row_last spiral spiral_late hooks hooks_tangle hooks_fold_deep"

program_runs=("do_nothing")
for shape in $small_shapes; do
  program_runs+=("pathcheck path-$shape-1000.in path-$shape-1000.ans")
done
# Rejected by the repeat pass: reading and start-up without the crossing pass.
program_runs+=("pathcheck path-star-1000.in path-star-1000-repeat.ans")
for shape in circle star spiky_star; do
  program_runs+=("pathcheck path-$shape-32767.in path-$shape-32767.ans")
done
program_runs+=("pathcheck path-star-32767.in path-star-32767-repeat.ans")
for shape in $drawn_shapes; do
  program_runs+=("pathcheck path-$shape-32767.in path-$shape-32767.ans")
done
program_runs+=("examcheck exam.in exam.model exam.ans")
program_runs+=("cellcheck cell.in cell.model cell.ans")

# The verdict of run "$1": nothing for do_nothing, "rejected" for a shape
# that crosses itself (any verdict but Korras).
expected_verdict() {
  case "$1" in
    do_nothing) echo "" ;;
    *-repeat.ans) echo "Korduvalt l"$'\x84'"bitud punkt 1" ;;
    *late*|*tangle*|*fold*|*row_last*) echo rejected ;;
    *) echo Korras ;;
  esac
}
