"""Prints hyperfine's results as a table: median, mean and the ratio of the
median to the do-nothing program's median."""
import json
import sys

results = json.load(open(sys.argv[1]))["results"]
prefix = sys.argv[2]
base = results[0]["median"]
print("| program and input | median (ms) | mean (ms) | min (ms) | median / do-nothing |")
print("|---|---:|---:|---:|---:|")
for r in results:
    name = r["command"].replace(prefix, "")
    print("| %s | %.2f | %.2f | %.2f | %.2f |" % (
        name, r["median"] * 1000, r["mean"] * 1000, r["min"] * 1000, r["median"] / base))
