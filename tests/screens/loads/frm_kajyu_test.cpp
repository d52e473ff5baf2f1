// The loads screen in a main window: filling, the enabling of the load
// groups, the case table as a user edits it, adding and deleting cases,
// the dialogs' buttons, and the calculation run from the screen.
#include "screens/loads/frm_kajyu.h"

#include <QApplication>
#include <QFile>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>

#include "document/document_file.h"
#include "document/load_case.h"
#include "document/nulls.h"
#include "platform/controls/colors.h"
#include "platform/controls/control_helpers.h"
#include "screens/user_input.h"
#include "shell/document_forms.h"
#include "shell/file_commands.h"
#include "shell/nav_bar.h"
#include "shell/shell_test_support.h"

namespace norva {
namespace {

using test::ClickCell;
using test::Enter;
using test::FocusIn;
using test::FocusOut;
using test::Key;
using test::Retype;

class FrmKajyuTest : public test::ShellFixture {
 protected:
  void SetUp() override {
    ShellFixture::SetUp();
    savedDialogs_ = LoadsDialogs();
    RegisterLoadsWindows();
    main_->show();
  }
  void TearDown() override {
    LoadsDialogs() = savedDialogs_;
    Windows().makeScreen[3] = test::MakePlaceholderScreen;
    ShellFixture::TearDown();
  }
  frmKajyu* Show(CDocument& doc) {
    ShowForm(doc, 3);
    auto* screen = dynamic_cast<frmKajyu*>(doc.DataForm);
    EXPECT_NE(screen, nullptr);
    QApplication::processEvents();
    return screen;
  }
  // Types a text into a cell of the case table and presses Enter.
  static void EditCell(FlexGrid* g, int row, int col, const QString& text) {
    const QModelIndex index = g->model()->index(row, col);
    g->setCurrentIndex(index);
    static_cast<QAbstractItemView*>(g)->edit(index);
    auto* editor = qobject_cast<QLineEdit*>(g->indexWidget(index));
    ASSERT_NE(editor, nullptr) << "no editor for row " << row;
    editor->setText(text);
    Key(editor, Qt::Key_Return);
    // The editor commits from a queued call; a refusal message follows it.
    QApplication::processEvents();
    QApplication::processEvents();
  }
  LoadDialogs savedDialogs_;
};

TEST_F(FrmKajyuTest, FillingTwiceAndTabbingThroughEveryBoxLeaveTheFileAsItWas) {
  auto doc = OpenCopy("gravity.nrv");
  ASSERT_NE(doc, nullptr);
  // Values a box cannot show (out of range, more decimals, nulls) and groups
  // switched on with blank members.
  doc->Sisin = 2;
  doc->AutoPos = 150;  // beyond 99.999
  doc->nSnow = 0;
  doc->nSnowType = 2;  // free entry
  doc->SnowLoad = 4.321;
  doc->SnowDepth = kNullDouble;
  doc->nWind = 0;
  doc->WindPos = 1.23456;
  doc->SetnAutoCrash(1, 0);
  doc->nAutoCrashBougo = -1;
  frmKajyu* s = Show(*doc);
  const std::string filled = DocumentFileBytes(*doc);
  s->DataSet();
  EXPECT_EQ(DocumentFileBytes(*doc), filled);

  const auto boxes = s->findChildren<NumberBox*>();
  ASSERT_EQ(boxes.size(), 22);
  for (NumberBox* b : boxes) {
    FocusIn(b);
    FocusOut(b);
  }
  FocusIn(s->imtLoadName);
  FocusOut(s->imtLoadName);
  EXPECT_EQ(DocumentFileBytes(*doc), filled);
  EXPECT_DOUBLE_EQ(doc->AutoPos, 150);
  EXPECT_DOUBLE_EQ(doc->SnowLoad, 4.321);
  EXPECT_DOUBLE_EQ(doc->WindPos, 1.23456);
  EXPECT_TRUE(s->imnAutoMobil[0]->IsBlank());
  EXPECT_EQ(s->imnSnow[2]->text(), QStringLiteral("4.32"));
}

TEST_F(FrmKajyuTest, ChosenKindsSetTheIntensityAndTheBoxesThatTakeTyping) {
  auto doc = OpenCopy("gravity.nrv");  // road earthworks, Coulomb, vehicle T-25
  frmKajyu* s = Show(*doc);
  ASSERT_EQ(doc->Sisin, 2);
  EXPECT_EQ(s->cmbAutoCrash->itemText(0), QStringLiteral("たわみ性防護柵"));
  EXPECT_FALSE(s->imnAutoMobil[1]->isEnabled());  // the width counts under the trial wedge only
  EXPECT_EQ(s->imnAutoMobil[1]->Tag(),
            QStringLiteral("自動車荷重の載荷幅を入力します。試行くさびの場合のみ有効です。"
                           "載荷幅を無限にする場合は\"99.999\"と入力してください。"));
  EXPECT_EQ(s->imnAutoMobil[2]->Tag(),
            QStringLiteral("自動車荷重の単位面積当りの荷重強度を入力します。"
                           "T荷重を任意とした場合のみ有効です。"));
  EXPECT_EQ(s->imnTakuchi[0]->Tag(),
            QStringLiteral("法肩から宅地荷重の載荷開始位置までの距離を入力します。"));
  FocusIn(s->imnGunsyu[2]);
  EXPECT_EQ(s->imtHelp->Text(), QStringLiteral("群集荷重の単位面積当りの荷重強度を入力します。"));
  FocusOut(s->imnGunsyu[2]);
  EXPECT_EQ(s->imtHelp->Text(), QStringLiteral("ここに説明が表示されます。"));

  s->cmbAutoMobil->setCurrentIndex(2);  // T-14
  EXPECT_DOUBLE_EQ(doc->AutoLoad, 7);
  EXPECT_EQ(s->imnAutoMobil[2]->text(), QStringLiteral("7.00"));
  EXPECT_TRUE(s->imnAutoMobil[2]->isEnabled());
  EXPECT_TRUE(s->imnAutoMobil[2]->IsLocked());
  s->cmbAutoMobil->setCurrentIndex(4);  // free entry keeps the value, takes typing
  EXPECT_DOUBLE_EQ(doc->AutoLoad, 7);
  EXPECT_FALSE(s->imnAutoMobil[2]->IsLocked());
  Enter(s->imnAutoMobil[2], "12.5");
  EXPECT_DOUBLE_EQ(doc->AutoLoad, 12.5);

  s->optSnow.Item(0)->click();  // snow considered
  EXPECT_EQ(doc->nSnow, 0);
  s->cmbSnow->setCurrentIndex(0);  // snow alone: by depth
  EXPECT_TRUE(s->imnSnow[1]->isEnabled());
  EXPECT_FALSE(s->imnSnow[2]->isEnabled());
  Enter(s->imnSnow[1], "2");
  EXPECT_DOUBLE_EQ(doc->SnowLoad, 7);  // 3.5 x 2
  EXPECT_EQ(s->imnSnow[2]->text(), QStringLiteral("7.00"));
  s->cmbSnow->setCurrentIndex(1);  // with vehicles: 1.0, read-only
  EXPECT_DOUBLE_EQ(doc->SnowLoad, 1.0);
  EXPECT_FALSE(s->imnSnow[1]->isEnabled());
  EXPECT_TRUE(s->imnSnow[2]->isEnabled());
  EXPECT_TRUE(s->imnSnow[2]->IsLocked());
  s->cmbSnow->setCurrentIndex(2);  // free entry
  EXPECT_FALSE(s->imnSnow[2]->IsLocked());

  // Collision: the stem switch alone enables the inputs.
  EXPECT_FALSE(s->imnAutoCrash[2]->isEnabled());
  s->optAutoCrash1.Item(0)->click();
  EXPECT_EQ(doc->nAutoCrash(1), 0);
  EXPECT_TRUE(s->imnAutoCrash[2]->isEnabled());
  EXPECT_TRUE(s->cmbAutoCrash->isEnabled());
}

TEST_F(FrmKajyuTest, SwitchingALoadOffShowsADashInEveryCase) {
  auto doc = OpenCopy("gravity.nrv");
  frmKajyu* s = Show(*doc);
  FlexGrid* g = s->fgComb;
  ASSERT_EQ(g->Cols(), doc->nCase() + 1);
  doc->pCase(0)->nAutoMobil = 1;
  s->DataSet();
  EXPECT_EQ(g->CellChecked(kRowAuto, 1), FlexGrid::kChecked);
  s->optAutoMobil.Item(1)->click();
  EXPECT_EQ(doc->nAutoMobile, 1);
  for (int c = 1; c <= doc->nCase(); ++c) {
    EXPECT_EQ(g->TextMatrix(kRowAuto, c), QStringLiteral("-"));
    EXPECT_EQ(g->CellChecked(kRowAuto, c), FlexGrid::kNoCheckbox);
    EXPECT_EQ(doc->pCase(c - 1)->nAutoMobil, 0);
  }
  s->optAutoMobil.Item(0)->click();
  EXPECT_EQ(g->CellChecked(kRowAuto, 1), FlexGrid::kUnchecked);
  EXPECT_EQ(g->TextMatrix(kRowWater, 1),
            QStringLiteral("-"));  // the sample has no water
}

TEST_F(FrmKajyuTest, StandardCasesThenTickingAndFactorEditsAsAUserDoes) {
  auto doc = OpenCopy("gravity.nrv");  // road earthworks, gravity wall, vehicle, seismic
  frmKajyu* s = Show(*doc);
  ASSERT_GT(doc->nCase(), 0);
  sink_.answers = {MsgAnswer::Ok};
  s->cmdKajyuComb->click();
  ASSERT_EQ(sink_.shown.size(), 1u);
  ASSERT_EQ(doc->nCase(), 2);
  FlexGrid* g = s->fgComb;
  EXPECT_EQ(g->Cols(), 3);
  EXPECT_EQ(g->TextMatrix(kRowName, 1), QStringLiteral("自重+載荷重(自動車)"));
  EXPECT_EQ(g->TextMatrix(kRowName, 2), QStringLiteral("自重+慣性力"));
  EXPECT_EQ(s->nCurCase(), 0);
  EXPECT_EQ(s->imtLoadName->Text(), QStringLiteral("自重+載荷重(自動車)"));
  EXPECT_EQ(g->CellBackColor(kRowName, 1), QColor(255, 255, 192));

  // Tick the vehicle load off in the first case.
  EXPECT_EQ(g->CellChecked(kRowAuto, 1), FlexGrid::kChecked);
  ClickCell(g, kRowAuto, 1);
  EXPECT_EQ(g->CellChecked(kRowAuto, 1), FlexGrid::kUnchecked);
  EXPECT_EQ(doc->pCase(0)->nAutoMobil, 0);

  // The bearing row with q_a worked out: the safety factor the check applies
  // (a normal case's 3), which takes no typing; with q_a entered, the
  // premium the check applies, typed.
  const int bearing = MakeCaseTableLayout(*doc).rowQPremium;
  EXPECT_EQ(g->TextMatrix(bearing, 0), QStringLiteral("支持力安全率"));
  EXPECT_EQ(g->TextMatrix(bearing, 1), QStringLiteral("3.00"));
  bool fixed = false;
  emit g->BeforeEdit(bearing, 1, &fixed);
  EXPECT_TRUE(fixed);
  doc->SetBearing(BearingInput::kAllowableEntered);
  doc->Qa = 300;
  s->DataSet();

  // A factor typed by hand, then a bad one: refused, the old value stays.
  const CaseTableLayout t = MakeCaseTableLayout(*doc);
  const int premium = t.rowQPremium;  // "許容支持力度割増" (QaPremium)
  EXPECT_EQ(premium, bearing);
  EXPECT_EQ(g->TextMatrix(premium, 0), QStringLiteral("許容支持力度割増"));
  EXPECT_EQ(g->TextMatrix(premium, 1), QStringLiteral("1.00"));
  EditCell(g, premium, 1, "1.234");
  EXPECT_DOUBLE_EQ(doc->pCase(0)->QaPremium, 1.234);
  EXPECT_EQ(g->TextMatrix(premium, 1), QStringLiteral("1.23"));
  EditCell(g, premium, 1, "abc");
  EXPECT_DOUBLE_EQ(doc->pCase(0)->QaPremium, 1.234);
  EXPECT_EQ(g->TextMatrix(premium, 1), QStringLiteral("1.23"));
  ASSERT_EQ(sink_.shown.size(), 2u);
  EXPECT_EQ(sink_.shown[1], kFactorRefused);
  EditCell(g, premium, 1, "0");
  EXPECT_EQ(sink_.shown.size(), 3u);
  EXPECT_DOUBLE_EQ(doc->pCase(0)->QaPremium, 1.234);

  // Ticking the seismic row resets the factors to the special case's and
  // gives the case the seismic earth pressure, said.
  ClickCell(g, kRowQuake, 1);
  EXPECT_EQ(doc->pCase(0)->nQuake, 1);
  EXPECT_EQ(doc->pCase(0)->Doat, 1);
  EXPECT_NE(s->imtHelp->Text().toStdString().find(
                "荷重ケース1「自重+載荷重(自動車)」の土圧は、道路土工 擁壁工指針(平成24年度版)"
                "では地震の影響の有無に従うため、「常時土圧」を「地震時土圧」にしました。"),
            std::string::npos)
      << s->imtHelp->Text().toStdString();
  EXPECT_DOUBLE_EQ(doc->pCase(0)->QaPremium, 1.5);
  EXPECT_EQ(g->TextMatrix(premium, 1), QStringLiteral("1.50"));

  // The name row, a "-" cell and the header take no typing.
  for (int row : {kRowNo, kRowName, kRowWater}) {
    bool cancel = false;
    emit g->BeforeEdit(row, 1, &cancel);
    EXPECT_TRUE(cancel) << row;
  }
}

// What keeps "次へ" grey is no blank box: the help line says what is missing
// and how to get it, and 荷重ｹｰｽ初期化 mends it.
TEST_F(FrmKajyuTest, GreyNextSaysWhatIsMissingWhereNoBoxIsBlank) {
  const struct {
    const char* name;
    void (*spoil)(CDocument&);
    const char* said;
  } rows[] = {
      {"no load case", [](CDocument& d) { d.SetnCase(0); },
       "「荷重条件」の画面に荷重ケースがありません。「荷重ｹｰｽ初期化」を押して、荷重ケースを作成"
       "してください。"},
      {"a case without its sliding factor",
       [](CDocument& d) { d.pCase(0)->FsKatsudou = kNullDouble; },
       "荷重ケース1「自重+載荷重(自動車)」の滑動安全率が入力されていないか、0 以下です。"},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.name);
    auto doc = OpenCopy("gravity.nrv");
    ASSERT_NE(doc, nullptr);
    ASSERT_GT(doc->nCase(), 0);
    doc->pCase(0)->CaseName = "自重+載荷重(自動車)";
    r.spoil(*doc);
    frmKajyu* s = Show(*doc);
    EXPECT_FALSE(s->cmdNext->isEnabled());
    EXPECT_EQ(s->imtHelp->Text().toStdString(), r.said);

    sink_.answers = {MsgAnswer::Ok};
    s->cmdKajyuComb->click();
    QApplication::processEvents();
    EXPECT_TRUE(s->cmdNext->isEnabled());
    EXPECT_EQ(s->imtHelp->Text(), QStringLiteral("ここに説明が表示されます。"));
    sink_.answers = {MsgAnswer::No};
    CloseActiveDocument();
  }
}

// Every edit of the case table checks the screen again: a factor typed in,
// a switch that changes the case's kind and so its factors (said), a case
// renamed (its reason names it).
TEST_F(FrmKajyuTest, EveryEditOfTheCaseTableChecksTheScreenAgain) {
  auto doc = OpenCopy("gravity.nrv");
  ASSERT_NE(doc, nullptr);
  ASSERT_GE(doc->nCase(), 2);
  doc->pCase(0)->CaseName = "自重+載荷重(自動車)";
  doc->pCase(0)->FsKatsudou = kNullDouble;
  frmKajyu* s = Show(*doc);
  FlexGrid* g = s->fgComb;
  const int sliding = MakeCaseTableLayout(*doc).rowFsKatsudou;
  const std::string missing = "の滑動安全率が入力されていないか、0 以下です。";
  EXPECT_FALSE(s->cmdNext->isEnabled());
  EXPECT_EQ(s->imtHelp->Text().toStdString(), "荷重ケース1「自重+載荷重(自動車)」" + missing);

  // Renamed: the reason names the case as it is now.
  g->Select(kRowName, 1);
  Retype(s->imtLoadName, QStringLiteral("常時A"));
  EXPECT_FALSE(s->cmdNext->isEnabled());
  EXPECT_EQ(s->imtHelp->Text().toStdString(), "荷重ケース1「常時A」" + missing);

  // The factor typed in: complete at once.
  EditCell(g, sliding, 1, "1.5");
  EXPECT_DOUBLE_EQ(doc->pCase(0)->FsKatsudou, 1.5);
  EXPECT_TRUE(s->cmdNext->isEnabled());
  EXPECT_EQ(s->imtHelp->Text(), QStringLiteral("ここに説明が表示されます。"));

  // Lost again, then a switch that resets the case's factors mends it.
  doc->pCase(1)->FsKatsudou = kNullDouble;
  s->SetFormState();
  EXPECT_FALSE(s->cmdNext->isEnabled());
  const int16_t quake = doc->pCase(1)->nQuake;
  ClickCell(g, kRowQuake, 2);
  EXPECT_NE(doc->pCase(1)->nQuake, quake);
  EXPECT_GT(doc->pCase(1)->FsKatsudou, 0);
  EXPECT_TRUE(s->cmdNext->isEnabled());
  // The case's new kind: its earth pressure and every standard it took that
  // the table shows, said with what it held (the bearing row the safety
  // factor, q_a worked out).
  EXPECT_EQ(doc->pCase(1)->Doat, 0);
  EXPECT_EQ(
      s->imtHelp->Text().toStdString(),
      "荷重ケース2「自重+慣性力」の土圧は、道路土工 擁壁工指針(平成24年度版)では地震の影響の有無"
      "に従うため、「地震時土圧」を「常時土圧」にしました。"
      "荷重ケース2「自重+慣性力」は常時のケースになったため、滑動安全率を 未入力 から 1.50 に、"
      "支持力安全率を 2.00 から 3.00 にしました。");
}

// The wind group set to 「考慮しない」 on the loads screen: the case the wind
// acted in becomes a normal case, and the help line says the switch turned
// off and each standard it took that the table shows with the value it
// held.
TEST_F(FrmKajyuTest, ASpecialLoadLeftOutSaysWhatItsCasesBecame) {
  auto doc = OpenCopy("gravity.nrv");
  ASSERT_NE(doc, nullptr);
  doc->nWind = Code(LoadChoice::kConsidered);
  CKajyuCase& k = *doc->pCase(0);
  k.nWind = 1;
  k.Ea = 3;
  k.FsTentou = k.FsKatsudou = 1.2;
  k.QaPremium = 1.5;
  k.AllowPremium = 1.25;
  frmKajyu* s = Show(*doc);
  s->optWind.Item(1)->click();
  EXPECT_EQ(k.nWind, 0);
  EXPECT_EQ(s->fgComb->TextMatrix(kRowWind, 1), QStringLiteral("-"));
  const std::string help = s->imtHelp->Text().toStdString();
  EXPECT_EQ(help.substr(0, help.find("\r\n")),
            "荷重ケース1「自重+載荷重(自動車)」の「風荷重」のチェックを外しました。"
            "荷重ケース1「自重+載荷重(自動車)」は常時のケースになったため、滑動安全率を 1.20 "
            "から 1.50 に、支持力安全率を 2.00 から 3.00 にしました。");
}

// A file whose allowed eccentricity's n no box shows (1e12, beyond what the
// report reads): read with the standard n of its case (6: a normal case), the
// read warning says so, the loads screen is complete, and the calculation
// from it tells the seismic case, whose resultant lies 0.156 m behind the
// heel, that it fails (off the base the block wall's masonry face passes no
// eccentricity) and what has no value, not that it cannot be calculated.
TEST_F(FrmKajyuTest, AnNThatNoBoxShowsIsReadAsTheStandardOneAndSaidSo) {
  const QString to = Path("eccentricity_n_huge.nrv");
  ASSERT_TRUE(QFile::copy(
      QString::fromUtf8(NORVA_SOURCE_DIR "/tests/fixtures/inputs/eccentricity_n_huge.nrv"), to));
  QFile::setPermissions(to, QFile::ReadOwner | QFile::WriteOwner);
  OpenDocumentFile(to.toStdString());
  auto doc = ActiveDocument();
  ASSERT_NE(doc, nullptr);
  ASSERT_EQ(sink_.shown.size(), 1u);
  EXPECT_EQ(sink_.shown[0],
            "荷重ケース1「normal」の許容偏心量 B/n の n は、道路土工 擁壁工指針(平成24年度版)の"
            "ブロック積み擁壁では標準値に従うため、1000000000000 から 6 にしました。");
  EXPECT_DOUBLE_EQ(doc->pCase(0)->Ea, 6);

  frmKajyu* s = Show(*doc);
  EXPECT_TRUE(s->cmdNext->isEnabled());
  EXPECT_EQ(s->imtHelp->Text(), QStringLiteral("ここに説明が表示されます。"));
  ASSERT_TRUE(s->cmdAntResult->isEnabled());
  sink_.shown.clear();
  s->cmdAntResult->click();
  EXPECT_NE(doc->bInpSt(4), 0);
  std::string told;
  for (const std::string& t : sink_.shown) told += t + "\n";
  EXPECT_EQ(told.find("計算でき"), std::string::npos) << told;
  EXPECT_NE(told.find("「seismic」では転倒の照査が OUT です。\n合力の作用位置がかかとより 0.156 m "
                      "後ろにあり、基礎外です（偏心距離 |e| = 0.506 m ＞ B/2 = 0.350 m）。基礎外で"
                      "は底面の地盤反力も、背面に仮定した土圧も成り立ちません。\nこのため、次の照"
                      "査は値が求まらず、OUT です：地盤反力、滑動（粘着力を見込む滑動抵抗力）。"),
            std::string::npos)
      << told;
}

TEST_F(FrmKajyuTest, LargeBlockBearingRowShowsTheStandardFactorReadOnly) {
  auto doc = OpenCopy("gravity.nrv");
  doc->Sisin = 3;
  frmKajyu* s = Show(*doc);
  FlexGrid* g = s->fgComb;
  const int last = g->Rows() - 1;
  EXPECT_EQ(g->TextMatrix(last, 0), QStringLiteral("支持力安全率"));
  EXPECT_EQ(g->TextMatrix(last, 1), QStringLiteral("3.00"));  // a normal case
  bool cancel = false;
  emit g->BeforeEdit(last, 1, &cancel);
  EXPECT_TRUE(cancel);
  EXPECT_NE(g->CellBackColor(last, 1), VbColor(kSysWindow));
  ClickCell(g, kRowQuake, 1);  // a seismic case: large-block masonry gives 2
  EXPECT_DOUBLE_EQ(doc->pCase(0)->QuPremium, 2);
  EXPECT_EQ(g->TextMatrix(last, 1), QStringLiteral("2.00"));
}

TEST_F(FrmKajyuTest, ChangedGuidelineRefillsTheSnowKinds) {
  auto doc = OpenCopy("gravity.nrv");  // road earthworks: three snow kinds
  frmKajyu* s = Show(*doc);
  ASSERT_EQ(s->cmbSnow->count(), 3);
  doc->Sisin = 0;  // what accepting the initial conditions does, then DataSet
  s->DataSet();
  ASSERT_EQ(s->cmbSnow->count(), 5);
  EXPECT_EQ(s->cmbSnow->itemText(0), QStringLiteral("降りたての雪"));
  EXPECT_EQ(s->cmbAutoCrash->itemText(0), QStringLiteral("支柱式防護柵"));
}

TEST_F(FrmKajyuTest, NameBoxRenamesTheCurrentCaseAndItsColumn) {
  auto doc = OpenCopy("gravity.nrv");
  frmKajyu* s = Show(*doc);
  s->fgComb->Select(kRowName, 2);
  EXPECT_EQ(s->nCurCase(), 1);
  EXPECT_EQ(s->imtLoadName->Text(), QString::fromStdString(doc->pCase(1)->CaseName));
  Retype(s->imtLoadName, QStringLiteral("地震時B"));
  EXPECT_EQ(doc->pCase(1)->CaseName, "地震時B");
  EXPECT_EQ(s->fgComb->TextMatrix(kRowName, 2), QStringLiteral("地震時B"));
  EXPECT_EQ(s->imtLoadName->MaxChars(), 30);
}

// The result summary of the main window names every case: a name typed on
// the screen shows there at once, not only after the next navigation.
TEST_F(FrmKajyuTest, RenamedCaseShowsAtOnceInTheResultSummary) {
  auto doc = OpenCopy("gravity.nrv");
  frmKajyu* s = Show(*doc);
  s->cmdAntResult->click();
  ASSERT_NE(doc->bInpSt(4), 0);
  // Everything the panel says, without its blanks and line breaks.
  auto panel = [this] {
    std::string out;
    for (const CanvasOp& op : main_->vsdAntRes->canvas().Ops())
      if (op.kind == CanvasOpKind::Text)
        for (char c : op.text)
          if (c != ' ') out += c;
    return out;
  };
  ASSERT_NE(panel().find("2.自重+慣性力"), std::string::npos) << panel();
  s->fgComb->Select(kRowName, 2);
  Retype(s->imtLoadName, QStringLiteral("レベル1地震時"));
  EXPECT_NE(panel().find("2.レベル1地震時"), std::string::npos) << panel();
  EXPECT_EQ(panel().find("2.自重+慣性力"), std::string::npos) << panel();
  EXPECT_NE(panel().find("1.自重+載荷重(自動車)"), std::string::npos) << panel();
  EXPECT_NE(doc->bInpSt(4), 0);  // a name is no input of the results
}

TEST_F(FrmKajyuTest, AddAndDeleteCases) {
  auto doc = OpenCopy("gravity.nrv");
  frmKajyu* s = Show(*doc);
  const int n = doc->nCase();
  ASSERT_EQ(n, 2);  // "常時", "地震時"
  std::string next = "追加1";
  LoadsDialogs().addCase = [&next](QWidget*, std::string* name) -> int16_t {
    if (next.empty()) return 0;
    *name = next;
    return 1;
  };
  s->cmdCase[0]->click();
  ASSERT_EQ(doc->nCase(), n + 1);
  EXPECT_EQ(doc->pCase(n)->CaseName, "追加1");
  EXPECT_DOUBLE_EQ(doc->pCase(n)->FsTentou,
                   1.5);  // standard factors of a normal case
  EXPECT_EQ(s->fgComb->Cols(), n + 2);
  EXPECT_EQ(s->fgComb->TextMatrix(kRowNo, n + 1), QString::number(n + 1));
  EXPECT_EQ(s->nCurCase(), n);
  EXPECT_EQ(s->imtLoadName->Text(), QStringLiteral("追加1"));
  next = "追加2";
  s->cmdCase[0]->click();
  next.clear();
  s->cmdCase[0]->click();  // cancelled: nothing added
  ASSERT_EQ(doc->nCase(), n + 2);

  // Delete the second case: asked first; Cancel keeps it.
  s->fgComb->Select(kRowName, 2);
  ASSERT_EQ(s->nCurCase(), 1);
  const std::string second = doc->pCase(1)->CaseName;
  sink_.answers = {MsgAnswer::Cancel};
  s->cmdCase[1]->click();
  ASSERT_EQ(sink_.shown.size(), 1u);
  EXPECT_EQ(sink_.shown[0], "荷重ケース2(" + second + ")を削除します。\nよろしいですか？");
  EXPECT_EQ(doc->nCase(), n + 2);
  sink_.answers = {MsgAnswer::Ok};
  s->cmdCase[1]->click();
  ASSERT_EQ(doc->nCase(), n + 1);
  EXPECT_EQ(doc->pCase(1)->CaseName, "追加1");  // the later cases moved up
  EXPECT_EQ(s->nCurCase(), 1);
  EXPECT_EQ(s->fgComb->Cols(), n + 2);

  // Deleting the last column makes the new last column current.
  s->fgComb->Select(kRowName, doc->nCase());
  sink_.answers = {MsgAnswer::Ok};
  s->cmdCase[1]->click();
  EXPECT_EQ(doc->nCase(), n);
  EXPECT_EQ(s->nCurCase(), n - 1);

  // Down to no case: nothing current, the name box leaves the cases alone.
  while (doc->nCase() > 0) {
    sink_.answers = {MsgAnswer::Ok};
    s->cmdCase[1]->click();
  }
  EXPECT_EQ(s->nCurCase(), -1);
  EXPECT_EQ(s->fgComb->Cols(), 1);
  EXPECT_FALSE(s->cmdNext->isEnabled());
  EXPECT_FALSE(s->cmdAntResult->isEnabled());
  Retype(s->imtLoadName, QStringLiteral("x"));
  const size_t asked = sink_.shown.size();
  s->cmdCase[1]->click();    // nothing to delete, nothing asked
  s->cmdKajyuComb->click();  // no case: generated without a question
  EXPECT_EQ(sink_.shown.size(), asked);
  EXPECT_EQ(doc->nCase(), 2);
  EXPECT_TRUE(s->cmdNext->isEnabled());
}

// With no case to rename, the name box names the case to come: "荷重ｹｰｽ追加"
// takes what was typed there; the dialog asks only when the box is blank,
// and a name of a case already in the table is no name for a new one.
TEST_F(FrmKajyuTest, AddCaseTakesTheNameTypedWhileNoCaseIsCurrent) {
  auto doc = OpenCopy("gravity.nrv");
  frmKajyu* s = Show(*doc);
  int asked = 0;
  LoadsDialogs().addCase = [&asked](QWidget*, std::string* name) -> int16_t {
    ++asked;
    *name = "ダイアログ";
    return 1;
  };
  while (doc->nCase() > 0) {
    sink_.answers = {MsgAnswer::Ok};
    s->cmdCase[1]->click();
  }
  // The last case's name is gone with it: nothing passes for a typed name.
  EXPECT_EQ(s->imtLoadName->Text(), QString());

  Enter(s->imtLoadName, QStringLiteral("  常時＋雪  "));
  s->cmdCase[0]->click();
  EXPECT_EQ(asked, 0);
  ASSERT_EQ(doc->nCase(), 1);
  EXPECT_EQ(doc->pCase(0)->CaseName, "常時＋雪");
  EXPECT_EQ(s->fgComb->TextMatrix(kRowName, 1), QStringLiteral("常時＋雪"));
  EXPECT_EQ(s->imtLoadName->Text(), QStringLiteral("常時＋雪"));

  // A case is current: the box holds its name, the new case asks for its own.
  s->cmdCase[0]->click();
  EXPECT_EQ(asked, 1);
  ASSERT_EQ(doc->nCase(), 2);
  EXPECT_EQ(doc->pCase(0)->CaseName, "常時＋雪");
  EXPECT_EQ(doc->pCase(1)->CaseName, "ダイアログ");

  // No case and a blank box: the dialog asks, as for every new case.
  while (doc->nCase() > 0) {
    sink_.answers = {MsgAnswer::Ok};
    s->cmdCase[1]->click();
  }
  Enter(s->imtLoadName, QStringLiteral("　"));
  s->cmdCase[0]->click();
  EXPECT_EQ(asked, 2);
  ASSERT_EQ(doc->nCase(), 1);
  EXPECT_EQ(doc->pCase(0)->CaseName, "ダイアログ");
}

// A name typed in 荷重ケース名 is the current case's: its column head shows
// it while typing, and so it stays when "荷重ｹｰｽ追加" follows at once (the
// name once went to the new case and case 1's head took its own back). The
// button's dialog asks the new case's own name, typed or not.
TEST_F(FrmKajyuTest, ANameTypedIsTheCurrentCasesAsItsHeadShowsAndAddAsksTheNewOnes) {
  auto doc = OpenCopy("gravity.nrv");
  frmKajyu* s = Show(*doc);
  main_->activateWindow();
  QApplication::processEvents();
  if (!main_->isActiveWindow()) GTEST_SKIP() << "no window activation on this platform";
  int asked = 0;
  LoadsDialogs().addCase = [&asked](QWidget*, std::string* name) -> int16_t {
    ++asked;
    *name = "ダイアログ";
    return 1;
  };
  ASSERT_EQ(doc->nCase(), 2);
  ASSERT_EQ(s->nCurCase(), 0);
  // Typed, then the button: what a mouse press on it does to the focus.
  s->imtLoadName->setFocus(Qt::MouseFocusReason);
  Retype(s->imtLoadName, QStringLiteral(" 常時＋雪 "));
  EXPECT_EQ(s->fgComb->TextMatrix(kRowName, 1), QStringLiteral(" 常時＋雪 "));
  EXPECT_EQ(doc->pCase(0)->CaseName, " 常時＋雪 ");
  s->cmdCase[0]->setFocus(Qt::MouseFocusReason);
  s->cmdCase[0]->click();
  EXPECT_EQ(asked, 1);
  ASSERT_EQ(doc->nCase(), 3);
  EXPECT_EQ(doc->pCase(0)->CaseName, " 常時＋雪 ");
  EXPECT_EQ(s->fgComb->TextMatrix(kRowName, 1), QStringLiteral(" 常時＋雪 "));
  EXPECT_EQ(doc->pCase(2)->CaseName, "ダイアログ");
  EXPECT_EQ(s->fgComb->TextMatrix(kRowName, 3), QStringLiteral("ダイアログ"));
  EXPECT_EQ(s->nCurCase(), 2);
  EXPECT_EQ(s->imtLoadName->Text(), QStringLiteral("ダイアログ"));

  // Typed and left for the table: the same.
  s->fgComb->Select(kRowName, 2);
  s->imtLoadName->setFocus(Qt::MouseFocusReason);
  Retype(s->imtLoadName, QStringLiteral("地震時B"));
  s->fgComb->setFocus(Qt::MouseFocusReason);
  s->cmdCase[0]->setFocus(Qt::MouseFocusReason);
  s->cmdCase[0]->click();
  EXPECT_EQ(asked, 2);
  ASSERT_EQ(doc->nCase(), 4);
  EXPECT_EQ(doc->pCase(1)->CaseName, "地震時B");
  EXPECT_EQ(doc->pCase(3)->CaseName, "ダイアログ");
}

TEST_F(FrmKajyuTest, DialogButtonsWaitForTheirDialogsAndRefreshTheScreenAfterwards) {
  auto doc = OpenCopy("gravity.nrv");
  doc->nStone = 0;                 // rock fall considered, its values missing
  LoadsDialogs() = LoadDialogs{};  // no dialog plugged in: every button stays off
  frmKajyu* s = Show(*doc);
  for (QPushButton* b :
       {s->cmdQload, s->cmdRefGunsyu, s->cmdNini, s->cmdWind, s->cmdRefAutoCrash, s->cmdStoneCrash})
    EXPECT_FALSE(b->isEnabled()) << b->objectName().toStdString();
  EXPECT_FALSE(s->cmdNext->isEnabled());

  LoadsDialogs().stoneCrash = [](CDocument& d, QWidget*) {
    d.StoneHight = 1.5;
    d.StonePich = 3.0;
    d.StoneLoad = 40;
  };
  LoadsDialogs().ninni = [](CDocument& d, QWidget*) {
    d.SetnNiniCount(static_cast<int16_t>(d.nNiniCount() + 1));
    d.pNini(d.nNiniCount() - 1)->LoadName = "照明柱";
  };
  s->SetFormState();
  ASSERT_TRUE(s->cmdStoneCrash->isEnabled());
  ASSERT_TRUE(s->cmdNini->isEnabled());
  s->cmdStoneCrash->click();
  EXPECT_TRUE(s->cmdNext->isEnabled());  // refreshed after the dialog closed

  const int before = doc->pCase(0)->nNiniCount();
  s->cmdNini->click();
  for (int i = 0; i < doc->nCase(); ++i) {
    ASSERT_EQ(doc->pCase(i)->nNiniCount(), before + 1);
    EXPECT_EQ(doc->pCase(i)->nNini(before), 0);
  }
  EXPECT_EQ(s->fgComb->TextMatrix(kRowNini + before, 0), QStringLiteral("照明柱"));
  EXPECT_EQ(s->fgComb->CellChecked(kRowNini + before, 1), FlexGrid::kUnchecked);
}

TEST_F(FrmKajyuTest, CalculationRunsFromTheScreenAndTheResultsBecomeReachable) {
  auto doc = OpenCopy("gravity.nrv");
  frmKajyu* s = Show(*doc);
  ASSERT_TRUE(s->cmdAntResult->isEnabled());
  EXPECT_FALSE(main_->nav->optTab[5]->isEnabled());
  s->cmdAntResult->click();
  EXPECT_NE(doc->bInpSt(4), 0);
  EXPECT_EQ(doc->DataForm,
            static_cast<IScreen*>(s));  // the loads stay on screen
  EXPECT_TRUE(main_->nav->optTab[4]->isEnabled());
  EXPECT_TRUE(main_->nav->optTab[5]->isEnabled());
  EXPECT_TRUE(main_->isEnabled());
  s->cmdNext->click();
  ASSERT_NE(doc->DataForm, nullptr);
  EXPECT_EQ(doc->DataForm->No(), 4);
}

TEST_F(FrmKajyuTest, CalculationWaitsForEveryInputScreen) {
  auto doc = OpenCopy("gravity.nrv");
  frmKajyu* s = Show(*doc);
  ASSERT_TRUE(s->cmdAntResult->isEnabled());
  doc->WallH = kNullDouble;  // the wall section became incomplete
  s->SetFormState();
  EXPECT_TRUE(s->cmdNext->isEnabled());  // this screen's own inputs are complete
  EXPECT_FALSE(s->cmdAntResult->isEnabled());
}

TEST_F(FrmKajyuTest, NewCaseDialogRefusesAnEmptyNameAndTrimsTheOthers) {
  frmAddCase dlg(main_.get());
  dlg.show();
  Retype(dlg.imCaseName, QStringLiteral("　 "));
  dlg.cmdAdd->click();
  ASSERT_EQ(sink_.shown.size(), 1u);
  EXPECT_EQ(sink_.shown[0], "荷重ケース名を入力してください。");
  EXPECT_TRUE(dlg.isVisible());
  EXPECT_EQ(dlg.nEndState(), 0);

  Retype(dlg.imCaseName, QStringLiteral("  常時＋雪  "));
  dlg.cmdAdd->click();
  EXPECT_FALSE(dlg.isVisible());
  EXPECT_EQ(dlg.nEndState(), 1);
  EXPECT_EQ(dlg.CaseName(), "常時＋雪");
  EXPECT_FALSE(dlg.imCaseName->Accepts(QString(31, QLatin1Char('a'))));

  frmAddCase closed(main_.get());
  closed.show();
  Retype(closed.imCaseName, QStringLiteral("途中"));
  closed.close();  // the close box
  EXPECT_FALSE(closed.isVisible());
  EXPECT_EQ(closed.nEndState(), 0);
  EXPECT_EQ(closed.CaseName(), "");
}

}  // namespace
}  // namespace norva
