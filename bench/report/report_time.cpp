// The report alone, timed for each wall: the file read and calculated once,
// then every chapter and case written to markup (pictures recorded, not
// saved) `rounds` times; it prints each wall's least processor time in
// milliseconds and the markup's bytes. scripts/report_time_compare.sh runs two
// builds of it in turn over the same walls and prints their ratios.
//
//   norva_report_time [--rounds R] FILE.nrv...
//
// Run by hand; not a test.
#include <time.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <exception>
#include <string>
#include <vector>

#include "document/data_state.h"
#include "document/document.h"
#include "document/document_file.h"
#include "document/temp_files.h"
#include "fuzz/document_pipeline.h"

namespace {

double CpuSeconds() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

}  // namespace

int main(int argc, char** argv) {
  using namespace norva;
  int rounds = 5;
  std::vector<std::string> files;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    if (a == "--rounds" && i + 1 < argc) {
      rounds = std::max(1, std::stoi(argv[++i]));
    } else {
      files.push_back(a);
    }
  }
  const std::string programDir = NORVA_BIN_DIR;
  const std::string folder = PrivateWorkFolder();
  for (const std::string& path : files) {
    CDocument doc;
    bool complete = false;
    try {
      complete = DataFileReadFrom(doc, path);
    } catch (const std::exception&) {
    }
    for (int i = 0; complete && i < 4; ++i) {
      DataState(doc, i);
      complete = doc.bInpSt(i) != 0;
    }
    // A wall the input checks refuse has no calculation to report.
    if (!complete || !pipeline::Calculate(doc).empty()) {
      std::printf("%s refused\n", path.c_str());
      continue;
    }
    double least = HUGE_VAL;
    size_t bytes = 0;
    for (int r = 0; r < rounds; ++r) {
      const double t0 = CpuSeconds();
      const pipeline::PrintedReport p = pipeline::PrintReport(doc, programDir, folder);
      least = std::min(least, CpuSeconds() - t0);
      bytes = p.markup.size();
    }
    std::printf("%s %.3f %zu\n", path.c_str(), least * 1e3, bytes);
    std::fflush(stdout);
  }
  return 0;
}
