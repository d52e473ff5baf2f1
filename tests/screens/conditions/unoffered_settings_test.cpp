// Every rule by which the file reader changes a setting, held against what
// the screens let a user do: where the screens can produce the setting, a
// file holding it opens with it, without a word; where they cannot, the
// reader sets what the screens would hold and says what it changed.
#include <gtest/gtest.h>

#include <QApplication>
#include <functional>
#include <string>

#include "document/document.h"
#include "document/document_file.h"
#include "document/names.h"
#include "document/ref_ini_data.h"
#include "platform/controls/option_array.h"
#include "screens/conditions/frm_antei.h"
#include "screens/conditions/frm_ini_data.h"
#include "screens/program_windows.h"
#include "screens/section/frm_kutai.h"
#include "shell/document_forms.h"

namespace norva {
namespace {

std::string Fixture(const std::string& name) {
  return std::string(NORVA_SOURCE_DIR) + "/tests/fixtures/" + name;
}

class UnofferedSettings : public test::ProgramWindowsFixture {
 public:
  // Shows form 2 and runs queued events so the screen has laid out before its controls are used;
  // the cast yields null if the form now shown is not a frmAntei.
  frmAntei* Antei(CDocument& d) {
    ShowForm(d, 2);
    QApplication::processEvents();
    return dynamic_cast<frmAntei*>(d.DataForm);
  }
  frmKutai* Kutai(CDocument& d) {
    ShowForm(d, 1);
    QApplication::processEvents();
    return dynamic_cast<frmKutai*>(d.DataForm);
  }
  // The initial-conditions dialog accepted with another guideline.
  static void ChooseGuideline(CDocument& d, int sisin) {
    // Loads the dialog from the document's own title, wall type and earth pressure, so that
    // accepting it changes only the guideline. InitDataSet has to run after these fields are set
    // and before the option is clicked. The values the dialog holds after OK are then applied as a
    // user's accepted choice would be.
    frmIniData dlg(nullptr);
    dlg.Title = d.Title;
    dlg.Sisin = d.Sisin;
    dlg.WallType = d.WallType();
    dlg.Doatsu = d.Doatsu;
    dlg.Doc = &d;
    dlg.InitDataSet();
    dlg.optKijyun->Item(sisin)->click();
    dlg.cmdOk_Click();
    ApplyIniConditions(d, {dlg.Title, dlg.Sisin, dlg.WallType, dlg.Doatsu});
  }
};

// The bearing ground's constants, so that a wall taking them is complete.
void BearingGround(CDocument& d) {
  d.SijiFai = 30;
  d.SijiC = 10;
  d.SijiGam1 = 18;
  d.Df = 0.5;
  d.Dfd = 0;
  d.SijiGam2 = 18;
}

// Each rule is checked twice: once by working the screens on a freshly opened fixture, and once by
// writing the setting into a file and reading it back.
struct Rule {
  const char* name;
  const char* file;  // under tests/fixtures
  // The setting the rule looks at, true when the document holds it.
  std::function<bool(const CDocument&)> holds;
  // What a user does on the screens towards it, from the file as opened.
  std::function<void(UnofferedSettings&, CDocument&)> onScreens;
  // Decides both halves: whether the screens end up holding the setting, and whether the reader
  // keeps it silently or changes it with exactly one message.
  bool offered;  // the screens produce it
  // The setting as a file holds it, and where it is not offered, what the
  // reader makes of it and says.
  std::function<void(CDocument&)> held;
  // Null where the setting is offered. Otherwise it is applied only after the file is written, so
  // the file keeps the unoffered setting while the in-memory document becomes what the reader
  // should produce.
  std::function<void(CDocument&)> mended;
  // Compared with the one shown message in full, so any change of wording fails the rule.
  std::string told;
};

// Only kLineOfThrust counts; kBoth is not the line of thrust.
bool Thrust(const CDocument& d) { return d.Overturning() == OverturningCheck::kLineOfThrust; }

// 「示力線法により照査」, greyed out, clicked.
void ClickThrust(UnofferedSettings& t, CDocument& d) {
  // Expects the option disabled, then clicks it anyway. A disabled Qt button ignores click(), so
  // the setting must stay off.
  frmAntei* s = t.Antei(d);
  EXPECT_FALSE(s->optTentou->Item(3)->isEnabled());
  s->optTentou->Item(3)->click();
}

TEST_F(UnofferedSettings, TheReaderChangesOnlyWhatNoScreenOffersAndSaysSo) {
  const Rule rules[] = {
      {"「入力値を用いる」 on a leaning wall under road earthworks",
       "saved/reopen_drops_bearing_setting.nrv",
       [](const CDocument& d) {
         // With no held step, the fixture itself must already hold this combination, as the
         // assertion after reading checks.
         return BearsOnEffectiveWidth(d.Guide()) && !StandsOnBlockFooting(d.Wall()) &&
                d.Bearing() == BearingInput::kAllowableEntered;
       },
       [](UnofferedSettings& t, CDocument& d) {
         // Bearing is switched away first so that ticking chkQa is what brings the entered
         // allowable value back.
         d.SetBearing(BearingInput::kFromGround);
         frmAntei* s = t.Antei(d);
         ASSERT_TRUE(s->chkQa->isEnabled());
         ASSERT_FALSE(s->chkQa->isChecked());
         s->chkQa->click();
       },
       true, [](CDocument&) {}, nullptr, ""},
      {"the ground's constants for a block wall under road earthworks", "designs/block_masonry.nrv",
       [](const CDocument& d) {
         return BearsOnEffectiveWidth(d.Guide()) && StandsOnBlockFooting(d.Wall()) &&
                d.Bearing() == BearingInput::kFromGround;
       },
       [](UnofferedSettings& t, CDocument& d) {
         // Changing the guideline resets bearing to the entered value. The click on chkQa then
         // reaches kFromGround, which the screens must allow on a block wall.
         t.ChooseGuideline(d, Code(Guideline::kRoadEarthworks));
         ASSERT_EQ(d.Bearing(), BearingInput::kAllowableEntered);  // the guideline's default
         frmAntei* s = t.Antei(d);
         ASSERT_TRUE(s->chkQa->isEnabled());
         s->chkQa->click();
       },
       true,
       [](CDocument& d) {
         // Ground constants go with kFromGround so that the wall read back is complete.
         d.Sisin = Code(Guideline::kRoadEarthworks);
         d.SetBearing(BearingInput::kFromGround);
         BearingGround(d);
       },
       nullptr, ""},
      {"「検討しない」 with 「偏心量で照査」", "designs/gravity.nrv",
       [](const CDocument& d) { return !Thrust(d) && d.ChkSlide == 0; },
       [](UnofferedSettings& t, CDocument& d) {
         frmAntei* s = t.Antei(d);
         // Option 0 of optTentou is taken here as eccentricity; it disables slide option 0, so the
         // later click does nothing and ChkSlide stays as it was.
         s->optTentou->Item(0)->click();
         EXPECT_FALSE(s->optSlide->Item(0)->isEnabled());
         s->optSlide->Item(0)->click();
       },
       false,
       [](CDocument& d) {
         d.SetOverturning(OverturningCheck::kEccentricity);
         d.ChkSlide = 0;
         d.nJyudo = 0;
       },
       [](CDocument& d) { d.ChkSlide = 1; },
       "「滑動に対する検討」の「検討しない」は「示力線法により照査」のときだけ選べるため、"
       "「検討する」にしました。"},
      {"「検討しない」 with 「示力線法により照査」", "designs/block_masonry.nrv",
       [](const CDocument& d) { return Thrust(d) && d.ChkSlide == 0; },
       [](UnofferedSettings& t, CDocument& d) {
         frmAntei* s = t.Antei(d);
         // Picking the line of thrust enables slide option 0, and the click sets ChkSlide to 0.
         s->optTentou->Item(3)->click();
         ASSERT_TRUE(s->optSlide->Item(0)->isEnabled());
         s->optSlide->Item(0)->click();
       },
       true,
       [](CDocument& d) {
         d.SetOverturning(OverturningCheck::kLineOfThrust);
         d.ChkSlide = 0;
         d.nJyudo = 0;
       },
       nullptr, ""},
      {"both overturning checks", "designs/gravity.nrv",
       [](const CDocument& d) { return d.Overturning() == OverturningCheck::kBoth; },
       [](UnofferedSettings& t, CDocument& d) {
         frmAntei* s = t.Antei(d);
         // Tries every enabled overturning option in turn. None may leave kBoth, and the message
         // names the option index when one does.
         for (const auto& [i, b] : s->optTentou->Members()) {
           if (b->isEnabled()) b->click();
           EXPECT_NE(d.Overturning(), OverturningCheck::kBoth) << i;
         }
       },
       false, [](CDocument& d) { d.SetOverturning(OverturningCheck::kBoth); },
       [](CDocument& d) { d.SetOverturning(OverturningCheck::kEccentricity); },
       "「転倒に対する検討」の偏心量と安全率の両方による照査（2）は選べないため、"
       "「偏心量で照査」にしました。"},
      {"「示力線法により照査」 on a gravity wall", "designs/gravity.nrv", Thrust, ClickThrust,
       false, [](CDocument& d) { d.SetOverturning(OverturningCheck::kLineOfThrust); },
       [](CDocument& d) { d.SetOverturning(OverturningCheck::kEccentricity); },
       "「転倒に対する検討」の「示力線法により照査」は重力式擁壁では選べないため、"
       "「偏心量で照査」にしました。"},
      {"「示力線法により照査」 under the large-block guideline", "../../examples/large_block.nrv",
       Thrust, ClickThrust, false,
       [](CDocument& d) { d.SetOverturning(OverturningCheck::kLineOfThrust); },
       [](CDocument& d) { d.SetOverturning(OverturningCheck::kEccentricity); },
       "「転倒に対する検討」の「示力線法により照査」は" + SisinName(Guideline::kLargeBlock) +
           "では選べないため、「偏心量で照査」にしました。"},
      {"「示力線法により照査」 with 「水位の自動計算」", "designs/block_masonry.nrv",
       [](const CDocument& d) { return Thrust(d) && d.nWlvlAuto == 1; },
       [](UnofferedSettings& t, CDocument& d) {
         // Water on and auto off, so the line of thrust is selectable. Ticking auto afterwards on
         // the other screen must then grey that option out.
         d.nWater = 1;
         d.nWlvlAuto = 0;
         t.Antei(d)->optTentou->Item(3)->click();
         ASSERT_TRUE(Thrust(d));
         t.Kutai(d)->chkSuiiAuto->click();
         EXPECT_EQ(d.nWlvlAuto, 1);
         frmAntei* s = t.Antei(d);
         EXPECT_FALSE(s->optTentou->Item(3)->isEnabled());
         s->optTentou->Item(3)->click();
       },
       false,
       [](CDocument& d) {
         d.SetOverturning(OverturningCheck::kLineOfThrust);
         d.nWater = 1;
         d.nWlvlAuto = 1;
       },
       [](CDocument& d) { d.SetOverturning(OverturningCheck::kEccentricity); },
       "「転倒に対する検討」の「示力線法により照査」は「水位の自動計算」と同時には選べないため、"
       "「偏心量で照査」にしました。"},
      {"a shear key on a block wall", "designs/block_masonry.nrv",
       [](const CDocument& d) { return !MayHaveShearKey(d.Wall()) && d.Tokki != 0; },
       [](UnofferedSettings& t, CDocument& d) {
         // The loop clicks a button only if it is visible, so a shear-key option that wrongly
         // showed would also be exercised, not just reported.
         frmKutai* s = t.Kutai(d);
         for (const auto& [i, b] : s->optTokki.Members()) {
           EXPECT_FALSE(b->isVisible()) << i;  // the key is on other wall types' pages
           if (b->isVisible()) b->click();
         }
       },
       false, [](CDocument& d) { d.Tokki = 1; }, [](CDocument& d) { d.Tokki = 0; },
       "ブロック積み擁壁には突起を設けられないため、「突起寸法」の「突起あり」を「突起なし」に"
       "しました。"},
      {"「前面受働土圧を考慮する」 with 「検討しない」", "designs/block_masonry.nrv",
       [](const CDocument& d) { return d.ChkSlide == 0 && d.nJyudo == 1; },
       [](UnofferedSettings& t, CDocument& d) {
         // Thrust first, so both the slide option and chkPp can be enabled. Then not checking
         // sliding must disable chkPp, and the later click must leave nJyudo unchanged.
         frmAntei* s = t.Antei(d);
         s->optTentou->Item(3)->click();
         s->chkPp->click();
         ASSERT_EQ(d.nJyudo, 1);
         s->optSlide->Item(0)->click();
         EXPECT_FALSE(s->chkPp->isEnabled());
         s->chkPp->click();
       },
       false,
       [](CDocument& d) {
         d.SetOverturning(OverturningCheck::kLineOfThrust);
         d.ChkSlide = 0;
         d.nJyudo = 1;
       },
       [](CDocument& d) { d.nJyudo = 0; },
       "「滑動に対する検討」が「検討しない」のため、「前面受働土圧を考慮する」のチェックを外しまし"
       "た。"},
      // Settled first, the sliding check takes the passive pressure ticked
      // with it as it stands.
      {"「前面受働土圧を考慮する」 with 「検討しない」 and 「偏心量で照査」",
       "designs/block_masonry.nrv",
       [](const CDocument& d) { return !Thrust(d) && d.ChkSlide == 0; },
       [](UnofferedSettings& t, CDocument& d) {
         // Same start as the rule before. Switching back to eccentricity must force ChkSlide to 1
         // while the ticked passive pressure stays as it is.
         frmAntei* s = t.Antei(d);
         s->optTentou->Item(3)->click();
         s->chkPp->click();
         s->optSlide->Item(0)->click();
         ASSERT_EQ(d.ChkSlide, 0);
         s->optTentou->Item(0)->click();
         EXPECT_EQ(d.ChkSlide, 1);
       },
       false,
       [](CDocument& d) {
         d.SetOverturning(OverturningCheck::kEccentricity);
         d.ChkSlide = 0;
         d.nJyudo = 1;
         // Passive pressure values held alongside. Since mended restores only ChkSlide, the byte
         // comparison shows the reader keeps nJyudo and these values untouched.
         d.SetPp(0, 20);
         d.SetPp(1, 10);
       },
       [](CDocument& d) { d.ChkSlide = 1; },
       "「滑動に対する検討」の「検討しない」は「示力線法により照査」のときだけ選べるため、"
       "「検討する」にしました。"},
      {"「水位の自動計算」 ticked without water, with the line of thrust",
       "designs/block_masonry.nrv",
       [](const CDocument& d) { return Thrust(d) && d.nWlvlAuto == 1; },
       [](UnofferedSettings& t, CDocument& d) {
         // Without water, option 3 stays enabled. After the click, holds must be false, so the
         // screens clear the auto tick.
         d.nWater = 0;
         d.nWlvlAuto = 1;
         frmAntei* s = t.Antei(d);
         ASSERT_TRUE(s->optTentou->Item(3)->isEnabled());
         s->optTentou->Item(3)->click();
       },
       false,
       [](CDocument& d) {
         d.SetOverturning(OverturningCheck::kLineOfThrust);
         d.nWater = 0;
         d.nWlvlAuto = 1;
       },
       [](CDocument& d) { d.nWlvlAuto = 0; },
       "「転倒に対する検討」が「示力線法により照査」のため、「水位の自動計算」のチェックを外しまし"
       "た。"},
      {"「水位の自動計算」 neither ticked nor not with the line of thrust",
       "designs/block_masonry.nrv",
       [](const CDocument& d) { return Thrust(d) && d.nWlvlAuto != 0 && d.nWlvlAuto != 1; },
       [](UnofferedSettings& t, CDocument& d) {
         d.nWater = 1;
         frmKutai* s = t.Kutai(d);
         // Two clicks toggle the check off and on; after each, nWlvlAuto must be 0 or 1, never any
         // other value.
         for (int click = 0; click < 2; ++click) {
           s->chkSuiiAuto->click();
           EXPECT_TRUE(d.nWlvlAuto == 0 || d.nWlvlAuto == 1) << d.nWlvlAuto;
         }
       },
       false,
       [](CDocument& d) {
         d.SetOverturning(OverturningCheck::kLineOfThrust);
         // A value the check cannot show. The expected message quotes it, as in （-1）.
         d.nWlvlAuto = -1;
       },
       [](CDocument& d) { d.nWlvlAuto = 0; },
       "「転倒に対する検討」が「示力線法により照査」のため、「水位の自動計算」（-1）のチェックを"
       "外しました。"},
      {"「滑動に対する検討」 neither option", "designs/block_masonry.nrv",
       [](const CDocument& d) { return d.ChkSlide != 0 && d.ChkSlide != 1; },
       [](UnofferedSettings& t, CDocument& d) {
         frmAntei* s = t.Antei(d);
         s->optTentou->Item(3)->click();
         // Each slide option sets ChkSlide to its own index, so no click can produce a value such
         // as 5.
         for (const auto& [i, b] : s->optSlide->Members()) {
           b->click();
           EXPECT_EQ(d.ChkSlide, i);
         }
       },
       false, [](CDocument& d) { d.ChkSlide = 5; }, [](CDocument& d) { d.ChkSlide = 1; },
       "「滑動に対する検討」（5）は「検討する」「検討しない」のどちらでもないため、「検討する」に"
       "しました。"},
  };
  // Every rule first runs on the screens and then through a file. The windows are all closed in
  // between, so no screen state carries over.
  for (const Rule& rule : rules) {
    SCOPED_TRACE(rule.name);
    // On the screens.
    {
      auto doc = OpenCopyOf(Fixture(rule.file), "screens.nrv");
      ASSERT_NE(doc, nullptr);
      sink_.shown.clear();
      rule.onScreens(*this, *doc);
      // Where offered is false, this requires the screens to fail to reach the setting.
      EXPECT_EQ(rule.holds(*doc), rule.offered);
      CloseAll();
    }
    // In a file.
    CDocument held;
    ASSERT_TRUE(DataFileReadFrom(held, Fixture(rule.file)));
    rule.held(held);
    // Guards the rule itself: the written file must really hold the setting under test.
    ASSERT_TRUE(rule.holds(held));
    const std::string path = Path("held.nrv").toStdString();
    ASSERT_TRUE(DataFileWrite(held, path));
    // Skipped for offered rules, so held stays as written and the reader must return it unchanged.
    if (rule.mended) rule.mended(held);
    // Cleared so only messages raised while reading are counted.
    sink_.shown.clear();
    CDocument opened;
    opened.FileName = path;
    ASSERT_TRUE(DataFileRead(opened));
    // Whole-document bytes, so besides the named setting, nothing else may differ from the
    // expected result.
    EXPECT_EQ(DocumentFileBytes(opened), DocumentFileBytes(held));
    EXPECT_EQ(rule.holds(opened), rule.offered);
    if (rule.offered) {
      // The streamed front() runs only when the check fails, that is when the list is not empty.
      EXPECT_TRUE(sink_.shown.empty()) << sink_.shown.front();
    } else {
      // An unoffered setting gives exactly one message, never zero or several.
      ASSERT_EQ(sink_.shown.size(), 1u);
      EXPECT_EQ(sink_.shown[0], rule.told);
    }
  }
}

}  // namespace
}  // namespace norva
