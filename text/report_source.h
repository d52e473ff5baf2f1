#pragma once
// Which document a report run comes from, left in the work folder by the
// report driver for the renderer library beside the report text (the
// library's entry point takes the text and the folder only). The renderer
// names the word processor's copy after it and puts it beside the document.
#include <string>

namespace norva {

struct ReportSource {
  std::string folder;  // the document's folder; empty for a document never saved
  std::string title;   // the document's name without extension
};

// Writes the file "norva.src" in the work folder: the two texts as they are
// (UTF-8, not code page 932, so that any folder name comes back unchanged),
// each ended by a NUL; false when it cannot be written.
bool WriteReportSource(const std::string& workFolder, const ReportSource& source);
// What the file says; empty fields when it is missing or unreadable.
ReportSource ReadReportSource(const std::string& workFolder);

}  // namespace norva
