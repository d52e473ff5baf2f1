// Horizontal and other loads, and the critical water level: hand goldens.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "calc/run/calc_antei.h"
#include "calc/run/wlvl_auto.h"
#include "calc/stability/stability_status.h"
#include "document/ant_res.h"
#include "document/document.h"
#include "document/document_file.h"
#include "document/load_case.h"
#include "document/nulls.h"
#include "report/driver/prn_file.h"
#include "report/stability/prn_loads.h"
#include "report/stability/prn_wlvl_auto.h"
#include "report/stability/stability_test_support.h"
#include "report/table_cells.h"
#include "text/cp932.h"

namespace norva {
namespace {

class LoadSections : public ::testing::Test {};

void Slot(CAntRes& r, int j, const char* name, double V, double X, double H, double Y) {
  r.SetHorzLoadNam(j, name);
  r.SetHorzLoadV(j, V);
  r.SetHorzLoadX(j, X);
  r.SetHorzLoadH(j, H);
  r.SetHorzLoadY(j, Y);
}

TEST_F(LoadSections, HorizontalLoadsWithTheMethodOfEveryReportedKind) {
  CDocument doc;
  doc.SetWallType(1);
  // H_P: the crest 3.000 above the heel; each load 0.500 above it, Y 3.500.
  doc.WallH = 3.0;
  doc.bQuake = 0;
  doc.SetnAutoCrash(0, 0);
  doc.nStone = 0;
  doc.nWind = 0;
  doc.SetnCase(3);
  const char* names[] = {"衝突", "なし", "落石"};
  for (int i = 0; i < 3; ++i) doc.pCase(i)->CaseName = names[i];
  doc.pCase(0)->nAutoCrash = 1;
  doc.pCase(0)->nWind = 1;
  doc.pCase(2)->nStoneCrash = 1;
  const std::vector<int32_t> cases = {0, 1, 2};

  CAntRes& a = *doc.AntRes(0, 0);
  Slot(a, 0, "自動車衝突荷重", 2, 0.3, 10, 3.5);
  Slot(a, 1, "風荷重", 0, 0, 3, 3.5);
  a.HorzLoadSgmV = 2;
  a.HorzLoadSgmVX = 0.6;
  a.HorzLoadSgmH = 13;
  a.HorzLoadSgmHY = 45.5;
  CAntRes& c = *doc.AntRes(0, 2);
  Slot(c, 0, "落石衝突荷重", 0, 0, 4, 2.0);
  c.HorzLoadSgmH = 4;
  c.HorzLoadSgmHY = 8;

  const std::string bytes = test::Markup([&](PrnFile& f) {
    int16_t flag = 0;
    for (int i : cases) PrnHorzLoad(f, doc, i, flag, cases);
  });
  test::ExpectSameMarkup(bytes, test::StabilityGolden("horz_load.prn", ""));
}

TEST_F(LoadSections, HorizontalLoadMethodLeavesOutKindsTheDesignDoesNotTake) {
  CDocument doc;
  doc.SetWallType(1);
  doc.SetnAutoCrash(0, 1);  // collision not taken by the design
  doc.nWind = 0;
  doc.SetnCase(1);
  doc.pCase(0)->nAutoCrash = 1;
  doc.pCase(0)->nWind = 1;
  CAntRes& a = *doc.AntRes(0, 0);
  Slot(a, 0, "風荷重", 0, 0, 3, 3.5);
  a.HorzLoadSgmH = 3;
  const std::string text = Cp932ToUtf8(test::Markup([&](PrnFile& f) {
    int16_t flag = 0;
    PrnHorzLoad(f, doc, 0, flag, {0});
  }));
  EXPECT_EQ(text.find("自動車衝突荷重"), std::string::npos);
  EXPECT_NE(text.find("風荷重"), std::string::npos);
}

// A switch other than 1 (an old file's -1) adds no load in the force sums,
// so the method text must not name that load either.
TEST_F(LoadSections, HorizontalLoadMethodNamesOnlyKindsSwitchedToOne) {
  CDocument doc;
  doc.SetWallType(1);
  doc.SetnAutoCrash(0, 0);
  doc.nStone = 0;
  doc.nWind = 0;
  doc.SetnCase(1);
  doc.pCase(0)->nAutoCrash = -1;
  doc.pCase(0)->nStoneCrash = -1;
  doc.pCase(0)->nWind = 1;
  CAntRes& a = *doc.AntRes(0, 0);
  Slot(a, 0, "風荷重", 0, 0, 3, 3.5);
  a.HorzLoadSgmH = 3;
  const std::string text = Cp932ToUtf8(test::Markup([&](PrnFile& f) {
    int16_t flag = 0;
    PrnHorzLoad(f, doc, 0, flag, {0});
  }));
  EXPECT_EQ(text.find("自動車衝突荷重"), std::string::npos);
  EXPECT_EQ(text.find("落石衝突荷重"), std::string::npos);
  EXPECT_NE(text.find("風荷重"), std::string::npos);
}

TEST_F(LoadSections, OtherLoadsCutTheirNamesToFifteenBytes) {
  CDocument doc;
  doc.SetWallType(1);
  doc.SetnCase(2);
  doc.pCase(0)->CaseName = "任意";
  CAntRes& r = *doc.AntRes(0, 0);
  r.SetNiniCnt(2);
  r.SetNiniNam(0, "長い名前の鉛直荷重です");
  r.SetNiniType(0, 0);
  r.SetNiniV(0, 12);
  r.SetNiniX(0, 0.6);
  r.SetNiniNam(1, "A荷重あいうえおかき");
  r.SetNiniType(1, 3);
  r.SetNiniH(1, 3.2);
  r.SetNiniY(1, 0.7);
  r.NiniSgmV = 12;
  r.NiniSgmH = 3.2;
  r.NiniSgmVX = 7.2;
  r.NiniSgmHY = 2.24;
  const std::string bytes = test::Markup([&](PrnFile& f) {
    int16_t flag = 0;
    PrnNiniLoad(f, doc, 0, 0, flag);
    PrnNiniLoad(f, doc, 1, 0, flag);  // no other loads: nothing
  });
  test::ExpectSameMarkup(bytes, test::StabilityGolden("nini_load.prn", ""));
}

// A load of 12.7249 kN/m at 3.053 m in the rock fall's row and in the
// other loads': V･X 12.7249 × 3.053 = 38.849 prints 38.85, and V with two
// decimals, 12.72 × 3.053 = 38.834, is 1.6 units off it; with three,
// 12.725 × 3.053 = 38.849 gives. A second row that gives as it stands (H 2
// at 1.5, 3.00) takes the table's decimals, and the sums are the rows'.
TEST_F(LoadSections, EachLoadsMomentGivesFromItsPrintedCells) {
  CDocument doc;
  doc.SetWallType(1);
  doc.WallH = 3.0;
  doc.SetnCase(1);
  doc.pCase(0)->CaseName = "落石";
  CAntRes& r = *doc.AntRes(0, 0);
  Slot(r, 0, "落石衝突荷重", 12.7249, 3.053, 2, 1.5);
  r.HorzLoadSgmV = 12.7249;
  r.HorzLoadSgmVX = 12.7249 * 3.053;
  r.HorzLoadSgmH = 2;
  r.HorzLoadSgmHY = 3;
  r.SetNiniCnt(2);
  const double force[] = {12.7249, 2}, arm[] = {3.053, 1.5};
  for (int j = 0; j < 2; ++j) {
    r.SetNiniNam(j, j == 0 ? "L1" : "L2");
    r.SetNiniType(j, static_cast<int16_t>(j));
    (r.*(j == 0 ? &CAntRes::SetNiniV : &CAntRes::SetNiniH))(j, force[j]);
    (r.*(j == 0 ? &CAntRes::SetNiniX : &CAntRes::SetNiniY))(j, arm[j]);
  }
  r.NiniSgmV = r.HorzLoadSgmV;
  r.NiniSgmVX = r.HorzLoadSgmVX;
  r.NiniSgmH = 2;
  r.NiniSgmHY = 3;
  const std::string text = Cp932ToUtf8(test::Markup([&](PrnFile& f) {
    int16_t flag = 0;
    PrnHorzLoad(f, doc, 0, flag, {0});
    PrnNiniTable(f, r, 4);
  }));
  const std::vector<test::Cells> tables = test::TablesOf(text);
  ASSERT_EQ(tables.size(), 2u);
  struct Row {
    int table, row, force, arm, moment;
    std::vector<std::string> cells;
  };
  for (const Row& c : {Row{0, 2, 1, 2, 3, {"12.725", "3.053", "38.85"}},
                       Row{0, 2, 4, 5, 6, {"2.00", "1.500", "3.00"}},  // 2 keeps its mask
                       Row{1, 2, 1, 3, 5, {"12.725", "3.053", "38.85"}},
                       Row{1, 3, 2, 4, 6, {"2.00", "1.500", "3.00"}}}) {
    const test::Cells& t = tables[static_cast<size_t>(c.table)];
    const std::vector<std::string> cells{t.at({c.row, c.force}), t.at({c.row, c.arm}),
                                         t.at({c.row, c.moment})};
    EXPECT_EQ(cells, c.cells) << "table " << c.table << " row " << c.row;
    EXPECT_TRUE(test::GivesShownCell(std::stod(cells[0]) * std::stod(cells[1]), cells[2]));
  }
  EXPECT_EQ(tables[0].at({3, 1}), "12.725");  // ΣV
  EXPECT_EQ(tables[1].at({4, 5}), "38.85");   // ΣV･X
  EXPECT_EQ(text.find("※"), std::string::npos);
}

// A strip of 20 kN/m2 over Y -2..1 acts with its 1 m above the base: the row
// says H 20.00 at Y 0.500 (1 x 20, and 1/2), the line under the table what was
// counted. The same strip lifted to 0..3 prints its whole 60.00 at 1.500, and
// no line.
TEST_F(LoadSections, OtherLoadsSayWhatWasCountedOfAStripAcrossTheBase) {
  struct Row {
    double y1, y2;
    const char* H;
    const char* Y;
    bool said;
  };
  const Row rows[] = {{-2, 1, " 20.00", " 0.500", true}, {0, 3, " 60.00", " 1.500", false}};
  const std::string note =
      "　※L1は擁壁の底面より下の部分を除き、Y = 0.000～ 1.000 (m)、P =  20.00～  20.00 (kN/m) "
      "として集計する。";
  for (const Row& x : rows) {
    SCOPED_TRACE(x.y1);
    CDocument doc;
    ASSERT_TRUE(DataFileReadFrom(
        doc, std::string(NORVA_SOURCE_DIR) + "/tests/fixtures/inputs/load_across_base.nrv"));
    doc.pNini(0)->Y1 = x.y1;
    doc.pNini(0)->Y2 = x.y2;
    CalcAntei(doc, CaseScope::kFull, 0);
    const std::string text = Cp932ToUtf8(test::Markup([&](PrnFile& f) {
      int16_t flag = 0;
      PrnNiniLoad(f, doc, 0, 0, flag);
    }));
    EXPECT_NE(text.find(std::string("<TD SROW= 2, SCOL=2>") + x.H + "</TD>"), std::string::npos)
        << text;
    EXPECT_NE(text.find(std::string("<TD SROW= 2, SCOL=4>") + x.Y + "</TD>"), std::string::npos);
    EXPECT_EQ(text.find(note) != std::string::npos, x.said);
    EXPECT_EQ(text.find("※") != std::string::npos, x.said);
  }
}

std::shared_ptr<CWlvlCalc> Record(int32_t caseNo, int16_t bQuake,
                                  std::initializer_list<std::pair<double, double>> points) {
  auto r = std::make_shared<CWlvlCalc>();
  r->CaseNo = caseNo;
  r->bQuake = bQuake;
  r->SetCount(static_cast<int32_t>(points.size()));
  int j = 0;
  for (const auto& p : points) {
    r->SetWlvl(j, p.first);
    r->SetFs(j, p.second);
    ++j;
  }
  return r;
}

class WlvlSection : public ::testing::Test {
 protected:
  test::TempFolder work{"norva_wlvl"};
  test::SaverScope saver;
};

TEST_F(WlvlSection, LeastFactorSkipsTheLevelsWithoutForce) {
  auto doc = test::Sample("gravity");
  doc->bQuake = -1;
  doc->nWater = 1;
  doc->nWlvlAuto = 1;
  doc->SetnCase(2);
  doc->pCase(0)->CaseName = "水位常時";
  doc->pCase(0)->nWater = 1;
  doc->pCase(1)->CaseName = "水位地震";
  doc->pCase(1)->nWater = 1;
  doc->pCase(1)->nQuake = 1;
  doc->SetWatFH(0, 1.5);
  doc->SetWatFH(1, 3.0);
  doc->SetnWlvlCase(2);
  // Stored the other way round: the lookup goes by CaseNo.
  doc->SetWlvlRes(0, Record(1, -1, {{0.0, -1}, {1.5, -1}, {3.0, -1}}));
  doc->SetWlvlRes(1, Record(0, 0, {{0.0, 2.1}, {0.5, 1.8}, {1.0, -1}, {1.5, 1.8}, {2.0, 2.5}}));
  // As the search keeps them: the normal level found on case 1's own factor;
  // no seismic level had one, so its crest was kept.
  doc->WlvlRes(1)->FoundOn = 0;
  const std::string bytes = test::Markup([&](PrnFile& f) {
    PrnWlvlAuto(f, *doc, 0, work.path(), false);
    PrnWlvlAuto(f, *doc, 1, work.path(), true);
  });
  test::ExpectSameMarkup(bytes, test::StabilityGolden("wlvl_auto.prn", work.path()));
  // Case 2 has no factor at any level: no graph, said in its place.
  ASSERT_EQ(saver.saver->saved.size(), 1u);
  EXPECT_DOUBLE_EQ(saver.saver->saved[0].widthTwips, 4252.5);
}

// Three normal cases worked at the level 1.500 m found on case 1, whose wall
// lifts at the next level sampled, 2.000 m: case 1 says that its factor there
// is the one just before the wall lifts, with its ΣV; case 2, whose own least
// is 2.000 at 0.500 m, its factor 2.200 at 1.500 m; case 3, which has no factor
// there, the run left out that holds the level; case 4, on which nothing
// pushes at that level, says so. Each lists its levels left out by cause,
// the reasons as the run gave them.
TEST_F(WlvlSection, EachCaseSaysWhichLevelItIsWorkedAtAndWhatWasLeftOut) {
  auto doc = test::Sample("gravity");
  doc->bQuake = 0;
  doc->nWater = 1;
  doc->nWlvlAuto = 1;
  doc->SetnCase(4);
  const char* names[] = {"水位常時", "水位風", "水位落石", "水位無"};
  for (int i = 0; i < 4; ++i) {
    doc->pCase(i)->CaseName = names[i];
    doc->pCase(i)->nWater = 1;
  }
  doc->SetWatFH(0, 1.5);
  doc->AntRes(0, 0)->SgmV = 0.04;
  using Cause = WlvlLeftOut::Cause;
  const WlvlLeftOut lifted{
      .cause = Cause::kLifted, .runs = {{2.0, 2.0}}, .toe = false, .beyond = 0, .reasons = {}};
  const WlvlLeftOut outside{.cause = Cause::kOutsideBase,
                            .runs = {{1.0, 1.0}},
                            .toe = true,
                            .beyond = 0.25,
                            .reasons = {}};
  const WlvlLeftOut noPp{.cause = Cause::kReasons,
                         .runs = {{0.5, 2.0}},
                         .toe = false,
                         .beyond = 0,
                         .reasons = {kStabReasonNoPp}};
  const std::shared_ptr<CWlvlCalc> recs[] = {
      Record(0, 0, {{0.0, 2.1}, {0.5, 1.8}, {1.0, -1}, {1.5, 1.8}, {2.0, kNullBox}}),
      Record(1, 0, {{0.0, 2.4}, {0.5, 2.0}, {1.0, kNullBox}, {1.5, 2.2}, {2.0, kNullBox}}),
      Record(2, 0,
             {{0.0, 3.0}, {0.5, kNullBox}, {1.0, kNullBox}, {1.5, kNullBox}, {2.0, kNullBox}}),
      Record(3, 0, {{0.0, 2.6}, {1.5, -1}})};
  recs[0]->LeftOut = {lifted};
  recs[1]->LeftOut = {outside, lifted};
  recs[2]->LeftOut = {noPp};
  doc->SetnWlvlCase(4);
  for (int j = 0; j < 4; ++j) {
    recs[j]->FoundOn = 0;
    recs[j]->LiftsNextTo = 2.0;
    doc->SetWlvlRes(j, recs[j]);
  }
  const std::string bytes = test::Markup([&](PrnFile& f) {
    for (int i = 0; i < 4; ++i) PrnWlvlAuto(f, *doc, i, work.path(), i > 0);
  });
  test::ExpectSameMarkup(bytes, test::StabilityGolden("wlvl_kept.prn", work.path()));
}

// The graph marks what the critical-level window marks (WlvlAutoMarks): the
// level the case is worked at, 1.500 m found on case 1, a filled circle on
// its factor there (2.2), and the case's own least, 2.0 at 0.500 m, a white
// one; not the own least alone.
TEST_F(WlvlSection, TheGraphMarksTheLevelWorkedAtAsTheWindowDoes) {
  auto doc = test::Sample("gravity");
  doc->bQuake = 0;
  doc->nWater = 1;
  doc->nWlvlAuto = 1;
  doc->SetnCase(2);
  for (int i = 0; i < 2; ++i) doc->pCase(i)->nWater = 1;
  doc->SetWatFH(0, 1.5);
  doc->SetnWlvlCase(2);
  doc->SetWlvlRes(0, Record(0, 0, {{0.0, 2.1}, {0.5, 1.9}, {1.5, 1.8}, {2.0, 2.3}}));
  doc->SetWlvlRes(1, Record(1, 0, {{0.0, 2.4}, {0.5, 2.0}, {1.5, 2.2}, {2.0, 2.5}}));
  for (int j = 0; j < 2; ++j) doc->WlvlRes(j)->FoundOn = 0;
  const WlvlMarks marks = WlvlAutoMarks(*doc, *doc->WlvlRes(1));
  EXPECT_DOUBLE_EQ(marks.worked, 1.5);
  ASSERT_TRUE(marks.own.has_value());
  EXPECT_DOUBLE_EQ(marks.own->X, 2.0);
  EXPECT_DOUBLE_EQ(marks.own->Y, 0.5);
  test::Markup([&](PrnFile& f) { PrnWlvlAuto(f, *doc, 1, work.path(), false); });
  ASSERT_EQ(saver.saver->saved.size(), 1u);
  std::vector<uint32_t> brushes;
  for (const CanvasOp& op : saver.saver->saved[0].ops)
    if (op.kind == CanvasOpKind::Ellipse) brushes.push_back(op.style.brushColor);
  // The own least first, white; then the level worked at, filled.
  EXPECT_EQ(brushes, (std::vector<uint32_t>{0xFFFFFFu, 0u}));
}

TEST_F(WlvlSection, LeastFactorRules) {
  auto doc = test::Sample("gravity");
  doc->SetWatFH(0, 2.0);
  struct Row {
    const char* name;
    std::shared_ptr<CWlvlCalc> rec;
    double level, fs;
  };
  const Row rows[] = {
      // The earliest of equal factors where the stored level has another.
      {"tie, stored level elsewhere", Record(0, 0, {{0.5, 1.2}, {1.0, 1.2}, {2.0, 1.4}}), 0.5, 1.2},
      {"tie at the stored level", Record(0, 0, {{0.5, 1.2}, {2.0, 1.2}}), 2.0, 1.2},
      // A negative factor (a wall lifted by water) is the worst result.
      {"negative factor", Record(0, 0, {{0.5, 1.2}, {1.0, -0.3}}), 1.0, -0.3},
      {"blank factor", Record(0, 0, {{0.5, kNullBox}, {1.0, 1.5}}), 1.0, 1.5},
      {"no points", Record(0, 0, {}), 2.0, kNullBox},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    const WlvlLeast least = WlvlAutoLeast(*doc, *r.rec);
    EXPECT_DOUBLE_EQ(least.level, r.level);
    EXPECT_EQ(least.fs, r.fs);
  }
}

TEST_F(WlvlSection, CaseWithoutRecordWritesNothing) {
  auto doc = test::Sample("gravity");
  doc->SetnWlvlCase(1);
  doc->SetWlvlRes(0, Record(1, 0, {{0.0, 1.0}}));
  EXPECT_EQ(test::Markup([&](PrnFile& f) { PrnWlvlAuto(f, *doc, 0, work.path(), false); }), "");
  EXPECT_TRUE(saver.saver->saved.empty());
}

// On the sample designs after a real water-level search, the level each
// state's governing case prints is the level the search stored for that state
// (WatFH), and its factor the least computed factor of the state's curves: the
// -1 of a level without sliding force and blanks are never taken.
TEST_F(WlvlSection, SampleDesignsPrintTheSearchedLevel) {
  test::RecordingSink sink;
  for (const char* name : {"block_masonry", "gravity", "leaning", "mixed"}) {
    for (int32_t nWater : {1, 2}) {
      SCOPED_TRACE(std::string(name) + " nWater " + std::to_string(nWater));
      auto doc = test::Sample(name);
      doc->nWater = nWater;
      doc->nWlvlAuto = 1;
      for (int i = 0; i < doc->nCase(); ++i) doc->pCase(i)->nWater = 1;
      ASSERT_TRUE(CalcWlvlAuto(*doc));
      ASSERT_GT(doc->nWlvlCase(), 0);
      for (int s = 0; s < 2; ++s) {
        double least = kNullBox, level = kNullBox;
        int records = 0;
        for (int32_t j = 0; j < doc->nWlvlCase(); ++j) {
          const CWlvlCalc& rec = *doc->WlvlRes(j);
          if ((rec.bQuake != 0 ? 1 : 0) != s) continue;
          ++records;
          const WlvlLeast l = WlvlAutoLeast(*doc, rec);
          // Least computed factor of this curve, by a plain scan.
          double scan = kNullBox;
          for (int32_t k = 0; k < rec.Count(); ++k) {
            const double fs = rec.Fs(k);
            if (fs == -1 || IsNullValue(fs)) continue;
            if (scan == kNullBox || fs < scan) scan = fs;
          }
          EXPECT_EQ(l.fs, scan) << "case " << rec.CaseNo;
          if (scan != kNullBox && (least == kNullBox || scan < least)) {
            least = scan;
            level = l.level;
          }
        }
        if (records == 0) continue;
        SCOPED_TRACE("state " + std::to_string(s));
        // No computed factor at all: the search ends at the crest. A later
        // pass may meet the same level again a rounding step apart.
        EXPECT_NEAR(level == kNullBox ? doc->WallH : level, doc->WatFH(s), 1e-9);
      }
    }
  }
}

}  // namespace
}  // namespace norva
