# shellcheck shell=bash
# The whole-program runs of the benchmarks, sourced by run_programs.sh and
# instruction_counts.sh: each checker on the largest valid inputs that
# bench_inputs writes, next to a program that only starts and stops. Sets
# `drawn_shapes` and `program_runs` (each "PROGRAM ARGUMENTS...", to be run
# in the inputs' folder), and gives the verdict a run must end with.

# The simple polygons drawn against the pass, at the largest size only.
drawn_shapes="comb wedges nested snake spiral hooks"

program_runs=("do_nothing")
for n in 1000 32767; do
  for shape in circle star spiky_star; do
    program_runs+=("pathcheck path-$shape-$n.in path-$shape-$n.ans")
  done
  # Rejected by the repeat pass: reading and start-up without the crossing pass.
  program_runs+=("pathcheck path-star-$n.in path-star-$n-repeat.ans")
done
for shape in $drawn_shapes; do
  program_runs+=("pathcheck path-$shape-32767.in path-$shape-32767.ans")
done
program_runs+=("examcheck exam.in exam.model exam.ans")
program_runs+=("cellcheck cell.in cell.model cell.ans")

# The verdict of run "$1": nothing for do_nothing.
expected_verdict() {
  case "$1" in
    do_nothing) echo "" ;;
    *-repeat.ans) echo "Korduvalt l"$'\x84'"bitud punkt 1" ;;
    *) echo Korras ;;
  esac
}
