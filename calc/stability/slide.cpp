// Sliding along the base.
#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>

#include "calc/stability/base_forms.h"
#include "calc/stability/stability_checks.h"
#include "calc/stability/verdicts.h"
#include "document/ant_res.h"
#include "document/coded_fields.h"
#include "document/document.h"
#include "document/load_case.h"
#include "document/nulls.h"
#include "document/numeric.h"
#include "document/outline.h"

namespace norva {

namespace {

StabStatus Missing(CAntRes& r, const char* why) {
  r.Hu = r.Fs = kNullBox;
  r.KeyedBase = KeyedBaseRecord::NotFormed();
  return StabStatus::Fail(why);
}

// Nothing pushes the wall along its level base (ΣH at most
// kSlideForceLeast): nothing slides (the marker kSlideNoForce), so the
// resistance is not needed, and a resultant off the base that would leave
// it nothing to act on fails nothing.
StabStatus NoForce(CAntRes& r) {
  r.Hu = kNullBox;
  r.Fs = kSlideNoForce;
  r.KeyedBase = KeyedBaseRecord::NotFormed();
  return StabStatus::Ok();
}

// The eccentricity or ground reaction the resistance rests on was not formed:
// the step that refused it gave the reason, so sliding leaves its results not
// computed and adds none of its own (its check does not fail).
void LeaveToEarlierStep(CAntRes& r) { Missing(r, ""); }

}  // namespace

double StretchReaction(const ReactionStretch& s) { return (s.qFrom + s.qTo) / 2 * s.length; }

bool SlideTakesUncappedReaction(const CDocument& doc, const CAntRes& r) {
  if (SpringGround(doc.Guide()) || !FourVReaction(doc.Guide())) return false;
  const double B = r.Breadth, e = std::fabs(r.E);
  if (!IsComputedResult(r.E) || !IsComputedResult(B) || !IsComputedResult(r.Qmax)) return false;
  return r.Qmax < kReactionOutside && e > B / 3 && e <= B / 2;
}

namespace {

// The ground reaction at x as the sliding resistance takes it: the stored
// one, or where the bearing check capped it, the triangle whose area is ΣV
// (2ΣV / x0 at the edge that bears, zero at x0 = 3(B/2 - |e|) from it).
double SlideReactionAt(const CDocument& doc, const CAntRes& r, bool uncapped, double x) {
  if (!uncapped) return GetJibanHanryokuX(doc, r, x);
  const double B = r.Breadth, len = 3 * (B / 2 - std::fabs(r.E));
  const double peak = 2 * r.SgmV / len;
  const double from = r.E > 0 ? x : B - x;
  return std::max(0.0, peak - from * peak / len);
}

// Road earthworks: the effective width in three stretches and their loads.
KeyedReactionState KeyedWidthOf(const CDocument& doc, const CAntRes& r, KeyedBaseRecord& k) {
  if (IsNullValue(r.E)) return KeyedReactionState::kNotFormed;
  const double Bd = EffectiveWidth(r.Breadth, r.E), V = r.SgmV;
  if (!(Bd > 0)) return KeyedReactionState::kOutsideBase;
  k.b1 = std::min(Bd, doc.TokX);
  k.b2 = std::max(0.0, std::min(Bd - doc.TokX, doc.TokB));
  k.b3 = std::max(0.0, Bd - k.b1 - k.b2);
  k.v1 = k.b1 * V / Bd;
  k.v2 = k.b2 * V / Bd;
  k.v3 = k.b3 * V / Bd;
  return KeyedReactionState::kFormed;
}

// The other guidelines: the ground reaction as it lies.
KeyedReactionState KeyedReactionOf(const CDocument& doc, const CAntRes& r, KeyedBaseRecord& k) {
  const double B = r.Breadth, X = doc.TokX;
  const bool uncapped = SlideTakesUncappedReaction(doc, r);
  // A resultant on the edge leaves the triangle no length to bear on.
  if (uncapped && !(B / 2 - std::fabs(r.E) > 0)) return KeyedReactionState::kOutsideBase;
  auto at = [&](double x) { return SlideReactionAt(doc, r, uncapped, x); };
  k.qToe = at(0);
  k.qKey = at(X);
  k.qHeel = at(B);
  for (double q : {k.qToe, k.qKey, k.qHeel}) {
    if (IsNullValue(q)) return KeyedReactionState::kNotFormed;
    if (q >= kReactionOutside) return KeyedReactionState::kOutsideBase;
  }
  k.contact = ReactionContact(doc, r);
  // The reaction is linear over the part that bears and zero beyond it.
  auto stretch = [&](double a, double qa, double b, double qb) {
    const double from = std::max(a, k.contact.from), to = std::min(b, k.contact.to);
    if (!(to > from)) return ReactionStretch{};
    return ReactionStretch{to - from, from == a ? qa : at(from), to == b ? qb : at(to)};
  };
  k.front = stretch(0, k.qToe, X, k.qKey);
  k.back = stretch(X, k.qKey, B, k.qHeel);
  return KeyedReactionState::kFormed;
}

}  // namespace

KeyedReactionState KeyedBaseOf(const CDocument& doc, const CAntRes& r, KeyedBaseRecord& out) {
  KeyedBaseRecord k;
  const KeyedReactionState state =
      BearsOnEffectiveWidth(doc.Guide()) ? KeyedWidthOf(doc, r, k) : KeyedReactionOf(doc, r, k);
  out = state == KeyedReactionState::kFormed ? k : KeyedBaseRecord{};
  return state;
}

double KeyedResistance(const CDocument& doc, const KeyedBaseRecord& k, double front, double behind,
                       bool beyondKey) {
  if (BearsOnEffectiveWidth(doc.Guide()))
    return ((beyondKey ? k.v3 : 0.0) + k.v2) * behind + k.v1 * front + k.b1 * doc.SijiC;
  return StretchReaction(k.back) * behind + StretchReaction(k.front) * front +
         k.front.length * doc.SijiC;
}

double KeyedSlideResistance(const CDocument& doc, const KeyedBaseRecord& k) {
  const double tanB = std::tan(doc.Faib * kCalcDegToRad);
  const double tanF = std::tan(doc.SijiFai * kCalcDegToRad);
  return KeyedResistance(doc, k, tanF, tanB, true);
}

bool AddPassiveResistance(const CDocument& doc, int16_t state, double& hu) {
  if (doc.nJyudo != 1) return true;
  const double pp = doc.Pp(state != 0 ? 1 : 0);
  if (IsNullValue(pp) || !std::isfinite(pp)) return false;
  hu += 0.5 * pp;
  return true;
}

InclinedBaseForces ResolveOnInclinedBase(double rise, double B, double sgmV, double sgmH) {
  InclinedBaseForces b;
  b.theta = B != 0 ? std::atan(rise / B) : 0.0;
  b.Bd = B / std::cos(b.theta);
  // Rotating the components directly keeps their signs: the angle of the
  // resultant by atan(V / H) lands in the wrong quadrant when H < 0 and would
  // turn a backward push into a forward one.
  b.V = sgmV * std::cos(b.theta) + sgmH * std::sin(b.theta);
  b.H = sgmH * std::cos(b.theta) - sgmV * std::sin(b.theta);
  return b;
}

StabStatus CalcSlide(const CDocument& doc, int32_t caseIndex, int16_t state, CAntRes& r) {
  if (doc.ChkSlide == 0) {
    // No check: nothing of an earlier calculation may pass for its result.
    r.Hu = r.Fs = r.Fsa = kNullBox;
    r.KeyedBase = KeyedBaseRecord::NotFormed();
    r.Base.slide = SlideVariantOf(doc);
    r.Base.frictionAlone = r.Base.slideOffBase = false;
    return StabStatus::Ok();
  }
  return CalcSlideSafety(doc, caseIndex, state, r);
}

bool SlideReadsGroundReaction(const CDocument& doc) {
  return doc.Tokki != 0 && !BearsOnEffectiveWidth(doc.Guide());
}

namespace {

// The resultant leaves the base nothing to resist on: with a force pushing
// the wall along it the resistance has no value (recorded), without one
// nothing slides.
StabStatus NothingToResistOn(CAntRes& r, double H) {
  if (!(H > kSlideForceLeast)) return NoForce(r);
  r.Base.slideOffBase = true;
  return Missing(r, kStabReasonOutsideBase);
}

}  // namespace

StabStatus CalcSlideSafety(const CDocument& doc, int32_t caseIndex, int16_t state, CAntRes& r) {
  const std::shared_ptr<CKajyuCase> k = doc.pCase(caseIndex);
  const SlideVariant variant = SlideVariantOf(doc);
  r.Base.slide = variant;
  r.Base.frictionAlone = r.Base.slideOffBase = false;
  r.Fsa = k ? k->FsKatsudou : kNullBox;
  double V = r.SgmV, H = r.SgmH;
  const double B = r.Breadth;
  if (!k || IsNullValue(V) || IsNullValue(H)) return Missing(r, kStabReasonNoSums);
  if (!GreaterTol(B, 0)) return Missing(r, kStabReasonZeroB);
  // Nothing presses a wall its loads lift onto the ground: its base has no
  // resistance, and a factor worked from a negative ΣV is no safety at all.
  if (WallLifted(V)) return Missing(r, kStabReasonLifted);

  double Hu = 0;
  switch (variant) {
    case SlideVariant::kRoadKey:
    case SlideVariant::kKey: {
      KeyedBaseRecord k;
      switch (KeyedBaseOf(doc, r, k)) {
        case KeyedReactionState::kNotFormed:
          LeaveToEarlierStep(r);
          return StabStatus::Ok();
        case KeyedReactionState::kOutsideBase:
          return NothingToResistOn(r, H);
        case KeyedReactionState::kFormed:
          break;
      }
      r.KeyedBase = k;
      Hu = KeyedSlideResistance(doc, k);
      break;
    }
    case SlideVariant::kInclined: {
      r.KeyedBase = {};
      double rise = 0;
      GetKeisyaHeight(doc, rise);
      const InclinedBaseForces b = ResolveOnInclinedBase(rise, B, V, H);
      V = b.V;
      H = b.H;
      Hu = b.Bd * doc.cb + doc.Myu * V;
      break;
    }
    case SlideVariant::kRoad: {
      r.KeyedBase = {};
      if (IsNullValue(r.E)) {
        LeaveToEarlierStep(r);
        return StabStatus::Ok();
      }
      // A resultant outside the base leaves no effective width for the
      // adhesion to act on, as the ground reaction finds; friction alone
      // (cb 0) does not need that width.
      double Bd = EffectiveWidth(B, r.E);
      if (!(Bd > 0)) {
        if (doc.cb != 0) return NothingToResistOn(r, H);
        r.Base.frictionAlone = true;
        Bd = 0;
      }
      Hu = Bd * doc.cb + doc.Myu * V;
      break;
    }
    case SlideVariant::kPlain:
      r.KeyedBase = {};
      Hu = B * doc.cb + doc.Myu * V;
      break;
  }

  if (!AddPassiveResistance(doc, state, Hu)) return Missing(r, kStabReasonNoPp);
  r.Hu = Hu;
  r.Fs = SlideFactorOf(Hu, H);
  if (!std::isfinite(r.Hu) || !std::isfinite(r.Fs)) return Missing(r, kStabReasonNotFinite);
  return StabStatus::Ok();
}

std::optional<SlideResistanceBound> SlideResistanceBoundOf(const CDocument& doc, int16_t state,
                                                           double B) {
  SlideResistanceBound b;
  double rise = 0;
  if (doc.Tokki != 0) {
    const double tanB = std::tan(doc.Faib * kCalcDegToRad);
    const double tanF = std::tan(doc.SijiFai * kCalcDegToRad);
    const double lo = std::min(tanB, tanF), hi = std::max(tanB, tanF);
    if (!(doc.TokX >= 0)) return std::nullopt;
    // The cohesion over the length in front of the key that the position of
    // the resultant leaves (KeyFrontLength); below 0 it is least over TokX.
    const double c = doc.SijiC;
    b.B = B;
    b.tanFront = tanF;
    b.tanBack = tanB;
    b.offBaseNone = true;
    if (c >= 0) {
      b.c = c;
      b.X = doc.TokX;
    } else {
      b.a0 = c * doc.TokX;
    }
    if (BearsOnEffectiveWidth(doc.Guide())) {
      // V / B' ((b2 + b3) tan phiB + b1 tan phi) + b1 c, the stretches
      // adding up to B' and b1 = min(B', TokX).
      if (!(doc.TokB >= 0)) return std::nullopt;
      if (c >= 0) b.front = KeyFront::kEffectiveWidth;
      b.a1 = lo;
      b.a2 = hi;
    } else {
      // The reaction as it lies (KeyedBaseOf): the stretches in front
      // of and behind the key carry together what the base does, each on
      // tan phi or tan phiB. On the ordinary reaction that is ΣV, a trapezoid
      // or a triangle integrating to it (residential land's too, whose cap
      // 4ΣV/B beyond e = B/3 belongs to the bearing check). The cohesion
      // acts on the length in front of the key that bears, which a lifting
      // front may leave at nothing. Left out: the ground springs, and a
      // block wall's uniform ΣV/B, which a triangle from e cuts short.
      if (!(lo >= 0) || !(doc.TokX <= B)) return std::nullopt;
      if (SpringGround(doc.Guide()) || BlockBearsUniformly(doc.Wall(), doc.Guide()))
        return std::nullopt;
      if (c >= 0) b.front = KeyFront::kBearing;
      b.a1 = b.a2 = lo;
    }
  } else if (GetKeisyaHeight(doc, rise)) {
    b.incline = B != 0 ? std::atan(rise / B) : 0.0;
    b.a0 = B / std::cos(b.incline) * doc.cb;
    b.a1 = b.a2 = doc.Myu;
  } else if (BearsOnEffectiveWidth(doc.Guide())) {
    // The adhesion acts on B' = B − 2|B/2 − d|, 0 <= B' <= B: as the
    // cohesion of a key whose front is the whole base, where it is not
    // negative.
    b.a1 = b.a2 = b.tanFront = b.tanBack = doc.Myu;
    if (doc.cb >= 0) {
      b.front = KeyFront::kEffectiveWidth;
      b.c = doc.cb;
      b.X = b.B = B;
      b.offBaseNone = doc.cb > 0;
    } else {
      b.a0 = B * doc.cb;
    }
  } else {
    b.a0 = B * doc.cb;
    b.a1 = b.a2 = doc.Myu;
  }
  if (!AddPassiveResistance(doc, state, b.a0)) return std::nullopt;
  for (double v : {b.a0, b.a1, b.a2, b.incline, b.c, b.X, b.B, b.tanFront, b.tanBack}) {
    if (!std::isfinite(v)) return std::nullopt;
  }
  return b;
}

double KeyFrontLength(const SlideResistanceBound& b, double d) {
  double L = 0;
  switch (b.front) {
    case KeyFront::kNone:
      return 0;
    case KeyFront::kBearing:
      // Bearing over 3d from the toe, the whole base, or 3(B − d) from the heel.
      L = std::min(3 * d, b.X + 2 * b.B - 3 * d);
      break;
    case KeyFront::kEffectiveWidth:
      L = std::min(2 * d, 2 * b.B - 2 * d);
      break;
  }
  return std::max(0.0, std::min(L, b.X));
}

// The ordinary reaction (GetJibanHanryokuX) per unit of ΣV, q(x) over the
// part that bears, integrated from the toe to X. A triangle from the toe 3d
// long, 2 / 3d high: u (2 − u) with u = X / 3d (1 beyond u = 1); the
// trapezoid q = a + b x with ∫q = 1 and ∫x q = d over the base, b = 12 (d −
// B/2) / B³: X / B − b X (B − X) / 2; a triangle from the heel L = 3(B − d)
// long, 2 / L high at the heel: ((X − B + L) / L)² where positive. Each
// falls as d grows (u falls, b grows, L falls), and they meet where the
// trapezoid's end comes to 0, at d = B/3 and 2B/3.
double KeyFrontShare(const SlideResistanceBound& b, double d) {
  const double B = b.B, X = std::clamp(b.X, 0.0, B);
  if (!(B > 0)) return 0;
  d = std::clamp(d, 0.0, B);
  switch (b.front) {
    case KeyFront::kNone:
      return 0;
    case KeyFront::kBearing: {
      if (3 * d < B) {
        if (!(X < 3 * d)) return 1;
        const double u = X / (3 * d);
        return u * (2 - u);
      }
      if (3 * d > 2 * B) {
        const double L = 3 * (B - d);
        if (!(X > B - L)) return 0;
        const double v = (X - B + L) / L;
        return v * v;
      }
      return X / B - 6 * (d - B / 2) * X * (B - X) / (B * B * B);
    }
    case KeyFront::kEffectiveWidth: {
      const double Bd = B - 2 * std::fabs(B / 2 - d);
      return Bd > X ? X / Bd : 1.0;
    }
  }
  return 0;
}

// On the ordinary reaction f falls with d, its least and largest at the ends;
// on the effective width it falls as B' grows, which rises up to d = B/2 and
// falls beyond: its largest where B' is least, at an end, its least where B'
// is largest, at B/2 where that lies between.
ValueRange KeyFrontShareOver(const SlideResistanceBound& b, double dLo, double dHi) {
  const double fLo = KeyFrontShare(b, dLo), fHi = KeyFrontShare(b, dHi);
  ValueRange r{std::min(fLo, fHi), std::max(fLo, fHi)};
  if (dLo < b.B / 2 && b.B / 2 < dHi) r.lo = std::min(r.lo, KeyFrontShare(b, b.B / 2));
  return r;
}

}  // namespace norva
