#pragma once
// The ground spring model of the large-block guideline in the ground-support
// section: its method (with the picture react.svg) and its results for one
// load case. No check is printed here: the bearing check of that guideline
// follows in its own section.
#include <cstdint>
#include <string>

#include "document/outline.h"
#include "report/driver/case_sums.h"

namespace norva {

class CAntRes;
class CDocument;
class PrnFile;
struct CheckVerdict;

// The method of the model, written inside the section's open block: it closes
// that block after the reaction coefficients and opens the next one (left
// open for the caller to close). Copies react.svg into `folder` (ReportError
// when the shipped picture is missing).
void PrnJibanBane(PrnFile& f, const std::string& folder);

// The values printed for load case result r in earthquake state s (the state
// the calculation used, CaseState): α is the inclination of the face the
// calculation took, l = WallH / cos α its length, αE0 the deformation moduli
// of the base and back ground times (1 + s). e′ = (B/6)(qv1 − qv2)/(qv1 + qv2),
// or B/2 − b/3 where only b < B bears, is "not computed" (kNullBox) when
// qv1 + qv2 is 0 or either was not computed.
struct BaneValues {
  double alpha = 0;     // radians
  double alphaDeg = 0;  // α in degrees
  double l = 0;
  double ae0b = 0, ae0w = 0;
  double thetaDeg = 0;
  double qH = 0;      // -u0 × ks: forwards positive, as ΣH
  double QH = 0;      // -Qh = ΣH + Qt cos α, forwards positive
  double b = 0;       // width of the base that bears
  double compat = 0;  // u0 cos α + (v0 + B θ) sin α + l1 θ
  double eDash = 0;
};
BaneValues BaneValuesOf(const CDocument& doc, const CAntRes& r, int16_t s);
// The same with the outline p (MakeKutaiOutline mode 0) of doc's wall in hand.
BaneValues BaneValuesOf(const CDocument& doc, const KutaiOutline& p, const CAntRes& r, int16_t s);

// The results of one case, continuing the case's open block, which it closes
// first; every block it opens it closes. A wall its loads lift (ΣV <= 0) has
// its loads and shape, then the lifted check (PrnLiftedCheck, with the
// bearing's verdict) and nothing of the model; springs that hold no reaction
// say why, with the verdict of the bearing check `bearing` after it where it
// fails. The factor of an entered capacity takes B' = B - 2|e'| and prints
// that verdict. A case without its force sums has no springs to load: its
// caller says why instead (PrnJibanHanryokuCase). ΣV and ΣH print with
// `sums`, as the case's force table prints them (CaseSumDecimals; -1 their
// own two).
void PrnJibanBaneCase(PrnFile& f, const CDocument& doc, const KutaiOutline& p, const CAntRes& r,
                      int16_t s, const CheckVerdict& bearing, CaseSums sums);
// The decimals ΣH of case result r in state s prints with in Q_H = ΣH +
// Q_t･cosα by that line's own rule; -1 where the page prints no Q_H.
int SpringsSumHNeed(const CDocument& doc, const CAntRes& r, int16_t s);

}  // namespace norva
