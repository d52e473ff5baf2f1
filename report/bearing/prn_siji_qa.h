#pragma once
// The bearing-capacity sections of the road-earthworks guideline (the
// allowable vertical bearing capacity) and of the large-block guideline (the
// safety factor against the ultimate bearing capacity): a method text and the
// values of each load case.
#include <cstdint>
#include <string>

#include "report/driver/case_sums.h"

namespace norva {

class CAntRes;
class CDocument;
class PrnFile;

// The note a case's allowable bearing capacity prints under its factors
// where the charts gave one or more of them 0: the names, then
// "は荷重の傾斜が支持力係数図の曲線の範囲外にあるため 0 とする。" (e.g.
// "Nq, Nγ は…"). Empty where none is 0, where the capacity was not worked
// out, or where the document's capacity is not read off the charts (an
// allowable entered, a guideline other than the effective width's). Every
// display gives it beside the reaction's verdict where the allowable shows 0
// (CheckVerdictOf).
std::string FactorsBeyondCurveNote(const CDocument& doc, const CAntRes& r);

void PrnSijiQa(PrnFile& f, const CDocument& doc);
// Load case i (0-based); nothing when the case has no result. A wall its
// loads lift (ΣV <= 0) has its heading and the lifted check
// (PrnLiftedCheck) only.
void PrnSijiQaCase(PrnFile& f, const CDocument& doc, int32_t i);

// The decimals e of load case i prints with on its allowable bearing
// capacity's lines (e and B' = B - 2|e|) by the page's own rule; 3 where
// the case prints none.
int QaEccentricityDecimals(const CDocument& doc, int32_t i);
// The decimals ΣV and ΣH of load case i print with on those lines by their
// own rule (θ = tan⁻¹(ΣH/ΣV), ΣV/B'; ΣV two on a lifted wall's line); -1
// where the case prints none.
SumsNeed QaSumsNeed(const CDocument& doc, int32_t i);

void PrnSijiFs(PrnFile& f, const CDocument& doc);
// As PrnSijiQaCase; the effective width is B' = B - 2|e|.
void PrnSijiFsCase(PrnFile& f, const CDocument& doc, int32_t i);

}  // namespace norva
