#pragma once
// One load case of a run: what its steps report (its log, the case that
// failed and why), how much of it a run works, its earth-pressure state, and
// how its results are marked where they could not be formed. The runs that
// work cases (calc_antei.h, recalc_case.h, wlvl_auto.h), the checks of a case
// (case_checks.h) and what the user is told of it (case_outcome.h) share
// these.
#include <cstdint>
#include <string>
#include <vector>

#include "calc/case_scope.h"
#include "calc/stability/stability_status.h"

namespace norva {

class CDocument;
class CAntRes;

// A load case that could not be computed (or only in part), with the reasons
// the steps gave. Its unusable members are kNullBox ("-----" in the tables).
struct CaseFailure {
  int32_t caseIndex = 0;
  std::vector<std::string> reasons;
};

// The reasons a case's steps gave, each once, in the order they came.
class CaseLog {
 public:
  explicit CaseLog(int32_t caseIndex) { f_.caseIndex = caseIndex; }
  void Add(const std::string& reason);
  // Adds the reason of a failed status (kStabReasonNotFinite where it gives
  // none); true where the status is Ok.
  template <class Status>
  bool Take(const Status& st) {
    if (!st) Add(st.reason.empty() ? std::string(kStabReasonNotFinite) : st.reason);
    return static_cast<bool>(st);
  }
  bool Failed() const { return !f_.reasons.empty(); }
  const CaseFailure& Failure() const { return f_; }

 private:
  CaseFailure f_;
};

// Earth-pressure state of case i (0 normal, 1 seismic), by the guideline's
// rule (CaseEarthPressureState, load_case.h).
int16_t CaseState(const CDocument& doc, int32_t caseIndex);

// Marks every result of a case that a failed earth pressure or force sum
// leaves without meaning, so no display shows a number for it.
void MarkNotComputable(CAntRes& r);
// The same for every wall part's results of case caseIndex.
void MarkCaseNotComputable(CDocument& doc, int32_t caseIndex);

// The last step of every case: each NaN or infinity left in the results of
// case caseIndex becomes kNullBox and marks its wall part not computable.
// True when there was any (the caller names the case with
// kStabReasonNotFinite).
bool ClearNonFiniteCase(CDocument& doc, int32_t caseIndex);

// Tells the user which case could not be computed and why (one message):
// "「name」は計算できない項目があります。" and a line for each reason.
std::string CaseFailureText(const CDocument& doc, const CaseFailure& f);
void ReportCaseFailure(const CDocument& doc, const CaseFailure& f);

}  // namespace norva
