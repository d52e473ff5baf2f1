// What a guideline sets for a load case follows the guideline and the wall
// type on every path that changes either, and each value it changes is said
// with the value it had: the initial-conditions dialog (its OK, then what the
// shell applies: ApplyIniData, ApplyIniConditions) and the reader.
// - n of B/n, which no screen shows: normal / special, residential land 6 /
//   2, the leaning wall under road earthworks 0 / 6 (its least distance of
//   the resultant from the toe, B/2 - B/n: B/2 and B/3), every other wall and
//   guideline 6 / 3;
// - the overturning and sliding factors the loads screen shows, on a new
//   guideline: 1.5 in a normal case; in a special one residential land 1.0,
//   the others 1.2. A file's factors are read as it holds them.
#include <gtest/gtest.h>

#include <fstream>
#include <iostream>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "document/document.h"
#include "document/document_file.h"
#include "document/load_case.h"
#include "document/ref_ini_data.h"
#include "document/services.h"
#include "document/wall_rules.h"
#include "file_bytes.h"
#include "fuzz/document_pipeline.h"
#include "screens/conditions/dialog_paths.h"
#include "screens/conditions/said_values.h"
#include "screens/rules/conditions/conditions_rules.h"
#include "temp_folder.h"

namespace norva {
namespace {

// The standards by hand, from the guidelines' tables.
bool Special(const CKajyuCase& k) {
  return k.nQuake == 1 || k.nAutoCrash == 1 || k.nStoneCrash == 1 || k.nWind == 1;
}
double StandardN(Guideline g, WallKind w, bool special) {
  if (g == Guideline::kRoadEarthworks && w == WallKind::kLeaning) return special ? 6 : 0;
  if (g == Guideline::kResidentialLand) return special ? 2 : 6;
  return special ? 3 : 6;
}
double StandardFs(Guideline g, bool special) {
  if (!special) return 1.5;
  return g == Guideline::kResidentialLand ? 1.0 : 1.2;
}

using Pair = test::DialogChoice;

// The dialog's OK with the guideline and wall type of `to` and the design's
// formula (the large-block guideline shows the trial wedge locked).
std::vector<std::string> Accept(CDocument& d, Pair to) {
  if (!IniDataLocksFor(to.guide).forceBlockWedge) to.formula = d.EpMethod();
  return test::AcceptIniData(d, to);
}

// A case's values that follow the guideline, by the names the words use.
struct CaseItem {
  const char* said;
  double CKajyuCase::*member;
};
constexpr CaseItem kItems[] = {{"B/n の n", &CKajyuCase::Ea},
                               {"転倒安全率", &CKajyuCase::FsTentou},
                               {"滑動安全率", &CKajyuCase::FsKatsudou},
                               {"許容支持力度割増", &CKajyuCase::QaPremium},
                               {"許容応力度割増", &CKajyuCase::AllowPremium}};

// n as the words name it on the wall a document holds: the least distance's
// on the leaning wall under road earthworks checked by eccentricity, the
// eccentricity's otherwise.
std::string NName(const CDocument& d) {
  return d.Wall() == WallKind::kLeaning && d.Guide() == Guideline::kRoadEarthworks &&
                 d.Overturning() == OverturningCheck::kEccentricity
             ? "許容距離 L = B/2 - B/n の n"
             : "許容偏心量 B/n の n";
}

using Held = test::HeldCases;
using test::CaseLabel;
using test::CasesOf;

struct Tally {
  int cases = 0, changed = 0, said = 0, unnamed = 0;
};

// Each item of each case that changed from `before` is said with the value
// it had and the value it has where the design checks by it
// (NamedInWords, the dialog's: the overturning factor not under the
// eccentricity check, n not under the factor's), n by the name it has on the
// wall it arrived at;
// none that kept its value, or that the design does not check by, is named.
void ExpectSaid(const Held& before, const CDocument& after, const std::vector<std::string>& told,
                Tally& t) {
  ASSERT_EQ(before.size(), static_cast<size_t>(after.nCase()));
  // n is named by the wall it is the standard of, the one it arrived at.
  for (const std::string& sentence : test::Sentences(told)) {
    if (sentence.find("B/n の n") != std::string::npos) {
      EXPECT_NE(sentence.find(NName(after)), std::string::npos) << sentence;
    }
  }
  for (size_t i = 0; i < before.size(); ++i) {
    const CKajyuCase& now = *after.pCase(static_cast<int32_t>(i));
    ++t.cases;
    for (const CaseItem& item : kItems) {
      const double a = before[i].*item.member, b = now.*item.member;
      const bool named = !test::Naming(told, CaseLabel(i), item.said).empty();
      if (a == b) {
        EXPECT_FALSE(named) << CaseLabel(i) << " " << item.said << " kept " << a;
        continue;
      }
      if (!test::NamedInWords(after, item.said, true)) {
        ++t.unnamed;
        EXPECT_FALSE(named) << CaseLabel(i) << " " << item.said << " " << a << " -> " << b;
        continue;
      }
      ++t.changed;
      const bool said = test::SaidFromTo(told, CaseLabel(i), item.said, a, b);
      t.said += said;
      EXPECT_TRUE(said) << CaseLabel(i) << " " << item.said << " " << a << " -> " << b;
    }
  }
}

// After the dialog took the design from guideline `from` to `to`: every
// case's n is the standard of the new wall, guideline and case; its factors
// the new guideline's standards where the guideline changed, else as they
// were; its premiums as they were (no guideline or wall changes a kind).
void ExpectStandards(const Held& before, const CDocument& after, Guideline from, const Pair& to) {
  for (size_t i = 0; i < before.size(); ++i) {
    SCOPED_TRACE(CaseLabel(i));
    const CKajyuCase& now = *after.pCase(static_cast<int32_t>(i));
    const bool special = Special(now);
    const bool guide = from != to.guide;
    EXPECT_EQ(now.Ea, StandardN(to.guide, to.wall, special));
    EXPECT_EQ(now.FsTentou, guide ? StandardFs(to.guide, special) : before[i].FsTentou);
    EXPECT_EQ(now.FsKatsudou, guide ? StandardFs(to.guide, special) : before[i].FsKatsudou);
    EXPECT_EQ(now.QaPremium, before[i].QaPremium);
    EXPECT_EQ(now.AllowPremium, before[i].AllowPremium);
  }
}

// Every message shown, answered OK.
class Recorder final : public IMessageSink {
 public:
  Recorder() { SetMessageSink(this); }
  ~Recorder() override { SetMessageSink(nullptr); }
  MsgAnswer Show(const std::string&, const std::string& text, MsgIcon, MsgButtons) override {
    shown.push_back(text);
    return MsgAnswer::Ok;
  }
  std::vector<std::string> shown;
};

std::string Example(const char* name) {
  return std::string(NORVA_SOURCE_DIR) + "/examples/" + name + ".nrv";
}

void Read(CDocument& d, const std::string& bytes) { ASSERT_TRUE(DataFileReadBytes(d, bytes)); }

std::string Joined(const std::vector<std::string>& told) {
  std::string all;
  for (const std::string& t : told) all += t;
  return all;
}

// Every sample made under every guideline and wall type the dialog offers,
// then taken by the dialog to every one: each case holds the standards of
// where it arrived, and every value that changed is said with the one it had.
TEST(CaseStandards, EverySampleOnEveryDialogPathHoldsTheStandardsAndSaysWhatChanged) {
  const std::vector<Pair> pairs = test::DialogChoices(false);
  ASSERT_EQ(pairs.size(), 17u);
  Tally t;
  for (const char* sample : pipeline::kSampleDesigns) {
    const std::string file = test::ReadBytes(Example(sample));
    ASSERT_FALSE(file.empty()) << sample;
    for (const Pair& from : pairs) {
      CDocument made;
      Read(made, file);
      Accept(made, from);
      const std::string bytes = DocumentFileBytes(made);
      for (const Pair& to : pairs) {
        SCOPED_TRACE(std::string(sample) + " from " + std::to_string(Code(from.guide)) + "/" +
                     std::to_string(Code(from.wall)) + " to " + std::to_string(Code(to.guide)) +
                     "/" + std::to_string(Code(to.wall)));
        CDocument d;
        Read(d, bytes);
        const Held before = CasesOf(d);
        const std::vector<std::string> told = Accept(d, to);
        ExpectStandards(before, d, from.guide, to);
        ExpectSaid(before, d, told, t);
      }
    }
  }
  std::cout << t.cases << " cases taken along " << 8 * 17 * 17 << " dialog paths: " << t.changed
            << " values changed, " << t.said << " said with the value they had; " << t.unnamed
            << " changed that the design does not check by, unsaid\n";
  EXPECT_EQ(t.said, t.changed);
  // Every value that changed is held to the words, said or unsaid.
  EXPECT_GT(t.changed + t.unnamed, 1000);
  EXPECT_GT(t.changed, 600);
  EXPECT_GT(t.unnamed, 200);
}

// A file's case holding a draw of every guideline's standards (n 0, 2, 3, 6,
// factors 1.0, 1.2, 1.5), on random walls of every sample's type under every
// guideline: opened, no case holds an n other than its standard unless the
// opening said it with both values (a wall type the guideline refuses keeps
// the file's n: nothing is settled for it), the factors as the file holds
// them; then the dialog to a random guideline and wall type: the standards of
// where it arrived, each change said with the value it had.
TEST(CaseStandards, RandomFilesOpenedAndGivenNewConditionsHoldTheStandardsSaid) {
  const test::TempFolder folder("case_standards", test::MemoryFolder());
  const std::vector<Pair> pairs = test::DialogChoices(false);
  std::map<std::string, std::string> samples;
  for (const char* s : pipeline::kSampleDesigns) samples[s] = test::ReadBytes(Example(s));
  std::mt19937 rng(1401);
  auto pick = [&rng](int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng); };
  constexpr double kNs[] = {0, 2, 3, 6}, kFs[] = {1.0, 1.2, 1.5};
  Tally opened, accepted;
  int refused = 0;
  for (int k = 0; k < 3000; ++k) {
    SCOPED_TRACE("wall " + std::to_string(k));
    CDocument wall;
    Read(wall, samples[pipeline::kSampleDesigns[k % 8]]);
    pipeline::RandomizeDesign(wall, rng, NORVA_SOURCE_DIR);
    if (pick(2) == 0) wall.Sisin = Code(pairs[static_cast<size_t>(pick(17))].guide);
    for (int32_t i = 0; i < wall.nCase(); ++i) {
      CKajyuCase& c = *wall.pCase(i);
      c.Ea = kNs[pick(4)];
      c.FsTentou = kFs[pick(3)];
      c.FsKatsudou = kFs[pick(3)];
    }
    const std::string path = folder / "wall.nrv";
    {
      std::ofstream out(path, std::ios::binary | std::ios::trunc);
      out << DocumentFileBytes(wall);
    }
    CDocument d;
    d.FileName = path;
    {
      Recorder sink;
      ASSERT_TRUE(DataFileRead(d));
      ExpectSaid(CasesOf(wall), d, sink.shown, opened);
    }
    const bool refusedPair = WallTypeRefused(d);
    refused += refusedPair;
    for (int32_t i = 0; i < d.nCase(); ++i) {
      const CKajyuCase& c = *d.pCase(i);
      EXPECT_EQ(c.Ea, refusedPair ? wall.pCase(i)->Ea : StandardN(d.Guide(), d.Wall(), Special(c)));
      EXPECT_EQ(c.FsTentou, wall.pCase(i)->FsTentou);
      EXPECT_EQ(c.FsKatsudou, wall.pCase(i)->FsKatsudou);
    }
    const Held before = CasesOf(d);
    const Guideline from = d.Guide();
    const Pair to = pairs[static_cast<size_t>(pick(17))];
    const std::vector<std::string> told = Accept(d, to);
    ExpectStandards(before, d, from, to);
    ExpectSaid(before, d, told, accepted);
  }
  std::cout << "3000 random files (" << refused
            << " of a wall type the guideline refuses): " << opened.changed
            << " values set on opening, " << opened.said << " said; " << accepted.changed
            << " set by the dialog, " << accepted.said << " said\n";
  EXPECT_EQ(opened.said, opened.changed);
  EXPECT_EQ(accepted.said, accepted.changed);
}

// examples/gravity.nrv (road earthworks) taken to the leaning wall: its n
// now bounds the least distance of the resultant from the toe, and the
// dialog names it so (not by the gravity wall it leaves); taken back, n
// bounds the eccentricity again, named so.
TEST(CaseStandards, TheDialogNamesNByTheWallItSets) {
  CDocument d;
  Read(d, test::ReadBytes(Example("gravity")));
  const std::string distance = "許容距離 L = B/2 - B/n の n を ";
  const std::string eccentricity = "許容偏心量 B/n の n を ";
  const std::string into = Joined(Accept(d, {Guideline::kRoadEarthworks, WallKind::kLeaning}));
  ASSERT_EQ(d.Wall(), WallKind::kLeaning);
  ASSERT_EQ(d.nCase(), 2);
  const std::string case1 = "荷重ケース1「" + d.pCase(0)->CaseName + "」の";
  const std::string case2 = "荷重ケース2「" + d.pCase(1)->CaseName + "」の";
  EXPECT_NE(into.find(case1 + distance + "6 から 0"), std::string::npos) << into;
  EXPECT_NE(into.find(case2 + distance + "3 から 6"), std::string::npos) << into;
  EXPECT_EQ(into.find(eccentricity), std::string::npos) << into;
  const std::string back = Joined(Accept(d, {Guideline::kRoadEarthworks, WallKind::kGravity}));
  EXPECT_NE(back.find(case1 + eccentricity + "0 から 6"), std::string::npos) << back;
  EXPECT_NE(back.find(case2 + eccentricity + "6 から 3"), std::string::npos) << back;
  EXPECT_EQ(back.find(distance), std::string::npos) << back;
}

// 道路土工 → 農道 → 道路土工 on the shear-key sample holding τa 0.30 (σck
// 16): farm roads keep it (σck 16: 4.0, 0.2, 0.3); road earthworks work it
// out again, 16/100 + 0.15 = 0.31, said with the 0.30 it replaces.
TEST(CaseStandards, AGuidelineRoundTripSaysTheShearStressItReplaces) {
  CDocument d;
  ASSERT_TRUE(
      DataFileReadFrom(d, std::string(NORVA_SOURCE_DIR) + "/examples/gravity_cut_shear_key.nrv"));
  ASSERT_EQ(d.Taua, 0.3);
  const std::vector<std::string> toFarm = Accept(d, {Guideline::kFarmRoads, WallKind::kGravity});
  EXPECT_EQ(d.Taua, 0.3);
  EXPECT_TRUE(test::Naming(toFarm, "", "許容応力度").empty());
  const std::vector<std::string> back = Accept(d, {Guideline::kRoadEarthworks, WallKind::kGravity});
  EXPECT_EQ(d.Taua, 0.31);
  EXPECT_EQ(d.Sgmca, 4.0);
  EXPECT_EQ(d.Sgmta, 0.2);
  ASSERT_FALSE(back.empty());
  EXPECT_EQ(back[0], "適用基準を変えたため、許容応力度の τa を 0.30 から 0.31 N/mm2 にしました。");
}

}  // namespace
}  // namespace norva
