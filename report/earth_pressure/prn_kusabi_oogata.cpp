#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "calc/earth_pressure/doatsu.h"
#include "calc/earth_pressure/kusabi.h"
#include "document/angles.h"
#include "document/ant_res.h"
#include "document/cut_face.h"
#include "document/document.h"
#include "document/kusabi_res.h"
#include "document/nulls.h"
#include "document/printed_relation.h"
#include "document/report_format.h"
#include "report/driver/prn_file.h"
#include "report/earth_pressure/prn_doatsu.h"
#include "report/earth_pressure/prn_kusabi.h"
#include "report/earth_pressure/prn_kusabi_sections.h"
#include "report/earth_pressure/wedge_case.h"
#include "report/earth_pressure/wedge_legend.h"
#include "report/formula/thrust_components.h"

namespace norva {

namespace {

std::string Resource(const PrnFile& f, const char* name) {
  return PrnImgSrc(f.ProgramDir() + "/resource/" + name + ".svg");
}

// The closing legend lines of both method forms.
void LegendTail(PrnFile& f, const std::string& unit) {
  f.Line("　　　　H<sub>  </sub> ：壁高 (m)");
  f.Line("　　　　P<sub>AV</sub> ：主働土圧合力の鉛直成分 (@/m)", {unit});
  f.Line("　　　　P<sub>AH</sub> ：主働土圧合力の水平成分 (@/m)", {unit});
  f.Line("　　　　X<sub>P </sub> ：主働土圧合力のX方向の作用位置 (m)");
  f.Line("　　　　Y<sub>P </sub> ：主働土圧合力のY方向の作用位置 (m)");
  f.Line("　　　　B<sub>  </sub> ：つま先から土圧作用面の下端までの水平距離 (m)");
}

// The method's components of P_A: wholly horizontal under the line of thrust,
// as the calculation takes them.
void MethodComponents(PrnFile& f, const CDocument& doc) {
  const bool horizontal = PartEpChoice(doc, 0).horizontal;
  f.Line("主働土圧合力の鉛直及び水平成分");
  if (horizontal) {
    f.Line("　　<math>P_AV_&sp;=&sp;0.00</math>");
    f.Line("　　<math>P_AH_&sp;=&sp;P_A_</math>");
    f.Line("　　　全土圧を水平方向に作用させるものとする。");
    return;
  }
  f.Line("　　<math>P_AV_&sp;=&sp;P_A_･sin(α+δ)</math>");
  f.Line("　　<math>P_AH_&sp;=&sp;P_A_･cos(α+δ)</math>");
}

// Whether case r sets out both wedges: the natural ground stands apart from
// the heel (by the distance the calculation blended with: KiriD is entered
// at the heel, d is taken at the lower end of the pressure face), or the
// blend has no d1 and takes the larger of the two wherever the ground lies.
bool BothWedgesShown(const CAntRes& r) { return r.Ep.dist > 0 || r.Ep.D1 == 0; }

// The same for the method: of the first case that placed its point; by the
// document's cut face where no case did.
bool NaturalGroundApart(const CDocument& doc) {
  for (int32_t i = 0; i < doc.nCase(); ++i) {
    const std::shared_ptr<CAntRes> r = doc.AntRes(0, i);
    if (r && r->Ep.formed) return BothWedgesShown(*r);
  }
  return CutFaceOf(doc).Apart();
}

}  // namespace

void PrnDoatsuKusabiOogata(PrnFile& f, const CDocument& doc, const std::string& /*folder*/) {
  const std::string& unit = kForceUnit;
  // Whether the natural ground stands apart is the calculation's distance,
  // which the case sections blend with.
  const bool apart = NaturalGroundApart(doc);
  PrnWedgeMethodOpen(f, doc);
  f.Empty();
  if (!apart) {
    f.Line("<IMG SRC=@, WIDTH=75% HEIGHT=75%>", {Resource(f, "OOGATA_KIRI2_PA0")});
    f.Line("主働土圧の合力");
    f.Empty();
    f.Line("　　<math>P_A_=<box>Ｗ･secθ･sin(ε-φ+θ)-c･l･cosφ<over>cos(ε-φ-α-δ)</box></math>");
    f.Empty();
    MethodComponents(f, doc);
    f.Empty();
    f.Line("土圧の作用位置");
    f.Empty();
    f.Line("　　<math>Y_P_=<box>1<over>3</box>･H</math>");
    f.Line("　　<math>X_P_=B-Y_P_･tanα</math>");
    f.Empty();
    using enum WedgeSymbol;
    PrnWedgeLegend(f, {kPACutFace, kWFullWidth, kEpsilon, kDelta, kAlpha, kTheta, kThetaOfKh, kL,
                       kZc, kZcFormula, kC, kPhi, kGamma});
    LegendTail(f, unit);
    PrnBlockClose(f);
    return;
  }
  f.Line("<TABLE ROW=2, COL=2, HALIGN=CENTER>");
  f.Line("<HEADER>");
  f.Line("<TD SROW=0, SCOL=0><IMG SRC=@, WIDTH=90%, HEIGHT=90%></TD>",
         {Resource(f, "OOGATA_KIRI2_PA0")});
  f.Line("<TD SROW=0, SCOL=1><IMG SRC=@, WIDTH=90%, HEIGHT=90%></TD>",
         {Resource(f, "OOGATA_KIRI2_PA1")});
  f.Line("<TD SROW=1, SCOL=0><br>(a) d=0とみなした場合</TD>");
  f.Line("<TD SROW=1, SCOL=1><br>(b) 盛土部擁壁とみなした場合</TD>");
  f.Line("</HEADER>");
  f.Line("</TABLE>");
  f.Line("主働土圧の合力");
  f.Empty();
  f.Line("　　<math>P_A_=<sqrt>1-{(d-d_1_)/d_1_}^2^</sqrt>(P_A1_-P_A0_)+P_A0_</math>");
  f.Line("　　<math>P_A0_=<box>W･secθ･sin(ε-φ+θ)-c･l･cosφ<over>cos(ε-φ-α-δ)</box></math>");
  f.Line("　　<math>P_A1_=<box>W･secθ･sin(ω_A_-φ+θ)-c･l･cosφ<over>cos(ω_A_-φ-α-δ)</box></math>");
  f.Empty();
  MethodComponents(f, doc);
  f.Empty();
  f.Line("土圧の作用位置");
  f.Empty();
  f.Line("　<math>Y_P_=<box>1<over>3</box>･H</math>");
  f.Line("　<math>X_P_=B-Y_P_･tanα</math>");
  PrnBlockClose(f);
  PrnBlockOpen(f);
  f.Empty();
  f.Line("ここに、P<sub>A </sub> ：主働土圧の合力 (@/m)", {unit});
  f.Line("　　　　d<sub>  </sub> ：擁壁かかとから地山までの距離 (m)");
  f.Line("　　　　d<sub>1 </sub> ：地山の影響を無視できる距離 (m)");
  f.Line("　　　　P<sub>A0</sub> ：d=0とした場合の主働土圧の合力 (@/m)", {unit});
  f.Line("　　　　P<sub>A1</sub> ：盛土部擁壁とみなした場合の主働土圧の合力 (@/m)", {unit});
  f.Line("　　　　W<sub>  </sub> ：地表面の亀裂深さzcを考慮した土くさびの重量 (載荷重を含む) (@/m)",
         {unit});
  f.Line("　　　　ω<sub>A </sub>：主働すべり角 (度)");
  f.Line("　　　　ε<sub>  </sub>：地山が水平面となす角 (度)");
  f.Line("　　　　c<sub>  </sub> ：裏込め土の粘着力 (@/m<sup>2</sup>)", {unit});
  f.Line("　　　　φ<sub>  </sub>：裏込め土のせん断抵抗角 (度)");
  f.Line("　　　　δ<sub>  </sub>：壁面摩擦角 (度)");
  f.Line("　　　　α<sub>  </sub>：壁面が鉛直面となす角 (度)");
  f.Line("　　　　β<sub>  </sub>：盛土面が水平面となす角 (度)");
  f.Line("　　　　θ<sub>  </sub>：地震合成角 (度)　地震の影響を考慮しない場合はθ=0とする。");
  f.Line("　　　　　<sub>  </sub>  θ = tan<sup>-1</sup>k<sub>H</sub>");
  f.Line("　　　　l<sub>  </sub> ：すべり面の長さ (m)");
  f.Line("　　　　z<sub>c </sub> ：地表面の亀裂深さ (m)");
  f.Line("　　　　 <sub>  </sub> 　<math>z_c_ = <box>2c<over>γ</box>tan(45°＋φ/2)</math>");
  f.Line("　　　　γ<sub>  </sub>：裏込め土の単位体積重量 (@/m<sup>3</sup>)", {unit});
  LegendTail(f, unit);
  PrnBlockClose(f);
}

namespace {

// What a case prints beside its wedges, from its stored record.
struct OogataCaseValues {
  int16_t state;   // the state the wedges were calculated in, so c and θ are theirs
  double kh;       // its seismic coefficient
  double d;        // the distance the calculation blended with
  double eps;      // the natural ground's angle (degrees)
  double alphaIn;  // the back face the wedge acts on (degrees)
  double delta;    // the wall friction angle the wedges took (degrees)
  double thetaIn;  // the seismic angle (degrees)
};

OogataCaseValues OogataCaseValuesOf(const CDocument& doc, const WedgeCase& wc) {
  OogataCaseValues v{};
  const EpRecord& e = wc.r.Ep;
  v.state = e.state;
  v.kh = e.kh;
  v.d = e.dist;
  v.eps = CutFaceAngle(doc) * kCalcRadToDeg;
  // The block's face gradient BlkN need not be parallel to the back face the
  // wedge acts on, and the formulas below take the wedge's angle: both wedges
  // start from the same record, so either one the calculation formed has it.
  const std::shared_ptr<CKusabiRes>& k = wc.k1 ? wc.k1 : wc.k0;
  v.alphaIn = k ? k->fAlpha * kCalcRadToDeg : kNullBox;
  v.delta = k ? k->fDelta * kCalcRadToDeg : kNullBox;
  v.thetaIn = e.thetaRad * kCalcRadToDeg;
  return v;
}

void OogataInputs(PrnFile& f, const CDocument& doc, const WedgeCase& wc,
                  const OogataCaseValues& v) {
  f.Line("傾 斜 角　　地山の傾斜角　　　　　ε<sub> </sub> = ###.## (度)", {v.eps});
  f.Line("　　　　　　壁面傾斜角　　　　　　α<sub> </sub> = ###.## (度)", {v.alphaIn});
  if (v.state != 0) {
    f.Line("地震の影響　設計水平震度　　　　　k<sub>H</sub>  = ###.##", {v.kh});
    f.Line("　　　　　　地震合成角　　　　　　θ<sub> </sub> = ###.## (度)", {v.thetaIn});
  }
  f.Line("裏込め土　　内部摩擦角　　　　　　φ<sub> </sub> = ###.## (度)", {doc.Fai});
  f.Line("　　　　　　壁面摩擦角　　　　　　δ<sub> </sub> = ###.## (度)", {v.delta});
  PrnWedgeUnitWeights(f, doc, wc);
  f.Line("　　　　　　粘　着　力　　　　　　ｃ<sub> </sub> = ###.## (@/m<sup>2</sup>)",
         {doc.C(v.state), wc.unit});
}

// The natural-ground wedge's formula for weight W and slip length l.
PrintedFormula NaturalGroundFormula(const CKusabiRes& k, double W, double l) {
  return WedgePlaneFormula(
      {W, k.fKh * kCalcRadToDeg, k.fOmega * kCalcRadToDeg, k.fFai * kCalcRadToDeg, k.fC, l,
       k.fAlpha * kCalcRadToDeg, k.fDelta * kCalcRadToDeg},
      k.fPa);
}

// A natural-ground wedge the calculation could not form: that its pressure,
// named by symbol, has no value, and where the case has none either, why, in
// the calculation's words.
void NoNaturalGroundWedge(PrnFile& f, const OogataCaseValues& v, const CAntRes& r,
                          const char* symbol) {
  f.Line(std::string("　　地山の傾斜角 ε = ##.##° のすべり面では試行くさびが成立しないため、") +
             symbol + " は求まらない。",
         {v.eps});
  if (!r.Ep.formed && !r.Ep.reason.empty()) f.Line("　　@", {r.Ep.reason});
}

// The embankment's wedge, which the calculation searches at the heel too,
// where it formed none or no largest force: the line saying why, after
// `opening`. False then: the case has no earth pressure.
bool EmbankmentWedgeAtHeel(PrnFile& f, const WedgeCase& wc, const std::string& opening) {
  if (wc.k0 && KusabiNoForce(wc.K0)) {
    f.Empty();
    PrnWedgeNotFormed(f, wc.K0, opening, NoWedgeOutcome::kCaseStops);
    return false;
  }
  if (wc.k0 && !KusabiHasMaximum(wc.K0)) {
    f.Empty();
    PrnKusabiMaximum(f, wc.K0, "", opening);
    return false;
  }
  return true;
}

// The natural ground at the heel: its wedge alone. False where the case has
// no earth pressure: its lines said why.
bool OogataAtTheHeel(PrnFile& f, const WedgeCase& wc, const OogataCaseValues& v) {
  const CKusabiRes& k = wc.K1;
  f.Empty();
  if (!wc.k1) {
    NoNaturalGroundWedge(f, v, wc.r, "P<sub>A</sub>");
    return false;
  }
  f.Line("主働土圧合力は、");
  f.Empty();
  f.Line("　<math>P_A_=<box>Ｗ･secθ･sin(ε-φ+θ)-c･l･cosφ<over>cos(ε-φ-α-δ)</box></math>");
  f.Empty();
  PrnSignedFormula(f, NaturalGroundFormula(k, k.fWQ(1) + k.fWQ(0), k.fL(1) + k.fL(0)),
                   {"  　<math>="}, "　　<math>=##.## (@/m)</math>", {wc.unit});
  return EmbankmentWedgeAtHeel(f, wc, "盛土部擁壁とみなした場合は、");
}

// d is taken at the foot of the pressure face, where the wedges start; ｄ
// at the heel. Where the two differ (a block wall's footing puts the foot in
// front of the heel), how d, the natural ground apart, comes from ｄ.
void DistanceAtFaceFoot(PrnFile& f, const CDocument& doc, double d) {
  const double s = CutFaceShiftIn(d, doc.KiriD);
  if (std::fabs(s) < 0.0005) return;
  const bool front = s > 0;
  f.Line(
      std::string("土圧作用面の下端は擁壁かかとの #.### m ") + (front ? "前" : "後ろ") + "にあり、",
      {std::fabs(s)});
  f.Line(std::string("地山までの距離 d は、切土面迄の距離 ｄ ") +
         (front ? "にこれを加えて、" : "からこれを引いて、"));
  f.Empty();
  f.Line(std::string("　　d = #.###") + (front ? "＋" : "－") + "#.### = #.### (m)",
         {doc.KiriD, std::fabs(s), d});
  f.Empty();
}

// Without a d1 the blend has no distance to scale by and both wedges stand:
// the larger of them (a tie takes P_A0), or P_A1 where the wedge at the
// heel formed none, and which, as the calculation took it
// (EpRecord::backfillGoverns).
bool OogataLarger(PrnFile& f, const WedgeCase& wc) {
  const CAntRes& r = wc.r;
  const char* taken = r.Ep.backfillGoverns ? "P<sub>A1</sub>" : "P<sub>A0</sub>";
  if (!wc.k1) {
    f.Line(
        "　　d<sub>1</sub> = #.### (m) で P<sub>A0</sub> が求まらないため、P<sub>A</sub> = "
        "P<sub>A1</sub> とする。",
        {r.Ep.D1});
    PrnKusabiNoPull(f, wc.K0.fPa, "　　", "P<sub>A</sub>");
    f.Empty();
    f.Line("　　P<sub>A</sub> = ##.## (@/m)", {wc.faceThrust.Pa, wc.unit});
    return true;
  }
  f.Line(std::string("　　d<sub>1</sub> = #.### (m) のため、P<sub>A0</sub> と P<sub>A1</sub> "
                     "の大きい方をとり、P<sub>A</sub> = ") +
             taken + " とする。",
         {r.Ep.D1});
  const double pa0 = KusabiAdoptedPa(wc.K1.fPa), pa1 = KusabiAdoptedPa(wc.K0.fPa);
  PrnKusabiNoPull(f, std::max(wc.K1.fPa, wc.K0.fPa), "　　", "P<sub>A</sub>");
  f.Empty();
  f.Line(
      "　　P<sub>A</sub> = max(P<sub>A0</sub>, P<sub>A1</sub>) = max(##.##, ##.##) = ##.## (@/m)",
      {pa0, pa1, wc.faceThrust.Pa, wc.unit});
  return true;
}

// The natural ground apart, or without a d1: the blend of its wedge and the
// embankment wedge. False where the case has no earth pressure: its lines
// said why.
bool OogataApart(PrnFile& f, const CDocument& doc, const WedgeCase& wc, const OogataCaseValues& v,
                 int32_t i, const std::string& folder) {
  const CKusabiRes& K0 = wc.K0;
  const CKusabiRes& K1 = wc.K1;
  const CAntRes& r = wc.r;
  const double d = v.d;
  f.Empty();
  f.Line("d=0とした場合の主働土圧合力");
  f.Empty();
  if (!wc.k1) {
    NoNaturalGroundWedge(f, v, r, "P<sub>A0</sub>");
    // Beyond d1 the calculation took the embankment wedge alone.
    if (!r.Ep.formed) return false;
  } else {
    f.Line("　<math>P_A0_=<box>W･secθ･sin(ε-φ+θ)-c･l･cosφ<over>cos(ε-φ-α-δ)</box></math>");
    f.Empty();
    PrnSignedFormula(f, NaturalGroundFormula(K1, K1.fWQ(0), K1.fL(0)), {"　　 <math>="},
                     "　　 <math>=##.## (@/m)</math>", {wc.unit});
  }

  f.Empty();
  f.Line("盛土部擁壁とみなした場合の主働土圧合力");
  const WedgeTrials trials(doc, wc.k0, folder, "AntKusabiRes", "00", i);
  if (wc.k0 && KusabiNoForce(K0)) {
    f.Empty();
    PrnWedgeNotFormed(f, K0, "", NoWedgeOutcome::kCaseStops);
    return false;
  }
  f.Empty();
  if (!wc.k0 || KusabiHasMaximum(K0)) {
    f.Line("　主働すべり角ωAを変化させ、盛土部擁壁と見なした場合の最大主働土圧合力は下表の通り。");
    f.Empty();
    trials.Print(f, "ω<SUB>A</SUB>|ｌ|Ｗ|P<SUB>A1</SUB>", WedgeTrials::Picture::kFigure);
    f.Empty();
  }
  const bool most = PrnKusabiMaximum(
      f, K0, "従って、盛土部擁壁とみなした場合の最大主働土圧合力はω<sub>A</sub>=#.###°の時となる。",
      "");
  // A search without a largest force: the line above said why.
  if (!most) return false;
  f.Empty();
  f.Line("　　P<sub>A1</sub>=##.## (@/m)", {K0.fPa, wc.unit});
  f.Empty();
  f.Line("地山の影響を無視できる距離d<sub>1</sub>は、ω<sub>A</sub>=#.###°より、",
         {K0.fOmega * kCalcRadToDeg});
  f.Empty();
  f.Line("　　<math>d_1_=#.### (m)</math>", {r.Ep.D1});
  f.Empty();
  DistanceAtFaceFoot(f, doc, d);
  // The blend takes a wedge that pulls as 0, as the calculation does.
  if (r.Ep.blended) {
    PrnKusabiNoPull(f, K0.fPa, "　　", "P<sub>A1</sub>");
    PrnKusabiNoPull(f, K1.fPa, "　　", "P<sub>A0</sub>");
    if (KusabiPulls(K0.fPa) || KusabiPulls(K1.fPa)) f.Empty();
  }
  f.Line("以上より、主働土圧合力は、");
  f.Empty();
  // The natural ground at d1 or further: the rule takes the embankment
  // wedge alone; without a d1 the blend has no distance to scale by and
  // takes the larger of the two. The blend's formula, which its numbers
  // would not give, is not printed.
  const bool taken = !r.Ep.blended && IsReportNumber(wc.faceThrust.Pa) && IsReportNumber(r.Ep.D1);
  if (taken && r.Ep.D1 == 0) return OogataLarger(f, wc);
  if (!wc.k1 || (taken && d >= r.Ep.D1)) {
    if (!wc.k1) {
      f.Line("　　d = #.### (m) ≧ d<sub>1</sub> のため、P<sub>A0</sub> によらず、", {d});
    } else {
      f.Line(
          "　　d = #.### (m) ≧ d<sub>1</sub> = #.### (m) のため、地山の影響を無視でき、"
          "P<sub>A</sub> = P<sub>A1</sub> とする。",
          {d, r.Ep.D1});
    }
    PrnKusabiNoPull(f, K0.fPa, "　　", "P<sub>A</sub>");
    f.Empty();
    f.Line("　　P<sub>A</sub> = ##.## (@/m)", {wc.faceThrust.Pa, wc.unit});
    return true;
  }
  f.Line("　<math>P_A_=<sqrt>1-{(d-d_1_)/d_1_}^2^</sqrt>(P_A1_-P_A0_)+P_A0_</math>");
  f.Empty();
  // A case not worked out has no numbers to set in.
  if (r.Ep.blended) {
    const double pa1 = KusabiAdoptedPa(K0.fPa), pa0 = KusabiAdoptedPa(K1.fPa);
    PrnSignedLine(f,
                  "　  <math>=<sqrt>1-{(#.###-#.###)/#.###}^2^</sqrt>×(##.##-##.##)+##.##</math>",
                  {d, r.Ep.D1, r.Ep.D1, pa1, pa0, pa0});
    f.Empty();
  }
  f.Line("　  <math>=##.## (@/m)</math>", {wc.faceThrust.Pa, wc.unit});
  return true;
}

}  // namespace

void PrnDoatsuKusabiOogataCase(PrnFile& f, const CDocument& doc, int32_t i,
                               const std::string& folder) {
  const WedgeCase wc(doc, 0, i);
  const bool horizontal = CaseEpChoice(doc, 0, i).horizontal;
  const OogataCaseValues v = OogataCaseValuesOf(doc, wc);

  PrnWedgeCaseOpen(f, doc, i, WedgeCaseHeading::kByWallType);
  // The embankment's wedge, stored whenever the wedges were worked out, lets
  // the lines below say why the natural ground's has no force.
  if (!wc.k0 && WedgeCaseUnexplained(wc)) return PrnWedgeCaseUnexplained(f, wc.r);
  OogataInputs(f, doc, wc, v);
  const bool formed =
      BothWedgesShown(wc.r) ? OogataApart(f, doc, wc, v, i, folder) : OogataAtTheHeel(f, wc, v);
  if (!formed) return PrnBlockClose(f);
  f.Empty();
  f.Line("P<sub>A</sub>の鉛直及び水平分力P<sub>AV</sub>,P<sub>AH</sub>は、");
  f.Empty();
  const double a = v.alphaIn, dl = v.delta;
  if (horizontal) {
    f.Line("　　P<sub>AV</sub> = 0.00 (@/m)", {wc.unit});
    f.Line("　　P<sub>AH</sub> = P<sub>A</sub> = ##.## (@/m)", {wc.faceThrust.Pa, wc.unit});
  } else {
    const EpThrust& t = wc.faceThrust;
    const ThrustComponents c = ThrustComponentsOf(t.Pa, a, dl, t.Pav, t.Pah);
    f.Line("　　P<sub>AV</sub> = P<sub>A</sub>･sin(α＋δ) = " + c.vertical.Text(c.added) + " = " +
               c.vertical.ResultMask() + " (@/m)",
           c.vertical.Values({wc.unit}));
    f.Line("　　P<sub>AH</sub> = P<sub>A</sub>･cos(α＋δ) = " + c.horizontal.Text(c.added) + " = " +
               c.horizontal.ResultMask() + " (@/m)",
           c.horizontal.Values({wc.unit}));
  }
  PrnWedgePointOfAction(f, doc, wc.r, v.alphaIn, "　");
  PrnBlockClose(f);
}

}  // namespace norva
