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
      {"road earthworks to farm roads, a cut wall's δ1",
       "gravity_cut_shear_key.nrv",
       [](CDocument& d) { d.KiriDlt = 15; },
       Code(Guideline::kFarmRoads),
       -1,
       -1,
       {"土地改良事業計画設計基準・設計「農道」では「仮想背面における壁面摩擦角 δ1」を考慮しない"
        "ため、15.00° を 0 にしました。"}},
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
    const std::string path = Path("design.nrv").toStdString();
    ASSERT_TRUE(DataFileWrite(held, path));
    sink_.shown.clear();
    OpenDocumentFile(path);
    QApplication::processEvents();
    auto doc = ActiveDocument();
    ASSERT_NE(doc, nullptr);
    ASSERT_TRUE(sink_.shown.empty()) << sink_.shown.front();
    ChooseConditions(r.sisin, r.formula, r.wallType);
    ASSERT_EQ(sink_.shown.size(), 1u);
    for (const std::string& sentence : r.said)
      EXPECT_NE(sink_.shown[0].find(sentence), std::string::npos) << sink_.shown[0];
    EXPECT_TRUE(SettleSettings(*doc).empty());
    const std::string bytes = DocumentFileBytes(*doc);
    sink_.shown.clear();
    auto reopened = SaveCloseAndOpen(path);
    ASSERT_NE(reopened, nullptr);
    EXPECT_TRUE(sink_.shown.empty()) << sink_.shown.front();
    EXPECT_EQ(DocumentFileBytes(*reopened), bytes);
    sink_.answers = {MsgAnswer::No};
    CloseAll();
  }
}

}  // namespace
}  // namespace norva
