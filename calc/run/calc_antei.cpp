// The stability calculation run over a whole document.
#include "calc/run/calc_antei.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <numeric>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "calc/earth_pressure/coulomb.h"
#include "calc/earth_pressure/doatsu.h"
#include "calc/earth_pressure/second_plane.h"
#include "calc/run/case_checks.h"
#include "calc/run/case_outcome.h"
#include "calc/run/line_of_thrust.h"
#include "calc/stability/bearing.h"
#include "calc/stability/finite_results.h"
#include "calc/stability/weight_polygons.h"
#include "document/ant_res.h"
#include "document/document.h"
#include "document/load_case.h"
#include "document/nulls.h"
#include "document/outline.h"
#include "document/printed_relation.h"
#include "document/report_format.h"
#include "document/services.h"
#include "document/temp_files.h"
#include "document/weight.h"

namespace norva {

namespace {

void Progress(IProgress* p, int percent, const std::string& text) {
  if (p != nullptr) p->Report(percent, text);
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
    if (!r || !r->Ep.formed || !IsReportNumber(r->GoverningThrust().Pa)) continue;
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

}  // namespace

std::vector<CaseFailure> CalcAntei(CDocument& doc, CaseScope scope, int16_t state,
                                   IProgress* progress, RunMessages* held) {
  return CalcAntei(doc, MakeKutaiOutline(doc, 0), scope, state, progress, held);
}

std::vector<CaseFailure> CalcAntei(CDocument& doc, const KutaiOutline& outline, CaseScope scope,
                                   int16_t state, IProgress* progress, RunMessages* held,
                                   QuietPlaneMemo* planeMemo) {
  const bool q = scope == CaseScope::kQuiet;
  RunMessages own;
  RunMessages& told = held != nullptr ? *held : own;
  const WorkFolderScope workFolder;
  // 0 marks a leaning wall without a base height whose base rises by the
  // drop of its back face; the document keeps it for its readers.
  doc.MtwKeisya = (doc.Wall() == WallKind::kLeaning && doc.MtwH2 <= 0 && doc.MtwH3 > 0) ? 0 : 1;
  if (!q) Progress(progress, -1, "重量計算中...");
  const KutaiOutline thrust = ThrustLineOutlineOf(doc, scope);
  BuildPolygons(doc, outline);
  ClearNonFinitePolygons(doc);
  if (!q) {
    // The line-of-thrust runs below keep the body, buoyancy and front-soil
    // polygons they take; one an earlier run took (other dimensions, water or
    // level, or a case the line of thrust no longer reaches) must not stay
    // for the report to show.
    doc.KutaiWS = nullptr;
    for (int s = 0; s < 2; ++s) {
      doc.SetFuryokuS(s, nullptr);
      doc.SetSoilWS(s, 0, nullptr);
      doc.SetSoilWS(s, 1, nullptr);
    }
    Progress(progress, 5, "");
  }

  std::vector<CaseFailure> failures;
  const ThrustLineOutlines outlines{outline, thrust};
  PlaneThrusts planes;
  const int32_t n = doc.nCase();
  for (int32_t i = 0; i < n; ++i) {
    const std::shared_ptr<CKajyuCase> k = doc.pCase(i);
    if (!k) continue;
    if (!q) Progress(progress, -1, k->CaseName + "時の計算中...");
    const int16_t s = CaseState(doc, i);
    if (q && s != state) continue;
    const bool caseWater = CaseTakesWater(doc, *k);
    if (!caseWater && q) continue;
    const CaseRun run{.cas = i,
                      .state = s,
                      .scope = scope,
                      .outlines = outlines,
                      .water = CaseWaterLevelsOf(doc, *k, s),
                      .caseWater = caseWater,
                      .planes = &planes,
                      .planeMemo = planeMemo};
    const CaseOutcome outcome = RunCase(doc, run, told);
    if (outcome.log.Failed()) failures.push_back(outcome.log.Failure());
    if (!q) {
      // Rounded half to even, as the progress bar has always shown it.
      const double pct = 95.0 / n * (i + 1) + 5;
      Progress(progress, static_cast<int>(std::nearbyint(pct)), "");
    }
  }
  // The polygons the line of thrust kept for the report.
  ClearNonFinitePolygons(doc);
  if (!q) {
    std::vector<int32_t> every(static_cast<size_t>(std::max<int32_t>(n, 0)));
    std::iota(every.begin(), every.end(), 0);
    for (std::string text : {CoulombSlopeWarning(doc), SteepEmbankmentText(doc, every)})
      if (!text.empty()) told.held.push_back({.text = std::move(text), .offer = std::nullopt});
    if (held == nullptr) ShowRunMessages(doc, own);
  }
  return failures;
}

}  // namespace norva
