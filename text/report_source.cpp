#include "text/report_source.h"

#include <cstdio>

#include "text/vb_text_io.h"

namespace norva {

namespace {
std::string FileIn(const std::string& folder) { return folder + "/norva.src"; }
}  // namespace

bool WriteReportSource(const std::string& workFolder, const ReportSource& source) {
  // An earlier run's file must not name this run's document.
  std::remove(FileIn(workFolder).c_str());
  try {
    VbTextWriter out = VbTextWriter::ToFile(FileIn(workFolder));
    out.WriteText(source.folder);
    out.WriteText(source.title);
    out.Close();
    return true;
  } catch (const VbFileError&) {
    return false;
  }
}

ReportSource ReadReportSource(const std::string& workFolder) {
  ReportSource source;
  if (workFolder.empty()) return source;
  try {
    VbTextReader in = VbTextReader::FromFile(FileIn(workFolder));
    source.folder = in.LineInput();
    source.title = in.LineInput();
  } catch (const VbFileError&) {
    return {};
  }
  return source;
}

}  // namespace norva
