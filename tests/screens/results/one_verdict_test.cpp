// One verdict with one reason wherever a stability check shows: the report's
// page of the check and its summary table, the results screen's grid and
// detail tab, and the main window's summary panel, read back as a user reads
// them (display_verdicts.h), for walls whose verdict or reason one display
// gave apart from the others.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <optional>
#include <random>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "calc/stability/base_forms.h"
#include "calc/stability/check_verdict.h"
#include "calc/stability/stability_checks.h"
#include "calc/stability/stability_status.h"
#include "document/data_state.h"
#include "document/document.h"
#include "document/document_file.h"
#include "document/overturning_check.h"
#include "document/report_format.h"
#include "fuzz/document_pipeline.h"
#include "screens/results/display_verdicts.h"
#include "temp_folder.h"

namespace norva {
namespace {

using namespace test::displays;

std::map<int, CaseSaid> Read(const std::string& path) {
  CDocument doc;
  doc.FileName = path;
  if (!DataFileRead(doc) || !Refusals(doc).empty()) return {};
  test::RecordingSink sink;
  const test::TempFolder work{"norva_one_verdict"};
  return ReadDisplays(doc, work.path());
}

std::string Input(const char* file) {
  return std::string(NORVA_SOURCE_DIR) + "/tests/fixtures/inputs/" + file;
}

// What a display says where it gives a verdict. The grid and the panel give
// it in their colours: a failing check shows its value, or in place of a
// value it has not the condition that fails it (ΣV≦0, 基礎外), and reads
// "OUT"; "-----" only where the check has no value and no verdict.
void ExpectVerdict(const Said& s, Display, const std::string& verdict) {
  EXPECT_EQ(s.verdict, verdict);
}

// Walls each of whose checks one display told apart from the others, as a
// user read them: the verdict and the reason every display now gives, read
// from the numbers their report prints. Every other check of each wall
// agrees on all five as well, and no "-----" stands without its reason.
TEST(OneVerdict, EveryDisplayGivesTheVerdictAndItsReason) {
  const struct {
    const char* file;
    int cas;  // 1 …
    Check check;
    const char* verdict;
    std::set<std::string> reasons;
  } rows[] = {
      // ΣH = 0: nothing pushes the wall along its base, so nothing slides,
      // though the resultant lies behind the heel (d = 1.698 > B = 1.490)
      // and leaves no B' for the adhesion; the overturning fails for that.
      {"block_road_no_force_resultant_behind_heel.nrv", 1, kSliding, "省略", {"omitted"}},
      {"block_road_no_force_resultant_behind_heel.nrv",
       1,
       kOverturning,
       "OUT",
       {"off the base, OUT"}},
      // A keyed gravity wall by canals whose seismic and crash resultants lie
      // before the toe (|e| 0.825 and 0.736 > B/2 0.605): no reaction under
      // the keyed base, so no resistance: it fails as the reaction fails.
      {"keyed_canal_resultant_before_toe.nrv", 2, kSliding, "OUT", {"off the base, no value"}},
      {"keyed_canal_resultant_before_toe.nrv", 3, kSliding, "OUT", {"off the base, no value"}},
      {"keyed_canal_resultant_before_toe.nrv", 2, kReaction, "OUT", {"off the base, no value"}},
      {"keyed_canal_resultant_before_toe.nrv", 3, kReaction, "OUT", {"off the base, no value"}},
      // e = 0.879955 of B/2 = 0.880: q_max = 2 × 153.44 / (3 × 0.000045) =
      // 2.27e6 > q_a 22.35, and the keyed base's sliding worked on the
      // contact width x = 3 × 0.000045.
      {"keyed_resultant_at_the_toe_edge.nrv", 1, kReaction, "OUT", {"at the base's edge"}},
      {"keyed_resultant_at_the_toe_edge.nrv", 1, kSliding, "OUT", {"at the base's edge"}},
      // A mixed wall's lower wall whose resultant lies within a hair of its
      // heel: q_max = 2ΣV / (3(B − d)) over a width that prints 0.000 is
      // beyond what prints, and fails.
      {"water_levels_dropped_behind_heel.nrv", 1, kReaction, "OUT", {"at the base's edge"}},
      {"water_levels_dropped_behind_heel.nrv", 2, kReaction, "OUT", {"at the base's edge"}},
      // ΣMr = −11.50 < 0 < ΣMo = 2.87: d = (−11.50 − 2.87) / ΣV < 0, before
      // the toe; −11.50 / 2.87 is no factor.
      {"factor_negative_resisting_moment.nrv", 1, kOverturning, "OUT", {"off the base, OUT"}},
      // Road earthworks: the load's inclination beyond the charts' curves
      // reads every factor 0, q_a = 0.00 < ΣV/B'.
      {"road_bearing_factors_beyond_curves.nrv",
       2,
       kReaction,
       "OUT",
       {"factors beyond the charts"}},
  };
  std::map<std::string, std::map<int, CaseSaid>> walls;
  for (const auto& x : rows) {
    SCOPED_TRACE(std::string(x.file) + " case " + std::to_string(x.cas) + " " +
                 kCheckNames[x.check]);
    if (!walls.count(x.file)) walls[x.file] = Read(Input(x.file));
    const std::map<int, CaseSaid>& said = walls[x.file];
    ASSERT_TRUE(said.count(x.cas - 1));
    const std::array<Said, 5>& five = said.at(x.cas - 1).at(x.check);
    for (size_t d = 0; d < five.size(); ++d) {
      SCOPED_TRACE(kDisplayNames[d]);
      ASSERT_TRUE(five[d].shown);
      ExpectVerdict(five[d], static_cast<Display>(d), x.verdict);
      EXPECT_EQ(five[d].reasons, x.reasons);
    }
  }
  for (const auto& [file, said] : walls) {
    for (const auto& [i, checks] : said) {
      for (const auto& [check, five] : checks) {
        SCOPED_TRACE(file + " case " + std::to_string(i + 1) + " " + kCheckNames[check]);
        EXPECT_EQ(Disagreement(five), "") << Told(five);
        for (const Said& s : five) {
          if (s.shown && s.verdict == "-----") {
            EXPECT_FALSE(s.reasons.empty()) << Told(five);
          }
        }
      }
    }
  }
}

// ΣMr = −11.50 < 0 < ΣMo = 2.87 kN･m/m: −11.50 / 2.87 = −4.007 is no factor,
// printed nowhere; in its place the condition, and d = (ΣMr − ΣMo) / ΣV
// = −0.589 m before the toe on the page.
TEST(OneVerdict, AFactorBelowZeroPrintsNowhere) {
  CDocument doc;
  doc.FileName = Input("factor_negative_resisting_moment.nrv");
  ASSERT_TRUE(DataFileRead(doc));
  test::RecordingSink sink;
  const test::TempFolder work{"norva_one_verdict"};
  const std::map<int, CaseSaid> said = ReadDisplays(doc, work.path());
  const CAntRes& r = *doc.AntRes(0, 0);
  EXPECT_NEAR(r.SgmMr, -11.50, 0.005);
  EXPECT_NEAR(r.SgmMo, 2.87, 0.005);
  EXPECT_NEAR(r.D, -0.589, 0.0005);
  const std::vector<printed::Block> blocks =
      printed::ReadReport(StabilityChapter(doc, work.path()));
  const std::vector<std::string> page = PageLines(doc, blocks, 0, kOverturning);
  std::string text;
  for (const std::string& line : page) text += printed::Plain(line) + "\n";
  EXPECT_EQ(text.find("F_m_"), std::string::npos) << text;
  EXPECT_NE(text.find(kNoResistingMoment), std::string::npos) << text;
  EXPECT_NE(text.find("d=-0.589(m) ＜ 0 （合力の作用位置が基礎外）  → OUT"), std::string::npos)
      << text;
  // The table, the grid and the panel show the condition; the tab no factor.
  bool table = false;
  for (const printed::Block& b : blocks)
    for (const printed::Table& t : b.tables)
      for (const auto& [row, cells] : t.body)
        for (const auto& [col, cell] : cells) {
          EXPECT_EQ(cell.find("Fm=-"), std::string::npos) << cell;
          table = table || cell == kNoResistingMomentCell;
        }
  EXPECT_TRUE(table);
  EXPECT_EQ(SummaryRowCells(doc, 1, 0).groups[0].value.text, kNoResistingMomentCell);
  EXPECT_EQ(OverturningPageModel(doc, 0, r).factor.value, kNullBox);
  bool panel = false;
  const std::vector<std::vector<PanelText>> lines = PanelCases(doc);
  ASSERT_FALSE(lines.empty());
  for (const PanelText& t : lines[0]) {
    EXPECT_EQ(t.text.find("Fm=-"), std::string::npos) << t.text;
    panel = panel || (t.text == kNoResistingMomentCell && t.colour == kJudgeRed);
  }
  EXPECT_TRUE(panel);
  EXPECT_EQ(said.at(0).at(kOverturning)[kPage].verdict, "OUT");
}

// A leaning wall under road earthworks whose resultant lies behind its heel:
// d = (ΣMr − ΣMo) / ΣV = (24.35 − 1.30) / 28.91 = 0.797 m > B = 0.780 m. Its
// reaction fails for the resultant off the base whether q_a is entered (the
// back face takes no share of a load its base does not hold) or worked out
// (no B' to bear on), on every display and in the run's message.
TEST(OneVerdict, AReactionOffTheBaseFailsHoweverQaIsFound) {
  for (const BearingInput how : {BearingInput::kAllowableEntered, BearingInput::kFromGround}) {
    SCOPED_TRACE(how == BearingInput::kAllowableEntered ? "q_a entered" : "q_a worked out");
    CDocument doc;
    doc.FileName = Input("leaning_road_behind_heel_qa_entered.nrv");
    ASSERT_TRUE(DataFileRead(doc));
    doc.SetBearing(how);
    test::RecordingSink sink;
    const test::TempFolder work{"norva_one_verdict"};
    std::map<int, MessageSaid> told;
    const std::map<int, CaseSaid> said = ReadDisplays(doc, work.path(), &told);
    const CAntRes& r = *doc.AntRes(0, 0);
    EXPECT_NEAR(r.SgmMr, 24.35, 0.005);
    EXPECT_NEAR(r.SgmMo, 1.30, 0.005);
    EXPECT_NEAR(r.SgmV, 28.91, 0.005);
    EXPECT_NEAR(r.Breadth, 0.780, 0.0005);
    EXPECT_NEAR(r.D, 0.797, 0.0005);
    ASSERT_TRUE(said.count(0));
    for (const Said& s : said.at(0).at(kReaction)) {
      if (!s.shown) continue;
      EXPECT_EQ(s.verdict, "OUT");
      EXPECT_EQ(s.reasons, std::set<std::string>{"off the base, no value"});
    }
    ASSERT_TRUE(told.count(0));
    EXPECT_EQ(told.at(0).failing.count(kReaction), 1u);
  }
}

// The notes under the grid in the colour of the verdict each explains: the
// factor of a block wall nothing turns over its toe passes on its base
// (blue); the same wall pulled back behind its heel fails (red); the sliding
// of a wall nothing pushes along its base is omitted (blue).
TEST(OneVerdict, TheGridsNotesTakeTheColourOfTheirVerdict) {
  const struct {
    const char* file;
    std::string note;
    bool passes;
  } rows[] = {
      {"block_factor_no_overturning_moment.nrv",
       std::string("1.normalの転倒に対する検討：") + kNoOverturningMoment, true},
      {"factor_negative_resisting_moment.nrv",
       std::string("1.normalの転倒に対する検討：") + kOffBaseOut, false},
      {"block_road_no_force_resultant_behind_heel.nrv",
       std::string("1.normalの滑動に対する検討：") + kSlideOmittedText, true},
      {"block_road_no_force_resultant_behind_heel.nrv",
       std::string("1.normalの転倒に対する検討：") + kOffBaseOut, false},
  };
  for (const auto& x : rows) {
    SCOPED_TRACE(x.file + (": " + x.note));
    CDocument doc;
    doc.FileName = Input(x.file);
    ASSERT_TRUE(DataFileRead(doc));
    test::RecordingSink sink;
    RunCalculation(doc);
    bool found = false;
    for (const SummaryNote& n : SummaryNoteLines(doc, 1)) {
      if (n.text != x.note) continue;
      found = true;
      EXPECT_EQ(n.passes, x.passes);
    }
    EXPECT_TRUE(found) << testing::PrintToString(SummaryNotes(doc, 1));
  }
}

// ---- Every reason over random walls ----------------------------------------------

// What a check says by one of the rules of a verdict, worked here from the
// numbers of its result and the guideline's formulas alone: the verdict
// word, the key of its reason ("" where the reason is the check's own cause
// of having no value, or the numbers tell it) and the rule.
struct Expected {
  std::string verdict;
  std::string reason;
  std::string rule;
};

// Whether the resultant of r leaves its base: d off [0, B], |e| of B/2 or
// more, or the reaction's marker of a resultant not inside it.
bool LeavesTheBase(const CAntRes& r) {
  const BaseSide side = ResultantSide(r.D, r.Breadth);
  return side == BaseSide::kBeyondToe || side == BaseSide::kBeyondHeel ||
         (std::isfinite(r.Qmax) && r.Qmax >= 1e10) ||
         (IsComputedResult(r.E) && r.Breadth > 0 && !(r.Breadth - 2 * std::fabs(r.E) > 0));
}

// Value against a lower bound: equal passes.
Expected Bound(bool ok, const char* rule) { return {ok ? "OK" : "OUT", "", rule}; }

std::optional<Expected> ThrustLineRule(const CAntRes& r) {
  if (r.SgmV <= 0) return Expected{"OUT", "lifted", "lifted"};
  if (!IsComputedResult(r.Xh) || !IsComputedResult(r.Xd)) return std::nullopt;
  // X' >= Xh: the line of thrust within the middle third.
  return Bound(r.Xd >= r.Xh, "line of thrust");
}

std::optional<Expected> OverturningRule(const CDocument& doc, const CAntRes& r) {
  const TentouCheck tc = TentouCheckOf(doc, static_cast<int16_t>(GroundPart(doc.Wall())));
  if (tc == TentouCheck::kNotMade) return std::nullopt;
  if (tc == TentouCheck::kThrustLine) return ThrustLineRule(r);
  if (r.SgmV <= 0) return Expected{"OUT", "lifted", "lifted"};
  if (tc == TentouCheck::kFactor && r.SgmMr < 0 && r.SgmMo > 0)
    return Expected{"OUT", "off the base, OUT", "ΣMr < 0"};
  // Said as the reason where the numbers alone would pass it.
  if (LeavesTheBase(r)) return Expected{"OUT", "", "off the base"};
  if (tc == TentouCheck::kFactor && r.SgmMo <= 0)
    return Expected{"OK", "no overturning moment", "ΣMo ≦ 0"};
  if (tc == TentouCheck::kEccentricity && HasBlockMasonry(doc.Wall()) && IsComputedResult(r.Ea) &&
      IsComputedResult(r.E) && r.E < -r.Ea)
    return Expected{"OK", "heel side", "heel side"};
  switch (tc) {
    case TentouCheck::kFactor:
      if (!IsComputedResult(r.Fm) || !IsComputedResult(r.Fma)) return std::nullopt;
      return Bound(r.Fm >= r.Fma, "factor against overturning");
    case TentouCheck::kEccentricity:
      if (!IsComputedResult(r.E) || !IsComputedResult(r.Ea)) return std::nullopt;
      return Bound(std::fabs(r.E) <= r.Ea, "eccentricity");
    case TentouCheck::kDistance:
      // d >= L = B/2 - B/n.
      if (!IsComputedResult(r.D) || !IsComputedResult(r.Ea)) return std::nullopt;
      return Bound(r.D >= r.Breadth / 2 - r.Ea, "distance");
    default:
      return std::nullopt;
  }
}

std::optional<Expected> SlidingRule(const CDocument& doc, const CAntRes& r) {
  if (doc.ChkSlide != 1 || SlideOmitted(r.Fs, r.SgmH)) return std::nullopt;
  if (r.SgmV <= 0) return Expected{"-----", "lifted", "lifted"};
  if (IsMissingResult(r.Fs)) {
    if (LeavesTheBase(r) ||
        (BearsOnEffectiveWidth(doc.Guide()) && !(r.Breadth - 2 * std::fabs(r.E) > 0)))
      return Expected{"OUT", "off the base, no value", "off the base"};
    return Expected{"-----", "", "no value"};
  }
  if (!IsComputedResult(r.Fs) || !IsComputedResult(r.Fsa)) return std::nullopt;
  return Bound(r.Fs >= r.Fsa, "factor against sliding");
}

std::optional<Expected> ReactionRule(const CDocument& doc, int i, const CAntRes& r) {
  if (JudgesBearingByFactor(doc.Guide())) return std::nullopt;
  if (r.SgmV <= 0) return Expected{"OUT", "lifted", "lifted"};
  const bool entered = doc.Bearing() == BearingInput::kAllowableEntered;
  const bool effective = BearsOnEffectiveWidth(doc.Guide()) && !entered;
  // Whatever form the reaction takes, the uniform pressure of a block wall
  // and the leaning wall's back face included: off the base no pressure
  // under it holds the wall.
  if (LeavesTheBase(r) || (effective && !(r.Breadth - 2 * std::fabs(r.E) > 0)))
    return Expected{"OUT", "off the base, no value", "off the base"};
  // A triangle 2ΣV/3d or 2ΣV/3(B - d): neither a uniform pressure nor
  // residential land's 4ΣV/B beyond |e| = B/3.
  const bool uniform =
      BlockBearsUniformly(doc.Wall(), doc.Guide()) || BlockUnderRoad(doc.Wall(), doc.Guide());
  const bool triangle = !uniform && !(FourVReaction(doc.Guide()) && std::fabs(r.E) > r.Breadth / 3);
  if (ResultantAtBaseEdge(r.E, r.Breadth) && triangle && !effective &&
      !LeaningUnderRoad(doc.Wall(), doc.Guide()))
    return Expected{"OUT", "at the base's edge", "at the base's edge"};
  const double qa = AllowableReaction(doc, doc.pCase(i).get(), r.Qa);
  if (IsMissingResult(r.Qmax) || IsMissingResult(r.Qmin) || !IsComputedResult(qa))
    return Expected{"-----", "", "no value"};
  if (!IsComputedResult(r.Qmax) || !IsComputedResult(r.Qmin)) return std::nullopt;
  // The larger reaction within the allowable.
  return Bound(std::max(r.Qmax, r.Qmin) <= qa, "reaction");
}

std::optional<Expected> BearingRule(const CAntRes& r) {
  if (r.SgmV <= 0) return Expected{"OUT", "lifted", "lifted"};
  // Ground springs (Kv > 0) that found the base lifting off them, the
  // resultant off the base: no reaction, so no factor, and no bound holds.
  if (!IsComputedResult(r.fB) && r.Kv > 0 && !IsComputedResult(r.Qmax) &&
      r.springReason == kStabReasonSpringLifted)
    return Expected{"OUT", kStabReasonSpringLifted, "springs lifted off"};
  if (!IsComputedResult(r.fB)) return Expected{"-----", "", "no value"};
  if (!IsComputedResult(r.Fba)) return std::nullopt;
  return Bound(r.fB >= r.Fba, "bearing factor");
}

// The rule check c of case i of doc's part on the ground comes under, where
// one does; none for a case whose forces were not summed.
std::optional<Expected> RuleOf(const CDocument& doc, int i, Check c) {
  const std::shared_ptr<CAntRes> r = doc.AntRes(GroundPart(doc.Wall()), i);
  if (!r || !IsComputedResult(r->SgmV)) return std::nullopt;
  switch (c) {
    case kOverturning:
      return OverturningRule(doc, *r);
    case kSliding:
      return SlidingRule(doc, *r);
    case kReaction:
      return ReactionRule(doc, i, *r);
    case kBearing:
      return BearingRule(*r);
  }
  return std::nullopt;
}

// How check c of doc's part on the ground is worked out, where the walls
// must reach each way: the overturning by the line of thrust, the reaction
// as a block wall's uniform pressure, on the effective width, or on springs,
// the large block's bearing factor.
std::string WayOf(const CDocument& doc, Check c) {
  const auto part = static_cast<int16_t>(GroundPart(doc.Wall()));
  switch (c) {
    case kOverturning:
      return TentouCheckOf(doc, part) == TentouCheck::kThrustLine ? "by the line of thrust" : "";
    case kReaction:
      if (SpringGround(doc.Guide())) return "on springs";
      if (BlockBearsUniformly(doc.Wall(), doc.Guide()) || BlockUnderRoad(doc.Wall(), doc.Guide()))
        return "uniform";
      if (MeanReactionOf(doc) == MeanReaction::kEffectiveWidth) return "on the effective width";
      if (TakesLeaningBackFaceReaction(doc)) return "by the leaning wall's back face";
      return "";
    case kBearing:
      return "large block's factor";
    case kSliding:
      return "";
  }
  return "";
}

// Every check of every case of wall `name` reads alike on the five displays,
// no "-----" stands without its reason, and a check that comes under a rule
// says on every display what the rule says; the rules it reached, and where
// a rule's verdict fails off the base or passes, the way the check is worked
// with it, join `reached`.
// Whether a display says a check fails because the resultant leaves the
// base without a value to hold against its bound: a reaction or a
// resistance ("計算不能 → OUT"), or springs the base lifts off.
bool FailsForWantOfBase(const std::string& verdict, const std::string& reason) {
  return verdict == "OUT" &&
         (reason == "off the base, no value" || reason == kStabReasonSpringLifted);
}
bool FailsForWantOfBase(const Said& s) {
  for (const std::string& r : s.reasons)
    if (FailsForWantOfBase(s.verdict, r)) return true;
  return false;
}

// The first display that shows a check.
const Said& FirstShown(const std::array<Said, 5>& five) {
  for (const Said& s : five)
    if (s.shown) return s;
  return five[0];
}

// Every case whose resultant leaves its base is named in the run's message,
// with the side, the distance beyond it (d before the toe, d − B behind the
// heel, as the pages print them) and the side of the base to widen; the
// overturning verdict it words and the checks it says fail for want of a
// base are those every display gives (`said`) and those the rules of a
// verdict give.
void ExpectMessageTells(const CDocument& doc, const std::map<int, CaseSaid>& said,
                        const std::map<int, MessageSaid>& told) {
  const auto part = static_cast<int16_t>(GroundPart(doc.Wall()));
  for (int i = 0; i < doc.nCase(); ++i) {
    if (!OffTheBase(doc, i) || !said.count(i)) continue;
    SCOPED_TRACE("the message of case " + std::to_string(i + 1));
    ASSERT_TRUE(told.count(i));
    const MessageSaid& m = told.at(i);
    const CAntRes& r = *doc.AntRes(part, i);
    const std::string side = r.E > 0 ? "toe" : "heel";
    EXPECT_EQ(m.side, side);
    EXPECT_EQ(m.widen, side);
    EXPECT_EQ(m.distance, FormatPattern(r.E > 0 ? -r.D : r.D - r.Breadth, "#0.000"));
    const CaseSaid& checks = said.at(i);
    if (TentouCheckOf(doc, part) != TentouCheck::kNotMade && checks.count(kOverturning)) {
      EXPECT_EQ(m.overturning, FirstShown(checks.at(kOverturning)).verdict);
      if (const std::optional<Expected> rule = RuleOf(doc, i, kOverturning)) {
        EXPECT_EQ(m.overturning, rule->verdict);
      }
    }
    for (const Check c : {kSliding, kReaction, kBearing}) {
      if (!checks.count(c)) continue;
      SCOPED_TRACE(kCheckNames[c]);
      const bool fails = m.failing.count(c) == 1;
      EXPECT_EQ(fails, FailsForWantOfBase(FirstShown(checks.at(c)))) << Told(checks.at(c));
      if (const std::optional<Expected> rule = RuleOf(doc, i, c)) {
        EXPECT_EQ(fails, FailsForWantOfBase(rule->verdict, rule->reason));
      }
      EXPECT_FALSE(fails && m.without.count(c));
    }
  }
}

void ExpectOneVerdict(CDocument& doc, const std::string& name, std::set<std::string>& reached) {
  test::RecordingSink sink;
  const test::TempFolder work{"norva_one_verdict"};
  std::map<int, MessageSaid> told;
  const std::map<int, CaseSaid> said = ReadDisplays(doc, work.path(), &told);
  {
    SCOPED_TRACE(name);
    ExpectMessageTells(doc, said, told);
  }
  for (const auto& [i, checks] : said) {
    for (const auto& [check, five] : checks) {
      SCOPED_TRACE(name + " case " + std::to_string(i + 1) + " " + kCheckNames[check]);
      EXPECT_EQ(Disagreement(five), "") << Told(five);
      const std::optional<Expected> rule = RuleOf(doc, i, check);
      if (rule) {
        reached.insert(rule->rule);
        if (const std::string way = WayOf(doc, check); !way.empty())
          reached.insert(rule->rule + " " + way);
      }
      for (size_t d = 0; d < five.size(); ++d) {
        const Said& s = five[d];
        if (!s.shown) continue;
        if (s.verdict == "-----") {
          EXPECT_FALSE(s.reasons.empty()) << Told(five);
        }
        if (!rule) continue;
        SCOPED_TRACE(rule->rule);
        ExpectVerdict(s, static_cast<Display>(d), rule->verdict);
        if (!rule->reason.empty()) {
          EXPECT_TRUE(s.reasons.count(rule->reason)) << Told(five);
        }
      }
    }
  }
}

// Block wall k of a draw checked by the line of thrust, under each
// guideline that checks it in turn, q_a entered and worked out in turn.
void ByTheLineOfThrust(CDocument& doc, int k) {
  const Guideline g[] = {Guideline::kFarmRoads, Guideline::kRoadEarthworks,
                         Guideline::kResidentialLand, Guideline::kCanals};
  doc.Sisin = static_cast<int32_t>(g[static_cast<size_t>(k) % std::size(g)]);
  doc.SetOverturning(OverturningCheck::kLineOfThrust);
  const bool entered = (k / 4) % 2 == 0;
  doc.SetBearing(entered ? BearingInput::kAllowableEntered : BearingInput::kFromGround);
  if (entered && !(doc.Qa > 0)) doc.Qa = 300;
}

// Random walls drawn as the sweeps draw them (RandomizeDesign, from each
// sample in turn), every other block wall by the line of thrust, and the
// walls that hold the reasons and the ways of working a check a random draw
// seldom reaches (a resultant a hair inside the toe, ΣMr < 0 < ΣMo, a wall
// its loads lift, a masonry face's heel side, a block wall's uniform
// reaction off the base, springs the base lifts off): every check of every
// case gives one verdict and one reason on all five displays, the verdict
// the numbers give by the guideline's formulas, and between them the walls
// reach every rule of a verdict in every way it is worked. A rule of the
// decision changed for one display alone, or for all of them, shows here.
TEST(OneVerdict, EveryReasonReadsAlikeOnRandomWalls) {
  std::set<std::string> reached;
  int blocks = 0;
  const char* more = std::getenv("NORVA_ONE_VERDICT_RANDOM");
  const int random = more ? std::atoi(more) : 48;
  std::mt19937 rng(1801);
  constexpr int kSamples = static_cast<int>(std::size(pipeline::kSampleDesigns));
  for (int k = 0; k < random; ++k) {
    const std::string start = pipeline::kSampleDesigns[k % kSamples];
    CDocument doc;
    doc.FileName = std::string(NORVA_SOURCE_DIR) + "/examples/" + start + ".nrv";
    ASSERT_TRUE(DataFileRead(doc)) << start;
    pipeline::RandomizeDesign(doc, rng, NORVA_SOURCE_DIR);
    // Every other block wall by the line of thrust.
    if (doc.Wall() == WallKind::kBlockMasonry && blocks++ % 2 == 0)
      ByTheLineOfThrust(doc, blocks / 2);
    if (!Refusals(doc).empty()) continue;
    ExpectOneVerdict(doc, "random " + start + " " + std::to_string(k), reached);
  }
  for (const char* file :
       {"block_factor_no_overturning_moment.nrv", "factor_negative_resisting_moment.nrv",
        "block_heel_side_on_the_base.nrv", "keyed_resultant_at_the_toe_edge.nrv",
        "keyed_canal_resultant_before_toe.nrv", "water_search_states_level_lifts_another_case.nrv",
        "large_block_springs_resultant_outside.nrv", "large_block_seismic_springs_lift_off.nrv",
        "block_thrust_line_road_resultant_behind_heel.nrv",
        "block_thrust_line_canal_resultant_behind_heel.nrv",
        "block_road_uniform_resultant_behind_heel.nrv",
        "block_canal_uniform_resultant_before_toe.nrv",
        "large_block_springs_lifted_factor_page.nrv",
        "water_search_least_factor_at_the_edge_of_floating.nrv",
        "../designs/leaning_road_seismic.nrv", "leaning_road_resultant_behind_heel.nrv",
        "leaning_road_behind_heel_qa_entered.nrv"}) {
    CDocument doc;
    doc.FileName = Input(file);
    ASSERT_TRUE(DataFileRead(doc)) << file;
    ExpectOneVerdict(doc, file, reached);
  }
  // The same walls with q_a worked out, where they enter it: the reaction
  // on the effective width, a block wall's q_a on it.
  for (const char* file : {"leaning_road_resultant_behind_heel.nrv",
                           "block_thrust_line_road_resultant_behind_heel.nrv",
                           "leaning_road_behind_heel_qa_entered.nrv"}) {
    CDocument doc;
    doc.FileName = Input(file);
    ASSERT_TRUE(DataFileRead(doc)) << file;
    doc.SetBearing(BearingInput::kFromGround);
    ExpectOneVerdict(doc, std::string(file) + " q_a worked out", reached);
  }
  const std::set<std::string> every = {
      "ΣMo ≦ 0",
      "ΣMr < 0",
      "heel side",
      "off the base",
      "at the base's edge",
      "lifted",
      "springs lifted off",
      "springs lifted off large block's factor",
      "line of thrust",
      "line of thrust by the line of thrust",
      "factor against overturning",
      "eccentricity",
      "distance",
      "factor against sliding",
      "reaction",
      "reaction uniform",
      "reaction on the effective width",
      "off the base uniform",
      "off the base on the effective width",
      "off the base by the leaning wall's back face",
      "bearing factor",
      "bearing factor large block's factor",
  };
  for (const std::string& rule : every) EXPECT_TRUE(reached.count(rule)) << rule;
}

// ---- Measured over many walls ----------------------------------------------------

// Over the walls listed one a line in the file NORVA_AGREEMENT_WALLS, how
// many checks of a case (case × check) the displays tell apart, and for each
// display how many it tells apart from what most of the others say; each
// such check a line "wall case check: what each display says". Not a test
// of the program: run by hand, e.g.
//   NORVA_AGREEMENT_WALLS=walls.txt test_screens --gtest_filter='OneVerdict.Measured*'
TEST(OneVerdict, MeasuredOverTheListedWalls) {
  const char* list = std::getenv("NORVA_AGREEMENT_WALLS");
  if (!list) GTEST_SKIP() << "NORVA_AGREEMENT_WALLS not set";
  std::ifstream in(list);
  std::string path;
  int walls = 0, checks = 0, apart = 0, unsaid = 0, missing = 0;
  std::array<int, 5> byDisplay{};
  while (std::getline(in, path)) {
    if (path.empty()) continue;
    ++walls;
    for (const auto& [i, said] : Read(path)) {
      for (const auto& [check, five] : said) {
        ++checks;
        // A display the reading did not find (a check every display shows).
        for (size_t d = 0; d < five.size(); ++d) {
          if (five[d].shown) continue;
          ++missing;
          std::cout << "MISSING " << path << " case " << i + 1 << " " << kCheckNames[check] << " "
                    << kDisplayNames[d] << "\n";
        }
        // A "-----" with no reason beside it, on any display.
        for (size_t d = 0; d < five.size(); ++d) {
          if (!five[d].shown || five[d].verdict != "-----" || !five[d].reasons.empty()) continue;
          ++unsaid;
          std::cout << "UNSAID " << path << " case " << i + 1 << " " << kCheckNames[check] << " "
                    << kDisplayNames[d] << "\n";
        }
        if (std::getenv("NORVA_AGREEMENT_ALL"))
          std::cout << "SAID " << path << " case " << i + 1 << " " << kCheckNames[check] << ": "
                    << Told(five) << "\n";
        if (Disagreement(five).empty()) continue;
        ++apart;
        // What most of the displays say, whether it passes and why, and
        // what most of those that print a word print; each display that
        // says otherwise in either.
        auto key = [](const Said& s) {
          std::string k = (s.verdict.empty() ? "" : s.Fails() ? "fails" : s.verdict) + "|";
          for (const std::string& r : s.reasons) k += r + "|";
          return k;
        };
        auto most = [&five](const std::vector<size_t>& displays, auto keyOf) {
          std::map<std::string, int> votes;
          for (size_t d : displays)
            if (five[d].shown) ++votes[keyOf(five[d])];
          std::string best;
          int n = 0;
          for (const auto& [k, v] : votes)
            if (v > n) best = k, n = v;
          return best;
        };
        const std::string all = most({0, 1, 2, 3, 4}, key);
        const auto word = [](const Said& s) { return s.verdict; };
        const std::string words = most({kPage, kTable, kDetail}, word);
        for (size_t d = 0; d < five.size(); ++d) {
          if (!five[d].shown) continue;
          const bool printsWord = d != kGrid && d != kPanel;
          if (key(five[d]) != all || (printsWord && word(five[d]) != words)) ++byDisplay[d];
        }
        std::cout << "APART " << path << " case " << i + 1 << " " << kCheckNames[check] << ": "
                  << Disagreement(five) << "| " << Told(five) << "\n";
      }
    }
  }
  std::cout << "WALLS " << walls << " CHECKS " << checks << " APART " << apart << " UNSAID "
            << unsaid << " MISSING " << missing;
  for (size_t d = 0; d < byDisplay.size(); ++d)
    std::cout << " " << kDisplayNames[d] << " " << byDisplay[d];
  std::cout << "\n";
}

// Whether the message names case i with the side, the distance beyond it
// and what to widen.
bool NamedWhereAndWhat(const std::map<int, MessageSaid>& told, int i) {
  if (!told.count(i)) return false;
  const MessageSaid& m = told.at(i);
  return !m.side.empty() && !m.distance.empty() && m.widen == m.side;
}

// Over NORVA_OFF_BASE_EVERY random walls (none: skipped) drawn as the sweeps
// draw them, every other block wall checked by the line of thrust
// (ByTheLineOfThrust), the others by the eccentricity or the factor: for
// every case whose resultant leaves its base, the
// displays (page, summary table, grid, detail tab, panel) that show no OUT
// for any of its checks, and where the wall's q_a can be found either way,
// whether its twin with q_a the other way gives the reaction another verdict
// on any display. Counts by kind of wall on the standard output. Not a test
// of the program: run by hand, e.g.
//   NORVA_OFF_BASE_EVERY=3000 test_screens --gtest_filter='OneVerdict.MeasuredOffTheBaseOnEvery*'
TEST(OneVerdict, MeasuredOffTheBaseOnEveryDisplay) {
  const char* count = std::getenv("NORVA_OFF_BASE_EVERY");
  if (!count) GTEST_SKIP() << "NORVA_OFF_BASE_EVERY not set";
  const int n = std::atoi(count);
  std::mt19937 rng(1901);
  constexpr int kSamples = static_cast<int>(std::size(pipeline::kSampleDesigns));
  std::map<std::string, int> walls, cases, noOut, pairs, apart, unnamed;
  int blocks = 0;
  std::array<int, 5> byDisplay{};
  const test::TempFolder work{"norva_one_verdict"};
  test::RecordingSink sink;
  for (int k = 0; k < n; ++k) {
    const std::string start = pipeline::kSampleDesigns[k % kSamples];
    {
      CDocument drawn;
      drawn.FileName = std::string(NORVA_SOURCE_DIR) + "/examples/" + start + ".nrv";
      ASSERT_TRUE(DataFileRead(drawn)) << start;
      pipeline::RandomizeDesign(drawn, rng, NORVA_SOURCE_DIR);
      // Every other block wall by the line of thrust.
      if (drawn.Wall() == WallKind::kBlockMasonry && blocks++ % 2 == 0)
        ByTheLineOfThrust(drawn, blocks / 2);
      ASSERT_TRUE(DataFileWrite(drawn, work.path() + "/wall.nrv"));
    }
    // The wall as the program reads it back, as its twin below is read: the
    // reader settles what the draw set that no screen offers.
    CDocument doc;
    doc.FileName = work.path() + "/wall.nrv";
    ASSERT_TRUE(DataFileRead(doc));
    if (!Refusals(doc).empty()) continue;
    const auto part = static_cast<int16_t>(GroundPart(doc.Wall()));
    const std::string kind =
        std::string(TentouCheckOf(doc, part) == TentouCheck::kThrustLine ? "thrust line"
                                                                         : "eccentricity/factor") +
        " " + std::to_string(doc.Sisin) +
        (doc.Bearing() == BearingInput::kAllowableEntered ? " q_a entered" : " q_a worked out");
    ++walls[kind];
    std::map<int, MessageSaid> told;
    const std::map<int, CaseSaid> said = ReadDisplays(doc, work.path(), &told);
    // The twin with q_a found the other way.
    std::map<int, CaseSaid> twin;
    std::vector<bool> offBase;
    for (int i = 0; i < doc.nCase(); ++i) offBase.push_back(OffTheBase(doc, i));
    if (!JudgesBearingByFactor(doc.Guide())) {
      const std::string path = work.path() + "/twin.nrv";
      ASSERT_TRUE(DataFileWrite(doc, path));
      CDocument other;
      other.FileName = path;
      ASSERT_TRUE(DataFileRead(other));
      const bool entered = doc.Bearing() == BearingInput::kAllowableEntered;
      other.SetBearing(entered ? BearingInput::kFromGround : BearingInput::kAllowableEntered);
      if (!entered && IsNullValue(other.Qa)) other.Qa = 300;
      if (Refusals(other).empty()) twin = ReadDisplays(other, work.path());
    }
    for (const auto& [i, checks] : said) {
      if (!offBase[static_cast<size_t>(i)]) continue;
      ++cases[kind];
      if (!NamedWhereAndWhat(told, i)) {
        ++unnamed[kind];
        std::cout << "NOT NAMED random " << start << " " << k << " case " << i + 1 << "\n";
      }
      bool none = false;
      for (size_t d = 0; d < 5; ++d) {
        bool out = false;
        for (const auto& [check, five] : checks) out = out || five[d].verdict == "OUT";
        if (out) continue;
        none = true;
        ++byDisplay[d];
      }
      if (none) {
        ++noOut[kind];
        std::cout << "NO OUT random " << start << " " << k << " case " << i + 1 << ": "
                  << Told(checks.at(kReaction)) << "\n";
      }
      if (!twin.count(i) || !twin.at(i).count(kReaction)) continue;
      ++pairs[kind];
      const std::array<Said, 5>& a = checks.at(kReaction);
      const std::array<Said, 5>& b = twin.at(i).at(kReaction);
      bool differ = false;
      for (size_t d = 0; d < 5; ++d) differ = differ || a[d].verdict != b[d].verdict;
      if (differ) {
        ++apart[kind];
        std::cout << "APART random " << start << " " << k << " case " << i + 1 << ": " << Told(a)
                  << "| " << Told(b) << "\n";
      }
    }
  }
  for (const auto& [kind, w] : walls)
    std::cout << "KIND " << kind << ": walls " << w << " off-base cases " << cases[kind]
              << " not named in the message " << unnamed[kind] << " with no OUT " << noOut[kind]
              << " pairs " << pairs[kind] << " reaction apart " << apart[kind] << "\n";
  std::cout << "NO OUT BY DISPLAY";
  for (size_t d = 0; d < byDisplay.size(); ++d)
    std::cout << " " << kDisplayNames[d] << " " << byDisplay[d];
  std::cout << "\n";
}

// Over the walls listed one a line in NORVA_OFF_BASE_MESSAGES as "wall.nrv
// messages.txt" (the messages of a run as norva_wall_digest --dump writes
// them, of any build, each ended by a line "--"): the cases whose resultant
// leaves the base, calculated by this build, and how many of them the
// messages name with the side, the distance and what to widen. Not a test
// of the program: run by hand.
TEST(OneVerdict, MeasuredOffTheBaseNamedInTheMessages) {
  const char* list = std::getenv("NORVA_OFF_BASE_MESSAGES");
  if (!list) GTEST_SKIP() << "NORVA_OFF_BASE_MESSAGES not set";
  std::ifstream in(list);
  std::string line;
  int walls = 0, cases = 0, named = 0;
  test::RecordingSink sink;
  while (std::getline(in, line)) {
    std::istringstream words(line);
    std::string wall, messages;
    words >> wall >> messages;
    if (wall.empty()) continue;
    CDocument doc;
    doc.FileName = wall;
    if (!DataFileRead(doc) || !Refusals(doc).empty()) continue;
    ++walls;
    RunCalculation(doc);
    std::ifstream m(messages, std::ios::binary);
    std::stringstream text;
    text << m.rdbuf();
    std::vector<std::string> shown;
    const std::string all = text.str(), end = "\n--\n";
    for (size_t from = 0; from < all.size();) {
      const size_t to = std::min(all.find(end, from), all.size());
      shown.push_back(all.substr(from, to - from));
      from = to + end.size();
    }
    const std::map<int, MessageSaid> told = ReadMessages(doc, shown);
    for (int i = 0; i < doc.nCase(); ++i) {
      if (!OffTheBase(doc, i)) continue;
      ++cases;
      if (NamedWhereAndWhat(told, i)) {
        ++named;
      } else {
        std::cout << "NOT NAMED " << wall << " case " << i + 1 << "\n";
      }
    }
  }
  std::cout << "WALLS " << walls << " OFF-BASE CASES " << cases << " NAMED " << named << "\n";
}

// A report's markup as the reading of the displays takes it.
std::vector<printed::Block> MarkupBlocks(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  static const std::regex opened("(<INDENT NO=[0-9]+>)<TABLE"), closed("</LOOP></TABLE>");
  const std::string m = std::regex_replace(text.str(), opened, "$1\n<TABLE");
  return printed::ReadReport(std::regex_replace(m, closed, "</LOOP>\n</TABLE>"));
}

// Draws into the folder NORVA_OFF_BASE_DRAW the walls the measure below
// reads beside the sweeps' random walls: NORVA_OFF_BASE_DRAW_N (600) block
// walls under residential land checked by the line of thrust, q_a worked out
// and entered in turn, and half as many keyed walls under each guideline in
// turn, each drawn as the sweeps draw (RandomizeDesign) and kept where the
// input checks pass it. Not a test of the program: run by hand.
TEST(OneVerdict, DrawWallsForTheMeasure) {
  const char* dir = std::getenv("NORVA_OFF_BASE_DRAW");
  if (!dir) GTEST_SKIP() << "NORVA_OFF_BASE_DRAW not set";
  const char* count = std::getenv("NORVA_OFF_BASE_DRAW_N");
  const int n = count ? std::atoi(count) : 600;
  std::mt19937 rng(1802);
  test::RecordingSink sink;
  CDocument large;
  large.FileName = std::string(NORVA_SOURCE_DIR) + "/examples/large_block.nrv";
  ASSERT_TRUE(DataFileRead(large));
  const Guideline guides[] = {Guideline::kFarmRoads, Guideline::kRoadEarthworks,
                              Guideline::kLargeBlock, Guideline::kResidentialLand,
                              Guideline::kCanals};
  int kept = 0;
  for (int k = 0; k < n + n / 2; ++k) {
    const bool block = k < n;
    CDocument doc;
    doc.FileName = std::string(NORVA_SOURCE_DIR) + "/examples/" +
                   (block ? "block_masonry" : "gravity_cut_shear_key") + ".nrv";
    ASSERT_TRUE(DataFileRead(doc));
    pipeline::RandomizeDesign(doc, rng, NORVA_SOURCE_DIR);
    if (block) {
      doc.Sisin = static_cast<int32_t>(Guideline::kResidentialLand);
      doc.SetOverturning(OverturningCheck::kLineOfThrust);
      doc.SetBearing(k % 2 ? BearingInput::kAllowableEntered : BearingInput::kFromGround);
      if (k % 2) doc.Qa = 300;
    } else {
      const Guideline g = guides[k % std::size(guides)];
      doc.Sisin = static_cast<int32_t>(g);
      if (g == Guideline::kLargeBlock && IsNullValue(doc.AE0(0)))
        for (int i = 0; i < 2; ++i) doc.SetAE0(i, large.AE0(i));
    }
    if (!Refusals(doc).empty()) continue;
    ++kept;
    DataFileWrite(doc, std::string(dir) + "/" + (block ? "b" : "k") + std::to_string(k) + ".nrv");
  }
  std::cout << "KEPT " << kept << " OF " << n + n / 2 << "\n";
}

// Over the walls listed one a line in NORVA_OFF_BASE_WALLS as "wall.nrv
// markup.txt [entered.txt]" (a report's markup as norva_wall_digest --dump
// writes it, of any build): the cases whose resultant leaves the base, how
// many of them print no OUT on their pages and how many none in the summary
// table; with the markup of the same wall with q_a entered, how many of the
// reaction's verdicts in the table differ from it. With
// NORVA_OFF_BASE_ENTERED=DIR, writes in DIR each listed wall whose q_a is
// worked out with q_a entered (300 kN/m²) instead. Not a test of the
// program: run by hand.
TEST(OneVerdict, MeasuredOffTheBase) {
  const char* list = std::getenv("NORVA_OFF_BASE_WALLS");
  if (!list) GTEST_SKIP() << "NORVA_OFF_BASE_WALLS not set";
  const char* entered = std::getenv("NORVA_OFF_BASE_ENTERED");
  std::ifstream in(list);
  std::string line;
  int walls = 0, cases = 0, noPage = 0, noTable = 0, noBoth = 0, pairs = 0, apart = 0;
  while (std::getline(in, line)) {
    std::istringstream words(line);
    std::string wall, markup, other;
    words >> wall >> markup >> other;
    if (wall.empty()) continue;
    CDocument doc;
    doc.FileName = wall;
    test::RecordingSink sink;
    if (!DataFileRead(doc) || !Refusals(doc).empty()) continue;
    if (entered) {
      if (doc.Bearing() == BearingInput::kFromGround && !JudgesBearingByFactor(doc.Guide())) {
        doc.SetBearing(BearingInput::kAllowableEntered);
        doc.Qa = 300;
        DataFileWrite(doc,
                      std::string(entered) + "/" + std::filesystem::path(wall).filename().string());
      }
      continue;
    }
    ++walls;
    RunCalculation(doc);
    const std::vector<printed::Block> blocks = MarkupBlocks(markup);
    std::map<int, CaseSaid> table, tableEntered;
    ReadTable(doc, blocks, table);
    if (!other.empty()) ReadTable(doc, MarkupBlocks(other), tableEntered);
    for (int i = 0; i < doc.nCase(); ++i) {
      if (!OffTheBase(doc, i)) continue;
      ++cases;
      bool page = false, summary = false;
      for (Check c : ChecksOf(doc)) {
        page = page || PageVerdict(PageLines(doc, blocks, i, c)) == "OUT";
        summary = summary || table[i][c][kTable].verdict == "OUT";
      }
      noPage += !page;
      noTable += !summary;
      noBoth += !page && !summary;
      if (!page || !summary)
        std::cout << "NO OUT " << wall << " case " << i + 1 << (page ? "" : " page")
                  << (summary ? "" : " table") << "\n";
      if (other.empty()) continue;
      ++pairs;
      const std::string a = table[i][kReaction][kTable].verdict;
      const std::string b = tableEntered[i][kReaction][kTable].verdict;
      if (a != b) {
        ++apart;
        std::cout << "APART " << wall << " case " << i + 1 << ": worked out [" << a << "] entered ["
                  << b << "]\n";
      }
    }
  }
  std::cout << "WALLS " << walls << " OFF-BASE CASES " << cases << " NO OUT ON PAGE " << noPage
            << " NO OUT IN TABLE " << noTable << " NEITHER " << noBoth << " PAIRS " << pairs
            << " BEARING APART " << apart << "\n";
}

}  // namespace
}  // namespace norva
