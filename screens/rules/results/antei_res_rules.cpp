#include "screens/rules/results/antei_res_rules.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <memory>
#include <string_view>

#include "calc/stability/check_verdict.h"
#include "calc/stability/stability_status.h"
#include "calc/stability/verdicts.h"
#include "document/ant_res.h"
#include "document/breadth_limit.h"
#include "document/document.h"
#include "document/load_case.h"
#include "document/nulls.h"
#include "document/printed_relation.h"
#include "document/report_format.h"
#include "document/wall_rules.h"
#include "report/bearing/no_value_causes.h"
#include "report/stability/prn_tentou.h"
#include "screens/rules/results/antei_res_pages.h"

namespace norva {

AnteiResState AnteiResFormState(const CDocument& doc) {
  AnteiResState s;
  const WallKind wall = doc.Wall();
  const bool cut = doc.Back() != BackGround::kEmbankment;
  s.mixed = IsMixed(wall);
  s.optAntei = s.mixed ? 0 : 1;
  s.optAnteiEnabled = s.mixed;
  s.wallPage = s.mixed ? 0 : 1;
  s.upperPageAvailable = s.mixed;
  // No water-level search goes with the line of thrust.
  const auto ground = static_cast<int16_t>(GroundPart(wall));
  s.cmdWlvlEnabled =
      OverturningResultCheck(doc, ground) != ResultCheck::kThrustLine && doc.nWlvlAuto != 0;

  if (s.mixed) {
    s.upperDoatsuTab = doc.EpMethod() != EarthPressureMethod::kCoulomb;
    s.upperFirstTab = s.upperDoatsuTab ? 0 : 1;
    s.upperDoatsuPage = cut ? 1 : 0;
  }

  // The lower wall of a mixed wall always has its earth-pressure page.
  s.tabs[kTabDoatsu] = doc.EpMethod() != EarthPressureMethod::kCoulomb || s.mixed;
  // The line of thrust where the engineer chose it (the upper wall of a mixed
  // wall has its own page).
  const bool thrust = LineOfThrustChosen(doc);
  s.tabs[kTabSiryoku] = thrust;
  s.tabs[kTabTentou] = !thrust;
  s.tabs[kTabKatsudou] = doc.ChkSlide == 1;
  s.tabs[kTabSiji] = true;
  if (s.tabs[kTabDoatsu]) s.doatsuPage = !cut ? 0 : (LargeBlockWedge(doc.Guide()) ? 2 : 1);
  s.katsudouPage = HasKey(doc) ? 1 : 0;
  s.sijiPage = JudgesBearingByFactor(doc.Guide()) ? 1 : 0;
  for (int t = 0; t < 5; ++t) {
    if (s.tabs[t]) {
      s.firstTab = t;
      break;
    }
  }

  // The overturning page shows the check the part on the ground makes.
  const TentouCheck check = GroundTentouCheck(doc);
  s.rowSafety = check == TentouCheck::kFactor;
  s.rowPosition = check == TentouCheck::kDistance;
  s.rowEccentricity = check == TentouCheck::kEccentricity;
  return s;
}

std::string NotCalculatedHint(const std::string& whyNot) {
  const std::string why = whyNot.empty() ? kNotCalculatedText : whyNot.substr(0, whyNot.find('\n'));
  return "安定計算の結果がないため、次の画面へ進めません。" + why;
}

std::string CaseListItem(int caseIndex, const std::string& caseName) {
  return FormatNum(static_cast<int16_t>(caseIndex + 1), "#0") + "." + caseName;
}

SummaryLayout SummaryGridLayout(const CDocument& doc, int grid) {
  SummaryLayout l;
  if (grid == 0) {
    l.cols = 8;
    l.groups.push_back({6, " 転倒に対する検討(示力線)", 3});
    return l;
  }
  const bool wide = ChecksBearingCapacity(doc.Guide());
  l.cols = wide ? 17 : 14;
  switch (GroundTentouCheck(doc)) {
    case TentouCheck::kThrustLine:
    case TentouCheck::kNotMade:
      l.groups.push_back({6, " 転倒に対する検討(示力線)", 3});
      break;
    case TentouCheck::kFactor:
      l.groups.push_back({6, " 転倒に対する検討(安全率)", 2});
      break;
    case TentouCheck::kDistance:
      l.groups.push_back({6, " 　　　転倒に対する検討", 3});
      break;
    case TentouCheck::kEccentricity:
      l.groups.push_back({6, " 転倒に対する検討(偏心量)", 3});
      break;
  }
  l.groups.push_back({9, "       滑動に対する検討", 2});
  l.groups.push_back({12, "    地盤支持に対する検討", 2});
  if (wide) l.groups.push_back({15, "     支持力に対する検討", 2});
  if (doc.ChkSlide != 1) l.hiddenCols.insert(l.hiddenCols.end(), {9, 10, 11});
  // The effective width's bearing is judged in the reaction's columns.
  if (BearsOnEffectiveWidth(doc.Guide())) l.hiddenCols.insert(l.hiddenCols.end(), {15, 16, 17});
  return l;
}

std::string ResultCellText(double v, int decimals) {
  if (!IsComputedResult(v)) return kNotComputedCell;
  return FormatPattern(
      v, decimals > 0 ? "0." + std::string(static_cast<size_t>(decimals), '0') : std::string("0"));
}

namespace {

SummaryCell Plain(std::string text) { return {std::move(text), false, kResultBlack, ""}; }
// A cell in the colour of its check's verdict, which GiveVerdict gives it.
SummaryCell Judged(std::string text) { return {std::move(text), true, kResultBlack, ""}; }

// A check that fails because nothing presses the wall onto the ground: the
// value gives way to the condition, the reason goes with it.
SummaryGroupCells Lifted(double limit, int decimals) {
  return {{kLiftedCell, true, kResultRed, kStabReasonLifted},
          Plain(""),
          Plain(ResultCellText(limit, decimals))};
}

// The relation of a value and its allowable as two cells show them: none
// where either shows "-----" (a value beyond 1e8 too), with the decimals
// given.
ShownRelation CellRelation(double value, double limit, int decimals) {
  if (!IsComputedResult(value) || !IsComputedResult(limit))
    return {decimals, decimals, PrintedRelation::kNone};
  return ShowRelation(value, limit, decimals);
}

// Value, mark and allowable of a check: the mark their relation, the cells
// with the decimals that show it; the value in the colour of the check's
// verdict.
SummaryGroupCells Verdict(double value, double limit, int decimals) {
  const ShownRelation s = CellRelation(value, limit, decimals);
  return {Judged(ResultCellText(value, s.firstDecimals)),
          Plain(RelationMark(s.relation, kAsciiMarks)),
          Plain(ResultCellText(limit, s.secondDecimals))};
}

SummaryGroupCells Thrust(const CAntRes& r) {
  if (WallLifted(r.SgmV)) return Lifted(r.Xd, 3);
  return Verdict(r.Xh, r.Xd, 3);
}

// The leaning wall's limit L as its cell's tip tells the terms it is worked
// from, with the decimals the cell shows; beyond the heel the base width B.
std::string DistanceTip(const CAntRes& r, const CKajyuCase* kase, const TentouJudgement& t,
                        const SummaryGroupCells& g) {
  if (t.against == TentouBound::kBreadth) return "B=" + g.limit.text;
  const int decimals = t.lifted ? 3 : ShowRelation(r.D, t.bound, 3).secondDecimals;
  return DistanceLimitLine(PrintBreadthLimit(BreadthLimitForm::kDistance, r.Breadth,
                                             kase ? kase->Ea : kNullBox, t.bound, decimals));
}

SummaryGroupCells Overturning(const CDocument& doc, int caseIndex, const CAntRes& r) {
  const std::shared_ptr<CKajyuCase> kase = doc.pCase(caseIndex);
  const TentouJudgement t =
      DecidedTentou(doc, static_cast<int16_t>(GroundPart(doc.Wall())), caseIndex, r);
  switch (t.check) {
    case TentouCheck::kThrustLine:
      return Thrust(r);
    case TentouCheck::kNotMade:
      // The lower wall of a mixed wall has no line of thrust of its own.
      return Verdict(kNullBox, kNullBox, 3);
    default:
      break;
  }
  const int decimals = t.check == TentouCheck::kFactor ? 2 : 3;
  if (t.noMoment || t.noResistingMoment) {
    // No factor: the condition in its place.
    return {Judged(t.noMoment ? kNoOverturningMomentCell : kNoResistingMomentCell), Plain(""),
            Plain(ResultCellText(t.bound, decimals))};
  }
  SummaryGroupCells g = t.lifted ? Lifted(t.bound, decimals) : Verdict(t.value, t.bound, decimals);
  if (t.check == TentouCheck::kDistance) g.limit.tip = DistanceTip(r, kase.get(), t, g);
  if (t.against == TentouBound::kHalfBreadth) g.limit.tip = "B/2=" + g.limit.text;
  return g;
}

SummaryGroupCells Sliding(const CAntRes& r, const CheckVerdict& v) {
  if (v.verdict == CheckVerdict::kOmitted) {
    // No horizontal force to resist: nothing to compare, as the detail page
    // says.
    SummaryGroupCells g{Judged(""), Plain("------"), Plain("")};
    g.mark.tip = kSlideOmittedText;
    return g;
  }
  if (!IsComputedResult(r.Fs) || !IsComputedResult(r.Fsa))
    return {Judged(kNotComputedCell), Plain(""), Plain(ResultCellText(r.Fsa, 2))};
  return Verdict(r.Fs, r.Fsa, 2);
}

void Bearing(const CDocument& doc, const CAntRes& r, const CKajyuCase* kase,
             std::vector<SummaryGroupCells>& groups, bool wide) {
  if (JudgesBearingByFactor(doc.Guide())) {
    const std::string qText = ResultCellText(GoverningReaction(r.Qmax, r.Qmin), 2);
    // Judged by the bearing factor in the next group.
    groups.push_back({SummaryCell{qText, true, kResultBlack, ""}, Plain(""), Plain("")});
    groups.push_back(WallLifted(r.SgmV) ? Lifted(r.Fba, 2) : Verdict(r.fB, r.Fba, 2));
    return;
  }
  const double qa = AllowableReaction(doc, kase, r.Qa);
  if (WallLifted(r.SgmV)) {
    groups.push_back(Lifted(qa, 2));
    if (wide) groups.push_back({});
    return;
  }
  // The governing reaction against qa; a reaction outside the base (1e10)
  // reads "-----", with no relation to qa.
  const ShownRelation s = CellRelation(GoverningReaction(r.Qmax, r.Qmin), qa, 2);
  groups.push_back({Judged(ResultCellText(GoverningReaction(r.Qmax, r.Qmin), s.firstDecimals)),
                    Plain(RelationMark(s.relation, kAsciiMarks)),
                    Plain(ResultCellText(qa, s.secondDecimals))});
  if (wide) groups.push_back({});
}

bool ShowsNoValue(const std::string& text) {
  return text.find(kNotComputedCell) != std::string::npos;
}

// The check's verdict `v` in the colour of the group's value, and its
// reason as the value's tip and the tip of each other cell that shows no
// value. A check that fails without a value to show (the resultant off the
// base, a value beyond what shows at the base's edge) shows the condition in
// the value's place, so that it reads as failing.
void GiveVerdict(SummaryGroupCells& g, const CheckVerdict& v) {
  if (g.value.coloured && v.verdict != CheckVerdict::kNotJudged)
    g.value.colour = v.Passes() ? kResultBlue : kResultRed;
  if (const char* cell = v.InPlaceOfValue(); cell && ShowsNoValue(g.value.text)) {
    g.value.text = cell;
    g.mark.text.clear();
  }
  const std::string reason = v.Reason();
  if (reason.empty()) return;
  if (g.value.tip.empty()) g.value.tip = reason;
  for (SummaryCell* c : {&g.mark, &g.limit})
    if (c->tip.empty() && ShowsNoValue(c->text)) c->tip = reason;
}

// The checks of grid 1's groups, in their order.
std::vector<ResultCheck> GroupChecks(const CDocument& doc) {
  const ResultCheck over =
      OverturningResultCheck(doc, static_cast<int16_t>(GroundPart(doc.Wall())));
  return {over, ResultCheck::kSliding, ResultCheck::kReaction, ResultCheck::kBearing};
}

}  // namespace

SummaryRow SummaryRowCells(const CDocument& doc, int grid, int caseIndex) {
  SummaryRow row;
  const std::shared_ptr<CKajyuCase> kase = doc.pCase(caseIndex);
  if (kase) row.name = kase->CaseName;
  const int part = grid == 1 ? GroundPart(doc.Wall()) : 0;
  const std::shared_ptr<CAntRes> r = doc.AntRes(part, caseIndex);
  if (!r) return row;
  const auto p = static_cast<int16_t>(part);
  row.cause = CaseWithoutValuesCause(doc, p, caseIndex);
  row.sums = {ResultCellText(r->SgmV, 2), ResultCellText(r->SgmH, 2), ResultCellText(r->SgmMr, 2),
              ResultCellText(r->SgmMo, 2)};
  std::vector<ResultCheck> checks = GroupChecks(doc);
  const auto verdict = [&](ResultCheck c) { return CheckVerdictOf(doc, p, caseIndex, *r, c); };
  if (grid == 0) {
    // The upper wall's only check is its line of thrust: the sums its Xh
    // comes from, those of the masonry above its base section.
    const ThrustLineRecord& t = r->ThrustLine;
    const auto cell = [&t](double v) { return ResultCellText(t.stored ? v : kNullBox, 2); };
    row.sums = {cell(t.V), cell(t.Hsum), cell(t.Mr), cell(t.Mo)};
    row.groups.push_back(Thrust(*r));
    checks = {ResultCheck::kThrustLine};
  } else {
    row.groups.push_back(Overturning(doc, caseIndex, *r));
    row.groups.push_back(doc.ChkSlide == 1 ? Sliding(*r, verdict(ResultCheck::kSliding))
                                           : SummaryGroupCells{});
    Bearing(doc, *r, kase.get(), row.groups, ChecksBearingCapacity(doc.Guide()));
  }
  for (size_t k = 0; k < row.groups.size(); ++k) GiveVerdict(row.groups[k], verdict(checks[k]));
  for (const std::string& sum : row.sums)
    if (ShowsNoValue(sum)) row.sumsTip = WithoutValueCause(doc, p, caseIndex, checks[0]);
  return row;
}

namespace {

// A group's heading as a note names it: "転倒に対する検討".
std::string CheckName(const std::string& heading) {
  std::string h = heading.substr(0, heading.find('('));
  for (bool trimmed = true; trimmed;) {
    trimmed = false;
    for (const std::string_view blank : {std::string_view(" "), std::string_view("\u3000")}) {
      if (h.rfind(blank, 0) != 0) continue;
      h.erase(0, blank.size());
      trimmed = true;
    }
  }
  return h;
}

}  // namespace

std::vector<SummaryNote> SummaryNoteLines(const CDocument& doc, int grid) {
  struct Note {
    std::string check, cause;
    bool passes;
    std::vector<int> cases;
  };
  std::vector<Note> notes;
  auto add = [&notes](const std::string& check, const std::string& cause, bool passes, int i) {
    for (Note& n : notes) {
      if (n.check != check || n.cause != cause || n.passes != passes) continue;
      if (n.cases.back() != i) n.cases.push_back(i);
      return;
    }
    notes.push_back({check, cause, passes, {i}});
  };
  const SummaryLayout l = SummaryGridLayout(doc, grid);
  std::vector<std::string> names(static_cast<size_t>(std::max<int>(0, doc.nCase())));
  for (int i = 0; i < doc.nCase(); ++i) {
    const SummaryRow row = SummaryRowCells(doc, grid, i);
    names[static_cast<size_t>(i)] = row.name;
    if (!row.cause.empty()) {
      add("", row.cause, false, i);
      continue;
    }
    if (!row.sumsTip.empty()) add(CheckName(l.groups.front().heading), row.sumsTip, false, i);
    for (size_t k = 0; k < row.groups.size() && k < l.groups.size(); ++k) {
      const SummaryGroupCells& g = row.groups[k];
      // A note takes the colour of the verdict it explains.
      const bool passes = g.value.coloured && g.value.colour == kResultBlue;
      // A tip of two reasons is two notes.
      for (const SummaryCell* c : {&g.value, &g.mark, &g.limit})
        for (size_t from = 0; from < c->tip.size();) {
          const size_t to = std::min(c->tip.find('\n', from), c->tip.size());
          add(CheckName(l.groups[k].heading), c->tip.substr(from, to - from), passes, i);
          from = to + 1;
        }
    }
  }
  // Checks of the same cases with the same cause are said in one line.
  for (size_t k = 0; k < notes.size(); ++k) {
    for (size_t m = k + 1; m < notes.size();) {
      if (notes[m].cause != notes[k].cause || notes[m].cases != notes[k].cases ||
          notes[m].passes != notes[k].passes || notes[k].check.empty()) {
        ++m;
        continue;
      }
      notes[k].check += "・" + notes[m].check;
      notes.erase(notes.begin() + static_cast<std::ptrdiff_t>(m));
    }
  }
  std::vector<SummaryNote> lines;
  for (const Note& n : notes) {
    std::string cases;
    for (int i : n.cases) {
      std::string item = CaseListItem(i, names[static_cast<size_t>(i)]);
      cases += (cases.empty() ? "" : "、") + item.substr(item.find_first_not_of(' '));
    }
    lines.push_back({cases + (n.check.empty() ? "" : "の" + n.check) + "：" + n.cause, n.passes});
  }
  return lines;
}

std::vector<std::string> SummaryNotes(const CDocument& doc, int grid) {
  std::vector<std::string> lines;
  for (SummaryNote& n : SummaryNoteLines(doc, grid)) lines.push_back(std::move(n.text));
  return lines;
}

}  // namespace norva
