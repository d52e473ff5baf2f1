// The whole report of every sample names each printed number for what it
// is: the bearing factors and their size-effect exponents by their own
// symbols, one meaning per symbol, the source of the road's bearing factors,
// a mean pressure by its name, one unit for a per-metre force or moment,
// |e| where the ± order of a line needs it, q_w defined where P1 uses it and
// the thrust condition on Xh itself.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <regex>
#include <string>
#include <vector>

#include "bench/report/report_sample.h"
#include "calc/run/calculation_run.h"
#include "calc/stability/stability_checks.h"
#include "document/document.h"
#include "document/document_file.h"
#include "drawing/base/report_picture.h"
#include "report/driver/prn_out_exec.h"
#include "report/driver/report_writers.h"
#include "report/report_test_support.h"

namespace norva {
namespace {

const char* const kSamples[] = {"block_masonry",
                                "gravity",
                                "gravity_canal_water_level",
                                "gravity_cut_shear_key",
                                "gravity_fails_seismic_sliding",
                                "large_block",
                                "leaning",
                                "mixed"};

struct SampleReport {
  CDocument doc;
  std::vector<std::string> lines;  // UTF-8
};

void Report(const std::string& name, SampleReport& out) {
  out.doc.FileName = std::string(NORVA_SOURCE_DIR) + "/examples/" + name + ".nrv";
  ASSERT_TRUE(DataFileRead(out.doc)) << name;
  test::RecordingSink sink;
  RunCalculation(out.doc);
  RegisterReportWriters();
  const ReportSelection whole = bench::WholeReport(out.doc);  // as the report command selects them
  const test::TempFolder work{"norva_names"};
  SetPictureSaver(std::make_shared<RecordingPictureSaver>());  // the figures are not read here
  out.lines = test::Lines(
      test::Markup([&](PrnFile& f) { PrnWriteChapters(f, out.doc, whole, work.path()); }));
  SetPictureSaver(nullptr);
}

size_t CountMatching(const std::vector<std::string>& lines, const std::regex& re) {
  size_t n = 0;
  for (const std::string& l : lines) n += std::regex_search(l, re) ? 1 : 0;
  return n;
}

// Each rule: the lines it finds are faults (`none`), or it holds only
// where `applies` says so and then needs at least one line (`some`), or one
// line for each line `each` finds. A `none` rule passes over lines `except`
// finds.
struct Rule {
  const char* name;
  const char* pattern;
  bool none;
  std::function<bool(const CDocument&, const std::vector<std::string>&)> applies;
  const char* each = nullptr;
  const char* except = nullptr;
};

bool Always(const CDocument&, const std::vector<std::string>&) { return true; }

bool HasLine(const std::vector<std::string>& lines, const char* text) {
  for (const std::string& l : lines)
    if (l.find(text) != std::string::npos) return true;
  return false;
}

TEST(PrintedNames, EverySampleNamesItsNumbersForWhatTheyAre) {
  const Rule rules[] = {
      // Nγ and Sγ, not the letter r.
      {"N gamma", "(^|[^A-Za-z])[NS]r([^A-Za-z]|$)|[NSi]<sub>r</sub>|[NSi]_r_", true, Always},
      // Sq = (q*)^υ and Sγ = (B*)^μ, as the legend defines them.
      {"size-effect exponents", "\\(q\\^\\*\\^\\)\\^λ|\\(B\\^\\*\\^\\)\\^λ", true, Always},
      {"road size-effect exponents", "Sq=\\(q\\^\\*\\^\\)\\^υ\\^", false,
       [](const CDocument&, const std::vector<std::string>& l) {
         return HasLine(l, "寸法効果に対する補正係数");
       }},
      // Df' is the depth into the bearing stratum only.
      {"Df' one meaning", "Df'<sub> </sub>  ：根入れ地盤", true, Always},
      // The road's factors say which chart they are read from.
      {"chart of the factors", "φ=5°ごとの曲線上で θ に対する値を読み取り", false,
       [](const CDocument&, const std::vector<std::string>& l) {
         return HasLine(l, "許容鉛直支持力の安全率");
       }},
      // A mean pressure is one cell under its own name, never qmax = qmin.
      {"mean pressure named", "<TD SROW=[ 0-9]+, SCOL=[ 0-9]+>(ΣV/B'|1\\.2ΣV/B)</TD>", false,
       [](const CDocument& d, const std::vector<std::string>&) {
         return MeanReactionOf(d) != MeanReaction::kNone;
       }},
      {"no edge pair for a mean pressure", ">qmin=", true,
       [](const CDocument& d, const std::vector<std::string>&) {
         return MeanReactionOf(d) != MeanReaction::kNone;
       }},
      // ΣV/B·(1 ± 6|e|/B): the upper sign gives qmax on either side.
      {"|e| in the trapezoid", "6×-", true, Always},
      {"no double minus in B/2 − e", "/2--", true, Always},
      // Per-metre forces in kN/m, moments in kN･m/m.
      {"force per metre",
       "(ΣV|ΣH|H<sub>k</sub>|[VH]<sub>0</sub>|Q<sub>[vVHt] ?</sub>|Q_[vVHt]_|v<sub>[123]</sub>)"
       "[^(]*\\(kN\\)",
       true, Always},
      {"moment per metre", "M<sub>[aro]</sub>[^(]*\\(kN･m\\)", true, Always},
      // Body weights, inertia forces, section forces and loads are per metre
      // too; only the collision loads are whole forces, spread over L.
      {"every force per metre", "\\(kN\\)", true, Always, nullptr, "衝突荷重"},
      {"every moment per metre", "\\(kN･m\\)", true, Always},
      // q_w of P1 = K_A·(q_d + q_w) is defined wherever that line is printed.
      {"q_w defined", "ここに､ q<sub>w</sub> ：盛土荷重の換算等分布荷重 \\(kN/m<sup>2</sup>\\)",
       false, Always, "P_1_=K_A_･\\(q_d_\\+q_w_\\)"},
      // The line of thrust is held against X' by Xh, not by a primed Xh.
      {"Xh in the thrust condition", "X<sub>h</sub>'", true, Always},
      // The renderer reads &sum; in a formula only; plain text prints Σ.
      {"sum sign in plain text", "&sum;", true, Always, nullptr, "<math>|<MATH>"},
      // The section earth pressure of a mixed wall names the lower wall's wedges.
      {"mixed stem method", "下部擁壁は各断面毎に試行くさび法", false,
       [](const CDocument& d, const std::vector<std::string>&) {
         return d.WallType() == 3 && d.Doatsu == 1 && d.SecDoatsu == 0;
       }},
  };
  for (const char* name : kSamples) {
    SCOPED_TRACE(name);
    SampleReport s;
    ASSERT_NO_FATAL_FAILURE(Report(name, s));
    ASSERT_GT(s.lines.size(), 100u);
    // A picture names a file in a temporary folder of random letters ("Nr"
    // among them), which no rule is about: wherever it stands in a line.
    const std::regex picture("<IMG[^>]*>", std::regex::icase);
    for (std::string& l : s.lines) l = std::regex_replace(l, picture, "");
    for (const Rule& r : rules) {
      SCOPED_TRACE(r.name);
      const std::regex re(r.pattern);
      if (r.none) {
        if (!r.applies(s.doc, s.lines)) continue;
        const std::optional<std::regex> except =
            r.except ? std::optional<std::regex>(r.except) : std::nullopt;
        for (const std::string& l : s.lines) {
          if (except && std::regex_search(l, *except)) continue;
          EXPECT_FALSE(std::regex_search(l, re)) << l;
        }
      } else if (r.each) {
        EXPECT_GE(CountMatching(s.lines, re), CountMatching(s.lines, std::regex(r.each)));
      } else if (r.applies(s.doc, s.lines)) {
        EXPECT_GT(CountMatching(s.lines, re), 0u);
      }
    }
  }
}

}  // namespace
}  // namespace norva
