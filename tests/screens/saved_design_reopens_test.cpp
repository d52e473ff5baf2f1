// A design saved in the program opens in the program as it was saved: the
// leaning wall under road earthworks checked against the entered allowable
// bearing capacity, calculated, saved, closed and opened again, shows
// 「入力値を用いる」 ticked with qa 300.00, opens without a word and
// calculates; a design given another guideline in 設計初期条件 opens with the
// settings and the section the dialog left, and the section screen shown
// meanwhile draws that section.
#include <gtest/gtest.h>

#include <QApplication>
#include <QPushButton>
#include <QTimer>
#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

#include "document/ant_res.h"
#include "document/document.h"
#include "document/document_collection.h"
#include "document/document_file.h"
#include "document/setting_rules.h"
#include "file_bytes.h"
#include "platform/controls/number_box.h"
#include "platform/controls/option_array.h"
#include "screens/conditions/frm_antei.h"
#include "screens/conditions/frm_ini_data.h"
#include "screens/program_windows.h"
#include "screens/results/frm_antei_res.h"
#include "screens/section/frm_kutai.h"
#include "shell/document_forms.h"
#include "shell/file_commands.h"
#include "shell/main_window.h"

namespace norva {
namespace {

class SavedDesignReopens : public test::ProgramWindowsFixture {
 protected:
  // What the stability-conditions screen shows of the bearing capacity.
  void ExpectEnteredBearing(CDocument& doc) {
    ShowForm(doc, 2);
    QApplication::processEvents();
    auto* s = dynamic_cast<frmAntei*>(doc.DataForm);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->chkQa->text(), QStringLiteral("入力値を用いる"));
    EXPECT_TRUE(s->chkQa->isChecked());
    EXPECT_EQ(s->Box("imnQa")->text(), QStringLiteral("300.00"));
    EXPECT_TRUE(s->Box("imnQa")->isEnabled());
    EXPECT_FALSE(s->fraNeireJiban->isEnabled());  // no constants of the ground asked
    EXPECT_TRUE(s->cmdNext->isEnabled());
  }
  void Calculate(CDocument& doc) {
    main_->mnuCommand_Click(4);  // 安定計算結果
    QApplication::processEvents();
    EXPECT_NE(dynamic_cast<frmAnteiRes*>(doc.DataForm), nullptr);
  }
  // The right panel's 安定計算結果更新.
  void Recalculate() {
    ASSERT_TRUE(main_->cmdAntResApply->isEnabled());
    main_->cmdAntResApply->click();
    QApplication::processEvents();
  }
  // 設計初期条件の変更 on the main window, with guideline `sisin` chosen in
  // the dialog and OK.
  void ChooseGuideline(int sisin) { ChooseConditions(sisin, -1, -1); }
  // 設計初期条件の変更 with the guideline, formula and wall type given (-1:
  // as the dialog shows it) and OK.
  void ChooseConditions(int sisin, int formula, int wallType) {
    bool shown = false;
    QTimer::singleShot(0, [&] {
      auto* dlg = dynamic_cast<frmIniData*>(QApplication::activeModalWidget());
      ASSERT_NE(dlg, nullptr);
      shown = true;
      if (sisin >= 0) dlg->optKijyun->Item(sisin)->click();
      if (formula >= 0) dlg->optDoatsu->Item(formula)->click();
      if (wallType >= 0) dlg->optWallType->Item(wallType)->click();
      dlg->cmdOk->click();
    });
    main_->cmdIniData->click();
    QApplication::processEvents();
    EXPECT_TRUE(shown);
  }
  // Writes `held` into the test folder as `name` and opens it, with only
  // what the opening says in the sink; the active document afterwards.
  std::shared_ptr<CDocument> WriteAndOpen(const CDocument& held, const char* name) {
    const std::string path = Path(name).toStdString();
    EXPECT_TRUE(DataFileWrite(held, path));
    sink_.shown.clear();
    OpenDocumentFile(path);
    QApplication::processEvents();
    return ActiveDocument();
  }
  // Saves over its file, closes and opens it again.
  std::shared_ptr<CDocument> SaveCloseAndOpen(const std::string& path) {
    main_->mnuFile_Click(4);  // 上書き保存
    main_->mnuFile_Click(3);  // 閉じる
    QApplication::processEvents();
    EXPECT_EQ(gDocuments.Count(), 0);
    OpenDocumentFile(path);
    QApplication::processEvents();
    return ActiveDocument();
  }
};

TEST_F(SavedDesignReopens, EnteredBearingCapacityStaysTickedWithItsValue) {
  const std::string from =
      std::string(NORVA_SOURCE_DIR) + "/tests/fixtures/saved/reopen_drops_bearing_setting.nrv";
  auto doc = OpenCopyOf(from, "reopen.nrv");
  QApplication::processEvents();
  ASSERT_NE(doc, nullptr);
  EXPECT_TRUE(sink_.shown.empty()) << sink_.shown.front();
  ExpectEnteredBearing(*doc);
  Calculate(*doc);
  EXPECT_TRUE(sink_.shown.empty()) << sink_.shown.front();
  const std::string path = doc->FileName;
  main_->mnuFile_Click(4);  // 上書き保存
  main_->mnuFile_Click(3);  // 閉じる
  QApplication::processEvents();
  ASSERT_EQ(gDocuments.Count(), 0);

  OpenDocumentFile(path);
  QApplication::processEvents();
  auto reopened = ActiveDocument();
  ASSERT_NE(reopened, nullptr);
  EXPECT_TRUE(sink_.shown.empty()) << sink_.shown.front();
  EXPECT_EQ(reopened->nQa, 1);
  EXPECT_EQ(reopened->Qa, 300);
  ExpectEnteredBearing(*reopened);
  Calculate(*reopened);
  EXPECT_TRUE(sink_.shown.empty()) << sink_.shown.front();
}

// A block wall with water whose level is searched, under the residential
// guideline, given road earthworks, which offers 示力線法 for block walls: the
// dialog keeps 「偏心量で照査」, as the search cannot stand with 示力線法. Saved
// and opened again it opens without a word and calculates to the same
// numbers (the dialog once left both, and the file then opened with ΣV 12.04
// moving to 11.12 kN/m).
TEST_F(SavedDesignReopens, AGuidelineGivenInTheInitialConditionsOpensAsSaved) {
  const std::string from =
      std::string(NORVA_SOURCE_DIR) + "/tests/fixtures/saved/ini_thrust_autolevel.nrv";
  auto doc = OpenCopyOf(from, "ini.nrv");
  QApplication::processEvents();
  ASSERT_NE(doc, nullptr);
  EXPECT_TRUE(sink_.shown.empty()) << sink_.shown.front();
  ChooseGuideline(Code(Guideline::kRoadEarthworks));
  EXPECT_EQ(doc->Guide(), Guideline::kRoadEarthworks);
  EXPECT_EQ(doc->Overturning(), OverturningCheck::kEccentricity);
  EXPECT_EQ(doc->nWlvlAuto, 1);
  ShowForm(*doc, 2);
  QApplication::processEvents();
  auto* antei = dynamic_cast<frmAntei*>(doc->DataForm);
  ASSERT_NE(antei, nullptr);
  EXPECT_TRUE(antei->optTentou->Item(0)->isChecked());
  EXPECT_FALSE(antei->optTentou->Item(3)->isEnabled());
  Calculate(*doc);
  sink_.shown.clear();
  const CAntRes calculated = *doc->AntRes(0, 0);
  const std::string path = doc->FileName;

  auto reopened = SaveCloseAndOpen(path);
  ASSERT_NE(reopened, nullptr);
  EXPECT_TRUE(sink_.shown.empty()) << sink_.shown.front();
  EXPECT_EQ(reopened->Overturning(), OverturningCheck::kEccentricity);
  EXPECT_EQ(reopened->nWlvlAuto, 1);
  Calculate(*reopened);
  const CAntRes& again = *reopened->AntRes(0, 0);
  EXPECT_EQ(again.SgmV, calculated.SgmV);
  EXPECT_EQ(again.Fs, calculated.Fs);
  EXPECT_EQ(again.Qmax, calculated.Qmax);
}

// 設計初期条件 through its window says each value it replaces beside the one
// it sets: 道路土工 → 農道 → 道路土工 on the shear-key sample holding τa 0.30
// (σck 16) gives the road's 0.31 back, said with the 0.30 it replaces; the
// design made Coulomb's, then given the large-block guideline, whose lock
// takes block masonry and the trial wedge, hears both with what they replace.
TEST_F(SavedDesignReopens, TheInitialConditionsSayEachValueTheyReplace) {
  auto doc = OpenCopyOf(std::string(NORVA_SOURCE_DIR) + "/examples/gravity_cut_shear_key.nrv",
                        "gravity_cut_shear_key.nrv");
  QApplication::processEvents();
  ASSERT_NE(doc, nullptr);
  EXPECT_TRUE(sink_.shown.empty()) << sink_.shown.front();
  ChooseGuideline(Code(Guideline::kFarmRoads));
  EXPECT_EQ(doc->Taua, 0.3);
  sink_.shown.clear();
  ChooseGuideline(Code(Guideline::kRoadEarthworks));
  EXPECT_EQ(doc->Taua, 0.31);
  ASSERT_EQ(sink_.shown.size(), 1u);
  EXPECT_EQ(sink_.shown[0].rfind(
                "適用基準を変えたため、許容応力度の τa を 0.30 から 0.31 N/mm2 にしました。", 0),
            0u)
      << sink_.shown[0];

  ChooseConditions(-1, Code(EarthPressureMethod::kCoulomb), -1);
  ASSERT_EQ(doc->EpMethod(), EarthPressureMethod::kCoulomb);
  sink_.shown.clear();
  ChooseGuideline(Code(Guideline::kLargeBlock));
  EXPECT_EQ(doc->Wall(), WallKind::kBlockMasonry);
  EXPECT_EQ(doc->EpMethod(), EarthPressureMethod::kTrialWedge);
  ASSERT_EQ(sink_.shown.size(), 1u);
  const std::string& told = sink_.shown[0];
  EXPECT_NE(
      told.find("大型ブロック積み擁壁設計･施工マニュアルではブロック積み擁壁だけを設計するため、"
                "「擁壁の種類」の「重力式擁壁」を「ブロック積み擁壁」にしました。"),
      std::string::npos)
      << told;
  EXPECT_NE(told.find("大型ブロック積み擁壁設計･施工マニュアルでは土圧を試行くさび法で求めるため、"
                      "「土圧公式」の「クーロン公式」を「試行くさび法」にしました。"),
            std::string::npos)
      << told;
  sink_.answers = {MsgAnswer::No};
  CloseActiveDocument();
}

// The block wall of the large-block switch as a user makes it under
// residential land: courses square to the face, backfill concrete ⊿t1 0.37,
// ⊿t2 0.58 (the reader held the file's to its large-block guideline).
bool WriteSquareCoursedWall(const std::string& path) {
  CDocument d;
  if (!DataFileReadFrom(d, std::string(NORVA_SOURCE_DIR) +
                               "/tests/fixtures/inputs/large_block_switch_wallb.nrv")) {
    return false;
  }
  d.Sisin = Code(Guideline::kResidentialLand);
  d.nBlkSetup = 0;
  d.BlkDeltT1 = 0.37;
  d.BlkDeltT2 = 0.58;
  return DataFileWrite(d, path);
}

// A block wall without footing, its courses square to the face (BlkT 0.35,
// ⊿t2 0.58, N 0.3: base 0.93 cos(atan 0.3) = 0.891 m), given the large-block
// guideline: the dialog lays the courses horizontally without backfill
// concrete and takes the base width the section screen shows, 0.35 /
// cos(atan 0.3) = 0.35 sqrt(1.09) = 0.365 m; saved and opened again it holds
// the same (the dialog once left 0.891 in the file, which opened as 0.971).
TEST_F(SavedDesignReopens, TheLargeBlockGuidelineTakesTheBaseWidthTheSectionShows) {
  const std::string made = Path("before.nrv").toStdString();
  ASSERT_TRUE(WriteSquareCoursedWall(made));
  OpenDocumentFile(made);
  QApplication::processEvents();
  auto doc = ActiveDocument();
  ASSERT_NE(doc, nullptr);
  EXPECT_NEAR(doc->WallB, 0.93 / std::sqrt(1.09), 1e-12);
  sink_.shown.clear();
  ChooseGuideline(Code(Guideline::kLargeBlock));
  // The dialog says what gave way.
  ASSERT_EQ(sink_.shown.size(), 1u);
  EXPECT_NE(sink_.shown[0].find("ではブロックを水平に積むため、「ブロックの設置方法」の"
                                "「壁面に直角」を「水　　平」にしました。"),
            std::string::npos)
      << sink_.shown[0];
  EXPECT_EQ(doc->nBlkSetup, 1);
  EXPECT_EQ(doc->BlkDeltT2, 0);
  EXPECT_NEAR(doc->WallB, 0.35 * std::sqrt(1.09), 1e-12);
  const std::string bytes = DocumentFileBytes(*doc);
  ShowForm(*doc, 1);  // the section screen, looked at: nothing changes
  QApplication::processEvents();
  EXPECT_EQ(DocumentFileBytes(*doc), bytes);
  sink_.shown.clear();

  auto reopened = SaveCloseAndOpen(made);
  ASSERT_NE(reopened, nullptr);
  EXPECT_TRUE(sink_.shown.empty()) << sink_.shown.front();
  EXPECT_EQ(DocumentFileBytes(*reopened), bytes);
}

// The section screen shown with 入力値で作図 ticked, the wall of the test
// above given the large-block guideline in 設計初期条件: the drawing shows
// the wall the dialog left, base 0.35 sqrt(1.09) = 0.365 m, as the screen
// shown afresh draws it, and no longer the courses square to the face.
TEST_F(SavedDesignReopens, TheLiveSectionDrawingShowsTheWallTheDialogLeft) {
  const std::string made = Path("before.nrv").toStdString();
  ASSERT_TRUE(WriteSquareCoursedWall(made));
  OpenDocumentFile(made);
  QApplication::processEvents();
  auto doc = ActiveDocument();
  ASSERT_NE(doc, nullptr);
  // The texts of the live drawing of the section screen, ticked.
  auto drawn = [&doc](bool tick) {
    auto* s = dynamic_cast<frmKutai*>(doc->DataForm);
    EXPECT_NE(s, nullptr);
    std::vector<std::string> texts;
    if (!s) return texts;
    if (tick) s->chkDrawMode->click();
    EXPECT_TRUE(s->vsdDrawSize->isVisibleTo(s));
    for (const CanvasOp& op : s->vsdDrawSize->canvas().Ops())
      if (!op.text.empty()) texts.push_back(op.text);
    return texts;
  };
  auto has = [](const std::vector<std::string>& texts, const char* t) {
    return std::find(texts.begin(), texts.end(), t) != texts.end();
  };
  ShowForm(*doc, 1);
  QApplication::processEvents();
  const std::vector<std::string> square = drawn(true);
  ASSERT_FALSE(has(square, "365"));

  ChooseGuideline(Code(Guideline::kLargeBlock));
  ASSERT_EQ(doc->DataForm->No(), 1);
  const std::vector<std::string> shown = drawn(false);
  EXPECT_TRUE(has(shown, "365"));
  EXPECT_NE(shown, square);
  ShowForm(*doc, 0);
  ShowForm(*doc, 1);
  QApplication::processEvents();
  EXPECT_EQ(shown, drawn(true));
}

// What a change in 設計初期条件 makes give way of a design is said at once,
// in one message, each sentence as the reader words the same change; the
// design saved then opens without a word as it was saved.
TEST_F(SavedDesignReopens, WhatTheInitialConditionsMakeGiveWayIsSaid) {
  struct Row {
    const char* name;
    const char* sample;
    std::function<void(CDocument&)> standing;  // the design before the change
    int sisin, formula, wallType;              // the dialog's choice, -1 as shown
    std::vector<std::string> said;             // sentences the message holds
  };
  const std::string guide = "適用基準を変えたため、";
  const Row rows[] = {
      {"Coulomb's formula on a wall with a cut back",
       "gravity_cut_shear_key.nrv",
       nullptr,
       -1,
       0,
       -1,
       {"「土圧公式」が「クーロン公式」のため、「背後地盤」の「切土部擁壁」を「盛土部擁壁」に"
        "しました。切土面は考慮されません。切土面を考慮するには、「土圧公式」を「試行くさび法」"
        "にして、「背後地盤」で「切土部擁壁」を選んでください。"}},
      {"Coulomb's formula on an arbitrary back surface",
       "leaning.nrv",
       [](CDocument& d) {
         d.SetBackfill(BackfillSurface::kArbitrary);
         d.SetnUraNini(1);
         d.SetUraNiniX(0, 2);
         d.SetUraNiniY(0, 1);
       },
       -1,
       0,
       -1,
       {"「土圧公式」が「クーロン公式」のため、「背面土砂」の「任意」を「水平」にしました。"
        "「任意」の形状を考慮するには、「土圧公式」を「試行くさび法」にして、「任意」を選んで"
        "ください。"}},
      {"farm roads to road earthworks, the bearing capacity entered (qa 300)",
       "leaning.nrv",
       [](CDocument& d) {
         d.SetBearing(BearingInput::kAllowableEntered);
         d.Qa = 300;
       },
       Code(Guideline::kRoadEarthworks),
       -1,
       -1,
       {guide + "「入力値を用いる」のチェックを外しました。"}},
      {"block masonry to the large-block guideline",
       "block_masonry.nrv",
       nullptr,
       Code(Guideline::kLargeBlock),
       -1,
       -1,
       {"大型ブロック積み擁壁設計･施工マニュアルでは裏込めコンクリートを設けないため、"
        "「裏込めｺﾝｸﾘｰﾄ厚 ⊿ｔ1」の 0.200 m を 0 にしました。",
        "大型ブロック積み擁壁設計･施工マニュアルでは裏込めコンクリートを設けないため、"
        "「裏込めｺﾝｸﾘｰﾄ厚 ⊿ｔ2」の 0.350 m を 0 にしました。"}},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    CDocument held;
    ASSERT_TRUE(DataFileReadFrom(held, std::string(NORVA_SOURCE_DIR) + "/examples/" + r.sample));
    if (r.standing) r.standing(held);
    ASSERT_TRUE(SettleSettings(held).empty());
    auto doc = WriteAndOpen(held, "design.nrv");
    ASSERT_NE(doc, nullptr);
    ASSERT_TRUE(sink_.shown.empty()) << sink_.shown.front();
    ChooseConditions(r.sisin, r.formula, r.wallType);
    ASSERT_EQ(sink_.shown.size(), 1u);
    for (const std::string& sentence : r.said)
      EXPECT_NE(sink_.shown[0].find(sentence), std::string::npos) << sink_.shown[0];
    EXPECT_TRUE(SettleSettings(*doc).empty());
    const std::string bytes = DocumentFileBytes(*doc);
    sink_.shown.clear();
    auto reopened = SaveCloseAndOpen(std::string(doc->FileName));
    ASSERT_NE(reopened, nullptr);
    EXPECT_TRUE(sink_.shown.empty()) << sink_.shown.front();
    EXPECT_EQ(DocumentFileBytes(*reopened), bytes);
    sink_.answers = {MsgAnswer::No};
    CloseAll();
  }
}

// What one guideline alone reads stays through another guideline and back
// in 設計初期条件: the joint Δt 0.100 of large blocks (road earthworks and
// back; it once read 0.000 with no word and the stem's σt went from OUT to
// OK) and a cut wall's δ1 15° (farm roads and back). Neither dialog names
// it; the section screen shows it again; saved and opened it is silent.
TEST_F(SavedDesignReopens, AGuidelinesRoundTripKeepsWhatOnlyThatGuidelineReads) {
  struct Row {
    const char* name;
    const char* sample;
    std::function<void(CDocument&, double)> set;
    std::function<double(const CDocument&)> get;
    double value;
    int away;  // the guideline chosen, then the sample's own again
    const char* box;
    int index;
    QString shown;
    const char* named;  // the words a sentence would name it by
  };
  const Row rows[] = {
      {"Δt", "large_block.nrv", [](CDocument& d, double v) { d.BlkT2 = v; },
       [](const CDocument& d) { return d.BlkT2; }, 0.1, Code(Guideline::kRoadEarthworks),
       "imnBlockSize", 5, QStringLiteral("0.100"), "Δt"},
      {"δ1", "gravity_cut_shear_key.nrv", [](CDocument& d, double v) { d.KiriDlt = v; },
       [](const CDocument& d) { return d.KiriDlt; }, 15, Code(Guideline::kFarmRoads), "imnKirido",
       2, QStringLiteral("15.00"), "δ1"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    CDocument held;
    ASSERT_TRUE(DataFileReadFrom(held, std::string(NORVA_SOURCE_DIR) + "/examples/" + r.sample));
    r.set(held, r.value);
    const int own = held.Sisin;
    auto doc = WriteAndOpen(held, "round_trip.nrv");
    ASSERT_NE(doc, nullptr);
    ASSERT_TRUE(sink_.shown.empty()) << sink_.shown.front();
    for (int sisin : {r.away, own}) {
      ChooseGuideline(sisin);
      EXPECT_EQ(doc->Sisin, sisin);
      EXPECT_EQ(r.get(*doc), r.value);
      for (const std::string& told : sink_.shown)
        EXPECT_EQ(told.find(r.named), std::string::npos) << told;
      sink_.shown.clear();
    }
    ShowForm(*doc, 1);
    QApplication::processEvents();
    auto* kutai = dynamic_cast<frmKutai*>(doc->DataForm);
    ASSERT_NE(kutai, nullptr);
    EXPECT_EQ(kutai->Box(r.box, r.index)->text(), r.shown);
    EXPECT_TRUE(kutai->Box(r.box, r.index)->isEnabled());
    const std::string bytes = DocumentFileBytes(*doc);
    auto reopened = SaveCloseAndOpen(std::string(doc->FileName));
    ASSERT_NE(reopened, nullptr);
    EXPECT_TRUE(sink_.shown.empty()) << sink_.shown.front();
    EXPECT_EQ(DocumentFileBytes(*reopened), bytes);
    EXPECT_EQ(r.get(*reopened), r.value);
    sink_.answers = {MsgAnswer::No};
    CloseAll();
  }
}

// A gravity wall by Coulomb's formula on a cut back, held under the
// large-block guideline, opens with the refusal alone: nothing is settled
// for a pair that will not stand. The user's next choice starts from the
// file's wall: 道路土工 keeps Coulomb's formula (and only now, by that
// formula, the cut back gives way, said); 大型ブロック with block masonry
// takes the guideline's trial wedge, said, and keeps the cut back.
TEST_F(SavedDesignReopens, ARefusedWallTypeIsSaidFirstAndTheNextChoiceStartsFromTheFile) {
  struct Row {
    const char* name;
    int sisin, wallType;
    EarthPressureMethod formula;
    BackGround back;
    const char* said;
  };
  const Row rows[] = {
      {"another guideline", Code(Guideline::kRoadEarthworks), -1, EarthPressureMethod::kCoulomb,
       BackGround::kEmbankment,
       "「土圧公式」が「クーロン公式」のため、「背後地盤」の「切土部擁壁」"},
      {"block masonry", -1, Code(WallKind::kBlockMasonry), EarthPressureMethod::kTrialWedge,
       BackGround::kCut,
       "大型ブロック積み擁壁設計･施工マニュアルでは土圧を試行くさび法で求めるため、「土圧公式」の"
       "「クーロン公式」を「試行くさび法」にしました。"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    CDocument held;
    ASSERT_TRUE(DataFileReadFrom(
        held, std::string(NORVA_SOURCE_DIR) + "/examples/gravity_cut_shear_key.nrv"));
    held.Sisin = Code(Guideline::kLargeBlock);
    held.Doatsu = Code(EarthPressureMethod::kCoulomb);
    held.SetAE0(0, 42000);  // the moduli the large-block guideline asks
    held.SetAE0(1, 56000);
    auto doc = WriteAndOpen(held, "refused.nrv");
    ASSERT_NE(doc, nullptr);
    ASSERT_EQ(sink_.shown.size(), 1u);
    EXPECT_EQ(sink_.shown[0],
              "このファイルの入力値には次の問題があるため、このままでは計算できません。\n"
              "大型ブロック積み擁壁設計･施工マニュアルでは重力式擁壁を設計できません。「設計初期"
              "条件」で「適用基準」か「擁壁の種類」を選び直してください。");
    EXPECT_EQ(doc->EpMethod(), EarthPressureMethod::kCoulomb);
    EXPECT_EQ(doc->Back(), BackGround::kCut);
    sink_.shown.clear();
    ChooseConditions(r.sisin, -1, r.wallType);
    EXPECT_EQ(doc->EpMethod(), r.formula);
    EXPECT_EQ(doc->Back(), r.back);
    ASSERT_FALSE(sink_.shown.empty());
    EXPECT_NE(sink_.shown[0].find(r.said), std::string::npos) << sink_.shown[0];
    sink_.answers = {MsgAnswer::No};
    CloseAll();
  }
}

// The save question asks exactly when the file's bytes would differ: a
// calculation alone, by the right panel's 安定計算結果更新 or by showing
// 安定計算結果, stores nothing (the results are never stored) and asks
// nothing; an input changed asks, calculated or not.
TEST_F(SavedDesignReopens, TheSaveQuestionAsksOnlyWhereTheFileWouldChange) {
  struct Row {
    const char* name;
    std::function<void(CDocument&)> act;
    bool asked;
  };
  const Row rows[] = {
      {"安定計算結果更新", [this](CDocument&) { Recalculate(); }, false},
      {"安定計算結果 shown", [this](CDocument& d) { Calculate(d); }, false},
      {"an input changed, then 安定計算結果更新",
       [this](CDocument& d) {
         d.WallL += 1;
         Recalculate();
       },
       true},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    auto doc = OpenCopy("gravity.nrv");
    QApplication::processEvents();
    ASSERT_NE(doc, nullptr);
    const std::string path = doc->FileName;
    r.act(*doc);
    EXPECT_NE(doc->bInpSt(4), 0);  // calculated
    const std::string file = Path("written.nrv").toStdString();
    ASSERT_TRUE(DataFileWrite(*doc, file));
    EXPECT_EQ(test::ReadBytes(file) != test::ReadBytes(path), r.asked);
    sink_.shown.clear();
    sink_.answers = {MsgAnswer::No};
    EXPECT_TRUE(QuerySaveDocument(*doc));
    EXPECT_EQ(sink_.shown.size(), r.asked ? 1u : 0u);
    sink_.answers = {MsgAnswer::No};
    CloseAll();
  }
}

}  // namespace
}  // namespace norva
