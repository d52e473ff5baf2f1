#!/usr/bin/env bash
# Times the report alone of the same walls in two builds side by side, in
# one run: each turn runs the first build's norva_report_time over every wall,
# then the second's, so that other work on the machine slows both alike; a
# wall's time is its least over every turn and round. Prints each wall's two
# times (ms of processor time), their ratio, and the totals. Run by hand
# after building norva_report_time in both; not a test.
#
# Usage: scripts/report_time_compare.sh BEFORE_BUILD AFTER_BUILD [TURNS [ROUNDS]] < FILES
#   BEFORE_BUILD, AFTER_BUILD: build folders (their bin/norva_report_time);
#   FILES: one wall (.nrv) a line; defaults 3 turns of 3 rounds.
set -euo pipefail
before=$1/bin/norva_report_time
after=$2/bin/norva_report_time
turns=${3:-3}
rounds=${4:-3}
for prog in "$before" "$after"; do
  [[ -x $prog ]] || { echo "build $prog first"; exit 2; }
done
mapfile -t files
out=$(mktemp -d /tmp/report_time_compare.XXXXXX)
for ((t = 0; t < turns; ++t)); do
  "$before" --rounds "$rounds" "${files[@]}" >"$out/before$t"
  "$after" --rounds "$rounds" "${files[@]}" >"$out/after$t"
done
# Each wall's least time of each build; refused walls are left out.
cat "$out"/before* | awk '$2 != "refused" {print "b", $1, $2}' >"$out/all"
cat "$out"/after* | awk '$2 != "refused" {print "a", $1, $2}' >>"$out/all"
awk '
  { key = $2; if (!(key in seen)) { order[n++] = key; seen[key] = 1 }
    if ($1 == "b" && (!(key in b) || $3 < b[key])) b[key] = $3
    if ($1 == "a" && (!(key in a) || $3 < a[key])) a[key] = $3 }
  END {
    printf "%-60s %10s %10s %7s\n", "wall", "before", "after", "ratio"
    for (i = 0; i < n; ++i) {
      k = order[i]; if (!(k in a) || !(k in b)) continue
      r = b[k] > 0 ? a[k] / b[k] : 0; sb += b[k]; sa += a[k]; ++walls
      if (r > worst) { worst = r; worstWall = k }
      if (r > 2) ++over2; if (r > 1.2) ++over12
      name = k; sub(".*/", "", name)
      printf "%-60s %10.3f %10.3f %7.3f\n", name, b[k], a[k], r
    }
    printf "total of %d walls: before %.1f ms, after %.1f ms, ratio %.3f; worst %.3f (%s); %d over 1.2x, %d over 2x\n",
           walls, sb, sa, (sb > 0 ? sa / sb : 0), worst, worstWall, over12, over2
  }' "$out/all"
rm -rf "$out"
