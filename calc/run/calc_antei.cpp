// The stability calculation run over a whole document.
#include "calc/run/calc_antei.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <memory>
#include <numeric>
#include <string>
#include <vector>

#include "calc/earth_pressure/coulomb.h"
#include "calc/earth_pressure/doatsu.h"
#include "calc/earth_pressure/second_plane.h"
#include "calc/run/case_outcome.h"
#include "calc/run/line_of_thrust.h"
#include "calc/run/plane_mechanism.h"
#include "calc/stability/bearing.h"
#include "calc/stability/finite_results.h"
#include "calc/stability/force_sum.h"
#include "calc/stability/stability_checks.h"
#include "calc/stability/water.h"
#include "calc/stability/weight_polygons.h"
#include "document/ant_res.h"
#include "document/data_state.h"
#include "document/def_premium.h"
#include "document/document.h"
#include "document/load_case.h"
#include "document/nulls.h"
#include "document/outline.h"
#include "document/printed_relation.h"
#include "document/report_format.h"
#include "document/services.h"
#include "document/temp_files.h"
#include "document/wall_rules.h"
#include "document/weight.h"

namespace norva {

namespace {

// Reasons of one case, each given once.
class CaseLog {
 public:
  explicit CaseLog(int32_t caseIndex) { f_.caseIndex = caseIndex; }
  void Add(const std::string& reason) {
    if (reason.empty()) return;
    for (const std::string& r : f_.reasons) {
      if (r == reason) return;
    }
    f_.reasons.push_back(reason);
  }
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

void Progress(IProgress* p, int percent, const std::string& text) {
  if (p != nullptr) p->Report(percent, text);
}

void ClearUserAngles(CAntRes& r) {
  for (int k = 0; k < 2; ++k) {
    if (std::shared_ptr<CKusabiRes> w = r.Kusabi(k)) w->bChgOmg = 0;
  }
}

// Weight polygons of the wall for both states (empty slots where none).
void BuildPolygons(CDocument& doc, const KutaiOutline& p) {
  const WallKind wt = doc.Wall();
  WeightPtr a0, a1, b0, b1;
  switch (wt) {
    case WallKind::kBlockMasonry:
      MakeKutaiBlk(doc, p, 0, a0, a1);
      break;
    case WallKind::kGravity:
      MakeKutaiGrw(doc, p, 0, a0, a1);
      break;
    case WallKind::kLeaning:
      MakeKutaiMtw(doc, p, 0, a0, a1);
      break;
    case WallKind::kMixed:
      MakeKutaiMxw(doc, p, 0, 0, a0, a1);
      MakeKutaiMxw(doc, p, 0, 1, b0, b1);
      break;
  }
  doc.SetKutaiW1(0, a0);
  doc.SetKutaiW1(1, a1);
  doc.SetKutaiW2(0, b0);
  doc.SetKutaiW2(1, b1);

  // Front soil of one state with top height H and unit weight gam.
  auto soil = [&](double H, double gam, WeightPtr& u, WeightPtr& l) {
    u = nullptr;
    l = nullptr;
    switch (wt) {
      case WallKind::kBlockMasonry:
        MakeSoilBlk(doc, p, H, 0, gam, u);
        break;
      case WallKind::kMixed:
        MakeSoilMxw(p, H, 0, 0, gam, u);
        MakeSoilMxw(p, H, 1, 0, gam, l);
        break;
      case WallKind::kGravity:
      case WallKind::kLeaning:
        MakeSoil(doc, p, H, 0, gam, u);
        break;
    }
  };
  for (int s = 0; s < 2; ++s) {
    doc.SetSoilW1(s, 0, nullptr);
    doc.SetSoilW1(s, 1, nullptr);
    doc.SetSoilW2(s, 0, nullptr);
    doc.SetSoilW2(s, 1, nullptr);
    if (!(doc.SoilFH(s) > 0) || (s == 1 && doc.bQuake == 0)) continue;
    WeightPtr u, l;
    soil(doc.SoilFH(s), doc.Gamf, u, l);
    doc.SetSoilW1(s, 0, u);
    doc.SetSoilW2(s, 0, l);
    if (doc.Water() == WaterEffect::kBuoyancy) {
      const double top = doc.SoilFH(s) < doc.WatFH(s) ? doc.SoilFH(s) : doc.WatFH(s);
      soil(top, doc.Gamfd - doc.Gamf, u, l);
      doc.SetSoilW1(s, 1, u);
      doc.SetSoilW2(s, 1, l);
    }
  }

  for (int s = 0; s < 2; ++s) {
    doc.SetFuryoku1(s, nullptr);
    doc.SetFuryoku2(s, nullptr);
  }
  if (doc.Water() == WaterEffect::kBuoyancy) {
    for (int s = 0; s < 2; ++s) {
      if (s == 1 && doc.bQuake == 0) break;
      WeightPtr u, l;
      switch (wt) {
        case WallKind::kBlockMasonry:
          MakeFuryokuBlk(doc, p, doc.WatBH(s), 0, u);
          break;
        case WallKind::kMixed:
          MakeFuryokuMxw(doc, p, doc.WatBH(s), 0, 0, u);
          MakeFuryokuMxw(doc, p, doc.WatBH(s), 1, 0, l);
          break;
        case WallKind::kGravity:
        case WallKind::kLeaning:
          MakeFuryoku(doc, p, doc.WatBH(s), 0, u);
          break;
      }
      doc.SetFuryoku1(s, u);
      doc.SetFuryoku2(s, l);
    }
  }
}

// A copy of the polygon with every coordinate kNullBox when any of its
// numbers is not finite; the polygon itself when all are.
std::shared_ptr<CWeight> NullIfNonFinite(const std::shared_ptr<CWeight>& w) {
  if (!w) return w;
  bool finite = std::isfinite(w->Kh()) && std::isfinite(w->Gam());
  for (int32_t i = 0; finite && i < w->nPoint(); ++i)
    finite = std::isfinite(w->X(i)) && std::isfinite(w->Y(i));
  if (finite) return w;
  auto n = std::make_shared<CWeight>(*w);
  if (!std::isfinite(n->Kh())) n->SetKh(0);
  if (!std::isfinite(n->Gam())) n->SetGam(kNullBox);
  for (int32_t i = 0; i < n->nPoint(); ++i) {
    n->SetX(i, kNullBox);
    n->SetY(i, kNullBox);
  }
  return n;
}

}  // namespace

void ClearNonFinitePolygons(CDocument& doc) {
  for (int i = 0; i < 2; ++i) {
    doc.SetKutaiW1(i, NullIfNonFinite(doc.KutaiW1(i)));
    doc.SetKutaiW2(i, NullIfNonFinite(doc.KutaiW2(i)));
    doc.SetFuryoku1(i, NullIfNonFinite(doc.Furyoku1(i)));
    doc.SetFuryoku2(i, NullIfNonFinite(doc.Furyoku2(i)));
    doc.SetFuryokuS(i, NullIfNonFinite(doc.FuryokuS(i)));
    for (int j = 0; j < 2; ++j) {
      doc.SetSoilW1(i, j, NullIfNonFinite(doc.SoilW1(i, j)));
      doc.SetSoilW2(i, j, NullIfNonFinite(doc.SoilW2(i, j)));
      doc.SetSoilWS(i, j, NullIfNonFinite(doc.SoilWS(i, j)));
    }
  }
}

namespace {

void SetUplift(const CDocument& doc, const KutaiOutline& p, bool on, double hf, double hb,
               CAntRes& r) {
  StoreUplift(on ? CalcYouatsu(doc, p, hf, hb) : Uplift{}, r);
}

void SetWaterPressure(const CDocument& doc, const KutaiOutline& p, double hf, double hb,
                      int16_t part, CAntRes& r) {
  StoreWaterPressure(CalcSuiatsu(doc, p, hf, hb, part, 0), r);
}

// One load case of the run: its index and state, whether the run is quiet,
// its water levels and whether it takes water; the thrusts on second slip
// planes the run's cases share.
struct CaseRun {
  int32_t cas = 0;
  int16_t state = 0;
  bool quiet = false;
  CaseWaterLevels water;
  bool caseWater = false;
  PlaneThrusts* planes = nullptr;
};

// One case of a block, gravity or leaning wall.
void RunSingle(CDocument& doc, const CaseRun& c, const ThrustOutlines& outlines, CaseLog& log) {
  const int32_t i = c.cas;
  const int16_t s = c.state;
  const bool quiet = c.quiet;
  const double hf = c.water.front, hb = c.water.back;
  const KutaiOutline& o = outlines.full;
  CAntRes& r = *doc.AntRes(0, i);
  ClearUserAngles(r);
  // A quiet run's wedges are replaced by the full run that follows before
  // anything reads their trials, so they get no trial files.
  const DoatsuCaseInput in{.wall = o, .cas = i, .state = s, .wl = hb, .keepTrials = !quiet};
  const bool earth = log.Take(SaveKusabiTrials(doc, CalcDoatsuCase(doc, in, r)));
  SetWaterPressure(doc, o, hf, hb, 0, r);
  SetUplift(doc, o, doc.Water() == WaterEffect::kUplift && c.caseWater, hf, hb, r);
  if (!earth) {
    MarkNotComputable(r);
    return;
  }
  TakeSecondPlane(doc, {.in = in, .thrusts = c.planes}, r);
  if (!log.Take(CalcForceSum(doc, i, s, o, r))) {
    MarkNotComputable(r);
    return;
  }
  // Quiet runs too: the sliding check of every trial water level reads the
  // eccentricity of that level, not of an earlier run.
  log.Take(CalcTentou(doc, i, r));
  if (!quiet && doc.Overturning() == OverturningCheck::kLineOfThrust) {
    log.Take(CalcSiryokusen(doc, i, outlines, r));
    CalcSiryokusenLine(doc, i, outlines.thrust, r);
  }
  log.Take(CalcJibanHanryoku(doc, o, r, s));
  log.Take(CalcSlide(doc, i, s, r));
  // The bearing check names its own failures to the user.
  if (!quiet) CalcSiji(doc, i, r, 0);
}

// One case of a mixed wall: the upper wall hands its thrust to the lower one.
void RunMixed(CDocument& doc, const CaseRun& c, const ThrustOutlines& outlines, CaseLog& log) {
  const int32_t i = c.cas;
  const int16_t s = c.state;
  const bool quiet = c.quiet;
  const double hf = c.water.front, hb = c.water.back;
  const KutaiOutline& o = outlines.full;
  CAntRes& r0 = *doc.AntRes(0, i);
  CAntRes& r1 = *doc.AntRes(1, i);
  MxwThrust thrust;
  // As RunSingle's: no trial files in a quiet run.
  DoatsuCaseInput in{.wall = o, .cas = i, .state = s, .wl = hb, .part = 0, .keepTrials = !quiet};

  ClearUserAngles(r0);
  bool upper = log.Take(SaveKusabiTrials(doc, CalcDoatsuCaseMxw(doc, in, thrust, r0)));
  SetWaterPressure(doc, o, hf, hb, 0, r0);
  if (upper) upper = log.Take(CalcForceSum(doc, i, s, o, r0));
  if (!upper) {
    MarkNotComputable(r0);
  } else if (!quiet) {
    log.Take(CalcSiryokusen(doc, i, outlines, r0));
    CalcSiryokusenLine(doc, i, outlines.thrust, r0);
  }

  ClearUserAngles(r1);
  in.part = 1;
  // A lower wall the run does not reach keeps nothing of an earlier run's
  // earth pressure.
  if (!upper) r1.Ep = EpRecord{};
  bool lower = upper && log.Take(SaveKusabiTrials(doc, CalcDoatsuCaseMxw(doc, in, thrust, r1)));
  SetWaterPressure(doc, o, hf, hb, 1, r1);
  SetUplift(doc, o, doc.Water() == WaterEffect::kUplift, hf, hb, r1);
  if (lower) {
    TakeSecondPlane(doc, {.in = in, .upper = &r0, .thrusts = c.planes}, r1);
    lower = log.Take(CalcForceSumLower(doc, i, s, o, r0, r1));
  }
  if (!lower) {
    MarkNotComputable(r1);
    return;
  }
  log.Take(CalcTentou(doc, i, r1));
  log.Take(CalcJibanHanryoku(doc, o, r1, s));
  log.Take(CalcSlide(doc, i, s, r1));
  if (!quiet) CalcSiji(doc, i, r1, 0);
}

// Coulomb's formula on a backfill slope steeper than phi, or in the seismic
// state than phi - theta, takes A's sine as 0: the earth pressure of a case
// that took it stays as at that bound however steep the slope is. Empty when
// no case's pressure was formed on such a slope. Of a mixed wall only the
// upper wall takes the formula.
std::string CoulombSlopeWarning(const CDocument& doc) {
  if (doc.EpMethod() != EarthPressureMethod::kCoulomb) return "";
  if (doc.Backfill() != BackfillSurface::kSlope) return "";
  const double beta = CalcUragomeQw(doc, 0).betaDeg;
  bool taken = false;
  double theta = 0;  // the seismic angle of a case that took it (degrees)
  for (int32_t i = 0; i < doc.nCase(); ++i) {
    const std::shared_ptr<CAntRes> r = doc.AntRes(0, i);
    if (!r || !r->Ep.formed || !IsReportNumber(r->GoverningThrust.Pa)) continue;
    const double th = r->Ep.state != 0 ? r->Ep.thetaRad : 0.0;
    if (!CoulombASineZero(doc.Fai * kCalcDegToRad, beta * kCalcDegToRad, th)) continue;
    taken = true;
    theta = th / kCalcDegToRad;
  }
  if (!taken) return "";
  // Below φ only a seismic case takes it (a slope equal to φ has the sine 0
  // itself), and then φ − θ is its bound.
  const bool seismic = !CoulombSlopeBeyondPhi(doc.Fai, beta) && theta > 0;
  const double bound = seismic ? doc.Fai - theta : doc.Fai;
  // Printed with as many decimals as show the slope above its bound.
  const std::string pattern = DecimalPattern(DecimalsApart(beta, bound, 2));
  const std::string slope = "背面の地表面勾配 i（" + FormatPattern(beta, pattern) + "°）が";
  const std::string tail =
      "勾配が急になっても大きくなりません。\n土圧を小さく見積もっているおそれがあります。";
  if (seismic) {
    return slope + "地震時の φ－θ（" + FormatPattern(bound, pattern) +
           "°）を超えています。\nクーロン式の地震時の主働土圧は、i が φ－θ を超えると i "
           "によらず一定となり、" +
           tail;
  }
  return slope + "内部摩擦角 φ（" + FormatPattern(bound, pattern) +
         "°）を超えています。\nクーロン式の主働土圧は、i が φ を超えると i によらず一定となり、" +
         tail;
}

// The outline of the line of thrust (the masonry on its own base), where a
// full run checks it: every case of a mixed wall, a block wall that checks
// overturning by it. Other walls refuse the check before reading an outline.
KutaiOutline ThrustOutlineOf(const CDocument& doc, bool quiet) {
  return !quiet && ChecksLineOfThrust(doc) ? MakeKutaiOutline(doc, 1) : KutaiOutline{};
}

}  // namespace

int16_t CaseState(const CDocument& doc, int32_t caseIndex) {
  const std::shared_ptr<CKajyuCase> k = doc.pCase(caseIndex);
  if (!k || doc.bQuake == 0) return 0;
  return static_cast<int16_t>(k->Doat);
}

void MarkNotComputable(CAntRes& r) {
  // The limits too: a check that never ran has no limit of its own to show.
  EpThrust& t = r.GoverningThrust;
  for (double* v : {&t.Pa, &t.Pah, &t.Pav, &r.SgmV, &r.SgmH, &r.SgmMr, &r.SgmMo, &r.SgmVX, &r.SgmHY,
                    &r.D,  &r.E,   &r.Fm,  &r.Qmax, &r.Qmin, &r.Hu,    &r.Fs,    &r.Qu,    &r.Qa,
                    &r.fB, &r.Xh,  &r.Xd,  &r.Ha,   &r.Ea,   &r.Fsa,   &r.Fma,   &r.Fba}) {
    *v = kNullBox;
  }
  r.Thrust = ThrustRecord{};
  r.backFaceReaction = false;
  MarkBearingNotComputed(r, false);
}

void MarkCaseNotComputable(CDocument& doc, int32_t caseIndex) {
  for (int16_t part = 0; part < WallParts(doc.Wall()); ++part) {
    MarkNotComputable(*doc.AntRes(part, caseIndex));
  }
}

bool ClearNonFiniteCase(CDocument& doc, int32_t caseIndex) {
  bool any = false;
  for (int16_t part = 0; part < WallParts(doc.Wall()); ++part) {
    const std::shared_ptr<CAntRes> r = doc.AntRes(part, caseIndex);
    if (!r || ClearNonFinite(*r).empty()) continue;
    MarkNotComputable(*r);
    any = true;
  }
  return any;
}

std::string CaseFailureText(const CDocument& doc, const CaseFailure& f) {
  const std::shared_ptr<CKajyuCase> k = doc.pCase(f.caseIndex);
  std::string text = "「" + (k ? k->CaseName : std::to_string(f.caseIndex + 1)) +
                     "」は計算できない項目があります。";
  for (const std::string& r : f.reasons) text += "\n" + r;
  return text;
}

void ReportCaseFailure(const CDocument& doc, const CaseFailure& f) {
  MessageSink().Show(kProgramTitle, CaseFailureText(doc, f), MsgIcon::Warning, MsgButtons::Ok);
}

std::vector<CaseFailure> CalcAntei(CDocument& doc, int16_t quiet, int16_t state,
                                   IProgress* progress) {
  return CalcAntei(doc, MakeKutaiOutline(doc, 0), quiet, state, progress);
}

std::vector<CaseFailure> CalcAntei(CDocument& doc, const KutaiOutline& outline, int16_t quiet,
                                   int16_t state, IProgress* progress) {
  const bool q = quiet != 0;
  const WorkFolderScope workFolder;
  // 0 marks a leaning wall without a base height whose base rises by the
  // drop of its back face; the document keeps it for its readers.
  doc.MtwKeisya = (doc.Wall() == WallKind::kLeaning && doc.MtwH2 <= 0 && doc.MtwH3 > 0) ? 0 : 1;
  if (!q) Progress(progress, -1, "重量計算中...");
  const KutaiOutline thrust = ThrustOutlineOf(doc, q);
  BuildPolygons(doc, outline);
  ClearNonFinitePolygons(doc);
  if (!q) {
    // The line-of-thrust runs below keep the buoyancy and front-soil polygons
    // they take; one an earlier run took (other water, other level) must not
    // stay for the report to show.
    for (int s = 0; s < 2; ++s) {
      doc.SetFuryokuS(s, nullptr);
      doc.SetSoilWS(s, 0, nullptr);
      doc.SetSoilWS(s, 1, nullptr);
    }
    Progress(progress, 5, "");
  }

  std::vector<CaseFailure> failures;
  PlaneThrusts planes;
  const int32_t n = doc.nCase();
  for (int32_t i = 0; i < n; ++i) {
    const std::shared_ptr<CKajyuCase> k = doc.pCase(i);
    if (!k) continue;
    // The bearing factor is never entered: it follows the guideline and the
    // case's loads, which may have changed since the case was made.
    k->QuPremium = GetDefQuPremium(doc, *k);
    if (!q) Progress(progress, -1, k->CaseName + "時の計算中...");
    const int16_t s = CaseState(doc, i);
    if (q && s != state) continue;
    const bool caseWater = CaseTakesWater(doc, *k);
    if (!caseWater && q) continue;
    const CaseRun run{.cas = i,
                      .state = s,
                      .quiet = q,
                      .water = CaseWaterLevelsOf(doc, *k, s),
                      .caseWater = caseWater,
                      .planes = &planes};

    CaseLog log(i);
    // A case whose own factors cannot judge it is not computed at all.
    const std::string factorProblem = CaseFactorProblem(doc, i);
    if (!factorProblem.empty()) {
      log.Add(factorProblem);
      MarkCaseNotComputable(doc, i);
    } else {
      try {
        if (IsMixed(doc.Wall())) {
          RunMixed(doc, run, {outline, thrust}, log);
        } else {
          RunSingle(doc, run, {outline, thrust}, log);
        }
      } catch (const std::exception& e) {
        // A step that throws leaves this case without results; the others go on.
        log.Add(e.what());
        MarkCaseNotComputable(doc, i);
      }
    }
    if (ClearNonFiniteCase(doc, i)) log.Add(kStabReasonNotFinite);
    if (log.Failed()) failures.push_back(log.Failure());
    if (!q) ReportCaseOutcome(doc, log.Failure());
    if (!q) {
      // Rounded half to even, as the progress bar has always shown it.
      const double pct = 95.0 / n * (i + 1) + 5;
      Progress(progress, static_cast<int>(std::nearbyint(pct)), "");
    }
  }
  // The polygons the line of thrust kept for the report.
  ClearNonFinitePolygons(doc);
  if (!q) {
    const std::string warning = CoulombSlopeWarning(doc);
    if (!warning.empty())
      MessageSink().Show(kProgramTitle, warning, MsgIcon::Warning, MsgButtons::Ok);
    std::vector<int32_t> every(static_cast<size_t>(std::max<int32_t>(n, 0)));
    std::iota(every.begin(), every.end(), 0);
    ReportSteepEmbankment(doc, every);
  }
  return failures;
}

}  // namespace norva
