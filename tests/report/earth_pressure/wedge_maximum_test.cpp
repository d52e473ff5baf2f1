// The trial wedge's maximum against hand values: on plain walls (level
// backfill, no surcharge, water or cohesion) the wedge gives Coulomb's
// earth pressure, normal and seismic, on every wall type; and the walls that
// showed the faults, worked out by hand: the mixed sample's lower wall with
// the soil on its top, the leaning wall whose seismic maximum lies below φ,
// and a mixed wall whose backfill would pull its lower wall.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "calc/earth_pressure/doatsu.h"
#include "calc/earth_pressure/ep_common.h"
#include "calc/earth_pressure/kusabi.h"
#include "calc/run/calc_antei.h"
#include "calc/run/member_run.h"
#include "document/ant_res.h"
#include "document/data_state.h"
#include "document/document.h"
#include "document/document_file.h"
#include "document/kusabi_res.h"
#include "document/load_case.h"
#include "document/member_res.h"
#include "document/outline.h"
#include "fuzz/document_pipeline.h"
#include "report/report_test_support.h"
#include "report/variant_walls.h"
#include "text/cp932.h"

namespace norva {
namespace {

constexpr double kD = 0.017453292519943278;  // radians per degree

std::string Design(const std::string& name) {
  return std::string(NORVA_SOURCE_DIR) + "/tests/fixtures/designs/" + name + ".nrv";
}

// Coulomb's coefficient with the seismic angle (Mononobe-Okabe), level
// backfill, angles in radians, α of the back from the vertical (negative
// where the back leans into the fill):
//   Ka = cos²(φ−α−θ) / (cosθ·cos²α·cos(α+δ+θ)·[1 + √(sin(φ+δ)·sin(φ−θ) /
//        (cos(α+δ+θ)·cosα))]²).
double HandKa(double phi, double delta, double alpha, double theta) {
  const double c = std::cos(alpha + delta + theta);
  const double r = std::sqrt(std::sin(phi + delta) * std::sin(phi - theta) / (c * std::cos(alpha)));
  const double ca = std::cos(alpha);
  return std::pow(std::cos(phi - alpha - theta), 2) /
         (std::cos(theta) * ca * ca * c * (1 + r) * (1 + r));
}

// No surcharge, water, cohesion or cut face; level ground at the crest.
void MakePlain(CDocument& d) {
  d.UragomeType = 0;
  d.UraHd = 0;
  d.nWater = 0;
  d.BackType = 0;
  for (int st = 0; st < 2; ++st) d.SetC(st, 0);
  d.nAutoMobile = d.nGunsyu = d.nSnow = d.nTakuchi = 1;  // none considered
}

// The back the earth pressure acts on, as the wall's outline gives it: its
// foot and its top.
struct Back {
  DPoint foot, top;
};

Back PlainBack(const CDocument& d, const KutaiPoints& p) {
  switch (d.Wall()) {
    case WallKind::kBlockMasonry:
      return {{p[3].X + (p[9].X - p[3].X) * (0 - p[3].Y) / (p[9].Y - p[3].Y), 0}, p[9]};
    case WallKind::kGravity:
    case WallKind::kLeaning:
      return {{p[3].X + (p[6].X - p[3].X) * (0 - p[3].Y) / (p[6].Y - p[3].Y), 0}, p[6]};
    default:
      return {p[10], p[9]};  // the upper wall of a mixed wall on its own back
  }
}

// On plain walls of every type, normal and seismic, the wedge's maximum is
// Coulomb's ½γH²Ka within 1e-3: by the program's formula for the block,
// gravity and leaning walls, and by the hand formula above for all of them
// (the mixed wall's upper wall on its own back 10-9; its lower wall carries
// the upper wall's thrust and has no Coulomb counterpart, see the hand rows
// below).
TEST(WedgeMaximum, PlainWallsMeetCoulomb) {
  std::vector<std::string> designs;
  for (const char* sample : variants::kTypeSamples)
    designs.push_back(std::string(NORVA_SOURCE_DIR) + "/examples/" + sample + ".nrv");
  // A leaning wall whose seismic maximum lies below φ.
  designs.push_back(Design("seismic_leaning_below_phi"));
  for (const std::string& design : designs) {
    for (bool seismic : {false, true}) {
      SCOPED_TRACE(design + (seismic ? ", seismic" : ", normal"));
      std::vector<double> pa[2];
      CDocument d;
      for (int method = 0; method < 2; ++method) {
        ASSERT_TRUE(DataFileReadFrom(d, design));
        MakePlain(d);
        variants::SetSeismic(d, seismic);
        d.Doatsu = static_cast<int16_t>(method);
        test::RecordingSink sink;
        CalcAntei(d, CaseScope::kFull, 0);
        for (int32_t i = 0; i < d.nCase(); ++i)
          pa[method].push_back(d.AntRes(0, i)->GoverningThrust().Pa);
      }
      const KutaiOutline p = MakeKutaiOutline(d, 0);
      const Back b = PlainBack(d, p.points);
      const double H = b.top.Y - b.foot.Y;
      const double alpha = -std::atan((b.top.X - b.foot.X) / H);
      for (int32_t i = 0; i < d.nCase(); ++i) {
        SCOPED_TRACE("case " + std::to_string(i + 1));
        const int16_t state = d.pCase(i)->Doat != 0 && d.bQuake != 0 ? 1 : 0;
        const double theta = state ? std::atan(d.Kh(1)) : 0.0;
        const double hand =
            0.5 * d.Gamb * H * H * HandKa(d.Fai * kD, d.delt(state) * kD, alpha, theta);
        EXPECT_NEAR(pa[1][i], hand, 1e-3 * hand) << "wedge";
        if (d.Wall() != WallKind::kMixed) {
          EXPECT_NEAR(pa[0][i], hand, 1e-9 * hand) << "Coulomb";
        }
      }
    }
  }
}

// The mixed sample's lower wall, its wedge from the heel (2, 0) up the lower
// back to P3 (1.3, 1.3), across the lower wall's top to the upper wall's
// back foot P10 (1.04292, 1.35713) and up its back to the crest P9
// (1.78102, 3.5); φ 30°, δ 20°, α2 = atan(0.7/1.3) = 28.30°, the upper
// wall's thrust P1 11.6935 at α1 −19.0059°, γ 19, 10 kN/m² from the crest.
// At ω 57.8° the slip plane leaves the ground at x = 2 + 3.5/tan 57.8° =
// 4.20407; the shoelace of (2, 0) (1.3, 1.3) (1.04292, 1.35713)
// (1.78102, 3.5) (4.20407, 3.5) is 5.61952 m² (the triangle P3 P10 P9 of
// 0.29636 m² included): W = 19 × 5.61952 + 10 × 2.42305 = 131.0014 and
// P = (131.0014 sin 27.8° − 11.6935 cos(57.8 − 30 − 20 + 19.0059)) /
//     cos(57.8 − 30 − 28.3008 − 20) = (61.0973 − 10.4369) / 0.936668 = 54.0858.
// The largest P of all planes, 54.1137 at 58.64° (by a 0.001° scan), is the
// wedge's at the search's 58.6°.
TEST(WedgeMaximum, TheMixedSamplesLowerWedgeCarriesTheSoilOnTheLowerWallsTop) {
  CDocument d;
  variants::Load(d, "mixed");
  test::RecordingSink sink;
  CalcAntei(d, CaseScope::kFull, 0);
  const std::shared_ptr<CAntRes> r = d.AntRes(1, 0);
  ASSERT_TRUE(r && r->Kusabi(0));
  const KutaiOutline wall = MakeKutaiOutline(d, 0);
  const GroundOutline g = BackGroundOutline(d, 0, wall, 1);
  CKusabiRes w;
  w.Copy(*r->Kusabi(0));
  w.TempFile.clear();
  w.fOmega = 57.8 * kD;
  ASSERT_EQ(CalcKusabiPa(d, g.count, g.pts, w), kKusabiOk);
  EXPECT_NEAR(w.fWQ(0), 131.0014, 1e-3);
  EXPECT_NEAR(w.fPa, 54.0858, 1e-3);
  EXPECT_NEAR(r->GoverningThrust().Pa, 54.1137, 1e-3);
  EXPECT_NEAR(r->Kusabi(0)->fOmega / kD, 58.6, 1e-9);
  // The lower wall's sums, from the sample's printed table with the wedge
  // of 51.28 (ΣV 117.43, ΣH 45.80, ΣMr 140.47, ΣMo 44.71) and its earth
  // pressure row (38.29, 34.11 at x 1.677, y 0.601) taken out and the new
  // one put in: P_AV = 54.114 sin 48.30° = 40.40, P_AH = 54.114 cos 48.30° =
  // 36.00; ΣV = 117.43 − 38.29 + 40.40 = 119.54, ΣH = 45.80 − 34.11 + 36.00 =
  // 47.69, ΣMr = 140.47 − 64.19 + 40.40 × 1.677 = 144.03, ΣMo = 44.71 −
  // 20.49 + 36.00 × 0.601 = 45.86; d = (144.03 − 45.86)/119.54 = 0.8212,
  // e = 1.000 − 0.8212 = 0.179; Fs = 0.6 × 119.54 / 47.69 = 1.504, above its
  // 1.50.
  EXPECT_NEAR(r->SgmV, 119.54, 0.015);
  EXPECT_NEAR(r->SgmH, 47.69, 0.01);
  EXPECT_NEAR(r->E, 0.179, 0.001);
  EXPECT_NEAR(r->Fs, 1.504, 0.001);
  EXPECT_GE(r->Fs, 1.50);

  // The stem section 0.75 m up the lower wall: its back starts at
  // (2 − 0.7 × 0.75 / 1.3, 0.75) = (1.59615, 0.75). At ω 54.6° the plane
  // leaves the ground at x = 1.59615 + 2.75 / tan 54.6° = 3.55048; the
  // shoelace of (1.59615, 0.75) (1.3, 1.3) (1.04292, 1.35713) (1.78102, 3.5)
  // (3.55048, 3.5) is 3.18758 m²: W = 19 × 3.18758 + 10 × 1.76946 = 78.2586
  // (72.6246 without the soil on the lower wall's top). The section's
  // largest P is 23.9242 at 55.87° (a 0.001° scan), 23.9241 at the search's
  // 55.8°.
  const std::shared_ptr<CAntRes> u = d.AntRes(0, 0);
  CSecDoatsuRes rec;
  const SecDoatsuResult sec = CalcSecDoatsuMxw(d,
                                               {.wall = wall,
                                                .y = 0.75,
                                                .part = 1,
                                                .alphaURad = u->Kusabi(0)->fAlpha,
                                                .PaU = u->GoverningThrust().Pa},
                                               &rec);
  ASSERT_TRUE(sec.status.ok);
  ASSERT_TRUE(rec.K[0]);
  EXPECT_NEAR(rec.Pa, 23.9241, 2e-4);
  const GroundOutline gs = BackGroundOutline(d, 0.75, wall, 1);
  CKusabiRes ws;
  ws.Copy(*rec.K[0]);
  ws.TempFile.clear();
  ws.fOmega = 54.6 * kD;
  ASSERT_EQ(CalcKusabiPa(d, gs.count, gs.pts, ws), kKusabiOk);
  EXPECT_NEAR(ws.fWQ(0), 78.2586, 1e-3);
}

// The same sample in an earthquake (kH 0.2 of the gravity sample, δ 15°,
// θ = atan 0.2 = 11.3099°) without the traffic load: the upper wall's wedge
// from P10, 14.1200 (its maximum over all planes, at 39.69°); the lower
// wedge P(ω) = (W (sin(ω−φ) + cos(ω−φ) tan θ) − P1 cos(ω−φ−δ−α1)) /
// cos(ω−φ−α2−δ) peaks at 61.9062 at 46.97° (a 0.001° scan from φ − θ =
// 18.69°). The checking engineer's figure for the sliding factor is 0.965.
TEST(WedgeMaximum, TheMixedSampleInAnEarthquake) {
  CDocument d;
  variants::Load(d, "mixed");
  variants::SetSeismic(d, true);
  for (int32_t i = 0; i < d.nCase(); ++i) d.pCase(i)->nAutoMobil = 0;
  test::RecordingSink sink;
  CalcAntei(d, CaseScope::kFull, 0);
  const std::shared_ptr<CAntRes> u = d.AntRes(0, 0), r = d.AntRes(1, 0);
  ASSERT_TRUE(u && r);
  EXPECT_NEAR(u->GoverningThrust().Pa, 14.1200, 2e-3);
  EXPECT_NEAR(r->GoverningThrust().Pa, 61.9062, 2e-3);
  EXPECT_NEAR(r->Fs, 0.965, 0.001);
  // The slip angles offered run from φ − θ.
  EXPECT_NEAR(r->Kusabi(0)->fMinOmg, 30 - std::atan(0.2) / kD, 1e-9);
}

// A leaning wall (H1 1.01, H2 0.28, H3 0.28, B1 0.37, B2 0.58, B3 0.42, B4
// 1.20: its base B = 0.17, its back from (0.17, 0) to (1.37, 1.29): α =
// −atan(1.20/1.29) = −42.930°; φ 38.4°, δ 0, kH 0.29: θ = 16.172°, γ 18.3):
// Coulomb's Ka = 0.150057 by the formula above, P_A = ½ × 18.3 × 1.29² ×
// 0.150057 = 2.28484; the wedge W = 18.3 × ½ × 1.29 × (0.17 + 1.29/tan ω −
// 1.37) gives P = W sin(ω − φ + θ)/(cos θ cos(ω − φ − α − δ)) its largest,
// 2.28484, at 33.71° (a 0.001° scan), below φ: a search that began at φ
// would have missed it. Planes down to φ − θ = 22.228° are searched and
// offered. Its toe slab, B1 0.37, is longer than that base and refused: a
// crest wider by 0.25 (B3 0.67) moves the base to 0.42 and the back to (0.42,
// 0)–(1.62, 1.29), the same face 0.25 further back, which the wedge and
// Coulomb's formula take alike.
TEST(WedgeMaximum, TheSeismicMaximumBelowPhi) {
  CDocument d;
  ASSERT_TRUE(DataFileReadFrom(d, Design("seismic_leaning_below_phi")));
  d.MtwB3 += 0.25;
  for (int screen = 0; screen < 4; ++screen)
    EXPECT_TRUE(InputProblems(d, screen).empty()) << InputProblems(d, screen).front().text;
  test::RecordingSink sink;
  CalcAntei(d, CaseScope::kFull, 0);
  const std::shared_ptr<CAntRes> r = d.AntRes(0, 1);
  ASSERT_TRUE(r && r->Kusabi(0));
  EXPECT_NEAR(r->GoverningThrust().Pa, 2.28484, 2e-4);
  EXPECT_NEAR(r->Kusabi(0)->fOmega / kD, 33.71, 0.15);
  EXPECT_NEAR(r->Kusabi(0)->fMinOmg, 22.228, 1e-3);
  // The normal case keeps φ as its flattest plane.
  EXPECT_NEAR(d.AntRes(0, 0)->Kusabi(0)->fMinOmg, 38.4, 1e-9);
}

// The wall that first showed that maximum (B4 1.37 = B1 + B2 + B3, H3 0.33)
// has no base and folds below it: the file is refused when read, naming (after
// its guideline, the large-block one, which takes no leaning wall) the back
// width and its limit 0.37 + 0.58 + 0.42 = 1.370 m, then its back foot below
// the base, its body without thickness and its toe slab off a base without
// width.
TEST(WedgeMaximum, TheFirstLeaningWallHasNoBaseAndIsRefused) {
  CDocument d;
  ASSERT_TRUE(DataFileReadFrom(d, Design("wedge_seismic_leaning")));
  const std::vector<std::string> problems = ProblemsOfReadDocument(d);
  ASSERT_EQ(problems.size(), 5u);
  EXPECT_NE(problems[0].find("もたれ式擁壁を設計できません。"), std::string::npos) << problems[0];
  EXPECT_NE(problems[1].find("「壁背面幅 Ｂ4」（1.370 m）"), std::string::npos) << problems[1];
  EXPECT_NE(problems[1].find("の 1.370 m 以上で、擁壁の底面に幅がありません。"), std::string::npos)
      << problems[1];
  EXPECT_NE(problems[2].find("壁の背面下端が擁壁の底面より下になります。"), std::string::npos)
      << problems[2];
  EXPECT_NE(problems[3].find("壁に厚さがありません。"), std::string::npos) << problems[3];
  EXPECT_NE(problems[4].find("つま先版は、擁壁の底面に幅がないため底面に収まりません。"),
            std::string::npos)
      << problems[4];
}

// The gravity sample by trial wedges under ground rising 1:2 without end
// (β = atan 0.5 = 26.565°), φ 30°: its normal case searches from φ, above
// β, and has its maximum; its seismic case (kh 0.2, θ = atan 0.2 = 11.310°)
// admits planes down to φ − θ = 18.690°, below β: the planes just steeper
// than the slope leave it ever further out and ask ever more of the wall, so
// no plane gives the largest force. The case is not calculated, the run says
// why, and its wedge section says so in place of an angle and a P_A.
TEST(WedgeMaximum, GroundRisingWithoutEndMoreSteeplyThanPhiMinusThetaHasNoMaximum) {
  CDocument d;
  variants::Load(d, "gravity");
  d.Doatsu = 1;
  d.UragomeType = 1;
  d.UraN = 2;
  variants::SetSeismic(d, true);
  test::RecordingSink sink;
  const std::vector<CaseFailure> failures = CalcAntei(d, CaseScope::kFull, 0);
  const int32_t quake = d.nCase() - 1;
  for (int32_t i = 0; i < d.nCase(); ++i) {
    SCOPED_TRACE("case " + std::to_string(i + 1));
    const std::shared_ptr<CAntRes> r = d.AntRes(0, i);
    ASSERT_TRUE(r && r->Kusabi(0));
    if (i != quake) {
      EXPECT_GT(r->GoverningThrust().Pa, 0);
      EXPECT_EQ(r->Kusabi(0)->endlessRise, -1000);
      continue;
    }
    EXPECT_NEAR(r->Kusabi(0)->endlessRise, 26.565051, 1e-6);
    const auto f = std::find_if(failures.begin(), failures.end(),
                                [&](const CaseFailure& c) { return c.caseIndex == quake; });
    ASSERT_NE(f, failures.end());
    EXPECT_NE(std::find(f->reasons.begin(), f->reasons.end(), kEpReasonEndlessRise),
              f->reasons.end());
  }
  const pipeline::Findings found = pipeline::RunDocument(d, test::ShippedFolder());
  const std::string text = Cp932ToUtf8(found.markup);
  EXPECT_NE(
      text.find("地表面が勾配 26.57° で限りなく続き、すべり角の下限 φ－θ = 18.69° 以上のため、"
                "すべり面が地表面に近づくほど土圧が大きくなり、最大主働土圧は定まらない。"),
      std::string::npos);
  // Said once; nothing of a pressure that was not found follows.
  EXPECT_EQ(text.find("　　P<sub>A</sub> =   ----- (kN/m)"), std::string::npos);
  EXPECT_EQ(text.find("　　<math>Y_P_=----- (m)</math>"), std::string::npos);
}

// The mixed wall whose ground stands 0.91 m up the lower wall's back (c 9.8,
// φ 26.5°, γ 19.1): the tension crack 2c/γ·tan(45° + φ/2) = 2 × 9.8 / 19.1 ×
// tan 58.25° = 1.0262 × 1.6165 = 1.659 m is deeper than the face, so the
// soil stands by itself and no plane asks the wall for a push: the wedge's
// largest force is negative, the earth pressure is 0, in the stability sums
// and at the stem section alike, and the report says why.
TEST(WedgeMaximum, ABackfillThatWouldPullTheWallPutsNoPressureOnIt) {
  CDocument d;
  ASSERT_TRUE(DataFileReadFrom(d, Design("mixed_cohesive_suction")));
  test::RecordingSink sink;
  const pipeline::Findings f = pipeline::RunDocument(d, test::ShippedFolder());
  const std::shared_ptr<CAntRes> r = d.AntRes(1, 0);
  ASSERT_TRUE(r && r->Kusabi(0));
  const CKusabiRes& k = *r->Kusabi(0);
  EXPECT_NEAR(k.fZc, 2 * 9.8 / 19.1 * std::tan((45 + 26.5 / 2) * kD), 1e-9);
  EXPECT_NEAR(k.fZc, 1.659, 1e-3);
  EXPECT_LT(k.fPa, 0);
  EXPECT_EQ(r->GoverningThrust().Pa, 0);
  EXPECT_EQ(r->GoverningThrust().Pah, 0);
  EXPECT_EQ(r->GoverningThrust().Pav, 0);
  for (int s = 0; s < d.nWallSecCnt(1); ++s) {
    const std::shared_ptr<CWallRes> w = d.pWallRes(1, 0, s);
    if (w) {
      EXPECT_EQ(w->Doatsu.Pa, 0) << "section " << s;
    }
  }
  const std::string text = Cp932ToUtf8(f.markup);
  char pull[32];
  std::snprintf(pull, sizeof pull, "%.2f", k.fPa);
  EXPECT_NE(text.find(std::string("試行くさびの土圧 ") + pull +
                      " (kN/m) が正とならないため、P<sub>A</sub> = 0 とする。"),
            std::string::npos);
  EXPECT_NE(text.find("　　P<sub>A</sub> =    0.00 (kN/m)"), std::string::npos);
  EXPECT_EQ(text.find("P<sub>A</sub> =   -"), std::string::npos);
  EXPECT_TRUE(f.problems.empty()) << f.problems.front();
}

// The cut-slope sample with c = c' = 40 kN/m² (φ 30°, γ 19): its tension
// crack 2c/γ·tan(45° + φ/2) = 2 × 40 / 19 × tan 60° = 7.293 m is deeper
// than its 3 m back, so neither the backfill wedge nor the cut-face wedge
// asks the wall for a push: both forces are negative, the earth pressure of
// every case and stem section is 0, and the report takes the larger of the
// two as it is and says why it adopts 0.
TEST(WedgeMaximum, ACohesiveBackfillBehindACutFacePutsNoPressureOnTheWall) {
  CDocument d;
  variants::Load(d, "gravity_cut_shear_key");
  d.SecDoatsu = 1;
  for (int st = 0; st < 2; ++st) d.SetC(st, 40);
  d.Cd = 40;
  test::RecordingSink sink;
  const pipeline::Findings f = pipeline::RunDocument(d, test::ShippedFolder());
  const std::string text = Cp932ToUtf8(f.markup);
  for (int32_t i = 0; i < d.nCase(); ++i) {
    SCOPED_TRACE("case " + std::to_string(i + 1));
    const std::shared_ptr<CAntRes> r = d.AntRes(0, i);
    ASSERT_TRUE(r && r->Kusabi(0) && r->Kusabi(1));
    EXPECT_NEAR(r->Kusabi(1)->fZc, 80.0 / 19 * std::tan(60 * kD), 1e-9);
    EXPECT_LT(r->Kusabi(0)->fPa, 0);
    EXPECT_LT(r->Kusabi(1)->fPa, 0);
    EXPECT_EQ(r->GoverningThrust().Pa, 0);
    char most[32];
    std::snprintf(most, sizeof most, "%.2f", std::max(r->Kusabi(0)->fPa, r->Kusabi(1)->fPa));
    EXPECT_NE(text.find(std::string("試行くさびの土圧 ") + most +
                        " (kN/m) が正とならないため、P<sub>A</sub> = 0 とする。"),
              std::string::npos);
    for (int s = 0; s < d.nWallSecCnt(0); ++s) {
      const std::shared_ptr<CWallRes> w = d.pWallRes(0, i, s);
      if (w) {
        EXPECT_EQ(w->Doatsu.Pa, 0) << "section " << s;
      }
    }
  }
  EXPECT_NE(text.find("が正とならないため、P<sub>A1</sub> = 0 とする。"), std::string::npos);
  EXPECT_TRUE(f.problems.empty()) << f.problems.front();
}

}  // namespace
}  // namespace norva
