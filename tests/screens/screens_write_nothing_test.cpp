// Showing a screen writes nothing into the document: every input screen (each
// page of the section screen too) and the result screens, shown on every
// sample and on random walls as a file holds them, leave the document's bytes
// as the file was read, and closing asks no question.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QTabWidget>
#include <filesystem>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "document/document.h"
#include "document/document_file.h"
#include "document/load_case.h"
#include "fuzz/document_pipeline.h"
#include "report/report_test_support.h"
#include "screens/program_windows.h"
#include "shell/document_forms.h"
#include "shell/file_commands.h"
#include "shell/main_window.h"
#include "text/cp932.h"

namespace norva {
namespace {

const std::string kExamples = std::string(NORVA_SOURCE_DIR) + "/examples/";

// The file's bytes as far as they are inputs: the result flags as they were,
// and where the water level is searched, the levels as they were (the search
// stores the level it finds there, the calculation's result).
struct Results {
  int16_t stability = 0, members = 0;
  double front[2] = {0, 0}, back[2] = {0, 0};
};
Results ResultsOf(const CDocument& d) {
  Results r{d.bInpSt(4), d.bInpSt(5), {d.WatFH(0), d.WatFH(1)}, {d.WatBH(0), d.WatBH(1)}};
  return r;
}
void Put(CDocument& d, const Results& r, bool levels) {
  d.SetbInpSt(4, r.stability);
  d.SetbInpSt(5, r.members);
  if (!levels) return;
  for (int i = 0; i < 2; ++i) {
    d.SetWatFH(i, r.front[i]);
    d.SetWatBH(i, r.back[i]);
  }
}
std::string InputBytes(CDocument& d, const Results& read) {
  const Results now = ResultsOf(d);
  const bool searched = d.nWlvlAuto == 1 && d.Water() != WaterEffect::kIgnored;
  Put(d, read, searched);
  std::string bytes = DocumentFileBytes(d);
  Put(d, now, searched);
  return bytes;
}

// The first line at which two files part, for the failure's text.
std::string FirstDifference(const std::string& a, const std::string& b) {
  size_t line = 1, i = 0;
  while (i < a.size() && i < b.size() && a[i] == b[i]) {
    if (a[i] == '\n') ++line;
    ++i;
  }
  if (i == a.size() && i == b.size()) return "";
  auto lineAt = [](const std::string& s, size_t at) {
    const size_t from = s.rfind('\n', at == 0 ? 0 : at - 1);
    const size_t start = from == std::string::npos ? 0 : from + 1;
    return s.substr(start, s.find('\r', start) - start);
  };
  return "line " + std::to_string(line) + ": '" + lineAt(a, i) + "' -> '" + lineAt(b, i) + "'";
}

// What opening a file and walking its screens gave.
struct Walk {
  std::vector<std::string> opened;  // the messages shown on opening
  std::string changed;              // where the document changed, empty when nowhere
  bool asked = false;               // closing asked to save
  std::string bytes;                // the document as the walk left it
};

class ScreensWriteNothing : public test::ProgramWindowsFixture {
 protected:
  // Opens the file as a user does, walks every screen the navigation bar
  // offers (each page of the section screen too, the results where the input
  // is complete), and closes it; where the document changed from the file as
  // the reader reads it, and whether closing asked.
  Walk WalkScreens(const std::string& file) {
    Walk w;
    const QString to = Path(QStringLiteral("walked.nrv"));
    QFile::remove(to);
    EXPECT_TRUE(QFile::copy(QString::fromStdString(file), to));
    QFile::setPermissions(to, QFile::ReadOwner | QFile::WriteOwner);
    // The file as the reader makes of it, before any screen is shown.
    CDocument asRead;
    asRead.FileName = to.toStdString();
    EXPECT_TRUE(DataFileRead(asRead));
    sink_.shown.clear();
    OpenDocumentFile(to.toStdString());
    QApplication::processEvents();
    w.opened = sink_.shown;
    auto doc = ActiveDocument();
    if (!doc) {
      w.changed = "not opened";
      return w;
    }
    const Results read = ResultsOf(*doc);
    std::string before = InputBytes(asRead, read);
    auto look = [&](const std::string& where) {
      const std::string now = InputBytes(*doc, read);
      const std::string d = FirstDifference(before, now);
      if (d.empty()) return;
      w.changed += (w.changed.empty() ? "" : "; ") + where + ": " + d;
      before = now;
    };
    look("opening");
    for (int16_t screen = 0; screen <= 5; ++screen) {
      if (!main_->nav->optTab[screen]->isEnabled()) continue;
      main_->mnuCommand_Click(screen);
      QApplication::processEvents();
      look("screen " + std::to_string(screen));
      if (auto* tabs = doc->DataForm->Widget()->findChild<QTabWidget*>("vstKutai")) {
        for (int page = 0; page < tabs->count(); ++page) {
          tabs->setCurrentIndex(page);
          QApplication::processEvents();
          look("section page " + std::to_string(page));
        }
      }
    }
    w.bytes = InputBytes(*doc, read);
    sink_.shown.clear();
    sink_.answers = {MsgAnswer::No};
    w.asked = !QuerySaveDocument(*doc) || !sink_.shown.empty();
    if (w.asked && !sink_.shown.empty()) w.changed += " / asked: " + sink_.shown.front();
    CloseAll();
    return w;
  }
};

TEST_F(ScreensWriteNothing, EverySampleShowsAsItIsRead) {
  int samples = 0;
  for (const auto& e : std::filesystem::directory_iterator(kExamples)) {
    if (e.path().extension() != ".nrv") continue;
    ++samples;
    SCOPED_TRACE(e.path().filename().string());
    const Walk w = WalkScreens(e.path().string());
    EXPECT_TRUE(w.opened.empty()) << w.opened.front();
    EXPECT_EQ(w.changed, "");
    EXPECT_FALSE(w.asked);
  }
  EXPECT_GE(samples, 8);
}

// Random walls as a file holds them: the reader may settle what cannot stand
// together (and say so); after that, no screen changes anything.
TEST_F(ScreensWriteNothing, RandomWallsShowAsTheyAreRead) {
  const auto& samples = pipeline::kSampleDesigns;
  std::mt19937 rng(12);
  int walls = 0, told = 0, failed = 0;
  for (int k = 0; k < 32; ++k) {
    CDocument d;
    ASSERT_TRUE(DataFileReadFrom(d, kExamples + samples[k % 8] + ".nrv"));
    pipeline::RandomizeDesign(d, rng, NORVA_SOURCE_DIR);
    const std::string file = Path(QStringLiteral("random.nrv")).toStdString();
    ASSERT_TRUE(DataFileWrite(d, file));
    ++walls;
    SCOPED_TRACE("wall " + std::to_string(k) + " from " + samples[k % 8]);
    const Walk w = WalkScreens(file);
    told += !w.opened.empty();
    EXPECT_EQ(w.changed, "");
    EXPECT_FALSE(w.asked);
    failed += !w.changed.empty() || w.asked;
  }
  EXPECT_EQ(failed, 0) << "of " << walls;
  EXPECT_GT(told, 0);  // the draws make some walls the rule settles
}

// A small file for each rule of the settings that may stand together, each
// breaking it: opened in the program it says what the reader set, in the
// reader's words (or refuses it, naming the way to a wall it takes); walking
// every screen then changes nothing, saving keeps what the reader set, and
// the saved file opens without a word as the same bytes.
TEST_F(ScreensWriteNothing, AFileBreakingARuleIsSettledOnceAndShownAsSettled) {
  struct Row {
    const char* name;
    std::string file;  // the file it starts from
    std::function<void(CDocument&)> breakIt;
    std::vector<std::string> told;  // sentences the opening says, in order
  };
  const std::string designs = std::string(NORVA_SOURCE_DIR) + "/tests/fixtures/designs/";
  const std::string k = "「土圧公式」が「クーロン公式」のため、";
  const Row rows[] = {
      {"Coulomb with a cut back (the cut face at ｄ 0.30)",
       designs + "coulomb_cut_face_block_d030.nrv",
       nullptr,
       {k + "「背後地盤」の「切土部擁壁」を「盛土部擁壁」にしました。切土面は考慮されません。"
            "切土面を考慮するには、「土圧公式」を「試行くさび法」にして、「背後地盤」で"
            "「切土部擁壁」を選んでください。"}},
      {"the line of thrust on a block wall with a key",
       kExamples + "block_masonry.nrv",
       [](CDocument& d) {
         d.SetOverturning(OverturningCheck::kLineOfThrust);
         d.Tokki = 1;
       },
       {"ブロック積み擁壁には突起を設けられないため、「突起寸法」の「突起あり」を「突起なし」"
        "にしました。"}},
      // The line of thrust only a block wall may take; the key stays (showing
      // 安定条件 once cleared it, choosing the line of thrust again).
      {"the line of thrust on a gravity wall with a key",
       kExamples + "gravity_cut_shear_key.nrv",
       [](CDocument& d) {
         ASSERT_EQ(d.Tokki, 1);
         d.SetOverturning(OverturningCheck::kLineOfThrust);
       },
       {"「転倒に対する検討」の「示力線法により照査」は重力式擁壁では選べないため、"
        "「偏心量で照査」にしました。"}},
      {"Coulomb with an arbitrary back surface",
       kExamples + "gravity.nrv",
       [](CDocument& d) {
         d.SetBackfill(BackfillSurface::kArbitrary);
         d.SetnUraNini(1);
         d.SetUraNiniX(0, 2);
         d.SetUraNiniY(0, 1);
       },
       {k + "「背面土砂」の「任意」を「水平」にしました。「任意」の形状を考慮するには、"
            "「土圧公式」を「試行くさび法」にして、「任意」を選んでください。"}},
      {"Coulomb under the large-block guideline",
       kExamples + "large_block.nrv",
       [](CDocument& d) { d.Doatsu = Code(EarthPressureMethod::kCoulomb); },
       {"大型ブロック積み擁壁設計･施工マニュアルでは土圧を試行くさび法で求めるため、"
        "「土圧公式」の「クーロン公式」を「試行くさび法」にしました。"}},
      {"a gravity wall under the large-block guideline",
       kExamples + "gravity.nrv",
       [](CDocument& d) {
         d.Sisin = Code(Guideline::kLargeBlock);
         d.Doatsu = Code(EarthPressureMethod::kTrialWedge);
         d.SetAE0(0, 42000);
         d.SetAE0(1, 56000);
       },
       {"このファイルの入力値には次の問題があるため、このままでは計算できません。\n"
        "大型ブロック積み擁壁設計･施工マニュアルでは重力式擁壁を設計できません。「設計初期条件」"
        "で「適用基準」か「擁壁の種類」を選び直してください。"}},
      // Refused, the wall is settled no further: neither the guideline's
      // formula nor the cut back Coulomb's formula would give up, so that
      // the next choice of guideline or wall type starts from the file's.
      {"a gravity wall by Coulomb's formula on a cut back under the large-block guideline",
       kExamples + "gravity_cut_shear_key.nrv",
       [](CDocument& d) {
         d.Sisin = Code(Guideline::kLargeBlock);
         d.Doatsu = Code(EarthPressureMethod::kCoulomb);
         d.SetAE0(0, 42000);
         d.SetAE0(1, 56000);
       },
       {"このファイルの入力値には次の問題があるため、このままでは計算できません。\n"
        "大型ブロック積み擁壁設計･施工マニュアルでは重力式擁壁を設計できません。「設計初期条件」"
        "で「適用基準」か「擁壁の種類」を選び直してください。"}},
      {"backfill concrete and square courses under the large-block guideline",
       kExamples + "large_block.nrv",
       [](CDocument& d) {
         d.BlkDeltT1 = 0.1;
         d.BlkDeltT2 = 0.2;
         d.nBlkSetup = 0;
       },
       {"大型ブロック積み擁壁設計･施工マニュアルでは裏込めコンクリートを設けないため、"
        "「裏込めｺﾝｸﾘｰﾄ厚 ⊿ｔ1」の 0.100 m を 0 にしました。",
        "大型ブロック積み擁壁設計･施工マニュアルでは裏込めコンクリートを設けないため、"
        "「裏込めｺﾝｸﾘｰﾄ厚 ⊿ｔ2」の 0.200 m を 0 にしました。",
        "大型ブロック積み擁壁設計･施工マニュアルではブロックを水平に積むため、"
        "「ブロックの設置方法」の「壁面に直角」を「水　　平」にしました。"}},
      // What one guideline alone reads is kept under the others: opened
      // without a word, as the file holds it.
      {"δ1 of a cut wall outside road earthworks",
       kExamples + "gravity_cut_shear_key.nrv",
       [](CDocument& d) {
         d.Sisin = Code(Guideline::kResidentialLand);
         d.pCase(1)->Ea = 2;  // residential land's seismic n, which the guideline sets
         d.KiriDlt = 20;
       },
       {}},
      {"the joint Δt of a block wall outside the large-block guideline",
       kExamples + "large_block.nrv",
       [](CDocument& d) {
         d.Sisin = Code(Guideline::kRoadEarthworks);
         d.BlkDeltT1 = 0.1;
         d.BlkDeltT2 = 0.2;
         d.BlkT2 = 0.1;
       },
       {}},
      {"a leaning wall without a toe slab, on an inclined base with a key",
       kExamples + "leaning.nrv",
       [](CDocument& d) {
         d.MtwH2 = 0;
         d.nKeisya = 0;
         d.KeisyaH = 0.1;
         d.Tokki = 1;
       },
       {"「底版前面高さ Ｈ2」が 0 以下のため、「基礎底面の傾斜」の「傾斜有り」を「傾斜無し」に"
        "しました。",
        "「底版前面高さ Ｈ2」が 0 "
        "以下のため、「突起寸法」の「突起あり」を「突起なし」にしました。"}},
      {"a vehicle load apart from its T-load kind",
       kExamples + "gravity.nrv",
       [](CDocument& d) {
         d.nAutoTload = 0;
         d.AutoLoad = 12;
       },
       {"「自動車荷重」の「荷重強度」の 12.00 kN/㎡ は「Ｔ荷重」で決まるため、10.00 kN/㎡ "
        "にしました。"}},
      {"a snow load apart from its kind",
       kExamples + "leaning.nrv",
       [](CDocument& d) {
         d.nSnow = 0;
         d.nSnowType = 0;
         d.SnowPos = 0;
         d.SnowLoad = 2;
       },
       {"「雪荷重」の「荷重強度」の 2.00 kN/㎡ は「雪の種類」で決まるため、1.50 kN/㎡ "
        "にしました。"}},
      {"a case's earth pressure apart from its seismic switch",
       kExamples + "gravity.nrv",
       [](CDocument& d) { d.pCase(d.nCase() - 1)->Doat = 0; },
       {"荷重ケース2「自重+慣性力」の土圧は、道路土工 擁壁工指針(平成24年度版)では地震の影響の"
        "有無に従うため、「常時土圧」を「地震時土圧」にしました。"}},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    CDocument held;
    ASSERT_TRUE(DataFileReadFrom(held, r.file));
    std::string file = r.file;
    if (r.breakIt) {
      r.breakIt(held);
      file = Path(QStringLiteral("broken.nrv")).toStdString();
      ASSERT_TRUE(DataFileWrite(held, file));
    }
    const Walk w = WalkScreens(file);
    ASSERT_EQ(w.opened.size(), r.told.empty() ? 0u : 1u);
    std::string told;
    for (const std::string& t : r.told) told += (told.empty() ? "" : "\n") + t;
    if (r.told.empty()) {
      EXPECT_EQ(w.bytes, DocumentFileBytes(held));
    } else {
      EXPECT_EQ(w.opened[0], told);
    }
    EXPECT_EQ(w.changed, "");
    EXPECT_FALSE(w.asked);
    // Saved as the reader left it, it opens without a word as the same file.
    const QString saved = Path(QStringLiteral("saved.nrv"));
    CDocument settled;
    ASSERT_TRUE(DataFileReadBytes(settled, w.bytes));
    ASSERT_TRUE(DataFileWrite(settled, saved.toStdString()));
    const Walk again = WalkScreens(saved.toStdString());
    const bool refused = told.rfind("このファイルの入力値には", 0) == 0;
    if (refused) {
      EXPECT_EQ(again.opened, w.opened);
    } else {
      EXPECT_TRUE(again.opened.empty()) << again.opened.front();
    }
    EXPECT_EQ(again.bytes, w.bytes);
    EXPECT_EQ(again.changed, "");
  }
}

// The wall with a cut back by Coulomb's formula gives one report: read and
// calculated without the screens, and opened, walked and calculated in the
// program, the same stability numbers and the same report.
TEST_F(ScreensWriteNothing, OneFileGivesOneReport) {
  const std::string file =
      std::string(NORVA_SOURCE_DIR) + "/tests/fixtures/designs/coulomb_cut_face_block_d030.nrv";
  CDocument alone;
  alone.FileName = file;
  ASSERT_TRUE(DataFileRead(alone));
  const std::string aloneBytes = DocumentFileBytes(alone);
  const pipeline::Findings aloneRun = pipeline::RunDocument(alone, test::ShippedFolder());
  const Walk w = WalkScreens(file);
  CDocument walked;
  ASSERT_TRUE(DataFileReadBytes(walked, w.bytes));
  EXPECT_EQ(DocumentFileBytes(walked), aloneBytes);
  const pipeline::Findings walkedRun = pipeline::RunDocument(walked, test::ShippedFolder());
  EXPECT_FALSE(aloneRun.markup.empty());
  EXPECT_EQ(walkedRun.markup, aloneRun.markup);
  EXPECT_EQ(alone.Back(), BackGround::kEmbankment);
  EXPECT_EQ(Cp932ToUtf8(aloneRun.markup).find("切土部擁壁"), std::string::npos);
}

}  // namespace
}  // namespace norva
