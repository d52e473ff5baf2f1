// Ground reaction under the base, the leaning-wall back-face method and the
// ground spring model of the large-block guideline.
#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <optional>

#include "calc/stability/base_forms.h"
#include "calc/stability/stability_checks.h"
#include "calc/stability/verdicts.h"
#include "document/ant_res.h"
#include "document/back_face.h"
#include "document/document.h"
#include "document/nulls.h"
#include "document/numeric.h"
#include "document/outline.h"
#include "document/wall_rules.h"

namespace norva {

namespace {

void ClearBackFace(CAntRes& r) {
  r.thet = r.Ld = r.l1 = r.l2 = r.Qt = r.Qv = r.Qh = r.qtu = r.qtl = 0;
}

void ClearSpring(CAntRes& r) {
  r.Bd = r.Kv = r.Ks = r.Kt = r.dx = r.dy = 0;
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) r.SetAnn(i, j, 0);
}

StabStatus Missing(CAntRes& r, const char* why) {
  r.Qmax = r.Qmin = kNullBox;
  return StabStatus::Fail(why);
}

// Overturning could not place the resultant and gave the reason; the ground
// reaction that rests on it is left not computed without one of its own (its
// check does not fail).
void LeaveToOverturning(CAntRes& r) { r.Qmax = r.Qmin = kNullBox; }

void Uniform(CAntRes& r, double q) { r.Qmax = r.Qmin = q; }

double Det3(const double m[3][3]) {
  return m[0][0] * m[1][1] * m[2][2] + m[0][1] * m[1][2] * m[2][0] + m[0][2] * m[1][0] * m[2][1] -
         m[0][2] * m[1][1] * m[2][0] - m[0][0] * m[1][2] * m[2][1] - m[0][1] * m[1][0] * m[2][2];
}

// Cramer's rule; false (and 0, 0, 0) for a zero determinant.
bool Solve3(const double K[3][3], const double F[3], double x[3]) {
  const double det = Det3(K);
  if (det == 0) {
    x[0] = x[1] = x[2] = 0;
    return false;
  }
  for (int c = 0; c < 3; ++c) {
    double m[3][3];
    for (int i = 0; i < 3; ++i)
      for (int j = 0; j < 3; ++j) m[i][j] = (j == c) ? F[i] : K[i][j];
    x[c] = Det3(m) / det;
  }
  return true;
}

// The back face's inclination a with its sine and cosine, which every trial
// of a solution reads: worked once for it.
struct FaceAngle {
  explicit FaceAngle(double angle) : a(angle), sa(std::sin(angle)), ca(std::cos(angle)) {}
  double a, sa, ca;
};

// SpringFaceMovement with the face's sine and cosine in hand.
double FaceMovement(const FaceAngle& f, double dx, double dy, double th, double B, double l1) {
  return f.sa * (dy + B * th) + f.ca * dx + th * l1;
}

// Springs of the base where it bears, from..to, and of the back ground on the
// face from l1 to l1 + l2.
void Stiffness(const CAntRes& r, const FaceAngle& f, const SpringBase& base, double l1, double l2,
               double K[3][3]) {
  const double B = r.Breadth, Kv = r.Kv, Ks = r.Ks, Kt = r.Kt;
  const double x0 = base.from, x1 = base.to;
  const double sa = f.sa, ca = f.ca;
  const double arm = sa * B + l1 + l2 / 2;
  K[0][0] = ca * ca * l2 * Kt + Ks * (x1 - x0);
  K[0][1] = l2 * Kt * sa * ca;
  K[0][2] = arm * l2 * Kt * ca;
  K[1][1] = sa * sa * l2 * Kt + Kv * (x1 - x0);
  K[1][2] = Kv * x1 * x1 / 2 - Kv * x0 * x0 / 2 + arm * l2 * Kt * sa;
  K[2][2] =
      Kv * x1 * x1 * x1 / 3 - Kv * x0 * x0 * x0 / 3 +
      l2 * Kt * ((sa * B) * (sa * B) + sa * B * (2 * l1 + l2) + l1 * l1 + l1 * l2 + l2 * l2 / 3);
  K[1][0] = K[0][1];
  K[2][0] = K[0][2];
  K[2][1] = K[1][2];
}

// The base's shear springs as a share of its vertical ones.
constexpr double kShearToVertical = 0.5;

// A face or base displacement this far below 0 (m) still counts as pressed: a
// contact start is found to rounding.
constexpr double kPullTolerance = 1e-12;

template <typename G>
double SignChange(G& g, double a, double ga, double b);

// CalcJibanHenni and SpringContactOf with the back face's inclination a (from
// SpringFaceAngle) and its length Lf (SpringFaceLength) in hand.
SpringSolution JibanHenni(const CDocument& doc, double a, const CAntRes& r, const SpringBase& base);
SpringContact ContactOn(const CAntRes& r, double Lf);

enum class BaseSolution { kSolved, kSingular, kLifted, kEdge };

// A contact narrower than this (m) prints as no width at all: a resultant on
// the very edge of the base, whose springs there can carry neither its
// weight nor, least of all, its shear (the displacement runs to kilometres).
constexpr double kLeastContact = 0.0005;

// The solution carries the loads: K (dx, dy, th) = (-H, V, Mr - Mo) to
// rounding, which a contact too narrow to condition the matrix does not.
bool Balances(const SpringSolution& s, const CAntRes& r) {
  const double F[3] = {-r.SgmH, r.SgmV, r.SgmMr - r.SgmMo};
  for (int i = 0; i < 3; ++i) {
    const double row = s.K[i][0] * s.dx + s.K[i][1] * s.dy + s.K[i][2] * s.th;
    if (!(std::fabs(row - F[i]) <= 1e-6 * (std::fabs(F[i]) + 1))) return false;
  }
  return true;
}

// The springs under the base carry no tension either. Where the solution
// with the whole base in contact pulls on an edge, the base bears over the
// part of its width that is pressed in, from the other edge to where its
// displacement dy + x th vanishes: that width is found as the back face's
// contact is, on cells and by bisection.
BaseSolution SolveBearingBase(const CDocument& doc, double a, const CAntRes& r, SpringBase& base,
                              SpringSolution& s) {
  const double B = r.Breadth;
  auto solveOn = [&](const SpringBase& b) {
    base = b;
    s = JibanHenni(doc, a, r, b);
    return s.solved;
  };
  if (!solveOn({0, B})) return BaseSolution::kSingular;
  const double toe = s.dy, heel = s.dy + B * s.th;
  if (toe >= -kPullTolerance && heel >= -kPullTolerance) return BaseSolution::kSolved;
  // The displacement at the inner end of a contact of width w from the heel
  // (the toe lifted) or from the toe (the heel lifted).
  auto inner = [&](bool toeLifts, double w) {
    const SpringBase b = toeLifts ? SpringBase{B - w, B} : SpringBase{0, w};
    if (!solveOn(b)) return std::numeric_limits<double>::quiet_NaN();
    return s.dy + (toeLifts ? b.from : b.to) * s.th;
  };
  // The widest contact whose inner end is pressed in while a wider one pulls.
  auto widthFor = [&](bool toeLifts, double& width) {
    auto g = [&](double w) { return inner(toeLifts, w); };
    double wide = B, gWide = g(B);
    constexpr int kCells = 64;
    // Below the cells, halving down to a millionth of the base: a narrower
    // contact is no bearing to speak of, and its matrix no longer solves.
    for (int i = 1; i < kCells + 14; ++i) {
      const double narrow = i < kCells ? B * (kCells - i) / kCells : wide / 2;
      if (!(narrow > 0)) break;
      const double gNarrow = g(narrow);
      if (std::isfinite(gWide) && std::isfinite(gNarrow) && gWide < 0 && gNarrow >= 0) {
        width = SignChange(g, narrow, gNarrow, wide);
        return true;
      }
      wide = narrow;
      gWide = gNarrow;
    }
    return false;
  };
  const bool toeFirst = toe < heel;
  double width = 0;
  for (bool toeLifts : {toeFirst, !toeFirst}) {
    if (widthFor(toeLifts, width)) {
      if (!solveOn(toeLifts ? SpringBase{B - width, B} : SpringBase{0, width}))
        return BaseSolution::kSingular;
      if (!Balances(s, r)) continue;
      if (width >= kLeastContact) return BaseSolution::kSolved;
      // Shown as a lifted base is: with the whole base's displacements.
      solveOn({0, B});
      return BaseSolution::kEdge;
    }
  }
  solveOn({0, B});
  return BaseSolution::kLifted;
}

StabStatus SpringModel(const CDocument& doc, const KutaiOutline& p, CAntRes& r, int16_t s) {
  ClearBackFace(r);
  ClearSpring(r);
  const double B = r.Breadth, L = doc.WallL, H = doc.WallH;
  const double ae0 = doc.AE0(0), ae1 = doc.AE0(1);
  const double a = SpringFaceAngle(doc, p);
  if (!(L > 0) || !(H > 0) || !(ae0 >= 0) || !(ae1 >= 0) || IsNullValue(ae0) || IsNullValue(ae1) ||
      !std::isfinite(a))
    return Missing(r, kStabReasonSpringInput);

  r.Bd = std::sqrt(L * B);
  r.Ld = std::sqrt(H / std::cos(a) * L);
  // (1 + s) is 1 or 2, so the product is the same whichever way it groups.
  r.Kv = std::pow(r.Bd / 0.3, -0.75) * SpringModulus(doc, s, 1) / 0.3;
  r.Ks = kShearToVertical * r.Kv;
  r.Kt = std::pow(r.Ld / 0.3, -0.75) * SpringModulus(doc, s, 0) / 0.3;
  // Neither the base springs nor those of the back face (which push the wall
  // up) can hold down a wall its loads lift: there is no position of rest.
  if (WallLifted(r.SgmV)) {
    r.Qv = r.Qh = r.Qt = r.qtu = r.qtl = kNullBox;
    return Missing(r, kStabReasonLifted);
  }

  SpringSolution spring;
  SpringBase base{0, B};
  const BaseSolution solution = SolveBearingBase(doc, a, r, base, spring);
  const bool solved = solution == BaseSolution::kSolved;
  const double dx = spring.dx, dy = spring.dy, th = spring.th, l1 = spring.l1, l2 = spring.l2;
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) r.SetAnn(i, j, spring.K[i][j]);
  r.dx = dx;
  r.dy = dy;
  r.thet = th;
  r.l1 = l1;
  r.l2 = l2;
  if (!solved) {
    r.Qv = r.Qh = r.Qt = r.qtu = r.qtl = kNullBox;
    const char* why = solution == BaseSolution::kLifted ? kStabReasonSpringLifted
                      : solution == BaseSolution::kEdge ? kStabReasonSpringEdge
                                                        : kStabReasonSpringSingular;
    return Missing(r, why);
  }

  r.Qmax = std::max(0.0, r.Kv * dy);
  r.Qmin = std::max(0.0, r.Kv * (B * th + dy));
  // A lifted edge carries nothing: the reaction is the triangle over the
  // stretch that bears.
  r.Qv = (r.Qmin + r.Qmax) * (base.to - base.from) / 2;
  const double sa = std::sin(a), ca = std::cos(a);
  const double Lf = H / ca;
  // Where only the foot bears, the contact ends where the displacement
  // vanishes, and nothing above it reacts.
  const bool foot = ContactOn(r, Lf) == SpringContact::kFoot;
  const double du = foot ? 0.0 : sa * dy + ca * dx + (sa * B + Lf) * th;
  const double dl = l1 > 0 ? 0.0 : sa * dy + ca * dx + sa * B * th;
  // A face without contact has no springs to carry a reaction.
  r.qtu = l2 > 0 ? r.Kt * du : 0.0;
  r.qtl = l2 > 0 ? r.Kt * dl : 0.0;
  r.Qt = (r.qtl + r.qtu) * l2 / 2;
  r.Qh = -r.SgmH - ca * r.Qt;
  return StabStatus::Ok();
}

StabStatus LeaningWall(const CDocument& doc, CAntRes& r) {
  ClearSpring(r);
  // The face the outline draws, not the stored N2: a file saved before the
  // gradient was derived keeps an older value there.
  const std::optional<double> gradient = LeaningBackGradient(doc);
  if (!gradient) {
    r.Qt = r.Qv = r.Qh = r.qtu = r.qtl = kNullBox;
    return Missing(r, kStabReasonLeaningGradient);
  }
  if (LeaningReactionBeyondFace(doc)) {
    r.Qt = r.Qv = r.Qh = r.qtu = r.qtl = kNullBox;
    return Missing(r, kStabReasonLeaningReach);
  }
  const double n = *gradient, B = r.Breadth, V = r.SgmV, Kd = r.Kd();
  r.thet = std::atan(n);
  r.Ld = doc.WallH / std::cos(r.thet);
  r.l2 = r.Ld * r.Kl(n);
  // A back within 0.00001 m of the widest reaches below the face's foot by
  // no more than rounding.
  r.l1 = std::max(0.0, r.Ld - r.l2);
  if (B * Kd >= r.D) {
    r.Qt = 0;
  } else {
    const double den = std::sin(r.thet) * B * (1 - Kd) + (1 - r.Kl(n) / 3) * r.Ld;
    if (den == 0) {
      r.Qt = r.Qv = r.Qh = r.qtu = r.qtl = kNullBox;
      return Missing(r, kStabReasonLeaningFace);
    }
    r.Qt = (r.SgmMr - r.SgmMo - B * Kd * V) / den;
  }
  r.Qv = V - std::sin(r.thet) * r.Qt;
  r.Qh = std::cos(r.thet) * r.Qt + r.SgmH;
  r.Qmax = (3 * Kd - 1) * 2 * r.Qv / B;
  r.Qmin = (2 - 3 * Kd) * 2 * r.Qv / B;
  if (r.Qt == 0) {
    r.qtu = 0;
  } else if (r.l2 == 0) {
    r.Qt = r.Qv = r.Qh = r.qtu = r.qtl = kNullBox;
    return Missing(r, kStabReasonLeaningFace);
  } else {
    r.qtu = 2 * r.Qt / r.Kl(n) / r.Ld;
  }
  r.qtl = 0;
  return StabStatus::Ok();
}

// The point in [a, b] where g changes sign, by bisection; g(a) = ga and g(b)
// lie on either side of 0 (either may be 0).
template <typename G>
double SignChange(G& g, double a, double ga, double b) {
  if (ga == 0) return a;
  for (int i = 0; i < 200; ++i) {
    const double m = a + (b - a) / 2;
    if (!(m > a && m < b)) break;
    const double gm = g(m);
    if (!std::isfinite(gm)) break;
    if ((gm < 0) == (ga < 0) && gm != 0) {
      a = m;
      ga = gm;
    } else {
      b = m;
    }
  }
  return b;
}

// The root of g in [0, L] nearest near() at which accept() holds (read just
// after g was evaluated there), found on 64 cells and narrowed by bisection.
// near() is asked only to choose among two or more such roots.
template <typename G, typename A, typename N>
bool NearestRoot(G& g, double L, N near, A accept, double& root) {
  constexpr int kCells = 64;
  // Each root accepted (at most one a cell), in the order the cells meet them.
  std::array<double, kCells> roots;
  int count = 0;
  double from = 0, gFrom = g(0);
  for (int i = 1; i <= kCells; ++i) {
    const double to = L * i / kCells;
    const double gTo = g(to);
    if (std::isfinite(gFrom) && std::isfinite(gTo) &&
        ((gFrom <= 0 && gTo >= 0) || (gFrom >= 0 && gTo <= 0))) {
      const double at = SignChange(g, from, gFrom, to);
      if (std::isfinite(g(at)) && accept()) roots[count++] = at;
    }
    from = to;
    gFrom = gTo;
  }
  if (count == 0) return false;
  root = roots[0];
  if (count == 1) return true;
  const double n = near();
  for (int k = 1; k < count; ++k) {
    if (std::fabs(roots[k] - n) < std::fabs(root - n)) root = roots[k];
  }
  return true;
}

}  // namespace

// Inclination of the back face the springs of the back ground act on, from
// the vertical. Block masonry (and the mixed wall, whose upper wall is
// masonry) lean at their batter; a gravity or leaning wall has no batter, so
// its own back face, from its foot to the crest's back, is taken.
double SpringFaceAngle(const CDocument& doc) {
  if (HasBlockMasonry(doc.Wall())) return std::atan(doc.BlkN);
  return SpringFaceAngle(doc, MakeKutaiOutline(doc, 0));
}

double SpringFaceAngle(const CDocument& doc, const KutaiOutline& p) {
  if (HasBlockMasonry(doc.Wall())) return std::atan(doc.BlkN);
  const DPoint foot = p.At(OutlineRole::kBackFoot);
  const DPoint crest = p.At(OutlineRole::kCrestBack);
  const std::optional<double> alpha = FaceAlpha(foot, crest);
  return alpha ? -*alpha : 0.0;
}

double SpringFaceLength(const CDocument& doc) { return doc.WallH / std::cos(SpringFaceAngle(doc)); }

double SpringFaceLength(const CDocument& doc, const KutaiOutline& p) {
  return doc.WallH / std::cos(SpringFaceAngle(doc, p));
}

double SpringModulus(const CDocument& doc, int16_t s, int face) { return (1 + s) * doc.AE0(face); }

double SpringFaceMovement(double a, double dx, double dy, double th, double B, double l1) {
  return FaceMovement(FaceAngle(a), dx, dy, th, B, l1);
}

SpringBase SpringBaseOf(const CAntRes& r) {
  const double B = r.Breadth, dy = r.dy, th = r.thet;
  if (th == 0) return dy > 0 ? SpringBase{0, B} : SpringBase{0, 0};
  const double x0 = std::min(std::max(-dy / th, 0.0), B);
  return th < 0 ? SpringBase{0, x0} : SpringBase{x0, B};
}

double SpringBaseWidth(const CAntRes& r) {
  const SpringBase base = SpringBaseOf(r);
  return base.to - base.from;
}

SpringSolution CalcJibanHenni(const CDocument& doc, const CAntRes& r) {
  return CalcJibanHenni(doc, r, SpringBase{0, r.Breadth});
}

SpringSolution CalcJibanHenni(const CDocument& doc, const CAntRes& r, const SpringBase& base) {
  return JibanHenni(doc, SpringFaceAngle(doc), r, base);
}

namespace {

// The contact start the passes of 11 trials find, each pass a tenth of the
// last around the start of the least face displacement: where a trial
// (trial(at) working out `out` with the contact from at) moves the face less
// than 0.1 mm, else the start of the least.
template <typename T>
double PassesStart(T& trial, const SpringSolution& out, const FaceAngle& face, double B,
                   double Lf) {
  double best = 1e8, bestL1 = 0, delta = 0, lo = 0, hi = Lf, h = Lf / 10;
  bool hit = false;
  int passes = 0;
  do {
    hit = false;
    double at = lo;
    // A pass tries its 11 contact starts from lo to hi. A step below the
    // comparison tolerance, or too small to move at all (a back face of a
    // few micrometres or less), must not make it scan without end.
    for (int samples = 1;; ++samples) {
      trial(at);
      if (out.solved) delta = std::fabs(FaceMovement(face, out.dx, out.dy, out.th, B, at));
      if (delta <= 0.0001) {
        hit = true;
        break;
      }
      if (delta < best - 0.00001) {
        best = delta;
        bestL1 = at;
      }
      const double next = at + h;
      if (samples >= 11 || !(next > at) || !(next <= hi + 0.00001)) break;
      at = next;
    }
    lo = std::max(0.0, bestL1 - h);
    hi = std::min(Lf, bestL1 + h);
    h = (hi - lo) / 10;
  } while (h > 0.000001 + 0.00001 && ++passes < 200);
  return hit ? out.l1 : bestL1;
}

SpringSolution JibanHenni(const CDocument& doc, double a, const CAntRes& r,
                          const SpringBase& base) {
  SpringSolution out;
  const FaceAngle face(a);
  const double B = r.Breadth, Lf = doc.WallH / face.ca;
  const double F[3] = {-r.SgmH, r.SgmV, r.SgmMr - r.SgmMo};
  double x[3] = {0, 0, 0};

  auto solve = [&](double from, double length) {
    out.l1 = from;
    out.l2 = length;
    Stiffness(r, face, base, out.l1, out.l2, out.K);
    out.solved = Solve3(out.K, F, x);
    out.dx = x[0];
    out.dy = x[1];
    out.th = x[2];
  };
  auto trial = [&](double at) { solve(at, Lf - at); };

  if (!(Lf > 0) || !std::isfinite(Lf)) {  // no back face to scan
    trial(0);
    out.solved = false;
    return out;
  }
  // Of several contact starts the one nearest the passes' is taken.
  auto searched = [&] { return PassesStart(trial, out, face, B, Lf); };

  // The search stops on a face displacement under 0.1 mm, which is not yet a
  // contact start: springs of the back ground carry no tension, so the face
  // bears on the ground where it is pressed in and nowhere else, and the
  // contact ends exactly where its displacement vanishes, so that the back
  // reaction balances the loads.
  auto faceAt = [&](double s) {
    return out.solved ? FaceMovement(face, out.dx, out.dy, out.th, B, s)
                      : std::numeric_limits<double>::quiet_NaN();
  };
  // Contact from l1 up to the top, the face above l1 pressed in (th >= 0);
  // of several starts, the one nearest the search's.
  auto upper = [&](double at) {
    trial(at);
    return faceAt(at);
  };
  double start = 0;
  if (NearestRoot(
          upper, Lf, searched, [&] { return out.th >= 0; }, start)) {
    trial(start);
    return out;
  }
  // No contact start. The face keeps clear of the ground when, without its
  // springs, it moves away along its whole length.
  solve(0, 0);
  if (out.solved && !(faceAt(0) > kPullTolerance) && !(faceAt(Lf) > kPullTolerance)) {
    trial(Lf);
    return out;
  }
  // It bears over its whole length when all of it is pressed in.
  trial(0);
  if (out.solved && faceAt(0) >= -kPullTolerance && faceAt(Lf) >= -kPullTolerance) return out;
  // Otherwise only its foot is pressed in: contact from the foot up to c,
  // where the displacement vanishes with the face below pressed in (th <= 0).
  auto lower = [&](double c) {
    solve(0, c);
    return faceAt(c);
  };
  double end = 0;
  if (NearestRoot(
          lower, Lf, [Lf] { return Lf; }, [&] { return out.th <= 0; }, end)) {
    solve(0, end);
    return out;
  }
  trial(Lf);
  return out;
}

SpringContact ContactOn(const CAntRes& r, double Lf) {
  if (!(r.l2 > 0)) return SpringContact::kNone;
  if (r.l1 > 0) return SpringContact::kUpper;
  return r.l2 < Lf * (1 - 1e-12) ? SpringContact::kFoot : SpringContact::kFull;
}

}  // namespace

SpringContact SpringContactOf(const CDocument& doc, const CAntRes& r) {
  // The face's length matters to a contact from the foot only.
  if (!(r.l2 > 0) || r.l1 > 0) return ContactOn(r, 0.0);
  return ContactOn(r, SpringFaceLength(doc));
}

bool LeaningBackFaceMethod(const CDocument& doc, const CAntRes& r) {
  return TakesLeaningBackFaceReaction(doc) && !IsNullValue(r.E) && r.E < 0 &&
         !ResultantOutsideBase(r);
}

StabStatus CalcJibanHanryoku(const CDocument& doc, CAntRes& r, int16_t state) {
  return CalcJibanHanryoku(doc, MakeKutaiOutline(doc, 0), r, state);
}

namespace {

// The form the record keeps of the reaction worked out as `form`: a wall its
// loads lift, or a resultant the base does not hold (the 1e10 marker), has
// none of its own.
void Record(CAntRes& r, JibanForm form) {
  r.Base.reaction = WallLifted(r.SgmV)       ? JibanForm::kLifted
                    : ReactionOutsideBase(r) ? JibanForm::kOutside
                                             : form;
}

// Trapezoid, triangle or outside the base, by |E|; the form it took.
JibanForm ByEccentricity(const CDocument& doc, CAntRes& r) {
  const double B = r.Breadth, V = r.SgmV, e = std::fabs(r.E);
  if (e < B / 6) {
    const double q1 = (1 + 6 * r.E / B) * V / B;
    const double q2 = (1 - 6 * r.E / B) * V / B;
    r.Qmax = std::max(q1, q2);
    r.Qmin = std::min(q1, q2);
    return JibanForm::kTrapezoid;
  }
  if (e <= B / 2) {
    r.Qmin = 0;
    if (FourVReaction(doc.Guide()) && e > B / 3) {
      r.Qmax = 4 * V / B;
      return JibanForm::kFourV;
    }
    if (B / 2 - e > 0) {
      r.Qmax = 2 * V / (3 * (B / 2 - e));
      return r.E > 0 ? JibanForm::kToeTriangle : JibanForm::kHeelTriangle;
    }
  }
  // Beyond the base, or on its edge: no finite reaction.
  Uniform(r, kReactionOutside);
  return JibanForm::kOutside;
}

// The base's own reaction where no guideline's rule of a mean pressure or
// of springs takes it: on the effective width, by the leaning wall's back
// face, or by the eccentricity.
StabStatus ByMethod(const CDocument& doc, CAntRes& r) {
  if (MeanReactionOf(doc) == MeanReaction::kEffectiveWidth) {
    const double Bd = EffectiveWidth(r.Breadth, r.E);
    Uniform(r, Bd > 0 ? r.SgmV / Bd : kReactionOutside);
    Record(r, JibanForm::kEffectiveWidth);
    return StabStatus::Ok();
  }
  if (LeaningBackFaceMethod(doc, r)) {
    const StabStatus st = LeaningWall(doc, r);
    Record(r, JibanForm::kBackFace);
    return st;
  }
  Record(r, ByEccentricity(doc, r));
  return StabStatus::Ok();
}

}  // namespace

StabStatus CalcJibanHanryoku(const CDocument& doc, const KutaiOutline& p, CAntRes& r,
                             int16_t state) {
  const WallKind wt = doc.Wall();
  const Guideline s = doc.Guide();
  const double B = r.Breadth, V = r.SgmV;
  // The large-block guideline takes the spring model whatever the case
  // gives it, which says itself why it has no reaction.
  r.Base.reaction = SpringGround(s) ? JibanForm::kSpring : JibanForm::kNotWorked;
  if (IsNullValue(V) || IsNullValue(B)) {
    ClearBackFace(r);
    ClearSpring(r);
    return Missing(r, kStabReasonNoSums);
  }
  if (!GreaterTol(B, 0)) {  // a base within 0.00001 m of none is none
    ClearBackFace(r);
    ClearSpring(r);
    const StabStatus st = Missing(r, kStabReasonZeroB);
    if (!SpringGround(s)) Record(r, JibanForm::kNotWorked);
    return st;
  }
  if (SpringGround(s)) {
    StabStatus st = SpringModel(doc, p, r, state);
    if (st && !(std::isfinite(r.Qmax) && std::isfinite(r.Qmin) && std::isfinite(r.Qt)))
      st = Missing(r, kStabReasonNotFinite);
    r.springReason = st ? "" : st.reason;
    return st;
  }
  ClearSpring(r);
  ClearBackFace(r);

  // A uniform pressure presumes a base to spread ΣV over: a resultant not
  // inside it leaves none, as it does every other form.
  const bool outside = ResultantOutsideBase(r);
  if (BlockBearsUniformly(wt, s)) {
    Uniform(r, outside ? kReactionOutside : V / B);
    Record(r, JibanForm::kUniform);
    return StabStatus::Ok();
  }
  if (MeanReactionOf(doc) == MeanReaction::kBlockRoad) {
    Uniform(r, outside ? kReactionOutside : 1.2 * V / B);
    Record(r, JibanForm::kUniformRoad);
    return StabStatus::Ok();
  }
  if (IsNullValue(r.E) || IsNullValue(r.D)) {
    const StabStatus st = WallLifted(V) ? Missing(r, kStabReasonLifted) : StabStatus::Ok();
    if (st) LeaveToOverturning(r);
    Record(r, JibanForm::kNotWorked);
    return st;
  }
  // The back face, like every other form, presumes the resultant on the
  // base: off it the reaction is the marker of one not inside it.
  const StabStatus st = ByMethod(doc, r);
  if (st && !(std::isfinite(r.Qmax) && std::isfinite(r.Qmin) && std::isfinite(r.Qt) &&
              std::isfinite(r.qtu)))
    return Missing(r, kStabReasonNotFinite);
  return st;
}

double EffectiveWidth(double B, double e) { return B - 2 * std::fabs(e); }

bool ResultantOutsideBase(const CAntRes& r) {
  return IsComputedResult(r.E) && IsComputedResult(r.Breadth) && r.Breadth > 0 &&
         !(EffectiveWidth(r.Breadth, r.E) > 0);
}

EdgeReactions EdgeReactionsOf(const CDocument& doc, const CAntRes& r) {
  if (SpringGround(doc.Guide())) return {r.Qmax, r.Qmin};
  // The back-face method too runs only on a heel-side resultant.
  const bool heelSide = !IsNullValue(r.E) && r.E < 0;
  return heelSide ? EdgeReactions{r.Qmin, r.Qmax} : EdgeReactions{r.Qmax, r.Qmin};
}

MeanReaction MeanReactionOf(const CDocument& doc) {
  if (BlockUnderRoad(doc.Wall(), doc.Guide())) return MeanReaction::kBlockRoad;
  if (!BearsOnEffectiveWidth(doc.Guide())) return MeanReaction::kNone;
  return doc.Bearing() == BearingInput::kFromGround ? MeanReaction::kEffectiveWidth
                                                    : MeanReaction::kNone;
}

BaseContact ReactionContact(const CDocument& doc, const CAntRes& r) {
  const double B = r.Breadth;
  if (SpringGround(doc.Guide())) {
    const SpringBase base = SpringBaseOf(r);
    return {base.from, base.to};
  }
  // A trapezoid bears over the whole base, a triangle over 3D from the toe
  // or 3(B - D) from the heel.
  if (std::fabs(r.E) < B / 6) return {0, B};
  if (r.E > 0) return {0, std::min(3 * r.D, B)};
  if (r.E < 0) return {std::max(B - 3 * (B - r.D), 0.0), B};
  return {0, B};
}

double GetJibanHanryokuX(const CDocument& doc, const CAntRes& r, double x) {
  if (SpringGround(doc.Guide())) {
    if (IsNullValue(r.Qmax)) return r.Qmax;
    return std::max(0.0, r.Kv * (r.dy + x * r.thet));
  }
  const double B = r.Breadth, E = r.E, D = r.D, qmax = r.Qmax, qmin = r.Qmin;
  if (IsNullValue(qmax) || IsNullValue(qmin)) return kNullBox;
  if (qmax >= kReactionOutside) return qmax;
  if (IsNullValue(E) || IsNullValue(D) || !GreaterTol(B, 0)) return kNullBox;
  if (std::fabs(E) < B / 6) {
    if (E > 0) return qmax - x * (qmax - qmin) / B;
    return qmin + x * (qmax - qmin) / B;
  }
  if (E > 0) {
    const double len = 3 * D;
    if (!(len > 0)) return x <= 0 ? qmax : 0.0;
    return std::max(0.0, qmax - x * qmax / len);
  }
  const double len = 3 * (B - D);
  if (!(len > 0)) return x >= B ? qmax : 0.0;
  return std::max(0.0, qmax - (B - x) * qmax / len);
}

}  // namespace norva
