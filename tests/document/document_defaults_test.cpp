// Every input of a new document starts at its documented default.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <type_traits>

#include "document/document.h"
#include "document/nulls.h"
#include "document/unoffered_settings.h"

namespace norva {
namespace {

constexpr double N = -1.7E+10;  // the document null, written out on purpose

// Field widths are part of the file format and of every caller.
static_assert(std::is_same_v<decltype(CDocument::Unit), int32_t>);
static_assert(std::is_same_v<decltype(CDocument::Sisin), int32_t>);
static_assert(std::is_same_v<decltype(CDocument::Doatsu), int32_t>);
// declval names the type that a member call returns without building a CDocument; each accessor
// below is checked the same way.
static_assert(std::is_same_v<decltype(std::declval<CDocument>().WallType()), int32_t>);
// bQuake is 16 bits while most coded settings above it are 32, so the widths differ item by item
// and each is asserted on its own.
static_assert(std::is_same_v<decltype(CDocument::bQuake), int16_t>);
static_assert(std::is_same_v<decltype(CDocument::BackType), int32_t>);
static_assert(std::is_same_v<decltype(CDocument::KiriDoatsu), int32_t>);
static_assert(std::is_same_v<decltype(CDocument::SecDoatsu), int16_t>);
static_assert(std::is_same_v<decltype(CDocument::nTentou), int32_t>);
static_assert(std::is_same_v<decltype(CDocument::ChkSlide), int16_t>);
static_assert(std::is_same_v<decltype(CDocument::nJyudo), int16_t>);
static_assert(std::is_same_v<decltype(CDocument::nQa), int16_t>);
static_assert(std::is_same_v<decltype(CDocument::nWater), int32_t>);
static_assert(std::is_same_v<decltype(CDocument::nWlvlAuto), int16_t>);
static_assert(std::is_same_v<decltype(CDocument::UragomeType), int32_t>);
static_assert(std::is_same_v<decltype(CDocument::nBlkSetup), int32_t>);
static_assert(std::is_same_v<decltype(CDocument::nBlkFound), int16_t>);
static_assert(std::is_same_v<decltype(CDocument::nKeisya), int16_t>);
static_assert(std::is_same_v<decltype(CDocument::Tokki), int32_t>);
static_assert(std::is_same_v<decltype(CDocument::MtwKeisya), int16_t>);
static_assert(std::is_same_v<decltype(std::declval<CDocument>().nUraNini()), int16_t>);
static_assert(std::is_same_v<decltype(CDocument::nSnowType), int16_t>);
static_assert(std::is_same_v<decltype(std::declval<CDocument>().nAutoCrash(0)), int16_t>);
static_assert(std::is_same_v<decltype(CDocument::Tiiki), int16_t>);
// Delt3 and Youto are doubles, although the seismic items around them are integer codes.
static_assert(std::is_same_v<decltype(CDocument::Delt3), double>);
static_assert(std::is_same_v<decltype(CDocument::Youto), double>);
static_assert(std::is_same_v<decltype(std::declval<CDocument>().TokuseiN(0)), int16_t>);
static_assert(std::is_same_v<decltype(CDocument::TokDia), int16_t>);
static_assert(std::is_same_v<decltype(std::declval<CDocument>().Margin(0)), int16_t>);
static_assert(std::is_same_v<decltype(std::declval<CDocument>().nNiniCount()), int16_t>);
static_assert(std::is_same_v<decltype(std::declval<CDocument>().nCase()), int16_t>);
static_assert(std::is_same_v<decltype(std::declval<CDocument>().nWallSecCnt(0)), int16_t>);
// Unlike the other list counts checked here, which are 16 bits, nWlvlCase is 32 bits wide.
static_assert(std::is_same_v<decltype(std::declval<CDocument>().nWlvlCase()), int32_t>);
static_assert(std::is_same_v<decltype(CDocument::ReAntCalc), int16_t>);

// One row of the table: the name printed on failure, a getter, and the value a new document must
// hold.
struct Default {
  const char* name;
  // Every field, whether a 16- or 32-bit integer or a double, is widened to double so one table
  // can hold them all; integers of these widths convert exactly.
  std::function<double(CDocument&)> get;
  double expected;
};

// F reads a data member and A reads an accessor call such as C(1); #field and #expr turn the
// written text into the row's name, so a failure names the exact member or call.
#define F(field, value)                                                       \
  Default {                                                                   \
#field, [](CDocument & d) { return static_cast<double>(d.field); }, value \
  }
#define A(expr, value)                                                      \
  Default {                                                                 \
#expr, [](CDocument & d) { return static_cast<double>(d.expr); }, value \
  }

// Built once, on the first call, as a function-local static, and returned by reference from then
// on.
const std::vector<Default>& Defaults() {
  // Rows follow the groups of the document's inputs. N marks inputs that start unset, while some,
  // such as C, Cd, WallB and the MizuH1 heights, start at 0 instead.
  static const std::vector<Default> table = {
      // coded settings
      F(Unit, 0),
      F(Sisin, 0),
      F(Doatsu, 1),
      A(WallType(), 0),
      F(bQuake, 0),
      F(BackType, 0),
      F(KiriDoatsu, 0),
      F(SecDoatsu, 0),
      F(nTentou, -32768),
      F(ChkSlide, 1),
      F(nJyudo, 0),
      F(nQa, 0),
      F(nWater, 0),
      F(nWlvlAuto, 0),
      F(UragomeType, 0),
      F(nBlkSetup, 0),
      F(nBlkFound, 0),
      F(nKeisya, 1),
      F(Tokki, 0),
      F(MtwKeisya, 0),
      // unit weights, soil, seismic
      F(Gamb, N),
      F(Gambd, N),
      F(Gamf, N),
      F(Gamfd, N),
      F(Gamcw, N),
      F(Gamcf, N),
      F(Gamw, N),
      F(Fai, N),
      A(C(0), 0),
      A(C(1), 0),
      A(delt(0), N),
      A(delt(1), N),
      F(Deltd, N),
      F(Cd, 0),
      A(Kh(0), N),
      A(Kh(1), N),
      // allowables
      F(SgmCk, 16),
      F(Sgmca, 4),
      F(Sgmta, 0.2),
      F(Taua, 0.3),
      F(Sgmsa, 180),
      // wall section
      F(WallH, N),
      F(WallL, 10),
      F(WallB, 0),
      F(KeisyaH, N),
      F(TokX, N),
      F(TokB, N),
      F(TokL, N),
      F(BlkT, N),
      F(BlkDeltT1, N),
      F(BlkDeltT2, N),
      F(BlkN, N),
      F(BlkT2, 0),
      F(BlkB, N),
      F(BlkB1, 0),
      F(BlkH1, N),
      F(BlkH2, N),
      F(GrwB, N),
      F(GrwB1, N),
      F(GrwB2, N),
      F(GrwB4, 0),
      F(GrwH1, 0),
      F(GrwN, N),
      F(MtwH1, N),
      F(MtwH2, N),
      F(MtwH3, N),
      F(MtwB1, N),
      F(MtwB2, N),
      F(MtwB3, N),
      F(MtwB4, N),
      F(MtwN1, N),
      F(MtwN2, N),
      F(MxwH1, N),
      F(MxwH2, N),
      F(MxwH3, N),
      F(GrwB3, N),
      // back ground
      F(UraHd, 0),
      F(UraN, N),
      F(UraX1, N),
      F(UraX2, N),
      F(UraH0, N),
      A(nUraNini(), 0),
      F(KiriD, N),
      F(KiriN, N),
      F(KiriDlt, 0),
      // front soil and water
      A(SoilFH(0), N),
      A(SoilFH(1), N),
      A(WatFH(0), N),
      A(WatFH(1), N),
      A(WatBH(0), N),
      A(WatBH(1), N),
      // stability settings and ground
      A(Pp(0), N),
      A(Pp(1), N),
      F(Qa, N),
      F(Faib, N),
      F(Myu, N),
      F(cb, N),
      F(SijiFai, N),
      F(SijiC, N),
      F(SijiGam1, N),
      F(Df, N),
      F(Dfd, N),
      F(SijiGam2, N),
      A(AE0(0), N),
      A(AE0(1), N),
      // loads
      F(nAutoMobile, -1),
      F(nAutoTload, -1),
      F(AutoPos, N),
      F(AutoWidth, N),
      F(AutoLoad, N),
      F(nGunsyu, 1),
      F(GunsyuPos, N),
      F(GunsyuWidth, N),
      F(GunsyuLoad, N),
      F(nTakuchi, 1),
      F(TakuchiPos, N),
      F(TakuchiWidth, N),
      F(TakuchiLoad, N),
      F(nSnow, 1),
      F(nSnowType, -1),
      F(SnowPos, N),
      F(SnowDepth, 1.0),
      F(SnowLoad, N),
      A(nAutoCrash(0), 1),
      A(nAutoCrash(1), 1),
      F(nAutoCrashBougo, -1),
      F(nAutoCrashBougoClass, -1),
      F(nAutoCrashBougoModel, -1),
      F(AutoCrashWidth, 1.0),
      F(AutoCrashHigh, N),
      F(AutoCrashLoad, N),
      F(AutoCrashV, 0),
      F(nStone, 1),
      F(StoneHight, N),
      F(StonePich, N),
      F(StoneLoad, N),
      F(StoneSgmy, N),
      F(StoneZ, N),
      F(nWind, 1),
      F(WindPos, N),
      F(WindHight, N),
      F(WindLoad, N),
      // passive earth pressure calculator
      F(JyudoH, N),
      F(JyudoGam, N),
      F(JyudoFai, N),
      F(JyudoDelt, N),
      F(JyudoAlp, N),
      F(JyudoI, N),
      F(JyudoKh, N),
      F(JyudoPrn, 0),
      // seismic derivation
      F(Tiiki, 0),
      F(Jiban1, 1),
      F(Kouzou, 1),
      F(Delt3, 0.75),
      F(Kibo, 0),
      F(Jiban2, 1),
      F(Youto, 0.75),
      F(cZ, 0),
      A(nTokusei(), 0),
      A(TokuseiT(0), 0),
      F(nTokuseiPrn, -1),
      F(JibanHa, N),
      F(JibanHd, N),
      F(nJibanPrn, 0),
      // shear-key bars
      F(TokDia, -1),
      F(TokHon, N),
      F(TokPich, N),
      F(TokKab, N),
      F(TokAs, 0),
      // drawing sheet
      F(KisoH1, 0.1),
      F(KisoH2, 0.2),
      F(KisoB, 0.1),
      F(Mizunuki, 0),
      F(MizuDan, 0),
      A(MizuH1(0), 0),
      A(MizuH1(1), 0),
      A(MizuH1(2), 0),
      A(MizuH1(3), 0),
      A(MizuH1(4), 0),
      F(MizuN, 50),
      F(MizuFai, 40),
      F(DrwScale, 0),
      F(Sheet, 0),
      F(Suryou, 0),
      A(Margin(0), 20),
      A(Margin(1), 20),
      A(Margin(2), 20),
      A(Margin(3), 20),
      // state and containers
      A(bInpSt(0), 0),
      A(bInpSt(1), 0),
      A(bInpSt(2), 0),
      A(bInpSt(3), 0),
      A(bInpSt(4), 0),
      A(bInpSt(5), 0),
      F(ReAntCalc, 0),
      A(nNiniCount(), 0),
      A(nCase(), 0),
      A(nWallSecCnt(0), 1),
      A(nWallSecCnt(1), 1),
      A(WallSecY(0, 0), 0),
      A(WallSecY(1, 0), 0),
      A(nWlvlCase(), 0),
      A(TempFileCount(), 0),
  };
  return table;
}

#undef F
#undef A

// Every row is checked against one new document with non-fatal expectations, so each wrong default
// is reported and the loop goes on.
TEST(DocumentDefaults, EveryInputStartsAtItsDefault) {
  CDocument doc;
  for (const auto& d : Defaults()) {
    // The value is compared below by its bytes, not by ==, so for example -0.0 would fail a
    // default of 0 that EXPECT_EQ would let pass.
    const double got = d.get(doc);
    // Bit-exact: a default of 0.2 must be the double 0.2, and a null must be
    // exactly -1.7E+10, never the blank-box null.
    EXPECT_EQ(0, std::memcmp(&got, &d.expected, sizeof got))
        << d.name << ": got " << got << ", want " << d.expected;
  }
}

// A new document has no texts and no screen attached.
TEST(DocumentDefaults, IdentityTextsAreEmptyAndNoScreen) {
  CDocument doc;
  EXPECT_EQ(doc.Key, "");
  EXPECT_EQ(doc.FileName, "");
  EXPECT_EQ(doc.FilePath, "");
  EXPECT_EQ(doc.FileTitle, "");
  EXPECT_EQ(doc.FileExt, "");
  EXPECT_EQ(doc.Title, "");
  EXPECT_EQ(doc.DataForm, nullptr);
}

TEST(DocumentDefaults, OwnedRecordsOfANewDocument) {
  CDocument doc;
  // No case yet: the single stem, toe-slab and shear-key slots stay empty.
  EXPECT_EQ(doc.pWallRes(0, 0, 0), nullptr);
  // The toe-slab and shear-key results, the cases and the loads are lists that stay empty until
  // their counts are set.
  EXPECT_EQ(doc.pFotRes(0), nullptr);
  EXPECT_EQ(doc.pTokRes(0), nullptr);
  EXPECT_EQ(doc.pCase(0), nullptr);
  EXPECT_EQ(doc.pNini(0), nullptr);
  EXPECT_EQ(doc.WlvlRes(0), nullptr);
  EXPECT_EQ(doc.KutaiW1(0), nullptr);
  // The soil and body weights stay null until something stores them.
  EXPECT_EQ(doc.SoilW1(1, 1), nullptr);
  EXPECT_EQ(doc.KutaiWS, nullptr);
  // Stability results are made on first access, then the same one is served.
  const auto first = doc.AntRes(0, 0);
  ASSERT_NE(first, nullptr);
  // A second call returns the same record instead of making another.
  EXPECT_EQ(doc.AntRes(0, 0), first);
  // A different first index gets a record of its own.
  EXPECT_NE(doc.AntRes(1, 0), first);
}

}  // namespace
}  // namespace norva

namespace norva {
namespace {

// A blank the basic data gives a default, as the reader and the initial
// conditions fill it: σck 18 with the guideline's allowables only where σck
// is blank, whatever the allowables held; the unit weights of concrete and
// water each where blank.
TEST(FillBlankDefaults, OnlyWhereNothingWasEntered) {
  // One row per guideline code: the σca, σta, τa and σsa expected once σck has been left blank.
  struct Row {
    int32_t sisin;
    double ca, ta, tau, sa;
  } rows[] = {{0, 4.5, 0.25, 0.3, 180},
              {4, 6.0, 0.6, 0.6, 196},
              {2, 4.5, 0.23, 0.33, 180},
              {3, 4.5, 0.23, 0.33, 180},
              {5, 4.5, 0.23, 0.33, 180}};
  for (const Row& r : rows) {
    // Names the Sisin of the failing row in each failure message.
    SCOPED_TRACE(r.sisin);
    CDocument d;
    d.Sisin = r.sisin;
    // With σck blank, it becomes 18 and the guideline's allowables replace whatever was there,
    // including the Sgmca of 1 set next.
    d.SgmCk = kNullBox;
    // Not blank, yet overwritten, because σck was blank.
    d.Sgmca = 1;
    FillBlankDefaults(d);
    EXPECT_EQ(d.SgmCk, 18);
    EXPECT_EQ(d.Sgmca, r.ca);
    EXPECT_EQ(d.Sgmta, r.ta);
    EXPECT_EQ(d.Taua, r.tau);
    EXPECT_EQ(d.Sgmsa, r.sa);
    // A new document holds the null N in these unit weights, not the blank box, yet they are
    // filled too: both kinds of null count as blank here.
    EXPECT_EQ(d.Gamcw, 23);
    EXPECT_EQ(d.Gamcf, 23);
    EXPECT_EQ(d.Gamw, 9.8);
  }

  // A new document whose σck stays at its default of 16, which counts as entered, so only the unit
  // weights can change.
  CDocument entered;
  entered.Sgmca = kNullBox;
  entered.Gamcw = 24.5;
  entered.Gamw = kNullBox;
  FillBlankDefaults(entered);
  EXPECT_EQ(entered.SgmCk, 16);
  EXPECT_EQ(entered.Sgmca, kNullBox);  // σck entered: allowables untouched
  EXPECT_EQ(entered.Gamcw, 24.5);
  // The water's unit weight is filled from the blank box just as from the null above, while the
  // entered 24.5 of concrete stays.
  EXPECT_EQ(entered.Gamw, 9.8);
}

}  // namespace
}  // namespace norva
