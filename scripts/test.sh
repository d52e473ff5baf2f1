#!/usr/bin/env bash
# Checks the includes between folders (scripts/check_layers.py), the length
# of the functions (scripts/check_function_length.py) and that the coded
# settings are compared by name (scripts/check_coded_fields.py), tests those
# checkers, installs what is missing, checks the C++ formatting (scripts/check_format.sh),
# builds everything with warnings as errors, and runs every test.
# Where clang is installed, the fuzz targets are built too and each runs for a
# few seconds first (fuzz/run.sh; skipped without clang or libFuzzer); a
# finding fails the run after the tests. At the end it lists the tests that
# skipped themselves, with the reason each gave.
# It builds into build/, the folder scripts/run.sh starts the program from.
# CMAKE_BUILD_PARALLEL_LEVEL caps the compile jobs, OMP_NUM_THREADS (through
# nproc) the tests run at once.
set -euo pipefail
cd "$(dirname "$0")/.."
echo "test.sh: builds into build/, where scripts/run.sh starts the program from: close the program first."
echo "test.sh: compile jobs ${CMAKE_BUILD_PARALLEL_LEVEL:-as Ninja chooses (about cores + 2); CMAKE_BUILD_PARALLEL_LEVEL limits them}," \
  "tests at once $(nproc) (OMP_NUM_THREADS limits them)."
python3 scripts/check_layers.py
python3 scripts/check_function_length.py
python3 scripts/check_coded_fields.py
python3 -m unittest discover -s scripts/tests -p 'test_*.py'
scripts/setup.sh
scripts/check_format.sh
scripts/build.sh -DNORVA_BUILD_TESTS=ON -DNORVA_WERROR=ON
fuzz_status=0
fuzz/run.sh 5 || fuzz_status=$?
cd build
test_status=0
ctest --output-on-failure -j "$(nproc)" || test_status=$?
# GoogleTest writes the reason of a skip on the lines after "Skipped".
skipped=$(awk '
  /^\[ RUN      \] / { name = $4; reason = ""; reading = 0; next }
  / Skipped$/ { reading = 1; next }
  /^\[  SKIPPED \] .* \([0-9]+ ms\)$/ {
    if (name != "") print "  " name ": " (reason == "" ? "(no reason given)" : reason)
    name = ""; reading = 0; next
  }
  reading && NF { reason = reason (reason == "" ? "" : " ") $0 }
' Testing/Temporary/LastTest.log 2>/dev/null | sort -u)
if [ -n "$skipped" ]; then
  echo
  echo "Tests skipped, and why:"
  echo "$skipped"
fi
echo
echo "build/bin now holds the program built with the tests; scripts/run.sh starts it."
if ((test_status != 0)); then exit "$test_status"; fi
exit "$fuzz_status"
