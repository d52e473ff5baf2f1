#include "report/stability/prn_wlvl_auto.h"

#include <memory>
#include <string>
#include <utility>

#include "calc/run/calc_antei.h"
#include "calc/run/wlvl_auto.h"
#include "calc/stability/stability_status.h"
#include "calc/stability/verdicts.h"
#include "document/ant_res.h"
#include "document/document.h"
#include "document/load_case.h"
#include "document/nulls.h"
#include "document/numeric.h"
#include "document/report_format.h"
#include "drawing/base/report_picture.h"
#include "drawing/figures/wlvl_graph.h"
#include "report/driver/prn_file.h"
#include "report/driver/report_writers.h"
#include "report/stability/stability_markup.h"
#include "text/markup_text.h"

namespace norva {

WlvlLeast WlvlAutoLeast(const CDocument& doc, const CWlvlCalc& rec) {
  const int state = rec.bQuake != 0 ? 1 : 0;
  const double critical = doc.WatFH(state);
  WlvlLeast least{critical, kNullBox};
  bool found = false;
  for (int32_t j = 0; j < rec.Count(); ++j) {
    const double fs = rec.Fs(j);
    if (!IsWlvlCandidate(fs)) continue;
    if (!found || least.fs > fs) {
      least = {rec.Wlvl(j), fs};
      found = true;
    }
  }
  if (!found) return least;
  // The search keeps the first level it met among equal factors; the record
  // is sorted by level afterwards, so an equal factor may stand earlier.
  for (int32_t j = 0; j < rec.Count(); ++j) {
    if (rec.Fs(j) == least.fs && EqualTol(rec.Wlvl(j), critical)) {
      least.level = rec.Wlvl(j);
      break;
    }
  }
  return least;
}

WlvlMarks WlvlAutoMarks(const CDocument& doc, const CWlvlCalc& rec) {
  WlvlMarks m;
  m.worked = doc.WatFH(rec.bQuake != 0 ? 1 : 0);
  const WlvlLeast least = WlvlAutoLeast(doc, rec);
  if (IsWlvlCandidate(least.fs)) m.own = DPoint{least.fs, least.level};
  return m;
}

double WlvlFsAt(const CWlvlCalc& rec, double level) {
  for (int32_t j = 0; j < rec.Count(); ++j)
    if (rec.Wlvl(j) == level) return rec.Fs(j);
  return kNullBox;
}

namespace {

std::string Level(double v) { return FormatPattern(v, "#0.000"); }
std::string Factor(double v) { return ReportNumber(v, "#0.000"); }

// "荷重ケース.3「rockfall」".
std::string CaseWords(const CDocument& doc, int32_t i) {
  const std::shared_ptr<CKajyuCase> k = doc.pCase(i);
  return "荷重ケース." + std::to_string(i + 1) + "「" + MarkupText(k ? k->CaseName : "") + "」";
}

std::shared_ptr<CWlvlCalc> RecordOf(const CDocument& doc, int32_t caseIndex) {
  for (int32_t j = 0; j < doc.nWlvlCase(); ++j) {
    const std::shared_ptr<CWlvlCalc> r = doc.WlvlRes(j);
    if (r && r->CaseNo == caseIndex) return r;
  }
  return nullptr;
}

// "2.838～6.170、6.500 (m)".
std::string RunsWords(const WlvlLeftOut& g) {
  std::string text;
  for (const std::pair<double, double>& run : g.runs) {
    if (!text.empty()) text += "、";
    text += Level(run.first);
    if (!EqualTol(run.first, run.second)) text += "～" + Level(run.second);
  }
  return text + " (m)";
}

std::string CauseWords(const WlvlLeftOut& g) {
  switch (g.cause) {
    case WlvlLeftOut::Cause::kLifted:
      return "擁壁が浮き上がる（鉛直力の合計 ΣV が 0 以下）";
    case WlvlLeftOut::Cause::kOutsideBase: {
      const std::string edge = g.toe ? "つま先" : "かかと";
      if (Level(g.beyond) == "0.000") return "合力の作用位置が底面の端（" + edge + "）にある";
      const bool several =
          g.runs.size() > 1 || (!g.runs.empty() && !EqualTol(g.runs[0].first, g.runs[0].second));
      return "合力の作用位置が" + edge + (several ? "より最大 " : "より ") + Level(g.beyond) +
             " m " + (g.toe ? "前" : "後ろ") + "の底面の外にある";
    }
    case WlvlLeftOut::Cause::kReasons:
      return "次の理由で滑動安全率が求まらない";
  }
  return "";
}

// The run left out for the case that holds the level, where the case has no
// factor there.
const WlvlLeftOut* LeftOutAt(const CWlvlCalc& rec, double level) {
  for (const WlvlLeftOut& g : rec.LeftOut)
    for (const std::pair<double, double>& run : g.runs)
      if (run.first <= level && level <= run.second) return &g;
  return nullptr;
}

// Where the level kept lies next to one at which the wall of the case it was
// found on lifts: that its least factor is the one just before the wall lifts.
void PrnLiftEdge(PrnFile& f, const CDocument& doc, const CWlvlCalc& rec, double level) {
  const double next = *rec.LiftsNextTo;
  const std::string side = next > level ? "下" : "上";
  if (rec.FoundOn != rec.CaseNo) {
    f.Line("この水位は、@の擁壁が浮き上がる水位 @ (m) のすぐ@にある。",
           {CaseWords(doc, rec.FoundOn), Level(next), side});
    return;
  }
  const std::shared_ptr<CAntRes> r = doc.AntRes(GroundPart(doc.Wall()), rec.CaseNo);
  f.Line("この水位は、擁壁が浮き上がる水位 @ (m) のすぐ@にある。", {Level(next), side});
  f.Line("この水位の滑動安全率は、擁壁が浮き上がる直前の値である（鉛直力の合計 ΣV = @ kN/m）。",
         {r ? ReportNumber(r->SgmV, "#0.00") : std::string(kReportNullText)});
}

// The case's own factor at its state's level, found on another case: where
// it has none there, why; where its own least lies elsewhere, that factor.
void PrnOwnFactorAt(PrnFile& f, const CWlvlCalc& rec, double level, const WlvlLeast& least) {
  const double fs = WlvlFsAt(rec, level);
  if (const WlvlLeftOut* g = LeftOutAt(rec, level)) {
    f.Line("この水位は下記の @ にあり、この荷重ケースの滑動安全率は求まらない。", {RunsWords(*g)});
  } else if (fs == kSlideNoForce) {
    f.Line("この水位では、この荷重ケースに滑動させる力が作用しない（ΣH≦0）。");
  } else if (!IsWlvlCandidate(fs)) {
    f.Line("この水位では、この荷重ケースの滑動安全率は求まらない。");
  } else if (!EqualTol(least.level, level)) {
    f.Line(
        "この水位でのこの荷重ケースの滑動安全率は @ で、この荷重ケースの滑動安全率が最小となる"
        "水位 @ (m) とは異なる。",
        {Factor(fs), Level(least.level)});
  }
}

// Which level the case is worked at and why: its state's level, the least
// factor of the state's cases, found on the case named; the case's own
// factor there (PrnOwnFactorAt). The crest where no level had a factor.
void PrnWlvlKept(PrnFile& f, const CDocument& doc, const CWlvlCalc& rec, const WlvlLeast& least) {
  const int state = rec.bQuake != 0 ? 1 : 0;
  const double level = doc.WatFH(state);
  const std::string stateName = state == 1 ? "地震時" : "常時";
  f.Empty();
  if (rec.FoundOn < 0) {
    f.Line(
        "どの水位でも滑動安全率が求まらないため、安定計算は擁壁天端の高さの水位 @ (m) で行う"
        "（この水位でも滑動安全率は求まらない）。",
        {Level(level)});
    return;
  }
  const std::shared_ptr<CWlvlCalc> found = RecordOf(doc, rec.FoundOn);
  f.Line("安定計算は、@の限界水位 @ (m) で行う。", {stateName, Level(level)});
  f.Line(
      "この水位は、@の荷重ケースのうち@の滑動安全率が最小となる水位である（安全率 @）。",
      {stateName, CaseWords(doc, rec.FoundOn), Factor(found ? WlvlFsAt(*found, level) : kNullBox)});
  if (rec.LiftsNextTo) PrnLiftEdge(f, doc, rec, level);
  if (rec.FoundOn != rec.CaseNo) PrnOwnFactorAt(f, rec, level, least);
}

// The levels left out for the case, by cause.
void PrnWlvlLeftOut(PrnFile& f, const CWlvlCalc& rec) {
  if (rec.LeftOut.empty()) return;
  f.Empty();
  f.Line("次の水位では滑動安全率が求まらないため、滑動安全率が最小となる水位の候補から除いた。");
  for (const WlvlLeftOut& g : rec.LeftOut) {
    f.Line("　　@　@", {RunsWords(g), CauseWords(g)});
    for (const std::string& reason : g.reasons) f.Line("　　　　@", {reason});
  }
}

}  // namespace

void PrnWlvlAuto(PrnFile& f, const CDocument& doc, int32_t i, const std::string& folder,
                 bool notFirst) {
  const std::shared_ptr<CWlvlCalc> rec = RecordOf(doc, i);
  if (!rec) return;

  // A marker is no factor: a case without one at any level has no graph.
  const bool graph = !MakeWlvlGraph(*rec).points.empty();
  std::string path;
  if (graph) {
    ReportPicture picture(kAnteiFigureWidth, kAnteiFigureHeight);
    DrawWlvlGraph(doc, picture.Draw(), *rec, WlvlAutoMarks(doc, *rec));
    path = PrnSaveFigure(picture, folder, "WlvlAuto" + FormatPattern(i, "000"));
  }
  const WlvlLeast least = WlvlAutoLeast(doc, *rec);
  const std::shared_ptr<CKajyuCase> k = doc.pCase(i);
  // The level the search found belongs to the case's state in the calculation.
  const bool seismic = k && CaseState(doc, i) != 0;

  PrnPageBreak(f);
  PrnBlockOpen(f);
  if (!notFirst) {
    f.Empty();
    PrnHeading(f, doc, 2, "滑動安全率が最小となる水位");
    f.Line("滑動安全率が最小となる水位を繰返し計算により求める。");
    f.Line("但し、擁壁前後の水位は同じとする。");
  }
  f.Empty();
  PrnCaseHeading(f, doc, i, 3);
  if (doc.bQuake != 0) {
    f.Empty();
    f.Line("(@水位)", {seismic ? "地震時" : "常時"});
  }
  f.Empty();
  if (graph) {
    PrnImage(f, path, 50);
    f.Empty();
    f.Line("上図より、");
  } else {
    f.Line(kWlvlNoFactorWords);
  }
  f.Empty();
  if (IsWlvlCandidate(least.fs)) {
    f.Line("　　滑動安全率が最小となる水位　##.### (m)  (安全率 ##.###)", {least.level, least.fs});
  } else {
    // No level gave the case a factor: the level is the state's, no least.
    f.Line("　　安定計算を行う水位　##.### (m)  (安全率 ##.###)", {least.level, least.fs});
  }
  PrnWlvlKept(f, doc, *rec, least);
  PrnWlvlLeftOut(f, *rec);
  PrnBlockClose(f);
}

}  // namespace norva
