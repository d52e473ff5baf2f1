// Completeness of the four input screens: one complete design per wall type
// passes every check, and taking away each required input fails exactly the
// check of its screen.
#include "document/data_state.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

#include "document/complete_design.h"
#include "document/document.h"
#include "document/load_case.h"
#include "document/nulls.h"
#include "document/services.h"

namespace norva {
namespace {

using test::Complete;
using test::CutFace;

class CountingHost : public IScreenHost {
 public:
  void ShowForm(CDocument&, int) override {}
  void UpdateCommandState() override { ++commandState; }
  void UpdateDataSummary() override {}
  int commandState = 0;
};

using Mutation = std::function<void(CDocument&)>;
using Flags = std::array<bool, 4>;  // Kihon, Kutai, Antei, Kajyu

Flags Checks(CDocument& d) {
  return {CheckKihon(d) == -1, CheckKutai(d) == -1, CheckAntei(d) == -1, CheckKajyu(d) == -1};
}

constexpr Flags kAll{true, true, true, true};
constexpr Flags kNotKihon{false, true, true, true};
constexpr Flags kNotKutai{true, false, true, true};
constexpr Flags kNotAntei{true, true, false, true};
constexpr Flags kNotKajyu{true, true, true, false};

TEST(DataStateTest, CompleteDesignOfEveryWallTypePasses) {
  for (int t = 0; t < 4; ++t) {
    CDocument d;
    Complete(d, t);
    EXPECT_EQ(Checks(d), kAll) << "wall type " << t;
  }
}

struct Row {
  const char* what;
  int wallType;
  Mutation change;
  Flags expect;
};

// Each row: the complete design of its wall type, changed, gives its flags.
template <size_t N>
void ExpectRows(const Row (&rows)[N]) {
  for (const Row& r : rows) {
    CDocument d;
    Complete(d, r.wallType);
    r.change(d);
    EXPECT_EQ(Checks(d), r.expect) << r.what;
  }
}

TEST(DataStateTest, EachMissingInputFailsItsOwnScreen) {
  const Row rows[] = {
      // Basic data.
      {"Kh(1) with quake", 0, [](CDocument& d) { d.SetKh(1, kNullDouble); }, kNotKihon},
      {"Kh(1) blank box", 0, [](CDocument& d) { d.SetKh(1, kNullBox); }, kNotKihon},
      {"BackType 2", 0, [](CDocument& d) { d.BackType = 2; }, kNotKihon},
      {"KiriDoatsu 2", 0, [](CDocument& d) { CutFace(d); d.KiriDoatsu = 2; }, kNotKihon},
      // How the stem's sections take the earth pressure, which the trial
      // wedge reads (any code but 0 as their own wedges): a code no option
      // has; Coulomb's formula reads none.
      {"SecDoatsu 2 by the trial wedge", 0, [](CDocument& d) { d.SecDoatsu = 2; }, kNotKihon},
      {"SecDoatsu -1 by the trial wedge", 1, [](CDocument& d) { d.SecDoatsu = -1; }, kNotKihon},
      {"SecDoatsu 1 by the trial wedge", 1, [](CDocument& d) { d.SecDoatsu = 1; }, kAll},
      {"SecDoatsu 2 by Coulomb's formula", 1,
       [](CDocument& d) {
         d.Doatsu = 0;
         d.SecDoatsu = 2;
       },
       kAll},
      {"Gamb", 0, [](CDocument& d) { d.Gamb = kNullDouble; }, kNotKihon},
      {"Gambd", 1, [](CDocument& d) { d.Gambd = kNullDouble; }, kNotKihon},
      {"Gamf", 2, [](CDocument& d) { d.Gamf = kNullDouble; }, kNotKihon},
      {"Gamfd", 3, [](CDocument& d) { d.Gamfd = kNullDouble; }, kNotKihon},
      {"Gamcw", 0, [](CDocument& d) { d.Gamcw = kNullDouble; }, kNotKihon},
      {"Gamcf block", 0, [](CDocument& d) { d.Gamcf = kNullDouble; }, kNotKihon},
      {"Gamcf leaning", 2, [](CDocument& d) { d.Gamcf = kNullDouble; }, kNotKihon},
      {"Gamcf mixed", 3, [](CDocument& d) { d.Gamcf = kNullDouble; }, kNotKihon},
      // The toe slab of a gravity wall is weighed with Gamcf.
      {"Gamcf gravity with toe slab", 1, [](CDocument& d) { d.Gamcf = kNullDouble; }, kNotKihon},
      {"Gamw", 0, [](CDocument& d) { d.Gamw = kNullDouble; }, kNotKihon},
      {"Fai", 1, [](CDocument& d) { d.Fai = kNullDouble; }, kNotKihon},
      {"C(0)", 0, [](CDocument& d) { d.SetC(0, kNullDouble); }, kNotKihon},
      {"C(1) with quake", 0, [](CDocument& d) { d.SetC(1, kNullDouble); }, kNotKihon},
      {"delt(0)", 0, [](CDocument& d) { d.Setdelt(0, kNullDouble); }, kNotKihon},
      {"delt(1) with quake", 0, [](CDocument& d) { d.Setdelt(1, kNullDouble); }, kNotKihon},
      {"Deltd on cut face", 0, [](CDocument& d) { CutFace(d); d.Deltd = kNullDouble; }, kNotKihon},
      {"Cd on cut face", 0, [](CDocument& d) { CutFace(d); d.Cd = kNullDouble; }, kNotKihon},
      {"SgmCk", 0, [](CDocument& d) { d.SgmCk = kNullDouble; }, kNotKihon},
      {"Sgmsa", 0, [](CDocument& d) { d.Sgmsa = kNullDouble; }, kNotKihon},
      // Wall section, by type.
      {"WallH block", 0, [](CDocument& d) { d.WallH = kNullDouble; }, kNotKutai},
      {"BlkT", 0, [](CDocument& d) { d.BlkT = kNullDouble; }, kNotKutai},
      {"BlkN", 0, [](CDocument& d) { d.BlkN = kNullDouble; }, kNotKutai},
      {"BlkDeltT1", 0, [](CDocument& d) { d.BlkDeltT1 = kNullDouble; }, kNotKutai},
      {"BlkDeltT2", 0, [](CDocument& d) { d.BlkDeltT2 = kNullDouble; }, kNotKutai},
      {"nBlkSetup 2", 0, [](CDocument& d) { d.nBlkSetup = 2; }, kNotKutai},
      {"nBlkFound 2", 0, [](CDocument& d) { d.nBlkFound = 2; }, kNotKutai},
      {"BlkB", 0, [](CDocument& d) { d.BlkB = kNullDouble; }, kNotKutai},
      {"BlkB1", 0, [](CDocument& d) { d.BlkB1 = kNullDouble; }, kNotKutai},
      {"BlkH1", 0, [](CDocument& d) { d.BlkH1 = kNullDouble; }, kNotKutai},
      {"BlkH2", 0, [](CDocument& d) { d.BlkH2 = kNullDouble; }, kNotKutai},
      {"BlkT2 large blocks", 0,
       [](CDocument& d) {
         d.Sisin = 3;
         d.SetAE0(0, 1000);
         d.SetAE0(1, 1000);
         d.BlkT2 = kNullDouble;
       },
       kNotKutai},
      // The outline builds a block wall with its backfill concrete under every
      // guideline (the section screen sets it to 0 under large blocks).
      {"BlkDeltT2 large blocks", 0,
       [](CDocument& d) {
         test::LargeBlocks(d);
         d.BlkDeltT2 = kNullDouble;
       },
       kNotKutai},
      {"WallH gravity", 1, [](CDocument& d) { d.WallH = kNullDouble; }, kNotKutai},
      {"GrwB", 1, [](CDocument& d) { d.GrwB = kNullDouble; }, kNotKutai},
      {"GrwB1", 1, [](CDocument& d) { d.GrwB1 = kNullDouble; }, kNotKutai},
      {"GrwB2", 1, [](CDocument& d) { d.GrwB2 = kNullDouble; }, kNotKutai},
      {"GrwB4", 1, [](CDocument& d) { d.GrwB4 = kNullDouble; }, kNotKutai},
      {"toe slab without height", 1, [](CDocument& d) { d.GrwH1 = 0; }, kNotKutai},
      {"toe slab without width", 1, [](CDocument& d) { d.GrwB4 = 0; }, kNotKutai},
      {"MtwH1", 2, [](CDocument& d) { d.MtwH1 = kNullDouble; }, kNotKutai},
      {"MtwH3", 2, [](CDocument& d) { d.MtwH3 = kNullDouble; }, kNotKutai},
      {"MtwB4", 2, [](CDocument& d) { d.MtwB4 = kNullDouble; }, kNotKutai},
      {"MtwN1", 2, [](CDocument& d) { d.MtwN1 = kNullDouble; }, kNotKutai},
      {"MxwH1", 3, [](CDocument& d) { d.MxwH1 = kNullDouble; }, kNotKutai},
      {"MxwH3", 3, [](CDocument& d) { d.MxwH3 = kNullDouble; }, kNotKutai},
      {"BlkDeltT2 mixed", 3, [](CDocument& d) { d.BlkDeltT2 = kNullDouble; }, kNotKutai},
      {"GrwB3", 3, [](CDocument& d) { d.GrwB3 = kNullDouble; }, kNotKutai},
      // Wall section, every type.
      {"KeisyaH inclined base", 1, [](CDocument& d) { d.nKeisya = 0; }, kNotKutai},
      {"nKeisya 2", 2, [](CDocument& d) { d.nKeisya = 2; }, kNotKutai},
      {"KeisyaH block with foundation", 0, [](CDocument& d) { d.nKeisya = 0; }, kNotKutai},
      {"Tokki 2", 1, [](CDocument& d) { d.Tokki = 2; }, kNotKutai},
      {"TokB", 1, [](CDocument& d) { d.Tokki = 1; d.TokX = 1; d.TokL = 0.5; }, kNotKutai},
      // A key chosen on an inclined base still needs its dimensions.
      {"TokX key on inclined base", 3,
       [](CDocument& d) {
         d.nKeisya = 0;
         d.KeisyaH = 0.1;
         d.Tokki = 1;
         d.TokB = 0.5;
         d.TokL = 0.5;
       },
       kNotKutai},
      {"WallL", 0, [](CDocument& d) { d.WallL = kNullDouble; }, kNotKutai},
      {"SoilFH(0)", 1, [](CDocument& d) { d.SetSoilFH(0, kNullDouble); }, kNotKutai},
      {"SoilFH(1) with quake", 2, [](CDocument& d) { d.SetSoilFH(1, kNullDouble); }, kNotKutai},
      {"UragomeType 4", 0, [](CDocument& d) { d.UragomeType = 4; }, kNotKutai},
      {"arbitrary surface by Coulomb", 0,
       [](CDocument& d) {
         d.Doatsu = 0;
         d.UragomeType = 3;
         d.SetnUraNini(1);
         d.SetUraNiniX(0, 5);
         d.SetUraNiniY(0, 1);
       },
       kNotKutai},
      {"UraHd", 0, [](CDocument& d) { d.UraHd = kNullDouble; }, kNotKutai},
      {"UraN", 0, [](CDocument& d) { d.UragomeType = 1; }, kNotKutai},
      {"UraN zero", 0,
       [](CDocument& d) {
         d.UragomeType = 1;
         d.UraN = 0;
       },
       kNotKutai},
      {"UraH0", 0,
       [](CDocument& d) {
         d.UragomeType = 2;
         d.UraX1 = 1;
         d.UraX2 = 2;
       },
       kNotKutai},
      {"no back-ground point", 0, [](CDocument& d) { d.UragomeType = 3; }, kNotKutai},
      {"back-ground point y", 0,
       [](CDocument& d) {
         d.UragomeType = 3;
         d.SetnUraNini(2);
         d.SetUraNiniX(0, 1);
         d.SetUraNiniY(0, 1);
         d.SetUraNiniX(1, 5);
       },
       kNotKutai},
      {"KiriD on cut face", 0, [](CDocument& d) { CutFace(d); d.KiriD = kNullDouble; }, kNotKutai},
      {"KiriDlt on cut face under road earthworks", 0,
       [](CDocument& d) {
         d.Sisin = 2;
         d.nQa = 1;
         d.Qa = 200;
         CutFace(d);
         d.KiriDlt = kNullDouble;
       },
       kNotKutai},
      // Elsewhere δ1 is held at 0 and asked for by no box.
      {"KiriDlt on cut face under farm roads", 0,
       [](CDocument& d) {
         CutFace(d);
         d.KiriDlt = kNullDouble;
       },
       kAll},
      {"nWater 3", 0, [](CDocument& d) { d.nWater = 3; }, kNotKutai},
      {"nWlvlAuto 2", 0, [](CDocument& d) { d.nWlvlAuto = 2; }, kNotKutai},
      {"WatBH(1) with quake", 0,
       [](CDocument& d) {
         d.nWater = 1;
         d.SetWatFH(0, 0.2);
         d.SetWatFH(1, 0.2);
         d.SetWatBH(0, 1);
       },
       kNotKutai},
      // Stability conditions.
      {"nJyudo 2", 0, [](CDocument& d) { d.nJyudo = 2; }, kNotAntei},
      {"Pp(1) with quake", 0, [](CDocument& d) { d.nJyudo = 1; d.SetPp(0, 10); }, kNotAntei},
      {"Faib", 0, [](CDocument& d) { d.Faib = kNullDouble; }, kNotAntei},
      {"Myu", 1, [](CDocument& d) { d.Myu = kNullDouble; }, kNotAntei},
      {"cb", 2, [](CDocument& d) { d.cb = kNullDouble; }, kNotAntei},
      {"nQa 2", 0, [](CDocument& d) { d.nQa = 2; }, kNotAntei},
      {"Qa entered allowable", 0, [](CDocument& d) { d.nQa = 1; }, kNotAntei},
      {"SijiC with key", 1,
       [](CDocument& d) {
         d.nQa = 1;
         d.Qa = 200;
         d.Tokki = 1;
         d.TokX = 1;
         d.TokB = 0.5;
         d.TokL = 0.5;
         d.SijiC = kNullDouble;
       },
       kNotAntei},
      {"SijiC", 0, [](CDocument& d) { d.SijiC = kNullDouble; }, kNotAntei},
      {"SijiGam1", 0, [](CDocument& d) { d.SijiGam1 = kNullDouble; }, kNotAntei},
      {"Df", 1, [](CDocument& d) { d.Df = kNullDouble; }, kNotAntei},
      {"Dfd", 2, [](CDocument& d) { d.Dfd = kNullDouble; }, kNotAntei},
      {"SijiGam2", 3, [](CDocument& d) { d.SijiGam2 = kNullDouble; }, kNotAntei},
      // The ultimate bearing capacity needs the friction angle of the ground
      // with or without a shear key.
      {"SijiFai without key", 0, [](CDocument& d) { d.SijiFai = kNullDouble; }, kNotAntei},
      {"AE0(1) large blocks", 0, [](CDocument& d) { d.Sisin = 3; d.BlkT2 = 0.1; d.SetAE0(0, 1); }, kNotAntei},
      // Loads and cases.
      {"vehicle switch unset", 0, [](CDocument& d) { d.nAutoMobile = -1; }, kNotKajyu},
      {"vehicle kind 5", 0,
       [](CDocument& d) {
         d.nAutoMobile = 0;
         d.nAutoTload = 5;
         d.AutoPos = 0.5;
         d.AutoWidth = 3;
         d.AutoLoad = 10;
       },
       kNotKajyu},
      {"vehicle width by trial wedge", 0,
       [](CDocument& d) {
         d.nAutoMobile = 0;
         d.nAutoTload = 0;
         d.AutoPos = 0.5;
         d.AutoLoad = 10;
       },
       kNotKajyu},
      {"crowd width by trial wedge", 0,
       [](CDocument& d) {
         d.nGunsyu = 0;
         d.GunsyuPos = 0.5;
         d.GunsyuLoad = 5;
       },
       kNotKajyu},
      {"snow depth on roads", 0,
       [](CDocument& d) {
         d.Sisin = 2;
         d.nSnow = 0;
         d.nSnowType = 0;
         d.SnowPos = 0;
         d.SnowLoad = 3.5;
         d.SnowDepth = kNullDouble;
       },
       kNotKajyu},
      // The snow kinds the loads screen lists: five under farm roads (the
      // last 4, a free entry), three under road earthworks (the last 2).
      {"snow kind 4 of five", 0,
       [](CDocument& d) {
         d.nSnow = 0;
         d.nSnowType = 4;
         d.SnowPos = 0;
         d.SnowLoad = 3.5;
       },
       kAll},
      {"snow kind 5 of five", 0,
       [](CDocument& d) {
         d.nSnow = 0;
         d.nSnowType = 5;
         d.SnowPos = 0;
         d.SnowLoad = 3.5;
       },
       kNotKajyu},
      {"snow kind 3 of three", 0,
       [](CDocument& d) {
         d.Sisin = 2;
         d.nSnow = 0;
         d.nSnowType = 3;
         d.SnowPos = 0;
         d.SnowLoad = 3.5;
       },
       kNotKajyu},
      {"snow kind unset", 0,
       [](CDocument& d) {
         d.nSnow = 0;
         d.SnowPos = 0;
         d.SnowLoad = 3.5;
       },
       kNotKajyu},
      {"residential load", 0,
       [](CDocument& d) {
         d.nTakuchi = 0;
         d.TakuchiPos = 0;
         d.TakuchiWidth = 5;
       },
       kNotKajyu},
      {"collision fence unset", 0,
       [](CDocument& d) {
         d.SetnAutoCrash(1, 0);
         d.AutoCrashHigh = 0.6;
         d.AutoCrashLoad = 25;
       },
       kNotKajyu},
      {"collision height", 0,
       [](CDocument& d) {
         d.SetnAutoCrash(0, 0);
         d.nAutoCrashBougo = 0;
         d.AutoCrashLoad = 25;
       },
       kNotKajyu},
      {"rock-fall pitch", 0,
       [](CDocument& d) {
         d.nStone = 0;
         d.StoneHight = 1;
         d.StoneLoad = 100;
       },
       kNotKajyu},
      {"wind height", 0,
       [](CDocument& d) {
         d.nWind = 0;
         d.WindPos = 1;
         d.WindLoad = 3;
       },
       kNotKajyu},
      {"wind switch 2", 0, [](CDocument& d) { d.nWind = 2; }, kNotKajyu},
      {"no load case", 0, [](CDocument& d) { d.SetnCase(0); }, kNotKajyu},
  };
  ExpectRows(rows);
}

// A factor the case uses and that cannot judge it (a file written elsewhere,
// or edited) leaves the loads screen incomplete and is named with its case;
// a factor the case does not use may be anything.
TEST(DataStateTest, CaseFactorsTheCaseUses) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  struct FactorRow {
    const char* what;
    std::function<void(CDocument&, CKajyuCase&)> change;
    const char* problem;  // "" when the case can be judged
  };
  const char* divisor =
      "荷重ケース2「地震時」の許容偏心量 B/n の n が入力されていないか、負の値です。";
  const char* sliding = "荷重ケース2「地震時」の滑動安全率が入力されていないか、0 以下です。";
  const char* overturning = "荷重ケース2「地震時」の転倒安全率が入力されていないか、0 以下です。";
  const char* bearing = "荷重ケース2「地震時」の許容支持力度割増が入力されていないか、0 以下です。";
  const FactorRow rows[] = {
      {"standard factors", [](CDocument&, CKajyuCase&) {}, ""},
      {"divisor blank",
       [](CDocument& d, CKajyuCase& k) {
         d.nTentou = 0;
         k.Ea = kNullBox;
       },
       divisor},
      {"divisor null",
       [](CDocument& d, CKajyuCase& k) {
         d.nTentou = 2;
         k.Ea = kNullDouble;
       },
       divisor},
      {"divisor negative",
       [](CDocument& d, CKajyuCase& k) {
         d.nTentou = 0;
         k.Ea = -1.79769313486231E+308;
       },
       divisor},
      {"divisor NaN",
       [nan](CDocument& d, CKajyuCase& k) {
         d.nTentou = 0;
         k.Ea = nan;
       },
       divisor},
      {"divisor 0: no eccentricity",
       [](CDocument& d, CKajyuCase& k) {
         d.nTentou = 0;
         k.Ea = 0;
       },
       ""},
      // What the report reads: 0, or 0.01 to 1e8.
      {"divisor 5e-324",
       [](CDocument& d, CKajyuCase& k) {
         d.nTentou = 0;
         k.Ea = 5e-324;
       },
       "荷重ケース2「地震時」の許容偏心量 B/n の n（5e-324）は 0 か 2～100000000 "
       "の範囲で入力してください。"},
      {"divisor 0.005",
       [](CDocument& d, CKajyuCase& k) {
         d.nTentou = 2;
         k.Ea = 0.005;
       },
       "荷重ケース2「地震時」の許容偏心量 B/n の n（0.005）は 0 か 2～100000000 "
       "の範囲で入力してください。"},
      // Where B/n bounds the eccentricity, an n below 2 would pass a
      // resultant outside the base (|e| <= B/n > B/2): 2 is the least.
      {"divisor 0.01",
       [](CDocument& d, CKajyuCase& k) {
         d.nTentou = 0;
         k.Ea = 0.01;
       },
       "荷重ケース2「地震時」の許容偏心量 B/n の n（0.01）が 2 より小さいと、合力の作用位置が"
       "基礎外となっても偏心量の照査を満たします。n は 0 か 2～100000000 の範囲で入力して"
       "ください。"},
      {"divisor 1.999 with both checks",
       [](CDocument& d, CKajyuCase& k) {
         d.nTentou = 2;
         k.Ea = 1.999;
       },
       "荷重ケース2「地震時」の許容偏心量 B/n の n（1.999）が 2 より小さいと、合力の作用位置が"
       "基礎外となっても偏心量の照査を満たします。n は 0 か 2～100000000 の範囲で入力して"
       "ください。"},
      {"divisor 2: the resultant on the base's edge at most",
       [](CDocument& d, CKajyuCase& k) {
         d.nTentou = 0;
         k.Ea = 2;
       },
       ""},
      {"divisor 0.5 unused with the safety factor",
       [](CDocument& d, CKajyuCase& k) {
         d.nTentou = 1;
         k.Ea = 0.5;
       },
       ""},
      // The leaning wall under road earthworks reads n as the resultant's
      // least distance from the toe, B/2 - B/n: no bound of |e|.
      {"divisor 0.5 of the leaning wall under road earthworks",
       [](CDocument& d, CKajyuCase& k) {
         d.SetWallType(2);
         d.Sisin = 2;
         d.nTentou = 0;
         k.Ea = 0.5;
       },
       ""},
      {"divisor 1e8",
       [](CDocument& d, CKajyuCase& k) {
         d.nTentou = 0;
         k.Ea = 1e8;
       },
       ""},
      {"divisor 1e12",
       [](CDocument& d, CKajyuCase& k) {
         d.nTentou = 0;
         k.Ea = 1e12;
       },
       "荷重ケース2「地震時」の許容偏心量 B/n の n（1000000000000.00）は 0 か 2～100000000 "
       "の範囲で入力してください。"},
      {"divisor 1e12 unused with the safety factor",
       [](CDocument& d, CKajyuCase& k) {
         d.nTentou = 1;
         k.Ea = 1e12;
       },
       ""},
      {"divisor unused with the safety factor",
       [](CDocument& d, CKajyuCase& k) {
         d.nTentou = 1;
         k.Ea = -3;
       },
       ""},
      {"sliding factor 0", [](CDocument&, CKajyuCase& k) { k.FsKatsudou = 0; }, sliding},
      {"sliding factor blank", [](CDocument&, CKajyuCase& k) { k.FsKatsudou = kNullBox; }, sliding},
      {"sliding factor unused",
       [](CDocument& d, CKajyuCase& k) {
         d.ChkSlide = 0;
         k.FsKatsudou = -1;
       },
       ""},
      {"overturning factor negative",
       [](CDocument& d, CKajyuCase& k) {
         d.nTentou = 1;
         k.FsTentou = -1.5;
       },
       overturning},
      {"overturning factor unused",
       [](CDocument& d, CKajyuCase& k) {
         d.nTentou = 0;
         k.FsTentou = 0;
       },
       ""},
      {"bearing premium 0 with Qa entered under road earthworks",
       [](CDocument& d, CKajyuCase& k) {
         d.Sisin = 2;
         d.nQa = 1;
         d.Qa = 300;
         k.QaPremium = 0;
       },
       bearing},
      {"bearing premium unused with Qa computed",
       [](CDocument& d, CKajyuCase& k) {
         d.Sisin = 2;
         d.nQa = 0;
         k.QaPremium = 0;
       },
       ""},
  };
  for (const FactorRow& r : rows) {
    SCOPED_TRACE(r.what);
    CDocument d;
    Complete(d, 1);
    d.SetnCase(2);
    d.pCase(1)->Copy(*d.pCase(0));
    d.pCase(1)->CaseName = "地震時";
    r.change(d, *d.pCase(1));
    EXPECT_EQ(CaseFactorProblem(d, 0), "");
    EXPECT_EQ(CaseFactorProblem(d, 1), r.problem);
    EXPECT_EQ(CheckKajyu(d), std::string(r.problem).empty() ? -1 : 0);
  }
  CDocument d;
  Complete(d, 1);
  EXPECT_EQ(CaseFactorProblem(d, 1), "");  // no such case
  EXPECT_EQ(CaseFactorProblem(d, -1), "");
}

TEST(DataStateTest, InputsThatAreNotNeededMayStayBlank) {
  const Row rows[] = {
      {"no quake: seismic values", 0,
       [](CDocument& d) {
         d.bQuake = 0;
         d.SetKh(0, kNullDouble);
         d.SetKh(1, kNullDouble);
         d.SetC(1, kNullDouble);
         d.Setdelt(1, kNullDouble);
         d.SetSoilFH(1, kNullDouble);
       },
       kAll},
      {"gravity wall without toe slab: Gamcf", 1,
       [](CDocument& d) {
         d.GrwB4 = 0;
         d.GrwH1 = 0;
         d.Gamcf = kNullDouble;
       },
       kAll},
      {"large blocks: the footing's back height", 0,
       [](CDocument& d) {
         d.Sisin = 3;
         d.BlkT2 = 0.1;
         d.BlkH2 = kNullDouble;
         d.SetAE0(0, 1);
         d.SetAE0(1, 1);
       },
       kAll},
      {"horizontal courses: BlkH2", 0,
       [](CDocument& d) {
         d.nBlkSetup = 1;
         d.BlkH2 = kNullDouble;
       },
       kAll},
      {"block without foundation ignores base and key", 0,
       [](CDocument& d) {
         d.nBlkFound = 1;
         d.BlkB = kNullDouble;
         d.BlkH1 = kNullDouble;
         d.nKeisya = 0;
         d.KeisyaH = kNullDouble;
         d.Tokki = 1;
       },
       kAll},
      {"leaning: MtwN2", 2, [](CDocument& d) { d.MtwN2 = kNullDouble; }, kAll},
      {"gravity with key on level base", 1,
       [](CDocument& d) {
         d.Tokki = 1;
         d.TokX = 1.2;
         d.TokB = 0.5;
         d.TokL = 0.4;
         d.nKeisya = 2;  // not tested under a key
         d.KeisyaH = kNullDouble;
       },
       kAll},
      {"automatic water level", 0,
       [](CDocument& d) {
         d.nWater = 2;
         d.nWlvlAuto = 1;
       },
       kAll},
      {"no sliding check: passive pressure", 0,
       [](CDocument& d) {
         d.ChkSlide = 0;
         d.nJyudo = 1;
       },
       kAll},
      {"entered allowable: ground constants", 1,
       [](CDocument& d) {
         d.nQa = 1;
         d.Qa = 200;
         d.SijiFai = kNullDouble;
         d.SijiGam1 = kNullDouble;
         d.Df = kNullDouble;
       },
       kAll},
      {"Coulomb: load widths", 0,
       [](CDocument& d) {
         d.Doatsu = 0;
         d.nAutoMobile = 0;
         d.nAutoTload = 4;
         d.AutoPos = 0;
         d.AutoLoad = 10;
         d.nGunsyu = 0;
         d.GunsyuPos = 0;
         d.GunsyuLoad = 5;
         d.nTakuchi = 0;
         d.TakuchiPos = 0;
         d.TakuchiLoad = 10;
       },
       kAll},
      {"every load considered", 0, test::EveryLoad, kAll},
  };
  ExpectRows(rows);
}

TEST(DataStateTest, NewDocumentIsIncompleteEverywhere) {
  CDocument d;
  CountingHost host;
  d.AutoCrashV = kNullDouble;
  EXPECT_EQ(DataState(d, 0, &host), 0);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(d.bInpSt(i), 0) << i;
  EXPECT_EQ(host.commandState, 1);
  // The only change a check makes: the collision speed is never negative.
  EXPECT_EQ(d.AutoCrashV, 0);
}

TEST(DataStateTest, DataStateSetsTheFourFlagsAndLeavesTheResultFlags) {
  CDocument d;
  Complete(d, 1);
  d.Myu = kNullDouble;  // screen 2 incomplete
  d.SetbInpSt(4, -1);
  d.SetbInpSt(5, 0);
  CountingHost host;
  EXPECT_EQ(DataState(d, 4, &host), -1);  // flag 4 as it was
  EXPECT_EQ(d.bInpSt(0), -1);
  EXPECT_EQ(d.bInpSt(1), -1);
  EXPECT_EQ(d.bInpSt(2), 0);
  EXPECT_EQ(d.bInpSt(3), -1);
  EXPECT_EQ(d.bInpSt(5), 0);
  EXPECT_EQ(DataState(d, 2, &host), 0);
  EXPECT_EQ(DataState(d, 3), -1);  // no host: nothing to refresh
  EXPECT_EQ(host.commandState, 2);

  d.Myu = 0.6;
  EXPECT_THROW(DataState(d, 6, &host), std::out_of_range);
  EXPECT_EQ(d.bInpSt(2), -1);  // recomputed before the bad index
  EXPECT_THROW(DataState(d, -1, &host), std::out_of_range);
}

TEST(DataStateTest, CollisionSpeedIsCorrectedWhateverTheSwitches) {
  const struct {
    double before;
    double after;
  } cases[] = {{kNullDouble, 0}, {kNullBox, 0}, {-3, 0}, {0, 0}, {40, 40}};
  for (const auto& c : cases) {
    CDocument d;  // incomplete: the correction still happens
    d.AutoCrashV = c.before;
    EXPECT_EQ(CheckKajyu(d), 0);
    EXPECT_EQ(d.AutoCrashV, c.after) << c.before;
  }
}

// ---- Limits of the wall ---------------------------------------------------------------

// The wall-section screen's problems that name the field.
std::vector<std::string> KutaiProblemsNaming(const CDocument& d, const std::string& field) {
  std::vector<std::string> out;
  for (const InputProblem& p : InputProblems(d, 1))
    if (p.text.find(field) != std::string::npos) out.push_back(p.text);
  return out;
}

// The back ground starts UraHd below the back end of the crest; a start
// below the base (y = 0) leaves no face for it. The heights by hand:
//   gravity: the crest at WallH = 3.000;
//   leaning: MtwH1 + MtwH2 = 2.5 + 0.4 = 2.900 (level base, y0 = 0);
//   block: the crest at WallH = 3.000;
//   mixed: MxwH1 + MxwH2 = 1.5 + 1.6 = 3.100. Its upper wall stands on point
//     10: beta = atan(0.1 / 0.7) = 8.1301 deg, theta = atan 0.3 = 16.6992 deg,
//     dD = (0.35 + 0.2) / sin(90 - 16.6992 + 8.1301) = 0.55 / 0.988837 = 0.556209,
//     y10 = 1.6 - 0.556209 sin 8.1301 = 1.6 - 0.078660 = 1.521340, so the upper
//     wall's back height is 3.1 - 1.521340 = 1.578660. A drop below its foot
//     is a real mixed wall (the lower wall takes the ground) and stays.
TEST(WallLimitsTest, BackGroundStartsNoLowerThanTheBase) {
  const double upper = 1.578660;
  struct Row {
    const char* what;
    int wallType;
    int doatsu;       // 0 Coulomb, 1 trial wedge
    int uragomeType;  // 0 level, 2 embankment (trapezoid)
    double uraHd;
    const char* refusal;  // "" when allowed
  };
  const char* gravity =
      "「形状寸法」の画面「土砂」タブの「天端からの落差 ＨD」（3.600 m）が擁壁背面の高さ "
      "3.000 m を超えています。3.000 m 以下にしてください。";
  const char* mixed =
      "「形状寸法」の画面「土砂」タブの「天端からの落差 ＨD」（3.720 m）が擁壁背面の高さ "
      "3.100 m を超えています。3.100 m 以下にしてください。";
  const Row rows[] = {
      {"gravity at its height", 1, 1, 0, 3.0, ""},
      {"gravity 1.2 x its height", 1, 1, 0, 3.6, gravity},
      {"gravity 1.2 x, Coulomb, embankment", 1, 0, 2, 3.6, gravity},
      {"leaning at its height", 2, 1, 0, 2.9, ""},
      {"leaning beyond its height", 2, 0, 0, 3.0,
       "「形状寸法」の画面「土砂」タブの「天端からの落差 ＨD」（3.000 m）が擁壁背面の高さ "
       "2.900 m を超えています。2.900 m 以下にしてください。"},
      {"block beyond its height", 0, 1, 2, 3.001,
       "「形状寸法」の画面「土砂」タブの「天端からの落差 ＨD」（3.001 m）が擁壁背面の高さ "
       "3.000 m を超えています。3.000 m 以下にしてください。"},
      {"mixed 0.5 x upper", 3, 0, 0, 0.5 * upper, ""},
      {"mixed 1.0 x upper", 3, 1, 2, 1.0 * upper, ""},
      {"mixed 1.5 x upper, Coulomb", 3, 0, 0, 1.5 * upper, ""},
      {"mixed 1.5 x upper, wedge, embankment", 3, 1, 2, 1.5 * upper, ""},
      {"mixed at the whole height", 3, 1, 0, 3.1, ""},
      {"mixed 1.2 x whole, Coulomb", 3, 0, 0, 1.2 * 3.1, mixed},
      {"mixed 1.2 x whole, wedge, embankment", 3, 1, 2, 1.2 * 3.1, mixed},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    CDocument d;
    Complete(d, r.wallType);
    d.Doatsu = r.doatsu;
    d.UragomeType = r.uragomeType;
    d.UraX1 = 0;
    d.UraX2 = 3;
    d.UraH0 = 2;
    d.UraHd = r.uraHd;
    // No front soil: a ground behind lower than the soil in front is refused
    // on its own.
    d.SetSoilFH(0, 0);
    d.SetSoilFH(1, 0);
    const std::vector<std::string> found = KutaiProblemsNaming(d, "天端からの落差");
    if (std::string(r.refusal).empty()) {
      EXPECT_TRUE(found.empty()) << found.front();
      EXPECT_EQ(CheckKutai(d), -1);
    } else {
      EXPECT_EQ(found, std::vector<std::string>{r.refusal});
      EXPECT_EQ(CheckKutai(d), 0);
    }
  }
}

// Water levels and the front soil are heights above the base's lowest point
// (y = 0), as is the crest: neither may stand above it. Crest heights as
// above (gravity and block 3.000, leaning 2.900, mixed 3.100).
TEST(WallLimitsTest, WaterAndFrontSoilStayBelowTheCrest) {
  struct Row {
    const char* what;
    int wallType;
    std::function<void(CDocument&)> change;
    const char* refusal;  // "" when allowed
  };
  auto water = [](CDocument& d, int s, double front, double back) {
    d.nWater = 1;
    for (int i = 0; i < 2; ++i) {
      d.SetWatFH(i, 0.2);
      d.SetWatBH(i, 1.0);
    }
    d.SetWatFH(s, front);
    d.SetWatBH(s, back);
  };
  const Row rows[] = {
      {"gravity back water at the crest", 1, [&](CDocument& d) { water(d, 0, 0.2, 3.0); }, ""},
      {"gravity back water 5 m", 1, [&](CDocument& d) { water(d, 0, 0.2, 5.0); },
       "「形状寸法」の画面「水位」タブの「背面水位 常時」（5.000 m）が擁壁天端の高さ（底面から） "
       "3.000 m を超えています。3.000 m 以下にしてください。"},
      {"leaning seismic front water", 2, [&](CDocument& d) { water(d, 1, 3.0, 1.0); },
       "「形状寸法」の画面「水位」タブの「前面水位 地震時」（3.000 m）が擁壁天端の高さ（底面から） "
       "2.900 m を超えています。2.900 m 以下にしてください。"},
      {"mixed seismic back water", 3, [&](CDocument& d) { water(d, 1, 0.2, 3.2); },
       "「形状寸法」の画面「水位」タブの「背面水位 地震時」（3.200 m）が擁壁天端の高さ（底面から） "
       "3.100 m を超えています。3.100 m 以下にしてください。"},
      // The search sets its own levels; what the boxes held is not used.
      {"automatic level", 1,
       [&](CDocument& d) {
         water(d, 0, 9.0, 9.0);
         d.nWlvlAuto = 1;
       },
       ""},
      {"gravity front soil 6 m", 1, [](CDocument& d) { d.SetSoilFH(0, 6.0); },
       "「形状寸法」の画面「土砂」タブの「前面土砂高 常時」（6.000 m）が擁壁天端の高さ（底面から） "
       "3.000 m を超えています。3.000 m 以下にしてください。"},
      {"block seismic front soil", 0, [](CDocument& d) { d.SetSoilFH(1, 3.5); },
       "「形状寸法」の画面「土砂」タブの「前面土砂高 地震時」（3.500 "
       "m）が擁壁天端の高さ（底面から） "
       "3.000 m を超えています。3.000 m 以下にしてください。"},
      {"seismic front soil without quake", 0,
       [](CDocument& d) {
         d.bQuake = 0;
         d.SetSoilFH(1, 9.0);
       },
       ""},
      {"mixed front soil at the crest", 3, [](CDocument& d) { d.SetSoilFH(0, 3.1); }, ""},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    CDocument d;
    Complete(d, r.wallType);
    r.change(d);
    std::vector<std::string> limits;
    for (const InputProblem& p : InputProblems(d, 1)) {
      EXPECT_EQ(p.kind, InputProblemKind::kLimit) << p.text;
      limits.push_back(p.text);
    }
    if (std::string(r.refusal).empty()) {
      EXPECT_TRUE(limits.empty());
    } else {
      EXPECT_EQ(limits, std::vector<std::string>{r.refusal});
    }
  }
}

// A mixed wall whose upper wall's back foot (point 10) lies below the base
// cannot be built. With MxwH2 0.5, MxwH3 0.45, GrwB2 0.9, GrwB3 0.2, BlkT
// 0.35, BlkN 0.3: beta = atan(0.45 / 0.7) = 32.7352 deg, g = sin(90 -
// 16.6992 + 32.7352) = 0.961088; with BlkDeltT2 0.6, dD = 0.95 / 0.961088 =
// 0.988463 and y10 = 0.5 - 0.988463 sin 32.7352 = 0.5 - 0.534519 = -0.034519;
// with BlkDeltT2 0.5, dD = 0.884414 and y10 = 0.5 - 0.478254 = +0.021746.
// The foot reaches the base at BlkDeltT2 0.538668. Its lower wall's back,
// from (1.8, 0) to (1.3, 0.05), lies atan(0.5 / 0.05) = 84.29° from the
// vertical, beyond 90 - δ 20 = 70° (the design's one case is normal; tan 70°
// = 2.747477): MxwH3 < 0.5 - 0.5 / 2.747477 = 0.318015, which lifts the foot
// too, or MxwH2 > 0.45 + 0.181985 = 0.631985. ⊿t2 0.538 would lift the foot
// alone and leave the lower wall's back refused, which the taper mends with
// the foot: only the taper is offered for the foot.
TEST(WallLimitsTest, UpperWallFootBelowTheBaseIsRefused) {
  const std::string face =
      "「形状寸法」の画面「躯体」タブ: 下部擁壁の背面の傾き α2（84.29°）と、常時の壁面摩擦角"
      " δ（20.00°）の和が 90° 以上になり、試行くさびの土圧が求まりません。「テーパー高さ Ｈ3」"
      "（0.450 m）を 0.318 m 以下にするか、「下部擁壁高さ Ｈ2」（0.500 m）を 0.632 m 以上にして"
      "ください。";
  const std::string foot =
      "「形状寸法」の画面「躯体」タブ: 上部擁壁の背面下端が擁壁の底面より 0.035 m 下にあり、この"
      "擁壁は造れません。「テーパー高さ Ｈ3」（0.450 m）を 0.318 m 以下にしてください。";
  for (const double backfill : {0.6, 0.5}) {
    SCOPED_TRACE(backfill);
    CDocument d;
    Complete(d, 3);
    d.MxwH2 = 0.5;
    d.MxwH3 = 0.45;
    d.BlkDeltT2 = backfill;
    std::vector<std::string> told;
    for (const InputProblem& p : InputProblems(d, 1)) {
      EXPECT_EQ(p.kind, InputProblemKind::kLimit);
      told.push_back(p.text);
    }
    const std::vector<std::string> expected =
        backfill == 0.6 ? std::vector<std::string>{face, foot} : std::vector<std::string>{face};
    EXPECT_EQ(told, expected);
    EXPECT_EQ(CheckKutai(d), 0);
  }
}

// A leaning wall (H1 1.01, H2 0.28, B1 0.37, B2 0.58, B3 0.42, a level base)
// whose outline would fold over itself describes no wall. Every problem is
// told at once, each with a value that mends it and brings no new one (the
// first value of each, set together, mends them all; any other leaves the
// other problems no further from mended). Its toe slab ends in front of the
// heel only while B1 < B = B1 + B2 + B3 - B4, B4 < B2 + B3 = 1.0: B4 0.999,
// which also gives the others the base and the body they lack, so every
// message asks for it.
// - B4 1.37, H3 0.33: the base B = 0.37 + 0.58 + 0.42 - 1.37 = 0 (to the
//   rounding of the sum) has no width; the back foot P3 stands at 0.28 -
//   0.33 = -0.05, below the base; and at the top of the toe slab the body
//   has no thickness: B2 + B3 - B4 H1 / (H1 + H3) = 1.0 - 1.37 x 1.01 / 1.34
//   = -0.0326, B4 must stay below (B2 + B3)(H1 + H3)/H1 = 1.0 x 1.34 / 1.01
//   = 1.326733; the toe slab lies on a base without width. The foot: a toe
//   slab 0.330 high lifts it (P3 at 0.33 - 0.33 = 0) and keeps the body; H3
//   0.280 would mend it too, but fold the body further (its limit at H3 0.28
//   is 1.0 x 1.29 / 1.01 = 1.277228), and is not offered.
// - B4 1.30, H3 0.33: the foot, and the toe slab 0.37 on a base of 0.07 (the
//   body's limit 1.326733 > 1.30).
// - B4 1.30, H3 0.28: at the top of the toe slab (y 0.28, the front at x =
//   B1 = 0.37) the back face from (0.07, 0) to (1.37, 1.29) stands at x =
//   0.07 + 1.30 x 0.28 / 1.29 = 0.35217, in front of the front: the body's
//   thickness B2 + B3 - B4 H1 / (H1 + H3) = 1.0 - 1.01783 < 0; and the toe
//   slab on a base of 0.07.
// - B4 1.20, H3 0.28: the body stands (thickness 1.0 - 0.93953 = 0.06047),
//   but its toe slab, 0.37, is longer than the base, 0.17.
// - B4 0.99, H3 0.28: B = 0.38, thickness 1.0 - 0.99 x 1.01 / 1.29 =
//   0.22488: a wall.
TEST(WallLimitsTest, ALeaningWallThatFoldsOverItselfIsRefused) {
  const std::string tab = "「形状寸法」の画面「躯体」タブの";
  const std::string foot =
      tab + "「壁底面傾斜高 Ｈ3」（0.330 m）では壁の背面下端が擁壁の底面より下になります。";
  const std::string body =
      "）では壁の背面が底版の上面の高さで前面より前に出て、壁に厚さがありません。";
  const std::string toe = tab + "「底版つま先長 Ｂ1」（0.370 m）";
  auto toeOn = [&](const char* base, const char* b4) {
    return toe + "が底面幅 " + base +
           " m 以上で、つま先版が底面に収まりません。「壁背面幅 Ｂ4」（" + b4 +
           " m）を 0.999 m 以下にしてください。";
  };
  struct Row {
    const char* what;
    double B4, H3;
    std::vector<std::string> refusals;
  } rows[] = {
      {"no base",
       1.37,
       0.33,
       {tab + "「壁背面幅 Ｂ4」（1.370 m）が「底版つま先長 Ｂ1」＋「壁前面幅 Ｂ2」＋「壁天端幅 "
              "Ｂ3」の 1.370 m 以上で、擁壁の底面に幅がありません。0.999 m 以下にしてください。",
        foot + "「底版前面高さ Ｈ2」（0.280 m）を 0.330 m 以上にしてください。",
        tab + "「壁背面幅 Ｂ4」（1.370 m" + body + "0.999 m 以下にしてください。",
        toe + "のつま先版は、擁壁の底面に幅がないため底面に収まりません。「壁背面幅 Ｂ4」（1.370 "
              "m）を 0.999 m 以下にしてください。"}},
      {"back foot below the base",
       1.30,
       0.33,
       {foot + "「底版前面高さ Ｈ2」（0.280 m）を 0.330 m 以上にしてください。",
        toeOn("0.070", "1.300")}},
      {"no thickness at the toe slab",
       1.30,
       0.28,
       {tab + "「壁背面幅 Ｂ4」（1.300 m" + body + "0.999 m 以下にしてください。",
        toeOn("0.070", "1.300")}},
      {"a toe slab longer than the base", 1.20, 0.28, {toeOn("0.170", "1.200")}},
      {"a wall", 0.99, 0.28, {}},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    CDocument d;
    Complete(d, 2);
    d.MtwH1 = 1.01, d.MtwH2 = 0.28, d.MtwB1 = 0.37, d.MtwB2 = 0.58, d.MtwB3 = 0.42;
    d.MtwB4 = r.B4, d.MtwH3 = r.H3;
    d.WallH = 1.29;
    for (int st = 0; st < 2; ++st) d.SetSoilFH(st, 0.2);
    std::vector<std::string> texts;
    for (const InputProblem& p : InputProblems(d, 1)) {
      EXPECT_EQ(p.kind, InputProblemKind::kLimit);
      texts.push_back(p.text);
    }
    EXPECT_EQ(texts, r.refusals);
    EXPECT_EQ(CheckKutai(d), r.refusals.empty() ? -1 : 0);
  }
}

// Check sections count from the root of the wall front of their part. The
// gravity wall's front runs from point 2 (y 0.4, its toe slab) to the crest
// (3.0): 2.600 m. The mixed wall's upper wall from point 2 (1.6) to the
// crest (3.1): 1.500 m; its lower wall from point 0 (0) to 1 (1.6): 1.600 m.
TEST(StemSectionsTest, SectionsOutsideTheirPartAreNamedAndDropped) {
  CDocument g;
  Complete(g, 1);
  EXPECT_DOUBLE_EQ(StemFrontHeight(g, 0), 2.6);
  g.SetnWallSecCnt(0, 5);
  const double heights[5] = {0, 1.0, 2.6, -1.0, 2.599};
  for (int i = 0; i < 5; ++i) g.SetWallSecY(0, i, heights[i]);
  EXPECT_EQ(SectionsOutsideStem(g),
            (std::vector<std::string>{
                "たて壁の照査位置 2.600 m は壁の外にあります。照査位置は壁前面の付け根から "
                "0.000 m 以上、2.600 m 未満です。",
                "たて壁の照査位置 -1.000 m は壁の外にあります。照査位置は壁前面の付け根から "
                "0.000 m 以上、2.600 m 未満です。"}));
  EXPECT_FALSE(SectionOutsideStem(g, 0, -0.000005));  // the root, within its tolerance
  EXPECT_TRUE(SectionOutsideStem(g, 0, -0.0001));
  EXPECT_TRUE(SectionOutsideStem(g, 0, 2.599995));  // at the top, within the tolerance
  EXPECT_EQ(DropSectionsOutsideStem(g), 2);
  ASSERT_EQ(g.nWallSecCnt(0), 3);
  EXPECT_EQ(g.WallSecY(0, 0), 0);
  EXPECT_EQ(g.WallSecY(0, 1), 1.0);
  EXPECT_EQ(g.WallSecY(0, 2), 2.599);
  EXPECT_TRUE(SectionsOutsideStem(g).empty());

  CDocument m;
  Complete(m, 3);
  EXPECT_DOUBLE_EQ(StemFrontHeight(m, 0), 1.5);
  EXPECT_DOUBLE_EQ(StemFrontHeight(m, 1), 1.6);
  m.SetnWallSecCnt(0, 2);
  m.SetWallSecY(0, 1, 1.55);  // above the upper wall
  m.SetnWallSecCnt(1, 2);
  m.SetWallSecY(1, 1, 1.55);  // within the lower wall
  EXPECT_EQ(SectionsOutsideStem(m),
            std::vector<std::string>{
                "上部擁壁の照査位置 1.550 m は壁の外にあります。照査位置は壁前面の付け根から "
                "0.000 m 以上、1.500 m 未満です。"});
  // A wall that is not mixed has no lower part to look at.
  g.SetnWallSecCnt(1, 2);
  g.SetWallSecY(1, 1, -5);
  EXPECT_TRUE(SectionsOutsideStem(g).empty());
}

// What a file read holds that the screens would not have let it hold is
// told, every problem of it; a screen saved incomplete with an empty field or
// a choice not made is no news. The flags stay as read (the first screen
// shown recomputes them).
TEST(ReadDocumentTest, ProblemsOfAReadDocumentAreNamedEachOnce) {
  CDocument d;
  Complete(d, 1);
  for (int i = 0; i < 4; ++i) d.SetbInpSt(i, -1);
  d.Gamw = -50;
  d.Fai = -90;  // a second problem of the same screen: told as well
  d.WallH = 2;  // in range, but now the back water ...
  d.nWater = 1;
  d.SetWatFH(0, 0.2);
  d.SetWatFH(1, 0.2);
  d.SetWatBH(0, 2.5);  // ... stands above the crest
  d.SetWatBH(1, 1.0);
  d.Myu = kNullDouble;  // screen 2 saved complete, now empty
  d.SetbInpSt(3, 0);
  d.nAutoMobile = 0;  // screen 3 saved incomplete, empty values: no news
  d.SetnWallSecCnt(0, 2);
  d.SetWallSecY(0, 1, -1);
  const std::vector<std::string> told = ProblemsOfReadDocument(d);
  EXPECT_EQ(told,
            (std::vector<std::string>{
                "「基本条件」の画面「単位重量」欄の「水」（-50.00 kN/m3）は 0.01～99.99 kN/m3 "
                "の範囲で入力してください。",
                "「基本条件」の画面「地盤定数」欄の「内部摩擦角 φ」（-90.00°）は 0.00～89.999° "
                "の範囲で入力してください。",
                "「形状寸法」の画面「水位」タブの「背面水位 常時」（2.500 "
                "m）が擁壁天端の高さ（底面から） "
                "2.000 m を超えています。2.000 m 以下にしてください。",
                "「安定計算条件」の画面「底面と地盤の間の定数」欄の「摩擦係数 "
                "μ」が入力されていません。"}));
  // The section outside the wall is told once the wall section is complete.
  d.SetWatBH(0, 1.0);
  EXPECT_EQ(ProblemsOfReadDocument(d).back(),
            "たて壁の照査位置 -1.000 m は壁の外にあります。照査位置は壁前面の付け根から "
            "0.000 m 以上、1.600 m 未満です。");
  EXPECT_EQ(d.bInpSt(0), -1);
  EXPECT_EQ(d.bInpSt(3), 0);
  CountingHost host;
  DataState(d, 0, &host);
  EXPECT_EQ(d.bInpSt(0), 0);
  EXPECT_EQ(d.bInpSt(1), -1);  // the sections are no input of the four screens
  EXPECT_EQ(d.bInpSt(2), 0);
  EXPECT_EQ(d.bInpSt(3), 0);

  CDocument fine;
  Complete(fine, 2);
  EXPECT_TRUE(ProblemsOfReadDocument(fine).empty());
  // A section on a wall not yet all there is not measured.
  fine.MtwH1 = kNullDouble;
  fine.SetWallSecY(0, 0, -3);
  EXPECT_TRUE(ProblemsOfReadDocument(fine).empty());
}

// A new document holds 0 as the footing's front width, which its box (from
// 0.001) shows blank: it counts as not entered, not as a value out of range.
TEST(DataStateTest, ANewDocumentsValueTheBoxCannotShowIsNotEntered) {
  CDocument d;
  Complete(d, 0);
  d.BlkB1 = 0;
  const std::vector<InputProblem> problems = InputProblems(d, 1);
  ASSERT_EQ(problems.size(), 1u);
  EXPECT_EQ(problems[0].kind, InputProblemKind::kEmpty);
  EXPECT_EQ(problems[0].text,
            "「形状寸法」の画面「躯体」タブの「基礎の前面幅 Ｂ1」が入力されていません。");
  d.BlkB1 = -0.001;
  EXPECT_EQ(InputProblems(d, 1).front().kind, InputProblemKind::kRange);
}

// Screen i opens once every screen before it is complete, whatever the later
// flags say; the stored flags are read, not recomputed.
TEST(OpenScreensTest, EachScreenWaitsForTheOnesBefore) {
  struct Row {
    const char* name;
    std::array<int16_t, 6> flags;
    std::array<bool, 6> open;
  };
  const Row rows[] = {
      {"nothing complete", {0, 0, 0, 0, 0, 0}, {true, false, false, false, false, false}},
      {"basic data only", {-1, 0, 0, 0, 0, 0}, {true, true, false, false, false, false}},
      {"gap at the section", {-1, 0, -1, -1, -1, -1}, {true, true, false, false, false, false}},
      {"four inputs: calculation may run",
       {-1, -1, -1, -1, 0, 0},
       {true, true, true, true, true, false}},
      {"results too", {-1, -1, -1, -1, -1, 0}, {true, true, true, true, true, true}},
      {"any non-zero counts", {1, 2, -1, 1, 0, 0}, {true, true, true, true, true, false}},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    CDocument d;
    for (int i = 0; i < 6; ++i) d.SetbInpSt(i, r.flags[static_cast<size_t>(i)]);
    EXPECT_EQ(OpenScreens(d), r.open);
  }
}

}  // namespace
}  // namespace norva
