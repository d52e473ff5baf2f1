// The help line of the input screens as a user meets it: a refused entry
// keeps the old value and the line says why, with the allowed range, still
// while the next box is in use; a disabled "次へ" comes with the name of the
// first box still empty, or of the value outside its range or beyond the wall.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QPushButton>
#include <QTabWidget>
#include <functional>
#include <memory>

#include "document/document.h"
#include "document/document_file.h"
#include "document/nulls.h"
#include "platform/controls/number_box.h"
#include "platform/controls/text_box.h"
#include "screens/register_windows.h"
#include "screens/user_input.h"
#include "shell/document_forms.h"
#include "shell/file_commands.h"
#include "shell/screen.h"
#include "shell/shell_test_support.h"

namespace norva {
namespace {

class HintLineTest : public test::ShellFixture {
 protected:
  void SetUp() override {
    ShellFixture::SetUp();
    saved_ = Windows();
    RegisterWindows();
  }
  void TearDown() override {
    ShellFixture::TearDown();
    Windows() = saved_;
  }
  QWidget* Screen(const CDocument& doc) const { return doc.DataForm->Widget(); }
  NumberBox* Box(const CDocument& doc, const char* name) const {
    return Screen(doc)->findChild<NumberBox*>(name);
  }
  QString Help(const CDocument& doc) const {
    auto* help = Screen(doc)->findChild<TextArea*>("imtHelp");
    return help ? help->toPlainText() : QString();
  }
  // The gravity sample on a screen; the named box of it, null when missing.
  NumberBox* OpenOn(int16_t screen, const char* box) {
    doc_ = OpenSample("gravity.nrv");
    if (!doc_) return nullptr;
    ShowForm(*doc_, screen);
    return Box(*doc_, box);
  }
  void CloseWithoutSaving() {
    sink_.answers = {MsgAnswer::No};
    CloseActiveDocument();
  }
  bool NextEnabled(const CDocument& doc) const {
    return Screen(doc)->findChild<QPushButton*>("cmdNext")->isEnabled();
  }

  ShellWindows saved_;
  std::shared_ptr<CDocument> doc_;
};

TEST_F(HintLineTest, RefusedEntryKeepsTheOldValueAndTheLineSaysWhy) {
  struct Row {
    const char* name;
    int16_t screen;
    const char* box;
    const char* typed;
    double (*value)(const CDocument&);
    const char* why;    // the reason and the range of the box
    const char* label;  // the box's name on the screen
  };
  const Row rows[] = {
      {.name = "minus sign in the wall height",
       .screen = 1,
       .box = "imnGrwSize[0]",
       .typed = "-5",
       .value = [](const CDocument& d) { return d.WallH; },
       .why = "負の値は入力できません（入力できる範囲: 0.001 ～ 99.999）",
       .label = "擁壁高さ Ｈ"},
      {.name = "999 in the wall height",
       .screen = 1,
       .box = "imnGrwSize[0]",
       .typed = "999",
       .value = [](const CDocument& d) { return d.WallH; },
       .why = "「999」は入力できる範囲の外です（入力できる範囲: 0.001 ～ 99.999）",
       .label = "擁壁高さ Ｈ"},
      {.name = "999 in the friction angle",
       .screen = 0,
       .box = "imnFai",
       .typed = "999",
       .value = [](const CDocument& d) { return d.Fai; },
       .why = "「999」は入力できる範囲の外です（入力できる範囲: 0 ～ 89.999）",
       .label = "内部摩擦角 φ"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    NumberBox* box = OpenOn(r.screen, r.box);
    ASSERT_NE(box, nullptr);
    const auto doc = doc_;
    const double before = r.value(*doc);
    const QString shown = box->text();
    ASSERT_FALSE(shown.isEmpty());

    test::Enter(box, QString::fromLatin1(r.typed));
    EXPECT_EQ(r.value(*doc), before);
    EXPECT_EQ(box->text(), shown);
    EXPECT_TRUE(Help(*doc).contains(QString::fromUtf8(r.why))) << Help(*doc).toStdString();
    EXPECT_TRUE(Help(*doc).startsWith(QString::fromUtf8(r.label))) << Help(*doc).toStdString();

    // The next box's hint comes below the notice; the box after that clears it.
    std::vector<NumberBox*> others;
    for (NumberBox* b : Screen(*doc)->findChildren<NumberBox*>())
      if (b != box && b->isEnabled() && !b->Tag().isEmpty()) others.push_back(b);
    ASSERT_GE(others.size(), 2u);
    test::FocusIn(others[0]);
    EXPECT_TRUE(Help(*doc).contains(QString::fromUtf8(r.why)));
    EXPECT_TRUE(Help(*doc).endsWith(others[0]->Tag()));
    test::FocusOut(others[0]);
    test::FocusIn(others[1]);
    EXPECT_EQ(Help(*doc), others[1]->Tag());
    test::FocusOut(others[1]);

    CloseWithoutSaving();
  }
}

TEST_F(HintLineTest, DisabledNextNamesTheFirstEmptyBox) {
  struct Row {
    const char* name;
    int16_t screen;
    const char* box;
    const char* said;
  };
  const Row rows[] = {
      {"wall height", 1, "imnGrwSize[0]", "「擁壁高さ Ｈ」が未入力のため、次の画面へ進めません。"},
      {"friction angle", 0, "imnFai", "「内部摩擦角 φ」が未入力のため、次の画面へ進めません。"},
      // A row that names only its state takes the name of the row above.
      {"seismic wall friction", 0, "imnDelt[1]",
       "「壁面摩擦角 δ 地震時」が未入力のため、次の画面へ進めません。"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    NumberBox* box = OpenOn(r.screen, r.box);
    ASSERT_NE(box, nullptr);
    const auto doc = doc_;
    const QString shown = box->text();
    ASSERT_TRUE(NextEnabled(*doc));

    test::Enter(box, QString());
    ASSERT_FALSE(NextEnabled(*doc));
    EXPECT_EQ(Help(*doc), QString::fromUtf8(r.said));

    test::Enter(box, shown);
    ASSERT_TRUE(NextEnabled(*doc));
    EXPECT_EQ(Help(*doc), QString::fromUtf8("ここに説明が表示されます。"));

    CloseWithoutSaving();
  }
}

// Ticking 地震時を考慮する on screen 0 asks for the seismic front soil, on a
// tab page of screen 1 not on show: the help line names the box and its tab.
TEST_F(HintLineTest, DisabledNextNamesTheTabOfAnEmptyBoxOutOfView) {
  doc_ = OpenSample("gravity.nrv");
  ASSERT_NE(doc_, nullptr);
  const auto doc = doc_;
  // A design without the seismic case: its seismic front soil never entered.
  doc->bQuake = 0;
  doc->SetSoilFH(1, kNullDouble);
  ShowForm(*doc, 0);
  doc->DataForm->DataSet();
  auto* quake = Screen(*doc)->findChild<QCheckBox*>("chkKh");
  ASSERT_NE(quake, nullptr);
  quake->click();
  ASSERT_NE(doc->bQuake, 0);
  ASSERT_TRUE(NextEnabled(*doc));
  Screen(*doc)->findChild<QPushButton*>("cmdNext")->click();
  ASSERT_EQ(doc->DataForm->No(), 1);

  auto* tabs = Screen(*doc)->findChild<QTabWidget*>("vstKutai");
  ASSERT_NE(tabs, nullptr);
  ASSERT_EQ(tabs->currentIndex(), 0);  // 躯体
  EXPECT_FALSE(NextEnabled(*doc));
  EXPECT_EQ(Help(*doc),
            QString::fromUtf8(
                "「土砂」タブの「前載土砂高 地震時」が未入力のため、次の画面へ進めません。"));

  // On its page the box is named alone; entered, the screen is complete.
  tabs->setCurrentIndex(1);
  NumberBox* soil = Box(*doc, "imnSOILFH[1]");
  ASSERT_NE(soil, nullptr);
  ASSERT_TRUE(soil->isVisibleTo(Screen(*doc)));
  test::Enter(soil, QStringLiteral("0.5"));
  test::Enter(soil, QString());
  EXPECT_EQ(Help(*doc),
            QString::fromUtf8("「前載土砂高 地震時」が未入力のため、次の画面へ進めません。"));
  test::Enter(soil, QStringLiteral("0.5"));
  EXPECT_TRUE(NextEnabled(*doc));
  EXPECT_DOUBLE_EQ(doc->SoilFH(1), 0.5);
  EXPECT_EQ(Help(*doc), QString::fromUtf8("ここに説明が表示されます。"));
  CloseWithoutSaving();
}

// A value outside its box (from a file) or beyond the wall keeps "次へ"
// disabled, and the help line names the field, its tab and its range or the
// height it must not pass, until the value is mended.
TEST_F(HintLineTest, DisabledNextNamesAValueOutOfRangeOrBeyondTheWall) {
  struct Row {
    const char* name;
    int16_t screen;
    std::function<void(CDocument&)> fromFile;  // what a damaged file held
    const char* box;                           // typed into, "" none
    const char* typed;
    const char* said;
    const char* mended;  // typed into the box to mend it
  };
  const Row rows[] = {
      {.name = "wall height -1 from a file",
       .screen = 1,
       .fromFile = [](CDocument& d) { d.WallH = -1; },
       .box = "",
       .typed = "",
       .said = "「形状寸法」の画面「躯体」タブの「擁壁高さ Ｈ」（-1.000）は 0.001～99.999 "
               "の範囲で入力してください。",
       .mended = "3"},
      {.name = "friction angle -90 from a file",
       .screen = 0,
       .fromFile = [](CDocument& d) { d.Fai = -90; },
       .box = "",
       .typed = "",
       .said = "「基本条件」の画面「地盤定数」欄の「内部摩擦角 φ」（-90.00）は 0.00～89.999 "
               "の範囲で入力してください。",
       .mended = "30"},
      // The gravity sample is 3.000 m high.
      {.name = "drop below the base typed",
       .screen = 1,
       .fromFile = [](CDocument&) {},
       .box = "imnHD",
       .typed = "3.6",
       .said = "「形状寸法」の画面「土砂」タブの「天端からの落差 ＨD」（3.600 m）が擁壁背面の高さ "
               "3.000 m を超えています。3.000 m 以下にしてください。",
       .mended = "0.5"},
      {.name = "front soil above the crest typed",
       .screen = 1,
       .fromFile = [](CDocument&) {},
       .box = "imnSOILFH[0]",
       .typed = "6",
       .said = "「形状寸法」の画面「土砂」タブの「前載土砂高 常時」"
               "（6.000 m）が擁壁天端の高さ（底面から） "
               "3.000 m を超えています。3.000 m 以下にしてください。",
       .mended = "0.5"},
  };
  const char* boxes[] = {"imnGrwSize[0]", "imnFai", "imnHD", "imnSOILFH[0]"};
  int k = 0;
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    const char* box = boxes[k++];
    // The sample as a damaged file would hold it, opened as the user opens it.
    CDocument damaged;
    damaged.FileName = test::ExampleFile("gravity.nrv");
    ASSERT_TRUE(DataFileRead(damaged));
    r.fromFile(damaged);
    const std::string path = Path("damaged.nrv").toStdString();
    ASSERT_TRUE(DataFileWrite(damaged, path));
    sink_.shown.clear();
    OpenDocumentFile(path);
    QApplication::processEvents();
    doc_ = ActiveDocument();
    ASSERT_NE(doc_, nullptr);
    const auto doc = doc_;
    if (*r.box == '\0') {
      // The user was told at once.
      ASSERT_EQ(sink_.shown.size(), 1u);
      EXPECT_NE(sink_.shown[0].find(r.said), std::string::npos) << sink_.shown[0];
    }
    ShowForm(*doc, r.screen);
    NumberBox* b = Box(*doc, box);
    ASSERT_NE(b, nullptr);
    if (*r.box != '\0') {
      ASSERT_TRUE(NextEnabled(*doc));
      test::Enter(b, QString::fromLatin1(r.typed));
    } else {
      EXPECT_TRUE(b->IsBlank());  // the box cannot show what the file held
    }
    EXPECT_FALSE(NextEnabled(*doc));
    EXPECT_EQ(Help(*doc), QString::fromUtf8(r.said));

    test::Enter(b, QString::fromLatin1(r.mended));
    EXPECT_TRUE(NextEnabled(*doc));
    EXPECT_EQ(Help(*doc), QString::fromUtf8("ここに説明が表示されます。"));
    CloseWithoutSaving();
  }
}

}  // namespace
}  // namespace norva
