#pragma once
// The report selection dialog: recalculates the document for every chapter
// that can be reported, lets the user choose chapters and load cases (its
// Selection()), offers the report style, and closes accepted on "出力実行";
// its caller then runs the report driver with the selection in the dialog's
// mode (RunChosenReport).
#include <QCheckBox>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/controls/control_array.h"
#include "report/driver/renderer_interface.h"
#include "report/driver/report_chapters.h"
#include "report/driver/report_selection.h"

namespace norva {

class CDocument;

class frmPrnSel : public QDialog {
  Q_OBJECT

 public:
  explicit frmPrnSel(QWidget* owner = nullptr);

  // Doc set: clears the chapter flags, recreates the case flags (when the
  // document has cases; without, a dialog given a second document keeps
  // those of the first), recalculates and lists the cases of each chapter
  // that can be chosen, then ticks every enabled chapter and case; says why
  // the chapters that need results cannot be chosen where they cannot. Where
  // the recalculation searched again slip angles the user had fixed, the
  // user is told which, fixed and printed, and asked whether to print;
  // declined, the angles are fixed again (their cases recalculated with
  // recalcCase) and the dialog is Stopped().
  void SetDoc(CDocument& doc);
  // The user chose not to print the searched angles: nothing is to be shown.
  bool Stopped() const { return stopped_; }
  CDocument* Doc() const { return doc_; }
  // 0 print, 1 preview, 2 word processor; the caption follows.
  void SetMode(int16_t n);
  int16_t Mode() const { return mode_; }
  // The chapters and cases chosen (all 0 until SetDoc).
  const ReportSelection& Selection() const { return selection_; }

  // Where the report goes (the program's renderer and folders by default).
  void SetReportEnv(const ReportEnv& env) { env_ = env; }
  const ReportEnv& Env() const { return env_; }
  // The stability calculation run before the stability cases are listed;
  // false when it could not run (its results are then not offered), with
  // why in its second argument (CalculateWithProgress).
  std::function<bool(CDocument&, std::string*)> stabilityRun;
  // The one-case recalculation that fixes the user's angles again.
  std::function<bool(CDocument&, int32_t)> recalcCase;
  // Opens the report style dialog for a style folder.
  std::function<void(const std::string& styleDir, QWidget* owner)> styleDialog;

  // One chapter with cases: its frame, check box, case list and two list
  // buttons ("全選択", "全解除").
  struct Chapter {
    QGroupBox* fra = nullptr;
    QCheckBox* chk = nullptr;
    QListWidget* ls = nullptr;
    std::unique_ptr<ControlArray<QPushButton>> sel;
    const ReportChapter* row = nullptr;
  };
  // Positions in chapters.
  enum { kAnt, kWall, kFoot, kTokki };

  // The chapter without cases (design conditions).
  QCheckBox* chkInpdata = nullptr;
  // Over the chapters: why those that need results cannot be chosen
  // (ChaptersWithoutResultsText); hidden where every one can.
  QLabel* lblNoResults = nullptr;
  // The rows of ReportChapters() with cases, in report order.
  std::vector<Chapter> chapters;
  // The stability list's buttons.
  ControlArray<QPushButton>& cmdAntSel;
  ControlArray<QPushButton> cmdAllSel{"cmdAllSel"};
  QPushButton* cmdPrnStyle = nullptr;
  QPushButton* cmdOK = nullptr;
  QPushButton* cmdCancel = nullptr;

  void cmdAllSel_Click(int index);
  void ChapterSel_Click(int chapter, int index);
  void cmdOK_Click();
  void cmdCancel_Click();
  void cmdPrnStyle_Click();

 private:
  void BuildChapter(Chapter& ch, int c);
  void FillCases(QListWidget* ls);
  void SetSelState();

  // Check boxes of the chapters without cases, with their rows.
  std::vector<std::pair<QCheckBox*, const ReportChapter*>> boxes_;
  ReportSelection selection_;
  CDocument* doc_ = nullptr;
  int16_t mode_ = 1;
  bool stopped_ = false;
  ReportEnv env_;
};

// After the dialog has closed: when it was accepted, runs the report driver
// on its document with its selection, in its mode (0 to 2) and environment.
// True when the renderer ran.
bool RunChosenReport(const frmPrnSel& dialog);

// Opens the dialog over owner for doc in mode and runs the report it chose
// (the shell's report command).
void ShowReportDialog(CDocument& doc, int16_t mode, QWidget* owner);

}  // namespace norva
