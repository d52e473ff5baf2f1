// One-case recalculation.
#include "calc/run/recalc_case.h"

#include <exception>
#include <memory>

#include "calc/earth_pressure/doatsu.h"
#include "calc/run/calc_antei.h"
#include "calc/run/case_outcome.h"
#include "calc/run/line_of_thrust.h"
#include "calc/run/plane_mechanism.h"
#include "calc/stability/bearing.h"
#include "calc/stability/force_sum.h"
#include "calc/stability/stability_checks.h"
#include "document/ant_res.h"
#include "document/def_premium.h"
#include "document/document.h"
#include "document/load_case.h"
#include "document/outline.h"

namespace norva {

namespace {

void Note(CaseFailure& f, const std::string& reason) {
  for (const std::string& r : f.reasons) {
    if (r == reason) return;
  }
  f.reasons.push_back(reason);
}

template <class Status>
bool Take(CaseFailure& f, const Status& st) {
  if (!st) Note(f, st.reason.empty() ? std::string(kStabReasonNotFinite) : st.reason);
  return static_cast<bool>(st);
}

}  // namespace

bool ReCalcCase(CDocument& doc, int32_t i) {
  const std::shared_ptr<CKajyuCase> k = doc.pCase(i);
  if (i < 0 || i >= doc.nCase() || !k) return false;
  k->QuPremium = GetDefQuPremium(doc, *k);
  const KutaiOutline outline = MakeKutaiOutline(doc, 0);
  const int16_t s = CaseState(doc, i);
  const double hb = CaseWaterLevelsOf(doc, *k, s).back;

  CaseFailure f;
  f.caseIndex = i;
  bool bearingOk = true;
  try {
    DoatsuCaseInput in{.wall = outline, .cas = i, .state = s, .wl = hb};
    if (!IsMixed(doc.Wall())) {
      CAntRes& r = *doc.AntRes(0, i);
      const bool earth = Take(f, SaveKusabiTrials(doc, CalcDoatsuCase(doc, in, r)));
      if (earth) TakeSecondPlane(doc, {.in = in}, r);
      if (!earth || !Take(f, CalcForceSum(doc, i, s, outline, r))) {
        MarkNotComputable(r);
      } else {
        Take(f, CalcTentou(doc, i, r));
        if (doc.Overturning() == OverturningCheck::kLineOfThrust) {
          const KutaiOutline thrust = MakeKutaiOutline(doc, 1);
          Take(f, CalcSiryokusen(doc, i, {outline, thrust}, r));
          CalcSiryokusenLine(doc, i, thrust, r);
        }
        Take(f, CalcJibanHanryoku(doc, outline, r, s));
        bearingOk = CalcSiji(doc, i, r, 0);
        Take(f, CalcSlide(doc, i, s, r));
      }
    } else {
      CAntRes& r0 = *doc.AntRes(0, i);
      CAntRes& r1 = *doc.AntRes(1, i);
      MxwThrust thrust;
      bool upper = Take(f, SaveKusabiTrials(doc, CalcDoatsuCaseMxw(doc, in, thrust, r0))) &&
                   Take(f, CalcForceSum(doc, i, s, outline, r0));
      if (upper) {
        const KutaiOutline thrust = MakeKutaiOutline(doc, 1);
        Take(f, CalcSiryokusen(doc, i, {outline, thrust}, r0));
        CalcSiryokusenLine(doc, i, thrust, r0);
      } else {
        MarkNotComputable(r0);
      }
      in.part = 1;
      // As the run: a lower wall not reached keeps no earlier earth pressure.
      if (!upper) r1.Ep = EpRecord{};
      const bool lower =
          upper && Take(f, SaveKusabiTrials(doc, CalcDoatsuCaseMxw(doc, in, thrust, r1)));
      if (lower) {
        TakeSecondPlane(doc, {.in = in, .upper = &r0}, r1);
      }
      if (!lower || !Take(f, CalcForceSumLower(doc, i, s, outline, r0, r1))) {
        MarkNotComputable(r1);
      } else {
        Take(f, CalcTentou(doc, i, r1));
        Take(f, CalcJibanHanryoku(doc, outline, r1, s));
        Take(f, CalcSlide(doc, i, s, r1));
        bearingOk = CalcSiji(doc, i, r1, 0);
      }
    }
  } catch (const std::exception& e) {
    Note(f, e.what());
    MarkCaseNotComputable(doc, i);
  }
  if (ClearNonFiniteCase(doc, i)) Note(f, kStabReasonNotFinite);
  ReportCaseOutcome(doc, f);
  ReportSteepEmbankment(doc, {i});
  return f.reasons.empty() && bearingOk;
}

}  // namespace norva
