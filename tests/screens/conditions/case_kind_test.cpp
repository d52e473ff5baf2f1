// A load case whose kind changes (a special load's switch turned on or off:
// the earthquake, a vehicle collision, a rock fall, wind) takes every
// standard of its new kind and, outside residential land, the earth pressure
// of its seismic switch, and a case whose kind stays keeps the factors it
// holds (they are the user's), on every path that changes a kind: the
// basic-data screen's 「地震時を考慮する」 unticked, the reader settling a
// seismic switch the design does not take, and the loads screen's rows. A
// switch holding a code other than 0 or 1, which the calculation never took,
// read off: only the values that are the standards of the kind it held
// follow, the file's own stay, said. Each value that changed is said with
// the value it had and the value it has where the design checks by it (the
// loads screen's table has its row), and a switch the program turned off is
// said by its row's label (the user's own click on a row is not said back).
// The initial-conditions dialog changes no kind: case_standards_test.cpp. A
// case made seismic or normal on the loads screen is calculated as the same
// file saved and opened again.
//
// The standards by hand, from the guidelines' tables:
// - n of B/n: normal 6, special 3; residential land 6 / 2; the leaning wall
//   under road earthworks 0 / 6;
// - FsTentou and FsKatsudou: normal 1.5; special: residential land 1.0, the
//   others 1.2;
// - QaPremium: normal 1.0, special 1.5;
// - AllowPremium: an earthquake, a collision or a rock fall 1.5; wind alone
//   1.25; normal 1.0;
// - QuPremium (not kept in the file): normal 3; special: residential land 1.5
//   (Kibo 0) or 1.0, canals 1.5 (2 with the bearing capacity entered), the
//   others 2;
// - the earth pressure: outside residential land 「地震時土圧」 exactly in a
//   seismic case; under it the user's choice, which stays.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iostream>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "document/ant_res.h"
#include "document/data_state.h"
#include "document/document.h"
#include "document/document_file.h"
#include "document/load_case.h"
#include "document/member_res.h"
#include "document/setting_rules.h"
#include "document/surcharges.h"
#include "document/unoffered_settings.h"
#include "document/wall_rules.h"
#include "file_bytes.h"
#include "fuzz/document_pipeline.h"
#include "screens/conditions/conditions_test_support.h"
#include "screens/conditions/said_values.h"
#include "screens/rules/loads/case_rules.h"
#include "temp_folder.h"

namespace norva {
namespace {

struct Standard {
  double Ea, FsTentou, FsKatsudou, QaPremium, AllowPremium;
};

Standard ByHand(Guideline g, WallKind w, const CKajyuCase& k) {
  const bool strong = k.nQuake == 1 || k.nAutoCrash == 1 || k.nStoneCrash == 1;
  const bool special = strong || k.nWind == 1;
  Standard s{};
  if (g == Guideline::kRoadEarthworks && w == WallKind::kLeaning)
    s.Ea = special ? 6 : 0;
  else if (g == Guideline::kResidentialLand)
    s.Ea = special ? 2 : 6;
  else
    s.Ea = special ? 3 : 6;
  s.FsTentou = s.FsKatsudou = !special ? 1.5 : g == Guideline::kResidentialLand ? 1.0 : 1.2;
  s.QaPremium = special ? 1.5 : 1.0;
  s.AllowPremium = strong ? 1.5 : special ? 1.25 : 1.0;
  return s;
}

double QuPremiumByHand(const CDocument& d, const CKajyuCase& k) {
  if (!(k.nQuake == 1 || k.nAutoCrash == 1 || k.nStoneCrash == 1 || k.nWind == 1)) return 3;
  if (d.Guide() == Guideline::kResidentialLand) return d.Kibo == 0 ? 1.5 : 1.0;
  if (d.Guide() == Guideline::kCanals) return d.nQa == 1 ? 2 : 1.5;
  return 2;
}

// A case's values that follow its kind, by the names the words use.
struct Item {
  const char* said;
  double CKajyuCase::*member;
  double Standard::*standard;
};
constexpr Item kItems[] = {{"B/n の n", &CKajyuCase::Ea, &Standard::Ea},
                           {"転倒安全率", &CKajyuCase::FsTentou, &Standard::FsTentou},
                           {"滑動安全率", &CKajyuCase::FsKatsudou, &Standard::FsKatsudou},
                           {"許容支持力度割増", &CKajyuCase::QaPremium, &Standard::QaPremium},
                           {"許容応力度割増", &CKajyuCase::AllowPremium, &Standard::AllowPremium}};

// The value a case holds where a file held it in a kind by a code the
// calculation never took (the reader's, ExpectKindStandards with fileKind):
// the held kind's standard, and a blank, take the new kind's; any other is
// the file's own and stays. n always takes the new kind's.
double FileKindValue(const Item& item, double held, double heldStandard, double standard) {
  const bool own = !IsNullValue(held) && std::isfinite(held) && held != heldStandard;
  return own && item.member != &CKajyuCase::Ea ? held : standard;
}

// The special loads, with their switches and the labels of their rows.
struct SpecialLoad {
  int16_t CKajyuCase::*sw;
  const char* label;
};
constexpr SpecialLoad kSpecial[] = {{&CKajyuCase::nQuake, "地震の影響"},
                                    {&CKajyuCase::nAutoCrash, "自動車衝突荷重"},
                                    {&CKajyuCase::nStoneCrash, "落石衝突荷重"},
                                    {&CKajyuCase::nWind, "風荷重"}};

int KindByHand(const CKajyuCase& k) {
  int kind = 0;
  for (size_t j = 0; j < std::size(kSpecial); ++j) kind |= (k.*kSpecial[j].sw == 1) << j;
  return kind;
}

using Held = test::HeldCases;
using test::CaseLabel;
using test::CasesOf;

bool Contains(const std::vector<std::string>& told, const std::string& text) {
  for (const std::string& t : told)
    if (t.find(text) != std::string::npos) return true;
  return false;
}

struct Tally {
  int walls = 0, kindChanged = 0, kindKept = 0, changed = 0, said = 0, switches = 0;
  // unnamed: values changed that the design does not check by (not said);
  // own, ownSaid: the file's own values kept apart from the new standard.
  int unnamed = 0, own = 0, ownSaid = 0;
  // earthKept: residential cases whose seismic switch changed, the user's
  // earth pressure kept.
  int earthChanged = 0, earthSaid = 0, earthKept = 0;
};

std::string EarthPressureName(int32_t doat) {
  return doat == 1 ? "「地震時土圧」" : "「常時土圧」";
}

// The earth pressure of case i after a change from `was`: outside residential
// land the seismic one exactly in a seismic case, under it as the user left
// it; a change said with both values, no change not named.
void ExpectEarthPressure(const CKajyuCase& was, const CDocument& after, size_t i,
                         const std::vector<std::string>& told, Tally& t) {
  const CKajyuCase& now = *after.pCase(static_cast<int32_t>(i));
  const bool residential = after.Guide() == Guideline::kResidentialLand;
  EXPECT_EQ(now.Doat, residential ? was.Doat : now.nQuake == 1 ? 1 : 0);
  const std::vector<std::string> named = test::Naming(told, CaseLabel(i), "の土圧は、");
  if (now.Doat == was.Doat) {
    t.earthKept += residential && was.nQuake != now.nQuake;
    EXPECT_TRUE(named.empty()) << (named.empty() ? "" : named.front());
    return;
  }
  ++t.earthChanged;
  const std::string change =
      EarthPressureName(was.Doat) + "を" + EarthPressureName(now.Doat) + "にしました。";
  const bool said = named.size() == 1 && named[0].find(change) != std::string::npos;
  t.earthSaid += said;
  EXPECT_TRUE(said) << change;
}

// Whether the words say the value `v` of `name` the case kept of its own:
// in the sentence that says the values stay.
bool SaidKept(const std::vector<std::string>& told, const std::string& label,
              const std::string& name, double v) {
  for (const std::string& s : test::Sentences(told)) {
    const size_t from = s.find(label);
    if (from == std::string::npos || s.find("そのままにしました") == std::string::npos) continue;
    const size_t at = s.find(name, from);
    if (at == std::string::npos) continue;
    const std::vector<test::PrintedNumber> n = test::PrintedNumbers(s.substr(at + name.size()));
    if (!n.empty() && test::Shows(n[0], v)) return true;
  }
  return false;
}

// After a change from `before`: each case whose kind changed holds its new
// kind's standards by hand, each value that changed said with both values
// where the design checks by it (Named), unsaid otherwise; with `fileKind`
// (the reader taking off a code the calculation never took) the values of
// the file's own stay (FileKindValue), each said where it is apart from the
// new standard and named; each case holds the earth pressure its guideline
// gives it, said where it changed (ExpectEarthPressure), and its bearing
// factor by hand; each special switch that acted before and is off now said
// by its row's label where `switchesSaid` (the program's change, not the
// user's click); every other case holds all five values as before, none
// named.
void ExpectKindStandards(const Held& before, const CDocument& after,
                         const std::vector<std::string>& told, bool switchesSaid, Tally& t,
                         bool fileKind = false) {
  ASSERT_EQ(before.size(), static_cast<size_t>(after.nCase()));
  for (size_t i = 0; i < before.size(); ++i) {
    SCOPED_TRACE(CaseLabel(i));
    const CKajyuCase& was = before[i];
    const CKajyuCase& now = *after.pCase(static_cast<int32_t>(i));
    const bool changedKind = KindByHand(was) != KindByHand(now);
    (changedKind ? t.kindChanged : t.kindKept)++;
    ExpectEarthPressure(was, after, i, told, t);
    EXPECT_EQ(now.QuPremium, QuPremiumByHand(after, now));
    const Standard standard = ByHand(after.Guide(), after.Wall(), now);
    const Standard held = ByHand(after.Guide(), after.Wall(), was);
    for (const Item& item : kItems) {
      SCOPED_TRACE(item.said);
      const double a = was.*item.member, b = now.*item.member;
      const double set = fileKind
                             ? FileKindValue(item, a, held.*item.standard, standard.*item.standard)
                             : standard.*item.standard;
      EXPECT_EQ(b, changedKind ? set : a);
      const bool named = !test::Naming(told, CaseLabel(i), item.said).empty();
      if (a == b) {
        // What the case kept of its own is said by the loads screen's rows
        // and the allowable-stress premium, as the reader says a file's own.
        if (fileKind && changedKind && b != standard.*item.standard &&
            test::NamedInWords(after, item.said, true)) {
          ++t.own;
          const bool said = SaidKept(told, CaseLabel(i), item.said, b);
          t.ownSaid += said;
          EXPECT_TRUE(said) << b;
          continue;
        }
        EXPECT_FALSE(named) << a;
        continue;
      }
      if (!test::NamedInWords(after, item.said)) {
        ++t.unnamed;
        EXPECT_FALSE(named) << a << " -> " << b;
        continue;
      }
      ++t.changed;
      const bool said = test::SaidFromTo(told, CaseLabel(i), item.said, a, b);
      t.said += said;
      EXPECT_TRUE(said) << a << " -> " << b;
    }
    for (const SpecialLoad& load : kSpecial) {
      const bool off = was.*load.sw == 1 && now.*load.sw == 0;
      const std::string sentence =
          CaseLabel(i) + now.CaseName + "」の「" + load.label + "」のチェックを外しました。";
      EXPECT_EQ(Contains(told, sentence), off && switchesSaid) << sentence;
      t.switches += off && switchesSaid;
    }
  }
}

// A wall without earthquakes given the gravity sample's seismic inputs (kh
// 0.2 of the body and the backfill, δ 15°), the normal state's where a
// seismic one is blank, and one more case: its first as a seismic case.
void GiveSeismicCase(CDocument& wall) {
  wall.bQuake = -1;
  for (int i = 0; i < 2; ++i)
    if (IsNullValue(wall.Kh(i))) wall.SetKh(i, 0.2);
  if (IsNullValue(wall.delt(1))) wall.Setdelt(1, 15);
  if (IsNullValue(wall.C(1))) wall.SetC(1, wall.C(0));
  if (IsNullValue(wall.SoilFH(1))) wall.SetSoilFH(1, wall.SoilFH(0));
  if (IsNullValue(wall.WatFH(1))) wall.SetWatFH(1, wall.WatFH(0));
  if (IsNullValue(wall.WatBH(1))) wall.SetWatBH(1, wall.WatBH(0));
  if (IsNullValue(wall.Pp(1))) wall.SetPp(1, wall.Pp(0));
  const int16_t n = wall.nCase();
  wall.SetnCase(static_cast<int16_t>(n + 1));
  wall.pCase(n)->Copy(*wall.pCase(0));
  wall.pCase(n)->CaseName = "地震時";
  wall.pCase(n)->nQuake = 1;
}

// A random wall of the samples with a seismic case, as a user leaves it
// standing: RandomizeDesign's draws; then, from a stream of this test's own,
// with `anyWall` half the walls the draws leave without earthquakes (the
// block, large-block, leaning and mixed samples have none) given a seismic
// case (GiveSeismicCase), a seismic case with wind, a collision or a rock
// fall besides now and then, and every case's factors and premiums drawn
// from other guidelines' values or typed apart, as the loads screen lets a
// user hold them. False for a wall without a seismic case.
bool SeismicWall(CDocument& d, int k, std::mt19937& rng, std::mt19937& own, bool anyWall = false) {
  CDocument wall;
  if (!DataFileReadFrom(wall, std::string(NORVA_SOURCE_DIR) + "/examples/" +
                                  pipeline::kSampleDesigns[k % 8] + ".nrv"))
    return false;
  pipeline::RandomizeDesign(wall, rng, NORVA_SOURCE_DIR);
  auto pick = [&own](int n) { return std::uniform_int_distribution<int>(0, n - 1)(own); };
  if (anyWall && wall.bQuake == 0 && wall.nCase() > 0 && pick(2) == 0) GiveSeismicCase(wall);
  if (wall.bQuake == 0) return false;
  bool seismic = false;
  constexpr double kFs[] = {1.0, 1.2, 1.3, 1.5}, kPremiums[] = {1.0, 1.25, 1.5, 2.0};
  for (int32_t i = 0; i < wall.nCase(); ++i) {
    CKajyuCase& c = *wall.pCase(i);
    if (c.nQuake == 1) {
      seismic = true;
      const int extra = pick(6);
      if (extra == 0) c.nWind = 1, wall.nWind = Code(LoadChoice::kConsidered);
      if (extra == 1) c.nAutoCrash = 1, wall.SetnAutoCrash(0, Code(LoadChoice::kConsidered));
      if (extra == 2) c.nStoneCrash = 1, wall.nStone = Code(LoadChoice::kConsidered);
    }
    c.FsTentou = kFs[pick(4)];
    c.FsKatsudou = kFs[pick(4)];
    c.QaPremium = kPremiums[pick(4)];
    c.AllowPremium = kPremiums[pick(4)];
  }
  if (!seismic) return false;
  // As a file holds it, opened: the settings stand.
  return DataFileReadBytes(d, DocumentFileBytes(wall));
}

// Random walls with a seismic case: 「地震時を考慮する」 unticked as the
// basic-data screen does it (ChooseQuake, then the rule its edit applies),
// and the same wall saved with the box unticked and its cases still ticked
// seismic (a file of an older program or edited), opened: every ex-seismic
// case holds the standards of the kind its other loads leave, each change
// said with both values and the switch said; every other case keeps its
// factors and premiums. Both paths leave the same cases, and the wall saved
// opens without a word of its cases.
TEST(CaseKind, SeismicBoxUntickedOrReadOffGivesEveryExSeismicCaseItsNewStandards) {
  const test::TempFolder folder("case_kind", test::MemoryFolder());
  std::mt19937 rng(1501), own(15);
  Tally screen, reader;
  int refused = 0, draws = 0;
  for (int k = 0; screen.walls + refused < 2400 && draws < 20000; ++k, ++draws) {
    CDocument start;
    if (!SeismicWall(start, k, rng, own)) continue;
    SCOPED_TRACE("draw " + std::to_string(k));
    const std::string bytes = DocumentFileBytes(start);
    const Held before = CasesOf(start);
    if (WallTypeRefused(start)) {
      // Nothing of the cases is settled until the pair stands.
      ++refused;
      CDocument d;
      ASSERT_TRUE(DataFileReadBytes(d, bytes));
      ChooseQuake(d, false);
      for (int32_t i = 0; i < d.nCase(); ++i) EXPECT_EQ(d.pCase(i)->nQuake, before[i].nQuake);
      continue;
    }
    ++screen.walls;
    CDocument onScreen;
    ASSERT_TRUE(DataFileReadBytes(onScreen, bytes));
    const std::vector<std::string> told = SettledTexts(onScreen, ChooseQuake(onScreen, false));
    ExpectKindStandards(before, onScreen, told, true, screen);
    EXPECT_TRUE(SettleSettings(onScreen).empty());  // the edit's rule after it: nothing more

    CDocument file;
    ASSERT_TRUE(DataFileReadBytes(file, bytes));
    file.bQuake = 0;
    const std::string path = folder / "wall.nrv";
    {
      std::ofstream out(path, std::ios::binary | std::ios::trunc);
      out << DocumentFileBytes(file);
    }
    CDocument opened;
    opened.FileName = path;
    test::AnswerSink sink(MsgAnswer::Ok);
    const test::SinkScope scope(&sink);
    ASSERT_TRUE(DataFileRead(opened));
    ++reader.walls;
    ExpectKindStandards(before, opened, sink.texts, true, reader);
    for (int32_t i = 0; i < opened.nCase(); ++i)
      for (const Item& item : kItems)
        EXPECT_EQ(*opened.pCase(i).*item.member, *onScreen.pCase(i).*item.member);

    CDocument reopened;
    ASSERT_TRUE(DataFileReadBytes(reopened, DocumentFileBytes(onScreen)));
    EXPECT_TRUE(SettleSettings(reopened).empty());
  }
  std::cout << screen.walls << " random walls with a seismic case unticked (" << refused
            << " more of a wall type the guideline refuses, left for the next choice): "
            << screen.kindChanged << " cases changed their kind, " << screen.kindKept
            << " kept it; " << screen.changed << " values changed, " << screen.said
            << " said with both values; " << screen.switches << " switches said. Opened with "
            << "the switch on: " << reader.changed << " values changed, " << reader.said
            << " said, " << reader.switches << " switches said\n";
  EXPECT_GT(screen.walls, 2000);
  EXPECT_EQ(screen.said, screen.changed);
  EXPECT_EQ(reader.said, reader.changed);
}

// What the reader said opening d, less its words of the bearing premiums no
// check reads (UnreadPremiumsText), said at every opening of a file that
// holds them.
std::vector<std::string> WithoutUnreadPremiums(const std::vector<std::string>& told,
                                               const CDocument& d) {
  const std::string premiums = UnreadPremiumsText(d);
  std::vector<std::string> out;
  for (std::string text : told) {
    if (!premiums.empty() && text.rfind(premiums, 0) == 0)
      text = text.substr(std::min(text.size(), premiums.size() + 1));
    if (!text.empty()) out.push_back(text);
  }
  return out;
}

// The lines of the reader's words that begin with `label`.
std::vector<std::string> LinesOf(const std::vector<std::string>& told, const std::string& label) {
  std::vector<std::string> out;
  for (const std::string& t : told)
    for (size_t start = 0; start <= t.size();) {
      const size_t end = std::min(t.find('\n', start), t.size());
      if (t.compare(start, label.size(), label) == 0) out.push_back(t.substr(start, end - start));
      start = end + 1;
    }
  return out;
}

// Random walls of every guideline with a seismic case whose 「地震の影響」 a
// file holds as 2 or -1 (an older program's code, which the calculation
// never took as acting): opened, the reader says the code taken off, that
// the earthquake is not taken in the case and where to tick it; of the
// case's values, those that are the seismic kind's standards take those of
// the kind its other loads leave, each change said with both values, and the
// file's own stay, said with the new kind's standards (FileKindValue). Where
// it kept none, in the very words of the loads screen's untick of the same
// case and of the basic-data screen's 「地震時を考慮する」 unticked, which
// set every standard of the new kind, and it is the file the loads screen
// leaves. Saved, it opens as it is, without a word.
TEST(CaseKind, ASeismicSwitchCodeReadOffIsSaidAsTheOtherPathsSayIt) {
  const test::TempFolder folder("case_kind_code", test::MemoryFolder());
  std::mt19937 rng(1503), own(17);
  Tally t;
  std::map<int, int> byGuide;
  int walls = 0, moved = 0, keeping = 0;
  for (int k = 0; walls < 360 && k < 20000; ++k) {
    CDocument start;
    if (!SeismicWall(start, k, rng, own, true) || WallTypeRefused(start)) continue;
    std::vector<int32_t> seismic;
    for (int32_t c = 0; c < start.nCase(); ++c)
      if (start.pCase(c)->nQuake == 1) seismic.push_back(c);
    const int32_t i = seismic[own() % seismic.size()];
    const int16_t code = walls % 2 == 0 ? 2 : -1;
    SCOPED_TRACE("draw " + std::to_string(k) + ", case " + std::to_string(i + 1) + ", code " +
                 std::to_string(code));
    ++walls;
    ++byGuide[start.Sisin];
    const Held before = CasesOf(start);
    const std::string label = CaseLabel(static_cast<size_t>(i)) + start.pCase(i)->CaseName + "」";

    // Each path from the file as read (a copy leaves a few inputs out).
    const std::string bytes = DocumentFileBytes(start);
    CDocument screen;
    ASSERT_TRUE(DataFileReadBytes(screen, bytes));
    const CaseEdit e = WriteBackCaseCell(screen, MakeCaseTableLayout(screen), i, *screen.pCase(i),
                                         kRowQuake, false, "");
    CDocument design;
    ASSERT_TRUE(DataFileReadBytes(design, bytes));
    std::vector<std::string> designSaid;
    for (const std::string& text : SettledTexts(design, ChooseQuake(design, false)))
      if (text.rfind(label, 0) == 0 && text != label + "の「地震の影響」のチェックを外しました。")
        designSaid.push_back(text);

    // A document saved and opened as the program opens a file, with what the
    // reader said.
    const std::string path = folder / "wall.nrv";
    const auto open = [&path](const CDocument& d, CDocument& opened) {
      std::ofstream(path, std::ios::binary | std::ios::trunc) << DocumentFileBytes(d);
      opened.FileName = path;
      test::AnswerSink sink(MsgAnswer::Ok);
      const test::SinkScope scope(&sink);
      EXPECT_TRUE(DataFileRead(opened));
      return sink.texts;
    };
    CDocument file;
    ASSERT_TRUE(DataFileReadBytes(file, bytes));
    file.pCase(i)->nQuake = code;
    CDocument opened;
    const std::vector<std::string> told = open(file, opened);
    const int own = t.own;
    ExpectKindStandards(before, opened, told, false, t, true);
    bool kept = false;
    for (const Item& item : kItems)
      kept = kept || *opened.pCase(i).*item.member != *screen.pCase(i).*item.member;
    keeping += kept;
    EXPECT_TRUE(kept || t.own == own);
    std::vector<std::string> said = LinesOf(told, label);
    ASSERT_FALSE(said.empty());
    EXPECT_EQ(said.front(), label + "の「地震の影響」（" + std::to_string(code) +
                                "）はチェックのあり・なしのどちらでもないため、チェックを外し"
                                "ました。このケースでは「地震の影響」を考慮しません。考慮する"
                                "場合は、「荷重条件」の画面でこのケースの「地震の影響」にチェック"
                                "を付けてください。");
    said.erase(said.begin());
    // The bearing factor the large-block table shows was the normal case's
    // for the calculation already (it never took the code), so only the
    // screens' untick of the earthquake that acted says it.
    if (!kept && !MakeCaseTableLayout(opened).bearingFixed) {
      EXPECT_EQ(said, e.told);
      EXPECT_EQ(said, designSaid);
    }
    EXPECT_TRUE(e.factorsReset);
    moved += !said.empty();

    // Saved, the file and the loads screen's, each opened as the program
    // opens a file: nothing said but the input checks' problems of a wall
    // left incomplete by the draw and the bearing premiums no check reads,
    // said at every opening; the same bytes.
    const auto reopen = [&](const CDocument& d) {
      CDocument again;
      const std::vector<std::string> told = open(d, again);
      for (const std::string& text : WithoutUnreadPremiums(told, again))
        EXPECT_EQ(text.rfind("このファイルの入力値には次の問題があるため", 0), 0u) << text;
      return DocumentFileBytes(again);
    };
    const std::string again = reopen(opened);
    EXPECT_TRUE(again == DocumentFileBytes(opened));
    if (!kept) {
      EXPECT_TRUE(again == reopen(screen));
    }
  }
  std::cout << walls << " random walls with a seismic case coded 2 or -1, by guideline:";
  for (const auto& [g, n] : byGuide) std::cout << " " << g << ":" << n;
  std::cout << "; " << moved << " cases' standards said, " << t.changed << " values changed, "
            << t.said << " said with both values, " << t.unnamed
            << " changed that the design does not check by, unsaid; " << keeping
            << " cases kept values of their own, " << t.own << " apart from the new standard, "
            << t.ownSaid << " said; " << t.earthChanged << " earth pressures changed\n";
  EXPECT_EQ(walls, 360);
  EXPECT_EQ(byGuide.size(), 5u);
  for (const auto& [g, n] : byGuide) EXPECT_GT(n, 20) << g;
  EXPECT_EQ(t.said, t.changed);
  EXPECT_EQ(t.ownSaid, t.own);
  // The loads screen's rows alone (n and the allowable-stress premium, which
  // most such cases change, have none).
  EXPECT_GT(t.changed, 50);
  EXPECT_GT(t.own, 200);
  EXPECT_GT(keeping, 100);
}

// The loads screen's group of a special load set to 「考慮しない」 (as its
// option does: the document's switch, then the rule): every case it acted in
// becomes the kind its other loads leave, said as the reader says it.
void LeaveOut(const CDocument& start, int which, Tally& t) {
  CDocument d;
  d.Copy(start);
  const int16_t no = Code(LoadChoice::kNotConsidered);
  if (which == 0) d.nWind = no;
  if (which == 1) d.nStone = no;
  if (which == 2) d.SetnAutoCrash(0, no), d.SetnAutoCrash(1, no);
  const Held before = CasesOf(d);
  const std::vector<std::string> told = SettledTexts(d, SettleSettings(d));
  ExpectKindStandards(before, d, told, true, t);
}

// The same random walls on the loads screen: each special load's row of a
// case clicked (ticked where it was not, unticked where it was) gives the
// case the standards of its new kind, each change said with both values and
// the click itself not said back; every other row leaves the case's factors
// and premiums as they are, without a word. Each special load's group left
// out changes the kinds of the cases it acted in, said.
TEST(CaseKind, LoadsScreenRowsGiveTheNewKindsStandards) {
  std::mt19937 rng(1502), own(16);
  Tally t, groups;
  int clicks = 0, others = 0;
  for (int k = 0; t.walls < 600; ++k) {
    CDocument start;
    if (!SeismicWall(start, k, rng, own) || WallTypeRefused(start)) continue;
    SCOPED_TRACE("draw " + std::to_string(k));
    ++t.walls;
    const FrontSoil soil = FrontSoilActs(start);
    const CaseTableLayout layout = MakeCaseTableLayout(start);
    const int32_t i = static_cast<int32_t>(own() % static_cast<unsigned>(start.nCase()));
    for (int row = kRowQuake; row <= kRowWind; ++row) {
      if (row == kRowDoat || !CaseRowConsidered(start, soil, row)) continue;
      SCOPED_TRACE("row " + std::to_string(row));
      CDocument d;
      d.Copy(start);
      CKajyuCase& kase = *d.pCase(i);
      const std::vector<CaseCell> cells = SetCaseColumn(d, soil, layout, i + 1, kase);
      const bool ticked = cells[static_cast<size_t>(row)].checked;
      const Held before = CasesOf(d);
      const CaseEdit e = WriteBackCaseCell(d, layout, i, kase, row, !ticked, "");
      const bool special =
          row == kRowQuake || row == kRowCrash || row == kRowStone || row == kRowWind;
      ++(special ? clicks : others);
      EXPECT_EQ(e.factorsReset, special);
      ExpectKindStandards(before, d, e.told, false, t);
      if (!special) {
        EXPECT_TRUE(e.told.empty());
      }
    }
    for (int which = 0; which < 3; ++which) {
      SCOPED_TRACE("group " + std::to_string(which));
      LeaveOut(start, which, groups);
    }
  }
  std::cout << t.walls << " random walls, " << clicks << " special rows and " << others
            << " other rows clicked: " << t.changed << " values changed, " << t.said
            << " said with both values; the wind, rock-fall and collision groups left out: "
            << groups.kindChanged << " cases changed their kind, " << groups.changed
            << " values changed, " << groups.said << " said, " << groups.switches
            << " switches said\n";
  EXPECT_EQ(t.said, t.changed);
  EXPECT_GT(t.changed, 500);
  EXPECT_EQ(groups.said, groups.changed);
  EXPECT_GT(groups.switches, 20);
}

// The numbers the calculation stored for every case: the stability of each
// part, the stem's sections, the toe slab and the key.
std::vector<double> StoredResults(const CDocument& d) {
  std::vector<double> v;
  const auto thrust = [&v](const EpThrust& t) { v.insert(v.end(), {t.Pa, t.Pah, t.Pav}); };
  for (int32_t c = 0; c < d.nCase(); ++c) {
    for (int16_t part = 0; part < WallParts(d.Wall()); ++part) {
      const CAntRes& r = *d.AntRes(part, c);
      thrust(r.FaceThrust());
      thrust(r.GoverningThrust());
      v.insert(v.end(), {r.Ep.Ka, r.SgmV,         r.SgmH,
                         r.SgmMr, r.SgmMo,        r.D,
                         r.E,     r.Ea,           r.Fm,
                         r.Fma,   r.Fs,           r.Fsa,
                         r.Hu,    r.Qmax,         r.Qmin,
                         r.Qu,    r.Qa,           r.fB,
                         r.Fba,   r.ThrustLine.d, r.SecondPlane.FsPlane});
      for (int s = 0; s < d.nWallSecCnt(part); ++s)
        if (const std::shared_ptr<CWallRes> w = d.pWallRes(part, c, s))
          v.insert(v.end(), {w->ForceN, w->ForceS, w->ForceM, w->Sgmc(0), w->Sgmc(1), w->Tauc});
    }
    if (const std::shared_ptr<CFotRes> f = d.pFotRes(c))
      v.insert(v.end(), {f->ForceS, f->ForceM, f->FotQ, f->Tauc});
    if (const std::shared_ptr<CTokRes> k = d.pTokRes(c))
      v.insert(v.end(), {k->ForceS, k->ForceM, k->Sgmc, k->Sgms, k->Tauc});
  }
  return v;
}

// What the reader says opening bytes, and the document it opens.
std::vector<std::string> Reopen(const std::string& bytes, const std::string& path, CDocument& d) {
  {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
  }
  d.FileName = path;
  test::AnswerSink sink(MsgAnswer::Ok);
  const test::SinkScope scope(&sink);
  EXPECT_TRUE(DataFileRead(d));
  return sink.texts;
}

// The loads screen's 「地震の影響」 row of case i clicked through the
// screen's rule: what its kind sets follows it (ExpectKindStandards, the
// click itself not said).
void ClickSeismicRow(CDocument& d, int32_t i, Tally& t) {
  const CaseTableLayout layout = MakeCaseTableLayout(d);
  const Held before = CasesOf(d);
  const bool ticked = before[static_cast<size_t>(i)].nQuake == 1;
  const CaseEdit e = WriteBackCaseCell(d, layout, i, *d.pCase(i), kRowQuake, !ticked, "");
  EXPECT_EQ(d.pCase(i)->nQuake, ticked ? 0 : 1);
  EXPECT_TRUE(e.factorsReset);
  ExpectKindStandards(before, d, e.told, false, t);
}

// The calculation of the edited wall equals the calculation of the same
// wall saved and opened again, and the opening says nothing of what it
// holds: no setting of its cases stands apart from the rule. `problems`:
// what opening the wall said before the edit, the problems of its inputs
// (a value outside its box), which it still says.
void ExpectCalculatedAsReopened(CDocument& d, const std::string& path,
                                const std::vector<std::string>& problems) {
  const std::string bytes = DocumentFileBytes(d);
  CDocument reopened;
  const std::vector<std::string> told = Reopen(bytes, path, reopened);
  EXPECT_EQ(WithoutUnreadPremiums(told, reopened), problems);
  // Every input the calculation reads as the screen left it (the screens'
  // state flags are worked out again on opening).
  EXPECT_EQ(CalculationInputBytes(reopened), CalculationInputBytes(d));
  EXPECT_EQ(pipeline::Calculate(d), "");
  EXPECT_EQ(pipeline::Calculate(reopened), "");
  EXPECT_EQ(StoredResults(d), StoredResults(reopened));
}

// Random walls with a seismic case under every guideline, each case clicked
// on the loads screen's 「地震の影響」 row (ticked where it was not,
// unticked where it was), then each clicked back: each click leaves the case
// its new kind's earth pressure (outside residential land; under it the
// user's, kept), n, factors and premiums, each change said with the value it
// had and the value it has; after each round the calculation of the edited
// wall equals that of the wall saved and opened again, which says nothing.
TEST(CaseKind, LoadsScreenSeismicRowSetsTheEarthPressureTheCalculationTakes) {
  const test::TempFolder folder("case_kind_rows", test::MemoryFolder());
  const std::string path = folder / "wall.nrv";
  std::mt19937 rng(1503), own(17);
  Tally t;
  int clicks = 0, spoken = 0, guides[6] = {};
  for (int k = 0; t.walls < 1000; ++k) {
    CDocument start;
    if (!SeismicWall(start, k, rng, own, true) || WallTypeRefused(start)) continue;
    // A case factor the input check refuses (a normal case's premium above 1
    // where it acts) the click's standards mend: not a problem that stays.
    bool refusedFactor = false;
    for (int32_t i = 0; i < start.nCase(); ++i)
      refusedFactor = refusedFactor || !CaseFactorProblem(start, i).empty();
    if (refusedFactor) continue;
    CDocument asRead;
    const std::vector<std::string> problems =
        WithoutUnreadPremiums(Reopen(DocumentFileBytes(start), path, asRead), asRead);
    spoken += !problems.empty();
    SCOPED_TRACE("draw " + std::to_string(k));
    ++t.walls;
    ++guides[start.Sisin];
    for (int round = 0; round < 2; ++round) {
      SCOPED_TRACE(round == 0 ? "clicked" : "clicked back");
      for (int32_t i = 0; i < start.nCase(); ++i, ++clicks) {
        SCOPED_TRACE(CaseLabel(static_cast<size_t>(i)));
        ClickSeismicRow(start, i, t);
      }
      ExpectCalculatedAsReopened(start, path, problems);
    }
  }
  std::cout << t.walls << " random walls (farm roads " << guides[0] << ", road earthworks "
            << guides[2] << ", large blocks " << guides[3] << ", residential land " << guides[4]
            << ", canals " << guides[5] << "), " << clicks
            << " clicks of the seismic row: " << t.kindChanged << " kinds changed; "
            << t.earthChanged << " earth pressures changed, " << t.earthSaid
            << " said with both values, " << t.earthKept << " residential cases kept the user's; "
            << t.changed << " standards changed, " << t.said << " said; " << 2 * t.walls
            << " calculations equal to the file reopened (" << spoken
            << " walls whose opening names problems of their inputs, the same before and after)\n";
  for (int g : {0, 2, 3, 4, 5}) EXPECT_GT(guides[g], 50) << g;
  EXPECT_EQ(t.earthSaid, t.earthChanged);
  EXPECT_EQ(t.said, t.changed);
  EXPECT_GT(t.earthKept, 20);
}

// examples/gravity.nrv (road earthworks), case 1 ticked seismic on the loads
// screen: it takes the seismic earth pressure with its standards, said, and
// fails its sliding as the same wall reopened does (ΣH 84.48, Fs 1.08 < 1.20;
// with the normal pressure kept it printed Fs 1.33 → OK).
TEST(CaseKind, GravitySampleCaseTickedSeismicSlidesAsReopened) {
  const test::TempFolder folder("case_kind_gravity", test::MemoryFolder());
  CDocument d;
  ASSERT_TRUE(DataFileReadFrom(d, std::string(NORVA_SOURCE_DIR) + "/examples/gravity.nrv"));
  const CaseTableLayout layout = MakeCaseTableLayout(d);
  const CaseEdit e = WriteBackCaseCell(d, layout, 0, *d.pCase(0), kRowQuake, true, "");
  ASSERT_FALSE(e.told.empty());
  EXPECT_NE(e.told[0].find("「常時土圧」を「地震時土圧」にしました。"), std::string::npos)
      << e.told[0];
  EXPECT_EQ(d.pCase(0)->Doat, 1);
  ExpectCalculatedAsReopened(d, folder / "wall.nrv", {});
  const CAntRes& r = *d.AntRes(0, 0);
  EXPECT_NEAR(r.SgmH, 84.48, 0.005);
  EXPECT_NEAR(r.Fs, 1.08, 0.005);
  EXPECT_EQ(r.Fsa, 1.20);
}

// examples/gravity.nrv (road earthworks, q_a worked out), 「地震時を考慮する」
// unticked: the seismic case 2 becomes a normal one, in the words of the
// loads screen's rows: its sliding factor and the bearing safety factor the
// check applies (2 → 3); n and both premiums follow unsaid.
TEST(CaseKind, GravitySampleUntickedSaysEveryChange) {
  CDocument d;
  ASSERT_TRUE(DataFileReadFrom(d, std::string(NORVA_SOURCE_DIR) + "/examples/gravity.nrv"));
  const std::vector<std::string> told = SettledTexts(d, ChooseQuake(d, false));
  EXPECT_EQ(told, (std::vector<std::string>{
                      "荷重ケース2「自重+慣性力」の「地震の影響」のチェックを外しました。",
                      "荷重ケース2「自重+慣性力」の土圧は、道路土工 擁壁工指針(平成24年度版)"
                      "では地震の影響の有無に従うため、「地震時土圧」を「常時土圧」にしました。",
                      "荷重ケース2「自重+慣性力」は常時のケースになったため、滑動安全率を 1.20 "
                      "から 1.50 に、支持力安全率を 2.00 から 3.00 にしました。"}));
  const CKajyuCase& k = *d.pCase(1);
  EXPECT_EQ(k.Ea, 6);
  EXPECT_EQ(k.FsTentou, 1.5);
  EXPECT_EQ(k.FsKatsudou, 1.5);
  EXPECT_EQ(k.QaPremium, 1.0);
  EXPECT_EQ(k.AllowPremium, 1.0);
  EXPECT_EQ(k.QuPremium, 3);  // road earthworks, normal case
}

// A seismic case with wind besides keeps a special case's factors and n when
// the box is unticked, and takes wind's allowable-stress premium 1.25 for
// the 1.5 of an earthquake, unsaid: no row of the loads screen shows it, and
// none that it shows changed (the overturning factor, typed, has no row
// under the check by e). The loads screen's wind row unticked then makes it
// normal, said by its rows.
TEST(CaseKind, AWindCaseLeftSpecialTakesWindsPremium) {
  CDocument d;
  ASSERT_TRUE(DataFileReadFrom(d, std::string(NORVA_SOURCE_DIR) + "/examples/gravity.nrv"));
  d.nWind = Code(LoadChoice::kConsidered);
  d.pCase(1)->nWind = 1;
  d.pCase(1)->FsTentou = 1.25;  // typed: the kind's change sets it again
  const std::vector<std::string> told = SettledTexts(d, ChooseQuake(d, false));
  ASSERT_EQ(told.size(), 2u);
  EXPECT_EQ(told[0], "荷重ケース2「自重+慣性力」の「地震の影響」のチェックを外しました。");
  EXPECT_EQ(d.pCase(1)->FsTentou, 1.2);
  EXPECT_EQ(d.pCase(1)->AllowPremium, 1.25);
  const CaseTableLayout layout = MakeCaseTableLayout(d);
  const CaseEdit e = WriteBackCaseCell(d, layout, 1, *d.pCase(1), kRowWind, false, "");
  EXPECT_EQ(e.told, std::vector<std::string>{
                        "荷重ケース2「自重+慣性力」は常時のケースになったため、滑動安全率を 1.20 "
                        "から 1.50 に、支持力安全率を 2.00 から 3.00 にしました。"});
  EXPECT_EQ(d.pCase(1)->AllowPremium, 1.0);
}

}  // namespace
}  // namespace norva
