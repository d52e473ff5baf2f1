// A message that advises a setting names one the user can make, under the
// wall's guideline, in the window it names. The calculation's message that
// advises 設計初期条件's 「土圧公式」 (the Coulomb formula's steep
// embankment) is held against that dialog itself, opened on the wall as it
// stands, under every guideline that takes the formula; the large-block
// guideline takes the trial wedge for a block wall, which the file reader
// sets and says, and refuses any other wall, whose formula it leaves.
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

std::string Caption(const QAbstractButton* b) { return b->text().toStdString(); }
std::string Title(const QGroupBox* g) { return g->title().toStdString(); }

// The option of the array whose caption is `caption`; -1 without one.
int OptionCaptioned(const OptionArray& a, const std::string& caption) {
  for (const auto& [i, b] : a.Members())
    if (Caption(b) == caption) return i;
  return -1;
}

TEST(AdvisedSettings, TheFormulaAMessageAdvisesIsOpenUnderTheWallsGuideline) {
  test::App();
  // The guidelines in the dialog's order.
  const int guidelines[] = {0, 5, 2, 3, 4};
  int open = 0, settled = 0;
  for (const int guide : guidelines) {
    SCOPED_TRACE("guideline " + std::to_string(guide));
    CDocument held;
    test::ReadSample(held, "coulomb_embankment_steeper_than_phi_theta.nrv");
    held.Sisin = guide;
    // The wall as a file holds it, opened.
    CDocument d;
    ASSERT_TRUE(DataFileReadBytes(d, DocumentFileBytes(held)));
    if (LargeBlockMasonry(d.Guide())) {
      // The guideline's trial wedge for the block wall it takes; a wall it
      // refuses keeps its formula for the next choice of guideline or wall.
      ++settled;
      EXPECT_EQ(d.EpMethod(), WallAllowedUnder(d.Wall(), d.Guide())
                                  ? EarthPressureMethod::kTrialWedge
                                  : EarthPressureMethod::kCoulomb);
      continue;
    }
    std::string text;
    {
      test::AnswerSink sink(MsgAnswer::Ok);
      test::SinkScope scope(&sink);
      CalcAntei(d, CaseScope::kFull, 0);
      std::vector<int32_t> cases;
      for (int32_t i = 0; i < d.nCase(); ++i) cases.push_back(i);
      text = SteepEmbankmentText(d, cases);
    }
    ASSERT_FALSE(text.empty());
    EXPECT_NE(text.find("「設計初期条件」の「土圧公式」を「試行くさび法」として"),
              std::string::npos)
        << text;

    // The dialog opened on the wall as it stands: the formula is open.
    frmIniData dlg(nullptr);
    dlg.Sisin = d.Sisin;
    dlg.WallType = d.WallType();
    dlg.Doatsu = d.Doatsu;
    dlg.Doc = &d;
    dlg.InitDataSet();
    EXPECT_EQ(Title(dlg.fraDotsu), "土圧公式");
    const int wedge = OptionCaptioned(*dlg.optDoatsu, "試行くさび法");
    ASSERT_GE(wedge, 0);
    EXPECT_TRUE(dlg.fraDotsu->isEnabled());
    EXPECT_TRUE(dlg.optDoatsu->Item(wedge)->isEnabled());
    ++open;
  }
  EXPECT_EQ(open, 4);
  EXPECT_EQ(settled, 1);
}

}  // namespace
}  // namespace norva
