/*
 * Shared pieces of the trial-wedge earth-pressure report. They decide how each load case's
 * cut-face wedges are compared with the backfill plane, gather a case's stored result into a
 * WedgeCase, and pick the force a case reports. They also print the method text, two-block
 * formulas, unit weights, thrust components, point of action, heel and carry comparisons, and the
 * lines for cases or wedges that did not form. Results come from doc.AntRes(part, i), which may be
 * empty, and every reader here tests for that first. Most printers write into a block opened by
 * PrnWedgeCaseOpen or PrnDoatsuMethodOpen; some close and reopen it, so a block is still open when
 * they return.
 */
#include "report/earth_pressure/wedge_case.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "calc/earth_pressure/doatsu.h"
#include "calc/earth_pressure/kusabi.h"
#include "document/angles.h"
#include "document/cut_face.h"
#include "document/document.h"
#include "document/load_case.h"
#include "document/names.h"
#include "document/nulls.h"
#include "document/printed_relation.h"
#include "document/report_format.h"
#include "report/driver/prn_file.h"
#include "report/earth_pressure/prn_kusabi.h"
#include "report/earth_pressure/wedge_legend.h"
#include "report/formula/formula_digits.h"
#include "report/formula/printed_formula.h"
#include "report/formula/thrust_components.h"
#include "report/stability/stability_markup.h"
#include "text/markup_text.h"

namespace norva {

namespace {

// Lets a possibly empty wedge pointer be read by reference, falling back to the caller's empty
// record instead of dereferencing null.
const CKusabiRes& Or(const std::shared_ptr<CKusabiRes>& k, const CKusabiRes& none) {
  return k ? *k : none;
}

// Whether the cut face the run placed the wedges of case i against stands
// apart from the heel; empty where it placed none.
std::optional<bool> StoredCutFaceApart(const CDocument& doc, int part, int32_t i) {
  const std::shared_ptr<CAntRes> r = doc.AntRes(part, i);
  return r ? r->Ep.cutFaceApart : std::nullopt;
}

// Maps the two flags onto the four variants; for example compare=false and apart=true gives
// kApartCutFaceOnly.
KiriVariant VariantOf(bool compare, bool apart) {
  if (apart) return compare ? KiriVariant::kApartCompare : KiriVariant::kApartCutFaceOnly;
  return compare ? KiriVariant::kHeelCompare : KiriVariant::kHeelCutFaceOnly;
}

bool Apart(KiriVariant v) {
  return v == KiriVariant::kApartCompare || v == KiriVariant::kApartCutFaceOnly;
}

}  // namespace

// Compare mode is whole-method, set when KiriDoatsu is 0. The first case that stored an apart flag
// decides the side for every case; the caller's apart is used only when no case stored one.
KiriVariant KiriMethodVariantFor(const CDocument& doc, int part, bool apart) {
  const bool compare = doc.KiriDoatsu == 0;
  for (int32_t i = 0; i < doc.nCase(); ++i) {
    if (const std::optional<bool> a = StoredCutFaceApart(doc, part, i))
      return VariantOf(compare, *a);
  }
  return VariantOf(compare, apart);
}

// False when the case has no stored result.
bool KiriCaseTakesBackfill(const CDocument& doc, int part, int32_t i) {
  const std::shared_ptr<CAntRes> r = doc.AntRes(part, i);
  return r && KiriCaseTakesBackfill(doc, *r);
}

// Never true in compare mode (KiriDoatsu 0), because there the backfill plane is always weighed
// anyway. Otherwise it is the run's backfillGoverns flag, unless the first wedge records that no
// plane reaches the cut face.
bool KiriCaseTakesBackfill(const CDocument& doc, const CAntRes& r) {
  if (doc.KiriDoatsu == 0) return false;
  const std::shared_ptr<CKusabiRes> k0 = r.Kusabi(0);
  // Where no plane reaches the cut face its own form says why.
  if (k0 && KusabiCutFaceBeyondReach(*k0)) return false;
  return r.Ep.backfillGoverns;
}

// A case compares when the method does, or when the backfill governs it alone. Its own stored
// apart flag wins, and the method-wide variant supplies one when it has none.
KiriVariant KiriCaseVariantFor(const CDocument& doc, int part, int32_t i, bool apart) {
  const std::optional<bool> a = StoredCutFaceApart(doc, part, i);
  const bool compare = doc.KiriDoatsu == 0 || KiriCaseTakesBackfill(doc, part, i);
  return VariantOf(compare, a ? *a : Apart(KiriMethodVariantFor(doc, part, apart)));
}

// Two wordings: where the cut face stands apart, the limiting angle is the first wedge's fMaxOmg;
// otherwise it is the cut-face angle ε converted to degrees. Each ##.## takes its single value.
ReportSentence BackfillTakenSentence(const CDocument& doc, const CKusabiRes* k0) {
  const std::string taken =
      "裏込め土内部のすべり面であり、切土面での土圧と比較し大きい方の土圧を主働土圧とする。";
  if (k0 && CutFaceApart(k0->fDist)) {
    return {
        "切土面の上端へのすべり角 ##.##° より急なすべり面は、地表面より下で切土面に"
        "達しない" +
            taken,
        {k0->fMaxOmg}};
  }
  return {"切土面の傾斜角 ε = ##.##° より急なすべり面は、切土面に達しない" + taken,
          {CutFaceAngle(doc) * kCalcRadToDeg}};
}

// Leaves a blank line before the sentence so it stands as its own paragraph.
void PrnBackfillTakenUnderCutFace(PrnFile& f, const CDocument& doc, const CKusabiRes* k0,
                                  const std::string& indent) {
  const ReportSentence s = BackfillTakenSentence(doc, k0);
  f.Empty();
  f.Line(indent + s.templ, s.values);
}

// A case with no stored result binds r to noResult_, and a missing wedge binds K0 or K1 to none_,
// so members can be read without null checks. alpha and delta come from K0 in degrees.
WedgeCase::WedgeCase(const CDocument& doc, int part, int32_t i)
    : stored(doc.AntRes(part, i)),
      r(stored ? *stored : noResult_),
      faceThrust(r.FaceThrust()),
      k0(r.Kusabi(0)),
      k1(r.Kusabi(1)),
      K0(Or(k0, none_)),
      K1(Or(k1, none_)),
      unit(kForceUnit),
      alpha(K0.fAlpha * kCalcRadToDeg),
      delta(K0.fDelta * kCalcRadToDeg) {}

// The graph is drawn at construction; drawn_ is true only when a wedge exists and the drawing call
// returned nonzero.
WedgeTrials::WedgeTrials(const CDocument& doc, std::shared_ptr<CKusabiRes> wedge,
                         const std::string& folder, std::string_view stem, std::string_view pair,
                         int32_t i)
    : doc_(doc), wedge_(std::move(wedge)), path_(PrnKusabiGraphPath(folder, stem, pair, i)) {
  drawn_ = wedge_ && PrnKusabiGraph(doc_, *wedge_, path_) != 0;
}

// The picture goes in only when it was drawn, at size 50, as an image or a figure. The table is
// printed in every case, even with a null wedge.
void WedgeTrials::Print(PrnFile& f, const std::string& labels, Picture picture) const {
  if (drawn_) {
    if (picture == Picture::kImage) {
      PrnImage(f, path_, 50);
    } else {
      PrnFigure(f, path_, 50);
    }
  }
  PrnKusabiTable(f, doc_, wedge_.get(), labels);
}

// Chooses the found force: k0's when the backfill is not carried, k1's when the backfill is but
// the cut face is not, otherwise the larger. For example, pa1=12.3 and pa2=15.0 with both carried
// gives 15.0. When that force does not pull, the adopted value is returned instead.
double CarriedWedgesForce(const CKusabiRes& k1, const CKusabiRes& k0, bool backfill, bool cutFace,
                          double adopted) {
  const double pa1 = PrnKusabiFound(k1), pa2 = PrnKusabiFound(k0);
  const double found = !backfill ? pa2 : !cutFace ? pa1 : std::max(pa1, pa2);
  return KusabiPulls(found) ? found : adopted;
}

// A positive face thrust is reported as it stands. Otherwise the case takes the larger fPa of its
// wedges; for example 20 and 25 give 25. Absent wedges, uncalculated records and wedges that
// formed no wedge are skipped, and empty is returned when none remain.
std::optional<double> WedgeCaseForce(const WedgeCase& wc) {
  if (wc.faceThrust.Pa > 0) return wc.faceThrust.Pa;
  std::optional<double> most;
  for (const std::shared_ptr<CKusabiRes>& k : {wc.k0, wc.k1}) {
    // A search without a largest force leaves the case none.
    if (k && !KusabiHasMaximum(*k)) return std::nullopt;
    // A record never calculated holds no strip-load count; one that formed
    // no wedge no force.
    if (!k || k->Nq() < 0 || KusabiNoForce(*k)) continue;
    most = most ? std::max(*most, k->fPa) : k->fPa;
  }
  return most;
}

bool WedgeHasTrials(const std::shared_ptr<CKusabiRes>& k) { return PrnKusabiTableShown(k.get()); }

// Upper and single walls are always reached. A lower wall is reached only when the upper wall
// (part 0) of the same case has a printable governing thrust.
bool WedgeCaseReached(const CDocument& doc, int part, int32_t i) {
  if (!IsLowerWall(doc.Wall(), part)) return true;
  const std::shared_ptr<CAntRes> upper = doc.AntRes(0, i);
  // The run marks an upper wall it could not calculate, and then leaves the
  // lower wall alone.
  return upper && IsReportNumber(upper->GoverningThrust().Pa);
}

// Closes the block its case opened, so nothing else follows for this case.
void PrnWedgeCaseNotReached(PrnFile& f) {
  f.Line("上部擁壁の土圧が求まらないため、下部擁壁の土圧は計算していない。");
  PrnBlockClose(f);
}

// True only for a case with no formed face, no printable face thrust, and no wedge whose own state
// (no force, no maximum) already explains the result. Those cases print through their own paths.
bool WedgeCaseUnexplained(const WedgeCase& wc) {
  // The run marks a case it could not calculate; one without a face and
  // without a pressure is the ground's that does not reach the face.
  if (wc.r.Ep.formed || IsReportNumber(wc.faceThrust.Pa)) return false;
  for (const std::shared_ptr<CKusabiRes>& k : {wc.k0, wc.k1}) {
    if (k && (KusabiNoForce(*k) || !KusabiHasMaximum(*k))) return false;
  }
  return true;
}

// Closes the case's block, like the not-reached path.
void PrnWedgeCaseUnexplained(PrnFile& f, const CAntRes& r) {
  f.Line("この荷重ケースの土圧は計算できない。");
  // The calculation's own words, as its message gave them.
  if (!r.Ep.reason.empty()) f.Line("@", {r.Ep.reason});
  PrnBlockClose(f);
}

// The return after the switch covers values outside the listed kinds and gives them the block
// prefix.
const char* PrnWedgeFigurePrefix(WallKind wall) {
  switch (wall) {
    case WallKind::kGravity:
      return "JYU";
    case WallKind::kLeaning:
      return "MOTARE";
    case WallKind::kBlockMasonry:
    case WallKind::kMixed:
      return "BLOCK";
  }
  return "BLOCK";
}

// Starts a new page and opens a block that the caller must close. The sentence names the method
// under the level-3 heading.
void PrnDoatsuMethodOpen(PrnFile& f, const CDocument& doc, std::string_view sentence) {
  PrnPageBreak(f);
  PrnBlockOpen(f);
  f.Empty();
  PrnHeading(f, doc, 2, "土　圧");
  PrnHeading(f, doc, 3, "計算方法");
  f.Line(sentence);
}

void PrnWedgeMethodOpen(PrnFile& f, const CDocument& doc) {
  PrnDoatsuMethodOpen(f, doc, "土圧は試行くさび法により算出する。");
}

// The submerged weight is listed only when the first wedge has a water level above 0.
void PrnWedgeUnitWeights(PrnFile& f, const CDocument& doc, const WedgeCase& wc) {
  f.Line("　　　　　　湿 潤 重 量　 　　　　γ<sub> </sub> = ###.## (@/m<sup>3</sup>)",
         {doc.Gamb, wc.unit});
  if (wc.K0.fWlvl > 0) {
    f.Line("　　　　　　水 中 重 量　 　　　　γ'<sub> </sub>= ###.## (@/m<sup>3</sup>)",
           {doc.Gambd, wc.unit});
  }
}

// pav and pah are templates that hold each component's plain formula text. Where that text is
// found, it is replaced by the variant carrying c.added; a template without it is printed
// unchanged.
void PrnWedgeComponents(PrnFile& f, const WedgeCase& wc, const char* pav, const char* pah,
                        double pa) {
  const ThrustComponents c =
      ThrustComponentsOf(pa, wc.alpha, wc.delta, wc.faceThrust.Pav, wc.faceThrust.Pah);
  // Each template holds its formula as the thrust's own prints it.
  for (const auto& [line, x] : {std::pair{pav, &c.vertical}, std::pair{pah, &c.horizontal}}) {
    // Only the first occurrence is replaced.
    std::string text = line;
    const std::string own = x->Text();
    const size_t at = text.find(own);
    if (at != std::string::npos) text.replace(at, own.size(), x->Text(c.added));
    f.Line(text, x->Values({wc.unit}));
  }
}

// Returns kNullBox unless the face formed and both action coordinates are set; otherwise B is the
// face's x0 measured from the toe.
double PrnWedgeFaceB(const CAntRes& r) {
  const EpThrust& P = r.FaceThrust();
  if (!r.Ep.formed || IsNullValue(P.Pax) || IsNullValue(P.Pay)) return kNullBox;
  return r.Ep.x0 - r.Ep.toeX;
}

void PrnWedgePointOfAction(PrnFile& f, const CDocument& doc, const CAntRes& r, double alphaDeg,
                           const std::string& indent) {
  f.Empty();
  f.Line("土圧の作用位置X<sub>P</sub>,Y<sub>P</sub>は、");
  f.Empty();
  // The upper wall of a mixed wall is checked on its own base: the stored
  // toe is its front, as its stability sums take it.
  const bool upper = IsMixed(doc.Wall());
  // A case whose wedge placed no pressure on a face has no point to print.
  const EpThrust& P = r.FaceThrust();
  const bool placed = r.Ep.formed && !IsNullValue(P.Pay);
  // Both coordinates are measured from the stored toe. Xp needs Pax as well as Pay, so it can be
  // null while Yp is not.
  const double Yp = placed ? P.Pay - r.Ep.toeY : kNullBox;
  const double Xp = placed && !IsNullValue(P.Pax) ? P.Pax - r.Ep.toeX : kNullBox;
  const double H = placed ? r.Ep.H : kNullBox;
  const double B = PrnWedgeFaceB(r);
  // An unplaced case prints the null placeholders without the formulas, which would have no
  // numbers to show.
  if (!placed) {
    f.Line(indent + "<math>Y_P_=#.### (m)</math>", {Yp});
    f.Line(indent + "<math>X_P_=#.### (m)</math>", {Xp});
  } else {
    f.Line(indent + "<math>Y_P_=<box>1<over>3</box>･H=<box>1<over>3</box>×#.###=#.### (m)</math>",
           {H, Yp});
    PrnSignedFormulaLine(f, PointFormula(B, Yp, alphaDeg, Xp),
                         indent + "<math>X_P_=B-Y_P_･tanα=", " (m)</math>");
  }
  if (upper) {
    f.Empty();
    f.Line(
        "　X<sub>P</sub>,Y<sub>P</sub>は上部擁壁の底面(背面下端を通る水平面)の前面位置からの距離"
        "を示す。");
  }
}

// Opens the case's block, which the caller closes. The numbered heading shows i + 1, so case 0
// reads as 1. A missing case prints an empty name.
void PrnWedgeCaseOpen(PrnFile& f, const CDocument& doc, int32_t i, WedgeCaseHeading heading) {
  PrnBlockOpen(f);
  f.Empty();
  if (heading == WedgeCaseHeading::kByWallType) {
    PrnCaseHeadingFixed(f, doc, i);
  } else {
    f.Line("<H3>荷重ケース.# － @時</H3>",
           {i + 1, MarkupText(doc.pCase(i) ? doc.pCase(i)->CaseName : "")});
  }
  PrnQuakeNote(f, doc, i);
  f.Empty();
}

namespace {

// How the line of a wedge that did not form begins, by NoWedgeOutcome: the
// case's own reason, or which of the compared wedges did not form.
std::string NoWedgeOpening(NoWedgeOutcome outcome) {
  switch (outcome) {
    case NoWedgeOutcome::kCaseStops:
      return kEpReasonNoWedge;
    case NoWedgeOutcome::kCutFaceWedge:
      return "切土面での試行くさびは成立しません。";
    case NoWedgeOutcome::kBackfillWedge:
      return "裏込め土内部のすべり面での試行くさびは成立しません。";
  }
  return kEpReasonNoWedge;
}

}  // namespace

// Prints nothing when the record gives no cause. The cause text is appended to the opening that
// names which wedge did not form.
void PrnWedgeNotFormed(PrnFile& f, const CKusabiRes& k, const std::string& indent,
                       NoWedgeOutcome outcome) {
  const std::optional<KusabiNoWedgeCause> c = KusabiNoWedgeCauseOf(k);
  if (!c) return;
  // The calculation's own words, as the case's message gives them.
  f.Line(indent + "@", {NoWedgeOpening(outcome) + KusabiNoWedgeCauseText(*c)});
}

// The interface friction δ1 enters the formulas only when the document takes a positive value. The
// three helpers below each print nothing otherwise.
bool PrnInterfaceFrictionShown(const CDocument& doc) { return doc.KiriDltTaken() > 0; }

std::string PrnInterfaceFrictionTerm(const CDocument& doc, const std::string& minus) {
  return PrnInterfaceFrictionShown(doc) ? minus + "δ_1_" : "";
}

void PrnInterfaceFrictionValue(PrnFile& f, const CDocument& doc, const std::string& text) {
  if (PrnInterfaceFrictionShown(doc)) f.Line(text, {doc.KiriDltTaken()});
}

void PrnInterfaceFrictionLegend(PrnFile& f, const CDocument& doc) {
  if (PrnInterfaceFrictionShown(doc)) PrnWedgeLegend(f, {WedgeSymbol::kDelta1});
}

// s supplies the minus and plus strings so one template serves both sign conventions. A lower wall
// adds the upper wall's thrust term P1 with α1 and measures from α2 instead of α. δ1 appears only
// when it is taken.
void PrnTwoBlockFormula(PrnFile& f, const CDocument& doc, const std::string& indent,
                        const std::string& pa, const std::string& omega, FormulaSigns s,
                        bool lowerWall) {
  const std::string m = s.minus, p = s.plus;
  const std::string delta1 = PrnInterfaceFrictionTerm(doc, m);
  const std::string upper =
      lowerWall ? m + "P_1_･cos(" + omega + m + "φ" + m + "δ" + m + "α_1_)" : "";
  f.Line(indent + "<math>" + pa + "=<box>Z" + upper + "<over>cos(" + omega + m + "φ" + m + "δ" + m +
         (lowerWall ? "α_2_" : "α") + ")</box></math>");
  f.Line(indent + "<math>Z=<box>{<left>W_1_" + p + "W_2_<box>sin(ε" + m + "δ'" + p + "θ)･cos(" +
         omega + m + "φ" + delta1 + ")<over>sin(" + omega + m + "φ" + p + "θ)･cos(ε" + m + "δ'" +
         delta1 + ")</box><right>}</box>･secθ･sin(" + omega + m + "φ" + p + "θ)</math>");
  f.Line("　　　　　　　　　　<math>" + m + "c･l･cosφ" + m + "c'･l'･cosδ'<box>cos(" + omega + m +
         "φ" + delta1 + ")<over>cos(ε" + m + "δ'" + delta1 + ")</box></math>");
}

// Repeats the two-block formula indented, after the sentence that sets the heel case beside it.
void PrnHeelTwoBlockFormula(PrnFile& f, const CDocument& doc, const std::string& symbol,
                            const std::string& pa, const std::string& omega, FormulaSigns s,
                            bool lowerWall) {
  f.Line("　切土面が擁壁かかとを通るため、" + symbol +
         " は、上式と、かかとから切土面に達するすべり面の長さ l を 0 とした次式の大きい方とする。");
  PrnTwoBlockFormula(f, doc, "　　", pa, omega, s, lowerWall);
}

// Empty unless both wedges exist and exactly one of them is split at the heel. The one split at
// the heel becomes parts and the other becomes along; for example, k0 at the heel gives {other,
// k0}.
HeelWedges HeelWedgesOf(const std::shared_ptr<CKusabiRes>& k0,
                        const std::shared_ptr<CKusabiRes>& other) {
  if (!k0 || !other || k0->twoPartsAtHeel == other->twoPartsAtHeel) return {};
  return k0->twoPartsAtHeel ? HeelWedges{other, k0} : HeelWedges{k0, other};
}

void PrnHeelPartsLead(PrnFile& f, const std::string& indent, PressureFaceStart start) {
  f.Line(indent + PressureFaceStartShortName(start) + "から切土面に達するすべり面（切土面が" +
         PressureFaceStartName(start) + "を通るため、その長さ l は 0）、");
}

// Prints nothing unless both wedges are set. The max line needs both to have formed, and the
// closing line needs at least one. k0's twoPartsAtHeel names the plane that decided.
void PrnHeelLarger(PrnFile& f, const HeelWedges& h, const CKusabiRes& k0, const std::string& symbol,
                   const std::string& indent, const std::string& what, PressureFaceStart start) {
  if (!h.Both()) return;
  const bool along = !KusabiNoForce(*h.along), parts = !KusabiNoForce(*h.parts);
  if (along && parts) {
    f.Line(indent + symbol + " = max(##.##, ##.##) = ##.## (@/m)",
           {PrnKusabiFound(*h.along), PrnKusabiFound(*h.parts), PrnKusabiFound(k0), kForceUnit});
  }
  if (!along && !parts) return;
  f.Line(indent + what + "は、" +
         (k0.twoPartsAtHeel
              ? std::string(PressureFaceStartShortName(start)) + "から切土面に達するすべり面"
              : std::string("切土面に沿うすべり面")) +
         "で決まる。");
}

// h must hold both wedges, since both are dereferenced. The along plane prints in its own block,
// which is then closed and a new one opened for the heel plane. An endless result from parts stops
// before the comparison. Otherwise the result reports whether k0 formed a force.
WedgeShown PrnHeelWedges(PrnFile& f, const HeelWedges& h, const CKusabiRes& k0,
                         const HeelWedgesForm& form,
                         const std::function<void(const CKusabiRes&)>& plane,
                         const std::function<WedgeShown(const CKusabiRes&)>& parts) {
  f.Line(form.indent + form.what + "は、切土面に沿うすべり面と、" +
         PressureFaceStartShortName(form.start) + "から切土面に達するすべり面の大きい方とする。");
  f.Empty();
  f.Line(form.indent + "切土面に沿うすべり面、");
  if (KusabiNoForce(*h.along)) {
    PrnWedgeNotFormed(f, *h.along, form.indent, NoWedgeOutcome::kCutFaceWedge);
  } else {
    plane(*h.along);
  }
  PrnBlockClose(f);
  PrnBlockOpen(f);
  f.Empty();
  PrnHeelPartsLead(f, form.indent, form.start);
  const WedgeShown b = parts(*h.parts);
  if (b == WedgeShown::kEndless) return b;
  f.Empty();
  PrnHeelLarger(f, h, k0, form.symbol, "　　", form.what, form.start);
  return KusabiNoForce(k0) ? WedgeShown::kNone : WedgeShown::kForce;
}

PressureFaceStart PrnPressureFaceStart(const HeelCarry& c) {
  return PressureFaceStartOf(c.startAtHeel);
}

namespace {

// Where the carry's curve comes from: the large-block guideline's blend of
// its two wedges by the natural ground's distance, which the carry takes
// whatever guideline the wall is designed to.
std::string CarryCurveSource() {
  return SisinName(Guideline::kLargeBlock) + "の地山の影響の式を適用基準によらず用いて";
}

bool AnyCaseCarries(const CDocument& doc, int part) {
  for (int32_t i = 0; i < doc.nCase(); ++i) {
    const std::shared_ptr<CAntRes> r = doc.AntRes(part, i);
    if (r && r->Ep.carry) return true;
  }
  return false;
}

}  // namespace

// Prints the compression conditions E, N1 and N2 that a cut-face wedge must meet. The carry
// formula and its d and d1 legend follow only when some case of this part carries. The block is
// opened and closed here.
void PrnCutFaceStandingMethod(PrnFile& f, const CDocument& doc, int part) {
  const bool lower = IsLowerWall(doc.Wall(), part);
  const std::string dk = PrnInterfaceFrictionTerm(doc, "-");
  // Without the interface friction the angle stands alone, as in the lines above.
  auto sine = [&dk](const char* angle) {
    return dk.empty() ? "sin" + std::string(angle) : "sin(" + std::string(angle) + dk + ")";
  };
  PrnBlockOpen(f);
  f.Empty();
  f.Line(
      "切土面に達するすべり面の試行くさびは、すべり面の上の土塊 W<sub>1</sub> と切土面の上の土塊 "
      "W<sub>2</sub> の各面（すべり面、切土面、両土塊の接触面）に圧縮力が働くものに限る。");
  f.Empty();
  f.Line("　　<math>E=<box>W_2_･secθ･sin(ε-δ'+θ)-c'･l'･cosδ'<over>cos(ε-δ'" + dk +
         ")</box>≧0</math>");
  f.Line("　　<math>N_1_=W_1_･(cosω-k_H_･sinω)-E･" + sine("ω") + "+P_A_･sin(ω-" +
         (lower ? "α_2_" : "α") + "-δ)" + (lower ? "+P_1_･sin(ω-α_1_-δ)" : "") + "≧0</math>");
  f.Line("　　<math>N_2_=W_2_･(cosε-k_H_･sinε)+E･" + sine("ε") + "≧0</math>");
  f.Empty();
  f.Line("ここに、E<sub>  </sub>  ：両土塊の接触面に働く力 (@/m)", {kForceUnit});
  f.Line("　　　　N<sub>1</sub>，N<sub>2</sub>：すべり面、切土面に働く垂直力 (@/m)", {kForceUnit});
  f.Line("　　　　k<sub>H</sub>  ：設計水平震度　地震の影響を考慮しない場合は0とする。");
  if (AnyCaseCarries(doc, part)) {
    f.Empty();
    f.Line(
        "切土面が土圧作用面の下端の近く（d < d<sub>1</sub>）にあり、切土面が下端を通る場合の"
        "土圧 P<sub>A0</sub> が切土面の位置での土圧 P<sub>A</sub>' より大きい場合は、" +
        CarryCurveSource() + "、P<sub>A0</sub> を次式で引き継ぐ。");
    f.Empty();
    f.Line("　　<math>P_A_=<sqrt>1-{(d-d_1_)/d_1_}^2^</sqrt>(P_A_'-P_A0_)+P_A0_</math>");
    f.Empty();
    f.Line("ここに、d<sub>  </sub>  ：土圧作用面の下端から切土面までの水平距離 (m)");
    f.Line("　　　　d<sub>1</sub>  ：下端を通る切土面が地表面と交わるまでの水平距離 (m)");
  }
  PrnBlockClose(f);
}

// One integer digit, with the carry's own number of decimals for d.
std::string HeelCarryDistanceMask(const HeelCarry& c) { return DigitMask(1, c.dDecimals); }

// The first sentence states d against d1. The second says why P_A0 is carried; it has no values.
std::vector<ReportSentence> HeelCarryLeadSentences(PressureFaceStart at, const HeelCarry& c) {
  const std::string start = PressureFaceStartName(at);
  return {
      {"切土面は" + start + "から d = " + HeelCarryDistanceMask(c) + " (m) にあり、" + start +
           "を通る切土面が地表面と交わるまでの水平距離 d<sub>1</sub> = #.### (m) より近い。",
       {c.d, c.faceTopDistance}},
      {start + "に近い切土面の上の土は、その間のわずかな裏込め土では支えられず、切土面が" + start +
           "を通る場合と同じくすべるものとし、その土圧 P<sub>A0</sub> が P<sub>A</sub>' "
           "より大きいため、" +
           CarryCurveSource() + " d<sub>1</sub> まで引き継ぐ。",
       {}}};
}

void PrnHeelCarryLead(PrnFile& f, PressureFaceStart start, const HeelCarry& c,
                      const std::string& indent) {
  for (const ReportSentence& s : HeelCarryLeadSentences(start, c))
    f.Line(indent + s.templ, s.values);
}

// Worked blend: d=0.5, d1=2.0, P_A'=30, P_A0=40 gives √(1−0.5625)=0.661, times −10, plus 40 =
// 33.39. At d=0 the result is P_A0, and at d=d1 it is P_A'. The value list follows the masks in
// order: d, d1 twice, P_A', and P_A0 twice.
void PrnHeelCarryBlend(PrnFile& f, const HeelCarry& c, const std::string& indent,
                       const std::string& lhs) {
  f.Empty();
  f.Line("以上より、主働土圧合力は、");
  f.Empty();
  f.Line(indent + "<math>" + lhs + "=<sqrt>1-{(d-d_1_)/d_1_}^2^</sqrt>(P_A_'-P_A0_)+P_A0_</math>");
  f.Empty();
  const std::string dMask = HeelCarryDistanceMask(c);
  const std::string numbers = "<sqrt>1-{(" + dMask + "-#.###)/#.###}^2^</sqrt>×(##.##-##.##)+##.##";
  PrnSignedLine(f, indent + "  <math>=" + numbers + "</math>",
                {c.d, c.faceTopDistance, c.faceTopDistance, c.PaWedges, c.PaHeel, c.PaHeel});
  f.Empty();
  // The thrusts print as their own lines did: where those digits cannot give
  // the blend, the line says why.
  const PrintedFormula blend(
      numbers, {c.d, c.faceTopDistance, c.faceTopDistance, c.PaWedges, c.PaHeel, c.PaHeel},
      {c.Pa, "##.##"});
  f.Line(indent + "  <math>=##.## (@/m)</math>" + CannotShowNote(blend, {}), {c.Pa, kForceUnit});
}

// Closes the caller's block and prints the lead in a new one. When heel fails it returns false and
// leaves that block open for the caller. Otherwise it starts another block for the blend and
// returns true.
bool PrnHeelCarry(PrnFile& f, PressureFaceStart start, const HeelCarry& c,
                  const std::string& blendIndent, const std::string& lhs,
                  const std::function<bool()>& heel) {
  PrnBlockClose(f);
  PrnBlockOpen(f);
  f.Empty();
  PrnHeelCarryLead(f, start, c, "");
  if (!heel()) return false;
  PrnBlockClose(f);
  PrnBlockOpen(f);
  PrnHeelCarryBlend(f, c, blendIndent, lhs);
  return true;
}

// The stored reason begins with the case's no-wedge opening. For a compared wedge that prefix is
// swapped for the one naming the wedge; a text without the prefix is printed as stored.
void PrnCutFaceNoTop(PrnFile& f, const std::string& indent, NoWedgeOutcome outcome) {
  std::string text = kEpReasonCutFaceNoTop;
  // The reason opens as the case's does; a compared wedge says which it is.
  const std::string opening = kEpReasonNoWedge;
  if (outcome != NoWedgeOutcome::kCaseStops && text.compare(0, opening.size(), opening) == 0) {
    text = NoWedgeOpening(outcome) + text.substr(opening.size());
  }
  f.Line(indent + "@", {text});
}

}  // namespace norva
