// The quantity table as a user works it: the calculated rows of every sample,
// added, edited and deleted rows, reopening and the options dialog, the CSV
// export (also into a place that cannot be written) and the preview; the
// export menu item of the main window.
#include "screens/results/frm_suryou.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QTimer>
#include <algorithm>
#include <string>
#include <vector>

#include "calc/member/suryou.h"
#include "document/document.h"
#include "document/document_file.h"
#include "report/report_test_support.h"
#include "screens/results/member_windows.h"
#include "shell/screen.h"
#include "shell/shell_test_support.h"
#include "text/cp932.h"
#include "text/report_source.h"

namespace norva {
namespace {

std::string Cell(SpreadGrid* g, int col, int row) { return g->Text(col, row).toStdString(); }

class FrmSuryouTest : public test::ShellFixture {
 protected:
  void SetUp() override {
    ShellFixture::SetUp();
    saved_ = Windows();
    doc_ = std::make_unique<CDocument>();
    ASSERT_TRUE(DataFileReadFrom(*doc_, test::ExampleFile("gravity.nrv")));
  }
  void TearDown() override {
    Windows() = saved_;
    ShellFixture::TearDown();
  }
  // A table opened on the document, exporting to `csv`.
  std::unique_ptr<frmSuryou> Open(const QString& csv = QString()) {
    auto t = std::make_unique<frmSuryou>(main_.get());
    t->chooseCsvFile = [csv](QWidget*, const QString&) { return csv; };
    t->SetDoc(doc_.get());
    return t;
  }
  // Types into a cell as the grid's editor would.
  static void Type(frmSuryou& t, int col, int row, const QString& text) {
    t.vasSuryou->SetText(col, row, text);
    emit t.vasSuryou->EditChange(col, row);
  }

  ShellWindows saved_;
  std::unique_ptr<CDocument> doc_;
};

// The grid of a freshly opened table is CalcSuryou's rows, remarks empty,
// quantities aligned right.
TEST_F(FrmSuryouTest, OpeningShowsTheCalculatedRowsOfEverySample) {
  for (const char* sample : {"block_masonry.nrv", "gravity.nrv", "leaning.nrv", "mixed.nrv"}) {
    SCOPED_TRACE(sample);
    ASSERT_TRUE(DataFileReadFrom(*doc_, test::ExampleFile(sample)));
    auto t = Open();
    const std::vector<SuryouRec> rows = CalcSuryou(*doc_);
    ASSERT_FALSE(rows.empty());
    ASSERT_EQ(t->vasSuryou->MaxRows(), static_cast<int>(rows.size()) + 1);
    EXPECT_EQ(Cell(t->vasSuryou, 1, 1), "項目");
    EXPECT_EQ(Cell(t->vasSuryou, 3, 1), "数量");
    for (int i = 0; i < static_cast<int>(rows.size()); ++i) {
      const SuryouRec& r = rows[static_cast<size_t>(i)];
      EXPECT_EQ(Cell(t->vasSuryou, 1, i + 2), r.Koumoku);
      EXPECT_EQ(Cell(t->vasSuryou, 2, i + 2), r.Tani);
      EXPECT_EQ(Cell(t->vasSuryou, 3, i + 2), r.Suryou);
      EXPECT_EQ(Cell(t->vasSuryou, 4, i + 2), "");
      EXPECT_TRUE(t->vasSuryou->item(i + 1, 2)->textAlignment() & Qt::AlignRight);
    }
  }
}

TEST_F(FrmSuryouTest, AddEditDeleteExportAndReopen) {
  const QString csv = Path("quantities.csv");
  auto t = Open(csv);
  const std::vector<SuryouRec> calculated = CalcSuryou(*doc_);
  const int calc = static_cast<int>(calculated.size());

  t->cmdAdd->click();
  t->cmdAdd->click();
  ASSERT_EQ(t->vasSuryou->MaxRows(), calc + 3);
  Type(*t, 1, calc + 2, "水抜きパイプ");
  Type(*t, 2, calc + 2, "本");
  Type(*t, 3, calc + 2, "4");
  Type(*t, 4, calc + 3, "別途\"協議\"");
  t->cmdExport->click();
  // The captions first; the calculated names ("型　枠") without their blanks.
  const std::string head = "\"項目\",\"単位\",\"数量\",\"備考\"\r\n";
  std::string expected = head;
  for (const SuryouRec& r : calculated) {
    QString name = QString::fromStdString(r.Koumoku);
    name.remove(QLatin1Char(' ')).remove(QChar(0x3000));
    expected += "\"" + name.toStdString() + "\",\"" + r.Tani + "\",\"" + r.Suryou + "\",\"\"\r\n";
  }
  expected += "\"水抜きパイプ\",\"本\",\"4\",\"\"\r\n";
  expected += "\"\",\"\",\"\",\"別途\"\"協議\"\"\"\r\n";
  EXPECT_EQ(test::ReadBytes(csv.toStdString()), Utf8ToCp932(expected));

  // Deleting the first data row moves every row up, in all four columns.
  t->vasSuryou->SetActiveCell(2, 2);
  t->cmdDel->click();
  ASSERT_EQ(t->vasSuryou->MaxRows(), calc + 2);
  EXPECT_EQ(Cell(t->vasSuryou, 1, 2), calculated[1].Koumoku);
  EXPECT_EQ(Cell(t->vasSuryou, 3, calc + 1), "4");
  EXPECT_EQ(Cell(t->vasSuryou, 4, calc + 2), "別途\"協議\"");
  t->cmdExport->click();
  const std::string after = Cp932ToUtf8(test::ReadBytes(csv.toStdString()));
  EXPECT_EQ(after, head + expected.substr(expected.find("\r\n", head.size()) + 2));

  // The caption row is never deleted.
  t->vasSuryou->SetActiveCell(1, 1);
  t->cmdDel->click();
  EXPECT_EQ(t->vasSuryou->MaxRows(), calc + 2);

  // A character the CSV cannot hold is refused; the cell shows the row again.
  Type(*t, 1, 2, QString::fromUtf8("型枠😀"));
  ASSERT_EQ(sink_.shown.size(), 1u);
  EXPECT_EQ(Cell(t->vasSuryou, 1, 2), calculated[1].Koumoku);
  t->cmdExport->click();
  EXPECT_EQ(Cp932ToUtf8(test::ReadBytes(csv.toStdString())), after);

  // Reopening recalculates: added rows and edits are gone.
  auto again = Open(csv);
  EXPECT_EQ(again->vasSuryou->MaxRows(), calc + 1);
  again->cmdExport->click();
  EXPECT_EQ(Cp932ToUtf8(test::ReadBytes(csv.toStdString())),
            expected.substr(0, expected.find("\"水抜きパイプ\"")));
  EXPECT_EQ(Cell(again->vasSuryou, 1, 2), calculated[0].Koumoku);
}

// Two documents open at once keep their own tables: opening, editing and
// recalculating the other document's quantities leave this table as it was.
TEST_F(FrmSuryouTest, TwoDocumentsKeepTheirOwnTables) {
  const QString csv = Path("gravity.csv");
  auto mine = Open(csv);
  mine->cmdAdd->click();
  Type(*mine, 1, mine->vasSuryou->MaxRows(), "水抜きパイプ");
  mine->cmdExport->click();
  const std::string before = Cp932ToUtf8(test::ReadBytes(csv.toStdString()));
  ASSERT_NE(before.find("\"水抜きパイプ\""), std::string::npos);

  CDocument other;
  ASSERT_TRUE(DataFileReadFrom(other, test::ExampleFile("block_masonry.nrv")));
  frmSuryou theirs(main_.get());
  theirs.SetDoc(&other);
  theirs.vasSuryou->SetActiveCell(2, 2);
  theirs.cmdDel->click();
  theirs.cmdAdd->click();
  CalcSuryou(other);  // as the other document's drawing sheet does

  mine->cmdExport->click();
  EXPECT_EQ(Cp932ToUtf8(test::ReadBytes(csv.toStdString())), before);
}

TEST_F(FrmSuryouTest, OptionsOpenWithoutSheetChoicesThenRecalculate) {
  std::vector<bool> choices;
  Windows().sheetOptions = [&](CDocument& doc, bool sheetChoices, QWidget*) -> int16_t {
    EXPECT_EQ(&doc, doc_.get());
    choices.push_back(sheetChoices);
    doc.KisoH2 = 0;  // no foundation layer any more
    return 0;        // cancelled: the changes made stay
  };
  const QString csv = Path("options.csv");
  auto t = Open(csv);
  const int calc = static_cast<int>(CalcSuryou(*doc_).size());
  t->cmdAdd->click();
  t->cmdOption->click();
  EXPECT_EQ(choices, std::vector<bool>{false});
  // The added row is gone, and so is "基 礎 材" (the captions stay).
  t->cmdExport->click();
  const std::string lines = test::ReadBytes(csv.toStdString());
  EXPECT_EQ(std::count(lines.begin(), lines.end(), '\n'), calc);
  EXPECT_EQ(t->vasSuryou->MaxRows(), calc);
}

TEST_F(FrmSuryouTest, ExportThatCannotBeWrittenLeavesNothingBehind) {
  // The chosen name is a folder: nothing can be written there.
  const QString folder = Path("out");
  ASSERT_TRUE(QDir().mkpath(folder + "/quantities.csv"));
  auto t = Open(folder + "/quantities.csv");
  t->cmdExport->click();
  ASSERT_EQ(sink_.shown.size(), 1u);
  EXPECT_NE(sink_.shown[0].find((folder + "/quantities.csv").toStdString()), std::string::npos);
  EXPECT_EQ(QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
            QStringList{"quantities.csv"});

  // A folder that does not exist.
  auto u = Open(Path("missing/quantities.csv"));
  u->cmdExport->click();
  ASSERT_EQ(sink_.shown.size(), 2u);
  EXPECT_FALSE(QFile::exists(Path("missing/quantities.csv")));

  // Cancelling the file dialog does nothing.
  auto v = Open();
  v->cmdExport->click();
  EXPECT_EQ(sink_.shown.size(), 2u);
}

// The save dialog the user meets offers the document's folder and name, as
// the drawing and the report are saved beside the document.
TEST_F(FrmSuryouTest, ExportOffersTheDocumentsFolderAndName) {
  auto doc = OpenCopy("gravity.nrv");  // in the test's own folder
  ASSERT_NE(doc, nullptr);
  frmSuryou t(main_.get());
  t.SetDoc(doc.get());
  QString folder, file;
  QTimer poll;
  QObject::connect(&poll, &QTimer::timeout, [&] {
    auto* dlg = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    if (dlg == nullptr) return;
    poll.stop();
    folder = dlg->directory().absolutePath();
    file = dlg->selectedFiles().value(0);
    dlg->reject();
  });
  poll.start(10);
  t.cmdExport->click();
  EXPECT_EQ(folder.toStdString(), QDir(dir_.path()).absolutePath().toStdString());
  EXPECT_EQ(file.toStdString(), QDir(dir_.path()).absoluteFilePath("gravity.csv").toStdString());
  EXPECT_TRUE(sink_.shown.empty());
}

TEST_F(FrmSuryouTest, PrintPreviewsTheTable) {
  test::TempFolder work("norva_suryou_dialog");
  test::RecordingRenderer renderer;
  auto t = Open();
  t->SetReportEnv({work.path(), work.path(), work.path(), &renderer});
  // The last report was another document's: a PDF or RTF of this table is
  // named after its own.
  ASSERT_TRUE(WriteReportSource(work.path(), {"/elsewhere/", "他の擁壁"}));
  doc_->FilePath = "/walls/";
  doc_->FileTitle = "擁壁A";
  t->cmdPrn->click();
  ASSERT_EQ(renderer.calls.size(), 1u);
  EXPECT_EQ(renderer.calls[0].mode, 1);
  EXPECT_NE(Cp932ToUtf8(renderer.calls[0].markup).find("数 量 表"), std::string::npos);
  EXPECT_EQ(test::ReadBytes(work.path() + "/suryou.prn"), renderer.calls[0].markup);
  const ReportSource source = ReadReportSource(work.path());
  EXPECT_EQ(source.folder, "/walls/");
  EXPECT_EQ(source.title, "擁壁A");
}

TEST_F(FrmSuryouTest, ExportMenuItemOpensTheTableAfterTheOptions) {
  RegisterMemberResultWindows();
  std::vector<std::string> order;
  Windows().sheetOptions = [&](CDocument&, bool sheetChoices, QWidget*) -> int16_t {
    order.push_back(sheetChoices ? "options+sheet" : "options");
    return static_cast<int16_t>(order.size() == 1 ? 1 : 0);
  };
  auto table = Windows().quantityTable;
  ASSERT_TRUE(table);
  Windows().quantityTable = [&](CDocument&, QWidget*) { order.push_back("table"); };
  OpenDocumentFile(test::ExampleFile("gravity.nrv"));
  EXPECT_TRUE(main_->mnuExport[0]->isEnabled());
  main_->mnuExport_Click(0);  // OK in the options
  main_->mnuExport_Click(0);  // cancelled
  EXPECT_EQ(order, (std::vector<std::string>{"options", "table", "options"}));
}

}  // namespace
}  // namespace norva
