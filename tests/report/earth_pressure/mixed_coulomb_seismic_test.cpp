// The upper wall of a mixed wall by the Coulomb formula in a seismic case, as
// the whole report prints it: its coefficient takes the seismic angle, and the
// line of thrust, which takes that earth pressure, follows.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "document/document.h"
#include "document/document_file.h"
#include "fuzz/document_pipeline.h"
#include "report/report_test_support.h"

namespace norva {
namespace {

bool Has(const std::vector<std::string>& lines, const std::string& line) {
  return std::find(lines.begin(), lines.end(), line) != lines.end();
}

bool AnyEndsWith(const std::vector<std::string>& lines, const std::string& tail) {
  return std::any_of(lines.begin(), lines.end(), [&](const std::string& l) {
    return l.size() >= tail.size() && l.compare(l.size() - tail.size(), tail.size(), tail) == 0;
  });
}

// mixed_upper_coulomb_seismic.nrv, case 2 (kH 0.2): φ 39°, δ 13°, α −11.657°
// (the upper wall's back face P10-P9, H 2.921), θ = atan 0.2 = 11.31°, i 0:
//   A  = sqrt(sin 52° sin 27.69° / (cos 12.653° cos 11.657°)) = 0.6190
//   KA = cos²(39° + 11.657° − 11.31°) / (cos 11.31° cos² 11.657° cos 12.653°
//        (1 + A)²) = 0.2486 (0.1431 without θ)
//   PA = 18.6 × 2.921² × 0.2486 / 2 = 19.72 (11.35 without θ)
// As printed, ½ × 13.51 × 2.921 = 19.7314 is 1.1 units off 19.72: H' takes
// a decimal, ½ × 13.51 × 2.9207 = 19.7293, and K_A of its kind with it, in
// its own line too, which the angles of two decimals give: cos²39.35°/(cos
// 11.31° cos² 11.66° cos 12.65° × 1.6190²) = 0.248593 (0.24860, printed
// 0.2486: the added decimal a 0).
// The line of thrust of that case, from the printed numbers: its earth
// pressure's overturning moment is PA·YP = 19.72 × 0.974 = 19.20 (11.05
// before), so ΣMo = 10.93 + 19.20 = 30.13 and with ΣMr 29.02, ΣV 40.41
//   d  = (29.02 − 30.13) / 40.41 = −0.0275
//   Xh = H cot θ0 + b cosec θ0 / 2 − d
//      = 2.921 × 0.30001 + 0.458 × 1.04403 / 2 + 0.0275 = 1.143
//   X' = 2.921 × 0.30001 + 0.458 × 1.04403 / 6 = 0.956 < Xh: OUT (Xh 0.941
//   and OK before).
TEST(MixedCoulombReport, UpperWallsSeismicCoefficientTakesTheSeismicAngle) {
  CDocument doc;
  ASSERT_TRUE(DataFileReadFrom(doc, std::string(NORVA_SOURCE_DIR) +
                                        "/tests/fixtures/inputs/mixed_upper_coulomb_seismic.nrv"));
  pipeline::PlainTexts(doc);
  const pipeline::Findings f = pipeline::RunDocument(doc, test::ShippedFolder());
  EXPECT_TRUE(f.problems.empty()) << f.problems.front();
  const std::vector<std::string> lines = test::Lines(f.markup);
  EXPECT_TRUE(Has(lines,
                  "　　  <math>=<box>cos^2^(39.00 + 11.66-11.31)<over>cos11.31×cos^2^-11.66×cos(-"
                  "11.66+13.00+11.31)×(1+ 0.6190)^2^</box>=0.2486</math>"));
  EXPECT_TRUE(Has(lines, "　　<math>P_AH_=P_A_=19.72 (kN/m)</math>"));
  EXPECT_FALSE(AnyEndsWith(lines, "=0.1431</math>"));
  EXPECT_TRUE(Has(lines, "　　X'= 0.956 ＜ X<sub>h</sub>= 1.143　　→　OUT"));
}

}  // namespace
}  // namespace norva
