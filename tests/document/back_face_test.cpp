// The back faces the earth pressure pushes on and the bound of their angle.
#include "document/back_face.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>

#include "document/document.h"
#include "document/document_file.h"
#include "document/outline.h"
#include "document/services.h"

namespace norva {
namespace {

std::string Fixture(const std::string& dir, const std::string& name) {
  return std::string(NORVA_SOURCE_DIR) + "/" + dir + "/" + name;
}

class QuietSink : public IMessageSink {
 public:
  MsgAnswer Show(const std::string&, const std::string&, MsgIcon, MsgButtons) override {
    return MsgAnswer::Ok;
  }
};

// α of a face in radians, positive with its top towards the front: a face
// rising 4 over 1 makes atan(1/4) = 0.24497866312686414 rad (14.036243°) with
// the vertical, 1 : 1 makes π/4. A face without height has none; one whose
// top lies below its foot has the angle of the same line taken upwards.
TEST(FaceAlpha, SignUnitAndAFaceWithoutHeight) {
  struct Row {
    const char* name;
    DPoint foot, top;
    double alpha;
  } rows[] = {
      {"over the heel", {2, 0}, {1, 4}, 0.24497866312686414},
      {"leaning back", {2, 0}, {3, 4}, -0.24497866312686414},
      {"1 : 1 over the heel", {5, 1}, {3, 3}, 0.7853981633974483},
      {"upright", {2, 0}, {2, 7}, 0},
      {"top below the foot", {2, 4}, {1, 0}, -0.24497866312686414},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    const std::optional<double> a = FaceAlpha(r.foot, r.top);
    ASSERT_TRUE(a.has_value());
    EXPECT_NEAR(*a, r.alpha, 1e-15);
  }
  EXPECT_FALSE(FaceAlpha({2, 4}, {3, 4}).has_value());
  EXPECT_FALSE(FaceAlpha({2, 4}, {2, 4}).has_value());
}

// A slope within 0.00001° of φ is φ: 1 : 1.73205080756887 is 30° to the
// digits typed (30.000000000000046 as computed), and Coulomb keeps δ there.
TEST(BackFace, ASlopeEqualToPhiToTheDigitsTypedIsNotBeyondIt) {
  struct Row {
    const char* name;
    double beta;
    bool beyond;
  } rows[] = {
      {"1 : 1.73205080756887", 30.000000000000046, false},
      {"5e-6 above", 30.000005, false},
      {"1e-4 above", 30.0001, true},
      {"1 : 1.5", 33.69, true},
      {"below", 29.9, false},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    EXPECT_EQ(CoulombSlopeBeyondPhi(30, r.beta), r.beyond);
  }
}

// The mixed sample (H1 2.0, H2 1.5, H3 0.2, B 2.0, B1 0.3, B2 1.0, B3 0.1,
// t 0.35, ⊿t1 0.2, ⊿t2 0.3, N1 0.4) by the trial wedge:
// - lower face from P4 (2.0, 0) to P3 (1.3, 1.3): α2 = atan(0.7 / 1.3) =
//   28.30°, a trial wedge in either method;
// - upper face from P10 to P9: β = atan(0.2 / 0.9) = 12.5288°, atan 0.4 =
//   21.8014°, dD = 0.65 / cos(9.2726°) = 0.658606, P10 = (0.4 + dD cos β,
//   1.5 - dD sin β) = (1.042923, 1.357128); P8 = (1.2 + 0.55 cos 21.8014°,
//   3.5 - 0.55 sin 21.8014°) = (1.710662, 3.295735); P9 on the crest along
//   P10-P8 (rise 1.938607 over 0.667739): x 1.710662 + 0.204265 / 2.903242
//   = 1.781019; α1 = atan((1.042923 - 1.781019) / 2.142872) = -19.01°, by
//   the document's method.
TEST(BackFace, AMixedWallHasTheLowerFaceOfItsWedgeAndTheUpperFace) {
  QuietSink sink;
  SetMessageSink(&sink);
  CDocument d;
  ASSERT_TRUE(DataFileReadFrom(d, Fixture("examples", "mixed.nrv")));
  SetMessageSink(nullptr);
  for (const EarthPressureMethod method :
       {EarthPressureMethod::kTrialWedge, EarthPressureMethod::kCoulomb}) {
    d.Doatsu = static_cast<int32_t>(method);
    const std::vector<BackFace> faces = BackFacesOf(d, MakeKutaiOutline(d, 0));
    ASSERT_EQ(faces.size(), 2u);
    EXPECT_EQ(faces[0].part, BackFacePart::kLower);
    EXPECT_EQ(faces[0].method, EarthPressureMethod::kTrialWedge);
    ASSERT_TRUE(faces[0].alpha);
    EXPECT_NEAR(*faces[0].alpha, std::atan(0.7 / 1.3) * 180 / M_PI, 1e-9);
    EXPECT_EQ(faces[1].part, BackFacePart::kUpper);
    EXPECT_EQ(faces[1].method, method);
    ASSERT_TRUE(faces[1].alpha);
    EXPECT_NEAR(*faces[1].alpha, std::atan(-0.738096 / 2.142872) * 180 / M_PI, 1e-4);
  }
  // A taper as high as the lower wall leaves its face no height.
  d.MxwH3 = d.MxwH2;
  EXPECT_FALSE(BackFacesOf(d, MakeKutaiOutline(d, 0))[0].alpha);
}

// The seismic state bounds a face pushed by the trial wedge as it bounds
// Coulomb's: base_slope_2900.nrv (δ 20° / 15°, kH 0.2): 90 - 15 - atan 0.2
// = 63.6901° < 90 - 20 = 70°.
TEST(BackFace, TheSeismicWedgeTakesTheSeismicAngle) {
  QuietSink sink;
  SetMessageSink(&sink);
  CDocument d;
  ASSERT_TRUE(DataFileReadFrom(d, Fixture("tests/fixtures/inputs", "base_slope_2900.nrv")));
  SetMessageSink(nullptr);
  for (const EarthPressureMethod method :
       {EarthPressureMethod::kTrialWedge, EarthPressureMethod::kCoulomb}) {
    const std::optional<BackFaceBound> b = BackFaceBoundOf(d, method);
    ASSERT_TRUE(b);
    EXPECT_EQ(b->state, 1);
    EXPECT_NEAR(b->theta, std::atan(0.2) * 180 / M_PI, 1e-12);
    EXPECT_NEAR(b->Steepest(), 63.690067526, 1e-8);
  }
}

}  // namespace
}  // namespace norva
