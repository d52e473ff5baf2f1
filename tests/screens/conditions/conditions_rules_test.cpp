// The document rules of the design-conditions windows, without windows.
#include "screens/rules/conditions/conditions_rules.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "document/document.h"
#include "document/load_case.h"

namespace norva {
namespace {

// A new document with a normal and a seismic case.
void TwoCases(CDocument& d) {
  d.SetnCase(2);
  d.pCase(0)->nQuake = 0;
  d.pCase(0)->Doat = 1;
  d.pCase(1)->nQuake = 1;
  d.pCase(1)->Doat = 0;
}

struct IniRow {
  const char* name;
  std::function<void(CDocument&)> setup;
  IniDataFields entry;  // what the dialog was opened with (the document's codes)
  IniDataFields chosen;
  std::function<void(const CDocument&)> check;
};

TEST(ApplyIniData, GuidelineAndWallTypeChanges) {
  const IniRow rows[] = {
      {"new document, farm roads and block: allowables kept, line of thrust",
       [](CDocument&) {},
       {"", 0, 0, 1},
       {"", 0, 0, 1},
       [](const CDocument& d) {
         EXPECT_EQ(d.SgmCk, 16);
         EXPECT_EQ(d.Sgmca, 4);
         EXPECT_EQ(d.Sgmta, 0.2);
         EXPECT_EQ(d.Taua, 0.3);
         EXPECT_EQ(d.nTentou, 3);
       }},
      {"road earthworks, block: sigma_ck 16 by the road formulas",
       [](CDocument&) {},
       {"", 0, 0, 1},
       {"", 2, 0, 1},
       [](const CDocument& d) {
         EXPECT_DOUBLE_EQ(d.Sgmca, 4.0);  // min(16/4, 5.5)
         EXPECT_DOUBLE_EQ(d.Sgmta, 0.2);  // min(16/80, 0.3)
         EXPECT_DOUBLE_EQ(d.Taua, 0.31);  // 16/100 + 0.15
         EXPECT_EQ(d.Sgmsa, 180);
         EXPECT_EQ(d.nTentou, 3);
         EXPECT_EQ(d.nQa, 1);
       }},
      {"road earthworks, gravity: eccentricity, bearing capacity computed",
       [](CDocument&) {},
       {"", 0, 0, 1},
       {"", 2, 1, 1},
       [](const CDocument& d) {
         EXPECT_EQ(d.nTentou, 0);
         EXPECT_EQ(d.nQa, 0);
       }},
      {"sigma_ck 24 under road earthworks",
       [](CDocument& d) { d.SgmCk = 24; },
       {"", 0, 1, 1},
       {"", 2, 1, 1},
       [](const CDocument& d) {
         EXPECT_DOUBLE_EQ(d.Sgmca, 5.5);  // 24/4 = 6 > 5.5
         EXPECT_DOUBLE_EQ(d.Sgmta, 0.3);  // 24/80 = 0.3
         EXPECT_DOUBLE_EQ(d.Taua, 0.39);  // 0.24 + 0.15
       }},
      {"sigma_ck 30 under road earthworks",
       [](CDocument& d) { d.SgmCk = 30; },
       {"", 0, 1, 1},
       {"", 2, 1, 1},
       [](const CDocument& d) {
         EXPECT_DOUBLE_EQ(d.Sgmca, 5.5);
         EXPECT_DOUBLE_EQ(d.Sgmta, 0.3);  // 30/80 = 0.375 > 0.3
         EXPECT_DOUBLE_EQ(d.Taua, 0.45);  // 0.30 + 0.15
       }},
      {"sigma_ck 21 from road earthworks to farm roads keeps the three",
       [](CDocument& d) {
         d.Sisin = 2;
         d.SgmCk = 21;
         d.Sgmca = 5.25;
         d.Sgmta = 0.2625;
         d.Taua = 0.36;
         d.Sgmsa = 200;
       },
       {"", 2, 1, 1},
       {"", 0, 1, 1},
       [](const CDocument& d) {
         EXPECT_EQ(d.Sgmca, 5.25);
         EXPECT_EQ(d.Sgmta, 0.2625);
         EXPECT_EQ(d.Taua, 0.36);
         EXPECT_EQ(d.Sgmsa, 180);
       }},
      {"sigma_ck 18 to farm roads takes the farm-road row",
       [](CDocument& d) {
         d.Sisin = 2;
         d.SgmCk = 18;
       },
       {"", 2, 1, 1},
       {"", 0, 1, 1},
       [](const CDocument& d) {
         EXPECT_EQ(d.Sgmca, 4.5);
         EXPECT_EQ(d.Sgmta, 0.25);
         EXPECT_EQ(d.Taua, 0.3);
       }},
      {"unset sigma_ck becomes 18 even without a change",
       [](CDocument& d) { d.SgmCk = kNullBox; },
       {"", 0, 1, 1},
       {"", 0, 1, 1},
       [](const CDocument& d) {
         EXPECT_EQ(d.SgmCk, 18);
         EXPECT_EQ(d.Sgmca, 4.5);
       }},
      {"large-block guideline: eccentricity even for block masonry",
       [](CDocument&) {},
       {"", 0, 0, 1},
       {"", 3, 0, 1},
       [](const CDocument& d) { EXPECT_EQ(d.nTentou, 0); }},
      // The cases' earth pressure follows their seismic switch by the rule of
      // the settings, which the conditions apply (ApplyIniConditions).
      {"no change: allowables and method stay",
       [](CDocument& d) {
         TwoCases(d);
         d.nTentou = 1;
         d.Sgmca = 9;
       },
       {"", 0, 1, 1},
       {"", 0, 1, 1},
       [](const CDocument& d) {
         EXPECT_EQ(d.Sgmca, 9);
         EXPECT_EQ(d.nTentou, 1);
         EXPECT_EQ(d.nAutoMobile, 0);
         EXPECT_EQ(d.nAutoTload, 0);
       }},
      {"residential land: cases kept, vehicles not considered, surcharge by the new guideline",
       [](CDocument& d) {
         TwoCases(d);
         d.nTakuchi = -1;
         d.TakuchiLoad = kNullBox;
       },
       {"", 0, 1, 1},
       {"", 4, 1, 1},
       [](const CDocument& d) {
         EXPECT_EQ(d.pCase(0)->Doat, 1);
         EXPECT_EQ(d.pCase(1)->Doat, 0);
         EXPECT_EQ(d.nAutoMobile, 1);
         EXPECT_EQ(d.nAutoTload, -1);
         EXPECT_EQ(d.nTakuchi, 0);  // considered under the chosen residential guideline
         EXPECT_EQ(d.TakuchiLoad, 9.8);
       }},
      {"leaving residential land: residential surcharge not considered",
       [](CDocument& d) {
         d.Sisin = 4;
         d.nTakuchi = -1;
       },
       {"", 4, 1, 1},
       {"", 2, 1, 1},
       [](const CDocument& d) {
         EXPECT_EQ(d.nTakuchi, 1);
         EXPECT_EQ(d.TakuchiLoad, kNullDouble);  // only a blank-box value takes 9.8
       }},
      {"free-entry snow of road earthworks stays free entry under farm roads",
       [](CDocument& d) {
         d.Sisin = 2;
         d.nSnowType = 2;
       },
       {"", 2, 1, 1},
       {"", 0, 1, 1},
       [](const CDocument& d) { EXPECT_EQ(d.nSnowType, 4); }},
      {"free-entry snow of farm roads stays free entry under canals",
       [](CDocument& d) { d.nSnowType = 4; },
       {"", 0, 1, 1},
       {"", 5, 1, 1},
       [](const CDocument& d) { EXPECT_EQ(d.nSnowType, 2); }},
      {"other snow kinds are clamped to the road list",
       [](CDocument& d) { d.nSnowType = 3; },
       {"", 0, 1, 1},
       {"", 2, 1, 1},
       [](const CDocument& d) { EXPECT_EQ(d.nSnowType, 2); }},
      {"a kind inside the new list is kept",
       [](CDocument& d) { d.nSnowType = 1; },
       {"", 0, 1, 1},
       {"", 5, 1, 1},
       [](const CDocument& d) { EXPECT_EQ(d.nSnowType, 1); }},
      {"unset snow kind stays unset",
       [](CDocument&) {},
       {"", 0, 1, 1},
       {"", 2, 1, 1},
       [](const CDocument& d) { EXPECT_EQ(d.nSnowType, -1); }},
  };
  for (const IniRow& r : rows) {
    SCOPED_TRACE(r.name);
    CDocument d;
    r.setup(d);
    IniDataFields fields = r.entry;
    IniDataFields chosen = r.chosen;
    chosen.Title = "擁壁A";
    ApplyIniData(d, fields, chosen);
    r.check(d);
    EXPECT_EQ(fields.Title, "擁壁A");
    EXPECT_EQ(fields.Sisin, r.chosen.Sisin);
    EXPECT_EQ(fields.WallType, r.chosen.WallType);
    EXPECT_EQ(fields.Doatsu, r.chosen.Doatsu);
  }
}

// The road earthworks' allowables of σck 18, so that a guideline change
// leaves them.
void RoadAllowablesHeld(CDocument& d) {
  d.SgmCk = 18;
  d.Sgmca = 4.5;
  d.Sgmta = 0.225;
  d.Taua = 0.33;
  d.Sgmsa = 180;
  d.nTentou = 0;
  d.nQa = 0;
}

// A normal case 「常時」 and a seismic one 「地震時」 with their n and
// overturning and sliding factors.
void StandardCases(CDocument& d, double normalN, double normalFs, double seismicN,
                   double seismicFs) {
  TwoCases(d);
  d.pCase(0)->CaseName = "常時";
  d.pCase(1)->CaseName = "地震時";
  // As the reader holds a document: the earth pressure the user chooses under
  // residential land alone, elsewhere the seismic switch's.
  if (d.Guide() != Guideline::kResidentialLand)
    for (int i = 0; i < 2; ++i) d.pCase(i)->Doat = d.pCase(i)->nQuake;
  const double n[] = {normalN, seismicN}, fs[] = {normalFs, seismicFs};
  for (int i = 0; i < 2; ++i) {
    d.pCase(i)->Ea = n[i];
    d.pCase(i)->FsTentou = d.pCase(i)->FsKatsudou = fs[i];
  }
}

// What of the design gives way to the dialog's defaults is said, why first,
// each value with the one it replaced; a document accepted without a change
// keeps what was chosen on the screens.
TEST(ApplyIniData, SaysWhatOfTheDesignGaveWay) {
  struct Row {
    const char* name;
    std::function<void(CDocument&)> setup;
    IniDataFields entry, chosen;
    std::vector<std::string> told;
  };
  const std::string guide = "適用基準を変えたため、";
  const Row rows[] = {
      {"farm roads to road earthworks: the entered capacity and the allowables",
       [](CDocument& d) {
         d.nTentou = 0;
         d.nQa = 1;
         d.Qa = 300;
       },
       {"", 0, 1, 1},
       {"", 2, 1, 1},
       // σck 16: σca 16/4 = 4.00 and σta 16/80 = 0.20 as before, τa 0.16 + 0.15.
       {guide + "許容応力度の τa を 0.30 から 0.31 N/mm2 にしました。",
        guide + "「入力値を用いる」のチェックを外しました。"}},
      {"road earthworks accepted again: the capacity stays as chosen",
       [](CDocument& d) {
         d.Sisin = 2;
         d.nTentou = 0;
         d.nQa = 1;
       },
       {"", 2, 1, 1},
       {"", 2, 1, 1},
       {}},
      {"a block wall to canals: the line of thrust the screen offers",
       [](CDocument& d) {
         d.SetWallType(0);
         d.nTentou = 1;
         d.nWlvlAuto = 1;
       },
       {"", 0, 0, 1},
       {"", 5, 0, 1},
       {guide + "許容応力度の τa を 0.30 から 0.31 N/mm2 にしました。",
        guide + "「転倒に対する検討」の「安全率で照査」を「示力線法により照査」にしました。",
        "「転倒に対する検討」が「示力線法により照査」のため、「水位の自動計算」のチェックを外しま"
        "した。"}},
      {"a block wall to a gravity wall: the line of thrust goes",
       [](CDocument& d) {
         d.SetWallType(0);
         d.nTentou = 3;
       },
       {"", 0, 0, 1},
       {"", 0, 1, 1},
       {"擁壁の種類を変えたため、「転倒に対する検討」の「示力線法により照査」を「偏心量で照査」"
        "にしました。"}},
      // Both checks at once (2), which no option shows, named by what it is
      // as the reader names it.
      {"both checks held, a block wall made a gravity wall",
       [](CDocument& d) {
         d.SetWallType(0);
         d.nTentou = 2;
       },
       {"", 0, 0, 1},
       {"", 0, 1, 1},
       {"擁壁の種類を変えたため、「転倒に対する検討」の偏心量と安全率の両方による照査（2）を"
        "「偏心量で照査」にしました。"}},
      // The allowables already the road's: only the snow kind is another.
      {"the snow kind of another list, the load considered",
       [](CDocument& d) {
         d.SgmCk = 18;
         d.Sgmca = 4.5;
         d.Sgmta = 0.225;
         d.Taua = 0.33;
         d.nTentou = 0;
         d.nQa = 0;
         d.nSnow = 0;
         d.nSnowType = 1;
       },
       {"", 0, 1, 1},
       {"", 2, 1, 1},
       {guide +
        "「雪の種類」の「やや落ち着いた雪」を「自動車荷重と組み合わせる場合」にしました。"}},
      // The cases' standards: residential land's seismic n 2 and factors 1.0
      // become road earthworks' 3 and 1.2; the normal case's 6 and 1.5 stay.
      // The earth pressures the user chose follow the seismic switches there,
      // each said in the reader's words.
      {"residential land to road earthworks: the seismic case's n and factors",
       [](CDocument& d) {
         RoadAllowablesHeld(d);
         d.Sisin = 4;
         StandardCases(d, 6, 1.5, 2, 1.0);
       },
       {"", 4, 1, 1},
       {"", 2, 1, 1},
       {"荷重ケース1「常時」の土圧は、道路土工 擁壁工指針(平成24年度版)では地震の影響の有無に"
        "従うため、「地震時土圧」を「常時土圧」にしました。",
        "荷重ケース2「地震時」の土圧は、道路土工 擁壁工指針(平成24年度版)では地震の影響の有無に"
        "従うため、「常時土圧」を「地震時土圧」にしました。",
        guide + "荷重ケース2「地震時」の許容偏心量 B/n の n を 2 から 3 に、滑動安全率を 1.00 から "
                "1.20 にしました。"}},
      // A new wall type keeps the factors; n is the leaning road wall's: 0
      // (B/2 from the toe) in a normal case, 6 (B/2 - B/6 = B/3) in a
      // seismic one, named by the least distance it now bounds.
      {"a gravity wall made a leaning wall under road earthworks: n alone",
       [](CDocument& d) {
         RoadAllowablesHeld(d);
         d.Sisin = 2;
         StandardCases(d, 6, 2.0, 3, 1.2);
       },
       {"", 2, 1, 1},
       {"", 2, 2, 1},
       {"擁壁の種類を変えたため、荷重ケース1「常時」の許容距離 L = B/2 - B/n の n を 6 から 0 "
        "にしました。",
        "擁壁の種類を変えたため、荷重ケース2「地震時」の許容距離 L = B/2 - B/n の n を 3 から 6 "
        "にしました。"}},
      // A factor typed apart from the standard gives way to the new
      // guideline's, whose standards are the same here.
      {"road earthworks to farm roads: a typed factor takes the standard",
       [](CDocument& d) {
         RoadAllowablesHeld(d);
         d.Sisin = 2;
         StandardCases(d, 6, 2.0, 3, 1.2);
         d.pCase(1)->FsKatsudou = 1.25;
       },
       {"", 2, 1, 1},
       {"", 0, 1, 1},
       // σck 18 by farm roads: σca 4.5, σta 0.25, τa 0.3, σsa 180.
       {guide +
            "許容応力度の σta を 0.225 から 0.25 N/mm2 に、τa を 0.33 から 0.30 N/mm2 にしました。",
        guide + "荷重ケース1「常時」の滑動安全率を 2.00 から 1.50 にしました。",
        guide + "荷重ケース2「地震時」の滑動安全率を 1.25 から 1.20 にしました。"}},
      // The large-block guideline's lock: block masonry by the trial wedge,
      // which reads the backfill cohesion Coulomb's formula left greyed.
      {"a gravity wall by Coulomb's formula to the large-block guideline",
       [](CDocument& d) {
         RoadAllowablesHeld(d);
         d.Sisin = 2;
         d.Doatsu = 0;
         d.bQuake = -1;
         d.SetC(0, 10);
         d.SetC(1, 5);
         StandardCases(d, 6, 1.5, 3, 1.2);
       },
       {"", 2, 1, 0},
       {"", 3, 0, 1},
       {"大型ブロック積み擁壁設計\uFF65施工マニュアルではブロック積み擁壁だけを設計するため、"
        "「擁壁の種類」の「重力式擁壁」を「ブロック積み擁壁」にしました。",
        "大型ブロック積み擁壁設計\uFF65施工マニュアルでは土圧を試行くさび法で求めるため、"
        "「土圧公式」の「クーロン公式」を「試行くさび法」にしました。試行くさび法では裏込め土の"
        "粘着力を土圧の計算に用いるため、「粘着力 ｃ 常時」の 10.00 kN/㎡ と「粘着力 ｃ 地震時」の "
        "5.00 kN/㎡ が計算に入ります。"}},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    CDocument d;
    r.setup(d);
    IniDataFields fields = r.entry;
    EXPECT_EQ(ApplyIniData(d, fields, r.chosen), r.told);
  }
}

TEST(ApplyIniData, LargeBlockLocksWallTypeAndFormula) {
  const IniDataLocks large = IniDataLocksFor(Guideline::kLargeBlock);
  EXPECT_TRUE(large.forceBlockWedge);
  EXPECT_FALSE(large.otherWallTypes);
  EXPECT_FALSE(large.formulas);
  for (Guideline guide : {Guideline::kFarmRoads, Guideline::kRoadEarthworks,
                          Guideline::kResidentialLand, Guideline::kCanals}) {
    SCOPED_TRACE(Code(guide));
    const IniDataLocks l = IniDataLocksFor(guide);
    EXPECT_FALSE(l.forceBlockWedge);
    EXPECT_TRUE(l.otherWallTypes);
    EXPECT_TRUE(l.formulas);
  }
}

TEST(RoadAllowables, FormulasWithTheirCeilings) {
  struct Row {
    double ck, ca, ta, tau;
  } rows[] = {
      {16, 4.0, 0.2, 0.31},    // 16/4, 16/80, 0.16 + 0.15
      {18, 4.5, 0.225, 0.33},  // 18/4, 18/80 unrounded, 0.18 + 0.15
      {24, 5.5, 0.3, 0.39},    // 6 capped at 5.5
      {25, 5.5, 0.3, 0.40},    // 0.25 + 0.15 = 0.40
      // 10.05 / 80 = 0.125625 as the file holds it (the quotient of the
      // binary 10.05 lies one bit above); 0.1005 + 0.15 = 0.2505 -> 0.25.
      {10.05, 2.5125, 0.125625, 0.25},
  };
  // Each to the bit: the dialog stores them, and the file gives them back.
  for (const Row& r : rows) {
    SCOPED_TRACE(r.ck);
    const ConcreteAllowables a = RoadAllowables(r.ck);
    EXPECT_EQ(a.Sgmca, r.ca);
    EXPECT_EQ(a.Sgmta, r.ta);
    EXPECT_EQ(a.Taua, r.tau);
  }
}

TEST(KihonFormState, EnablingByCodes) {
  CDocument d;
  d.bQuake = -1;
  d.Doatsu = 1;
  d.BackType = 1;
  d.Sisin = 2;
  d.SetWallType(1);
  KihonState s = KihonFormState(d);
  EXPECT_TRUE(s.quake);
  EXPECT_TRUE(s.wedge);
  EXPECT_TRUE(s.wedgeQuake);
  EXPECT_TRUE(s.cutFace);
  EXPECT_FALSE(s.footing);

  d.bQuake = 0;
  d.Doatsu = 0;
  d.Sisin = 3;  // the cut face has no constants under the large-block manual
  d.SetWallType(0);
  s = KihonFormState(d);
  EXPECT_FALSE(s.quake);
  EXPECT_FALSE(s.wedge);
  EXPECT_FALSE(s.wedgeQuake);
  EXPECT_FALSE(s.cutFace);
  EXPECT_TRUE(s.footing);
}

TEST(AnteiFormState, EnablingByCodes) {
  struct Row {
    const char* name;
    std::function<void(CDocument&)> setup;
    bool qaTicked;
    std::function<void(const AnteiState&)> check;
  } rows[] = {
      {"line of thrust only for block walls outside the large-block guideline",
       [](CDocument& d) { d.SetWallType(1); }, false,
       [](const AnteiState& s) { EXPECT_FALSE(s.thrustLineOption); }},
      {"block wall, no water", [](CDocument& d) { d.SetWallType(0); }, false,
       [](const AnteiState& s) { EXPECT_TRUE(s.thrustLineOption); }},
      {"block wall with the automatic water level",
       [](CDocument& d) {
         d.nWater = 1;
         d.nWlvlAuto = 1;
       },
       false, [](const AnteiState& s) { EXPECT_FALSE(s.thrustLineOption); }},
      {"large-block guideline", [](CDocument& d) { d.Sisin = 3; }, false,
       [](const AnteiState& s) {
         EXPECT_FALSE(s.thrustLineOption);
         EXPECT_TRUE(s.largeBlock);
       }},
      {"passive pressure counted, no earthquake",
       [](CDocument& d) {
         d.nJyudo = 1;
         d.ChkSlide = 1;
       },
       false,
       [](const AnteiState& s) {
         EXPECT_TRUE(s.passive);
         EXPECT_FALSE(s.passiveQuake);
         EXPECT_FALSE(s.largeBlock);
       }},
      {"passive pressure counted with earthquake",
       [](CDocument& d) {
         d.nJyudo = 1;
         d.ChkSlide = 1;
         d.bQuake = -1;
       },
       false, [](const AnteiState& s) { EXPECT_TRUE(s.passiveQuake); }},
      {"sliding not checked: the rule leaves no passive pressure",
       [](CDocument& d) {
         d.SetOverturning(OverturningCheck::kLineOfThrust);
         d.nJyudo = 1;
         d.ChkSlide = 0;
         SettleSettings(d);
       },
       false,
       [](const AnteiState& s) {
         EXPECT_TRUE(s.slideOff);
         EXPECT_FALSE(s.passive);
         EXPECT_FALSE(s.passiveCheck);
       }},
      {"given bearing capacity without a shear key", [](CDocument& d) { d.nQa = 1; }, true,
       [](const AnteiState& s) {
         EXPECT_TRUE(s.qaGroup);
         EXPECT_FALSE(s.bearingPhiC);
         EXPECT_FALSE(s.bearingRest);
       }},
      {"given bearing capacity with a shear key",
       [](CDocument& d) {
         d.nQa = 1;
         d.SetWallType(1);
         d.Tokki = 1;
       },
       true,
       [](const AnteiState& s) {
         EXPECT_TRUE(s.bearingPhiC);
         EXPECT_FALSE(s.bearingRest);
       }},
      {"computed bearing capacity", [](CDocument& d) { d.nQa = 0; }, false,
       [](const AnteiState& s) {
         EXPECT_FALSE(s.qaGroup);
         EXPECT_TRUE(s.bearingPhiC);
         EXPECT_TRUE(s.bearingRest);
       }},
      {"a searched water level moves the line of thrust to eccentricity: no 「検討しない」",
       [](CDocument& d) {
         d.nWater = 1;
         d.nTentou = 3;
         d.nWlvlAuto = 1;
         SettleSettings(d);
       },
       false,
       [](const AnteiState& s) {
         EXPECT_FALSE(s.thrustLineOption);
         EXPECT_FALSE(s.slideOff);
         EXPECT_TRUE(s.passiveCheck);
       }},
      {"「検討しない」 offered with the line of thrust",
       [](CDocument& d) { d.SetOverturning(OverturningCheck::kLineOfThrust); }, false,
       [](const AnteiState& s) { EXPECT_TRUE(s.slideOff); }},
      {"「検討しない」 not offered with 「偏心量で照査」 or 「安全率で照査」",
       [](CDocument& d) { d.SetOverturning(OverturningCheck::kSafetyFactor); }, false,
       [](const AnteiState& s) { EXPECT_FALSE(s.slideOff); }},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    CDocument d;
    r.setup(d);
    r.check(AnteiFormState(d, r.qaTicked));
  }
}

// Each click returns what gave way to it, in the rule's order, for the
// screen to say.
std::vector<SettingStep> Steps(const std::vector<SettledSetting>& told) {
  std::vector<SettingStep> steps;
  for (const SettledSetting& s : told) steps.push_back(s.step);
  return steps;
}

TEST(AnteiClickRules, OverturningAndSliding) {
  using S = SettingStep;
  CDocument d;
  d.SetWallType(0);
  d.Tokki = 1;
  d.nWlvlAuto = 1;
  d.ChkSlide = 0;
  // The block wall's key gives way to the rule, told like any other.
  EXPECT_EQ(Steps(AnteiTentouClick(d, OverturningCheck::kLineOfThrust)),
            (std::vector<S>{S::kWaterSearch, S::kKey}));
  EXPECT_EQ(d.nTentou, 3);
  EXPECT_EQ(d.Tokki, 0);
  EXPECT_EQ(d.nWlvlAuto, 0);
  EXPECT_EQ(d.ChkSlide, 0);  // unchanged by the line of thrust

  EXPECT_EQ(Steps(AnteiTentouClick(d, OverturningCheck::kSafetyFactor)),
            std::vector<S>{S::kSliding});
  EXPECT_EQ(d.nTentou, 1);
  EXPECT_EQ(d.ChkSlide, 1);
  // 「検討しない」, which the screen greys out here, does not stand.
  EXPECT_EQ(Steps(AnteiSlideClick(d, 0)), std::vector<S>{S::kSliding});
  EXPECT_EQ(d.ChkSlide, 1);

  AnteiTentouClick(d, OverturningCheck::kLineOfThrust);
  d.nJyudo = 1;
  EXPECT_TRUE(AnteiSlideClick(d, 1).empty());
  EXPECT_EQ(d.nJyudo, 1);
  EXPECT_EQ(Steps(AnteiSlideClick(d, 0)), std::vector<S>{S::kPassive});
  EXPECT_EQ(d.ChkSlide, 0);
  EXPECT_EQ(d.nJyudo, 0);

  // A gravity wall has no line of thrust: clicked all the same, eccentricity.
  d.SetWallType(1);
  EXPECT_EQ(Steps(AnteiTentouClick(d, OverturningCheck::kLineOfThrust)),
            (std::vector<S>{S::kOverturning, S::kSliding}));
  EXPECT_EQ(d.nTentou, 0);
  EXPECT_EQ(d.ChkSlide, 1);
}

TEST(MyuFromFaib, TangentRoundedAtThreeDecimals) {
  struct Row {
    double faib, myu;
  } rows[] = {
      {30, 0.577},                  // tan 30° = 0.57735
      {45, 1.000},                  // tan 45° = 1 (0.99999999999999989 in binary)
      {0, 0.000},     {35, 0.700},  // tan 35° = 0.70021
      {60, 1.732},                  // tan 60° = 1.73205
      {84.3, 10.019},               // tan 84.3° = 10.0187: beyond the μ box, kept in full
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.faib);
    EXPECT_DOUBLE_EQ(MyuFromFaib(r.faib, 0.6), r.myu);
  }
  EXPECT_EQ(MyuFromFaib(kNullBox, 0.6), 0.6);
  EXPECT_EQ(MyuFromFaib(kNullDouble, 0.6), 0.6);
}

TEST(FieldTables, NamesRangesAndMembersOfBothScreens) {
  // Every box reads and writes its own member: a distinct value per box goes
  // in through the setter and comes back through the getter.
  for (auto table : {KihonFields(), AnteiFields()}) {
    CDocument d;
    double v = 1.25;
    for (const NumField& f : table) {
      SCOPED_TRACE(std::string(f.name) + "[" + std::to_string(f.index) + "]");
      EXPECT_LT(f.lo, f.hi);
      EXPECT_NE(std::string(f.tag), "");
      f.set(d, v);
      EXPECT_EQ(f.get(d), v);
      v += 1;
    }
    v = 1.25;
    for (const NumField& f : table) {
      EXPECT_EQ(f.get(d), v) << f.name << f.index;  // no later box wrote it over
      v += 1;
    }
  }
  EXPECT_EQ(KihonFields().size(), 21u);
  EXPECT_EQ(AnteiFields().size(), 14u);
}

}  // namespace
}  // namespace norva
