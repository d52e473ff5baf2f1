/*
 * Turns stored stability results into pass or fail verdicts. Every comparison first requires both
 * the value and its limit to be report numbers, so a kNullBox or non-finite member fails instead
 * of passing. JudgeTentou applies the part's overturning check by its own rule, then overrides it:
 * a lifted wall fails outright, and a resultant off the base fails with its bound switched to B or
 * B/2. Sliding counts a non-positive ΣH or the kSlideNoForce factor as nothing to check, which
 * passes. The ground reaction compares the larger of Qmax and Qmin with qa.
 */
#include "calc/stability/verdicts.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "calc/stability/stability_status.h"
#include "document/ant_res.h"
#include "document/document.h"
#include "document/load_case.h"
#include "document/nulls.h"
#include "document/report_format.h"
#include "document/wall_rules.h"

namespace norva {

// The report's rule: what a display shows as a number is what a check may
// pass on.
bool IsComputedResult(double v) { return IsReportNumber(v); }

// Leaves out kNullBox and the -1 that SlideFactorOf gives when nothing pushes the wall along its
// base.
bool IsWlvlCandidate(double fs) { return !IsNullValue(fs) && fs != kSlideNoForce; }

bool IsMissingResult(double v) { return !std::isfinite(v) || IsNullValue(v); }

bool PassesLowerBound(double value, double limit) {
  return IsComputedResult(value) && IsComputedResult(limit) && value >= limit;
}

bool PassesUpperBound(double value, double limit) {
  return IsComputedResult(value) && IsComputedResult(limit) && value <= limit;
}

bool WallLifted(double SgmV) { return IsComputedResult(SgmV) && SgmV <= 0; }

bool ThrustLineOk(double Xh, double Xd) { return PassesUpperBound(Xh, Xd); }

EccentricitySide EccentricityPosition(double E, double limit) {
  if (!IsComputedResult(E) || !IsComputedResult(limit)) return EccentricitySide::kNotComputed;
  // Inside the limit either sign passes; past it the sign picks the side. With a limit of 0.3, E =
  // 0.4 is kToe and E = -0.4 is kHeel.
  if (std::fabs(E) <= limit) return EccentricitySide::kWithin;
  return E > 0 ? EccentricitySide::kToe : EccentricitySide::kHeel;
}

bool EccentricityOk(double E, double limit, WallKind wall) {
  switch (EccentricityPosition(E, limit)) {
    case EccentricitySide::kWithin:
      return true;
    case EccentricitySide::kHeel:
      // Only block masonry may carry its resultant past the limit on the heel side.
      return HasBlockMasonry(wall);
    default:
      return false;
  }
}

// The least distance D from the toe: B = 3 and Ea = 0.5 require D >= 1.0.
double ResultantDistanceLimit(double Breadth, double eccentricityLimit) {
  if (!IsComputedResult(Breadth) || !IsComputedResult(eccentricityLimit)) return kNullBox;
  return Breadth / 2 - eccentricityLimit;
}

bool NoOverturningMoment(double SgmMo) { return IsComputedResult(SgmMo) && SgmMo <= 0; }

bool ResultantAtBaseEdge(double E, double Breadth) {
  if (!IsComputedResult(E) || !IsComputedResult(Breadth) || !(Breadth > 0)) return false;
  const double fromEdge = Breadth / 2 - std::fabs(E);
  // Within a thousandth of B from an edge: B = 2 and E = 0.999 leave 0.001 <= 0.002, so this is
  // true. A negative fromEdge is off the base, not on its edge.
  return fromEdge >= 0 && fromEdge <= Breadth / 1000;
}

namespace {

std::string AtBaseEdgeWords(double E, const char* which) {
  return std::string("合力の作用位置が底面の端（") + (E > 0 ? "つま先" : "かかと") +
         "）にあるため、" + which + "接地する幅がほぼ 0 での値である。";
}

}  // namespace

std::string AtBaseEdgeSentence(double E) { return AtBaseEdgeWords(E, "以下は"); }

std::string AtBaseEdgeReason(double E) { return AtBaseEdgeWords(E, ""); }

// D is measured from the toe, so D = 0 and D = B still count as on the base.
BaseSide ResultantSide(double D, double Breadth) {
  if (!IsComputedResult(D) || !IsComputedResult(Breadth) || !(Breadth > 0))
    return BaseSide::kNotComputed;
  if (D < 0) return BaseSide::kBeyondToe;
  return D > Breadth ? BaseSide::kBeyondHeel : BaseSide::kOn;
}

namespace {

// The check's value against its own limit, by its own rule.
TentouJudgement ByOwnRule(const CDocument& doc, TentouCheck check, const CAntRes& r) {
  TentouJudgement j;
  j.check = check;
  switch (check) {
    case TentouCheck::kThrustLine:
      j.value = r.Xh;
      j.bound = r.Xd;
      j.ok = ThrustLineOk(r.Xh, r.Xd);
      break;
    case TentouCheck::kFactor:
      j.bound = r.Fma;
      // A missing D falls through to the factor, and its comparison decides the verdict.
      if (NoOverturningMoment(r.SgmMo) && ResultantSide(r.D, r.Breadth) != BaseSide::kNotComputed) {
        // Nothing to bound: no factor, and nothing of it fails; where the
        // resultant lies decides.
        j.noMoment = true;
        break;
      }
      if (IsComputedResult(r.SgmMr) && r.SgmMr < 0 &&
          ResultantSide(r.D, r.Breadth) == BaseSide::kBeyondToe) {
        // Both moments overturn: their ratio is no factor; the resultant
        // off the base decides.
        j.noResistingMoment = true;
        j.ok = false;
        break;
      }
      j.value = r.Fm;
      j.ok = PassesLowerBound(r.Fm, r.Fma);
      break;
    case TentouCheck::kDistance:
      j.value = r.D;
      j.bound = ResultantDistanceLimit(r.Breadth, r.Ea);
      j.ok = PassesLowerBound(r.D, j.bound);
      break;
    case TentouCheck::kEccentricity:
      // Shows |E|, while the sign still decides the side below.
      j.value = IsComputedResult(r.E) ? std::fabs(r.E) : kNullBox;
      j.bound = r.Ea;
      j.ok = EccentricityOk(r.E, r.Ea, doc.Wall());
      // Marks a pass that rests on block masonry's heel-side allowance.
      j.heelSide = j.ok && EccentricityPosition(r.E, r.Ea) == EccentricitySide::kHeel;
      break;
    case TentouCheck::kNotMade:
      break;
  }
  return j;
}

}  // namespace

TentouJudgement JudgeTentou(const CDocument& doc, int16_t part, const CAntRes& r) {
  TentouJudgement j = ByOwnRule(doc, TentouCheckOf(doc, part), r);
  if (j.check == TentouCheck::kNotMade) return j;
  // Lifting overrides any verdict and clears the other flags, so kStabReasonLifted is the only
  // reason a display gives.
  if (WallLifted(r.SgmV)) {
    j.lifted = true;
    j.ok = false;
    j.heelSide = false;
    j.noMoment = false;
    j.noResistingMoment = false;
    return j;
  }
  if (j.noResistingMoment) {
    j.offBase = true;
    return j;
  }
  // The line of thrust is judged on the masonry above the base section.
  if (j.check == TentouCheck::kThrustLine || !j.ok) return j;
  // A passing factor or heel-side eccentricity can still have D outside 0..B, so the position
  // fails it here.
  const BaseSide side = ResultantSide(r.D, r.Breadth);
  if (side != BaseSide::kBeyondToe && side != BaseSide::kBeyondHeel) return j;
  j.ok = false;
  j.offBase = true;
  j.heelSide = false;
  // The shown bound becomes what was exceeded: B for a D beyond the heel, B/2 for |E|. The factor
  // keeps Fma.
  if (side == BaseSide::kBeyondHeel && j.check == TentouCheck::kDistance) {
    j.against = TentouBound::kBreadth;
    j.bound = r.Breadth;
  } else if (j.check == TentouCheck::kEccentricity) {
    j.against = TentouBound::kHalfBreadth;
    j.bound = r.Breadth / 2;
  }
  return j;
}

bool TentouOk(const CDocument& doc, int16_t part, const CAntRes& r) {
  return JudgeTentou(doc, part, r).ok;
}

SlideVerdict JudgeSlide(double Fs, double Fsa, double SgmH) {
  // Omission is tested first, so a -1 factor or ΣH <= 0 gives kNoForce without any comparison.
  if (SlideOmitted(Fs, SgmH)) return SlideVerdict::kNoForce;
  if (!IsComputedResult(Fs) || !IsComputedResult(Fsa)) return SlideVerdict::kNotComputed;
  return Fs >= Fsa ? SlideVerdict::kOk : SlideVerdict::kOut;
}

bool SlideOk(double Fs, double Fsa, double SgmH) {
  const SlideVerdict v = JudgeSlide(Fs, Fsa, SgmH);
  // With no force to resist, nothing slides, which counts as a pass.
  return v == SlideVerdict::kOk || v == SlideVerdict::kNoForce;
}

SlideOmission SlideOmissionOf(double Fs, double SgmH) {
  // ΣH is tested before Fs, so ΣH <= 0 reads as kSumNotPositive even when Fs is -1.
  if (IsComputedResult(SgmH) && SgmH <= 0) return SlideOmission::kSumNotPositive;
  if (Fs == kSlideNoForce) return SlideOmission::kNoForceAlongBase;
  return SlideOmission::kChecked;
}

bool SlideOmitted(double Fs, double SgmH) {
  return SlideOmissionOf(Fs, SgmH) != SlideOmission::kChecked;
}

double GoverningReaction(double Qmax, double Qmin) {
  if (!IsComputedResult(Qmax) || !IsComputedResult(Qmin)) return kNullBox;
  // The pair need not be ordered: Qmax 80 and Qmin 120 give 120.
  return std::max(Qmax, Qmin);
}

double AllowableReaction(const CDocument& doc, const CKajyuCase* kase, double resultQa) {
  // Qa = 200 with a premium of 1.5 gives 300. A missing case or either value gives kNullBox, which
  // ReactionOk fails.
  if (EnteredQaTakesPremium(doc)) {
    if (!kase || !IsComputedResult(doc.Qa) || !IsComputedResult(kase->QaPremium)) return kNullBox;
    return kase->QaPremium * doc.Qa;
  }
  return resultQa;
}

bool ReactionOk(double Qmax, double Qmin, double qa) {
  return PassesUpperBound(GoverningReaction(Qmax, Qmin), qa);
}

bool BearingFactorOk(double fB, double Fba) { return PassesLowerBound(fB, Fba); }

}  // namespace norva
