#pragma once
// A sample's report as the report command makes it, for the report bench and
// the PDF repeat harness: the driver's markup kept instead of shown, every
// chapter of every case selected.
#include <cstdint>
#include <string>

#include "document/document.h"
#include "report/driver/renderer_interface.h"
#include "report/driver/report_chapters.h"
#include "report/driver/report_selection.h"

namespace norva::bench {

using DoPreviewFn = int32_t (*)(int32_t, int32_t, const char*, const char*, const char*,
                                const void*);

// Keeps the driver's text instead of showing it.
class KeptRenderer final : public IReportRenderer {
 public:
  bool Render(int16_t, const std::string& m, const std::string& style, const std::string&,
              std::string&) override {
    markup = m;
    stylePath = style;
    return true;
  }
  std::string markup, stylePath;
};

// Every chapter the document has, with every load case.
inline ReportSelection WholeReport(const CDocument& doc) {
  ReportSelection s;
  s.SelectAll(doc.nCase());
  for (const ReportChapter& c : ReportChapters())
    if (!ChapterAvailable(c, doc)) s.*c.flag = 0;
  return s;
}

}  // namespace norva::bench
