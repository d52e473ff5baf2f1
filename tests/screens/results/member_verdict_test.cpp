// One verdict with its reason wherever a member check shows: the member
// chapters' pages, the summary lists that close them and the member-stress
// screen, read back as a user reads them (member_displays.h).
#include "calc/member/member_verdict.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <iostream>
#include <map>
#include <memory>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "document/data_state.h"
#include "document/document.h"
#include "document/document_file.h"
#include "document/outline.h"
#include "document/wall_rules.h"
#include "fuzz/document_pipeline.h"
#include "screens/results/member_displays.h"

namespace norva {
namespace {

using namespace test::members;

std::string Source(const std::string& file) { return std::string(NORVA_SOURCE_DIR) + "/" + file; }

// The area of steel (mm² a metre) at which the key's bars reach σsa under
// moment M (kN·m/m) at depth d (mm), worked apart from the check: the neutral
// axis x in (0, d) of x³ − 3d·x² − 6M·n/(σsa·b)·(x − d) = 0 by bisection
// (n 15, b 1000 mm), then M / (σsa·(d − x/3)).
double RequiredSteel(double M, double d, double sgmsa) {
  const double m = M * 1e6, k = 6 * m * 15 / (sgmsa * 1000);
  auto f = [&](double x) { return x * x * x - 3 * d * x * x - k * (x - d); };
  double lo = 0, hi = d;  // f(0) = k·d > 0 > f(d) = −2d³
  for (int n = 0; n < 200; ++n) {
    const double mid = (lo + hi) / 2;
    (f(mid) > 0 ? lo : hi) = mid;
  }
  const double x = (lo + hi) / 2;
  return m / (sgmsa * (d - x / 3));
}

// Walls each of whose rows of one member the three displays told apart or
// whose verdict turns on a rule of the decision: the verdict of the row and
// of each group every display now gives, and why. Every other row of each
// wall agrees on all three as well, and none shows a row without a verdict
// and says nothing. A display that decides a verdict of its own, or prints
// one apart from the decision, fails here.
TEST(MemberVerdict, PageListAndScreenGiveOneVerdictWithItsReason) {
  using Groups = std::map<std::string, std::string>;
  const std::string stressesOutside = "not worked: 合力の作用位置が基礎外となるため";
  const struct {
    const char* name;
    std::string file;
    std::function<void(CDocument&)> change;
    std::string member;
    int cas;  // 1 …
    std::string row;
    Groups groups;
    std::set<std::string> reasons;
  } rows[] = {
      // 34.38×10⁶ / (180.0 × (200 − 65.7/3)) = 1072.4 mm² ≧ 0 in use: the
      // report's only OUT, now on the list and the screen too.
      {"§3: the key without bars",
       "tests/fixtures/inputs/key_no_rebar_only_out_on_page_s21591w00308.nrv",
       nullptr,
       "key",
       1,
       "OUT",
       {{"steel", "OUT"}, {"σc", "-----"}, {"τ", "-----"}},
       {"no bars"}},
      {"§3: its stem",
       "tests/fixtures/inputs/key_no_rebar_only_out_on_page_s21591w00308.nrv",
       nullptr,
       "stem 0/0",
       1,
       "OK",
       {{"normal", "OK"}, {"shear", "OK"}},
       {}},
      {"§3: its toe slab",
       "tests/fixtures/inputs/key_no_rebar_only_out_on_page_s21591w00308.nrv",
       nullptr,
       "toe slab",
       1,
       "OK",
       {{"normal", "OK"}, {"shear", "OK"}},
       {}},
      // The sample's key, M = 3.46 kN·m at d = 300 mm, asks 3.46×10⁶ /
      // (180 × (300 − 23.4/3)) = 65.8 mm²; two D6 a metre give 2 × 31.67 =
      // 63.3: x = 0.950 × (−1 + √(1 + 600000/950)) = 22.9 mm, σc = 1.03 ≦ 4,
      // σs = 15 × 1.03 × (300 − 22.9)/22.9 = 187 > 180, τ = 0.08 ≦ 0.30.
      {"a key with too few bars",
       "examples/gravity_cut_shear_key.nrv",
       [](CDocument& d) {
         d.TokDia = 6;
         d.TokHon = 2;
         d.TokPich = 500;
       },
       "key",
       1,
       "OUT",
       {{"steel", "OUT"}, {"σc", "OK"}, {"τ", "OK"}},
       {}},
      {"the sample's key with its bars",
       "examples/gravity_cut_shear_key.nrv",
       nullptr,
       "key",
       1,
       "OK",
       {{"steel", "OK"}, {"σc", "OK"}, {"τ", "OK"}},
       {}},
      // H_T = −28.44 kN/m ≦ 0: the key takes no force.
      {"a key whose share is not positive",
       "tests/fixtures/designs/key_share_negative_w00732.nrv",
       nullptr,
       "key",
       1,
       "省略",
       {{"steel", "省略"}, {"σc", "省略"}, {"τ", "省略"}},
       {"omitted"}},
      {"a key under a resultant outside the base",
       "tests/fixtures/designs/key_screen_dashes_resultant_outside_w00166.nrv",
       nullptr,
       "key",
       3,
       "-----",
       {{"steel", "-----"}, {"σc", "-----"}, {"τ", "-----"}},
       {stressesOutside}},
      {"an upper stem without its run's thrust",
       "tests/fixtures/not_calculated/mixed_lower_not_calculated.nrv",
       nullptr,
       "stem 0/0",
       1,
       "-----",
       {{"normal", "-----"}, {"shear", "-----"}},
       {"not worked: 安定計算の土圧が求まらないため"}},
      {"a lower stem without the upper wall's thrust",
       "tests/fixtures/not_calculated/mixed_lower_not_calculated.nrv",
       nullptr,
       "stem 1/0",
       1,
       "-----",
       {{"normal", "-----"}, {"shear", "-----"}},
       {"not worked: 上部擁壁の土圧が求まらないため"}},
      // e = −0.817 beyond B/2 = 1.330/2: no reaction under the toe slab.
      {"a toe slab under a resultant outside the base",
       "tests/fixtures/not_calculated/cut_face_within_reach.nrv",
       [](CDocument& d) {
         d.Gamb = 2;
         d.Gambd = 1.3;
         d.KiriD = 3;
       },
       "toe slab",
       1,
       "-----",
       {{"normal", "-----"}, {"shear", "-----"}},
       {stressesOutside}},
      // σ = 0.425 and −0.261 against σca 4 and −σta −0.20; τ 0.061 ≦ 0.30.
      {"a stem beyond its allowables",
       "tests/fixtures/designs/key_screen_dashes_resultant_outside_w00166.nrv",
       nullptr,
       "stem 0/0",
       1,
       "OUT",
       {{"normal", "OUT"}, {"shear", "OK"}},
       {}},
      // A large block whose joints take more than half of it: t − 2Δt =
      // 0.400 − 2×0.310 = −0.220 m under the shear, which the record divided
      // into S to give τ = −0.31 and −0.17 N/mm². Both cases fail their shear
      // for want of a section, the second's passed at 0.17 < 0.45 before; the
      // normal stresses over t − Δt = 0.090 m fail by their numbers (33.62 >
      // 4.00, 34.09 > 6.00).
      {"a large block's shear over t − 2Δt below 0",
       "tests/fixtures/inputs/large_block_joint_over_half_the_block_w00017.nrv",
       nullptr,
       "stem 0/0",
       1,
       "OUT",
       {{"normal", "OUT"}, {"shear", "OUT"}},
       {"no thickness"}},
      {"its second case, whose small τ passed",
       "tests/fixtures/inputs/large_block_joint_over_half_the_block_w00017.nrv",
       nullptr,
       "stem 0/0",
       2,
       "OUT",
       {{"normal", "OUT"}, {"shear", "OUT"}},
       {"no thickness"}},
      // σ = ±0.338 against −σta −0.20; τ 0.056 ≦ 0.30.
      {"a toe slab beyond its allowables",
       "tests/fixtures/designs/bearing_verdict_off_paper_keyed_w00043.nrv",
       nullptr,
       "toe slab",
       1,
       "OUT",
       {{"normal", "OUT"}, {"shear", "OK"}},
       {}},
  };
  std::map<std::string, Rows> walls;
  test::RecordingSink sink;
  for (const auto& x : rows) {
    SCOPED_TRACE(std::string(x.name) + ": " + x.member + " case " + std::to_string(x.cas));
    const std::string key = x.file + (x.change ? " changed" : "");
    if (!walls.count(key)) {
      CDocument doc;
      ASSERT_TRUE(DataFileReadFrom(doc, Source(x.file)));
      if (x.change) x.change(doc);
      walls[key] = ReadDisplays(doc);
    }
    const Rows& read = walls[key];
    auto it = read.find({x.member, x.cas - 1});
    ASSERT_NE(it, read.end());
    for (size_t d = 0; d < 3; ++d) {
      SCOPED_TRACE(kDisplayNames[d]);
      const Said& s = it->second[d];
      ASSERT_TRUE(s.shown);
      EXPECT_EQ(s.row, x.row) << Told(it->second);
      EXPECT_EQ(s.groups, x.groups) << Told(it->second);
      EXPECT_EQ(s.reasons, x.reasons) << Told(it->second);
    }
  }
  for (const auto& [file, read] : walls) {
    for (const auto& [id, three] : read) {
      SCOPED_TRACE(file + " " + id.member + " case " + std::to_string(id.cas + 1));
      EXPECT_EQ(Disagreement(three), "") << Told(three);
      for (const Said& s : three) EXPECT_FALSE(Unsaid(s)) << Told(three);
    }
  }
}

// The key of §3 fails for its steel: the area its moment asks, worked apart
// from the check, against none in use.
TEST(MemberVerdict, TheKeyWithoutBarsFailsForTheSteelItsMomentAsks) {
  test::RecordingSink sink;
  CDocument doc;
  ASSERT_TRUE(DataFileReadFrom(
      doc, Source("tests/fixtures/inputs/key_no_rebar_only_out_on_page_s21591w00308.nrv")));
  RunCalculation(doc);
  RunMemberChecks(doc);
  const CTokRes& t = *doc.pTokRes(0);
  EXPECT_NEAR(t.ForceM, 34.38, 0.005);
  EXPECT_NEAR(t.D, 0.200, 1e-9);  // 0.3 m wide less the 100 mm cover
  EXPECT_NEAR(t.Sgmsa, 180.0, 1e-9);
  const double required = RequiredSteel(t.ForceM, 1000 * t.D, t.Sgmsa);
  EXPECT_NEAR(required, 1072.4, 0.05);
  const MemberDecision d = DecideKey(doc, t);
  const MemberCheckDecision area = d.Of(MemberCheck::kSteelArea);
  EXPECT_NEAR(area.value, required, 1e-6);
  EXPECT_EQ(area.limit, 0);
  EXPECT_EQ(area.verdict, MemberCheckDecision::kOut);
  EXPECT_EQ(d.verdict, MemberDecision::kOut);
  EXPECT_EQ(d.reasons, std::vector<MemberReason>{MemberReason::kNoSteelInUse});
  // The list and the screen say it in the chapter's words, with the numbers.
  EXPECT_EQ(KeyRowCause(doc, 0),
            "必要鉄筋量 1072.4 (mm<sup>2</sup>) ＞ A<sub>s</sub>=0.0 (mm<sup>2</sup>)、"
            "使用鉄筋が入力されていないため、中立軸の位置及び応力度は計算していない。");
}

// ---- Measured over random keyed walls -----------------------------------------------

// A key under the base of a wall that may have one, where it has none: its
// front at 20 … 60 % of the base, 10 … 25 % of it wide, 0.2 … 0.6 m deep.
// Its bars drawn as a user may leave or enter them: none a quarter of the
// time, else D13 … D22, 2 … 10 a metre, the cover blank or 50 … 150 mm.
void DrawKey(CDocument& d, std::mt19937& rng) {
  auto uniform = [&rng](double lo, double hi) {
    return std::uniform_real_distribution<double>(lo, hi)(rng);
  };
  auto pick = [&rng](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
  if (!MayHaveShearKey(d.Wall())) return;
  if (!HasKey(d)) {
    const KutaiOutline p = MakeKutaiOutline(d, 0);
    const double B = p.At(OutlineRole::kHeel).X - p.At(OutlineRole::kToe).X;
    if (!(B > 0)) return;
    d.Tokki = 1;
    d.TokX = std::round(B * uniform(0.2, 0.6) * 1000) / 1000;
    d.TokB = std::round(B * uniform(0.1, 0.25) * 1000) / 1000;
    d.TokL = std::round(uniform(0.2, 0.6) * 1000) / 1000;
  }
  const int16_t bars[] = {13, 16, 19, 22};
  if (pick(0, 3) == 0) {
    d.TokDia = 0;
    d.TokHon = kNullDouble;
    d.TokPich = kNullDouble;
  } else {
    d.TokDia = bars[pick(0, 3)];
    d.TokHon = pick(2, 10);
    d.TokPich = 1000 / d.TokHon;
  }
  d.TokKab = pick(0, 1) ? kNullDouble : pick(50, 150);
}

// Over NORVA_MEMBER_VERDICT_RANDOM random keyed walls drawn as the sweeps
// draw them (RandomizeDesign from each sample in turn, a key given where the
// wall may have one and has none, its bars drawn) and the walls listed one a
// line in NORVA_MEMBER_VERDICT_WALLS: how many rows (a member in a case) the
// three displays tell apart, by member, how many show a row without a
// verdict and say no reason, and for each display how many rows it tells
// apart from the other two; each such row a line "wall row case: what each
// display says". Not a test of the program: run by hand, e.g.
//   NORVA_MEMBER_VERDICT_RANDOM=320 test_screens --gtest_filter='MemberVerdict.Measured*'
TEST(MemberVerdict, MeasuredOverRandomKeyedWalls) {
  const char* random = std::getenv("NORVA_MEMBER_VERDICT_RANDOM");
  const char* list = std::getenv("NORVA_MEMBER_VERDICT_WALLS");
  if (!random && !list) GTEST_SKIP() << "NORVA_MEMBER_VERDICT_RANDOM or _WALLS not set";
  test::RecordingSink sink;
  std::vector<std::pair<std::string, std::unique_ptr<CDocument>>> walls;
  if (list) {
    std::ifstream in(list);
    for (std::string path; std::getline(in, path);) {
      if (path.empty()) continue;
      auto doc = std::make_unique<CDocument>();
      doc->FileName = path;
      if (DataFileRead(*doc) && Refusals(*doc).empty()) walls.emplace_back(path, std::move(doc));
    }
  }
  const int want = random ? std::atoi(random) : 0;
  std::mt19937 rng(1901);
  constexpr int kSamples = static_cast<int>(std::size(pipeline::kSampleDesigns));
  int keyed = 0;
  for (int k = 0; keyed < want && k < 50 * want; ++k) {
    const std::string start = pipeline::kSampleDesigns[k % kSamples];
    auto doc = std::make_unique<CDocument>();
    doc->FileName = std::string(NORVA_SOURCE_DIR) + "/examples/" + start + ".nrv";
    if (!DataFileRead(*doc)) continue;
    pipeline::RandomizeDesign(*doc, rng, NORVA_SOURCE_DIR);
    DrawKey(*doc, rng);
    if (!HasKey(*doc) || !Refusals(*doc).empty()) continue;
    ++keyed;
    walls.emplace_back("random " + start + " " + std::to_string(k), std::move(doc));
  }
  int rows = 0, apart = 0, unsaid = 0;
  std::map<std::string, int> byMember, rowsByMember;
  std::array<int, 3> byDisplay{};
  for (auto& [name, doc] : walls) {
    const Rows read = ReadDisplays(*doc);
    for (const auto& [id, three] : read) {
      ++rows;
      const std::string member = id.member.rfind("stem", 0) == 0 ? "stem" : id.member;
      ++rowsByMember[member];
      for (size_t d = 0; d < three.size(); ++d) {
        if (!Unsaid(three[d])) continue;
        ++unsaid;
        std::cout << "UNSAID " << name << " " << id.member << " case " << id.cas + 1 << " "
                  << kDisplayNames[d] << ": " << Told(three) << "\n";
      }
      if (std::getenv("NORVA_MEMBER_VERDICT_ALL"))
        std::cout << "SAID " << name << " " << id.member << " case " << id.cas + 1 << ": "
                  << Told(three) << "\n";
      const std::string why = Disagreement(three);
      if (why.empty()) continue;
      ++apart;
      ++byMember[member];
      // The display that says apart from the two others, where two agree.
      for (size_t d = 0; d < 3; ++d) {
        const std::array<Said, 3> others = {three[(d + 1) % 3], three[(d + 2) % 3], Said{}};
        if (Disagreement(others).empty()) ++byDisplay[d];
      }
      std::cout << "APART " << name << " " << id.member << " case " << id.cas + 1 << ": " << why
                << "| " << Told(three) << "\n";
    }
  }
  std::cout << "WALLS " << walls.size() << " ROWS " << rows << " APART " << apart << " UNSAID "
            << unsaid;
  for (const auto& [m, n] : rowsByMember)
    std::cout << " | " << m << " " << (byMember.count(m) ? byMember.at(m) : 0) << "/" << n;
  for (size_t d = 0; d < 3; ++d)
    std::cout << " | alone " << kDisplayNames[d] << " " << byDisplay[d];
  std::cout << "\n";
}

}  // namespace
}  // namespace norva
