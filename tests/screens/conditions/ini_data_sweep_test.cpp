// Random walls taken through 設計初期条件 to every guideline and wall type
// the dialog offers, as its OK and the shell apply it (ApplyIniData, then
// ApplyIniConditions): every setting or entered value of the design that
// gives way is said in the message the shell shows, by the caption the
// screens show it by, a number with the number it had before the one it has
// (read from the sentence as printed). Left without a word, by design and
// counted apart: a blank or a choice not made yet taking its default, and a
// case's switch of a load the design leaves out (the table shows "-"). The
// joint Δt and δ1, which one guideline alone reads, are kept: any change of
// them fails. Where the large-block guideline's lock takes the wall type and
// the formula in place of the design's, both are said, each with the one it
// replaced.
#include <gtest/gtest.h>

#include <functional>
#include <iostream>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "document/document.h"
#include "document/document_file.h"
#include "document/load_case.h"
#include "document/names.h"
#include "document/nulls.h"
#include "document/ref_ini_data.h"
#include "document/setting_rules.h"
#include "fuzz/document_pipeline.h"
#include "screens/conditions/dialog_paths.h"
#include "screens/conditions/said_values.h"
#include "screens/rules/conditions/conditions_rules.h"

namespace norva {
namespace {

// One thing of a design the dialog may change: read as a number, and the
// words that name it in a message. `said` null: left without a word by design.
// A number is said with the value it had and the value it has, after
// `label` (a case's "荷重ケース2「").
struct Watched {
  const char* name;
  std::function<double(const CDocument&)> of;
  const char* said;
  bool number = false;
  std::string label = "";
};

std::vector<Watched> WatchedItems() {
  auto caseOf = [](int i, auto member) {
    return [i, member](const CDocument& d) {
      return i < d.nCase() && d.pCase(i) ? static_cast<double>((*d.pCase(i)).*member) : -1.0;
    };
  };
  std::vector<Watched> w = {
      {"BackType", [](const CDocument& d) { return d.BackType; }, "背後地盤"},
      {"UragomeType", [](const CDocument& d) { return d.UragomeType; }, "背面土砂"},
      {"KiriDlt", [](const CDocument& d) { return d.KiriDlt; }, "δ1"},
      {"BlkDeltT1", [](const CDocument& d) { return d.BlkDeltT1; }, "⊿ｔ1"},
      {"BlkDeltT2", [](const CDocument& d) { return d.BlkDeltT2; }, "⊿ｔ2"},
      {"nBlkSetup", [](const CDocument& d) { return d.nBlkSetup; }, "ブロックの設置方法"},
      {"BlkT2", [](const CDocument& d) { return d.BlkT2; }, "Δt"},
      {"nKeisya", [](const CDocument& d) { return d.nKeisya; }, "基礎底面の傾斜"},
      {"Tokki", [](const CDocument& d) { return d.Tokki; }, "突起"},
      {"nTentou", [](const CDocument& d) { return d.nTentou; }, "転倒に対する検討"},
      {"ChkSlide", [](const CDocument& d) { return d.ChkSlide; }, "滑動に対する検討"},
      {"nJyudo", [](const CDocument& d) { return d.nJyudo; }, "前面受働土圧"},
      {"nWlvlAuto", [](const CDocument& d) { return d.nWlvlAuto; }, "水位の自動計算"},
      {"nQa", [](const CDocument& d) { return d.nQa; }, "入力値を用いる"},
      {"nSnowType", [](const CDocument& d) { return Considered(d.nSnow) ? d.nSnowType : -9.0; },
       "雪の種類"},
      {"SnowLoad", [](const CDocument& d) { return Considered(d.nSnow) ? d.SnowLoad : -9.0; },
       "雪荷重"},
      {"AutoLoad", [](const CDocument& d) { return Considered(d.nAutoMobile) ? d.AutoLoad : -9.0; },
       "自動車荷重"},
      {"Sgmca", [](const CDocument& d) { return d.Sgmca; }, "σca", true, "許容応力度"},
      {"Sgmta", [](const CDocument& d) { return d.Sgmta; }, "σta", true, "許容応力度"},
      {"Taua", [](const CDocument& d) { return d.Taua; }, "τa", true, "許容応力度"},
      {"Sgmsa", [](const CDocument& d) { return d.Sgmsa; }, "σsa", true, "許容応力度"},
      {"nAutoMobile not chosen", [](const CDocument& d) { return d.nAutoMobile; }, nullptr},
      {"nTakuchi not chosen", [](const CDocument& d) { return d.nTakuchi; }, nullptr},
  };
  for (int i = 0; i < 4; ++i) {
    const std::string label = "荷重ケース" + std::to_string(i + 1) + "「";
    w.push_back({"a case's n", caseOf(i, &CKajyuCase::Ea), "B/n の n", true, label});
    w.push_back({"a case's FsTentou", caseOf(i, &CKajyuCase::FsTentou), "転倒安全率", true, label});
    w.push_back(
        {"a case's FsKatsudou", caseOf(i, &CKajyuCase::FsKatsudou), "滑動安全率", true, label});
    w.push_back(
        {"a case's QaPremium", caseOf(i, &CKajyuCase::QaPremium), "許容支持力度割増", true, label});
    w.push_back({"a case's AllowPremium", caseOf(i, &CKajyuCase::AllowPremium), "許容応力度割増",
                 true, label});
    w.push_back({"a case's Doat", caseOf(i, &CKajyuCase::Doat), "の土圧は"});
    for (CaseLoad load : kAllCaseLoads)
      w.push_back({"a case's switch",
                   [i, load](const CDocument& d) {
                     return i < d.nCase() && d.pCase(i) ? static_cast<double>(CaseSwitchOf(
                                                              std::as_const(*d.pCase(i)), load))
                                                        : -1.0;
                   },
                   nullptr});
  }
  return w;
}

using Choice = test::DialogChoice;

// The large-block guideline's lock: block masonry by the trial wedge, each
// said with the wall type and the formula it replaced.
void ExpectLockSaid(const CDocument& read, const Choice& c, const std::string& text,
                    std::map<std::string, int>& said) {
  if (!IniDataLocksFor(c.guide).forceBlockWedge) return;
  if (read.Wall() != c.wall) {
    EXPECT_NE(text.find("「擁壁の種類」の「" + WallTypeName(read.Wall()) + "」を「" +
                        WallTypeName(c.wall) + "」にしました。"),
              std::string::npos)
        << text;
    ++said["the wall type the lock took"];
  }
  if (read.EpMethod() == EarthPressureMethod::kCoulomb) {
    EXPECT_NE(text.find("「土圧公式」の「クーロン公式」を「試行くさび法」にしました。"),
              std::string::npos)
        << text;
    ++said["the formula the lock took"];
  }
}

TEST(IniDataSweep, EverySettingThatGivesWayIsSaid) {
  const std::vector<Watched> watched = WatchedItems();
  // Each pair with either formula where the guideline leaves it open (the
  // large-block guideline shows the trial wedge chosen).
  const std::vector<Choice> choices = test::DialogChoices(true);
  ASSERT_EQ(choices.size(), 17u + 16u);
  std::mt19937 rng(106);
  std::map<std::string, int> said, unsaid, byDesign;
  int runs = 0, messages = 0;
  for (int k = 0; k < 300; ++k) {
    CDocument wall;
    ASSERT_TRUE(DataFileReadFrom(wall, std::string(NORVA_SOURCE_DIR) + "/examples/" +
                                           pipeline::kSampleDesigns[k % 8] + ".nrv"));
    pipeline::RandomizeDesign(wall, rng, NORVA_SOURCE_DIR);
    // The random walls keep a horizontal or sloped back surface and each
    // case's earth pressure as its seismic switch: some take an arbitrary
    // surface (the trial wedge's alone) and a free earth pressure (the
    // residential guideline's alone) so that the dialog meets those too.
    if (rng() % 4 == 0) {
      wall.SetBackfill(BackfillSurface::kArbitrary);
      wall.SetnUraNini(2);
      wall.SetUraNiniX(0, 1.5);
      wall.SetUraNiniY(0, 1);
      wall.SetUraNiniX(1, 4);
      wall.SetUraNiniY(1, 1.5);
    }
    if (rng() % 4 == 0)
      for (int i = 0; i < wall.nCase(); ++i)
        if (wall.pCase(i)) wall.pCase(i)->Doat = wall.pCase(i)->nQuake == 1 ? 0 : 1;
    // Half keep the factors of another guideline or typed apart from any.
    if (rng() % 2 == 0) {
      constexpr double kFs[] = {1.0, 1.2, 1.25, 1.5};
      for (int i = 0; i < wall.nCase(); ++i) {
        wall.pCase(i)->FsTentou = kFs[rng() % 4];
        wall.pCase(i)->FsKatsudou = kFs[rng() % 4];
      }
    }
    // As a file holds it, opened.
    CDocument read;
    ASSERT_TRUE(DataFileReadBytes(read, DocumentFileBytes(wall)));
    for (const Choice& c : choices) {
      CDocument d;
      ASSERT_TRUE(DataFileReadBytes(d, DocumentFileBytes(read)));
      const std::vector<std::string> told = test::AcceptIniData(d, c);
      ++runs;
      messages += !told.empty();
      std::string text;
      for (const std::string& t : told) text += t + "\n";
      for (const Watched& w : watched) {
        const double before = w.of(read), after = w.of(d);
        if (before == after || (IsNullValue(before) && IsNullValue(after))) continue;
        // A case's standard the design does not check by (no row of the
        // loads screen's table shows it) changes without a word.
        const bool unchecked =
            w.said && w.label.rfind("荷重ケース", 0) == 0 && !test::NamedInWords(d, w.said, true);
        if (!w.said) {
          ++byDesign[w.name];
        } else if (unchecked) {
          ++byDesign[std::string(w.name) + " (the design does not check by it)"];
        } else if (IsNullValue(before)) {
          ++byDesign[std::string(w.name) + " (blank)"];
        } else if (w.number ? test::SaidFromTo(told, w.label, w.said, before, after)
                            : text.find(w.said) != std::string::npos) {
          ++said[w.name];
        } else {
          ++unsaid[w.name];
          ADD_FAILURE() << w.name << " " << before << " -> " << after << " unsaid, wall " << k
                        << " to guideline " << Code(c.guide) << ", wall type " << Code(c.wall)
                        << "\n"
                        << text;
        }
      }
      ExpectLockSaid(read, c, text, said);
      // Accepted, the document stands: the reader would find nothing to say.
      EXPECT_TRUE(SettleSettings(d).empty());
    }
  }
  std::cout << runs << " dialog runs (300 random walls x 17 guideline and wall-type pairs, "
            << "each with either formula the guideline leaves open: " << choices.size() << "), "
            << messages << " with a message\n";
  for (const auto& [name, n] : said) std::cout << "  said: " << name << " " << n << "\n";
  for (const auto& [name, n] : unsaid) std::cout << "  unsaid: " << name << " " << n << "\n";
  for (const auto& [name, n] : byDesign)
    std::cout << "  without a word by design: " << name << " " << n << "\n";
  EXPECT_TRUE(unsaid.empty());
}

}  // namespace
}  // namespace norva
