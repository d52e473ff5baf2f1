// The stability chapter driver: which sections it writes for a wall part, in
// which order, for which cases. Every slot records its call; the built-in
// water sections are recognised by their headings.
#include "report/driver/prn_antei.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "document/document.h"
#include "document/document_file.h"
#include "document/load_case.h"
#include "report/driver/prn_file.h"
#include "report/driver/report_writers.h"
#include "report/report_test_support.h"
#include "report/water/water_writers.h"

namespace norva {
namespace {

// Trace keeps only lines that begin with "@" and drops that first character, so each recorded call
// must come out of this line as "@" followed by the call text.
void Rec(PrnFile& f, const std::string& call) { f.Line("@@", {"@", call}); }
std::string N(int v) { return std::to_string(v); }

// A per-case group writer: "name(i,flag)", then marks its heading written.
template <typename... Extra>
auto Group(const char* name) {
  // The flag is always the last extra argument, and an optional middle argument names the part.
  // For example, Group<int16_t, int16_t&>("NiniLoad") called with i = 1, part 0 and flag 1 records
  // "NiniLoad(1,p0,f1)".
  return [name](PrnFile& f, const CDocument&, int32_t i, Extra... extra) {
    // std::tie makes a tuple of references, so this is the caller's int16_t. Setting it to 1 below
    // reaches the driver's flag. That is why the first case of a group records f0 and every later
    // case records f1.
    int16_t& flag = std::get<sizeof...(Extra) - 1>(std::tie(extra...));
    std::string args = N(i);
    if constexpr (sizeof...(Extra) == 2) {
      const auto& part = std::get<0>(std::tie(extra...));
      // The part comes either as a ChapterInput (ForceSum), read through .part, or as a plain
      // int16_t (NiniLoad, ForceSumSiryokusen). After decay both are matched by their bare type.
      if constexpr (std::is_same_v<std::decay_t<decltype(part)>, ChapterInput>) {
        args += ",p" + N(part.part);
      } else {
        args += ",p" + N(part);
      }
    }
    Rec(f, std::string(name) + "(" + args + ",f" + N(flag) + ")");
    flag = 1;
  };
}

// Each test rebuilds the global writer table from empty. Every slot in it records its call, except
// the water writers, which are the built-in ones. Trace recognises those by the headings they
// print.
void RegisterRecorders() {
  ReportWriters& w = PrnWriters();
  w = ReportWriters{};
  RegisterWaterWriters();
  auto part = [](const char* name) {
    return [name](PrnFile& f, const CDocument&, const std::string&, int16_t p) {
      Rec(f, std::string(name) + "(p" + N(p) + ")");
    };
  };
  auto method = [](const char* name) {
    return [name](PrnFile& f, const CDocument&, const std::string&) { Rec(f, name); };
  };
  auto doc = [](const char* name) {
    return [name](PrnFile& f, const CDocument&) { Rec(f, name); };
  };
  auto perCase = [](const char* name) {
    return [name](PrnFile& f, const CDocument&, int32_t i) {
      Rec(f, std::string(name) + "(" + N(i) + ")");
    };
  };
  w.PrnKutai = [](PrnFile& f, const CDocument&, const ChapterInput& in) {
    Rec(f, "Kutai(p" + N(in.part) + ")");
  };
  w.PrnDoatsu = [](PrnFile& f, const CDocument&, const ChapterInput& in) {
    Rec(f, "Doatsu(p" + N(in.part) + ")");
  };
  // The flag is shared across cases like Group's, but the record leaves out the ChapterInput's
  // part.
  w.PrnHorzLoad = [](PrnFile& f, const CDocument&, int32_t i, const ChapterInput&, int16_t& flag) {
    Rec(f, "HorzLoad(" + N(i) + ",f" + N(flag) + ")");
    flag = 1;
  };
  w.PrnNiniLoad = Group<int16_t, int16_t&>("NiniLoad");
  w.PrnForceSumSiryokusen = Group<int16_t, int16_t&>("ForceSumSiryokusen");
  w.PrnForceSum = Group<const ChapterInput&, int16_t&>("ForceSum");
  w.PrnTentou = part("Tentou");
  w.PrnTentouCase = [](PrnFile& f, const CDocument&, int32_t i, const ChapterInput& in) {
    Rec(f, "TentouCase(" + N(i) + ",p" + N(in.part) + ")");
  };
  w.PrnAnteiListUpper = doc("AnteiListUpper");
  w.PrnJibanHanryoku = method("JibanHanryoku");
  w.PrnJibanHanryokuCase = [](PrnFile& f, const CDocument&, int32_t i, const ChapterInput&) {
    Rec(f, "JibanHanryokuCase(" + N(i) + ")");
  };
  w.PrnJibanHanryokuMotare = method("JibanHanryokuMotare");
  w.PrnJibanHanryokuMotareCase = perCase("JibanHanryokuMotareCase");
  w.PrnSijiQa = doc("SijiQa");
  w.PrnSijiQaCase = perCase("SijiQaCase");
  w.PrnSijiFs = doc("SijiFs");
  w.PrnSijiFsCase = perCase("SijiFsCase");
  w.PrnSlide = doc("Slide");
  w.PrnSlideCase = [](PrnFile& f, const CDocument&, int32_t i, const std::string&) {
    Rec(f, "SlideCase(" + N(i) + ")");
  };
  // The driver passes notFirst as false only to the first critical-water-level section it writes.
  // The expected traces show "first" once, then "later".
  w.PrnWlvlAuto = [](PrnFile& f, const CDocument&, int32_t i, const std::string&, bool notFirst) {
    Rec(f, "WlvlAuto(" + N(i) + (notFirst ? ",later" : ",first") + ")");
  };
  w.PrnAnteiList = doc("AnteiList");
}

// The recorded calls, the water headings ("[水圧]", "[揚圧力]") and the case
// headings inside them ("[2]" for 荷重ケース.2), joined by blanks.
std::string Trace(const std::string& cp932) {
  std::string t;
  auto add = [&t](const std::string& s) { t += (t.empty() ? "" : " ") + s; };
  for (const std::string& l : test::Lines(cp932)) {
    // Checked first, so a recorded call is never also read as a heading.
    if (l.rfind("@", 0) == 0) {
      add(l.substr(1));
    } else if (l.find("水　圧</H") != std::string::npos) {
      add("[水圧]");
    } else if (l.find("揚圧力</H") != std::string::npos) {
      add("[揚圧力]");
    } else if (auto p = l.find("荷重ケース."); p != std::string::npos) {
      // Only one character after the prefix is kept. Case headings read "[1]", "[2]", which is
      // enough for the tests here with up to three cases.
      add("[" + l.substr(p + std::string("荷重ケース.").size(), 1) + "]");
    }
  }
  return t;
}

std::unique_ptr<CDocument> Sample(const char* name) {
  auto doc = std::make_unique<CDocument>();
  // A missing fixture fails the test, but the default document is still returned, so the chapter
  // still runs and its trace mismatch is reported too.
  EXPECT_TRUE(DataFileReadFrom(
      *doc, std::string(NORVA_SOURCE_DIR) + "/tests/fixtures/designs/" + name + ".nrv"));
  return doc;
}

// The defaults give two cases, both with water and both ticked, sliding checked, and Sisin 2. The
// expected traces in the tests below treat Sisin 2 as the road guideline.
struct Codes {
  int32_t nWater = 0;
  int16_t nWlvlAuto = 0;
  int32_t Sisin = 2;
  int16_t nQa = 0;
  int16_t ChkSlide = 1;
  int32_t nTentou = 0;
  // Per case: does it consider water, is it ticked.
  std::vector<std::pair<int16_t, int16_t>> cases{{1, 1}, {1, 1}};
};

// Every code in Codes overrides the sample's own value. The quake flag, unit weight of water and
// the first water heights are fixed, so traces differ only by what a test sets.
std::string Chapter(const char* sample, const Codes& s, int16_t part) {
  std::unique_ptr<CDocument> doc = Sample(sample);
  doc->nWater = s.nWater;
  doc->nWlvlAuto = s.nWlvlAuto;
  doc->Sisin = s.Sisin;
  doc->nQa = s.nQa;
  doc->ChkSlide = s.ChkSlide;
  doc->nTentou = s.nTentou;
  doc->bQuake = 0;
  doc->Gamw = 9.8;
  doc->SetWatFH(0, 1.0);
  doc->SetWatBH(0, 2.0);
  // SetnCase must come before the loop, which reaches each case through pCase.
  doc->SetnCase(static_cast<int16_t>(s.cases.size()));
  test::TempFolder work;
  ChapterInput in = ChapterReportInput(*doc, work.path(), part);
  for (size_t i = 0; i < s.cases.size(); ++i) {
    doc->pCase(static_cast<int>(i))->CaseName = "C" + N(static_cast<int>(i));
    doc->pCase(static_cast<int>(i))->nWater = s.cases[i].first;
    // Only ticked cases go into in.cases. An unticked case keeps its water flag in the document,
    // which the critical-water-level section still reads (see
    // UntickedWaterCaseKeepsItsCriticalWaterLevelSection).
    if (s.cases[i].second != 0) in.cases.push_back(static_cast<int32_t>(i));
  }
  return Trace(test::Markup([&](PrnFile& f) { PrnAntei(f, *doc, in); }));
}

class PrnAnteiTest : public ::testing::Test {
 protected:
  void SetUp() override { RegisterRecorders(); }
  // PrnWriters is global. Emptying it here keeps the recorders out of any later test in the same
  // binary.
  void TearDown() override { PrnWriters() = ReportWriters{}; }
};

// The upper part (p0) of a mixed wall takes line-of-thrust sums in place of ForceSum. It has no
// bearing, sliding or critical-water-level sections, and it ends with AnteiListUpper.
TEST_F(PrnAnteiTest, MixedWallUpperPartEndsWithTheOverturningSummary) {
  Codes s;
  s.nWater = 2;
  s.nWlvlAuto = 1;
  EXPECT_EQ(Chapter("mixed", s, 0),
            "Kutai(p0) Doatsu(p0) [水圧] [1] [2] HorzLoad(0,f0) HorzLoad(1,f1) "
            "NiniLoad(0,p0,f0) NiniLoad(1,p0,f1) ForceSumSiryokusen(0,p0,f0) "
            "ForceSumSiryokusen(1,p0,f1) Tentou(p0) TentouCase(0,p0) TentouCase(1,p0) "
            "AnteiListUpper");
}

// The lower part has no HorzLoad. With nWater 2 it gets an uplift section after the water
// pressure, and each water case gets a critical-water-level section.
TEST_F(PrnAnteiTest, MixedWallLowerPartHasUpliftBearingAndSliding) {
  Codes s;
  s.nWater = 2;
  s.nWlvlAuto = 1;
  EXPECT_EQ(Chapter("mixed", s, 1),
            "Kutai(p1) Doatsu(p1) [水圧] [1] [2] [揚圧力] [1] [2] "
            "NiniLoad(0,p1,f0) NiniLoad(1,p1,f1) ForceSum(0,p1,f0) ForceSum(1,p1,f1) "
            "Tentou(p1) TentouCase(0,p1) TentouCase(1,p1) SijiQa SijiQaCase(0) SijiQaCase(1) "
            "Slide SlideCase(0) SlideCase(1) WlvlAuto(0,first) WlvlAuto(1,later) AnteiList");
  // The line of thrust held (a choice the mixed wall is not offered): the
  // lower wall has no masonry of its own, and no line-of-thrust sums.
  s.nWater = 0;
  s.nTentou = 3;
  EXPECT_EQ(Chapter("mixed", s, 1),
            "Kutai(p1) Doatsu(p1) NiniLoad(0,p1,f0) NiniLoad(1,p1,f1) ForceSum(0,p1,f0) "
            "ForceSum(1,p1,f1) Tentou(p1) TentouCase(0,p1) TentouCase(1,p1) SijiQa SijiQaCase(0) "
            "SijiQaCase(1) Slide SlideCase(0) SlideCase(1) AnteiList");
  // A block wall checked by its line of thrust: those sums come first.
  EXPECT_NE(Chapter("block_masonry", s, 0)
                .find("ForceSumSiryokusen(0,p0,f0) ForceSumSiryokusen(1,p0,f1) ForceSum(0,p0,f0)"),
            std::string::npos);
}

// Bearing follows the wall type, the guideline (Sisin) and nQa. For example, Sisin 3 with nQa 0 on
// the gravity sample adds the SijiFs sections after JibanHanryoku. The rest of the chapter stays
// the same.
TEST_F(PrnAnteiTest, BearingSectionsByWallTypeGuidelineAndEnteredCapacity) {
  struct Row {
    const char* name;
    const char* sample;
    int32_t Sisin;
    int16_t nQa;
    const char* bearing;
  };
  const Row rows[] = {
      {"large-block guideline, computed capacity", "gravity", 3, 0,
       "JibanHanryoku JibanHanryokuCase(0) JibanHanryokuCase(1) SijiFs SijiFsCase(0) "
       "SijiFsCase(1)"},
      {"leaning wall, road guideline, entered capacity", "leaning", 2, 1,
       "JibanHanryokuMotare JibanHanryokuMotareCase(0) JibanHanryokuMotareCase(1)"},
      {"leaning wall, road guideline", "leaning", 2, 0, "SijiQa SijiQaCase(0) SijiQaCase(1)"},
      {"entered capacity, any other wall", "gravity", 3, 1,
       "JibanHanryoku JibanHanryokuCase(0) JibanHanryokuCase(1)"},
      {"road guideline", "gravity", 2, 0, "SijiQa SijiQaCase(0) SijiQaCase(1)"},
      {"residential land", "block_masonry", 4, 0,
       "JibanHanryoku JibanHanryokuCase(0) JibanHanryokuCase(1)"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    Codes s;
    s.Sisin = r.Sisin;
    s.nQa = r.nQa;
    EXPECT_EQ(Chapter(r.sample, s, 0),
              std::string("Kutai(p0) Doatsu(p0) HorzLoad(0,f0) HorzLoad(1,f1) NiniLoad(0,p0,f0) "
                          "NiniLoad(1,p0,f1) ForceSum(0,p0,f0) ForceSum(1,p0,f1) Tentou(p0) "
                          "TentouCase(0,p0) TentouCase(1,p0) ") +
                  r.bearing + " Slide SlideCase(0) SlideCase(1) AnteiList");
  }
}

// ChkSlide 0 drops the critical-water-level sections as well as sliding, even with nWlvlAuto set.
TEST_F(PrnAnteiTest, NoSlidingCheckNoSlidingAndNoCriticalWaterLevel) {
  Codes s;
  s.nWater = 1;
  s.nWlvlAuto = 1;
  s.ChkSlide = 0;
  EXPECT_EQ(Chapter("gravity", s, 0),
            "Kutai(p0) Doatsu(p0) [水圧] [1] [2] HorzLoad(0,f0) HorzLoad(1,f1) "
            "NiniLoad(0,p0,f0) NiniLoad(1,p0,f1) ForceSum(0,p0,f0) ForceSum(1,p0,f1) Tentou(p0) "
            "TentouCase(0,p0) TentouCase(1,p0) SijiQa SijiQaCase(0) SijiQaCase(1) AnteiList");
}

// Only the ticked water case (index 1, heading "[2]") prints under the water pressure. Both water
// cases keep WlvlAuto, including the unticked index 0, and the f0 flag starts at the first ticked
// case.
TEST_F(PrnAnteiTest, UntickedWaterCaseKeepsItsCriticalWaterLevelSection) {
  Codes s;
  s.nWater = 1;
  s.nWlvlAuto = 1;
  // Case 1 water, not ticked; case 2 water, ticked; case 3 dry, ticked.
  s.cases = {{1, 0}, {1, 1}, {0, 1}};
  EXPECT_EQ(Chapter("gravity", s, 0),
            "Kutai(p0) Doatsu(p0) [水圧] [2] HorzLoad(1,f0) HorzLoad(2,f1) NiniLoad(1,p0,f0) "
            "NiniLoad(2,p0,f1) ForceSum(1,p0,f0) ForceSum(2,p0,f1) Tentou(p0) TentouCase(1,p0) "
            "TentouCase(2,p0) SijiQa SijiQaCase(1) SijiQaCase(2) Slide SlideCase(1) "
            "SlideCase(2) WlvlAuto(0,first) WlvlAuto(1,later) AnteiList");
}

// With no case ticked, only the sections that take no case index are written. The water headings
// are kept, but they have no case headings under them.
TEST_F(PrnAnteiTest, NoTickedCaseWritesTheMethodSectionsOnly) {
  Codes s;
  s.nWater = 2;
  s.cases = {{1, 0}, {1, 0}};
  EXPECT_EQ(Chapter("gravity", s, 0),
            "Kutai(p0) Doatsu(p0) [水圧] [揚圧力] Tentou(p0) SijiQa Slide AnteiList");
  // Water in the document but in no case: no water-pressure section at all.
  s.cases = {{0, 1}, {0, 1}};
  // rfind(..., 0) == 0 tests a prefix. With nWater 2 the uplift section remains even though no
  // case considers water.
  EXPECT_EQ(Chapter("gravity", s, 0).rfind("Kutai(p0) Doatsu(p0) [揚圧力] HorzLoad", 0), 0u);
}

// With every slot empty, including the water writers, nothing is written. So the driver adds no
// text of its own around an empty slot.
TEST_F(PrnAnteiTest, EmptySlotsWriteNothing) {
  PrnWriters() = ReportWriters{};
  Codes s;
  EXPECT_EQ(Chapter("gravity", s, 0), "");
}

}  // namespace
}  // namespace norva
