#include "screens/rules/results/antei_res_pages.h"

#include <algorithm>
#include <cmath>

#include "calc/earth_pressure/doatsu.h"
#include "calc/stability/bearing.h"
#include "calc/stability/check_verdict.h"
#include "calc/stability/stability_checks.h"
#include "calc/stability/stability_status.h"
#include "calc/stability/verdicts.h"
#include "document/angles.h"
#include "document/ant_res.h"
#include "document/breadth_limit.h"
#include "document/document.h"
#include "document/kusabi_res.h"
#include "document/load_case.h"
#include "document/outline.h"
#include "document/printed_relation.h"
#include "document/report_format.h"
#include "document/wall_rules.h"
#include "report/earth_pressure/wedge_case.h"
#include "screens/rules/results/antei_res_rules.h"

namespace norva {
namespace {

double Shown(double v) { return IsComputedResult(v) ? v : kNullBox; }

JudgeRow NotComputedRow(double value, double limit, int decimals) {
  return {Shown(value), Shown(limit), "", kNotComputedCell, false, decimals, decimals, ""};
}

// The boxes of a check and their mark, the relation of the two numbers with
// the decimals the boxes need to show it; the verdict is its check's, given
// apart (WithVerdict). A box left blank (a value beyond 1e8, a reaction
// outside the base, too) stands in no relation to the other.
JudgeRow ShownRow(double value, double limit, int decimals) {
  if (!IsComputedResult(value) || !IsComputedResult(limit))
    return NotComputedRow(value, limit, decimals);
  const ShownRelation s = ShowRelation(value, limit, decimals);
  return {value,
          limit,
          RelationMark(s.relation, kAsciiMarks),
          "",
          false,
          s.firstDecimals,
          s.secondDecimals,
          ""};
}

// The boxes of a check that fails because nothing presses the wall onto the
// ground: they keep what was computed, the mark gives way to the reason its
// verdict gives.
JudgeRow LiftedIf(bool lifted, JudgeRow row) {
  if (!lifted) return row;
  row.value = Shown(row.value);
  row.limit = Shown(row.limit);
  row.mark.clear();
  return row;
}

double Deg(double rad) { return IsComputedResult(rad) ? rad * kCalcRadToDeg : kNullBox; }

double Sum(double a, double b) {
  return IsComputedResult(a) && IsComputedResult(b) ? a + b : kNullBox;
}

}  // namespace

JudgeRow WithVerdict(JudgeRow row, const CheckVerdict& v) {
  switch (v.verdict) {
    case CheckVerdict::kOk:
    case CheckVerdict::kOmitted:
      row.verdict = "OK";
      break;
    case CheckVerdict::kOut:
      row.verdict = "OUT";
      break;
    case CheckVerdict::kNoValue:
      row.verdict = kNotComputedCell;
      break;
    case CheckVerdict::kNotJudged:
      return row;
  }
  row.ok = v.Passes();
  if (!v.reasons.empty()) row.reason = v.Reason();
  return row;
}

JudgeRow WithCause(JudgeRow row, const CDocument& doc, int part, int caseIndex, ResultCheck check) {
  if (row.reason.empty() && row.verdict == kNotComputedCell)
    row.reason = WithoutValueCause(doc, static_cast<int16_t>(part), caseIndex, check);
  return row;
}

JudgeRow CheckRow(double value, double limit, int decimals, const CheckVerdict& v) {
  return WithVerdict(ShownRow(value, limit, decimals), v);
}

std::string ActiveCoefficientNote(const CAntRes& r) {
  const std::shared_ptr<CKusabiRes> k = r.Kusabi(0);
  if (!k || k->Nq() < 0) return "";  // no wedge computed: the Coulomb coefficient
  if (k->nMix != 0) {
    return "K_A = 2P_A / {γ(H² − h₂²)}：下部擁壁に作用する土圧P_Aから逆算した係数"
           "（H：下部擁壁底面から上部擁壁天端までの背面高さ、h₂：上部擁壁の背面高さ）";
  }
  return "K_A = 2P_A / (γH²)：試行くさび法の土圧P_Aから逆算した係数（H：背面の高さ）";
}

std::string CarriedThrustNote(const CAntRes& r) {
  if (!r.Ep.carry) return "";
  const HeelCarry& c = *r.Ep.carry;
  std::string text;
  for (const ReportSentence& s : HeelCarryLeadSentences(PrnPressureFaceStart(c), c))
    text += FillTemplate(s.templ, s.values).text;
  const std::string d = HeelCarryDistanceMask(c);
  return text + "<br>" +
         FillTemplate(
             "P<sub>A</sub> = √(1－{(" + d +
                 "－#.###)/#.###}²)×(##.##－##.##)＋##.## = ##.## (kN/m)",
             {c.d, c.faceTopDistance, c.faceTopDistance, c.PaWedges, c.PaHeel, c.PaHeel, c.Pa})
             .text;
}

ThrustLinePage ThrustLinePageModel(const CDocument& doc, int part, int caseIndex,
                                   const CAntRes& r) {
  ThrustLinePage p;
  p.Ka = r.Ep.Ka;
  p.kaNote = ActiveCoefficientNote(r);
  p.Xh = r.Xh;
  p.Xd = r.Xd;
  p.Ha = r.Ha;
  const auto p16 = static_cast<int16_t>(part);
  p.row = WithCause(WithVerdict(LiftedIf(WallLifted(r.SgmV), ShownRow(r.Xh, r.Xd, 3)),
                                CheckVerdictOf(doc, p16, caseIndex, r, ResultCheck::kThrustLine)),
                    doc, part, caseIndex, ResultCheck::kThrustLine);
  return p;
}

OverturningPage OverturningPageModel(const CDocument& doc, int caseIndex, const CAntRes& r) {
  OverturningPage p;
  p.Mr = r.SgmMr;
  p.Mo = r.SgmMo;
  p.V = r.SgmV;
  p.D = r.D;
  p.E = r.E;
  const bool lifted = WallLifted(r.SgmV);
  p.factor = LiftedIf(lifted, ShownRow(r.Fm, r.Fma, 2));
  // A ratio below 0 (both moments one way) is no factor, shown nowhere.
  if (IsComputedResult(p.factor.value) && p.factor.value < 0) p.factor.value = kNullBox;
  const double L = ResultantDistanceLimit(r.Breadth, r.Ea);
  p.position = LiftedIf(lifted, ShownRow(r.D, L, 3));
  const double absE = IsComputedResult(r.E) ? std::fabs(r.E) : r.E;
  p.eccentricity = LiftedIf(lifted, ShownRow(absE, r.Ea, 3));
  // The row of the check the part on the ground makes bears its verdict: off
  // the base the distance and the eccentricity are held against the edge of
  // the base.
  const TentouJudgement t =
      DecidedTentou(doc, static_cast<int16_t>(GroundPart(doc.Wall())), caseIndex, r);
  JudgeRow* own = t.check == TentouCheck::kFactor         ? &p.factor
                  : t.check == TentouCheck::kDistance     ? &p.position
                  : t.check == TentouCheck::kEccentricity ? &p.eccentricity
                                                          : nullptr;
  if (own && (t.noMoment || t.noResistingMoment)) {
    // No factor to show: the box stays blank, the verdict says why.
    *own = {kNullBox, Shown(t.bound), "", "", false, 2, 2, ""};
  } else if (own && t.offBase) {
    *own = ShownRow(t.value, t.bound, own == &p.factor ? 2 : 3);
  }
  const auto part = static_cast<int16_t>(GroundPart(doc.Wall()));
  const CheckVerdict v = CheckVerdictOf(doc, part, caseIndex, r, ResultCheck::kOverturning);
  // A wall its loads lift fails the check in every form.
  for (JudgeRow* row : {&p.factor, &p.position, &p.eccentricity})
    if (row == own || lifted) *row = WithVerdict(*row, v);
  if (t.against == TentouBound::kBreadth) {
    p.positionTerms = "B=";
    return p;
  }
  if (t.against == TentouBound::kHalfBreadth) p.eccentricityTerms = "B/2=";
  const std::shared_ptr<CKajyuCase> kase = doc.pCase(caseIndex);
  const PrintedBreadthLimit limit =
      PrintBreadthLimit(BreadthLimitForm::kDistance, r.Breadth, kase ? kase->Ea : kNullBox, L,
                        p.position.limitDecimals < 0 ? 3 : p.position.limitDecimals);
  const std::string terms = BreadthLimitTerms(BreadthLimitForm::kDistance, limit);
  p.positionTerms = "L=" + (terms.empty() ? "" : terms + "=");
  return p;
}

double SlidingForce(double V, double H, double Breadth, double rise, bool inclined) {
  if (!inclined || !(Breadth > 0)) return H;
  if (!IsComputedResult(V) || !IsComputedResult(H) || !IsComputedResult(rise)) return kNullBox;
  return ResolveOnInclinedBase(rise, Breadth, V, H).H;
}

SlidePage SlidePageModel(const CDocument& doc, int caseIndex, const CAntRes& r) {
  SlidePage p;
  p.keyPage = HasKey(doc);
  p.V = r.SgmV;
  p.H = r.SgmH;
  p.Hu = r.Hu;
  // Road earthworks keeps no reaction under a keyed base: its boxes show the
  // loads on the stretches of the effective width, the middle one last.
  const KeyedBaseRecord& k = r.KeyedBase;
  const bool road = BearsOnEffectiveWidth(doc.Guide());
  p.q1 = road ? k.v1 : k.qToe;
  p.q2 = road ? k.v3 : k.qHeel;
  p.q3 = road ? k.v2 : k.qKey;
  // The force the calculation divided by: along an inclined base unless a
  // shear key is computed (whatever the guideline).
  double rise = 0;
  const bool inclined = doc.Tokki == 0 && GetKeisyaHeight(doc, rise);
  p.force = SlidingForce(r.SgmV, r.SgmH, r.Breadth, rise, inclined);
  const CheckVerdict v = CheckVerdictOf(doc, static_cast<int16_t>(GroundPart(doc.Wall())),
                                        caseIndex, r, ResultCheck::kSliding);
  p.omitted = v.verdict == CheckVerdict::kOmitted;
  p.fs = CheckRow(r.Fs, r.Fsa, 2, v);
  return p;
}

BearingFactorBoxes BearingFactorModel(const CDocument& doc, const CAntRes& r) {
  BearingFactorBoxes b;
  b.enabled = doc.Bearing() == BearingInput::kFromGround;
  b.Nc = r.Nc;
  b.Nq = r.Nq;
  b.Ng = r.Ng;
  return b;
}

std::string ReactionText(double q) { return ResultCellText(q, 2); }

std::string MeanReactionLabel(MeanReaction m) {
  switch (m) {
    case MeanReaction::kEffectiveWidth:
      return "ΣＶ/Ｂ'";
    case MeanReaction::kBlockRoad:
      return "1.2ΣＶ/Ｂ";
    case MeanReaction::kNone:
      break;
  }
  return "";
}

BearingPage BearingPageModel(const CDocument& doc, int caseIndex, const CAntRes& r) {
  BearingPage p;
  // The larger reaction governs; 1e10 (outside the base) fails and reads
  // "-----", like a reaction that was not computed.
  const bool missing = IsMissingResult(r.Qmax) || IsMissingResult(r.Qmin);
  const double q = missing ? kNullBox : std::max(r.Qmax, r.Qmin);
  const bool shown = IsComputedResult(GoverningReaction(r.Qmax, r.Qmin));
  // q1 at the toe and q2 at the heel, as the sliding page and the toe-slab
  // chapter name them.
  const EdgeReactions edges = EdgeReactionsOf(doc, r);
  p.q1 = shown ? ReactionText(edges.toe) : kNotComputedCell;
  p.q2 = shown ? ReactionText(edges.heel) : kNotComputedCell;
  p.V = r.SgmV;
  p.E = r.E;
  const int part = GroundPart(doc.Wall());
  if (!shown)
    p.qReason =
        WithoutValueCause(doc, static_cast<int16_t>(part), caseIndex, ResultCheck::kReaction);
  if (JudgesBearingByFactor(doc.Guide())) {
    p.page = 1;
    p.Qu = r.Qu;
    // The bearing check's own Qv and e': a base that lifts bears over its
    // contact width only.
    if (shown && IsComputedResult(r.Breadth)) {
      p.QV = r.Qv;
      if (r.Qmin + r.Qmax != 0) {
        const double e =
            std::fabs(LargeBlockEccentricity(r.Qmax, r.Qmin, r.Breadth, SpringBaseWidth(r)));
        p.Bdash = r.Breadth - 2 * e;
      }
    }
    p.factor = WithVerdict(
        LiftedIf(WallLifted(r.SgmV), ShownRow(r.fB, r.Fba, 2)),
        CheckVerdictOf(doc, static_cast<int16_t>(part), caseIndex, r, ResultCheck::kBearing));
    return p;
  }
  const std::shared_ptr<CKajyuCase> kase = doc.pCase(caseIndex);
  // ΣV and e: a block wall on the effective width shows 1.2ΣV/B instead.
  p.panelVisible = !BlockUnderRoad(doc.Wall(), doc.Guide());
  p.meanLabel = MeanReactionLabel(MeanReactionOf(doc));
  const double qa =
      BearsOnEffectiveWidth(doc.Guide()) ? AllowableReaction(doc, kase.get(), r.Qa) : r.Qa;
  p.reaction = WithVerdict(
      LiftedIf(WallLifted(r.SgmV), ShownRow(q, qa, 2)),
      CheckVerdictOf(doc, static_cast<int16_t>(part), caseIndex, r, ResultCheck::kReaction));
  // The reactions show the decimals the mark against qa needs.
  if (shown) {
    p.q1 = ResultCellText(edges.toe, p.reaction.valueDecimals);
    p.q2 = ResultCellText(edges.heel, p.reaction.valueDecimals);
  }
  return p;
}

double Round2(double x) {
  const double s = x > 0 ? 0.5 : (x < 0 ? -0.5 : 0.0);
  return std::trunc(x * 100 + s) / 100;
}

namespace {

// A limit within rounding of the box's two decimals is held to them, so that
// the end the hint prints can be typed (φ − θ of 30° comes out a hair above
// 30 in degrees, and 30.00 would be refused as below it).
double BoxLimit(double v) {
  if (!IsComputedResult(v)) return v;
  const double r = Round2(v);
  return std::fabs(v - r) <= 1e-9 * std::max(1.0, std::fabs(v)) ? r : v;
}

// A slip angle with its range; a value within rounding of a limit is held to
// it, so an angle the user typed at the limit does not blank the box after
// the trip through radians.
BoxValue Angle(int index, double deg, double lo, double hi) {
  lo = BoxLimit(lo);
  hi = BoxLimit(hi);
  BoxValue b{index, deg, true, lo, hi};
  if (IsComputedResult(deg)) {
    const double tol = 1e-9 * std::max(1.0, std::fabs(deg));
    if (deg > hi && deg - hi <= tol) b.value = hi;
    if (deg < lo && lo - deg <= tol) b.value = lo;
  }
  return b;
}

}  // namespace

const EpThrust& StabilityThrust(const CAntRes& r) { return r.GoverningThrust(); }

namespace {

std::string SafetyText(double fs) { return FormatPattern(fs, "0.000"); }

// Why the plane's thrust was taken, as the report's comparison says it (the
// decision's words), with the two safeties compared.
std::string PlaneTakenBecause(const MechanismDecision& d, const SecondPlaneRecord& sp) {
  std::string fs;
  if (IsComputedResult(sp.FsPlane) && sp.FsPlane >= 0) {
    fs = " (Fs = " + SafetyText(sp.FsPlane);
    if (sp.FsFace == kSlideNoForce)
      fs += "、壁背面に土圧が作用する場合は滑動させる力が作用しない) ";
    else if (IsComputedResult(sp.FsFace))
      fs += " < " + SafetyText(sp.FsFace) + ") ";
    else
      fs += ") ";
  }
  std::string text = d.why + fs + "ため、";
  for (const char* line : d.takes) text += line;
  return text;
}

}  // namespace

TakenThrust TakenThrustOf(const CAntRes& r) {
  TakenThrust t;
  const std::optional<MechanismDecision> decision = r.GoverningDecision();
  if (!decision) return t;
  const SecondPlaneRecord& sp = r.SecondPlane;
  t.plane = true;
  t.thrust = StabilityThrust(r);
  // Only the Coulomb formula gives the plane a coefficient.
  t.Ka = sp.Ka > 0 ? sp.Ka : kNullBox;
  t.kaNote = sp.Ka > 0 ? "K_A'：第二すべり面に対するクーロン式の主働土圧係数"
                       : "第二すべり面の土圧は試行くさび法によるため、係数はない";
  t.why = PlaneTakenBecause(*decision, sp);
  return t;
}

namespace {

// The adopted pressure on the face: P_A, K_A, P_AV, P_AH from `first`; and
// the thrust taken beside it where the plane governs. Only a cut back
// ground (doc) carries a thrust.
void AddAdoptedBoxes(DoatsuBoxes& d, const CDocument* doc, const CAntRes& r, int first) {
  const EpThrust& P = r.FaceThrust();
  d.boxes.push_back({first, P.Pa});
  d.paBox = first;
  if (doc) d.paNote = CarriedThrustNote(r);
  d.boxes.push_back({first + 1, r.Ep.Ka});
  d.kaBox = first + 1;
  d.kaNote = ActiveCoefficientNote(r);
  // A thrust the stability takes wholly horizontal, as the report prints
  // it; an upper wall keeps its wedge's components, which the lower wall
  // takes, beside it.
  const bool horizontal = r.Ep.chosen && r.Ep.chosen->horizontal && IsComputedResult(P.Pa);
  d.boxes.push_back({first + 2, horizontal ? 0.0 : P.Pav});
  d.boxes.push_back({first + 3, horizontal ? P.Pa : P.Pah});
  if (horizontal && doc && IsMixed(doc->Wall())) d.lowerWall = {P.Pav, P.Pah};
  d.taken = TakenThrustOf(r);
}

}  // namespace

namespace {

DoatsuBoxes EmbankmentBoxesOf(const CDocument* doc, const CAntRes& r) {
  DoatsuBoxes d;
  const std::shared_ptr<CKusabiRes> k0 = r.Kusabi(0);
  if (k0) d.boxes.push_back(Angle(0, Deg(k0->fOmega), k0->fMinOmg, k0->fMaxOmg));
  AddAdoptedBoxes(d, doc, r, 1);
  return d;
}

}  // namespace

DoatsuBoxes EmbankmentBoxes(const CAntRes& r) { return EmbankmentBoxesOf(nullptr, r); }

DoatsuBoxes EmbankmentBoxes(const CDocument& doc, const CAntRes& r) {
  return EmbankmentBoxesOf(&doc, r);
}

DoatsuBoxes CutBoxes(const CDocument& doc, const CAntRes& r) {
  DoatsuBoxes d;
  // A wedge the calculation did not form leaves its boxes blank.
  const std::shared_ptr<CKusabiRes> k0 = r.Kusabi(0);
  const std::shared_ptr<CKusabiRes> k1 = r.Kusabi(1);
  auto add = [&d](int i, double v) { d.boxes.push_back({i, v}); };
  // A wedge by its two weights and lengths summed, and its earth pressure.
  auto wedge = [&add](int first, const std::shared_ptr<CKusabiRes>& k) {
    add(first, k ? Sum(k->fWQ(1), k->fWQ(0)) : kNullBox);
    add(first + 1, k ? Sum(k->fL(1), k->fL(0)) : kNullBox);
    add(first + 2, k ? k->fPa : kNullBox);
  };
  auto angle = [](const std::shared_ptr<CKusabiRes>& k) { return k ? Deg(k->fOmega) : kNullBox; };
  auto adopted = [&doc, &r, &d](int first) { AddAdoptedBoxes(d, &doc, r, first); };
  if (LargeBlockWedge(doc.Guide())) {
    // The wedge with d = 0, then the wall taken as an embankment wall.
    add(0, angle(k1));
    wedge(1, k1);
    add(4, angle(k0));
    wedge(5, k0);
    adopted(8);
    return d;
  }
  // The cut-face method works out the backfill's own wedge too, on the
  // planes steeper than the one to the cut face's top, and takes the larger.
  d.backfillEnabled = doc.KiriDoatsu == 0 || k1 != nullptr;
  if (k0) {
    add(0, Deg(k0->fTheta));
    const double maxR = Round2(k0->fMaxOmg);
    const double omega = Deg(k0->fOmega);
    d.boxes.push_back(Angle(1,
                            IsComputedResult(omega) ? std::min(Round2(omega), k0->fMaxOmg) : omega,
                            std::min(k0->fMinOmg, maxR), std::max(k0->fMinOmg, maxR)));
    add(2, k0->fWQ(0));
    add(3, k0->fWQ(1));
    add(4, k0->fL(0));
    add(5, k0->fL(1));
    add(6, k0->fPa);
  } else {
    for (int i = 0; i <= 6; ++i) add(i, kNullBox);
  }
  if (d.backfillEnabled) {
    if (k1)
      d.boxes.push_back(Angle(7, Deg(k1->fOmega), k1->fMinOmg, k1->fMaxOmg));
    else
      add(7, kNullBox);
    wedge(8, k1);
  }
  adopted(11);
  // Under the cut-face method a backfill wedge larger than the cut face's
  // governs: why, as the report says it, before any carry.
  if (KiriCaseTakesBackfill(doc, r)) {
    const ReportSentence why = BackfillTakenSentence(doc, k0.get());
    const std::string taken = FillTemplate(why.templ, why.values).text;
    d.paNote = d.paNote.empty() ? taken : taken + "<br>" + d.paNote;
  }
  return d;
}

std::vector<TrialRow> ReadTrialTable(const std::string& path) {
  if (KusabiRecordCount(path) < 2) return {};
  const std::vector<CKusabiRes> trials = ReadKusabiFile(path);
  if (trials.size() < 2) return {};
  std::vector<TrialRow> rows;
  rows.reserve(trials.size());
  for (const CKusabiRes& k : trials)
    rows.push_back({Deg(k.fOmega), Sum(k.fL(1), k.fL(0)), Sum(k.fWQ(1), k.fWQ(0)), k.fPa});
  return rows;
}

std::string SlipAngleHint(const std::string& tag, double min, double max) {
  return tag + " 入力範囲:" + FormatPattern(min, "#0.00") + "～" + FormatPattern(max, "#0.00");
}

std::shared_ptr<CKusabiRes> FixedSlipAngleRecord(const CDocument& doc, int caseIndex, int part,
                                                 int wedge) {
  if (caseIndex < 0 || caseIndex >= doc.nCase() || !doc.pCase(caseIndex)) return nullptr;
  if (part != 0 && part != 1) return nullptr;
  if (part == 0 && doc.EpMethod() != EarthPressureMethod::kTrialWedge) return nullptr;
  const std::shared_ptr<CAntRes> r = doc.AntRes(part, caseIndex);
  if (!r) return nullptr;
  return r->Kusabi(doc.Back() == BackGround::kEmbankment ? 0 : (wedge == 1 ? 1 : 0));
}

void FixSlipAngle(CKusabiRes& w, double angle) {
  if (w.bChgOmg == 0) w.searched = KusabiSearched{w.fOmega, KusabiNoForce(w) ? kNullBox : w.fPa};
  w.bChgOmg = -1;
  w.fChgOmg = angle;
}

bool ApplyFixedSlipAngle(CDocument& doc, int caseIndex, int part, int wedge, double angle,
                         const std::function<bool(CDocument&, int32_t)>& recalc) {
  if (!IsComputedResult(angle)) return false;
  const std::shared_ptr<CKusabiRes> w = FixedSlipAngleRecord(doc, caseIndex, part, wedge);
  if (!w) return false;
  FixSlipAngle(*w, angle);
  if (recalc) recalc(doc, caseIndex);
  return true;
}

}  // namespace norva
