// Indexed inputs, setters with side effects, derived values and the snow load.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <stdexcept>

#include "document/document.h"
#include "document/setting_rules.h"

namespace norva {
namespace {

// Compared exactly against what the document returns for newly added points, a negative cut-face
// angle and snow loads with no depth, so it must match the document's own value bit for bit.
constexpr double N = -1.7E+10;

// Pairs a label with a getter and a setter so one loop can run the same bounds checks over every
// two-element input, with the label naming the input on failure.
struct PairAccessor {
  const char* name;
  std::function<double(const CDocument&, int)> get;
  std::function<void(CDocument&, int, double)> set;
};

// Two-element inputs that read 0 and ignore writes outside 0..1.
TEST(DocumentInputs, GuardedPairsReadZeroAndIgnoreWritesOutside) {
  const std::vector<PairAccessor> guarded = {
      {"C", [](const CDocument& d, int i) { return d.C(i); },
       [](CDocument& d, int i, double v) { d.SetC(i, v); }},
      {"delt", [](const CDocument& d, int i) { return d.delt(i); },
       [](CDocument& d, int i, double v) { d.Setdelt(i, v); }},
      {"Kh", [](const CDocument& d, int i) { return d.Kh(i); },
       [](CDocument& d, int i, double v) { d.SetKh(i, v); }},
      {"SoilFH", [](const CDocument& d, int i) { return d.SoilFH(i); },
       [](CDocument& d, int i, double v) { d.SetSoilFH(i, v); }},
      {"WatFH", [](const CDocument& d, int i) { return d.WatFH(i); },
       [](CDocument& d, int i, double v) { d.SetWatFH(i, v); }},
      {"WatBH", [](const CDocument& d, int i) { return d.WatBH(i); },
       [](CDocument& d, int i, double v) { d.SetWatBH(i, v); }},
  };
  for (const auto& a : guarded) {
    // A fresh document per input keeps one input's writes from reaching another's checks; the
    // writes at 2 and -1 must change nothing, and reading at those indexes gives 0.
    CDocument doc;
    a.set(doc, 0, 1.25);
    a.set(doc, 1, 2.5);
    a.set(doc, 2, 99);
    a.set(doc, -1, 99);
    EXPECT_EQ(a.get(doc, 0), 1.25) << a.name;
    EXPECT_EQ(a.get(doc, 1), 2.5) << a.name;
    EXPECT_EQ(a.get(doc, 2), 0) << a.name;
    EXPECT_EQ(a.get(doc, -1), 0) << a.name;
  }
}

// Unlike the guarded pairs, these accessors throw std::out_of_range. The valid writes sit at the
// top of each range (Pp 1, MizuH1 4, bInpSt 5), and the bad list probes one past it or below 0.
TEST(DocumentInputs, ThrowingAccessorsRejectEveryIndexOutside) {
  CDocument doc;
  doc.SetPp(1, 12.5);
  doc.SetAE0(0, 2800);
  doc.SetMizuH1(4, 0.75);
  doc.SetbInpSt(5, -1);
  EXPECT_EQ(doc.Pp(1), 12.5);
  EXPECT_EQ(doc.AE0(0), 2800);
  EXPECT_EQ(doc.MizuH1(4), 0.75);
  EXPECT_EQ(doc.bInpSt(5), -1);

  const std::vector<std::pair<const char*, std::function<void(CDocument&)>>> bad = {
      {"Pp(2)", [](CDocument& d) { (void)d.Pp(2); }},
      {"Pp(-1)", [](CDocument& d) { (void)d.Pp(-1); }},
      {"SetPp(2)", [](CDocument& d) { d.SetPp(2, 1); }},
      {"AE0(2)", [](CDocument& d) { (void)d.AE0(2); }},
      {"SetAE0(-1)", [](CDocument& d) { d.SetAE0(-1, 1); }},
      {"MizuH1(5)", [](CDocument& d) { (void)d.MizuH1(5); }},
      {"SetMizuH1(-1)", [](CDocument& d) { d.SetMizuH1(-1, 1); }},
      {"bInpSt(6)", [](CDocument& d) { (void)d.bInpSt(6); }},
      {"SetbInpSt(-1)", [](CDocument& d) { d.SetbInpSt(-1, -1); }},
      {"WallSecY(2, 0)", [](CDocument& d) { (void)d.WallSecY(2, 0); }},
      {"SetWallSecY(-1, 0)", [](CDocument& d) { d.SetWallSecY(-1, 0, 1); }},
      {"nWallSecCnt(2)", [](CDocument& d) { (void)d.nWallSecCnt(2); }},
  };
  for (const auto& [name, call] : bad) {
    // Each bad call gets its own document, so a throw part-way through one call cannot affect the
    // next.
    CDocument d;
    EXPECT_THROW(call(d), std::out_of_range) << name;
  }
}

TEST(DocumentInputs, MarginAndCollisionSwitchesAreGuarded) {
  CDocument doc;
  // Margin takes index 3 but ignores index 4, and reads outside the range give 0.
  doc.SetMargin(3, 15);
  doc.SetMargin(4, 99);
  EXPECT_EQ(doc.Margin(3), 15);
  EXPECT_EQ(doc.Margin(4), 0);
  EXPECT_EQ(doc.Margin(-1), 0);

  doc.SetnAutoCrash(0, 0);
  EXPECT_EQ(doc.nAutoCrash(0), 0);
  doc.SetnAutoCrash(0, 2);  // only 0 and 1 are switch values
  EXPECT_EQ(doc.nAutoCrash(0), 0);
  // After a write of -1, index 1 reads 1, so -1 is not stored as given. Index 3 then takes 0
  // without touching index 1.
  doc.SetnAutoCrash(1, -1);
  EXPECT_EQ(doc.nAutoCrash(1), 1);
  doc.SetnAutoCrash(3, 0);
  EXPECT_EQ(doc.nAutoCrash(3), 0);
  EXPECT_EQ(doc.nAutoCrash(1), 1);
}

// The wall type is set as given; the block wall's key gives way to the
// settings rule, which tells it, and every other type keeps it.
TEST(DocumentInputs, BlockWallClearsTheShearKeyOtherTypesKeepIt) {
  // tokkiAfter is the shear-key flag expected after SettleSettings runs; only type 0 loses it.
  struct Case {
    int32_t type;
    int32_t tokkiAfter;
  };
  for (const Case c : {Case{0, 0}, Case{1, 1}, Case{2, 1}, Case{3, 1}}) {
    SCOPED_TRACE(c.type);
    CDocument doc;
    doc.MtwH2 = 0.5;  // a leaning wall on its toe slab may keep a key
    // Type 1 is set before Tokki is raised, and the case's type after it, so the check that Tokki
    // is still 1 proves SetWallType never clears the key itself.
    doc.SetWallType(1);
    doc.Tokki = 1;
    doc.SetWallType(c.type);
    EXPECT_EQ(doc.WallType(), c.type);
    EXPECT_EQ(doc.Tokki, 1);
    // SettleSettings changes doc in place and returns what it changed. The any_of looks for a key
    // entry that went from 1 to 0, and that entry must be there exactly when the key was cleared.
    const std::vector<SettledSetting> told = SettleSettings(doc);
    EXPECT_EQ(doc.Tokki, c.tokkiAfter);
    const bool keyTold = std::any_of(told.begin(), told.end(), [](const SettledSetting& s) {
      return s.step == SettingStep::kKey && s.held == 1 && s.now == 0;
    });
    EXPECT_EQ(keyTold, c.tokkiAfter == 0);
  }
}

TEST(DocumentInputs, ChangePointCountKeepsPointsAndNullsNewOnes) {
  CDocument doc;
  // Points added by growing the count read N. Index 2 still reads N after growing to 4, which
  // shows the earlier write at 2 was dropped rather than stored out of range.
  doc.SetnUraNini(2);
  EXPECT_EQ(doc.UraNiniX(0), N);
  EXPECT_EQ(doc.UraNiniY(1), N);
  doc.SetUraNiniX(0, 1.0);
  doc.SetUraNiniY(0, 2.0);
  doc.SetUraNiniX(1, 3.0);
  doc.SetUraNiniY(1, 4.0);
  doc.SetUraNiniX(2, 9.0);  // outside: ignored

  doc.SetnUraNini(4);
  EXPECT_EQ(doc.UraNiniX(0), 1.0);
  EXPECT_EQ(doc.UraNiniY(1), 4.0);
  EXPECT_EQ(doc.UraNiniX(2), N);
  EXPECT_EQ(doc.UraNiniY(3), N);

  // Shrinking discards the tail: index 1 now reads 0, not its stored 3.0.
  doc.SetnUraNini(1);
  EXPECT_EQ(doc.UraNiniX(0), 1.0);
  EXPECT_EQ(doc.UraNiniX(1), 0);

  // Back up from 0: nothing of the old points shows through.
  doc.SetnUraNini(0);
  EXPECT_EQ(doc.UraNiniX(0), 0);
  // Growing again from 0 gives only new N points; unlike the layer count below, nothing that was
  // dropped comes back.
  doc.SetnUraNini(2);
  EXPECT_EQ(doc.UraNiniX(0), N);
  EXPECT_EQ(doc.UraNiniX(1), N);
}

TEST(DocumentInputs, LayerCountHidesLayersButKeepsThem) {
  CDocument doc;
  // Layers differ from the points above: new layers read 0, and shrinking to 0 only hides them, so
  // restoring the count brings back their values.
  doc.SetnTokusei(3);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(doc.TokuseiT(i), 0);
    // This stores T 1.5, 3.0, 4.5, N 10 to 12 and S 0, 1, 0, which the later reads check after the
    // count is restored.
    doc.SetTokuseiT(i, 1.5 * (i + 1));
    doc.SetTokuseiN(i, static_cast<int16_t>(10 + i));
    doc.SetTokuseiS(i, static_cast<int16_t>(i % 2));
  }
  doc.SetTokuseiT(3, 7);  // outside: ignored
  EXPECT_EQ(doc.TokuseiT(3), 0);

  doc.SetnTokusei(0);
  EXPECT_EQ(doc.TokuseiT(0), 0);
  EXPECT_EQ(doc.TokuseiN(2), 0);

  doc.SetnTokusei(3);
  EXPECT_EQ(doc.TokuseiT(0), 1.5);
  EXPECT_EQ(doc.TokuseiT(2), 4.5);
  EXPECT_EQ(doc.TokuseiN(1), 11);
  EXPECT_EQ(doc.TokuseiS(1), 1);

  doc.SetnTokusei(4);
  // Index 3 was never written inside the count, so it reads 0 once the count reaches 4.
  EXPECT_EQ(doc.TokuseiT(3), 0);
  EXPECT_EQ(doc.TokuseiN(3), 0);
}

// Expected angles: arctan of the hand-worked ratio, printed to 16 digits.
TEST(DocumentInputs, BackFaceInclinationByWallType) {
  CDocument doc;
  doc.BlkN = 0.3;
  doc.GrwB = 2.0;
  doc.GrwB1 = 0.5;
  doc.GrwB2 = 0.5;
  doc.MxwH2 = 3.0;
  doc.MxwH3 = 0.5;

  // Type 0 takes atan(BlkN) for both faces. Type 3 keeps that for face 0 and uses the lower-face
  // ratio for face 1.
  doc.SetWallType(0);
  EXPECT_NEAR(doc.thet(0), 0.2914567944778671, 1e-15);  // atan(0.3)
  EXPECT_NEAR(doc.thet(1), 0.2914567944778671, 1e-15);

  doc.SetWallType(3);
  EXPECT_NEAR(doc.thet(0), 0.2914567944778671, 1e-15);
  // (2.0 - 0.5 - 0.5) / (3.0 - 0.5) = 0.4
  EXPECT_NEAR(doc.thet(1), 0.3805063771123649, 1e-15);

  // Gravity: (3.0 - 0.6 - 0.4 - 0.5) / (4.0 - 0.5) = 1.5 / 3.5
  doc.SetWallType(1);
  // These fields are set after SetWallType, yet thet sees them, so thet reads the section each
  // time it is called and nothing is cached when the type changes.
  doc.GrwB = 3.0;
  doc.GrwB1 = 0.6;
  doc.GrwB2 = 0.4;
  doc.GrwB4 = 0.5;
  doc.WallH = 4.0;
  doc.GrwH1 = 0.5;
  EXPECT_NEAR(doc.thet(0), 0.4048917862850834, 1e-15);

  // Leaning: -0.5 / 5
  doc.SetWallType(2);
  // A positive MtwB4 gives a negative angle, because the leaning ratio carries the width with a
  // minus sign.
  doc.MtwB4 = 0.5;
  doc.MtwH1 = 5.0;
  EXPECT_NEAR(doc.thet(0), -0.09966865249116204, 1e-15);
  // Its foot 0.5 below the toe's top: the face rises 5.5, -0.5 / 5.5.
  doc.MtwH3 = 0.5;
  EXPECT_NEAR(doc.thet(0), -0.09065988720074511, 1e-15);

  // Type 7 is none of the handled types and gives exactly 0.
  doc.SetWallType(7);
  EXPECT_EQ(doc.thet(0), 0);
}

// Each case makes the height term zero: gravity WallH - GrwH1, leaning 0/0, mixed MxwH2 - MxwH3.
// thet must return 0 rather than an infinity or NaN.
TEST(DocumentInputs, DegenerateSectionsGiveAFiniteAngle) {
  CDocument doc;
  doc.SetWallType(1);
  doc.GrwB = 3.0;
  doc.GrwB1 = 0.6;
  doc.GrwB2 = 0.4;
  doc.WallH = 0.5;
  doc.GrwH1 = 0.5;
  EXPECT_EQ(doc.thet(0), 0);

  doc.SetWallType(2);
  doc.MtwB4 = 0;
  doc.MtwH1 = 0;  // 0 / 0
  EXPECT_EQ(doc.thet(0), 0);

  doc.SetWallType(3);
  doc.MxwH2 = 1.0;
  doc.MxwH3 = 1.0;
  EXPECT_EQ(doc.thet(1), 0);
}

TEST(DocumentInputs, CutFaceFrictionInRadians) {
  CDocument doc;
  // Only road earthworks converts the angle. Zero stays zero, and a negative entry gives N rather
  // than a negative angle.
  doc.Sisin = Code(Guideline::kRoadEarthworks);
  doc.KiriDlt = 15;
  EXPECT_NEAR(doc.rKiriDlt(), 0.2617993877991494, 1e-15);  // 15 * pi / 180
  doc.KiriDlt = 0;
  EXPECT_EQ(doc.rKiriDlt(), 0);
  doc.KiriDlt = -1;
  EXPECT_EQ(doc.rKiriDlt(), N);
  // Every other guideline holds it at 0, whatever is held.
  doc.KiriDlt = 15;
  // KiriDltTaken is the value the guideline uses. Under these four it is 0 with 15 held, so the
  // radian value is 0 as well.
  for (Guideline g : {Guideline::kFarmRoads, Guideline::kLargeBlock, Guideline::kResidentialLand,
                      Guideline::kCanals}) {
    doc.Sisin = Code(g);
    EXPECT_EQ(doc.KiriDltTaken(), 0);
    EXPECT_EQ(doc.rKiriDlt(), 0);
  }
}

// bFotCalc gives -1 only for types 1 and 2 when both of the wall's dimensions are above zero. A
// zero or N in either gives 0, and types 0 and 3 give 0 even with positive values.
TEST(DocumentInputs, ToeSlabCheckedOnlyWithBothDimensionsPositive) {
  struct Case {
    int32_t type;
    double a;
    double b;
    int16_t want;
  };
  // a, b: GrwB4/GrwH1 for the gravity wall, MtwB1/MtwH2 otherwise.
  const Case cases[] = {
      {1, 0.5, 0.0, 0}, {1, 0.5, 0.3, -1}, {1, 0.0, 0.3, 0}, {1, N, 0.3, 0},   {2, 0.8, 0.4, -1},
      {2, 0.8, N, 0},   {2, 0.8, 0.0, 0},  {0, 0.5, 0.5, 0}, {3, 0.5, 0.5, 0},
  };
  for (const auto& c : cases) {
    CDocument doc;
    doc.SetWallType(c.type);
    // Both pairs are written every time, so each row shows the function reads only the pair that
    // belongs to its own wall type.
    doc.GrwB4 = doc.MtwB1 = c.a;
    doc.GrwH1 = doc.MtwH2 = c.b;
    EXPECT_EQ(doc.bFotCalc(), c.want) << "type " << c.type << " a " << c.a << " b " << c.b;
  }
}

TEST(DocumentInputs, SnowLoadByGuidelineKindAndDepth) {
  constexpr double kBlank = -1.79769313486231E+308;
  constexpr double kEntered = 4.2;  // an arbitrary load the user typed
  struct Case {
    int32_t sisin;
    int16_t kind;
    double depth;
    double want;
  };
  // Sisin 2 and 5 with kind 0 give 3.5 times the depth (0.5 gives 1.75), and kind 1 gives 1.0.
  // Sisin 0, 1, 3 and 4 map each listed kind to a fixed load whatever the depth (4/2 gives 7.0
  // even with N). Unlisted kinds, kind -1 and Sisin 6 keep the typed value.
  const Case cases[] = {
      {2, 0, 0.5, 1.75},                             // 3.5 kN/m2 per metre of snow
      {2, 0, 2.0, 7.0},      {2, 0, N, N},           // no depth: no load either
      {2, 0, kBlank, N},                             // a blank box is no depth too, never -inf
      {2, 1, 0.5, 1.0},      {2, 2, 0.5, kEntered},  // arbitrary kind keeps what was typed
      {5, 0, 0.5, 1.75},     {5, 0, N, N},           // not 3.5 x the null
      {5, 0, kBlank, N},     {5, 1, 9.0, 1.0},       {5, 2, 0.5, kEntered}, {0, 0, 9.0, 1.5},
      {1, 1, 9.0, 3.0},      {3, 2, 9.0, 7.0},       {4, 2, N, 7.0},        {4, 3, 9.0, 1.0},
      {4, 4, 9.0, kEntered}, {0, -1, 9.0, kEntered}, {6, 0, 0.5, kEntered},  // no list for other
                                                                             // guidelines
  };
  for (const auto& c : cases) {
    CDocument doc;
    doc.Sisin = c.sisin;
    doc.nSnowType = c.kind;
    doc.SnowDepth = c.depth;
    // Starting from kEntered separates the cases that keep the typed load from those that
    // overwrite it.
    doc.SnowLoad = kEntered;
    doc.SetSnowLoad();
    EXPECT_EQ(doc.SnowLoad, c.want)
        << "Sisin " << c.sisin << " kind " << c.kind << " depth " << c.depth;
  }
}

}  // namespace
}  // namespace norva
