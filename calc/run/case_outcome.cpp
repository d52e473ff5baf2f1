// What a case's run tells the user.
#include "calc/run/case_outcome.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "calc/run/case_run.h"
#include "calc/stability/check_verdict.h"
#include "calc/stability/stability_checks.h"
#include "calc/stability/verdicts.h"
#include "document/ant_res.h"
#include "document/coded_fields.h"
#include "document/data_state.h"
#include "document/document.h"
#include "document/load_case.h"
#include "document/nulls.h"
#include "document/printed_relation.h"
#include "document/report_format.h"
#include "document/services.h"

namespace norva {

std::string CaseLabel(const CDocument& doc, int32_t caseIndex) {
  const std::shared_ptr<CKajyuCase> k = doc.pCase(caseIndex);
  return "「" + (k ? k->CaseName : std::to_string(caseIndex + 1)) + "」";
}

namespace {

std::string Metres(double v) { return FormatPattern(v, "#0.000") + " m"; }

// The sliding check a resultant outside the base leaves without a value: the
// resistance that needs the base's width under the resultant.
std::string SlidingWithoutValue(const CDocument& doc) {
  return doc.Tokki != 0 ? "滑動（突起を含む底面の滑動抵抗力）" : "滑動（粘着力を見込む滑動抵抗力）";
}

// The check that judges the ground under the base: the bearing factor of
// the large-block guideline, the reaction against q_a otherwise.
ResultCheck GroundCheck(const CDocument& doc) {
  return JudgesBearingByFactor(doc.Guide()) ? ResultCheck::kBearing : ResultCheck::kReaction;
}

// The checks of r that have no value with the resultant outside its base,
// each with what it lacks: those its decision fails for it (`fail`), and
// those it leaves without a verdict (`none`). The reaction and the bearing
// (the capacity q_a, or the large-block factor, on that reaction) are the
// ground's check; the sliding where the resultant leaves it nothing to
// resist on, or a key reads a reaction that has no value.
struct WithoutValue {
  std::vector<std::string> fail, none;
};
WithoutValue ChecksWithoutValue(const CDocument& doc, int16_t part, const CAntRes& r,
                                const CaseFailure& f) {
  WithoutValue out;
  const auto add = [&out](const CheckDecision& d, std::string item) {
    (d.verdict == CheckDecision::kOut && d.OffBase() ? out.fail : out.none)
        .push_back(std::move(item));
  };
  const CheckDecision ground = DecideCheck(doc, part, f.caseIndex, r, GroundCheck(doc));
  if (!IsComputedResult(GoverningReaction(r.Qmax, r.Qmin))) add(ground, "地盤反力");
  const bool bearing =
      JudgesBearingByFactor(doc.Guide()) ? !IsComputedResult(r.fB) : !IsComputedResult(r.Qu);
  if (bearing) {
    // Over a reaction that was formed the capacity fails on its width alone:
    // any other cause the bearing check names itself.
    const bool onWidth =
        doc.Bearing() == BearingInput::kFromGround && !IsNullValue(r.Qmax) && !IsNullValue(r.Qmin);
    add(ground, onWidth ? "支持力（有効載荷幅 B' が 0 以下）" : "支持力");
  }
  const CheckDecision sliding = DecideCheck(doc, part, f.caseIndex, r, ResultCheck::kSliding);
  const bool slidingLacks =
      sliding.OffBase() ||
      (doc.ChkSlide != 0 && SlideReadsGroundReaction(doc) && !IsComputedResult(r.Fs));
  if (slidingLacks) add(sliding, SlidingWithoutValue(doc));
  return out;
}

// A resultant outside the base that stands on its edge as the report prints
// the distance beyond it: 0.000.
bool OnEdge(const CAntRes& r) {
  return FormatPattern(std::fabs(r.E) - r.Breadth / 2, "#0.000") == "0.000";
}

// A wall that rests on its backfill (a masonry face, a leaning wall) does
// not fall back into it: beyond the heel its check fails for the resultant
// off the base alone.
bool RestsOnBackfill(const CDocument& doc, const CAntRes& r) {
  return !(r.E > 0) && (HasBlockMasonry(doc.Wall()) || LeansOnBackfill(doc.Wall()));
}

constexpr const char* kOverturningOut = "転倒の照査が OUT です";

// Where the resultant lies against the base, in the terms of the part's own
// check: the distance d from the toe where the check reads it (the leaning
// wall's distance, the safety factor's line off the base), else the
// eccentricity |e| against B/2.
std::string WhereAgainstBase(TentouCheck check, const CAntRes& r, bool onEdge) {
  const bool toe = r.E > 0;
  const double halfB = r.Breadth / 2, absE = std::fabs(r.E);
  if (check == TentouCheck::kDistance || check == TentouCheck::kFactor) {
    if (onEdge) return toe ? "d = 0" : "d = B = " + Metres(r.Breadth);
    return toe ? "d = " + Metres(r.D) + " ＜ 0"
               : "d = " + Metres(r.D) + " ＞ B = " + Metres(r.Breadth);
  }
  if (onEdge) return "偏心距離 |e| = B/2 = " + Metres(halfB);
  return "偏心距離 |e| = " + Metres(absE) + " ＞ B/2 = " + Metres(halfB);
}

// "A、B": the items of a list.
std::string Listed(const std::vector<std::string>& items, const char* between) {
  std::string text;
  for (size_t k = 0; k < items.size(); ++k) text += (k > 0 ? between : "") + items[k];
  return text;
}

// The words of the overturning verdict `d` of a part checked by `check`
// that its resultant leaves: "" where the check fails (the caller words the
// failure, OverturningOutsideBase), else what the case's name is followed by.
std::string OverturningPasses(TentouCheck check, const CheckDecision& d) {
  if (check == TentouCheck::kNotMade) return "は";
  if (d.verdict == CheckDecision::kNoValue) return "の転倒の照査は値が求まりませんが、";
  // The eccentricity passes beyond the heel only for a masonry face.
  return d.Has(CheckReason::kHeelSide) ? "の転倒の照査は背面側への転倒のため OK ですが、"
                                       : "の転倒の照査は OK ですが、";
}

// The resultant outside the base: the verdicts, where it lies, what has no
// value and what widens the margin. Every verdict is the decision's.
std::string OutsideBaseText(const CDocument& doc, int16_t part, const CAntRes& r,
                            const CaseFailure& f) {
  const WithoutValue without = ChecksWithoutValue(doc, part, r, f);
  const bool toe = r.E > 0;
  const double beyond = std::fabs(r.E) - r.Breadth / 2;  // -d beyond the toe, d - B beyond the heel
  const bool onEdge = OnEdge(r);
  const std::string edge = toe ? "つま先" : "かかと";
  const TentouCheck check = TentouCheckOf(doc, part);
  const std::string overturns = OverturningOutsideBase(doc, part, f.caseIndex, r);
  std::string text = CaseLabel(doc, f.caseIndex);
  if (overturns == kOverturningOut) {
    text += "では" + overturns + "。\n";
  } else if (!overturns.empty()) {
    text += "では" + overturns + "（転倒の照査 OUT）。\n";
  } else {
    text +=
        OverturningPasses(check, DecideCheck(doc, part, f.caseIndex, r, ResultCheck::kOverturning));
  }
  const std::string where = "（" + WhereAgainstBase(check, r, onEdge) + "）。";
  if (onEdge) {
    text += "合力の作用位置が底面の端（" + edge + "）にあります" + where;
  } else {
    text += "合力の作用位置が" + edge + "より " + Metres(beyond) + (toe ? " 前" : " 後ろ") +
            "にあり、基礎外です" + where;
  }
  // Behind the heel the wall would press into its backfill.
  if (overturns == kOverturningOut && !onEdge)
    text += "基礎外では底面の地盤反力も、背面に仮定した土圧も成り立ちません。";
  const char* because = "\nこのため、";
  if (!without.fail.empty()) {
    text += std::string(because) + "次の照査は値が求まらず、OUT です：" +
            Listed(without.fail, "、") + "。";
    because = "\n";
  }
  if (!without.none.empty())
    text +=
        std::string(because) + "次の照査は値が求まりません：" + Listed(without.none, "、") + "。";
  text += "\n底面幅を" + edge + "側へ広げるなどして、合力の作用位置を底面の中に入れてください。";
  return text;
}

// A wall its loads lift: the checks its decisions fail (the overturning
// where the wall part has one, the ground's), and the base has no sliding
// resistance, nor with a key any that its reaction gives.
std::string LiftedText(const CDocument& doc, int16_t part, const CAntRes& r, const CaseFailure& f) {
  const int32_t i = f.caseIndex;
  const auto fails = [&](ResultCheck c) {
    return DecideCheck(doc, part, i, r, c).verdict == CheckDecision::kOut;
  };
  std::vector<std::string> out;
  if (TentouCheckOf(doc, part) != TentouCheck::kNotMade && fails(ResultCheck::kOverturning))
    out.emplace_back("転倒");
  if (fails(GroundCheck(doc))) out.emplace_back("地盤反力・支持力");
  std::string text = CaseLabel(doc, i) +
                     (out.empty() ? "\n" : "では" + Listed(out, "・") + "の照査が OUT です。\n") +
                     kStabReasonLifted + "（ΣV = " + FormatPattern(r.SgmV, "#0.00") + " kN/m）\n";
  const CheckDecision sliding = DecideCheck(doc, part, i, r, ResultCheck::kSliding);
  if (sliding.verdict == CheckDecision::kNoValue && sliding.Has(CheckReason::kLifted)) {
    text += "このため、次の照査は値が求まりません：" +
            std::string(doc.Tokki != 0 ? SlidingWithoutValue(doc) : "滑動（底面の滑動抵抗力）") +
            "。\n";
  }
  return text +
         "擁壁の重量を大きくするか、揚圧力や上向きの荷重など擁壁を持ち上げる力を小さく"
         "してください。";
}

// The record of the critical water-level search of case i where the search
// left out some of the levels it tried: it told the case, and the level it
// kept is the one the case was worked at. Null otherwise.
std::shared_ptr<CWlvlCalc> SearchThatLeftLevelsOut(const CDocument& doc, int32_t i) {
  if (doc.Water() == WaterEffect::kIgnored || doc.nWlvlAuto == 0) return nullptr;
  for (int32_t j = 0; j < doc.nWlvlCase(); ++j) {
    const std::shared_ptr<CWlvlCalc> w = doc.WlvlRes(j);
    if (!w || w->CaseNo != i) continue;
    for (int32_t k = 0; k < w->Count(); ++k)
      if (!IsWlvlCandidate(w->Fs(k))) return w;
    return nullptr;
  }
  return nullptr;
}

// "地盤反力度 904.95 kN/m2 ＞ 許容支持力度 128.89 kN/m2": with as many
// decimals as show the one beyond the other.
std::string Relation(const char* aName, double a, const char* op, const char* bName, double b,
                     const char* unit) {
  const std::string pattern = DecimalPattern(DecimalsApart(a, b, 2));
  return std::string(aName) + " " + FormatPattern(a, pattern) + unit + " " + op + " " + bName +
         " " + FormatPattern(b, pattern) + unit;
}

// A case the critical water-level search told of levels it left out, worked
// at the level it kept, where the wall fails its bearing there: the numbers
// as the report judges them and what widens the margin; "" otherwise.
std::string KeptLevelBearingText(const CDocument& doc, const CAntRes& r, int32_t i) {
  const std::shared_ptr<CWlvlCalc> w = SearchThatLeftLevelsOut(doc, i);
  if (!w) return "";
  std::string failing;
  const CheckDecision d = DecideCheck(doc, GroundPart(doc.Wall()), i, r, GroundCheck(doc));
  if (d.verdict != CheckDecision::kOut) return "";
  if (JudgesBearingByFactor(doc.Guide())) {
    if (IsComputedResult(r.fB) && IsComputedResult(r.Fba))
      failing = Relation("支持力の安全率", r.fB, "＜", "許容安全率", r.Fba, "") +
                "）。底面幅を広げるなどして、支持力の安全率を許容安全率以上にしてください。";
  } else {
    const std::shared_ptr<CKajyuCase> k = doc.pCase(i);
    const double q = GoverningReaction(r.Qmax, r.Qmin);
    const double qa = AllowableReaction(doc, k.get(), r.Qa);
    if (IsComputedResult(q) && IsComputedResult(qa))
      failing = Relation("地盤反力度", q, "＞", "許容支持力度", qa, " kN/m2") +
                "）。底面幅を広げるなどして、地盤反力度を許容支持力度以下にしてください。";
  }
  if (failing.empty()) return "";
  bool found = false;
  for (int32_t k = 0; k < w->Count(); ++k) found = found || IsWlvlCandidate(w->Fs(k));
  const double level = doc.WatFH(w->bQuake != 0 ? 1 : 0);
  // The level is its state's, which the search found over the state's cases.
  const std::string state = w->bQuake != 0 ? "地震時" : "常時";
  return CaseLabel(doc, i) + "は、" + (found ? state + "の限界水位 " : "擁壁天端の高さの水位 ") +
         Metres(level) + " で地盤支持に対する検討が OUT です（" + failing;
}

}  // namespace

std::string OverturningOutsideBase(const CDocument& doc, int16_t part, int32_t i,
                                   const CAntRes& r) {
  if (TentouCheckOf(doc, part) == TentouCheck::kNotMade ||
      DecideCheck(doc, part, i, r, ResultCheck::kOverturning).verdict != CheckDecision::kOut)
    return "";
  if (RestsOnBackfill(doc, r)) return kOverturningOut;
  if (OnEdge(r)) return "擁壁が転倒の限界にあります";
  return r.E > 0 ? "擁壁が転倒します" : "擁壁が背面側へ転倒します";
}

WallFailure WallFailureOf(const CAntRes& r) {
  if (WallLifted(r.SgmV)) return WallFailure::kLifted;
  return ResultantOutsideBase(r) ? WallFailure::kOutsideBase : WallFailure::kNone;
}

bool FailureTells(WallFailure w, const std::string& reason) {
  switch (w) {
    case WallFailure::kLifted:
      return reason == kStabReasonLifted || reason == kStabReasonOutsideBase;
    case WallFailure::kOutsideBase:
      return reason == kStabReasonOutsideBase || reason == kStabReasonSpringLifted ||
             reason == kStabReasonSpringEdge;
    case WallFailure::kNone:
      break;
  }
  return false;
}

std::string CaseOutcomeText(const CDocument& doc, const CaseFailure& f) {
  const int16_t part = IsMixed(doc.Wall()) ? 1 : 0;
  const std::shared_ptr<CAntRes> r = doc.AntRes(part, f.caseIndex);
  const WallFailure how = r ? WallFailureOf(*r) : WallFailure::kNone;
  std::string text;
  if (how == WallFailure::kLifted) text = LiftedText(doc, part, *r, f);
  if (how == WallFailure::kOutsideBase) text = OutsideBaseText(doc, part, *r, f);
  if (text.empty() && f.reasons.empty() && r && how != WallFailure::kLifted)
    return KeptLevelBearingText(doc, *r, f.caseIndex);
  if (text.empty()) return f.reasons.empty() ? "" : CaseFailureText(doc, f);
  std::vector<std::string> rest;
  for (const std::string& reason : f.reasons)
    if (!FailureTells(how, reason)) rest.push_back(reason);
  if (rest.empty()) return text;
  text += "\nまた、次の項目は計算できません。";
  for (const std::string& reason : rest) text += "\n" + reason;
  return text;
}

namespace {

// "φ－θ（20.93°）" or "φ（35.50°）" and the slope, with as many decimals as
// show the slope the steeper.
struct SlopeWords {
  std::string slope, bound;
};
SlopeWords SlopeWordsOf(const SteepEmbankment& s, bool seismic) {
  const std::string pattern = DecimalPattern(DecimalsApart(s.slopeDeg, s.boundDeg, 2));
  return {FormatPattern(s.slopeDeg, pattern) + "°",
          std::string(seismic ? "地震時の φ－θ（" : " φ（") + FormatPattern(s.boundDeg, pattern) +
              "°）"};
}

std::string KiloNewtons(double v) { return FormatPattern(v, "#0.00") + " kN/m"; }

// The formula's thrust Pa on a face and the trial wedge's on the same face
// (`wedge`, empty where it forms none; `how`: how the wedge was found):
// "name はクーロン式で …、同じ face に how で求めた土圧は … です。", and where
// the wedge's prints the larger, that the formula takes too little.
std::string SideBySide(const std::string& name, const std::string& face, double Pa,
                       const std::optional<double>& wedge, const std::string& how) {
  std::string text = "\n" + name + "はクーロン式で " + KiloNewtons(Pa) + "、同じ" + face;
  if (!wedge) return text + "には" + how + "でも土圧が求まりません。";
  text += "に" + how + "で求めた土圧は " + KiloNewtons(*wedge);
  if (ComparePrinted(*wedge, Pa, 2) == PrintedRelation::kGreater)
    return text + " で、クーロン式は土圧を小さく見積もっています。";
  return text + " です。";
}

// The face a case's section sets its thrust out on.
std::string FaceName(const CDocument& doc) {
  return IsMixed(doc.Wall()) ? "上部擁壁の壁背面" : "壁背面";
}

// What one case is told of its embankment, after its name: the slope against
// φ − θ and the thrusts side by side; empty without such an embankment.
std::optional<std::string> CaseEmbankmentText(const CDocument& doc, int32_t caseIndex) {
  const std::shared_ptr<CAntRes> r = doc.AntRes(0, caseIndex);
  if (!r || !r->Ep.steepEmbankment || !IsReportNumber(r->FaceThrust().Pa)) return std::nullopt;
  const SteepEmbankment& s = *r->Ep.steepEmbankment;
  const SlopeWords w = SlopeWordsOf(s, r->Ep.state != 0 && r->Ep.thetaRad != 0);
  std::string text =
      "台形盛土の法面勾配（" + w.slope + "）が" + w.bound +
      "より急なため、盛土荷重を換算等分布荷重とするクーロン式の土圧は成り立ちません。";
  const std::string face = FaceName(doc);
  const char* how = "試行くさび法";
  text += SideBySide(face + "の土圧", face, r->FaceThrust().Pa, s.wedgePa, how);
  const SecondPlaneRecord& sp = r->SecondPlane;
  if (sp.worked && sp.steepEmbankment) {
    text += SideBySide("第二すべり面の土圧", "第二すべり面", sp.planeThrust.Pa,
                       sp.steepEmbankment->wedgePa, how);
  }
  return text;
}

using CaseText = std::optional<std::string> (*)(const CDocument&, int32_t);

// The paragraphs of the given cases, each case's text after its name; cases
// told alike share one paragraph, their names side by side.
std::string CaseParagraphs(const CDocument& doc, const std::vector<int32_t>& cases, CaseText of) {
  std::vector<std::pair<std::string, std::string>> told;
  for (const int32_t i : cases) {
    const std::optional<std::string> text = of(doc, i);
    if (!text) continue;
    auto alike =
        std::find_if(told.begin(), told.end(), [&](const auto& t) { return t.second == *text; });
    if (alike == told.end()) {
      told.emplace_back(CaseLabel(doc, i), *text);
    } else {
      alike->first += CaseLabel(doc, i);
    }
  }
  std::string text;
  for (const auto& [names, what] : told) text += names + "では、" + what + "\n";
  return text;
}

}  // namespace

// Coulomb's formula stands only where 「土圧公式」 of 設計初期条件 is open:
// the large-block guideline takes the trial wedge (SettleSettings).
std::string TrialWedgeAdvice() {
  return "この背面土砂の土圧は、「設計初期条件」の「土圧公式」を「試行くさび法」として"
         "計算してください。";
}

std::string SteepEmbankmentText(const CDocument& doc, const std::vector<int32_t>& cases) {
  const std::string text = CaseParagraphs(doc, cases, CaseEmbankmentText);
  return text.empty() ? "" : text + TrialWedgeAdvice();
}

std::optional<RunOffer> BlendOfferOf(const CDocument& doc, const std::string& reason,
                                     int32_t caseIndex) {
  static const std::string tail = " m 以上にしてください。", before = "を ";
  if (!reason.ends_with(tail)) return std::nullopt;
  const size_t end = reason.size() - tail.size();
  const size_t at = reason.rfind(before, end);
  if (at == std::string::npos) return std::nullopt;
  double value = 0;
  const char* first = reason.data() + at + before.size();
  const char* last = reason.data() + end;
  const auto [ptr, ec] = std::from_chars(first, last, value);
  if (ec != std::errc() || ptr != last) return std::nullopt;
  // Only the blend's own sentence, as it words this value for this ｄ.
  std::string sentence = BlendHeelWedgeOffer(doc, value);
  if (!reason.ends_with(sentence)) return std::nullopt;
  return RunOffer{
      .sentence = std::move(sentence), .value = value, .caseIndex = caseIndex, .searchLevel = {}};
}

HeldMessage CaseOutcomeMessage(const CDocument& doc, const CaseFailure& f) {
  HeldMessage m{.text = CaseOutcomeText(doc, f), .offer = std::nullopt};
  if (m.text.empty()) return m;
  for (const std::string& reason : f.reasons) {
    std::optional<RunOffer> o = BlendOfferOf(doc, reason, f.caseIndex);
    if (o && m.text.find(o->sentence) != std::string::npos) {
      m.offer = std::move(o);
      break;
    }
  }
  return m;
}

namespace {

// A value as the messages print it, in mm.
long long Printed(double v) { return std::llround(v * 1000); }

// The first of the offers with the largest value, of case caseIndex only
// where given; null without one.
const RunOffer* Largest(const std::vector<RunOffer>& offers, std::optional<int32_t> caseIndex) {
  const RunOffer* most = nullptr;
  for (const RunOffer& o : offers) {
    if (caseIndex && o.caseIndex != *caseIndex) continue;
    if (!most || Printed(o.value) > Printed(most->value)) most = &o;
  }
  return most;
}

// The sentence of `own` offering the larger value of `largest` instead, with
// why: who needs the larger, and what would do without it. Another case's
// value is set against the most `own`'s case asks (`ownCase`, every level
// the search tried among it); the value of another level of the same case
// (the search's, or the level the case was worked at) against `own` alone.
std::string OfferedForAll(const CDocument& doc, const RunOffer& own, const RunOffer& ownCase,
                          const RunOffer& largest) {
  std::string sentence = BlendHeelWedgeOffer(doc, largest.value);
  static const std::string stop = "。";
  if (sentence.ends_with(stop)) sentence.erase(sentence.size() - stop.size());
  std::string alone, who;
  if (own.caseIndex != largest.caseIndex) {
    // A case asking more at a level its search tried than at the level it
    // was worked at says which.
    const bool elsewhere =
        !own.searchLevel && ownCase.searchLevel && Printed(ownCase.value) != Printed(own.value);
    alone = "この荷重ケースだけなら" +
            (elsewhere ? "限界水位の計算で試算した水位 " + Metres(*ownCase.searchLevel) + " に "
                       : std::string(" ")) +
            Metres(ownCase.value);
    who = CaseLabel(doc, largest.caseIndex) + "に";
  } else if (own.searchLevel) {
    alone = "試算した水位だけなら " + Metres(own.value);
    who = "この荷重ケースの安定計算に";
  } else {
    // The case was worked at the level the search kept for its state.
    const double level = doc.WatFH(CaseState(doc, own.caseIndex) == 1 ? 1 : 0);
    alone = "水位 " + Metres(level) + " だけなら " + Metres(own.value);
    who = "限界水位の計算で試算した水位 " + Metres(largest.searchLevel.value_or(level)) + " に";
  }
  return sentence + "（" + alone + " 以上ですが、" + who + " " + Metres(largest.value) +
         " 以上が必要です）。";
}

}  // namespace

void WordOffersTogether(const CDocument& doc, RunMessages& run) {
  std::vector<RunOffer> offers;
  for (const HeldMessage& m : run.held)
    if (m.offer) offers.push_back(*m.offer);
  const RunOffer* largest = Largest(offers, std::nullopt);
  if (largest == nullptr) return;
  for (HeldMessage& m : run.held) {
    if (!m.offer || Printed(m.offer->value) >= Printed(largest->value)) continue;
    const size_t at = m.text.find(m.offer->sentence);
    if (at == std::string::npos) continue;
    // Where the message's own case asks the largest value elsewhere (at a
    // level the search tried), that is what the message names.
    const RunOffer& ownCase = *Largest(offers, m.offer->caseIndex);
    const RunOffer& needs = Printed(ownCase.value) == Printed(largest->value) ? ownCase : *largest;
    const std::string retold = OfferedForAll(doc, *m.offer, ownCase, needs);
    m.text.replace(at, m.offer->sentence.size(), retold);
    m.offer->sentence = retold;
    m.offer->value = largest->value;
  }
}

void ShowRunMessages(const CDocument& doc, RunMessages& run) {
  WordOffersTogether(doc, run);
  std::string all;
  for (const HeldMessage& m : run.held) {
    if (m.text.empty()) continue;
    if (!all.empty()) all += "\n\n";
    all += m.text;
  }
  if (!all.empty()) MessageSink().Show(kProgramTitle, all, MsgIcon::Warning, MsgButtons::Ok);
  run.held.clear();
}

}  // namespace norva
