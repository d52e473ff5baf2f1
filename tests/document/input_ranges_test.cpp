// The ranges of the input screens' boxes, walked row by row: on a complete
// design that uses the row, a value one display step below or above the
// range, and no value where one is required, leave the row's screen
// incomplete with a problem that names the field, its tab and its range, also
// when read from a file (the user is told at once); a value in range goes
// through the file as it was written.
#include "document/input_ranges.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "document/complete_design.h"
#include "document/data_state.h"
#include "document/document.h"
#include "document/document_file.h"
#include "document/load_case.h"
#include "document/nulls.h"
#include "document/report_format.h"
#include "document/section_values.h"
#include "document/services.h"
#include "document/unoffered_settings.h"
#include "temp_folder.h"

namespace norva {
namespace {

using test::Complete;

struct Variant {
  const char* name;
  std::function<void(CDocument&)> change;
};

// Under the base of every wall type that can have a key (the leaning wall's
// is 0.95 m wide); a block wall has none.
void Key(CDocument& d) {
  if (!MayHaveShearKey(d.Wall())) return;
  d.Tokki = 1;
  d.TokX = 0.2;
  d.TokB = 0.5;
  d.TokL = 0.5;
}

// Changes of a complete design that keep it complete, each bringing rows
// into use that the plain design leaves alone.
const std::vector<Variant>& Variants() {
  static const std::vector<Variant> kVariants = {
      {"plain", [](CDocument&) {}},
      {"inclined base",
       [](CDocument& d) {
         d.nKeisya = 0;
         d.KeisyaH = 0.2;
       }},
      {"shear key", Key},
      {"cut face", test::CutFace},
      {"cut face on roads",
       [](CDocument& d) {
         d.Sisin = 2;
         d.nQa = d.WallType() == 0 ? 1 : 0;
         d.Qa = 200;
         test::CutFace(d);
       }},
      {"slope",
       [](CDocument& d) {
         d.UragomeType = 1;
         d.UraN = 1.5;
       }},
      {"trapezoid",
       [](CDocument& d) {
         d.UragomeType = 2;
         d.UraX1 = 1;
         d.UraX2 = 2;
         d.UraH0 = 1;
       }},
      {"water",
       [](CDocument& d) {
         d.nWater = 1;
         for (int s = 0; s < 2; ++s) {
           d.SetWatFH(s, 0.2);
           d.SetWatBH(s, 1);
         }
       }},
      {"passive pressure",
       [](CDocument& d) {
         d.nJyudo = 1;
         d.SetPp(0, 10);
         d.SetPp(1, 10);
       }},
      {"bearing capacity entered with a key",
       [](CDocument& d) {
         Key(d);
         d.nQa = 1;
         d.Qa = 200;
       }},
      {"large blocks", test::LargeBlocks},
      {"snow depth on roads",
       [](CDocument& d) {
         d.Sisin = 2;
         // As the initial conditions set it under road earthworks.
         d.nQa = d.WallType() == 0 ? 1 : 0;
         d.Qa = 200;
         d.nSnow = 0;
         d.nSnowType = 0;
         d.SnowPos = 0;
         d.SnowDepth = 1;
         d.SnowLoad = 3.5;
       }},
      {"every load", test::EveryLoad},
  };
  return kVariants;
}

bool Complete4(CDocument& d) {
  return CheckKihon(d) && CheckKutai(d) && CheckAntei(d) && CheckKajyu(d);
}

// A complete design that uses the row; null when none of the variants does.
std::unique_ptr<CDocument> DesignUsing(const InputRange& row, std::string& which) {
  for (int t = 0; t < 4; ++t) {
    for (const Variant& v : Variants()) {
      auto d = std::make_unique<CDocument>();
      Complete(*d, t);
      v.change(*d);
      if (row.used(*d) && Complete4(*d)) {
        which = std::string(v.name) + ", wall type " + std::to_string(t);
        return d;
      }
    }
  }
  return nullptr;
}

// The smallest step the box shows ("#0.000": 0.001).
double Step(const char* mask) {
  const std::string m = mask;
  const auto dot = m.find('.');
  return dot == std::string::npos ? 1 : std::pow(10.0, -static_cast<double>(m.size() - dot - 1));
}

int16_t CheckOf(CDocument& d, int screen) {
  switch (screen) {
    case 0:
      return CheckKihon(d);
    case 1:
      return CheckKutai(d);
    case 2:
      return CheckAntei(d);
    default:
      return CheckKajyu(d);
  }
}

// The problems of the row's screen that name the row's field.
std::vector<InputProblem> Naming(const CDocument& d, const InputRange& row) {
  std::vector<InputProblem> out;
  for (const InputProblem& p : InputProblems(d, row.screen))
    if (p.text.find(InputFieldPlace(row)) != std::string::npos) out.push_back(p);
  return out;
}

std::string RangeText(const InputRange& row) {
  return InputValueText(row.lo, row.mask) + "～" + InputValueText(row.hi, row.mask);
}

class RecordingSink : public IMessageSink {
 public:
  MsgAnswer Show(const std::string&, const std::string& text, MsgIcon, MsgButtons) override {
    shown.push_back(text);
    return MsgAnswer::Ok;
  }
  std::vector<std::string> shown;
};

struct ScopedSink {
  explicit ScopedSink(IMessageSink* s) { SetMessageSink(s); }
  ~ScopedSink() { SetMessageSink(nullptr); }
};

// What the reader makes of the row's value in d: a blank the basic data
// fills with its default, the intensity of a vehicle's or snow's kind, are
// worked out again; everything else is read as written.
double AsRead(const InputRange& row, const CDocument& d) {
  CDocument c;
  c.Copy(d);
  FillBlankDefaults(c);
  SettleReadLoads(c);
  return row.get(c);
}

// The design written to a file of the folder and opened as the program
// opens a document file; null when either failed.
std::unique_ptr<CDocument> Reopen(const CDocument& d, const test::TempFolder& folder) {
  auto read = std::make_unique<CDocument>();
  read->FileName = folder / "design.nrv";
  if (!DataFileWrite(d, read->FileName) || !DataFileRead(*read)) return nullptr;
  return read;
}

TEST(InputRanges, EveryRowHoldsTheDocumentToItsBox) {
  test::TempFolder folder;
  RecordingSink sink;
  ScopedSink scoped(&sink);
  for (const InputRange& row : InputRanges()) {
    SCOPED_TRACE(std::string(row.box) + "[" + std::to_string(row.index) + "]");
    std::string which;
    const std::unique_ptr<CDocument> design = DesignUsing(row, which);
    ASSERT_NE(design, nullptr) << "no complete design uses the row";
    const CDocument& base = *design;
    SCOPED_TRACE(which);
    // Never required, and a negative one is read as 0.
    const bool optional = std::string(row.box) == "imnAutoCrash" && row.index == 3;
    const double step = Step(row.mask);
    struct Case {
      const char* what;
      double v;
      InputProblemKind kind;
      bool refused;
      bool viaFile;  // also opened from a file (a few cases: each one writes a file)
    };
    const Case cases[] = {
        {"one step below", row.lo - step, InputProblemKind::kRange, row.rangeHeld && !optional,
         false},
        {"one step above", row.hi + step, InputProblemKind::kRange, row.rangeHeld, true},
        {"not a number", std::nan(""), InputProblemKind::kRange, row.rangeHeld, false},
        {"null", kNullDouble, InputProblemKind::kEmpty, !optional, true},
        {"blank box", kNullBox, InputProblemKind::kEmpty, !optional, false},
        {"lowest", row.lo, InputProblemKind::kRange, false, false},
        {"highest", row.hi, InputProblemKind::kRange, false, false},
    };
    for (const Case& c : cases) {
      SCOPED_TRACE(c.what);
      CDocument d;
      d.Copy(base);
      row.set(d, c.v);
      const std::vector<InputProblem> named = Naming(d, row);
      if (!c.refused) {
        // At its ends a value may pass a height of the wall or leave a pair
        // of dimensions unmatched, never the box.
        for (const InputProblem& p : named) {
          EXPECT_NE(p.kind, InputProblemKind::kRange) << p.text;
          EXPECT_NE(p.kind, InputProblemKind::kEmpty) << p.text;
        }
        continue;
      }
      EXPECT_EQ(CheckOf(d, row.screen), 0);
      ASSERT_EQ(named.size(), 1u);
      // A new document's value that the box cannot show counts as not entered.
      const bool initial = c.v == row.get(CDocument());
      EXPECT_EQ(named[0].kind, initial ? InputProblemKind::kEmpty : c.kind);
      const std::string& text = named[0].text;
      EXPECT_NE(text.find(std::string("「") + InputScreenName(row.screen) + "」"),
                std::string::npos)
          << text;
      EXPECT_NE(text.find(row.place), std::string::npos) << text;
      if (named[0].kind == InputProblemKind::kRange) {
        EXPECT_NE(text.find(RangeText(row)), std::string::npos) << text;
      }
      // Read from a file, the screen is not complete and the user is told;
      // unless the reader works the value out again.
      if (!c.viaFile) continue;
      sink.shown.clear();
      const std::unique_ptr<CDocument> read = Reopen(d, folder);
      ASSERT_NE(read, nullptr);
      if (AsRead(row, d) != c.v) {
        EXPECT_EQ(row.get(*read), AsRead(row, d));
        continue;
      }
      EXPECT_EQ(CheckOf(*read, row.screen), 0);
      if (c.kind == InputProblemKind::kRange) {
        ASSERT_EQ(sink.shown.size(), 1u);
        // The reader reads a negative toe slab as none; the relation of its
        // two dimensions is then told instead.
        if (row.get(*read) == c.v) {
          EXPECT_NE(sink.shown[0].find(text), std::string::npos) << sink.shown[0];
        }
      }
    }
    // A value in range next to the design's own goes through the file as it
    // was written, and the design stays complete.
    const double own = row.get(base);
    const double v = std::stod(FormatPattern(own + step <= row.hi ? own + step : own - step,
                                             row.mask));  // as typed into the box
    CDocument d;
    d.Copy(base);
    row.set(d, v);
    // Typed into its box, a value the section also derives (the leaning
    // wall's Ｎ1, the one row whose range is not held) sets what it stands
    // for, as the section screen does: Ｂ2 = Ｈ1 Ｎ1.
    if (!row.rangeHeld) LeaningFrontWidthRule(d);
    ASSERT_TRUE(Complete4(d)) << v;
    for (int i = 0; i < 4; ++i) d.SetbInpSt(i, -1);
    sink.shown.clear();
    const std::unique_ptr<CDocument> read = Reopen(d, folder);
    ASSERT_NE(read, nullptr);
    // A value the reader works out again from its kind is said where its box
    // shows another number.
    const double asRead = AsRead(row, d);
    EXPECT_EQ(sink.shown.empty(), asRead == v) << (sink.shown.empty() ? "" : sink.shown.front());
    EXPECT_EQ(row.get(*read), asRead);
    EXPECT_TRUE(Complete4(*read));
  }
}

// The rows the issue found through hand-edited and damaged files: each is
// refused, named with its tab and range.
TEST(InputRanges, ValuesFromDamagedFilesAreNamed) {
  struct Row {
    const char* what;
    int wallType;
    std::function<void(CDocument&)> change;
    const char* expect;
  };
  const Row rows[] = {
      {"wall height -1", 1, [](CDocument& d) { d.WallH = -1; },
       "「形状寸法」の画面「躯体」タブの「擁壁高さ Ｈ」（-1.000 m）は 0.001～99.999 m "
       "の範囲で入力してください。"},
      {"inclined base 90", 1,
       [](CDocument& d) {
         d.nKeisya = 0;
         d.KeisyaH = 90;
       },
       "「形状寸法」の画面「躯体」タブの「底面傾斜高さ Ｈ2」（90.000 m）は 0.001～9.999 m "
       "の範囲で入力してください。"},
      // As the box shows it: 0.000 is below the range's 0.001.
      {"lower wall 1e-12", 3, [](CDocument& d) { d.MxwH2 = 1e-12; },
       "「形状寸法」の画面「躯体」タブの「下部擁壁高さ Ｈ2」（0.000 m）は 0.001～99.999 m "
       "の範囲で入力してください。"},
      {"backfill concrete null under large blocks", 0,
       [](CDocument& d) {
         test::LargeBlocks(d);
         d.BlkDeltT1 = kNullDouble;
       },
       "「形状寸法」の画面「躯体」タブの「裏込めｺﾝｸﾘｰﾄ厚 ⊿ｔ1」が入力されていません。"},
      {"phi -90", 2, [](CDocument& d) { d.Fai = -90; },
       "「基本条件」の画面「地盤定数」欄の「内部摩擦角 φ」（-90.00°）は 0.00～89.999° "
       "の範囲で入力してください。"},
      {"gamma -90", 0, [](CDocument& d) { d.Gamb = -90; },
       "「基本条件」の画面「単位重量」欄の「裏込め土 湿潤重量」（-90.00 kN/m3）は 0.01～99.99 "
       "kN/m3 "
       "の範囲で入力してください。"},
      {"water -50", 3, [](CDocument& d) { d.Gamw = -50; },
       "「基本条件」の画面「単位重量」欄の「水」（-50.00 kN/m3）は 0.01～99.99 kN/m3 "
       "の範囲で入力してください。"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    CDocument d;
    Complete(d, r.wallType);
    r.change(d);
    EXPECT_FALSE(Complete4(d));
    bool found = false;
    for (int s = 0; s < 4; ++s)
      for (const InputProblem& p : InputProblems(d, s)) found = found || p.text == r.expect;
    EXPECT_TRUE(found);
  }
}

// A value a message sets against a bound, a limit or the value it offers
// prints as its box shows it, with more decimals only where those show the
// difference the message is about.
TEST(InputRanges, AValueShowsItsBoxDecimalsAndMoreOnlyWhereTheyTellItApart) {
  struct Row {
    double v;
    const char* mask;
    double against;
    const char* shown;
  } rows[] = {
      // B2 short of the 0.653 offered: 0.653 at three decimals, 0.6525 at four.
      {0.652536500069765, "#0.000", 0.653, "0.6525"},
      // H2 beside the 0.837 offered: three decimals tell them apart.
      {0.500031017805346, "#0.000", 0.837, "0.500"},
      {89.9999, "#0.000", 5.37, "90.000"},
      // Below the range's 0.001: 0.000 shows it is.
      {1e-12, "#0.000", 0.001, "0.000"},
      {0.0009999, "#0.000", 0.001, "0.0009999"},
      {99.9995, "#0.000", 99.999, "100.000"},
      {-90, "#0.00", 0, "-90.00"},
      // No fifteen decimals tell it from 0: its shortest exact form.
      {5e-324, "##0.00", 0, "5e-324"},
      {std::nan(""), "#0.000", 0.001, "NaN"},
      {1e300, "#0.000", 99.999, "1e+300"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.shown);
    EXPECT_EQ(InputValueText(r.v, r.mask, r.against), r.shown);
  }
}

}  // namespace
}  // namespace norva
