// What the user is told of a case whose wall fails for its resultant outside
// the base or its loads lifting it: that it fails and by how much, which
// checks have no value, what widens the margin; never that it cannot be
// calculated. Numbers are worked by hand from the results set in each row.
#include "calc/run/case_outcome.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "calc/reference_wall.h"
#include "calc/run/calc_antei.h"
#include "calc/run/run_fixtures.h"
#include "calc/stability/stability_status.h"
#include "calc/stability/verdicts.h"
#include "document/ant_res.h"
#include "document/document.h"
#include "document/load_case.h"
#include "document/nulls.h"

namespace norva {
namespace {

using testing_run::GravityWall;
using testing_run::ScopedMessages;

// The results of a base 1.200 m wide whose resultant stands at E from the
// middle (towards the toe positive), D = B/2 - E from the toe; the reaction
// as a resultant off the base leaves it (1e10), the rest computed.
CAntRes Base(double E) {
  CAntRes r;
  r.Breadth = 1.2;
  r.E = E;
  r.D = 0.6 - E;
  r.SgmV = 34.76;
  r.Ea = 0.2;  // B/6
  r.Qmax = r.Qmin = kReactionOutside;
  r.Qu = 600;
  r.Qa = 200;
  r.Fs = 1.8;
  r.Fsa = 1.5;
  r.SgmH = 20;  // the force along the base the factor needs
  return r;
}

struct Row {
  const char* name;
  int wallType;  // 0 block, 1 gravity, 3 mixed (the lower wall's base)
  int16_t nTentou;
  CAntRes r;
  std::vector<std::string> reasons;
  std::string told;   // "": nothing
  int32_t guide = 2;  // road earthworks, the capacity from the ground: on B'
  int32_t key = 0;
};

TEST(CaseOutcome, AFailingWallIsToldThatItFailsByHowMuchAndWhatHasNoValue) {
  auto noBearing = [](CAntRes r) {
    r.Qu = r.Qa = kNullBox;
    return r;
  };
  // Nothing presses a lifted wall onto the ground: no sliding resistance.
  auto lifted = [](CAntRes r) {
    r.SgmV = -60;
    r.Fs = r.Hu = kNullBox;
    return r;
  };
  // Ground springs that find no reaction leave none for the bearing factor,
  // nor for a key's sliding resistance, which reads it.
  auto springs = [](CAntRes r) {
    r.Qmax = r.Qmin = r.fB = kNullBox;
    return r;
  };
  auto liftedOff = [](CAntRes r) {
    r.springReason = kStabReasonSpringLifted;
    return r;
  };
  auto keyed = [](CAntRes r) {
    r.Fs = r.Hu = kNullBox;
    return r;
  };
  // The resultant leaves the base nothing to resist on: the calculation
  // records it beside the reason it gives.
  auto noResistance = [](CAntRes r) {
    r.Fs = r.Hu = kNullBox;
    r.Base.slideOffBase = true;
    return r;
  };
  // Checked by the line of thrust: X' = 0.300 against Xh, or no line formed.
  auto thrustLine = [](CAntRes r, double Xh) {
    r.Xh = Xh;
    r.Xd = 0.3;
    r.ThrustLine.stored = IsComputedResult(Xh);
    return r;
  };
  const std::string mend =
      "底面幅をつま先側へ広げるなどして、合力の作用位置を底面の中に入れてください。";
  const std::string fails = "このため、次の照査は値が求まらず、OUT です：";
  const Row rows[] = {
      // |e| 0.6914 - B/2 0.6 = 0.0914 beyond the toe (d = -0.0914).
      {"beyond the toe, no bearing on B' and no adhesion",
       1,
       0,
       noResistance(noBearing(Base(0.6914))),
       {kStabReasonOutsideBase},
       "「常時」では擁壁が転倒します（転倒の照査 OUT）。\n"
       "合力の作用位置がつま先より 0.091 m 前にあり、基礎外です（偏心距離 |e| = 0.691 m ＞ B/2 "
       "= 0.600 m）。\n" +
           fails +
           "地盤反力、支持力（有効載荷幅 B' が 0 以下）、"
           "滑動（粘着力を見込む滑動抵抗力）。\n" +
           mend},
      // The same wall checked by its factor, which reads d: d = 0.6 -
      // 0.6914 = -0.0914 < 0, as its page prints it.
      {"beyond the toe of a wall checked by its factor",
       1,
       1,
       noBearing(Base(0.6914)),
       {},
       "「常時」では擁壁が転倒します（転倒の照査 OUT）。\n"
       "合力の作用位置がつま先より 0.091 m 前にあり、基礎外です（d = -0.091 m ＜ 0）。\n" +
           fails + "地盤反力、支持力（有効載荷幅 B' が 0 以下）。\n" + mend},
      // d = 0.6 + 0.9 = 1.5, 0.3 beyond the heel; a gravity wall fails there.
      {"beyond the heel of a gravity wall",
       1,
       0,
       noBearing(Base(-0.9)),
       {},
       "「常時」では擁壁が背面側へ転倒します（転倒の照査 OUT）。\n"
       "合力の作用位置がかかとより 0.300 m 後ろにあり、基礎外です（偏心距離 |e| = 0.900 m ＞ "
       "B/2 = 0.600 m）。\n" +
           fails +
           "地盤反力、支持力（有効載荷幅 B' が 0 以下）。\n"
           "底面幅をかかと側へ広げるなどして、合力の作用位置を底面の中に入れてください。"},
      // A block wall passes beyond B/6 towards the heel, but not off the
      // base: the resultant off the base fails every overturning check. A
      // wall leaning on its backfill does not fall back into it: off the
      // base neither the reaction nor the thrust assumed holds.
      {"beyond the heel of a block wall",
       0,
       0,
       noResistance(Base(-0.9)),
       {kStabReasonOutsideBase},
       "「常時」では転倒の照査が OUT です。\n"
       "合力の作用位置がかかとより 0.300 m 後ろにあり、基礎外です（偏心距離 |e| = 0.900 m ＞ "
       "B/2 = 0.600 m）。基礎外では底面の地盤反力も、背面に仮定した土圧も成り立ちません。\n" +
           fails +
           "地盤反力、滑動（粘着力を見込む滑動抵抗力）。\n"
           "底面幅をかかと側へ広げるなどして、合力の作用位置を底面の中に入れてください。"},
      // The same block wall checked by its line of thrust, which the
      // resultant off the base does not fail: its verdict as every display
      // gives it, and where no line was formed none; the base fails all the
      // same where its numbers need it.
      {"beyond the heel of a block wall checked by its line of thrust",
       0,
       3,
       thrustLine(Base(-0.9), 0.2),
       {},
       "「常時」の転倒の照査は OK ですが、合力の作用位置がかかとより 0.300 m 後ろにあり、基礎外"
       "です（偏心距離 |e| = 0.900 m ＞ B/2 = 0.600 m）。\n" +
           fails +
           "地盤反力。\n"
           "底面幅をかかと側へ広げるなどして、合力の作用位置を底面の中に入れてください。"},
      {"beyond the heel of a block wall, no line of thrust",
       0,
       3,
       thrustLine(Base(-0.9), kNullBox),
       {},
       "「常時」の転倒の照査は値が求まりませんが、合力の作用位置がかかとより 0.300 m 後ろにあり、"
       "基礎外です（偏心距離 |e| = 0.900 m ＞ B/2 = 0.600 m）。\n" +
           fails +
           "地盤反力。\n"
           "底面幅をかかと側へ広げるなどして、合力の作用位置を底面の中に入れてください。"},
      // On the heel's edge (d = B) the resultant is on the base, and the
      // masonry face passes it as the report prints it.
      {"on the heel's edge of a block wall",
       0,
       0,
       noResistance(Base(-0.6)),
       {kStabReasonOutsideBase},
       "「常時」の転倒の照査は背面側への転倒のため OK ですが、合力の作用位置が底面の端（かかと）"
       "にあります（偏心距離 |e| = B/2 = 0.600 m）。\n" +
           fails +
           "地盤反力、滑動（粘着力を見込む滑動抵抗力）。\n"
           "底面幅をかかと側へ広げるなどして、合力の作用位置を底面の中に入れてください。"},
      // A leaning wall under road earthworks is checked by the distance:
      // d = 0.6 + 0.9 = 1.5 > B = 1.2 fails, as the report prints it; it
      // leans on its backfill.
      {"beyond the heel of a leaning road wall",
       2,
       0,
       noBearing(Base(-0.9)),
       {},
       "「常時」では転倒の照査が OUT です。\n"
       "合力の作用位置がかかとより 0.300 m 後ろにあり、基礎外です（d = 1.500 m ＞ B = 1.200 "
       "m）。基礎外では底面の地盤反力も、背面に仮定した土圧も成り立ちません。\n" +
           fails +
           "地盤反力、支持力（有効載荷幅 B' が 0 以下）。\n"
           "底面幅をかかと側へ広げるなどして、合力の作用位置を底面の中に入れてください。"},
      // |e| - B/2 = 0.0004 prints 0.000: on the edge.
      {"on the toe's edge",
       1,
       0,
       noBearing(Base(0.6004)),
       {},
       "「常時」では擁壁が転倒の限界にあります（転倒の照査 OUT）。\n"
       "合力の作用位置が底面の端（つま先）にあります（偏心距離 |e| = B/2 = 0.600 m）。\n" +
           fails + "地盤反力、支持力（有効載荷幅 B' が 0 以下）。\n" + mend},
      // The lower wall of a mixed wall checked by the line of thrust has no
      // overturning check of its own.
      {"the lower wall of a mixed wall, line of thrust",
       3,
       3,
       noBearing(Base(0.7)),
       {},
       "「常時」は合力の作用位置がつま先より 0.100 m 前にあり、基礎外です（偏心距離 |e| = "
       "0.700 m ＞ B/2 = 0.600 m）。\n" +
           fails + "地盤反力、支持力（有効載荷幅 B' が 0 以下）。\n" + mend},
      // Another reason stays what could not be worked.
      {"with a reason of its own",
       1,
       0,
       noResistance(Base(0.7)),
       {kStabReasonOutsideBase, kStabReasonNoPp},
       "「常時」では擁壁が転倒します（転倒の照査 OUT）。\n"
       "合力の作用位置がつま先より 0.100 m 前にあり、基礎外です（偏心距離 |e| = 0.700 m ＞ "
       "B/2 = 0.600 m）。\n" +
           fails + "地盤反力、滑動（粘着力を見込む滑動抵抗力）。\n" + mend +
           "\nまた、次の項目は計算できません。\n" + kStabReasonNoPp},
      // Only the reaction without a value: the case is told all the same,
      // with where the resultant lies and what to widen.
      {"only the reaction",
       1,
       0,
       Base(0.7),
       {},
       "「常時」では擁壁が転倒します（転倒の照査 OUT）。\n"
       "合力の作用位置がつま先より 0.100 m 前にあり、基礎外です（偏心距離 |e| = 0.700 m ＞ "
       "B/2 = 0.600 m）。\n" +
           fails + "地盤反力。\n" + mend},
      {"within the base", 1, 0, Base(0.5), {}, ""},
      {"within the base, a reason of its own",
       1,
       0,
       Base(0.5),
       {kStabReasonNoPp},
       std::string("「常時」は計算できない項目があります。\n") + kStabReasonNoPp},
      // The base of a lifted wall has no sliding resistance, and that is no
      // limit of the program.
      {"lifted",
       1,
       0,
       lifted(noBearing(Base(0.1))),
       {kStabReasonLifted},
       std::string("「常時」では転倒・地盤反力・支持力の照査が OUT です。\n") + kStabReasonLifted +
           "（ΣV = -60.00 kN/m）\nこのため、次の照査は値が求まりません：滑動（底面の滑動抵抗力）"
           "。\n擁壁の重量を大きくするか、揚圧力や上向きの荷重など擁壁を持ち上げる力を小さく"
           "してください。"},
      {"lifted, with a key",
       1,
       0,
       lifted(noBearing(Base(0.1))),
       {kStabReasonLifted},
       std::string("「常時」では転倒・地盤反力・支持力の照査が OUT です。\n") + kStabReasonLifted +
           "（ΣV = -60.00 kN/m）\nこのため、次の照査は値が求まりません：滑動（突起を含む底面の"
           "滑動抵抗力）。\n擁壁の重量を大きくするか、揚圧力や上向きの荷重など擁壁を持ち上げ"
           "る力を小さくしてください。",
       2,
       1},
      // Large-block guideline, ground springs: bearing on less than their
      // least width (or lifting off), as beyond the toe above; the key's
      // sliding resistance has no reaction to read.
      {"springs on less than their width, a key on the reaction",
       1,
       0,
       keyed(springs(Base(0.6914))),
       {kStabReasonSpringEdge},
       "「常時」では擁壁が転倒します（転倒の照査 OUT）。\n"
       "合力の作用位置がつま先より 0.091 m 前にあり、基礎外です（偏心距離 |e| = 0.691 m ＞ B/2 "
       "= 0.600 m）。\n"
       "このため、次の照査は値が求まりません：地盤反力、支持力、滑動（突起を含む底面の滑動抵抗力）"
       "。\n" +
           mend,
       3,
       1},
      // Springs the base lifts off (the run keeps why) fail the bearing
      // factor; springs on less than their width leave it without a value.
      {"springs lifted off, without a key",
       1,
       0,
       liftedOff(springs(Base(0.6914))),
       {kStabReasonSpringLifted},
       "「常時」では擁壁が転倒します（転倒の照査 OUT）。\n"
       "合力の作用位置がつま先より 0.091 m 前にあり、基礎外です（偏心距離 |e| = 0.691 m ＞ B/2 "
       "= 0.600 m）。\n" +
           fails + "地盤反力、支持力。\n" + mend,
       3,
       0},
      // The lower wall of a mixed wall checked by the line of thrust has no
      // overturning check to fail.
      {"lifted lower wall, line of thrust",
       3,
       3,
       lifted(noBearing(Base(0.1))),
       {kStabReasonLifted},
       std::string("「常時」では地盤反力・支持力の照査が OUT です。\n") + kStabReasonLifted +
           "（ΣV = -60.00 kN/m）\nこのため、次の照査は値が求まりません：滑動（底面の滑動抵抗力）"
           "。\n擁壁の重量を大きくするか、揚圧力や上向きの荷重など擁壁を持ち上げる力を小さく"
           "してください。"},
  };
  for (const Row& x : rows) {
    SCOPED_TRACE(x.name);
    auto d = GravityWall(false);
    d->Sisin = x.guide;
    d->nQa = 0;
    d->Tokki = x.key;
    d->SetWallType(x.wallType);
    d->nTentou = x.nTentou;
    const int part = x.wallType == 3 ? 1 : 0;
    *d->AntRes(part, 0) = x.r;
    d->AntRes(part, 0)->Fma = 1.5;
    EXPECT_EQ(CaseOutcomeText(*d, {0, x.reasons}), x.told);
  }
}

// The reference wall pushed over its toe: 100 kN/m at the crest, under road
// earthworks with an adhesion on the base. By hand (the dry case of
// calc_antei_test): ΣV = 198.642975240, Mr = 213.285950480, Mo = 53.641658433
// + 100 x 4 = 453.641658433; d = (Mr - Mo) / ΣV = -240.355707953 /
// 198.642975240 = -1.209988 (beyond the toe by 1.210 m), e = B/2 - d =
// 2.209988. The reaction is off the base (1e10) and the sliding resistance
// c_B B' has no B': one message, the bearing check adds none.
TEST(CaseOutcome, APushedOverWallIsToldItOverturnsOnce) {
  ScopedMessages msg;
  auto d = GravityWall(false);
  d->Sisin = 2;
  d->cb = 10;
  test::AddPointLoad(*d, "押し", 1, 100, 0, 4);
  const std::vector<CaseFailure> failures = CalcAntei(*d, CaseScope::kFull, 0);
  const CAntRes& r = *d->AntRes(0, 0);
  EXPECT_NEAR(r.SgmV, 198.642975240, 1e-6);
  EXPECT_NEAR(r.SgmMr, 213.285950480, 1e-6);
  EXPECT_NEAR(r.SgmMo, 453.641658433, 1e-6);
  EXPECT_NEAR(r.D, -1.209988, 1e-6);
  EXPECT_FALSE(TentouOk(*d, 0, r));
  ASSERT_EQ(failures.size(), 1u);
  EXPECT_EQ(failures[0].reasons, std::vector<std::string>{kStabReasonOutsideBase});
  ASSERT_EQ(msg.rec.texts.size(), 1u);
  EXPECT_EQ(msg.rec.texts[0],
            "「常時」では擁壁が転倒します（転倒の照査 OUT）。\n"
            "合力の作用位置がつま先より 1.210 m 前にあり、基礎外です（偏心距離 |e| = 2.210 m ＞ "
            "B/2 = 1.000 m）。\n"
            "このため、次の照査は値が求まらず、OUT です：地盤反力、滑動（粘着力を見込む滑動抵抗力）"
            "。\n"
            "底面幅をつま先側へ広げるなどして、合力の作用位置を底面の中に入れてください。");
}

}  // namespace
}  // namespace norva
