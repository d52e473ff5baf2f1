/*
 * Builds the results screen's texts for a slip angle the user fixes on a wedge, working on the
 * wedge records that FixedSlipAngleRecord finds in the document. FixedSlipAngleRefusal runs a
 * trial of the typed angle and returns its cause followed by the angle ranges that do stand.
 * SearchedAgainText compares each fixed angle with the angle a fresh calculation stored.
 * RestoreFixedSlipAngles writes the fixed angles back and then recalculates the affected cases.
 */
#include "screens/rules/results/fixed_slip_angle.h"

#include <cmath>
#include <memory>
#include <set>

#include "calc/earth_pressure/doatsu.h"
#include "calc/earth_pressure/fixed_slip_angle_trial.h"
#include "calc/stability/verdicts.h"
#include "document/angles.h"
#include "document/ant_res.h"
#include "document/document.h"
#include "document/kusabi_res.h"
#include "document/nulls.h"
#include "document/printed_relation.h"
#include "document/report_format.h"
#include "screens/rules/results/antei_res_pages.h"

namespace norva {

namespace {

// The decimals of a slip-angle box.
constexpr int kBoxDecimals = 2;

// A force that would pull, with as many decimals as keep it from reading 0.
std::string Force(double v) {
  // Starts at two decimals and adds one at a time, up to six, while the rounded size still reads
  // 0; for example, -0.004 reads 0.00 at two decimals and so shows as -0.004 at three.
  int decimals = 2;
  while (decimals < 6 && std::stod(FormatPattern(std::fabs(v), DecimalPattern(decimals))) == 0)
    ++decimals;
  return FormatPattern(v, DecimalPattern(decimals)) + " kN/m";
}

// The faces of the blocks that would need tension, as the report names
// their forces.
std::string TensionText(const KusabiBlockForces& f) {
  std::string faces;
  auto add = [&faces](const char* name, double v) {
    if (!faces.empty()) faces += "、";
    faces += std::string(name) + " が " + Force(v);
  };
  // Only negative forces are named, in the order N₁, N₂, E, and each is joined by "、".
  if (f.N1 < 0) add("すべり面に働く垂直力 N₁", f.N1);
  if (f.N2 < 0) add("切土面に働く垂直力 N₂", f.N2);
  if (f.E < 0) add("両土塊の接触面に働く力 E", f.E);
  // Used when the trial reports that the blocks cannot stand but none of the three forces is
  // negative.
  if (faces.empty()) return "土塊のいずれかの面に引張が生じるため";
  return faces + " と負になり、引張が生じるため";
}

std::string RangesText(const std::vector<KusabiAngleRange>& ranges) {
  std::string text;
  for (const KusabiAngleRange& r : ranges) {
    if (!text.empty()) text += "、";
    text += SlipAngleText(r.lo);
    // A range of a single angle shows that angle once, without "～".
    if (r.hi != r.lo) text += "～" + SlipAngleText(r.hi);
  }
  return text;
}

}  // namespace

std::string FixedSlipAngleRefusal(const CDocument& doc, int caseIndex, int part, int wedge,
                                  double angle) {
  // An angle that was not computed, or is not finite, is never refused.
  if (!IsComputedResult(angle) || !std::isfinite(angle)) return "";
  const std::shared_ptr<CKusabiRes> w = FixedSlipAngleRecord(doc, caseIndex, part, wedge);
  if (!w) return "";
  const auto p = static_cast<int16_t>(part);
  const FixedSlipAngleTrial t = TryFixedSlipAngle(doc, p, *w, angle);
  if (t.status == kKusabiOk) return "";
  std::string text;
  if (t.status == kKusabiCannotStand && t.blocks) {
    text = "すべり角 ω = " + SlipAngleText(angle) + " では、" + TensionText(*t.blocks) +
           "、土くさびが成り立ちません。";
  } else {
    KusabiNoWedgeCause c;
    // The lower and upper bounds are both set to the typed angle, so the cause text speaks of that
    // one fixed angle.
    c.kind = t.crossX == -1000 ? KusabiNoWedge::kNotReached : KusabiNoWedge::kNoBalance;
    c.cutFace = w->fTheta != 0;
    c.fixed = true;
    c.lower = c.upper = angle;
    text = KusabiNoWedgeCauseText(c);
  }
  // Only the wedge's own fMinOmg to fMaxOmg range is searched, at the box's two decimals, so any
  // angle suggested can be typed back exactly as shown.
  const std::vector<KusabiAngleRange> stand =
      FixedSlipAnglesThatStand(doc, p, *w, w->fMinOmg, w->fMaxOmg, kBoxDecimals);
  if (stand.empty()) {
    return text + SlipAngleText(w->fMinOmg) + "～" + SlipAngleText(w->fMaxOmg) +
           " のすべり角には、土くさびが成り立つものがありません。";
  }
  return text + "ω は " + RangesText(stand) + " の範囲で入力してください。";
}

std::string SearchedAgainText(const CDocument& doc, const std::vector<FixedSlipAngle>& fixed) {
  if (fixed.empty()) return "";
  std::string text =
      "印刷の前に安定計算をやり直したため、結果の画面で指定したすべり角ではなく、"
      "探索し直したすべり角で計算した結果を印刷します。";
  for (const FixedSlipAngle& f : fixed) {
    const std::shared_ptr<CAntRes> r = doc.AntRes(f.part, f.caseIndex);
    const std::shared_ptr<CKusabiRes> w = r ? r->Kusabi(f.wedge) : nullptr;
    // A wedge with no force or no computed fOmega prints as "土くさびなし"; fOmega is converted to
    // degrees for display.
    const bool found = w && !KusabiNoForce(*w) && IsComputedResult(w->fOmega);
    text += "\n" + FixedSlipAngleName(doc, f) + "：指定 " + SlipAngleText(f.angle) + " → 印刷 " +
            (found ? SlipAngleText(w->fOmega * kCalcRadToDeg) : std::string("土くさびなし"));
  }
  return text +
         "\nこのまま印刷しますか？（キャンセルすると印刷せず、指定したすべり角の結果に戻し"
         "ます。）";
}

void RestoreFixedSlipAngles(CDocument& doc, const std::vector<FixedSlipAngle>& fixed,
                            const std::function<bool(CDocument&, int32_t)>& recalc) {
  // Every angle is fixed before any case is recalculated, and the set ensures each case is
  // recalculated once, in ascending order, however many of its wedges were fixed.
  std::set<int> cases;
  for (const FixedSlipAngle& f : fixed) {
    const std::shared_ptr<CKusabiRes> w = FixedSlipAngleRecord(doc, f.caseIndex, f.part, f.wedge);
    if (!w) continue;
    FixSlipAngle(*w, f.angle);
    cases.insert(f.caseIndex);
  }
  // Without recalc, the angles are fixed but the results are left as they were.
  if (!recalc) return;
  for (const int i : cases) recalc(doc, i);
}

}  // namespace norva
