// Coordinate-method tables: hand goldens of a triangle (closed and open,
// seismic or not, weight and buoyancy, moved origin), and the sums against
// the polygon's own centroid and weight.
#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <string>

#include "document/document.h"
#include "document/weight.h"
#include "report/driver/prn_file.h"
#include "report/stability/prn_kutai.h"
#include "report/stability/stability_test_support.h"
#include "text/cp932.h"

namespace norva {
namespace {

std::string Table(const CWeight* w, int16_t bQuake, double x0, double y0, bool buoyancy) {
  CDocument doc;
  doc.bQuake = bQuake;
  return test::Markup([&](PrnFile& f) { PrnAreaTable(f, doc, w, x0, y0, buoyancy); });
}

TEST(AreaTable, TriangleMatchesTheHandGoldens) {
  struct Row {
    const char* name;
    std::shared_ptr<CWeight> w;
    int16_t bQuake;
    double x0, y0;
    bool buoyancy;
    const char* golden;
  };
  const Row rows[] = {
      {.name = "weight, seismic",
       .w = test::Triangle(23, 0.2),
       .bQuake = -1,
       .x0 = 0,
       .y0 = 0,
       .buoyancy = false,
       .golden = "area_w_q.prn"},
      {.name = "weight, not seismic",
       .w = test::Triangle(23, 0.2),
       .bQuake = 0,
       .x0 = 0,
       .y0 = 0,
       .buoyancy = false,
       .golden = "area_w_n.prn"},
      {.name = "buoyancy, seismic",
       .w = test::Triangle(-10, 0.2),
       .bQuake = -1,
       .x0 = 0,
       .y0 = 0,
       .buoyancy = true,
       .golden = "area_b_q.prn"},
      // Stored open: the first point closes the table all the same.
      {.name = "open, moved origin",
       .w = test::Triangle(-10, 0.2, false),
       .bQuake = 0,
       .x0 = 1,
       .y0 = 0.5,
       .buoyancy = true,
       .golden = "area_b_n_shift.prn"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    test::ExpectSameMarkup(Table(r.w.get(), r.bQuake, r.x0, r.y0, r.buoyancy),
                           test::StabilityGolden(r.golden, "/w"));
  }
}

TEST(AreaTable, RepeatedPointsAreDroppedBeforeNumbering) {
  auto w = std::make_shared<CWeight>();
  const double x[] = {0, 0, 0, 3, 3, 0}, y[] = {0, 2, 2, 0, 0, 0};
  w->SetnPoint(6);
  for (int i = 0; i < 6; ++i) {
    w->SetX(i, x[i]);
    w->SetY(i, y[i]);
  }
  w->SetGam(23);
  w->SetKh(0.2);
  test::ExpectSameMarkup(Table(w.get(), 0, 0, 0, false), test::StabilityGolden("area_w_n.prn", ""));
}

TEST(AreaTable, NothingWithoutPoints) {
  CWeight empty;
  EXPECT_EQ(Table(&empty, -1, 0, 0, false), "");
  EXPECT_EQ(Table(nullptr, -1, 0, 0, false), "");
}

// Counter-clockwise corners: every sum changes sign, the centroid does not.
TEST(AreaTable, CounterClockwiseCornersKeepTheCentroid) {
  auto w = std::make_shared<CWeight>();
  const double x[] = {0, 3, 0}, y[] = {0, 0, 2};
  w->SetnPoint(3);
  for (int i = 0; i < 3; ++i) {
    w->SetX(i, x[i]);
    w->SetY(i, y[i]);
  }
  const AreaTableRows t = MakeAreaTableRows(*w, 0, 0);
  EXPECT_DOUBLE_EQ(t.sumA, -3.0);
  EXPECT_DOUBLE_EQ(t.sumGx, -2.0);
  EXPECT_DOUBLE_EQ(t.sumGy, -3.0);
  EXPECT_DOUBLE_EQ(t.sumGy / t.sumA, 1.0);      // xc = (0 + 3 + 0) / 3
  EXPECT_DOUBLE_EQ(t.sumGx / t.sumA, 2.0 / 3);  // yc = (0 + 0 + 2) / 3
}

std::shared_ptr<CWeight> Polygon(std::initializer_list<DPoint> points) {
  auto w = std::make_shared<CWeight>();
  w->SetnPoint(static_cast<int32_t>(points.size()));
  int32_t i = 0;
  for (const DPoint& p : points) {
    w->SetX(i, p.X);
    w->SetY(i++, p.Y);
  }
  w->SetGam(18);
  return w;
}

// A sliver whose area prints 0.000 prints its centroid and says why its sums
// cannot give it, and an outline of no area says it has none. The triangle
// (0, 0), (0, 0.05), (0.01, 0): A = 0.01 x 0.05 / 2 = 0.00025, xc = 0.01 / 3
// = 0.00333, yc = 0.05 / 3 = 0.01667, ΣGy = 8.33e-7, ΣGx = 4.17e-6. With
// three decimals ΣA prints 0.000; with four and five, the most an area
// prints, ΣGy prints 0 under an xc of 0.003 (six would give 0.000001 /
// 0.00025 = 0.004): the table keeps its three and the centroid's lines say
// that ΣA prints 0.000 there. A sliver a thousand times thinner, (1, 0),
// (1, 0.002), (1.001, 0): A = 0.001 x 0.002 / 2 = 0.000001, which prints 0
// even at five decimals, has its centroid all the same, xc = 1 + 0.001 / 3
// = 1.000, yc = 0.002 / 3 = 0.001 (ΣGy = 1.0e-6, ΣGx = 6.7e-10), as the
// calculation takes it: the same lines, not "ΣA is 0".
// Three points on a line have no area: no centroid, and the weight 0
// carries no moment.
TEST(AreaTable, ASliverPrintsItsCentroidAndAnOutlineWithoutAreaSaysItHasNone) {
  const struct {
    const char* name;
    std::shared_ptr<CWeight> polygon;
    const char* xc;
    const char* yc;
  } slivers[] = {
      {"0.00025", Polygon({{0, 0}, {0, 0.05}, {0.01, 0}}),
       "Xc = ΣGy / ΣA =  0.000 /  0.000 =  0.003 (m)",
       "Yc = ΣGx / ΣA =  0.000 /  0.000 =  0.017 (m)"},
      {"0.000001", Polygon({{1, 0}, {1, 0.002}, {1.001, 0}}),
       "Xc = ΣGy / ΣA =  0.000 /  0.000 =  1.000 (m)",
       "Yc = ΣGx / ΣA =  0.000 /  0.000 =  0.001 (m)"},
  };
  for (const auto& s : slivers) {
    SCOPED_TRACE(s.name);
    const std::string sliver = Cp932ToUtf8(Table(s.polygon.get(), 0, 0, 0, false));
    EXPECT_NE(sliver.find(s.xc), std::string::npos) << sliver;
    EXPECT_NE(sliver.find(s.yc), std::string::npos) << sliver;
    for (const char* name : {"Xc", "Yc"}) {
      EXPECT_NE(sliver.find(std::string("※ ") + name +
                            "　(ΣA が表の桁で 0.000 となり、表の値では示せないため、計算値を示す)"),
                std::string::npos)
          << sliver;
    }
    EXPECT_EQ(sliver.find("ΣA が 0 のため"), std::string::npos) << sliver;
  }
  const std::string line =
      Cp932ToUtf8(Table(Polygon({{0, 0}, {1, 0}, {2, 0}}).get(), -1, 0, 0, false));
  EXPECT_NE(line.find("ΣA が 0 のため、重心はない"), std::string::npos) << line;
  EXPECT_EQ(line.find("Xc ="), std::string::npos) << line;
  EXPECT_NE(line.find("Mx =    0.00 (kN･m/m)"), std::string::npos) << line;
  EXPECT_NE(line.find("My =    0.00 (kN･m/m)"), std::string::npos) << line;
}

}  // namespace
}  // namespace norva
