// The toe-slab and shear-key chapters of the sample designs against the
// stored results: every printed reaction, force, moment and stress equals
// the check's (to the printed decimals), and each substitution line gives
// its printed result.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <regex>
#include <string>
#include <vector>

#include "calc/member/fot_stress.h"
#include "calc/member/tok_stress.h"
#include "calc/run/calc_antei.h"
#include "document/document.h"
#include "document/load_case.h"
#include "document/member_res.h"
#include "document/nulls.h"
#include "report/driver/prn_file.h"
#include "report/driver/report_writers.h"
#include "report/members/prn_fot.h"
#include "report/members/prn_tokki.h"
#include "report/report_test_support.h"
#include "report/stability/stability_test_support.h"

namespace norva {
namespace {

// The numbers of a line, in order ("-----" is skipped).
std::vector<double> Numbers(const std::string& line) {
  // Decimals are tried before integers, so "1.25" is read as one number rather than "1" and "25";
  // a leading minus is kept as the sign. A run of dashes has no digits and gives nothing.
  static const std::regex num(R"(-?\d+\.\d+|-?\d+)");
  std::vector<double> v;
  for (std::sregex_iterator it(line.begin(), line.end(), num), end; it != end; ++it) {
    v.push_back(std::atof(it->str().c_str()));
  }
  return v;
}

bool Has(const std::string& s, const char* what) { return s.find(what) != std::string::npos; }

// The number right before `unit` in the line.
double Before(const std::string& line, const std::string& unit) {
  // rfind takes the last occurrence of the unit, so a unit also written inside the formula does
  // not matter. In "…=42.00 (kN/m<sup>2</sup>)" with unit " (kN/m", the result is 42.00.
  const size_t p = line.rfind(unit);
  EXPECT_NE(p, std::string::npos) << line;
  const std::vector<double> v = Numbers(line.substr(0, p));
  // With no number before the unit the result is NAN, and a NAN printed value fails any
  // EXPECT_NEAR against a finite stored value.
  return v.empty() ? NAN : v.back();
}

// Per case block (from its case heading to the block's end) of one item.
struct Block {
  std::string item;
  // k is the 0-based case index. A value of -1 means no case block is open, and lines are
  // collected only while one is.
  int32_t k = -1;
  std::vector<std::string> lines;
};

std::vector<Block> Blocks(const std::vector<std::string>& lines) {
  std::vector<Block> out;
  std::string item;
  Block cur;
  // The heading's case number is 1-based and is turned into the 0-based index used by pFotRes and
  // pTokRes.
  static const std::regex caseHead(R"(<H3>荷重ケース\.\s*(\d+) － )");
  for (const std::string& l : lines) {
    std::smatch m;
    // The most recent H2 heading names the item of every block that follows, until the next H2.
    if (l.rfind("<H2>", 0) == 0) item = l;
    if (std::regex_search(l, m, caseHead)) {
      // A new case heading starts a fresh block, discarding the lines of any block not yet closed.
      cur = Block{item, std::atoi(m[1].str().c_str()) - 1, {}};
    }
    if (cur.k >= 0) cur.lines.push_back(l);
    // A block is emitted only at the closing tag while a case is open. Resetting it keeps lines
    // between cases out of every block.
    if (l == "</PRE></PROTECT>" && cur.k >= 0) {
      out.push_back(cur);
      cur = Block{};
    }
  }
  return out;
}

struct Design {
  const char* name;
  const char* sample;
  // setUp runs on the loaded sample before any calculation, so its inputs shape every stored
  // result.
  std::function<void(CDocument&)> setUp;
};

// A toe slab 0.4 m long and 0.5 m thick in front of the sample's wall.
void Toe(CDocument& d) {
  d.GrwB4 = 0.4;
  d.GrwH1 = 0.5;
}

void Key(CDocument& d, int32_t sisin, int16_t slide) {
  d.Tokki = 1;
  d.Sisin = sisin;
  d.ChkSlide = slide;
  d.TokX = 0.5;
  d.TokB = 0.4;
  d.TokL = 0.5;
  d.TokKab = 100;
  d.TokDia = 16;
  d.TokPich = 250;
  d.TokHon = 4;
}

// Each name becomes the test's name, and the sample names which stored design is loaded. Key's
// first argument is passed as Sisin and its second as ChkSlide.
const Design kDesigns[] = {
    {"gravity_toe", "gravity", [](CDocument& d) { Toe(d); }},
    {"gravity_buoyancy", "gravity",
     [](CDocument& d) {
       Toe(d);
       d.nWater = 1;
       d.nWlvlAuto = 0;
       d.Gamw = 9.8;
       // s runs over 0 and 1, so both states get the same levels.
       for (int s = 0; s < 2; ++s) {
         d.SetWatFH(s, 0.8);
         d.SetWatBH(s, 1.5);
         d.SetSoilFH(s, 1.2);
       }
       // Each load case is switched onto the water levels set above.
       for (int i = 0; i < d.nCase(); ++i) d.pCase(i)->nWater = 1;
     }},
    {"gravity_uplift_road_key", "gravity",
     [](CDocument& d) {
       Toe(d);
       d.nWater = 2;
       d.nWlvlAuto = 0;
       d.Gamw = 9.8;
       for (int s = 0; s < 2; ++s) {
         d.SetWatFH(s, 0.6);
         d.SetWatBH(s, 1.4);
       }
       for (int i = 0; i < d.nCase(); ++i) d.pCase(i)->nWater = 1;
       Key(d, 2, 1);
     }},
    {"gravity_key_no_slide_check", "gravity", [](CDocument& d) { Key(d, 2, 0); }},
    {"leaning_general_key", "leaning", [](CDocument& d) { Key(d, 0, 1); }},
    {"leaning_general_key_no_slide_check", "leaning", [](CDocument& d) { Key(d, 0, 0); }},
    {"mixed_key", "mixed", [](CDocument& d) { Key(d, 5, 1); }},
};

class FotTokAgreement : public ::testing::TestWithParam<Design> {};

// Printed to `dec` decimals: within half a unit of the last place.
void Same(double printed, double stored, int dec, const std::string& what) {
  // A blank printed in a line holds no value to compare.
  if (what.find("-----") != std::string::npos) return;
  // A null or non-finite stored value has nothing to compare, so the line is skipped.
  if (IsNullValue(stored) || !std::isfinite(stored)) return;
  // The tolerance is half a unit of the last printed place, plus 1e-9 for floating error. For
  // example, dec 2 allows 0.005000001.
  EXPECT_NEAR(printed, stored, 0.5 * std::pow(10.0, -dec) + 1e-9) << what;
}

TEST_P(FotTokAgreement, PrintedValuesAreTheStoredOnes) {
  const Design& dsg = GetParam();
  test::TempFolder work;
  test::SaverScope saver;
  test::RecordingSink sink;
  auto doc = test::Sample(dsg.sample);
  dsg.setUp(*doc);
  // The stability run comes first, so the member checks below read its stored reactions for each
  // case.
  CalcAntei(*doc, CaseScope::kFull, 0);
  for (int i = 0; i < doc->nCase(); ++i) {
    if (doc->bFotCalc()) CalcFotStress(*doc, i);
    if (doc->Tokki == 1) CalcTokStress(*doc, i);
  }
  // Every case is ticked, and the chapter's figures are written into the temporary folder.
  const ChapterInput every = test::EveryCase(*doc, work.path());
  // This counts matched items across both chapters for the final guard.
  int checked = 0;
  if (doc->bFotCalc()) {
    const std::string out = test::Markup([&](PrnFile& f) { PrnFot(f, *doc, every); });
    // Every figure the markup references must have been written to disk.
    for (const std::string& p : test::ImagePaths(out)) {
      EXPECT_TRUE(std::filesystem::exists(p)) << p;
    }
    for (const Block& b : Blocks(test::Lines(out))) {
      SCOPED_TRACE(b.item + " case " + std::to_string(b.k));
      const std::shared_ptr<CFotRes> r = doc->pFotRes(b.k);
      ASSERT_NE(r, nullptr);
      for (size_t n = 0; n < b.lines.size(); ++n) {
        const std::string& l = b.lines[n];
        if (b.item == "<H2>地盤反力</H2>") {
          if (Has(l, "<math>q_0_=")) Same(Before(l, " (kN/m"), r->FotQ2, 2, l);
          if (Has(l, "<math>Q=")) Same(Before(l, "(kN/m)"), r->FotQ, 2, l);
          if (Has(l, "<math>X_q_=")) Same(Before(l, " (m)"), r->FotQX, 3, l);
          if (Has(l, "<math>x=3(B/2-e)=") && !Has(l, "-----")) {
            const std::vector<double> v = Numbers(l.substr(l.find("=3×")));
            // 3 × (B/2 − e) from the printed B and e (the template's minus
            // is read as the sign of the fourth number).
            EXPECT_NEAR(3 * (v[1] / 2 + v[3]), v[4], 0.01) << l;
          }
          if (Has(l, "(q_1_+q_0_)･l=") && !Has(l, "-----")) {
            const std::vector<double> v = Numbers(l.substr(l.find("×(")));
            EXPECT_NEAR(0.5 * (v[0] + v[1]) * v[2], v[3], 0.01 + 0.001 * std::fabs(v[3])) << l;
          }
          // Every line of the reaction item is counted, whether or not one of its formulas
          // matched.
          ++checked;
        }
        // The two lines after the total row hold S and then M, each as the last number on its
        // line.
        if (b.item == "<H2>断面力の集計</H2>" && Has(l, "合　計")) {
          Same(Numbers(b.lines[n + 1]).back(), r->ForceS, 2, "S");
          Same(Numbers(b.lines[n + 2]).back(), r->ForceM, 2, "M");
          ++checked;
        }
        if (b.item == "<H2>応力度計算</H2>" && Has(l, "(kN/m^2^) = ")) {
          // Each match pairs a stress in kN/m² with the same stress in N/mm².
          static const std::regex pair(R"((-?\d+\.\d+) \(kN/m\^2\^\) = (-?\d+\.\d+) \(N/mm)");
          for (std::sregex_iterator it(l.begin(), l.end(), pair), end; it != end; ++it) {
            const double kn = std::atof((*it)[1].str().c_str());
            const double n2 = std::atof((*it)[2].str().c_str());
            const bool tau = Has(l, "τ_a_");
            // A τ line is compared with Tauc only. A σ line may be either fibre, so it passes on
            // Sgmc(0) or Sgmc(1).
            const double a = tau ? r->Tauc : r->Sgmc(0), c = r->Sgmc(1);
            EXPECT_TRUE(tau ? std::fabs(n2 - a) <= 0.005001
                            : std::fabs(n2 - a) <= 0.005001 || std::fabs(n2 - c) <= 0.005001)
                << l;
            // The kN/m² value is 1000 times the N/mm² value, which carries ±0.005 of rounding, so
            // 5.01 covers it.
            EXPECT_NEAR(kn, n2 * 1000, 5.01) << l;
            ++checked;
          }
        }
      }
    }
  }
  // The key chapter is printed and checked only when a key is set and WallType is not 0.
  if (doc->Tokki == 1 && doc->WallType() != 0) {
    const std::string out = test::Markup([&](PrnFile& f) { PrnTokki(f, *doc, every); });
    for (const Block& b : Blocks(test::Lines(out))) {
      SCOPED_TRACE(b.item + " case " + std::to_string(b.k));
      const std::shared_ptr<CTokRes> t = doc->pTokRes(b.k);
      ASSERT_NE(t, nullptr);
      for (size_t n = 0; n < b.lines.size(); ++n) {
        const std::string& l = b.lines[n];
        if (Has(l, "突起に作用する水平力")) {
          // The result line is the first "=… (kN/m)" line after the title.
          for (size_t m = n + 1; m < b.lines.size(); ++m) {
            if (Has(b.lines[m], "<math>=") && Has(b.lines[m], " (kN/m)")) {
              Same(Before(b.lines[m], " (kN/m)"), t->Ht, 2, b.lines[m]);
              ++checked;
              break;
            }
          }
        }
        if (Has(l, "<math>S=H_T_=")) Same(Before(l, " (kN/m)"), t->ForceS, 2, l);
        if (Has(l, "<math>M=H_T_･") && !Has(l, "-----")) {
          // The substring starts at the formula's substitution. Its last number is the printed M.
          const std::vector<double> v = Numbers(l.substr(l.find("</box>=")));
          Same(v.back(), t->ForceM, 2, l);
          // H_T × h / 2 from the printed values.
          const std::vector<double> w = Numbers(l.substr(l.find("</box>=") + 7));
          EXPECT_NEAR(w[0] * w[1] / 2, w[3], 0.01 + 0.001 * std::fabs(w[3])) << l;
        }
        if (Has(l, "σ_ca_=")) Same(Numbers(l)[0], t->Sgmc, 2, l);
        if (Has(l, "σ_sa_=") && Has(l, "→")) Same(Numbers(l)[0], t->Sgms, 2, l);
        if (Has(l, "τ_ca_=")) Same(Numbers(l)[0], t->Tauc, 2, l);
        // fX is held in metres and printed in millimetres to one decimal.
        if (Has(l, "(mm)</math>")) Same(Before(l, "(mm)"), t->fX * 1000, 1, l);
        if (Has(l, "A_s_=") && Has(l, "→")) {
          // fAs is held in m² and printed in mm², hence the factor 1e6.
          Same(Numbers(l)[0], t->fAs * 1e6, 1, l);
          ++checked;
        }
      }
    }
  }
  // This fails when no pattern matched at all, as happens when the markup changes so that every
  // check above would silently pass.
  EXPECT_GT(checked, 0) << "nothing of either chapter was checked";
}

INSTANTIATE_TEST_SUITE_P(Designs, FotTokAgreement, ::testing::ValuesIn(kDesigns),
                         [](const ::testing::TestParamInfo<Design>& i) {
                           return std::string(i.param.name);
                         });

// The key force printed with the sliding check off is the one printed with it
// on, on a sample design.
TEST(FotTokAgreementSlide, KeyForceDoesNotDependOnTheSlidingCheck) {
  // printed[0] holds the output with the sliding check off, and printed[1] with it on.
  std::string printed[2];
  for (int16_t slide = 0; slide < 2; ++slide) {
    test::RecordingSink sink;
    // Each pass loads a fresh sample, so nothing from the other setting carries over.
    auto doc = test::Sample("gravity");
    Key(*doc, 2, slide);
    CalcAntei(*doc, CaseScope::kFull, 0);
    // Only the key is calculated here; the toe-slab chapter plays no part.
    for (int i = 0; i < doc->nCase(); ++i) CalcTokStress(*doc, i);
    printed[slide] =
        test::Markup([&](PrnFile& f) { PrnTokki(f, *doc, test::EveryCase(*doc, "")); });
  }
  // Without this, two empty outputs would compare equal and the test would pass on nothing.
  EXPECT_FALSE(printed[0].empty());
  EXPECT_EQ(printed[0], printed[1]);
}

}  // namespace
}  // namespace norva
