// The bearing factor a case is checked by is the one every place gives: the
// loads screen's bearing row, the load-combination table of the conditions
// chapter, the words of a case ticked seismic and the bearing page. Under
// road earthworks with the allowable entered that is the case's premium
// (q_a × QaPremium); everywhere else the bearing safety factor n of the
// guideline (q_a = Qu / n, Qu = 3 × an entered q_a; the large-block
// guideline holds fB against it), and the premium is read by nothing.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "calc/stability/check_verdict.h"
#include "calc/stability/verdicts.h"
#include "document/ant_res.h"
#include "document/data_state.h"
#include "document/document.h"
#include "document/document_file.h"
#include "document/load_case.h"
#include "document/nulls.h"
#include "document/report_format.h"
#include "document/setting_rules.h"
#include "fuzz/document_pipeline.h"
#include "report/bearing/bearing_test_support.h"
#include "report/bearing/prn_jiban.h"
#include "report/bearing/prn_jiban_motare.h"
#include "report/bearing/prn_siji_qa.h"
#include "report/conditions/prn_jyouken.h"
#include "screens/rules/loads/case_rules.h"
#include "temp_folder.h"
#include "text/cp932.h"

namespace norva {
namespace {

// A guideline and bearing input, with the bearing safety factor n of a
// normal and of a special case by the guideline (residential land Kibo 0;
// canals 2 with the allowable entered, 1.5 with it worked out).
struct Row {
  const char* name;
  Guideline guide;
  BearingInput bearing;
  double normalN, specialN;
};

constexpr BearingInput kEntered = BearingInput::kAllowableEntered;
constexpr BearingInput kWorked = BearingInput::kFromGround;

const Row kRows[] = {
    {"farm roads, q_a entered", Guideline::kFarmRoads, kEntered, 3, 2},
    {"farm roads, q_a worked out", Guideline::kFarmRoads, kWorked, 3, 2},
    {"road earthworks, q_a entered", Guideline::kRoadEarthworks, kEntered, 3, 2},
    {"road earthworks, q_a worked out", Guideline::kRoadEarthworks, kWorked, 3, 2},
    {"large blocks, q_d entered", Guideline::kLargeBlock, kEntered, 3, 2},
    {"large blocks, worked out", Guideline::kLargeBlock, kWorked, 3, 2},
    {"residential land, q_a entered", Guideline::kResidentialLand, kEntered, 3, 1.5},
    {"residential land, q_a worked out", Guideline::kResidentialLand, kWorked, 3, 1.5},
    {"canals, q_a entered", Guideline::kCanals, kEntered, 3, 2},
    {"canals, q_a worked out", Guideline::kCanals, kWorked, 3, 1.5},
};

std::string Factor(double v) { return FormatPattern(v, "##0.00"); }

// A line of the combination table as it prints: its label "<TD SROW=15,
// SCOL=0, HALIGN=LEFT>…", a case's cell "<TD SROW=15, SCOL= 2, …".
std::string Cell(int row, int col, const std::string& text) {
  char head[64];
  if (col == 0)
    std::snprintf(head, sizeof head, "<TD SROW=%2d, SCOL=0, HALIGN=LEFT>", row);
  else
    std::snprintf(head, sizeof head, "<TD SROW=%2d, SCOL=%2d, HALIGN=CENTER>", row, col);
  return head + text + "</TD>";
}

// The wall of the row, case 1 normal and case 2 seismic: the gravity sample,
// or a large-block wall, under the row's guideline and bearing input.
std::unique_ptr<CDocument> Wall(const Row& r, double qa) {
  auto d = std::make_unique<CDocument>();
  const bool large = r.guide == Guideline::kLargeBlock;
  const std::string file =
      large ? "/tests/fixtures/designs/seismic_rows_clicked_d0044.nrv" : "/examples/gravity.nrv";
  EXPECT_TRUE(DataFileReadFrom(*d, std::string(NORVA_SOURCE_DIR) + file));
  d->Sisin = Code(r.guide);
  d->SetBearing(r.bearing);
  d->Qa = qa;
  SettleSettings(*d);
  return d;
}

// The entered q_a and case i's premium that put its reaction q between the
// allowable applied and the other factor's. Where the premium acts, q at
// 0.9 of 3 q_a / n (q_a on the box's 0.01 grid) and the premium 0.8 × 3/n
// (0.80 normal, 1.20 special); elsewhere the premium beyond q from the
// applied allowable: the normal allowable (q_a, or Qu/3) times it is half q
// where q passes, twice q where it fails. Under the large-block guideline,
// which holds no reaction against an allowable, a premium of 2.50.
struct Chosen {
  double qa = 200, premium = 2.5;
};
Chosen ChooseFor(const Row& row, int32_t i, double n) {
  Chosen c;
  if (row.guide == Guideline::kLargeBlock) return c;
  std::unique_ptr<CDocument> d = Wall(row, c.qa);
  EXPECT_EQ(pipeline::Calculate(*d), "");
  const CAntRes& r = *d->AntRes(0, i);
  const double q = GoverningReaction(r.Qmax, r.Qmin);
  EXPECT_TRUE(IsComputedResult(q));
  const bool entered = row.bearing == kEntered;
  if (row.guide == Guideline::kRoadEarthworks && entered) {
    c.qa = std::round(q / (0.9 * 3 / n) * 100) / 100;
    c.premium = 0.8 * 3 / n;
    return c;
  }
  const double normal = entered ? c.qa : r.Qu / 3;
  const double applied = entered ? 3 * c.qa / n : r.Qu / n;
  c.premium = std::round((q <= applied ? 0.5 : 2) * q / normal * 100) / 100;
  return c;
}

// Each row, a normal and a special case, their premium chosen so (ChooseFor)
// that the verdict tells which allowable the check applied; by hand p × q_a
// where the premium acts, else 3 q_a / n (entered) or Qu / n.
TEST(BearingFactor, EveryPlaceGivesTheFactorTheCheckApplies) {
  for (const Row& row : kRows) {
    for (const int i : {0, 1}) {
      SCOPED_TRACE(std::string(row.name) + (i == 0 ? ", normal case" : ", special case"));
      const bool special = i == 1;
      const double n = special ? row.specialN : row.normalN;
      const bool entered = row.bearing == kEntered;
      const bool acts = row.guide == Guideline::kRoadEarthworks && entered;
      const bool large = row.guide == Guideline::kLargeBlock;
      const Chosen chosen = ChooseFor(row, i, n);
      const double qa = chosen.qa, premium = chosen.premium;
      std::unique_ptr<CDocument> d = Wall(row, qa);
      ASSERT_EQ(d->pCase(i)->nQuake, special ? 1 : 0);
      d->pCase(i)->QaPremium = premium;
      ASSERT_EQ(pipeline::Calculate(*d), "");
      const CAntRes& r = *d->AntRes(0, i);
      const CKajyuCase& k = *d->pCase(i);
      const double applied = acts ? premium * qa : entered ? 3 * qa / n : r.Qu / n;
      // The other factor's allowable: the safety factor's where the premium
      // acts, the premium's elsewhere.
      const double unapplied = acts ? 3 * qa / n : premium * (entered ? qa : r.Qu / 3);
      const double shown = acts ? premium : n;

      const double q = GoverningReaction(r.Qmax, r.Qmin);
      if (large) {
        // fB against n where the springs bear (the wall's seismic case
        // leaves them without a bearing).
        if (IsComputedResult(r.fB)) {
          EXPECT_DOUBLE_EQ(r.Fba, n);
          EXPECT_EQ(DecideCheck(*d, 0, i, ResultCheck::kBearing).verdict,
                    r.fB >= n ? CheckDecision::kOk : CheckDecision::kOut);
        }
      } else {
        EXPECT_NEAR(AllowableReaction(*d, &k, r.Qa), applied, 1e-9 * applied);
        EXPECT_LT((q - applied) * (q - unapplied), 0) << q << " " << applied << " " << unapplied;
        EXPECT_EQ(DecideCheck(*d, 0, i, ResultCheck::kReaction).verdict,
                  q <= applied ? CheckDecision::kOk : CheckDecision::kOut);
      }

      // The loads screen's bearing row: the applied factor, editable only
      // where it is the premium; an edit of a fixed row writes nothing. The
      // factor as the next run works it out, not one the case holds from an
      // earlier (canals: "入力値を用いる" ticked since gives 2 for 1.5).
      const CaseTableLayout layout = MakeCaseTableLayout(*d);
      const std::string caption = acts ? "許容支持力度割増" : "支持力安全率";
      EXPECT_EQ(layout.labels[static_cast<size_t>(layout.rowQPremium)], caption);
      CKajyuCase held = k;
      held.QuPremium = 7;
      const CaseCell cell =
          SetCaseColumn(*d, {}, layout, i + 1, held)[static_cast<size_t>(layout.rowQPremium)];
      EXPECT_EQ(cell.text, Factor(shown));
      EXPECT_EQ(cell.kind, acts ? CaseCell::kFactor : CaseCell::kFixedFactor);
      if (!acts) {
        CKajyuCase edited = k;
        WriteBackCaseCell(*d, layout, i, edited, layout.rowQPremium, false, "5");
        EXPECT_EQ(edited.QaPremium, premium);
      }

      // The load-combination table: its last row, the case's column.
      const std::string table = Cp932ToUtf8(
          test::Markup([&](PrnFile& f) { PrnJyoukenCombination(f, *d, JyoukenState{}); }));
      const int last = CombinationRowCount(*d, false) - 1;
      EXPECT_NE(table.find(Cell(last, 0, caption)), std::string::npos) << table;
      EXPECT_NE(table.find(Cell(last, i + 1, Factor(shown))), std::string::npos) << table;
      EXPECT_EQ(table.find(acts ? "支持力安全率" : "許容支持力度割増"), std::string::npos);

      // The bearing page: the allowable the check held the reaction
      // against, and an entered one's derivation with the factor applied.
      // Road earthworks with q_a worked out prints the reaction on B' with
      // its allowable, as the report does.
      const bool onB = row.guide == Guideline::kRoadEarthworks && !entered;
      const std::string page = Cp932ToUtf8(test::Markup([&](PrnFile& f) {
        if (onB)
          PrnSijiQaCase(f, *d, i);
        else
          PrnJibanHanryokuCase(f, *d, i);
      }));
      // On B' the derivation's last line is the allowable the reaction is held against.
      if (!large) {
        const std::string held = (onB ? "=" : "q_a_=") + FormatPattern(applied, "0.00");
        EXPECT_NE(page.find(held), std::string::npos) << page;
      }
      if (entered && !large) {
        // A whole n prints without decimals, as the derived q_a's divisors.
        const std::string divisor =
            n == std::trunc(n) ? std::to_string(static_cast<int>(n)) : Factor(n);
        const std::string factor = acts ? Factor(premium) : "<box>3<over>" + divisor + "</box>";
        const std::string derivation = "<math>q_a_&sp;=&sp;" + factor + "×" + Factor(qa) +
                                       " &sp;=&sp; " + FormatPattern(applied, "0.00");
        EXPECT_NE(page.find(derivation), std::string::npos) << derivation << "\n" << page;
      } else {
        EXPECT_EQ(page.find("<math>q_a_&sp;=&sp;<box>3"), std::string::npos) << page;
      }

      // Ticked seismic, the normal case says the row's factor of its new
      // kind (the premium's standard 1.50, or the special case's n), and
      // nothing the loads screen does not show.
      if (special) continue;
      CKajyuCase ticked = k;
      const CaseEdit e = WriteBackCaseCell(*d, layout, i, ticked, kRowQuake, true, "");
      std::string told;
      for (const std::string& s : e.told) told += s;
      const std::string now = acts ? "1.50" : Factor(row.specialN);
      EXPECT_NE(told.find(caption + "を " + Factor(shown) + " から " + now), std::string::npos)
          << told;
      for (const char* unshown :
           {acts ? "支持力安全率" : "許容支持力度割増", "許容応力度割増", "n を"})
        EXPECT_EQ(told.find(unshown), std::string::npos) << unshown << "\n" << told;
    }
  }
}

std::string Fixture(const std::string& name) {
  return std::string(NORVA_SOURCE_DIR) + "/tests/fixtures/designs/" + name;
}

// An entered allowable's page derives it beside the check, with the factor
// applied, the leaning wall's too. By hand: residential land, q_a 120, n 3
// and 1.5: 3/3 × 120 = 120, 3/1.5 × 120 = 240; road earthworks, q_a 300,
// premium 1.00 and 1.50: 300, 450.
TEST(BearingFactor, AnEnteredAllowablesPageDerivesIt) {
  struct Page {
    const char* file;
    int32_t i;
    const char* derivation;
  };
  const Page pages[] = {
      {"residential_std_premium_ok_at_2qa_w00533_qa120.nrv", 0,
       "<math>q_a_&sp;=&sp;<box>3<over>3</box>×120.00 &sp;=&sp; 120.00 &sp;(kN/m^2^)</math>"},
      {"residential_std_premium_ok_at_2qa_w00533_qa120.nrv", 1,
       "<math>q_a_&sp;=&sp;<box>3<over>1.50</box>×120.00 &sp;=&sp; 240.00 &sp;(kN/m^2^)</math>"},
      {"leaning_face_reaction_small_qt.nrv", 0,
       "<math>q_a_&sp;=&sp;1.00×300.00 &sp;=&sp; 300.00 &sp;(kN/m^2^)</math>"},
      {"road_block_qa_normal_premium_10.nrv", 1,
       "<math>q_a_&sp;=&sp;1.50×300.00 &sp;=&sp; 450.00 &sp;(kN/m^2^)</math>"},
  };
  for (const Page& p : pages) {
    SCOPED_TRACE(std::string(p.file) + " case " + std::to_string(p.i + 1));
    CDocument d;
    ASSERT_TRUE(DataFileReadFrom(d, Fixture(p.file)));
    pipeline::Calculate(d);
    const std::string page = Cp932ToUtf8(test::Markup([&](PrnFile& f) {
      if (d.Wall() == WallKind::kLeaning)
        PrnJibanHanryokuMotareCase(f, d, p.i);
      else
        PrnJibanHanryokuCase(f, d, p.i);
    }));
    EXPECT_NE(page.find(p.derivation), std::string::npos) << page;
  }
}

// A block wall under farm roads whose resultant leaves its base in every
// case, q_a worked out: its page says so in place of the reaction and keeps
// the derivation of the q_a the summary prints beside it (case 1, 73.34).
TEST(BearingFactor, AWorkedOutAllowableOffTheBaseKeepsItsDerivation) {
  CDocument d;
  ASSERT_TRUE(DataFileReadFrom(
      d, Fixture("uniform_off_base_qa_derivation_no_longer_printed_blk_w00002.nrv")));
  ASSERT_EQ(pipeline::Calculate(d), "");
  for (int32_t i = 0; i < d.nCase(); ++i) {
    SCOPED_TRACE(i + 1);
    const CAntRes& r = *d.AntRes(0, i);
    ASSERT_TRUE(IsComputedResult(r.Qa));
    const std::string page =
        Cp932ToUtf8(test::Markup([&](PrnFile& f) { PrnJibanHanryokuCase(f, d, i); }));
    EXPECT_NE(page.find("合力の作用位置が基礎外となるため、計算不能。"), std::string::npos) << page;
    const size_t derivation = page.find("許容地盤支持力度");
    ASSERT_NE(derivation, std::string::npos) << page;
    EXPECT_NE(page.find("=&sp; " + FormatPattern(r.Qa, "0.00") + " &sp; (kN/m^2^)", derivation),
              std::string::npos)
        << page;
  }
  EXPECT_EQ(FormatPattern(d.AntRes(0, 0)->Qa, "0.00"), "73.34");
}

// Under road earthworks with q_a entered, the premium of a normal case is
// at most 1: the entered q_a is the normal allowable, raised in a special
// case alone. The input check refuses a larger one, named with its value,
// and the run leaves that case without results; nowhere else is a premium
// refused for its size.
TEST(BearingFactor, ANormalCasesPremiumAboveOneIsRefusedWhereItActs) {
  struct Row {
    const char* name;
    double premium;
    bool special;
    BearingInput bearing;
    const char* shown;  // the refusal's value; none where it stands
  };
  const Row rows[] = {
      {"premium 10.00", 10, false, kEntered, "10.00"},
      {"premium 1.001", 1.001, false, kEntered, "1.001"},
      {"premium 1.00", 1, false, kEntered, nullptr},
      {"premium 0.80", 0.8, false, kEntered, nullptr},
      {"a special case's 10.00", 10, true, kEntered, nullptr},
      {"q_a worked out: read by no check", 10, false, kWorked, nullptr},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    CDocument d;
    ASSERT_TRUE(DataFileReadFrom(d, Fixture("road_block_qa_normal_premium_10.nrv")));
    ASSERT_EQ(d.Guide(), Guideline::kRoadEarthworks);
    d.SetBearing(row.bearing);
    CKajyuCase& k = *d.pCase(0);
    k.nQuake = row.special ? 1 : 0;
    k.QaPremium = row.premium;
    const std::string problem = CaseFactorProblem(d, 0);
    if (!row.shown) {
      EXPECT_EQ(problem, "");
      continue;
    }
    EXPECT_EQ(problem, "荷重ケース1「" + k.CaseName + "」の許容支持力度割増（" + row.shown +
                           "）は、常時のケースでは 1.00 以下にしてください。「入力値を用いる」で"
                           "入力する許容支持力度は常時の値です。");
    bool listed = false;
    for (const InputProblem& p : InputProblems(d, 3))
      listed = listed || (p.text == problem && p.kind == InputProblemKind::kRange);
    EXPECT_TRUE(listed);
    pipeline::Calculate(d);
    EXPECT_FALSE(IsComputedResult(d.AntRes(0, 0)->Qmax));
  }
  // A factor not entered is told first, and as not entered, whatever the
  // premium beside it holds: a screen saved incomplete stays unrefused.
  CDocument d;
  ASSERT_TRUE(DataFileReadFrom(d, Fixture("road_block_qa_normal_premium_10.nrv")));
  ASSERT_EQ(d.ChkSlide, 1);
  d.pCase(0)->FsKatsudou = kNullDouble;
  const std::string problem = CaseFactorProblem(d, 0);
  EXPECT_NE(problem.find("滑動安全率が入力されていないか、0 以下です。"), std::string::npos)
      << problem;
  bool listed = false;
  for (const InputProblem& p : InputProblems(d, 3)) {
    if (p.text != problem) continue;
    listed = true;
    EXPECT_EQ(p.kind, InputProblemKind::kEmpty);
  }
  EXPECT_TRUE(listed);
}

// A file holding premiums no check reads keeps them, saved as read, and the
// opening names each case whose premium is not its kind's standard, once;
// where the premium acts, or every premium is the standard, no word. By
// hand: residential land (q_a entered) case 1 normal 2.00 (standard 1.00),
// case 2 seismic 1.50 (its standard), case 3 wind 1.00 (standard 1.50).
TEST(BearingFactor, PremiumsNoCheckReadsAreKeptAndToldOnOpening) {
  const test::TempFolder folder("bearing_premiums_told", test::MemoryFolder());
  const std::string tail =
      " は、道路土工 擁壁工指針(平成24年度版)で「入力値を用いる」にチェックがある"
      "ときだけ地盤支持の照査に用いるため、この設計では用いません。ファイルの"
      "値はそのままにしました。照査には各ケースの支持力安全率を用います。";
  struct Row {
    const char* name;
    std::string file;
    std::string told;  // "" for no word
  };
  CDocument gravity;
  ASSERT_TRUE(DataFileReadFrom(gravity, std::string(NORVA_SOURCE_DIR) + "/examples/gravity.nrv"));
  gravity.pCase(1)->QaPremium = 1.0;  // road earthworks, q_a worked out
  const std::string gravityFile = folder / "gravity_premium_1.nrv";
  ASSERT_TRUE(DataFileWrite(gravity, gravityFile));
  const Row rows[] = {
      {"residential land, q_a entered",
       Fixture("residential_qa_premium_row_not_applied_x00022.nrv"),
       "荷重ケース1「normal」の許容支持力度割増 2.00、荷重ケース3「wind」の許容支持力度割増 1.00" +
           tail},
      {"road earthworks, q_a worked out", gravityFile,
       "荷重ケース2「自重+慣性力」の許容支持力度割増 1.00" + tail},
      {"the premium acts", Fixture("road_block_qa_normal_premium_10.nrv"), ""},
      {"standard premiums", std::string(NORVA_SOURCE_DIR) + "/examples/gravity.nrv", ""},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    test::RecordingSink sink;
    CDocument d;
    d.FileName = row.file;
    ASSERT_TRUE(DataFileRead(d));
    std::string shown;
    for (const std::string& s : sink.shown) shown += s;
    if (row.told.empty()) {
      EXPECT_EQ(shown.find("許容支持力度割増 "), std::string::npos) << shown;
      continue;
    }
    const size_t at = shown.find(row.told);
    EXPECT_NE(at, std::string::npos) << shown;
    EXPECT_EQ(shown.find(row.told, at + 1), std::string::npos) << shown;
    const std::string saved = folder / "saved.nrv";
    ASSERT_TRUE(DataFileWrite(d, saved));
    EXPECT_EQ(test::ReadBytes(saved), test::ReadBytes(row.file));
  }
}

}  // namespace
}  // namespace norva
