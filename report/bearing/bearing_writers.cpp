/*
 * Fills the shared writer table from PrnWriters with the bearing chapters' print functions.
 */
#include "report/bearing/bearing_writers.h"

#include "report/bearing/prn_jiban.h"
#include "report/bearing/prn_jiban_motare.h"
#include "report/bearing/prn_slide.h"
#include "report/driver/report_writers.h"

namespace norva {

void RegisterBearingWriters() {
  ReportWriters& w = PrnWriters();
  w.PrnJibanHanryoku = PrnJibanHanryoku;
  // Adapter: the case writer takes the input's outline and puts the case index last, unlike the
  // table's slot.
  w.PrnJibanHanryokuCase = [](PrnFile& f, const CDocument& doc, int32_t i, const ChapterInput& in) {
    PrnJibanHanryokuCase(f, doc, in.outline, i);
  };
  w.PrnJibanHanryokuMotare = PrnJibanHanryokuMotare;
  w.PrnJibanHanryokuMotareCase = PrnJibanHanryokuMotareCase;
  w.PrnSlide = PrnSlide;
  w.PrnSlideCase = PrnSlideCase;
}

}  // namespace norva
