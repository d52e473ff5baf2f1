// What the stability results screen shows, from the document alone: pages,
// tabs and rows by the design's settings; the case list; the cells of the
// summary grids with their verdicts, marks and colours.
#include "screens/rules/results/antei_res_rules.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "calc/run/calc_antei.h"
#include "calc/stability/verdicts.h"
#include "document/ant_res.h"
#include "document/document.h"
#include "document/document_file.h"
#include "document/load_case.h"
#include "document/nulls.h"

namespace norva {
namespace {

struct Settings {
  int32_t wallType = 1;
  int32_t doatsu = 0;
  int32_t backType = 0;
  int32_t nTentou = 0;
  int32_t sisin = 0;
  int16_t chkSlide = 1;
  int32_t tokki = 0;
  int16_t wlvlAuto = 0;
};

std::unique_ptr<CDocument> Doc(const Settings& s) {
  auto d = std::make_unique<CDocument>();
  d->SetWallType(s.wallType);
  d->Doatsu = s.doatsu;
  d->BackType = s.backType;
  d->nTentou = s.nTentou;
  d->Sisin = s.sisin;
  d->ChkSlide = s.chkSlide;
  d->Tokki = s.tokki;  // after the wall type: a block wall's key is set on purpose
  d->nWlvlAuto = s.wlvlAuto;
  return d;
}

// The state as one readable line: tabs by their initials (D earth pressure,
// S line of thrust, T overturning, K sliding, B bearing), then the pages.
std::string Describe(const AnteiResState& s) {
  std::string out = "tabs=";
  const char* letters = "DSTKB";
  for (int t = 0; t < 5; ++t)
    if (s.tabs[t]) out += letters[t];
  out += " first=" + std::string(1, letters[s.firstTab]);
  out += " doatsu=" + std::to_string(s.doatsuPage);
  out += " katsu=" + std::to_string(s.katsudouPage);
  out += " siji=" + std::to_string(s.sijiPage);
  out += " rows=";
  out += s.rowSafety ? "F" : "";
  out += s.rowPosition ? "D" : "";
  out += s.rowEccentricity ? "E" : "";
  out += " wlvl=" + std::to_string(s.cmdWlvlEnabled);
  out += " part=" + std::to_string(s.optAntei) + (s.optAnteiEnabled ? "on" : "off");
  return out;
}

TEST(AnteiResFormState, PagesTabsAndRowsFollowTheDesign) {
  struct Row {
    const char* name;
    Settings s;
    const char* expected;
  } rows[] = {
      {"gravity, Coulomb, eccentricity: opens on overturning",
       {1, 0, 0, 0, 0, 1, 0, 0},
       "tabs=TKB first=T doatsu=0 katsu=0 siji=0 rows=E wlvl=0 part=1off"},
      {"gravity, trial wedge, cut, safety factor, key, road earthworks",
       {1, 1, 1, 1, 2, 1, 1, 1},
       "tabs=DTKB first=D doatsu=1 katsu=1 siji=0 rows=F wlvl=1 part=1off"},
      // The rows of the overturning page are the check the part on the
      // ground makes (GroundTentouCheck): none under the line of thrust.
      {"block wall, line of thrust, trial wedge, no sliding check",
       {0, 1, 0, 3, 4, 0, 0, 1},
       "tabs=DSB first=D doatsu=0 katsu=0 siji=0 rows= wlvl=0 part=1off"},
      {"block wall, Coulomb, line of thrust: the overturning tab is not offered",
       {0, 0, 0, 3, 0, 1, 0, 0},
       "tabs=SKB first=S doatsu=0 katsu=0 siji=0 rows= wlvl=0 part=1off"},
      {"block wall with a stray key keeps the plain sliding page, large block, cut",
       {0, 1, 1, 0, 3, 1, 1, 0},
       "tabs=DTKB first=D doatsu=2 katsu=0 siji=1 rows=E wlvl=0 part=1off"},
      {"leaning wall under road earthworks: the position check instead",
       {2, 1, 0, 0, 2, 1, 0, 1},
       "tabs=DTKB first=D doatsu=0 katsu=0 siji=0 rows=D wlvl=1 part=1off"},
      {"leaning wall elsewhere: the eccentricity check",
       {2, 1, 0, 0, 0, 1, 0, 0},
       "tabs=DTKB first=D doatsu=0 katsu=0 siji=0 rows=E wlvl=0 part=1off"},
      // Both checks, which no screen offers, are checked as the reader
      // settles them: by the eccentricity.
      {"both checks: the eccentricity's row",
       {1, 0, 0, 2, 5, 1, 0, 1},
       "tabs=TKB first=T doatsu=0 katsu=0 siji=0 rows=E wlvl=1 part=1off"},
      {"leaning wall under road earthworks, both checks: the position's row",
       {2, 1, 0, 2, 2, 1, 0, 0},
       "tabs=DTKB first=D doatsu=0 katsu=0 siji=0 rows=D wlvl=0 part=1off"},
      {"mixed wall, Coulomb: the lower wall still has its earth-pressure page",
       {3, 0, 0, 0, 2, 1, 1, 1},
       "tabs=DTKB first=D doatsu=0 katsu=1 siji=0 rows=E wlvl=1 part=0on"},
      // Its lower wall makes no overturning check.
      {"mixed wall, cut, line of thrust chosen: no water-level window",
       {3, 1, 1, 3, 0, 1, 0, 1},
       "tabs=DTKB first=D doatsu=1 katsu=0 siji=0 rows= wlvl=0 part=0on"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    EXPECT_EQ(Describe(AnteiResFormState(*Doc(r.s))), r.expected);
  }
}

TEST(AnteiResFormState, UpperWallOfAMixedWall) {
  Settings s{3, 1, 1, 0, 0, 1, 0, 0};
  AnteiResState st = AnteiResFormState(*Doc(s));
  EXPECT_TRUE(st.mixed);
  EXPECT_TRUE(st.upperPageAvailable);
  EXPECT_EQ(st.wallPage, 0);
  EXPECT_TRUE(st.upperDoatsuTab);
  EXPECT_EQ(st.upperFirstTab, 0);
  EXPECT_EQ(st.upperDoatsuPage, 1);  // cut
  s.doatsu = 0;
  s.backType = 0;
  st = AnteiResFormState(*Doc(s));
  EXPECT_FALSE(st.upperDoatsuTab);  // Coulomb: line of thrust only
  EXPECT_EQ(st.upperFirstTab, 1);
  EXPECT_EQ(st.upperDoatsuPage, 0);

  st = AnteiResFormState(*Doc(Settings{}));
  EXPECT_FALSE(st.upperPageAvailable);
  EXPECT_EQ(st.wallPage, 1);
}

TEST(AnteiResCaseList, NumberRightAlignedInTwoCharacters) {
  EXPECT_EQ(CaseListItem(0, "常時"), " 1.常時");
  EXPECT_EQ(CaseListItem(2, "地震時"), " 3.地震時");
  EXPECT_EQ(CaseListItem(11, "常時(水位)"), "12.常時(水位)");
  EXPECT_EQ(CaseListItem(4, ""), " 5.");
}

// ---- Summary grids ------------------------------------------------------------

TEST(AnteiResSummaryLayout, ColumnsHeadingsAndHiddenGroups) {
  struct Row {
    const char* name;
    Settings s;
    int cols;
    const char* overturning;
    int decimals;
    std::vector<int> hidden;
  } rows[] = {
      {"farm roads, eccentricity", {1, 0, 0, 0, 0, 1}, 14, " 転倒に対する検討(偏心量)", 3, {}},
      {"road earthworks, safety factor, no sliding",
       {1, 0, 0, 1, 2, 0},
       17,
       " 転倒に対する検討(安全率)",
       2,
       {9, 10, 11, 15, 16, 17}},
      // Both checks are checked as the reader settles them.
      {"both checks use the eccentricity's group",
       {1, 0, 0, 2, 4, 1},
       14,
       " 転倒に対する検討(偏心量)",
       3,
       {}},
      {"large block, line of thrust", {0, 1, 0, 3, 3, 1}, 17, " 転倒に対する検討(示力線)", 3, {}},
      {"leaning wall under road earthworks",
       {2, 1, 0, 0, 2, 1},
       17,
       " 　　　転倒に対する検討",
       3,
       {15, 16, 17}},
      {"leaning wall elsewhere", {2, 1, 0, 0, 5, 1}, 14, " 転倒に対する検討(偏心量)", 3, {}},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    const SummaryLayout l = SummaryGridLayout(*Doc(r.s), 1);
    EXPECT_EQ(l.cols, r.cols);
    ASSERT_GE(l.groups.size(), 3u);
    EXPECT_EQ(l.groups[0].firstCol, 6);
    EXPECT_EQ(l.groups[0].heading, r.overturning);
    EXPECT_EQ(l.groups[0].decimals, r.decimals);
    EXPECT_EQ(l.groups[1].firstCol, 9);
    EXPECT_EQ(l.groups[1].heading, "       滑動に対する検討");
    // The bearing group stays at column 12 with or without the sliding check.
    EXPECT_EQ(l.groups[2].firstCol, 12);
    EXPECT_EQ(l.groups[2].heading, "    地盤支持に対する検討");
    EXPECT_EQ(l.groups.size(), r.cols == 17 ? 4u : 3u);
    EXPECT_EQ(l.hiddenCols, r.hidden);
  }
  const SummaryLayout upper = SummaryGridLayout(*Doc({3, 0, 0, 1, 0, 1}), 0);
  EXPECT_EQ(upper.cols, 8);
  ASSERT_EQ(upper.groups.size(), 1u);
  EXPECT_EQ(upper.groups[0].heading, " 転倒に対する検討(示力線)");
}

// A document with one case whose result of `part` is set by `fill`.
struct OneCase {
  std::unique_ptr<CDocument> doc;
  std::shared_ptr<CAntRes> r;
  OneCase(const Settings& s, int part = 0) : doc(Doc(s)) {
    doc->SetnCase(1);
    auto k = std::make_shared<CKajyuCase>();
    k->CaseName = "常時";
    k->QaPremium = 1.5;
    doc->SetpCase(0, k);
    doc->Qa = 200;
    r = doc->AntRes(part, 0);
    r->SgmV = 100;
    r->SgmH = 30;
    r->SgmMr = 150;
    r->SgmMo = 45.555;
    r->Breadth = 3;
    r->Fs = 2;
    r->Fsa = 1.5;
    r->Qmax = 50;
    r->Qmin = 20;
    r->Qa = 100;
  }
};

struct Expect {
  const char* value;
  const char* mark;
  const char* limit;
  uint32_t colour;  // 1: not coloured
};
void Check(const SummaryGroupCells& g, const Expect& e) {
  EXPECT_EQ(g.value.text, e.value);
  EXPECT_EQ(g.mark.text, e.mark);
  EXPECT_EQ(g.limit.text, e.limit);
  if (e.colour == 1) {
    EXPECT_FALSE(g.value.coloured);
  } else {
    EXPECT_TRUE(g.value.coloured);
    EXPECT_EQ(g.value.colour, e.colour);
  }
}
constexpr uint32_t kRed = kResultRed, kBlue = kResultBlue, kBlack = kResultBlack;

TEST(AnteiResSummaryRow, NameAndSums) {
  OneCase c({1, 0, 0, 0, 0, 1});
  const SummaryRow row = SummaryRowCells(*c.doc, 1, 0);
  EXPECT_EQ(row.name, "常時");
  EXPECT_EQ(row.sums[0], "100.00");
  EXPECT_EQ(row.sums[1], "30.00");
  EXPECT_EQ(row.sums[2], "150.00");
  EXPECT_EQ(row.sums[3], "45.56");  // 45.555 rounded half away from zero
  c.r->SgmV = kNullBox;
  EXPECT_EQ(SummaryRowCells(*c.doc, 1, 0).sums[0], "-----");
}

TEST(AnteiResSummaryRow, EveryOverturningVariant) {
  struct Row {
    const char* name;
    Settings s;
    double Fm, Fma, Xh, Xd, D, E, Ea;
    Expect e;
  } rows[] = {
      {.name = "safety factor above",
       .s = {1, 0, 0, 1, 0},
       .Fm = 2.0,
       .Fma = 1.5,
       .Xh = 0,
       .Xd = 0,
       .D = 0,
       .E = 0,
       .Ea = 0,
       .e = {"2.00", ">", "1.50", kBlue}},
      // Equal passes (blue); the mark is the cells' true relation.
      {.name = "safety factor equal",
       .s = {1, 0, 0, 1, 0},
       .Fm = 1.5,
       .Fma = 1.5,
       .Xh = 0,
       .Xd = 0,
       .D = 0,
       .E = 0,
       .Ea = 0,
       .e = {"1.50", "=", "1.50", kBlue}},
      // 1.496 would show as 1.50 and fails: a third decimal shows why.
      {.name = "safety factor rounding onto its allowable, short",
       .s = {1, 0, 0, 1, 0},
       .Fm = 1.496,
       .Fma = 1.5,
       .Xh = 0,
       .Xd = 0,
       .D = 0,
       .E = 0,
       .Ea = 0,
       .e = {"1.496", "<", "1.50", kRed}},
      {.name = "safety factor below",
       .s = {1, 0, 0, 1, 0},
       .Fm = 1.4,
       .Fma = 1.5,
       .Xh = 0,
       .Xd = 0,
       .D = 0,
       .E = 0,
       .Ea = 0,
       .e = {"1.40", "<", "1.50", kRed}},
      {.name = "line of thrust inside",
       .s = {0, 0, 0, 3, 0},
       .Fm = 0,
       .Fma = 0,
       .Xh = 0.4,
       .Xd = 0.45,
       .D = 0,
       .E = 0,
       .Ea = 0,
       .e = {"0.400", "<", "0.450", kBlue}},
      {.name = "line of thrust on the middle third",
       .s = {0, 0, 0, 3, 0},
       .Fm = 0,
       .Fma = 0,
       .Xh = 0.45,
       .Xd = 0.45,
       .D = 0,
       .E = 0,
       .Ea = 0,
       .e = {"0.450", "=", "0.450", kBlue}},
      {.name = "line of thrust outside",
       .s = {0, 0, 0, 3, 0},
       .Fm = 0,
       .Fma = 0,
       .Xh = 0.5,
       .Xd = 0.45,
       .D = 0,
       .E = 0,
       .Ea = 0,
       .e = {"0.500", ">", "0.450", kRed}},
      // Leaning wall, road earthworks: L = 3/2 - 0.5 = 1.0.
      {.name = "distance enough",
       .s = {2, 0, 0, 0, 2},
       .Fm = 0,
       .Fma = 0,
       .Xh = 0,
       .Xd = 0,
       .D = 1.2,
       .E = 0,
       .Ea = 0.5,
       .e = {"1.200", ">", "1.000", kBlue}},
      {.name = "distance equal",
       .s = {2, 0, 0, 0, 2},
       .Fm = 0,
       .Fma = 0,
       .Xh = 0,
       .Xd = 0,
       .D = 1.0,
       .E = 0,
       .Ea = 0.5,
       .e = {"1.000", "=", "1.000", kBlue}},
      {.name = "distance short",
       .s = {2, 0, 0, 0, 2},
       .Fm = 0,
       .Fma = 0,
       .Xh = 0,
       .Xd = 0,
       .D = 0.9,
       .E = 0,
       .Ea = 0.5,
       .e = {"0.900", "<", "1.000", kRed}},
      {.name = "eccentricity within",
       .s = {1, 0, 0, 0, 0},
       .Fm = 0,
       .Fma = 0,
       .Xh = 0,
       .Xd = 0,
       .D = 0,
       .E = 0.4,
       .Ea = 0.5,
       .e = {"0.400", "<", "0.500", kBlue}},
      // Both checks, which no screen offers, are checked as the reader
      // settles them: by the eccentricity.
      {.name = "both checks",
       .s = {1, 0, 0, 2, 0},
       .Fm = 1.2,
       .Fma = 1.5,
       .Xh = 0,
       .Xd = 0,
       .D = 0,
       .E = 0.4,
       .Ea = 0.5,
       .e = {"0.400", "<", "0.500", kBlue}},
      {.name = "eccentricity on the limit",
       .s = {1, 0, 0, 0, 0},
       .Fm = 0,
       .Fma = 0,
       .Xh = 0,
       .Xd = 0,
       .D = 0,
       .E = 0.5,
       .Ea = 0.5,
       .e = {"0.500", "=", "0.500", kBlue}},
      {.name = "eccentricity toe side",
       .s = {1, 0, 0, 0, 0},
       .Fm = 0,
       .Fma = 0,
       .Xh = 0,
       .Xd = 0,
       .D = 0,
       .E = 0.6,
       .Ea = 0.5,
       .e = {"0.600", ">", "0.500", kRed}},
      {.name = "heel side, gravity wall",
       .s = {1, 0, 0, 0, 0},
       .Fm = 0,
       .Fma = 0,
       .Xh = 0,
       .Xd = 0,
       .D = 0,
       .E = -0.75,
       .Ea = 0.5,
       .e = {"0.750", ">", "0.500", kRed}},
      // Passes (a block wall leans on its backfill), yet 0.750 > 0.500.
      {.name = "heel side, block wall",
       .s = {0, 0, 0, 0, 4},
       .Fm = 0,
       .Fma = 0,
       .Xh = 0,
       .Xd = 0,
       .D = 0,
       .E = -0.75,
       .Ea = 0.5,
       .e = {"0.750", ">", "0.500", kBlue}},
      {.name = "heel side, leaning wall",
       .s = {2, 0, 0, 0, 0},
       .Fm = 0,
       .Fma = 0,
       .Xh = 0,
       .Xd = 0,
       .D = 0,
       .E = -0.75,
       .Ea = 0.5,
       .e = {"0.750", ">", "0.500", kRed}},
      {.name = "eccentricity not computed",
       .s = {1, 0, 0, 0, 0},
       .Fm = 0,
       .Fma = 0,
       .Xh = 0,
       .Xd = 0,
       .D = 0,
       .E = kNullBox,
       .Ea = 0.5,
       .e = {"-----", "", "0.500", kRed}},
      {.name = "safety factor not computed",
       .s = {1, 0, 0, 1, 0},
       .Fm = kNullBox,
       .Fma = 1.5,
       .Xh = 0,
       .Xd = 0,
       .D = 0,
       .E = 0,
       .Ea = 0,
       .e = {"-----", "", "1.50", kRed}},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    OneCase c(r.s);
    c.r->Fm = r.Fm;
    c.r->Fma = r.Fma;
    c.r->Xh = r.Xh;
    c.r->Xd = r.Xd;
    c.r->D = r.D;
    c.r->E = r.E;
    c.r->Ea = r.Ea;
    Check(SummaryRowCells(*c.doc, 1, 0).groups[0], r.e);
  }
}

// The limit of the leaning wall's distance tells the terms it is worked
// from, with the case's n: B = 3 m, L = 3/2 - 3/n.
TEST(AnteiResSummaryRow, DistanceLimitTellsItsTerms) {
  const struct {
    double n, Ea, D;
    const char* limit;
    const char* tip;
  } rows[] = {
      {0, 0, 1.6, "1.500", "L=3.000/2=1.500"},
      {6, 0.5, 0.9, "1.000", "L=3.000/2-3.000/6=1.000"},
      {2, 1.5, 0.371, "0.000", "L=3.000/2-3.000/2=0.000"},
      // An n the check cannot take: the limit alone.
      {kNullDouble, 0.5, 0.9, "1.000", "L=1.000"},
  };
  for (const auto& x : rows) {
    SCOPED_TRACE(x.n);
    OneCase c({2, 0, 0, 0, 2});
    c.doc->pCase(0)->Ea = x.n;
    c.r->Ea = x.Ea;
    c.r->D = x.D;
    const SummaryGroupCells g = SummaryRowCells(*c.doc, 1, 0).groups[0];
    EXPECT_EQ(g.limit.text, x.limit);
    EXPECT_EQ(g.limit.tip, x.tip);
  }
}

// A resultant off the base fails, held against the base's edge, and the
// cell says why; the notes under the grid say it too. w00387's leaning road
// wall: B = 0.390, d = 0.832 > B (L = 0.195 alone would pass it); on the
// heel's edge d = B passes L = 0.195 - 0.065. A block wall, B = 3, d = 3.9:
// e = 1.5 - 3.9 = -2.4, |e| > B/2 = 1.5, where its masonry face passes
// |e| > B/6 = 0.5; the factor of a leaning wall, Fm = 150 / 45.555 = 3.29
// >= 1.5 with d = 3.9 > B.
TEST(AnteiResSummaryRow, AResultantOffTheBaseFailsAndSaysWhy) {
  const struct {
    const char* name;
    Settings s;
    double B, D, Ea;
    Expect e;
    const char* limitTip;
  } rows[] = {
      {"leaning road wall",
       {2, 0, 0, 0, 2},
       0.390,
       0.832,
       0.0,
       {"0.832", ">", "0.390", kRed},
       "B=0.390"},
      {"leaning road wall on the heel's edge",
       {2, 0, 0, 0, 2},
       0.390,
       0.390,
       0.065,
       {"0.390", ">", "0.130", kBlue},
       "L=0.390/2-0.390/6=0.130"},
      {"block wall", {0, 0, 0, 0, 0}, 3, 3.9, 0.5, {"2.400", ">", "1.500", kRed}, "B/2=1.500"},
      {"leaning wall by the factor", {2, 0, 0, 1, 2}, 3, 3.9, 0.5, {"3.29", ">", "1.50", kRed}, ""},
  };
  for (const auto& x : rows) {
    SCOPED_TRACE(x.name);
    OneCase c(x.s);
    c.doc->pCase(0)->Ea = x.Ea == 0.065 ? 6 : x.Ea == 0.5 ? 6 : 0;
    c.r->Breadth = x.B;
    c.r->D = x.D;
    c.r->E = x.B / 2 - x.D;
    c.r->Ea = x.Ea;
    c.r->Fm = 150 / 45.555;
    c.r->Fma = 1.5;
    const SummaryGroupCells g = SummaryRowCells(*c.doc, 1, 0).groups[0];
    Check(g, x.e);
    EXPECT_EQ(g.limit.tip, x.limitTip);
    const bool off = x.e.colour == kRed;
    EXPECT_EQ(g.value.tip, off ? kOffBaseOut : "");
    const std::vector<std::string> notes = SummaryNotes(*c.doc, 1);
    const std::string said = std::string("1.常時の転倒に対する検討：") + kOffBaseOut;
    EXPECT_EQ(std::find(notes.begin(), notes.end(), said) != notes.end(), off);
  }
}

// An overturning verdict its numbers do not read says why in its cell and
// in the notes under the grid: the factor of a wall nothing turns over its
// toe (ΣMo 0 or below; d = 1.0 of B 3 on the base, 3.2 behind the heel)
// shows no factor, and a block wall's |e| 0.75 > B/6 0.5 on the heel side
// passes on the base.
TEST(AnteiResSummaryRow, AVerdictItsNumbersDoNotReadSaysWhy) {
  const struct {
    const char* name;
    Settings s;
    double Mo, D, E;
    Expect e;
    const char* tip;
  } rows[] = {
      {"no moment, on the base",
       {1, 0, 0, 1, 2},
       0,
       1.0,
       0.5,
       {"ΣMo≦0", "", "1.50", kBlue},
       kNoOverturningMoment},
      {"a moment the other way, on the base",
       {1, 0, 0, 1, 2},
       -4.29,
       1.0,
       0.5,
       {"ΣMo≦0", "", "1.50", kBlue},
       kNoOverturningMoment},
      {"no moment, behind the heel",
       {1, 0, 0, 1, 2},
       0,
       3.2,
       -1.7,
       {"ΣMo≦0", "", "1.50", kRed},
       kOffBaseOut},
      {"block wall, heel side",
       {0, 0, 0, 0, 2},
       45.555,
       2.25,
       -0.75,
       {"0.750", ">", "0.500", kBlue},
       kHeelSideOverturningOk},
  };
  for (const auto& x : rows) {
    SCOPED_TRACE(x.name);
    OneCase c(x.s);
    c.doc->pCase(0)->Ea = 6;
    c.r->SgmMo = x.Mo;
    c.r->Fm = x.Mo != 0 ? 150 / x.Mo : 0;
    c.r->Fma = 1.5;
    c.r->D = x.D;
    c.r->E = x.E;
    c.r->Ea = 0.5;
    const SummaryGroupCells g = SummaryRowCells(*c.doc, 1, 0).groups[0];
    Check(g, x.e);
    EXPECT_EQ(g.value.tip, x.tip);
    const std::vector<std::string> notes = SummaryNotes(*c.doc, 1);
    const std::string said = std::string("1.常時の転倒に対する検討：") + x.tip;
    EXPECT_NE(std::find(notes.begin(), notes.end(), said), notes.end());
  }
}

TEST(AnteiResSummaryRow, MixedWallGridsJudgeEachPart) {
  // Upper wall: line of thrust whatever nTentou; lower wall: its eccentricity,
  // heel side passing.
  OneCase c({3, 1, 0, 0, 2}, 1);
  c.r->E = -0.8;
  c.r->Ea = 0.5;
  auto upper = c.doc->AntRes(0, 0);
  upper->Xh = 0.3;
  upper->Xd = 0.25;
  upper->SgmV = 42;
  // The upper wall's row shows the sums its Xh comes from, those of the line
  // of thrust's base section, not the sums of its whole part above the joint.
  upper->ThrustLine.stored = true;
  upper->ThrustLine.V = 31.57;
  upper->ThrustLine.Hsum = 9.1;
  upper->ThrustLine.Mr = 23.25;
  upper->ThrustLine.Mo = 8.35;
  const SummaryRow top = SummaryRowCells(*c.doc, 0, 0);
  ASSERT_EQ(top.groups.size(), 1u);
  Check(top.groups[0], {"0.300", ">", "0.250", kRed});
  EXPECT_EQ(top.sums, (std::array<std::string, 4>{"31.57", "9.10", "23.25", "8.35"}));
  const SummaryRow bottom = SummaryRowCells(*c.doc, 1, 0);
  Check(bottom.groups[0], {"0.800", ">", "0.500", kBlue});
  EXPECT_EQ(bottom.sums[0], "100.00");
  // A check that stored no section shows none.
  upper->ThrustLine.stored = false;
  EXPECT_EQ(SummaryRowCells(*c.doc, 0, 0).sums[0], "-----");
}

TEST(AnteiResSummaryRow, Sliding) {
  struct Row {
    const char* name;
    double Fs, Fsa;
    Expect e;
  } rows[] = {
      {"above", 1.6, 1.5, {"1.60", ">", "1.50", kBlue}},
      {"equal passes", 1.5, 1.5, {"1.50", "=", "1.50", kBlue}},
      {"below", 1.2, 1.5, {"1.20", "<", "1.50", kRed}},
      {"no horizontal force", -1, 1.5, {"", "------", "", kBlue}},
      {"zero resistance", 0, 1.5, {"0.00", "<", "1.50", kRed}},
      {"not computed", kNullBox, 1.5, {"-----", "", "1.50", kRed}},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    OneCase c({1, 0, 0, 0, 0, 1});
    c.r->Fs = r.Fs;
    c.r->Fsa = r.Fsa;
    Check(SummaryRowCells(*c.doc, 1, 0).groups[1], r.e);
  }
}

TEST(AnteiResSummaryRow, BearingByGuidelineAndEntry) {
  struct Row {
    const char* name;
    int32_t sisin;
    int16_t nQa;
    double Qmax, Qmin, Qa;
    Expect e;
  } rows[] = {
      {.name = "farm roads: the larger reaction",
       .sisin = 0,
       .nQa = 0,
       .Qmax = 80,
       .Qmin = 95,
       .Qa = 100,
       .e = {"95.00", "<", "100.00", kBlue}},
      {.name = "farm roads at the allowable",
       .sisin = 0,
       .nQa = 0,
       .Qmax = 100,
       .Qmin = 20,
       .Qa = 100,
       .e = {"100.00", "=", "100.00", kBlue}},
      // 100.004 would show as 100.00 and exceeds qa: a third decimal shows it.
      {.name = "farm roads above by less than a cell shows",
       .sisin = 0,
       .nQa = 0,
       .Qmax = 100.004,
       .Qmin = 20,
       .Qa = 100,
       .e = {"100.004", ">", "100.00", kRed}},
      {.name = "farm roads above",
       .sisin = 0,
       .nQa = 0,
       .Qmax = 100.01,
       .Qmin = 20,
       .Qa = 100,
       .e = {"100.01", ">", "100.00", kRed}},
      {.name = "residential, outside the base",
       .sisin = 4,
       .nQa = 0,
       .Qmax = 1e10,
       .Qmin = 1e10,
       .Qa = 100,
       // Fails for want of a base: the condition in the value's place.
       .e = {kOffBaseCell, "", "100.00", kRed}},
      // Road earthworks, entered: qa = 1.5 x 200 = 300.
      {.name = "road earthworks entered",
       .sisin = 2,
       .nQa = 1,
       .Qmax = 250,
       .Qmin = 120,
       .Qa = 100,
       .e = {"250.00", "<", "300.00", kBlue}},
      {.name = "road earthworks from factors",
       .sisin = 2,
       .nQa = 0,
       .Qmax = 120,
       .Qmin = 150,
       .Qa = 100,
       .e = {"150.00", ">", "100.00", kRed}},
      {.name = "road earthworks outside",
       .sisin = 2,
       .nQa = 1,
       .Qmax = 1e10,
       .Qmin = 1e10,
       .Qa = 100,
       .e = {kOffBaseCell, "", "300.00", kRed}},
      {.name = "not computed",
       .sisin = 5,
       .nQa = 0,
       .Qmax = kNullBox,
       .Qmin = kNullBox,
       .Qa = 100,
       .e = {"-----", "", "100.00", kRed}},
      {.name = "large block: no judgement",
       .sisin = 3,
       .nQa = 0,
       .Qmax = 123.456,
       .Qmin = 10,
       .Qa = 100,
       .e = {"123.46", "", "", kBlack}},
      {.name = "large block outside",
       .sisin = 3,
       .nQa = 0,
       .Qmax = 1e10,
       .Qmin = 1e10,
       .Qa = 100,
       .e = {"-----", "", "", kBlack}},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    OneCase c({1, 0, 0, 0, r.sisin, 1});
    c.doc->nQa = r.nQa;
    c.r->Qmax = r.Qmax;
    c.r->Qmin = r.Qmin;
    c.r->Qa = r.Qa;
    const SummaryRow row = SummaryRowCells(*c.doc, 1, 0);
    Check(row.groups[2], r.e);
    EXPECT_EQ(row.groups.size(), (r.sisin == 2 || r.sisin == 3) ? 4u : 3u);
  }
  OneCase c({1, 0, 0, 0, 3, 1});
  c.r->fB = 3.0;
  c.r->Fba = 3.0;
  Check(SummaryRowCells(*c.doc, 1, 0).groups[3], {"3.00", "=", "3.00", kBlue});
  c.r->fB = 2.5;
  Check(SummaryRowCells(*c.doc, 1, 0).groups[3], {"2.50", "<", "3.00", kRed});
  c.r->fB = 3.5;
  Check(SummaryRowCells(*c.doc, 1, 0).groups[3], {"3.50", ">", "3.00", kBlue});
}

TEST(AnteiResSummaryRow, SlidingOffLeavesItsGroupEmpty) {
  OneCase c({1, 0, 0, 0, 0, 0});
  const SummaryRow row = SummaryRowCells(*c.doc, 1, 0);
  EXPECT_EQ(row.groups[1].value.text, "");
  EXPECT_EQ(row.groups[1].mark.text, "");
  EXPECT_EQ(row.groups[2].value.text, "50.00");
}

// The mixed sample, whose upper wall weighs 30.42 above
// its joint but 31.57 above its line of thrust's base section (1.373 m² ×
// 23.00): the upper row shows the sums its Xh comes from, as the report's
// line-of-thrust table does. By hand from the row:
//   d = (ΣMr - ΣMo)/ΣV = (23.25 - 8.35)/31.57 = 0.4720,
//   Xh = H·cotθ0 + b·cosecθ0/2 - d = 2.143·cot 68.20° + 0.539·cosec 68.20°/2 - 0.4720
//      = 0.8572 + 0.2903 - 0.4720 = 0.6755, the 0.676 beside it (the joint's
//   sums, (22.96 - 8.35)/30.42 = 0.4803, would give 0.667).
TEST(AnteiResSummaryRow, UpperWallRowShowsTheSumsOfItsLineOfThrust) {
  CDocument d;
  d.FileName = std::string(NORVA_SOURCE_DIR) + "/examples/mixed.nrv";
  ASSERT_TRUE(DataFileRead(d));
  CalcAntei(d, CaseScope::kFull, 0);
  const SummaryRow top = SummaryRowCells(d, 0, 0);
  EXPECT_EQ(top.sums, (std::array<std::string, 4>{"31.57", "11.69", "23.25", "8.35"}));
  ASSERT_EQ(top.groups.size(), 1u);
  EXPECT_EQ(top.groups[0].value.text, "0.676");
  const double dHand = (23.25 - 8.35) / 31.57;
  const double kPi = 3.14159265358979;
  const double theta0 = 68.20 * kPi / 180;
  const double XhHand = 2.143 / std::tan(theta0) + 0.539 / std::sin(theta0) / 2 - dHand;
  EXPECT_NEAR(XhHand, 0.676, 0.001);
}

// The notes under the grid, as the calculation leaves each wall: a case
// without its sums in one line; the springs' reason for both checks it
// leaves without a value, said once; the reactions of two cases outside the
// base, one line for both; a wall whose every cell has its value, none. The
// help line's reason where nothing was calculated: why, then what to do.
TEST(AnteiResRules, TheNotesUnderTheGridSayEachReasonOnce) {
  const std::string outside = "合力の作用位置が基礎外となるため、計算不能。";
  const struct {
    const char* file;
    std::vector<std::string> notes;
  } rows[] = {
      {"tests/fixtures/inputs/large_block_blend_not_formed.nrv",
       {"1.ケース：土圧が求まらないため、検討は行っていない。"}},
      {"tests/fixtures/inputs/large_block_springs_resultant_outside.nrv",
       {"1.ケースの地盤支持に対する検討・支持力に対する検討：地盤ばねは引張に抵抗しないため、底面が"
        "浮き上がり地盤反力が求まりません（合力の作用位置が基礎外となります）。"}},
      {"tests/fixtures/inputs/carried_thrust_far_behind_heel.nrv",
       {"1.normalの転倒に対する検討：L=2.910/2=1.455",
        "1.normal、2.seismicの地盤支持に対する検討：" + outside,
        "2.seismicの転倒に対する検討：L=2.910/2-2.910/6=0.970"}},
      {"examples/gravity.nrv", {}},
  };
  for (const auto& x : rows) {
    SCOPED_TRACE(x.file);
    CDocument d;
    ASSERT_TRUE(DataFileReadFrom(d, std::string(NORVA_SOURCE_DIR) + "/" + x.file));
    CalcAntei(d, CaseScope::kFull, 0);
    EXPECT_EQ(SummaryNotes(d, 1), x.notes);
  }
  EXPECT_EQ(
      NotCalculatedHint("壁の外の照査位置を削除しなかったため、安定計算を行っていません。\n次の行"),
      "安定計算の結果がないため、次の画面へ進めません。"
      "壁の外の照査位置を削除しなかったため、安定計算を行っていません。");
  EXPECT_EQ(NotCalculatedHint(""),
            "安定計算の結果がないため、次の画面へ進めません。安定計算を行っていません。");
}

}  // namespace
}  // namespace norva
