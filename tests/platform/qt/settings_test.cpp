/*
 * Tests the profile store and the recent-file list of CAppCore against an ini file in a per-test
 * temporary folder. Values are written and read through the store, and sometimes checked or
 * planted directly with QSettings on the same file. The recent-file list exists only after
 * LoadStdProfileSettings, holds up to twenty paths with the newest at index 0, is written back as
 * File1..FileN, and drives menu actions bound through RecentMenu and ToolbarMenu.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QSettings>
#include <QTemporaryDir>
#include <stdexcept>
#include <vector>

#include "platform/qt/app_core.h"
#include "platform/qt/recent_file_list.h"
#include "qt_test_support.h"

namespace norva {
namespace {

// Every test gets an empty config folder of its own.
class SettingsTest : public ::testing::Test {
 protected:
  // QSettings::setPath sends every user-scope ini file into this test's folder, so stores made
  // afterwards through NewStore read and write only there.
  void SetUp() override {
    test::App();
    ASSERT_TRUE(dir_.isValid());
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, dir_.path());
  }
  // The registry key becomes the folder and the name given to Initialize becomes the file, which
  // is why IniPath is <dir>/TAQ/NorvaV4.ini.
  std::unique_ptr<CAppCore> NewStore() {
    auto core = std::make_unique<CAppCore>();
    core->Initialize("NorvaV4");
    core->SetRegistryKey("TAQ");
    return core;
  }
  QString IniPath() const { return dir_.path() + "/TAQ/NorvaV4.ini"; }
  // Reads the file directly rather than through CAppCore, so the keys seen are the ones actually
  // saved.
  QStringList KeysOf(const QString& section) const {
    QSettings s(IniPath(), QSettings::IniFormat);
    s.beginGroup(section);
    return s.childKeys();
  }
  QTemporaryDir dir_;
};

// The list has twenty slots whatever number LoadStdProfileSettings gets: indices 0 to 19 give an
// empty string on an empty list, and 20 throws.
TEST_F(SettingsTest, EmptyStoreGivesDefaultsAndAnEmptyList) {
  auto core = NewStore();
  EXPECT_EQ(core->GetProfileString("Settings", "Word", "none"), QString("none"));
  EXPECT_EQ(core->GetProfileInt("Settings", 3, 7), 7);
  core->LoadStdProfileSettings(5);
  ASSERT_NE(core->m_pRecentFileList, nullptr);
  EXPECT_EQ(core->m_pRecentFileList->nRecentFileCnt(), 0);
  for (int16_t i = 0; i < 20; ++i) EXPECT_EQ(core->m_pRecentFileList->Item(i), QString());
  EXPECT_THROW(core->m_pRecentFileList->Item(20), std::out_of_range);
}

// The first store is destroyed at the end of this block, so the later reads go through a fresh
// store and the file.
TEST_F(SettingsTest, ValuesSurviveARestartOfTheStore) {
  {
    auto core = NewStore();
    EXPECT_TRUE(core->WriteProfileString("Settings", "Word", "  /opt/word processor  "));
    EXPECT_TRUE(core->WriteProfileString("Settings", "名前", "擁壁の設計"));
    EXPECT_TRUE(core->WriteProfileInt("Settings", "12", -5));
  }
  EXPECT_TRUE(QFile::exists(IniPath()));
  auto core = NewStore();
  // Blanks at both ends are not kept; inner blanks are.
  EXPECT_EQ(core->GetProfileString("Settings", "Word", ""), QString("/opt/word processor"));
  EXPECT_EQ(core->GetProfileString("Settings", "名前", ""), QString("擁壁の設計"));
  // The integer key 12 reads back the value written under the entry name "12".
  EXPECT_EQ(core->GetProfileInt("Settings", 12, 0), -5);
}

// Writing an empty value removes the entry and returns true; writing it again finds nothing to
// remove and returns false.
TEST_F(SettingsTest, DeletingValuesAndSections) {
  auto core = NewStore();
  ASSERT_TRUE(core->WriteProfileString("Sec", "A", "1"));
  ASSERT_TRUE(core->WriteProfileString("Sec", "B", "2"));
  EXPECT_TRUE(core->WriteProfileString("Sec", "A", ""));
  EXPECT_FALSE(core->WriteProfileString("Sec", "A", ""));  // already gone
  EXPECT_EQ(core->GetProfileString("Sec", "A", "gone"), QString("gone"));
  EXPECT_EQ(core->GetProfileString("Sec", "B", ""), QString("2"));
  // An empty entry name with an empty value removes the whole section, B included.
  EXPECT_TRUE(core->WriteProfileString("Sec", "", ""));
  EXPECT_EQ(core->GetProfileString("Sec", "B", "gone"), QString("gone"));
}

// Values are planted with QSettings because the store only writes in range: 40000 is above the
// 16-bit range, -32768 is its lowest value and is kept, and "abc" is not a number.
TEST_F(SettingsTest, IntegersOutsideSixteenBitsGiveTheDefault) {
  auto core = NewStore();
  {
    QSettings s(IniPath(), QSettings::IniFormat);
    s.setValue("Settings/1", 40000);
    s.setValue("Settings/2", -32768);
    s.setValue("Settings/3", "abc");
  }
  EXPECT_EQ(core->GetProfileInt("Settings", 1, 9), 9);
  EXPECT_EQ(core->GetProfileInt("Settings", 2, 9), -32768);
  EXPECT_EQ(core->GetProfileInt("Settings", 3, 9), 9);
}

// Without SetRegistryKey the store has no file: writes return false and reads give the default.
TEST_F(SettingsTest, StoreWithoutCompanyKeyFailsQuietly) {
  CAppCore core;
  EXPECT_FALSE(core.WriteProfileString("Sec", "A", "1"));
  EXPECT_EQ(core.GetProfileString("Sec", "A", "d"), QString("d"));
  // The list is needed by the menu calls, and absent until loaded.
  EXPECT_THROW(core.RecentMenuUpdate(), std::logic_error);
  // Neither this call nor SaveStdProfileSettings throws while the list is absent, unlike
  // RecentMenuUpdate.
  core.AddToRecentFileList("/tmp/x.nrv");  // nothing happens
  core.SaveStdProfileSettings();
}

// ---- recent-file list -----------------------------------------------------------

std::vector<QString> Paths(const CRecentFileList& list) {
  // Collects the entries in list order, newest first.
  std::vector<QString> out;
  for (int16_t i = 0; i < list.nRecentFileCnt(); ++i) out.push_back(list.Item(i));
  return out;
}

TEST_F(SettingsTest, RecentListOrderAddAgainRemove) {
  auto core = NewStore();
  core->LoadStdProfileSettings(5);
  CRecentFileList& list = *core->m_pRecentFileList;
  list.Add("/w/a.nrv");
  list.Add("/w/b.nrv");
  list.Add("/w/c.nrv");
  EXPECT_EQ(Paths(list), (std::vector<QString>{"/w/c.nrv", "/w/b.nrv", "/w/a.nrv"}));
  // The path normalises to /w/a.nrv, so the existing entry moves to the front and the count stays
  // at three.
  list.Add("/w/sub/../a.nrv");  // the same file, written another way
  EXPECT_EQ(Paths(list), (std::vector<QString>{"/w/a.nrv", "/w/c.nrv", "/w/b.nrv"}));
  // Differs only in case, so it is a fifth distinct path: four remain after the earlier three plus
  // this one, since a moved rather than duplicated.
  list.Add("/w/A.nrv");  // another file on a case-sensitive system
  EXPECT_EQ(list.nRecentFileCnt(), 4);
  list.Remove(0);
  list.Remove(0);
  EXPECT_EQ(Paths(list), (std::vector<QString>{"/w/c.nrv", "/w/b.nrv"}));
  // Indices outside the list throw, both past the end and negative.
  EXPECT_THROW(list.Remove(20), std::out_of_range);
  EXPECT_THROW(list.Remove(-1), std::out_of_range);
}

TEST_F(SettingsTest, RecentListKeepsTwentyAndWritesOnlyWhatItHolds) {
  {
    auto core = NewStore();
    core->LoadStdProfileSettings(5);
    // The twenty-first add pushes out the oldest entry, f1.
    for (int i = 1; i <= 21; ++i) core->AddToRecentFileList(QString("/w/f%1.nrv").arg(i));
    CRecentFileList& list = *core->m_pRecentFileList;
    EXPECT_EQ(list.nRecentFileCnt(), 20);
    EXPECT_EQ(list.Item(0), QString("/w/f21.nrv"));
    EXPECT_EQ(list.Item(19), QString("/w/f2.nrv"));  // f1 dropped out
    core->SaveStdProfileSettings();
    // One key per entry held: twenty.
    EXPECT_EQ(KeysOf("Recent File List").size(), 20);
  }
  {
    auto core = NewStore();
    core->LoadStdProfileSettings(5);  // restart: the list comes back
    CRecentFileList& list = *core->m_pRecentFileList;
    EXPECT_EQ(list.nRecentFileCnt(), 20);
    EXPECT_EQ(list.Item(0), QString("/w/f21.nrv"));
    // Re-adding the entry at the last position moves it up, nothing is lost.
    list.Add("/w/f2.nrv");
    EXPECT_EQ(list.Item(0), QString("/w/f2.nrv"));
    EXPECT_EQ(list.Item(19), QString("/w/f3.nrv"));
    EXPECT_EQ(list.nRecentFileCnt(), 20);
    // Eighteen removals from the front leave two entries; the save then writes only File1 and
    // File2, so keys File3..File20 from the earlier save are gone from the file.
    for (int i = 0; i < 18; ++i) list.Remove(0);
    core->SaveStdProfileSettings();
  }
  const QStringList keys = KeysOf("Recent File List");
  EXPECT_EQ(keys.size(), 2);
  EXPECT_TRUE(keys.contains("File1"));
  EXPECT_TRUE(keys.contains("File2"));
}

TEST_F(SettingsTest, LongPathsAreShortenedForTheMenu) {
  auto core = NewStore();
  core->LoadStdProfileSettings(5);
  CRecentFileList& list = *core->m_pRecentFileList;
  struct Case {
    const char* path;
    const char* shown;
  } cases[] = {
      // 35 characters: first folder, "/...", the last folders that fit in 30.
      {"/data/project/site/walls/sample.nrv", "/data/.../walls/sample.nrv"},
      // The file's own folder, also where it takes the entry beyond 30.
      {"/data/project/site/walls/s1234567890.nrv", "/data/.../walls/s1234567890.nrv"},
      {"/abcdefghi/abcdefghi/abcdef.nrv", "/abcdefghi/abcdefghi/abcdef.nrv"},
      {"/abcdefghi/abcdefgh/abcdef.nrv", "/abcdefghi/abcdefgh/abcdef.nrv"},  // 30: whole
      // A long name keeps its folder, whole or shortened: never the name alone.
      {"/d/a-file-name-longer-than-thirty.nrv", "/d/a-file-name-longer-than-thirty.nrv"},
      {"/work/shared/repro/w8/large_block_cut_face_as_embankment.nrv",
       "/work/.../w8/large_block_cut_face_as_embankment.nrv"},
  };
  // Each Add puts the path at index 0, so display name 0 is always the path just added.
  for (const Case& c : cases) {
    list.Add(c.path);
    QString name;
    ASSERT_TRUE(list.GetDisplayName(name, 0));
    EXPECT_EQ(name, QString(c.shown)) << c.path;
  }
}

TEST_F(SettingsTest, DisplayNamesAndMenus) {
  auto core = NewStore();
  core->LoadStdProfileSettings(5);
  CRecentFileList& list = *core->m_pRecentFileList;
  QMenu fileMenu, openMenu;
  std::vector<QAction*> items;
  for (int i = 0; i < 5; ++i) items.push_back(fileMenu.addAction("x"));
  items.push_back(fileMenu.addSeparator());
  // Actions 0 to 4 carry the entries and action 5 is the separator; index 6 is out of range.
  for (int16_t i = 0; i < 6; ++i) core->RecentMenu(i, items[i]);
  list.ToolbarMenu(&openMenu);
  core->RecentMenuUpdate();
  // With an empty list even the separator is hidden, and the toolbar menu gets no actions.
  for (QAction* a : items) EXPECT_FALSE(a->isVisible());  // empty list: nothing shown
  EXPECT_TRUE(openMenu.actions().isEmpty());

  // A file in the program's current folder shows where it lies like any
  // other: the list never mixes bare names with paths.
  const QString here = QDir::current().filePath("here.nrv");
  list.Add("/data/project/site/walls/sample.nrv");
  list.Add(here);
  QString name = "unchanged";
  EXPECT_TRUE(list.GetDisplayName(name, 0));
  EXPECT_TRUE(name.startsWith('/') && name.endsWith("/here.nrv")) << name.toStdString();
  const QString hereShown = name;
  EXPECT_TRUE(list.GetDisplayName(name, 1));
  EXPECT_EQ(name, QString("/data/.../walls/sample.nrv"));
  name = "unchanged";
  // An index past the last entry returns false and leaves the name untouched.
  EXPECT_FALSE(list.GetDisplayName(name, 2));
  EXPECT_EQ(name, QString("unchanged"));

  // Menu text is "&" plus the 1-based position and a blank, with every "&" in the name doubled.
  EXPECT_EQ(items[0]->text(), "&1 " + QString(hereShown).replace("&", "&&"));
  EXPECT_EQ(items[1]->text(), QString("&2 /data/.../walls/sample.nrv"));
  EXPECT_TRUE(items[0]->isVisible());
  EXPECT_TRUE(items[1]->isVisible());
  // Entries exist only for indices 0 and 1, so the third to fifth actions stay hidden while the
  // separator shows.
  EXPECT_FALSE(items[2]->isVisible());
  EXPECT_FALSE(items[4]->isVisible());
  EXPECT_TRUE(items[5]->isVisible());  // the separator
  ASSERT_EQ(openMenu.actions().size(), 2);
  EXPECT_EQ(openMenu.actions()[0]->text(), QString(hereShown).replace("&", "&&"));
  EXPECT_EQ(openMenu.actions()[1]->text(), QString("/data/.../walls/sample.nrv"));
  // A toolbar menu action's data is the 1-based position of its entry: 2 for the second.
  EXPECT_EQ(openMenu.actions()[1]->data().toInt(), 2);

  // A "&" in a file name is shown, not taken as an access key.
  list.Add("/w/R&D.nrv");
  // No RecentMenuUpdate call is needed here: the Add alone renumbers the menu, putting the new
  // path first.
  EXPECT_EQ(items[0]->text(), QString("&1 /w/R&&D.nrv"));
}

TEST_F(SettingsTest, MenuShowsTheFirstFiveOfALongerList) {
  auto core = NewStore();
  core->LoadStdProfileSettings(5);
  QMenu fileMenu, openMenu;
  std::vector<QAction*> items;
  for (int i = 0; i < 5; ++i) items.push_back(fileMenu.addAction("x"));
  items.push_back(fileMenu.addSeparator());
  for (int16_t i = 0; i < 6; ++i) core->RecentMenu(i, items[i]);
  EXPECT_THROW(core->RecentMenu(6, items[0]), std::out_of_range);
  core->m_pRecentFileList->ToolbarMenu(&openMenu);
  // Seven adds fill the five menu slots with f7 down to f3, while f2 and f1 stay in the list
  // without a menu action.
  for (int i = 1; i <= 7; ++i) core->AddToRecentFileList(QString("/w/f%1.nrv").arg(i));
  for (int i = 0; i < 5; ++i) {
    EXPECT_TRUE(items[i]->isVisible());
    EXPECT_EQ(items[i]->text(), QString("&%1 /w/f%2.nrv").arg(i + 1).arg(7 - i));
  }
  EXPECT_TRUE(items[5]->isVisible());
  ASSERT_EQ(openMenu.actions().size(), 5);
  EXPECT_EQ(openMenu.actions()[4]->text(), QString("/w/f3.nrv"));
  EXPECT_EQ(core->m_pRecentFileList->nRecentFileCnt(), 7);  // all seven are kept
}

}  // namespace
}  // namespace norva
