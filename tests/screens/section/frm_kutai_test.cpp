// The wall-section screen in a main window: filling, tabbing, the boxes'
// derived values, the refusals and messages, change points, the guide
// picture and the live drawing.
#include "screens/section/frm_kutai.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QGroupBox>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTextBlock>
#include <functional>

#include "document/document_file.h"
#include "document/input_ranges.h"
#include "document/numeric.h"
#include "platform/controls/colors.h"
#include "platform/controls/text_box.h"
#include "screens/rules/section/kutai_rules.h"
#include "section_test_support.h"
#include "shell/command_state.h"
#include "shell/file_commands.h"
#include "shell/hint_line.h"
#include "shell/small_windows.h"

namespace norva {
namespace {

using test::Enter;
using test::FocusIn;
using test::FocusOut;

class FrmKutaiTest : public test::SectionFixture {};

// The lines of two document files that differ, numbered, or "".
std::string Differences(const std::string& a, const std::string& b) {
  auto lines = [](const std::string& s) {
    std::vector<std::string> out;
    size_t start = 0;
    for (size_t i; (i = s.find("\r\n", start)) != std::string::npos; start = i + 2)
      out.push_back(s.substr(start, i - start));
    return out;
  };
  const auto la = lines(a), lb = lines(b);
  std::string out;
  for (size_t i = 0; i < std::max(la.size(), lb.size()); ++i) {
    const std::string x = i < la.size() ? la[i] : "", y = i < lb.size() ? lb[i] : "";
    if (x != y) out += "line " + std::to_string(i + 1) + ": [" + x + "] -> [" + y + "]\n";
  }
  return out;
}

class TabbingThrough : public test::SectionFixture,
                       public ::testing::WithParamInterface<const char*> {};

TEST_P(TabbingThrough, EveryEnabledBoxLeavesTheSavedFileAsItWas) {
  auto doc = OpenCopy(GetParam());
  ASSERT_NE(doc, nullptr);
  frmKutai* s = Show(*doc);
  const std::string filled = DocumentFileBytes(*doc);
  s->DataSet();
  EXPECT_EQ(Differences(filled, DocumentFileBytes(*doc)), "") << "a second fill";
  // Through every page, in the order a user tabs.
  for (int page = 0; page < 3; ++page) {
    s->vstKutai->SetCurrentTab(page);
    QApplication::processEvents();
    for (NumberBox* b : s->Boxes()) {
      if (!b->isEnabled() || !b->isVisibleTo(s) || b->IsLocked()) continue;
      if (!b->isVisible()) continue;
      const std::string before = DocumentFileBytes(*doc);
      FocusIn(b);
      FocusOut(b);
      EXPECT_EQ(Differences(before, DocumentFileBytes(*doc)), "") << b->objectName().toStdString();
    }
  }
  EXPECT_EQ(DocumentFileBytes(*doc), filled);
}

INSTANTIATE_TEST_SUITE_P(Samples, TabbingThrough,
                         ::testing::Values("block_masonry.nrv", "gravity.nrv", "leaning.nrv",
                                           "mixed.nrv"));

TEST_F(FrmKutaiTest, WithoutADocumentTheFillChangesNothing) {
  frmKutai s;
  s.DataSet();
  EXPECT_TRUE(s.imnGrwSize[0]->IsBlank());
  EXPECT_FALSE(s.FormState());
}

TEST_F(FrmKutaiTest, ShapePageAndEnablingFollowTheDocument) {
  auto doc = OpenCopy("gravity.nrv");
  frmKutai* s = Show(*doc);
  EXPECT_EQ(s->vstKeijyo->CurrTab(), 1);
  EXPECT_TRUE(s->cmdNext->isEnabled());
  EXPECT_EQ(s->imnGrwSize[0]->text(), QStringLiteral("3.000"));
  // Choosing the key disables the inclined base; the key boxes open.
  s->optTokki.Item(1)->click();
  EXPECT_EQ(doc->Tokki, 1);
  EXPECT_FALSE(s->fraKeisya[1]->isEnabled());
  EXPECT_TRUE(s->imnTokkiSize[0]->isEnabled());
  EXPECT_FALSE(s->cmdNext->isEnabled());  // the key has no sizes yet
  Enter(s->imnTokkiSize[0], "0.5");
  Enter(s->imnTokkiSize[1], "0.3");
  Enter(s->imnTokkiSize[2], "0.2");
  EXPECT_TRUE(s->cmdNext->isEnabled());
  EXPECT_DOUBLE_EQ(doc->TokB, 0.3);
  // Coulomb: no arbitrary back ground.
  EXPECT_EQ(doc->Doatsu, 0);
  EXPECT_FALSE(s->optBackStyle.Item(3)->isEnabled());
}

// The reader says it, as the file opens; the screen only shows the result.
TEST_F(FrmKutaiTest, CoulombWithAnArbitraryBackGroundIsToldOnOpening) {
  CDocument held;
  ASSERT_TRUE(DataFileReadFrom(held, test::ExampleFile("gravity.nrv")));
  ASSERT_EQ(held.Doatsu, 0);
  held.UragomeType = 3;
  const std::string file = Path("arbitrary.nrv").toStdString();
  ASSERT_TRUE(DataFileWrite(held, file));
  sink_.shown.clear();
  OpenDocumentFile(file);
  auto doc = ActiveDocument();
  ASSERT_NE(doc, nullptr);
  ASSERT_EQ(sink_.shown.size(), 1u);
  EXPECT_EQ(sink_.shown[0],
            "「土圧公式」が「クーロン公式」のため、「背面土砂」の「任意」を「水平」にしました。"
            "「任意」の形状を考慮するには、「土圧公式」を「試行くさび法」にして、「任意」を選んで"
            "ください。");
  EXPECT_EQ(doc->UragomeType, 0);
  frmKutai* s = Show(*doc);
  EXPECT_EQ(sink_.shown.size(), 1u);
  EXPECT_TRUE(s->optBackStyle.Value(0));
}

TEST_F(FrmKutaiTest, GravitySlopeIsDerivedAndItsBoxNeverWritesBack) {
  auto doc = OpenCopy("gravity.nrv");
  frmKutai* s = Show(*doc);
  Enter(s->imnGrwSize[5], "0.5");  // toe-slab height
  Enter(s->imnGrwSize[2], "0.5");  // front width
  // GrwN = 0.5 / (3.0 - 0.5) with the flat base of the sample.
  EXPECT_DOUBLE_EQ(doc->GrwN, 0.2);
  EXPECT_EQ(s->imnGrwSize[6]->text(), QStringLiteral("0.200"));
  Enter(s->imnGrwSize[6], "0.9");
  EXPECT_DOUBLE_EQ(doc->GrwN, 0.2);
  EXPECT_EQ(s->imnGrwSize[6]->text(), QStringLiteral("0.200"));
  // The inclined base with its height: 0.5 / (3.0 - 0.5 - 0.5).
  s->optKeisya.Item(2)->click();
  Enter(s->imnKeisya[1], "0.5");
  EXPECT_DOUBLE_EQ(doc->GrwN, 0.25);
  s->optKeisya.Item(3)->click();
  EXPECT_DOUBLE_EQ(doc->GrwN, 0.2);
  Enter(s->imnGrwSize[1], "2.1");
  EXPECT_DOUBLE_EQ(doc->WallB, 2.1);
}

// A box that shows a derived value looks and acts read-only: the face of a
// button also while enabled, typing changes nothing, and entering it says
// where its value comes from.
TEST_F(FrmKutaiTest, DerivedValueBoxesAreReadOnlyAndSayWhereTheirValueComesFrom) {
  struct Row {
    const char* name;
    const char* sample;
    int page;  // of vstKutai
    const char* box;
    int index;
    const char* hint;
  };
  const Row rows[] = {
      {"front slope N", "gravity.nrv", 0, "imnGrwSize", 6,
       "前面勾配です。前面幅Ｂ1を、擁壁高さＨからつま先版高さＨ1と底面傾斜高さＨ2を引いた高さで割っ"
       "て自動的に計算されます。"},
      {"back gradient N2", "leaning.nrv", 0, "imnMtwSize", 8,
       "壁背面勾配です。自動的に計算されます。"},
      {"slope angle", "gravity.nrv", 1, "imnNoriBeta", -1,
       "法面形状の場合に法勾配より算出した法面角度が表示されます。"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    auto doc = OpenCopy(r.sample);
    ASSERT_NE(doc, nullptr);
    doc->UragomeType = 1;  // a slope behind the wall: its angle is shown
    doc->UraN = 1.5;
    frmKutai* s = Show(*doc);
    s->vstKutai->SetCurrentTab(r.page);
    NumberBox* box = s->Box(r.box, r.index);
    ASSERT_NE(box, nullptr);
    ASSERT_TRUE(box->isEnabled());
    EXPECT_TRUE(box->IsLocked());
    EXPECT_EQ(box->BackColor(), VbColor(kSysButtonFace));
    s->FormState();  // enabling again keeps the look
    EXPECT_EQ(box->BackColor(), VbColor(kSysButtonFace));

    const QString shown = box->text();
    ASSERT_FALSE(shown.isEmpty());
    const std::string file = DocumentFileBytes(*doc);
    FocusIn(box);
    EXPECT_EQ(s->imtHelp->Text(), QString::fromUtf8(r.hint));
    box->selectAll();
    test::Type(box, QStringLiteral("9"));
    EXPECT_EQ(box->text(), shown);
    FocusOut(box);
    EXPECT_EQ(box->text(), shown);
    EXPECT_EQ(Differences(file, DocumentFileBytes(*doc)), "");
    sink_.answers = {MsgAnswer::No};
    main_->mnuFile[3]->trigger();
  }
}

TEST_F(FrmKutaiTest, LeaningGradientAndFrontWidthFollowEachOther) {
  auto doc = OpenCopy("leaning.nrv");
  frmKutai* s = Show(*doc);
  Enter(s->imnMtwSize[0], "2");
  Enter(s->imnMtwSize[4], "0.4");
  EXPECT_DOUBLE_EQ(doc->MtwN1, 0.2);
  EXPECT_EQ(s->imnMtwSize[7]->text(), QStringLiteral("0.200"));
  Enter(s->imnMtwSize[7], "0.3");
  EXPECT_NEAR(doc->MtwB2, 0.6, 1e-12);
  EXPECT_EQ(s->imnMtwSize[4]->text(), QStringLiteral("0.600"));
  // WallH = H1 + H2.
  EXPECT_DOUBLE_EQ(doc->WallH, 2 + doc->MtwH2);
}

// Ｈ2 left at 0 takes the inclined base away, as the rule of the settings
// asks, and says so on the help line; a toe slab again gives the choice back.
TEST_F(FrmKutaiTest, LeaningWithoutToeSlabHeightSwitchesBaseAndKeyOff) {
  auto doc = OpenCopy("leaning.nrv");
  doc->nKeisya = 0;
  doc->KeisyaH = 0.1;
  frmKutai* s = Show(*doc);
  ASSERT_TRUE(s->cmdNext->isEnabled());
  ASSERT_TRUE(s->optKeisya.Value(4));
  Enter(s->imnMtwSize[1], "0");
  EXPECT_EQ(doc->MtwH2, 0);
  EXPECT_EQ(doc->nKeisya, 1);
  EXPECT_EQ(doc->Tokki, 0);
  EXPECT_TRUE(s->optKeisya.Value(5));
  EXPECT_FALSE(s->fraKeisya[2]->isEnabled());
  EXPECT_FALSE(s->fraTokki[1]->isEnabled());
  EXPECT_NE(s->imtHelp->toPlainText().toStdString().find(
                "「底版前面高さ Ｈ2」が 0 以下のため、「基礎底面の傾斜」の「傾斜有り」を"
                "「傾斜無し」にしました。"),
            std::string::npos)
      << s->imtHelp->toPlainText().toStdString();
  Enter(s->imnMtwSize[1], "0.5");
  EXPECT_TRUE(s->fraKeisya[2]->isEnabled());
  EXPECT_EQ(doc->nKeisya, 1);  // what gave way stays as it was left
}

// Ticking 水位の自動計算 with water on a wall checked by its line of thrust
// moves the overturning check to eccentricity, as the rule of the settings
// asks: the help line says so, in the reader's words.
TEST_F(FrmKutaiTest, TickingTheWaterSearchSaysTheLineOfThrustGaveWay) {
  auto doc = OpenCopy("block_masonry.nrv");
  doc->nWater = Code(WaterEffect::kUplift);
  doc->SetOverturning(OverturningCheck::kLineOfThrust);
  doc->nWlvlAuto = 0;
  frmKutai* s = Show(*doc);
  ASSERT_TRUE(s->chkSuiiAuto->isEnabled());
  s->chkSuiiAuto->click();
  EXPECT_EQ(doc->nWlvlAuto, 1);
  EXPECT_EQ(doc->Overturning(), OverturningCheck::kEccentricity);
  EXPECT_NE(s->imtHelp->toPlainText().toStdString().find(
                "「転倒に対する検討」の「示力線法により照査」は「水位の自動計算」と同時には選べ"
                "ないため、「偏心量で照査」にしました。"),
            std::string::npos)
      << s->imtHelp->toPlainText().toStdString();
}

// The same as a user meets it: a block wall checked by its line of thrust
// without water; on the 水位 tab 揚圧力 is chosen, then 水位の自動計算
// ticked. The line of thrust gives way with the same sentence on the help
// line, which once kept 「ここに説明が表示されます」.
TEST_F(FrmKutaiTest, WaterChosenOnTheScreenThenTheSearchTickedSaysTheLineOfThrustGaveWay) {
  auto doc = OpenInput("block_thrust_without_water.nrv");
  ASSERT_NE(doc, nullptr);
  ASSERT_EQ(doc->Water(), WaterEffect::kIgnored);
  ASSERT_EQ(doc->Overturning(), OverturningCheck::kLineOfThrust);
  frmKutai* s = Show(*doc);
  s->vstKutai->SetCurrentTab(2);
  QApplication::processEvents();
  s->optWater.Item(2)->click();
  QApplication::processEvents();
  ASSERT_EQ(doc->Water(), WaterEffect::kUplift);
  ASSERT_TRUE(s->chkSuiiAuto->isEnabled());
  s->chkSuiiAuto->click();
  QApplication::processEvents();
  EXPECT_EQ(doc->nWlvlAuto, 1);
  EXPECT_EQ(doc->Overturning(), OverturningCheck::kEccentricity);
  EXPECT_NE(s->imtHelp->toPlainText().toStdString().find(
                "「転倒に対する検討」の「示力線法により照査」は「水位の自動計算」と同時には選べ"
                "ないため、「偏心量で照査」にしました。"),
            std::string::npos)
      << s->imtHelp->toPlainText().toStdString();
}

TEST_F(FrmKutaiTest, BackFootingHeightAboveTheFrontIsRefused) {
  auto doc = OpenCopy("block_masonry.nrv");
  doc->nBlkFound = 0;
  doc->nBlkSetup = 0;
  doc->BlkH1 = 1.0;
  doc->BlkH2 = 0.3;
  frmKutai* s = Show(*doc);
  ASSERT_TRUE(s->imnFoundSize[3]->isEnabled());
  sink_.answers = {MsgAnswer::Ok};
  Enter(s->imnFoundSize[3], "1.2");
  ASSERT_EQ(sink_.shown.size(), 1u);
  EXPECT_EQ(sink_.shown[0], kBlkH2Message);
  EXPECT_DOUBLE_EQ(doc->BlkH2, 0.3);
  EXPECT_EQ(s->imnFoundSize[3]->text(), QStringLiteral("0.300"));
  Enter(s->imnFoundSize[3], "1");
  EXPECT_EQ(sink_.shown.size(), 1u);
  EXPECT_DOUBLE_EQ(doc->BlkH2, 1.0);
}

// The gravity design (H 3.0, B 1.8, B1 0.6, B2 0.4; Coulomb, seismic δ 15°,
// kH 0.2): its back face runs 0.8 m across over 3.0 m less the base slope,
// and its seismic coefficient needs the slope below 3.0 - 0.8 tan(15° +
// atan 0.2) = 3.0 - 0.8 x 0.494447 = 2.604442 m. At 2.9, α = atan(0.8 / 0.1)
// = 82.87°. A slope beyond is refused on the screen with that limit; one
// within lets it on.
TEST_F(FrmKutaiTest, ABaseSlopeThatLaysTheBackFaceTooFlatIsRefusedWithItsLimit) {
  auto doc = OpenCopy("gravity.nrv");
  frmKutai* s = Show(*doc);
  s->optKeisya.Item(2)->click();  // the gravity page's inclined base
  ASSERT_EQ(doc->Base(), BaseSlope::kInclined);
  Enter(s->imnKeisya[1], "2.9");
  EXPECT_DOUBLE_EQ(doc->KeisyaH, 2.9);
  EXPECT_FALSE(s->cmdNext->isEnabled());
  EXPECT_EQ(s->property(kScreenProblem).toString().toStdString(),
            "「形状寸法」の画面「躯体」タブの「底面傾斜高さ Ｈ2」（2.900 m）では、底面の傾斜で"
            "壁背面が寝て、壁背面の傾き α（82.87°）と、地震時の壁面摩擦角 δ（15.00°）、"
            "地震合成角 θ（11.31°）の和が 90° 以上になり、土圧係数が求まりません。2.604 m "
            "以下にしてください。");
  Enter(s->imnKeisya[1], "2.604");
  EXPECT_TRUE(s->cmdNext->isEnabled());
  EXPECT_EQ(s->property(kScreenProblem).toString(), QString());
}

// A message names a box as the screen labels it: the name of every box's
// row in the input ranges is the label a user reads beside the box (blanks
// aside), on each wall type's page, or that label qualified by the frame
// that holds it ("基礎の底面幅 Ｂ" in the frame "基礎寸法").
TEST_F(FrmKutaiTest, MessagesNameEveryBoxAsTheScreenLabelsIt) {
  auto bare = [](QString t) {
    t.remove(QRegularExpression(QStringLiteral("\\s")));
    return t;
  };
  auto frame = [](const QWidget* w) {
    for (; w != nullptr; w = w->parentWidget())
      if (auto* g = qobject_cast<const QGroupBox*>(w)) return g->title();
    return QString();
  };
  for (const char* sample : {"block_masonry.nrv", "gravity.nrv", "leaning.nrv", "mixed.nrv"}) {
    SCOPED_TRACE(sample);
    auto doc = OpenCopy(sample);
    ASSERT_NE(doc, nullptr);
    frmKutai* s = Show(*doc);
    for (NumberBox* b : s->Boxes()) {
      const QString name = b->objectName();
      const qsizetype open = name.indexOf(QLatin1Char('['));
      const std::string box = (open < 0 ? name : name.left(open)).toStdString();
      const int index = open < 0 ? -1 : name.mid(open + 1).chopped(1).toInt();
      const InputRange* r = InputRangeOf(box, index);
      if (r == nullptr) continue;  // a box that only shows a derived value
      const QString label = bare(BoxLabel(b));
      const QString named = bare(QString::fromUtf8(r->name));
      const qsizetype of = named.indexOf(QStringLiteral("の"));
      const bool qualified =
          of > 0 && named.mid(of + 1) == label && frame(b).startsWith(named.left(of));
      EXPECT_TRUE(named == label || qualified)
          << name.toStdString() << ": " << named.toStdString() << " / " << label.toStdString();
    }
    sink_.answers = {MsgAnswer::No};
    CloseActiveDocument();
  }
}

// A base slope above the height it may rise to (3.0 m on the gravity design)
// is refused with the limit that binds first: the back face runs 0.8 m
// across and needs the slope below 3.0 - 0.8 tan(15° + atan 0.2) = 2.604442
// m; at 2.605 it lies atan(0.8 / 0.395) = 63.72° from the vertical. So the
// value offered is 2.604, which the screen then takes. The help line shows
// the whole reason, every line of it.
TEST_F(FrmKutaiTest, ABaseSlopeAboveTheWallIsRefusedWithTheLimitThatBindsFirst) {
  auto doc = OpenCopy("gravity.nrv");
  frmKutai* s = Show(*doc);
  s->optKeisya.Item(2)->click();
  ASSERT_EQ(doc->Base(), BaseSlope::kInclined);
  Enter(s->imnKeisya[1], "9.999");
  QApplication::processEvents();
  EXPECT_FALSE(s->cmdNext->isEnabled());
  const QString problem = s->property(kScreenProblem).toString();
  EXPECT_EQ(problem.toStdString(),
            "「形状寸法」の画面「躯体」タブの「底面傾斜高さ Ｈ2」（9.999 m）が、底面を傾けられる"
            "高さ 3.000 m（「擁壁高さ Ｈ」－「つま先版高さ Ｈ1」）以上です。2.604 m 以下にして"
            "ください。2.605 m では、底面の傾斜で壁背面が寝て、壁背面の傾き α（63.72°）と、"
            "地震時の壁面摩擦角 δ（15.00°）、地震合成角 θ（11.31°）の和が 90° 以上になり、土圧"
            "係数が求まりません。");
  auto* help = s->findChild<TextArea*>("imtHelp");
  ASSERT_NE(help, nullptr);
  ASSERT_TRUE(help->toPlainText().contains(problem)) << help->toPlainText().toStdString();
  // Every line in view: nothing to scroll, and the box no lower than it was.
  EXPECT_EQ(help->verticalScrollBar()->maximum(), 0);
  EXPECT_GE(help->height(), 40);

  Enter(s->imnKeisya[1], "2.604");
  QApplication::processEvents();
  EXPECT_TRUE(s->cmdNext->isEnabled());
  EXPECT_EQ(s->property(kScreenProblem).toString(), QString());
  EXPECT_EQ(help->height(), 40);  // back to its own height with a short hint
}

// A design opened with that base slope: the reason is on the help line
// before the screen has its size, and the box still shows every line of it,
// also in a maximised window and at each width the window takes after.
TEST_F(FrmKutaiTest, AScreenOpenedOnALongReasonShowsEveryLineOfIt) {
  auto doc = OpenCopy("gravity.nrv");
  ASSERT_NE(doc, nullptr);
  doc->SetBase(BaseSlope::kInclined);
  doc->KeisyaH = 9.999;
  frmKutai* s = Show(*doc);
  auto* help = s->findChild<TextArea*>("imtHelp");
  ASSERT_NE(help, nullptr);
  const QString problem = s->property(kScreenProblem).toString();
  ASSERT_TRUE(
      problem.startsWith(QStringLiteral("「形状寸法」の画面「躯体」タブの「底面傾斜高さ Ｈ2」")))
      << problem.toStdString();
  ScreenWindow* w = WindowOf(*doc);
  ASSERT_NE(w, nullptr);
  const std::function<void()> sizes[] = {
      [w] { w->showMaximized(); },
      [w] {
        w->showNormal();
        w->resize(1000, 700);
      },
      [w] { w->resize(760, 700); },
      [w] { w->resize(1100, 700); },
  };
  for (size_t i = 0; i < std::size(sizes); ++i) {
    SCOPED_TRACE(i);
    sizes[i]();
    for (int k = 0; k < 3; ++k) QApplication::processEvents();
    ASSERT_TRUE(help->toPlainText().contains(problem));
    // Every line in view: nothing to scroll, the text no taller than the box.
    EXPECT_EQ(help->verticalScrollBar()->maximum(), 0);
    EXPECT_FALSE(help->verticalScrollBar()->isVisible());
    const QRectF last =
        help->document()->documentLayout()->blockBoundingRect(help->document()->lastBlock());
    EXPECT_LE(last.bottom(), help->viewport()->height()) << help->height();
  }
  sink_.answers = {MsgAnswer::No};
  CloseActiveDocument();
}

// The mixed design (B 1.6, B1 0.3, B2 1.0, H2 1.5) with a taper of 1.45 m
// lays its lower wall's back atan(0.3 / 0.05) = 80.54° from the vertical,
// beyond 90 - δ 20° of the trial wedge that always pushes on it; the screen
// offers the taper 1.5 - 0.3 / tan 70° = 1.390809 (1.390) or the lower wall
// 1.45 + 0.109191 = 1.559191 (1.560) high, and takes the first.
TEST_F(FrmKutaiTest, AMixedLowerWallTooFlatIsRefusedWithTheTaperThatMendsIt) {
  auto doc = OpenCopy("mixed.nrv");
  frmKutai* s = Show(*doc);
  ASSERT_TRUE(s->cmdNext->isEnabled());
  Enter(s->imnCongouSize[10], "1.45");
  QApplication::processEvents();
  EXPECT_FALSE(s->cmdNext->isEnabled());
  EXPECT_EQ(s->property(kScreenProblem).toString().toStdString(),
            "「形状寸法」の画面「躯体」タブ: 下部擁壁の背面の傾き α2（80.54°）と、常時の壁面摩擦角"
            " δ（20.00°）の和が 90° 以上になり、試行くさびの土圧が求まりません。「テーパー高さ "
            "Ｈ3」（1.450 m）を 1.390 m 以下にするか、「下部擁壁高さ Ｈ2」（1.500 m）を 1.560 m "
            "以上にしてください。");
  Enter(s->imnCongouSize[10], "1.390");
  QApplication::processEvents();
  EXPECT_TRUE(s->cmdNext->isEnabled());
  EXPECT_EQ(s->property(kScreenProblem).toString(), QString());
}

// Refused walls followed on the screen, each value typed as the help line
// offers it (tests/document/input_limits_test.cpp works them out by hand),
// until 次へ opens. The leaning wall's body may take the B4 its message
// offers after either value of the back foot's message: after H2 0.240 the
// back stays at H3 0.24, B4 < 0.703 x 2.12 / 1.88 = 0.792745. Its toe slab,
// B1 0.55, ends in front of the heel only while B4 < B2 + B3 = 0.703: the
// body's message offers the toe slab's 0.702, one value for the box. Its
// message offers no H3 that would sink the foot again.
TEST_F(FrmKutaiTest, RefusedWallsLeadOnWhicheverValueOfTheirMessagesIsTyped) {
  const std::string place = "「形状寸法」の画面「躯体」タブ";
  const std::string foot = place +
                           "の「壁底面傾斜高 Ｈ3」（0.240 m）では壁の背面下端が擁壁の底面より下に"
                           "なります。0.150 m 以下にするか、「底版前面高さ Ｈ2」（0.150 m）を "
                           "0.240 m 以上にしてください。";
  const std::string body = place +
                           "の「壁背面幅 Ｂ4」（0.820 m）では壁の背面が底版の上面の高さで前面より"
                           "前に出て、壁に厚さがありません。";
  const std::string key = place +
                          "の「突起前面位置 Ｘt」（2.662 m）と「突起幅 Ｂt」（2.873 m）の和 5.535 m"
                          " が底面幅 2.490 m を超え、突起が底面の外に出ます。";
  struct Step {
    ControlArray<NumberBox> frmKutai::*box;
    int index;
    const char* typed;
    std::string then;  // the help line's problem after it; "" once 次へ opens
  };
  struct Row {
    const char* file;
    std::string first;
    std::vector<Step> steps;
  };
  const Row rows[] = {
      {"leaning_fold_alternative_against_foot.nrv",
       foot,
       {{&frmKutai::imnMtwSize, 2, "0.150", body + "0.702 m 以下にしてください。"},
        {&frmKutai::imnMtwSize, 6, "0.702", ""}}},
      {"leaning_fold_alternative_against_foot.nrv",
       foot,
       {{&frmKutai::imnMtwSize, 1, "0.240", body + "0.702 m 以下にしてください。"},
        {&frmKutai::imnMtwSize, 6, "0.702", ""}}},
      {"block_back_face_overhang_no_value.nrv",
       place + ": 壁背面の傾き α（-69.83°）では、試行くさびのすべり角の上限 20°（90°＋α を整数に"
               "切り捨てた角度）が常時の下限 φ（37.00°）より小さく、試すすべり面がありません。"
               "「裏込めｺﾝｸﾘｰﾄ厚 ⊿ｔ1」（2.022 m）を 0.968 m 以下にしてください。"
               // Its load No.2 lies below the base, which the loads screen
               // tells once the section passes (input_limits_test.cpp).
               "「裏込めｺﾝｸﾘｰﾄ厚 ⊿ｔ1」を 0.968 m にしても、「荷重条件」の画面の任意荷重 No.2"
               "「L1」の「作用位置 Y」（0.015 m）が擁壁の底面（X = 1.063 m で Y = 0.043 m）より"
               "下にあり、荷重が擁壁に作用しません。「作用位置 Y」を 0.044 m 以上にしてください。",
       {{&frmKutai::imnBlockSize, 2, "0.968", ""}}},
      // Bt 2.489 typed first leaves the sum 2.662 + 2.489 = 5.151 to the front.
      {"key_sum_leaning_key_wider_than_base.nrv",
       key + "「突起幅 Ｂt」（2.873 m）だけで底面幅 2.490 m を超えています。「突起幅 Ｂt」を "
             "2.489 m 以下にし、「突起前面位置 Ｘt」を 0.001 m 以下にしてください。",
       {{&frmKutai::imnTokkiSize, 4, "2.489",
         place + "の「突起前面位置 Ｘt」（2.662 m）と「突起幅 Ｂt」（2.489 m）の和 5.151 m が底面幅"
                 " 2.490 m を超え、突起が底面の外に出ます。「突起前面位置 Ｘt」（2.662 m）を "
                 "0.001 m 以下にしてください。"},
        {&frmKutai::imnTokkiSize, 3, "0.001", ""}}},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.file);
    auto doc = OpenInput(r.file);
    ASSERT_NE(doc, nullptr);
    frmKutai* s = Show(*doc);
    ASSERT_NE(s, nullptr);
    EXPECT_FALSE(s->cmdNext->isEnabled());
    EXPECT_EQ(s->property(kScreenProblem).toString().toStdString(), r.first);
    for (const Step& step : r.steps) {
      SCOPED_TRACE(step.typed);
      Enter((s->*step.box)[step.index], step.typed);
      QApplication::processEvents();
      EXPECT_EQ(s->property(kScreenProblem).toString().toStdString(), step.then);
      EXPECT_EQ(s->cmdNext->isEnabled(), step.then.empty());
    }
    sink_.answers = {MsgAnswer::No};
    CloseActiveDocument();
  }
}

TEST_F(FrmKutaiTest, NarrowFootingIsWidenedOnceToTheWidthThatPasses) {
  auto doc = OpenCopy("block_masonry.nrv");
  doc->Sisin = 0;
  doc->nBlkFound = 0;
  doc->nBlkSetup = 0;
  doc->BlkT = 0.35;
  doc->BlkDeltT1 = 0.10;
  doc->BlkDeltT2 = 0.10;
  doc->BlkN = 0.3;
  doc->BlkB1 = 0.10;
  doc->BlkH1 = 0.50;
  doc->BlkH2 = 0.35;
  doc->BlkB = 0.50;
  doc->nKeisya = 1;
  frmKutai* s = Show(*doc);
  ASSERT_TRUE(s->cmdNext->isEnabled());
  sink_.answers = {MsgAnswer::Ok};
  s->cmdNext->click();
  ASSERT_EQ(sink_.shown.size(), 1u);
  // 0.50 -> 0.523 -> 0.525 -> 0.525 (worked out in the rules test).
  EXPECT_EQ(sink_.shown[0], "底面幅は0.525以上としてください。");
  EXPECT_DOUBLE_EQ(doc->BlkB, 0.525);
  EXPECT_DOUBLE_EQ(doc->WallB, 0.525);
  EXPECT_EQ(s->imnFoundSize[0]->text(), QStringLiteral("0.525"));
  EXPECT_EQ(doc->DataForm, s);
  s->cmdNext->click();  // one answer was enough: on to screen 2
  EXPECT_EQ(sink_.shown.size(), 1u);
  EXPECT_EQ(doc->DataForm->No(), 2);
}

TEST_F(FrmKutaiTest, AutomaticWaterLevelLeavesTheLineOfThrust) {
  auto doc = OpenCopy("gravity.nrv");
  doc->nWater = 1;
  doc->nWlvlAuto = 0;
  doc->nTentou = 3;
  frmKutai* s = Show(*doc);
  EXPECT_TRUE(s->chkSuiiAuto->isEnabled());
  EXPECT_TRUE(s->imnWatf[0]->isEnabled());
  s->chkSuiiAuto->click();
  EXPECT_EQ(doc->nWlvlAuto, 1);
  EXPECT_EQ(doc->nTentou, 0);
  EXPECT_FALSE(s->imnWatf[0]->isEnabled());
  EXPECT_FALSE(s->imnWatb[1]->isEnabled());
}

TEST_F(FrmKutaiTest, BlockWallBackWaterAboveTheWallShowsBlank) {
  auto doc = OpenCopy("block_masonry.nrv");
  doc->nWater = 1;
  doc->nWlvlAuto = 0;
  for (int i = 0; i < 2; ++i) doc->SetWatFH(i, 0.0);
  doc->SetWatBH(1, 1.0);
  doc->SetWatBH(0, doc->WallH + 0.5);
  frmKutai* s = Show(*doc);
  // A level above the crest keeps the screen from completing, and the help
  // line says which and how high it may be.
  EXPECT_FALSE(s->cmdNext->isEnabled());
  EXPECT_TRUE(s->imtHelp->toPlainText().startsWith(
      QStringLiteral("「形状寸法」の画面「水位」タブの「背面水位 常時」")))
      << s->imtHelp->toPlainText().toStdString();
  NumberBox* b = s->imnWatb[0];
  ASSERT_TRUE(b->isEnabled());
  FocusIn(b);
  EXPECT_DOUBLE_EQ(b->MaxValue(), doc->WallH);
  EXPECT_TRUE(b->IsBlank());
  FocusOut(b);
  // The level above the wall is cleared, and the screen asks for a new one.
  EXPECT_TRUE(IsNullValue(doc->WatBH(0)));
  EXPECT_FALSE(s->cmdNext->isEnabled());
  Enter(b, "1");
  EXPECT_DOUBLE_EQ(doc->WatBH(0), 1.0);
  EXPECT_TRUE(s->cmdNext->isEnabled());
}

// ---- Change points ----------------------------------------------------------------------

class ChangePointGrid : public test::SectionFixture {
 protected:
  // A trial-wedge sample with an arbitrary back ground of three points.
  frmKutai* ShowPoints() {
    doc_ = OpenCopy("leaning.nrv");
    EXPECT_NE(doc_->Doatsu, 0);
    doc_->UragomeType = 3;
    doc_->SetnUraNini(3);
    for (int i = 0; i < 3; ++i) {
      doc_->SetUraNiniX(i, 2.0 + i);
      doc_->SetUraNiniY(i, 1.0 + i);
    }
    return Show(*doc_);
  }
  // Types a number into a cell and presses Enter.
  void Type(frmKutai* s, int col, int row, const QString& text) {
    s->vsUragome->SetActiveCell(col, row);
    s->vsUragome->SetText(col, row, text);
    s->vsUragome_KeyPress(13);
  }
  std::shared_ptr<CDocument> doc_;
};

TEST_F(ChangePointGrid, GridShowsThePointsOnItsOwnPage) {
  frmKutai* s = ShowPoints();
  EXPECT_EQ(s->vstUragome->CurrTab(), 1);
  EXPECT_EQ(s->vsUragome->Text(1, 2), QStringLiteral("3.000"));
  EXPECT_EQ(s->vsUragome->Text(2, 3), QStringLiteral("3.000"));
  EXPECT_TRUE(s->vsUragome->Text(1, 4).isEmpty());
  EXPECT_EQ(s->vsUragome->Text(1, 0), QStringLiteral("X座標"));
}

TEST_F(ChangePointGrid, EnterStoresAndMovesOnOrRefusesWithTheMessage) {
  frmKutai* s = ShowPoints();
  Type(s, 1, 2, "2.5");  // between 2.0 and 4.0
  EXPECT_DOUBLE_EQ(doc_->UraNiniX(1), 2.5);
  EXPECT_EQ(s->vsUragome->ActiveCol(), 2);
  EXPECT_EQ(s->vsUragome->ActiveRow(), 2);
  Type(s, 2, 2, "2.5");
  EXPECT_DOUBLE_EQ(doc_->UraNiniY(1), 2.5);
  EXPECT_EQ(s->vsUragome->ActiveCol(), 1);
  EXPECT_EQ(s->vsUragome->ActiveRow(), 3);

  sink_.answers = {MsgAnswer::Ok, MsgAnswer::Ok};
  Type(s, 1, 2, "1.5");  // below the point above
  ASSERT_EQ(sink_.shown.size(), 1u);
  EXPECT_EQ(sink_.shown[0], kChangePointMessage);
  EXPECT_DOUBLE_EQ(doc_->UraNiniX(1), 2.5);
  EXPECT_EQ(s->vsUragome->Text(1, 2), QStringLiteral("2.500"));
  Type(s, 1, 2, "4.5");  // beyond the point below
  EXPECT_EQ(sink_.shown.size(), 2u);
  EXPECT_DOUBLE_EQ(doc_->UraNiniX(1), 2.5);

  // A new row refused leaves no point behind and the next button follows.
  EXPECT_TRUE(s->cmdNext->isEnabled());
  sink_.answers = {MsgAnswer::Ok};
  Type(s, 1, 4, "1.0");
  EXPECT_EQ(doc_->nUraNini(), 3);
  EXPECT_TRUE(s->vsUragome->Text(1, 4).isEmpty());
  EXPECT_TRUE(s->cmdNext->isEnabled());
  // A new row accepted raises the count; the section is incomplete till Y.
  Type(s, 1, 4, "5.0");
  EXPECT_EQ(doc_->nUraNini(), 4);
  EXPECT_FALSE(s->cmdNext->isEnabled());
  Type(s, 2, 4, "100");  // outside 0..99.999: nothing, no message
  EXPECT_EQ(doc_->UraNiniY(3), kNullDouble);
  EXPECT_EQ(sink_.shown.size(), 3u);
}

TEST_F(ChangePointGrid, InsertShowsTwoEmptyCellsAndDeleteShiftsUp) {
  frmKutai* s = ShowPoints();
  EXPECT_TRUE(s->cmdNext->isEnabled());
  s->vsUragome->SetActiveCell(1, 2);
  s->cmdUragome[0]->click();
  EXPECT_EQ(doc_->nUraNini(), 4);
  EXPECT_TRUE(s->vsUragome->Text(1, 2).isEmpty());
  EXPECT_TRUE(s->vsUragome->Text(2, 2).isEmpty());
  EXPECT_EQ(s->vsUragome->Text(1, 3), QStringLiteral("3.000"));
  EXPECT_FALSE(s->cmdNext->isEnabled());  // a point without coordinates
  s->cmdUragome[1]->click();
  EXPECT_EQ(doc_->nUraNini(), 3);
  EXPECT_EQ(s->vsUragome->Text(1, 2), QStringLiteral("3.000"));
  EXPECT_TRUE(s->cmdNext->isEnabled());
  s->vsUragome->SetActiveCell(1, 9);  // below the last point: nothing
  s->cmdUragome[0]->click();
  EXPECT_EQ(doc_->nUraNini(), 3);
}

// ---- Guide picture and live drawing -------------------------------------------------------

TEST_F(FrmKutaiTest, GuidePictureMarksTheBoxBeingEdited) {
  auto doc = OpenCopy("gravity.nrv");
  frmKutai* s = Show(*doc);
  EXPECT_TRUE(s->picDrawSize->PicturePath().endsWith(QStringLiteral("GRW_SUIHEI_MORIDO.svg")))
      << s->picDrawSize->PicturePath().toStdString();
  FocusIn(s->imnGrwSize[1]);
  EXPECT_TRUE(s->picDrawSize->OverlayVisible());
  EXPECT_EQ(s->picDrawSize->Overlay(), QRect(3405, 7095, 240, 240));
  EXPECT_EQ(s->imtHelp->toPlainText(), QStringLiteral("底面幅を入力します。"));
  FocusOut(s->imnGrwSize[1]);
  EXPECT_FALSE(s->picDrawSize->OverlayVisible());
  // The key changes the picture and its rectangles.
  s->optTokki.Item(1)->click();
  EXPECT_TRUE(s->picDrawSize->PicturePath().endsWith(QStringLiteral("GRW_SUIHEI_MORIDO_T.svg")));
  FocusIn(s->imnGrwSize[1]);
  EXPECT_EQ(s->picDrawSize->Overlay(), QRect(3285, 7095, 240, 240));
  FocusOut(s->imnGrwSize[1]);
  // Boxes without a rectangle, and the water box without a hint.
  ShowHint(s->imtHelp, "x");
  FocusIn(s->imnBlockLength[1]);
  EXPECT_FALSE(s->picDrawSize->OverlayVisible());
  FocusOut(s->imnBlockLength[1]);
}

TEST_F(FrmKutaiTest, LiveDrawingNormalAndSeismicWithMouseZoom) {
  auto doc = OpenCopy("gravity.nrv");
  ASSERT_NE(doc->bQuake, 0);
  frmKutai* s = Show(*doc);
  s->resize(900, 650);
  QApplication::processEvents();
  EXPECT_TRUE(s->optDrwCase.Item(1)->isEnabled());
  s->chkDrawMode->click();
  EXPECT_TRUE(s->vsdDrawSize->isVisibleTo(s));
  EXPECT_FALSE(s->picDrawSize->isVisibleTo(s));
  EXPECT_GT(s->vsdDrawSize->canvas().Ops().size(), 20u);
  s->optDrwCase.Item(1)->click();
  EXPECT_EQ(s->DrawCase(), 1);
  // An edit returns the drawing to the normal state.
  FocusIn(s->imnGrwSize[0]);
  EXPECT_FALSE(s->picDrawSize->OverlayVisible());
  FocusOut(s->imnGrwSize[0]);
  EXPECT_TRUE(s->optDrwCase.Value(0));
  EXPECT_EQ(s->DrawCase(), 0);

  test::Press(s->vsdDrawSize, Qt::ShiftModifier);
  EXPECT_EQ(s->vsdDrawSize->Zoom(), 110);
  test::Press(s->vsdDrawSize, Qt::AltModifier);
  test::Press(s->vsdDrawSize, Qt::AltModifier);
  EXPECT_EQ(s->vsdDrawSize->Zoom(), 100);
  test::Press(s->vsdDrawSize, Qt::NoModifier);
  EXPECT_EQ(s->vsdDrawSize->Zoom(), 100);
}

// The screen opened again starts as every opening does: 入力値で作図
// unticked and the guide picture in sight, the live drawing hidden; ticked
// once more, it draws the section as it stands.
TEST_F(FrmKutaiTest, OpenedAgainShowsTheGuidePictureUntilTicked) {
  auto doc = OpenCopy("gravity.nrv");
  ASSERT_NE(doc->bQuake, 0);
  frmKutai* s = Show(*doc);
  s->chkDrawMode->click();
  ASSERT_TRUE(s->vsdDrawSize->isVisibleTo(s));
  ShowForm(*doc, 0);
  s = Show(*doc);
  EXPECT_FALSE(s->chkDrawMode->isChecked());
  EXPECT_TRUE(s->picDrawSize->isVisibleTo(s));
  EXPECT_FALSE(s->vsdDrawSize->isVisibleTo(s));
  s->chkDrawMode->click();
  EXPECT_TRUE(s->vsdDrawSize->isVisibleTo(s));
  EXPECT_TRUE(s->optDrwCase.Item(1)->isEnabled());
  EXPECT_GT(s->vsdDrawSize->canvas().Ops().size(), 20u);
}

TEST_F(FrmKutaiTest, HelpButtonShowsTheWaterLevelPage) {
  auto doc = OpenCopy("gravity.nrv");
  frmKutai* s = Show(*doc);
  s->cmdWatHelp->click();
  frmHelp* help = nullptr;
  for (QWidget* w : QApplication::topLevelWidgets())
    if (auto* h = qobject_cast<frmHelp*>(w); h && h->isVisible()) help = h;
  ASSERT_NE(help, nullptr);
  EXPECT_TRUE(help->Address().endsWith(QStringLiteral("/help/wlvl.htm")));
  help->close();
}

TEST_F(FrmKutaiTest, ABoxLeftAfterItsDocumentWasReleasedTouchesNothing) {
  auto doc = OpenCopy("gravity.nrv");
  frmKutai* s = Show(*doc);
  FocusIn(s->imnGrwSize[0]);
  std::weak_ptr<CDocument> gone = doc;
  const std::string key = doc->Key;
  doc.reset();
  CloseDocument(key);  // what closing the main window does first
  ASSERT_TRUE(gone.expired());
  test::Retype(s->imnGrwSize[0], "4");
  FocusOut(s->imnGrwSize[0]);  // must not reach the released document
  s->chkDrawMode->click();
  EXPECT_EQ(s->Doc(), nullptr);
}

// The rule of the settings holds the block members of a guideline when the
// file is read and where the user acts; leaving the screen changes nothing.
TEST_F(FrmKutaiTest, LeavingByCodeChangesNothing) {
  auto doc = OpenCopy("block_masonry.nrv");
  ASSERT_NE(doc->Sisin, 3);
  frmKutai* s = Show(*doc);
  const std::string shown = DocumentFileBytes(*doc);
  s->cmdPrevious->click();
  EXPECT_EQ(doc->DataForm->No(), 0);
  EXPECT_EQ(DocumentFileBytes(*doc), shown);
}

}  // namespace
}  // namespace norva
