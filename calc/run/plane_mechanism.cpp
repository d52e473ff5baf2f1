#include "calc/run/plane_mechanism.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <utility>

#include "calc/earth_pressure/doatsu.h"
#include "calc/earth_pressure/second_plane.h"
#include "calc/golden_section.h"
#include "calc/run/case_checks.h"
#include "calc/stability/force_sum.h"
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

// The record with the plane k governing: its thrust, and the soil and loads
// it carries.
void Apply(const Candidate& k, CAntRes& r) {
  SecondPlaneRecord& sp = r.SecondPlane;
  sp.psiRad = k.psi;
  sp.planeThrust = k.onPlane;
  sp.soil = k.soil.soil;
  sp.load = k.soil.load;
  sp.governs = true;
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
         .why = {}};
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

// What the record keeps of the plane kept.
void Describe(const Candidate& k, SecondPlaneRecord& sp) {
  sp.psiRad = k.psi;
  sp.x0 = k.at.outline.front().X;
  sp.y0 = k.at.outline.front().Y;
  sp.xTop = k.at.top.X;
  sp.yTop = k.at.top.Y;
  sp.H = sp.yTop - sp.y0;
  sp.planeThrust = k.onPlane;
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
  sp.soil = k.soil.soil;
  sp.load = k.soil.load;
}

}  // namespace

void TakeSecondPlane(const CDocument& doc, const PlaneCase& c, CAntRes& r) {
  SecondPlaneRecord& sp = r.SecondPlane;
  sp = SecondPlaneRecord{};
  const DoatsuCaseInput& in = c.in;
  if (EpChoiceOf(doc, in.part).horizontal) return;
  const GroundOutline g = BackGroundOutline(doc, 0, in.wall, in.part);
  if (!g.status) return;
  const std::optional<PlaneBack> b = PlaneBackOf(doc, in.part, g);
  if (!b) return;
  const double phi = doc.Fai * kCalcDegToRad;
  const double xi = SecondSlipPlaneAngle(phi, b->beta, SeismicAngle(doc, in.state));
  if (!(b->face > std::max(xi, 0.0))) return;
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
    return;
  }
  SlidingUnder sliding(doc, c, r);
  const PlaneSearch search(doc, c, *b, sliding);
  const Candidate best = search.Least(sp.psiMaxRad);
  if (!best.ok) {
    sp.why = kPlaneNoThrust;
    return;
  }
  const Sliding& face = sliding.Face();
  sp.plane = best.worked;
  sp.face = face.worked;
  sp.worked = true;
  Describe(best, sp);
  if (in.keepTrials) {
    sp.steepEmbankment = PlaneSteepEmbankment(doc, in, *b, best.at, best.thrust);
    sp.coulombCutFace = PlaneCoulombCutFace(doc, in, *b, best.at, best.thrust);
  }
  // Where no position has a safety (nothing pushes along the base) there is
  // no least, at an end or elsewhere: the vertical plane is kept by the tie.
  sp.least = std::isfinite(best.fs);
  // As the sliding check stores them: -1 where nothing pushes along the base.
  auto stored = [](double fs) { return std::isinf(fs) ? kSlideNoForce : fs; };
  sp.FsFace = face.fs ? stored(*face.fs) : kNullBox;
  sp.FsPlane = sp.plane.formed ? stored(best.fs) : kNullBox;
  // Where the face's safety cannot be formed its case fails on its own. The
  // record holds the plane kept: it only comes to govern.
  if (face.fs && best.fs < *face.fs) sp.governs = true;
}

}  // namespace norva
