#include "text/report_source.h"

#include <cstdio>
#include <fstream>
#include <iterator>

namespace norva {

namespace {
std::string FileIn(const std::string& folder) { return folder + "/norva.src"; }
}  // namespace

bool WriteReportSource(const std::string& workFolder, const ReportSource& source) {
  // An earlier run's file must not name this run's document.
  std::remove(FileIn(workFolder).c_str());
  // A path holds any byte but NUL, and code page 932 cannot hold every name
  // a folder may have: the bytes go as they are, each field ended by a NUL.
  std::ofstream out(FileIn(workFolder), std::ios::binary | std::ios::trunc);
  out << source.folder << '\0' << source.title << '\0';
  out.close();
  if (out) return true;
  std::remove(FileIn(workFolder).c_str());
  return false;
}

ReportSource ReadReportSource(const std::string& workFolder) {
  if (workFolder.empty()) return {};
  std::ifstream in(FileIn(workFolder), std::ios::binary);
  if (!in) return {};
  const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const auto end1 = bytes.find('\0');
  const auto end2 = end1 == std::string::npos ? end1 : bytes.find('\0', end1 + 1);
  if (end2 == std::string::npos) return {};  // cut short: nothing trusted
  return {bytes.substr(0, end1), bytes.substr(end1 + 1, end2 - end1 - 1)};
}

}  // namespace norva
