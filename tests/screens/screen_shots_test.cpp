// Pictures of the whole program window for a person to look at: a maximised
// document beside the navigation bar, cascaded documents, the section
// screen's guide picture with a water level marked, its read-only boxes and
// its help line, the summary panel after a rename, the result screens of a
// single and of a mixed wall, the windows and files (screens side by side, a
// refusal on Enter, the unit-weight reference, the recent files, the window
// left after a close), four windows side by side and a maximised one through
// the screens, the earth-pressure page of a case its second slip plane
// governs, and a slip angle refused and the panel after printing; and what
// the screens show after a change elsewhere (the section drawing after
// 設計初期条件, a case added with the name typed, the summary panel's
// reasons, the basic-data screen's words after 地震時を考慮 is unticked, a long case table after a
// tick), and one verdict with its reason on the grid, its notes, the detail pages and the panel,
// and on the member-stress screen the key without bars that fails for its steel; the loads
// screen's bearing row of a residential and of a road wall; a case whose resultant leaves its
// base told in the run's message beside the results screen.
// The whole screen is grabbed, so the bar (a window of its own) is in the picture. Runs only when
// NORVA_SCREEN_SHOTS names a folder, on a real display, e.g. with NORVA_SCREEN_SHOTS=/tmp/shots
// QT_QPA_PLATFORM=xcb under xvfb-run -s "-screen 0 1366x768x24": test_screens
// --gtest_filter='ScreenShots.*'
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QMessageBox>
#include <QPixmap>
#include <QScreen>
#include <QThread>
#include <QTimer>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "document/document.h"
#include "document/document_collection.h"
#include "drawing/base/report_picture.h"
#include "platform/canvas/qt_picture_saver.h"
#include "platform/qt/app_core.h"
#include "report/report_test_support.h"
#include "screens/conditions/frm_ini_data.h"
#include "screens/conditions/frm_kihon.h"
#include "screens/conditions/frm_wlvl.h"
#include "screens/loads/frm_kajyu.h"
#include "screens/program_windows.h"
#include "screens/report/frm_prn_sel.h"
#include "screens/report/report_screens_support.h"
#include "screens/results/frm_antei_res.h"
#include "screens/results/frm_ouryoku.h"
#include "screens/rules/loads/case_rules.h"
#include "screens/rules/results/antei_res_rules.h"
#include "screens/section/frm_kutai.h"
#include "screens/user_input.h"
#include "shell/calculation.h"
#include "shell/document_forms.h"
#include "shell/file_commands.h"
#include "shell/nav_bar.h"
#include "shell/qt_message_sink.h"
#include "shell/shell_test_support.h"
#include "temp_folder.h"

namespace norva {
namespace {

class ScreenShots : public test::ProgramWindowsFixture {
 protected:
  void SetUp() override {
    dir_ = QString::fromLocal8Bit(qgetenv("NORVA_SCREEN_SHOTS"));
    if (dir_.isEmpty()) GTEST_SKIP() << "NORVA_SCREEN_SHOTS not set";
    ProgramWindowsFixture::SetUp();
    SetGuidePictureFolder(std::string(NORVA_SOURCE_DIR) + "/resources/resource/");
    QDir().mkpath(dir_);
    // As the program starts: over the free desktop, the bar in its corner.
    main_->ShowAtStart();
    Settle();
    main_->nav->show();
    main_->nav->PlaceAtOwner();
    Settle();
  }
  void TearDown() override {
    if (dir_.isEmpty()) return;
    ProgramWindowsFixture::TearDown();
    SetGuidePictureFolder("");
  }
  // A sample on screen `no`; null when that screen is not a Form.
  template <class Form>
  Form* OpenOn(const char* sample, int16_t no) {
    auto doc = OpenSample(sample);
    if (!doc) return nullptr;
    ShowForm(*doc, no);
    Settle();
    return dynamic_cast<Form*>(doc->DataForm);
  }
  // Lets the display catch up with the windows.
  static void Settle() {
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < 400) {
      QApplication::processEvents(QEventLoop::AllEvents, 20);
      QThread::msleep(10);
    }
  }
  // The file for a picture, named by the screen's size: "1366x768_<what>.png".
  QString FileName(const char* what) const {
    const QSize size = QGuiApplication::primaryScreen()->geometry().size();
    return QStringLiteral("%1/%2x%3_%4.png")
        .arg(dir_)
        .arg(size.width())
        .arg(size.height())
        .arg(what);
  }
  // The whole screen.
  void Save(const char* what) {
    Settle();
    const QString name = FileName(what);
    EXPECT_TRUE(QGuiApplication::primaryScreen()->grabWindow(0).save(name)) << name.toStdString();
  }
  // One widget at twice its size.
  void SaveWidget(QWidget* w, const char* what) {
    Settle();
    const QPixmap shot = w->grab();
    const QString name = FileName(what);
    EXPECT_TRUE(
        shot.scaled(shot.size() * 2, Qt::KeepAspectRatio, Qt::SmoothTransformation).save(name))
        << name.toStdString();
  }

  QString dir_;
};

TEST_F(ScreenShots, MaximisedAndCascadedDocuments) {
  auto doc = OpenSample("gravity.nrv");
  ASSERT_NE(doc, nullptr);
  ShowForm(*doc, 0);
  Settle();
  WindowOf(*doc)->showMaximized();
  Save("b_maximised_screen0");
  OpenSample("leaning.nrv");
  OpenSample("mixed.nrv");
  main_->mnuWindow_Click(1);
  Save("b_cascaded");
  // On the wall section, the tallest screen: the step buttons stay in sight.
  for (QMdiSubWindow* w : main_->mdiArea->subWindowList())
    if (auto* s = qobject_cast<ScreenWindow*>(w)) ShowForm(*gDocuments.Item(s->DocKey()), 1);
  main_->mnuWindow_Click(1);
  Save("b_cascaded_section");
  CloseAll();
}

TEST_F(ScreenShots, SectionScreen) {
  auto* s = OpenOn<frmKutai>("gravity.nrv", 1);
  ASSERT_NE(s, nullptr);
  CDocument* doc = s->Doc();
  // The front water level marked on the guide picture.
  s->vstKutai->SetCurrentTab(2);
  s->optWater.Item(1)->click();
  test::FocusIn(s->imnWatf[0]);
  Save("e_water_guide");
  test::FocusOut(s->imnWatf[0]);
  // The picture alone, with the back level marked and the front ones free.
  test::FocusIn(s->imnWatb[0]);
  SaveWidget(s->picDrawSize, "e_guide_picture");
  test::FocusOut(s->imnWatb[0]);
  // A back level typed above the crest: the help line says why at once.
  for (NumberBox* b : {s->imnWatf[0], s->imnWatf[1], s->imnWatb[1]})
    test::Enter(b, QStringLiteral("1"));
  test::Enter(s->imnWatb[0], QStringLiteral("5"));
  Save("e_water_above_the_wall");
  // Left with Tab into the next level, whose hint comes below the reason.
  test::Enter(s->imnWatb[0], QStringLiteral("1"));
  main_->activateWindow();
  Settle();
  s->imnWatb[0]->setFocus();
  test::Retype(s->imnWatb[0], QStringLiteral("5"));
  test::Key(s->imnWatb[0], Qt::Key_Tab);
  Save("e_reason_after_tab");
  test::Enter(s->imnWatb[0], QStringLiteral("1"));
  // The front slope, shown only.
  s->vstKutai->SetCurrentTab(0);
  test::FocusIn(s->imnGrwSize[6]);
  Save("d_front_slope");
  test::FocusOut(s->imnGrwSize[6]);
  // Seismic case considered, its front soil still empty on another page.
  doc->bQuake = -1;
  doc->SetSoilFH(1, kNullDouble);
  s->DataSet();
  Save("c_hidden_page_hint");
  sink_.answers = {MsgAnswer::No};
  CloseAll();
}

TEST_F(ScreenShots, RenamedCaseInTheSummary) {
  auto* s = OpenOn<frmKajyu>("gravity.nrv", 3);
  ASSERT_NE(s, nullptr);
  s->cmdAntResult->click();
  Settle();
  s->fgComb->Select(kRowName, 1);
  test::Retype(s->imtLoadName, QStringLiteral("常時（改名）"));
  Save("a_renamed_case");
  CloseAll();
}

// What the screens show after a change elsewhere: the section screen's
// drawing of the entered values after 設計初期条件 gives the large-block
// guideline; a case added with the name typed in 荷重ケース名; the summary
// panel's reasons under a bearing factor the springs left without a value
// and under a case without its earth pressure.
TEST_F(ScreenShots, WhatTheScreensShowAfterAChange) {
  auto* k = OpenOn<frmKutai>("block_masonry.nrv", 1);
  ASSERT_NE(k, nullptr);
  k->chkDrawMode->click();
  Save("j_section_drawing_before");
  QTimer::singleShot(0, [] {
    if (auto* dlg = dynamic_cast<frmIniData*>(QApplication::activeModalWidget())) {
      dlg->optKijyun->Item(3)->click();
      dlg->cmdOk->click();
    }
  });
  main_->cmdIniData->click();
  Save("j_section_drawing_after_large_block");
  sink_.answers = {MsgAnswer::No};
  CloseAll();

  auto* s = OpenOn<frmKajyu>("gravity.nrv", 3);
  ASSERT_NE(s, nullptr);
  main_->activateWindow();
  Settle();
  s->imtLoadName->setFocus(Qt::MouseFocusReason);
  test::Retype(s->imtLoadName, QStringLiteral("常時＋雪"));
  s->cmdCase[0]->setFocus(Qt::MouseFocusReason);
  s->cmdCase[0]->click();
  Save("j_case_added_with_typed_name");
  sink_.answers = {MsgAnswer::No};
  CloseAll();

  for (const char* file :
       {"large_block_springs_resultant_outside.nrv", "large_block_blend_not_formed.nrv"}) {
    auto wall = OpenInput(file);
    ASSERT_NE(wall, nullptr);
    ShowForm(*wall, 3);
    Settle();
    main_->cmdAntResApply->click();
    Settle();
    Save((std::string("j_panel_") + file).c_str());
    sink_.answers = {MsgAnswer::No};
    CloseAll();
  }
}

// 「地震時を考慮する」 unticked on the basic-data screen: the help line says
// the seismic case's switch turned off and the normal case's standards it
// took, each with the value it held; ticked again, what comes back and where
// a case is made seismic. Then the loads screen's 「地震の影響」 ticked in
// case 1: its earth pressure and its standards, each with the value it held.
TEST_F(ScreenShots, SeismicBoxUnticked) {
  auto* kihon = OpenOn<frmKihon>("gravity.nrv", 0);
  ASSERT_NE(kihon, nullptr);
  WindowOf(*kihon->Doc())->showMaximized();
  kihon->chkKh->click();
  Save("k_seismic_box_unticked");
  kihon->chkKh->click();
  Save("k_seismic_box_ticked_again");
  sink_.answers = {MsgAnswer::No};
  CloseAll();

  auto* loads = OpenOn<frmKajyu>("gravity.nrv", 3);
  ASSERT_NE(loads, nullptr);
  main_->activateWindow();
  Settle();
  loads->fgComb->setFocus(Qt::MouseFocusReason);  // as the press of a click gives it
  test::ClickCell(loads->fgComb, kRowQuake, 1);
  Save("k_loads_case_ticked_seismic");
  sink_.answers = {MsgAnswer::No};
  CloseAll();

  // A case table longer than the screen: the rows the sentence names come
  // into sight.
  auto long_ = OpenInput("factor_negative_resisting_moment.nrv");
  ASSERT_NE(long_, nullptr);
  ShowForm(*long_, 3);
  Settle();
  auto* table = dynamic_cast<frmKajyu*>(long_->DataForm);
  ASSERT_NE(table, nullptr);
  main_->activateWindow();
  Settle();
  table->fgComb->setFocus(Qt::MouseFocusReason);
  test::ClickCell(table->fgComb, kRowQuake, 1);
  Save("k_long_case_table_ticked_seismic");
  sink_.answers = {MsgAnswer::No};
  CloseAll();
}

// The loads screen's bearing row: a residential wall with q_a entered shows
// its cases' bearing safety factor (支持力安全率 3.00 and 1.50), not to be
// typed, and its case 1 ticked seismic says the factor 3.00 → 1.50; a road
// wall with q_a entered shows the premium its check applies
// (許容支持力度割増), whose 10.00 in a normal case the help line refuses.
TEST_F(ScreenShots, BearingRowShowsTheFactorApplied) {
  const std::string designs = std::string(NORVA_SOURCE_DIR) + "/tests/fixtures/designs/";
  auto residential = OpenCopyOf(designs + "residential_std_premium_ok_at_2qa_w00533_qa120.nrv",
                                "residential_std_premium_ok_at_2qa_w00533_qa120.nrv");
  ASSERT_NE(residential, nullptr);
  ShowForm(*residential, 3);
  Save("l_bearing_row_residential_qa_entered");
  auto* loads = dynamic_cast<frmKajyu*>(residential->DataForm);
  ASSERT_NE(loads, nullptr);
  main_->activateWindow();
  Settle();
  loads->fgComb->setFocus(Qt::MouseFocusReason);
  test::ClickCell(loads->fgComb, kRowQuake, 1);
  Save("l_bearing_row_residential_case_ticked_seismic");
  sink_.answers = {MsgAnswer::No};
  CloseAll();

  auto road = OpenCopyOf(designs + "road_block_qa_normal_premium_10.nrv",
                         "road_block_qa_normal_premium_10.nrv");
  ASSERT_NE(road, nullptr);
  ShowForm(*road, 3);
  Save("l_bearing_row_road_qa_entered");
  sink_.answers = {MsgAnswer::No};
  CloseAll();
}

// The windows and files: two section screens side by side, a refused
// design strength and the help line, the unit-weight reference, a value out of
// range from a file and typed, the recent files, the window left after a close.
TEST_F(ScreenShots, WindowsAndFiles) {
  for (const char* sample : {"gravity.nrv", "leaning.nrv"}) {
    auto doc = OpenSample(sample);
    ASSERT_NE(doc, nullptr);
    ShowForm(*doc, 1);
  }
  main_->mnuWindow_Click(3);  // 左右に並べて表示
  Save("g_tiled_section");
  CloseAll();

  auto* kihon = OpenOn<frmKihon>("gravity.nrv", 0);
  ASSERT_NE(kihon, nullptr);
  NumberBox* ck = kihon->findChild<NumberBox*>("imnSgmck");
  ASSERT_NE(ck, nullptr);
  main_->activateWindow();
  Settle();
  ck->setFocus();
  test::Retype(ck, QStringLiteral("0"));
  test::Key(ck, Qt::Key_Return);
  Save("g_sgmck_refused");
  QTimer::singleShot(600, [this] {
    if (QWidget* w = QApplication::activeModalWidget()) {
      SaveWidget(w, "g_unit_weight_reference");
      w->close();
    }
  });
  kihon->cmdUnitWRef->click();
  CloseAll();

  auto* kutai = OpenOn<frmKutai>("gravity.nrv", 1);
  ASSERT_NE(kutai, nullptr);
  kutai->Doc()->UraHd = 14.007;
  kutai->vstKutai->SetCurrentTab(1);
  kutai->DataSet();
  Save("g_range_from_file");
  kutai->Doc()->UraHd = 0.5;
  kutai->DataSet();
  main_->activateWindow();
  Settle();
  kutai->imnHD->setFocus();
  test::Retype(kutai->imnHD, QStringLiteral("14.007"));
  test::Key(kutai->imnHD, Qt::Key_Tab);
  Save("g_range_typed");
  CloseAll();

  for (const char* path :
       {"/home/kato/w8/gravity_toe_slab_beyond_heel.nrv", "/home/kato/w6/base_slope_9999.nrv",
        "/work/wt/windows/examples/gravity.nrv"})
    GetAppCore()->AddToRecentFileList(QString::fromUtf8(path));
  QTimer::singleShot(600, [this] {
    Save("g_recent_files");
    main_->mnuMain[0]->close();
  });
  main_->mnuMain[0]->exec(main_->mapToGlobal(QPoint(0, main_->menuBar()->height())));

  for (const char* sample : {"gravity.nrv", "leaning.nrv", "mixed.nrv"})
    ASSERT_NE(OpenSample(sample), nullptr);
  main_->mnuWindow_Click(1);  // 重ねて表示: mixed in front, leaning beneath it
  Save("g_before_close");
  sink_.answers = {MsgAnswer::No};
  CloseActiveDocument();
  Save("g_after_close");
  CloseAll();
}

// Four documents side by side on the results screen, two side by side with
// one switched to the section screen, and a maximised window switched from
// the results to the section screen.
TEST_F(ScreenShots, TiledAndMaximisedWindowsAcrossScreens) {
  for (const char* sample : {"gravity.nrv", "leaning.nrv", "mixed.nrv", "block_masonry.nrv"})
    ASSERT_NE(OpenSample(sample), nullptr);
  for (QMdiSubWindow* w : main_->mdiArea->subWindowList())
    if (auto* s = qobject_cast<ScreenWindow*>(w)) ShowForm(*gDocuments.Item(s->DocKey()), 4);
  main_->mnuWindow_Click(3);  // 左右に並べて表示
  Save("h_four_side_by_side_results");
  CloseAll();

  auto left = OpenSample("gravity.nrv");
  auto right = OpenSample("leaning.nrv");
  ASSERT_NE(right, nullptr);
  main_->mnuWindow_Click(3);
  Save("h_two_side_by_side");
  ShowForm(*right, 1);
  Save("h_two_side_by_side_one_on_the_section");
  CloseAll();

  auto doc = OpenSample("leaning.nrv");
  ASSERT_NE(doc, nullptr);
  ShowForm(*doc, 4);
  WindowOf(*doc)->showMaximized();
  Save("h_maximised_results");
  for (int16_t no : {1, 0, 2, 3, 5}) {
    ShowForm(*doc, no);
    Save(("h_maximised_then_screen" + std::to_string(no)).c_str());
  }
  CloseAll();
}

// The results screen of a wall whose second slip plane governs its case:
// the earth-pressure page of the lower wall.
TEST_F(ScreenShots, SecondPlaneGovernsTheEarthPressurePage) {
  auto doc = OpenInput("plane_governs_screen_shows_face.nrv");
  ASSERT_NE(doc, nullptr);
  ShowForm(*doc, 4);
  WindowOf(*doc)->showMaximized();
  auto* s = dynamic_cast<frmAnteiRes*>(doc->DataForm);
  ASSERT_NE(s, nullptr);
  s->optAntei.Item(1)->click();
  s->vstAntDetail[1]->SetCurrentTab(0);
  Save("i_plane_governs_earth_pressure");
  SaveWidget(s->picDoatsu[2], "i_plane_governs_earth_pressure_page");
  CloseAll();
}

// The result screens of a single wall (one part: no part to choose) and of a
// mixed wall (its upper and lower wall).
TEST_F(ScreenShots, ResultScreensOfASingleAndAMixedWall) {
  for (const char* sample : {"gravity.nrv", "mixed.nrv"}) {
    auto doc = OpenSample(sample);
    ASSERT_NE(doc, nullptr);
    const std::string stem = std::string(sample).substr(0, std::string(sample).find('.'));
    for (int16_t no : {4, 5}) {
      ShowForm(*doc, no);
      Settle();
      WindowOf(*doc)->showMaximized();
      Save(("f_screen" + std::to_string(no) + "_" + stem).c_str());
    }
    sink_.answers = {MsgAnswer::No};
    CloseAll();
  }
}

// A slip angle whose blocks cannot stand typed on the results screen: the
// message refusing it, with the angles that stand, and the box back on the
// case's angle; an angle that stands taken; then 印刷: the question naming
// the angle the report takes instead, and the screen and the result panel
// after printing, on the searched angle. The report is recorded, not shown.
TEST_F(ScreenShots, RefusedSlipAngleAndThePanelAfterPrinting) {
  test::TempFolder work("norva_shots_report");
  test::RecordingRenderer renderer;
  RegisterQtPictureSaver();
  Windows().reportDialog = test::ReportDialogInto(
      {work.path(), test::ShippedFolder(), test::ShippedFolder(), &renderer});
  auto doc = OpenSample("leaning_weak_cut_face.nrv");
  ASSERT_NE(doc, nullptr);
  ShowForm(*doc, 4);
  WindowOf(*doc)->showMaximized();
  auto* s = dynamic_cast<frmAnteiRes*>(doc->DataForm);
  ASSERT_NE(s, nullptr);
  QtSink().SetOwner(main_.get());
  SetMessageSink(&QtSink());
  // The box's answer once the picture is taken.
  auto answer = [this](const char* what, QMessageBox::StandardButton b) {
    QTimer::singleShot(800, [this, what, b] {
      Save(what);
      if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()))
        box->button(b)->click();
    });
  };
  NumberBox* omega = s->imnDoatsu4[1];
  auto type = [&](const char* text) {
    main_->activateWindow();
    Settle();
    omega->setFocus();
    test::Retype(omega, QString::fromUtf8(text));
    test::Key(omega, Qt::Key_Return);
  };
  answer("k_slip_angle_refused", QMessageBox::Ok);
  type("20");
  Save("k_slip_angle_back_on_the_case");
  type("31.5");
  Save("k_slip_angle_taken");
  answer("k_print_says_the_searched_angle", QMessageBox::Ok);
  s->cmdPrint->click();
  Save("k_after_printing");
  SetMessageSink(&sink_);
  SetPictureSaver(nullptr);
  CloseAll();
}

// What the screens say beside a value they cannot show and why "次へ" is
// closed: the leaning wall whose seismic resultant lies beyond the toe (its
// grid, its bearing and overturning pages and the summary panel), springs
// lifted off, a case without its earth pressure, the thrust a cut face
// carried on its earth-pressure page, the calculation cancelled, and the
// water-level window of a case worked apart from its own least.
TEST_F(ScreenShots, ResultsSayWhy) {
  // The wall of tests/fixtures/inputs on its results screen, maximised.
  auto results = [this](const char* file) -> frmAnteiRes* {
    auto doc = OpenInput(file);
    if (!doc) return nullptr;
    ShowForm(*doc, 4);
    WindowOf(*doc)->showMaximized();
    return dynamic_cast<frmAnteiRes*>(doc->DataForm);
  };
  const struct {
    const char* file;
    int caseRow;
    std::vector<std::pair<int, const char*>> pages;  // tab, picture
  } walls[] = {
      {"leaning_seismic_resultant_beyond_toe.nrv",
       1,
       {{kTabSiji, "k_resultant_beyond_toe"}, {kTabTentou, "k_resultant_beyond_toe_overturning"}}},
      {"large_block_springs_resultant_outside.nrv", 0, {{kTabSiji, "k_springs_lifted"}}},
      {"large_block_blend_not_formed.nrv", 0, {{kTabTentou, "k_case_not_calculated"}}},
      {"carried_thrust_far_behind_heel.nrv", 0, {{kTabDoatsu, "k_carried_thrust"}}},
  };
  for (const auto& w : walls) {
    frmAnteiRes* s = results(w.file);
    ASSERT_NE(s, nullptr) << w.file;
    s->lsAntDetail->setCurrentRow(w.caseRow);
    for (const auto& [tab, shot] : w.pages) {
      s->vstAntDetail[1]->SetCurrentTab(tab);
      Save(shot);
    }
    sink_.answers = {MsgAnswer::No};
    CloseAll();
  }

  sink_.answers = {MsgAnswer::Cancel};
  ASSERT_NE(results("section_outside_wall_deletion_cancelled.nrv"), nullptr);
  Save("k_cancelled");
  sink_.answers = {MsgAnswer::No};
  CloseAll();

  frmAnteiRes* s = results("water_search_case_worked_at_its_states_level.nrv");
  ASSERT_NE(s, nullptr);
  QTimer::singleShot(0, [this] {
    if (auto* w = dynamic_cast<frmWlvl*>(QApplication::activeModalWidget())) {
      w->cmbCase->setCurrentIndex(w->cmbCase->count() - 1);
      Save("k_water_window");
      w->accept();
    }
  });
  s->cmdWlvl->click();
  CloseAll();
}

// A leaning road wall whose every resultant lies behind its heel: the grid,
// the overturning page and the summary panel say OUT, d against B, and why;
// and 印刷 on a document not yet calculated: the dialog says why it offers
// 設計条件 alone.
TEST_F(ScreenShots, AResultantBehindTheHeelAndPrintingBeforeACalculation) {
  auto doc = OpenInput("leaning_road_resultant_behind_heel.nrv");
  ASSERT_NE(doc, nullptr);
  ShowForm(*doc, 4);
  WindowOf(*doc)->showMaximized();
  auto* s = dynamic_cast<frmAnteiRes*>(doc->DataForm);
  ASSERT_NE(s, nullptr);
  Save("m_behind_heel_grid");
  s->vstAntDetail[1]->SetCurrentTab(kTabTentou);
  Save("m_behind_heel_overturning");
  sink_.answers = {MsgAnswer::No};
  CloseAll();

  auto plain = OpenSample("gravity.nrv");
  ASSERT_NE(plain, nullptr);
  ASSERT_EQ(plain->bInpSt(4), 0);
  QTimer::singleShot(800, [this] {
    Save("m_print_before_calculation");
    if (auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget())) d->reject();
  });
  ShowReportDialog(*plain, 0, main_.get());
  sink_.answers = {MsgAnswer::No};
  CloseAll();
}

// Overturning verdicts the numbers do not read, with why beside them: a
// block wall by the factor that nothing turns over its toe (no factor, OK
// and why) and a block wall beyond B/6 on the heel side (OK and why), on the
// grid and its notes, the overturning page and the summary panel.
TEST_F(ScreenShots, OverturningVerdictsSayWhy) {
  for (const auto& [file, shot] :
       {std::pair{"block_factor_no_overturning_moment.nrv", "n_no_moment"},
        std::pair{"block_heel_side_on_the_base.nrv", "n_heel_side"}}) {
    auto doc = OpenInput(file);
    ASSERT_NE(doc, nullptr) << file;
    ShowForm(*doc, 4);
    WindowOf(*doc)->showMaximized();
    auto* s = dynamic_cast<frmAnteiRes*>(doc->DataForm);
    ASSERT_NE(s, nullptr);
    s->lsAntDetail->setCurrentRow(0);
    s->vstAntDetail[1]->SetCurrentTab(kTabTentou);
    Save(shot);
    sink_.answers = {MsgAnswer::No};
    CloseAll();
  }
}

// One verdict with one reason wherever a check shows: a block wall whose base
// nothing pushes along, its resultant behind the heel (the sliding omitted
// on the grid, the sliding page and the panel), a wall whose moments both
// overturn it (no factor, OUT off the base), and the notes under the grid in
// the colour of the verdict each explains (the factor of a wall nothing
// turns over its toe, OK, in blue); reactions the resultant off the base
// fails, 「基礎外」 in red where they have no value (a block wall's uniform
// pressure by the line of thrust, a residential wall's with q_a worked out,
// springs the base lifts off).
TEST_F(ScreenShots, OneVerdictWithItsReason) {
  const struct {
    const char* file;
    int tab;
    const char* shot;
    int row = 0;
  } walls[] = {
      {"block_road_no_force_resultant_behind_heel.nrv", kTabKatsudou,
       "o_no_force_off_base_sliding"},
      {"factor_negative_resisting_moment.nrv", kTabTentou, "o_negative_resisting_moment"},
      {"block_factor_no_overturning_moment.nrv", kTabTentou, "o_ok_note_in_blue"},
      {"block_thrust_line_road_resultant_behind_heel.nrv", kTabSiji, "o_uniform_off_base"},
      {"factor_negative_resisting_moment.nrv", kTabSiji, "o_reaction_off_base"},
      {"large_block_springs_lifted_factor_page.nrv", kTabSiji, "o_springs_lifted_off", 2},
  };
  for (const auto& w : walls) {
    auto doc = OpenInput(w.file);
    ASSERT_NE(doc, nullptr) << w.file;
    ShowForm(*doc, 4);
    WindowOf(*doc)->showMaximized();
    auto* s = dynamic_cast<frmAnteiRes*>(doc->DataForm);
    ASSERT_NE(s, nullptr);
    s->lsAntDetail->setCurrentRow(w.row);
    s->vstAntDetail[1]->SetCurrentTab(w.tab);
    Save(w.shot);
    sink_.answers = {MsgAnswer::No};
    CloseAll();
  }
}

// A case whose resultant leaves its base, told in the run's message with its
// side, how far and what to widen, beside the verdicts the screen gives: a
// block wall by its line of thrust whose resultant lies behind its heel (the
// line of thrust passes, the uniform reaction fails), and a leaning road
// wall with q_a entered behind its heel (its reaction fails off the base on
// its page and the grid, as with q_a worked out).
TEST_F(ScreenShots, AResultantOffTheBaseIsToldInTheMessage) {
  QtSink().SetOwner(main_.get());
  for (const auto& [file, shot] :
       {std::pair{"block_thrust_line_road_resultant_behind_heel.nrv", "p_block_thrust_line"},
        std::pair{"leaning_road_behind_heel_qa_entered.nrv", "p_leaning_qa_entered"}}) {
    // What the reading says goes to the script; the run's message on screen.
    auto doc = OpenInput(file);
    ASSERT_NE(doc, nullptr) << file;
    SetMessageSink(&QtSink());
    // The run's message, once it is up (the calculation takes its time).
    const std::string message = std::string(shot) + "_message";
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [this, message, &poll] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (!box) return;
      poll.stop();
      Save(message.c_str());
      box->button(QMessageBox::Ok)->click();
    });
    poll.start(200);
    ShowForm(*doc, 4);
    WindowOf(*doc)->showMaximized();
    auto* s = dynamic_cast<frmAnteiRes*>(doc->DataForm);
    ASSERT_NE(s, nullptr);
    s->lsAntDetail->setCurrentRow(0);
    s->vstAntDetail[1]->SetCurrentTab(kTabSiji);
    Save((std::string(shot) + "_bearing").c_str());
    SetMessageSink(&sink_);
    sink_.answers = {MsgAnswer::No};
    CloseAll();
  }
}

// What the screens say of the walls the last words were about: the fixed
// slip angle in force on the results screen and the panel (the leaning wall
// on a weak cut face, 32.50° typed where the search took 29.59°), the key's
// rows on the member-stress screen (its share not positive; its resultant
// outside the base), and the mixed wall's upper wall whose backfill wedge
// governs (its earth-pressure page).
TEST_F(ScreenShots, FixedAngleKeyRowsAndUpperWallThrust) {
  auto fixed = OpenSample("leaning_weak_cut_face.nrv");
  ASSERT_NE(fixed, nullptr);
  ShowForm(*fixed, 4);
  WindowOf(*fixed)->showMaximized();
  auto* s = dynamic_cast<frmAnteiRes*>(fixed->DataForm);
  ASSERT_NE(s, nullptr);
  s->vstAntDetail[1]->SetCurrentTab(kTabDoatsu);
  main_->activateWindow();
  Settle();
  s->imnDoatsu4[1]->setFocus();
  test::Retype(s->imnDoatsu4[1], QStringLiteral("32.5"));
  test::Key(s->imnDoatsu4[1], Qt::Key_Return);
  Save("l_typed_angle_earth_pressure");
  s->vstAntDetail[1]->SetCurrentTab(kTabTentou);
  Save("l_typed_angle_overturning");
  sink_.answers = {MsgAnswer::No};
  CloseAll();

  for (const char* file :
       {"key_share_negative_w00732.nrv", "key_screen_dashes_resultant_outside_w00166.nrv"}) {
    auto doc = OpenSample(file);
    ASSERT_NE(doc, nullptr) << file;
    ShowForm(*doc, 4);  // calculated, as the user comes to the stresses
    ShowForm(*doc, 5);
    WindowOf(*doc)->showMaximized();
    Save(("l_member_screen_" + std::string(file).substr(0, std::string(file).find('.'))).c_str());
    sink_.answers = {MsgAnswer::No};
    CloseAll();
  }

  auto mixed = OpenSample("mixed_interface_choice_backfill_taken_unsaid_w00001.nrv");
  ASSERT_NE(mixed, nullptr);
  sink_.answers = {MsgAnswer::Ok};  // the check section outside the wall deleted
  ShowForm(*mixed, 4);
  WindowOf(*mixed)->showMaximized();
  s = dynamic_cast<frmAnteiRes*>(mixed->DataForm);
  ASSERT_NE(s, nullptr);
  s->optAntei.Item(0)->click();
  s->vstAntDetail[0]->SetCurrentTab(kTabDoatsu);
  Save("l_mixed_upper_wall_earth_pressure");
  SaveWidget(s->picDoatsu[1], "l_mixed_upper_wall_earth_pressure_page");
  sink_.answers = {MsgAnswer::No};
  CloseAll();
}

// The member-stress screen of a leaning wall whose key has no bars entered:
// its row fails, the required steel in red, and the words under the grid
// say why, as its page and the report's key list do.
TEST_F(ScreenShots, KeyWithoutBarsOnTheMemberScreen) {
  auto doc = OpenInput("key_no_rebar_only_out_on_page_s21591w00308.nrv");
  ASSERT_NE(doc, nullptr);
  ShowForm(*doc, 4);  // calculated, as the user comes to the stresses
  ShowForm(*doc, 5);
  WindowOf(*doc)->showMaximized();
  Save("w19_member_screen_key_without_bars");
  auto* s = dynamic_cast<frmOuryoku*>(doc->DataForm);
  ASSERT_NE(s, nullptr);
  SaveWidget(s->fraTok, "w19_member_screen_key_row");
  sink_.answers = {MsgAnswer::No};
  CloseAll();
}

}  // namespace
}  // namespace norva
