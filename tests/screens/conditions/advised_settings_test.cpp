// A message that advises a setting names one the user can make, under the
// wall's guideline, in the window it names; where the guideline greys it,
// the message says so and names what opens it. The calculation's messages
// that advise 設計初期条件's 「土圧公式」 (the Coulomb formula's steep
// embankment, and its cut back ground) are held against that dialog itself,
// opened on the wall as it stands, under every guideline.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QGroupBox>
#include <string>
#include <vector>

#include "calc/run/calc_antei.h"
#include "calc/run/case_outcome.h"
#include "document/document.h"
#include "document/document_file.h"
#include "platform/controls/option_array.h"
#include "screens/conditions/conditions_test_support.h"
#include "screens/conditions/frm_ini_data.h"

namespace norva {
namespace {

// The text between 「 and 」 after `after` in text; empty without one.
std::string QuotedAfter(const std::string& text, const std::string& after) {
  const size_t at = text.find(after);
  if (at == std::string::npos) return "";
  const std::string open = "「", close = "」";
  const size_t from = text.find(open, at + after.size());
  const size_t to = text.find(close, from);
  if (from == std::string::npos || to == std::string::npos) return "";
  return text.substr(from + open.size(), to - from - open.size());
}

std::string Caption(const QAbstractButton* b) { return b->text().toStdString(); }
std::string Title(const QGroupBox* g) { return g->title().toStdString(); }

// The option of the array whose caption is `caption`; -1 without one.
int OptionCaptioned(const OptionArray& a, const std::string& caption) {
  for (const auto& [i, b] : a.Members())
    if (Caption(b) == caption) return i;
  return -1;
}

TEST(AdvisedSettings, TheFormulaAMessageAdvisesIsOpenUnderTheWallsGuidelineOrSaidToBeFixed) {
  test::App();
  struct Row {
    const char* design;
    const char* what;  // what the formula leaves out on it
  };
  const Row designs[] = {
      {"coulomb_embankment_steeper_than_phi_theta.nrv", "a trapezoidal embankment steeper than φ"},
      {"coulomb_cut_face_block_d030.nrv", "a cut back ground"}};
  // The guidelines in the dialog's order.
  const int guidelines[] = {0, 5, 2, 3, 4};
  int open = 0, fixed = 0;
  for (const Row& x : designs) {
    for (const int guide : guidelines) {
      SCOPED_TRACE(std::string(x.what) + ", guideline " + std::to_string(guide));
      CDocument d;
      test::ReadSample(d, x.design);
      d.Sisin = guide;
      std::string text;
      {
        test::AnswerSink sink(MsgAnswer::Ok);
        test::SinkScope scope(&sink);
        CalcAntei(d, 0, 0);
        std::vector<int32_t> cases;
        for (int32_t i = 0; i < d.nCase(); ++i) cases.push_back(i);
        text = CoulombLeavesOutText(d, cases);
      }
      ASSERT_FALSE(text.empty());

      // The dialog opened on the wall as it stands.
      frmIniData dlg(nullptr);
      dlg.Sisin = d.Sisin;
      dlg.WallType = d.WallType();
      dlg.Doatsu = d.Doatsu;
      dlg.Doc = &d;
      dlg.InitDataSet();
      EXPECT_EQ(Title(dlg.fraDotsu), "土圧公式");
      const int wedge = OptionCaptioned(*dlg.optDoatsu, "試行くさび法");
      ASSERT_GE(wedge, 0);
      const std::string advice = "「設計初期条件」の「土圧公式」を「試行くさび法」として";
      if (text.find(advice) != std::string::npos) {
        // Advised: open, both the frame and the option.
        ++open;
        EXPECT_TRUE(dlg.fraDotsu->isEnabled());
        EXPECT_TRUE(dlg.optDoatsu->Item(wedge)->isEnabled());
        continue;
      }
      // Said to be fixed: greyed under the guideline the message names, the
      // one the wall has; choosing that guideline sets what it says, and
      // another guideline opens the formula.
      ++fixed;
      EXPECT_NE(text.find("「設計初期条件」の「土圧公式」は選べず"), std::string::npos) << text;
      EXPECT_FALSE(dlg.fraDotsu->isEnabled());
      EXPECT_EQ(Title(dlg.fraKijyun), "適用基準");
      const int named = OptionCaptioned(*dlg.optKijyun, QuotedAfter(text, "「適用基準」が"));
      EXPECT_EQ(named, guide) << QuotedAfter(text, "「適用基準」が");
      EXPECT_EQ(Title(dlg.fraWallType), "擁壁の種類");
      const int block = OptionCaptioned(*dlg.optWallType, QuotedAfter(text, "「擁壁の種類」は"));
      ASSERT_GE(block, 0);
      EXPECT_NE(text.find("「土圧公式」は「試行くさび法」となります"), std::string::npos) << text;
      int other = -1;
      for (const auto& [i, b] : dlg.optKijyun->Members()) {
        if (i == guide || !b->isEnabled()) continue;
        other = i;
        b->click();
        EXPECT_TRUE(dlg.fraDotsu->isEnabled()) << "guideline " << i;
        EXPECT_TRUE(dlg.optDoatsu->Item(wedge)->isEnabled()) << "guideline " << i;
      }
      ASSERT_GE(other, 0);
      dlg.optKijyun->Item(guide)->click();
      EXPECT_EQ(GetOptionIndex(*dlg.optDoatsu), wedge);
      EXPECT_EQ(GetOptionIndex(*dlg.optWallType), block);
    }
  }
  // Both kinds of message, each advising under four guidelines and saying
  // the large-block guideline fixes the formula.
  EXPECT_EQ(open, 8);
  EXPECT_EQ(fixed, 2);
}

}  // namespace
}  // namespace norva
