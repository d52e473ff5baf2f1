// Earth pressure of a load case (whole back face) and above a check section.
#include <algorithm>
#include <cmath>
#include <exception>
#include <optional>
#include <utility>

#include "calc/earth_pressure/coulomb.h"
#include "calc/earth_pressure/doatsu.h"
#include "calc/stability/stability_status.h"
#include "document/ant_res.h"
#include "document/back_face.h"
#include "document/cut_face.h"
#include "document/document.h"
#include "document/load_case.h"
#include "document/member_res.h"
#include "document/nulls.h"
#include "document/numeric.h"
#include "document/outline.h"
#include "document/report_format.h"
#include "document/wall_rules.h"

namespace norva {

namespace {

// A record never computed (a new result's empty wedge) has no angles.
bool Computed(const std::shared_ptr<CKusabiRes>& k) { return k && k->Nq() >= 0; }

// The ground of a mixed wall starting below the lower wall's top meets the
// lower wall's own back: the outline runs from the level up that back to the
// ground, and the surface, shaped as MakeUraOutline shaped it from the start
// it put on the virtual face, starts there instead.
void GroundOnLowerBack(const CDocument& doc, double level, const KutaiOutline& wall, int16_t& count,
                       std::vector<DPoint>& pts, int16_t& n) {
  const double yg = BackGroundLevel(doc, wall);
  const DPoint top = wall.At(OutlineRole::kLowerWallBackTop);
  const DPoint heel = wall.At(OutlineRole::kHeel);
  // At the top itself too: the virtual face would start with a point on it.
  if (yg > top.Y + kEpFaceTol) return;
  const DPoint g{InterpolateX(top, heel, yg), yg};
  const double dx = g.X - pts[n].X;
  std::vector<DPoint> out{{InterpolateX(top, heel, level), level}, g};
  for (int i = n + 1; i < count; ++i) out.push_back({pts[i].X + dx, pts[i].Y});
  std::copy(out.begin(), out.end(), pts.begin());
  count = static_cast<int16_t>(out.size());
  n = 1;
}

}  // namespace

GroundOutline BackGroundOutline(const CDocument& doc, double level, const KutaiOutline& wall,
                                int16_t part) {
  GroundOutline g;
  try {
    MakeUraOutline(doc, level, wall.points, g.count, g.pts, g.n, part);
  } catch (const std::exception&) {
    g.status = StabStatus::Fail(kEpReasonFlatBackFace);
    return g;
  }
  if (g.n < 1 || g.n >= g.count || static_cast<size_t>(g.count) > g.pts.size()) {
    g.status = StabStatus::Fail(kEpReasonFlatBackFace);
    return g;
  }
  if (IsLowerWall(doc.Wall(), part)) GroundOnLowerBack(doc, level, wall, g.count, g.pts, g.n);
  return g;
}

double BackGroundLevel(const CDocument& doc, const KutaiOutline& wall) {
  return wall.At(OutlineRole::kCrestBack).Y - doc.UraHd;
}

MxwLowerFace MxwLowerFaceOf(const KutaiOutline& wall, double y, double ground) {
  const double top = wall.At(OutlineRole::kLowerWallBackTop).Y;
  return {std::min(top, ground) - y, std::max(0.0, ground - top)};
}

double LoadedFaceHeight(const CDocument& doc, const KutaiOutline& wall, int16_t part, double y) {
  const double ground = BackGroundLevel(doc, wall);
  if (!IsMixed(doc.Wall())) return ground - y;
  if (part == 0) return ground - std::max(y, wall.At(OutlineRole::kBackFoot).Y);
  return MxwLowerFaceOf(wall, y, ground).h1;
}

GroundReach GroundReachOf(const CDocument& doc, const KutaiOutline& wall, int16_t part, double y) {
  // A wall without a back of some height, or a drop not entered, is not the
  // ground's to judge: the calculation's own checks refuse it.
  const double ground = BackGroundLevel(doc, wall);
  if (IsNullValue(doc.UraHd) || !std::isfinite(ground) || !(ground + doc.UraHd > 0)) {
    return GroundReach::kLoaded;
  }
  if (ground < -kEpFaceTol) return GroundReach::kBelowBase;
  return LoadedFaceHeight(doc, wall, part, y) > kEpFaceTol ? GroundReach::kLoaded
                                                           : GroundReach::kNone;
}

std::string GroundBelowBaseReason(const CDocument& doc, const KutaiOutline& wall) {
  const std::string drop = FormatPattern(doc.UraHd, "0.000") + " m";
  const std::string back = FormatPattern(BackGroundLevel(doc, wall) + doc.UraHd, "0.000") + " m";
  return "天端からの落差 " + drop + " が壁背面の高さ " + back +
         " を超え、背面の地表面が擁壁の底面より低いため、土圧を計算できません。"
         "天端からの落差は " +
         back + " 以下としてください。";
}

const CKusabiRes* AngleWedge(const KusabiPair& K) {
  if (Computed(K[0])) return K[0].get();
  if (Computed(K[1])) return K[1].get();
  return nullptr;
}

namespace {

// A case without an earth pressure shows none (the caller marks it).
void ClearPressure(CAntRes& r) {
  r.FaceThrust() = EpThrust{};
  r.Ep.Ka = 0;
}

// The coefficient of a triangular pressure over the height H whose part
// below the top h2 has the resultant Pa: Pa = gam Ka (H^2 - h2^2) / 2. With
// h2 = 0 the coefficient a triangle of the same resultant over H would have.
double BackCalculatedKa(double Pa, double H, double h2, double gam) {
  const double den = (H * H - h2 * h2) * gam;
  return den != 0 ? 2 * Pa / den : 0.0;
}

// The height the whole wall's coefficient is back-calculated over, on the
// back ground of the whole wall: its back face, the upper wall's own back
// face of a mixed wall.
double WholeWallKaHeight(const CDocument& doc, const std::vector<DPoint>& pts, int16_t n) {
  return IsMixed(doc.Wall()) ? pts[n].Y - pts[n - 1].Y : pts[n].Y - pts[0].Y;
}

// The face's thrust, which governs the case until its second slip plane
// may take it (TakeSecondPlane).
void StoreThrust(double Pa, double psi, bool horizontal, const DPoint& at, CAntRes& r) {
  r.FaceThrust() = EpThrustAt(Pa, psi, horizontal, at);
}

// A run of the case starts its record afresh with the state, its seismic
// terms and the toe the point is measured from: the upper wall of a mixed
// wall (part 0) is checked on its own base.
void StartEpRecord(const CDocument& doc, const DoatsuCaseInput& c, CAntRes& r) {
  r.StartEp();
  // The second slip plane is the run's to work again once the face has its.
  r.StartSecondPlane();
  r.Ep.chosen = EpChoiceOf(doc, c.part);
  r.Ep.reach = GroundReachOf(doc, c.wall, c.part, 0);
  r.Ep.state = c.state;
  r.Ep.kh = SeismicCoefficient(doc, c.state);
  r.Ep.thetaRad = SeismicAngle(doc, c.state);
  if (IsUpperWall(doc.Wall(), c.part)) {
    const DPoint toe = UpperWallBaseFront(doc, c.wall);
    r.Ep.toeX = toe.X;
    r.Ep.toeY = toe.Y;
  }
}

// Keeps the wedges of a trial-wedge run and, when it found one, its pressure
// at (x, y) with the face it was placed on. Ka is left to the caller.
StabStatus StoreWedgePressure(StabStatus st, const KusabiPair& K, const EpDriverResult& e,
                              bool horizontal, CAntRes& r) {
  r.SetKusabi(0, K[0]);
  r.SetKusabi(1, K[1]);
  r.Ep.cutFaceApart = e.cutFaceApart;
  r.Ep.backfillGoverns = e.backfill;
  r.Ep.heelOther = e.heelOther;
  r.Ep.carry = e.carry;
  r.Ep.blended = e.blended;
  const CKusabiRes* W = AngleWedge(K);
  if (!st || !W) {
    ClearPressure(r);
    return st ? StabStatus::Fail(kEpReasonNoWedge) : st;
  }
  StoreThrust(e.Pa, W->fAlpha + W->fDelta, horizontal, {e.x, e.y}, r);
  r.Ep.formed = true;
  r.Ep.H = e.H;
  r.Ep.x0 = e.x0;
  r.Ep.y0 = e.y0;
  return st;
}

// The terms the Coulomb coefficient was worked out from, for its report; a
// failed formula keeps those it reached (the report sets them out still).
void StoreCoulombTerms(const CoulombResult& c, CAntRes& r) {
  if (c.formed) {
    EpRecord& e = r.Ep;
    e.formed = true;
    e.H = c.face.H;
    e.x0 = c.face.x0;
    e.y0 = c.face.y0;
    e.hw = SubmergedHeight(c.face.hw, c.face.H);
    e.alphaRad = c.alphaRad;
    e.thetaRad = c.thetaRad;
    e.deltaDeg = c.deltaDeg;
    e.deltaKaDeg = c.deltaKaDeg;
  }
  if (!std::isfinite(c.Qd) || !std::isfinite(c.Qw)) return;
  r.Ep.Qd = c.Qd;
  r.Ep.Qw = c.Qw;
  r.Ep.UraBetaDeg = c.betaDeg;
  r.Ep.UraXw = c.xw;
}

// The Coulomb result: coefficients and pressure at (x, y).
void StoreCoulomb(const CoulombResult& c, double psi, bool horizontal, CAntRes& r) {
  StoreCoulombTerms(c, r);
  r.Ep.Ka = c.Ka;
  StoreThrust(c.Pa, psi, horizontal, {c.x, c.y}, r);
}

// A face the back ground does not reach: no earth pressure, nothing of a
// formula or a wedge kept.
void StoreNoPressure(CAntRes& r) {
  ClearPressure(r);
  r.Ep.Qd = r.Ep.Qw = r.Ep.UraBetaDeg = r.Ep.UraXw = 0;
  r.Ep.D1 = 0;
  r.Ep.LowerBackH = r.Ep.SoilAboveH = 0;
  r.SetKusabi(0, nullptr);
  r.SetKusabi(1, nullptr);
}

// The outcome of a case whose wall part the back ground does not load:
// refused where the ground starts below the base, else no earth pressure.
// Empty for a loaded face, which the case goes on to compute.
std::optional<StabStatus> Unloaded(const CDocument& doc, const KutaiOutline& wall, CAntRes& r) {
  const GroundReach g = *r.Ep.reach;
  if (g == GroundReach::kLoaded) return std::nullopt;
  StoreNoPressure(r);
  if (g == GroundReach::kBelowBase) return StabStatus::Fail(GroundBelowBaseReason(doc, wall));
  return StabStatus::Ok();
}

// The angles every earth-pressure formula of the state needs. A blank one
// (a file written elsewhere) would otherwise enter the trigonometry as
// -1.7e10 degrees and give a coefficient of any sign.
StabStatus SoilAngles(const CDocument& doc, int16_t state) {
  for (double deg : {doc.Fai, doc.delt(state)}) {
    if (IsNullValue(deg) || !std::isfinite(deg)) return StabStatus::Fail(kEpReasonNoSoilAngle);
  }
  // The trial wedges of a cut back ground slide on the cut face.
  if (doc.Back() == BackGround::kCut && doc.EpMethod() == EarthPressureMethod::kTrialWedge) {
    for (double v : {doc.Deltd, doc.Cd}) {
      if (IsNullValue(v) || !std::isfinite(v)) return StabStatus::Fail(kEpReasonNoCutFace);
    }
  }
  return StabStatus::Ok();
}

// The whole wall's back ground as the drivers take it for the case.
EpDriverInput CaseDriverInput(const DoatsuCaseInput& c, const GroundOutline& g) {
  return {.wall = c.wall,
          .pts = g.pts,
          .count = g.count,
          .n = g.n,
          .cas = c.cas,
          .state = c.state,
          .wl = c.wl,
          .keepTrials = c.keepTrials};
}

}  // namespace

std::optional<SteepEmbankment> SteepEmbankmentOf(const CDocument& doc, const EpDriverInput& in,
                                                 double H0, int16_t part) {
  const std::optional<EmbankmentSlope> s =
      ConvertedEmbankmentSlope(doc, H0, SeismicAngle(doc, in.state));
  if (!s || !s->steeper) return std::nullopt;
  SteepEmbankment out;
  out.slopeDeg = s->slopeDeg;
  out.boundDeg = s->boundDeg;
  EpDriverInput wedge = in;
  wedge.keepTrials = false;
  KusabiPair K{};
  const EpDriverResult e = CalcEmbankmentWedge(doc, wedge, IsUpperWall(doc.Wall(), part), K);
  const CKusabiRes* w = AngleWedge(K);
  if (e.status && w) {
    out.wedgePa = e.Pa;
    out.wedgeOmegaDeg = w->fOmega * kCalcRadToDeg;
  }
  return out;
}

double CoulombPsi(const CDocument& doc, int16_t state, double alpha) {
  return doc.delt(state) * kCalcDegToRad + alpha;
}

bool EpTakenHorizontal(const CDocument& doc) {
  return doc.Overturning() == OverturningCheck::kLineOfThrust;
}

EpChoice EpChoiceOf(const CDocument& doc, int16_t part) {
  EpChoice c;
  const bool lower = IsLowerWall(doc.Wall(), part);
  c.horizontal = IsUpperWall(doc.Wall(), part) || (!IsMixed(doc.Wall()) && EpTakenHorizontal(doc));
  if (doc.EpMethod() == EarthPressureMethod::kCoulomb && !lower) {
    c.mechanism = EpMechanism::kCoulomb;
  } else if (doc.Back() == BackGround::kEmbankment) {
    c.mechanism = EpMechanism::kWedgeEmbankment;
  } else if (TakesLargeBlockCutWedge(doc) && !IsMixed(doc.Wall())) {
    c.mechanism = EpMechanism::kWedgeLargeBlock;
  } else {
    c.mechanism = EpMechanism::kWedgeCut;
  }
  return c;
}

EpComponents EarthPressureComponents(double Pa, double psi, bool horizontal) {
  EpComponents c;
  if (horizontal) {
    c.PH = Pa;
    c.PV = 0;
  } else {
    c.PH = Pa * std::cos(psi);
    c.PV = Pa * std::sin(psi);
  }
  return c;
}

EpThrust EpThrustAt(double Pa, double psi, bool horizontal, const DPoint& at) {
  const EpComponents c = EarthPressureComponents(Pa, psi, horizontal);
  return {.Pa = Pa, .Pah = c.PH, .Pav = c.PV, .Pax = at.X, .Pay = at.Y};
}

double BackCalculatedPa(double Ka, double gam, double H) { return H * (gam * 0.5 * Ka * H); }

CaseWaterLevels CaseWaterLevelsOf(const CDocument& doc, const CKajyuCase& cs, int16_t state) {
  CaseWaterLevels w;
  if (CaseTakesWater(doc, cs)) {
    w.front = doc.WatFH(state);
    w.back = doc.WatBH(state);
  }
  return w;
}

namespace {

// The body of CalcDoatsuCase: the trial files of the wedges to trials.
StabStatus DoatsuCase(const CDocument& doc, const DoatsuCaseInput& c, CAntRes& r,
                      KusabiTrialFiles& trials) {
  const KutaiOutline& wall = c.wall;
  const int16_t state = c.state;
  StartEpRecord(doc, c, r);
  if (StabStatus ok = SoilAngles(doc, state); !ok) {
    ClearPressure(r);
    return ok;
  }
  if (std::optional<StabStatus> u = Unloaded(doc, wall, r)) return *u;
  KusabiPair K{r.Kusabi(0), r.Kusabi(1)};
  const GroundOutline g = BackGroundOutline(doc, 0, wall, 0);
  StabStatus st = g.status;
  if (!st) {
    ClearPressure(r);
    return st;
  }
  const EpDriverInput in = CaseDriverInput(c, g);
  const EpChoice chosen = *r.Ep.chosen;
  if (chosen.mechanism != EpMechanism::kCoulomb) {
    EpDriverResult e = CalcWedgeMechanism(doc, chosen.mechanism, in, K);
    if (chosen.mechanism == EpMechanism::kWedgeLargeBlock) {
      r.Ep.D1 = e.d1;
      r.Ep.dist = e.dist;
    }
    trials = std::move(e.trials);
    st = StoreWedgePressure(e.status, K, e, chosen.horizontal, r);
    if (!st) return st;
    r.Ep.Ka = BackCalculatedKa(e.Pa, WholeWallKaHeight(doc, g.pts, g.n), 0, doc.Gamb);
    return st;
  }

  const CoulombResult cr = CalcCoulomb(doc, in);
  // Switching to the Coulomb formula drops the wedges and their trial files.
  r.SetKusabi(0, nullptr);
  r.SetKusabi(1, nullptr);
  if (!cr.status) {
    ClearPressure(r);
    StoreCoulombTerms(cr, r);
    return cr.status;
  }
  StoreCoulomb(cr, CoulombPsi(doc, state, cr.alphaRad), chosen.horizontal, r);
  if (c.scope == CaseScope::kFull) r.Ep.steepEmbankment = SteepEmbankmentOf(doc, in, cr.H0, c.part);
  return cr.status;
}

// The body of CalcDoatsuCaseMxw: the trial files of the wedges to trials.
StabStatus DoatsuCaseMxw(const CDocument& doc, const DoatsuCaseInput& c, UpperWallHandover& upper,
                         CAntRes& r, KusabiTrialFiles& trials) {
  const KutaiOutline& wall = c.wall;
  const int16_t state = c.state;
  double& alphaU = upper.alpha;
  double& PaU = upper.Pa;
  StartEpRecord(doc, c, r);
  if (StabStatus ok = SoilAngles(doc, state); !ok) {
    ClearPressure(r);
    return ok;
  }
  KusabiPair K{r.Kusabi(0), r.Kusabi(1)};

  if (c.part == 0) {
    // An upper wall the ground does not reach hands no thrust down.
    if (std::optional<StabStatus> u = Unloaded(doc, wall, r)) {
      PaU = 0;
      alphaU = MxwUpperThrustAngle(doc, wall, r).value_or(0);
      return *u;
    }
    const GroundOutline g = BackGroundOutline(doc, 0, wall, 0);
    StabStatus st = g.status;
    if (!st) {
      ClearPressure(r);
      PaU = 0;
      return st;
    }
    const EpDriverInput in = CaseDriverInput(c, g);
    if (r.Ep.chosen->mechanism != EpMechanism::kCoulomb) {
      EpDriverResult e = CalcKusabiMxwUpper(doc, in, K);
      trials = std::move(e.trials);
      st = StoreWedgePressure(e.status, K, e, false, r);
      if (!st) {
        PaU = 0;
        return st;
      }
      r.Ep.Ka =
          e.Pa != 0 ? BackCalculatedKa(e.Pa, WholeWallKaHeight(doc, g.pts, g.n), 0, doc.Gamb) : 0.0;
      alphaU = AngleWedge(K)->fAlpha;
    } else {
      std::optional<double> a = UpperWallBackFaceAngle(wall);
      r.SetKusabi(0, nullptr);
      r.SetKusabi(1, nullptr);
      if (!a) {
        ClearPressure(r);
        PaU = 0;
        return StabStatus::Fail(kEpReasonFlatBackFace);
      }
      const CoulombResult cr = CalcCoulombMxw(doc, in, *a);
      st = cr.status;
      if (!st) {
        ClearPressure(r);
        StoreCoulombTerms(cr, r);
        PaU = 0;
        return st;
      }
      StoreCoulomb(cr, CoulombPsi(doc, state, *a), false, r);
      if (c.scope == CaseScope::kFull)
        r.Ep.steepEmbankment = SteepEmbankmentOf(doc, in, cr.H0, c.part);
      alphaU = *a;
    }
    PaU = r.GoverningThrust().Pa;
    return st;
  }

  if (std::optional<StabStatus> u = Unloaded(doc, wall, r)) return *u;
  const GroundOutline g = BackGroundOutline(doc, 0, wall, 1);
  StabStatus st = g.status;
  if (!st) {
    ClearPressure(r);
    return st;
  }
  EpDriverInput in = CaseDriverInput(c, g);
  in.alphaURad = alphaU;
  in.PaU = PaU;
  EpDriverResult e = CalcKusabiMxwLower(doc, in, K);
  trials = std::move(e.trials);
  st = StoreWedgePressure(e.status, K, e, false, r);
  if (!st) return st;
  r.Ep.LowerBackH = e.h1;
  r.Ep.SoilAboveH = e.h2;
  // The soil behind the upper wall stands on the lower wall too: its thrust is
  // the part of a triangle over the whole height H below the upper back h2
  // (the distribution its point of application assumes). Taken over the
  // lower back h1 alone, that overburden would read as the coefficient.
  r.Ep.Ka = e.Pa != 0 ? BackCalculatedKa(e.Pa, e.h1 + e.h2, e.h2, doc.Gamb) : 0.0;
  return st;
}

// The record keeps why a case has no earth pressure, so its chapter can say
// it where the failure came before any wedge or formula.
void KeepReason(const StabStatus& st, CAntRes& r) {
  if (!st) r.Ep.reason = st.reason.empty() ? std::string(kEpReasonNotFinite) : st.reason;
}

}  // namespace

DoatsuCaseResult CalcDoatsuCase(const CDocument& doc, const DoatsuCaseInput& in, CAntRes& r) {
  DoatsuCaseResult out;
  out.status = DoatsuCase(doc, in, r, out.trials);
  KeepReason(out.status, r);
  return out;
}

DoatsuCaseResult CalcDoatsuCaseMxw(const CDocument& doc, const DoatsuCaseInput& in,
                                   UpperWallHandover& upper, CAntRes& r) {
  DoatsuCaseResult out;
  out.status = DoatsuCaseMxw(doc, in, upper, r, out.trials);
  KeepReason(out.status, r);
  return out;
}

StabStatus SaveKusabiTrials(CDocument& doc, DoatsuCaseResult e) {
  return SaveKusabiTrials(doc, e.trials, std::move(e.status));
}

std::optional<double> MxwUpperThrustAngle(const CDocument& doc, const KutaiOutline& wall,
                                          const CAntRes& upper) {
  if (doc.EpMethod() != EarthPressureMethod::kTrialWedge) return UpperWallBackFaceAngle(wall);
  const CKusabiRes* w = AngleWedge({upper.Kusabi(0), upper.Kusabi(1)});
  if (w) return w->fAlpha;
  // An upper wall the ground does not reach has no wedge and hands down no
  // thrust: its face is the line its wedges take, from its back foot to the
  // crest's back.
  if (upper.GoverningThrust().Pa == 0) return UpperWallBackFaceAngle(wall);
  return std::nullopt;
}

std::optional<double> UpperWallBackFaceAngle(const KutaiOutline& wall) {
  const DPoint foot = wall.At(OutlineRole::kBackFoot);
  const DPoint crest = wall.At(OutlineRole::kCrestBack);
  return FaceAlpha(foot, crest);
}

namespace {

// Components and moments of a section earth pressure Pa at the angle psi,
// acting at `at`, into f.
void SectionForces(double Pa, double psi, const DPoint& at, int16_t thrust, SecDoatsuResult& f) {
  const EpComponents c = EarthPressureComponents(Pa, psi, thrust != 0);
  f.PH = c.PH;
  f.PV = c.PV;
  f.MV = at.X * f.PV;
  f.MH = at.Y * f.PH;
}

// Section forces of a trial-wedge pressure; the angles come from its wedge.
StabStatus WedgeSectionForces(const StabStatus& st, const KusabiPair& K, double Pa,
                              const DPoint& at, int16_t thrust, SecDoatsuResult& f) {
  const CKusabiRes* W = AngleWedge(K);
  if (!W) return StabStatus::Fail(kEpReasonNoWedge);
  SectionForces(Pa, W->fAlpha + W->fDelta, at, thrust, f);
  return st;
}

// A section that takes the whole wall's coefficient from a case whose earth
// pressure was not worked out: the coefficient the record holds is none the
// run found.
constexpr const char* kEpReasonNoWholeWall =
    "荷重ケースの土圧が求まっていないため、断面位置から上部に作用する土圧を計算できません。";

// The whole wall's coefficient over the height above the section; the angles
// come from the case's wedge, which must exist, and the case's earth
// pressure must have been worked out.
StabStatus WholeWallWedge(const CDocument& doc, int32_t cas, KusabiPair& K) {
  std::shared_ptr<CAntRes> res = doc.AntRes(0, cas);
  if (!res) return StabStatus::Fail(kEpReasonNoWedgeRecord);
  if (!IsReportNumber(res->GoverningThrust().Pa)) return StabStatus::Fail(kEpReasonNoWholeWall);
  K[0] = res->Kusabi(0);
  K[1] = res->Kusabi(1);
  if (!AngleWedge(K)) return StabStatus::Fail(kEpReasonNoWedgeRecord);
  return StabStatus::Ok();
}

// A section WholeWallWedge found no wedge for: none where the run holds the
// case's coefficient at 0 (the case's wall carries no earth pressure, its
// back ground below the face, so it has no wedge: the line-of-thrust search
// trying other heights), as the Coulomb formula gives with that coefficient;
// otherwise its failure.
StabStatus WholeWallNoneOr(const SecDoatsuInput& in, const StabStatus& st, CSecDoatsuRes* rec) {
  if (!in.held || in.held->Ka != 0) return st;
  if (rec) *rec = CSecDoatsuRes{};
  return StabStatus::Ok();
}

using SecMethod = CSecDoatsuRes::Method;

// A section that bears an earth pressure: failed until a method forms it.
void BeginRecord(CSecDoatsuRes* rec, int16_t state) {
  if (!rec) return;
  rec->method = SecMethod::kFailed;
  rec->state = state;
}

void RecordComponents(CSecDoatsuRes& rec, double Pa, double alpha, double delta, double H) {
  rec.Pa = Pa;
  rec.alpha = alpha;
  rec.delta = delta;
  rec.H = H;
  const EpComponents c = EarthPressureComponents(Pa, alpha + delta, false);
  rec.PV = c.PV;
  rec.PH = c.PH;
}

// The wedges a section's check forms by the part's mechanism (the
// embankment's alone where it forms no pair).
CSecDoatsuRes::Wedges SectionWedges(EpMechanism m) {
  switch (m) {
    case EpMechanism::kWedgeCut:
      return CSecDoatsuRes::Wedges::kCut;
    case EpMechanism::kWedgeLargeBlock:
      return CSecDoatsuRes::Wedges::kLargeBlock;
    case EpMechanism::kCoulomb:
    case EpMechanism::kWedgeEmbankment:
      return CSecDoatsuRes::Wedges::kEmbankment;
  }
  return CSecDoatsuRes::Wedges::kEmbankment;
}

// A wedge pressure with the pair it came from; the record keeps the wedges
// and so their trial files.
void RecordWedge(CSecDoatsuRes* rec, SecMethod m, const KusabiPair& K, double Pa, double H) {
  const CKusabiRes* W = AngleWedge(K);
  if (!rec || !W) return;
  rec->method = m;
  RecordComponents(*rec, Pa, W->fAlpha, W->fDelta, H);
  rec->K = K;
}

// The whole wall's coefficient over H: the stability's resultant and the
// height it back-calculated the coefficient over.
void RecordBackCalculated(CSecDoatsuRes* rec, const CDocument& doc, const SecDoatsuInput& in,
                          const KusabiPair& K, double Pa, double H) {
  if (!rec) return;
  const std::shared_ptr<CAntRes> res = doc.AntRes(0, in.cas);
  if (!res) return;
  const GroundOutline g = BackGroundOutline(doc, 0, in.wall, 0);
  if (!g.status) return;
  RecordWedge(rec, SecMethod::kBackCalculated, K, Pa, H);
  rec->Ka = res->Ep.Ka;
  // The face's own pressure, which the coefficient was worked back from,
  // also where a second slip plane takes the case.
  rec->PaWhole = res->FaceThrust().Pa;
  rec->KaH = WholeWallKaHeight(doc, g.pts, g.n);
}

// The Coulomb pressure c over the face the formula took, with its diagram.
void RecordCoulomb(CSecDoatsuRes* rec, const CDocument& doc, int16_t state,
                   const CoulombResult& c) {
  if (!rec) return;
  const double alpha = c.alphaRad;
  rec->method = SecMethod::kCoulomb;
  RecordComponents(*rec, c.Pa, alpha, CoulombPsi(doc, state, alpha) - alpha, c.face.H);
  const CoulombDiagram d = CoulombDiagramOf(CoulombLoadOf(doc, c.face, alpha, c.Qd, c.Qw, c.Ka));
  rec->Ka = c.Ka;
  rec->Qd = c.Qd;
  rec->Qw = c.Qw;
  rec->hw = d.hw;
  rec->p0 = d.p0;
  rec->p1 = d.p1;
  rec->p2 = d.p2;
  rec->P1 = d.P1;
  rec->P2 = d.P2;
  rec->M1 = d.M1;
  rec->M2 = d.M2;
  rec->Yp = d.Yp;
}

}  // namespace

namespace {

// A section's back ground as the drivers take it: above the section, trial
// files keyed as a section's. A section's wedges end with its call, before
// anything could read their trials, unless the caller keeps them in its
// record.
EpDriverInput SectionDriverInput(const SecDoatsuInput& in, const GroundOutline& g,
                                 const CSecDoatsuRes* rec) {
  return {.wall = in.wall,
          .pts = g.pts,
          .count = g.count,
          .n = g.n,
          .cas = in.cas,
          .state = in.state,
          .wl = in.wl,
          .base = in.y,
          .mode = 1,
          .alphaURad = in.alphaURad,
          .PaU = in.PaU,
          .held = in.held,
          .keepTrials = rec != nullptr};
}

// A section above which the back ground loads no face: none, refused where
// the ground starts below the base as the case is. A run holding the case's
// coefficients (the line of thrust) tries heights of a wall whose case was
// computed, so its ground lies within the wall: a trial height that puts the
// ground below the trial wall's base leaves its sections without soil, none.
// The soil angles are checked first, as for every section that bears a
// pressure. Empty for a loaded section.
std::optional<StabStatus> SectionReach(const SecDoatsuInput& in, const CDocument& doc,
                                       CSecDoatsuRes* rec) {
  GroundReach g = GroundReachOf(doc, in.wall, in.part, in.y);
  if (g == GroundReach::kBelowBase && in.held) g = GroundReach::kNone;
  const int16_t state = in.state;
  const KutaiOutline& wall = in.wall;
  if (rec) rec->loaded = g != GroundReach::kNone;
  if (g != GroundReach::kNone) BeginRecord(rec, state);
  if (g == GroundReach::kBelowBase) return StabStatus::Fail(GroundBelowBaseReason(doc, wall));
  if (StabStatus ok = SoilAngles(doc, state); !ok) return ok;
  if (g == GroundReach::kNone) return StabStatus::Ok();
  return std::nullopt;
}

// The body of CalcSecDoatsu: writes the forces to f.
StabStatus SecDoatsu(const CDocument& doc, const SecDoatsuInput& in, SecDoatsuResult& f,
                     CSecDoatsuRes* rec) {
  const KutaiOutline& wall = in.wall;
  const int32_t cas = in.cas;
  const int16_t state = in.state;
  const double y = in.y;
  if (rec) *rec = CSecDoatsuRes{};
  if (IsMixed(doc.Wall())) return SoilAngles(doc, state);
  if (std::optional<StabStatus> u = SectionReach(in, doc, rec)) return *u;
  const double H = LoadedFaceHeight(doc, wall, 0, y);

  const GroundOutline g = BackGroundOutline(doc, y, wall, 0);
  StabStatus st = g.status;
  if (!st) return st;
  const std::vector<DPoint>& pts = g.pts;
  double Pa = 0, x = 0, ya = 0;
  KusabiPair K{};  // released at the end unless the record keeps it
  const EpDriverInput ep = SectionDriverInput(in, g, rec);
  const EpMechanism mechanism = EpChoiceOf(doc, 0).mechanism;
  if (mechanism != EpMechanism::kCoulomb) {
    if (doc.SecDoatsu != 0) {
      EpDriverResult e = CalcWedgeMechanism(doc, mechanism, ep, K);
      if (rec) rec->wedges = SectionWedges(mechanism);
      f.trials = std::move(e.trials);
      st = e.status;
      if (!st) return st;
      Pa = e.Pa;
      x = e.x;
      ya = e.y;
      RecordWedge(rec, SecMethod::kWedge, K, Pa, H);
      if (rec) {
        rec->backfillGoverns = e.backfill;
        rec->heelOther = e.heelOther;
        rec->carry = e.carry;
        rec->d1 = e.d1;
        rec->blended = e.blended;
        rec->dist = mechanism == EpMechanism::kWedgeLargeBlock
                        ? CutFaceOf(doc, wall).DistanceFrom(pts[0])
                        : 0.0;
      }
    } else {
      st = WholeWallWedge(doc, cas, K);
      if (!st) return WholeWallNoneOr(in, st, rec);
      Pa = BackCalculatedPa(doc.AntRes(0, cas)->Ep.Ka, doc.Gamb, H);
      ya = y + H / 3;
      x = InterpolateX(pts[0], pts[1], ya);
      RecordBackCalculated(rec, doc, in, K, Pa, H);
    }
    return WedgeSectionForces(st, K, Pa, {x, ya}, in.thrust, f);
  }
  const CoulombResult c = CalcCoulomb(doc, ep);
  if (!c.status) return c.status;
  RecordCoulomb(rec, doc, state, c);
  SectionForces(c.Pa, CoulombPsi(doc, state, c.alphaRad), {c.x, c.y}, in.thrust, f);
  return c.status;
}

// The upper wall of a mixed wall above its section at y (loaded).
StabStatus SecDoatsuMxwUpper(const CDocument& doc, const SecDoatsuInput& in, SecDoatsuResult& f,
                             CSecDoatsuRes* rec) {
  const KutaiOutline& wall = in.wall;
  const int32_t cas = in.cas;
  const int16_t state = in.state;
  const double y = in.y;
  double Pa = 0, x = 0, ya = 0;
  KusabiPair K{};
  const GroundOutline g = BackGroundOutline(doc, y, wall, 0);
  StabStatus st = g.status;
  if (!st) return st;
  const std::vector<DPoint>& pts = g.pts;
  const int16_t n = g.n;
  const EpDriverInput ep = SectionDriverInput(in, g, rec);
  const EpMechanism mechanism = EpChoiceOf(doc, 0).mechanism;
  if (mechanism != EpMechanism::kCoulomb) {
    const double H = pts[1].Y - pts[0].Y;
    if (doc.SecDoatsu != 0) {
      EpDriverResult e = CalcKusabiMxwUpper(doc, ep, K);
      // The upper wall takes the cut-face and backfill wedges behind a cut
      // under every guideline.
      if (rec) rec->wedges = SectionWedges(mechanism);
      f.trials = std::move(e.trials);
      st = e.status;
      if (!st) return st;
      Pa = e.Pa;
      x = e.x;
      ya = e.y;
      RecordWedge(rec, SecMethod::kWedge, K, Pa, H);
      if (rec) {
        rec->backfillGoverns = e.backfill;
        rec->heelOther = e.heelOther;
        rec->carry = e.carry;
      }
    } else {
      st = WholeWallWedge(doc, cas, K);
      if (!st) return WholeWallNoneOr(in, st, rec);
      Pa = BackCalculatedPa(doc.AntRes(0, cas)->Ep.Ka, doc.Gamb, H);
      ya = std::max(y, pts[0].Y) + H / 3;
      x = InterpolateX(pts[0], pts[1], ya);
      RecordBackCalculated(rec, doc, in, K, Pa, H);
    }
    return WedgeSectionForces(st, K, Pa, {x, ya}, in.thrust, f);
  }
  std::optional<double> a = FaceAlpha(pts[n - 1], pts[n]);
  if (!a) return StabStatus::Fail(kEpReasonFlatBackFace);
  const CoulombResult c = CalcCoulombMxw(doc, ep, *a);
  if (!c.status) return c.status;
  RecordCoulomb(rec, doc, state, c);
  SectionForces(c.Pa, CoulombPsi(doc, state, *a), {c.x, c.y}, in.thrust, f);
  return c.status;
}

// The body of CalcSecDoatsuMxw: writes the forces to f.
StabStatus SecDoatsuMxw(const CDocument& doc, const SecDoatsuInput& in, SecDoatsuResult& f,
                        CSecDoatsuRes* rec) {
  const KutaiOutline& wall = in.wall;
  const int16_t part = in.part;
  const double y = in.y;
  if (rec) *rec = CSecDoatsuRes{};
  if (std::optional<StabStatus> u = SectionReach(in, doc, rec)) return *u;
  if (part == 0) {
    return SecDoatsuMxwUpper(doc, in, f, rec);
  }
  KusabiPair K{};
  const GroundOutline g = BackGroundOutline(doc, y, wall, 1);
  if (!g.status) return g.status;
  const EpDriverInput ep = SectionDriverInput(in, g, rec);
  EpDriverResult e = CalcKusabiMxwLower(doc, ep, K);
  if (rec) rec->wedges = SectionWedges(EpChoiceOf(doc, 1).mechanism);
  f.trials = std::move(e.trials);
  if (!e.status) return e.status;
  RecordWedge(rec, SecMethod::kLowerWedge, K, e.Pa, e.h1);
  if (rec) {
    rec->SoilAboveH = e.h2;
    rec->backfillGoverns = e.backfill;
    rec->heelOther = e.heelOther;
    rec->carry = e.carry;
  }
  return WedgeSectionForces(e.status, K, e.Pa, {e.x, e.y}, in.thrust, f);
}

}  // namespace

SecDoatsuResult CalcSecDoatsu(const CDocument& doc, const SecDoatsuInput& in, CSecDoatsuRes* rec) {
  SecDoatsuResult f;
  f.status = SecDoatsu(doc, in, f, rec);
  return f;
}

SecDoatsuResult CalcSecDoatsuMxw(const CDocument& doc, const SecDoatsuInput& in,
                                 CSecDoatsuRes* rec) {
  SecDoatsuResult f;
  f.status = SecDoatsuMxw(doc, in, f, rec);
  return f;
}

}  // namespace norva
