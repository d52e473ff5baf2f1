/*
 * Keeps the chapter flags and per-case flags of a report selection, walking the ReportChapters()
 * rows through their member pointers, so a new row is picked up without changes here.
 */
#include "report/driver/report_selection.h"

#include <cstddef>

#include "calc/run/member_run.h"
#include "document/document.h"
#include "document/wall_rules.h"
#include "report/driver/report_chapters.h"

namespace norva {

int16_t CaseFlags::operator()(int32_t i) const {
  // A read outside the array gives 0: with Count() 3, case 5 reads as not reported.
  if (i < 0 || i >= Count()) return 0;
  return flags_[static_cast<std::size_t>(i)];
}

void CaseFlags::Set(int32_t i, int16_t v) {
  if (i < 0 || i >= Count()) return;
  flags_[static_cast<std::size_t>(i)] = v;
}

// A negative n leaves an empty array.
void CaseFlags::Reset(int32_t n) { flags_.assign(static_cast<std::size_t>(n > 0 ? n : 0), 0); }

void ReportSelection::NewDocument(int16_t nCase) {
  for (const ReportChapter& c : ReportChapters()) {
    this->*c.flag = 0;
    // With nCase 0 the case arrays keep their old size and values.
    if (c.cases && nCase >= 1) (this->*c.cases).Reset(nCase);
  }
}

void ReportSelection::SelectAll(int16_t nCase) {
  // The arrays are resized first, so each Set below for i < nCase lands inside them instead of
  // being ignored.
  NewDocument(nCase);
  for (const ReportChapter& c : ReportChapters()) {
    this->*c.flag = 1;
    for (int32_t i = 0; c.cases && i < nCase; ++i) (this->*c.cases).Set(i, 1);
  }
}

bool ReportSelection::AnyChapter() const {
  for (const ReportChapter& c : ReportChapters())
    if (this->*c.flag != 0) return true;
  return false;
}

bool ReportSelection::AnyStressChapter() const {
  for (const ReportChapter& c : ReportChapters())
    if (c.checksStresses && this->*c.flag != 0) return true;
  return false;
}

// The chapter is there exactly when the member run checks a key.
bool HasShearKeyChapter(const CDocument& doc) { return HasKey(doc); }

bool JyoukenAllowableFlag(const ReportSelection& s) {
  // With stability unchosen this is true, so design conditions alone still print the allowables.
  return s.AnyStressChapter() || s.PrnSelAntei == 0;
}

}  // namespace norva
