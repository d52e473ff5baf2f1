// Critical water-level search.
#include "calc/run/wlvl_auto.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <iterator>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "calc/earth_pressure/doatsu.h"
#include "calc/run/calc_antei.h"
#include "calc/run/case_outcome.h"
#include "calc/run/plane_mechanism.h"
#include "calc/stability/stability_checks.h"
#include "calc/stability/stability_status.h"
#include "calc/stability/verdicts.h"
#include "document/ant_res.h"
#include "document/document.h"
#include "document/load_case.h"
#include "document/nulls.h"
#include "document/numeric.h"
#include "document/outline.h"
#include "document/report_format.h"
#include "document/services.h"

namespace norva {

namespace {

// Why the search cannot take the wall height, or nullptr. A height of 0 gives
// no levels to sample; one far beyond any wall gives levels whose 1 mm steps
// the spacing of doubles no longer resolves.
const char* HeightRefusal(double wallH) {
  if (!(wallH > 0)) return "擁壁高 H が 0 以下のため、限界水位を計算できません。\n";
  if (!(wallH <= kMaxWlvlWallHeight)) {
    return "擁壁高 H が大きすぎるため、限界水位を計算できません。\n";
  }
  return nullptr;
}

// The highest level the search samples: the wall height, never above the
// crest of the outline (a stored height may not match the section).
double SearchTop(const CDocument& doc, const KutaiOutline& o) {
  return std::min(doc.WallH,
                  std::max(o.At(OutlineRole::kCrestFront).Y, o.At(OutlineRole::kCrestBack).Y));
}

// The sampled levels of a record in rising order, each with its factor.
void SortByLevel(CWlvlCalc& r) {
  const int32_t n = r.Count();
  for (int32_t i = 0; i <= n - 2; ++i) {
    for (int32_t j = i + 1; j <= n - 1; ++j) {
      if (GreaterTol(r.Wlvl(i), r.Wlvl(j))) {
        const double w = r.Wlvl(i), f = r.Fs(i);
        r.SetWlvl(i, r.Wlvl(j));
        r.SetFs(i, r.Fs(j));
        r.SetWlvl(j, w);
        r.SetFs(j, f);
      }
    }
  }
}

std::string LevelText(double v) { return FormatPattern(v, "#0.000"); }

// Where the resultant leaves the base at a level: beyond the toe or the
// heel, and how far (0 on the edge as printed).
struct Beyond {
  bool toe = false;
  double by = 0;
};

// A level of one search at which a case could not be computed: its cause
// ("" for the reasons the run gave) and, where the resultant left the base,
// where.
struct FailedLevel {
  double level = 0;
  std::string cause;
  std::optional<Beyond> beyond;
};

// The levels of one search at which a case could not be computed and the
// reasons the run gave (each once, in the order met). The large-block
// blend's reason offers the ｄ its level needs: of those the one of the level
// whose ground lies furthest within d1 stands for all, its ｄ serving every
// level (`blend`, its place among the reasons, that shortfall and level).
struct SampleFailures {
  std::vector<FailedLevel> levels;
  std::vector<std::string> reasons;
  std::optional<size_t> blend;
  double blendShortfall = 0;
  double blendLevel = 0;
};

// The cause of a level at which the case's loads lift the wall.
constexpr const char* kLiftedCause =
    "擁壁が浮き上がります（鉛直力の合計 ΣV が 0 以下で、滑動安全率が求まりません）";

// Why a level left the case without a sliding factor, where the wall fails
// there (its resultant leaves the base, its loads lift it) and the run gave
// no other reason: the rule of the message's words after "… m では、"
// (CauseText words it), and where the resultant lies; else "".
std::string LevelCause(const CDocument& doc, int part, int32_t cas, const CAntRes& r,
                       const std::vector<std::string>& reasons, std::optional<Beyond>& beyond) {
  const WallFailure how = WallFailureOf(r);
  if (how == WallFailure::kNone) return "";
  for (const std::string& reason : reasons)
    if (!FailureTells(how, reason)) return "";
  if (how == WallFailure::kLifted) return kLiftedCause;
  beyond = Beyond{r.E > 0, std::max(0.0, std::fabs(r.E) - r.Breadth / 2)};
  // The words follow once the levels of a cause are known; the cause holds
  // the verdict and the side.
  return OverturningOutsideBase(doc, static_cast<int16_t>(part), cas, r) + "|" +
         (beyond->toe ? "toe" : "heel");
}

// The words of a cause of the levels `group`: where the resultant leaves the
// base (the furthest of them) and what follows.
std::string CauseText(const std::string& cause, const std::vector<const FailedLevel*>& group) {
  const size_t bar = cause.find('|');
  if (bar == std::string::npos) return cause;
  const std::string overturns = cause.substr(0, bar);
  const bool toe = cause.substr(bar + 1) == "toe";
  double by = 0;
  for (const FailedLevel* l : group) by = std::max(by, l->beyond ? l->beyond->by : 0.0);
  const std::string edge = toe ? "つま先" : "かかと";
  const std::string where = LevelText(by) == "0.000"
                                ? "底面の端（" + edge + "）"
                                : edge + (group.size() > 1 ? "より最大 " : "より ") +
                                      LevelText(by) + " m " + (toe ? "前" : "後ろ") + "の底面の外";
  if (overturns.empty()) return "合力の作用位置が" + where + "にあるため、滑動安全率が求まりません";
  return overturns + "（合力の作用位置が" + where + "にあり、滑動安全率が求まりません）";
}

// The large-block blend's reason of the level: its earth pressure's, where
// the blend failed with the ground nearer than d1, with how far nearer.
std::optional<std::pair<std::string, double>> BlendReason(const CAntRes& r) {
  const EpRecord& ep = r.Ep;
  if (!ep.chosen || ep.chosen->mechanism != EpMechanism::kWedgeLargeBlock || ep.reason.empty() ||
      !(r.Ep.D1 > 0) || !OogataBlends(ep.dist, r.Ep.D1))
    return std::nullopt;
  return std::pair{ep.reason, r.Ep.D1 - ep.dist};
}

void NoteSampleFailure(SampleFailures& f, FailedLevel level,
                       const std::vector<std::string>& reasons,
                       const std::optional<std::pair<std::string, double>>& blend) {
  if (level.cause.empty()) {
    for (const std::string& reason : reasons) {
      if (blend && reason == blend->first) {
        if (!f.blend) {
          f.blend = f.reasons.size();
          f.reasons.push_back(reason);
          f.blendShortfall = blend->second;
          f.blendLevel = level.level;
        } else if (blend->second > f.blendShortfall) {
          f.reasons[*f.blend] = reason;
          f.blendShortfall = blend->second;
          f.blendLevel = level.level;
        }
        continue;
      }
      if (std::find(f.reasons.begin(), f.reasons.end(), reason) == f.reasons.end())
        f.reasons.push_back(reason);
    }
  }
  f.levels.push_back(std::move(level));
}

// The failed levels of a record as runs of neighbouring samples, each its
// first and last level: a run ends at a sampled level not failed.
std::vector<std::pair<double, double>> FailedRuns(const CWlvlCalc& r,
                                                  const std::vector<double>& failed) {
  auto isFailed = [&failed](double level) {
    return std::find(failed.begin(), failed.end(), level) != failed.end();
  };
  std::vector<std::pair<double, double>> runs;
  for (int32_t i = 0; i < r.Count(); ++i) {
    if (!isFailed(r.Wlvl(i))) continue;
    const int32_t first = i;
    while (i + 1 < r.Count() && isFailed(r.Wlvl(i + 1))) ++i;
    runs.emplace_back(r.Wlvl(first), r.Wlvl(i));
  }
  return runs;
}

// A run as the message names it: "3.930～4.010 m", or "3.930 m" for one level.
std::string RunText(const std::pair<double, double>& run) {
  std::string text = LevelText(run.first);
  if (!EqualTol(run.first, run.second)) text += "～" + LevelText(run.second);
  return text + " m";
}

// What widens the margin where the resultant left the base: the base
// widened towards the side or sides it left by; "" where it left none.
std::string WidenText(const SampleFailures& f) {
  bool toe = false, heel = false;
  for (const FailedLevel& l : f.levels) {
    if (!l.beyond) continue;
    (l.beyond->toe ? toe : heel) = true;
  }
  if (!toe && !heel) return "";
  const std::string sides = toe && heel ? "つま先側とかかと側" : (toe ? "つま先側" : "かかと側");
  return "底面幅を" + sides +
         "へ広げるなどして、どの水位でも合力の作用位置を底面の中に入れてください。";
}

// The level every case of a state is worked at, and where the search found
// it.
struct KeptLevel {
  int16_t state = 0;
  bool found = false;    // a level of the state had a factor; else the crest was kept
  double level = 0;      // WatFH of the state
  int32_t foundOn = -1;  // the case whose factor there is the least of the state
  std::optional<double> liftsNextTo;
};

const char* StateName(int16_t state) { return state == 1 ? "地震時" : "常時"; }

std::string CaseText(const CDocument& doc, int32_t i) {
  const std::shared_ptr<CKajyuCase> k = doc.pCase(i);
  return "「" + (k ? k->CaseName : std::to_string(i + 1)) + "」";
}

// The causes of the levels left out, in the order met; "" (the reasons the
// run gave) last.
std::vector<std::string> CausesOf(const SampleFailures& f) {
  std::vector<std::string> causes;
  for (const FailedLevel& l : f.levels)
    if (!l.cause.empty() && std::find(causes.begin(), causes.end(), l.cause) == causes.end())
      causes.push_back(l.cause);
  if (!f.reasons.empty()) causes.emplace_back();
  return causes;
}

std::vector<const FailedLevel*> LevelsOf(const SampleFailures& f, const std::string& cause) {
  std::vector<const FailedLevel*> group;
  for (const FailedLevel& l : f.levels)
    if (l.cause == cause) group.push_back(&l);
  return group;
}

// The levels left out for the case as its record keeps them, one entry per
// cause in the order of CausesOf.
std::vector<WlvlLeftOut> LeftOutGroups(const CWlvlCalc& r, const SampleFailures& f) {
  std::vector<WlvlLeftOut> out;
  for (const std::string& cause : CausesOf(f)) {
    WlvlLeftOut g;
    std::vector<double> levels;
    for (const FailedLevel* l : LevelsOf(f, cause)) {
      levels.push_back(l->level);
      if (l->beyond) {
        g.toe = l->beyond->toe;
        g.beyond = std::max(g.beyond, l->beyond->by);
      }
    }
    g.runs = FailedRuns(r, levels);
    if (cause.empty()) {
      g.reasons = f.reasons;
    } else {
      g.cause =
          cause == kLiftedCause ? WlvlLeftOut::Cause::kLifted : WlvlLeftOut::Cause::kOutsideBase;
    }
    out.push_back(std::move(g));
  }
  return out;
}

// The run of levels left out for the case that holds `level`, where the case
// has no factor there.
std::optional<std::pair<double, double>> LeftOutRunAt(const CWlvlCalc& r, double level) {
  for (const WlvlLeftOut& g : r.LeftOut)
    for (const std::pair<double, double>& run : g.runs)
      if (run.first <= level && level <= run.second) return run;
  return std::nullopt;
}

// Which level the case is worked at, and why: the level of its state, found
// on the case named. Where the case has no factor at that level, the level is
// not named as one to work at but by the run left out that holds it; where
// no level of the state had a factor, it is the crest's. Where the level is
// the case's own, next to levels at which its wall lifts, what its least
// factor is there.
std::string WorkedText(const CDocument& doc, const CWlvlCalc& r, const KeptLevel& kept) {
  const std::string state = StateName(kept.state);
  if (!kept.found) {
    return "どの水位でも滑動安全率が求まらないため、滑動安全率が最小となる水位はありません。"
           "安定計算は擁壁天端の高さの水位で行いますが、この水位でも滑動安全率は求まりません。";
  }
  const std::string why = "この水位は、" + state + "の荷重ケースのうち" +
                          CaseText(doc, kept.foundOn) + "の滑動安全率が最小となる水位";
  if (const std::optional<std::pair<double, double>> run = LeftOutRunAt(r, kept.level)) {
    return "安定計算は、" + state + "の限界水位で行います。" + why + "で、上の " + RunText(*run) +
           " にあるため、この荷重ケースの滑動安全率は求まりません。";
  }
  const std::string at =
      "安定計算は、" + state + "の限界水位 " + LevelText(kept.level) + " m で行います。" + why;
  if (kept.foundOn == r.CaseNo && kept.liftsNextTo) {
    return at +
           "で、擁壁が浮き上がる水位との境にあります。この水位の滑動安全率は、擁壁が浮き上がる"
           "直前の値です。";
  }
  return at + "です。";
}

// The message naming the levels left out of the state's search for the case,
// by cause: where the wall fails there (LevelCause), in the order met, with
// where its resultant left the base and what mends that, then those left for
// the reasons the run gave; and which level the calculation that follows
// works the case at, and why (WorkedText); that calculation reports the
// level's own failures. The blend's ｄ offered goes with it, for the level
// that needs it. An empty text where no level was left out.
HeldMessage SampleFailuresMessage(const CDocument& doc, const CWlvlCalc& r, const SampleFailures& f,
                                  const KeptLevel& kept) {
  if (f.levels.empty()) return {};
  std::string text = std::string(StateName(kept.state)) + "の限界水位の計算で" +
                     CaseText(doc, r.CaseNo) + "について試算した水位のうち ";
  const std::vector<std::string> causes = CausesOf(f);
  for (size_t g = 0; g < causes.size() && g < r.LeftOut.size(); ++g) {
    std::string runs;
    for (const std::pair<double, double>& run : r.LeftOut[g].runs)
      runs += (runs.empty() ? "" : "、") + RunText(run);
    text += runs + " では、" +
            (causes[g].empty() ? "次の理由で滑動安全率が求まりません"
                               : CauseText(causes[g], LevelsOf(f, causes[g]))) +
            "。";
  }
  text += WidenText(f) + "これらの水位は、滑動安全率が最小となる水位の候補から除きました。" +
          WorkedText(doc, r, kept);
  for (const std::string& reason : f.reasons) text += "\n" + reason;
  HeldMessage m{.text = std::move(text), .offer = std::nullopt};
  if (f.blend) {
    m.offer = BlendOfferOf(doc, f.reasons[*f.blend], r.CaseNo);
    if (m.offer) m.offer->searchLevel = f.blendLevel;
  }
  return m;
}

// What the search of the states shares: the document's records, their states
// and what each record's case failed at.
struct Search {
  CDocument& doc;
  const KutaiOutline& outline;
  int part;  // the wall part whose factor is read
  std::vector<std::shared_ptr<CWlvlCalc>> recs;
  std::vector<int16_t> recState;
  std::vector<SampleFailures> failed;
  // Whether the quiet runs ask the second slip plane's bound, from level to
  // level.
  QuietPlaneMemo planeMemo;
  bool found[2] = {false, false};  // a level of the state had a factor
  size_t foundOn[2] = {0, 0};      // the record whose factor is the least of the state
  int64_t quietRuns = 0;
};

// What one trial level gave each record of its state: the factor and, where
// there is none, why (for each failure of its case the level's cause and
// where the resultant lies, the reasons, and the large-block blend's reason
// with its shortfall).
struct LevelOutcome {
  struct Failure {
    FailedLevel failed;
    std::vector<std::string> reasons;
    std::optional<std::pair<std::string, double>> blend;
  };
  std::vector<double> fs;
  std::vector<std::vector<Failure>> failures;
};

// The quiet run of state s at the level, and what it gave each record.
LevelOutcome RunLevel(Search& w, int16_t s, double level) {
  w.doc.SetWatFH(s, level);
  w.doc.SetWatBH(s, level);
  const std::vector<CaseFailure> failures =
      CalcAntei(w.doc, w.outline, CaseScope::kQuiet, s, nullptr, nullptr, &w.planeMemo);
  ++w.quietRuns;
  LevelOutcome out;
  out.fs.resize(w.recs.size());
  out.failures.resize(w.recs.size());
  for (size_t j = 0; j < w.recs.size(); ++j) {
    if (w.recState[j] != s) continue;
    const int32_t cas = w.recs[j]->CaseNo;
    const CAntRes& res = *w.doc.AntRes(w.part, cas);
    out.fs[j] = res.Fs;
    if (IsWlvlCandidate(res.Fs)) continue;
    for (const CaseFailure& f : failures) {
      if (f.caseIndex != cas) continue;
      FailedLevel failed{.level = level, .cause = "", .beyond = std::nullopt};
      failed.cause = LevelCause(w.doc, w.part, cas, res, f.reasons, failed.beyond);
      out.failures[j].push_back({std::move(failed), f.reasons, BlendReason(res)});
    }
    // A sliding check omitted for want of a horizontal force gives no reason,
    // yet a wall that fails there still leaves the level without a factor.
    if (!out.failures[j].empty()) continue;
    FailedLevel failed{.level = level, .cause = "", .beyond = std::nullopt};
    failed.cause = LevelCause(w.doc, w.part, cas, res, {}, failed.beyond);
    if (!failed.cause.empty()) out.failures[j].push_back({std::move(failed), {}, std::nullopt});
  }
  return out;
}

// One trial level of state s: the quiet run, then the factor of every record
// of the state as sample k; best and bestLevel follow the least computed one,
// w.foundOn[s] its record (the first in list order among equal factors).
// A level the state sampled before (the ends and the middle of a pass that
// refines, to the bit) gives what it gave then, without running again.
void SampleLevel(Search& w, int16_t s, double level, int32_t k, double& best, double& bestLevel,
                 std::map<uint64_t, LevelOutcome>& sampled) {
  const uint64_t key = std::bit_cast<uint64_t>(level);
  auto it = sampled.find(key);
  if (it == sampled.end()) it = sampled.emplace(key, RunLevel(w, s, level)).first;
  const LevelOutcome& at = it->second;
  for (size_t j = 0; j < w.recs.size(); ++j) {
    if (w.recState[j] != s) continue;
    CWlvlCalc& r = *w.recs[j];
    if (r.Count() < k + 1) r.SetCount(k + 1);
    const double fs = at.fs[j];
    r.SetWlvl(k, level);
    r.SetFs(k, fs);
    if (IsWlvlCandidate(fs)) {
      w.found[s] = true;
      if (best > fs) {
        best = fs;
        bestLevel = level;
        w.foundOn[s] = j;
      }
      continue;
    }
    for (const LevelOutcome::Failure& f : at.failures[j])
      NoteSampleFailure(w.failed[j], f.failed, f.reasons, f.blend);
  }
}

// The passes of state s, from the wall height wallH down to 0 and then
// around the least factor; leaves the level found in the state's water levels.
void SearchState(Search& w, int16_t s, double wallH) {
  // With no computable factor at any level the search ends at the crest,
  // the highest water the wall can see.
  double best = 1e8, bestLevel = wallH;
  double top = wallH, bottom = 0, step = wallH / 10;
  int32_t k = 0;
  std::map<uint64_t, LevelOutcome> sampled;
  do {
    double level = top;
    int samples = 0;
    do {
      SampleLevel(w, s, level, k, best, bestLevel, sampled);
      ++k;
      // A pass samples its 11 levels from top to bottom. A step below the
      // comparison tolerance (a wall lower than 0.1 mm) or too small to
      // move the level at all must not make it sample without end.
      const double next = level - step;
      if (++samples >= 11 || !(next < level)) break;
      level = next;
    } while (GreaterEqTol(level, bottom));
    top = bestLevel + step;
    if (top > wallH) top = wallH;
    bottom = bestLevel - step;
    if (bottom < 0) bottom = 0;
    const double last = step;
    step = (top - bottom) / 10;
    if (!(step < last)) break;
  } while (GreaterEqTol(step, 0.001));
  w.doc.SetWatFH(s, bestLevel);
  w.doc.SetWatBH(s, bestLevel);
}

// Whether the wall of the case lifts at the sampled level (a level left out
// for that cause).
bool LiftsAt(const SampleFailures& f, double level) {
  for (const FailedLevel& l : f.levels)
    if (l.level == level && l.cause == kLiftedCause) return true;
  return false;
}

// The level state s keeps, the case it was found on and, where that case's
// wall lifts at the sampled level next to it (above first, then below), that
// level. The records are sorted by level.
KeptLevel KeptOf(const Search& w, int16_t s) {
  KeptLevel kept{.state = s,
                 .found = w.found[s],
                 .level = w.doc.WatFH(s),
                 .foundOn = -1,
                 .liftsNextTo = std::nullopt};
  if (!kept.found) return kept;
  const size_t j = w.foundOn[s];
  const CWlvlCalc& r = *w.recs[j];
  kept.foundOn = r.CaseNo;
  int32_t at = 0;
  while (at < r.Count() && r.Wlvl(at) != kept.level) ++at;
  if (at == r.Count()) return kept;
  int32_t above = at, below = at - 1;
  while (above < r.Count() && EqualTol(r.Wlvl(above), kept.level)) ++above;
  while (below >= 0 && EqualTol(r.Wlvl(below), kept.level)) --below;
  for (const int32_t k : {above, below}) {
    if (k >= 0 && k < r.Count() && LiftsAt(w.failed[j], r.Wlvl(k))) {
      kept.liftsNextTo = r.Wlvl(k);
      break;
    }
  }
  return kept;
}

}  // namespace

WlvlSearchResult CalcWlvlAuto(CDocument& doc, IProgress* progress, RunMessages* held) {
  WlvlSearchResult out;
  const int32_t nCase = doc.nCase();
  bool anyWater = false;
  for (int32_t i = 0; i < nCase; ++i) {
    const std::shared_ptr<CKajyuCase> k = doc.pCase(i);
    if (k && k->Water() != OnOff::kOff) anyWater = true;
  }
  if (doc.Water() == WaterEffect::kIgnored || !anyWater) {
    for (int s = 0; s < 2; ++s) {
      doc.SetWatFH(s, 0);
      doc.SetWatBH(s, 0);
    }
    doc.SetnWlvlCase(0);
    // Water the design considers, yet no case takes: nothing to search, which
    // the report's level 0 would not say.
    if (doc.Water() != WaterEffect::kIgnored && nCase > 0) {
      RunMessages own;
      RunMessages& told = held != nullptr ? *held : own;
      told.held.push_back({kWlvlNoCaseWithWater, std::nullopt});
      if (held == nullptr) ShowRunMessages(doc, own);
    }
    return out;
  }
  const KutaiOutline outline = MakeKutaiOutline(doc, 0);
  const double wallH = SearchTop(doc, outline);
  if (const char* refusal = HeightRefusal(wallH)) {
    std::string text = std::string(refusal) + "擁壁の形状を確認してください。";
    if (held != nullptr)
      held->held.push_back({.text = std::move(text), .offer = std::nullopt});
    else
      MessageSink().Show(kProgramTitle, text, MsgIcon::Warning, MsgButtons::Ok);
    out.ok = false;
    return out;
  }

  Search w{.doc = doc,
           .outline = outline,
           .part = GroundPart(doc.Wall()),
           .recs = {},
           .recState = {},
           .failed = {},
           .planeMemo = {}};
  int count[2] = {0, 0};
  for (int32_t i = 0; i < nCase; ++i) {
    const std::shared_ptr<CKajyuCase> k = doc.pCase(i);
    if (!k || k->Water() == OnOff::kOff) continue;
    const int16_t s = CaseState(doc, i) == 1 ? 1 : 0;
    auto r = std::make_shared<CWlvlCalc>();
    r->CaseNo = i;
    r->bQuake = s == 1 ? -1 : 0;
    r->SetCount(0);
    w.recs.push_back(r);
    w.recState.push_back(s);
    ++count[s];
  }
  w.failed.resize(w.recs.size());

  for (int16_t s = 0; s < 2; ++s) {
    if (progress) progress->Report(-1, std::string(s == 0 ? "常時" : "地震時") + "の水位計算中...");
    if (count[s] > 0) SearchState(w, s, wallH);
    if (progress) progress->Report(25 * s, "");
  }
  out.quietRuns = w.quietRuns;

  for (const std::shared_ptr<CWlvlCalc>& r : w.recs) SortByLevel(*r);
  doc.SetnWlvlCase(static_cast<int32_t>(w.recs.size()));
  RunMessages own;
  RunMessages& told = held != nullptr ? *held : own;
  const KeptLevel kept[2] = {KeptOf(w, 0), KeptOf(w, 1)};
  for (size_t j = 0; j < w.recs.size(); ++j) {
    CWlvlCalc& r = *w.recs[j];
    const KeptLevel& k = kept[w.recState[j]];
    r.FoundOn = k.foundOn;
    r.LiftsNextTo = k.liftsNextTo;
    r.LeftOut = LeftOutGroups(r, w.failed[j]);
    doc.SetWlvlRes(static_cast<int32_t>(j), w.recs[j]);
    HeldMessage m = SampleFailuresMessage(doc, r, w.failed[j], k);
    if (!m.text.empty()) told.held.push_back(std::move(m));
  }
  if (held == nullptr) ShowRunMessages(doc, own);
  return out;
}

}  // namespace norva
