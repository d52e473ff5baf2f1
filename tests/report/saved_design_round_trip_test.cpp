// A design saved after its calculation opens as it was saved: read again and
// calculated, it gives the same file line by line and the same results
// number by number (every number of every case's stability results; for the
// samples and the saved designs also the whole printed report). Every sample,
// the designs of tests/fixtures/saved, random walls of every sample's type
// with the stability conditions chosen as the screen offers them, and every
// way a screen or the initial-conditions dialog sets one of the settings that
// must stand together, from every state of those settings.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <random>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "calc/stability/finite_results.h"
#include "document/ant_res.h"
#include "document/coded_fields.h"
#include "document/data_state.h"
#include "document/document.h"
#include "document/document_file.h"
#include "document/input_ranges.h"
#include "document/nulls.h"
#include "document/ref_ini_data.h"
#include "document/section_values.h"
#include "document/setting_rules.h"
#include "file_bytes.h"
#include "fuzz/document_pipeline.h"
#include "report/report_test_support.h"
#include "screens/rules/conditions/conditions_rules.h"
#include "screens/rules/section/kutai_rules.h"
#include "temp_folder.h"
#include "text/cp932.h"

namespace norva {
namespace {

namespace fs = std::filesystem;

std::vector<std::string> Lines(const std::string& cp932) {
  std::vector<std::string> out;
  std::size_t start = 0;
  while (start < cp932.size()) {
    std::size_t end = cp932.find("\r\n", start);
    if (end == std::string::npos) end = cp932.size();
    out.push_back(Cp932ToUtf8(cp932.substr(start, end - start)));
    start = end + 2;
  }
  return out;
}

using Numbers = std::vector<std::pair<std::string, double>>;

// Every number of every case's stability results, both parts, named.
Numbers ResultNumbers(const CDocument& d) {
  Numbers out;
  for (int part = 0; part < 2; ++part) {
    for (int c = 0; c < d.nCase(); ++c) {
      const std::shared_ptr<CAntRes> r = d.AntRes(part, c);
      if (!r) continue;
      CAntRes copy = *r;
      const std::string head =
          "part " + std::to_string(part) + " case " + std::to_string(c + 1) + " ";
      ForEachResultNumber(copy, [&](double& v, const ResultNumberName& n) {
        out.emplace_back(head + n.Text(), v);
      });
    }
  }
  return out;
}

// At most five differences, each named.
template <class T, class Same, class Name>
void ExpectSameItems(const char* what, const std::vector<T>& saved, const std::vector<T>& opened,
                     Same same, Name name) {
  EXPECT_EQ(saved.size(), opened.size()) << what;
  int told = 0;
  for (std::size_t i = 0; i < std::min(saved.size(), opened.size()) && told < 5; ++i) {
    if (same(saved[i], opened[i])) continue;
    ADD_FAILURE() << what << " " << name(i, saved[i]) << ": saved "
                  << testing::PrintToString(saved[i]) << ", opened "
                  << testing::PrintToString(opened[i]);
    ++told;
  }
}

bool SameText(const std::string& a, const std::string& b) { return a == b; }
std::string LineNumber(std::size_t i, const std::string&) { return std::to_string(i + 1); }

// A design as it was computed and saved, and the same file opened again.
struct RoundTrip {
  CDocument saved;
  CDocument opened;
  std::vector<std::string> toldOnOpening;
};

// Calculates trip.saved, saves it, opens the file as a user does and
// calculates that; both keep their results.
void SaveAndOpen(RoundTrip& trip, const test::TempFolder& folder) {
  EXPECT_EQ(pipeline::Calculate(trip.saved), "");
  const std::string path = folder / "saved.nrv";
  ASSERT_TRUE(DataFileWrite(trip.saved, path));
  trip.saved.FileName = path;  // as a save under a new name leaves it
  {
    test::RecordingSink sink;
    trip.opened.FileName = path;
    ASSERT_TRUE(DataFileRead(trip.opened));
    trip.toldOnOpening = sink.shown;
  }
  EXPECT_EQ(pipeline::Calculate(trip.opened), "");
}

bool SameBits(double a, double b) {
  return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
}

void ExpectSameDesignAndResults(const RoundTrip& trip) {
  ExpectSameItems("line", Lines(DocumentFileBytes(trip.saved)),
                  Lines(DocumentFileBytes(trip.opened)), SameText, LineNumber);
  // Every box's value to the bit, also where its 15 digits in the file agree.
  std::vector<double> saved, opened;
  for (const InputRange& row : InputRanges()) {
    saved.push_back(row.get(trip.saved));
    opened.push_back(row.get(trip.opened));
  }
  ExpectSameItems("input", saved, opened, SameBits, [](std::size_t i, double) {
    const InputRange& row = InputRanges()[i];
    return std::string(row.box) + "(" + std::to_string(row.index) + ") " + row.name;
  });
  ExpectSameItems(
      "result", ResultNumbers(trip.saved), ResultNumbers(trip.opened),
      [](const auto& a, const auto& b) {
        return a.first == b.first && SameBits(a.second, b.second);
      },
      [](std::size_t, const auto& item) { return item.first; });
}

// The stability-conditions screen's choices, drawn among what it offers and
// made by its own click rules: an overturning check the wall has, the
// sliding check or not, and the bearing capacity entered (qa 300 where none
// is) or worked from the ground.
void DrawScreenChoices(CDocument& d, std::mt19937& rng) {
  auto pick = [&rng](int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng); };
  std::vector<OverturningCheck> offered{OverturningCheck::kEccentricity,
                                        OverturningCheck::kSafetyFactor};
  if (AnteiFormState(d, d.nQa == 1).thrustLineOption)
    offered.push_back(OverturningCheck::kLineOfThrust);
  AnteiTentouClick(d, offered[static_cast<std::size_t>(pick(static_cast<int>(offered.size())))]);
  if (AnteiFormState(d, d.nQa == 1).slideOff) AnteiSlideClick(d, pick(2));
  d.SetBearing(pick(2) == 0 ? BearingInput::kAllowableEntered : BearingInput::kFromGround);
  if (d.Bearing() == BearingInput::kAllowableEntered && IsNullValue(d.Qa)) d.Qa = 300;
}

std::vector<fs::path> Designs(const std::string& folder) {
  std::vector<fs::path> out;
  for (const auto& e : fs::directory_iterator(std::string(NORVA_SOURCE_DIR) + "/" + folder))
    if (e.path().extension() == ".nrv") out.push_back(e.path());
  std::sort(out.begin(), out.end());
  return out;
}

TEST(SavedDesign, EverySampleAndSavedDesignOpensAsItWasPrinted) {
  test::TempFolder folder("round_trip");
  std::vector<fs::path> designs = Designs("examples");
  for (const fs::path& p : Designs("tests/fixtures/saved")) designs.push_back(p);
  ASSERT_GE(designs.size(), 9u);
  for (const fs::path& path : designs) {
    SCOPED_TRACE(path.filename().string());
    RoundTrip trip;
    {
      test::RecordingSink sink;
      trip.saved.FileName = path.string();
      ASSERT_TRUE(DataFileRead(trip.saved));
      EXPECT_TRUE(sink.shown.empty()) << sink.shown.front();
    }
    // Opened, it holds what its file holds; only the flags of the results,
    // which are never stored, read as not calculated (lines 6 and 7).
    std::vector<std::string> file = Lines(test::ReadBytes(path));
    std::vector<std::string> read = Lines(DocumentFileBytes(trip.saved));
    ASSERT_GT(file.size(), 7u);
    ASSERT_GT(read.size(), 7u);
    for (std::vector<std::string>* lines : {&file, &read}) (*lines)[5] = (*lines)[6] = "";
    ExpectSameItems("file line", file, read, SameText, LineNumber);
    SaveAndOpen(trip, folder);
    EXPECT_TRUE(trip.toldOnOpening.empty()) << trip.toldOnOpening.front();
    ExpectSameDesignAndResults(trip);
    // The report prints the member checks too.
    const pipeline::Findings printed = pipeline::RunDocument(trip.saved, test::ShippedFolder());
    const pipeline::Findings reprinted = pipeline::RunDocument(trip.opened, test::ShippedFolder());
    ExpectSameItems("report line", Lines(printed.markup), Lines(reprinted.markup), SameText,
                    LineNumber);
  }
}

TEST(SavedDesign, RandomWallsOpenAsTheyWereSaved) {
  test::TempFolder folder("round_trip", test::MemoryFolder());
  std::mt19937 rng(95);
  int walls = 0, calculated = 0, entered = 0, notSliding = 0;
  for (const fs::path& sample : Designs("examples")) {
    for (int k = 0; k < 40; ++k) {
      SCOPED_TRACE(sample.filename().string() + " wall " + std::to_string(k));
      RoundTrip trip;
      trip.saved.FileName = sample.string();
      ASSERT_TRUE(DataFileRead(trip.saved));
      pipeline::RandomizeWall(trip.saved, rng);
      DeriveSectionValues(trip.saved);  // as the section screen derives them from the parts
      DrawScreenChoices(trip.saved, rng);
      entered += trip.saved.Bearing() == BearingInput::kAllowableEntered;
      notSliding += trip.saved.ChkSlide == 0;
      SaveAndOpen(trip, folder);
      ExpectSameDesignAndResults(trip);
      ++walls;
      calculated += trip.saved.AntRes(0, 0) && trip.saved.AntRes(0, 0)->Breadth > 0;
    }
  }
  // The walls are calculated and take both bearing inputs and both sliding
  // choices (no sliding check only with the line of thrust, which only the
  // block walls offer).
  EXPECT_GE(walls, 300);
  EXPECT_GT(calculated, 250);
  EXPECT_GT(entered, 100);
  EXPECT_GT(notSliding, 5);
}

// ---- Every way to a setting, from every state ------------------------------------

// One state of the settings that must stand together (setting_rules.h).
struct SettingState {
  OverturningCheck tentou;
  int16_t slide;    // ChkSlide
  int16_t passive;  // nJyudo
  WaterEffect water;
  int16_t search;  // nWlvlAuto
  int32_t key;     // Tokki
};

void Put(CDocument& d, const SettingState& s) {
  d.SetOverturning(s.tentou);
  d.ChkSlide = s.slide;
  d.nJyudo = s.passive;
  d.nWater = Code(s.water);
  d.nWlvlAuto = s.search;
  d.Tokki = s.key;
}

std::string Named(const SettingState& s) {
  return "nTentou " + std::to_string(Code(s.tentou)) + ", ChkSlide " + std::to_string(s.slide) +
         ", nJyudo " + std::to_string(s.passive) + ", nWater " + std::to_string(Code(s.water)) +
         ", nWlvlAuto " + std::to_string(s.search) + ", Tokki " + std::to_string(s.key);
}

// Every state of the table that stands on the wall as it is: the states the
// screens can make on it.
std::vector<SettingState> StandingStates(const CDocument& wall) {
  std::vector<SettingState> out;
  for (OverturningCheck t : {OverturningCheck::kEccentricity, OverturningCheck::kSafetyFactor,
                             OverturningCheck::kLineOfThrust})
    for (int16_t slide : {0, 1})
      for (int16_t passive : {0, 1})
        for (WaterEffect water : {WaterEffect::kIgnored, WaterEffect::kUplift})
          for (int16_t search : {0, 1})
            for (int32_t key : {0, 1}) {
              const SettingState s{t, slide, passive, water, search, key};
              CDocument d;
              d.SetWallType(wall.Wall());
              d.Sisin = wall.Sisin;
              Put(d, s);
              if (SettleSettings(d).empty()) out.push_back(s);
            }
  return out;
}

// A way to set one of the settings: a choice on a screen, which the screen
// offers only where its option is enabled, or the initial-conditions dialog
// accepted with another guideline or wall type. False when not offered.
struct SettingPath {
  std::string name;
  std::function<bool(CDocument&)> take;
};

// The dialog as its OK button and the shell apply it: the guideline's
// defaults (ApplyIniData), then the four conditions (ApplyIniConditions).
bool AcceptIniData(CDocument& d, Guideline g, WallKind w) {
  if (!WallAllowedUnder(w, g) || (g == d.Guide() && w == d.Wall())) return false;
  IniDataFields fields{d.Title, d.Sisin, d.WallType(), d.Doatsu};
  const int32_t formula =
      IniDataLocksFor(g).forceBlockWedge ? Code(EarthPressureMethod::kTrialWedge) : d.Doatsu;
  ApplyIniData(d, fields, {d.Title, Code(g), Code(w), formula});
  ApplyIniConditions(d, fields);
  return true;
}

std::vector<SettingPath> SettingPaths() {
  std::vector<SettingPath> out;
  for (Guideline g : kAllGuidelines)
    for (WallKind w : kAllWallKinds)
      out.push_back({"初期条件 " + std::to_string(Code(g)) + "/" + std::to_string(Code(w)),
                     [g, w](CDocument& d) { return AcceptIniData(d, g, w); }});
  for (OverturningCheck t : {OverturningCheck::kEccentricity, OverturningCheck::kSafetyFactor,
                             OverturningCheck::kLineOfThrust})
    out.push_back({std::string("optTentou ") + OverturningOptionCaption(t), [t](CDocument& d) {
                     const AnteiState s = AnteiFormState(d, d.nQa == 1);
                     if (t == OverturningCheck::kLineOfThrust && !s.thrustLineOption) return false;
                     AnteiTentouClick(d, t);
                     return true;
                   }});
  for (int slide : {0, 1})
    out.push_back({"optSlide " + std::to_string(slide), [slide](CDocument& d) {
                     const AnteiState s = AnteiFormState(d, d.nQa == 1);
                     if (slide == 0 && !s.slideOff) return false;
                     AnteiSlideClick(d, slide);
                     return true;
                   }});
  for (bool on : {false, true})
    out.push_back({std::string("chkPp ") + (on ? "on" : "off"), [on](CDocument& d) {
                     if (!AnteiFormState(d, d.nQa == 1).passiveCheck) return false;
                     ChoosePassive(d, on);
                     return true;
                   }});
  for (int16_t on : {0, 1})
    out.push_back({"chkSuiiAuto " + std::to_string(on), [on](CDocument& d) {
                     if (!KutaiFormState(d).suiiAuto) return false;
                     ChooseWaterSearch(d, on);
                     return true;
                   }});
  for (WaterEffect water : {WaterEffect::kIgnored, WaterEffect::kBuoyancy, WaterEffect::kUplift})
    out.push_back({"optWater " + std::to_string(Code(water)), [water](CDocument& d) {
                     d.nWater = Code(water);
                     SettleSettings(d);  // as the screen's choice does
                     return true;
                   }});
  for (int32_t key : {0, 1})
    out.push_back({"optTokki " + std::to_string(key), [key](CDocument& d) {
                     if (!MayHaveShearKey(d.Wall()) || !KutaiFormState(d).tokkiFrames) return false;
                     d.Tokki = key;
                     SettleSettings(d);
                     return true;
                   }});
  return out;
}

// The dimensions of every wall type, so that a new wall type is a wall: each
// type's own members from its sample, where the wall has none.
void GiveEveryTypeItsDimensions(CDocument& d) {
  auto sample = [](const char* name) {
    auto s = std::make_unique<CDocument>();
    EXPECT_TRUE(DataFileReadFrom(*s, std::string(NORVA_SOURCE_DIR) + "/examples/" + name));
    return s;
  };
  if (IsNullValue(d.GrwB)) {
    const auto gravity = sample("gravity.nrv");
    const CDocument& g = *gravity;
    d.GrwB = g.GrwB;
    d.GrwB1 = g.GrwB1;
    d.GrwB2 = g.GrwB2;
  }
  if (IsNullValue(d.BlkT)) {
    const auto block = sample("block_masonry.nrv");
    const CDocument& b = *block;
    d.BlkT = b.BlkT;
    d.BlkDeltT1 = b.BlkDeltT1;
    d.BlkDeltT2 = b.BlkDeltT2;
    d.BlkN = b.BlkN;
    d.BlkB = b.BlkB;
    d.BlkB1 = b.BlkB1;
    d.BlkH1 = b.BlkH1;
    d.BlkH2 = b.BlkH2;
    d.nBlkFound = b.nBlkFound;
  }
  const auto leaning = sample("leaning.nrv");
  const CDocument& l = *leaning;
  if (IsNullValue(d.MtwH1)) {
    for (double CDocument::*m :
         {&CDocument::MtwH1, &CDocument::MtwH2, &CDocument::MtwH3, &CDocument::MtwB1,
          &CDocument::MtwB2, &CDocument::MtwB3, &CDocument::MtwB4, &CDocument::MtwN1})
      d.*m = l.*m;
  }
  const auto mixed = sample("mixed.nrv");
  const CDocument& m = *mixed;
  if (IsNullValue(d.MxwH1)) {
    d.MxwH1 = m.MxwH1;
    d.MxwH2 = m.MxwH2;
    d.MxwH3 = m.MxwH3;
    d.GrwB3 = m.GrwB3;
  }
}

// Every way to a setting, from every state of the settings on a wall, saved
// and opened again: the reader finds nothing to change and says nothing of
// it, and the file and the results are the same. The block wall with water
// whose level is searched, under the residential guideline, is the wall the
// dialog once left with the line of thrust and the search together (accepted
// with road earthworks, the reader then took eccentricity: ΣV 12.04 became
// 11.12 kN/m); the gravity wall with its level searched becomes that block
// wall by the dialog.
TEST(SavedDesign, EveryWayToASettingFromEveryStateOpensAsItWasSaved) {
  test::TempFolder folder("setting_paths", test::MemoryFolder());
  const char* const walls[] = {"tests/fixtures/saved/ini_thrust_autolevel.nrv",
                               "examples/gravity_canal_water_level.nrv"};
  const std::vector<SettingPath> paths = SettingPaths();
  std::set<std::string> tried;
  int taken = 0, calculated = 0, dialog = 0;
  for (const char* file : walls) {
    CDocument base;
    ASSERT_TRUE(DataFileReadFrom(base, std::string(NORVA_SOURCE_DIR) + "/" + file));
    GiveEveryTypeItsDimensions(base);
    const std::string baseBytes = DocumentFileBytes(base);
    std::vector<SettingState> states = StandingStates(base);
    ASSERT_GE(states.size(), 8u);
    // The state the file holds first.
    states.insert(states.begin(), {base.Overturning(), base.ChkSlide, base.nJyudo, base.Water(),
                                   base.nWlvlAuto, base.Tokki});
    for (const SettingState& state : states) {
      for (const SettingPath& path : paths) {
        SCOPED_TRACE(std::string(file) + ", " + Named(state) + ", " + path.name);
        RoundTrip trip;
        ASSERT_TRUE(DataFileReadBytes(trip.saved, baseBytes));
        Put(trip.saved, state);
        if (!path.take(trip.saved)) continue;
        ++taken;
        // The flags of the screens as the program keeps them after a change.
        for (int screen = 0; screen < 4; ++screen) DataState(trip.saved, screen);
        // The settings stand: a look at a screen changes none of them.
        EXPECT_TRUE(SettleSettings(trip.saved).empty());
        if (!tried.insert(DocumentFileBytes(trip.saved)).second) continue;
        dialog += path.name.rfind("初期条件", 0) == 0;
        SaveAndOpen(trip, folder);
        EXPECT_TRUE(trip.toldOnOpening.empty()) << trip.toldOnOpening.front();
        ExpectSameDesignAndResults(trip);
        ++calculated;
      }
    }
  }
  // 1,488 ways taken, 433 designs apart, 352 of them by the dialog.
  EXPECT_GT(taken, 1000);
  EXPECT_GT(calculated, 300);
  EXPECT_GT(dialog, 200);
}

// A mixed wall of 3.46 + 3.73 m changed to a gravity wall in 初期条件: its
// height, now typed, is 7.19 m as its file holds it, and its front slope the
// gravity wall's from it, 0.86 / 7.19 = 0.119610570236439; saved and opened,
// it calculates the same to the bit, and saved again gives the same file.
TEST(SavedDesign, AMixedWallTakenToGravityKeepsTheHeightItsFileHolds) {
  test::TempFolder folder("mixed_to_gravity");
  RoundTrip trip;
  ASSERT_TRUE(DataFileReadFrom(
      trip.saved,
      std::string(NORVA_SOURCE_DIR) + "/tests/fixtures/inputs/mixed_to_gravity_height.nrv"));
  ASSERT_EQ(trip.saved.Wall(), WallKind::kMixed);
  ASSERT_EQ(trip.saved.MxwH1, 3.46);
  ASSERT_EQ(trip.saved.MxwH2, 3.73);
  ASSERT_TRUE(AcceptIniData(trip.saved, trip.saved.Guide(), WallKind::kGravity));
  EXPECT_EQ(trip.saved.WallH, 7.19);
  ASSERT_EQ(trip.saved.GrwB1, 0.86);
  ASSERT_EQ(trip.saved.GrwH1, 0);
  EXPECT_EQ(trip.saved.GrwN, 0.119610570236439);
  SaveAndOpen(trip, folder);
  EXPECT_TRUE(trip.toldOnOpening.empty()) << trip.toldOnOpening.front();
  ExpectSameDesignAndResults(trip);
  EXPECT_EQ(trip.opened.GrwN, 0.119610570236439);
}

// The initial-conditions dialog takes a random wall to each other wall type
// under its guideline and to each other guideline; what it derives (the
// height a mixed or leaning wall summed, now typed; the allowable stresses of
// a design strength) is what the file holds, so the wall calculated before a
// save and after opening it gives the same bits, and a second save the same
// bytes.
TEST(SavedDesign, EachWallTypeAndGuidelineTheDialogGivesOpensAsItWasCalculated) {
  test::TempFolder folder("dialog_paths", test::MemoryFolder());
  std::mt19937 rng(12);
  int walls = 0, taken = 0, calculated = 0;
  for (const fs::path& sample : Designs("examples")) {
    for (int k = 0; k < 38; ++k) {
      CDocument wall;
      ASSERT_TRUE(DataFileReadFrom(wall, sample.string()));
      GiveEveryTypeItsDimensions(wall);
      pipeline::RandomizeWall(wall, rng);
      DeriveSectionValues(wall);
      wall.SgmCk = std::round(std::uniform_real_distribution<double>(15, 30)(rng) * 100) / 100;
      ++walls;
      std::vector<std::pair<Guideline, WallKind>> changes;
      for (WallKind w : kAllWallKinds) changes.emplace_back(wall.Guide(), w);
      for (Guideline g : kAllGuidelines) changes.emplace_back(g, wall.Wall());
      changes.emplace_back(Guideline::kLargeBlock, WallKind::kBlockMasonry);
      for (const auto& [g, w] : changes) {
        SCOPED_TRACE(sample.filename().string() + " wall " + std::to_string(k) + ", 初期条件 " +
                     std::to_string(Code(g)) + "/" + std::to_string(Code(w)));
        RoundTrip trip;
        trip.saved.Copy(wall);
        if (!AcceptIniData(trip.saved, g, w)) continue;
        ++taken;
        for (int screen = 0; screen < 4; ++screen) DataState(trip.saved, screen);
        SaveAndOpen(trip, folder);
        ExpectSameDesignAndResults(trip);
        calculated += trip.saved.AntRes(0, 0) && trip.saved.AntRes(0, 0)->Breadth > 0;
      }
    }
  }
  EXPECT_GE(walls, 300);
  EXPECT_GT(taken, 1500);
  EXPECT_GT(calculated, 1000);
}

}  // namespace
}  // namespace norva
