// Copy gives an independent document holding the source's inputs, with new
// records, no results, no files and its own shear-key bars.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "document/ant_res.h"
#include "document/document.h"
#include "document/load_case.h"
#include "document/member_res.h"
#include "document/weight.h"

namespace norva {
namespace {

// The null an unset double input holds. The copy must carry it wherever the source never set the
// input, as delt(1) and an empty source's Gamb show. The shear-key bars hold it because Copy
// leaves them at the new document's values.
constexpr double N = -1.7E+10;

// Keeps the temporary files of a test in a folder of its own.
struct ScopedTmpdir {
  // Folder made by mkdtemp, or empty when that fails; the test that needs it asserts it is not
  // empty.
  std::string root;
  std::string old;
  // Whether TMPDIR was set before, so the destructor can restore the old value or unset it instead
  // of leaving the test's folder in the environment.
  bool had = false;
  ScopedTmpdir() {
    // mkdtemp replaces the XXXXXX inside the array itself, so the array must be writable, and the
    // folder's name is read back from it.
    char tmpl[] = "/tmp/norva-copy-test-XXXXXX";
    root = ::mkdtemp(tmpl) ? tmpl : "";
    if (const char* o = std::getenv("TMPDIR")) {
      had = true;
      old = o;
    }
    ::setenv("TMPDIR", root.c_str(), 1);
  }
  // Restores TMPDIR first, then removes the folder; the error_code form of remove_all reports a
  // failure instead of throwing out of a destructor.
  ~ScopedTmpdir() {
    if (had)
      ::setenv("TMPDIR", old.c_str(), 1);
    else
      ::unsetenv("TMPDIR");
    std::error_code ec;
    std::filesystem::remove_all(root, ec);
  }
};

// A worked design with loads, cases, two check sections, results and files.
struct Source {
  CDocument doc;
  Source() {
    doc.Key = "DOC1";
    doc.FileName = "/home/eng/wall.nrv";
    doc.FilePath = "/home/eng";
    doc.FileTitle = "wall";
    doc.FileExt = "nrv";
    doc.Title = "Route 9, km 3.2";
    doc.Unit = 7;
    doc.Sisin = 4;
    doc.Doatsu = 0;
    doc.SetWallType(1);
    doc.Tokki = 1;
    doc.nTentou = 2;  // copied as it stands, no reader rule
    doc.Kibo = 2;     // the reader would reset this one; Copy must not
    doc.Gamb = 19;
    doc.WallH = 4.5;
    doc.SetC(1, 5);
    doc.Setdelt(0, 20);
    doc.SetKh(1, 0.16);
    doc.SetSoilFH(1, 0.4);
    doc.SetWatBH(0, 1.2);
    doc.SetPp(1, 33.3);
    doc.SetAE0(1, 2800);
    // Only the first vehicle-collision flag is changed, so the second must come through at its
    // default of 1.
    doc.SetnAutoCrash(0, 0);
    doc.SetMizuH1(4, 0.9);
    doc.SetMargin(2, 15);
    doc.SnowLoad = 3.5;
    doc.cZ = 0.85;
    doc.KiriDlt = 12;
    doc.AutoCrashV = 10;
    doc.nTokuseiPrn = 0;
    doc.TokDia = 16;
    doc.TokHon = 5;
    doc.TokKab = 70;
    doc.TokPich = 0.2;
    doc.TokAs = 0.000993;
    doc.MtwKeisya = 1;
    // All six screen flags and ReAntCalc are set to -1 so the tests can tell which ones Copy keeps
    // (flags 0 to 3) and which it resets to 0 (flags 4 and 5, ReAntCalc).
    doc.ReAntCalc = -1;
    for (int i = 0; i < 6; ++i) doc.SetbInpSt(i, -1);

    doc.SetnUraNini(2);
    doc.SetUraNiniX(0, 1.0);
    doc.SetUraNiniY(0, 4.5);
    doc.SetUraNiniX(1, 6.0);
    doc.SetUraNiniY(1, 5.5);
    // Two ground rows, but only row 1 is filled; row 0 stays at zero, and the copy must keep it
    // so.
    doc.SetnTokusei(2);
    doc.SetTokuseiT(1, 3.5);
    doc.SetTokuseiN(1, 12);
    doc.SetTokuseiS(1, 1);

    // The load name starts with a comma and blanks, to show the text is copied whole, neither
    // trimmed nor split.
    doc.SetnNiniCount(2);
    doc.pNini(1)->LoadName = ",  guard rail, post";
    doc.pNini(1)->nType = 2;
    doc.pNini(1)->P2 = 7.5;

    doc.SetnCase(2);
    doc.pCase(1)->CaseName = "seismic";
    doc.pCase(1)->nQuake = 1;
    doc.pCase(1)->QuPremium = 1.5;
    // Case 1 gets two arbitrary-load switches and ticks only the second.
    doc.pCase(1)->SetnNiniCount(2);
    doc.pCase(1)->SetnNini(1, 1);

    // Part 0 gets two check sections and part 1 keeps the single one a new document has, so result
    // slots (0,c,0), (0,c,1) and (1,c,0) exist for each case.
    doc.SetnWallSecCnt(0, 2);
    doc.SetWallSecY(0, 0, 1.0);
    doc.SetWallSecY(0, 1, 2.5);
    doc.SetWallSecY(1, 0, 0.7);

    // The results, the water-level case and the weights are put in only so the copy can be shown
    // to hold none of them.
    doc.AntRes(0, 1)->FaceThrust().Pa = 55;
    doc.SetnWlvlCase(1);
    doc.SetKutaiW1(0, std::make_shared<CWeight>());
    doc.KutaiWS = std::make_shared<CWeight>();
  }
};

TEST(DocumentCopy, TakesTheInputsAsTheyStand) {
  Source src;
  CDocument copy;
  copy.Copy(src.doc);

  EXPECT_EQ(copy.Title, "Route 9, km 3.2");
  EXPECT_EQ(copy.Sisin, 4);
  EXPECT_EQ(copy.Doatsu, 0);
  EXPECT_EQ(copy.WallType(), 1);
  EXPECT_EQ(copy.Tokki, 1);
  EXPECT_EQ(copy.nTentou, 2);
  EXPECT_EQ(copy.Kibo, 2);
  EXPECT_EQ(copy.Gamb, 19);
  EXPECT_EQ(copy.WallH, 4.5);
  EXPECT_EQ(copy.C(1), 5);
  EXPECT_EQ(copy.delt(0), 20);
  EXPECT_EQ(copy.delt(1), N);
  EXPECT_EQ(copy.Kh(1), 0.16);
  EXPECT_EQ(copy.SoilFH(1), 0.4);
  EXPECT_EQ(copy.WatBH(0), 1.2);
  EXPECT_EQ(copy.Pp(1), 33.3);
  EXPECT_EQ(copy.AE0(1), 2800);
  EXPECT_EQ(copy.nAutoCrash(0), 0);
  EXPECT_EQ(copy.nAutoCrash(1), 1);
  EXPECT_EQ(copy.MizuH1(4), 0.9);
  EXPECT_EQ(copy.Margin(2), 15);
  EXPECT_EQ(copy.SnowLoad, 3.5);
  EXPECT_EQ(copy.cZ, 0.85);
  EXPECT_EQ(copy.KiriDlt, 12);
  EXPECT_EQ(copy.AutoCrashV, 10);
  EXPECT_EQ(copy.nTokuseiPrn, 0);

  EXPECT_EQ(copy.nUraNini(), 2);
  EXPECT_EQ(copy.UraNiniX(1), 6.0);
  EXPECT_EQ(copy.UraNiniY(0), 4.5);
  EXPECT_EQ(copy.nTokusei(), 2);
  EXPECT_EQ(copy.TokuseiT(0), 0);
  EXPECT_EQ(copy.TokuseiT(1), 3.5);
  EXPECT_EQ(copy.TokuseiN(1), 12);
  EXPECT_EQ(copy.TokuseiS(1), 1);

  for (int i = 0; i < 4; ++i) EXPECT_EQ(copy.bInpSt(i), -1) << i;
}

TEST(DocumentCopy, LeavesOutIdentityResultsFilesAndShearKeyBars) {
  // Made before the source, so AddTempFile puts its file in the test's own folder, which the
  // destructor removes.
  ScopedTmpdir tmpdir;
  ASSERT_FALSE(tmpdir.root.empty());
  Source src;
  const std::string tmp = src.doc.AddTempFile("COMPFILE");
  CDocument copy;
  copy.Copy(src.doc);

  // Unit is left out of the copy: it reads 0 here although the source holds 7.
  EXPECT_EQ(copy.Unit, 0);
  EXPECT_EQ(copy.Key, "");
  EXPECT_EQ(copy.FileName, "");
  EXPECT_EQ(copy.FilePath, "");
  EXPECT_EQ(copy.FileTitle, "");
  EXPECT_EQ(copy.FileExt, "");
  // The copy has no results yet, so the result screens must be earned again.
  EXPECT_EQ(copy.bInpSt(4), 0);
  EXPECT_EQ(copy.bInpSt(5), 0);
  EXPECT_EQ(copy.ReAntCalc, 0);
  // Shear-key bars keep the new document's values.
  EXPECT_EQ(copy.TokDia, -1);
  EXPECT_EQ(copy.TokHon, N);
  EXPECT_EQ(copy.TokKab, N);
  EXPECT_EQ(copy.TokPich, N);
  EXPECT_EQ(copy.TokAs, 0);
  // No results, no polygons, no files.
  EXPECT_EQ(copy.AntRes(0, 1)->GoverningThrust().Pa, 0);
  // The copy's stability result is a record of its own, made on first access, so its thrust is 0
  // whatever the source's record holds.
  EXPECT_NE(copy.AntRes(0, 1), src.doc.AntRes(0, 1));
  EXPECT_EQ(copy.nWlvlCase(), 0);
  EXPECT_EQ(copy.WlvlRes(0), nullptr);
  EXPECT_EQ(copy.KutaiW1(0), nullptr);
  EXPECT_EQ(copy.KutaiWS, nullptr);
  EXPECT_EQ(copy.TempFileCount(), 0);
  EXPECT_EQ(copy.TempFile("COMPFILE"), "");
  // The source keeps its temporary file; only the copy has none.
  EXPECT_EQ(src.doc.TempFile("COMPFILE"), tmp);
}

TEST(DocumentCopy, LoadsCasesAndSectionsAreNewRecordsWithTheSameContent) {
  Source src;
  CDocument copy;
  copy.Copy(src.doc);

  ASSERT_EQ(copy.nNiniCount(), 2);
  ASSERT_NE(copy.pNini(1), nullptr);
  EXPECT_NE(copy.pNini(1), src.doc.pNini(1));
  EXPECT_EQ(copy.pNini(1)->LoadName, ",  guard rail, post");
  EXPECT_EQ(copy.pNini(1)->nType, 2);
  EXPECT_EQ(copy.pNini(1)->P2, 7.5);

  ASSERT_EQ(copy.nCase(), 2);
  ASSERT_NE(copy.pCase(1), nullptr);
  EXPECT_NE(copy.pCase(1), src.doc.pCase(1));
  EXPECT_EQ(copy.pCase(1)->CaseName, "seismic");
  EXPECT_EQ(copy.pCase(1)->QuPremium, 1.5);
  EXPECT_EQ(copy.pCase(1)->nNiniCount(), 2);
  EXPECT_EQ(copy.pCase(1)->nNini(1), 1);

  EXPECT_EQ(copy.nWallSecCnt(0), 2);
  EXPECT_EQ(copy.nWallSecCnt(1), 1);
  EXPECT_EQ(copy.WallSecY(0, 0), 1.0);
  EXPECT_EQ(copy.WallSecY(0, 1), 2.5);
  EXPECT_EQ(copy.WallSecY(1, 0), 0.7);

  // One fresh empty result record per slot in use.
  for (int c = 0; c < 2; ++c) {
    // k runs over part 0's two sections; part 1 has one section, so its slot k = 1 must stay
    // empty.
    for (int k = 0; k < 2; ++k) {
      ASSERT_NE(copy.pWallRes(0, c, k), nullptr);
      EXPECT_NE(copy.pWallRes(0, c, k), src.doc.pWallRes(0, c, k));
    }
    ASSERT_NE(copy.pWallRes(1, c, 0), nullptr);
    EXPECT_EQ(copy.pWallRes(1, c, 1), nullptr);
    // Each case has one toe-slab result and one shear-key result, and each is a new record, not
    // the source's.
    ASSERT_NE(copy.pFotRes(c), nullptr);
    EXPECT_NE(copy.pFotRes(c), src.doc.pFotRes(c));
    ASSERT_NE(copy.pTokRes(c), nullptr);
    EXPECT_NE(copy.pTokRes(c), src.doc.pTokRes(c));
  }
}

TEST(DocumentCopy, ChangingTheCopyLeavesTheSourceUntouched) {
  Source src;
  CDocument copy;
  copy.Copy(src.doc);

  copy.Gamb = 20;
  copy.SetC(1, 9);
  copy.SetUraNiniX(1, 99);
  copy.SetTokuseiT(1, 99);
  copy.pNini(1)->LoadName = "changed";
  copy.pCase(1)->CaseName = "changed";
  copy.pCase(1)->SetnNini(1, 0);
  copy.SetWallSecY(0, 1, 99);
  // Shrinking the copy's lists must not free or shrink the source's loads and cases, which the
  // counts and names below check.
  copy.SetnCase(1);
  copy.SetnNiniCount(0);

  EXPECT_EQ(src.doc.Gamb, 19);
  EXPECT_EQ(src.doc.C(1), 5);
  EXPECT_EQ(src.doc.UraNiniX(1), 6.0);
  EXPECT_EQ(src.doc.TokuseiT(1), 3.5);
  EXPECT_EQ(src.doc.nNiniCount(), 2);
  EXPECT_EQ(src.doc.pNini(1)->LoadName, ",  guard rail, post");
  EXPECT_EQ(src.doc.nCase(), 2);
  EXPECT_EQ(src.doc.pCase(1)->CaseName, "seismic");
  EXPECT_EQ(src.doc.pCase(1)->nNini(1), 1);
  EXPECT_EQ(src.doc.WallSecY(0, 1), 2.5);
}

TEST(DocumentCopy, EmptySourceCreatesNoLists) {
  CDocument src;
  // A new document has one check section per part, so both are set to 0 to leave the source with
  // no list at all.
  src.SetnWallSecCnt(0, 0);
  src.SetnWallSecCnt(1, 0);
  CDocument copy;
  copy.Copy(src);
  EXPECT_EQ(copy.nNiniCount(), 0);
  EXPECT_EQ(copy.nCase(), 0);
  EXPECT_EQ(copy.nWallSecCnt(0), 0);
  EXPECT_EQ(copy.nWallSecCnt(1), 0);
  EXPECT_EQ(copy.pNini(0), nullptr);
  EXPECT_EQ(copy.pCase(0), nullptr);
  // With no case there is no toe-slab result slot either.
  EXPECT_EQ(copy.pFotRes(0), nullptr);
  EXPECT_EQ(copy.WallSecY(0, 0), 0);
  EXPECT_EQ(copy.nUraNini(), 0);
  EXPECT_EQ(copy.nTokusei(), 0);
  // Defaults of the copy come from the source (which has them too).
  EXPECT_EQ(copy.SgmCk, 16);
  // Gamb keeps the null both documents start with; Copy does not turn it into a value.
  EXPECT_EQ(copy.Gamb, N);
}

}  // namespace
}  // namespace norva
