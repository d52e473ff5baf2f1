// The sections on calculated designs (each sample, and one design per
// guideline): every printed result is the stored one to its mask, and every
// printed fraction gives its printed result within the rounding of its
// printed operands. Also: every picture named exists for every guideline,
// wall type and nQa.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <regex>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "calc/reference_wall.h"
#include "calc/run/calc_antei.h"
#include "calc/stability/stability_status.h"
#include "calc/stability/verdicts.h"
#include "document/ant_res.h"
#include "document/document.h"
#include "document/document_file.h"
#include "document/load_case.h"
#include "document/member_res.h"
#include "document/nulls.h"
#include "document/outline.h"
#include "document/printed_relation.h"
#include "document/report_format.h"
#include "fuzz/document_pipeline.h"
#include "report/bearing/bearing_test_support.h"
#include "report/bearing/prn_jiban.h"
#include "report/bearing/prn_jiban_bane.h"
#include "report/bearing/prn_jiban_motare.h"
#include "report/bearing/prn_slide.h"
#include "report/driver/prn_antei.h"
#include "report/driver/prn_file.h"
#include "report/driver/report_writers.h"
#include "report/printed_audit.h"
#include "report/stability/stability_test_support.h"

namespace norva {
namespace {

// A number as a mask prints it.
std::string Fmt(double v, const char* mask) { return FillTemplate(mask, {v}).text; }

int Decimals(const std::string& s) {
  const size_t p = s.find('.');
  return p == std::string::npos ? 0 : static_cast<int>(s.size() - p - 1);
}

// v as a line prints it: at least `least` decimals, more where the line adds
// them to give its result, and v's own digits to the last.
void ExpectPrinted(const std::string& printed, double v, int least) {
  EXPECT_GE(Decimals(printed), least) << printed;
  EXPECT_EQ(printed, Fmt(v, MaskWithDecimals("#.#", Decimals(printed)).c_str()));
}

// f of the printed operands against the printed result: the operands are
// rounded to their decimals, so f may move by what half a unit of each moves
// it, and the result by half a unit of its own.
void ExpectFraction(const std::string& line, const std::vector<std::string>& operands,
                    const std::function<double(const std::vector<double>&)>& f, double printed,
                    int resultDecimals) {
  std::vector<double> x;
  for (const std::string& s : operands) x.push_back(std::stod(s));
  const double v = f(x);
  double tol = 0.5 * std::pow(10.0, -resultDecimals) + 1e-9;
  for (size_t i = 0; i < x.size(); ++i) {
    std::vector<double> y = x;
    y[i] += 0.5 * std::pow(10.0, -Decimals(operands[i]));
    tol += std::fabs(f(y) - v);
  }
  EXPECT_NEAR(v, printed, tol) << line;
}

// The decimal numbers of a line as printed, in order ("6×" and "2×" have no
// decimals and are left out, "-----" gives none). A "-" right after a number
// is the operator, not a sign.
std::vector<std::string> Printed(const std::string& line) {
  static const std::regex number(R"((^|[^0-9.])(-?\d+\.\d+))");
  std::vector<std::string> out;
  for (auto it = std::sregex_iterator(line.begin(), line.end(), number);
       it != std::sregex_iterator(); ++it) {
    out.push_back((*it)[2].str());
  }
  return out;
}

// The first line of `text` at or after `from` that holds `marker`.
std::string LineWith(const std::string& text, const std::string& marker, size_t from = 0) {
  const size_t p = text.find(marker, from);
  if (p == std::string::npos) return "";
  const size_t s = text.rfind('\n', p);
  const size_t e = text.find('\r', p);
  return text.substr(s == std::string::npos ? 0 : s + 1, e - (s == std::string::npos ? 0 : s + 1));
}

// The block of load case i in a section's text.
std::string CaseBlock(const std::string& text, int32_t i) {
  const std::string head = "荷重ケース." + std::to_string(i + 1) + " － ";
  const size_t p = text.find(head);
  if (p == std::string::npos) return "";
  const size_t e = text.find("荷重ケース.", p + head.size());
  return text.substr(p, e == std::string::npos ? std::string::npos : e - p);
}

void CheckReaction(const CDocument& doc, const std::string& block, const CAntRes& r, double qa) {
  if (doc.Sisin == 3) return;
  if (r.Qmax >= kReactionOutside) {
    EXPECT_NE(block.find("計算不能"), std::string::npos);
    return;
  }
  ASSERT_TRUE(IsComputedResult(r.Qmax));
  const std::string Q = Fmt(r.Qmax, "##.##");
  EXPECT_NE(block.find(Q), std::string::npos) << "Qmax " << Q << "\n" << block;
  EXPECT_NE(block.find("q_a_=" + Fmt(qa, "#.##")), std::string::npos) << "qa\n" << block;
  const bool ok = ReactionOk(r.Qmax, r.Qmin, qa);
  EXPECT_NE(block.find(ok ? "→　OK" : "→　OUT"), std::string::npos) << block;
  const JibanForm form = r.Base.reaction;
  const std::string line = LineWith(block, "<math>q_max_") + LineWith(block, "<box>(<left>1±");
  const std::vector<std::string> n = Printed(line);
  switch (form) {
    case JibanForm::kTrapezoid: {
      const std::string second = LineWith(block, "<box>{<left>");
      const std::vector<std::string> m = Printed(second);
      ASSERT_GE(m.size(), 2u) << second;
      EXPECT_EQ(m[1], Fmt(r.Qmin, "#.##"));
      ExpectFraction(
          line, {n[0], n[1], n[2]},
          [](const std::vector<double>& x) {
            return x[0] / x[1] * (1 + 6 * std::fabs(x[2]) / x[1]);
          },
          std::stod(m[0]), 2);
      break;
    }
    case JibanForm::kToeTriangle:
    case JibanForm::kHeelTriangle:
      ExpectFraction(
          line, {n[0], n[1]}, [](const std::vector<double>& x) { return 2 * x[0] / (3 * x[1]); },
          std::stod(n[2]), 2);
      EXPECT_NE(block.find("q_min_&sp;=&sp;0.00"), std::string::npos);
      break;
    case JibanForm::kFourV:
    case JibanForm::kUniform:
      ExpectFraction(
          line, {n[0], n[1]},
          [form](const std::vector<double>& x) {
            return (form == JibanForm::kFourV ? 4 : 1) * x[0] / x[1];
          },
          std::stod(n[2]), 2);
      break;
    case JibanForm::kUniformRoad:
      ExpectFraction(
          line, {n[1], n[2]}, [](const std::vector<double>& x) { return 1.2 * x[0] / x[1]; },
          std::stod(n[3]), 2);
      break;
    default:
      break;
  }
}

void CheckSpring(const CDocument& doc, const std::string& block, const CAntRes& r, int32_t i) {
  const int16_t s = CaseState(doc, i);
  const double ae = (1 + s) * doc.AE0(1);
  EXPECT_NE(block.find("=   " + Fmt(ae, "#####.##")), std::string::npos) << block;
  for (const auto& [value, mask] : std::vector<std::pair<double, const char*>>{{r.Kv, "#.##"},
                                                                               {r.Ks, "#.##"},
                                                                               {r.Kt, "#.##"},
                                                                               {r.l1, "##.###"},
                                                                               {r.l2, "##.###"},
                                                                               {r.Qt, "####.##"},
                                                                               {r.Qv, "####.##"}}) {
    EXPECT_NE(block.find(Fmt(value, mask)), std::string::npos) << Fmt(value, mask);
  }
  // kv from the printed modulus and width.
  const std::string kv = LineWith(block, "=<box>1<over>0.3</box>×");
  const std::vector<std::string> n = Printed(kv.substr(kv.find("×")));
  ASSERT_GE(n.size(), 4u) << kv;
  ExpectFraction(
      kv, {n[0], n[1]},
      [](const std::vector<double>& x) { return x[0] / 0.3 * std::pow(x[1] / 0.3, -0.75); },
      std::stod(n[3]), 2);
  // The compatibility value from the printed displacements and angle.
  const std::string compat = LineWith(block, "×cos(");
  const std::vector<std::string> c = Printed(compat);
  const std::vector<std::string> value =
      Printed(LineWith(block, "<math>=", block.find(compat) + compat.size()));
  ASSERT_EQ(c.size(), 8u) << compat;
  ASSERT_FALSE(value.empty());
  ExpectFraction(
      compat, c,
      [](const std::vector<double>& x) {
        const double a = x[1] * 0.017453292519943278;
        return x[0] * std::cos(a) + (x[2] + x[3] * x[4]) * std::sin(a) + x[6] * x[7];
      },
      std::stod(value[0]), 3);
}

void CheckMotare(const std::string& block, const CAntRes& r, double qa) {
  if (r.Qmax >= kReactionOutside) {
    EXPECT_NE(block.find("計算不能"), std::string::npos);
    return;
  }
  EXPECT_NE(block.find(Fmt(r.Qmax, "#.##")), std::string::npos) << block;
  EXPECT_NE(block.find("q_a_=" + Fmt(qa, "#.##")), std::string::npos);
  if (MotareRegimeOf(r) != MotareRegime::kBackFace) return;
  for (const auto& [value, mask] : std::vector<std::pair<double, const char*>>{{r.Qt, "#.##"},
                                                                               {r.Qv, "#.##"},
                                                                               {r.Qh, "#.##"},
                                                                               {r.Qmin, "#.##"},
                                                                               {r.qtu, "#.##"},
                                                                               {r.l1, "#.###"},
                                                                               {r.l2, "#.###"}}) {
    EXPECT_NE(block.find(Fmt(value, mask)), std::string::npos) << Fmt(value, mask) << block;
  }
  const std::string qv = LineWith(block, "Q_v_&sp;=&sp; V_0_");
  const std::vector<std::string> n = Printed(qv);
  ASSERT_GE(n.size(), 4u) << qv;
  ExpectFraction(
      qv, {n[0], n[1], n[2]},
      [](const std::vector<double>& x) {
        return x[0] - x[1] * std::sin(x[2] * 0.017453292519943278);
      },
      std::stod(n[3]), 2);
}

// A keyed base that bears over part of its width: V1 and V2 as printed, each
// checked against (its end reactions) / 2 × (the length that bears), 0 where
// the stretch does not bear.
std::vector<double> CheckedStretches(const std::string& block) {
  std::vector<double> out;
  for (const char* name : {"<math>V_1_=", "<math>V_2_="}) {
    const std::string line = LineWith(block, name);
    EXPECT_FALSE(line.empty()) << block;
    if (line.find("（接地しない）") != std::string::npos) {
      out.push_back(0);
      continue;
    }
    const std::vector<std::string> n = Printed(line);
    EXPECT_EQ(n.size(), 4u) << line;
    if (n.size() != 4u) {
      out.push_back(0);
      continue;
    }
    ExpectFraction(
        line, {n.begin(), n.end() - 1},
        [](const std::vector<double>& x) { return (x[0] + x[1]) / 2 * x[2]; }, std::stod(n[3]), 2);
    out.push_back(std::stod(n[3]));
  }
  return out;
}

void CheckSlide(const CDocument& doc, const std::string& block, const CAntRes& r, int32_t i) {
  if (r.Fs == kSlideNoForce) {
    EXPECT_TRUE(block.find("ΣH≦0なので") != std::string::npos ||
                block.find("H≦0なので、前面側") != std::string::npos)
        << block;
    EXPECT_EQ(block.find("-1.00"), std::string::npos);
    return;
  }
  const SlideVariant v = SlideVariantOf(doc);
  const bool noWidth = (v == SlideVariant::kRoad || v == SlideVariant::kRoadKey) &&
                       !(r.Breadth - 2 * std::fabs(r.E) > 0);
  if (noWidth && v == SlideVariant::kRoad && doc.cb == 0) {
    // Friction alone needs no effective width: Fs = (ΣV·μ [+ 0.5 Pp]) / ΣH.
    const std::string line = LineWith(block, "<math>F_s_=<box>");
    const std::vector<std::string> n = Printed(line.substr(line.rfind("=<box>")));
    const std::vector<std::string> j = Printed(LineWith(block, "F_a_="));
    ASSERT_EQ(j.size(), 2u);
    EXPECT_EQ(j[0], Fmt(r.Fs, "#.##"));
    EXPECT_EQ(n[1], Fmt(doc.Myu, "#.###"));
    const bool pp = doc.nJyudo == 1;
    ExpectFraction(
        line, n,
        [pp](const std::vector<double>& x) {
          return (x[0] * x[1] + (pp ? 0.5 * x[x.size() - 2] : 0.0)) / x.back();
        },
        std::stod(j[0]), 2);
    return;
  }
  if (noWidth) {
    // No effective width for a key or the adhesion: no factor, in the ground
    // reaction's words.
    EXPECT_EQ(r.Fs, kNullBox);
    EXPECT_NE(block.find("合力の作用位置が基礎外となるため、計算不能。"), std::string::npos)
        << block;
    EXPECT_EQ(block.find("F_s_"), std::string::npos) << block;
    return;
  }
  ASSERT_TRUE(IsComputedResult(r.Fs)) << block;
  const std::string judged = LineWith(block, "F_a_=");
  const std::vector<std::string> j = Printed(judged);
  ASSERT_EQ(j.size(), 2u) << judged;
  EXPECT_EQ(j[0], Fmt(r.Fs, "#.##"));
  EXPECT_EQ(j[1], Fmt(r.Fsa, "#.##"));
  const bool pp = doc.nJyudo == 1;
  const double Pp = doc.Pp(CaseState(doc, i) != 0 ? 1 : 0);
  const std::string line = LineWith(block, "<math>F_s_=<box>");
  // The numbers after the symbols ("0.5P_P_" is a symbol).
  std::vector<std::string> n = Printed(line.substr(line.rfind("=<box>")));
  if (v == SlideVariant::kPlain || v == SlideVariant::kRoad) {
    // V, μ, cb, (B | B, |e|), [0.5, Pp], H
    const bool road = v == SlideVariant::kRoad;
    EXPECT_EQ(n[1], Fmt(doc.Myu, "#.###"));
    if (pp) {
      EXPECT_EQ(n[n.size() - 2], Fmt(Pp, "#.##"));
    }
    ExpectFraction(
        line, n,
        [road, pp](const std::vector<double>& x) {
          const double w = road ? x[3] - 2 * x[4] : x[3];
          return (x[0] * x[1] + x[2] * w + (pp ? 0.5 * x[x.size() - 2] : 0.0)) / x.back();
        },
        std::stod(j[0]), 2);
  } else if (v == SlideVariant::kInclined) {
    ExpectFraction(
        line, n,
        [pp](const std::vector<double>& x) {
          return (x[0] * x[1] + x[2] * x[3] + (pp ? 0.5 * x[5] : 0.0)) / x.back();
        },
        std::stod(j[0]), 2);
  } else {
    ASSERT_EQ(n.size(), 2u) << line;
    // The numerator is the stored resistance (with 0.5 Pp when it counts).
    EXPECT_EQ(n[0], Fmt(r.Hu, "#.##"));
    // H_k from its printed terms (angles in degrees).
    const std::string hk = LineWith(block, "&nbsp;(kN/m)</math>");
    const double printedHk = std::stod(Printed(hk).at(0));
    EXPECT_NEAR(printedHk + (pp ? 0.5 * Pp : 0.0), r.Hu, 0.006) << hk;
    const double rad = 0.017453292519943278;
    if (v == SlideVariant::kRoadKey) {
      const std::string terms = LineWith(block, "　<math>=");
      ExpectFraction(
          terms, Printed(terms),
          [rad](const std::vector<double>& x) {
            return x[0] * std::tan(x[1] * rad) + (x[2] + x[3]) * std::tan(x[4] * rad) + x[5] * x[6];
          },
          printedHk, 2);
    } else if (block.find("l_1_'") != std::string::npos) {
      // Part of the base lifts: the reaction on each stretch from its printed
      // ends and length, and H_k from those reactions.
      const std::vector<double> V = CheckedStretches(block);
      const std::string terms = LineWith(block, "　<math>=");
      const std::vector<std::string> t = Printed(terms);
      ASSERT_EQ(t.size(), 6u) << terms;
      EXPECT_EQ(std::stod(t[0]), V[0]) << terms;
      EXPECT_EQ(std::stod(t[2]), V[1]) << terms;
      ExpectFraction(
          terms, t,
          [rad](const std::vector<double>& x) {
            return x[0] * std::tan(x[1] * rad) + x[2] * std::tan(x[3] * rad) + x[4] * x[5];
          },
          printedHk, 2);
    } else {
      const std::string first = LineWith(block, "　<math>=<box>");
      const std::string second = LineWith(block, "<math>＋<box>");
      std::vector<std::string> t = Printed(first);
      for (const std::string& x : Printed(second)) t.push_back(x);
      ExpectFraction(
          first + second, t,
          [rad](const std::vector<double>& x) {
            return (x[0] + x[1]) / 2 * x[2] * std::tan(x[3] * rad) +
                   (x[4] + x[5]) / 2 * x[6] * std::tan(x[7] * rad) + x[8] * x[9];
          },
          printedHk, 2);
    }
    ExpectFraction(
        line, n, [](const std::vector<double>& x) { return x[0] / x[1]; }, std::stod(j[0]), 2);
  }
}

struct Design {
  const char* name;
  const char* sample;
  std::function<void(CDocument&)> setUp;
};

// Each sample as it is (an allowable that another section derives is
// entered instead), and one design per guideline and wall form.
std::vector<Design> Designs() {
  auto entered = [](CDocument& d) {
    if (d.Sisin == 2) d.nQa = 1;
  };
  auto guideline = [](int32_t sisin, int16_t nQa) {
    return [sisin, nQa](CDocument& d) {
      d.Sisin = sisin;
      d.nQa = nQa;
      d.SetAE0(0, 8000);
      d.SetAE0(1, 12000);
      d.nJyudo = 1;
      d.SetPp(0, 12);
      d.SetPp(1, 6);
    };
  };
  // A key 0.6 m from the toe, 0.4 wide and 0.5 deep, in ground of φ 30°
  // and c 5 under the base's φB 25°.
  auto keyed = [guideline](int32_t sisin) {
    return [guideline, sisin](CDocument& d) {
      guideline(sisin, 1)(d);
      d.Tokki = 1;
      d.TokX = 0.6;
      d.TokB = 0.4;
      d.TokL = 0.5;
      d.SijiFai = 30;
      d.Faib = 25;
      d.SijiC = 5;
    };
  };
  return {
      {"block masonry sample", "block_masonry", entered},
      {"gravity sample", "gravity", entered},
      {"leaning sample", "leaning", entered},
      {"mixed sample", "mixed", entered},
      {"farm roads", "gravity", guideline(0, 1)},
      {"road earthworks, entered", "gravity", guideline(2, 1)},
      {"large block", "gravity", guideline(3, 0)},
      {"large block masonry", "block_masonry", guideline(3, 0)},
      {"residential land", "gravity", guideline(4, 1)},
      {"canals", "gravity", guideline(5, 1)},
      {"canal block masonry", "block_masonry", guideline(5, 1)},
      {"leaning wall, road earthworks", "leaning", guideline(2, 1)},
      {"road earthworks with a key", "gravity", keyed(2)},
      {"farm roads with a key", "gravity", keyed(0)},
      // A load on the heel puts the resultant near it: the toe lifts, and
      // the front of the key bears over part of its length.
      {"farm roads with a key, the toe lifting", "gravity",
       [keyed](CDocument& d) {
         keyed(0)(d);
         const DPoint heel = MakeKutaiOutline(d, 0).At(OutlineRole::kHeel);
         test::AddPointLoad(d, "荷重", 0, 200, heel.X - 0.05, heel.Y + 0.5);
       }},
      // A wider base puts the resultant behind its middle: the back face
      // carries a reaction.
      {"leaning wall, wide base", "leaning",
       [guideline](CDocument& d) {
         guideline(2, 1)(d);
         d.MtwB2 = 2.0;
         d.MtwB3 = 1.5;
       }},
  };
}

TEST(BearingAgreement, PrintedValuesAreTheStoredOnes) {
  test::RecordingSink sink;
  int cases = 0, backFace = 0, springs = 0, keys = 0, lifting = 0, toeLifting = 0;
  for (const Design& design : Designs()) {
    SCOPED_TRACE(design.name);
    auto doc = test::Sample(design.sample);
    design.setUp(*doc);
    CalcAntei(*doc, CaseScope::kFull, 0);
    test::TempFolder work;
    const bool motare = doc->WallType() == 2 && doc->Sisin == 2 && doc->nQa == 1;
    const std::string reaction = Cp932ToUtf8(test::Markup([&](PrnFile& f) {
      if (motare) {
        PrnJibanHanryokuMotare(f, *doc, work.path());
        for (int32_t i = 0; i < doc->nCase(); ++i) PrnJibanHanryokuMotareCase(f, *doc, i);
      } else {
        PrnJibanHanryoku(f, *doc, work.path());
        for (int32_t i = 0; i < doc->nCase(); ++i) PrnJibanHanryokuCase(f, *doc, i);
      }
    }));
    const std::string slide = Cp932ToUtf8(test::Markup([&](PrnFile& f) {
      PrnSlide(f, *doc);
      for (int32_t i = 0; i < doc->nCase(); ++i) PrnSlideCase(f, *doc, i, "");
    }));
    for (int32_t i = 0; i < doc->nCase(); ++i) {
      SCOPED_TRACE("case " + std::to_string(i + 1));
      const CAntRes& r = *doc->AntRes(doc->WallType() == 3 ? 1 : 0, i);
      const double qa = AllowableReaction(*doc, doc->pCase(i).get(), r.Qa);
      const std::string block = CaseBlock(reaction, i);
      ASSERT_FALSE(block.empty());
      if (motare) {
        CheckMotare(block, r, qa);
        backFace += MotareRegimeOf(r) == MotareRegime::kBackFace;
      } else if (doc->Sisin == 3) {
        CheckSpring(*doc, block, r, i);
        ++springs;
      } else {
        CheckReaction(*doc, block, r, qa);
      }
      CheckSlide(*doc, CaseBlock(slide, i), r, i);
      keys += doc->Tokki != 0 && IsComputedResult(r.Fs);
      lifting += CaseBlock(slide, i).find("l_1_'") != std::string::npos;
      toeLifting += CaseBlock(slide, i).find("l_1_'=x-l_2_") != std::string::npos;
      ++cases;
    }
  }
  EXPECT_GE(cases, 15);
  EXPECT_GE(backFace, 1);  // the back-face regime was among them
  EXPECT_GE(springs, 2);
  EXPECT_GE(keys, 2);
  EXPECT_GE(lifting, 1);                // a keyed base that bears over part of its width
  EXPECT_GE(toeLifting, 1) << lifting;  // from the heel, over the key's front
}

// The gravity sample on an inclined base (0.3 m over its 1.8 m), standing and
// lifted by an upward load (ΣV = -60; with ΣH <= 0 the section is left out):
// the lines that turn ΣV and ΣH onto the base print one operator between two
// terms, the term's sign taken into it, and the printed arithmetic gives the
// printed V and H. Lifted, nothing presses the base onto the ground: ΣV and
// why in place of the forces, and no factor (a negative V on the base gave
// one below zero).
TEST(BearingAgreement, InclinedBaseLinesPrintOneOperatorPerTerm) {
  struct Row {
    const char* name;
    int16_t loadType;  // -1 none, 0 vertical
    double sum;        // the ΣV or ΣH the load leaves
    const char* vOp;   // between ΣV･cosθ and ΣH･sinθ
    const char* hOp;   // between ΣH･cosθ and ΣV･sinθ
  };
  const Row rows[] = {
      {.name = "standing", .loadType = -1, .sum = 0, .vOp = "＋", .hOp = "－"},
      {.name = "lifted", .loadType = 0, .sum = -60, .vOp = "＋", .hOp = "＋"},
  };
  const double rad = 0.017453292519943278;
  for (const Row& x : rows) {
    SCOPED_TRACE(x.name);
    test::RecordingSink sink;
    auto doc = test::Sample("gravity");
    CDocument& d = *doc;
    d.nKeisya = 0;  // inclined
    d.KeisyaH = 0.3;
    d.SetnCase(1);
    ASSERT_EQ(SlideVariantOf(d), SlideVariant::kInclined);
    if (x.loadType >= 0) {
      CalcAntei(d, CaseScope::kFull, 0);
      const CAntRes& free = *d.AntRes(0, 0);
      const KutaiOutline p = MakeKutaiOutline(d, 0);
      const double P = -(free.SgmV - x.sum);
      test::AddPointLoad(d, "荷重", x.loadType, P, (p.points[0].X + p.points[4].X) / 2,
                         p.points[0].Y + 1.0);
    }
    CalcAntei(d, CaseScope::kFull, 0);
    const CAntRes& r = *d.AntRes(0, 0);
    if (x.loadType >= 0) {
      EXPECT_NEAR(r.SgmV, x.sum, 1e-9);
    }
    const std::string block =
        Cp932ToUtf8(test::Markup([&](PrnFile& f) { PrnSlideCase(f, d, 0, ""); }));
    if (x.sum < 0) {
      EXPECT_EQ(r.Fs, kNullBox);
      EXPECT_NE(block.find("<math>&sum;V= -60.00&sp;(kN/m) &sp;≦&sp; 0</math>"), std::string::npos)
          << block;
      EXPECT_NE(block.find(kStabReasonLifted), std::string::npos) << block;
      EXPECT_EQ(block.find("F_s_"), std::string::npos) << block;
      continue;
    }
    for (const auto& [head, op, first, second] :
         {std::tuple{"V  = ", x.vOp, r.SgmV, r.SgmH}, std::tuple{"H  = ", x.hOp, r.SgmH, r.SgmV}}) {
      SCOPED_TRACE(head);
      const std::string line = LineWith(block, head);
      ASSERT_FALSE(line.empty()) << block;
      const std::string numbers = line.substr(line.find("θ = "));
      for (const char* twice : {"＋-", "－-", "＋＋", "－－"})
        EXPECT_EQ(numbers.find(twice), std::string::npos) << line;
      const std::string between = numbers.substr(numbers.find("×cos"));
      EXPECT_EQ(between.find(op == std::string("＋") ? "－" : "＋"), std::string::npos) << line;
      const std::vector<std::string> n = Printed(numbers);
      ASSERT_EQ(n.size(), 5u) << line;
      ExpectPrinted(n[0], first, 2);
      ExpectPrinted(n[2], std::fabs(second), 2);
      const double s = op == std::string("＋") ? 1 : -1;
      ExpectFraction(
          line, {n.begin(), n.end() - 1},
          [s, rad](const std::vector<double>& v) {
            return v[0] * std::cos(v[1] * rad) + s * v[2] * std::sin(v[3] * rad);
          },
          std::stod(n.back()), Decimals(n.back()));
    }
  }
}

// A seismic case under the large-block guideline, whose earth pressure
// follows the seismic switch, holding a Doat 0 no screen or reader leaves it:
// the calculation and the page take the seismic state, the spring modulus
// doubled (2 x 12000 = 24000 kN/m2) and the seismic passive pressure (6).
TEST(BearingAgreement, SeismicCaseTakesTheSeismicStateWhateverItsDoatHolds) {
  test::RecordingSink sink;
  auto doc = test::Sample("gravity");
  doc->Sisin = 3;
  doc->nQa = 0;
  doc->SetAE0(0, 8000);
  doc->SetAE0(1, 12000);
  doc->nJyudo = 1;
  doc->SetPp(0, 12);
  doc->SetPp(1, 6);
  ASSERT_NE(doc->bQuake, 0);
  int32_t seismic = -1;
  for (int32_t i = 0; i < doc->nCase(); ++i) {
    if (doc->pCase(i)->nQuake != 0) seismic = i;
  }
  ASSERT_GE(seismic, 0);
  doc->pCase(seismic)->Doat = 0;
  CalcAntei(*doc, CaseScope::kFull, 0);
  ASSERT_EQ(CaseState(*doc, seismic), 1);
  test::TempFolder work;
  const std::string text = Cp932ToUtf8(test::Markup([&](PrnFile& f) {
    PrnJibanHanryokuCase(f, *doc, seismic);
    PrnSlideCase(f, *doc, seismic, "");
  }));
  const CAntRes& r = *doc->AntRes(0, seismic);
  EXPECT_NE(text.find("(地震の影響を考慮する)"), std::string::npos);
  EXPECT_NE(text.find("=   24000.00 (kN/m<sup>2</sup>)"), std::string::npos) << text;
  EXPECT_EQ(text.find("=   12000.00 (kN/m<sup>2</sup>)"), std::string::npos);
  CheckSpring(*doc, CaseBlock(text, seismic), r, seismic);
  if (r.Fs != kSlideNoForce) {
    EXPECT_NE(text.find("＋0.5×  6.00<over>"), std::string::npos) << text;
  }
}

// Every guideline, wall type and nQa through the chapter driver: every
// picture an "<IMG …>" line names is in the work folder.
TEST(BearingFigures, EveryNamedPictureExists) {
  test::RecordingSink sink;
  test::SaverScope saver;
  // The chapter driver with only these sections in it.
  PrnWriters() = ReportWriters{};
  RegisterReportWriters();
  const ReportWriters all = PrnWriters();
  PrnWriters() = ReportWriters{};
  ReportWriters& w = PrnWriters();
  w.PrnJibanHanryoku = all.PrnJibanHanryoku;
  w.PrnJibanHanryokuCase = all.PrnJibanHanryokuCase;
  w.PrnJibanHanryokuMotare = all.PrnJibanHanryokuMotare;
  w.PrnJibanHanryokuMotareCase = all.PrnJibanHanryokuMotareCase;
  w.PrnSlide = all.PrnSlide;
  w.PrnSlideCase = all.PrnSlideCase;
  int pictures = 0;
  for (int32_t wallType = 0; wallType <= 3; ++wallType) {
    for (int32_t sisin : {0, 2, 3, 4, 5}) {
      for (int16_t nQa : {0, 1}) {
        SCOPED_TRACE(std::to_string(wallType) + "/" + std::to_string(sisin) + "/" +
                     std::to_string(nQa));
        auto doc = test::BearingDoc(wallType, sisin, {"一"});
        doc->nQa = nQa;
        doc->ChkSlide = 1;
        test::TempFolder work;
        ChapterInput in = ChapterReportInput(*doc, work.path(), wallType == 3 ? 1 : 0);
        in.cases = {0};
        std::string bytes;
        ASSERT_NO_THROW(bytes = test::Markup([&](PrnFile& f) { PrnAntei(f, *doc, in); }));
        for (const std::string& path : test::ImagePaths(bytes)) {
          EXPECT_TRUE(std::filesystem::is_regular_file(Cp932ToUtf8(path))) << path;
          ++pictures;
        }
        const bool spring = sisin == 3;
        const bool leaning = wallType == 2 && sisin == 2 && nQa == 1;
        EXPECT_EQ(std::filesystem::exists(work.path() + "/react.svg"), spring);
        EXPECT_EQ(std::filesystem::exists(work.path() + "/motreact.svg"), leaning);
      }
    }
  }
  EXPECT_GT(pictures, 0);
  PrnWriters() = ReportWriters{};
}

// The shear-key sample lifted by an upward load of 400 kN/m on its crest
// (ΣV = 143.99 - 400 = -256.01 under road earthworks, the resultant inside
// the base), under both
// ways of sharing the base between the key's sides: nothing presses the base
// onto the ground, so it has no sliding resistance. The sliding section gives
// ΣV and why in place of the formula, no factor and no negative term (a
// resistance from the negative loads gave one below zero), and the key's
// chapter takes no force, saying why.
TEST(BearingAgreement, LiftedShearKeyHasNoSlidingResistance) {
  for (const Guideline g : {Guideline::kRoadEarthworks, Guideline::kFarmRoads}) {
    SCOPED_TRACE(static_cast<int>(g));
    CDocument d;
    ASSERT_TRUE(
        DataFileReadFrom(d, std::string(NORVA_SOURCE_DIR) + "/examples/gravity_cut_shear_key.nrv"));
    d.Sisin = static_cast<int32_t>(g);
    d.SetnCase(1);
    test::AddPointLoad(d, "浮上り", 0, -400, 1.0, 3.0);
    const pipeline::Findings f = pipeline::RunDocument(d, test::ShippedFolder());
    // Under farm roads δ1 on the cut wedge's virtual back is 0, so the earth
    // pressure and ΣV are others; the base is lifted all the same.
    const bool road = g == Guideline::kRoadEarthworks;
    if (road) {
      ASSERT_NEAR(d.AntRes(0, 0)->SgmV, 143.99 - 400, 0.005);
    }
    ASSERT_LT(d.AntRes(0, 0)->SgmV, 0);
    EXPECT_EQ(d.AntRes(0, 0)->Fs, kNullBox);
    EXPECT_EQ(d.AntRes(0, 0)->Hu, kNullBox);
    const std::string text = Cp932ToUtf8(f.markup);
    const std::size_t slide = text.find("<H2>滑動に対する検討</H2>");
    const std::size_t key = text.find("<H1>突起の断面計算</H1>");
    ASSERT_NE(slide, std::string::npos);
    ASSERT_NE(key, std::string::npos);
    const std::string sliding =
        CaseBlock(text.substr(slide, text.find("<H1>", slide + 1) - slide), 0);
    const std::string keyed = text.substr(key, text.find("<H1>", key + 1) - key);
    const std::string sum = road ? "<math>&sum;V=-256.01&sp;(kN/m) &sp;≦&sp; 0</math>"
                                 : "&sp;(kN/m) &sp;≦&sp; 0</math>";
    EXPECT_NE(sliding.find(sum), std::string::npos) << sliding;
    EXPECT_NE(sliding.find(kStabReasonLifted), std::string::npos) << sliding;
    EXPECT_EQ(sliding.find("F_s_"), std::string::npos) << sliding;
    EXPECT_NE(keyed.find("鉛直力の合計 ΣV が 0 以下で擁壁が浮き上がるため、突起に作用する荷重は計算"
                         "していない。"),
              std::string::npos)
        << keyed;
    EXPECT_EQ(keyed.find("<math>H_T_="), std::string::npos) << keyed;  // the method's symbols only
    static const std::regex twice("(＋|－|\\+)-[0-9]");
    std::smatch m;
    const std::string chapters = sliding + keyed;
    EXPECT_FALSE(std::regex_search(chapters, m, twice)) << m.str();
  }
}

// The shear-key sample under road earthworks pushed backwards by a horizontal
// load of 60 kN/m (ΣH below zero): nothing pushes the wall along its base, so
// the sliding check is left out and the key takes no share of a force, says
// so, and has no section to check.
TEST(BearingAgreement, KeyPushedBackwardsTakesNoForce) {
  CDocument d;
  ASSERT_TRUE(
      DataFileReadFrom(d, std::string(NORVA_SOURCE_DIR) + "/examples/gravity_cut_shear_key.nrv"));
  d.Sisin = static_cast<int32_t>(Guideline::kRoadEarthworks);
  d.SetnCase(1);
  test::AddPointLoad(d, "押戻し", 1, -60, 1.0, 0.5);
  const pipeline::Findings f = pipeline::RunDocument(d, test::ShippedFolder());
  ASSERT_LT(d.AntRes(0, 0)->SgmH, 0);
  ASSERT_GT(d.AntRes(0, 0)->SgmV, 0);
  const CTokRes& t = *d.pTokRes(0);
  EXPECT_EQ(t.outcome, KeyForceOutcome::kNoSlidingForce);
  EXPECT_EQ(t.Ht, 0);
  EXPECT_EQ(t.ForceM, 0);
  EXPECT_EQ(t.Sgmc, kNullBox);
  const std::string text = Cp932ToUtf8(f.markup);
  EXPECT_NE(text.find("ΣH≦0なので、検討を省略する。"), std::string::npos);
  const std::size_t key = text.find("<H1>突起の断面計算</H1>");
  ASSERT_NE(key, std::string::npos);
  const std::string chapter = text.substr(key, text.find("<H1>", key + 1) - key);
  EXPECT_NE(chapter.find("ΣH≦0なので、突起に水平力は作用せず、検討を省略する。"), std::string::npos)
      << chapter;
  EXPECT_NE(chapter.find("ΣH≦0なので、突起に水平力は作用せず、応力度の照査を省略する。"),
            std::string::npos)
      << chapter;
  EXPECT_EQ(chapter.find("<math>H_T_="), std::string::npos) << chapter;
  EXPECT_EQ(chapter.find("<math>H_k_="), std::string::npos) << chapter;
}

// A key whose share is not positive carries no force: its page works H_T
// out, names it and leaves the key out, with no section, bars or verdict.
// The shear-key sample on farm roads with the ground's φ (10°) below the
// base's φB (40°) and the key far from the toe; and a keyed mixed wall under
// residential land whose reaction lies in front of its key (φ 25.2 before
// it, φB 35.3): its Hu is V1 tanφ, so H_T = V1 (tanφ - tanφB) / (Hu / ΣH)
// = ΣH (tanφ - tanφB) / tanφ = 56.35 × (0.47056 - 0.70804) / 0.47056
// = -28.44 kN/m.
TEST(BearingAgreement, KeyWhoseShareIsNotPositiveCarriesNothing) {
  struct Case {
    const char* name;
    std::string file;
    std::optional<std::string> sentence;
  };
  const std::string fixtures = std::string(NORVA_SOURCE_DIR) + "/tests/fixtures/designs/";
  const Case cases[] = {
      {"farm roads, φ below φB",
       std::string(NORVA_SOURCE_DIR) + "/examples/gravity_cut_shear_key.nrv", std::nullopt},
      {"reaction before the key", fixtures + "key_share_negative_w00732.nrv",
       "H<sub>T</sub>=-28.44 (kN/m)≦0なので、突起に水平力は作用せず、"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CDocument d;
    ASSERT_TRUE(DataFileReadFrom(d, c.file));
    if (!c.sentence) {
      d.Sisin = static_cast<int32_t>(Guideline::kFarmRoads);
      d.SetnCase(1);
      d.SijiFai = 10;
      d.Faib = 40;
      d.SijiC = 0;
      d.TokX = 1.9;  // of a base 2.4 wide, the key 0.4 wide
    }
    const pipeline::Findings f = pipeline::RunDocument(d, test::ShippedFolder());
    const CTokRes& t = *d.pTokRes(0);
    ASSERT_GT(d.AntRes(GroundPart(d.Wall()), 0)->SgmH, 0);
    EXPECT_LT(t.Ht, 0);
    EXPECT_EQ(t.outcome, KeyForceOutcome::kShareNotPositive);
    EXPECT_EQ(t.ForceS, 0);
    EXPECT_EQ(t.ForceM, 0);
    const std::string text = Cp932ToUtf8(f.markup);
    const std::size_t key = text.find("<H1>突起の断面計算</H1>");
    ASSERT_NE(key, std::string::npos);
    const std::string chapter = text.substr(key, text.find("<H1>", key + 1) - key);
    const std::string named = c.sentence.value_or("H<sub>T</sub>=" + FormatPattern(t.Ht, "0.00") +
                                                  " (kN/m)≦0なので、突起に水平力は作用せず、");
    EXPECT_NE(chapter.find(named + "検討を省略する。"), std::string::npos) << chapter;
    EXPECT_NE(chapter.find(named + "応力度の照査を省略する。"), std::string::npos) << chapter;
    for (const char* left :
         {"<math>S=H_T_=", "<math>M=H_T_･", "使用鉄筋", "必要鉄筋量", "OUT", "OK"})
      EXPECT_EQ(chapter.find(left), std::string::npos) << left;
    printed_audit::Audit audit;
    printed_audit::AuditText(chapter, c.name, audit);
    for (const std::string& failure : audit.failures) ADD_FAILURE() << failure;
  }
}

// Whether `line` prints the number `n` as it stands, digit for digit.
bool Holds(const std::string& line, const std::string& n) {
  const std::vector<std::string> all = Printed(line);
  return std::find(all.begin(), all.end(), n) != all.end();
}

// The spring model's page prints each number that a later line works with
// as that line takes it, and every line gives its result from them. The
// contact load of w00900 rotates its base by -10.67 rad over a face whose l1
// is 4.397: its compatibility value u0 cosα + (v0 + Bθ) sinα + l1θ = -49.870
// is -49.866 from l1 4.397 and α 13.50 (each unit of l1's third decimal
// moves it by 0.005); its base bears over b = 0.022 of 1.151, so that Q_v =
// q_v1･b/2 and e' = B/2 - b/3 need b's fourth and fifth. The entered
// capacity of w01556 takes e' and Q_v into F_b.
TEST(BearingAgreement, SpringPageNumbersPrintAsTheLinesAfterThemTakeThem) {
  const std::string fixtures = std::string(NORVA_SOURCE_DIR) + "/tests/fixtures/designs/";
  for (const char* name : {"springs_contact_load_w00900", "springs_entered_bearing_w01556"}) {
    SCOPED_TRACE(name);
    CDocument d;
    ASSERT_TRUE(DataFileReadFrom(d, fixtures + name + ".nrv"));
    const pipeline::Findings f = pipeline::RunDocument(d, test::ShippedFolder());
    const std::string text = Cp932ToUtf8(f.markup);
    const std::size_t at = text.find("<H2>地盤支持に対する検討</H2>");
    ASSERT_NE(at, std::string::npos);
    const std::string page = text.substr(at, text.find("<H2>", at + 1) - at);
    // The number after `head` on its own line, and the lines that take it.
    auto own = [&](const std::string& head) {
      const std::vector<std::string> n = Printed(LineWith(page, head));
      return n.empty() ? std::string("(none)") : n.back();
    };
    const std::string compat = LineWith(page, "×cos(");
    const std::string qv = LineWith(page, "Q<sub>v</sub> = (q<sub>v1</sub>");
    const std::string qh = LineWith(page, "Q<sub>H</sub> = ΣH");
    const std::string ecc = LineWith(page, "  <math>=<box>", page.find("底面の地盤反力の偏心量"));
    for (const auto& [head, lines] :
         {std::pair<std::string, std::vector<std::string>>{"u<sub>0</sub> = ", {compat}},
          {"v<sub>0</sub> = ", {compat}},
          {"　　　 　 　　　　　<sub> </sub>= ", {compat}},
          {"塑性場　l<sub>1</sub> = ", {compat}},
          {"SROW=5, SCOL=3", {compat, ecc}},
          {"SROW=6, SCOL=3", {compat, qh}},
          {"底面の接地幅　b = ", {qv}},
          {"Q<sub>t</sub> = ", {qh}},
          {"q<sub>v1</sub> = ", {qv}}}) {
      const std::string n = own(head);
      for (const std::string& line : lines)
        EXPECT_TRUE(Holds(line, n)) << head << " " << n << " in " << line;
    }
    if (const std::string fb = LineWith(page, "<math>F_b_="); !fb.empty()) {
      const std::vector<std::string> e = Printed(ecc), q = Printed(qv);
      ASSERT_FALSE(e.empty() || q.empty());
      EXPECT_TRUE(Holds(fb, e.back())) << fb;
      EXPECT_TRUE(Holds(fb, q.back())) << fb;
    }
    printed_audit::Audit audit;
    printed_audit::AuditText(page, name, audit);
    for (const std::string& failure : audit.failures) ADD_FAILURE() << failure;
  }
}

// The width x = 3(B/2 ∓ e) a triangle of reaction bears on: three times e's
// rounding can be 1.5 units of x, so where x's own decimals do not give it e
// prints one decimal finer (B too where three decimals do not print it), and
// the line gives x from its printed numbers; an entered e keeps its three
// decimals, and so does an e whose three give x.
TEST(SlideDigits, TriangleWidthGivesXFromItsPrintedEccentricity) {
  struct Row {
    const char* name;
    double B, e, x;
    const char* sign;
    const char* text;   // the operands as printed
    const char* shown;  // x as printed
  };
  const Row rows[] = {
      // 3×(2.6275 − 2.6164) = 0.0333 → 0.033; e printed 2.616 gave 0.0345.
      {"e rounding past x's unit", 5.255, 2.6164, 0.0333, "-", "3×(5.255/2-2.6164)", "0.033"},
      // 3×(1.500 + 0.200) = 5.100.
      {"an entered e", 3.0, 0.2, 5.1, "+", "3×(3.000/2+0.200)", "5.100"},
      // 3×(1.2000 − 0.6001) = 1.7997 → 1.800; e printed 0.600 gives 1.800.
      {"e whose own decimals give x", 2.4, 0.6001, 1.7997, "-", "3×(2.400/2-0.600)", "1.800"},
      // 3×(0.6055 − 0.1054) = 1.5003 → 1.500; e printed 0.105 gave 1.5015.
      {"B odd in its last decimal", 1.211, 0.1054, 1.5003, "-", "3×(1.211/2-0.1054)", "1.500"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const PrintedFormula w = TriangleWidthFormula(row.B, row.e, row.x, "#.###", row.sign);
    EXPECT_EQ(FillTemplate(w.Text(), w.OperandValues()).text, row.text);
    EXPECT_EQ(FillTemplate(w.ResultMask(), {row.x}).text, row.shown);
    EXPECT_TRUE(w.Gives()) << w.Evaluate();
  }
}

// A keyed base that lifts prints its bearing (e, the width x, q at the edge
// and the key, the lengths and the loads V1, V2 on them) on the sliding page
// and on the key's page: both take their digits from the lines of both, the
// resistance H_k and the key's share H_T, so each number prints alike on
// both and every line gives its result from its printed numbers. Walls whose
// reaction bears on a sliver (x 0.00016 under q 529794), from the toe and
// from the heel.
TEST(BearingAgreement, KeyedBearingPrintsAlikeOnTheSlidingAndKeyPages) {
  const std::string fixtures = std::string(NORVA_SOURCE_DIR) + "/tests/fixtures/designs/";
  for (const char* name : {"key_share_negative_w00732", "keyed_heel_lifts_x060",
                           "slow_keyed_ordinary_reaction", "slow_plane_keyed_two_frictions"}) {
    SCOPED_TRACE(name);
    CDocument d;
    ASSERT_TRUE(DataFileReadFrom(d, fixtures + name + ".nrv"));
    const pipeline::Findings f = pipeline::RunDocument(d, test::ShippedFolder());
    const std::vector<std::string> lines = test::Lines(f.markup);
    // The bearing's blocks, from why it lifts to V2, before the key's
    // chapter and in it.
    std::vector<std::string> slide, key;
    bool inKey = false;
    std::string block;
    bool open = false;
    for (const std::string& l : lines) {
      if (l.find("<H1>突起の断面計算</H1>") != std::string::npos) inKey = true;
      if (l.starts_with("|e|=") || l.starts_with("地盤バネは引張に抵抗しない")) open = true;
      if (!open) continue;
      block += l + "\n";
      if (l.find("<math>V_2_=") == std::string::npos) continue;
      (inKey ? key : slide).push_back(block);
      block.clear();
      open = false;
    }
    ASSERT_FALSE(key.empty());
    for (const std::string& b : key)
      EXPECT_NE(std::find(slide.begin(), slide.end(), b), slide.end()) << b;
    // Every line of it gives, but the reaction over the sliver and its load:
    // the six decimals a sheet prints at most give x 0.000159, and 2ΣV/x
    // from it misses q 529793.60 by far more than a unit, q x / 2 its V1;
    // they say so (the audit below checks the claims).
    for (const std::string& b : slide) {
      std::istringstream in(b);
      for (std::string l; std::getline(in, l);) {
        if (l.find("計算値を示す") == std::string::npos) continue;
        EXPECT_TRUE(l.find("<math>q_1_=") != std::string::npos ||
                    l.find("<math>V_1_=") != std::string::npos)
            << l;
      }
    }
    printed_audit::Audit audit;
    printed_audit::AuditText(Cp932ToUtf8(f.markup), name, audit);
    for (const std::string& failure : audit.failures) ADD_FAILURE() << failure;
    EXPECT_EQ(audit.failures.size(), 0u);
  }
}

// A key under road earthworks prints H_k in numbers on the sliding page and
// on the key's page: the loads v1..v3, b1 and the rest print alike on both
// (b1 1.5870 on both, where the key's page printed 1.587 against the sliding
// page's 1.5870), and every line gives.
TEST(BearingAgreement, RoadKeyResistancePrintsAlikeOnTheSlidingAndKeyPages) {
  CDocument d;
  ASSERT_TRUE(
      DataFileReadFrom(d, std::string(NORVA_SOURCE_DIR) + "/examples/gravity_cut_shear_key.nrv"));
  const pipeline::Findings f = pipeline::RunDocument(d, test::ShippedFolder());
  const std::vector<std::string> lines = test::Lines(f.markup);
  std::vector<std::string> slide, key;
  bool inKey = false;
  for (size_t i = 0; i + 1 < lines.size(); ++i) {
    if (lines[i].find("<H1>突起の断面計算</H1>") != std::string::npos) inKey = true;
    if (lines[i].find("<math>H_k_=v_1_･tanφ＋(v_2_＋v_3_)･tanφ_B_＋ｃ･b_1_</math>") ==
        std::string::npos)
      continue;
    const std::string& numbers = lines[i + 1];
    (inKey ? key : slide).push_back(numbers.substr(numbers.find("<math>")));
  }
  ASSERT_EQ(slide.size(), 2u);
  EXPECT_EQ(key, slide);
  printed_audit::Audit audit;
  printed_audit::AuditText(Cp932ToUtf8(f.markup), "gravity_cut_shear_key", audit);
  for (const std::string& failure : audit.failures) ADD_FAILURE() << failure;
}

// An inclined base whose force along it is small (H 0.10451 under V 75.91):
// θ, ΣV and ΣH take the decimals that give V, H and B'; the factor 545.52
// would need H to six decimals (0.1045 gives 545.52 ± 0.26, and V 75.91 ×
// 0.751 / H 0.10 is 570), more than a force prints, so its line, and only
// its line, says why.
TEST(BearingAgreement, InclinedBaseSmallForceAlongItSaysWhyItsFactorCannotGive) {
  CDocument d;
  ASSERT_TRUE(
      DataFileReadFrom(d, std::string(NORVA_SOURCE_DIR) +
                              "/tests/fixtures/designs/inclined_base_forces_digits_w02358.nrv"));
  const pipeline::Findings f = pipeline::RunDocument(d, test::ShippedFolder());
  const std::string text = Cp932ToUtf8(f.markup);
  const std::size_t at = text.find("<H2>滑動に対する検討</H2>");
  ASSERT_NE(at, std::string::npos);
  const std::string section = text.substr(at, text.find("<RP>", text.find("荷重ケース", at)) - at);
  ASSERT_NE(section.find("F_s_=<box>V･μ＋c_B_･B'<over>Ｈ</box>="), std::string::npos) << section;
  const std::size_t said = section.find("計算値を示す");
  ASSERT_NE(said, std::string::npos) << section;
  EXPECT_NE(section.rfind("→　OK</math>　(表の値に桁を加えても示せないため、計算値を示す)", said),
            std::string::npos)
      << section;
  EXPECT_EQ(section.find("計算値を示す", said + 1), std::string::npos) << section;
  printed_audit::Audit audit;
  printed_audit::AuditText(section, "inclined_base_forces_digits_w02358", audit);
  for (const std::string& failure : audit.failures) ADD_FAILURE() << failure;
}

}  // namespace
}  // namespace norva
