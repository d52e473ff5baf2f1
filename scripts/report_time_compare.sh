#!/usr/bin/env bash
# Times the report alone of the same walls in two builds side by side, in
# one run: each turn runs the first build's norva_report_time over every wall,
# then the second's, so that other work on the machine slows both alike; a
# wall's time is its least over every turn and round. Prints each wall's two
# times (ms of processor time), their ratio, and the totals. Run by hand
# after building norva_report_time in both; not a test.
#
# With --pdf it times what the user waits for instead: the wall read,
# calculated, every chapter written and laid out and printed to PDF, one
# process per run (norva_report_pdf_once, Release builds), its processor time
# with every thread's; each turn runs both builds on every wall. It prints
# the least and the median time of each build, and checks that both builds'
# PDFs have the same pages and text (pdfinfo, pdftotext).
#
# Usage: scripts/report_time_compare.sh BEFORE_BUILD AFTER_BUILD [TURNS [ROUNDS]] < FILES
#        scripts/report_time_compare.sh --pdf BEFORE_BUILD AFTER_BUILD [TURNS] < FILES
#   BEFORE_BUILD, AFTER_BUILD: build folders (their bin/norva_report_time or
#   bin/norva_report_pdf_once); FILES: one wall (.nrv) a line; defaults 3
#   turns of 3 rounds (--pdf: 5 turns).
set -euo pipefail

# --pdf: the report of each wall printed to PDF by both builds in turn.
pdf_compare() {
  before=$1/bin/norva_report_pdf_once
  after=$2/bin/norva_report_pdf_once
  turns=${3:-5}
  for prog in "$before" "$after"; do
    [[ -x $prog ]] || { echo "build $prog first"; exit 2; }
  done
  for tool in pdfinfo pdftotext; do
    command -v $tool >/dev/null || { echo "$tool is missing (poppler-utils)"; exit 2; }
  done
  export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}
  mapfile -t files
  out=$(mktemp -d /tmp/report_pdf_compare.XXXXXX)
  TIMEFORMAT='%3U %3S'

  # One run: the processor time (user + system, s) of the process, or "failed".
  one() {
    local prog=$1 wall=$2 dir=$3
    rm -rf "$dir" && mkdir -p "$dir/work"
    local t
    if ! t=$( { time "$prog" "$wall" "$dir/report.pdf" "$dir/work" >/dev/null 2>&1; } 2>&1 ); then
      echo failed
      return
    fi
    awk '{printf "%.3f\n", $1 + $2}' <<<"$t"
  }

  status=0
  for ((t = 0; t < turns; ++t)); do
    for i in "${!files[@]}"; do
      for side in before after; do
        prog=$before
        [[ $side == after ]] && prog=$after
        echo "$side $i $(one "$prog" "${files[$i]}" "$out/$side")" >>"$out/times"
        if ((t == 0)); then
          pdfinfo "$out/$side/report.pdf" 2>/dev/null | awk '/^Pages:/ {print $2}' >"$out/$side.$i.pages"
          pdftotext "$out/$side/report.pdf" "$out/$side.$i.txt" 2>/dev/null || true
        fi
      done
      if ((t == 0)); then
        if ! cmp -s "$out/before.$i.pages" "$out/after.$i.pages" ||
          ! cmp -s "$out/before.$i.txt" "$out/after.$i.txt"; then
          echo "${files[$i]}: the builds' PDFs differ (pages $(cat "$out/before.$i.pages") vs $(cat "$out/after.$i.pages"))"
          status=1
        else
          echo "${files[$i]}: $(cat "$out/after.$i.pages") pages, same text in both builds"
        fi
      fi
    done
  done

  for i in "${!files[@]}"; do echo "$i ${files[$i]}"; done >"$out/names"
  awk -v turns="$turns" '
    FNR == NR { name[$1] = $2; sub(".*/", "", name[$1]); n = $1 + 1; next }
    $3 == "failed" { failed[$1 " " $2] = 1; next }
    { t[$1 " " $2, ++c[$1 " " $2]] = $3 }
    function least(k,   i, m) { m = t[k, 1]; for (i = 2; i <= c[k]; ++i) if (t[k, i] < m) m = t[k, i]; return m }
    function median(k,   i, j, x, v, m) {
      m = c[k]; for (i = 1; i <= m; ++i) v[i] = t[k, i]
      for (i = 2; i <= m; ++i) { x = v[i]; for (j = i - 1; j >= 1 && v[j] > x; --j) v[j + 1] = v[j]; v[j + 1] = x }
      return m % 2 ? v[(m + 1) / 2] : (v[m / 2] + v[m / 2 + 1]) / 2
    }
    END {
      printf "%-50s %9s %9s %9s %9s %7s\n", "wall (s of processor time, " turns " turns)", "before", "after", "before", "after", "ratio"
      printf "%-50s %9s %9s %9s %9s %7s\n", "", "least", "least", "median", "median", "median"
      for (i = 0; i < n; ++i) {
        b = "before " i; a = "after " i
        if (!c[b] || !c[a]) { printf "%-50s failed\n", name[i]; continue }
        printf "%-50s %9.3f %9.3f %9.3f %9.3f %7.3f\n", name[i], least(b), least(a), median(b), median(a), median(a) / median(b)
      }
    }' "$out/names" "$out/times"
  rm -rf "$out"
  return $status
}

if [[ ${1:-} == --pdf ]]; then
  shift
  pdf_compare "$@"
  exit $?
fi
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
