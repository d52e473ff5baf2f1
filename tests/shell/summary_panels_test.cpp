// The two summary drawings, measured with the fixed test metrics (ASCII half
// an em wide, other characters one em, lines 1.2 em): every position below is
// worked out by hand from those widths.
#include "shell/summary_panels.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "calc/run/calc_antei.h"
#include "calc/run/case_outcome.h"
#include "calc/stability/stability_status.h"
#include "document/ant_res.h"
#include "document/data_state.h"
#include "document/document.h"
#include "document/document_file.h"
#include "document/load_case.h"
#include "document/nulls.h"
#include "shell/display_number.h"

namespace norva {
namespace {

struct Drawn {
  std::string text;
  double x, y;
  bool bold;
  uint32_t color;
};

std::vector<Drawn> Texts(const Canvas& c) {
  std::vector<Drawn> out;
  for (const CanvasOp& op : c.Ops())
    if (op.kind == CanvasOpKind::Text)
      out.push_back(
          {op.text, op.points[0].x, op.points[0].y, op.style.font.bold, op.style.textColor});
  return out;
}

const Drawn* Find(const std::vector<Drawn>& v, const std::string& text) {
  for (const Drawn& d : v)
    if (d.text == text) return &d;
  return nullptr;
}

void ExpectAt(const std::vector<Drawn>& v, const std::string& text, double x, double y,
              uint32_t color = kJudgeBlack) {
  const Drawn* d = Find(v, text);
  ASSERT_NE(d, nullptr) << "missing: " << text;
  EXPECT_NEAR(d->x, x, 1e-6) << text;
  EXPECT_NEAR(d->y, y, 1e-6) << text;
  EXPECT_EQ(d->color, color) << text;
}

// A judged line and what it must read, in which colour.
// The lines of a resultant judged as the panel judges it (JudgeTentou): at
// E from the middle of a base of width B (wide enough to hold it unless
// given), B/n = Ea with the case's n; or at d from the toe of a leaning
// wall under road earthworks.
CAntRes Resultant(double D, double E, double Ea, double B) {
  CAntRes r;
  r.SgmV = 10;
  r.D = D;
  r.E = E;
  r.Ea = Ea;
  r.Breadth = B;
  return r;
}

JudgedLine EccLine(double E, double Ea, double caseEa, WallKind wall, double B = 100) {
  CDocument doc;
  doc.Sisin = 0;
  doc.SetWallType(Code(wall));
  doc.nTentou = 0;
  const double D = IsDisplayable(E) ? B / 2 - E : kNullBox;
  const auto part = static_cast<int16_t>(GroundPart(wall));
  return EccentricityLine(JudgeTentou(doc, part, Resultant(D, E, Ea, B)), caseEa);
}

JudgedLine LeanLine(double D, double B, double Ea, double caseEa) {
  CDocument doc;
  doc.Sisin = 2;
  doc.SetWallType(Code(WallKind::kLeaning));
  doc.nTentou = 0;
  const double E = IsDisplayable(D) && IsDisplayable(B) ? B / 2 - D : kNullBox;
  return LeaningLine(JudgeTentou(doc, 0, Resultant(D, E, Ea, B)), B, caseEa);
}

struct JudgedRow {
  const char* name;
  JudgedLine line;
  const char* text;
  uint32_t color;
};

void ExpectLines(const std::vector<JudgedRow>& rows) {
  for (const JudgedRow& r : rows) {
    EXPECT_EQ(r.line.text, r.text) << r.name;
    EXPECT_EQ(r.line.color, r.color) << r.name;
  }
}

// The line of thrust's and a factor's lines give the numbers and their
// mark; the panel colours them with their check's verdict, as the whole
// panel's tests show.
TEST(JudgedLines, SignsAndColoursOfEveryKindOfCheck) {
  ExpectLines({
      {"thrust inside", ThrustLine(0.61, 0.6), "X'=0.610 > Xh=0.600", kJudgeBlack},
      {"thrust on the middle third", ThrustLine(0.6, 0.6), "X'=0.600 = Xh=0.600", kJudgeBlack},
      {"thrust outside", ThrustLine(0.5, 0.6), "X'=0.500 < Xh=0.600", kJudgeBlack},
      {"Fm enough", SafetyLine("Fm", 2.0, 1.5), "Fm=2.00 > 1.50", kJudgeBlack},
      // 1.495 rounds to the allowed 1.50 yet falls short: one more decimal
      // shows it (1.495 < 1.50); the set allowable keeps its two decimals.
      {"Fm just short", SafetyLine("Fm", 1.495, 1.5), "Fm=1.495 < 1.50", kJudgeBlack},
      // 1.49996 needs three more: 1.5000 would still read equal.
      {"Fs a hair short", SafetyLine("Fs", 1.49996, 1.5), "Fs=1.49996 < 1.50", kJudgeBlack},
      // B/6 of B = 3.91 is 0.651666..: e = 0.652 and B/6 both print 0.652 at
      // three decimals; B/6 takes a fourth (e is exact): 0.652 > 0.6517.
      {"e a hair beyond", EccLine(0.652, 3.91 / 6, 6, WallKind::kGravity), "e=0.652 > B/6=0.6517",
       kJudgeRed},
      {"Fs short", SafetyLine("Fs", 1.2, 1.5), "Fs=1.20 < 1.50", kJudgeBlack},
      {"Fb enough", SafetyLine("Fb", 3.456, 3.0), "Fb=3.46 > 3.00", kJudgeBlack},
      {"e inside", EccLine(0.12, 0.3, 6, WallKind::kGravity), "e=0.120 < B/6=0.300", kJudgeBlue},
      {"e on the limit", EccLine(0.3, 0.3, 6, WallKind::kGravity), "e=0.300 = B/6=0.300",
       kJudgeBlue},
      {"e beyond, front", EccLine(0.45, 0.3, 3, WallKind::kGravity), "e=0.450 > B/3=0.300",
       kJudgeRed},
      // e is shown as |e|, the number held against B/6: |-0.500| > 0.300,
      // failing on a gravity wall.
      {"e beyond, back, gravity", EccLine(-0.5, 0.3, 6, WallKind::kGravity), "e=0.500 > B/6=0.300",
       kJudgeRed},
      {"e inside, back", EccLine(-0.219, 0.3, 6, WallKind::kLeaning), "e=0.219 < B/6=0.300",
       kJudgeBlue},
      {"e beyond, back, block", EccLine(-0.5, 0.3, 6, WallKind::kBlockMasonry),
       "e=0.500 > B/6=0.300", kJudgeBlue},
      // The lower wall of a mixed wall leans on its backfill too.
      {"e beyond, back, mixed lower wall", EccLine(-0.5, 0.3, 6, WallKind::kMixed),
       "e=0.500 > B/6=0.300", kJudgeBlue},
      // L = B/2 - B/n with its values: 1.8 / 2 - 1.8 / 6 = 0.6; with n 0,
      // 1.8 / 2 = 0.9.
      {"d short", LeanLine(0.5, 1.8, 0.3, 6), "d=0.500 < L=1.800/2-1.800/6=0.600", kJudgeRed},
      {"d enough", LeanLine(0.61, 1.8, 0.3, 6), "d=0.610 > L=1.800/2-1.800/6=0.600", kJudgeBlue},
      // 2.0 / 2 - 2.0 / 4 = 0.5 exactly: a d on the limit passes.
      {"d on the limit", LeanLine(0.5, 2.0, 0.5, 4), "d=0.500 = L=2.000/2-2.000/4=0.500",
       kJudgeBlue},
      {"d, n 0", LeanLine(1.0, 1.8, 0, 0), "d=1.000 > L=1.800/2=0.900", kJudgeBlue},
      // 1.8 / 2 - 1.8 / 3 = 0.3.
      {"d, n 3", LeanLine(0.31, 1.8, 0.6, 3), "d=0.310 > L=1.800/2-1.800/3=0.300", kJudgeBlue},
      // 2.0 / 2 - 2.0 / 5 = 0.6.
      {"d, n 5", LeanLine(0.7, 2.0, 0.4, 5), "d=0.700 > L=2.000/2-2.000/5=0.600", kJudgeBlue},
      // Another wall's seismic n 2: 1.8 / 2 - 1.8 / 2 = 0.
      {"d, n 2", LeanLine(0.371, 1.8, 0.9, 2), "d=0.371 > L=1.800/2-1.800/2=0.000", kJudgeBlue},
      // n 6.5: 1.8 / 2 - 1.8 / 6.5 = 0.62308.
      {"d, n 6.5", LeanLine(0.6, 1.8, 1.8 / 6.5, 6.5), "d=0.600 < L=1.800/2-1.800/6.5=0.623",
       kJudgeRed},
      // B = 1.8005 with n 0: 1.801 / 2 = 0.9005 gives 0.900 within one unit.
      {"d, B to three decimals", LeanLine(1.0, 1.8005, 0, 0), "d=1.000 > L=1.801/2=0.900",
       kJudgeBlue},
      // B = 0.0123456 with n 0: L = 0.0061728 takes five decimals to stand
      // below d = 0.0062; 0.012 / 2 is 3 % off it, 0.0123 / 2 = 0.00615 two
      // units of its last decimal, 0.01235 / 2 = 0.006175 within one.
      {"d, a narrow B with the digits L needs", LeanLine(0.0062, 0.0123456, 0, 0),
       "d=0.00620 > L=0.01235/2=0.00617", kJudgeBlue},
      // Off the base: d beyond the heel against B (w00387: 0.832 > 0.390,
      // where d >= L = 0.195 - 0.065 = 0.130 alone would pass), |e| of a
      // block wall beyond the heel against B/2 (B = 1.2: |-0.9| > 0.6,
      // where the masonry face passes 0.9 > B/6).
      {"d beyond the heel", LeanLine(0.832, 0.390, 0.065, 6), "d=0.832 > B=0.390", kJudgeRed},
      {"d on the heel's edge", LeanLine(0.390, 0.390, 0.065, 6),
       "d=0.390 > L=0.390/2-0.390/6=0.130", kJudgeBlue},
      {"e off the base, block", EccLine(-0.9, 0.2, 6, WallKind::kBlockMasonry, 1.2),
       "e=0.900 > B/2=0.600", kJudgeRed},
      {"e on the heel's edge, block", EccLine(-0.6, 0.2, 6, WallKind::kBlockMasonry, 1.2),
       "e=0.600 > B/6=0.200", kJudgeBlue},
      // The divisor 0 allows no eccentricity: no B over 0.
      {"e, n 0", EccLine(0.251, 0, 0, WallKind::kGravity), "e=0.251 > 0.000", kJudgeRed},
  });
}

// Every number goes through one rule: nulls, the calculation's marks and
// values beyond 1e8 show "-----", and a check with such a value is not passed.
TEST(JudgedLines, NotComputableValuesShowDashesAndFail) {
  const double inf = std::numeric_limits<double>::infinity();
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const struct {
    double v;
    bool shown;
  } values[] = {{0, true},         {-1, true},           {1e8, true},
                {-1e8, true},      {1.0000001e8, false}, {kNullDouble, false},
                {kNullBox, false}, {1e10, false},        {inf, false},
                {-inf, false},     {nan, false}};
  for (const auto& v : values) {
    EXPECT_EQ(IsDisplayable(v.v), v.shown) << v.v;
    EXPECT_EQ(DisplayNumber(v.v, "0.00") == "-----", !v.shown) << v.v;
  }
  EXPECT_EQ(DisplayNumberAligned(1.5, "#0.00"), " 1.50");
  EXPECT_EQ(DisplayNumberAligned(kNullBox, "#0.00"), "-----");

  ExpectLines({
      // Nothing to compare: no mark between the numbers (the panel colours
      // them with their check's verdict of no value).
      {"Fs null", SafetyLine("Fs", kNullBox, 1.5), "Fs=----- 1.50", kJudgeBlack},
      {"Fsa null", SafetyLine("Fs", 2.0, kNullBox), "Fs=2.00 -----", kJudgeBlack},
      {"Fm infinite", SafetyLine("Fm", inf, 1.5), "Fm=----- 1.50", kJudgeBlack},
      {"thrust null", ThrustLine(kNullBox, 0.6), "X'=----- Xh=0.600", kJudgeBlack},
      // A null e would pass as "far behind" on a block wall: it fails instead.
      {"e null, block", EccLine(kNullBox, 0.3, 6, WallKind::kBlockMasonry), "e=----- B/6=0.300",
       kJudgeRed},
      {"Ea null", EccLine(0.1, kNullBox, 6, WallKind::kGravity), "e=0.100 B/6=-----", kJudgeRed},
      // No B over dashes: an n without a value names no B/n.
      {"case Ea null", EccLine(0.1, 0.3, kNullDouble, WallKind::kGravity), "e=0.100 < 0.300",
       kJudgeBlue},
      {"d null", LeanLine(kNullBox, 1.8, 0.3, 6), "d=----- L=1.800/2-1.800/6=0.600", kJudgeRed},
      {"B null", LeanLine(0.5, kNullBox, 0.3, 6), "d=0.500 L=-----", kJudgeRed},
      {"case n null", LeanLine(0.5, 1.8, 0.3, kNullDouble), "d=0.500 < L=0.600", kJudgeRed},
  });
}

// A gravity wall under guideline 0 with two cases.
class ResultPanelTest : public ::testing::Test {
 protected:
  void SetUp() override {
    doc_.SetWallType(1);
    doc_.Sisin = 0;
    doc_.nTentou = 0;
    doc_.ChkSlide = 1;
    for (int i = 0; i <= 4; ++i) doc_.SetbInpSt(i, -1);
    SetCases(2);
    auto r0 = doc_.AntRes(0, 0);
    r0->E = 0.12;
    r0->Ea = 0.3;
    r0->SgmH = 50;
    r0->Fs = 1.62;
    r0->Fsa = 1.5;
    r0->Qmax = 123.456;
    r0->Qmin = 4;
    r0->Qa = 300;
    auto r1 = doc_.AntRes(0, 1);
    r1->E = 0.45;
    r1->Ea = 0.3;
    r1->SgmH = 0;
    r1->Qmax = 2e10;  // the resultant left the base
    r1->Qmin = 0;
    r1->Qa = 300;
  }
  void SetCases(int n) {
    doc_.SetnCase(static_cast<int16_t>(n));
    for (int j = 0; j < n; ++j) {
      // Loads that press the wall onto the ground.
      for (int part = 0; part < 2; ++part)
        if (auto r = doc_.AntRes(part, j)) r->SgmV = 150;
      doc_.pCase(j)->CaseName = j % 2 == 0 ? "常時" : "地震時";
      doc_.pCase(j)->Ea = j % 2 == 0 ? 6 : 3;
      doc_.pCase(j)->QaPremium = j % 2 == 0 ? 1.0 : 1.5;
    }
  }
  ResultPanelFrame Frame(double height = 12000) const { return {3600, height, 30, 30, 255}; }

  CDocument doc_;
  Canvas canvas_;
};

// h = 1.2 x 180 = 216, pitch p = 1.2 x 216 = 259.2, w = width of "00" = 180,
// indent a = 10; line n has its top at 259.2 n + 10.
TEST_F(ResultPanelTest, LinesOfTwoCasesWithTheirJudgments) {
  const ResultPanelSize size = DrawResultSummary(canvas_, &doc_, Frame());
  // 8 lines a case (label, 2 overturning, 2 sliding, 3 ground reaction),
  // and the 2 of why case 2's reaction has none.
  EXPECT_NEAR(size.width, 3600 - 60, 1e-9);
  EXPECT_NEAR(size.height, 259.2 * 18 + 10, 1e-9);
  const auto t = Texts(canvas_);
  ExpectAt(t, "1.常時", 10, 10);
  EXPECT_TRUE(Find(t, "1.常時")->bold);
  ExpectAt(t, "転　倒", 190, 269.2);
  ExpectAt(t, "e=0.120 < B/6=0.300", 370, 528.4, kJudgeBlue);
  ExpectAt(t, "滑　動", 190, 787.6);
  ExpectAt(t, "Fs=1.62 > 1.50", 370, 1046.8);
  ExpectAt(t, "地盤反力度", 190, 1306.0);
  ExpectAt(t, "q1=123.46", 370, 1565.2);
  ExpectAt(t, "q2=  4.00", 370, 1824.4);
  // Half-way between the two lines, after "q1=123.46 " (10 half-ems = 900).
  ExpectAt(t, "< qa=300.00", 370 + 900, 259.2 * 6.5 + 10);

  ExpectAt(t, "2.地震時", 10, 259.2 * 8 + 10);
  ExpectAt(t, "e=0.450 > B/3=0.300", 370, 259.2 * 10 + 10, kJudgeRed);
  ExpectAt(t, "滑動力≦0 → 検討省略", 370, 259.2 * 12 + 10);  // ΣH 0
  // No reaction off the base, which fails it: the condition in place of q1
  // and q2, and no qa to hold them against.
  ExpectAt(t, kOffBaseCell, 370, 259.2 * 14 + 10, kJudgeRed);
  EXPECT_EQ(Find(t, "q1=-----"), nullptr);
  EXPECT_EQ(Find(t, "> qa=300.00"), nullptr);
  // The report's line for a resultant outside the base right under it, 17
  // ems to "、" (3060 of the 3170 from x 370), in the reaction's red.
  ExpectAt(t, "合力の作用位置が基礎外となるため、", 370, 259.2 * 15 + 10, kJudgeRed);
  ExpectAt(t, "計算不能。", 370, 259.2 * 16 + 10, kJudgeRed);
  EXPECT_EQ(Find(t, "支持力"), nullptr);
}

// A wall that nothing turns over its toe (ΣMo 0 or below) shows no factor:
// the condition and its verdict in its place and why under it, in the line's colour; behind
// the heel it fails for the resultant off the base. B = 3: d = 1.0 on the
// base, d = 3.2 behind the heel.
TEST_F(ResultPanelTest, AFactorWithNoMomentToBoundShowsWhy) {
  doc_.nTentou = 1;
  const double Mo[] = {0, -4.29}, D[] = {1.0, 3.2};
  for (int j = 0; j < 2; ++j) {
    auto r = doc_.AntRes(0, j);
    r->SgmMr = 150;
    r->SgmMo = Mo[j];
    r->Fm = Mo[j] != 0 ? 150 / Mo[j] : 0;
    r->Fma = 1.5;
    r->Breadth = 3;
    r->D = D[j];
    r->E = 1.5 - D[j];
  }
  DrawResultSummary(canvas_, &doc_, Frame());
  const auto t = Texts(canvas_);
  // The line, then its note's lines up to the next check, in one colour.
  struct Said {
    std::string line, note;
    uint32_t lineColor, noteColor;
  };
  std::vector<Said> said;
  for (size_t k = 0; k < t.size(); ++k) {
    if (t[k].text != kNoOverturningMomentLine && t[k].text != kNoOverturningMomentCell) continue;
    Said s{t[k].text, "", t[k].color, 0};
    for (size_t m = k + 1; m < t.size() && t[m].text != "滑　動"; ++m) {
      s.note += t[m].text;
      s.noteColor = t[m].color;
    }
    said.push_back(s);
  }
  ASSERT_EQ(said.size(), 2u);
  EXPECT_EQ(said[0].line, kNoOverturningMomentLine);
  EXPECT_EQ(said[1].line, kNoOverturningMomentCell);
  EXPECT_EQ(said[0].lineColor, kJudgeBlack);
  EXPECT_EQ(said[0].note, kNoOverturningMoment);
  EXPECT_EQ(said[0].noteColor, kJudgeBlack);
  EXPECT_EQ(said[1].lineColor, kJudgeRed);
  EXPECT_EQ(said[1].note, kOffBaseOut);
  EXPECT_EQ(said[1].noteColor, kJudgeRed);
  for (const Drawn& d : t) EXPECT_EQ(d.text.find("Fm="), std::string::npos) << d.text;
}

// A leaning wall under road earthworks: the overturning line is its
// distance, d against L = B/2 - B/n with B and the case's n, and fits the
// panel. B = 1.8 m: L = 1.8/2 = 0.9 (n 0) and 1.8/2 - 1.8/6 = 0.6 (n 6).
TEST_F(ResultPanelTest, TheLeaningWallsDistanceUnderRoadEarthworks) {
  doc_.SetWallType(2);
  doc_.Sisin = 2;
  doc_.pCase(0)->Ea = 0;
  const double D[] = {1.119, 0.371}, Ea[] = {0, 0.3};
  for (int j = 0; j < 2; ++j) {
    auto r = doc_.AntRes(0, j);
    r->Breadth = 1.8;
    r->D = D[j];
    r->Ea = Ea[j];
  }
  doc_.pCase(1)->Ea = 6;
  const ResultPanelSize size = DrawResultSummary(canvas_, &doc_, Frame());
  const auto t = Texts(canvas_);
  ExpectAt(t, "d=1.119 > L=1.800/2=0.900", 370, 528.4, kJudgeBlue);
  ExpectAt(t, "d=0.371 < L=1.800/2-1.800/6=0.600", 370, 259.2 * 10 + 10, kJudgeRed);
  const Drawn* longest = Find(t, "d=0.371 < L=1.800/2-1.800/6=0.600");
  ASSERT_NE(longest, nullptr);
  EXPECT_LE(longest->x + canvas_.TextWidth(longest->text), size.width);
}

// A case the run could not compute (base width 0): every result is null. No
// number of it is printed, and its ground reaction is not judged passed.
TEST_F(ResultPanelTest, CaseWithoutResultsShowsDashesInRed) {
  auto r0 = doc_.AntRes(0, 0);
  for (double* v : {&r0->E, &r0->Ea, &r0->Fs, &r0->Fsa, &r0->Qmax, &r0->Qmin, &r0->Qa})
    *v = kNullBox;
  DrawResultSummary(canvas_, &doc_, Frame());
  const auto t = Texts(canvas_);
  ExpectAt(t, "e=----- B/6=-----", 370, 528.4, kJudgeRed);
  ExpectAt(t, "Fs=----- -----", 370, 1046.8, kJudgeRed);
  ExpectAt(t, "q1=-----", 370, 1565.2, kJudgeRed);
  ExpectAt(t, "q2=-----", 370, 1824.4, kJudgeRed);
  // After "q1=----- " (9 half-ems = 810).
  ExpectAt(t, "qa=-----", 370 + 810, 259.2 * 6.5 + 10, kJudgeRed);
  for (const Drawn& d : t) EXPECT_EQ(d.text.find("1797"), std::string::npos) << d.text;
}

TEST_F(ResultPanelTest, AllowableBearingOfRoadGuidelineComesFromTheCase) {
  doc_.Sisin = 2;
  doc_.nQa = 1;
  doc_.Qa = 100;
  // Case 1: 100 x 1.0 = 100 < 123.456: exceeded. Case 2's resultant left
  // the base: no reaction to hold against its 100 x 1.5.
  DrawResultSummary(canvas_, &doc_, Frame());
  const auto t = Texts(canvas_);
  const Drawn* qa = Find(t, "> qa=100.00");
  ASSERT_NE(qa, nullptr);
  EXPECT_EQ(qa->color, kJudgeRed);
  EXPECT_EQ(Find(t, "q1=123.46")->color, kJudgeRed);
  EXPECT_EQ(Find(t, "> qa=150.00"), nullptr);
  EXPECT_EQ(Find(t, kOffBaseCell)->color, kJudgeRed);
}

// q1 is the toe and q2 the heel: a heel-side resultant (E < 0) has its
// larger reaction at the heel. Road earthworks with a computed capacity
// compare the mean ΣV/B', one value under its own name.
TEST_F(ResultPanelTest, ReactionsByEdgeAndTheRoadsMeanPressure) {
  auto r0 = doc_.AntRes(0, 0);
  r0->E = -0.12;
  DrawResultSummary(canvas_, &doc_, Frame());
  auto t = Texts(canvas_);
  ExpectAt(t, "q1=  4.00", 370, 1565.2);
  ExpectAt(t, "q2=123.46", 370, 1824.4);

  doc_.Sisin = 2;
  doc_.nQa = 0;
  r0->E = 0.12;
  r0->Qmax = r0->Qmin = 74.54;
  DrawResultSummary(canvas_, &doc_, Frame());
  t = Texts(canvas_);
  ExpectAt(t, "ΣV/B'=74.54", 370, 1565.2);
  for (const Drawn& d : t) EXPECT_EQ(d.text.find("q2="), std::string::npos) << d.text;
}

TEST_F(ResultPanelTest, LargeBlockGuidelineShowsBearingAndNoAllowableReaction) {
  doc_.Sisin = 3;
  auto r0 = doc_.AntRes(0, 0);
  r0->fB = 2.5;
  r0->Fba = 3.0;
  r0->Qa = 50;  // would be exceeded, but is not judged here
  const ResultPanelSize size = DrawResultSummary(canvas_, &doc_, Frame());
  EXPECT_NEAR(size.height, 259.2 * 20 + 10, 1e-9);  // two more lines a case
  const auto t = Texts(canvas_);
  ExpectAt(t, "q1=123.46", 370, 1565.2, kJudgeBlack);
  ExpectAt(t, "支持力", 190, 259.2 * 8 + 10);
  ExpectAt(t, "Fb=2.50 < 3.00", 370, 259.2 * 9 + 10, kJudgeRed);
  for (const Drawn& d : t) EXPECT_EQ(d.text.find("qa="), std::string::npos) << d.text;
}

TEST_F(ResultPanelTest, MixedWallListsUpperThrustLinesFirst) {
  doc_.SetWallType(3);
  SetCases(1);
  doc_.AntRes(0, 0)->Xd = 0.4;
  doc_.AntRes(0, 0)->Xh = 0.35;
  auto r = doc_.AntRes(1, 0);
  r->E = 0.1;
  r->Ea = 0.25;
  r->SgmH = 10;
  r->Fs = 2;
  r->Fsa = 1.5;
  r->Qmax = 80;
  r->Qmin = 20;
  r->Qa = 200;
  const ResultPanelSize size = DrawResultSummary(canvas_, &doc_, Frame());
  // 2 headers + label and thrust line + 8 lines of the lower wall.
  EXPECT_NEAR(size.height, 259.2 * 12 + 10, 1e-9);
  const auto t = Texts(canvas_);
  // Indent a = width of "0" + 10 = 100.
  ExpectAt(t, "上部擁壁", 10, 10);
  EXPECT_TRUE(Find(t, "上部擁壁")->bold);
  ExpectAt(t, "X'=0.400 > Xh=0.350", 280, 259.2 * 2 + 10);
  ExpectAt(t, "下部擁壁", 10, 259.2 * 3 + 10);
  ExpectAt(t, "e=0.100 < B/6=0.250", 460, 259.2 * 6 + 10, kJudgeBlue);
  int labels = 0;
  for (const Drawn& d : t) labels += d.text == "1.常時";
  EXPECT_EQ(labels, 2);
}

// A case its loads lift (ΣV <= 0): the reason in red a step in under its
// label, wrapped to the panel, and "ΣV≦0" in red where the overturning and
// ground-reaction lines stood; no reaction and no qa. The reason's widths:
// "鉛直力の合計 " 1170, "ΣV " 360, "が " 270, "0 " 180, "以下のため、" 1080
// (3060 together, within 3540 - 190 = 3350), "擁壁が浮き上がります。" 1980 on
// the next line. Case 1 moves down by those two lines.
TEST_F(ResultPanelTest, ALiftedCaseGivesItsReasonAndFailsItsChecks) {
  doc_.AntRes(0, 0)->SgmV = -20;
  // A lifted wall has no sliding resistance (CalcSlide).
  doc_.AntRes(0, 0)->Hu = doc_.AntRes(0, 0)->Fs = kNullBox;
  const ResultPanelSize size = DrawResultSummary(canvas_, &doc_, Frame());
  // Case 2's reaction outside the base says why under its lines too.
  EXPECT_NEAR(size.height, 259.2 * 20 + 10, 1e-9);
  const auto t = Texts(canvas_);
  ExpectAt(t, "1.常時", 10, 10);
  ExpectAt(t, "鉛直力の合計 ΣV が 0 以下のため、", 190, 269.2, kJudgeRed);
  ExpectAt(t, "擁壁が浮き上がります。", 190, 528.4, kJudgeRed);
  ExpectAt(t, "転　倒", 190, 787.6);
  int lifted = 0;
  for (const Drawn& d : t) {
    if (d.text != "ΣV≦0") continue;
    EXPECT_EQ(d.color, kJudgeRed);
    EXPECT_NEAR(d.x, 370, 1e-6);
    EXPECT_TRUE(std::fabs(d.y - 1046.8) < 1e-6 || std::fabs(d.y - 2083.6) < 1e-6) << d.y;
    ++lifted;
  }
  EXPECT_EQ(lifted, 2);
  ExpectAt(t, "Fs=----- 1.50", 370, 1565.2, kJudgeRed);  // no resistance, no factor
  EXPECT_EQ(Find(t, "e=0.120 < B/6=0.300"), nullptr);
  EXPECT_EQ(Find(t, "q1=123.46"), nullptr);
  EXPECT_EQ(Find(t, "< qa=300.00"), nullptr);
  ExpectAt(t, "2.地震時", 10, 259.2 * 10 + 10);
  ExpectAt(t, kOffBaseCell, 370, 259.2 * 16 + 10, kJudgeRed);

  // The upper wall of a mixed wall lifted off the lower one: its reason under
  // its thrust line (x = 100 + 180; 3060 within 3540 - 280).
  doc_.SetWallType(3);
  SetCases(1);
  doc_.AntRes(0, 0)->SgmV = -5;
  doc_.AntRes(1, 0)->Qa = 300;
  const ResultPanelSize mixed = DrawResultSummary(canvas_, &doc_, Frame());
  EXPECT_NEAR(mixed.height, 259.2 * 14 + 10, 1e-9);
  const auto m = Texts(canvas_);
  ExpectAt(m, "ΣV≦0", 280, 259.2 * 2 + 10, kJudgeRed);
  ExpectAt(m, "鉛直力の合計 ΣV が 0 以下のため、", 280, 259.2 * 3 + 10, kJudgeRed);
  ExpectAt(m, "擁壁が浮き上がります。", 280, 259.2 * 4 + 10, kJudgeRed);
  ExpectAt(m, "下部擁壁", 10, 259.2 * 5 + 10);
}

// What the report says beside a line of numbers stands under it, two steps
// in (x 370, 3170 wide: 17.6 ems), broken as a sentence, in its check's
// colour, and the lines below move down. A block wall under road earthworks,
// one case: the resultant 0.5 behind the middle of a base of 1.0 leaves
// |e| beyond B/6 on the heel side (it passes: the report's
// "背面側への転倒故、OK", 9 ems and "OK" 180 = 1800); no effective width B' =
// 1.0 − 2 × 0.5 for the adhesion, so no sliding factor and the report's
// reason (17 ems to "、", 3060; "計" would reach 3240); an allowable of 0 from
// the charts' Nq = Nγ = 0: "Nq, Nγ " 270 + 90 + 270 + 90 = 720, then 13 ems
// to 3060 ("の" would reach 3240); "の…ため" 12 ems, " 0 " 270, "とする" 540
// and "。" 180 reach 3150. The notes say each reason as every display does.
TEST_F(ResultPanelTest, TheReportsNotesStandUnderTheirLines) {
  doc_.SetWallType(0);
  doc_.Sisin = 2;
  doc_.nQa = 0;
  doc_.nKeisya = 1;
  doc_.Tokki = 0;
  doc_.cb = 10;
  SetCases(1);
  auto r = doc_.AntRes(0, 0);
  r->E = -0.5;
  r->Ea = 0.3;
  r->Breadth = 1.0;
  r->SgmH = 50;
  r->Fs = kNullBox;
  r->Fsa = 1.5;
  r->Qmax = r->Qmin = 80;
  r->Qa = 0;
  r->Qu = 0;
  r->Nc = 5.0;
  r->Nq = 0;
  r->Ng = 0;
  // As the calculation records them: 1.2ΣV/B, and no B' for the adhesion.
  r->Base = {.reaction = JibanForm::kUniformRoad,
             .slide = SlideVariant::kRoad,
             .frictionAlone = false,
             .slideOffBase = true};
  ResultPanelSize size = DrawResultSummary(canvas_, &doc_, Frame());
  // 8 lines, 2 kept for the road guideline's bearing, 5 of notes.
  EXPECT_NEAR(size.height, 259.2 * 15 + 10, 1e-9);
  auto t = Texts(canvas_);
  auto line = [](double n) { return 259.2 * n + 10; };
  ExpectAt(t, "e=0.500 > B/6=0.300", 370, line(2), kJudgeBlue);
  ExpectAt(t, "背面側への転倒故、OK", 370, line(3), kJudgeBlue);
  ExpectAt(t, "滑　動", 190, line(4));
  // No B' for the adhesion: the resultant off the base fails the sliding.
  ExpectAt(t, kOffBaseCell, 370, line(5), kJudgeRed);
  ExpectAt(t, "合力の作用位置が基礎外となるため、", 370, line(6), kJudgeRed);
  ExpectAt(t, "計算不能。", 370, line(7), kJudgeRed);
  ExpectAt(t, "地盤反力度", 190, line(8));
  ExpectAt(t, "Nq, Nγ は荷重の傾斜が支持力係数図", 370, line(11), kJudgeRed);
  ExpectAt(t, "の曲線の範囲外にあるため 0 とする。", 370, line(12), kJudgeRed);
  const Drawn* qa = nullptr;
  for (const Drawn& d : t)
    if (d.text.find("qa=0.00") != std::string::npos) qa = &d;
  ASSERT_NE(qa, nullptr);
  EXPECT_NEAR(qa->y, line(9.5), 1e-6);

  // None where the report says none: a gravity wall fails beyond B/6 on
  // either side; friction alone (cb 0) needs no B'; an allowable entered
  // (100) is no chart's. Its reaction, 2ΣV / 3(B − d) on the width that
  // |e| = B/2 leaves, says so as its page does, under it in its colour (80
  // ≦ 100, OK): 17 ems to "）" (3060), "にあるため、…ほぼ" 14 ems, " 0 " 270
  // and "での" 360 reach 3150.
  doc_.SetWallType(1);
  doc_.cb = 0;
  doc_.nQa = 1;
  doc_.Qa = 100;
  r->Base = {.reaction = JibanForm::kHeelTriangle,
             .slide = SlideVariant::kRoad,
             .frictionAlone = true,
             .slideOffBase = false};
  size = DrawResultSummary(canvas_, &doc_, Frame());
  EXPECT_NEAR(size.height, 259.2 * 13 + 10, 1e-9);
  t = Texts(canvas_);
  ExpectAt(t, "e=0.500 > B/6=0.300", 370, line(2), kJudgeRed);
  ExpectAt(t, "滑　動", 190, line(3));
  ExpectAt(t, "Fs=----- 1.50", 370, line(4), kJudgeRed);
  ExpectAt(t, "地盤反力度", 190, line(5));
  ExpectAt(t, "合力の作用位置が底面の端（かかと）", 370, line(8));
  ExpectAt(t, "にあるため、接地する幅がほぼ 0 での", 370, line(9));
  ExpectAt(t, "値である。", 370, line(10));
  for (const Drawn& d : t) {
    EXPECT_EQ(d.text.find("背面側"), std::string::npos) << d.text;
    EXPECT_EQ(d.text.find("基礎外"), std::string::npos) << d.text;
    EXPECT_EQ(d.text.find("※"), std::string::npos) << d.text;
  }
}

// The sliding line says why the check is omitted as the report's summary
// table does, where nothing pushes the wall: ΣH <= 0, or the calculation's
// marker (an inclined base whose force along it is not positive). A sum not
// computed is no sum of 0: its factor shows "-----", failed.
TEST_F(ResultPanelTest, TheSlidingLineSaysWhyItIsOmitted) {
  struct Row {
    const char* name;
    double SgmH, Fs;
    const char* line;
    uint32_t color;
  } rows[] = {
      {"ΣH 0", 0, kNullBox, "滑動力≦0 → 検討省略", kJudgeBlack},
      {"ΣH below 0", -0.85, kSlideNoForce, "滑動力≦0 → 検討省略", kJudgeBlack},
      {"the marker, ΣH 50 on an inclined base", 50, kSlideNoForce, "滑動力≦0 → 検討省略",
       kJudgeBlack},
      {"ΣH not computed", kNullBox, kNullBox, "Fs=----- 1.50", kJudgeRed},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    auto r0 = doc_.AntRes(0, 0);
    r0->SgmH = r.SgmH;
    r0->Fs = r.Fs;
    DrawResultSummary(canvas_, &doc_, Frame());
    ExpectAt(Texts(canvas_), r.line, 370, 1046.8, r.color);
  }
}

// Why a case shows "-----" where the report says why. The springs of the
// large-block guideline found no reaction: their reason in red under
// "Fb=----- 3.00", 17 ems a line from x 370 (3060 of the 3170 left). A case
// whose earth pressure was not worked out: the report's cause under its
// label, a step in, in red (18 ems fit from x 190: "、" ends the first line
// at 11), its checks "-----" and failed, and no note of a check.
TEST_F(ResultPanelTest, ACaseWithoutValuesSaysWhyUnderItsLines) {
  auto line = [](double n) { return 259.2 * n + 10; };
  doc_.Sisin = 3;
  auto r0 = doc_.AntRes(0, 0);
  r0->Qmax = r0->Qmin = kNullBox;
  r0->fB = kNullBox;
  r0->Fba = 3.0;
  r0->springReason = kStabReasonSpringLifted;
  ResultPanelSize size = DrawResultSummary(canvas_, &doc_, Frame());
  // 10 lines a case, and the reason's 4 (54 characters, 17 a line).
  EXPECT_NEAR(size.height, line(24), 1e-9);
  auto t = Texts(canvas_);
  ExpectAt(t, "q1=-----", 370, line(6));
  ExpectAt(t, "支持力", 190, line(8));
  // Springs the base lifts off: the condition in place of the factor.
  ExpectAt(t, kOffBaseCell, 370, line(9), kJudgeRed);
  ExpectAt(t, "地盤ばねは引張に抵抗しないため、底", 370, line(10), kJudgeRed);
  ExpectAt(t, "面が浮き上がり地盤反力が求まりませ", 370, line(11), kJudgeRed);
  ExpectAt(t, "ん（合力の作用位置が基礎外となりま", 370, line(12), kJudgeRed);
  ExpectAt(t, "す）。", 370, line(13), kJudgeRed);
  ExpectAt(t, "2.地震時", 10, line(14));

  doc_.Sisin = 0;
  for (double* v : {&r0->SgmV, &r0->SgmH, &r0->E, &r0->Ea, &r0->Fs, &r0->Fsa, &r0->Qa})
    *v = kNullBox;
  r0->springReason.clear();
  r0->Ep.reason = "試行くさびが成立しません。";
  size = DrawResultSummary(canvas_, &doc_, Frame());
  // 8 lines a case, the reason's 2, and case 2's reaction outside the base 2.
  EXPECT_NEAR(size.height, line(20), 1e-9);
  t = Texts(canvas_);
  ExpectAt(t, "1.常時", 10, line(0));
  ExpectAt(t, "土圧が求まらないため、", 190, line(1), kJudgeRed);
  ExpectAt(t, "検討は行っていない。", 190, line(2), kJudgeRed);
  ExpectAt(t, "転　倒", 190, line(3));
  ExpectAt(t, "e=----- B/6=-----", 370, line(4), kJudgeRed);
  ExpectAt(t, "Fs=----- -----", 370, line(6), kJudgeRed);
  ExpectAt(t, "q1=-----", 370, line(8), kJudgeRed);
  ExpectAt(t, "2.地震時", 10, line(10));
  // Forces summed without an earth pressure's failure: the other cause.
  r0->Ep.reason.clear();
  DrawResultSummary(canvas_, &doc_, Frame());
  ExpectAt(Texts(canvas_), "作用力が集計できないため、", 190, line(1), kJudgeRed);
}

// Two walls under the large-block guideline as the calculation leaves them:
// the panel says why a check has no value where the report and the run's
// message do.
TEST(ResultPanelOfAWall, SaysWhyAChecksValueIsMissing) {
  struct Row {
    const char* file;
    std::vector<std::string> lines;  // in this order, each whole
  } rows[] = {
      {"large_block_springs_resultant_outside.nrv",
       {"q1=-----", "q2=-----", "支持力", kOffBaseCell, "地盤ばねは引張に抵抗しないため、底",
        "面が浮き上がり地盤反力が求まりませ", "ん（合力の作用位置が基礎外となりま", "す）。"}},
      {"large_block_blend_not_formed.nrv",
       {"1.ケース", "土圧が求まらないため、", "検討は行っていない。", "転　倒", "e=----- B/6=-----",
        "滑　動", "Fs=----- -----", "地盤反力度", "q1=-----", "q2=-----", "支持力",
        "Fb=----- -----"}},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.file);
    CDocument doc;
    ASSERT_TRUE(
        DataFileReadFrom(doc, std::string(NORVA_SOURCE_DIR) + "/tests/fixtures/inputs/" + r.file));
    ASSERT_TRUE(Refusals(doc).empty());
    RunMessages told;
    CalcAntei(doc, CaseScope::kFull, 0, nullptr, &told);
    for (int i = 0; i <= 4; ++i) doc.SetbInpSt(i, -1);
    Canvas canvas;
    DrawResultSummary(canvas, &doc, {3600, 12000, 30, 30, 255});
    std::vector<std::string> drawn;
    for (const Drawn& d : Texts(canvas)) drawn.push_back(d.text);
    auto at = std::search(drawn.begin(), drawn.end(), r.lines.begin(), r.lines.end());
    EXPECT_NE(at, drawn.end()) << testing::PrintToString(drawn);
    for (const Drawn& d : Texts(canvas)) EXPECT_EQ(d.text.find("検討省略"), std::string::npos);
  }
}

TEST_F(ResultPanelTest, TallContentMakesRoomForTheScrollBar) {
  const ResultPanelSize size = DrawResultSummary(canvas_, &doc_, Frame(2000));
  EXPECT_NEAR(size.width, 3600 - 60 - 255, 1e-9);
  // Case 2's note takes 2 lines of the 3285 left beside the bar (17 ems).
  EXPECT_NEAR(size.height, 259.2 * 18 + 10, 1e-9);
}

TEST_F(ResultPanelTest, ContentOverTheHeightCapUsesTighterLines) {
  SetCases(16);
  for (int j = 0; j < 16; ++j) doc_.AntRes(0, j)->Qa = 300;
  // 128 lines and case 2's note of 2: 259.2 x 130 + 10 = 33706 > 32767, so
  // the pitch becomes h.
  const ResultPanelSize size = DrawResultSummary(canvas_, &doc_, Frame(40000));
  EXPECT_NEAR(size.height, 216.0 * 130 + 10, 1e-9);
  ExpectAt(Texts(canvas_), "2.地震時", 10, 216.0 * 8 + 10);
}

TEST_F(ResultPanelTest, NothingIsDrawnWithoutResultsOrDocument) {
  doc_.SetbInpSt(4, 0);
  EXPECT_EQ(DrawResultSummary(canvas_, &doc_, Frame()).height, 0);
  EXPECT_TRUE(canvas_.Ops().empty());
  DrawResultSummary(canvas_, &doc_, Frame());
  EXPECT_EQ(DrawResultSummary(canvas_, nullptr, Frame()).height, 0);
  EXPECT_TRUE(canvas_.Ops().empty());
}

TEST_F(ResultPanelTest, WithoutSlidingCheckNoSlidingLines) {
  doc_.ChkSlide = 0;
  const ResultPanelSize size = DrawResultSummary(canvas_, &doc_, Frame());
  // The count still reserves the two sliding lines of every case; case 2's
  // note takes 2.
  EXPECT_NEAR(size.height, 259.2 * 18 + 10, 1e-9);
  const auto t = Texts(canvas_);
  EXPECT_EQ(Find(t, "滑　動"), nullptr);
  ExpectAt(t, "地盤反力度", 190, 259.2 * 3 + 10);
  ExpectAt(t, "2.地震時", 10, 259.2 * 6 + 10);
}

// Data panel: 1000 x 1000 space, font 75: h = 90, gap g = 90 - 90 = 0; the
// values start at 10 + width of "00" (75) = 85.
TEST(DataPanel, BlocksOfLabelsAndWrappedValues) {
  CDocument doc;
  doc.Title = "ノルヴァ試験";
  doc.Sisin = 2;
  doc.SetWallType(1);
  doc.Doatsu = 0;
  Canvas c;
  // The last value line, "クーロン公式" at 910, ends at 910 + 90.
  EXPECT_NEAR(DrawDataSummary(c, &doc), 1000, 1e-9);
  const auto t = Texts(c);
  ExpectAt(t, "タイトル:", 10, 10);
  EXPECT_TRUE(Find(t, "タイトル:")->bold);
  ExpectAt(t, "ノルヴァ試験", 85, 100);
  EXPECT_FALSE(Find(t, "ノルヴァ試験")->bold);
  ExpectAt(t, "単位系:", 10, 190);
  ExpectAt(t, "SI単位", 85, 280);
  ExpectAt(t, "適用基準:", 10, 370);
  // 915 units are left of the value position: the guideline name breaks
  // before "(" (up to "成" it is 900 wide, with "2" 937.5, and "平成24" is
  // one word).
  ExpectAt(t, "道路土工 擁壁工指針", 85, 460);
  ExpectAt(t, "(平成24年度版)", 85, 550);
  ExpectAt(t, "擁壁の種類:", 10, 640);
  ExpectAt(t, "重力式擁壁", 85, 730);
  ExpectAt(t, "土圧公式:", 10, 820);
  ExpectAt(t, "クーロン公式", 85, 910);

  DrawDataSummary(c, nullptr);
  EXPECT_TRUE(c.Ops().empty());
}

// A taller space (for a surface grown in the same ratio) keeps every text
// where it was; a title of two lines puts the last line's bottom 90 lower.
TEST(DataPanel, TallerSpaceKeepsThePlacesAndReportsTheBottom) {
  CDocument doc;
  doc.Title = std::string(15, 'A') + "ノルヴァ試験ノルヴァ試験";  // 7.5 + 12 ems: 1462.5 > 915
  doc.Sisin = 2;
  doc.SetWallType(1);
  doc.Doatsu = 0;
  Canvas c;
  c.SetExtent(1000, 1000);
  EXPECT_NEAR(DrawDataSummary(c, &doc), 1090, 1e-9);
  const auto usual = Texts(c);
  EXPECT_NEAR(c.ScaleHeight(), 1000, 1e-9);
  c.SetExtent(c.ExtentWidth(), c.ExtentHeight() * 1.1);  // the surface grown by a tenth
  EXPECT_NEAR(DrawDataSummary(c, &doc, 1100), 1090, 1e-9);
  EXPECT_NEAR(c.ScaleHeight(), 1100, 1e-9);
  const auto taller = Texts(c);
  ASSERT_EQ(taller.size(), usual.size());
  for (size_t i = 0; i < usual.size(); ++i) {
    SCOPED_TRACE(usual[i].text);
    EXPECT_EQ(taller[i].text, usual[i].text);
    EXPECT_NEAR(taller[i].x, usual[i].x, 1e-9);
    EXPECT_NEAR(taller[i].y, usual[i].y, 1e-9);
  }
  ExpectAt(taller, "クーロン公式", 85, 1000);
}

// A value breaks between words, never inside one. 915 units are left of the
// value position (75 a full-width character, 37.5 a half-width one); a break
// at the last character that fits would split each word named.
TEST(DataPanel, ValuesBreakBetweenWords) {
  struct Row {
    const char* name;
    const char* title;
    const char* first;
    const char* second;
  };
  const Row rows[] = {
      // 11 characters end at 825, "農" at 900, "道" 975 > 915: "農 / 道".
      {"bracketed name", "あいうえおかきくけこ「農道」", "あいうえおかきくけこ", "「農道」"},
      // 12 characters end at 900 at "ュ": "マニュ / アル"; the break follows the blank.
      {"after a blank", "設計要領\u3000宅地防災マニュアル", "設計要領\u3000", "宅地防災マニュアル"},
      // "全自重+載荷重+慣性力(" ends at 787.5, "滑" 862.5, "動" 937.5: "滑 / 動".
      {"before a bracket", "全自重+載荷重+慣性力(滑動)", "全自重+載荷重+慣性力", "(滑動)"},
      // One word wider than a line breaks between characters: 12 fit (900).
      {"a word wider than a line", "あいうえおかきくけこさしすせ", "あいうえおかきくけこさし",
       "すせ"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    CDocument doc;
    doc.Title = r.title;
    Canvas c;
    DrawDataSummary(c, &doc);
    const auto t = Texts(c);
    ExpectAt(t, r.first, 85, 100);
    ExpectAt(t, r.second, 85, 190);
    ExpectAt(t, "単位系:", 10, 280);
  }
}

TEST(DataPanel, EmptyTitleKeepsOneEmptyLine) {
  CDocument doc;
  doc.Title = "";
  Canvas c;
  DrawDataSummary(c, &doc);
  ExpectAt(Texts(c), "単位系:", 10, 190);
}

}  // namespace
}  // namespace norva
