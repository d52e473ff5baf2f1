#pragma once
// What each of the five displays of a calculated wall says of each stability
// check of each load case of its part on the ground, read back as a user
// reads it: the report's page of the check and its summary table (markup),
// the results screen's grid (its cells' colours and tips) and its detail tab
// (the page models the tab shows), and the main window's summary panel (the
// lines it draws). Each reading gives the verdict a user takes from it and
// the reasons said beside it, each reduced to a key, so that five wordings
// of one reason (a cell, a note, a sentence) read as one.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <map>
#include <memory>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "bench/report/report_sample.h"
#include "calc/run/calculation_run.h"
#include "calc/run/case_outcome.h"
#include "calc/run/member_run.h"
#include "calc/stability/base_forms.h"
#include "calc/stability/stability_status.h"
#include "calc/stability/verdicts.h"
#include "document/ant_res.h"
#include "document/document.h"
#include "document/load_case.h"
#include "document/services.h"
#include "document/wall_rules.h"
#include "drawing/base/canvas.h"
#include "drawing/base/report_picture.h"
#include "report/bearing/no_value_causes.h"
#include "report/driver/prn_file.h"
#include "report/driver/prn_out_exec.h"
#include "report/driver/report_writers.h"
#include "report/printed_report.h"
#include "report/report_test_support.h"
#include "report/summary/prn_antei_list.h"
#include "screens/rules/results/antei_res_pages.h"
#include "screens/rules/results/antei_res_rules.h"
#include "shell/summary_panels.h"
#include "text/cp932.h"

namespace norva::test::displays {

enum Display { kPage, kTable, kGrid, kDetail, kPanel };
inline constexpr std::array<const char*, 5> kDisplayNames = {"page", "table", "grid", "detail",
                                                             "panel"};
enum Check { kOverturning, kSliding, kReaction, kBearing };
inline constexpr std::array<const char*, 4> kCheckNames = {"overturning", "sliding", "reaction",
                                                           "bearing"};

// What a display says of one check of one case. `verdict` is what a user
// takes from it: "OK", "OUT", "省略" (the check omitted), "-----" (no
// value and no verdict), "" (the display judges nothing there). Where a
// display gives only a colour, a failing colour reads "OUT" or, over a value
// shown as "-----", "-----"; `fails` is true for "OUT" and "-----" alike.
struct Said {
  bool shown = false;
  bool dashes = false;  // the panel's line shows no value
  std::string notes;    // the panel's notes under the line, joined
  std::string verdict;
  std::set<std::string> reasons;
  bool Fails() const { return verdict == "OUT" || verdict == "-----"; }
};

// The key of a reason, whatever its wording: a cell too narrow for it, a
// note, a sentence. A text none of the keys know stays as it is.
inline std::string ReasonKey(const std::string& text) {
  const auto has = [&text](const char* s) { return text.find(s) != std::string::npos; };
  if (has(kStabReasonLifted) || has("ΣV≦0")) return "lifted";
  if (has("滑動力≦0") || has("ΣH≦0") || has("H≦0") || has("検討省略")) return "omitted";
  if (has("基礎外") && has("計算不能")) return "off the base, no value";
  if (has(kOffBaseOut)) return "off the base, OUT";
  if (has("ΣMo≦0")) return "no overturning moment";
  if (has("背面側への転倒")) return "heel side";
  if (has("底面の端")) return "at the base's edge";
  if (has("支持力係数図の曲線の範囲外")) return "factors beyond the charts";
  if (has("検討は行っていない") || has("計算していない")) {
    const size_t comma = text.find("、");
    return "not worked: " + text.substr(0, comma);
  }
  return text;
}

// The limit's terms a tip or note gives beside a check ("L=1.800/2=0.900",
// "B=1.490", "B/2=0.605"): no reason.
inline bool LimitTerms(const std::string& text) {
  return text.rfind("L=", 0) == 0 || text.rfind("B=", 0) == 0 || text.rfind("B/2=", 0) == 0;
}

// The keys of a text of reasons one a line (a tip, a row's reason).
inline void AddReasons(std::set<std::string>& into, const std::string& text) {
  for (size_t from = 0; from < text.size();) {
    const size_t to = std::min(text.find('\n', from), text.size());
    const std::string one = text.substr(from, to - from);
    if (!one.empty() && !LimitTerms(one)) into.insert(ReasonKey(one));
    from = to + 1;
  }
}

// The checks the displays show for a wall: overturning, sliding where it is
// checked, the ground reaction, and the bearing factor of the large-block
// guideline.
inline std::vector<Check> ChecksOf(const CDocument& doc) {
  std::vector<Check> c = {kOverturning};
  if (doc.ChkSlide == 1) c.push_back(kSliding);
  c.push_back(kReaction);
  if (JudgesBearingByFactor(doc.Guide())) c.push_back(kBearing);
  return c;
}

using CaseSaid = std::map<Check, std::array<Said, 5>>;

// ---- The results screen's grid --------------------------------------------------

inline void ReadGrid(const CDocument& doc, int i, CaseSaid& out) {
  const SummaryRow row = SummaryRowCells(doc, 1, i);
  const std::vector<Check> checks = ChecksOf(doc);
  // The groups: overturning, sliding (empty where not checked), reaction,
  // and the bearing factor's (large block).
  const std::map<Check, size_t> group = {
      {kOverturning, 0}, {kSliding, 1}, {kReaction, 2}, {kBearing, 3}};
  for (Check c : checks) {
    const size_t g = group.at(c);
    if (g >= row.groups.size()) continue;
    const SummaryGroupCells& cells = row.groups[g];
    Said& s = out[c][kGrid];
    s.shown = true;
    const SummaryCell& v = cells.value;
    if (c == kSliding && cells.mark.text == "------") {
      s.verdict = "省略";
    } else if (!v.coloured || v.colour == kResultBlack) {
      s.verdict = "";
    } else if (v.colour == kResultBlue) {
      s.verdict = "OK";
    } else {
      const bool dashes = v.text.find(kNotComputedCell) != std::string::npos;
      s.verdict = dashes ? "-----" : "OUT";
    }
    // No relation stands between "-----" and a number.
    EXPECT_FALSE(v.text.find(kNotComputedCell) != std::string::npos && !cells.mark.text.empty())
        << v.text << " " << cells.mark.text << " " << cells.limit.text;
    for (const SummaryCell* cell : {&cells.value, &cells.mark, &cells.limit})
      AddReasons(s.reasons, cell->tip);
  }
}

// ---- The results screen's detail tab --------------------------------------------

inline void FromRow(const JudgeRow& row, Said& s) {
  s.shown = true;
  s.verdict = row.verdict;
  AddReasons(s.reasons, row.reason);
}

inline void ReadDetail(const CDocument& doc, int i, CaseSaid& out) {
  const int part = GroundPart(doc.Wall());
  const std::shared_ptr<CAntRes> r = doc.AntRes(part, i);
  if (!r) return;
  const std::vector<Check> checks = ChecksOf(doc);
  for (Check c : checks) {
    Said& s = out[c][kDetail];
    switch (c) {
      case kOverturning: {
        // As the tab shows the row: with why it reads "-----".
        const auto p16 = static_cast<int16_t>(part);
        const OverturningPage page = OverturningPageModel(doc, i, *r);
        const auto row = [&](const JudgeRow& x) {
          FromRow(WithCause(x, doc, part, i, ResultCheck::kOverturning), s);
        };
        switch (TentouCheckOf(doc, p16)) {
          case TentouCheck::kFactor:
            row(page.factor);
            break;
          case TentouCheck::kDistance:
            row(page.position);
            break;
          case TentouCheck::kEccentricity:
            row(page.eccentricity);
            break;
          case TentouCheck::kThrustLine:
            FromRow(ThrustLinePageModel(doc, part, i, *r).row, s);
            break;
          case TentouCheck::kNotMade:
            break;
        }
        break;
      }
      case kSliding: {
        // As the tab shows it: the factor row with why it has no value, or
        // in its place that the check is omitted.
        const SlidePage p = SlidePageModel(doc, i, *r);
        if (p.omitted) {
          s.shown = true;
          s.verdict = "省略";
          s.reasons.insert(ReasonKey(kSlideOmittedText));
        } else {
          FromRow(p.fs, s);
        }
        break;
      }
      case kReaction: {
        const BearingPage p = BearingPageModel(doc, i, *r);
        s.shown = true;
        if (p.page == 0) {
          FromRow(p.reaction, s);
        } else {
          s.verdict = "";
        }
        AddReasons(s.reasons, p.qReason);
        break;
      }
      case kBearing:
        FromRow(BearingPageModel(doc, i, *r).factor, s);
        break;
    }
  }
}

// ---- The main window's summary panel ----------------------------------------------

struct PanelText {
  std::string text;
  bool bold;
  uint32_t colour;
};

// The lines the panel draws for each case of the part on the ground.
inline std::vector<std::vector<PanelText>> PanelCases(const CDocument& doc) {
  Canvas canvas;
  DrawResultSummary(canvas, &doc, {3600, 12000, 30, 30, 255});
  std::vector<std::vector<PanelText>> cases;
  bool ground = !IsMixed(doc.Wall());
  bool inLabel = false;
  for (const CanvasOp& op : canvas.Ops()) {
    if (op.kind != CanvasOpKind::Text) continue;
    const PanelText t{op.text, op.style.font.bold, op.style.textColor};
    if (t.bold && t.text == "下部擁壁") {
      ground = true;
      continue;
    }
    if (!ground) continue;
    if (t.bold) {
      if (!inLabel) cases.emplace_back();
      inLabel = true;
      continue;
    }
    inLabel = false;
    if (!cases.empty()) cases.back().push_back(t);
  }
  return cases;
}

inline void ReadPanel(const CDocument& doc, int i, const std::vector<std::vector<PanelText>>& all,
                      CaseSaid& out) {
  if (i >= static_cast<int>(all.size())) return;
  const std::vector<PanelText>& lines = all[static_cast<size_t>(i)];
  const std::map<std::string, Check> labels = {{"転　倒", kOverturning},
                                               {"滑　動", kSliding},
                                               {"地盤反力度", kReaction},
                                               {"支持力", kBearing}};
  std::string caseReason;
  Said* s = nullptr;
  Check at = kOverturning;
  bool first = false;
  std::string note;
  auto close = [&] {
    if (s) s->notes += note;
    note.clear();
  };
  for (const PanelText& t : lines) {
    if (auto l = labels.find(t.text); l != labels.end()) {
      close();
      at = l->second;
      s = &out[at][kPanel];
      s->shown = true;
      first = true;
      continue;
    }
    if (!s) {
      // Under the label: the case's reason (red); fixed angles are blue.
      if (t.colour == kJudgeRed) caseReason += t.text;
      continue;
    }
    const bool judged = t.text.find('=') != std::string::npos || t.text == kLiftedCell ||
                        t.text == kNoOverturningMomentCell || t.text == kNoOverturningMomentLine ||
                        t.text == "ΣMr＜0" || t.text == kOffBaseCell || t.text == kAtBaseEdgeCell ||
                        t.text.find("検討省略") != std::string::npos || t.text.rfind(">", 0) == 0 ||
                        t.text.rfind("<", 0) == 0;
    if (first) {
      first = false;
      s->dashes = t.text.find("-----") != std::string::npos;
      if (t.text.find("検討省略") != std::string::npos) {
        s->verdict = "省略";
        s->reasons.insert("omitted");
      } else if (at == kReaction && JudgesBearingByFactor(doc.Guide())) {
        s->verdict = "";
      } else if (t.colour == kJudgeRed) {
        s->verdict = t.text.find("-----") != std::string::npos ? "-----" : "OUT";
      } else {
        s->verdict = "OK";
      }
      if (t.text == kLiftedCell) s->reasons.insert("lifted");
      if (t.text.find("-----") != std::string::npos || t.text == kLiftedCell ||
          t.colour == kJudgeRed)
        if (!caseReason.empty()) s->reasons.insert(ReasonKey(caseReason));
      continue;
    }
    if (judged) {
      // No relation stands between "-----" and a number.
      EXPECT_FALSE(s->dashes && (t.text.rfind(">", 0) == 0 || t.text.rfind("<", 0) == 0)) << t.text;
      close();
      continue;
    }
    note += t.text;
  }
  close();
}

// ---- The report: the summary table and the check's page ---------------------------

// The stability chapter of every case, as UTF-8 markup.
inline std::string StabilityChapter(CDocument& doc, const std::string& folder) {
  RegisterReportWriters();
  ReportSelection s = bench::WholeReport(doc);
  s.PrnSelJyouken = s.PrnSelWall = s.PrnSelFot = s.PrnSelTokki = 0;
  SetPictureSaver(std::make_shared<RecordingPictureSaver>());
  const std::string m = Markup([&](PrnFile& f) { PrnWriteChapters(f, doc, s, folder); });
  SetPictureSaver(nullptr);
  // A table opened after an indent, or closed after its loop, on a line of
  // its own, as the reader of the printed report takes tables.
  static const std::regex opened("(<INDENT NO=[0-9]+>)<TABLE"), closed("</LOOP></TABLE>");
  std::string utf8 = std::regex_replace(Cp932ToUtf8(m), opened, "$1\n<TABLE");
  return std::regex_replace(utf8, closed, "</LOOP>\n</TABLE>");
}

// The summary table of the part on the ground: its last table headed
// "安定計算結果一覧" (a mixed wall's upper wall comes first), and the notes
// after it.
inline void ReadTable(const CDocument& doc, const std::vector<printed::Block>& blocks,
                      std::map<int, CaseSaid>& out) {
  const printed::Block* list = nullptr;
  const int part = IsMixed(doc.Wall()) ? 1 : 0;
  for (const printed::Block& b : blocks)
    if (b.part == part && b.Has("安定計算結果一覧") && !b.tables.empty()) list = &b;
  if (!list) return;
  std::map<int, std::string> notes;
  for (const std::string& line : list->lines) {
    const std::string plain = printed::Plain(line);
    if (plain.rfind("※", 0) != 0) continue;
    const size_t colon = plain.find("：");
    if (colon == std::string::npos) continue;
    notes[std::atoi(plain.c_str() + std::string("※").size())] =
        plain.substr(colon + std::string("：").size());
  }
  const int rows = JudgesBearingByFactor(doc.Guide()) ? 3 : 4;
  const std::vector<Check> checks = ChecksOf(doc);
  int first = 0;
  for (const printed::Table& t : list->tables) {
    if (t.head.empty()) continue;
    for (int i = first; i < doc.nCase() && (i - first) * rows + 2 <= t.body.rbegin()->first; ++i) {
      const int f0 = (i - first) * rows + 2, l0 = f0 + rows - 1;
      for (size_t k = 0; k < checks.size(); ++k) {
        const int col = 4 + static_cast<int>(k);
        Said& s = out[i][checks[k]][kTable];
        s.shown = true;
        std::string text;
        for (int row = f0; row <= l0; ++row) {
          auto r = t.body.find(row);
          if (r == t.body.end()) continue;
          auto c = r->second.find(col);
          if (c != r->second.end()) text += printed::Plain(c->second) + "\n";
        }
        const size_t arrow = text.find("→");
        s.verdict = "";
        if (arrow != std::string::npos) {
          std::string w = text.substr(arrow + std::string("→").size());
          w.erase(0, w.find_first_not_of(' '));
          if (w.rfind("検討省略", 0) == 0) {
            s.verdict = "省略";
            s.reasons.insert("omitted");
          } else if (w.rfind("OK", 0) == 0) {
            s.verdict = "OK";
          } else if (w.rfind("OUT", 0) == 0) {
            s.verdict = "OUT";
          } else if (w.rfind("-----", 0) == 0) {
            s.verdict = "-----";
          }
        }
        for (size_t m = text.find("※"); m != std::string::npos; m = text.find("※", m + 1)) {
          const int n = std::atoi(text.c_str() + m + std::string("※").size());
          if (notes.count(n)) AddReasons(s.reasons, notes[n]);
        }
        if (text.find(kLiftedCell) != std::string::npos) s.reasons.insert("lifted");
      }
    }
    first += (t.body.rbegin()->first - 1) / rows;
  }
}

// The verdict of a page's block: the word after its last "→", "-----"
// where it has none but says why, "" where it says nothing.
inline std::string PageVerdict(const std::vector<std::string>& lines) {
  std::string verdict;
  for (const std::string& line : lines) {
    const std::string plain = printed::Plain(line);
    for (size_t a = plain.find("→"); a != std::string::npos; a = plain.find("→", a + 1)) {
      std::string w = plain.substr(a + std::string("→").size());
      w.erase(0, w.find_first_not_of(' '));
      if (w.rfind("OK", 0) == 0 || w.find("OK") != std::string::npos) verdict = "OK";
      if (w.rfind("OUT", 0) == 0) verdict = "OUT";
      if (w.rfind("-----", 0) == 0) verdict = "-----";
    }
  }
  return verdict;
}

// The reasons a page's block says: the sentences the keys know, and any
// other display's reason the block holds as it stands.
inline std::set<std::string> PageReasons(const std::vector<std::string>& lines,
                                         const std::set<std::string>& others) {
  std::set<std::string> keys;
  std::string all;
  for (const std::string& line : lines) {
    const std::string plain = printed::Plain(line);
    all += plain + "\n";
    const auto has = [&plain](const char* s) { return plain.find(s) != std::string::npos; };
    if (has(kStabReasonLifted)) keys.insert("lifted");
    if (has("検討を省略") || has("滑動力が作用しない")) keys.insert("omitted");
    if (has("基礎外") && has("計算不能")) keys.insert("off the base, no value");
    if (has("（合力の作用位置が基礎外）") || has(kOffBaseOut)) keys.insert("off the base, OUT");
    if (has("ΣMo≦0")) keys.insert("no overturning moment");
    if (has("ΣMr＜0")) keys.insert("no resisting moment");
    if (has("背面側への転倒故")) keys.insert("heel side");
    if (has("合力の作用位置が底面の端（")) keys.insert("at the base's edge");
    if (has("支持力係数図の曲線の範囲外")) keys.insert("factors beyond the charts");
    if (has("検討は行っていない") || has("計算していない")) keys.insert(ReasonKey(plain));
  }
  for (const std::string& o : others)
    if (all.find(o) != std::string::npos) keys.insert(o);
  // Off the base, the sentence of why no factor prints says what the
  // others show in place of the factor (ΣMo≦0, ΣMr＜0); the reason is the
  // resultant's.
  if (keys.count("off the base, OUT")) {
    keys.erase("no overturning moment");
    keys.erase("no resisting moment");
  }
  return keys;
}

// The block of case i (0 …) of the check's section of the part on the
// ground. The large-block guideline heads its reaction and its bearing
// factor alike ("地盤支持に対する検討"): the first section is the
// reaction's, the second the factor's.
inline std::vector<std::string> PageLines(const CDocument& doc,
                                          const std::vector<printed::Block>& blocks, int i,
                                          Check c) {
  const int part = IsMixed(doc.Wall()) ? 1 : 0;
  // The heading block that opens a bearing section.
  const auto opens = [part](const printed::Block& b) {
    const std::string heading = "地盤支持に対する検討";
    return b.part == part && b.cas == 0 && b.path.size() >= heading.size() &&
           b.path.compare(b.path.size() - heading.size(), heading.size(), heading) == 0;
  };
  // The bearing factor's section, where the guideline writes one apart.
  const auto sections = std::count_if(blocks.begin(), blocks.end(), opens);
  const int factorSection = sections > 1 ? 2 : 1;
  std::vector<std::string> lines;
  int bearingSection = 0;
  for (const printed::Block& b : blocks) {
    if (b.part != part) continue;
    if (opens(b)) ++bearingSection;
    if (b.cas != i + 1) continue;
    bool mine = false;
    switch (c) {
      case kOverturning:
        mine = b.Has("転倒に対する検討") || b.Has("示力線法による検討");
        break;
      case kSliding:
        mine = b.Has("滑動に対する検討");
        break;
      case kReaction:
        mine = b.Has("地盤支持に対する検討") && bearingSection == 1;
        break;
      case kBearing:
        mine = b.Has("地盤支持に対する検討") && bearingSection == factorSection;
        break;
    }
    if (mine) lines.insert(lines.end(), b.lines.begin(), b.lines.end());
  }
  return lines;
}

inline void ReadPage(const CDocument& doc, const std::vector<printed::Block>& blocks, int i,
                     CaseSaid& out) {
  for (Check c : ChecksOf(doc)) {
    std::set<std::string> others;
    for (int d = kTable; d <= kPanel; ++d)
      for (const std::string& r : out[c][static_cast<size_t>(d)].reasons) others.insert(r);
    const std::vector<std::string> lines = PageLines(doc, blocks, i, c);
    Said& s = out[c][kPage];
    s.shown = !lines.empty();
    s.reasons = PageReasons(lines, others);
    s.verdict = PageVerdict(lines);
    // The bearing capacity's factors read as 0 are said among its factors;
    // they are the reaction's reason where they leave an allowable of 0.
    const std::shared_ptr<CAntRes> r = doc.AntRes(GroundPart(doc.Wall()), i);
    const double qa = r ? AllowableReaction(doc, doc.pCase(i).get(), r->Qa) : kNullBox;
    if (!(IsComputedResult(qa) && std::fabs(qa) < 0.005))
      s.reasons.erase("factors beyond the charts");
    // The large-block guideline judges its bearing by the factor the
    // reaction's page may end with.
    if (c == kReaction && JudgesBearingByFactor(doc.Guide())) {
      s.verdict.clear();
      continue;
    }
    if (s.verdict.empty() && s.reasons.count("omitted")) s.verdict = "省略";
    if (s.verdict.empty() && !s.reasons.empty()) s.verdict = "-----";
  }
}

// ---- The wall ----------------------------------------------------------------------

// ---- The run's message ------------------------------------------------------------

// What the run's message says of a case whose resultant leaves its base, in
// its own paragraph (the case named first): on which side and how far
// beyond it the resultant lies ("0.000" on the edge), which side of the
// base to widen, the overturning verdict it words ("OUT", "OK", "-----" for
// a check without a value, "" where the part makes none) and the checks it
// names without a value: those it says fail for it, and those it leaves
// without a verdict.
struct MessageSaid {
  bool told = false;
  std::string side, distance, widen, overturning;
  std::set<Check> failing, without;
};

// The messages shown while it lives, each handed on to the sink it stands
// in front of.
class CapturedMessages final : public IMessageSink {
 public:
  CapturedMessages() : outer_(&MessageSink()) { SetMessageSink(this); }
  ~CapturedMessages() override { SetMessageSink(outer_); }
  CapturedMessages(const CapturedMessages&) = delete;
  CapturedMessages& operator=(const CapturedMessages&) = delete;
  MsgAnswer Show(const std::string& title, const std::string& text, MsgIcon icon,
                 MsgButtons buttons) override {
    shown.push_back(text);
    return outer_->Show(title, text, icon, buttons);
  }
  std::vector<std::string> shown;

 private:
  IMessageSink* outer_;
};

// The checks a list of the message names ("地盤反力、支持力、滑動（…）"):
// the reaction and the capacity are the ground's check, the bearing factor
// under the large-block guideline.
inline std::set<Check> ListedChecks(const CDocument& doc, const std::string& list) {
  std::set<Check> out;
  for (size_t from = 0; from <= list.size();) {
    const size_t to = std::min(list.find("、", from), list.size());
    const std::string item = list.substr(from, to - from);
    if (item.rfind("滑動", 0) == 0) out.insert(kSliding);
    if (item.rfind("地盤反力", 0) == 0 || item.rfind("支持力", 0) == 0)
      out.insert(JudgesBearingByFactor(doc.Guide()) ? kBearing : kReaction);
    from = to + std::string("、").size();
  }
  return out;
}

// What the message says of one case, from its paragraph.
inline MessageSaid ReadCaseParagraph(const CDocument& doc, const std::string& p) {
  MessageSaid m;
  m.told = true;
  std::smatch x;
  static const std::regex beyond("合力の作用位置が(つま先|かかと)より ([0-9.]+) m (前|後ろ)にあり"),
      edge("合力の作用位置が底面の端（(つま先|かかと)）にあります"),
      widen("底面幅を(つま先|かかと)側へ広げる");
  const auto side = [](const std::string& w) { return w == "つま先" ? "toe" : "heel"; };
  if (std::regex_search(p, x, beyond)) {
    m.side = side(x[1]);
    m.distance = x[2];
  } else if (std::regex_search(p, x, edge)) {
    m.side = side(x[1]);
    m.distance = "0.000";
  }
  if (std::regex_search(p, x, widen)) m.widen = side(x[1]);
  const auto has = [&p](const char* s) { return p.find(s) != std::string::npos; };
  if (has("転倒の照査が OUT です") || has("（転倒の照査 OUT）")) {
    m.overturning = "OUT";
  } else if (has("の転倒の照査は値が求まりませんが")) {
    m.overturning = "-----";
  } else if (has("の転倒の照査は") && has("OK ですが")) {
    m.overturning = "OK";
  }
  // The list after `head`, up to its "。" (a regex class would take the
  // bytes of a UTF-8 "。" apart).
  const auto listed = [&doc, &p](const std::string& head) {
    const size_t at = p.find(head);
    if (at == std::string::npos) return std::set<Check>{};
    const size_t from = at + head.size();
    return ListedChecks(doc, p.substr(from, p.find("。", from) - from));
  };
  m.failing = listed("値が求まらず、OUT です：");
  m.without = listed("値が求まりません：");
  return m;
}

// Whether case i's resultant leaves the base of its part on the ground: d
// off [0, B], the reaction's marker, or no effective width.
inline bool OffTheBase(const CDocument& doc, int i) {
  const std::shared_ptr<CAntRes> r = doc.AntRes(GroundPart(doc.Wall()), i);
  if (!r || !IsComputedResult(r->SgmV) || WallLifted(r->SgmV)) return false;
  const BaseSide side = ResultantSide(r->D, r->Breadth);
  return side == BaseSide::kBeyondToe || side == BaseSide::kBeyondHeel || ReactionOutsideBase(*r);
}

// What the messages of a run say of each case whose resultant leaves its
// base (OffTheBase): the paragraphs in their order, each such case's the
// first after the one before it that names the case first and asks for the
// base to be widened (two cases may bear one name).
inline std::map<int, MessageSaid> ReadMessages(const CDocument& doc,
                                               const std::vector<std::string>& shown) {
  std::vector<std::string> paragraphs;
  for (const std::string& text : shown)
    for (size_t from = 0; from <= text.size();) {
      const size_t to = std::min(text.find("\n\n", from), text.size());
      paragraphs.push_back(text.substr(from, to - from));
      from = to + 2;
    }
  std::map<int, MessageSaid> out;
  size_t at = 0;
  for (int i = 0; i < doc.nCase(); ++i) {
    if (!OffTheBase(doc, i)) continue;
    const std::string label = CaseLabel(doc, i);
    for (size_t k = at; k < paragraphs.size(); ++k) {
      const std::string& p = paragraphs[k];
      if (p.rfind(label, 0) != 0 || p.find("側へ広げるなどして") == std::string::npos) continue;
      out[i] = ReadCaseParagraph(doc, p);
      at = k + 1;
      break;
    }
  }
  return out;
}

// Calculates the wall as the report command does and reads every display;
// the run's messages go to `messages` where given.
inline std::map<int, CaseSaid> ReadDisplays(CDocument& doc, const std::string& folder,
                                            std::map<int, MessageSaid>* messages = nullptr) {
  {
    CapturedMessages run;
    RunCalculation(doc);
    if (messages) *messages = ReadMessages(doc, run.shown);
  }
  RunMemberChecks(doc);
  for (int s = 0; s <= 4; ++s) doc.SetbInpSt(s, -1);
  std::map<int, CaseSaid> out;
  const std::vector<printed::Block> blocks = printed::ReadReport(StabilityChapter(doc, folder));
  ReadTable(doc, blocks, out);
  const std::vector<std::vector<PanelText>> panel = PanelCases(doc);
  for (int i = 0; i < doc.nCase(); ++i) {
    if (!doc.AntRes(GroundPart(doc.Wall()), i)) continue;
    CaseSaid& c = out[i];
    ReadGrid(doc, i, c);
    ReadDetail(doc, i, c);
    ReadPanel(doc, i, panel, c);
    ReadPage(doc, blocks, i, c);
    // The panel's notes, its lines wrapped, read as the page's lines are.
    for (auto& [check, five] : c) {
      std::set<std::string> others;
      for (int d : {kTable, kGrid, kDetail})
        for (const std::string& r : five[static_cast<size_t>(d)].reasons) others.insert(r);
      Said& p = five[kPanel];
      for (const std::string& r : PageReasons({p.notes}, others)) p.reasons.insert(r);
    }
    // The springs' reason of a large-block reaction without a value is said
    // once, under the bearing factor it leaves without one too.
    Said& reaction = c[kReaction][kPanel];
    if (JudgesBearingByFactor(doc.Guide()) && reaction.dashes && reaction.reasons.empty())
      reaction.reasons = c[kBearing][kPanel].reasons;
  }
  return out;
}

// Where the displays of one check part: the verdict (whether it passes,
// and the word of those that print one), or the reasons. "" where they
// agree.
inline std::string Disagreement(const std::array<Said, 5>& said) {
  std::ostringstream why;
  std::string pass;
  std::set<std::string> reasons;
  bool first = true;
  for (const Said& s : said) {
    if (!s.shown) continue;
    if (first) reasons = s.reasons;
    first = false;
  }
  std::set<std::string> passes, words;
  for (size_t d = 0; d < said.size(); ++d) {
    const Said& s = said[d];
    if (!s.shown) continue;
    passes.insert(s.verdict == "" ? "" : s.Fails() ? "fails" : s.verdict);
    words.insert(s.verdict);
    if (s.reasons != reasons) why << "reasons ";
  }
  if (passes.size() > 1) why << "passes ";
  if (words.size() > 1) why << "words ";
  return why.str();
}

// One line of what each display says, for a failure's output.
inline std::string Told(const std::array<Said, 5>& said) {
  std::string text;
  for (size_t d = 0; d < said.size(); ++d) {
    const Said& s = said[d];
    if (!s.shown) continue;
    text += std::string(kDisplayNames[d]) + " [" + s.verdict + "]";
    for (const std::string& r : s.reasons) text += " {" + r + "}";
    text += "; ";
  }
  return text;
}

}  // namespace norva::test::displays
