// A cut face that no slip plane reaches below the ground, and the reason a
// case gives when its trial wedges form none: the walls of
// tests/fixtures/not_calculated and the gravity sample, calculated as the
// program calculates them (the critical water level first).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "calc/earth_pressure/doatsu.h"
#include "calc/earth_pressure/ep_common.h"
#include "calc/run/calculation_run.h"
#include "document/ant_res.h"
#include "document/document.h"
#include "document/document_file.h"
#include "document/nulls.h"
#include "document/services.h"
#include "hand_cut_case.h"

namespace norva {
namespace {

constexpr double kD = 0.017453292519943278;

class Messages final : public IMessageSink {
 public:
  Messages() { SetMessageSink(this); }
  ~Messages() override { SetMessageSink(nullptr); }
  MsgAnswer Show(const std::string&, const std::string& text, MsgIcon, MsgButtons) override {
    shown.push_back(text);
    return MsgAnswer::Ok;
  }
  std::vector<std::string> shown;
};

std::unique_ptr<CDocument> Wall(const std::string& path) {
  auto d = std::make_unique<CDocument>();
  EXPECT_TRUE(DataFileReadFrom(*d, std::string(NORVA_SOURCE_DIR) + "/" + path + ".nrv"));
  return d;
}

std::vector<CaseFailure> Calculate(CDocument& d) { return RunCalculation(d).failures; }

// Gravity wall (heel (1.2635, 0), crest (1.74, 2.65), level ground at 2.65),
// cut face 1:1.0 with ｄ 2.80 m: its foot 2.8665 m behind the heel, its top
// at x 1.2635 + 2.8665 + 2.65 = 6.78, seen from the heel at atan(2.65 /
// 5.5165) = 25.66° < φ 25.90°. The planes that reach the cut face below the
// ground, from the horizontal up to 25.66°, form wedges whose blocks stand
// but whose largest force, on the plane to the top where the block on the
// cut face is gone, is W·sin(25.66° − 25.90°)/cos(…) < 0 (−0.589 by the hand
// wedge): they need no support. The cut face through the heel would meet
// the ground 2.65 m out, nearer than the 2.8665 m it lies at: nothing is
// carried. The backfill's wedge, by hand at ω 44° with the water at
// 2.413 m: dry 0.237 × (2.06486 + 2.26766)/2 = 0.51340 m², submerged 3.00465
// − 0.51340 = 2.49124 m², strips 5·(4.00766 − 2.91) + 5·(4.00766 − 2.99) +
// 5.5·(4.00766 − 3.37) = 14.0837: W = 19.2·0.51340 + 12.8·2.49124 + 14.0837 =
// 55.8289; α = −atan(0.4765/2.65) = −10.1935°, δ 12.95°:
// P = 55.8289·sin 18.1°/cos(18.1° + 10.1935° − 12.95°) = 17.986 kN/m (an
// independent 0.01° scan of 25.9°..79° peaks there: 43.99°, 17.986).
TEST(CutFaceReach, AFarCutFaceWhoseWedgeNeedsNoSupportLeavesTheBackfillsOwnWedge) {
  for (const char* name : {"cut_face_beyond_slip_planes", "cut_face_larger_of_two"}) {
    SCOPED_TRACE(name);
    auto d = Wall(std::string("tests/fixtures/not_calculated/") + name);
    Messages messages;
    const std::vector<CaseFailure> failures = Calculate(*d);
    EXPECT_TRUE(failures.empty());
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_NEAR(d->WatBH(0), 2.413, 5e-4);
    const std::shared_ptr<CAntRes> r = d->AntRes(0, 0);
    ASSERT_TRUE(r && r->Kusabi(0) && r->Kusabi(1));
    const CKusabiRes& cut = *r->Kusabi(0);
    EXPECT_FALSE(KusabiNoForce(cut));
    EXPECT_NEAR(cut.fMaxOmg, std::atan(2.65 / 5.5165) / kD, 0.005);
    EXPECT_EQ(cut.fMinOmg, 0);
    EXPECT_NEAR(cut.fOmega / kD, cut.fMaxOmg, 1e-6);
    EXPECT_LT(cut.fPa, 0);
    EXPECT_FALSE(r->Ep.carry);
    EXPECT_NEAR(r->Kusabi(1)->fOmega / kD, 44, 1e-6);
    EXPECT_NEAR(r->GoverningThrust().Pa, 17.986, 0.005);
  }
}

// ｄ 2.00 m: the top of the cut face at atan(2.65 / (2.0665 + 2.65)) = 29.33°
// lies above φ. The planes steeper than 29.33° leave the ground before the
// cut face (at 44° the ground is met 2.65 / tan 44° = 2.744 m out, the cut
// face only 4.7165 m out): they are the backfill's own, the larger, 18.014
// at 44° by the hand wedge at the level the search found; the wedge of two
// blocks is largest where its lower block's plane is nearly horizontal,
// 10.908 at 1.09°. The cut face through the heel meets the ground 2.65 m
// out, beyond the 2.0665 m the face lies at, and the soil on it gives 27.062
// along it: the thrust carries it, 27.062 + (18.014 − 27.062)·√(1 − ((2.0665
// − 2.65)/2.65)²) = 18.236, under the cut-face method too.
TEST(CutFaceReach, AReachableCutFaceCarriesTheHeelsThrustOverTheBackfillsWedge) {
  auto d = Wall("tests/fixtures/not_calculated/cut_face_within_reach");
  ASSERT_NE(d->KiriDoatsu, 0);
  Messages messages;
  EXPECT_TRUE(Calculate(*d).empty());
  const std::shared_ptr<CAntRes> r = d->AntRes(0, 0);
  ASSERT_TRUE(r && r->Kusabi(0) && r->Kusabi(1));
  const double top = std::atan(2.65 / 4.7165) / kD;
  EXPECT_NEAR(r->Kusabi(0)->fMaxOmg, top, 0.005);
  EXPECT_FALSE(KusabiNoForce(*r->Kusabi(0)));
  EXPECT_NEAR(r->Kusabi(1)->fMinOmg, top, 0.005);
  EXPECT_NEAR(r->Kusabi(1)->fOmega / kD, 44, 1e-6);
  EXPECT_LT(r->Kusabi(0)->fPa, r->Kusabi(1)->fPa);
  ASSERT_TRUE(r->Ep.carry);
  const HeelCarry& c = *r->Ep.carry;
  EXPECT_NEAR(c.d, 2.0665, 1e-4);
  EXPECT_NEAR(c.faceTopDistance, 2.65, 1e-9);
  EXPECT_EQ(c.PaWedges, r->Kusabi(1)->fPa);
  const double s = std::sqrt(1 - std::pow((c.d - 2.65) / 2.65, 2));
  EXPECT_NEAR(r->GoverningThrust().Pa, c.PaHeel + (c.PaWedges - c.PaHeel) * s, 1e-9);
  const hand::CutCase h = hand::CutCaseOf(*d, 0, 0);
  const hand::CutThrust t = hand::CutFaceThrust(h.wall, h.cut);
  EXPECT_NEAR(c.PaHeel, t.heel, 0.001 * t.heel);
  EXPECT_NEAR(c.PaWedges, t.wedges, 0.001 * t.wedges);
  EXPECT_NEAR(r->GoverningThrust().Pa, hand::CarriedThrust(t), 0.001 * t.wedges);
}

// A backfill rising at 89.9° from the crest is steeper than every plane
// searched (φ 30° or φ − θ 18.69° up to 89°): no plane from the heel meets
// it. The case's reason, in the message and in the results, says so, and
// names the ground, rising without end at φ (φ − θ) or more, as the cause.
TEST(CutFaceReach, NoWedgeSaysWhy) {
  auto d = Wall("examples/gravity");
  d->Doatsu = 1;
  d->UragomeType = 1;
  d->UraN = 1 / std::tan(89.9 * kD);
  Messages messages;
  const std::vector<CaseFailure> failures = Calculate(*d);
  ASSERT_EQ(failures.size(), 2u);
  const std::string ground =
      std::string(kEpReasonNoWedge) +
      "背面の地表面がすべり角の下限（φ－θ）以上の勾配（89.90°）で限りなく続くため、";
  const std::string normal =
      ground + "すべり角 30.00°～89.00° の範囲で試したすべり面は、どれも背面の地表面に達しません。";
  const std::string seismic =
      ground + "すべり角 18.69°～89.00° の範囲で試したすべり面は、どれも背面の地表面に達しません。";
  EXPECT_EQ(failures[0].reasons, std::vector<std::string>{normal});
  EXPECT_EQ(failures[1].reasons, std::vector<std::string>{seismic});
  // Both in the one message of the run, the normal case's first.
  ASSERT_EQ(messages.shown.size(), 1u);
  const size_t normalAt = messages.shown[0].find(normal);
  EXPECT_NE(normalAt, std::string::npos);
  EXPECT_GT(messages.shown[0].find(seismic), normalAt);
  // The wedge keeps no force, and the range it tried.
  const std::shared_ptr<CAntRes> r = d->AntRes(0, 0);
  ASSERT_TRUE(r && r->Kusabi(0));
  EXPECT_TRUE(IsNullValue(r->Kusabi(0)->fPa));
  EXPECT_EQ(r->Kusabi(0)->fCrossX, -1000);
}

// Large-block guideline, block wall without backfill concrete, its back face
// at α = −atan 0.4 = −21.80° (68.20° from the horizontal) from the heel
// (0.37696, 0), under a cut 1:0.3 (ε 73.30°): the plane at ε from the heel
// runs into the wall and reaches no ground, so there is no P_A0. The blend
// takes it only where the natural ground lies nearer than d1 = h (cot ω −
// 0.3), h = 2.35 − 0.48 = 1.87 the ground's height over the heel.
// ｄ 2.18 m: d1 is 0.729 m (normal, ω 55.4°), 0.879 m (seismic, 52.4°) and
// 0.719 m (55.6°), so every case takes the embankment wedge's P_A1 alone.
// Case 1 by hand at its ω 55.4°: W = 17.8 × ½ × 1.87 × (1.87 cot 55.4° −
// 0.4 × 1.87) = 9.0209, l = 1.87 / sin 55.4° = 2.2718, c 11.2, φ 38°,
// δ 12.67°: (9.0209·sin 17.4° − 11.2·2.2718·cos 38°)/cos(17.4° + 21.80° −
// 12.67°) = −17.3525/0.89468 = −19.395, a pull, so P_A = 0.
// ｄ 0.10 m: nearer than d1, the case is refused, naming ｄ and the value
// that puts the ground d1 away (rounded up to the millimetre: 0.730, 0.880
// and 0.720); with the largest every case calculates again.
TEST(CutFaceReach, LargeBlockTakesTheHeelWedgeOnlyWhereTheBlendNeedsIt) {
  auto d = Wall("tests/fixtures/not_calculated/large_block_cut_face_flatter_than_cut");
  Messages messages;
  auto takesPa1Alone = [&d]() {
    for (int32_t i = 0; i < d->nCase(); ++i) {
      SCOPED_TRACE(i);
      const std::shared_ptr<CAntRes> r = d->AntRes(0, i);
      ASSERT_TRUE(r && r->Kusabi(0));
      EXPECT_FALSE(r->Kusabi(1));
      EXPECT_GE(r->Ep.dist, r->Ep.D1);
      EXPECT_EQ(r->GoverningThrust().Pa, KusabiAdoptedPa(r->Kusabi(0)->fPa));
    }
  };
  ASSERT_NEAR(d->KiriD, 2.18, 1e-12);
  EXPECT_TRUE(Calculate(*d).empty());
  takesPa1Alone();
  EXPECT_NEAR(d->AntRes(0, 0)->Kusabi(0)->fPa, -19.395, 0.0005);
  EXPECT_EQ(d->AntRes(0, 0)->GoverningThrust().Pa, 0);

  d->KiriD = 0.1;
  const std::vector<CaseFailure> failures = Calculate(*d);
  ASSERT_EQ(failures.size(), 3u);
  const std::string head =
      std::string(kEpReasonNoWedge) + "すべり角 73.30° のすべり面は、背面の地表面に達しません。";
  const char* const d1s[] = {"0.729", "0.879", "0.719"};
  const char* const limits[] = {"0.730", "0.880", "0.720"};
  for (size_t i = 0; i < failures.size(); ++i) {
    EXPECT_EQ(failures[i].reasons.at(0),
              head + "地山が擁壁かかとから d = 0.100 m にあり、地山の影響を無視できる距離 d1 = " +
                  d1s[i] +
                  " m より近いため、d = 0 とした場合の土圧が必要です。「切土面迄の距離 ｄ」"
                  "（0.100 m）を " +
                  limits[i] + " m 以上にしてください。");
  }
  d->KiriD = 0.880;
  EXPECT_TRUE(Calculate(*d).empty());
  takesPa1Alone();
}

}  // namespace
}  // namespace norva
