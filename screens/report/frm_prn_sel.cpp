/*
 * Lets the user choose report chapters and, for chapters with load cases, which cases to output.
 * Chapters without cases become plain check boxes; chapters with cases become a group box with a
 * check box, a checkable case list and select-all and clear buttons. Each widget writes into
 * selection_ through member pointers taken from its ReportChapter row, and SetSelState then
 * enables lists and OK from selection_. SetDoc must come before exec: it resets the selection, may
 * run the stability calculation and the member checks, and enables only chapters that are
 * available, have a writer and have results. It can also stop the dialog. ShowReportDialog runs
 * these steps, and RunChosenReport prints only after OK.
 */
#include "screens/report/frm_prn_sel.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QSignalBlocker>
#include <QVBoxLayout>
#include <memory>
#include <string>
#include <vector>

#include "calc/run/member_run.h"
#include "calc/run/recalc_case.h"
#include "document/document.h"
#include "document/load_case.h"
#include "document/report_format.h"
#include "report/driver/prn_out_exec.h"
#include "report/driver/report_chapters.h"
#include "report/driver/report_writers.h"
#include "screens/report/f_print_style.h"
#include "screens/rules/report/prn_sel_rules.h"
#include "screens/rules/results/fixed_slip_angle.h"
#include "shell/calculation.h"
#include "shell/qt_message_sink.h"
#include "shell/report_renderer.h"

namespace norva {

namespace {

// The chapters with cases, their list buttons named, no widgets yet.
std::vector<frmPrnSel::Chapter> CaseChapters() {
  std::vector<frmPrnSel::Chapter> out;
  for (const ReportChapter& r : ReportChapters()) {
    if (!r.cases) continue;
    frmPrnSel::Chapter ch;
    ch.row = &r;
    // The array sits behind a unique_ptr, so its address survives moves of the vector; cmdAntSel
    // refers to one of these arrays.
    ch.sel = std::make_unique<ControlArray<QPushButton>>(QString::fromUtf8(r.buttons));
    out.push_back(std::move(ch));
  }
  return out;
}

}  // namespace

// cmdAntSel binds to the kAnt chapter's array, so chapters must already be filled when it is
// initialised.
frmPrnSel::frmPrnSel(QWidget* owner)
    : QDialog(owner),
      chapters(CaseChapters()),
      cmdAntSel(*chapters[kAnt].sel),
      env_(ShellReportEnv()) {
  setObjectName("frmPrnSel");
  setModal(true);
  // These defaults are what SetDoc (stabilityRun, recalcCase) and cmdPrnStyle_Click (styleDialog)
  // call.
  stabilityRun = [](CDocument& d, std::string* whyNot) { return CalculateWithProgress(d, whyNot); };
  recalcCase = ReCalcCase;
  styleDialog = [](const std::string& dir, QWidget* o) { ShowPrintStyleForm(dir, o); };

  for (const ReportChapter& r : ReportChapters()) {
    if (r.cases) continue;
    auto* b = new QCheckBox(QString::fromUtf8(r.caption), this);
    b->setObjectName(QStringLiteral("chk") + QString::fromUtf8(r.control));
    // r.flag is a member pointer naming the field of selection_ that this box sets to 1 or 0.
    connect(b, &QCheckBox::toggled, this, [this, &r](bool on) {
      selection_.*r.flag = on ? 1 : 0;
      SetSelState();
    });
    boxes_.emplace_back(b, &r);
  }
  // The first non-case chapter's box; boxes_ must not be empty here.
  chkInpdata = boxes_.front().first;
  lblNoResults = new QLabel(this);
  lblNoResults->setObjectName("lblNoResults");
  lblNoResults->setWordWrap(true);
  lblNoResults->setVisible(false);
  // Each group box receives its index c, which its signal handlers use to find the chapter again.
  for (size_t c = 0; c < chapters.size(); ++c) BuildChapter(chapters[c], static_cast<int>(c));

  auto button = [this](const QString& text) { return new QPushButton(text, this); };
  cmdAllSel.Add(0, button(QStringLiteral("全て選択")));
  cmdAllSel.Add(1, button(QStringLiteral("全て解除")));
  for (const auto& [i, b] : cmdAllSel) {
    connect(b, &QPushButton::clicked, this, [this, i = i] { cmdAllSel_Click(i); });
  }
  cmdPrnStyle = button(QStringLiteral("印刷書式の確認･変更"));
  cmdPrnStyle->setObjectName("cmdPrnStyle");
  cmdOK = button(QStringLiteral("出力実行"));
  cmdOK->setObjectName("cmdOK");
  cmdOK->setDefault(true);
  cmdCancel = button(QStringLiteral("キャンセル"));
  cmdCancel->setObjectName("cmdCancel");
  connect(cmdPrnStyle, &QPushButton::clicked, this, [this] { cmdPrnStyle_Click(); });
  connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
  connect(cmdCancel, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });

  auto* grid = new QGridLayout;
  for (size_t c = 0; c < chapters.size(); ++c)
    grid->addWidget(chapters[c].fra, static_cast<int>(c / 2), static_cast<int>(c % 2));
  auto* lower = new QHBoxLayout;
  lower->addWidget(cmdAllSel[0]);
  lower->addWidget(cmdAllSel[1]);
  lower->addWidget(cmdPrnStyle);
  lower->addStretch(1);
  lower->addWidget(cmdOK);
  lower->addWidget(cmdCancel);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(lblNoResults);
  for (const auto& [b, r] : boxes_) layout->addWidget(b);
  layout->addLayout(grid, 1);
  layout->addLayout(lower);
  resize(620, 480);
  // Mode 1 is the starting mode; ShowReportDialog sets the requested mode after SetDoc.
  SetMode(1);
  SetSelState();
}

void frmPrnSel::BuildChapter(Chapter& ch, int c) {
  const QString stem = QString::fromUtf8(ch.row->control);
  ch.fra = new QGroupBox(this);
  ch.fra->setObjectName(QStringLiteral("fra") + stem);
  ch.chk = new QCheckBox(QString::fromUtf8(ch.row->caption), ch.fra);
  ch.chk->setObjectName(QStringLiteral("chk") + stem);
  ch.ls = new QListWidget(ch.fra);
  ch.ls->setObjectName(QStringLiteral("ls") + stem);
  ControlArray<QPushButton>& sel = *ch.sel;
  sel.Add(0, new QPushButton(QStringLiteral("全選択"), ch.fra));
  sel.Add(1, new QPushButton(QStringLiteral("全解除"), ch.fra));

  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(sel[0]);
  buttons->addWidget(sel[1]);
  auto* box = new QVBoxLayout(ch.fra);
  box->addWidget(ch.chk);
  box->addWidget(ch.ls, 1);
  box->addLayout(buttons);

  connect(ch.chk, &QCheckBox::toggled, this, [this, c](bool on) {
    selection_.*(chapters[static_cast<size_t>(c)].row->flag) = on ? 1 : 0;
    SetSelState();
  });
  connect(ch.ls, &QListWidget::itemChanged, this, [this, c](QListWidgetItem* item) {
    const Chapter& h = chapters[static_cast<size_t>(c)];
    (selection_.*(h.row->cases)).Set(h.ls->row(item), item->checkState() == Qt::Checked ? 1 : 0);
    SetSelState();
  });
  for (const auto& [i, b] : sel) {
    connect(b, &QPushButton::clicked, this, [this, c, i = i] { ChapterSel_Click(c, i); });
  }
}

void frmPrnSel::SetMode(int16_t n) {
  mode_ = n;
  // Modes 0 and 1 share one title and mode 2 gets the other; RunChosenReport refuses any other
  // mode.
  setWindowTitle(n == 0 || n == 1 ? QStringLiteral("出力選択") : QStringLiteral("Word出力選択"));
}

void frmPrnSel::FillCases(QListWidget* ls) {
  // Blocked so that filling does not fire itemChanged and write unticked cases into selection_.
  const QSignalBlocker quiet(ls);
  ls->clear();
  for (int32_t i = 0; i < doc_->nCase(); ++i) {
    const std::shared_ptr<CKajyuCase> k = doc_->pCase(i);
    // The case number counts from 1, followed by a dot and the name; case index 2 gives "3." plus
    // its name, and a missing case gives an empty name.
    const std::string text = FormatPattern(i + 1, "#0") + "." + (k ? k->CaseName : "");
    auto* item = new QListWidgetItem(QString::fromStdString(text), ls);
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
    item->setCheckState(Qt::Unchecked);
  }
}

void frmPrnSel::SetDoc(CDocument& doc) {
  doc_ = &doc;
  // The selection starts again for this document's case count.
  selection_.NewDocument(doc.nCase());
  // A dialog given a second document starts from unticked boxes as well.
  for (const auto& [b, r] : boxes_) {
    // Cleared quietly, so the handlers do not write into the selection that was just reset.
    const QSignalBlocker quiet(b);
    b->setChecked(false);
  }
  for (Chapter& ch : chapters) {
    const QSignalBlocker quiet(ch.chk);
    ch.chk->setChecked(false);
  }
  const ReportWriters& w = PrnWriters();
  stopped_ = false;
  // Stale results of a run that could not finish are never reported; results
  // of a whole run on the inputs as they are now need no second run.
  const std::vector<FixedSlipAngle> fixed = FixedSlipAngles(doc);
  std::string whyNot;
  // Stability results count only if bInpSt(4) is nonzero and, in addition, the results are
  // current, no stabilityRun is set, or the run succeeds; whyNot receives a failed run's reason.
  const bool stability =
      doc.bInpSt(4) != 0 && (ResultsCurrent(doc) || !stabilityRun || stabilityRun(doc, &whyNot));
  // The run searched every wedge again: what is printed is not what the
  // results screen showed for a fixed angle, unless the user goes on.
  if (stability && !fixed.empty() && FixedSlipAngles(doc).empty() &&
      Ask(SearchedAgainText(doc, fixed), MsgIcon::Question, MsgButtons::OkCancel) !=
          MsgAnswer::Ok) {
    // The fixed angles saved before the run are restored through recalcCase, and stopped_ tells
    // ShowReportDialog not to show the dialog.
    RestoreFixedSlipAngles(doc, fixed, recalcCase);
    stopped_ = true;
    return;
  }
  // The member results follow the stability results just computed, whether
  // or not the member-stress screen was visited since; they are checked
  // again for every report, as that screen checks them.
  const bool results = doc.bInpSt(5) != 0 || stability;
  if (results) RunMemberChecks(doc);
  // A chapter the program has no writer for cannot be chosen.
  std::vector<std::string> wanting;  // the chapters closed for want of results
  // A chapter that needs stability results after a failed run, but is available and has a writer,
  // is disabled and its caption is added to wanting for the notice.
  auto can = [&](const ReportChapter& r) {
    const bool computed = r.needs == ChapterNeeds::kNothing ||
                          (r.needs == ChapterNeeds::kStability ? stability : results);
    // A chapter that is unavailable or has no writer is disabled without any notice.
    const bool offered = ChapterAvailable(r, doc) && ChapterHasWriter(r, w);
    if (offered && !computed) wanting.emplace_back(r.caption);
    return computed && offered;
  };
  for (const auto& [b, r] : boxes_) b->setEnabled(can(*r));
  for (Chapter& ch : chapters) {
    const bool on = can(*ch.row);
    ch.fra->setEnabled(on);
    ch.chk->setEnabled(on);
    ch.ls->setEnabled(on);
    if (on) FillCases(ch.ls);
  }
  const std::string why = ChaptersWithoutResultsText(doc, wanting, whyNot);
  lblNoResults->setText(QString::fromStdString(why));
  lblNoResults->setVisible(!why.empty());
  SetSelState();
  // Everything that can be chosen starts ticked; disabled boxes and chapters stay unticked.
  cmdAllSel_Click(0);
}

void frmPrnSel::ChapterSel_Click(int chapter, int index) {
  QListWidget* ls = chapters[static_cast<size_t>(chapter)].ls;
  // The current row is kept so the list does not jump; each check change fires itemChanged, which
  // writes that case into selection_.
  const int current = ls->currentRow();
  for (int r = 0; r < ls->count(); ++r) {
    ls->item(r)->setCheckState(index == 0 ? Qt::Checked : Qt::Unchecked);
  }
  ls->setCurrentRow(current);
}

void frmPrnSel::cmdAllSel_Click(int index) {
  const bool on = index == 0;
  for (const auto& [b, r] : boxes_)
    if (b->isEnabled()) b->setChecked(on);
  for (size_t c = 0; c < chapters.size(); ++c) {
    Chapter& ch = chapters[c];
    if (!ch.chk->isEnabled()) continue;
    ch.chk->setChecked(on);
    // An enabled chapter's cases follow its box: all ticked or all cleared.
    ChapterSel_Click(static_cast<int>(c), index);
  }
}

void frmPrnSel::SetSelState() {
  const ReportSelection& s = selection_;
  for (Chapter& ch : chapters) {
    // The list and buttons follow the chapter's flag in selection_, so an unticked chapter has a
    // disabled list.
    const bool on = s.*(ch.row->flag) != 0;
    ch.ls->setEnabled(on);
    for (const auto& [i, b] : *ch.sel) b->setEnabled(on);
  }
  // OK is enabled only while at least one chapter is chosen.
  cmdOK->setEnabled(s.AnyChapter());
}

void frmPrnSel::cmdOK_Click() { accept(); }

void frmPrnSel::cmdCancel_Click() { reject(); }

void frmPrnSel::cmdPrnStyle_Click() {
  // env_ was taken from ShellReportEnv when the dialog was built.
  if (styleDialog) styleDialog(env_.styleDir, this);
}

bool RunChosenReport(const frmPrnSel& dialog) {
  const int16_t mode = dialog.Mode();
  // Nothing is printed unless OK was pressed, a document is set and the mode is 0 to 2.
  if (dialog.result() != QDialog::Accepted || !dialog.Doc() || mode < 0 || mode > 2) return false;
  return PrnOutExec(*dialog.Doc(), dialog.Selection(), mode, dialog.Env());
}

void ShowReportDialog(CDocument& doc, int16_t mode, QWidget* owner) {
  frmPrnSel dialog(owner);
  dialog.SetDoc(doc);
  // The user declined after the wedges were searched again, so the dialog is not shown.
  if (dialog.Stopped()) return;
  dialog.SetMode(mode);
  dialog.exec();
  // Prints the chosen chapters and cases only if the dialog ended with OK.
  RunChosenReport(dialog);
}

}  // namespace norva
