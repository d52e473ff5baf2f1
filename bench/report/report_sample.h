#pragma once
// A sample's report as the report command makes it, for the report bench and
// the PDF repeat harness: the driver's markup kept instead of shown, every
// chapter of every case selected.
#include <cstdint>
#include <string>

#include "document/document.h"
#include "report/driver/renderer_interface.h"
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

// Every chapter of every load case.
inline void SelectWholeReport(const CDocument& doc) {
  ReportSelection& s = PrnSel();
  s = ReportSelection{};
  s.NewDocument(doc.nCase());
  s.PrnSelJyouken = s.PrnSelAntei = s.PrnSelWall = 1;
  s.PrnSelFot = doc.bFotCalc() != 0;
  s.PrnSelTokki = doc.Tokki == 1;
  for (int i = 0; i < doc.nCase(); ++i) {
    s.PrnAnteiCases.Set(i, 1);
    s.PrnWallCases.Set(i, 1);
    s.PrnFotCases.Set(i, 1);
    s.PrnTokkiCases.Set(i, 1);
  }
}

}  // namespace norva::bench
