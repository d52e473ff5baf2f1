// The help line of the input screens as a user meets it: a refused entry
// keeps the old value and the line says why, with the allowed range, still
// while the next box is in use; a disabled "次へ" comes with the name of the
// first box still empty, or of the value outside its range or beyond the wall.
#include "shell/hint_line.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QTabWidget>
#include <cmath>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "calc/reference_wall.h"
#include "document/data_state.h"
#include "document/document.h"
#include "document/document_file.h"
#include "document/input_ranges.h"
#include "document/nulls.h"
#include "document/outline.h"
#include "platform/controls/number_box.h"
#include "platform/controls/text_box.h"
#include "report/conditions/prn_jyouken.h"
#include "report/driver/prn_file.h"
#include "report/report_test_support.h"
#include "screens/register_windows.h"
#include "screens/section/frm_kutai.h"
#include "screens/user_input.h"
#include "shell/document_forms.h"
#include "shell/file_commands.h"
#include "shell/main_window.h"
#include "shell/screen.h"
#include "shell/shell_test_support.h"
#include "text/cp932.h"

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
  // The main window shown and active, so that a box takes the real focus.
  bool Activate() {
    main_->show();
    main_->activateWindow();
    QApplication::processEvents();
    return main_->isActiveWindow();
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
       .why = "負の値は入力できません（入力できる範囲: 0.001 ～ 99.999 m）",
       .label = "擁壁高さ Ｈ"},
      {.name = "999 in the wall height",
       .screen = 1,
       .box = "imnGrwSize[0]",
       .typed = "999",
       .value = [](const CDocument& d) { return d.WallH; },
       .why = "「999」は入力できる範囲の外です（入力できる範囲: 0.001 ～ 99.999 m）",
       .label = "擁壁高さ Ｈ"},
      {.name = "999 in the friction angle",
       .screen = 0,
       .box = "imnFai",
       .typed = "999",
       .value = [](const CDocument& d) { return d.Fai; },
       .why = "「999」は入力できる範囲の外です（入力できる範囲: 0 ～ 89.999°）",
       .label = "内部摩擦角 φ"},
      // Its label's subscript is part of the name.
      {.name = "999 in the base friction angle",
       .screen = 2,
       .box = "imnFaib",
       .typed = "999",
       .value = [](const CDocument& d) { return d.Faib; },
       .why = "「999」は入力できる範囲の外です（入力できる範囲: 0 ～ 89.99°）",
       .label = "摩擦角 φB:"},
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

// An entry refused on Enter keeps the box in use: below the reason, with the
// range in the box's unit, the line keeps the box's own hint, not the resting
// text; the box entered next takes the line below the reason, the one after
// that alone.
TEST_F(HintLineTest, RefusedOnEnterTheLineKeepsTheBoxsOwnHint) {
  struct Row {
    const char* name;
    int16_t screen;
    int tab;  // of the section screen
    const char* box;
    const char* typed;
    const char* said;
    const char* hint;
  };
  const Row rows[] = {
      {"design strength", 0, 0, "imnSgmck", "0",
       "設計基準強度 σck: 「0」は入力できる範囲の外です（入力できる範囲: 0.01 ～ 999.99 "
       "N/mm2）。元の値に戻しました。",
       "無筋コンクリートの設計基準強度を入力します。"},
      {"drop from the crest", 1, 1, "imnHD", "14.007",
       "天端からの落差 ＨD: 「14.007」は入力できる範囲の外です（入力できる範囲: 0 ～ 9.999 "
       "m）。元の値に戻しました。",
       "擁壁天端から裏込め土基点までの高さを入力します。"},
      {"unit weight", 0, 0, "imnUnitW[0]", "100",
       "湿潤重量: 「100」は入力できる範囲の外です（入力できる範囲: 0.01 ～ 99.99 "
       "kN/m3）。元の値に戻しました。",
       "裏込め土の湿潤重量を入力します。"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    doc_ = OpenSample("gravity.nrv");
    ASSERT_NE(doc_, nullptr);
    const auto doc = doc_;
    ShowForm(*doc, r.screen);
    if (auto* s = dynamic_cast<frmKutai*>(doc->DataForm)) s->vstKutai->SetCurrentTab(r.tab);
    ASSERT_TRUE(Activate());
    NumberBox* box = Box(*doc, r.box);
    ASSERT_NE(box, nullptr);
    ASSERT_TRUE(box->isEnabled());
    box->setFocus(Qt::MouseFocusReason);
    ASSERT_TRUE(box->hasFocus());
    ASSERT_EQ(Help(*doc), box->Tag());
    ASSERT_FALSE(box->Tag().isEmpty());
    const QString shown = box->text();

    test::Retype(box, QString::fromLatin1(r.typed));
    test::Key(box, Qt::Key_Return);
    ASSERT_TRUE(box->hasFocus());
    EXPECT_EQ(box->text(), shown);
    const QStringList lines = Help(*doc).split(QLatin1Char('\n'));
    ASSERT_EQ(lines.size(), 2) << Help(*doc).toStdString();
    EXPECT_EQ(lines[0].toStdString(), r.said);
    EXPECT_EQ(lines[1].toStdString(), r.hint);

    // On to another box: the reason stays above its hint, then goes.
    std::vector<NumberBox*> others;
    for (NumberBox* b : Screen(*doc)->findChildren<NumberBox*>())
      if (b != box && b->isVisible() && b->isEnabled() && !b->Tag().isEmpty()) others.push_back(b);
    ASSERT_GE(others.size(), 2u);
    others[0]->setFocus(Qt::MouseFocusReason);
    EXPECT_EQ(Help(*doc), lines[0] + QLatin1Char('\n') + others[0]->Tag());
    others[1]->setFocus(Qt::MouseFocusReason);
    EXPECT_EQ(Help(*doc), others[1]->Tag());
    CloseWithoutSaving();
  }
}

// The unit a refusal gives a range in, typed or read from a file, is the one
// the screen shows beside the box ("(度)" written as a message writes
// degrees), on every input screen of every wall type: no value without its
// unit, no unit the screen does not show.
TEST_F(HintLineTest, EveryRangeIsSaidInTheUnitItsScreenShows) {
  std::set<const InputRange*> seen;
  for (const char* sample : {"block_masonry.nrv", "gravity.nrv", "leaning.nrv", "mixed.nrv"}) {
    doc_ = OpenSample(sample);
    ASSERT_NE(doc_, nullptr);
    for (int16_t screen = 0; screen <= 3; ++screen) {
      ShowForm(*doc_, screen);
      for (NumberBox* box : Screen(*doc_)->findChildren<NumberBox*>()) {
        const QString name = box->objectName();
        const auto open = name.indexOf(QLatin1Char('['));
        const InputRange* row = InputRangeOf(name.left(open).toStdString(),
                                             open < 0 ? -1 : name.mid(open + 1).chopped(1).toInt());
        if (!row || row->screen != screen) continue;
        SCOPED_TRACE(std::string(sample) + " " + name.toStdString());
        seen.insert(row);
        // The label in the column after the box's, in its row.
        QString label;
        for (QGridLayout* grid : box->parentWidget()->findChildren<QGridLayout*>()) {
          const int at = grid->indexOf(box);
          if (at < 0) continue;
          int r = 0, c = 0, rows = 0, cols = 0;
          grid->getItemPosition(at, &r, &c, &rows, &cols);
          QLayoutItem* next = grid->itemAtPosition(r, c + cols);
          if (auto* l = next ? qobject_cast<QLabel*>(next->widget()) : nullptr) label = l->text();
        }
        if (label.startsWith(QLatin1Char('(')) && label.endsWith(QLatin1Char(')')))
          label = label.mid(1, label.size() - 2);
        else
          label.clear();  // no unit beside the box: a ratio
        if (label == QStringLiteral("度")) label = QStringLiteral("°");
        EXPECT_EQ(label.toStdString(), row->unit);
        EXPECT_EQ(box->Unit().toStdString(), WithUnit("", row->unit));
        EXPECT_TRUE(box->RangeText().endsWith(box->Unit()));
      }
    }
    CloseWithoutSaving();
  }
  EXPECT_EQ(seen.size(), InputRanges().size());  // every row met on a screen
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
      {"design strength", 0, "imnSgmck",
       "「設計基準強度 σck」が未入力のため、次の画面へ進めません。"},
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
                "「土砂」タブの「前面土砂高 地震時」が未入力のため、次の画面へ進めません。"));

  // On its page the box is named alone; entered, the screen is complete.
  tabs->setCurrentIndex(1);
  NumberBox* soil = Box(*doc, "imnSOILFH[1]");
  ASSERT_NE(soil, nullptr);
  ASSERT_TRUE(soil->isVisibleTo(Screen(*doc)));
  test::Enter(soil, QStringLiteral("0.5"));
  test::Enter(soil, QString());
  EXPECT_EQ(Help(*doc),
            QString::fromUtf8("「前面土砂高 地震時」が未入力のため、次の画面へ進めません。"));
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
       .said = "「形状寸法」の画面「躯体」タブの「擁壁高さ Ｈ」（-1.000 m）は 0.001～99.999 m "
               "の範囲で入力してください。",
       .mended = "3"},
      {.name = "friction angle -90 from a file",
       .screen = 0,
       .fromFile = [](CDocument& d) { d.Fai = -90; },
       .box = "",
       .typed = "",
       .said = "「基本条件」の画面「地盤定数」欄の「内部摩擦角 φ」（-90.00°）は 0.00～89.999° "
               "の範囲で入力してください。",
       .mended = "30"},
      // The gravity sample is 3.000 m high; the ground behind it may drop to
      // its front soil, 0.500 m: 3.000 - 0.500 = 2.500.
      {.name = "drop below the base typed",
       .screen = 1,
       .fromFile = [](CDocument&) {},
       .box = "imnHD",
       .typed = "3.6",
       .said = "「形状寸法」の画面「土砂」タブの「天端からの落差 ＨD」（3.600 m）が擁壁背面の高さ "
               "3.000 m を超えています。2.500 m 以下にしてください。",
       .mended = "0.5"},
      {.name = "front soil above the crest typed",
       .screen = 1,
       .fromFile = [](CDocument&) {},
       .box = "imnSOILFH[0]",
       .typed = "6",
       .said = "「形状寸法」の画面「土砂」タブの「前面土砂高 常時」"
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

// A refused wall opened on the section screen, its refusals followed as a
// user follows them: each value a message offers, typed into its box, ends
// that message (its rule no longer told), and the values typed in turn
// enable "次へ". The front water of offer_front_water_above_value.nrv is
// typed first, the value offered for it, 3.033 m, standing within the ground
// behind the wall as it is (tests/document/input_limits_test.cpp works out
// the values).
TEST_F(HintLineTest, EachValueOfferedTypedIntoItsBoxEndsItsMessage) {
  struct Row {
    const char* file;
    std::vector<std::pair<const char*, double>> typed;  // box row, value offered
  };
  const Row rows[] = {
      {"offer_creeps_negative_base.nrv", {{"imnMtwSize[6]", 1.340}}},
      {"block_back_face_coulomb_no_value.nrv", {{"imnFoundSize[3]", 0.640}}},
      {"offer_front_water_above_value.nrv",
       {{"imnWatf[0]", 3.033}, {"imnWatf[1]", 3.033}, {"imnCongouSize[5]", 0.900}}},
  };
  // A message's rule: its first sentence without its numbers.
  auto rule = [](const std::string& text) {
    std::string first = text.substr(0, text.find("。"));
    std::erase_if(first, [](char c) { return (c >= '0' && c <= '9') || c == '.' || c == '-'; });
    return first;
  };
  auto nameOf = [](const InputRange& x) {
    return std::string(x.box) + (x.index < 0 ? "" : "[" + std::to_string(x.index) + "]");
  };
  auto rules = [&](const CDocument& d) {
    std::set<std::string> out;
    for (const InputProblem& p : InputProblems(d, 1)) out.insert(rule(p.text));
    return out;
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.file);
    sink_.shown.clear();
    doc_ = OpenInput(r.file);
    ASSERT_NE(doc_, nullptr);
    const auto doc = doc_;
    ShowForm(*doc, 1);
    auto* s = dynamic_cast<frmKutai*>(doc->DataForm);
    ASSERT_NE(s, nullptr);
    EXPECT_FALSE(NextEnabled(*doc));
    for (const auto& [name, value] : r.typed) {
      SCOPED_TRACE(name);
      // The message that offers it, among those the screen tells.
      std::string offering;
      for (const InputProblem& p : InputProblems(*doc, 1))
        for (const InputOffer& o : p.offers)
          if (name == nameOf(*o.box) && std::fabs(o.value - value) < 1e-9) offering = p.text;
      ASSERT_FALSE(offering.empty());
      const InputRange* row = nullptr;
      for (const InputRange& x : InputRanges())
        if (name == nameOf(x)) row = &x;
      ASSERT_NE(row, nullptr);
      const std::string place = row->place;
      s->vstKutai->SetCurrentTab(place == "躯体" ? 0 : place == "土砂" ? 1 : 2);
      NumberBox* b = Box(*doc, name);
      ASSERT_NE(b, nullptr);
      test::Enter(b, QString::number(value, 'f', 3));
      EXPECT_EQ(row->get(*doc), value);
      EXPECT_FALSE(rules(*doc).count(rule(offering))) << offering;
    }
    EXPECT_TRUE(NextEnabled(*doc));
    EXPECT_EQ(Help(*doc), QString::fromUtf8("ここに説明が表示されます。"));
    CloseWithoutSaving();
  }
}

// A level typed above the wall, or a level emptied, keeps "次へ" disabled and
// the help line says why as soon as the box is left, also when the user goes
// on to a box without a hint of its own (the water boxes keep their hint
// otherwise): as the drop from the crest says it.
TEST_F(HintLineTest, TypedWaterLevelAboveTheWallIsNamedAtOnce) {
  doc_ = OpenSample("gravity.nrv");  // 3.000 m high, water ignored
  ASSERT_NE(doc_, nullptr);
  const auto doc = doc_;
  ShowForm(*doc, 1);
  auto* s = dynamic_cast<frmKutai*>(doc->DataForm);
  ASSERT_NE(s, nullptr);
  s->vstKutai->SetCurrentTab(2);
  s->optWater.Item(1)->click();  // buoyancy, levels typed by hand
  ASSERT_EQ(doc->nWater, 1);
  for (NumberBox* b : {s->imnWatf[0], s->imnWatb[0]}) test::Enter(b, QStringLiteral("1"));
  if (doc->bQuake != 0)
    for (NumberBox* b : {s->imnWatf[1], s->imnWatb[1]}) test::Enter(b, QStringLiteral("1"));
  ASSERT_TRUE(NextEnabled(*doc));
  const QString said = QString::fromUtf8(
      "「形状寸法」の画面「水位」タブの「背面水位 常時」（5.000 m）が擁壁天端の高さ（底面から） "
      "3.000 m を超えています。3.000 m 以下にしてください。");

  // Left by a click elsewhere (the user goes to 次へ, which is now grey).
  test::Enter(s->imnWatb[0], QStringLiteral("5"));
  EXPECT_FALSE(NextEnabled(*doc));
  EXPECT_TRUE(Help(*doc).contains(said)) << Help(*doc).toStdString();

  // Left by Tab into the next water box, which shows no hint of its own.
  test::Enter(s->imnWatb[0], QStringLiteral("1"));
  ASSERT_TRUE(NextEnabled(*doc));
  test::FocusIn(s->imnWatb[0]);
  s->imnWatb[0]->selectAll();
  test::Type(s->imnWatb[0], QStringLiteral("5"));
  test::FocusOut(s->imnWatb[0]);
  test::FocusIn(s->imnWatf[1]);
  EXPECT_FALSE(NextEnabled(*doc));
  EXPECT_TRUE(Help(*doc).contains(said)) << Help(*doc).toStdString();
  test::FocusOut(s->imnWatf[1]);

  test::Enter(s->imnWatb[0], QStringLiteral("1"));
  EXPECT_TRUE(NextEnabled(*doc));
  EXPECT_FALSE(Help(*doc).contains(said)) << Help(*doc).toStdString();

  // Emptied, the box is named at once too.
  test::Enter(s->imnWatb[0], QString());
  EXPECT_FALSE(NextEnabled(*doc));
  EXPECT_EQ(Help(*doc),
            QString::fromUtf8("「背面水位 常 時」が未入力のため、次の画面へ進めません。"));
  CloseWithoutSaving();
}

// The reason "次へ" greys shows however the box is left: with Tab into a box
// that shows its own hint (the reason comes first on the line), and while
// "次へ" is grey a click on it tells the reason again, also when the box the
// user is in keeps its hint.
TEST_F(HintLineTest, ReasonShowsAfterTabAndOnAClickOfTheGreyNext) {
  struct Row {
    const char* name;
    int tab;  // the page of "vstKutai"
    std::function<void(frmKutai&)> before;
    const char* box;  // typed into, then left with Tab
    const char* typed;
    const char* said;  // a part of the reason
  };
  const Row rows[] = {
      {.name = "back water above the wall",
       .tab = 2,
       .before =
           [](frmKutai& s) {
             s.optWater.Item(1)->click();  // buoyancy, levels typed by hand
             for (NumberBox* b : {s.imnWatf[0], s.imnWatb[0], s.imnWatf[1], s.imnWatb[1]})
               test::Enter(b, QStringLiteral("1"));
           },
       .box = "imnWatb[0]",
       .typed = "5",
       .said = "「背面水位 常時」（5.000 m）が擁壁天端の高さ（底面から） 3.000 m を超えています。"},
      {.name = "front soil above the back ground",
       .tab = 1,
       .before = [](frmKutai& s) { test::Enter(s.imnHD, QStringLiteral("2")); },
       .box = "imnSOILFH[0]",
       .typed = "2.5",
       .said = "（2.500 m）が背面地盤の高さ 1.000 m"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    doc_ = OpenSample("gravity.nrv");
    ASSERT_NE(doc_, nullptr);
    const auto doc = doc_;
    ShowForm(*doc, 1);
    auto* s = dynamic_cast<frmKutai*>(doc->DataForm);
    ASSERT_NE(s, nullptr);
    s->vstKutai->SetCurrentTab(r.tab);
    r.before(*s);
    ASSERT_TRUE(NextEnabled(*doc));
    ASSERT_TRUE(Activate());

    // Typed and left with Tab, as the keyboard leaves a box.
    NumberBox* box = Box(*doc, r.box);
    ASSERT_NE(box, nullptr);
    box->setFocus(Qt::MouseFocusReason);
    ASSERT_TRUE(box->hasFocus());
    test::Retype(box, QString::fromUtf8(r.typed));
    test::Key(box, Qt::Key_Tab);
    QWidget* next = QApplication::focusWidget();
    ASSERT_NE(next, box);
    EXPECT_FALSE(NextEnabled(*doc));
    const QString said = QString::fromUtf8(r.said);
    EXPECT_TRUE(Help(*doc).contains(said)) << Help(*doc).toStdString();

    // Back in the box, whose hint takes the line; a click on the grey "次へ"
    // tells the reason again.
    box->setFocus(Qt::MouseFocusReason);
    ASSERT_TRUE(box->hasFocus());
    EXPECT_EQ(Help(*doc), box->Tag());
    auto* cmdNext = Screen(*doc)->findChild<QPushButton*>("cmdNext");
    const QPointF at = cmdNext->rect().center();
    QMouseEvent press(QEvent::MouseButtonPress, at, cmdNext->mapToGlobal(at), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(cmdNext, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, at, cmdNext->mapToGlobal(at), Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(cmdNext, &release);
    EXPECT_EQ(doc->DataForm->No(), 1);  // still on the screen
    EXPECT_TRUE(Help(*doc).contains(said)) << Help(*doc).toStdString();
    CloseWithoutSaving();
  }
}

// The front soil has one name: its label on the screen, the help line and the
// messages that name it, and the report's design conditions.
TEST_F(HintLineTest, FrontSoilHasOneNameOnTheScreenInMessagesAndInTheReport) {
  doc_ = OpenSample("gravity.nrv");
  ASSERT_NE(doc_, nullptr);
  const auto doc = doc_;
  ShowForm(*doc, 1);
  NumberBox* soil = Box(*doc, "imnSOILFH[0]");
  ASSERT_NE(soil, nullptr);
  const std::string word = "前面土砂高";
  doc->UraHd = 2.0;  // the back ground 1.0 m above the base, under the front soil
  doc->SetSoilFH(0, 2.5);
  std::vector<std::string> refusals;
  for (const InputProblem& p : Refusals(*doc)) refusals.push_back(p.text);
  ASSERT_FALSE(refusals.empty());
  const std::string report =
      Cp932ToUtf8(test::Markup([&](PrnFile& f) { PrnJyoukenWater(f, *doc); }));
  const struct {
    const char* where;
    std::string text;
  } rows[] = {
      {"label on the screen", BoxLabel(soil).toStdString()},
      {"refusal", refusals.front()},
      {"report", report},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.where);
    EXPECT_NE(r.text.find(word), std::string::npos) << r.text;
    EXPECT_EQ(r.text.find("前載"), std::string::npos) << r.text;
  }
  CloseWithoutSaving();
}

// While a calculation runs the main window is disabled, and with it every
// "次へ": nothing is missing then, and the help line behind the run's
// messages (a lifted wall tells each case) says nothing of empty boxes.
TEST_F(HintLineTest, CalculationRunningNamesNoMissingInput) {
  // Records the help line of the screen on show as each message opens.
  class HelpAtMessage final : public IMessageSink {
   public:
    explicit HelpAtMessage(std::function<QString()> help) : help_(std::move(help)) {}
    MsgAnswer Show(const std::string&, const std::string& text, MsgIcon, MsgButtons) override {
      shown.push_back({text, help_()});
      return MsgAnswer::Ok;
    }
    std::vector<std::pair<std::string, QString>> shown;

   private:
    std::function<QString()> help_;
  };
  for (const int16_t screen : {0, 4}) {
    SCOPED_TRACE(screen);
    doc_ = OpenSample("gravity.nrv");
    ASSERT_NE(doc_, nullptr);
    const auto doc = doc_;
    // Lifted: 1000 kN upwards on the middle of the base.
    const KutaiOutline p = MakeKutaiOutline(*doc, 0);
    test::AddPointLoad(*doc, "浮上り", 0, -1000, (p.points[0].X + p.points[4].X) / 2,
                       p.points[0].Y + 0.05);
    ShowForm(*doc, screen);
    QApplication::processEvents();
    ASSERT_TRUE(NextEnabled(*doc));
    const QString before = Help(*doc);

    HelpAtMessage messages([this, doc] { return Help(*doc); });
    SetMessageSink(&messages);
    main_->cmdAntResApply->click();
    SetMessageSink(&sink_);
    ASSERT_FALSE(messages.shown.empty());
    for (const auto& [text, help] : messages.shown) {
      SCOPED_TRACE(text);
      EXPECT_FALSE(help.contains(QString::fromUtf8("次の画面へ進めません"))) << help.toStdString();
    }
    EXPECT_TRUE(NextEnabled(*doc));
    EXPECT_EQ(Help(*doc), before);
    CloseWithoutSaving();
  }
}

}  // namespace
}  // namespace norva
