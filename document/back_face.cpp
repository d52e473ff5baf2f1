/*
 * Works out the angles of a wall's back faces and how steep they may be before the earth pressure
 * has no value. FaceAlpha gives every face's angle, and BackFacesOf turns the outline into one
 * face, or into a lower trial-wedge face and an upper face for a mixed wall. BackFaceBoundOf takes
 * the tightest of 90 − δ − θ over the states the load cases use. FacesWithoutPlane tests each
 * face's steepest slip plane against φ − θ. KeisyaWhereFaceReaches rebuilds the outline at trial
 * base rises to find where the face reaches an angle.
 */
#include "document/back_face.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <memory>
#include <tuple>
#include <utility>

#include "document/angles.h"
#include "document/document.h"
#include "document/load_case.h"
#include "document/nulls.h"
#include "document/numeric.h"

namespace norva {

namespace {

// A value counts as entered only when it is finite and is not the document's null marker.
bool Entered(double v) { return std::isfinite(v) && !IsNullValue(v); }

// Whether the cases take the state, by the rule the run takes
// (CaseEarthPressureState).
bool StateTaken(const CDocument& d, int16_t state) {
  // Scans every case on each call; a case pointer that is empty is skipped, and with no matching
  // case the state is not taken.
  for (int32_t i = 0; i < d.nCase(); ++i) {
    const std::shared_ptr<CKajyuCase> k = d.pCase(i);
    if (!k) continue;
    if (CaseEarthPressureState(d, *k) == state) return true;
  }
  return false;
}

// α (degrees) of the face from its foot to its top; empty without height,
// and for a top below its foot.
std::optional<double> FaceAngleDeg(const DPoint& foot, const DPoint& top) {
  // The negated test also turns away a NaN height; past it dy > 0, so FaceAlpha holds a value for
  // the dereference below.
  if (!(top.Y - foot.Y > 0)) return std::nullopt;
  return *FaceAlpha(foot, top) * kCalcRadToDeg;
}

}  // namespace

std::optional<double> FaceAlpha(const DPoint& foot, const DPoint& top) {
  const double dy = top.Y - foot.Y;
  if (dy == 0) return std::nullopt;
  // Example: foot (2, 0), top (1, 4) gives −atan(−1/4) = +14.04°, a face whose top leans towards
  // the front.
  return -std::atan((top.X - foot.X) / dy);
}

double SeismicCoefficient(const CDocument& d, int16_t state) { return state != 0 ? d.Kh(1) : 0.0; }

double SeismicAngleOf(double kh) { return std::atan(kh); }

double SeismicAngle(const CDocument& d, int16_t state) {
  return SeismicAngleOf(SeismicCoefficient(d, state));
}

double BackfillSlopeDeg(const CDocument& d) {
  if (d.Backfill() != BackfillSurface::kSlope) return 0;
  // Example: N = 1.5 gives 90° − 56.31° = 33.69°.
  return (kCalcHalfPi - std::atan(d.UraN)) * kCalcRadToDeg;
}

bool CoulombSlopeBeyondPhi(double phi, double beta) { return GreaterTol(beta, phi); }

std::optional<BackFaceBound> BackFaceBoundOf(const CDocument& d) {
  return BackFaceBoundOf(d, d.EpMethod());
}

std::optional<BackFaceBound> BackFaceBoundOf(const CDocument& d, EarthPressureMethod method) {
  const bool coulomb = method == EarthPressureMethod::kCoulomb;
  std::optional<BackFaceBound> tightest;
  for (int16_t s = 0; s < 2; ++s) {
    if (!StateTaken(d, s)) continue;
    BackFaceBound b{.state = s, .delta = d.delt(s), .coulomb = coulomb};
    // A taken state with δ, φ, N or kh not entered empties the whole bound instead of skipping
    // that state.
    if (!Entered(b.delta)) return std::nullopt;
    if (coulomb && d.Backfill() == BackfillSurface::kSlope) {
      if (!Entered(d.Fai) || !Entered(d.UraN)) return std::nullopt;
      if (CoulombSlopeBeyondPhi(d.Fai, BackfillSlopeDeg(d))) {
        b.delta = d.Fai;
        b.deltaIsPhi = true;
      }
    }
    if (s != 0) {
      if (!Entered(d.Kh(1))) return std::nullopt;
      b.theta = SeismicAngle(d, s) * kCalcRadToDeg;
    }
    // The smaller Steepest wins, and a tie keeps the normal state. Example: δ = 20 gives 70 in the
    // normal state; δ = 15 with kh = 0.2 (θ = 11.31°) gives 63.69, so the seismic state binds.
    if (!tightest || b.Steepest() < tightest->Steepest()) tightest = b;
  }
  return tightest;
}

std::optional<double> BackFaceAngleDeg(const CDocument& d, const KutaiOutline& p) {
  switch (d.Wall()) {
    case WallKind::kGravity:
    case WallKind::kLeaning:
    case WallKind::kBlockMasonry:
      break;
    case WallKind::kMixed:
      return std::nullopt;
  }
  return FaceAngleDeg(p.At(OutlineRole::kBackFoot), p.At(OutlineRole::kCrestBack));
}

std::vector<BackFace> BackFacesOf(const CDocument& d, const KutaiOutline& p) {
  // A single wall with a face of no height yields no faces at all; a mixed wall always yields both
  // parts, each alpha possibly empty.
  if (!IsMixed(d.Wall())) {
    const std::optional<double> alpha = BackFaceAngleDeg(d, p);
    if (!alpha) return {};
    return {{BackFacePart::kWall, d.EpMethod(), alpha}};
  }
  using enum OutlineRole;
  return {{BackFacePart::kLower, EarthPressureMethod::kTrialWedge,
           FaceAngleDeg(p.At(kHeel), p.At(kLowerWallBackTop))},
          {BackFacePart::kUpper, d.EpMethod(), FaceAngleDeg(p.At(kBackFoot), p.At(kCrestBack))}};
}

double SteepestCornerDeg(const std::vector<DPoint>& pts, int iTop) {
  double steepest = 90;
  // The clamp keeps the index inside pts; an empty vector leaves top at −1, so the loop is skipped
  // and the result is 90.
  const int top = std::min(iTop, static_cast<int>(pts.size()) - 1);
  for (int k = 1; k <= top; ++k) {
    const double dx = pts[k].X - pts[0].X, dy = pts[k].Y - pts[0].Y;
    if (dx == 0 && dy == 0) continue;
    // Example: from (0, 0), the points (1, 1) at 45° and (3, 1) at 18.43° give 18.43.
    steepest = std::min(steepest, std::atan2(dy, dx) * kCalcRadToDeg);
  }
  return steepest;
}

double SteepestSlipDeg(double alphaDeg, double cornerDeg) {
  // Example: α = −5.5 gives trunc 84.5 = 84; a corner of 60.7 lies below it and gives 60. α = 10
  // is capped at 89.
  const double upper = std::min(89.0, std::trunc(90 + alphaDeg));
  return upper > cornerDeg ? std::floor(cornerDeg) : upper;
}

namespace {

// The corner line of a mixed wall's lower face: from the heel along the back
// ground outline the lower wedge takes, up to where the ground starts.
std::optional<std::pair<double, DPoint>> LowerCorner(const CDocument& d, const KutaiOutline& p) {
  // Ground below the base leaves the wall no back to press on.
  if (!(p.At(OutlineRole::kCrestBack).Y - d.UraHd > 0)) return std::nullopt;
  int16_t count = 0, top = 0;
  std::vector<DPoint> pts(21);
  try {
    // An exception while building the back outline is taken as no corner for this face.
    MakeUraOutline(d, 0, p.points, count, pts, top, 1);
  } catch (const std::exception&) {
    return std::nullopt;
  }
  const double corner = SteepestCornerDeg(pts, top);
  // Repeats the exact expression used in SteepestCornerDeg, so the equality finds the point that
  // set the minimum; with no such point the foot is returned.
  for (int k = 1; k <= top && k < count; ++k) {
    if (std::atan2(pts[k].Y - pts[0].Y, pts[k].X - pts[0].X) * kCalcRadToDeg == corner)
      return std::pair{corner, pts[k]};
  }
  return std::pair{corner, pts[0]};
}

}  // namespace

std::vector<FaceWithoutPlane> FacesWithoutPlane(const CDocument& d, const KutaiOutline& p) {
  std::vector<FaceWithoutPlane> out;
  // With φ not entered, no face is reported.
  if (!Entered(d.Fai)) return out;
  for (const BackFace& f : BackFacesOf(d, p)) {
    if (!f.alpha) continue;
    FaceWithoutPlane w{.face = f};
    if (f.method == EarthPressureMethod::kTrialWedge) {
      if (f.part == BackFacePart::kLower) {
        if (const auto c = LowerCorner(d, p)) std::tie(w.corner, w.cornerPoint) = *c;
      }
      w.steepest = SteepestSlipDeg(*f.alpha, w.corner);
      // The corner binds only when it pulled the steepest plane below the face's own whole-degree
      // cap.
      w.cornerBinds = w.steepest < std::min(89.0, std::trunc(90 + *f.alpha));
    } else {
      w.steepest = 90 + *f.alpha;
    }
    bool none = false;
    for (int16_t s = 0; s < 2; ++s) {
      if (!StateTaken(d, s)) continue;
      if (s != 0 && !Entered(d.Kh(1))) return {};
      const double flattest = d.Fai - SeismicAngle(d, s) * kCalcRadToDeg;
      // A state counts only where the steepest plane lies below φ − θ by more than 1e-5, and then
      // only if its flattest is higher than that of a state already kept. Example: φ = 30 with
      // steepest 25 keeps the normal state (30); kh = 0.15 gives 21.47, which is not above 25, so
      // it is skipped.
      if (!(w.steepest < flattest - 1e-5) || (none && flattest <= w.flattest)) continue;
      none = true;
      w.state = s;
      w.flattest = flattest;
    }
    if (none) out.push_back(w);
  }
  return out;
}

std::optional<double> KeisyaWhereFaceReaches(const CDocument& d, double steepest) {
  auto reaches = [&](double h) {
    const std::optional<double> a = BackFaceAngleDeg(d, MakeKutaiOutlineWithKeisya(d, h));
    return !a || *a >= steepest;
  };
  // A result needs the face short of the angle at a level base and reaching it at the full rise; a
  // face with no angle counts as reaching.
  if (!Entered(d.KeisyaH) || !(d.KeisyaH > 0) || reaches(0) || !reaches(d.KeisyaH))
    return std::nullopt;
  // The face need not steepen steadily with the rise (a block wall's foot
  // slides down its footing as the base tilts): the first step that reaches
  // the angle, then halving within it.
  constexpr int kSteps = 64;
  double lo = 0, hi = d.KeisyaH;
  // The step at KeisyaH itself reaches, so hi always ends on a rise that reaches; sixty halvings
  // narrow [lo, hi] and hi is returned.
  for (int i = 1; i <= kSteps; ++i) {
    const double h = d.KeisyaH * i / kSteps;
    if (reaches(h)) {
      hi = h;
      break;
    }
    lo = h;
  }
  for (int i = 0; i < 60; ++i) {
    const double mid = 0.5 * (lo + hi);
    (reaches(mid) ? hi : lo) = mid;
  }
  return hi;
}

}  // namespace norva
