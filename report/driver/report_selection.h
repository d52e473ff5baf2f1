#pragma once
// What the user chose to report: a flag per chapter and, per case chapter, the
// load cases. The report selection dialog makes one and the report run is
// given it; the driver hands each chapter its cases.
#include <cstdint>
#include <vector>

namespace norva {

class CDocument;

// Per-case flags of one chapter, indexed by load case (0-based); 1 reported,
// 0 not. A case outside the array reads 0 and a write there is ignored, so a
// selection made for a document with fewer cases never reports a case twice
// or reads past its end.
class CaseFlags {
 public:
  int16_t operator()(int32_t i) const;
  void Set(int32_t i, int16_t v);
  // n cases, all 0.
  void Reset(int32_t n);
  int32_t Count() const { return static_cast<int32_t>(flags_.size()); }

 private:
  std::vector<int16_t> flags_;
};

// One flag per chapter and a case array per chapter with cases; the rows of
// ReportChapters() (report_chapters.h) name them.
struct ReportSelection {
  int16_t PrnSelJyouken = 0;  // design conditions
  int16_t PrnSelAntei = 0;    // stability
  int16_t PrnSelWall = 0;     // wall (stem) stresses
  int16_t PrnSelFot = 0;      // toe-slab stresses
  int16_t PrnSelTokki = 0;    // shear-key stresses
  CaseFlags PrnAnteiCases;
  CaseFlags PrnWallCases;
  CaseFlags PrnFotCases;
  CaseFlags PrnTokkiCases;

  // A new document in the dialog: every chapter flag 0; with at least one
  // load case the case arrays become nCase zeros, with none they stay
  // as they were.
  void NewDocument(int16_t nCase);
  // Every chapter and, with at least one load case, each of its nCase cases
  // chosen (after NewDocument(nCase)).
  void SelectAll(int16_t nCase);
  // True when at least one chapter flag is set.
  bool AnyChapter() const;
  // True when a chapter that checks stresses is chosen.
  bool AnyStressChapter() const;
};

// Whether the design conditions print the allowable stresses: true when a
// chapter that checks stresses (wall, toe slab or shear key: checksStresses
// in ReportChapters()) is selected, or the stability chapter is not.
bool JyoukenAllowableFlag(const ReportSelection& s);

// Whether the document's shear-key chapter can be reported: a key (Tokki = 1)
// under a wall other than block masonry, whose key is never checked. The
// dialog offers the chapter and the driver writes it by this one rule.
bool HasShearKeyChapter(const CDocument& doc);

}  // namespace norva
