// Every shipped sample opened in the program as a user opens it: each input
// screen lets the user go on ("次へ" enabled, no box left empty), and the
// navigation bar reaches every input screen and the stability results; the
// file already holds every value the screens derive. A file that refuses a
// value, only looked at, closes unasked too.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QPushButton>
#include <QTabWidget>
#include <filesystem>
#include <string>

#include "document/document.h"
#include "document/document_collection.h"
#include "platform/controls/number_box.h"
#include "screens/register_windows.h"
#include "screens/user_input.h"
#include "shell/document_forms.h"
#include "shell/file_commands.h"
#include "shell/nav_bar.h"
#include "shell/screen.h"
#include "shell/shell_test_support.h"

namespace norva {
namespace {

class SampleScreens : public test::ShellFixture {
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
  ShellWindows saved_;
};

TEST_F(SampleScreens, EveryInputScreenOfEverySampleLetsTheUserGoOn) {
  int samples = 0;
  for (const auto& e :
       std::filesystem::directory_iterator(std::string(NORVA_SOURCE_DIR) + "/examples")) {
    if (e.path().extension() != ".nrv") continue;
    ++samples;
    const std::string name = e.path().filename().string();
    SCOPED_TRACE(name);
    const QString to = Path(QString::fromStdString(name));
    QFile::remove(to);
    ASSERT_TRUE(QFile::copy(QString::fromStdString(e.path().string()), to));
    QFile::setPermissions(to, QFile::ReadOwner | QFile::WriteOwner);
    OpenDocumentFile(to.toStdString());
    QApplication::processEvents();
    auto doc = ActiveDocument();
    ASSERT_NE(doc, nullptr);
    for (int16_t screen = 0; screen <= 3; ++screen) {
      ShowForm(*doc, screen);
      QApplication::processEvents();
      auto* next = doc->DataForm->Widget()->findChild<QPushButton*>("cmdNext");
      ASSERT_NE(next, nullptr) << "screen " << screen;
      EXPECT_TRUE(next->isEnabled()) << "screen " << screen;
    }
    for (int i = 0; i <= 4; ++i) EXPECT_TRUE(main_->nav->optTab[i]->isEnabled()) << "tab " << i;
    EXPECT_TRUE(sink_.shown.empty()) << sink_.shown.front();
    // The file holds what its screens derive: walking them changes nothing,
    // so closing asks no question.
    CloseActiveDocument();
    EXPECT_TRUE(sink_.shown.empty()) << sink_.shown.front();
    sink_.shown.clear();
    sink_.answers = {MsgAnswer::No};
    CloseActiveDocument();
  }
  EXPECT_GE(samples, 8);
}

// A file that refuses a value, opened and looked at on every screen the
// navigation bar offers (each page of the section screen too), closes without
// the save question, as a sample does; a value typed into a box asks it.
TEST_F(SampleScreens, OnlyAChangeAsksToSave) {
  const struct {
    const char* folder;
    const char* name;
  } files[] = {{"tests/fixtures/inputs", "base_slope_9999.nrv"},
               {"tests/fixtures/inputs", "gravity_toe_slab_beyond_heel.nrv"},
               {"examples", "gravity.nrv"}};
  for (bool change : {false, true}) {
    for (const auto& f : files) {
      SCOPED_TRACE(std::string(f.name) + (change ? ", φ typed" : ", looked at"));
      const QString to = Path(QString::fromUtf8(f.name));
      QFile::remove(to);
      ASSERT_TRUE(
          QFile::copy(QStringLiteral("%1/%2/%3").arg(NORVA_SOURCE_DIR, f.folder, f.name), to));
      QFile::setPermissions(to, QFile::ReadOwner | QFile::WriteOwner);
      OpenDocumentFile(to.toStdString());
      QApplication::processEvents();
      auto doc = ActiveDocument();
      ASSERT_NE(doc, nullptr);
      sink_.shown.clear();
      for (int16_t screen = 3; screen >= 0; --screen) {
        if (!main_->nav->optTab[screen]->isEnabled()) continue;
        main_->mnuCommand_Click(screen);
        QApplication::processEvents();
        ASSERT_EQ(doc->DataForm->No(), screen);
        if (auto* tabs = doc->DataForm->Widget()->findChild<QTabWidget*>("vstKutai"))
          for (int page = tabs->count() - 1; page >= 0; --page) tabs->setCurrentIndex(page);
      }
      ASSERT_EQ(doc->DataForm->No(), 0);
      if (change) {
        auto* fai = doc->DataForm->Widget()->findChild<NumberBox*>("imnFai");
        ASSERT_NE(fai, nullptr);
        test::Enter(fai, QStringLiteral("31"));
        ASSERT_EQ(doc->Fai, 31);
      }
      sink_.shown.clear();
      sink_.answers = {MsgAnswer::No};
      main_->mnuFile_Click(3);  // 閉じる
      QApplication::processEvents();
      EXPECT_EQ(gDocuments.Count(), 0);
      if (change) {
        ASSERT_EQ(sink_.shown.size(), 1u);
        EXPECT_EQ(sink_.shown[0], std::string(f.name) + "への変更を保存しますか？");
      } else {
        EXPECT_TRUE(sink_.shown.empty()) << sink_.shown.front();
      }
    }
  }
}

}  // namespace
}  // namespace norva
