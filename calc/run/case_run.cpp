// One load case of a run.
#include "calc/run/case_run.h"

#include <memory>
#include <string>

#include "calc/stability/bearing.h"
#include "calc/stability/finite_results.h"
#include "document/ant_res.h"
#include "document/coded_fields.h"
#include "document/document.h"
#include "document/load_case.h"
#include "document/nulls.h"
#include "document/services.h"

namespace norva {

// A reason is kept once: an empty one is dropped and one equal to a held reason is skipped, so
// reasons keep the order they first came in.
void CaseLog::Add(const std::string& reason) {
  if (reason.empty()) return;
  for (const std::string& r : f_.reasons) {
    if (r == reason) return;
  }
  f_.reasons.push_back(reason);
}

int16_t CaseState(const CDocument& doc, int32_t caseIndex) {
  return CaseEarthPressureState(doc, caseIndex);
}

void MarkNotComputable(CAntRes& r) {
  // The limits too: a check that never ran has no limit of its own to show.
  EpThrust& t = r.GoverningThrust();
  // Every listed sum, resultant, bearing and thrust-line value, with the governing thrust's Pa,
  // Pah and Pav, becomes kNullBox, which the tables show as "-----".
  for (double* v : {&t.Pa, &t.Pah, &t.Pav, &r.SgmV, &r.SgmH, &r.SgmMr, &r.SgmMo, &r.SgmVX, &r.SgmHY,
                    &r.D,  &r.E,   &r.Fm,  &r.Qmax, &r.Qmin, &r.Hu,    &r.Fs,    &r.Qu,    &r.Qa,
                    &r.fB, &r.Xh,  &r.Xd,  &r.Ha,   &r.Ea,   &r.Fsa,   &r.Fma,   &r.Fba}) {
    *v = kNullBox;
  }
  r.ThrustLine = ThrustLineRecord{};
  r.Base = BaseForm{};
  MarkBearingNotComputed(r, false);
}

void MarkCaseNotComputable(CDocument& doc, int32_t caseIndex) {
  // Walks every wall part the wall kind has (WallParts).
  for (int16_t part = 0; part < WallParts(doc.Wall()); ++part) {
    MarkNotComputable(*doc.AntRes(part, caseIndex));
  }
}

bool ClearNonFiniteCase(CDocument& doc, int32_t caseIndex) {
  bool any = false;
  for (int16_t part = 0; part < WallParts(doc.Wall()); ++part) {
    const std::shared_ptr<CAntRes> r = doc.AntRes(part, caseIndex);
    // A part with no result, or whose ClearNonFinite cleared nothing, is left as it is; any other
    // is marked wholly not computable.
    if (!r || ClearNonFinite(*r).empty()) continue;
    MarkNotComputable(*r);
    any = true;
  }
  return any;
}

std::string CaseFailureText(const CDocument& doc, const CaseFailure& f) {
  const std::shared_ptr<CKajyuCase> k = doc.pCase(f.caseIndex);
  // Without a case record the case is named by its 1-based number: index 2 gives 「3」.
  std::string text = "「" + (k ? k->CaseName : std::to_string(f.caseIndex + 1)) +
                     "」は計算できない項目があります。";
  for (const std::string& r : f.reasons) text += "\n" + r;
  return text;
}

void ReportCaseFailure(const CDocument& doc, const CaseFailure& f) {
  // Shown as a warning with an OK button only.
  MessageSink().Show(kProgramTitle, CaseFailureText(doc, f), MsgIcon::Warning, MsgButtons::Ok);
}

}  // namespace norva
