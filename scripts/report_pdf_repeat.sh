#!/usr/bin/env bash
# Prints one sample's report to PDF many times, each in a process of its own,
# and checks that every PDF has the same page count, embedded fonts
# (pdffonts, subset tags dropped) and text (pdftotext). Run by hand after a
# build; not a test. Half the runs start with an empty font cache of their own
# (XDG_CACHE_HOME), the rest share the user's; runs go JOBS at a time.
#
# Usage: scripts/report_pdf_repeat.sh [RUNS [SAMPLE [JOBS]]]
#   defaults: 30 runs of examples/gravity_cut_shear_key.nrv, 3 at a time
# Keeps its files in a temporary folder it names; exit status 1 on a difference.
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-30}
sample=${2:-examples/gravity_cut_shear_key.nrv}
jobs=${3:-3}
prog=build/bin/norva_report_pdf_once
[[ -x $prog ]] || { echo "build $prog first (scripts/build.sh)"; exit 2; }
for tool in pdfinfo pdffonts pdftotext; do
  command -v $tool >/dev/null || { echo "$tool is missing (poppler-utils)"; exit 2; }
done
out=$(mktemp -d /tmp/report_pdf_repeat.XXXXXX)
echo "runs in $out"
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}

one() {
  local i=$1 dir=$out/run$1
  mkdir -p "$dir/work" "$dir/cache"
  if (( i % 2 == 0 )); then
    XDG_CACHE_HOME=$dir/cache "$prog" "$sample" "$dir/report.pdf" "$dir/work" \
      >"$dir/log" 2>&1 || echo "run $i: exit status $?" >>"$dir/log"
  else
    "$prog" "$sample" "$dir/report.pdf" "$dir/work" >"$dir/log" 2>&1 ||
      echo "run $i: exit status $?" >>"$dir/log"
  fi
  if [[ -f $dir/report.pdf ]]; then
    pdfinfo "$dir/report.pdf" | awk '/^Pages:/ {print $2}' >"$dir/pages"
    # The subset tag (ABCDEF+) is random per file; the rest names the font.
    pdffonts "$dir/report.pdf" | tail -n +3 | sed -E 's/^[A-Z]{6}\+//' |
      awk '{print $1, $2, $3, $4, $5, $6}' | sort >"$dir/fonts"
    pdftotext "$dir/report.pdf" "$dir/text"
    stat -c %s "$dir/report.pdf" >"$dir/bytes"
  fi
}

for ((i = 1; i <= runs; i++)); do
  one "$i" &
  (( i % jobs == 0 )) && wait
done
wait

status=0
for ((i = 1; i <= runs; i++)); do
  dir=$out/run$i
  if [[ ! -f $dir/report.pdf ]]; then
    echo "run $i: no PDF ($(tr '\n' ' ' <"$dir/log"))"
    status=1
    continue
  fi
  printf 'run %2d: %s pages, %s bytes, fonts %s, text %s\n' "$i" "$(cat "$dir/pages")" \
    "$(cat "$dir/bytes")" "$(md5sum <"$dir/fonts" | cut -c1-8)" "$(md5sum <"$dir/text" | cut -c1-8)"
  for part in pages fonts text; do
    if ! cmp -s "$out/run1/$part" "$dir/$part"; then
      echo "  $part differ from run 1:"
      diff "$out/run1/$part" "$dir/$part" | head -20 || true
      status=1
    fi
  done
done
(( status == 0 )) && echo "all $runs runs agree" || echo "runs differ: see above and $out"
exit $status
