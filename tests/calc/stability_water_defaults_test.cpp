// Water pressure, uplift, load-case defaults and seismic coefficients.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <utility>

#include "calc/stability/load_defaults.h"
#include "calc/stability/water.h"
#include "document/document.h"
#include "document/load_case.h"

namespace norva {
namespace {

// ---- water pressure ---------------------------------------------------------------------

TEST(CalcSuiatsu, TrianglesAndTheLowerWallTrapezoid) {
  // Outline with the top of a mixed wall's lower part (point 10) at y = 2.
  KutaiPoints p{};
  // Only points 0, 4 and 10 of the outline are set: the base runs from x 0 to x 3, and point 10
  // sits at y = 2. The upper-wall rows show that same height as the foot of the upper wall,
  // because a 3 m head there leaves only 1 m of water above it.
  p[0] = {0, 0};
  p[4] = {3, 0};
  p[10] = {1, 2};
  // A row gives the wall type and part to test, the front and back water levels hf and hb, and the
  // reference height y0. It then gives the expected front and back forces with their heights,
  // which are measured from that reference.
  struct Row {
    int32_t wallType;
    int16_t part;
    double hf, hb, y0;
    double Pwf, Pwfy, Pwb, Pwby;
  };
  // A head h above the reference gives γw h² / 2 acting at h / 3. For example, a back level of 3
  // with y0 = 1 leaves a 2 m head: 9.8 × 4 / 2 = 19.6 at 2/3. Front and back are computed
  // separately, so a zero front level gives no front force while the back still has one.
  const Row rows[] = {
      // equal levels: nothing
      {.wallType = 1,
       .part = 0,
       .hf = 2,
       .hb = 2,
       .y0 = 0,
       .Pwf = 0,
       .Pwfy = 0,
       .Pwb = 0,
       .Pwby = 0},
      // equal within 1e-5
      {.wallType = 1,
       .part = 0,
       .hf = 2,
       .hb = 2.000001,
       .y0 = 0,
       .Pwf = 0,
       .Pwfy = 0,
       .Pwb = 0,
       .Pwby = 0},
      {.wallType = 0,
       .part = 0,
       .hf = 0,
       .hb = 0,
       .y0 = 0,
       .Pwf = 0,
       .Pwfy = 0,
       .Pwb = 0,
       .Pwby = 0},
      // 3^2 x 9.8 / 2 at 1
      {.wallType = 1,
       .part = 0,
       .hf = 0,
       .hb = 3,
       .y0 = 0,
       .Pwf = 0,
       .Pwfy = 0,
       .Pwb = 44.1,
       .Pwby = 1.0},
      {.wallType = 2,
       .part = 0,
       .hf = 1,
       .hb = 3,
       .y0 = 0,
       .Pwf = 4.9,
       .Pwfy = 1.0 / 3,
       .Pwb = 44.1,
       .Pwby = 1.0},
      // heads above y0 = 1
      {.wallType = 1,
       .part = 0,
       .hf = 0,
       .hb = 3,
       .y0 = 1,
       .Pwf = 0,
       .Pwfy = 0,
       .Pwb = 19.6,
       .Pwby = 2.0 / 3},
      // upper wall: water below its foot
      {.wallType = 3,
       .part = 0,
       .hf = 0,
       .hb = 1.5,
       .y0 = 0,
       .Pwf = 0,
       .Pwfy = 0,
       .Pwb = 0,
       .Pwby = 0},
      // 1 m above the foot at y 2
      {.wallType = 3,
       .part = 0,
       .hf = 0,
       .hb = 3,
       .y0 = 0,
       .Pwf = 0,
       .Pwfy = 0,
       .Pwb = 4.9,
       .Pwby = 1.0 / 3},
      // Lower wall, water 1 m above its top: 9.8 .. 29.4 over 2 m = 39.2; its
      // moment 44.1 x 1 - 4.9 x (2 + 1/3) gives the height 0.833333.
      {.wallType = 3,
       .part = 1,
       .hf = 0,
       .hb = 3,
       .y0 = 0,
       .Pwf = 0,
       .Pwfy = 0,
       .Pwb = 39.2,
       .Pwby = 32.666666666666667 / 39.2},
      {.wallType = 3,
       .part = 1,
       .hf = 1,
       .hb = 3,
       .y0 = 0,
       .Pwf = 4.9,
       .Pwfy = 1.0 / 3,
       .Pwb = 39.2,
       .Pwby = 32.666666666666667 / 39.2},
      // reference at the top: nothing
      {.wallType = 3,
       .part = 1,
       .hf = 0,
       .hb = 3,
       .y0 = 2,
       .Pwf = 0,
       .Pwfy = 0,
       .Pwb = 0,
       .Pwby = 0},
  };
  // Each row builds its own document, so the wall type set for one row cannot carry into the next.
  for (const Row& x : rows) {
    // The trace prints the row's wall type, part and levels, so a failure names the row it came
    // from.
    SCOPED_TRACE(::testing::Message()
                 << x.wallType << "/" << x.part << " " << x.hf << " " << x.hb << " " << x.y0);
    CDocument d;
    d.SetWallType(x.wallType);
    // The unit weight is fixed here so every expected force is a plain multiple of 9.8.
    d.Gamw = 9.8;
    // The outline is passed together with the document's wall; the part picks the upper or lower
    // wall of a mixed wall type, and the last argument is the reference height.
    const WaterPressure w = CalcSuiatsu(d, {p, d.Wall()}, x.hf, x.hb, x.part, x.y0);
    EXPECT_NEAR(w.Pwf, x.Pwf, 1e-9);
    EXPECT_NEAR(w.Pwfy, x.Pwfy, 1e-9);
    EXPECT_NEAR(w.Pwb, x.Pwb, 1e-9);
    EXPECT_NEAR(w.Pwby, x.Pwby, 1e-9);
  }
}

// Uplift spreads over the 3 m base as a trapezoid. Its front and back ordinates are V1 = γw hf and
// V2 = γw hb, and its total is V = (V1 + V2) / 2 × 3. For example, hf 0 and hb 2 give 0 and 19.6,
// so V is 29.4 and the centroid Xc lies 2 from the front.
TEST(CalcYouatsu, TrapezoidUnderTheBase) {
  KutaiPoints p{};
  p[0] = {0, 0};
  p[4] = {3, 0};
  struct Row {
    double hf, hb, V, V1, V2, Xc;
  };
  // Equal levels give a uniform pressure centred at 1.5. Levels of zero or below give no uplift at
  // all, with Xc left at 0.
  const Row rows[] = {
      {0, 2, 29.4, 0, 19.6, 2.0},
      {1, 2, 44.1, 9.8, 19.6, 49.0 / 29.4},  // (2 x 19.6 + 9.8) / 29.4 x 1
      {2, 2, 58.8, 19.6, 19.6, 1.5},
      {0, 0, 0, 0, 0, 0},
      {-1, -2, 0, 0, 0, 0},
  };
  // One document serves every row, since only the water levels change from row to row.
  CDocument d;
  d.SetWallType(1);
  d.Gamw = 9.8;
  for (const Row& x : rows) {
    const Uplift u = CalcYouatsu(d, {p, d.Wall()}, x.hf, x.hb);
    EXPECT_NEAR(u.V, x.V, 1e-9);
    EXPECT_NEAR(u.V1, x.V1, 1e-9);
    EXPECT_NEAR(u.V2, x.V2, 1e-9);
    EXPECT_NEAR(u.Xc, x.Xc, 1e-9);
  }
}

// ---- load-case defaults -------------------------------------------------------------------

CKajyuCase Case(int16_t quake, int16_t crash, int16_t stone, int16_t wind) {
  // Sets the four flags the tests vary; every other field keeps the value a new CKajyuCase starts
  // with.
  CKajyuCase k;
  k.nQuake = quake;
  k.nAutoCrash = crash;
  k.nStoneCrash = stone;
  k.nWind = wind;
  return k;
}

// The rows show that an nQuake of 1 counts as a seismic case, while 2 is treated like 0. Wind
// raises the bearing premium to 1.5 but the allowable-stress premium only to 1.25. When quake and
// wind are set together, both premiums are 1.5.
TEST(LoadDefaults, AllowablesByGuidelineWallTypeAndCase) {
  struct Row {
    int32_t sisin, wallType;
    CKajyuCase k;
    double Ea, FsT, FsK, QaP, AllowP;
  };
  // The safety factors are 1.5 in a normal case, 1.2 for quake, wind or a vehicle crash, and 1.0
  // for a falling stone. Ea depends on the wall type as well: guideline 2 with wall type 2 gives 0
  // in the normal case but 6 for a crash.
  const Row rows[] = {
      {.sisin = 0,
       .wallType = 1,
       .k = Case(0, 0, 0, 0),
       .Ea = 6,
       .FsT = 1.5,
       .FsK = 1.5,
       .QaP = 1.0,
       .AllowP = 1.0},
      {.sisin = 0,
       .wallType = 1,
       .k = Case(1, 0, 0, 0),
       .Ea = 3,
       .FsT = 1.2,
       .FsK = 1.2,
       .QaP = 1.5,
       .AllowP = 1.5},
      // nQuake 2: a normal case
      {.sisin = 0,
       .wallType = 1,
       .k = Case(2, 0, 0, 0),
       .Ea = 6,
       .FsT = 1.5,
       .FsK = 1.5,
       .QaP = 1.0,
       .AllowP = 1.0},
      {.sisin = 2,
       .wallType = 1,
       .k = Case(0, 0, 0, 1),
       .Ea = 3,
       .FsT = 1.2,
       .FsK = 1.2,
       .QaP = 1.5,
       .AllowP = 1.25},
      // road earthworks, leaning wall
      {.sisin = 2,
       .wallType = 2,
       .k = Case(0, 0, 0, 0),
       .Ea = 0,
       .FsT = 1.5,
       .FsK = 1.5,
       .QaP = 1.0,
       .AllowP = 1.0},
      {.sisin = 2,
       .wallType = 2,
       .k = Case(0, 1, 0, 0),
       .Ea = 6,
       .FsT = 1.2,
       .FsK = 1.2,
       .QaP = 1.5,
       .AllowP = 1.5},
      {.sisin = 4,
       .wallType = 1,
       .k = Case(0, 0, 0, 0),
       .Ea = 6,
       .FsT = 1.5,
       .FsK = 1.5,
       .QaP = 1.0,
       .AllowP = 1.0},
      {.sisin = 4,
       .wallType = 2,
       .k = Case(0, 0, 1, 0),
       .Ea = 2,
       .FsT = 1.0,
       .FsK = 1.0,
       .QaP = 1.5,
       .AllowP = 1.5},
      // quake and wind: 1.5
      {.sisin = 3,
       .wallType = 0,
       .k = Case(1, 0, 0, 1),
       .Ea = 3,
       .FsT = 1.2,
       .FsK = 1.2,
       .QaP = 1.5,
       .AllowP = 1.5},
      {.sisin = 5,
       .wallType = 1,
       .k = Case(0, 0, 0, 1),
       .Ea = 3,
       .FsT = 1.2,
       .FsK = 1.2,
       .QaP = 1.5,
       .AllowP = 1.25},
  };
  for (const Row& x : rows) {
    SCOPED_TRACE(::testing::Message() << x.sisin << "/" << x.wallType);
    // The raw integers are cast to the enums, so the rows can use the same numbering the document
    // stores.
    EXPECT_EQ(GetDefEa(static_cast<WallKind>(x.wallType), static_cast<Guideline>(x.sisin), x.k),
              x.Ea);
    EXPECT_EQ(GetDefFsTentou(static_cast<Guideline>(x.sisin), x.k), x.FsT);
    EXPECT_EQ(GetDefFsKatsudou(static_cast<Guideline>(x.sisin), x.k), x.FsK);
    // Both premiums take only the load case, so the guideline and wall type of a row cannot change
    // them.
    EXPECT_EQ(GetDefQaPremium(x.k), x.QaP);
    EXPECT_EQ(GetDefAllowPremium(x.k), x.AllowP);
  }
}

// The bearing safety factor is 3 in a normal case and 2 under load for guidelines 0, 2, 3 and 5.
// Guideline 4 gives 1.5 in a seismic case, or 1.0 when Kibo is 1. Under guideline 5, wind gives
// 1.5, or 2 once nQa is 1.
TEST(LoadDefaults, BearingSafetyFactorByGuideline) {
  struct Row {
    int32_t sisin;
    int16_t kibo, nQa;
    CKajyuCase k;
    double QuP;
  };
  const Row rows[] = {
      {0, 0, 0, Case(0, 0, 0, 0), 3},   {0, 0, 0, Case(1, 0, 0, 0), 2},
      {2, 0, 0, Case(0, 1, 0, 0), 2},   {3, 0, 0, Case(0, 0, 1, 0), 2},
      {4, 0, 0, Case(1, 0, 0, 0), 1.5}, {4, 1, 0, Case(1, 0, 0, 0), 1.0},
      {5, 0, 0, Case(0, 0, 0, 1), 1.5}, {5, 0, 1, Case(0, 0, 0, 1), 2},
      {5, 0, 1, Case(0, 0, 0, 0), 3},
  };
  for (const Row& x : rows) {
    // A fresh document per row leaves only Sisin, Kibo and nQa set on top of its initial state.
    CDocument d;
    d.Sisin = x.sisin;
    d.Kibo = x.kibo;
    d.nQa = x.nQa;
    EXPECT_EQ(GetDefQuPremium(d, x.k), x.QuP) << x.sisin << "/" << x.kibo << "/" << x.nQa;
  }
}

TEST(SeismicCoefficients, StandardRegionalDesignAndShearWave) {
  struct Kh0Row {
    int32_t sisin;
    int16_t cls, level;
    double kh0;
  };
  // At level 0, classes 0, 1 and 2 give 0.12, 0.15 and 0.18; level 1 gives 0.16, 0.20 and 0.24.
  // Guideline 5 shares the level-0 extremes, 0.16 and 0.24. Class 3 and guideline 1 give 0, and
  // guideline 4 gives 0.2 whatever the class or level.
  const Kh0Row kh0[] = {
      {0, 0, 0, 0.12}, {2, 1, 0, 0.15}, {3, 2, 0, 0.18}, {2, 3, 0, 0},    {2, 0, 1, 0.16},
      {0, 1, 1, 0.20}, {3, 2, 1, 0.24}, {5, 0, 0, 0.16}, {5, 2, 0, 0.24}, {5, 3, 0, 0},
      {4, 0, 0, 0.2},  {4, 7, 1, 0.2},  {1, 0, 0, 0},
  };
  for (const Kh0Row& x : kh0)
    EXPECT_EQ(GetKh0(static_cast<Guideline>(x.sisin), x.cls, x.level), x.kh0)
        << x.sisin << "/" << x.cls << "/" << x.level;

  // Regions 0 to 2 scale by 1.0, 0.85 and 0.7; region 3 lies past them and gives 0.
  EXPECT_EQ(GetCz(0), 1.0);
  EXPECT_EQ(GetCz(1), 0.85);
  EXPECT_EQ(GetCz(2), 0.7);
  EXPECT_EQ(GetCz(3), 0);

  struct KhRow {
    int32_t sisin;
    double cz;
    int16_t cls;
    double canal;
    int16_t level;
    double kh;
  };
  // kh is cz × kh0 × canal, rounded to two decimals and held to at least 0.1. For example,
  // guideline 5 class 2 at level 0 gives 1.0 × 0.24 × 0.75 = 0.18.
  const KhRow kh[] = {
      {2, 0.85, 1, 1, 0, 0.13},                               // 0.1275 rounds up
      {4, 0.7, 0, 1, 0, 0.14},    {5, 0.85, 0, 0.5, 0, 0.1},  // 0.068, at least 0.1
      {5, 1.0, 2, 0.75, 0, 0.18}, {0, 1.0, 2, 1, 1, 0.24},   {0, 0.7, 0, 1, 0, 0.1},  // 0.084
      {3, 0.85, 2, 1, 1, 0.2},                                                        // 0.204
      {2, 0.85, 2, 1, 0, 0.15},                                                       // 0.153
  };
  for (const KhRow& x : kh)
    EXPECT_NEAR(GetKh(static_cast<Guideline>(x.sisin), x.cz, x.cls, x.canal, x.level), x.kh, 1e-12)
        << x.sisin << " " << x.cz << " " << x.cls;

  struct VsRow {
    int32_t N;
    int16_t kind;
    double vs;
  };
  // Sand gives 80 N^(1/3) and clay 100 N^(1/3). N = 0 gives the same value as N = 1, clay N is
  // held at 25 and sand N at 50. That is why clay at N 27 gives 100 ∛25, while sand at N 27 still
  // gives 80 × 3 = 240.
  const VsRow vs[] = {
      {0, 0, 80},
      {0, 1, 100},
      {8, 0, 160},
      {8, 1, 200},
      {27, 1, 100 * std::cbrt(25.0)},
      {60, 0, 80 * std::cbrt(50.0)},
      {27, 0, 240},
  };
  for (const VsRow& x : vs) EXPECT_NEAR(GetVs(x.N, x.kind), x.vs, 1e-9) << x.N << "/" << x.kind;
}

// Two layers: 2 m sand N 8 (V_s 80·2 = 160, 2/160 = 0.0125 s) and 3 m clay
// N 27 held at 25 (V_s 100·25^(1/3) = 292.40177, 3/292.40177 = 0.01025986 s):
// Σ = 0.02275986, T_G = 0.0910394 → class I. One 10 m sand layer N 1 (V_s 80):
// T_G = 4·0.125 = 0.5 → II; 12 m → 0.6 → III (the limit belongs above).
TEST(GroundPeriod, LayersGivePeriodAndClass) {
  auto doc = std::make_unique<CDocument>();
  // Layer 0 is 2 m of sand at N 8, and layer 1 is 3 m of clay at N 27.
  doc->SetnTokusei(2);
  doc->SetTokuseiT(0, 2);
  doc->SetTokuseiN(0, 8);
  doc->SetTokuseiS(0, 0);
  doc->SetTokuseiT(1, 3);
  doc->SetTokuseiN(1, 27);
  doc->SetTokuseiS(1, 1);
  GroundPeriod g = GroundPeriodOf(*doc);
  ASSERT_EQ(g.layers.size(), 2u);
  EXPECT_NEAR(g.layers[1].Vs, 292.4018, 1e-4);
  EXPECT_NEAR(g.sumH, 5, 1e-12);
  EXPECT_NEAR(g.sumT, 0.0125 + 0.0102599, 1e-7);
  EXPECT_NEAR(g.TG, 0.0910394, 1e-7);
  // Class 0 stands for ground class I, so this period of 0.091 s falls in the lowest class.
  EXPECT_EQ(g.groundClass, 0);
  // Cutting the count to one layer and setting N to 1 leaves a single sand layer whose Vs is 80.
  // Only its thickness then changes in the loop below.
  doc->SetnTokusei(1);
  doc->SetTokuseiN(0, 1);
  for (const auto& [H, cls] : {std::pair{10.0, 1}, {12.0, 2}}) {
    doc->SetTokuseiT(0, H);
    EXPECT_EQ(GroundPeriodOf(*doc).groundClass, cls) << H;
  }
}

// HA ≧ 25 → III; else 2 HA + HD > 10 → II; else I.
TEST(GroundPeriod, ClassByLayerThicknesses) {
  struct Row {
    double HA, HD;
    int cls;
  };
  // 24.9 is below 25, but 2 × 24.9 = 49.8 exceeds 10, so it gives class II. HA 4 with HD 2 makes
  // exactly 10, which is not above the limit and stays class I; HD 2.1 tips it to 10.1 and class
  // II.
  for (const Row& r :
       {Row{25, 0, 2}, Row{24.9, 0, 1}, Row{4, 2, 0}, Row{4, 2.1, 1}, Row{0, 10, 0}}) {
    EXPECT_EQ(GroundClassByLayers(r.HA, r.HD), r.cls) << r.HA << "/" << r.HD;
  }
}

}  // namespace
}  // namespace norva
