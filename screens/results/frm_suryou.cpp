/*
 * Shows the member quantity table as an editable grid in a dialog, with buttons to add and delete
 * rows, export CSV, print and change sheet options. SetDoc computes the records with CalcSuryou
 * into rows_, the model every button and edit works on: grid row r holds rows_[r - 2], and row 1
 * holds the captions. Edited cells must encode as CP932 before SetQuantityField stores them.
 * Export writes QuantityCsvBytes of rows_ through a QSaveFile, and printing previews the same
 * records.
 */
#include "screens/results/frm_suryou.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QSaveFile>
#include <QVBoxLayout>

#include "calc/member/suryou.h"
#include "document/document.h"
#include "document/paths.h"
#include "document/services.h"
#include "platform/controls/colors.h"
#include "screens/rules/results/member_quantity.h"
#include "shell/document_forms.h"
#include "shell/file_commands.h"
#include "shell/report_renderer.h"
#include "shell/screen.h"
#include "text/cp932.h"
#include "text/report_source.h"

namespace norva {
namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

// Fields 0 to 3 are Koumoku, Tani, Suryou and Bikou in that order, matching grid columns 1 to 4
// with field = column − 1.
std::string Field(const SuryouRec& r, int field) {
  const std::string* const fields[] = {&r.Koumoku, &r.Tani, &r.Suryou, &r.Bikou};
  return *fields[field];
}

void Tell(const std::string& text) {
  MessageSink().Show(kProgramTitle, text, MsgIcon::Warning, MsgButtons::Ok);
}

// Asks for a save path, adding .csv when the name has no suffix; a cancelled dialog returns an
// empty string. A non-empty start sets both the folder and the proposed name.
QString AskCsvFile(QWidget* owner, const QString& start) {
  QFileDialog dlg(owner);
  dlg.setAcceptMode(QFileDialog::AcceptSave);
  dlg.setFileMode(QFileDialog::AnyFile);
  dlg.setNameFilters(
      {QStringLiteral("CSVファイル (*.csv)"), QStringLiteral("すべてのファイル (*.*)")});
  dlg.setDefaultSuffix(QStringLiteral("csv"));
  if (!start.isEmpty()) {
    dlg.setDirectory(QFileInfo(start).absolutePath());
    dlg.selectFile(QFileInfo(start).fileName());
  }
  if (dlg.exec() != QDialog::Accepted || dlg.selectedFiles().isEmpty()) return {};
  return dlg.selectedFiles().front();
}

// Beside the document under its name, where the drawing and the report go:
// its own folder, or for a document never saved the folder Save As offers.
QString CsvStartPath(const CDocument& doc) {
  // completeBaseName drops only the last suffix, so a start path dir/a.b.x becomes dir/a.b.csv.
  const QFileInfo own(QString::fromStdString(SaveAsStartPath(doc)));
  return own.dir().filePath(own.completeBaseName() + QStringLiteral(".csv"));
}

}  // namespace

frmSuryou::frmSuryou(QWidget* owner) : QDialog(owner) {
  setObjectName(QStringLiteral("frmSuryou"));
  setWindowTitle(QStringLiteral("数量表"));
  env_ = ShellReportEnv();
  // The chooser is a member so that it can be replaced; AskCsvFile is the default.
  chooseCsvFile = AskCsvFile;

  vasSuryou = new SpreadGrid(this);
  vasSuryou->setObjectName(QStringLiteral("vasSuryou"));
  vasSuryou->SetMaxCols(4);
  vasSuryou->SetMaxRows(1);
  vasSuryou->horizontalHeader()->hide();
  vasSuryou->verticalHeader()->hide();
  const int ch = QFontMetrics(vasSuryou->font()).horizontalAdvance(QLatin1Char('0'));
  int col = 1, total = 0;
  for (double w : {11.62, 4.25, 8.0, 13.5}) {
    // Widths are in '0' characters, scaled by 1.4 and padded by 8 px; with a 7 px '0', width 11.62
    // gives int(113.876)+8 = 121 px.
    const int px = static_cast<int>(w * ch * 1.4) + 8;
    vasSuryou->SetColWidthPixels(col++, px);
    total += px;
  }
  vasSuryou->setMinimumWidth(total + 24);
  const char* captions[] = {"項目", "単位", "数量", "備考"};
  for (int c = 1; c <= 4; ++c) {
    vasSuryou->SetText(c, 1, QString::fromUtf8(captions[c - 1]));
    vasSuryou->SetCellType(c, 1, SpreadGrid::kStaticText);
    vasSuryou->item(0, c - 1)->setTextAlignment(Qt::AlignCenter);
  }
  SetSpreadColors(vasSuryou);

  auto button = [this](const char* name, const char* text) {
    auto* b = new QPushButton(QString::fromUtf8(text), this);
    b->setObjectName(QString::fromLatin1(name));
    // With autoDefault off, pressing Enter while editing the grid does not click a button.
    b->setAutoDefault(false);
    return b;
  };
  cmdAdd = button("cmdAdd", "項目追加");
  cmdDel = button("cmdDel", "項目削除");
  cmdExport = button("cmdExport", "ｴｸｽﾎﾟｰﾄ");
  cmdPrn = button("cmdPrn", "印刷");
  cmdOption = button("cmdOption", "設定");
  cmdClose = button("cmdClose", "閉じる");
  auto* side = new QVBoxLayout;
  for (QPushButton* b : {cmdAdd, cmdDel, cmdExport, cmdPrn, cmdOption}) side->addWidget(b);
  side->addStretch(1);
  side->addWidget(cmdClose);
  auto* h = new QHBoxLayout(this);
  h->addWidget(vasSuryou, 1);
  h->addLayout(side);
  resize(total + 180, 420);

  // Every button except Close runs its handler through GuardedCall; Close accepts the dialog.
  auto click = [this](QPushButton* b, void (frmSuryou::*handler)()) {
    connect(b, &QPushButton::clicked, this,
            [this, handler] { GuardedCall([&] { (this->*handler)(); }); });
  };
  click(cmdAdd, &frmSuryou::cmdAdd_Click);
  click(cmdDel, &frmSuryou::cmdDel_Click);
  click(cmdExport, &frmSuryou::cmdExport_Click);
  click(cmdPrn, &frmSuryou::cmdPrn_Click);
  click(cmdOption, &frmSuryou::cmdOption_Click);
  connect(cmdClose, &QPushButton::clicked, this, &QDialog::accept);
  connect(vasSuryou, &SpreadGrid::EditChange, this,
          [this](int c, int r) { GuardedCall([&] { vasSuryou_EditChange(c, r); }); });
}

void frmSuryou::SetDoc(CDocument* doc) {
  doc_ = doc;
  ShowSuryou();
}

// Makes the four cells of row `row` editable, aligned left, centre, right and left. For an added
// row the cells are blanked first.
void frmSuryou::SetRowCells(int row, bool added) {
  static constexpr Qt::Alignment kAlign[] = {Qt::AlignLeft, Qt::AlignHCenter, Qt::AlignRight,
                                             Qt::AlignLeft};
  for (int c = 1; c <= 4; ++c) {
    if (added) vasSuryou->SetText(c, row, QString());
    vasSuryou->SetCellType(c, row, SpreadGrid::kEdit);
    vasSuryou->item(row - 1, c - 1)->setTextAlignment(kAlign[c - 1] | Qt::AlignVCenter);
  }
}

void frmSuryou::ShowSuryou() {
  if (doc_ == nullptr) return;
  // rows_ is replaced by a fresh calculation, so edits held there are dropped. The grid gets one
  // row per record plus the caption row.
  rows_ = CalcSuryou(*doc_);
  vasSuryou->SetMaxRows(static_cast<int>(rows_.size()) + 1);
  for (size_t i = 0; i < rows_.size(); ++i) {
    const int r = static_cast<int>(i) + 2;
    for (int c = 1; c <= 4; ++c) vasSuryou->SetText(c, r, Q(Field(rows_[i], c - 1)));
    SetRowCells(r, false);
  }
}

void frmSuryou::cmdAdd_Click() {
  // AddQuantityRow may refuse; otherwise the grid grows by one blank editable row at the bottom.
  if (!AddQuantityRow(rows_)) return;
  const int r = vasSuryou->MaxRows() + 1;
  vasSuryou->SetMaxRows(r);
  SetRowCells(r, true);
}

void frmSuryou::cmdDel_Click() {
  const int r = vasSuryou->ActiveRow();
  // Row 1 is the caption row and cannot be deleted; grid row r is record r - 2 and Qt row r - 1.
  if (r <= 1 || r > vasSuryou->MaxRows()) return;
  if (!DeleteQuantityRow(rows_, r - 2)) return;
  vasSuryou->removeRow(r - 1);
}

void frmSuryou::vasSuryou_EditChange(int col, int row) {
  // The caption row and any column outside 1 to 4 are ignored.
  if (row < 2 || col < 1 || col > 4) return;
  const std::string text = vasSuryou->Text(col, row).toStdString();
  if (!CanEncodeCp932(text)) {
    // The files are CP932: a character they cannot hold would be lost.
    Tell("保存できない文字が含まれています。");
    // The cell gets back the record's stored text; a row with no record keeps what was typed.
    if (row - 2 < static_cast<int>(rows_.size()))
      vasSuryou->SetText(col, row, Q(Field(rows_[static_cast<size_t>(row - 2)], col - 1)));
    return;
  }
  SetQuantityField(rows_, row - 2, col - 1, text);
}

void frmSuryou::cmdExport_Click() {
  // With no document the dialog proposes no path; an empty choice, or no chooser at all, ends the
  // export here.
  const QString start = doc_ != nullptr ? CsvStartPath(*doc_) : QString();
  const QString path = chooseCsvFile ? chooseCsvFile(this, start) : QString();
  if (path.isEmpty()) return;
  const std::string bytes = QuantityCsvBytes(rows_);
  const QFileInfo info(path);
  const std::string name = path.toStdString();
  // A read-only file is not replaced behind its owner's back.
  if (info.exists() && !info.isWritable()) {
    Tell("CSVファイルに書き込めません。\n" + name);
    return;
  }
  // Written beside the target and renamed over it only when complete.
  QSaveFile file(path);
  // The open, a full-length write and the commit must all succeed; a short write counts as a
  // failure.
  const bool ok = file.open(QIODevice::WriteOnly) &&
                  file.write(bytes.data(), static_cast<qint64>(bytes.size())) ==
                      static_cast<qint64>(bytes.size()) &&
                  file.commit();
  if (!ok) {
    file.cancelWriting();
    Tell("CSVファイルに書き込めません。\n" + name);
  }
}

void frmSuryou::cmdPrn_Click() {
  // The renderer names a PDF or RTF of the table after its document, not
  // after the last report's.
  if (doc_ != nullptr)
    WriteReportSource(env_.workDir, {TrimNulls(doc_->FilePath), TrimNulls(doc_->FileTitle)});
  PreviewQuantityTable(env_, rows_);
}

void frmSuryou::cmdOption_Click() {
  if (doc_ == nullptr) return;
  // Whatever button closed it, its changes are in the document already.
  if (Windows().sheetOptions) Windows().sheetOptions(*doc_, false, this);
  ShowSuryou();
}

}  // namespace norva
