// A design saved in the program opens in the program as it was saved: the
// leaning wall under road earthworks checked against the entered allowable
// bearing capacity, calculated, saved, closed and opened again, shows
// 「入力値を用いる」 ticked with qa 300.00, opens without a word and
// calculates.
#include <gtest/gtest.h>

#include <QApplication>
#include <QPushButton>
#include <string>

#include "document/document.h"
#include "document/document_collection.h"
#include "platform/controls/number_box.h"
#include "screens/conditions/frm_antei.h"
#include "screens/program_windows.h"
#include "screens/results/frm_antei_res.h"
#include "shell/document_forms.h"
#include "shell/file_commands.h"
#include "shell/main_window.h"

namespace norva {
namespace {

class SavedDesignReopens : public test::ProgramWindowsFixture {
 protected:
  // What the stability-conditions screen shows of the bearing capacity.
  void ExpectEnteredBearing(CDocument& doc) {
    ShowForm(doc, 2);
    QApplication::processEvents();
    auto* s = dynamic_cast<frmAntei*>(doc.DataForm);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->chkQa->text(), QStringLiteral("入力値を用いる"));
    EXPECT_TRUE(s->chkQa->isChecked());
    EXPECT_EQ(s->Box("imnQa")->text(), QStringLiteral("300.00"));
    EXPECT_TRUE(s->Box("imnQa")->isEnabled());
    EXPECT_FALSE(s->fraNeireJiban->isEnabled());  // no constants of the ground asked
    EXPECT_TRUE(s->cmdNext->isEnabled());
  }
  void Calculate(CDocument& doc) {
    main_->mnuCommand_Click(4);  // 安定計算結果
    QApplication::processEvents();
    EXPECT_NE(dynamic_cast<frmAnteiRes*>(doc.DataForm), nullptr);
  }
};

TEST_F(SavedDesignReopens, EnteredBearingCapacityStaysTickedWithItsValue) {
  const std::string from =
      std::string(NORVA_SOURCE_DIR) + "/tests/fixtures/saved/reopen_drops_bearing_setting.nrv";
  auto doc = OpenCopyOf(from, "reopen.nrv");
  QApplication::processEvents();
  ASSERT_NE(doc, nullptr);
  EXPECT_TRUE(sink_.shown.empty()) << sink_.shown.front();
  ExpectEnteredBearing(*doc);
  Calculate(*doc);
  EXPECT_TRUE(sink_.shown.empty()) << sink_.shown.front();
  const std::string path = doc->FileName;
  main_->mnuFile_Click(4);  // 上書き保存
  main_->mnuFile_Click(3);  // 閉じる
  QApplication::processEvents();
  ASSERT_EQ(gDocuments.Count(), 0);

  OpenDocumentFile(path);
  QApplication::processEvents();
  auto reopened = ActiveDocument();
  ASSERT_NE(reopened, nullptr);
  EXPECT_TRUE(sink_.shown.empty()) << sink_.shown.front();
  EXPECT_EQ(reopened->nQa, 1);
  EXPECT_EQ(reopened->Qa, 300);
  ExpectEnteredBearing(*reopened);
  Calculate(*reopened);
  EXPECT_TRUE(sink_.shown.empty()) << sink_.shown.front();
}

}  // namespace
}  // namespace norva
