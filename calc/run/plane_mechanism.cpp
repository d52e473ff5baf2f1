#include "calc/run/plane_mechanism.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <map>
#include <optional>
#include <utility>

#include "calc/earth_pressure/doatsu.h"
#include "calc/earth_pressure/second_plane.h"
#include "calc/earth_pressure/wedge_bounds.h"
#include "calc/golden_section.h"
#include "calc/run/part_checks.h"
#include "calc/stability/force_sum.h"
#include "calc/stability/stability_checks.h"
#include "calc/stability/stability_status.h"
#include "document/angles.h"
#include "document/ant_res.h"
#include "document/back_face.h"
#include "document/coded_fields.h"
#include "document/document.h"
#include "document/nulls.h"

namespace norva {

namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kHalfPi = 1.5707963267948966;
// Two plane angles this close (radians) are one: the search's last bracket.
constexpr double kPsiSame = 1e-6;

// Why a face flatter than the second slip plane keeps its own mechanism.
constexpr const char* kPlaneCutsWall =
    "鉛直面から壁背面までの間に、擁壁を切らずに地表面に達する第二すべり面がないため、"
    "第二すべり面の検討は行わない。";
constexpr const char* kPlaneNoThrust =
    "鉛直面から壁背面までの間のどの第二すべり面についても土圧が定まらないため、"
    "第二すべり面の検討は行わない。";

// One position of the plane: its thrust, the soil it carries and the sliding
// check of the case with them (worked). onPlane: the thrust as the sums take
// it, at ψ + φ below the horizontal.
struct Candidate {
  double psi = 0;
  double fs = kInf;  // +inf: no thrust here, or no sliding force
  bool ok = false;
  PlaneAt at;
  PlaneThrustTerms thrust;
  EpThrust onPlane;
  PlaneSoil soil;
  PlaneSliding worked;
};

// The forces of the plane k as the case's sums take them where it governs:
// its thrust, and the soil and loads it carries.
void WritePlaneForces(const Candidate& k, SecondPlaneRecord& sp) {
  sp.psiRad = k.psi;
  sp.planeThrust = k.onPlane;
  sp.soil = k.soil.soil;
  sp.load = k.soil.load;
}

// The record with the plane k governing.
void Apply(const Candidate& k, CAntRes& r) {
  WritePlaneForces(k, r.SecondPlane);
  r.SetGoverning(CaseMechanism::kSecondPlane);
}

// The sliding check of a case under one earth pressure after another, as the
// run's steps would work it (CheckSliding): its safety, +inf where nothing
// pushes the wall along its base, empty where it cannot be formed; and what
// made it (worked). The forces that do not depend on the earth pressure are
// worked once. It works on its own copy of the case's record.
struct Sliding {
  std::optional<double> fs;
  PlaneSliding worked;
};

class SlidingUnder {
 public:
  SlidingUnder(const CDocument& doc, const PlaneCase& c, const CAntRes& r)
      : doc_(doc), c_(c), upper_(IsLowerWall(doc.Wall(), c.in.part) ? c.upper : nullptr), s_(r) {
    const DoatsuCaseInput& in = c.in;
    forces_ = upper_ ? CalcCaseForcesLower(doc, in.cas, in.state, in.wall, *upper_, s_)
                     : CalcCaseForces(doc, in.cas, in.state, in.wall, s_);
    face_ = Check();
  }

  // Under the face's own earth pressure, as the record held it.
  const Sliding& Face() const { return face_; }

  // Under the plane k's thrust, with the soil and loads it carries.
  Sliding Plane(const Candidate& k) {
    Apply(k, s_);
    return Check();
  }

  // The sums ΣV and ΣH alone under the plane k, with the moment M = ΣVx −
  // ΣHy that places the resultant at d = M / ΣV from the toe; empty where
  // they are not formed.
  struct Sums3 {
    double V = 0, H = 0, M = 0;
  };
  std::optional<Sums3> Sums(const Candidate& k) {
    if (!forces_) return std::nullopt;
    Apply(k, s_);
    const StabStatus st = upper_ ? SumCaseForcesLower(doc_, c_.in.wall, *upper_, s_)
                                 : SumCaseForces(doc_, c_.in.wall, s_);
    if (!st) return std::nullopt;
    return Sums3{s_.SgmV, s_.SgmH, s_.SgmVX - s_.SgmHY};
  }

  double Breadth() const { return s_.Breadth; }

 private:
  Sliding Check() {
    Sliding out;
    PlaneSliding& w = out.worked;
    if (!forces_) {
      w.why = forces_.reason;
      return out;
    }
    const PartChecks k = CheckSliding(doc_, c_.in, upper_, s_);
    if (!k.sums) {
      w.why = k.sums.reason;
      return out;
    }
    w = {.summed = true,
         .SgmV = s_.SgmV,
         .SgmH = s_.SgmH,
         .Hu = s_.Hu,
         .D = s_.D,
         .Breadth = s_.Breadth,
         .why = {},
         .base = s_.Base};
    if (!k.slide || IsNullValue(s_.Fs)) {
      // A step before sliding that refused the eccentricity or the reaction
      // gave the reason; sliding then adds none of its own.
      for (const StabStatus* t : {&k.slide, &k.tentou, &k.ground}) {
        if (w.why.empty() && !t->ok) w.why = t->reason;
      }
      return out;
    }
    w.formed = true;
    out.fs = s_.Fs == kSlideNoForce ? kInf : s_.Fs;
    return out;
  }

  const CDocument& doc_;
  const PlaneCase& c_;
  const CAntRes* upper_;
  CAntRes s_;
  StabStatus forces_;
  Sliding face_;
};

class PlaneSearch {
 public:
  PlaneSearch(const CDocument& doc, const PlaneCase& c, const PlaneBack& b, SlidingUnder& sliding)
      : doc_(doc), c_(c), b_(b), sliding_(sliding) {}

  Candidate At(double psi) const {
    Candidate k;
    k.psi = psi;
    k.at = PlaneAtAngle(b_, psi);
    if (!k.at.ok) return k;
    const DoatsuCaseInput& in = c_.in;
    k.thrust = c_.thrusts ? c_.thrusts->At(doc_, in, b_, k.at) : PlaneThrustAt(doc_, in, b_, k.at);
    if (!k.thrust.status) return k;
    k.onPlane =
        EpThrustAt(k.thrust.Pa, psi + doc_.Fai * kCalcDegToRad, false, {k.thrust.x, k.thrust.y});
    k.soil = PlaneSoilOf(doc_, in, b_, k.at);
    k.ok = true;
    Sliding sliding = sliding_.Plane(k);
    k.fs = sliding.fs.value_or(kInf);
    k.worked = std::move(sliding.worked);
    return k;
  }

  // The position of the least sliding safety in 0..psiMax: whole degrees,
  // then a golden-section search between the degrees beside the least.
  Candidate Least(double psiMax) const {
    Candidate best;
    for (double psi = 0;; psi += kCalcDegToRad) {
      const double at = std::min(psi, psiMax);
      Keep(best, At(at));
      if (at >= psiMax) break;
    }
    if (!best.ok) return best;
    // A tie keeps the steeper part of the bracket.
    auto [ka, kb] = GoldenSectionSearch(
        std::max(0.0, best.psi - kCalcDegToRad), std::min(psiMax, best.psi + kCalcDegToRad), 1e-6,
        24, [this](double psi) { return At(psi); },
        [](const Candidate& l, const Candidate& r) { return !(l.fs <= r.fs); });
    Keep(best, std::move(ka));
    Keep(best, std::move(kb));
    return best;
  }

 private:
  // A smaller safety wins; of equal ones the steeper plane found first.
  static void Keep(Candidate& best, Candidate k) {
    if (k.ok && (!best.ok || k.fs < best.fs)) best = std::move(k);
  }

  const CDocument& doc_;
  const PlaneCase& c_;
  const PlaneBack& b_;
  SlidingUnder& sliding_;
};

// The bound of PlaneCannotGoBelow: over a stretch of positions the sums are
// those without the plane (base) plus its thrust, at most `thrust` at
// ψ + φ below the horizontal, and its soil and loads, between their values
// at the stretch's ends. The resistance's bound over them is least at a
// corner of the region they fill, where the base takes them upward and
// something pushes along it (SlideResistanceBound): its least is the least
// of a fraction of two linear terms whose divisor is positive there.
class PlaneBound {
 public:
  PlaneBound(const CDocument& doc, const PlaneCase& c, const PlaneBack& b, SlidingUnder& sliding)
      : doc_(doc), c_(c), b_(b), sliding_(sliding) {}

  // replay: stretches of the planes to take first, each halved as far as its
  // own halvings leave (QuietPlaneMemo::Shown); where they do not cover the
  // planes from 0 to psiMax, the whole range is taken. slips: those of the
  // slip angles within each plane's wedges (none: no replay).
  bool NoneBelow(double fs, double psiMax, const std::vector<QuietPlaneMemo::Stretch>& replay = {},
                 const QuietPlaneMemo::Slips* slips = nullptr) {
    slipsBefore_ = slips;
    const std::optional<SlideResistanceBound> res =
        SlideResistanceBoundOf(doc_, c_.in.state, sliding_.Breadth());
    if (!res || !std::isfinite(fs) || !(psiMax >= 0) || !SoilLessOnFlatterPlanes()) return false;
    // The bound stops once its work passes that of the search it would
    // spare.
    budget_ = SearchWork(psiMax);
    work_ = SlidingCheckWork();
    const std::optional<SlidingUnder::Sums3> base = sliding_.Sums(Candidate{});
    if (!base) return false;
    res_ = *res;
    cosIncline_ = std::cos(res_.incline);
    sinIncline_ = std::sin(res_.incline);
    base_ = {base->V, base->H};
    if (PlacesTheResultant()) PlaceTheResultant(base->M);
    // Beyond the rounding of the sums, which add the same terms in another
    // order.
    need_ = fs + 1e-6 * (std::fabs(fs) + 1);
    if (!Covers(replay, psiMax)) return Stretch(0, psiMax, kDepth);
    for (const QuietPlaneMemo::Stretch& r : replay) {
      if (!Stretch(r.a, r.b, r.depth)) return false;
    }
    return true;
  }

  // The stretches over which the bound showed the planes, as NoneBelow took
  // them, and the slip angles' within each plane's wedges.
  std::vector<QuietPlaneMemo::Stretch>& Shown() { return shown_; }
  QuietPlaneMemo::Slips ShownSlips() const {
    QuietPlaneMemo::Slips out;
    for (const auto& [psi, t] : trials_) {
      if (!t.shown.empty()) out[psi] = t.shown;
    }
    return out;
  }

 private:
  // Whether the stretches run from 0 to psiMax, each from where the last one
  // ended (in the order the halvings take them, the flatter half first).
  static bool Covers(std::vector<QuietPlaneMemo::Stretch> s, double psiMax) {
    if (s.empty()) return false;
    std::sort(s.begin(), s.end(), [](const auto& x, const auto& y) { return x.a < y.a; });
    for (size_t k = 1; k < s.size(); ++k) {
      if (s[k].a != s[k - 1].b) return false;
    }
    return s.front().a == 0 && s.back().b == psiMax;
  }

  // Halvings of the range at most. A stretch leaves its planes' thrust free
  // over the angles between its ends, which costs its bound some 2 % of the
  // safety on a stretch of a 64th of a steep range: eight halvings let a
  // face whose safety lies within half a percent of the plane's least
  // keep it without the search.
  static constexpr int kDepth = 8;
  static constexpr int kTurns = 32;  // of the thrust's range (ThrustAllowed)

  // The work of one sliding check of the case (the sums and the checks
  // before sliding), in the units of the bounds' work (wedge_bounds.h):
  // on the ground springs many times that.
  int64_t SlidingCheckWork() const { return SlideReadsGroundReaction(doc_) ? 1500 : 500; }

  // The work of the search the bound would spare: its positions (the whole
  // degrees up to psiMax and the golden sections between two of them), each
  // the thrust on its plane and a sliding check.
  int64_t SearchWork(double psiMax) const {
    const int64_t positions = static_cast<int64_t>(std::ceil(psiMax / kCalcDegToRad)) + 1 + 26;
    return positions * (PlaneThrustWork(doc_, c_.in, b_, psiMax) + SlidingCheckWork());
  }

  // Whether the resistance's bound needs the resultant's place: for the
  // length of the key's front (or of the effective width) the cohesion acts
  // on, and the share of ΣV before the key.
  bool PlacesTheResultant() const { return res_.front != KeyFront::kNone; }

  // A point (V', H') of the sums on the base.
  struct Corner {
    double v = 0, h = 0;
  };
  static constexpr int kCorners = 20;

  // The least of the safety's bound (a0 + min(a1 V', a2 V')) / H' over the
  // region the points span, cut to H' >= 0.001 where the safety has a value;
  // +inf where nothing of it pushes. A concave numerator over a positive
  // linear divisor makes the bound quasiconcave there, so its least lies at a
  // corner of the cut region, which is a point with H' >= 0.001 or where a
  // segment between two points crosses H' = 0.001; every such point lies in
  // the region.
  double LeastOver(const std::array<Corner, kCorners>& pts, double a0, double a1, double a2) {
    constexpr double kPush = 0.001;
    auto bound = [&](double v, double h) { return (a0 + std::min(a1 * v, a2 * v)) / h; };
    double least = kInf;
    bool below = false;
    work_ += kCorners;
    for (const Corner& q : pts) {
      if (q.h >= kPush) {
        least = std::min(least, bound(q.v, q.h));
      } else {
        below = true;
      }
    }
    if (!below) return least;
    work_ += kCorners * (kCorners - 1) / 8;
    for (int i = 0; i < kCorners; ++i) {
      for (int j = i + 1; j < kCorners; ++j) {
        const Corner& a = pts[i];
        const Corner& b = pts[j];
        if ((a.h < kPush) == (b.h < kPush)) continue;
        const double t = (kPush - a.h) / (b.h - a.h);
        least = std::min(least, bound(a.v + t * (b.v - a.v), kPush));
      }
    }
    return least;
  }

  // What is added to the sums by the soil and loads on a plane, with their
  // moment M about the sums' origin (PlaceTheResultant); `pressing` where
  // each of them weighs down and pushes forwards (V, H >= 0); the plane's
  // top.
  struct Carried {
    double V = 0, H = 0, M = 0;
    bool pressing = false;
    PlaneTop top;
  };
  // A box of points by their levers from the sums' origin.
  struct Box {
    double xLo = 0, xHi = 0, yLo = 0, yHi = 0;
  };
  struct Ranges {
    double vLo = 0, vHi = 0, hLo = 0, hHi = 0;  // the soil and loads
    double ta = 0, tb = 0;                      // the thrust's angle below the horizontal
    // A unit thrust (H, V) at ta and at tb, and where the tangents there
    // meet (Least).
    std::pair<double, double> unitA, unitB, unitFar;
    // Where the resultant's place is bounded: the soil and loads of the
    // flatter plane (vIn, hIn and their moment mIn), which every plane of the
    // stretch carries too, the box the soil and loads between the stretch's
    // planes lie in, and the box its thrust acts in.
    bool placed = false;
    double vIn = 0, hIn = 0, mIn = 0;
    Box more, thrust;
  };

  // Where the cohesion of a keyed base needs the resultant's place d = M / ΣV
  // (KeyFrontLength): the moment without the plane, and the origin (x0, y0)
  // of the sums' levers, which two unit forces at the heel find (M0 +
  // (heel.X − x0) and M0 − (heel.Y − y0)).
  void PlaceTheResultant(double M0) {
    const DPoint heel = b_.body.empty() ? DPoint{} : b_.body.front();
    Candidate unitV, unitH;
    unitV.onPlane = {.Pa = 1, .Pah = 0, .Pav = 1, .Pax = heel.X, .Pay = heel.Y};
    unitH.onPlane = {.Pa = 1, .Pah = 1, .Pav = 0, .Pax = heel.X, .Pay = heel.Y};
    work_ += 2 * SlidingCheckWork();
    const std::optional<SlidingUnder::Sums3> v = sliding_.Sums(unitV), h = sliding_.Sums(unitH);
    if (b_.body.empty() || !v || !h) return;
    const std::optional<ValueRange> heights = PlaneThrustHeights(doc_, c_.in);
    if (!heights) return;
    thrustHeights_ = *heights;
    M0_ = M0;
    x0_ = heel.X - (v->M - M0);
    y0_ = heel.Y + (h->M - M0);
    placed_ = std::isfinite(M0) && std::isfinite(x0_) && std::isfinite(y0_);
  }

  // The boxes of the stretch from the plane at a to the flatter one at b (ca
  // and cb what they carry): every plane between meets the ground between
  // their tops (PlaneTopsOver), hLo to hHi above the heel. The soil a plane
  // between carries holds the flatter plane's and some of the wedge between
  // the two planes (rays from the heel up to the ground); its thrust acts
  // between the shares `heights` of its height up it.
  void PlaceOnStretch(double a, double b, const Carried& ca, const Carried& cb,
                      const PlaneTopsBox& tops, const ValueRange& heights, Ranges& g) const {
    if (!placed_ || !ca.pressing || !cb.pressing || !(ca.V >= cb.V) || !(ca.H >= cb.H) ||
        !(g.ta >= 0) || !(g.tb <= kHalfPi) || !(a >= 0))
      return;
    const DPoint heel = b_.body.front();
    const double hLo = tops.yLo - heel.Y, hHi = tops.yHi - heel.Y;
    if (!(hLo >= 0)) return;
    auto box = [this](double xLo, double xHi, double yLo, double yHi) {
      return Box{xLo - x0_, xHi - x0_, yLo - y0_, yHi - y0_};
    };
    const double up = hHi * heights.hi, down = hLo * heights.lo;
    g.more = box(heel.X - hHi * std::tan(b), heel.X, heel.Y, heel.Y + hHi);
    g.thrust =
        box(heel.X - up * std::tan(b), heel.X - down * std::tan(a), heel.Y + down, heel.Y + up);
    g.vIn = cb.V;
    g.hIn = cb.H;
    g.mIn = cb.M;
    g.placed = true;
  }

  // What the resultant's place leaves of the resistance over the corners
  // (the thrust's (tv, th) and the soil's (v, h) added to the sums without
  // the plane, base_): where the place is bounded, the least length of the
  // key's front (KeyFrontLength at the lowest and the highest place, the
  // least over the region they span), the range of the share of ΣV before
  // the key (KeyFrontShareOver) and whether every place lies off the base;
  // nothing where it is not. A force
  // (V, H) >= 0 in a box adds to M between V xLo − H yHi and V xHi − H yLo;
  // d = M / V over the region the corners span is least and largest at a
  // corner, a quotient of linear terms whose divisor is positive there.
  struct PlaneForces {
    double tv = 0, th = 0, v = 0, h = 0;
  };
  struct Front {
    bool placed = false;
    double length = 0;
    ValueRange share;
    bool offBase = false;  // every place off the base, where no safety is formed
  };
  template <class Pts>
  Front FrontOver(const Ranges& g, const Pts& plane) {
    if (!g.placed) return {};
    double dLo = kInf, dHi = -kInf;
    for (const PlaneForces& f : plane) {
      const double V = base_.first + f.tv + f.v;
      const double dv = f.v - g.vIn, dh = f.h - g.hIn;
      if (!(V > 0) || !(f.tv >= 0) || !(f.th >= 0) || !(dv >= 0) || !(dh >= 0)) return {};
      const double M = M0_ + g.mIn;
      dLo = std::min(
          dLo,
          (M + f.tv * g.thrust.xLo - f.th * g.thrust.yHi + dv * g.more.xLo - dh * g.more.yHi) / V);
      dHi = std::max(
          dHi,
          (M + f.tv * g.thrust.xHi - f.th * g.thrust.yLo + dv * g.more.xHi - dh * g.more.yLo) / V);
    }
    if (!std::isfinite(dLo) || !std::isfinite(dHi)) return {};
    // Beyond the rounding of the sums, which place the resultant otherwise.
    const double tol = 1e-9 * res_.B;
    return {true, std::min(KeyFrontLength(res_, dLo), KeyFrontLength(res_, dHi)),
            KeyFrontShareOver(res_, dLo, dHi),
            res_.offBaseNone && (dHi < -tol || dLo > res_.B + tol)};
  }

  // Soil that weighs and loads that press, so that a flatter plane carries
  // less of both.
  bool SoilLessOnFlatterPlanes() const {
    if (!(doc_.Gamb >= 0) || !(doc_.Gambd >= 0)) return false;
    const KusabiLoads l = GetKusabiLoads(doc_, static_cast<int16_t>(c_.in.cas), 0);
    for (int i = 0; i < l.count; ++i) {
      if (!(l.load[i] >= 0)) return false;
    }
    return true;
  }

  std::optional<Carried> CarriedAt(double psi) {
    auto it = carried_.find(psi);
    if (it != carried_.end()) return it->second;
    // The soil's polygons cut at the water and weighed, some trials' worth.
    work_ += 3 * kBoundTrialWork;
    std::optional<Carried> out;
    const PlaneAt at = PlaneAtAngle(b_, psi);
    if (at.ok) {
      const PlaneSoil soil = PlaneSoilOf(doc_, c_.in, b_, at);
      Carried c;
      c.pressing = true;
      c.top = {at.ok, at.top, at.segment};
      for (const ForceItem& f : {soil.soil[0], soil.soil[1], soil.load}) {
        c.V += f.V;
        c.H += f.H;
        c.M += f.V * (f.x - x0_) - f.H * (f.y - y0_);
        c.pressing = c.pressing && f.V >= 0 && f.H >= 0;
      }
      out = c;
    }
    carried_.emplace(psi, out);
    return out;
  }

  // The least bound of the sliding safety over the region with the thrust
  // from p1 to p2, taken on the base (V', H'): where H' is 0.001 or less the
  // check finds nothing pushing along the base, so the region is cut there.
  double Least(const Ranges& g, double p1, double p2) {
    // The thrust's corners (H, V): p1 and p2 at either end of its angles and
    // where the tangents at p2 meet. The thrusts of p1..p2 between those
    // angles lie beyond the chord at p1 and within the tangents at p2, so in
    // the polygon of the five (two repeat on a single angle, or at p1 = 0).
    auto times = [](double p, const std::pair<double, double>& u) {
      return std::pair{p * u.first, p * u.second};
    };
    const std::array<std::pair<double, double>, 5> thrust{times(p1, g.unitA), times(p1, g.unitB),
                                                          times(p2, g.unitA), times(p2, g.unitB),
                                                          times(p2, g.unitFar)};
    const double ct = cosIncline_, st = sinIncline_;
    work_ += 2 * kCorners;  // the corners themselves
    std::array<Corner, kCorners> corners;
    std::array<PlaneForces, kCorners> plane;
    int n = 0;
    for (const auto& [th, tv] : thrust) {
      for (const double v : {g.vLo, g.vHi}) {
        for (const double h : {g.hLo, g.hHi}) {
          plane[n] = {tv, th, v, h};
          const double V = base_.first + tv + v, H = base_.second + th + h;
          corners[n++] = {V * ct + H * st, H * ct - V * st};
        }
      }
    }
    if (!PlacesTheResultant()) return LeastOver(corners, res_.a0, res_.a1, res_.a2);
    const Front front = FrontOver(g, plane);
    if (!front.placed) {
      // The friction wherever d lies, or none: each bounds the resistance,
      // the first falls short where V' may come below 0.
      return std::max(LeastOver(corners, res_.a0, res_.a1, res_.a2),
                      LeastOver(corners, res_.a0, 0, 0));
    }
    if (front.offBase) return kInf;
    // The friction V' (tanBack + f (tanFront − tanBack)) is linear in the
    // share f, so least at an end of its range.
    const double more = res_.tanFront - res_.tanBack;
    return LeastOver(corners, res_.a0 + res_.c * front.length, res_.tanBack + front.share.lo * more,
                     res_.tanBack + front.share.hi * more);
  }

  // The largest p2 from p1 on for which the bound over the thrusts p1..p2
  // comes to the safety needed (to a fraction `within` of it), +inf where
  // no thrust falls short. The region grows with p2, so the bound only
  // falls.
  double Reach(const Ranges& g, double p1, double within) {
    double lo = p1, hi = p1 + std::max(1.0, p1);
    while (Least(g, p1, hi) >= need_) {
      lo = hi;
      hi = p1 + 4 * (hi - p1);
      if (hi > 1e12) return kInf;
    }
    while (hi - lo > within * hi) {
      const double m = lo + (hi - lo) / 2;
      (Least(g, p1, m) >= need_ ? lo : hi) = m;
    }
    return lo;
  }

  // The largest thrust p for which the bound comes to the safety needed over
  // every thrust from `least` up to p: none where even `least` falls short,
  // +inf where no thrust does. The thrusts are taken in turns p1..p2, each
  // bound on its own: a larger thrust places the resultant elsewhere, and
  // the length of the key's front it leaves is worked from that turn's
  // places alone. No turn starts at `enough` or beyond.
  std::optional<double> ThrustAllowed(const Ranges& g, double least, double enough) {
    if (!(Least(g, least, least) >= need_)) return std::nullopt;
    double p = Reach(g, least, 1e-4);
    // Without a front the resultant's place counts for nothing: one turn.
    if (!g.placed) return p;
    for (int turn = 1; turn < kTurns && std::isfinite(p) && !(p >= enough); ++turn) {
      const double next = Reach(g, p, 1e-3);
      if (!(next > p * (1 + 1e-3))) break;
      p = next;
    }
    return p;
  }

  // The trials behind the plane at psi, with the stretches of slip angles an
  // earlier level's bound showed there.
  WedgeBoundTrials& TrialsAt(double psi) {
    auto [it, made] = trials_.try_emplace(psi);
    if (made && slipsBefore_) {
      const auto before = slipsBefore_->find(psi);
      if (before != slipsBefore_->end()) it->second.before = before->second;
    }
    return it->second;
  }

  // Whether every plane from a to b carries p or less.
  bool Thrusts(double a, double b, double p) {
    return std::isinf(p) ||
           PlaneThrustsAtMost(doc_, c_.in, b_, a, b, p, work_, budget_, TrialsAt(b));
  }

  // Whether the bound shows every plane from a to b at the safety needed.
  bool StretchShown(const Ranges& g, double a, double b,
                    const std::optional<PlaneThrustsBound>& ranged) {
    // Where the planes' thrusts have a range, the bound over it.
    if (ranged) return Least(g, ranged->thrust.lo, ranged->thrust.hi) >= need_;
    // The least thrust of the planes cuts off the small thrusts, which may
    // fall short: they leave the resultant elsewhere and push less.
    const double least = PlaneThrustsAtLeast(doc_, c_.in, b_, a, b, work_, budget_, TrialsAt(a));
    // The plane at b carries at least `atB` where it carries a thrust: a
    // bound of the planes' thrusts below it cannot be shown, and one twice
    // as large needs no more turns.
    const double atB = PlaneThrustsAtLeast(doc_, c_.in, b_, b, b, work_, budget_, TrialsAt(b));
    const std::optional<double> p = ThrustAllowed(g, least, 2 * atB);
    return p && !(*p < atB) && Thrusts(a, b, *p);
  }

  bool Stretch(double a, double b, int depth) {
    work_ += kBoundSideWork;
    const std::optional<Carried> ca = CarriedAt(a), cb = CarriedAt(b);
    if (!ca || !cb) return false;
    const double phi = doc_.Fai * kCalcDegToRad;
    Ranges g;
    g.vLo = std::min(ca->V, cb->V);
    g.vHi = std::max(ca->V, cb->V);
    g.hLo = std::min(ca->H, cb->H);
    g.hHi = std::max(ca->H, cb->H);
    g.ta = a + phi;
    g.tb = b + phi;
    const double half = (g.tb - g.ta) / 2, mid = g.ta + half;
    g.unitA = {std::cos(g.ta), std::sin(g.ta)};
    g.unitB = {std::cos(g.tb), std::sin(g.tb)};
    g.unitFar = {std::cos(mid) / std::cos(half), std::sin(mid) / std::cos(half)};
    const std::optional<PlaneTopsBox> tops = PlaneTopsOver(b_, ca->top, cb->top);
    const std::optional<PlaneThrustsBound> ranged =
        tops ? PlaneThrustsRange(doc_, c_.in, b_, a, b, *tops) : std::nullopt;
    if (PlacesTheResultant() && tops)
      PlaceOnStretch(a, b, *ca, *cb, *tops, ranged ? ranged->heights : thrustHeights_, g);
    if (StretchShown(g, a, b, ranged)) {
      shown_.push_back({.a = a, .b = b, .depth = depth});
      return true;
    }
    if (depth == 0 || work_ > budget_ || !(b - a > kPsiSame)) return false;
    // The flatter half first: the flatter planes carry less soil and more
    // thrust, so the least mostly lies there, and where the plane governs
    // the bound fails there before it halves the rest.
    const double m = a + (b - a) / 2;
    return Stretch(m, b, depth - 1) && Stretch(a, m, depth - 1);
  }

  const CDocument& doc_;
  const PlaneCase& c_;
  const PlaneBack& b_;
  SlidingUnder& sliding_;
  SlideResistanceBound res_;
  double cosIncline_ = 1, sinIncline_ = 0;
  std::pair<double, double> base_;
  // The moment without the plane and the origin of the sums' levers
  // (PlaceTheResultant).
  double M0_ = 0, x0_ = 0, y0_ = 0;
  bool placed_ = false;
  ValueRange thrustHeights_;  // PlaneThrustHeights, of every plane
  double need_ = 0;
  int64_t budget_ = 0;  // SearchWork
  int64_t work_ = 0;
  std::map<double, std::optional<Carried>> carried_;
  std::map<double, WedgeBoundTrials> trials_;  // by the plane's angle
  std::vector<QuietPlaneMemo::Stretch> shown_;
  const QuietPlaneMemo::Slips* slipsBefore_ = nullptr;
};

// What the record keeps of the plane kept.
void Describe(const Candidate& k, SecondPlaneRecord& sp) {
  WritePlaneForces(k, sp);
  sp.x0 = k.at.outline.front().X;
  sp.y0 = k.at.outline.front().Y;
  sp.xTop = k.at.top.X;
  sp.yTop = k.at.top.Y;
  sp.H = sp.yTop - sp.y0;
  sp.Ka = k.thrust.Ka;
  sp.Qd = k.thrust.Qd;
  sp.Qw = k.thrust.Qw;
  sp.hw = k.thrust.hw;
  sp.H0 = k.thrust.H0;
  sp.Xw = k.thrust.xw;
  // The wedge whose force the plane takes; none where two are blended.
  for (const std::shared_ptr<CKusabiRes>& w : k.thrust.wedges) {
    if (!w || w->Nq() < 0 || KusabiAdoptedPa(w->fPa) != k.thrust.Pa) continue;
    sp.wedge = std::make_shared<CKusabiRes>();
    sp.wedge->Copy(*w);
    break;
  }
  sp.blended = !sp.wedge && !k.thrust.coulomb;
  sp.soilPolygon = k.soil.polygon;
  sp.loads = k.soil.loads;
}

}  // namespace

namespace {

// The back of the case's wall part where its face is flatter than the second
// slip plane and some plane can be searched, with the plane's angles and
// range in r's plane (started afresh; why tells where none can).
std::optional<PlaneBack> PlaneRange(const CDocument& doc, const DoatsuCaseInput& in, CAntRes& r) {
  r.StartSecondPlane();
  SecondPlaneRecord& sp = r.SecondPlane;
  if (EpChoiceOf(doc, in.part).horizontal) return std::nullopt;
  const GroundOutline g = BackGroundOutline(doc, 0, in.wall, in.part);
  if (!g.status) return std::nullopt;
  std::optional<PlaneBack> b = PlaneBackOf(doc, in.part, g);
  if (!b) return std::nullopt;
  const double phi = doc.Fai * kCalcDegToRad;
  const double xi = SecondSlipPlaneAngle(phi, b->beta, SeismicAngle(doc, in.state));
  if (!(b->face > std::max(xi, 0.0))) return std::nullopt;
  sp.flatter = true;
  sp.faceAlphaRad = b->face;
  sp.betaRad = b->beta;
  sp.xiRad = xi;
  sp.deltaRad = phi;
  DPoint cut;
  const double flattest = PlaneFlattest(*b, &cut);
  sp.psiMaxRad = std::min(b->face, flattest);
  sp.cutsBeforeFace = flattest < b->face - kPsiSame;
  sp.xCut = cut.X;
  sp.yCut = cut.Y;
  if (!(sp.psiMaxRad >= 0)) {
    sp.why = kPlaneCutsWall;
    return std::nullopt;
  }
  return b;
}

// Where a quiet run needs no search of the plane: it keeps only whether the
// plane governs, and the plane cannot where the face's sliding safety is not
// formed, nor on a part whose sliding the run does not check (every position
// then keeps the record's safety, the face's), nor where the bound shows no
// position below the face (asked where the memo of the water-level search
// finds it worth asking).
bool QuietCannotGovern(const CDocument& doc, const PlaneCase& c, const PlaneBack& b,
                       SlidingUnder& sliding, double psiMax) {
  if (c.in.scope == CaseScope::kFull || c.wholeSearch) return false;
  if (c.in.part != GroundPart(doc.Wall())) return true;
  const Sliding& face = sliding.Face();
  if (!face.fs) return true;
  if (c.memo && !c.memo->AskBound(c.in.part, c.in.cas, c.in.wl)) return false;
  PlaneBound bound(doc, c, b, sliding);
  const bool boundFailed =
      !(c.memo ? bound.NoneBelow(*face.fs, psiMax, c.memo->Shown(c.in.part, c.in.cas, c.in.wl),
                                 &c.memo->ShownSlips(c.in.part, c.in.cas, c.in.wl))
               : bound.NoneBelow(*face.fs, psiMax));
  if (c.memo) {
    c.memo->Note(c.in.part, c.in.cas, c.in.wl, boundFailed);
    if (!boundFailed)
      c.memo->KeepShown(c.in.part, c.in.cas, c.in.wl, std::move(bound.Shown()), bound.ShownSlips());
  }
  return !boundFailed;
}

}  // namespace

void TakeSecondPlane(const CDocument& doc, const PlaneCase& c, CAntRes& r) {
  SecondPlaneRecord& sp = r.SecondPlane;
  const DoatsuCaseInput& in = c.in;
  const std::optional<PlaneBack> b = PlaneRange(doc, in, r);
  if (!b) return;
  SlidingUnder sliding(doc, c, r);
  if (QuietCannotGovern(doc, c, *b, sliding, sp.psiMaxRad)) return;
  const PlaneSearch search(doc, c, *b, sliding);
  const Candidate best = search.Least(sp.psiMaxRad);
  const Sliding& face = sliding.Face();
  if (!best.ok) {
    sp.why = kPlaneNoThrust;
    return;
  }
  sp.plane = best.worked;
  sp.face = face.worked;
  sp.worked = true;
  Describe(best, sp);
  if (in.scope == CaseScope::kFull)
    sp.steepEmbankment = PlaneSteepEmbankment(doc, in, *b, best.at, best.thrust);
  // Where no position has a safety (nothing pushes along the base) there is
  // no least, at an end or elsewhere: the vertical plane is kept by the tie.
  sp.least = std::isfinite(best.fs);
  // As the sliding check stores them: -1 where nothing pushes along the base.
  auto stored = [](double fs) { return std::isinf(fs) ? kSlideNoForce : fs; };
  sp.FsFace = face.fs ? stored(*face.fs) : kNullBox;
  sp.FsPlane = sp.plane.formed ? stored(best.fs) : kNullBox;
  // Where the face's safety cannot be formed its case fails on its own. The
  // record holds the plane kept; the case sets what governs.
  sp.belowFace = face.fs && best.fs < *face.fs;
  if (c.memo && in.scope != CaseScope::kFull && !c.wholeSearch && face.fs)
    c.memo->NoteSearch(in.part, in.cas, in.wl, best.fs, *face.fs);
}

namespace {

// The entry of v whose level (levelOf) lies nearest the one given, the later
// of two as near; null where v is empty.
template <class T, class LevelOf>
const T* NearestTo(const std::vector<T>& v, double level, LevelOf levelOf) {
  const T* nearest = nullptr;
  for (const T& e : v) {
    if (!nearest || !(std::fabs(levelOf(e) - level) > std::fabs(levelOf(*nearest) - level)))
      nearest = &e;
  }
  return nearest;
}

}  // namespace

bool QuietPlaneMemo::AskBound(int16_t part, int32_t cas, double level) const {
  const auto it = cases_.find({part, cas});
  if (it == cases_.end()) return true;
  if (it->second.blunt) return false;
  if (it->second.asked.empty()) return true;
  return NearestTo(it->second.asked, level, [](const auto& a) { return a.first; })->second;
}

const QuietPlaneMemo::Case::Kept* QuietPlaneMemo::NearestKept(int16_t part, int32_t cas,
                                                              double level) const {
  const auto it = cases_.find({part, cas});
  if (it == cases_.end()) return nullptr;
  return NearestTo(it->second.kept, level, [](const Case::Kept& k) { return k.level; });
}

const std::vector<QuietPlaneMemo::Stretch>& QuietPlaneMemo::Shown(int16_t part, int32_t cas,
                                                                  double level) const {
  static const std::vector<Stretch> kNone;
  const Case::Kept* k = NearestKept(part, cas, level);
  return k ? k->shown : kNone;
}

const QuietPlaneMemo::Slips& QuietPlaneMemo::ShownSlips(int16_t part, int32_t cas,
                                                        double level) const {
  static const Slips kNone;
  const Case::Kept* k = NearestKept(part, cas, level);
  return k ? k->slips : kNone;
}

void QuietPlaneMemo::KeepShown(int16_t part, int32_t cas, double level, std::vector<Stretch> shown,
                               Slips slips) {
  std::vector<Case::Kept>& kept = cases_[{part, cas}].kept;
  auto it = std::find_if(kept.begin(), kept.end(),
                         [level](const Case::Kept& k) { return k.level == level; });
  if (it == kept.end()) {
    kept.push_back({.level = level, .shown = std::move(shown), .slips = std::move(slips)});
    return;
  }
  it->shown = std::move(shown);
  it->slips = std::move(slips);
}

void QuietPlaneMemo::Note(int16_t part, int32_t cas, double level, bool failed) {
  Case& k = cases_[{part, cas}];
  k.asked.emplace_back(level, !failed);
  k.failedAt = failed ? std::optional<double>(level) : std::nullopt;
}

void QuietPlaneMemo::NoteSearch(int16_t part, int32_t cas, double level, double plane,
                                double face) {
  Case& k = cases_[{part, cas}];
  const bool clear = plane >= face * kClear;
  if (k.failedAt == level) {
    // The search after the bound failed here: the level says what the bound
    // did.
    if (clear && (plane >= face * kWellClear || k.hardLevel)) k.blunt = true;
    k.hardLevel = k.hardLevel || clear;
  } else {
    k.asked.emplace_back(level, clear);
  }
  k.failedAt.reset();
}

bool PlaneCannotGoBelow(const CDocument& doc, const PlaneCase& c, const CAntRes& r, double fs) {
  CAntRes s = r;
  const std::optional<PlaneBack> b = PlaneRange(doc, c.in, s);
  if (!b) return false;
  SlidingUnder sliding(doc, c, s);
  return PlaneBound(doc, c, *b, sliding).NoneBelow(fs, s.SecondPlane.psiMaxRad);
}

}  // namespace norva
