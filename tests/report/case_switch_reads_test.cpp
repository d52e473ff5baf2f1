// A load case's switch is read one way wherever it is read: 1 acts, any other
// code does not, as the calculation takes it.
// - Held in memory past the reader (which settles it), a code other than 0 or
//   1 gives the input checks, every stored number of the run and every
//   printed page of the code 0: no 〇 in the combination table, no
//   「(地震の影響を考慮する)」 on a case the calculation takes as normal.
// - The two walls of a switch holding 2 in a file open with their sentence
//   and print and calculate the wall whose switch is unticked.
// - Random walls of every sample type and guideline, with and without a
//   seismic case, holding 2 or -1 (and now and then another code) in one
//   switch of one case: opened with the one sentence, as the file of the
//   code 0 the calculation took it as, but for a value that is the standard
//   of the kind the code held, which follows the case's kind, said (a pair
//   of wall type and guideline the guideline refuses settles no case);
//   saved as that file, opened again without a word, read as the code 0 by
//   the report and the calculation.
//   NORVA_SWITCH_RANDOM walls (22 by default, each switch twice), drawn
//   from NORVA_SWITCH_SEED;
//   the draw's counts go to the test's output.
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <iostream>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "calc/stability/finite_results.h"
#include "document/ant_res.h"
#include "document/data_state.h"
#include "document/document.h"
#include "document/document_file.h"
#include "document/load_case.h"
#include "document/services.h"
#include "document/setting_rules.h"
#include "document/wall_rules.h"
#include "fuzz/document_pipeline.h"
#include "report/printed_report.h"
#include "report/report_test_support.h"
#include "temp_folder.h"
#include "text/cp932.h"

namespace norva {
namespace {

// Every message shown, joined by line ends, answered Ok.
class Told final : public IMessageSink {
 public:
  Told() : before_(&MessageSink()) { SetMessageSink(this); }
  ~Told() override { SetMessageSink(before_); }
  MsgAnswer Show(const std::string&, const std::string& message, MsgIcon, MsgButtons) override {
    text += (text.empty() ? "" : "\n") + message;
    return MsgAnswer::Ok;
  }
  std::string text;

 private:
  IMessageSink* before_;
};

void WriteFile(const std::string& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// A file opened as the program opens it, with what it told.
struct Opened {
  std::unique_ptr<CDocument> doc = std::make_unique<CDocument>();
  std::string told;
};
Opened Open(const std::string& path) {
  Opened o;
  Told told;
  o.doc->FileName = path;
  EXPECT_TRUE(DataFileRead(*o.doc)) << path;
  o.told = told.text;
  return o;
}

// What a design gives its user: the input checks' problems, every stored
// number of the run and the printed report (UTF-8), its pictures in folder.
struct Outcome {
  std::vector<std::string> problems;
  std::vector<double> numbers;
  std::string markup;
};
Outcome Take(CDocument& doc, const std::string& folder) {
  Outcome out;
  Told quiet;
  DataState(doc, 0, nullptr);
  for (int screen = 0; screen < 4; ++screen)
    for (const InputProblem& p : InputProblems(doc, screen)) out.problems.push_back(p.text);
  pipeline::Calculate(doc);
  for (int part = 0; part < 2; ++part) {
    for (int c = 0; c < doc.nCase(); ++c) {
      const std::shared_ptr<CAntRes> r = doc.AntRes(part, c);
      if (!r) continue;
      CAntRes copy = *r;
      ForEachResultNumber(copy,
                          [&](double& v, const ResultNumberName&) { out.numbers.push_back(v); });
    }
  }
  out.markup = Cp932ToUtf8(pipeline::PrintReport(doc, test::ShippedFolder(), folder).markup);
  return out;
}

// The first line where two reports part, for a failure's message.
std::string FirstDifference(const std::string& a, const std::string& b) {
  size_t at = 0;
  while (at < a.size() && at < b.size() && a[at] == b[at]) ++at;
  const size_t line = a.rfind('\n', at) == std::string::npos ? 0 : a.rfind('\n', at) + 1;
  return a.substr(line, a.find('\n', at) - line) + "\n  against\n" +
         b.substr(line, b.find('\n', at) - line);
}

void ExpectSame(const Outcome& a, const Outcome& b) {
  EXPECT_EQ(a.problems, b.problems);
  EXPECT_EQ(a.numbers.size(), b.numbers.size());
  // Bit for bit, NaN included.
  for (size_t i = 0; i < a.numbers.size() && i < b.numbers.size(); ++i)
    if (std::bit_cast<uint64_t>(a.numbers[i]) != std::bit_cast<uint64_t>(b.numbers[i])) {
      ADD_FAILURE() << "stored number " << i << ": " << a.numbers[i] << " against " << b.numbers[i];
      break;
    }
  EXPECT_TRUE(a.markup == b.markup) << FirstDifference(a.markup, b.markup);
}

// A switch of a case: one of its loads, or an arbitrary load's (nini >= 0).
struct Switch {
  CaseLoad load = CaseLoad::kQuake;
  int nini = -1;
};
void Set(CKajyuCase& k, Switch s, int16_t v) {
  if (s.nini >= 0)
    k.SetnNini(s.nini, v);
  else
    CaseSwitchOf(k, s.load) = v;
}
int16_t Get(const CKajyuCase& k, Switch s) {
  return s.nini >= 0 ? k.nNini(s.nini) : CaseSwitchOf(k, s.load);
}

// The rows of the loads screen, as it labels them.
const char* const kRows[] = {"地震の影響", "水の影響", "前面土砂",       "自動車荷重",   "群集荷重",
                             "雪荷重",     "宅地荷重", "自動車衝突荷重", "落石衝突荷重", "風荷重"};

// The reader's sentence of switch s of case i (0 …) holding code: the tick
// taken off, the load not taken in the case, and where the loads screen
// offers the row, how to take it.
std::string Sentence(const CDocument& d, int i, Switch s, int16_t code) {
  const std::string row = s.nini >= 0 ? "任意荷重 No." + std::to_string(s.nini + 1) + "「" +
                                            d.pNini(s.nini)->LoadName + "」"
                                      : std::string("「") + kRows[static_cast<int>(s.load)] + "」";
  const bool offered = s.nini >= 0 || CaseLoadOffered(d, s.load);
  return "荷重ケース" + std::to_string(i + 1) + "「" + d.pCase(i)->CaseName + "」の" + row + "（" +
         std::to_string(code) +
         "）はチェックのあり・なしのどちらでもないため、チェックを外しました。このケースでは" +
         row + "を考慮しません。" +
         (offered ? "考慮する場合は、「荷重条件」の画面でこのケースの" + row +
                        "にチェックを付けてください。"
                  : "");
}

std::string Sample(const std::string& name) {
  return std::string(NORVA_SOURCE_DIR) + "/examples/" + name + ".nrv";
}

// The sample gravity wall (road earthworks; case 1 a vehicle's, case 2
// seismic, the front soil in both) with water and its buoyancy, and a
// vertical load on its crest that acts in case 1: each switch of each case
// holding 2 or -1 in memory reads as the code 0 on every page and in the run.
TEST(CaseSwitchReads, ACodeOtherThan0Or1HeldInMemoryReadsAs0Everywhere) {
  test::TempFolder work("switch_reads");
  auto loaded = [&] {
    Opened o = Open(Sample("gravity"));
    CDocument& d = *o.doc;
    d.nWater = Code(WaterEffect::kBuoyancy);
    for (int st = 0; st < 2; ++st) {
      d.SetWatFH(st, 0.5);
      d.SetWatBH(st, 1.0);
    }
    d.SetnNiniCount(1);
    CNini& load = *d.pNini(0);
    load.LoadName = "天端荷重";
    load.nType = 0;
    load.nTarget = 1 | 2;
    load.X1 = 0.3;
    load.Y1 = 3.0;
    load.P1 = 10;
    for (int c = 0; c < d.nCase(); ++c) d.pCase(c)->SetnNiniCount(1);
    d.pCase(0)->SetnNini(0, 1);
    return o;
  };
  struct Row {
    const char* name;
    int c;
    Switch s;
    int16_t code;
  };
  using L = CaseLoad;
  const Row rows[] = {
      {"the seismic case's earthquake", 1, {L::kQuake}, 2},
      {"the normal case's earthquake", 0, {L::kQuake}, -1},
      {"water", 0, {L::kWater}, 2},
      {"front soil", 1, {L::kFrontSoil}, -1},
      {"vehicle", 0, {L::kVehicle}, 2},
      {"crowd", 0, {L::kCrowd}, -1},
      {"snow", 0, {L::kSnow}, 2},
      {"residential", 0, {L::kResidential}, -1},
      {"collision", 0, {L::kCollision}, 2},
      {"rock fall", 0, {L::kRockFall}, -1},
      {"wind", 0, {L::kWind}, 2},
      {"the arbitrary load", 0, {L::kQuake, 0}, -1},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    Opened zero = loaded(), code = loaded();
    Set(*zero.doc->pCase(r.c), r.s, 0);
    Set(*code.doc->pCase(r.c), r.s, r.code);
    const Outcome unticked = Take(*zero.doc, work.path());
    EXPECT_TRUE(unticked.problems.empty()) << unticked.problems.front();
    ExpectSame(Take(*code.doc, work.path()), unticked);
  }
}

// The combination table's cell of row `row` (3 the earthquake, 6 the
// vehicle) for case `c` (1 …), of the first table of three cases.
std::string CombinationCell(const std::vector<printed::Block>& blocks, int row, int c) {
  for (const printed::Block& b : blocks)
    for (const printed::Table& t : b.tables) {
      const auto label = t.head.find(3);
      if (label == t.head.end() || label->second.count(0) == 0 ||
          label->second.at(0) != "地震の影響")
        continue;
      const auto r = t.head.find(row);
      return r != t.head.end() && r->second.count(c) ? r->second.at(c) : "(none)";
    }
  return "(no table)";
}

// Whether the pages of case c (1 …) say `what` on some line.
bool CaseSays(const std::vector<printed::Block>& blocks, int c, const std::string& what) {
  for (const printed::Block& b : blocks)
    if (b.cas == c)
      for (const std::string& line : b.lines)
        if (line.find(what) != std::string::npos) return true;
  return false;
}

// The two walls of the issue: examples/gravity.nrv with case 1's
// 「地震の影響」 (a normal case) or 「自動車荷重」 (acting) holding 2. Each
// opens with its sentence and is calculated and printed as the sample with
// that switch unticked (the seismic wall as the sample itself): 〇 and
// 「(地震の影響を考慮する)」 for case 2 alone, the vehicle's 〇 of case 1
// where its load is taken.
TEST(CaseSwitchReads, TheTwoWallsOfASwitchHolding2PrintWhatTheirCalculationTakes) {
  test::TempFolder work("switch_walls");
  const std::string repro = std::string(NORVA_SOURCE_DIR) + "/tests/report/fixtures/";
  struct Row {
    const char* file;
    Switch s;
    std::string told;
    const char* vehicle;  // case 1's mark of the vehicle
  };
  const std::string head = "荷重ケース1「自重+載荷重(自動車)」の";
  const auto told = [&](const std::string& row) {
    return head + row +
           "（2）はチェックのあり・なしのどちらでもないため、チェックを外しました。このケースでは" +
           row + "を考慮しません。考慮する場合は、「荷重条件」の画面でこのケースの" + row +
           "にチェックを付けてください。";
  };
  const Row rows[] = {
      {"seismic_switch_code_2.nrv", {CaseLoad::kQuake}, told("「地震の影響」"), "〇"},
      {"vehicle_switch_code_2.nrv", {CaseLoad::kVehicle}, told("「自動車荷重」"), " "},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.file);
    Opened wall = Open(repro + r.file);
    EXPECT_EQ(wall.told, r.told);
    EXPECT_EQ(Get(*wall.doc->pCase(0), r.s), 0);
    Opened sample = Open(Sample("gravity"));
    Set(*sample.doc->pCase(0), r.s, 0);
    const Outcome printed = Take(*wall.doc, work.path());
    ExpectSame(printed, Take(*sample.doc, work.path()));
    const std::vector<printed::Block> blocks = printed::ReadReport(printed.markup);
    EXPECT_EQ(CombinationCell(blocks, 3, 1), "　");
    EXPECT_EQ(CombinationCell(blocks, 3, 2), "〇");
    EXPECT_EQ(CombinationCell(blocks, 6, 1), r.vehicle);
    EXPECT_TRUE(CaseSays(blocks, 1, "(地震の影響を考慮しない)"));
    EXPECT_FALSE(CaseSays(blocks, 1, "(地震の影響を考慮する)"));
    EXPECT_TRUE(CaseSays(blocks, 2, "(地震の影響を考慮する)"));
    EXPECT_FALSE(CaseSays(blocks, 2, "(地震の影響を考慮しない)"));
  }
}

// The texts of the n table cells printed after the first cell that reads
// `cell`, as the markup writes them.
std::vector<std::string> CellsAfter(const std::string& markup, const std::string& cell, int n) {
  std::vector<std::string> out;
  size_t at = markup.find(">" + cell + "</TD>");
  for (int k = 0; k < n && at != std::string::npos; ++k) {
    at = markup.find("<TD ", at + 1);
    const size_t from = markup.find('>', at) + 1, to = markup.find("</TD>", from);
    if (at == std::string::npos || to == std::string::npos) break;
    out.push_back(markup.substr(from, to - from));
  }
  return out;
}

// The gravity sample with μ 0.35 whose seismic case 2 holds 2 in
// 「地震の影響」 and a seismic case's standards: it opens a normal case, as
// the loads screen's untick leaves it, with the standards of a normal case
// under road earthworks, n 6, both factors 1.50, both premiums 1.00, each
// row of the loads screen said with both values (the sliding factor: the
// eccentricity check takes no overturning factor, n and the allowable-
// stress premium have no row, and the bearing row's safety factor, 3 for
// the code the calculation took as normal, stays). Its
// sliding factor 1.384 fails against 1.50, and its stem is checked against
// σca 4.00 × 1.00 (6.00 with the seismic premium 1.50).
TEST(CaseSwitchReads, ASeismicCaseHolding2IsCheckedAsANormalCase) {
  test::TempFolder work("switch_kind");
  Opened wall =
      Open(std::string(NORVA_SOURCE_DIR) + "/tests/report/fixtures/seismic_case_switch_code_2.nrv");
  const std::string c2 = "荷重ケース2「自重+慣性力」";
  EXPECT_EQ(wall.told,
            c2 +
                "の「地震の影響」（2）はチェックのあり・なしのどちらでもないため、チェックを外し"
                "ました。このケースでは「地震の影響」を考慮しません。考慮する場合は、「荷重条件」"
                "の画面でこのケースの「地震の影響」にチェックを付けてください。\n" +
                c2 +
                "の土圧は、道路土工 擁壁工指針(平成24年度版)では地震の影響の有無に従うため、"
                "「地震時土圧」を「常時土圧」にしました。\n" +
                c2 + "は常時のケースになったため、滑動安全率を 1.20 から 1.50 にしました。");
  const CKajyuCase& k = *wall.doc->pCase(1);
  EXPECT_EQ(k.nQuake, 0);
  EXPECT_EQ(k.Doat, 0);
  EXPECT_EQ(k.Ea, 6);
  EXPECT_EQ(k.FsTentou, 1.5);
  EXPECT_EQ(k.FsKatsudou, 1.5);
  EXPECT_EQ(k.QaPremium, 1.0);
  EXPECT_EQ(k.AllowPremium, 1.0);
  const Outcome printed = Take(*wall.doc, work.path());
  const std::vector<printed::Block> blocks = printed::ReadReport(printed.markup);
  // The summary's sliding cell of case 2: its factor, the standard, the verdict.
  EXPECT_EQ(CellsAfter(printed.markup, "Fs= 1.384", 2),
            (std::vector<std::string>{" &lt;  1.500", "→ OUT"}));
  EXPECT_TRUE(CaseSays(blocks, 2, "σ_ca_ = 4.00 (N/mm^2^)"));
  EXPECT_FALSE(CaseSays(blocks, 2, "σ_ca_ = 6.00"));
  // Saved, it opens without a word.
  const std::string saved = work / "saved.nrv";
  WriteFile(saved, DocumentFileBytes(*wall.doc));
  EXPECT_EQ(Open(saved).told, "");
}

// ---- random walls ------------------------------------------------------------------

struct Draw {
  int walls = 0, unsaved = 0, noCase = 0, said = 0, kindSaid = 0;
  std::map<std::string, int> bySwitch, byGuide, byCode, bySeismic, byAll;
};

// A random wall's switch and code: the ten switches and an arbitrary load's
// in turn, 2 and -1 in turn, now and then another code.
Switch SwitchOf(int k, const CDocument& d) {
  const int which = k % 11;
  if (which == 10 && d.nNiniCount() > 0) return {CaseLoad::kQuake, 0};
  return {kAllCaseLoads[which % 10], -1};
}

// The wall an arbitrary load for the switch of it to read: a vertical load
// on the crest's front, of every check, acting in every case.
void AddLoad(CDocument& d) {
  d.SetnNiniCount(1);
  CNini& load = *d.pNini(0);
  load.LoadName = "荷重";
  load.nType = 0;
  load.nTarget = 1 | 2 | 4;
  load.X1 = 0.1;
  load.Y1 = d.WallH;
  load.P1 = 10;
  for (int c = 0; c < d.nCase(); ++c) {
    d.pCase(c)->SetnNiniCount(1);
    d.pCase(c)->SetnNini(0, 1);
  }
}
int16_t CodeOf(int k, std::mt19937& rng) {
  static constexpr int16_t kOthers[] = {3, -2, 7, 100, 32767, -32768};
  if (std::uniform_int_distribution<int>(0, 9)(rng) == 0)
    return kOthers[std::uniform_int_distribution<int>(0, 5)(rng)];
  return (k / 11) % 2 == 0 ? 2 : -1;
}

// Random wall k: opened with its code, saved, opened again, and held in
// memory against the wall with the switch unticked.
void OneWall(int k, std::mt19937& rng, const test::TempFolder& work, Draw& draw) {
  const std::string source = NORVA_SOURCE_DIR;
  CDocument drawn;
  {
    Told quiet;
    drawn.FileName = Sample(pipeline::kSampleDesigns[k % 8]);
    ASSERT_TRUE(DataFileRead(drawn));
    pipeline::RandomizeDesign(drawn, rng, source);
    pipeline::PlainTexts(drawn);
    if (k % 11 == 10) AddLoad(drawn);
  }
  std::string bytes;
  try {
    bytes = DocumentFileBytes(drawn);
  } catch (const std::exception&) {
    ++draw.unsaved;
    return;
  }
  const std::string file = work / "drawn.nrv";
  WriteFile(file, bytes);
  // The wall as the program saves it: whatever the draw held is settled.
  const std::string design = DocumentFileBytes(*Open(file).doc);
  Opened base;
  {
    WriteFile(file, design);
    base = Open(file);
  }
  const CDocument& d = *base.doc;
  if (d.nCase() <= 0) {
    ++draw.noCase;
    return;
  }
  const int i = std::uniform_int_distribution<int>(0, d.nCase() - 1)(rng);
  const Switch s = SwitchOf(k, d);
  const int16_t code = CodeOf(k, rng);
  ++draw.walls;
  draw.bySwitch[s.nini >= 0 ? "任意荷重" : kRows[static_cast<int>(s.load)]]++;
  draw.byGuide[std::to_string(d.Sisin)]++;
  draw.byCode[std::to_string(code)]++;
  draw.bySeismic[d.bQuake != 0 ? "seismic" : "no earthquake"]++;
  draw.byAll[std::to_string(static_cast<int>(s.load) + (s.nini >= 0 ? 10 : 0)) + "/" +
             std::to_string(d.Sisin) + "/" + (d.bQuake != 0 ? "q" : "-")]++;
  const std::string name = "r" + std::to_string(k) + " case " + std::to_string(i + 1) + " " +
                           (s.nini >= 0 ? "nini" : kRows[static_cast<int>(s.load)]) + " " +
                           std::to_string(code);
  SCOPED_TRACE(name);

  // The file holding the code, and the file of the switch 0 the calculation
  // took it as: the case is the kind its 1s give in both. Of its factors and
  // premiums, those that are the standards of the kind the code held (its
  // special load acting besides) take the case's kind's, said, and the
  // others stay, said where they are not its kind's; n follows the kind in
  // both. A pair of wall type and guideline the guideline refuses settles
  // no case until the next choice: the switch alone is taken off.
  const std::string zeroFile = work / "zero.nrv", codeFile = work / "code.nrv";
  CKajyuCase& kase = *base.doc->pCase(i);
  Set(kase, s, code);
  WriteFile(codeFile, DocumentFileBytes(*base.doc));
  Set(kase, s, 1);
  const CaseStandards heldKind = StandardsOf(kase, base.doc->Wall(), base.doc->Guide());
  Set(kase, s, 0);
  WriteFile(zeroFile, DocumentFileBytes(*base.doc));
  Opened zero = Open(zeroFile), opened = Open(codeFile);
  const std::string sentence = Sentence(*opened.doc, i, s, code);
  ASSERT_NE(opened.told.find(sentence), std::string::npos) << sentence << "\n  in\n" << opened.told;
  const std::string label = "荷重ケース" + std::to_string(i + 1) + "「" + kase.CaseName + "」";
  const auto others = [&](const std::string& told) {
    std::string out;
    for (size_t from = 0; from <= told.size();) {
      const size_t to = std::min(told.find('\n', from), told.size());
      const std::string line = told.substr(from, to - from);
      const bool standards =
          line.rfind(label, 0) == 0 && (line.find("になったため") != std::string::npos ||
                                        line.find("標準値") != std::string::npos);
      if (line != sentence && !standards) out += (out.empty() ? "" : "\n") + line;
      from = to + 1;
    }
    return out;
  };
  ++draw.said;
  draw.kindSaid += opened.told.find("そのままにしました") != std::string::npos ||
                   opened.told.find(label + "は") != std::string::npos;
  EXPECT_EQ(others(opened.told), others(zero.told));
  EXPECT_EQ(Get(*opened.doc->pCase(i), s), 0);
  // Its values: the zero file's, where one of the held kind's standards
  // takes the case's kind's.
  Opened zeroAgain = Open(zeroFile);
  CDocument& expected = *zeroAgain.doc;
  CKajyuCase& want = *expected.pCase(i);
  if (!WallTypeRefused(*zero.doc)) {
    const CaseStandards now = StandardsOf(want, expected.Wall(), expected.Guide());
    const auto follow = [](double& v, double of, double to) {
      if (v == of) v = to;
    };
    follow(want.FsTentou, heldKind.FsTentou, now.FsTentou);
    follow(want.FsKatsudou, heldKind.FsKatsudou, now.FsKatsudou);
    follow(want.QaPremium, heldKind.QaPremium, now.QaPremium);
    follow(want.AllowPremium, heldKind.AllowPremium, now.AllowPremium);
  }
  // Saved, it is that file, and opens without a word of its switches.
  const std::string saved = DocumentFileBytes(*opened.doc);
  EXPECT_TRUE(saved == DocumentFileBytes(expected));
  const std::string savedFile = work / "saved.nrv";
  WriteFile(savedFile, saved);
  const Opened again = Open(savedFile);
  EXPECT_EQ(again.told.find("チェックのあり・なし"), std::string::npos) << again.told;
  EXPECT_EQ(again.told.find("チェックを外しました"), std::string::npos) << again.told;
  EXPECT_EQ(again.told.find("そのまま"), std::string::npos) << again.told;
  EXPECT_TRUE(DocumentFileBytes(*again.doc) == saved);

  // Held in memory past the reader, the code reads as 0 everywhere.
  Opened held = Open(zeroFile);
  Set(*held.doc->pCase(i), s, code);
  ExpectSame(Take(*held.doc, work.path()), Take(*zero.doc, work.path()));
}

std::string Counts(const std::map<std::string, int>& m) {
  std::string s;
  for (const auto& [k, n] : m) s += " " + k + ":" + std::to_string(n);
  return s;
}

TEST(CaseSwitchReads, RandomWallsHolding2OrMinus1AreSettledSavedAndReadOneWay) {
  const char* more = std::getenv("NORVA_SWITCH_RANDOM");
  const char* seed = std::getenv("NORVA_SWITCH_SEED");
  const int walls = more ? std::atoi(more) : 22;
  std::mt19937 rng(seed ? static_cast<unsigned>(std::atoi(seed)) : 17u);
  test::TempFolder work("switch_random", test::MemoryFolder());
  Draw draw;
  for (int k = 0; k < walls && !HasFatalFailure(); ++k) OneWall(k, rng, work, draw);
  std::cout << "walls " << draw.walls << " (said " << draw.said << ", the case's kind said "
            << draw.kindSaid << "), unsaved " << draw.unsaved << ", without a case " << draw.noCase
            << "\n  switches" << Counts(draw.bySwitch) << "\n  guidelines" << Counts(draw.byGuide)
            << "\n  codes" << Counts(draw.byCode) << "\n  designs" << Counts(draw.bySeismic)
            << "\n  switch, guideline and earthquake: " << draw.byAll.size()
            << " of 110 drawn, the least "
            << (draw.byAll.empty() ? 0
                                   : std::min_element(draw.byAll.begin(), draw.byAll.end(),
                                                      [](const auto& a, const auto& b) {
                                                        return a.second < b.second;
                                                      })
                                         ->second)
            << " times\n";
}

}  // namespace
}  // namespace norva
