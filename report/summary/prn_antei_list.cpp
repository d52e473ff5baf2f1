#include "report/summary/prn_antei_list.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "calc/stability/check_verdict.h"
#include "calc/stability/stability_checks.h"
#include "calc/stability/stability_status.h"
#include "calc/stability/verdicts.h"
#include "document/ant_res.h"
#include "document/breadth_limit.h"
#include "document/document.h"
#include "document/load_case.h"
#include "document/nulls.h"
#include "document/printed_relation.h"
#include "document/report_format.h"
#include "report/bearing/no_value_causes.h"
#include "report/driver/prn_file.h"
#include "report/driver/report_writers.h"
#include "report/driver/table_notes.h"
#include "report/formula/printed_formula.h"
#include "report/stability/prn_tentou.h"
#include "report/stability/stability_markup.h"
#include "text/cp932.h"
#include "text/markup_text.h"

namespace norva {

namespace {

// The mark and the masks of the two numbers of one check column; not
// computed: no mark. The verdict is the check's (CaseRow::Verdict).
struct Judged {
  std::string mark;
  std::string first;
  std::string second;
};

// The mark is the numbers' relation, and they print with the decimals that
// show it (three, or two for the reactions, and more where those would read
// equal).
Judged Judge(bool computed, double a, double b, int whole, int decimals) {
  if (!computed) return {" ", DigitMask(whole, decimals), DigitMask(whole, decimals)};
  const ShownRelation s = ShowRelation(a, b, decimals);
  return {RelationMark(s.relation, kEntityMarks, " "), DigitMask(whole, s.firstDecimals),
          DigitMask(whole, s.secondDecimals)};
}

std::string CaseName(const CDocument& doc, int32_t k) {
  const std::shared_ptr<CKajyuCase> c = doc.pCase(k);
  return c ? c->CaseName : std::string();
}

std::string ConditionText(const CDocument& doc, int32_t k) {
  const std::shared_ptr<CKajyuCase> c = doc.pCase(k);
  return doc.bQuake != 0 && c && Acts(c->nQuake) ? "地震時" : "常時";
}

std::string WaterText(const CDocument& doc, int32_t k) {
  const std::shared_ptr<CKajyuCase> c = doc.pCase(k);
  return doc.Water() != WaterEffect::kIgnored && c && c->Water() != OnOff::kOff ? "考慮" : "無視";
}

// The name in one merged cell when it fits `first` bytes, else in two rows:
// the first `first` bytes and the next at most 30.
void NameCells(PrnFile& f, const std::string& name, int first, int f0, int l0, int top) {
  const std::string head = LeftAnsiB(name, static_cast<int16_t>(first));
  if (head == name) {
    f.Line("<TD SROW=##, SCOL=1, EROW=##, ECOL=1, HALIGN=LEFT, VALIGN=MIDDLE> @</TD>",
           {f0, l0, MarkupText(name)});
    return;
  }
  const int16_t next = static_cast<int16_t>(Cp932ByteCount(head) + 1);
  const std::string tail = LeftAnsiB(MidAnsiB(name, next, 0), 30);
  f.Line("<TD SROW=##, SCOL=1, HALIGN=LEFT, VALIGN=MIDDLE> @</TD>", {top, MarkupText(head)});
  f.Line("<TD SROW=##, SCOL=1, HALIGN=LEFT, VALIGN=MIDDLE> @</TD>", {top + 1, MarkupText(tail)});
}

void Verdict(PrnFile& f, int row, int col, const std::string& verdict) {
  f.Line("<TD SROW=##, SCOL=##>→ @</TD>", {row, col, verdict});
}

// One case of the table: its rows, its result and the notes that mark it.
struct CaseRow {
  PrnFile& f;
  const CDocument& doc;
  int16_t part;
  int32_t k;
  const CAntRes& r;
  int row, last;
  TableNotes& notes;

  // The verdict of a column, the check's (CheckVerdictOf), marked with its
  // reason where it has one; `okText` is the column's word for a pass.
  void Verdict(int col, ResultCheck check, const char* okText = "OK") const {
    const CheckVerdict v = CheckVerdictOf(doc, part, k, check);
    norva::Verdict(f, last, col, VerdictWord(v, okText) + notes.Marks(v.reasons));
  }
  static std::string VerdictWord(const CheckVerdict& v, const char* okText) {
    switch (v.verdict) {
      case CheckVerdict::kOk:
        return okText;
      case CheckVerdict::kOut:
        return "OUT";
      case CheckVerdict::kNoValue:
        return kReportNullText;
      case CheckVerdict::kOmitted:
      case CheckVerdict::kNotJudged:
        break;
    }
    return "";
  }
};

// A check of a wall its loads lift: the condition in place of the numbers,
// the verdict of the check (CheckVerdictOf) with its reason in the notes
// under the table. True when it was one.
bool LiftedColumn(const CaseRow& c, int col, ResultCheck check) {
  if (!WallLifted(c.r.SgmV)) return false;
  c.f.Line("<TD SROW=##, SCOL=##>@</TD>", {c.row, col, kLiftedCell});
  c.Verdict(col, check);
  return true;
}

// The factor of a wall that nothing turns over its toe, or whose moments
// both turn it over: the condition in place of the factor.
void ConditionCell(const CaseRow& c, const TentouJudgement& t, int col) {
  c.f.Line("<TD SROW=##, SCOL=##>@</TD>",
           {c.row, col, t.noMoment ? kNoOverturningMomentCell : kNoResistingMomentCell});
}

// The leaning wall's distance: d, then L and the terms it is worked from
// (B/2 - B/n as printed, a row of its own); beyond the heel d against the
// base width B.
Judged DistanceCells(PrnFile& f, const CAntRes& r, const TentouJudgement& t, double n, int row,
                     int last, int col) {
  const Judged j = Judge(IsComputedResult(r.D) && IsComputedResult(t.bound), r.D, t.bound, 2, 3);
  f.Line("<TD SROW=##, SCOL=##>d=" + j.first + "</TD>", {row, col, r.D});
  if (t.against == TentouBound::kBreadth) {
    f.Line("<TD SROW=##, SCOL=##> @ B=" + j.second + "</TD>", {row + 1, col, j.mark, t.bound});
    return j;
  }
  f.Line("<TD SROW=##, SCOL=##> @ L=" + j.second + "</TD>", {row + 1, col, j.mark, t.bound});
  const PrintedBreadthLimit p =
      PrintBreadthLimit(BreadthLimitForm::kDistance, r.Breadth, n, t.bound, MaskDecimals(j.second));
  const std::string terms = BreadthLimitTerms(BreadthLimitForm::kDistance, p);
  if (!terms.empty() && row + 2 < last)
    f.Line("<TD SROW=##, SCOL=##> =@</TD>", {row + 2, col, terms});
  return j;
}

void OverturningColumn(const CaseRow& c, double n, int col) {
  PrnFile& f = c.f;
  const CAntRes& r = c.r;
  const int row = c.row;
  if (LiftedColumn(c, col, OverturningResultCheck(c.doc, c.part))) return;
  const TentouJudgement t = DecidedTentou(c.doc, c.part, c.k, r);
  Judged j;
  switch (t.check) {
    case TentouCheck::kFactor:
      if (t.noMoment || t.noResistingMoment) {
        ConditionCell(c, t, col);
        break;
      }
      j = Judge(IsComputedResult(r.Fm) && IsComputedResult(r.Fma), r.Fm, r.Fma, 1, 3);
      // "Fm" as on the overturning pages; "Fb" is the bearing column's.
      f.Line("<TD SROW=##, SCOL=##>Fm=" + j.first + "</TD>", {row, col, r.Fm});
      f.Line("<TD SROW=##, SCOL=##> @ " + j.second + "</TD>", {row + 1, col, j.mark, r.Fma});
      break;
    case TentouCheck::kThrustLine:
    case TentouCheck::kNotMade: {
      // The lower wall of a mixed wall, whose line of thrust the run does not
      // check, has none to show.
      const bool made = t.check == TentouCheck::kThrustLine;
      const double Xh = made ? r.Xh : kNullBox, Xd = made ? r.Xd : kNullBox;
      j = Judge(IsComputedResult(Xh) && IsComputedResult(Xd), Xh, Xd, 2, 3);
      f.Line("<TD SROW=##, SCOL=##>  Xh=" + j.first + "</TD>", {row, col, Xh});
      f.Line("<TD SROW=##, SCOL=##>@ X'=" + j.second + "</TD>", {row + 1, col, j.mark, Xd});
      break;
    }
    case TentouCheck::kDistance:
      j = DistanceCells(f, r, t, n, row, c.last, col);
      break;
    case TentouCheck::kEccentricity: {
      // A heel-side resultant of a block wall passes, yet |e| still reads
      // ">"; off the base it is held against B/2.
      j = Judge(EccentricityPosition(r.E, r.Ea) != EccentricitySide::kNotComputed, t.value, t.bound,
                2, 3);
      // e as the case's pages print it, where they print more decimals.
      const int pages = PrnEccentricityDecimals(c.doc, c.part, c.k);
      if (const auto point = j.first.find('.'); point != std::string::npos) {
        const int shown = static_cast<int>(j.first.size() - point - 1);
        if (PrintsDecidedE(pages, shown, [shown] { return shown; }))
          j.first = EccentricityMask(2, pages);
      }
      const char* bound = t.against == TentouBound::kHalfBreadth ? "B/2=" : " ";
      f.Line("<TD SROW=##, SCOL=##>e=" + j.first + "</TD>", {row, col, t.value});
      f.Line("<TD SROW=##, SCOL=##> @ @" + j.second + "</TD>",
             {row + 1, col, j.mark, bound, t.bound});
      break;
    }
  }
  const bool line = t.check == TentouCheck::kThrustLine || t.check == TentouCheck::kNotMade;
  c.Verdict(col, OverturningResultCheck(c.doc, c.part), line ? "OK" : "OK ");
}

void SlidingColumn(const CaseRow& c, int col) {
  PrnFile& f = c.f;
  const CAntRes& r = c.r;
  const int row = c.row;
  // No horizontal force to resist: no check.
  if (CheckVerdictOf(c.doc, c.part, c.k, ResultCheck::kSliding).verdict == CheckVerdict::kOmitted) {
    f.Line("<TD SROW=##, SCOL=##>滑動力≦0</TD>", {row + 1, col});
    f.Line("<TD SROW=##, SCOL=##>→ 検討省略</TD>", {row + 2, col});
    return;
  }
  const Judged j = Judge(IsComputedResult(r.Fs) && IsComputedResult(r.Fsa), r.Fs, r.Fsa, 2, 3);
  f.Line("<TD SROW=##, SCOL=##>Fs=" + j.first + "</TD>", {row, col, r.Fs});
  f.Line("<TD SROW=##, SCOL=##> @ " + j.second + "</TD>", {row + 1, col, j.mark, r.Fsa});
  c.Verdict(col, ResultCheck::kSliding);
}

void ReactionColumn(const CaseRow& c, int col) {
  PrnFile& f = c.f;
  const CDocument& doc = c.doc;
  const CAntRes& r = c.r;
  const int row = c.row;
  // A resultant outside the base stores the reaction 1e10 and fails; a
  // reaction that was not computed is not judged. Both print the dashes, and
  // no relation stands between the dashes and qa.
  const double qmax = GoverningReaction(r.Qmax, r.Qmin);
  const bool dashes = !IsComputedResult(qmax);
  const double qmin = std::min(r.Qmax, r.Qmin);
  const std::shared_ptr<CKajyuCase> kase = doc.pCase(c.k);
  const double qa = AllowableReaction(doc, kase.get(), r.Qa);
  // Under the large-block guideline the check is the bearing column.
  const bool judged = !JudgesBearingByFactor(doc.Guide());
  if (judged && LiftedColumn(c, col, ResultCheck::kReaction)) return;
  const Judged j = Judge(judged && !dashes && IsComputedResult(qa), qmax, qa, 4, 2);
  const MeanReaction mean = MeanReactionOf(doc);
  if (mean != MeanReaction::kNone) {
    // One mean pressure, not two edge reactions: named, then its value.
    f.Line(mean == MeanReaction::kBlockRoad ? "<TD SROW=##, SCOL=##>1.2ΣV/B</TD>"
                                            : "<TD SROW=##, SCOL=##>ΣV/B'</TD>",
           {row, col});
    if (dashes) {
      f.Line("<TD SROW=##, SCOL=##>=  -----</TD>", {row + 1, col});
    } else {
      f.Line("<TD SROW=##, SCOL=##>=" + j.first + "</TD>", {row + 1, col, qmax});
    }
  } else if (dashes) {
    f.Line("<TD SROW=##, SCOL=##>qmax=  -----</TD>", {row, col});
  } else {
    f.Line("<TD SROW=##, SCOL=##>qmax=" + j.first + "</TD>", {row, col, qmax});
  }
  // A block wall under farm roads or canals shows the larger reaction only,
  // a mean pressure its one value.
  const bool qmaxOnly = mean != MeanReaction::kNone || BlockBearsUniformly(doc.Wall(), doc.Guide());
  if (!qmaxOnly) {
    if (dashes) {
      f.Line("<TD SROW=##, SCOL=##>qmin=  -----</TD>", {row + 1, col});
    } else {
      f.Line("<TD SROW=##, SCOL=##>qmin=" + j.first + "</TD>", {row + 1, col, qmin});
    }
  }
  if (!judged) {
    // No verdict of its own: the mark stands alone on the column's last row.
    const std::string mark =
        c.notes.Marks(CheckVerdictOf(doc, c.part, c.k, ResultCheck::kReaction).reasons);
    if (!mark.empty()) f.Line("<TD SROW=##, SCOL=##>@</TD>", {c.last, col, mark});
    return;
  }
  f.Line("<TD SROW=##, SCOL=##>@ qa=" + j.second + "</TD>", {row + 2, col, j.mark, qa});
  c.Verdict(col, ResultCheck::kReaction);
}

void BearingColumn(const CaseRow& c, int col) {
  PrnFile& f = c.f;
  const CAntRes& r = c.r;
  if (LiftedColumn(c, col, ResultCheck::kBearing)) return;
  const Judged j = Judge(IsComputedResult(r.fB) && IsComputedResult(r.Fba), r.fB, r.Fba, 2, 3);
  f.Line("<TD SROW=##, SCOL=##>Fb=" + j.first + "</TD>", {c.row, col, r.fB});
  f.Line("<TD SROW=##, SCOL=##> @ " + j.second + "</TD>", {c.row + 1, col, j.mark, r.Fba});
  c.Verdict(col, ResultCheck::kBearing);
}

void ListHeader(PrnFile& f, const CDocument& doc, int32_t cols) {
  f.Line("<HEADER>");
  for (int i = 0; i < cols; ++i) f.Line("<TL=9, SCOL=##, SROW=0, ECOL=##, EROW=1>", {i, i});
  f.Line("<TD SROW=0, SCOL=0, EROW=1, ECOL=0>No</TD>");
  f.Line("<TD SROW=0, SCOL=1, EROW=1, ECOL=1>荷重ケース名</TD>");
  f.Line("<TD SROW=0, SCOL=2, EROW=1, ECOL=2>条 件</TD>");
  f.Line("<TD SROW=0, SCOL=3, EROW=1, ECOL=3>水 位</TD>");
  int col = 4;
  f.Line("<TD SROW=0, SCOL=##, EROW=1, ECOL=##>転倒の検討</TD>", {col, col});
  ++col;
  if (doc.ChkSlide == 1) {
    f.Line("<TD SROW=0, SCOL=##, EROW=1, ECOL=##>滑動の検討</TD>", {col, col});
    ++col;
  }
  f.Line("<TD SROW=0, SCOL=##, EROW=0, ECOL=##>地盤反力度</TD>", {col, col});
  f.Line("<TD SROW=1, SCOL=##, EROW=1, ECOL=##>の検討</TD>", {col, col});
  ++col;
  if (JudgesBearingByFactor(doc.Guide())) {
    f.Line("<TD SROW=0, SCOL=##, EROW=0, ECOL=##>支持力</TD>", {col, col});
    f.Line("<TD SROW=1, SCOL=##, EROW=1, ECOL=##>の検討</TD>", {col, col});
  }
  f.Line("</HEADER>");
}

}  // namespace

int32_t AnteiListColumns(const CDocument& doc) {
  return 6 + (doc.ChkSlide == 1 ? 1 : 0) + (JudgesBearingByFactor(doc.Guide()) ? 1 : 0);
}

void PrnAnteiList(PrnFile& f, const CDocument& doc) {
  const auto part = static_cast<int16_t>(GroundPart(doc.Wall()));
  TableNotes notes;
  const int rows = JudgesBearingByFactor(doc.Guide()) ? 3 : 4;
  const int32_t cols = AnteiListColumns(doc);
  const int perPart = (52 - 2) / rows;
  const int nCase = doc.nCase();

  PrnPageBreak(f);
  for (int first = 0; first < nCase; first += perPart) {
    if (first == 0) {
      f.Line("<BR>");
      f.Line(IsMixed(doc.Wall()) ? "<H3>安定計算結果一覧</H3><BR>"
                                 : "<H2>安定計算結果一覧</H2><BR>");
    }
    const int count = std::min(perPart, nCase - first);
    f.Line("<BR>");
    f.Line("<INDENT NO=0><TABLE ROW=##, COL=##, HALIGN=CENTER>",
           {std::min(52, (nCase - first) * rows + 2), cols});
    f.Line("<COLWIDTH= 3, SCOL=0, ECOL=0>");
    f.Line("<COLWIDTH=22, SCOL=1, ECOL=1>");
    f.Line("<COLWIDTH= 7, SCOL=2, ECOL=3>");
    if (GroundTentouCheck(doc) == TentouCheck::kDistance) {
      // Room for the terms of L: " =12.345/2-12.345/6".
      f.Line("<COLWIDTH=19, SCOL=4, ECOL=4>");
      f.Line("<COLWIDTH=13, SCOL=5, ECOL=##>", {cols - 1});
    } else {
      f.Line("<COLWIDTH=13, SCOL=4, ECOL=##>", {cols - 1});
    }
    ListHeader(f, doc, cols);
    f.Line("<LOOP>");
    for (int k = first; k < first + count; ++k) {
      const int f0 = (k - first) * rows + 2;
      const int l0 = f0 + rows - 1;
      const CAntRes& r = *doc.AntRes(part, k);
      for (int i = 0; i < cols; ++i) {
        f.Line("<TL= 9, SROW=##, SCOL=##, EROW=##, ECOL=##>", {f0, i, l0, i});
      }
      f.Line("<TD SROW=##, SCOL=0, EROW=##, ECOL=0>##</TD>", {f0, l0, k + 1});
      NameCells(f, CaseName(doc, k), 20, f0, l0, f0 + rows / 2 - 1);
      f.Line("<TD SROW=##, SCOL=2, EROW=##, ECOL=2>@</TD>", {f0, l0, ConditionText(doc, k)});
      f.Line("<TD SROW=##, SCOL=3, EROW=##, ECOL=3>@</TD>", {f0, l0, WaterText(doc, k)});
      int col = 4;
      const std::shared_ptr<CKajyuCase> c = doc.pCase(k);
      const CaseRow row{f, doc, part, k, r, f0, l0, notes};
      OverturningColumn(row, c ? c->Ea : kNullBox, col++);
      if (doc.ChkSlide == 1) SlidingColumn(row, col++);
      ReactionColumn(row, col++);
      if (JudgesBearingByFactor(doc.Guide())) BearingColumn(row, col);
    }
    f.Line("</LOOP>");
    f.Line("</TABLE>");
  }
  notes.Print(f);
}

void PrnAnteiListUpper(PrnFile& f, const CDocument& doc) {
  const int nCase = doc.nCase();
  TableNotes notes;
  f.Line("<PROTECT>");
  f.Line("<BR>");
  f.Line("<H3>安定計算結果一覧</H3><BR>");
  f.Line("<BR>");
  f.Line("<TABLE ROW=##, COL=5, HALIGN=CENTER>", {2 * nCase + 1});
  f.Line("<COLWIDTH= 4, SCOL=0, ECOL=0>");
  f.Line("<COLWIDTH=31, SCOL=1, ECOL=1>");
  f.Line("<COLWIDTH= 7, SCOL=2, ECOL=3>");
  f.Line("<COLWIDTH=35, SCOL=4, ECOL=4>");
  f.Line("<HEADER>");
  f.Line("<TL=11, SROW=0, SCOL=0, EROW=0, ECOL=4>");
  f.Line("<TD SROW=0, SCOL=0>No</TD>");
  f.Line("<TD SROW=0, SCOL=1>荷重ケース名</TD>");
  f.Line("<TD SROW=0, SCOL=2>条 件</TD>");
  f.Line("<TD SROW=0, SCOL=3>水 位</TD>");
  f.Line("<TD SROW=0, SCOL=4>転倒の検討</TD>");
  f.Line("</HEADER>");
  f.Line("<LOOP>");
  for (int k = 0; k < nCase; ++k) {
    const int f0 = 2 * k + 1;
    const CAntRes& r = *doc.AntRes(0, k);
    for (int c = 0; c <= 4; ++c) {
      f.Line("<TL= 9, SROW=##, SCOL=#, EROW=##, ECOL=#>", {f0, c, f0 + 1, c});
    }
    f.Line("<TD SROW=##, SCOL=0, EROW=##, ECOL=0>##</TD>", {f0, f0 + 1, k + 1});
    NameCells(f, CaseName(doc, k), 30, f0, f0 + 1, f0);
    f.Line("<TD SROW=##, SCOL=2, EROW=##, ECOL=2>@</TD>", {f0, f0 + 1, ConditionText(doc, k)});
    f.Line("<TD SROW=##, SCOL=3, EROW=##, ECOL=3>@</TD>", {f0, f0 + 1, WaterText(doc, k)});
    if (WallLifted(r.SgmV)) {
      f.Line("<TD SROW=##, SCOL=4>@</TD>", {f0, kLiftedCell});
      f.Line("<TD SROW=##, SCOL=4>→　OUT@</TD>", {f0 + 1, notes.Mark(kStabReasonLifted)});
      continue;
    }
    const Judged j = Judge(IsComputedResult(r.Xh) && IsComputedResult(r.Xd), r.Xh, r.Xd, 2, 3);
    f.Line("<TD SROW=##, SCOL=4>Xh=" + j.first + " (m) @ X'=" + j.second + " (m)</TD>",
           {f0, r.Xh, j.mark, r.Xd});
    const CheckVerdict v = CheckVerdictOf(doc, 0, k, ResultCheck::kThrustLine);
    f.Line("<TD SROW=##, SCOL=4>→　@</TD>",
           {f0 + 1, CaseRow::VerdictWord(v, "OK") + notes.Marks(v.reasons)});
  }
  f.Line("</LOOP>");
  f.Line("</TABLE>");
  notes.Print(f);
  f.Line("</PROTECT>");
}

}  // namespace norva
