// Stability-check settings, earth pressure at the check sections and the
// passive earth pressure (entered, or derived with Coulomb's coefficient).
#include <cmath>
#include <optional>
#include <string>

#include "calc/earth_pressure/passive.h"
#include "document/angles.h"
#include "document/back_face.h"
#include "document/document.h"
#include "document/names.h"
#include "document/overturning_check.h"
#include "document/report_format.h"
#include "report/conditions/prn_jyouken.h"
#include "report/driver/prn_file.h"

namespace norva {

namespace {

// Rejects NaN and both infinities.
bool Finite(double v) { return std::isfinite(v); }

// Same two-decimal mask as the seismic check, so equality is judged on the printed text.
std::string TwoDecimals(double v) { return ReportNumber(v, "0.00"); }

void EnteredPassive(PrnFile& f, const CDocument& doc) {
  const std::string& kN = kForceUnit;
  f.Line("　常　時 ：##.## (@/m)", {doc.Pp(0), kN});
  // The seismic resultant line appears only when bQuake is nonzero.
  if (doc.bQuake != 0) f.Line("　地震時 ：##.## (@/m)", {doc.Pp(1), kN});
}

// φ and α print as numbers, while δ, α and β also pass through PrnFmtSlope as text. The argument
// lists must follow the order of the ## and @ marks in each template.
void DerivedPassive(PrnFile& f, const CDocument& doc, const PassiveDerivation& d) {
  const std::string& kN = kForceUnit;
  const double phi = doc.JyudoFai;
  const double alpha = doc.JyudoAlp;
  const double gam = doc.JyudoGam;
  const double H = doc.JyudoH;
  const std::string ds = PrnFmtSlope(doc.JyudoDelt);
  const std::string as = PrnFmtSlope(alpha);
  const std::string bs = PrnFmtSlope(doc.JyudoI);
  const double th = d.thetaDeg;

  f.Line("常　時");
  f.Empty();
  f.Line("　<math>K<sub>P</sub>=<box>cos^2^(φ+α)<over>cos^2^α･cos(α+δ)･(1-A)^2^</box></math>");
  f.Empty();
  f.Line("    　<math>A=<sqrt><box>sin(φ-δ)･sin(φ+β)<over>cos(α+δ)･cos(α-β)</box></sqrt></math>");
  f.Empty();
  // Order: φ, α text twice, α number, δ text, then A and Kp.
  f.Line(
      "　<math>K<sub>P</sub>=<box>cos^2^(##.##+@)<over>cos^2^@×cos(##.##+@)×(1-##.####)^2^</box>"
      "=##.###</math>",
      {phi, as, as, alpha, ds, d.A, d.Kp});
  f.Empty();
  f.Line(
      "    　<math>A=<sqrt><box>sin(##.##-@)×sin(##.##+@)<over>cos(##.##+@)×cos(##.##-@)</box>"
      "</sqrt>=##.####</math>",
      {phi, ds, phi, bs, alpha, ds, alpha, bs, d.A});
  f.Empty();
  f.Line(
      "　<math>P<sub>P</sub>=<box>1<OVER>2</box>K<sub>P</sub>γH<sup>2</sup>=<box>1<OVER>2</box>"
      "×##.###×##.##×##.###<sup>2</sup>=##.## (@/m)</math>",
      {d.Kp, gam, H, d.Pp, kN});
  // Stops after the normal case when there is no earthquake, so the seismic fields of d are not
  // read.
  if (doc.bQuake == 0) return;
  f.Empty();
  f.Line("地震時");
  f.Empty();
  f.Line(
      "　<math>K_EP_ = <box>cos^2^(φ＋α－θ)<over>cosθ･cos^2^α･cos(α＋δ－θ)･(1－A)^2^</box></math>");
  f.Empty();
  f.Line(
      "  　　<math>A=<sqrt><box>sin(φ－δ)･sin(φ＋β－θ)<over>cos(α＋δ－θ)･cos(α－β)</box></sqrt>"
      "</math>");
  f.Empty();
  f.Line(
      "　<math>K_EP_=<box>cos^2^(##.##＋@－##.##)<over>cos##.##×cos^2^@×cos(##.##＋@－##.##)×"
      "(1－##.####)^2^</box>=##.###</math>",
      {phi, as, th, th, as, alpha, ds, th, d.A2, d.KEP});
  f.Empty();
  f.Line(
      "  　　<math>A=<sqrt><box>sin(##.##－@)×sin(##.##＋@－##.##)<over>cos(##.##＋@－##.##)×"
      "cos(##.##－@)</box></sqrt>=##.####</math>",
      {phi, ds, phi, bs, th, alpha, ds, th, alpha, bs, d.A2});
  f.Empty();
  f.Line(
      "　<math>P<sub>EP</sub>=<box>1<OVER>2</box>K<sub>EP</sub>γH<sup>2</sup>=<box>1<OVER>2</box>"
      "×##.###×##.##×##.###<sup>2</sup>=##.## (@/m)</math>",
      {d.KEP, gam, H, d.PEP, kN});
}

}  // namespace

// Every angle is converted to radians first. Any non-finite input, a missing normal state or its
// A, or a non-finite Pp gives nullopt. The seismic values are filled only when both the seismic A
// and state exist.
std::optional<PassiveDerivation> DerivePassive(const CDocument& doc) {
  const double phi = doc.JyudoFai * kCalcDegToRad;
  const double delta = doc.JyudoDelt * kCalcDegToRad;
  const double alpha = doc.JyudoAlp * kCalcDegToRad;
  const double beta = doc.JyudoI * kCalcDegToRad;
  const double gam = doc.JyudoGam;
  const double H = doc.JyudoH;
  if (!Finite(phi) || !Finite(delta) || !Finite(alpha) || !Finite(beta) || !Finite(gam) ||
      !Finite(H) || !Finite(doc.JyudoKh)) {
    return std::nullopt;
  }
  PassiveDerivation d;
  // θ comes from JyudoKh through SeismicAngleOf, and thetaDeg keeps it in degrees for printing.
  const double theta = SeismicAngleOf(doc.JyudoKh);
  d.thetaDeg = theta * kCalcRadToDeg;

  const std::optional<PassiveState> normal = PassiveStateOf({phi, delta, alpha, beta, 0}, gam, H);
  if (!normal || !normal->A) return std::nullopt;
  d.A = *normal->A;
  d.Kp = normal->Kp;
  d.Pp = normal->Pp;
  if (!Finite(d.Pp)) return std::nullopt;

  // A' is printed with the angle in degrees, so it is worked out from the
  // degrees; the coefficient from atan(kh) itself.
  const std::optional<double> a2 = CoulombKpA(phi, delta, alpha, beta, d.thetaDeg * kCalcDegToRad);
  const std::optional<PassiveState> seismic =
      PassiveStateOf({phi, delta, alpha, beta, theta}, gam, H);
  if (a2 && seismic) {
    d.A2 = *a2;
    d.KEP = seismic->Kp;
    d.PEP = seismic->Pp;
    // The seismic derivation counts only when PEP is finite.
    d.seismic = Finite(d.PEP);
  }
  return d;
}

bool PassiveDerivationShown(const CDocument& doc) {
  const std::optional<PassiveDerivation> d = DerivePassive(doc);
  // The derivation is shown only when the normal resultant matches Pp(0) to two decimals. Under an
  // earthquake, a usable seismic part must also match Pp(1).
  if (!d || TwoDecimals(d->Pp) != TwoDecimals(doc.Pp(0))) return false;
  if (doc.bQuake == 0) return true;
  return d->seismic && TwoDecimals(d->PEP) == TwoDecimals(doc.Pp(1));
}

void PrnJyoukenStability(PrnFile& f, const CDocument& doc) {
  PrnBlockOpen(f);
  f.Empty();
  f.Line("<H2>安定計算</H2>");
  // The check the part on the ground makes, as every page of the check
  // names it.
  const TentouCheck check = GroundTentouCheck(doc);
  f.Line("転倒に対する検討　　　 ： @", {TentouMethodName(check)});
  f.Empty();
  // With the thrust-line check, or no overturning check, the sliding line is omitted.
  if (check != TentouCheck::kThrustLine && check != TentouCheck::kNotMade) {
    f.Line("滑動に対する検討　　　 ： 前面受働土圧を@",
           {doc.nJyudo == 0 ? "考慮しない" : "考慮する"});
    f.Empty();
  }
  // The bearing line appears only when the capacity is entered. The guideline picks the ultimate
  // or the allowable label, and both print the same Qa.
  if (doc.Bearing() == BearingInput::kAllowableEntered) {
    if (JudgesBearingByFactor(doc.Guide())) {
      f.Line("支持力に対する検討　　 ： 極限支持力度　#.## (@/m<sup>2</sup>)",
             {doc.Qa, kForceUnit});
    } else {
      f.Line("支持力に対する検討　　 ： 許容支持力度　#.## (@/m<sup>2</sup>)",
             {doc.Qa, kForceUnit});
    }
  }
  PrnBlockClose(f);
}

void PrnJyoukenPassive(PrnFile& f, const CDocument& doc, JyoukenState& st) {
  // Cleared on every call, even when nothing is printed, so the load sections that follow print
  // their heading unless this one did.
  st.loadsHeading = false;
  // Prints only under the trial wedge method or when passive pressure is considered.
  if (doc.EpMethod() != EarthPressureMethod::kTrialWedge && doc.nJyudo == 0) return;
  PrnBlockOpen(f);
  f.Empty();
  f.Line("<H2>荷　重</H2>");
  st.loadsHeading = true;
  if (doc.EpMethod() == EarthPressureMethod::kTrialWedge) {
    f.Line("<H3>任意断面位置の土圧</H3>");
    // A nonzero SecDoatsu takes trial wedges at every section. Otherwise the earth-pressure
    // coefficient back-calculated from the wall is used, or it is split by part for a mixed wall.
    if (doc.SecDoatsu != 0) {
      f.Line("計算方法 ： 各断面毎に試行くさび法により算出する。");
    } else if (IsMixed(doc.Wall())) {
      // The lower wall's sections always take their own trial wedges.
      f.Line("計算方法 ： 上部擁壁は逆算した土圧係数(Ka)を用いて算出する。");
      f.Line("　　　　　　下部擁壁は各断面毎に試行くさび法により算出する。");
    } else {
      f.Line("計算方法 ： 逆算した土圧係数(Ka)を用いて算出する。");
    }
  }
  // Without passive pressure the block closes after the section earth-pressure lines.
  if (doc.nJyudo == 0) {
    PrnBlockClose(f);
    return;
  }
  // The empty line separates the two subheadings only when the first was printed.
  if (doc.EpMethod() == EarthPressureMethod::kTrialWedge) f.Empty();
  f.Line("<H3>受働土圧合力</H3>");
  // The derivation only where it shows the resultants the sliding check
  // uses; otherwise those resultants as entered.
  const std::optional<PassiveDerivation> d = DerivePassive(doc);
  if (doc.JyudoPrn != 0 && PassiveDerivationShown(doc)) {
    DerivedPassive(f, doc, *d);
  } else {
    EnteredPassive(f, doc);
  }
  PrnBlockClose(f);
}

}  // namespace norva
