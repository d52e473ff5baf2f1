// A design saved after its calculation opens as it was saved: read again and
// calculated, it gives the same file line by line and the same results
// number by number (every number of every case's stability results; for the
// samples and the saved designs also the whole printed report). Every sample,
// the designs of tests/fixtures/saved, and random walls of every sample's
// type with the stability conditions chosen as the screen offers them.
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <filesystem>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "calc/stability/finite_results.h"
#include "document/ant_res.h"
#include "document/coded_fields.h"
#include "document/document.h"
#include "document/document_file.h"
#include "document/nulls.h"
#include "document/section_values.h"
#include "file_bytes.h"
#include "fuzz/document_pipeline.h"
#include "report/report_test_support.h"
#include "screens/rules/conditions/conditions_rules.h"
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

void ExpectSameDesignAndResults(const RoundTrip& trip) {
  ExpectSameItems("line", Lines(DocumentFileBytes(trip.saved)),
                  Lines(DocumentFileBytes(trip.opened)), SameText, LineNumber);
  ExpectSameItems(
      "result", ResultNumbers(trip.saved), ResultNumbers(trip.opened),
      [](const auto& a, const auto& b) {
        return a.first == b.first &&
               std::bit_cast<std::uint64_t>(a.second) == std::bit_cast<std::uint64_t>(b.second);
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
  if (AnteiFormState(d, d.nQa == 1).thrustOption)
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

}  // namespace
}  // namespace norva
