#include "report/members/member_lists.h"

#include <cmath>
#include <functional>
#include <memory>
#include <optional>
#include <string>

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
#include "report/members/key_causes.h"
#include "report/members/prn_fot.h"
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

// One compared stress in column 4 + c: the stress, the sign with the
// allowable, the verdict. The sign is the relation the verdict used, with the
// decimals that show it (ShowRelation). A value or allowable not computed
// prints "-----" with no sign and verdict "-----" marked with why (`mark`).
void CheckCell(PrnFile& f, int c, int r, const char* valueMask, double value, bool ok,
               double allowable, const CellNote& mark) {
  const Column& col = kColumns[c];
  const bool blank = Missing(value) || Missing(allowable);
  const char* allowableMask = "###.##";
  const ShownRelation s =
      ShowRelation(value, MaskDecimals(valueMask), allowable, MaskDecimals(allowableMask));
  f.Line(std::string(col.value) + MaskWithDecimals(valueMask, s.firstDecimals) + " </TD>",
         {r, blank ? kNullBox : value});
  f.Line(
      std::string(col.allowable) + MaskWithDecimals(allowableMask, s.secondDecimals) + " </TD>",
      {r + 1, blank ? "" : RelationMark(s.relation, kEntityMarks), blank ? kNullBox : allowable});
  f.Line(col.verdict, {r + 2, blank ? std::string(kReportNullText) + mark.Mark()
                                    : std::string(ok ? "OK " : "OUT")});
}

void DashCell(PrnFile& f, int c, int r) { f.Line(kColumns[c].dash, {r, r + 2}); }

// A stress that fails only when strictly above its allowable.
void UpperCheck(PrnFile& f, int c, int r, const char* valueMask, double value, double allowable,
                const CellNote& mark) {
  CheckCell(f, c, r, valueMask, value, !(value > allowable), allowable, mark);
}

// The stem's and the toe slab's columns from the two edge stresses.
void EdgeStressCells(PrnFile& f, int r, const char* valueMask, double s0, double s1, double sgmca,
                     double sgmta, double tauc, double taua, const CellNote& mark) {
  if (Missing(s0) || Missing(s1)) {
    CheckCell(f, 0, r, valueMask, kNullBox, true, sgmca, mark);
    CheckCell(f, 1, r, valueMask, kNullBox, true, -sgmta, mark);
  } else {
    const double c = MaxOf(s0, {s1});
    const double t = MinOf(s0, {s1});
    if (c >= 0) {
      UpperCheck(f, 0, r, valueMask, c, sgmca, mark);
    } else {
      DashCell(f, 0, r);
    }
    if (t > 0) {
      DashCell(f, 1, r);
    } else {
      const double ta = -sgmta;
      CheckCell(f, 1, r, valueMask, t, !(ta > t), ta, mark);
    }
  }
  UpperCheck(f, 2, r, valueMask, tauc, taua, mark);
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

// The stress cells of case j in rows r .. r + 2, a cell without a value
// marked with why (`mark`).
using StressCells = std::function<void(int32_t j, int r, const CellNote& mark)>;
// Why the cells of case j read "-----" (WallRowCause and its kind).
using RowCause = std::function<std::string(int32_t j)>;

// A table of every case, column 5 headed `sigma2`: each case's own cells,
// then its stresses; under it what the marks of the cells without a value
// say (causes in markup where `markup`).
void CaseTable(PrnFile& f, const CDocument& doc, const char* sigma2, const StressCells& stresses,
               const RowCause& cause, bool markup) {
  TableNotes notes(markup);
  TableHead(f, doc, sigma2);
  for (int32_t j = 0; j < doc.nCase(); ++j) {
    const int r = 3 * j + 2;
    CaseCells(f, doc, j, r);
    stresses(j, r, CellNote{&notes, cause(j)});
  }
  TableEnd(f);
  notes.Print(f);
}

// A member's one table on a page of its own, under its title.
void ListPage(PrnFile& f, const CDocument& doc, const char* title, const char* sigma2,
              const StressCells& stresses, const RowCause& cause, bool markup) {
  PrnPageBreak(f);
  f.Line("<PROTECT>");
  f.Line(std::string("<H1>") + title + "</H1><BR>");
  f.Line("<BR>");
  CaseTable(f, doc, sigma2, stresses, cause, markup);
  f.Line("</PROTECT>");
}

// The stem's or the toe slab's stresses of a case from its record; all
// "-----" without one.
template <class Record>
void EdgeStressesOf(PrnFile& f, int r, const char* valueMask, const Record* rec,
                    const CellNote& mark) {
  if (rec) {
    EdgeStressCells(f, r, valueMask, rec->Sgmc(0), rec->Sgmc(1), rec->Sgmca, rec->Sgmta, rec->Tauc,
                    rec->Taua, mark);
  } else {
    EdgeStressCells(f, r, valueMask, kNullBox, kNullBox, kNullBox, kNullBox, kNullBox, kNullBox,
                    mark);
  }
}

// The key's σc, σs and τ of a case, each against its allowable.
void KeyStresses(PrnFile& f, int r, const CTokRes* t, const CellNote& mark) {
  const double none = kNullBox;
  const double v[3] = {t ? t->Sgmc : none, t ? t->Sgms : none, t ? t->Tauc : none};
  const double a[3] = {t ? t->Sgmca : none, t ? t->Sgmsa : none, t ? t->Taua : none};
  const char* masks[3] = {"##.###", "###.##", "##.###"};
  for (int c = 0; c < 3; ++c) {
    // A stress the check did not compute (no steel in use) has no check.
    if (t && v[c] == kNullBox) {
      DashCell(f, c, r);
    } else {
      UpperCheck(f, c, r, masks[c], v[c], a[c], mark);
    }
  }
}

}  // namespace

std::string WallRowCause(const CDocument& doc, int16_t part, int section, int32_t i) {
  const std::optional<std::string> why =
      WallSectionNotCalculated(doc, MakeWallCheckSection(doc, part, section), i);
  return why ? NotCalculatedText(*why, kStressesNotCalculated) : "";
}

std::string FotRowCause(const CDocument& doc, int32_t i) {
  const std::optional<std::string> why = FotSlabNotCalculated(doc, MakeKutaiOutline(doc, 0), i);
  return why ? NotCalculatedText(*why, kStressesNotCalculated) : "";
}

std::string KeyRowCause(const CDocument& doc, int32_t i) {
  const std::shared_ptr<CTokRes> t = doc.pTokRes(i);
  if (!t) return "";
  const std::optional<KeyStressStop> stop = KeyStressStopOf(doc, i, *t);
  return stop ? FillTemplate(stop->line.templ, stop->line.values).text : "";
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
        f, doc, "σt",
        [&](int32_t j, int r, const CellNote& mark) {
          EdgeStressesOf(f, r, "###.##", doc.pWallRes(part, j, s).get(), mark);
        },
        [&](int32_t j) { return WallRowCause(doc, part, s, j); }, false);
    f.Line("</PROTECT>");
  }
}

void PrnFotList(PrnFile& f, const CDocument& doc) {
  ListPage(
      f, doc, "つま先版の応力度一覧", "σt",
      [&](int32_t j, int r, const CellNote& mark) {
        EdgeStressesOf(f, r, "##.###", doc.pFotRes(j).get(), mark);
      },
      [&](int32_t j) { return FotRowCause(doc, j); }, false);
}

void PrnTokList(PrnFile& f, const CDocument& doc) {
  ListPage(
      f, doc, "突起の応力度一覧", "σs",
      [&](int32_t j, int r, const CellNote& mark) {
        KeyStresses(f, r, doc.pTokRes(j).get(), mark);
      },
      [&](int32_t j) { return KeyRowCause(doc, j); }, true);
}

}  // namespace norva
