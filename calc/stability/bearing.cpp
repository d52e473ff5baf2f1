#include "calc/stability/bearing.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "calc/stability/bearing_factors.h"
#include "calc/stability/stability_checks.h"
#include "calc/stability/verdicts.h"
#include "document/angles.h"
#include "document/ant_res.h"
#include "document/document.h"
#include "document/load_case.h"
#include "document/nulls.h"
#include "document/numeric.h"
#include "document/services.h"

namespace norva {

double InclinationDeg(double sgmH, double sgmV) {
  return std::atan(std::fabs(sgmH) / sgmV) / kQuarterPi * 45.0;
}

double LoadInclination(double h, double v) { return std::atan(h / v); }

double CanalsInclinationDeg(double sgmH, double sgmV, double myu, bool slideChecked) {
  const double tanTH = std::fabs(sgmH) / sgmV;
  if (slideChecked && tanTH > myu) return std::atan(myu) / kQuarterPi * 45.0;
  return InclinationDeg(sgmH, sgmV);
}

double ResidentialBeta(double Bd, double L) { return 0.5 - 0.2 * Bd / L; }

double CanalScaleFactor(double Bd) { return std::pow(Bd, -1.0 / 3.0); }

double CanalsQu(const BearingFactors& f, double c, double gam1) {
  return f.Alpha * c * f.Nc * f.Sc + f.Beta * f.Sg * gam1 * f.Bdash * f.Eta * f.Ng +
         f.Q * f.Sq * f.Nq;
}

namespace {

constexpr double kNull = kNullBox;

bool Finite(double v) { return std::isfinite(v); }

std::string Missing(const char* what) { return std::string(what) + "が入力されていません。"; }

// The first input the guideline needs that was never entered, or "".
std::string MissingInput(const BearingInputs& in, bool givenFactors) {
  const Guideline g = in.guide;
  // Residential land's correction factors read φ even where the factors are given.
  const bool needPhi = !givenFactors || g == Guideline::kResidentialLand;
  if (needPhi && IsNullValue(in.SijiFai)) return Missing("支持地盤の内部摩擦角 φ ");
  if (IsNullValue(in.SijiC)) return Missing("支持地盤の粘着力 c ");
  if (IsNullValue(in.SijiGam1)) return Missing("支持地盤の単位体積重量 γ1 ");
  if (IsNullValue(in.SijiGam2)) return Missing("根入れ地盤の単位体積重量 γ2 ");
  if (IsNullValue(in.Df)) return Missing("根入れ深さ Df ");
  if (ChecksBearingCapacity(g) && IsNullValue(in.Dfd))
    return Missing("支持地盤への根入れ深さ Df' ");
  if (!IsLandImprovement(g) && IsNullValue(in.WallL)) return Missing("壁の延長 L ");
  // The canal guideline's own inclination, held to the friction angle; a
  // wall on a block footing takes none.
  if (!givenFactors && g == Guideline::kCanals && !StandsOnBlockFooting(in.wall) &&
      in.ChkSlide == 1 && IsNullValue(in.Myu))
    return Missing("底面の摩擦係数 μ ");
  return "";
}

const char* const kNoVertical = "鉛直力の合計 ΣV が 0 以下のため、荷重の傾斜角が求まりません。";

}  // namespace

double SearchSijiOmega(double omegaMax, const std::function<double(double)>& quAt,
                       int* evaluations) {
  int count = 0;
  double best = 0.0;
  if (omegaMax > 0.0) {  // an empty or reversed bracket would never close
    double lo = 0.0;
    double hi = omegaMax;
    double step = (hi - lo) / 10.0;
    double quMin = 1e8;
    do {
      // A pass tries its 11 angles from hi down to lo; a step too small to
      // move the angle (an angle beyond any real one) ends the pass.
      double w = hi;
      for (int samples = 1;; ++samples) {
        const double qu = quAt(w);
        ++count;
        if (qu < quMin && qu > 0.01) {
          quMin = qu;
          best = w;
        }
        const double next = w - step;
        if (samples >= 11 || !(next < w) || !GreaterEqTol(next, lo)) break;
        w = next;
      }
      lo = std::max(0.0, best - step);
      hi = std::min(omegaMax, best + step);
      const double last = step;
      step = (hi - lo) / 10.0;
      if (!(step < last)) break;
    } while (GreaterTol(step, 1e-5));
  }
  if (evaluations) *evaluations = count;
  return best;
}

double LargeBlockEccentricity(double qmax, double qmin, double B) {
  return (qmax - qmin) * (B / 6) / (qmin + qmax);
}

double LargeBlockEccentricity(double qmax, double qmin, double B, double b) {
  if (!(b > 0 && b < B)) return LargeBlockEccentricity(qmax, qmin, B);
  const double e = B / 2 - b / 3;
  return qmax >= qmin ? e : -e;
}

RoadScaleRatios RoadScaleRatiosOf(double c, double q, double Bdash) {
  return {std::max(1.0, std::min(10.0, c / 10)), std::max(1.0, std::min(10.0, q / 10)),
          std::max(1.0, Bdash)};
}

namespace {

// Effective width B' with the shape factors α, β and the embedment factor κ
// of the guideline. Returns why they cannot be had, or "".
std::string WidthAndShape(const BearingInputs& in, BearingFactors& f) {
  const Guideline s = in.guide;
  const double B = in.Breadth;
  const double L = in.WallL;
  double Bd = B;
  switch (s) {
    case Guideline::kRoadEarthworks:
      // Road earthworks: the same B' = B - 2|e| as ground reaction and sliding.
      Bd = EffectiveWidth(B, in.E);
      break;
    case Guideline::kLargeBlock: {
      const double sum = in.qmax + in.qmin;
      if (sum == 0.0) return "地盤反力 qmax + qmin が 0 のため、偏心量が求まりません。";
      Bd = in.bearingWidth > 0 && in.bearingWidth < B
               ? B - 2 * std::fabs(LargeBlockEccentricity(in.qmax, in.qmin, B, in.bearingWidth))
               : B - 2 * (std::fabs((in.qmax - in.qmin) / sum) * B / 6);
      break;
    }
    case Guideline::kResidentialLand:
      Bd = EffectiveWidth(B, in.E);
      break;
    case Guideline::kFarmRoads:
    case Guideline::kCanals:
      break;
  }
  f.Bdash = Bd;
  if (!(Bd > 0.0)) return kStabReasonNoEffectiveWidth;
  if (IsLandImprovement(s)) {
    f.Alpha = 1;
    f.Beta = 0.5;
    f.Kappa = 1;
    return "";
  }
  if (!(L > 0.0)) return "壁の延長 L が 0 以下です。";
  switch (s) {
    case Guideline::kResidentialLand:
      f.Alpha = 1 + 0.2 * Bd / L;
      f.Beta = std::max(0.0, ResidentialBeta(Bd, L));
      f.Kappa = 0;
      break;
    case Guideline::kRoadEarthworks:
    case Guideline::kLargeBlock:
      f.Alpha = 1 + 0.3 * Bd / L;
      f.Beta = 1 - 0.4 * Bd / L;
      f.Kappa = 1 + 0.3 * in.Dfd / Bd;
      break;
    case Guideline::kFarmRoads:
    case Guideline::kCanals:
      break;  // fixed above
  }
  return "";
}

// Whether the guideline works out its own correction factors Sc, Sq, Sγ
// (CorrectionFactors); the others keep theirs at 1.
bool WorksOutCorrections(Guideline g) {
  switch (g) {
    case Guideline::kRoadEarthworks:
    case Guideline::kResidentialLand:
      return true;
    case Guideline::kFarmRoads:
    case Guideline::kLargeBlock:
    case Guideline::kCanals:
      return false;
  }
  return false;
}

// The correction factors Sc, Sq, Sγ of road earthworks (scale) and of
// residential land (load inclination). Returns why they cannot be had, or "".
std::string CorrectionFactors(const BearingInputs& in, BearingFactors& f) {
  const double phi = in.SijiFai;
  switch (in.guide) {
    case Guideline::kRoadEarthworks: {
      const RoadScaleRatios s = RoadScaleRatiosOf(in.SijiC, f.Q, f.Bdash);
      f.Sc = std::pow(s.c, -1.0 / 3.0);
      f.Sq = std::pow(s.q, -1.0 / 3.0);
      f.Sg = std::pow(s.B, -1.0 / 3.0);
      break;
    }
    case Guideline::kResidentialLand: {
      if (!(in.SgmV > 0.0)) return kNoVertical;
      const double thetaM = std::min(phi, InclinationDeg(in.SgmH, in.SgmV));
      f.Sc = (1 - thetaM / 90) * (1 - thetaM / 90);
      f.Sq = f.Sc;
      f.Sg = (phi > 0) ? (1 - thetaM / phi) * (1 - thetaM / phi) : 0.0;
      break;
    }
    case Guideline::kFarmRoads:
    case Guideline::kLargeBlock:
    case Guideline::kCanals:
      break;
  }
  return "";
}

// Qu from the bearing factors Nc, Nq, Nγ the user entered.
double QuFromGivenFactors(const BearingInputs& in, const BearingFactors& f) {
  const double c = in.SijiC, g1 = in.SijiGam1, q = f.Q, Bd = f.Bdash;
  const double a = f.Alpha, b = f.Beta, k = f.Kappa;
  const double Nc = in.Nc, Nq = in.Nq, Ng = in.Ng;
  switch (in.guide) {
    case Guideline::kRoadEarthworks:
    case Guideline::kLargeBlock:
      return k * a * c * Nc * f.Sc + k * q * Nq * f.Sq + 0.5 * g1 * b * Bd * Ng * f.Sg;
    case Guideline::kResidentialLand:
      return a * c * Nc * f.Sc + f.Sg * b * g1 * in.Breadth * Ng + q * f.Sq * Nq;
    case Guideline::kFarmRoads:
      return c * a * Nc + 0.5 * b * g1 * Bd * Ng + q * Nq;
    case Guideline::kCanals: {
      const double kq = in.SpecialCase ? 0.5 : 1.0;
      return c * a * Nc + kq * q * Nq + g1 * b * Bd * Ng;
    }
  }
  return 0;
}

// Farm roads: Nc, Nq, Nγ interpolated in 5° steps of φ from the tables for
// the load inclination θ, and Qu.
std::string QuFarmRoads(const BearingInputs& in, BearingFactors& f, double& Qu) {
  const double phi = in.SijiFai;
  double theta = 0.0;
  if (!StandsOnBlockFooting(in.wall)) {
    if (!(in.SgmV > 0.0)) return kNoVertical;
    theta = LoadInclination(in.SgmH, in.SgmV);
  }
  const double phi0 = std::min(40.0, 5 * std::trunc(phi / 5));
  double N[3];
  for (int16_t kind = 0; kind < 3; ++kind) {
    const double t0 = GetNKeisyaTable(kind, theta, phi0);
    const double t1 = GetNKeisyaTable(kind, theta, phi0 + 5);
    N[kind] = t0 + (t1 - t0) / 5 * (phi - phi0);
  }
  f.Nc = N[0];
  f.Nq = N[1];
  f.Ng = N[2];
  // The half on top of beta = 0.5 is the farm-road guideline's own form.
  Qu = in.SijiC * f.Alpha * f.Nc + 0.5 * f.Beta * in.SijiGam1 * f.Bdash * f.Ng + f.Q * f.Nq;
  return "";
}

// Road earthworks: the factors read off the inclined-load charts, and Qu.
std::string QuRoadEarthworks(const BearingInputs& in, BearingFactors& f, double& Qu) {
  if (!(in.SgmV > 0.0)) return kNoVertical;
  const double phi = in.SijiFai, c = in.SijiC, q = f.Q;
  // The fits are read off charts drawn over tan(theta): their curves for a
  // cohesionless ground end at tan(theta) = tan(phi), where the ground can
  // no longer carry the inclined load. Reading them at theta in radians
  // would stretch them beyond phi.
  const double x = in.SgmH / in.SgmV;
  f.Nc = GetNcKeisya(x, phi);
  f.Nq = GetNqKeisya(x, phi, q, c);
  f.Ng = GetNgKeisya(x, phi);
  const double a = f.Alpha, b = f.Beta, k = f.Kappa;
  Qu =
      k * a * c * f.Nc * f.Sc + k * q * f.Nq * f.Sq + 0.5 * in.SijiGam1 * b * f.Bdash * f.Ng * f.Sg;
  return "";
}

// Large-block masonry: the factors of the theory for the angle ω of least Qu,
// and Qu.
std::string QuLargeBlock(const BearingInputs& in, BearingFactors& f, double& Qu) {
  if (!(in.Qv > 0.0)) return "底面の鉛直反力 Qv が 0 以下のため、荷重の傾斜角が求まりません。";
  const double c = in.SijiC, g1 = in.SijiGam1, q = f.Q, Bd = f.Bdash;
  const double a = f.Alpha, b = f.Beta, k = f.Kappa;
  const double theta = LoadInclination(-in.Qh, in.Qv);
  const double phiR = in.SijiFai * kCalcDegToRad;
  const double omegaMax = phiR + kCalcHalfPi - 0.0001;
  auto quAt = [&](double w) {
    double nc = 0, nq = 0, ng = 0;
    if (!CalcNTheory(phiR, theta, w, nc, nq, ng)) return std::nan("");
    return k * a * c * nc + k * q * nq * f.Sq + 0.5 * g1 * b * Bd * ng * f.Sg;
  };
  f.SijiOmg = SearchSijiOmega(omegaMax, quAt);
  double nc = 0, nq = 0, ng = 0;
  if (!CalcNTheory(phiR, theta, f.SijiOmg, nc, nq, ng))
    return "支持力係数が求まりません（速度場の角度 ω で分母が 0 になります）。";
  f.Nc = nc;
  f.Nq = nq;
  f.Ng = ng;
  Qu = k * a * c * nc * f.Sc + k * q * nq * f.Sq + 0.5 * g1 * b * Bd * ng * f.Sg;
  return "";
}

// Residential land: the tabled factors and Qu over the full width B.
double QuResidential(const BearingInputs& in, BearingFactors& f) {
  const double phi = in.SijiFai;
  f.Nc = GetNcTable(Guideline::kResidentialLand, phi);
  f.Nq = GetNqTable(Guideline::kResidentialLand, phi);
  f.Ng = GetNgTable(Guideline::kResidentialLand, phi);
  return f.Alpha * in.SijiC * f.Nc * f.Sc + f.Sg * f.Beta * in.SijiGam1 * in.Breadth * f.Ng +
         f.Q * f.Sq * f.Nq;
}

// Canals: the tabled factors, the inclination corrections (the inclination
// held to the friction angle where the wall would slide first), the scale
// factor η of the special case, and Qu.
std::string QuCanals(const BearingInputs& in, BearingFactors& f, double& Qu) {
  const double phi = in.SijiFai;
  f.Nc = GetNcTable(Guideline::kCanals, phi);
  f.Nq = GetNqTable(Guideline::kCanals, phi);
  f.Ng = GetNgTable(Guideline::kCanals, phi);
  double thetaD = 0.0;
  if (!StandsOnBlockFooting(in.wall)) {
    if (!(in.SgmV > 0.0)) return kNoVertical;
    thetaD = CanalsInclinationDeg(in.SgmH, in.SgmV, in.Myu, in.ChkSlide == 1);
  }
  f.Sc = (1 - thetaD / 90) * (1 - thetaD / 90);
  f.Sq = f.Sc;
  f.Sg = (phi != 0 && thetaD <= phi) ? (1 - thetaD / phi) * (1 - thetaD / phi) : 0.0;
  f.Eta = in.SpecialCase ? CanalScaleFactor(f.Bdash) : 1.0;
  Qu = CanalsQu(f, in.SijiC, in.SijiGam1);
  return "";
}

// Qu with the factors the guideline derives. Returns why it cannot, or "".
std::string QuFromGuideline(const BearingInputs& in, BearingFactors& f, double& Qu) {
  switch (in.guide) {
    case Guideline::kFarmRoads:
      return QuFarmRoads(in, f, Qu);
    case Guideline::kRoadEarthworks:
      return QuRoadEarthworks(in, f, Qu);
    case Guideline::kLargeBlock:
      return QuLargeBlock(in, f, Qu);
    case Guideline::kResidentialLand:
      Qu = QuResidential(in, f);
      return "";
    case Guideline::kCanals:
      return QuCanals(in, f, Qu);
  }
  return "";
}

}  // namespace

BearingCapacity ComputeUltimateBearing(const BearingInputs& in, bool givenFactors) {
  BearingCapacity r;
  BearingFactors& f = r.f;
  f = BearingFactors{kNull, kNull, kNull, kNull, 1, 1, 1, kNull, kNull, kNull, kNull, kNull, kNull};
  r.Qu = kNull;
  const Guideline s = in.guide;
  r.writesFactors = !givenFactors;
  r.writesEta = !givenFactors && s == Guideline::kCanals;
  r.writesOmega = !givenFactors && s == Guideline::kLargeBlock;
  if (givenFactors) {
    f.Nc = in.Nc;
    f.Nq = in.Nq;
    f.Ng = in.Ng;
  }
  // Where the capacity fails before the guideline's own correction factors
  // they have no value either (a base the resultant leaves has no B' to
  // scale).
  bool corrected = false;
  auto fail = [&r, &f, &corrected, s](std::string why) {
    if (!corrected && WorksOutCorrections(s)) f.Sc = f.Sq = f.Sg = kNull;
    r.Qu = kNull;
    r.failure = std::move(why);
    return r;
  };

  if (!IsKnown(s)) return fail("設計指針の種類が不明です。");
  if (std::string why = MissingInput(in, givenFactors); !why.empty()) return fail(why);
  f.Q = in.Df * in.SijiGam2;
  if (std::string why = WidthAndShape(in, f); !why.empty()) return fail(why);
  if (std::string why = CorrectionFactors(in, f); !why.empty()) return fail(why);
  corrected = true;

  double Qu = 0;
  if (givenFactors) {
    Qu = QuFromGivenFactors(in, f);
  } else if (std::string why = QuFromGuideline(in, f, Qu); !why.empty()) {
    return fail(why);
  }
  if (!Finite(Qu)) return fail("極限支持力度が数値になりません。");
  r.Qu = Qu;
  return r;
}

double CalcSijiQu(CDocument& doc, int32_t caseIndex, CAntRes& res, int16_t givenFactors,
                  std::string* failure) {
  const std::shared_ptr<CKajyuCase> kc = doc.pCase(caseIndex);
  if (!kc) {
    if (failure) *failure = "荷重ケースがありません。";
    return kNull;
  }
  BearingInputs in;
  in.guide = doc.Guide();
  in.wall = doc.Wall();
  in.SijiFai = doc.SijiFai;
  in.SijiC = doc.SijiC;
  in.SijiGam1 = doc.SijiGam1;
  in.SijiGam2 = doc.SijiGam2;
  in.Df = doc.Df;
  in.Dfd = doc.Dfd;
  in.WallL = doc.WallL;
  in.ChkSlide = doc.ChkSlide;
  in.Myu = doc.Myu;
  in.SpecialCase = Acts(kc->nQuake) || Acts(kc->nAutoCrash) || Acts(kc->nStoneCrash);
  in.Breadth = res.Breadth;
  in.E = res.E;
  in.SgmV = res.SgmV;
  in.SgmH = res.SgmH;
  in.Qv = res.Qv;
  in.Qh = res.Qh;
  in.qmax = res.Qmax;
  in.qmin = res.Qmin;
  if (SpringGround(in.guide)) in.bearingWidth = SpringBaseWidth(res);
  in.Nc = res.Nc;
  in.Nq = res.Nq;
  in.Ng = res.Ng;

  const BearingCapacity r = ComputeUltimateBearing(in, givenFactors != 0);
  const BearingFactors& f = r.f;
  res.Q = f.Q;
  res.Alpha = f.Alpha;
  res.Beta = f.Beta;
  res.Kappa = f.Kappa;
  res.Sc = f.Sc;
  res.Sq = f.Sq;
  res.Sg = f.Sg;
  if (r.writesFactors) {
    res.Nc = f.Nc;
    res.Nq = f.Nq;
    res.Ng = f.Ng;
  }
  if (r.writesEta) res.Eta = f.Eta;
  if (r.writesOmega) res.SijiOmg = f.SijiOmg;
  if (failure) *failure = r.failure;
  return r.Qu;
}

namespace {

// Tells the user which case has no bearing capacity, and why.
void SayNoBearing(const CKajyuCase& kc, const std::string& why) {
  MessageSink().Show(kProgramTitle, "「" + kc.CaseName + "」の支持力を計算できません。\n" + why,
                     MsgIcon::Warning, MsgButtons::Ok);
}

}  // namespace

void MarkBearingNotComputed(CAntRes& res, bool givenFactors) {
  for (double* v : {&res.Qu, &res.Qa, &res.fB, &res.Q, &res.Alpha, &res.Beta, &res.Kappa, &res.Sc,
                    &res.Sq, &res.Sg, &res.Eta})
    *v = kNull;
  if (!givenFactors) res.Nc = res.Nq = res.Ng = kNull;
}

bool CalcSiji(CDocument& doc, int32_t caseIndex, CAntRes& res, int16_t userFactors) {
  const std::shared_ptr<CKajyuCase> kc = doc.pCase(caseIndex);
  if (!kc) return false;
  const double premium = kc->QuPremium;
  // The required factor is the case's, also where the factor has no value.
  if (JudgesBearingByFactor(doc.Guide())) res.Fba = premium;
  // A case whose eccentricity or ground reaction could not be formed has no
  // bearing capacity either; the run names the cause, not this consequence.
  if (IsNullValue(res.E) || IsNullValue(res.Qmax) || IsNullValue(res.Qmin) ||
      !GreaterTol(res.Breadth, 0)) {
    MarkBearingNotComputed(res, userFactors != 0);
    return false;
  }
  // Nothing presses a wall its loads lift onto the ground: no bearing to
  // compute, and the check fails for that reason (verdicts.h), which the run
  // tells with the case.
  if (WallLifted(res.SgmV)) {
    MarkBearingNotComputed(res, userFactors != 0);
    return false;
  }
  const Guideline s = doc.Guide();
  std::string why;

  double Qu = kNull;
  if (doc.Bearing() == BearingInput::kAllowableEntered) {
    if (IsNullValue(doc.Qa))
      why = Missing("許容支持力度 Qa ");
    else
      Qu = JudgesBearingByFactor(s) ? doc.Qa : 3 * doc.Qa;  // the value entered is qd, else qa
  } else {
    Qu = CalcSijiQu(doc, caseIndex, res, userFactors, &why);
  }
  const bool quOk = !IsNullValue(Qu);
  auto note = [&why](const char* text) {
    if (why.empty()) why = text;
  };

  if (!IsKnown(s)) {
    res.Qu = kNull;
    note("設計指針の種類が不明です。");
  }
  switch (s) {
    case Guideline::kLargeBlock: {
      res.Qu = Qu;
      const double sum = res.Qmin + res.Qmax;
      const double B = res.Breadth;
      if (!quOk) {
        res.fB = kNull;
      } else if (sum == 0.0) {
        res.fB = kNull;
        note("地盤反力 qmax + qmin が 0 のため、偏心量が求まりません。");
      } else if (!(res.Qv > 0.0)) {
        res.fB = kNull;
        note("底面の鉛直反力 Qv が 0 以下のため、安全率が求まりません。");
      } else {
        const double e =
            std::fabs(LargeBlockEccentricity(res.Qmax, res.Qmin, B, SpringBaseWidth(res)));
        res.fB = Qu * (B - 2 * e) / res.Qv;
      }
      break;
    }
    case Guideline::kFarmRoads:
    case Guideline::kRoadEarthworks:
    case Guideline::kResidentialLand:
    case Guideline::kCanals: {
      res.Qu = Qu;
      double Qa = kNull;
      if (quOk) {
        if (premium > 0.0)
          Qa = Qu / premium;
        else
          note("支持力の安全率が 0 以下のため、許容支持力度が求まりません。");
      }
      res.Qa = Qa;
      if (!BearsOnEffectiveWidth(s)) {
        const double m = std::max(res.Qmax, res.Qmin);
        res.fB = IsNullValue(Qa) ? kNull : (m != 0.0 ? Qa / m : 0.0);
      }
      break;
    }
  }

  if (why.empty()) return true;
  // A base the resultant leaves is a wall that fails: the run tells it with
  // the case, this check among those it leaves without a value.
  if (!(why == kStabReasonNoEffectiveWidth && ResultantOutsideBase(res))) SayNoBearing(*kc, why);
  return false;
}

}  // namespace norva
