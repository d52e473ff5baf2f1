#pragma once
// What the three displays of a calculated wall say of each member check of
// each load case, read back as a user reads them: the member chapters' pages
// (the stem's and the toe slab's stress items, the key's stress part), the
// summary lists that close the chapters (their tables and the notes under
// them), and the member-stress screen (its grids' cells and colours, and the
// notes under each grid). A row is a stem check section, the toe slab or the
// key in one load case; each reading gives the verdict of the row, of each
// group of checks the three displays show alike, and the reasons said
// beside it, each reduced to a key so that a sentence and a note read as
// one.
#include <QApplication>
#include <QColor>
#include <QComboBox>
#include <QLabel>
#include <algorithm>
#include <map>
#include <memory>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "calc/run/calculation_run.h"
#include "calc/run/member_run.h"
#include "document/document.h"
#include "document/load_case.h"
#include "document/member_res.h"
#include "report/driver/prn_file.h"
#include "report/driver/report_writers.h"
#include "report/members/member_lists.h"
#include "report/members/prn_fot.h"
#include "report/members/prn_tokki.h"
#include "report/members/wall_hooks.h"
#include "report/members/wall_section.h"
#include "report/report_test_support.h"
#include "screens/results/frm_ouryoku.h"
#include "shell/shell_test_support.h"
#include "text/cp932.h"

namespace norva::test::members {

enum Display { kPage, kList, kScreen };
inline constexpr const char* kDisplayNames[] = {"page", "list", "screen"};

// What one display says of a row: the verdict of the row and of each group
// ("OK", "OUT", "-----" no value, "省略" omitted, "－" not made, "" not
// shown), the reasons' keys, and each stress it prints against its
// allowable as printed ("0.023|4.000" by its check: "σc", "σt" or the key's
// "σs", "τ").
struct Said {
  bool shown = false;
  std::string row;
  std::map<std::string, std::string> groups;
  std::set<std::string> reasons;
  std::map<std::string, std::string> numbers;
};

// "value|allowable" of a stress and its allowable as a display prints them,
// blanks taken out.
inline std::string Printed(std::string value, std::string allowable) {
  for (std::string* s : {&value, &allowable}) {
    s->erase(0, s->find_first_not_of(' '));
    s->erase(s->find_last_not_of(' ') + 1);
  }
  return value + "|" + allowable;
}

// A row of the displays: "stem <part>/<section>", "toe slab" or "key", and
// its case.
struct RowId {
  std::string member;
  int cas = 0;  // 0 …
  bool operator<(const RowId& o) const {
    return member != o.member ? member < o.member : cas < o.cas;
  }
};
using Rows = std::map<RowId, std::array<Said, 3>>;

// The key of a reason, whatever its wording.
inline std::string ReasonKey(std::string text) {
  for (const char* blank : {"　", " "})
    while (text.rfind(blank, 0) == 0) text.erase(0, std::string(blank).size());
  const auto has = [&text](const char* s) { return text.find(s) != std::string::npos; };
  if (has("使用鉄筋が入力されていない")) return "no bars";
  if (has("断面に厚さがなく")) return "no thickness";
  if (has("省略")) return "omitted";
  if (has("計算していない")) {
    return "not worked: " + text.substr(0, text.find("、"));
  }
  return text;
}

// The verdicts read as one: failed where any fails, else no value, else
// passed, else omitted, else not made.
inline std::string Together(const std::vector<std::string>& v) {
  for (const char* w : {"OUT", "-----", "OK", "省略", "－"})
    if (std::find(v.begin(), v.end(), w) != v.end()) return w;
  return "";
}

// The word after "→" in a line ("→ OK", "→&sp;OUT", "→OUT"), "" where none.
inline std::string ArrowWord(const std::string& line) {
  const size_t a = line.rfind("→");
  if (a == std::string::npos) return "";
  std::string w = line.substr(a + std::string("→").size());
  for (const char* strip : {"&sp;", " ", "　"})
    while (w.rfind(strip, 0) == 0) w.erase(0, std::string(strip).size());
  for (const char* v : {"OUT", "OK", "-----"})
    if (w.rfind(v, 0) == 0) return v;
  return "";
}

inline std::vector<std::string> SplitLines(const std::string& utf8) {
  std::vector<std::string> lines;
  std::istringstream in(utf8);
  for (std::string l; std::getline(in, l);) {
    if (!l.empty() && l.back() == '\r') l.pop_back();
    lines.push_back(l);
  }
  return lines;
}

// The reasons a page's lines say: the sentences that stand in place of
// numbers.
inline void PageReasons(const std::vector<std::string>& lines, Said& s) {
  for (const std::string& l : lines)
    if (l.find("計算していない") != std::string::npos || l.find("省略する") != std::string::npos ||
        l.find("断面に厚さがなく") != std::string::npos)
      s.reasons.insert(ReasonKey(l));
}

// The stresses a stem's or toe slab's page prints against their allowables
// in N/mm²: the larger edge's against σ_ca, the smaller's against σ_ta (the
// tension form), the shear's against τ_a.
inline void PageNumbers(const std::vector<std::string>& lines, Said& s) {
  static const std::string n = R"((-?[0-9]+\.[0-9]+))";
  static const std::regex compression(
      "= " + n + R"( \(N/mm\^2\^\)(<atop>[^<]*)?(</box>)? (?:＜|＝|＞) σ_ca_ = )" + n);
  static const std::regex tension(R"(<atop>-?[0-9.]+ \(kN/m\^2\^\) = )" + n +
                                  R"( \(N/mm\^2\^\)(</box>)? (?:＜|＝|＞) σ_ta_ = )" + n);
  static const std::regex shear("= " + n + R"( \(N/mm\^2\^\) (?:＜|＝|＞) τ_a_ = )" + n);
  for (const std::string& l : lines) {
    std::smatch m;
    if (std::regex_search(l, m, compression)) s.numbers["σc"] = Printed(m[1], m[4]);
    if (std::regex_search(l, m, tension)) s.numbers["σt"] = Printed(m[1], m[3]);
    if (std::regex_search(l, m, shear)) s.numbers["τ"] = Printed(m[1], m[2]);
  }
}

// A group the page does not show: no value, or omitted, where it says why.
inline std::string Unshown(const Said& s) {
  if (s.reasons.count("omitted")) return "省略";
  return s.reasons.empty() ? "" : "-----";
}

// ---- The pages ---------------------------------------------------------------------

// A stem or toe-slab stress item of one case: the normal stresses' arrow,
// then the shear's.
inline Said ConcretePage(const std::string& cp932) {
  Said s;
  const std::vector<std::string> lines = SplitLines(Cp932ToUtf8(cp932));
  s.shown = !lines.empty();
  std::vector<std::string> arrows;
  for (const std::string& l : lines)
    if (const std::string w = ArrowWord(l); !w.empty()) arrows.push_back(w);
  PageReasons(lines, s);
  PageNumbers(lines, s);
  s.groups["normal"] = arrows.size() > 0 ? arrows[0] : Unshown(s);
  s.groups["shear"] = arrows.size() > 1 ? arrows[1] : Unshown(s);
  s.row = Together({s.groups["normal"], s.groups["shear"]});
  return s;
}

// The key's stress part, case by case from "応力度計算" to the list: the
// steel's area and stress as one group, σc and τ.
inline std::map<int, Said> KeyPages(const std::string& cp932) {
  std::map<int, Said> out;
  static const std::regex head(R"(<H3>荷重ケース\.\s*(\d+) － )");
  bool stresses = false;
  Said* s = nullptr;
  std::map<int, std::map<std::string, std::string>> words;
  std::map<int, std::vector<std::string>> lines;
  int cas = -1;
  for (const std::string& l : SplitLines(Cp932ToUtf8(cp932))) {
    if (l.find("<H2>応力度計算</H2>") != std::string::npos) stresses = true;
    // The list that closes the chapter is not the last case's page.
    if (l.find("突起の応力度一覧") != std::string::npos) break;
    if (!stresses) continue;
    std::smatch m;
    if (std::regex_search(l, m, head)) {
      cas = std::atoi(m[1].str().c_str()) - 1;
      s = &out[cas];
      s->shown = true;
      continue;
    }
    if (!s) continue;
    lines[cas].push_back(l);
    static const std::regex stress(
        R"(=\s*(-?[0-9]+\.[0-9]+) \(N/mm\^2\^\)&sp;(&lt;|&gt;|=)&sp;(σ_ca_|σ_sa_|τ_ca_)=\s*([0-9.]+))");
    std::smatch n;
    if (std::regex_search(l, n, stress)) {
      const std::string check = n[3] == "σ_ca_" ? "σc" : n[3] == "σ_sa_" ? "σs" : "τ";
      s->numbers[check] = Printed(n[1], n[4]);
    }
    const std::string w = ArrowWord(l);
    if (w.empty()) continue;
    if (l.find("σ_ca_") != std::string::npos)
      words[cas]["σc"] = w;
    else if (l.find("σ_sa_") != std::string::npos)
      words[cas]["σs"] = w;
    else if (l.find("τ_ca_") != std::string::npos)
      words[cas]["τ"] = w;
    else if (l.find("A_s_") != std::string::npos)
      words[cas]["As"] = w;
  }
  for (auto& [i, said] : out) {
    PageReasons(lines[i], said);
    std::map<std::string, std::string>& w = words[i];
    const std::string none = Unshown(said);
    said.groups["σc"] = w.count("σc") ? w["σc"] : none;
    said.groups["τ"] = w.count("τ") ? w["τ"] : none;
    std::vector<std::string> steel;
    if (w.count("As")) steel.push_back(w["As"]);
    if (w.count("σs")) steel.push_back(w["σs"]);
    if (!w.count("σs")) steel.push_back(none);
    said.groups["steel"] = Together(steel);
    said.row = Together({said.groups["σc"], said.groups["steel"], said.groups["τ"]});
  }
  return out;
}

// ---- The lists ---------------------------------------------------------------------

struct ListCell {
  bool dash = false;
  std::string text;              // every line of the column joined
  std::string value, allowable;  // the numbers of its first two rows
};

// The tables of a list's markup, in order: by table, case and column (4 …
// 6) what the column prints; and the notes under each table by number.
struct ListTables {
  std::vector<std::map<int, std::map<int, ListCell>>> cells;
  std::vector<std::map<int, std::string>> notes;
};

inline ListTables ReadLists(const std::string& cp932) {
  ListTables t;
  static const std::regex td(
      R"(<TD SROW=\s*(\d+), SCOL=\s*(\d+)(, EROW=\s*(\d+), ECOL=\s*(\d+))?[^>]*>(.*)</TD>)");
  static const std::regex note(R"(^※(\d+)：(.*?)(<BR>)?$)");
  bool inTable = false;
  for (const std::string& l : SplitLines(Cp932ToUtf8(cp932))) {
    if (l.rfind("<TABLE", 0) == 0) {
      inTable = true;
      t.cells.emplace_back();
      t.notes.emplace_back();
      continue;
    }
    if (l.rfind("</TABLE>", 0) == 0) {
      inTable = false;
      continue;
    }
    std::smatch m;
    if (!inTable) {
      if (!t.notes.empty() && std::regex_search(l, m, note))
        t.notes.back()[std::atoi(m[1].str().c_str())] = m[2].str();
      continue;
    }
    if (!std::regex_search(l, m, td)) continue;
    const int row = std::atoi(m[1].str().c_str()), col = std::atoi(m[2].str().c_str());
    if (col < 4 || row < 2) continue;
    ListCell& c = t.cells.back()[(row - 2) / 3][col];
    c.dash = c.dash || m[3].matched;
    c.text += m[6].str() + "\n";
    static const std::regex number(R"(-?[0-9]+\.[0-9]+)");
    std::smatch v;
    const std::string cell = m[6].str();
    if (!std::regex_search(cell, v, number)) continue;
    ((row - 2) % 3 == 0 ? c.value : c.allowable) = v.str();
  }
  return t;
}

// What column `col` of case i says: "－" (or "省略" where its row is
// omitted), or its verdict; its marks' notes join the reasons.
inline std::string ListColumn(const ListTables& t, size_t table, int i, int col, Said& s) {
  if (table >= t.cells.size()) return "";
  auto row = t.cells[table].find(i);
  if (row == t.cells[table].end()) return "";
  auto cell = row->second.find(col);
  if (cell == row->second.end()) return "";
  const std::string& text = cell->second.text;
  for (size_t m = text.find("※"); m != std::string::npos; m = text.find("※", m + 1)) {
    const int n = std::atoi(text.c_str() + m + std::string("※").size());
    auto it = t.notes[table].find(n);
    if (it != t.notes[table].end()) s.reasons.insert(ReasonKey(it->second));
  }
  if (cell->second.dash) return "－";
  return ArrowWord(text.substr(text.rfind("→") == std::string::npos ? 0 : text.rfind("→")));
}

// The stress and allowable column `col` of case i prints, as `check`.
inline void ListNumbers(const ListTables& t, size_t table, int i, int col, const char* check,
                        Said& s) {
  if (table >= t.cells.size() || !t.cells[table].count(i)) return;
  const auto& row = t.cells[table].at(i);
  const auto cell = row.find(col);
  if (cell == row.end() || cell->second.value.empty()) return;
  s.numbers[check] = Printed(cell->second.value, cell->second.allowable);
}

inline Said ConcreteList(const ListTables& t, size_t table, int i) {
  Said s;
  s.shown = table < t.cells.size() && t.cells[table].count(i);
  ListNumbers(t, table, i, 4, "σc", s);
  ListNumbers(t, table, i, 5, "σt", s);
  ListNumbers(t, table, i, 6, "τ", s);
  const std::string c = ListColumn(t, table, i, 4, s), te = ListColumn(t, table, i, 5, s);
  s.groups["normal"] = Together({c, te});
  s.groups["shear"] = ListColumn(t, table, i, 6, s);
  s.row = Together({s.groups["normal"], s.groups["shear"]});
  return s;
}

inline Said KeyList(const ListTables& t, int i) {
  Said s;
  s.shown = !t.cells.empty() && t.cells[0].count(i);
  ListNumbers(t, 0, i, 4, "σc", s);
  ListNumbers(t, 0, i, 5, "σs", s);
  ListNumbers(t, 0, i, 6, "τ", s);
  s.groups["σc"] = ListColumn(t, 0, i, 4, s);
  s.groups["steel"] = ListColumn(t, 0, i, 5, s);
  s.groups["τ"] = ListColumn(t, 0, i, 6, s);
  for (auto& [g, w] : s.groups)
    if (w == "－" && s.reasons.count("omitted")) w = "省略";
  s.row = Together({s.groups["σc"], s.groups["steel"], s.groups["τ"]});
  return s;
}

// ---- The screen --------------------------------------------------------------------

// A check cell as a user reads it: "－", "-----" (in red a failure without
// a value), or OK/OUT by its colour.
inline std::string ScreenCell(SpreadGrid* g, int col, int row) {
  const std::string text = g->Text(col, row).toStdString();
  if (text == "－") return "－";
  if (text == "-----") return g->CellForeColor(col, row) == QColor(255, 0, 0) ? "OUT" : "-----";
  if (text.empty()) return "";
  const QColor c = g->CellForeColor(col, row);
  if (c == QColor(255, 0, 0)) return "OUT";
  if (c == QColor(0, 0, 255)) return "OK";
  return "";
}

// The numbers of a check cell "value sign limit", as `check`.
inline void ScreenNumbers(SpreadGrid* g, int col, int row, const char* check, Said& s) {
  static const std::regex cell(R"(^\s*(-?[0-9]+\.[0-9]+) [<=>] (-?[0-9]+\.[0-9]+)$)");
  const std::string text = g->Text(col, row).toStdString();
  std::smatch m;
  if (std::regex_search(text, m, cell)) s.numbers[check] = Printed(m[1], m[2]);
}

// The judgement cell: its word, a key's "ΣH≦0" or "HT≦0" read as omitted.
inline std::string ScreenJudgement(SpreadGrid* g, int col, int row) {
  const std::string text = g->Text(col, row).toStdString();
  if (text == "ΣH≦0" || text == "HT≦0") return "省略";
  return text;
}

// The causes the notes under a grid give case i ("1.常時、2.地震時：…").
inline void ScreenNotes(const CDocument& doc, QLabel* l, int i, Said& s) {
  if (!l || l->isHidden()) return;
  const std::shared_ptr<CKajyuCase> k = doc.pCase(i);
  const std::string name = std::to_string(i + 1) + "." + (k ? k->CaseName : std::string());
  for (const std::string& line :
       SplitLines(std::regex_replace(l->text().toStdString(), std::regex("<br>"), "\n"))) {
    const size_t colon = line.find("：");
    if (colon == std::string::npos) continue;
    const std::string cases = "、" + line.substr(0, colon) + "、";
    if (cases.find("、" + name + "、") == std::string::npos) continue;
    s.reasons.insert(ReasonKey(line.substr(colon + std::string("：").size())));
  }
}

inline Said ConcreteScreen(const CDocument& doc, SpreadGrid* g, QLabel* notes, int first, int i) {
  Said s;
  const int r = i + 2;
  s.shown = true;
  s.groups["normal"] = Together({ScreenCell(g, first, r), ScreenCell(g, first + 1, r)});
  s.groups["shear"] = ScreenCell(g, first + 2, r);
  ScreenNumbers(g, first, r, "σc", s);
  ScreenNumbers(g, first + 1, r, "σt", s);
  ScreenNumbers(g, first + 2, r, "τ", s);
  s.row = ScreenJudgement(g, first + 3, r);
  ScreenNotes(doc, notes, i, s);
  return s;
}

inline Said KeyScreen(const CDocument& doc, frmOuryoku& f, int i) {
  Said s;
  const int r = i + 2;
  SpreadGrid* g = f.vsTok;
  s.shown = true;
  ScreenNotes(doc, f.lblOuryokuCause[3], i, s);
  s.groups["σc"] = ScreenCell(g, 5, r);
  // The required steel's cell takes the colour of its check, where it has one.
  const QColor area = g->CellForeColor(8, r);
  const std::string areaWord = area == QColor(255, 0, 0)   ? "OUT"
                               : area == QColor(0, 0, 255) ? "OK"
                                                           : "";
  s.groups["steel"] = Together({areaWord, ScreenCell(g, 6, r)});
  s.groups["τ"] = ScreenCell(g, 7, r);
  ScreenNumbers(g, 5, r, "σc", s);
  ScreenNumbers(g, 6, r, "σs", s);
  ScreenNumbers(g, 7, r, "τ", s);
  for (auto& [grp, w] : s.groups)
    if (w == "－" && s.reasons.count("omitted")) w = "省略";
  s.row = ScreenJudgement(g, 9, r);
  return s;
}

// ---- The wall ----------------------------------------------------------------------

inline std::string StemName(int16_t part, int section) {
  return "stem " + std::to_string(part) + "/" + std::to_string(section);
}

// The pages and lists of the member chapters of a calculated wall.
inline void ReadReport(const CDocument& doc, Rows& rows) {
  const int16_t parts = IsMixed(doc.Wall()) ? 2 : 1;
  for (int16_t part = 0; part < parts; ++part) {
    const ListTables lists =
        ReadLists(test::Markup([&](PrnFile& f) { PrnWallList(f, doc, part); }));
    for (int s = 0; s < doc.nWallSecCnt(part); ++s) {
      const WallCheckSection sec = MakeWallCheckSection(doc, part, s);
      for (int i = 0; i < doc.nCase(); ++i) {
        if (!doc.pWallRes(part, i, s)) continue;
        std::array<Said, 3>& three = rows[{StemName(part, s), i}];
        int16_t flag = 0;
        three[kPage] =
            ConcretePage(test::Markup([&](PrnFile& f) { PrnWallStress(f, doc, sec, i, flag); }));
        three[kList] = ConcreteList(lists, static_cast<size_t>(s), i);
      }
    }
  }
  if (doc.bFotCalc()) {
    const ListTables lists = ReadLists(test::Markup([&](PrnFile& f) { PrnFotList(f, doc); }));
    for (int i = 0; i < doc.nCase(); ++i) {
      if (!doc.pFotRes(i)) continue;
      std::array<Said, 3>& three = rows[{"toe slab", i}];
      int16_t flag = 0;
      three[kPage] = ConcretePage(test::Markup([&](PrnFile& f) { PrnFotStress(f, doc, i, flag); }));
      three[kList] = ConcreteList(lists, 0, i);
    }
  }
  if (doc.Tokki != 0 && doc.pTokRes(0)) {
    ChapterInput in = ChapterReportInput(doc, "", 0);
    for (int i = 0; i < doc.nCase(); ++i) in.cases.push_back(i);
    const std::string chapter = test::Markup([&](PrnFile& f) { PrnTokki(f, doc, in); });
    const std::map<int, Said> pages = KeyPages(chapter);
    const ListTables lists =
        ReadLists(chapter.substr(chapter.rfind(Utf8ToCp932("突起の応力度一覧"))));
    for (int i = 0; i < doc.nCase(); ++i) {
      if (!doc.pTokRes(i)) continue;
      std::array<Said, 3>& three = rows[{"key", i}];
      if (pages.count(i)) three[kPage] = pages.at(i);
      three[kList] = KeyList(lists, i);
    }
  }
}

// The screen of the wall: each stem section chosen in turn on its page.
inline void ReadScreen(CDocument& doc, Rows& rows) {
  test::App();
  frmOuryoku f;
  f.SetDoc(&doc);
  f.DataSet();
  const bool mixed = IsMixed(doc.Wall());
  for (int16_t part = 0; part < (mixed ? 2 : 1); ++part) {
    const int page = mixed ? part : 1;
    for (int s = 0; s < doc.nWallSecCnt(part); ++s) {
      f.cmbWallSecPos[page]->setCurrentIndex(s);
      QApplication::processEvents();
      for (int i = 0; i < doc.nCase(); ++i) {
        auto it = rows.find({StemName(part, s), i});
        if (it == rows.end()) continue;
        it->second[kScreen] = ConcreteScreen(doc, f.vsWallRes[page], f.lblOuryokuCause[page], 6, i);
      }
    }
  }
  for (int i = 0; i < doc.nCase(); ++i) {
    if (auto it = rows.find({"toe slab", i}); it != rows.end())
      it->second[kScreen] = ConcreteScreen(doc, f.vsFot, f.lblOuryokuCause[2], 5, i);
    if (auto it = rows.find({"key", i}); it != rows.end())
      it->second[kScreen] = KeyScreen(doc, f, i);
  }
}

// Calculates the wall as the report command does and reads every display.
inline Rows ReadDisplays(CDocument& doc) {
  RunCalculation(doc);
  RunMemberChecks(doc);
  Rows rows;
  ReadReport(doc, rows);
  ReadScreen(doc, rows);
  return rows;
}

// Where the three displays of a row part: "" where they agree. A "－" and
// a group not shown read alike.
inline std::string Disagreement(const std::array<Said, 3>& said) {
  std::ostringstream why;
  const auto word = [](const std::string& w) { return w == "－" ? std::string() : w; };
  std::set<std::string> rowWords, groups;
  for (const Said& s : said) {
    if (!s.shown) continue;
    rowWords.insert(word(s.row));
    for (const auto& [g, w] : s.groups) groups.insert(g);
  }
  if (rowWords.size() > 1) why << "row ";
  for (const std::string& g : groups) {
    std::set<std::string> w;
    for (const Said& s : said)
      if (s.shown) w.insert(word(s.groups.count(g) ? s.groups.at(g) : ""));
    if (w.size() > 1) why << g << " ";
  }
  std::set<std::set<std::string>> reasons;
  for (const Said& s : said)
    if (s.shown) reasons.insert(s.reasons);
  if (reasons.size() > 1) why << "reasons ";
  // A stress and its allowable print one way wherever a display prints them.
  std::map<std::string, std::set<std::string>> numbers;
  for (const Said& s : said)
    if (s.shown)
      for (const auto& [check, text] : s.numbers) numbers[check].insert(text);
  for (const auto& [check, texts] : numbers)
    if (texts.size() > 1) why << check << " printed ";
  return why.str();
}

// Whether a display shows a row without a verdict ("-----", "－" or
// nothing where another gives one) and says no reason.
inline bool Unsaid(const Said& s) {
  return s.shown && (s.row == "-----" || s.row == "省略" || s.row == "－" || s.row.empty()) &&
         s.reasons.empty();
}

inline std::string Told(const std::array<Said, 3>& said) {
  std::string text;
  for (size_t d = 0; d < said.size(); ++d) {
    const Said& s = said[d];
    if (!s.shown) continue;
    text += std::string(kDisplayNames[d]) + " [" + s.row + "]";
    for (const auto& [g, w] : s.groups) text += " " + g + "=" + w;
    for (const auto& [c, n] : s.numbers) text += " " + c + ":" + n;
    for (const std::string& r : s.reasons) text += " {" + r + "}";
    text += "; ";
  }
  return text;
}

}  // namespace norva::test::members
