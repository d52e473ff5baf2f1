// What one guideline alone reads: the joint Δt of large blocks and δ1 of the
// road earthworks' cut wedge. The settings rule keeps each under the other
// guidelines (a guideline's round trip gives it back), which is sound only
// while nothing reads it there: on every sample, under every guideline that
// takes its wall type, another value changes neither the calculation nor a
// line of the whole report; under the guideline that reads it, it does.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "document/data_state.h"
#include "document/document.h"
#include "document/document_file.h"
#include "document/setting_rules.h"
#include "fuzz/document_pipeline.h"
#include "report/report_test_support.h"
#include "temp_folder.h"
#include "text/cp932.h"

namespace norva {
namespace {

bool Refused(const CDocument& d) {
  for (int s = 0; s < 4; ++s)
    if (!InputProblems(d, s).empty()) return true;
  return false;
}

// The first line where two reports differ ("" where they do not).
std::string FirstDifference(const std::string& a, const std::string& b) {
  std::size_t at = 0;
  while (at < a.size() && at < b.size() && a[at] == b[at]) ++at;
  if (at == a.size() && at == b.size()) return "";
  const std::size_t start = a.rfind('\n', at) == std::string::npos ? 0 : a.rfind('\n', at) + 1;
  auto line = [start](const std::string& s) {
    return s.substr(start, s.find('\n', start) - start);
  };
  return Cp932ToUtf8(line(a)) + " | " + Cp932ToUtf8(line(b));
}

// The whole report of d, calculated.
std::string Printed(CDocument& d, const test::TempFolder& folder) {
  EXPECT_EQ(pipeline::Calculate(d), "");
  const pipeline::PrintedReport r = pipeline::PrintReport(d, test::ShippedFolder(), folder.path());
  EXPECT_EQ(r.stopped, "");
  return r.markup;
}

struct Input {
  const char* name;
  std::function<void(CDocument&, double)> set;
  double a, b;                                     // two values a user may enter
  std::function<bool(Guideline)> reads;            // the guideline that reads it
  std::function<void(CDocument&)> make = nullptr;  // what the wall needs for it to matter
};

TEST(GuidelineOnlyInputs, NothingReadsThemUnderAnotherGuideline) {
  test::TempFolder folder("guideline_only", test::MemoryFolder());
  CDocument cutFace;
  ASSERT_TRUE(DataFileReadFrom(
      cutFace, std::string(NORVA_SOURCE_DIR) + "/examples/gravity_cut_shear_key.nrv"));
  const Input inputs[] = {
      {"joint Δt", [](CDocument& d, double v) { d.BlkT2 = v; }, 0.02, 0.1,
       [](Guideline g) { return LargeBlockMasonry(g); }},
      {"δ1", [](CDocument& d, double v) { d.KiriDlt = v; }, 0, 20,
       [](Guideline g) { return RoadCutWedge(g); },
       // A cut face the wedges take, where the sample has none: the cut
       // sample's, a metre further back.
       [&cutFace](CDocument& d) {
         d.Doatsu = Code(EarthPressureMethod::kTrialWedge);
         if (d.Back() == BackGround::kCut) return;
         d.SetBack(BackGround::kCut);
         d.KiriD = cutFace.KiriD + 1;
         d.KiriN = cutFace.KiriN;
         d.Deltd = cutFace.Deltd;
         d.Cd = cutFace.Cd;
       }},
  };
  for (const Input& in : inputs) {
    int unread = 0, read = 0;
    for (const char* sample : pipeline::kSampleDesigns) {
      for (Guideline g : kAllGuidelines) {
        SCOPED_TRACE(std::string(in.name) + ", " + sample + " under guideline " +
                     std::to_string(Code(g)));
        // Each made afresh from its file: a copy leaves out what a
        // copy-and-create must not carry (the key's bars among them).
        auto make = [&](CDocument& d, double v) {
          if (!DataFileReadFrom(d, std::string(NORVA_SOURCE_DIR) + "/examples/" + sample + ".nrv"))
            return false;
          d.Sisin = Code(g);
          if (in.make) in.make(d);
          in.set(d, v);
          SettleSettings(d);
          return true;
        };
        CDocument a, b;
        ASSERT_TRUE(make(a, in.a));
        if (!WallAllowedUnder(a.Wall(), g) || Refused(a)) continue;
        ASSERT_TRUE(make(b, in.b));
        const std::string printedA = Printed(a, folder), printedB = Printed(b, folder);
        if (in.reads(g)) {
          ++read;
          EXPECT_NE(FirstDifference(printedA, printedB), "");
        } else {
          ++unread;
          EXPECT_EQ(FirstDifference(printedA, printedB), "");
        }
      }
    }
    SCOPED_TRACE(in.name);
    EXPECT_GE(unread, 8);
    EXPECT_GE(read, 1);
  }
}

}  // namespace
}  // namespace norva
