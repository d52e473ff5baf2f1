#include "report/members/member_lists.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "calc/member/member_verdict.h"
#include "calc/member/wall_stress.h"
#include "document/document.h"
#include "document/load_case.h"
#include "document/member_res.h"
#include "document/nulls.h"
#include "document/numeric.h"
#include "document/outline.h"
#include "document/printed_relation.h"
#include "document/report_format.h"
#include "report/driver/prn_file.h"
#include "report/driver/table_notes.h"
#include "report/formula/formula_digits.h"
#include "report/formula/printed_formula.h"
#include "report/members/key_causes.h"
#include "report/members/prn_fot.h"
#include "report/members/stress_marks.h"
#include "report/members/wall_hooks.h"
#include "report/members/wall_section.h"
#include "report/stability/stability_markup.h"
#include "text/markup_text.h"

namespace norva {

std::string WallSectionNumeral(int k) {
  static const char* const kNumerals[] = {"Ⅰ", "Ⅱ", "Ⅲ", "Ⅳ", "Ⅴ", "Ⅵ", "Ⅶ", "Ⅷ", "Ⅸ", "Ⅹ"};
  if (k >= 0 && k < 10) return kNumerals[k];
  return std::to_string(k + 1);
}

namespace {

bool Missing(double v) { return IsNullValue(v) || !std::isfinite(v); }

// Why a case's cells without a value have none: its mark, numbered among the
// table's notes where a cell first prints "-----".
struct CellNote {
  TableNotes* notes;
  std::string cause;
  std::string Mark() const { return notes->Mark(cause); }
};

// The column's markup: value, allowable, verdict and dash lines.
struct Column {
  const char* value;
  const char* allowable;
  const char* verdict;
  const char* dash;
};
const Column kColumns[3] = {
    {"<TD SROW=##, SCOL=4, HALIGN=RIGHT>  ", "<TD SROW=##, SCOL=4, HALIGN=RIGHT>@ ",
     "<TD SROW=##, SCOL=4>→ @</TD>", "<TD SROW=##, SCOL=4, EROW=##, ECOL=4>－</TD>"},
    {"<TD SROW=##, SCOL=5, HALIGN=RIGHT>  ", "<TD SROW=##, SCOL=5, HALIGN=RIGHT>@ ",
     "<TD SROW=##, SCOL=5>→ @</TD>", "<TD SROW=##, SCOL=5, EROW=##, ECOL=5>－</TD>"},
    {"<TD SROW=##, SCOL= 6, HALIGN=RIGHT> ", "<TD SROW=##, SCOL= 6, HALIGN=RIGHT>@",
     "<TD SROW=##, SCOL= 6>→ @</TD>", "<TD SROW=##, SCOL= 6, EROW=##, ECOL=6>－</TD>"},
};

// The stresses of one case as decided: each column's mask, check and the
// stress it prints (`shown`).
struct CaseStresses {
  std::array<const char*, 3> masks;
  std::array<MemberCheckDecision, 3> checks;
  std::array<double, 3> shown;
};

const char* const kAllowableMask = "###.##";
// The columns' value masks of each member's table.
const std::array<const char*, 3> kStemMasks = {"###.##", "###.##", "###.##"};
const std::array<const char*, 3> kToeSlabMasks = {"##.###", "##.###", "##.###"};
const std::array<const char*, 3> kKeyMasks = {"##.###", "###.##", "##.###"};

// A stress or allowable without a number, or a check that holds none (a
// section without thickness), prints "-----".
bool Blank(const CaseStresses& s, int c) {
  return Missing(s.shown[c]) || Missing(s.checks[c].value) || Missing(s.checks[c].limit);
}

// The decimals each column of a table of `cases` prints its stresses and
// allowables with: one count a column, the most any of its rows needs to
// show its relation (ShowRelation), taken again at that count until every
// row shows its own with it, so a checker reads a column of one precision;
// the column's mask's own where no case checks it.
ListDecimals DecimalsOf(const std::vector<CaseStresses>& cases,
                        const std::array<const char*, 3>& masks) {
  ListDecimals decimals{};
  for (int c = 0; c < 3; ++c) {
    int d = -1;
    for (const CaseStresses& s : cases) {
      if (s.checks[c].verdict == MemberCheckDecision::kNotMade || Blank(s, c)) continue;
      const ShownRelation own = ShowRelation(s.checks[c].value, MaskDecimals(s.masks[c]),
                                             s.checks[c].limit, MaskDecimals(kAllowableMask));
      d = std::max({d, own.firstDecimals, own.secondDecimals});
    }
    for (int turn = 0; d >= 0 && turn < 8; ++turn) {
      int needed = d;
      for (const CaseStresses& s : cases) {
        if (s.checks[c].verdict == MemberCheckDecision::kNotMade || Blank(s, c)) continue;
        const ShownRelation at = ShowRelation(s.checks[c].value, s.checks[c].limit, d);
        needed = std::max({needed, at.firstDecimals, at.secondDecimals});
      }
      if (needed == d) break;
      d = needed;
    }
    decimals[c] = d < 0 ? MaskDecimals(masks[c]) : d;
  }
  return decimals;
}

// One compared stress in column 4 + c at the column's decimals: the stress
// as printed (`shown`), the sign with the allowable, the verdict decided for
// it. The sign is the relation the verdict used, with the decimals that show
// it (ShowRelation). A stress or allowable without a number prints "-----"
// for both with no sign, and its verdict ("-----", or a failure its numbers
// cannot show) marked with why (`mark`).
void CheckCell(PrnFile& f, int c, int r, const CaseStresses& cs, int decimals,
               const CellNote& mark) {
  const Column& col = kColumns[c];
  const MemberCheckDecision& d = cs.checks[c];
  const bool blank = Blank(cs, c);
  // A "-----" has no decimals: it keeps its mask's width.
  const ShownRelation s = blank
                              ? ShownRelation{MaskDecimals(cs.masks[c]),
                                              MaskDecimals(kAllowableMask), PrintedRelation::kNone}
                              : ShowRelation(d.value, d.limit, decimals);
  f.Line(std::string(col.value) + MaskWithDecimals(cs.masks[c], s.firstDecimals) + " </TD>",
         {r, blank ? kNullBox : cs.shown[c]});
  f.Line(std::string(col.allowable) + MaskWithDecimals(kAllowableMask, s.secondDecimals) + " </TD>",
         {r + 1, blank ? "" : RelationMark(s.relation, kEntityMarks), blank ? kNullBox : d.limit});
  f.Line(col.verdict, {r + 2, VerdictWord(d.verdict, "OK ") + (blank ? mark.Mark() : "")});
}

// A column without a check, marked with why where its row has a cause (a
// key that takes no force).
void DashCell(PrnFile& f, int c, int r, const CellNote& mark) {
  std::string dash = kColumns[c].dash;
  dash.insert(dash.rfind("</TD>"), mark.Mark());
  f.Line(dash, {r, r + 2});
}

// The three columns of a case: each check as decided, a dash where it is
// not made.
void DecidedCells(PrnFile& f, int r, const CaseStresses& s, const ListDecimals& decimals,
                  const CellNote& mark) {
  for (int c = 0; c < 3; ++c) {
    if (s.checks[c].verdict == MemberCheckDecision::kNotMade) {
      DashCell(f, c, r, mark);
    } else {
      CheckCell(f, c, r, s, decimals[c], mark);
    }
  }
}

// Three columns without a record: no value.
CaseStresses BlankStresses(const std::array<const char*, 3>& masks) {
  const MemberCheckDecision none{MemberCheck::kCompression, MemberCheckDecision::kNoValue, kNullBox,
                                 kNullBox};
  return {masks, {none, none, none}, {kNullBox, kNullBox, kNullBox}};
}

// Opening of a table of every case; `sigma2` is the heading of column 5.
void TableHead(PrnFile& f, const CDocument& doc, const char* sigma2) {
  f.Line("<TABLE ROW=##, COL=7, HALIGN=CENTER>", {3 * doc.nCase() + 2});
  f.Line("<COLWIDTH= 4, SCOL=0, ECOL=0>");
  f.Line("<COLWIDTH=31, SCOL=1, ECOL=1>");
  f.Line("<COLWIDTH= 7, SCOL=2, ECOL=3>");
  f.Line("<COLWIDTH=13, SCOL=4, ECOL=6>");
  f.Line("<HEADER>");
  for (int c = 0; c <= 6; ++c) f.Line("<TL= 9, SROW=0, SCOL=#, EROW=1, ECOL=#>", {c, c});
  f.Line("<TD SROW=0, SCOL=0, EROW=1, ECOL=0>No</TD>");
  f.Line("<TD SROW=0, SCOL=1, EROW=1, ECOL=1>荷重ケース名</TD>");
  f.Line("<TD SROW=0, SCOL=2, EROW=1, ECOL=2>条 件</TD>");
  f.Line("<TD SROW=0, SCOL=3, EROW=1, ECOL=3>水 位</TD>");
  f.Line("<TD SROW=0, SCOL=4>σc</TD>");
  f.Line(std::string("<TD SROW=0, SCOL=5>") + sigma2 + "</TD>");
  f.Line("<TD SROW=0, SCOL=6>τ</TD>");
  const std::string& V = kStressUnitHead;
  f.Line("<TD SROW=1, SCOL=4>(@m<sup>2</sup>)</TD>", {V});
  f.Line("<TD SROW=1, SCOL=5>(@m<sup>2</sup>)</TD>", {V});
  f.Line("<TD SROW=1, SCOL=6>(@m<sup>2</sup>)</TD>", {V});
  f.Line("</HEADER>");
  f.Line("<LOOP>");
}

// Grid, number, name, condition and water level of case j, rows r .. r + 2.
void CaseCells(PrnFile& f, const CDocument& doc, int32_t j, int r) {
  const int e = r + 2;
  for (int c = 0; c <= 6; ++c) f.Line("<TL= 9, SROW=##, SCOL=#, EROW=##, ECOL=#>", {r, c, e, c});
  f.Line("<TD SROW=##, SCOL=0, EROW=##, ECOL=0>##</TD>", {r, e, j + 1});
  const std::shared_ptr<CKajyuCase> k = doc.pCase(j);
  const std::string name = k ? k->CaseName : std::string();
  const std::string head = LeftAnsiB(name, 30);
  if (head.size() < name.size()) {
    // Two rows of at most 30 bytes each; what is left beyond is not shown.
    f.Line("<TD SROW=##, SCOL=1, HALIGN=LEFT, VALIGN=MIDDLE> @</TD>", {r, MarkupText(head)});
    const std::string tail = LeftAnsiB(name.substr(head.size()), 30);
    f.Line("<TD SROW=##, SCOL=1, HALIGN=LEFT, VALIGN=MIDDLE> @</TD>", {r + 1, MarkupText(tail)});
  } else {
    f.Line("<TD SROW=##, SCOL=1, EROW=##, ECOL=1, HALIGN=LEFT, VALIGN=MIDDLE> @</TD>",
           {r, e, MarkupText(name)});
  }
  const bool quake = doc.bQuake != 0 && k && Acts(k->nQuake);
  f.Line("<TD SROW=##, SCOL=2, EROW=##, ECOL=2>@</TD>", {r, e, quake ? "地震時" : "常時"});
  const bool water = doc.Water() != WaterEffect::kIgnored && k && k->Water() != OnOff::kOff;
  f.Line("<TD SROW=##, SCOL=3, EROW=##, ECOL=3>@</TD>", {r, e, water ? "考慮" : "無視"});
}

void TableEnd(PrnFile& f) {
  f.Line("</LOOP>");
  f.Line("</TABLE>");
}

// The stresses of case j as decided.
using StressesOf = std::function<CaseStresses(int32_t j)>;
// Why the cells of case j read "-----" (WallRowCause and its kind).
using RowCause = std::function<std::string(int32_t j)>;

// The stresses of every case of the document.
std::vector<CaseStresses> EveryCase(const CDocument& doc, const StressesOf& stresses) {
  std::vector<CaseStresses> cases;
  for (int32_t j = 0; j < doc.nCase(); ++j) cases.push_back(stresses(j));
  return cases;
}

// A table of every case, column 5 headed `sigma2`, its columns' masks
// `masks`: each case's own cells, then its stresses with the columns'
// decimals the chapters' pages print them with too; under it what the marks
// of the cells without a value say (causes in markup where `markup`).
void CaseTable(PrnFile& f, const CDocument& doc, const char* sigma2,
               const std::array<const char*, 3>& masks, const StressesOf& stresses,
               const RowCause& cause, bool markup) {
  const std::vector<CaseStresses> cases = EveryCase(doc, stresses);
  const ListDecimals decimals = DecimalsOf(cases, masks);
  TableNotes notes(markup);
  TableHead(f, doc, sigma2);
  for (int32_t j = 0; j < doc.nCase(); ++j) {
    const int r = 3 * j + 2;
    CaseCells(f, doc, j, r);
    DecidedCells(f, r, cases[static_cast<size_t>(j)], decimals, CellNote{&notes, cause(j)});
  }
  TableEnd(f);
  notes.Print(f);
}

// A member's one table on a page of its own, under its title.
void ListPage(PrnFile& f, const CDocument& doc, const char* title, const char* sigma2,
              const std::array<const char*, 3>& masks, const StressesOf& stresses,
              const RowCause& cause, bool markup) {
  PrnPageBreak(f);
  f.Line("<PROTECT>");
  f.Line(std::string("<H1>") + title + "</H1><BR>");
  f.Line("<BR>");
  CaseTable(f, doc, sigma2, masks, stresses, cause, markup);
  f.Line("</PROTECT>");
}

// The stem's or the toe slab's stresses of a case as decided (d) from its
// record; all "-----" without one. The shear prints with its sign.
template <class Record>
CaseStresses EdgeStressesOf(const std::array<const char*, 3>& masks, const Record* rec,
                            MemberDecision (*decide)(const Record&)) {
  if (!rec) return BlankStresses(masks);
  const MemberDecision d = decide(*rec);
  const std::array<MemberCheckDecision, 3> checks = {
      d.Of(MemberCheck::kCompression), d.Of(MemberCheck::kTension), d.Of(MemberCheck::kShear)};
  return {masks, checks, {checks[0].value, checks[1].value, rec->Tauc}};
}

// The key's σc, σs and τ of a case as decided: the steel's column holds its
// area in use against the required with its stress, so that a key without
// bars fails there.
CaseStresses KeyStresses(const CDocument& doc, const CTokRes* t) {
  const std::array<const char*, 3>& masks = kKeyMasks;
  if (!t) return BlankStresses(masks);
  const MemberDecision d = DecideKey(doc, *t);
  MemberCheckDecision steel = d.Of(MemberCheck::kSteelStress);
  steel.verdict = Together({d.Of(MemberCheck::kSteelArea), steel});
  return {masks,
          {d.Of(MemberCheck::kCompression), steel, d.Of(MemberCheck::kShear)},
          {t->Sgmc, t->Sgms, t->Tauc}};
}

StressesOf StemStresses(const CDocument& doc, int16_t part, int section) {
  return [&doc, part, section](int32_t j) {
    return EdgeStressesOf(kStemMasks, doc.pWallRes(part, j, section).get(), &DecideStemSection);
  };
}

StressesOf ToeSlabStresses(const CDocument& doc) {
  return [&doc](int32_t j) {
    return EdgeStressesOf(kToeSlabMasks, doc.pFotRes(j).get(), &DecideToeSlab);
  };
}

StressesOf KeyStressesOf(const CDocument& doc) {
  return [&doc](int32_t j) { return KeyStresses(doc, doc.pTokRes(j).get()); };
}

// What a thickness not above 0 leaves without a value.
std::string NoThicknessTail(StressGroup group) {
  const char* what = group == StressGroup::kNormal  ? "垂直応力度"
                     : group == StressGroup::kShear ? "せん断応力度"
                                                    : "応力度";
  return std::string(" (m) ≦ 0 のため、断面に厚さがなく、") + what + "は求まらない。";
}

// A block's thickness `symbols` = t - Δt or t - 2Δt in numbers.
NoThicknessLine BlockThicknessLine(const char* symbols, const PrintedFormula& t,
                                   StressGroup group) {
  return {std::string(symbols) + "=" + t.Text() + "=" + t.ResultMask() + NoThicknessTail(group) +
              CannotShowNote(t, {}),
          t.Values()};
}

// A section's width h.
NoThicknessLine WidthLine(double h, StressGroup group) {
  return {"h=#.###" + NoThicknessTail(group), {h}};
}

// Whether check c of decision d fails for want of thickness: it fails
// with no stress.
bool FailsThin(const MemberDecision& d, MemberCheck c) {
  const MemberCheckDecision x = d.Of(c);
  return x.verdict == MemberCheckDecision::kOut && Missing(x.value);
}

// The groups whose sections lack thickness in decision d: the normal
// stresses', the shear's.
struct ThinGroups {
  bool normal = false, shear = false;
};
ThinGroups ThinGroupsOf(const MemberDecision& d) {
  if (!d.Has(MemberReason::kNoThickness)) return {};
  return {FailsThin(d, MemberCheck::kCompression), FailsThin(d, MemberCheck::kShear)};
}

// Which thickness the line of `group` gives, where it lacks: the normal
// stresses' (true), the shear's (false); none.
std::optional<bool> ThinLineOf(const ThinGroups& thin, StressGroup group) {
  switch (group) {
    case StressGroup::kNormal:
      return thin.normal ? std::optional<bool>(true) : std::nullopt;
    case StressGroup::kShear:
      return thin.shear ? std::optional<bool>(false) : std::nullopt;
    case StressGroup::kRow:
      break;
  }
  if (thin.normal) return true;
  return thin.shear ? std::optional<bool>(false) : std::nullopt;
}

}  // namespace

ListDecimals WallListDecimals(const CDocument& doc, int16_t part, int section) {
  return DecimalsOf(EveryCase(doc, StemStresses(doc, part, section)), kStemMasks);
}

ListDecimals FotListDecimals(const CDocument& doc) {
  return DecimalsOf(EveryCase(doc, ToeSlabStresses(doc)), kToeSlabMasks);
}

ListDecimals TokListDecimals(const CDocument& doc) {
  return DecimalsOf(EveryCase(doc, KeyStressesOf(doc)), kKeyMasks);
}

std::optional<NoThicknessLine> StemNoThickness(const CDocument& doc, const CWallRes& w,
                                               StressGroup group) {
  const std::optional<bool> normal = ThinLineOf(ThinGroupsOf(DecideStemSection(w)), group);
  if (!normal) return std::nullopt;
  // The shear's thickness leaves the shear alone without a value.
  if (!*normal) group = StressGroup::kShear;
  if (!StemSectionIsBlock(doc)) return WidthLine(w.Height(*normal ? 0 : 1), group);
  const double t = doc.BlkT, dt = doc.BlkT2;
  if (*normal) {
    return BlockThicknessLine("t-Δt", PrintedFormula("#.###-#.###", {t, dt}, {t - dt, "#.###"}),
                              group);
  }
  return BlockThicknessLine("t-2Δt",
                            PrintedFormula("#.###-2×#.###", {t, dt}, {t - 2 * dt, "#.###"}), group);
}

std::optional<NoThicknessLine> ToeSlabNoThickness(const CFotRes& r, StressGroup group) {
  const std::optional<bool> normal = ThinLineOf(ThinGroupsOf(DecideToeSlab(r)), group);
  if (!normal) return std::nullopt;
  return WidthLine(r.Height, *normal ? group : StressGroup::kShear);
}

std::string WallRowCause(const CDocument& doc, int16_t part, int section, int32_t i) {
  const std::optional<std::string> why =
      WallSectionNotCalculated(doc, MakeWallCheckSection(doc, part, section), i);
  if (why) return NotCalculatedText(*why, kStressesNotCalculated);
  const std::shared_ptr<CWallRes> w = doc.pWallRes(part, i, section);
  const std::optional<NoThicknessLine> thin =
      w ? StemNoThickness(doc, *w, StressGroup::kRow) : std::nullopt;
  return thin ? FillTemplate(thin->templ, thin->values).text : "";
}

std::string FotRowCause(const CDocument& doc, int32_t i) {
  const std::optional<std::string> why = FotSlabNotCalculated(doc, MakeKutaiOutline(doc, 0), i);
  if (why) return NotCalculatedText(*why, kStressesNotCalculated);
  const std::shared_ptr<CFotRes> r = doc.pFotRes(i);
  const std::optional<NoThicknessLine> thin =
      r ? ToeSlabNoThickness(*r, StressGroup::kRow) : std::nullopt;
  return thin ? FillTemplate(thin->templ, thin->values).text : "";
}

std::string KeyRowCause(const CDocument& doc, int32_t i) {
  const std::shared_ptr<CTokRes> t = doc.pTokRes(i);
  if (!t) return "";
  const std::optional<KeyStressStop> stop = KeyStressStopOf(doc, i, *t);
  if (!stop) return "";
  return KeySteelShortText(DecideKey(doc, *t)) +
         FillTemplate(stop->line.templ, stop->line.values).text;
}

void PrnWallList(PrnFile& f, const CDocument& doc, int16_t part) {
  PrnPageBreak(f);
  const bool mixed = IsMixed(doc.Wall());
  for (int s = 0; s < doc.nWallSecCnt(part); ++s) {
    f.Line("<PROTECT>");
    if (s == 0) {
      f.Line(mixed ? "<H2>たて壁の応力度一覧</H2><BR>" : "<H1>たて壁の応力度一覧</H1><BR>");
    }
    f.Line("<BR>");
    const std::string n = WallSectionNumeral(s);
    f.Line(
        mixed ? "<H3>@－@断面 (照査位置:#.###)</H3><BR>" : "<H2>@－@断面 (照査位置:#.###)</H2><BR>",
        {n, n, doc.WallSecY(part, s)});
    f.Line("<BR>");
    CaseTable(
        f, doc, "σt", kStemMasks, StemStresses(doc, part, s),
        [&](int32_t j) { return WallRowCause(doc, part, s, j); }, false);
    f.Line("</PROTECT>");
  }
}

void PrnFotList(PrnFile& f, const CDocument& doc) {
  ListPage(
      f, doc, "つま先版の応力度一覧", "σt", kToeSlabMasks, ToeSlabStresses(doc),
      [&](int32_t j) { return FotRowCause(doc, j); }, false);
}

void PrnTokList(PrnFile& f, const CDocument& doc) {
  ListPage(
      f, doc, "突起の応力度一覧", "σs", kKeyMasks, KeyStressesOf(doc),
      [&](int32_t j) { return KeyRowCause(doc, j); }, true);
}

}  // namespace norva
