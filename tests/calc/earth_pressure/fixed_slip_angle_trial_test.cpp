// A slip angle typed for a wedge on a cut face, tried before its case is
// recalculated: the forces on its blocks and the angles that stand, held
// against the independent wedge of two blocks (tests/hand_wedge.h), and the
// trial against the recalculation that then takes the angle.
#include "calc/earth_pressure/fixed_slip_angle_trial.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "calc/run/calculation_run.h"
#include "calc/run/recalc_case.h"
#include "document/ant_res.h"
#include "document/document.h"
#include "document/document_file.h"
#include "document/kusabi_res.h"
#include "document/services.h"
#include "hand_cut_case.h"

namespace norva {
namespace {

class Quiet final : public IMessageSink {
 public:
  Quiet() { SetMessageSink(this); }
  ~Quiet() override { SetMessageSink(nullptr); }
  MsgAnswer Show(const std::string&, const std::string&, MsgIcon, MsgButtons) override {
    return MsgAnswer::Ok;
  }
};

std::unique_ptr<CDocument> Calculated(const char* name) {
  auto d = std::make_unique<CDocument>();
  EXPECT_TRUE(DataFileReadFrom(
      *d, std::string(NORVA_SOURCE_DIR) + "/tests/fixtures/designs/" + name + ".nrv"));
  EXPECT_TRUE(RunCalculation(*d).ok);
  return d;
}

// The walls whose wedge on the cut face stands on part of its planes only:
// the leaning wall on a weak cut face (its blocks stand from just below the
// searched 29.586°, where N1 is 0.007, up to the plane to the cut face's top,
// 33.417°), and a random mixed wall whose lower wall's blocks stand from
// its searched 34.954° up to 46.681°.
struct Wedge {
  const char* file;
  int part;
  double tensionAt;  // an angle of the range below the stretch that stands
};
const Wedge kWedges[] = {{"leaning_weak_cut_face", 0, 20.0},
                         {"mixed_lower_cut_face_cannot_stand", 1, 30.0}};

TEST(FixedSlipAngleTrial, TheStretchThatStandsEndsWhereTheHandWedgeStopsStanding) {
  Quiet quiet;
  for (const Wedge& c : kWedges) {
    SCOPED_TRACE(c.file);
    auto d = Calculated(c.file);
    const std::shared_ptr<CKusabiRes> w = d->AntRes(c.part, 0)->Kusabi(0);
    ASSERT_TRUE(w);
    const hand::CutCase hc = hand::CutCaseOf(*d, c.part, 0);
    auto hand = [&hc](double deg) { return hand::TwoBlocksAt(hc.wall, hc.cut, deg); };

    const std::vector<KusabiAngleRange> stand =
        FixedSlipAnglesThatStand(*d, static_cast<int16_t>(c.part), *w, w->fMinOmg, w->fMaxOmg, 2);
    ASSERT_EQ(stand.size(), 1u);
    const KusabiAngleRange r = stand[0];
    // Each end stands; the angle of the box's digits beyond it does not, or
    // lies beyond the planes searched (past the cut face's top).
    for (const double end : {r.lo, r.hi}) {
      const std::optional<hand::Trial> t = hand(end);
      ASSERT_TRUE(t) << end;
      EXPECT_TRUE(t->stands) << end;
    }
    const std::optional<hand::Trial> below = hand(r.lo - 0.01);
    ASSERT_TRUE(below);
    EXPECT_FALSE(below->stands);
    EXPECT_LT(below->Nplane, 0);  // the block on the plane lifts off it
    EXPECT_GT(r.hi + 0.01, w->fMaxOmg);
    // The searched angle lies on the stretch, between its grid's angles:
    // each governs at the last plane that stands.
    EXPECT_GT(w->fOmega / hand::kDeg, r.lo - 0.01);
    EXPECT_LT(w->fOmega / hand::kDeg, r.lo);

    // The forces on the blocks at an angle that does not stand, as the
    // message names them.
    const FixedSlipAngleTrial t =
        TryFixedSlipAngle(*d, static_cast<int16_t>(c.part), *w, c.tensionAt);
    EXPECT_EQ(t.status, kKusabiCannotStand);
    ASSERT_TRUE(t.blocks);
    const std::optional<hand::Trial> h = hand(c.tensionAt);
    ASSERT_TRUE(h);
    EXPECT_NEAR(t.pa, h->P, 1e-6 * std::fabs(h->P));
    EXPECT_NEAR(t.blocks->N1, h->Nplane, 1e-6 * std::fabs(h->P));
    EXPECT_NEAR(t.blocks->N2, h->Ncut, 1e-6 * std::fabs(h->P));
    EXPECT_NEAR(t.blocks->E, h->E, 1e-6 * std::fabs(h->P));
    EXPECT_LT(t.blocks->N1, 0);
  }
}

// The leaning wall at 20°: W1 and E pull the block on the plane off it by
// −3.065 kN/m (the hand wedge's N1 above), which the message prints −3.07.
TEST(FixedSlipAngleTrial, TheLeaningWallAtTwentyDegreesNeedsTensionOnItsPlane) {
  Quiet quiet;
  auto d = Calculated("leaning_weak_cut_face");
  const FixedSlipAngleTrial t = TryFixedSlipAngle(*d, 0, *d->AntRes(0, 0)->Kusabi(0), 20.0);
  ASSERT_TRUE(t.blocks);
  EXPECT_NEAR(t.blocks->N1, -3.065, 0.0005);
  EXPECT_GT(t.blocks->N2, 0);
  EXPECT_GT(t.blocks->E, 0);
}

// The trial is the one the recalculation makes: an angle that stands gives
// the force the recalculated wedge keeps; one that does not leaves the wedge
// without a force, told as a trial that cannot stand.
TEST(FixedSlipAngleTrial, TheTrialIsTheOneTheRecalculationMakes) {
  Quiet quiet;
  for (const Wedge& c : kWedges) {
    SCOPED_TRACE(c.file);
    auto d = Calculated(c.file);
    const std::vector<KusabiAngleRange> stand = FixedSlipAnglesThatStand(
        *d, static_cast<int16_t>(c.part), *d->AntRes(c.part, 0)->Kusabi(0),
        d->AntRes(c.part, 0)->Kusabi(0)->fMinOmg, d->AntRes(c.part, 0)->Kusabi(0)->fMaxOmg, 2);
    ASSERT_FALSE(stand.empty());
    for (const double angle : {stand[0].lo, (stand[0].lo + stand[0].hi) / 2, c.tensionAt}) {
      SCOPED_TRACE(angle);
      const std::shared_ptr<CKusabiRes> w = d->AntRes(c.part, 0)->Kusabi(0);
      const FixedSlipAngleTrial t = TryFixedSlipAngle(*d, static_cast<int16_t>(c.part), *w, angle);
      w->bChgOmg = -1;
      w->fChgOmg = angle;
      ReCalcCase(*d, 0);
      const CKusabiRes& after = *d->AntRes(c.part, 0)->Kusabi(0);
      EXPECT_NE(after.bChgOmg, 0);
      if (t.status == kKusabiOk) {
        EXPECT_EQ(after.fPa, t.pa);
      } else {
        EXPECT_TRUE(KusabiNoForce(after));
        EXPECT_GT(after.cannotStand, 0);
      }
    }
  }
}

// A cut face through the heel (the keyed wall's cut face moved to ｄ = 0):
// the run's wedge on it is the plane along the face, larger than the two
// blocks' limit, and a fixed angle sets that limit, as the run works a cut
// face it finds at the heel. The box holds the plane along the face; the
// trial at a fixed angle is still the limit's: the hand wedge of two blocks
// at that angle, and the force the recalculation gives the limit.
TEST(FixedSlipAngleTrial, AtACutFaceThroughTheHeelTheTrialIsTheTwoBlocksLimit) {
  Quiet quiet;
  auto d = std::make_unique<CDocument>();
  ASSERT_TRUE(DataFileReadFrom(
      *d, std::string(NORVA_SOURCE_DIR) + "/tests/fixtures/designs/slow_plane_cut_face_keyed.nrv"));
  d->KiriD = 0;
  ASSERT_TRUE(RunCalculation(*d).ok);
  const hand::CutCase hc = hand::CutCaseOf(*d, 0, 0);
  for (const double angle : {20.0, 40.0, 60.0}) {
    SCOPED_TRACE(angle);
    const std::shared_ptr<CKusabiRes> w = d->AntRes(0, 0)->Kusabi(0);
    ASSERT_TRUE(w);
    ASSERT_EQ(w->fDist, 0);
    ASSERT_FALSE(w->twoPartsAtHeel);
    const FixedSlipAngleTrial t = TryFixedSlipAngle(*d, 0, *w, angle);
    ASSERT_EQ(t.status, kKusabiOk);
    const std::optional<hand::Trial> h = hand::TwoBlocksAt(hc.wall, hc.cut, angle);
    ASSERT_TRUE(h && h->stands);
    EXPECT_NEAR(t.pa, h->P, 1e-6 * h->P);
    w->bChgOmg = -1;
    w->fChgOmg = angle;
    ReCalcCase(*d, 0);
    const CAntRes& r = *d->AntRes(0, 0);
    ASSERT_TRUE(r.Kusabi(0) && r.Ep.heelOther);
    const CKusabiRes& limit = r.Kusabi(0)->twoPartsAtHeel ? *r.Kusabi(0) : *r.Ep.heelOther;
    EXPECT_EQ(limit.fPa, t.pa);
  }
}

}  // namespace
}  // namespace norva
