// Where a rule, not a formula, gives a printed value, the report prints the
// rule: the large-block blend beyond d1 takes P_A1 alone (without a d1,
// P_A0), a sum below the table's digits is one force's own point, and a
// leaning wall's reacting length at its widest back runs to the foot of its
// face, never past it; a formula whose divisor prints 0 gives way to the
// value taken, or its operands print with the digits that give it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "document/document.h"
#include "document/section_values.h"
#include "report/wall_report_rows.h"
#include "screens/rules/section/kutai_rules.h"

namespace norva {
namespace {

using test::WallRow;

TEST(PrintedRules, TheRuleThatGivesTheValueIsPrinted) {
  const std::vector<WallRow> rows = {
      // A large-block wall against a cut face whose foot lies d = ｄ 0.200 +
      // 0.516 (the footing in front of the heel) = 0.716 behind the
      // pressure face, beyond d1 0.378: the rule takes the embankment
      // wedge's largest P_A1 alone (11.232 at ω 47.2°); the blend's formula
      // with these numbers would give sqrt(1 - (0.338 / 0.378)^2) x (11.23 -
      // P_A0) + P_A0, not 11.23.
      {"the natural ground beyond d1",
       "tests/fixtures/designs/large_block_cut_d_beyond_d1",
       nullptr,
       {"　　d = 0.716 (m) ≧ d<sub>1</sub> = 0.378 (m) のため、地山の影響を無視でき、"
        "P<sub>A</sub> = P<sub>A1</sub> とする。",
        "　　P<sub>A</sub> = 11.23 (kN/m)"},
       {"　  <math>=11.23 (kN/m)</math>"}},
      // A large-block wall whose embankment wedge ends inside the cut-face
      // line through the heel: d1 = 0 leaves the blend nothing to scale by,
      // both wedges stand, and the calculation takes the larger: the
      // embankment wedge's P_A1 26.63 over the wedge at the heel, P_A0 =
      // 113.73 x sin(45 - 35) / cos(45 - 35 - 26.93 - 23.33) = 19.749 /
      // 0.76303 = 25.88.
      {"no d1 to blend by",
       "tests/fixtures/designs/slow_plane_water_search_key_springs",
       nullptr,
       {"　　d<sub>1</sub> = 0.000 (m) のため、P<sub>A0</sub> と P<sub>A1</sub> の大きい方をとり、"
        "P<sub>A</sub> = P<sub>A1</sub> とする。",
        "　　P<sub>A</sub> = max(P<sub>A0</sub>, P<sub>A1</sub>) = max(25.88, 26.63) = 26.63 "
        "(kN/m)"},
       {"P<sub>A</sub> = P<sub>A0</sub> とする。", "　  <math>=25.88 (kN/m)</math>"}},
      // A mixed wall whose upper wall's only horizontal force in its normal
      // case is the front water 1.470 - 1.457 = 0.013 m deep above its base
      // front: ΣH = 9.80 x 0.013^2 / 2 = 0.0008 kN/m, printed 0.00. Its
      // point is the water's, y = 1.457 + 0.013 / 3 = 1.461. The seismic
      // case's y prints with the table's arms, four decimals there: 12.70 /
      // 5.34 = 2.3783 is off 2.3761, so are 12.697 / 5.344 = 2.37594 (two
      // units); 12.697 / 5.3436 = 2.37612 gives it.
      {"a horizontal sum below the table's digits",
       "tests/fixtures/designs/upper_wall_arm_zero_over_zero_w00383",
       nullptr,
       {"　y = 1.461 (m)　水平力は前面水圧だけで、その作用位置をとる (ΣH が表の桁で 0.00 "
        "となり、ΣH･y／ΣH を表の値では示せないため)。",
        "　y = ΣH･y／ΣH =  12.697／  5.3436 = 2.3761 (m)"},
       {"ΣH･y／ΣH =   0.00／  0.00"}},
      // The leaning wall refused with its back B4 3.600 over H1 + H3 = 3.800,
      // set to the 3.040 offered: n = 0.8, k_l = 1, l = 4.000 / cos θ = 4
      // sqrt(1.64) = 5.1225 = l2, l1 = 0. Its base B1 1.000 widened to 1.750
      // (B = 2.410): the back face takes a share only of a resultant on the
      // base, as its second case's is (d = 2.359).
      {"a leaning wall's back at the widest its reaction takes",
       "tests/fixtures/inputs/leaning_kl_above_one",
       [](CDocument& d) {
         d.MtwB4 = 3.040;
         d.MtwB1 = 1.750;
         DeriveSectionValues(d);
       },
       {"k<sub>l</sub>=n+0.2=0.800+0.2= 1.000", "l<sub>2</sub>=k<sub>l</sub>･l=5.122 (m)",
        "l<sub>1</sub>=l-l<sub>2</sub>=0.000 (m)"},
       {"l<sub>1</sub>=l-l<sub>2</sub>=-", "計算できません"}},
      // A stem section under water to its top (H1 = hw = 1.000, no
      // surcharge): P1 = P2 = 0, so (2P1 + P2) / (P1 + P2) has no value and
      // M_P1 is the 0 the calculation takes, said with why.
      {"a stem section under water to its top",
       "tests/fixtures/inputs/flood_both_sides",
       nullptr,
       {"　<math>M_P1_= 0.00 (kN･m/m)</math>　(P<sub>1</sub>＋P<sub>2</sub> が表の桁で 0.00 "
        "のため)"},
       {"<box>2× 0.00+ 0.00<over> 0.00+ 0.00</box>"}},
      // A mixed wall whose normal resultant lies 0.0000329 m inside the toe: B' = 3.57 - 2 x
      // 1.7849671127241 = 0.0000657745518, printed where the table's 0.000
      // would divide by 0 with the five decimals a length prints at most,
      // 0.00007, e with them (3.57 as entered; 3.570 - 2 x 1.78497 = 0.00006,
      // one unit off): κ = 1 + 0.3 x 0.530 / 0.00007 = 2272.4 and ΣV/B' =
      // 599.79 / 0.00007 = 8.57e6 miss 2418.3483 and 9118927.56, and say why;
      // the key's front takes all of it, b1 = B', so v1 = ΣV = 599.79, which
      // 599.79 x 0.00007 / 0.00006 = 699.8 misses: said too.
      {"an effective width that prints 0.000",
       "tests/fixtures/inputs/bearing_width_sliver",
       nullptr,
       {"　　偏心量　　　e<sub> </sub>  =  1.78497 (m)",
        "　　　　<math>B'=B-2|e|=3.570-2×1.78497=0.00007 (m)</math>",
        "　　　　<math>κ=1+0.3<box>D_f_'<over>B'</box>=1+0.3×<box>0.530<over>0.00007</box>"
        "=2418.3483</math>　(表の値に桁を加えても示せないため、計算値を示す)",
        "ΣV/B'=599.79/0.00007=9118927.56 "
        "&sp;(kN/m^2^)　　→　OUT</math>　(ΣV/B' は表の値に桁を加えても示せない"
        "ため、計算値を示す)",
        "<math>v_1_=ΣV･<box>b_1_<over>B'</box>=599.79×<box>0.00007<over>3.570-2×1.78497"
        "</box>=599.79 (kN/m)</math>　(表の値に桁を加えても示せないため、計算値を示す)"},
       {"<over>0.000</box>", "<box>0.000<over>3.570-2×1.785</box>"}},
      // A base entered as 3.29 under a resultant 0.0000036 m inside the toe:
      // B' = 3.29 - 2 x 1.6449964 = 0.0000073 prints 0.00001 with the five
      // decimals a length prints at most, and |e| at five is 1.64500, which
      // prints 1.645 (its added zeros left off); 3.290 - 2 x 1.645 = 0 cannot
      // give 0.00001, and the line says why. B, which its mask prints
      // exactly, keeps its three and adds no zeros, on its own line as in
      // B' = B - 2|e|.
      {"an entered width beside a sliver",
       "tests/fixtures/inputs/bearing_width_sliver_entered_two_decimals",
       nullptr,
       {"　　基礎幅　　　B<sub> </sub>  =  3.290 (m)",
        "　　偏心量　　　e<sub> </sub>  =  1.645 (m)",
        "<math>B'=B-2|e|=3.290-2×1.645=0.00001 (m)</math>　(表の値に桁を加えても示せないため、"
        "計算値を示す)"},
       {"3.290000"}},
      // The width that bears where the base lifts, x = 3(B/2 - e): e takes
      // one decimal finer than x where x's own do not give it, within the
      // cap, and B as entered adds no zeros. 3 x (0.775 - 0.77478) =
      // 0.00066, one unit of 0.00067 (0.774775 and 0.000675 were a length
      // with three added); 3 x (0.460 - 0.3705) = 0.2685, one unit of 0.2686
      // (B printed 0.9200 before).
      {"a width that bears over a sliver of the base",
       "tests/fixtures/designs/leaning_road_conditions_say_eccentricity_w00017",
       nullptr,
       {"x=3(B/2-e)=3×(1.550/2-0.77478)=0.00067 (m)"},
       {"0.774775", "0.000675"}},
      {"an entered base in the width that bears",
       "tests/fixtures/designs/keyed_leaning_canal_heel_lifts_w00007",
       nullptr,
       {"x=3(B/2-e)=3×(0.920/2-0.3705)=0.2686 (m)"},
       {"0.9200"}},
  };
  for (const WallRow& row : rows) {
    SCOPED_TRACE(row.name);
    pipeline::Findings found;
    test::CheckWallRow(row, found);
  }
}

}  // namespace
}  // namespace norva
