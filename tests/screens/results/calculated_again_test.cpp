// A design calculated, edited on the screens and calculated again holds what
// the same design saved and opened again holds once calculated: every value
// of every record the calculation stores (each case's stability records of
// both wall parts with their wedges and trial files, the stem's sections,
// the toe slab, the key, the water-level search; result_image.h), and the
// same report to the byte. Each run of a case starts the records it writes
// as a document just opened holds them, so a value the second run does not
// reach keeps nothing of the first run's: walls the seismic row of the loads
// screen was clicked on, a table of edits that leave a value unreached,
// random walls of every guideline with the guideline, the seismic box or a
// row of a case changed, and random walls with a dimension of the section
// screen and a row of a case changed.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>
#include <iostream>
#include <memory>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include "document/ant_res.h"
#include "document/coded_fields.h"
#include "document/data_state.h"
#include "document/document.h"
#include "document/document_file.h"
#include "document/load_case.h"
#include "document/member_res.h"
#include "document/ref_ini_data.h"
#include "document/setting_rules.h"
#include "document/wall_rules.h"
#include "fuzz/document_pipeline.h"
#include "result_image.h"
#include "screens/conditions/conditions_test_support.h"
#include "screens/rules/conditions/conditions_rules.h"
#include "screens/rules/loads/case_rules.h"
#include "screens/rules/loads/loads_rules.h"
#include "screens/rules/section/kutai_fields.h"
#include "screens/rules/section/kutai_rules.h"
#include "temp_folder.h"
#include "text/cp932.h"

namespace norva {
namespace {

// What a calculation leaves: the stored values and the whole report.
struct Calculated {
  bool complete = false;  // every input screen passes its checks
  std::string failed;     // why the calculation stopped, if it did
  std::vector<std::string> image;
  std::string markup;
};

// The input checks as the screens leave them, then the calculation as the
// calculate command and the report take it (the water level search and the
// cases, then the member checks), and the report of every chapter and case
// printed into folder.
Calculated Calculate(CDocument& d, const test::TempFolder& folder) {
  Calculated c;
  c.complete = true;
  for (int i = 0; i < 4; ++i) c.complete = DataState(d, i) != 0 && c.complete;
  c.failed = pipeline::Calculate(d);
  c.image = test::ResultImageOf(d);
  const pipeline::PrintedReport r =
      pipeline::PrintReport(d, std::string(NORVA_SOURCE_DIR) + "/resources", folder.path());
  c.markup = r.stopped + "\n" + r.markup;
  return c;
}

// The design saved and opened again as the program opens a file.
std::unique_ptr<CDocument> Reopened(const CDocument& d, const test::TempFolder& folder) {
  const std::string path = folder / "wall.nrv";
  {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << DocumentFileBytes(d);
  }
  auto opened = std::make_unique<CDocument>();
  opened->FileName = path;
  test::AnswerSink sink(MsgAnswer::Ok);
  const test::SinkScope scope(&sink);
  EXPECT_TRUE(DataFileRead(*opened));
  return opened;
}

// The line where two reports first differ ("" where they do not).
std::string FirstMarkupDifference(const std::string& a, const std::string& b) {
  size_t at = 0;
  while (at < a.size() && at < b.size() && a[at] == b[at]) ++at;
  if (at == a.size() && at == b.size()) return "";
  const size_t from = a.rfind('\n', at) == std::string::npos ? 0 : a.rfind('\n', at) + 1;
  auto line = [from](const std::string& s) { return s.substr(from, s.find('\n', from) - from); };
  return line(a) + " | " + line(b);
}

struct Comparison {
  bool sameInputs = true, sameResults = true, sameReport = true;
  Calculated fresh;
};

// d, edited since its last calculation, calculated again against the same
// design saved, opened and calculated.
Comparison CalculateAgainAsReopened(CDocument& d, const test::TempFolder& folder) {
  Comparison out;
  const std::unique_ptr<CDocument> opened = Reopened(d, folder);
  out.sameInputs = CalculationInputBytes(*opened) == CalculationInputBytes(d);
  const Calculated again = Calculate(d, folder);
  out.fresh = Calculate(*opened, folder);
  EXPECT_EQ(again.complete, out.fresh.complete);
  EXPECT_EQ(again.failed, out.fresh.failed);
  out.sameResults = again.image == out.fresh.image;
  out.sameReport = again.markup == out.fresh.markup;
  EXPECT_TRUE(out.sameInputs);
  EXPECT_EQ(test::FirstImageDifference(again.image, out.fresh.image), "");
  EXPECT_EQ(FirstMarkupDifference(again.markup, out.fresh.markup), "");
  return out;
}

// The loads screen's 「地震の影響」 row of every case clicked, as the screen
// writes it back.
void ClickEverySeismicRow(CDocument& d) {
  for (int32_t i = 0; i < d.nCase(); ++i) {
    const CaseTableLayout layout = MakeCaseTableLayout(d);
    const bool ticked = d.pCase(i)->nQuake == 1;
    WriteBackCaseCell(d, layout, i, *d.pCase(i), kRowQuake, !ticked, "");
  }
}

// Walls of random draws whose seismic rows, clicked and calculated again,
// kept values of the run before (the stem's face reaction printed, a section
// of horizontal loads in place of the sums): each case's row clicked, then
// clicked back, each time calculated again as the design reopened is.
TEST(CalculatedAgain, SeismicRowsClickedAsReopened) {
  const test::TempFolder folder("calculated_again", test::MemoryFolder());
  for (const char* name : {"seismic_rows_clicked_d0044.nrv", "seismic_rows_clicked_d0604.nrv",
                           "seismic_rows_clicked_d0804.nrv", "seismic_rows_clicked_d1172.nrv",
                           "seismic_rows_clicked_d1412.nrv"}) {
    SCOPED_TRACE(name);
    CDocument d;
    test::ReadSample(d, name);
    Calculate(d, folder);
    for (const char* round : {"clicked", "clicked back"}) {
      SCOPED_TRACE(round);
      ClickEverySeismicRow(d);
      CalculateAgainAsReopened(d, folder);
    }
  }
}

// 設計初期条件 accepted with guideline g, the wall type kept, as its OK
// button and the shell apply it.
void AcceptGuideline(CDocument& d, Guideline g) {
  IniDataFields fields{d.Title, d.Sisin, d.WallType(), d.Doatsu};
  const int32_t formula =
      IniDataLocksFor(g).forceBlockWedge ? Code(EarthPressureMethod::kTrialWedge) : d.Doatsu;
  ApplyIniData(d, fields, {d.Title, Code(g), d.WallType(), formula});
  ApplyIniConditions(d, fields);
}

// The value `field` of the image (its line's name), "" where it has none.
std::string ValueOf(const std::vector<std::string>& image, const std::string& field) {
  for (const std::string& line : image)
    if (line.rfind(field + "=", 0) == 0) return line;
  return "";
}

// Edits after which a value the first run stored is not reached: the
// first run, the edit, the second run, compared with the design reopened;
// `field`, the value the first run stored that the second does not reach
// (it differs from the reopened design's).
struct UnreachedEdit {
  const char* name;
  const char* sample;  // in examples/
  std::function<void(CDocument&)> before, edit;
  const char* field;
};

TEST(CalculatedAgain, ValuesTheSecondRunDoesNotReachAreAsReopened) {
  const test::TempFolder folder("calculated_again", test::MemoryFolder());
  const UnreachedEdit edits[] = {
      // The large-block guideline works the bearing by its own factor: the
      // allowable bearing capacity Qa of road earthworks is no longer formed.
      {"road earthworks to large blocks: Qa", "large_block.nrv",
       [](CDocument& d) { AcceptGuideline(d, Guideline::kRoadEarthworks); },
       [](CDocument& d) { AcceptGuideline(d, Guideline::kLargeBlock); }, "case1.part0.Qa"},
      // Outside the large-block guideline the stem takes no face reaction.
      {"large blocks to road earthworks: the stem's Qtz", "large_block.nrv", nullptr,
       [](CDocument& d) { AcceptGuideline(d, Guideline::kRoadEarthworks); },
       "case1.part0.section0.Qtz"},
      // The water behind the leaning wall raised from 3.0 m to its crest,
      // 3.5 m: the resultant leaves the base (e = 1.25 m > B/2 = 0.90 m), and
      // the toe slab has no ground reaction FotQ.
      {"the water behind raised: the toe slab's FotQ", "leaning.nrv",
       [](CDocument& d) {
         d.nWater = Code(WaterEffect::kBuoyancy);
         d.SetWatFH(0, 0);
         d.SetWatBH(0, 3.0);
         WriteBackCaseCell(d, MakeCaseTableLayout(d), 0, *d.pCase(0), kRowWater, true, "");
         SettleSettings(d);
       },
       [](CDocument& d) { d.SetWatBH(0, 3.5); }, "case1.toe.FotQ"},
      // The water the search was made for no longer considered: no search
      // records.
      {"the water no longer considered: the search's records", "leaning.nrv",
       [](CDocument& d) {
         d.nWater = Code(WaterEffect::kBuoyancy);
         d.nWlvlAuto = 1;
         WriteBackCaseCell(d, MakeCaseTableLayout(d), 0, *d.pCase(0), kRowWater, true, "");
         SettleSettings(d);
       },
       [](CDocument& d) {
         d.nWater = Code(WaterEffect::kIgnored);
         SettleSettings(d);
       },
       "nWlvlCase"},
  };
  for (const UnreachedEdit& e : edits) {
    SCOPED_TRACE(e.name);
    CDocument d;
    ASSERT_TRUE(DataFileReadFrom(d, std::string(NORVA_SOURCE_DIR) + "/examples/" + e.sample));
    if (e.before) e.before(d);
    const Calculated first = Calculate(d, folder);
    ASSERT_TRUE(first.complete);
    e.edit(d);
    const Comparison c = CalculateAgainAsReopened(d, folder);
    EXPECT_TRUE(c.fresh.complete);
    // The first run's value is one the second must not keep.
    EXPECT_NE(ValueOf(first.image, e.field), ValueOf(c.fresh.image, e.field));
    EXPECT_NE(ValueOf(c.fresh.image, e.field), "");
  }
}

// One edit a user makes between two calculations.
enum class EditKind { kGuideline, kSeismicBox, kCaseRow };

// Another guideline the wall's type is allowed under, drawn.
void ChangeGuideline(CDocument& d, std::mt19937& own) {
  std::vector<Guideline> others;
  for (Guideline g : kAllGuidelines)
    if (g != d.Guide() && WallAllowedUnder(d.Wall(), g)) others.push_back(g);
  if (others.empty()) return;
  AcceptGuideline(d, others[own() % others.size()]);
}

// A row of a drawn case clicked on the loads screen (ticked where it was
// not, unticked where it was), of the rows the design offers.
void ClickCaseRow(CDocument& d, std::mt19937& own) {
  if (d.nCase() < 1) return;
  const auto i = static_cast<int32_t>(own() % static_cast<unsigned>(d.nCase()));
  const FrontSoil soil = FrontSoilActs(d);
  std::vector<int> rows;
  for (int row = kRowQuake; row <= kRowWind; ++row)
    if (row != kRowDoat && CaseRowConsidered(d, soil, row)) rows.push_back(row);
  if (rows.empty()) return;
  const int row = rows[own() % rows.size()];
  const CaseTableLayout layout = MakeCaseTableLayout(d);
  const std::vector<CaseCell> cells = SetCaseColumn(d, soil, layout, i + 1, *d.pCase(i));
  WriteBackCaseCell(d, layout, i, *d.pCase(i), row, !cells[static_cast<size_t>(row)].checked, "");
}

void Edit(CDocument& d, EditKind kind, std::mt19937& own) {
  switch (kind) {
    case EditKind::kGuideline:
      ChangeGuideline(d, own);
      break;
    case EditKind::kSeismicBox:
      ChooseQuake(d, d.bQuake == 0);
      break;
    case EditKind::kCaseRow:
      ClickCaseRow(d, own);
      break;
  }
}

// Draw k of the sweeps' random walls (from the k % 8-th sample), opened from
// its file into d and calculated. False where its wall type is refused or,
// counted in notRun, its inputs stop the calculation.
bool CalculatedRandomWall(CDocument& d, int k, std::mt19937& rng, const test::TempFolder& folder,
                          int& notRun) {
  CDocument wall;
  EXPECT_TRUE(DataFileReadFrom(wall, std::string(NORVA_SOURCE_DIR) + "/examples/" +
                                         pipeline::kSampleDesigns[k % 8] + ".nrv"));
  pipeline::RandomizeDesign(wall, rng, NORVA_SOURCE_DIR);
  if (!DataFileReadBytes(d, DocumentFileBytes(wall)) || WallTypeRefused(d)) return false;
  if (Calculate(d, folder).complete) return true;
  ++notRun;
  return false;
}

// Random walls of every guideline (the sweeps' draws, each opened from its
// file), calculated, edited (the guideline changed in 設計初期条件, the
// seismic box of the basic-data screen clicked, a row of a case clicked on
// the loads screen, in turn) and calculated again: each holds what the
// design reopened and calculated holds, and prints the same report.
TEST(CalculatedAgain, RandomWallsEditedAsReopened) {
  const test::TempFolder folder("calculated_again", test::MemoryFolder());
  std::mt19937 rng(2611), own(26);
  int walls = 0, notRun = 0, guides[6] = {}, kinds[3] = {}, resultsApart = 0, reportsApart = 0;
  for (int k = 0; walls < 600; ++k) {
    CDocument d;
    SCOPED_TRACE("draw " + std::to_string(k));
    if (!CalculatedRandomWall(d, k, rng, folder, notRun)) continue;
    ++walls;
    ++guides[d.Sisin];
    const auto kind = static_cast<EditKind>(k % 3);
    ++kinds[k % 3];
    Edit(d, kind, own);
    const Comparison c = CalculateAgainAsReopened(d, folder);
    resultsApart += !c.sameResults;
    reportsApart += !c.sameReport;
  }
  std::cout << walls << " random walls calculated (farm roads " << guides[0] << ", road earthworks "
            << guides[2] << ", large blocks " << guides[3] << ", residential land " << guides[4]
            << ", canals " << guides[5] << "; " << notRun
            << " more drawn whose inputs stop the calculation), edited (guideline " << kinds[0]
            << ", seismic box " << kinds[1] << ", a case's row " << kinds[2]
            << ") and calculated again: " << resultsApart
            << " hold results apart from the design reopened and calculated, " << reportsApart
            << " print a report apart\n";
  for (int g : {0, 2, 3, 4, 5}) EXPECT_GT(guides[g], 40) << g;
  EXPECT_EQ(resultsApart, 0);
  EXPECT_EQ(reportsApart, 0);
}

// The box of the section screen named `name` with that Index, left with the
// number v as the screen leaves it: written, its rule followed (a back
// footing height above the front one is refused, as the screen refuses it),
// the settings settled. False when the box refused v.
bool LeaveBox(CDocument& d, const KutaiField& f, double v) {
  if (f.after == KutaiAfter::kBlkH2 && BlkH2Refused(v, d.BlkH1)) return false;
  f.set(d, v);
  DeriveAfterBox(d, f);
  SettleSettings(d);
  return true;
}

const KutaiField& BoxOf(const char* name, int index) {
  for (const KutaiField& f : KutaiFields())
    if (f.index == index && std::strcmp(f.name, name) == 0) return f;
  throw std::logic_error(std::string("no box ") + name);
}

// The mixed wall below, as its user edited it: the lower wall's front width
// Ｂ1 0.49 → 0.41, case 1's 「地震の影響」 ticked.
constexpr const char* kMixedWall = "mixed_thrust_line_pressure_not_found_w01125.nrv";
void EditTheMixedWall(CDocument& d) {
  LeaveBox(d, BoxOf("imnCongouSize", 7), 0.41);
  WriteBackCaseCell(d, MakeCaseTableLayout(d), 0, *d.pCase(0), kRowQuake, true, "");
}

// The block of the body's line-of-thrust table in a report (CP932), from its
// heading to the block's end ("" where it has none).
std::string BodyThrustTable(const std::string& markup) {
  const size_t at = markup.find(Utf8ToCp932("く体の重量及び重心位置(示力線計算用)"));
  if (at == std::string::npos) return "";
  return markup.substr(at, markup.find("</PROTECT>", at) - at);
}

// A mixed wall whose upper wall is checked by the line of thrust: calculated,
// then its lower wall's front width Ｂ1 0.49 → 0.41 and case 1's 「地震の影響」
// ticked. The upper wall's earth pressure then has no value in either case,
// so the run reaches no line of thrust and works no body polygon: the first
// run's table 「く体の重量及び重心位置(示力線計算用)」 (Vc 1.7216 m³) must not
// print beside the second run's results.
TEST(CalculatedAgain, LineOfThrustBodyOfADimensionEditAsReopened) {
  const test::TempFolder folder("calculated_again", test::MemoryFolder());
  CDocument d;
  test::ReadSample(d, kMixedWall);
  const Calculated first = Calculate(d, folder);
  ASSERT_TRUE(first.complete);
  ASSERT_NE(BodyThrustTable(first.markup).find("<TABLE"), std::string::npos);
  ASSERT_EQ(d.GrwB1, 0.49);
  ASSERT_EQ(d.pCase(0)->nQuake, 0);
  EditTheMixedWall(d);
  const Comparison c = CalculateAgainAsReopened(d, folder);
  const std::string block = BodyThrustTable(c.fresh.markup);
  EXPECT_EQ(block.find("<TABLE"), std::string::npos);
  // Nor a figure of a polygon it has not: the heading says why.
  EXPECT_EQ(block.find("<IMG"), std::string::npos) << Cp932ToUtf8(block);
  EXPECT_NE(block.find(Utf8ToCp932(
                "示力線を求めた荷重ケースがないため、示力線計算用のく体の重量は計算していない。")),
            std::string::npos)
      << Cp932ToUtf8(block);
}

// A box of the wall's own page of the section screen the user can type in.
std::vector<const KutaiField*> ShapeBoxes(const CDocument& d) {
  const KutaiEnabling on = KutaiFormState(d);
  std::vector<const KutaiField*> boxes;
  for (const KutaiField& f : KutaiFields()) {
    if (f.page != d.WallType() || f.set == nullptr || f.after == KutaiAfter::kLength) continue;
    const std::string name = f.name;
    if (name == "imnKeisya" && !on.keisyaBoxes) continue;
    if (name == "imnTokkiSize" && !on.tokkiBoxes) continue;
    if (name == "imnBlockSize" && (f.index == 2 || f.index == 3) && !on.blkDeltT) continue;
    if (name == "imnBlockSize" && f.index == 5 && !on.blkT2) continue;
    if (name == "imnFoundSize" && (f.index == 3 ? !on.foundBack : !on.found)) continue;
    boxes.push_back(&f);
  }
  return boxes;
}

// A drawn box of the wall's page typed over: its value up or down by as much
// as a fifth (a box at 0 takes up to 0.5), within its range, typed with the
// decimals its mask shows.
void ChangeDimension(CDocument& d, std::mt19937& own) {
  const std::vector<const KutaiField*> boxes = ShapeBoxes(d);
  if (boxes.empty()) return;
  const KutaiField& f = *boxes[own() % boxes.size()];
  const double was = f.get(d);
  const double drawn = was > 0 ? was * std::uniform_real_distribution<double>(0.8, 1.2)(own)
                               : std::uniform_real_distribution<double>(0, 0.5)(own);
  const char* point = std::strchr(f.mask, '.');
  const int decimals = point ? static_cast<int>(std::strlen(point + 1)) : 0;
  char typed[64];
  std::snprintf(typed, sizeof typed, "%.*f", decimals, std::clamp(drawn, f.lo, f.hi));
  LeaveBox(d, f, std::strtod(typed, nullptr));
}

// The mixed wall above as its user edited it, then random walls of every
// wall type (the sweeps' draws, each opened from its file; NORVA_AGAIN_RANDOM
// of them, 300 by default), calculated, a dimension of the section screen
// typed over and a row of a case clicked on the loads screen, and calculated
// again: each holds what the design reopened and calculated holds, and
// prints the same report.
TEST(CalculatedAgain, WallsWithADimensionEditedAsReopened) {
  const test::TempFolder folder("calculated_again", test::MemoryFolder());
  int apart[2] = {};  // results, reports
  auto compare = [&](CDocument& d) {
    const Comparison c = CalculateAgainAsReopened(d, folder);
    apart[0] += !c.sameResults;
    apart[1] += !c.sameReport;
  };
  {
    SCOPED_TRACE(kMixedWall);
    CDocument d;
    test::ReadSample(d, kMixedWall);
    Calculate(d, folder);
    EditTheMixedWall(d);
    compare(d);
  }
  const char* asked = std::getenv("NORVA_AGAIN_RANDOM");
  const int wanted = asked ? std::atoi(asked) : 300;
  std::mt19937 rng(4417), own(44);
  int walls = 0, notRun = 0, types[4] = {};
  for (int k = 0; walls < wanted; ++k) {
    CDocument d;
    SCOPED_TRACE("draw " + std::to_string(k));
    if (!CalculatedRandomWall(d, k, rng, folder, notRun)) continue;
    ++walls;
    ++types[d.WallType()];
    ChangeDimension(d, own);
    ClickCaseRow(d, own);
    compare(d);
  }
  std::cout << "the mixed wall and " << walls << " random walls calculated (block " << types[0]
            << ", gravity " << types[1] << ", leaning " << types[2] << ", mixed " << types[3]
            << "; " << notRun
            << " more drawn whose inputs stop the calculation), a dimension and a case's row "
               "changed and calculated again: "
            << apart[0] << " hold results apart from the design reopened and calculated, "
            << apart[1] << " print a report apart\n";
  for (int t : types) EXPECT_GT(t, wanted / 12);
  EXPECT_EQ(apart[0], 0);
  EXPECT_EQ(apart[1], 0);
}

}  // namespace
}  // namespace norva
