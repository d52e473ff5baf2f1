// The report reproduces itself: every printed "expression = number" of plain
// arithmetic gives its printed result within the rounding of what is printed
// and from its printed operands themselves, and every force table its rows'
// moments and sums (printed_audit.h). Run over the samples, a table of
// variants, fixtures and random walls (drawn as the sweeps draw them, then
// given what those draws never give: toe slabs, loads on a mixed wall's
// upper wall, keyed bases lifted to their edge; the second slip plane from
// fixtures whose back is flatter than it). The failures are listed by
// chapter and wall. By hand: NORVA_AUDIT_RANDOM sets the number of random
// walls and NORVA_AUDIT_SEED their seed, NORVA_AUDIT_WALLS adds folders of
// walls (":" between them), NORVA_AUDIT_FAILURES names a file for the list
// and NORVA_AUDIT_KEEP a folder for each failing wall's file;
// NORVA_AUDIT_SAID_LIST names a file the standard set's said lines are
// written to as standard_said_lines.h lists them (the list regenerated, see
// that file).
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <map>
#include <memory>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "calc/nini_load.h"
#include "document/angles.h"
#include "document/ant_res.h"
#include "document/coded_fields.h"
#include "document/data_state.h"
#include "document/document.h"
#include "document/document_file.h"
#include "document/load_case.h"
#include "document/nulls.h"
#include "document/outline.h"
#include "fuzz/document_pipeline.h"
#include "report/printed_audit.h"
#include "report/printed_digits.h"
#include "report/report_test_support.h"
#include "report/standard_said_lines.h"
#include "report/variant_walls.h"
#include "temp_folder.h"
#include "text/cp932.h"

namespace norva {
namespace {

using namespace printed_audit;
using printed_digits::AuditDigits;
using printed_digits::DigitAudit;
using variants::kGuidelines;
using variants::kTypeSamples;
using variants::Load;
using variants::LoadTheUpperWall;
using variants::SetCut;
using variants::SetGuideline;
using variants::SetSeismic;
using variants::SetWater;

// ---- the walls -------------------------------------------------------------------------

// Kinds of wall whose lines the samples seldom print, each counted by a text
// only its report prints.
struct Reached {
  const char* what;
  const char* printed;  // a text only such a report prints
};
const Reached kReached[] = {
    {"toe slab", "つま先版付け根位置"},
    {"keyed base that lifts", "H_k_=V_1_"},
    {"loads on a mixed wall's upper wall", "H･y<sub>n</sub>"},
    {"second slip plane", "かかとを通る第二すべり面"},
};

// One report of the audit: its wall, its markup (UTF-8) and, where
// NORVA_AUDIT_KEEP names a folder for failing walls, the wall's file.
struct Generated {
  std::string wall;
  std::string text;
  std::string file;
};

// Every report the audit reads, generated once a run for all its tests (the
// arithmetic and the digits of each are read from the same markup).
struct Reports {
  std::vector<Generated> reports;
  std::size_t standard = 0;  // the first ones, of the standard set
  int incomplete = 0;
  std::vector<std::string> unread;  // walls whose file could not be read
  std::map<std::string, int> reached;
};

std::string FileBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Only a document whose input screens are all complete is calculated by the
// program; any other is left out of the audit.
void Run(CDocument& doc, const std::string& wall, Reports& out) {
  if (!(CheckKihon(doc) && CheckKutai(doc) && CheckAntei(doc) && CheckKajyu(doc))) {
    ++out.incomplete;
    return;
  }
  pipeline::PlainTexts(doc);
  const pipeline::Findings f = pipeline::RunDocument(doc, test::ShippedFolder());
  Generated g{wall, Cp932ToUtf8(f.markup), {}};
  for (const Reached& r : kReached)
    if (g.text.find(r.printed) != std::string::npos) ++out.reached[r.what];
  if (std::getenv("NORVA_AUDIT_KEEP")) {
    const test::TempFolder folder("audit_wall");
    DataFileWrite(doc, folder / "wall.nrv");
    g.file = FileBytes(folder / "wall.nrv");
  }
  out.reports.push_back(std::move(g));
}

// NORVA_AUDIT_KEEP names a folder that keeps each failing wall's file.
void KeepFailing(const Generated& g) {
  const char* keep = std::getenv("NORVA_AUDIT_KEEP");
  if (!keep) return;
  std::string name = g.wall;
  for (char& c : name)
    if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
  std::ofstream(std::string(keep) + "/" + name + ".nrv", std::ios::binary) << g.file;
}

// The designs random walls start from: the samples, and fixtures that hold
// what no sample does (a gravity wall, a Coulomb wall and a mixed wall whose
// back is flatter than the second slip plane, keyed bases of gravity and
// mixed walls, a leaning road wall).
struct Start {
  const char* name;
  bool fixture;
};
const Start kStarts[] = {{"block_masonry", false},
                         {"gravity", false},
                         {"gravity_canal_water_level", false},
                         {"gravity_cut_shear_key", false},
                         {"large_block", false},
                         {"leaning", false},
                         {"mixed", false},
                         {"gravity_fails_seismic_sliding", false},
                         {"second_plane_gravity_face_b3147", true},
                         {"second_plane_coulomb_rise", true},
                         {"second_plane_mixed_lower_face_h3_1000", true},
                         {"keyed_heel_lifts_x060", true},
                         {"second_plane_mixed_keyed_face_overturns", true},
                         {"slow_keyed_ordinary_reaction", true},
                         {"slow_plane_keyed_two_frictions", true},
                         {"leaning_road_seismic", true}};

bool ReadStart(CDocument& d, const Start& s) {
  d.FileName = std::string(NORVA_SOURCE_DIR) +
               (s.fixture ? "/tests/fixtures/designs/" : "/examples/") + s.name + ".nrv";
  return DataFileRead(d);
}

// A horizontal load on the crest of a keyed wall that moves the first
// case's resultant to a point drawn from rng, so that the reaction bears on
// a width x = 3d: about B (the base starts to lift), or down to a sliver of
// it (nearly all of it lifts). The load's size comes from the case as
// calculated without it (d' = d − P·h／ΣV); the other cases move with it.
void LiftTheKeyedBase(CDocument& d, std::mt19937& rng) {
  auto uniform = [&rng](double lo, double hi) {
    return std::uniform_real_distribution<double>(lo, hi)(rng);
  };
  if (!pipeline::Calculate(d).empty()) return;
  const std::shared_ptr<CAntRes> r = d.AntRes(GroundPart(d.Wall()), 0);
  const KutaiOutline o = MakeKutaiOutline(d, 0);
  const double crest = std::max(o.At(OutlineRole::kCrestFront).Y, o.At(OutlineRole::kCrestBack).Y);
  const double h = crest - o.At(OutlineRole::kToe).Y;
  if (!r || !(r->SgmV > 0) || !(r->Breadth > 0) || !(h > 0)) return;
  const double width = r->Breadth * (uniform(0, 1) < 0.4 ? uniform(0.85, 1.15)
                                                         : std::exp(uniform(std::log(1e-3), 0)));
  const double P = std::round((r->D - width / 3) * r->SgmV / h * 100) / 100;
  if (P == 0) return;
  const int16_t n = test::AddNiniLoad(d, "荷重", 1, 3, 0, 0, crest, 0, P, 0);
  for (int32_t c = 0; c < d.nCase(); ++c) {
    if (d.pCase(c)->nNiniCount() <= n) d.pCase(c)->SetnNiniCount(static_cast<int16_t>(n + 1));
    d.pCase(c)->SetnNini(n, 1);
  }
}

// What the sweeps' draws never give a wall, drawn from rng now and then:
// a toe slab under a gravity wall on an embankment without one; loads of any size on a mixed
// wall's upper wall, the horizontal ones either way (so that what the
// section takes of them can be nearly nothing); a keyed base lifted up to
// its edge; a Coulomb wall's backfill sloped at nearly φ. Says what it
// gave.
std::string DrawWhatSweepsDoNot(CDocument& d, std::mt19937& rng) {
  auto uniform = [&rng](double lo, double hi) {
    return std::uniform_real_distribution<double>(lo, hi)(rng);
  };
  auto mm = [](double v) { return std::round(v * 1000) / 1000; };
  std::string gave;
  // The large-block manual takes block walls alone: a wall the draw put
  // under it is designed under another guideline.
  if (d.Sisin == 3 && d.Wall() != WallKind::kBlockMasonry) {
    static constexpr int kOthers[] = {0, 2, 4, 5};
    d.Sisin = kOthers[std::uniform_int_distribution<int>(0, 3)(rng)];
  }
  if (d.Wall() == WallKind::kGravity && d.bFotCalc() == 0 && d.BackType != 1 &&
      uniform(0, 1) < 0.5) {
    d.GrwB4 = mm(uniform(0.1, 0.4) * d.WallH);
    d.GrwH1 = mm(uniform(0.08, 0.25) * d.WallH);
    d.GrwB = mm(d.GrwB + d.GrwB4);
    gave += ", toe slab";
  }
  if (d.Wall() == WallKind::kMixed && uniform(0, 1) < 0.5) {
    const int16_t first = d.nNiniCount();
    LoadTheUpperWall(d);
    for (int16_t n = first; n < d.nNiniCount(); ++n) {
      CNini& load = *d.pNini(n);
      const bool horizontal = load.nType % 2 == 1;
      const double factor = uniform(0.02, 3) * (horizontal && uniform(0, 1) < 0.5 ? -1 : 1);
      load.P1 = std::round(load.P1 * factor * 100) / 100;
      load.P2 = std::round(load.P2 * factor * 100) / 100;
    }
    gave += ", loads on the upper wall";
  }
  if (d.Tokki != 0 && uniform(0, 1) < 0.7) {
    LiftTheKeyedBase(d, rng);
    gave += ", a keyed base lifted";
  }
  if (d.Doatsu == 0 && uniform(0, 1) < 0.2) {
    // A backfill slope i just under φ (or φ − θ in an earthquake), whose
    // sin(φ − i − θ) in Coulomb's root is nearly 0.
    const double theta =
        IsNullValue(d.Kh(0)) || uniform(0, 1) < 0.5 ? 0 : std::atan(d.Kh(0)) * kCalcRadToDeg;
    const double i = d.Fai - theta - uniform(0.005, 0.5);
    d.SetBackfill(BackfillSurface::kSlope);
    d.UraN = mm(1 / std::tan(i * kCalcDegToRad));
    gave += ", a slope near φ";
  }
  return gave;
}

// NORVA_AUDIT_RANDOM draws that many random walls in place of 200 (a run by
// hand over thousands), NORVA_AUDIT_SEED from another seed than 59: each
// start in turn, drawn as the sweeps draw their
// random walls (RandomizeDesign), then given what those draws never give.
void RandomWalls(Reports& out) {
  const char* more = std::getenv("NORVA_AUDIT_RANDOM");
  const int random = more ? std::atoi(more) : 200;
  const char* seed = std::getenv("NORVA_AUDIT_SEED");
  const unsigned first = seed ? static_cast<unsigned>(std::atoi(seed)) : 59;
  std::mt19937 rng(first), own(first + 24);
  constexpr int kCount = static_cast<int>(std::size(kStarts));
  for (int k = 0; k < random; ++k) {
    const Start& start = kStarts[k % kCount];
    CDocument d;
    if (!ReadStart(d, start)) {
      out.unread.push_back(start.name);
      continue;
    }
    pipeline::RandomizeDesign(d, rng, NORVA_SOURCE_DIR);
    const std::string gave = DrawWhatSweepsDoNot(d, own);
    Run(d, std::string("random ") + start.name + " wall " + std::to_string(k) + gave, out);
  }
}

// Walls whose sections print what the samples do not: a Coulomb embankment
// steeper than φ − θ (face and plane), a block wall's cut face from the
// heel, a leaning wall on its back-face springs, a plane least at its end,
// springs under a wall that overturns, a cut back under Coulomb's formula,
// a cut-face wedge largest at the end of its range, a large-block wedge
// whose natural ground lies beyond d1, a mixed wall whose upper wall's
// horizontal forces sum to less than the table's two decimals, a second
// slip plane's mechanisms pushed along the base by less than them (the
// plane, and the face of a back 70° from the vertical), a leaning wall on
// its springs whose face reaction Q_t rounds by more than 1 % of q_t, an
// upper wall whose line-of-thrust moments nearly cancel in their sum, an
// overturning factor over a ΣMo of 0.35. Then walls on which a formula
// needs its operands' added decimals where no other wall here does: the
// springs' Q_v and F_b, the allowable bearing's q_a and the large-block
// q_d (a soft clay, c 1.25, φ 0), a Coulomb moment under a slope near φ,
// the second plane's ΣV, ΣH under its Fs and its q_w, a leaning wall's reaction
// width, a section's force and its point, a stem's shear, a resultant
// over a small ΣV, an upper wall's shifted moment, the line of thrust's X_h,
// an inclined base's H (a small difference of two products), the second
// plane's Y'_P and the velocity field's ε (a small difference of ω and ρ);
// a stem's P_A1 of a small K_A back-calculated from the stability's thrust. Last, a stem and
// an upper wall whose lower stress alone cannot be given, so its words go
// under the pair.
const char* const kFixtures[] = {"coulomb_embankment_steeper_than_phi_theta",
                                 "second_plane_coulomb_rise",
                                 "block_cut_face_footing",
                                 "leaning_springs_sliding_sum",
                                 "plane_least_at_end_unsaid",
                                 "springs_overturning_cannot",
                                 "coulomb_cut_face_block_d030",
                                 "cut_face_wedge_largest_at_phi",
                                 "large_block_cut_d_beyond_d1",
                                 "upper_wall_arm_zero_over_zero_w00383",
                                 "second_plane_push_below_print",
                                 "second_plane_gravity_face_b3147",
                                 "leaning_face_reaction_small_qt",
                                 "upper_wall_thrust_moments_cancel",
                                 "overturning_factor_small_mo",
                                 "springs_contact_load_w00900",
                                 "springs_entered_bearing_w01556",
                                 "allowable_bearing_factors_w01678",
                                 "large_block_bearing_from_ground_soft_clay",
                                 "coulomb_moment_slope_near_phi_w01737",
                                 "second_plane_sliding_forces_w00072",
                                 "second_plane_water_qw_w01209",
                                 "leaning_reaction_width_w00751",
                                 "section_force_point_w01532",
                                 "leaning_shear_force_digits_w01221",
                                 "mixed_keyed_resultant_digits_w02252",
                                 "upper_wall_shifted_moment_w00982",
                                 "thrust_line_point_w00540",
                                 "inclined_base_forces_digits_w02358",
                                 "second_plane_point_digits_w01136",
                                 "velocity_field_epsilon_digits_w00784",
                                 "wall_pa1_small_ka_operands_w02398",
                                 "sliding_small_sum_h_farm_block_w02466",
                                 "keyed_road_sliding_small_sum_h_w02716",
                                 "thrust_line_other_loads_note_w01094",
                                 "resultant_over_thin_sigma_v_w02753",
                                 "mixed_interface_choice_backfill_taken_unsaid_w00001",
                                 "bearing_verdict_off_paper_keyed_w00043",
                                 "effective_width_zero_denominator_w00362"};

// Walls whose reports printed a line off and unsaid, or words untrue or
// beside no number of their own, until their words were put right: a toe slab's q_0 line of a root
// length at its mask (three walls), a cut back's P_A' taken as 0 from two negative thrusts, and a
// front-soil sliver said to have an area of 0, a force table's moment its column padded to a
// decimal its printed force and arm are more than a unit off (238.110 of 172.2905 × 1.38202), and
// a lifted keyed base whose |e| took a decimal past the most a length prints. Then, as the
// fixtures above, the road earthworks' θ = tan⁻¹(ΣH/ΣV) of a small ΣH and a large-block wall's
// face reaction point.
const char* const kAuditInputs[] = {"toe_root_reaction_narrow_width",
                                    "q0_toe_root_line_off_unsaid_w02223_audit",
                                    "toe_root_reaction_narrow_width_leaning_canal",
                                    "mixed_cut_carry_both_wedges_pull",
                                    "front_soil_sliver_area_prints_zero",
                                    "force_table_padded_moment_off_unsaid_w00385_audit",
                                    "keyed_lifted_eccentricity_beyond_the_cap_w00077_audit",
                                    "road_bearing_factors_beyond_curves",
                                    "large_block_seismic_springs_lift_off"};

bool ReadFixture(CDocument& d, const std::string& folder, const std::string& name) {
  d.FileName = std::string(NORVA_SOURCE_DIR) + "/tests/fixtures/" + folder + "/" + name + ".nrv";
  return DataFileRead(d);
}

// The standard set: the samples, the table of variants, the mixed wall with
// loads on its upper wall and the fixtures.
void RunStandardSet(Reports& out) {
  for (const std::string name :
       {"block_masonry", "gravity", "gravity_canal_water_level", "gravity_cut_shear_key",
        "gravity_fails_seismic_sliding", "large_block", "leaning", "mixed"}) {
    CDocument d;
    Load(d, name);
    Run(d, name, out);
  }
  for (int type = 0; type < 4; ++type) {
    for (int guideline : kGuidelines) {
      for (int method = 0; method < 2; ++method) {
        for (int back = 0; back < 2; ++back) {
          for (int extra = 0; extra < 4; ++extra) {
            CDocument d;
            Load(d, kTypeSamples[type]);
            SetGuideline(d, guideline);
            d.Doatsu = method;
            if (back)
              SetCut(d);
            else
              d.BackType = 0;
            if (extra & 1) SetWater(d);
            SetSeismic(d, (extra & 2) != 0);
            const std::string wall = std::string(kTypeSamples[type]) + " guideline " +
                                     std::to_string(guideline) + (method ? " wedge" : " Coulomb") +
                                     (back ? " cut" : " embankment") + (extra & 1 ? " water" : "") +
                                     (extra & 2 ? " seismic" : "");
            Run(d, wall, out);
          }
        }
      }
    }
  }
  // The mixed wall with loads on its upper wall, which its lower wall and
  // the lower wall's stem take each at its own point.
  for (int method = 0; method < 2; ++method) {
    for (int seismic = 0; seismic < 2; ++seismic) {
      CDocument d;
      Load(d, "mixed");
      d.Doatsu = method;
      SetSeismic(d, seismic != 0);
      LoadTheUpperWall(d);
      Run(d,
          std::string("mixed, loads on the upper wall") + (method ? " wedge" : " Coulomb") +
              (seismic ? " seismic" : ""),
          out);
    }
  }
  for (const auto& [folder, names] :
       {std::pair{"designs", std::vector<const char*>(std::begin(kFixtures), std::end(kFixtures))},
        std::pair{"inputs",
                  std::vector<const char*>(std::begin(kAuditInputs), std::end(kAuditInputs))}}) {
    for (const char* name : names) {
      CDocument d;
      if (!ReadFixture(d, folder, name)) {
        out.unread.push_back(name);
        continue;
      }
      Run(d, name, out);
    }
  }
}

// The reports of the standard set, the random walls and any folders named by
// hand.
Reports GenerateEverything() {
  Reports out;
  RunStandardSet(out);
  out.standard = out.reports.size();
  RandomWalls(out);
  // NORVA_AUDIT_WALLS names folders (":" between them) whose walls are
  // audited too (the repro walls of a run by hand).
  if (const char* folders = std::getenv("NORVA_AUDIT_WALLS")) {
    std::istringstream in(folders);
    for (std::string folder; std::getline(in, folder, ':');) {
      std::vector<std::filesystem::path> files;
      for (const auto& e : std::filesystem::directory_iterator(folder))
        if (e.path().extension() == ".nrv") files.push_back(e.path());
      std::sort(files.begin(), files.end());
      for (const std::filesystem::path& file : files) {
        CDocument d;
        d.FileName = file.string();
        if (DataFileRead(d))
          Run(d, file.filename().string(), out);
        else
          out.unread.push_back(file.string());
      }
    }
  }
  return out;
}

const Reports& ReportsOnce() {
  static const Reports reports = GenerateEverything();
  return reports;
}

// The arithmetic of every report. standardSaid: the lines of the standard
// set that say why their printed operands cannot give their result.
Audit ArithmeticOfEverything(std::vector<std::string>& standardSaid) {
  const Reports& r = ReportsOnce();
  Audit audit;
  audit.walls = static_cast<int>(r.reports.size());
  audit.incomplete = r.incomplete;
  audit.reached = r.reached;
  for (const std::string& wall : r.unread) audit.failures.push_back(wall + ": not read");
  for (std::size_t i = 0; i < r.reports.size(); ++i) {
    if (i == r.standard) standardSaid = audit.saidLines;
    const std::size_t before = audit.failures.size();
    AuditText(r.reports[i].text, r.reports[i].wall, audit);
    if (audit.failures.size() > before) KeepFailing(r.reports[i]);
  }
  if (r.standard == r.reports.size()) standardSaid = audit.saidLines;
  return audit;
}

// A said line as the list of the standard set names it: its wall, headings
// and text, each run of blanks one blank.
std::string SaidKey(const std::string& line) {
  std::string out;
  for (std::size_t i = 0; i < line.size();) {
    const bool wide = line.compare(i, 3, "\xE3\x80\x80") == 0;
    if (line[i] == ' ' || wide) {
      if (!out.empty() && out.back() != ' ') out += ' ';
      i += wide ? 3 : 1;
      continue;
    }
    out += line[i++];
  }
  while (!out.empty() && out.back() == ' ') out.pop_back();
  return out;
}

// The said lines of the standard set against its list: each line listed and
// not said, and each said and not listed, by name.
std::string SaidLinesMoved(const std::vector<std::string>& said) {
  std::multiset<std::string> now,
      listed(std::begin(kStandardSaidLines), std::end(kStandardSaidLines));
  for (const std::string& l : said) now.insert(SaidKey(l));
  std::ostringstream moved;
  for (const std::string& l : std::set<std::string>(now.begin(), now.end()))
    if (now.count(l) > listed.count(l)) moved << "  new: " << l << "\n";
  for (const std::string& l : std::set<std::string>(listed.begin(), listed.end()))
    if (listed.count(l) > now.count(l)) moved << "  lost: " << l << "\n";
  return moved.str();
}

// The list's file around its lines.
constexpr const char* kStandardSaidHead =
    "#pragma once\n"
    "// The lines of the report audit's standard set that say why their printed\n"
    "// operands cannot give their result (a note under a table read with its\n"
    "// cell), each as \"wall | headings | line\": a line said anew or no longer\n"
    "// said fails the audit naming itself. Written by the audit, from the\n"
    "// source folder:\n"
    "//   export NORVA_AUDIT_SAID_LIST=$PWD/tests/report/standard_said_lines.h\n"
    "//   build/tests/test_report --gtest_filter=ReportAudit.EveryPrinted*\n"
    "// then read what moved (git diff) before committing it.\n"
    "\n"
    "namespace norva::printed_audit {\n"
    "\n"
    "// clang-format off\n"
    "inline const char* const kStandardSaidLines[] = {\n";
constexpr const char* kStandardSaidTail =
    "};\n"
    "// clang-format on\n"
    "\n"
    "}  // namespace norva::printed_audit\n";

// NORVA_AUDIT_SAID_LIST names a file that gets the standard set's said lines
// as report/standard_said_lines.h holds them: the list regenerated.
void WriteSaidList(const std::vector<std::string>& said) {
  const char* path = std::getenv("NORVA_AUDIT_SAID_LIST");
  if (!path) return;
  std::vector<std::string> keys;
  for (const std::string& l : said) keys.push_back(SaidKey(l));
  std::sort(keys.begin(), keys.end());
  std::ofstream out(path, std::ios::binary);
  out << kStandardSaidHead;
  for (const std::string& k : keys) {
    std::string quoted;
    for (char c : k) quoted += c == '"' || c == '\\' ? std::string("\\") + c : std::string(1, c);
    out << "    \"" << quoted << "\",\n";
  }
  out << kStandardSaidTail;
}

TEST(ReportAudit, EveryPrintedSubstitutionReproduces) {
  std::vector<std::string> standardSaid;
  const Audit audit = ArithmeticOfEverything(standardSaid);
  std::ostringstream summary;
  summary << audit.walls << " walls (" << audit.incomplete << " incomplete left out), "
          << audit.checked << " segments checked (" << audit.fromOperands
          << " from their printed operands too), " << audit.failures.size() << " fail\n";
  for (const auto& [chapter, n] : audit.byChapter) summary << "  " << n << "  " << chapter << "\n";
  for (const auto& [what, n] : audit.reached) summary << "  reached: " << n << " " << what << "\n";
  for (const auto& [kind, n] : audit.said)
    summary << "  says why it cannot: " << n << " " << kind << ", as " << audit.saidExample.at(kind)
            << "\n";
  if (const char* out = std::getenv("NORVA_AUDIT_FAILURES")) {
    std::ofstream file(out);
    file << summary.str();
    for (const std::string& f : audit.failures) file << f << "\n";
  }
  std::cout << summary.str();
  EXPECT_GT(audit.checked, 10000);
  std::ostringstream list;
  for (const std::string& f : audit.failures) list << f << "\n";
  EXPECT_TRUE(list.str().empty()) << summary.str() << list.str();
  WriteSaidList(standardSaid);
  const std::string moved = SaidLinesMoved(standardSaid);
  EXPECT_TRUE(moved.empty())
      << "the standard set's lines that say why their printed operands cannot give them are not "
         "those report/standard_said_lines.h lists (NORVA_AUDIT_SAID_LIST=file writes the list "
         "as they are):\n"
      << moved;
}

// The digits of every report the audit reads, read once for both tests.
const DigitAudit& DigitsOfEverything() {
  static const DigitAudit digits = [] {
    DigitAudit d;
    for (const Generated& g : ReportsOnce().reports) {
      const std::size_t before = d.beyondCap.size() + d.mixed.size();
      ++d.walls;
      AuditDigits(g.text, g.wall, d);
      if (d.beyondCap.size() + d.mixed.size() > before) KeepFailing(g);
    }
    return d;
  }();
  return digits;
}

std::string Listed(const std::vector<std::string>& lines) {
  std::ostringstream out;
  for (const std::string& l : lines) out << l << "\n";
  return out.str();
}

// No number prints more than six decimals, nor more than two beyond its
// kind's mask where the page names its kind.
TEST(ReportAudit, NoNumberPrintsBeyondTheCap) {
  const DigitAudit& d = DigitsOfEverything();
  std::cout << d.walls << " walls, " << d.numbers << " numbers (" << d.kinded
            << " of a kind the page names), " << d.beyondCap.size() << " beyond the cap\n";
  EXPECT_GT(d.kinded, 100000);
  EXPECT_TRUE(d.beyondCap.empty()) << Listed(d.beyondCap);
}

// Whether the audit fails a report's column whose non-zero cells print
// different counts of decimals (off, it only counts them).
// DigitsWithinTheCapAndOneCountAColumn holds the check itself on small
// tables either way.
constexpr bool kEveryColumnOneCount = true;

// No column of a table prints its non-zero numbers with different counts of
// decimals: a checker reads such a column as of mixed precision.
TEST(ReportAudit, NoColumnMixesItsDecimals) {
  const DigitAudit& d = DigitsOfEverything();
  std::ostringstream summary;
  summary << d.walls << " walls, " << d.columns << " columns of numbers, " << d.mixed.size()
          << " of mixed decimals in " << d.mixedWalls.size() << " reports\n";
  for (const auto& [topic, n] : d.mixedByTopic) summary << "  " << n << "  " << topic << "\n";
  if (const char* out = std::getenv("NORVA_AUDIT_FAILURES")) {
    std::ofstream file(std::string(out) + ".columns");
    file << summary.str() << Listed(d.mixed);
  }
  std::cout << summary.str();
  EXPECT_GT(d.columns, 10000);
  if (!kEveryColumnOneCount)
    GTEST_SKIP() << "columns of mixed decimals are counted, not failed, until "
                    "kEveryColumnOneCount is turned on";
  EXPECT_TRUE(d.mixed.empty()) << summary.str() << Listed(d.mixed);
}

// A case's e, its ΣV and each stress of a member check print one way on
// every page that prints them (case_values.h): a checker who reads 0.4065 on
// one page does not read 0.407 on the next, nor 0.02 on a page beside 0.023
// in the list.
TEST(ReportAudit, EachQuantityOfACasePrintsOneWay) {
  const DigitAudit& d = DigitsOfEverything();
  std::cout << d.walls << " walls, " << d.caseValues << " quantities of a case read, "
            << d.twoWays.size() << " printed more than one way\n";
  if (const char* out = std::getenv("NORVA_AUDIT_FAILURES")) {
    std::ofstream file(std::string(out) + ".values");
    file << Listed(d.twoWays);
  }
  EXPECT_GT(d.caseValues, 4000);
  EXPECT_TRUE(d.twoWays.empty()) << Listed(d.twoWays);
}

// The audit finds what it is there for, and leaves words alone: it reads a
// formula that goes on over lines however the next line goes on, functions
// of numbers written without brackets, π, and a value printed "-----" taken
// as an operand.
TEST(ReportAudit, FindsMismatchesAndLeavesWordsAlone) {
  struct Case {
    const char* line;
    int checked, failing;
  } cases[] = {
      // 1.200 x 9.80 = 11.76 exactly.
      {"<math>P_1_&sp;=&sp;h_wf_･γ_w_&sp;=&sp;1.200× 9.80&sp;=&sp;11.76&sp;(kN/m^2^)</math>", 1, 0},
      // 2.400/2 x (11.760 + 24.500) = 1.2 x 36.26 = 43.512.
      {"   <math>=<box>2.400<over>2</box>×(11.760+24.500)=43.51 (kN/m)</math>", 1, 0},
      // 2 x 11.69 / (19.00 x 3.500^2) = 23.38 / 232.75 = 0.1005, not 0.2681.
      {"<math>K_A_=2×11.69/(19.00×3.500^2^)=0.2681</math>", 1, 1},
      // 1/3 x 6.214 = 2.0713; sqrt(2.25) = 1.5; 10 x sin 30.00 = 5.000.
      {"Y_P = <box>1<over>3</box>×6.214 = 2.071, r = √2.25 = 1.50, 10×sin(30.00°) = 5.000", 3, 0},
      // tan 45.00 = 1.000 holds, and 2.0 - -0.5 = 2.5 too, but a negative
      // number after a minus takes brackets: 2.0-(-0.5) = 2.5.
      {"tan45.00 = 1.000 → OK, 2.0−−0.5 = 2.5 ≦ 3.0", 3, 1},
      {"tan45.00 = 1.000 → OK, 2.0−(−0.5) = 2.5 ≦ 3.0", 2, 0},
      {"<math>e=<box>B<over>2</box>-d=<box> 1.110<over>2</box>- -3.724= 4.279 (m)</math>", 2, 1},
      // Blanks alone, and the table's "---", are no minus.
      {"→ -----, <TD SROW= 5, SCOL=2> ---</TD>, 1000×-----本, (-----)", 0, 0},
      {"使用鉄筋　D-1------ -----本 (As=   0.0 (mm<sup>2</sup>))", 1, 1},
      // (-10.55 - 219.91) / 0.02 = -11523, not -14522.019: within the
      // rounding of 0.02 (0.015 .. 0.025), but 26 % off its printed value.
      // The divisor's 0.0159 gives -14494.3, 0.19 % off and 27 of the last
      // unit; 0.015869694 gives -14522.0191.
      {"<math>d=<box>-10.55 - 219.91<over> 0.02</box>=-14522.019 (m)</math>", 1, 1},
      {"<math>d=<box>-10.5500 - 219.9100<over> 0.0159</box>=-14522.019 (m)</math>", 1, 1},
      {"<math>d=<box>-10.5500 - 219.9100<over> 0.015869694</box>=-14522.019 (m)</math>", 1, 0},
      // A max gives its largest: max(-35.43, -14.11) is -14.11, not 0.00.
      {"P_A' = max(P_A1, P_A2) = max(-35.43, -14.11) = 0.00 (kN/m)", 1, 1},
      {"P_A' = max(P_A1, P_A2) = max(35.43, -14.11) = 35.43 (kN/m)", 1, 0},
      // 84.97/1.800 x (1 + 6 x -0.219/1.800) = 47.206 x 0.27 = 12.75 for the upper sign,
      // 47.206 x 1.73 = 81.66 for the lower: printed upper first as 81.61 the pair fails.
      {"q = 84.97/1.800×(1 ± 6×−0.219/1.800) = {81.61 / 12.80}", 1, 1},
      // Symbols, words and a number glued to a word are no plain arithmetic.
      {"σ = N/A = 0.00 → OK, X = 0.5H = 1.0, H = 3.0 m", 0, 0},
      // A lone integer result is rounded: 7/2 = 3.5 prints 4 (or 3).
      {"7/2 = 4", 1, 0},
      // A chain going on over lines: 2.400/2 x (11.760 + 24.500) = 43.512.
      {"<math>U=<box>B<over>2</box>(P_1_+P_2_)</math>\r\n"
       "   <math>=<box>2.400<over>2</box>×(11.760+24.500)</math>\r\n\r\n"
       "   <math>= 43.51 (kN/m)</math>",
       1, 0},
      // A stacked pair answering a "±" line: 141.47/2.400 = 58.946 and
      // 6 x 35.52/(2.400^2) = 37.000 give 95.946 over 21.946; printed the
      // other way round the pair fails.
      {"<math>σ = <box>141.47<over>1.000×2.400</box>±<box>6×35.52<over>1.000×2.400^2^</box></math>"
       "\r\n\r\n"
       "<math>={&sp;<box>95.95 (kN/m^2^) = 0.10 (N/mm^2^)<atop>21.94 (kN/m^2^)</box></math>",
       1, 0},
      {"<math>σ = <box>141.47<over>1.000×2.400</box>±<box>6×35.52<over>1.000×2.400^2^</box></math>"
       "\r\n"
       "<math>={&sp;<box>21.94 (kN/m^2^) = 0.02 (N/mm^2^)<atop>95.95 (kN/m^2^)</box></math>",
       1, 1},
      // A divisor printed as 0 gives any value: 0.000 / 0.000 = 0.027, and
      // 1 + 0.3 x 1.040 / 0.000, are no arithmetic of the page.
      {"Xc = ΣGy / ΣA =  0.000 /  0.000 =  0.027 (m)", 1, 1},
      {"<math>κ=1+0.3<box>D_f_'<over>B'</box>=1+0.3×<box>1.040<over>0.000</box>=1554.9514</math>",
       1, 1},
      // The same with the decimals that give it: -0.0004364 / 0.0002534 =
      // -1.72218, printed -1.722.
      {"Xc = ΣGy / ΣA = -0.0004364 /  0.0002534 = -1.722 (m)", 1, 0},
      // Every expression gives its result from its printed operands, to one
      // unit of its last decimal, where the rounding of what it prints
      // covers it. A quotient: 2 x 20.29 / 0.017 = 2387.06, 2.4 % under
      // 2446.60 (0.0165 .. 0.0175 covers it); with x 0.01659, 2446.05, 0.02 %
      // under it but 55 of its last unit; with x 0.0165863, 2446.597.
      {"<math>q_1_=<box>2ΣV<over>x</box>=<box>2× 20.29<over>0.017</box>=2446.60 (kN/m)</math>", 1,
       1},
      {"<math>q_1_=<box>2ΣV<over>x</box>=<box>2× 20.29<over>0.01659</box>=2446.60 (kN/m)</math>", 1,
       1},
      {"<math>q_1_=<box>2ΣV<over>x</box>=<box>2× 20.29<over>0.0165863</box>=2446.60 (kN/m)</math>",
       1, 0},
      // 2 x 0.28 / (16.90 x 0.209^2) = 0.56 / 0.738209 = 0.75859, 1.2 % under
      // 0.7676; (-0.01) / (-0.03) = 0.333, not 0.511; 49.56 / 0.05 = 991.2,
      // not 1054.289.
      {"<math>K_A_=<box>2･P_a_<over>γ･H^2^</box>=<box>2× 0.28<over>16.90× 0.209^2^</box>=0.7676"
       "</math>",
       1, 1},
      {"　y = (ΣH･y − H･y_n)／S = (  2.29 -   2.30)／ -0.03 = 0.511 (m)", 1, 1},
      {"　　　　Fs = (V･μ＋c_B･B')／H =   49.56／   0.05 = 1054.289", 1, 1},
      // A product: 291.05 x sin(0.39°) = 1.981, 1.1 % over 1.96; a power:
      // 0.21^2 = 0.0441 against 0.0436.
      {"P_AV = P_A･sin(α＋δ) = 291.05×sin(-14.61+15.00) =  1.96 (kN/m)", 1, 1},
      {"H^2^ = 0.21^2^ = 0.0436", 1, 1},
      // A sum of products over lines that go on with a sign: (0.44 x 1.02 x
      // 30.0 x 30.65 + 0 + 0.44 x 18.0 x 0.800 x 18.95) / 3 = (412.67 +
      // 120.07) / 3 = 177.58, 1.2 % under 179.8.
      {"<math>q_a_=<box>1<over>3</box>･(i_c_･α･c･N_c_)</math>\r\n"
       "<math>&sp;=&sp; <box>1<over>3</box>×(0.44×1.02×30.0×30.65</math>\r\n"
       "<math>　　　+ 0.00×0.48×18.0×2.000×16.60 + 0.44×18.0×0.800×18.95)</math>\r\n"
       "<math>&sp;=&sp; 179.8 &sp; (kN/m^2^)</math>",
       1, 1},
      // A stacked pair: 29.45 / 0.692 - 6 x 3.40 / 0.692^2 = 42.558 - 42.601
      // = -0.043 for the lower sign, printed -0.02.
      {"<math>σ = <box>29.45<over>1.000×0.692</box>±<box>6×3.40<over>1.000×0.692^2^</box></math>"
       "\r\n"
       "<math>={&sp;<box>85.11 (kN/m^2^) = 0.09 (N/mm^2^)<atop>-0.02 (kN/m^2^)</box></math>",
       1, 1},
      // The same saying why on the line under the pair (a line of stresses
      // has no room for the words) is read as said, within the rounding of
      // its print (a moment of 3.398 gives -0.018); words under a pair that
      // gives (95.95 over 21.94 above) are untrue.
      {"<math>σ = <box>29.45<over>1.000×0.692</box>±<box>6×3.40<over>1.000×0.692^2^</box></math>"
       "\r\n"
       "<math>={&sp;<box>85.11 (kN/m^2^) = 0.09 (N/mm^2^)<atop>-0.02 (kN/m^2^)</box></math>\r\n"
       "　　　　(表の値に桁を加えても示せないため、計算値を示す)",
       1, 0},
      {"<math>σ = <box>141.47<over>1.000×2.400</box>±<box>6×35.52<over>1.000×2.400^2^</box></math>"
       "\r\n"
       "<math>={&sp;<box>95.95 (kN/m^2^) = 0.10 (N/mm^2^)<atop>21.94 (kN/m^2^)</box></math>\r\n"
       "　　　　(表の値に桁を加えても示せないため、計算値を示す)",
       1, 1},
      // A single product with a factor printed 0 gives 0, not 308.38 (its
      // unit glued to the number); with x 0.000273, 1/2 x 2260964.30 x
      // 0.000273 = 308.62, 24 of the last unit off; with x 0.00027279,
      // 308.384.
      {"<math>Q=<box>1<over>2</box>q_1_･x=<box>1<over>2</box>×2260964.30×0.000=308.38(kN/m)"
       "</math>",
       1, 1},
      {"<math>Q=<box>1<over>2</box>q_1_･x=<box>1<over>2</box>×2260964.30×0.000273=308.38(kN/m)"
       "</math>",
       1, 1},
      {"<math>Q=<box>1<over>2</box>q_1_･x=<box>1<over>2</box>×2260964.30×0.00027279=308.38(kN/m)"
       "</math>",
       1, 0},
      // A divisor printed 0 gives nothing; a difference of two close numbers
      // is no number printed 0: 0.01 / 11.77 = 0.00085, printed 0.001.
      {"　y = (ΣH･y − H･y_n)／S = (  5.04 -   5.03)／  0.00 = 1.779 (m)", 1, 1},
      {"<math>d=<box>&sum;M_r_-&sum;M_o_<over>&sum;V</box>=<box> 4.64 -  4.63<over>11.77</box>="
       " 0.001 (m)</math>",
       1, 0},
      // A formula goes on over lines however the next line goes on: the
      // root of a Coulomb term whose divisor starts a line with "／(",
      // √(sin 54.00° × sin 0.04° / (cos 35.53° × cos 18.43°)) = 0.02705, not
      // 0.0250; with 18.435 and 8.531, sin 0.034° gives 0.02494.
      {"　　A = √(sin(φ＋δ')･sin(φ－i－θ)／(cos(α'＋δ'＋θ)･cos(α'－i)))\r\n"
       "　　　 = √(sin(27.00+27.00)×sin(27.00-18.43- 8.53)\r\n"
       "　　　　　／(cos( 0.00+27.00+ 8.53)×cos( 0.00-18.43))) = 0.0250",
       1, 1},
      {"　　　 = √(sin(27.000+27.000)×sin(27.000-18.435- 8.531)\r\n"
       "　　　　　／(cos( 0.000+27.000+ 8.531)×cos( 0.000-18.435))) = 0.02494",
       1, 0},
      // A line that goes on with an operator but no "=", then its result:
      // (1.20 + 3.40) / 2.00 = 2.30, not 2.50.
      {"K = (1.20+3.40)\r\n　　／2.00\r\n　　= 2.30", 1, 0},
      {"K = (1.20+3.40)\r\n　　／2.00\r\n　　= 2.50", 1, 1},
      {"K = (1.20+3.40)\r\n　　･[1.00<over>2.00]\r\n　　= 2.30", 0, 0},
      {"K = <box>1.20+3.40\r\n　　<over>2.00</box> = 2.50", 1, 1},
      // A bracket left open goes on on the next line, whatever starts it:
      // (1.50 + 2.50) x 2 = 8.00.
      {"x = (1.50+\r\n2.50)×2 = 8.00", 1, 0},
      {"x = 1.50×(2.00\r\n＋0.50)\r\n = 3.75", 1, 0},
      // A finished formula does not go on into a line that opens a bracket.
      {"a = 1.20×2 = 2.40\r\n(2.00+1.00)×3 = 9.00", 2, 0},
      // Cells of a table go on from the cell before with "=" alone.
      {"<TD SROW= 2, SCOL=1>  30.62</TD>\r\n<TD SROW= 2, SCOL=2>  -0.50</TD>\r\n"
       "<TD SROW= 3, SCOL=1>=   0.00 (kN/m)</TD>",
       0, 0},
      // Functions of numbers without brackets: 10.14 cos 7.59° − 75.23 sin
      // 7.59° = 0.1145, not 0.10.
      {"H = ΣH･cosθ－ΣV･sinθ = 10.14×cos7.59－75.23×sin7.59 = 0.10 (kN/m)", 1, 1},
      {"H = ΣH･cosθ－ΣV･sinθ = 10.14×cos7.59－75.23×sin7.59 = 0.115 (kN/m)", 1, 0},
      {"B' = B / cosθ = 0.750 / cos7.59 = 0.757 (m)", 1, 0},
      {"√2.25 = 1.50, sec60.00 = 2.000, cosec30.00 = 2.000, cot45.00 = 1.000", 4, 0},
      {"cos^2^30.00 = 0.750, 2×sin30.00×cos30.00 = 0.866, tan^-1^(1.000) = 0.785", 3, 0},
      {"2×sin30.00cos30.00 = 0.900", 1, 1},
      // π is its number: π − (1.9878 + 1.1537) = 0.00009, not 0.0002;
      // 3/4 π + 0.4171/2 − 1.9878 = 0.57694.
      {"<math>ε=π-(ω+ρ)=π-(1.9878+1.1537)=0.0002 (rad)</math>", 1, 1},
      {"<math>ε=π-(ω+ρ)=π-(1.98783+1.15370)=0.0001 (rad)</math>", 1, 0},
      {"<math>λ=<box>3<over>4</box>π+<box>φ<over>2</box>-ω=<box>3<over>4</box>π+<box>0.4171<over>2"
       "</box>-1.9878=0.5770 (rad)</math>",
       1, 0},
      // Within 1 % of the result but more than one unit of its last decimal
      // off: the bearing page's θ, atan(0.29 / 46.05) = 0.006297 rad, not
      // 0.0064; the stem's P_A1, 1/2 x 16.40 x 6.480^2 x 0.0024 = 0.826, not
      // 0.84 (K_A 0.00244 gives 0.840); 96.60 x 1.048 = 101.237, not 101.20.
      {"<math>θ=tan^-1^(ΣH/ΣV)=tan^-1^(0.29/46.05)=0.0064 (rad)</math>", 1, 1},
      {"<math>θ=tan^-1^(ΣH/ΣV)=tan^-1^(0.2947/46.0512)=0.0064 (rad)</math>", 1, 0},
      {"<math>P_A1_=<box>1<over>2</box>γ･H_1_^2^･K_A_=<box>1<over>2</box>×16.40×6.480^2^×"
       "0.0024=0.84 (kN/m)</math>",
       1, 1},
      {"<math>P_A1_=<box>1<over>2</box>γ･H_1_^2^･K_A_=<box>1<over>2</box>×16.40×6.480^2^×"
       "0.00244=0.84 (kN/m)</math>",
       1, 0},
      {"Mx = Wc × Xc = 96.60 × 1.048 = 101.20 (kN･m/m)", 1, 1},
      // F_s over a small ΣH: (24.50 x 0.550 + 14.90 x 1.360) / 0.05 = 674.78,
      // not 730.72; ΣV 24.497 and ΣH 0.04617 give 730.720. H_k kept at its
      // line's 50.55 gives 459.55 over 0.11, and says so.
      {"<math>F_s_=<box>&sum;V･μ+c_B_･B<over>&sum;H</box>=<box>  24.50×0.550＋14.90× 1.360<over>"
       "   0.05</box></math>\r\n　　　　　　　　　　<math>=730.72&nbsp;≧&nbsp;F_a_= "
       "1.50　→　OK</math>",
       1, 1},
      {"<math>F_s_=<box>&sum;V･μ+c_B_･B<over>&sum;H</box>=<box>  24.497×0.550＋14.90× 1.360<over>"
       "   0.04617</box></math>\r\n　　　　　　　　　　<math>=730.72&nbsp;≧&nbsp;F_a_= 1.50　→　OK"
       "</math>",
       1, 0},
      {"<math>F_s_=<box>H_k_<over>&sum;H</box>=<box>  50.55<over>   0.11</box></math>\r\n"
       "　　　　　<math>=464.45&nbsp;≧&nbsp;F_a_= 1.50　→　OK</math>",
       1, 1},
      {"<math>F_s_=<box>H_k_<over>&sum;H</box>=<box>  50.55<over>   0.11</box></math>\r\n"
       "　　　　　<math>=464.45&nbsp;≧&nbsp;F_a_= 1.50　→　OK</math>　(H<sub>k</sub> "
       "の桁が定まっており、"
       "表の値では示せないため、計算値を示す)",
       1, 0},
      // A point of fixed digits: 5.077 x cot 63.43° + 0.644 x cosec 63.43° / 2
      // = 2.5389 + 0.3600 = 2.8991, not 2.898; the angle 63.435 and lengths
      // 5.0770, 0.6440 give 2.89853.
      {"　<math>x=H･cotθ_0_＋<box>b･cosecθ_0_<over>2</box>=5.077×cot(63.43)＋<box>0.644×cosec("
       "63.43)<over>2</box>=2.898 (m)</math>",
       1, 1},
      {"　<math>x=H･cotθ_0_＋<box>b･cosecθ_0_<over>2</box>=5.0770×cot(63.435)＋<box>0.6440×"
       "cosec(63.435)<over>2</box>=2.898 (m)</math>",
       1, 0},
      // A line that says why its printed operands cannot give its result
      // passes: (-43.8054 - 1592.9058) / 0.0038 = -430713, not -433885.360.
      {"<math>d=<box>-43.8054 - 1592.9058<over>0.0038</box>=-433885.360 (m)</math>", 1, 1},
      {"<math>d=<box>-43.8054 - 1592.9058<over>0.0038</box>=-433885.360 (m)　(表の値に 10 "
       "桁を加えて"
       "も示せないため、計算値を示す)</math>",
       1, 0},
      // The words hold only where true. 96.60 x 1.048 = 101.2368: 101.24 the
      // operands give, and words beside it are untrue; 101.27 they do not
      // give, but their rounding reaches it (96.595 x 1.0475 = 101.183 to
      // 96.605 x 1.0485 = 101.290), so the words may stand; with Xc one unit
      // off, 96.60 x 1.058 = 102.203 (102.149 to 102.256), 101.24 is no
      // rounding of what it prints and the words hide a wrong line.
      {"Mx = Wc × Xc = 96.60 × 1.048 = 101.24 (kN･m/m)　(表の値に 2 桁を加えても示せないため、"
       "計算値を示す)",
       1, 1},
      {"Mx = Wc × Xc = 96.60 × 1.048 = 101.27 (kN･m/m)　(表の値に 2 桁を加えても示せないため、"
       "計算値を示す)",
       1, 0},
      {"Mx = Wc × Xc = 96.60 × 1.058 = 101.24 (kN･m/m)　(表の値に 2 桁を加えても示せないため、"
       "計算値を示す)",
       1, 1},
      // A stacked pair likewise: 141.47/2.400 ± 6 x 35.52/2.400^2 give
      // 95.946 and 21.946 as printed; said, the words are untrue.
      {"<math>σ = <box>141.47<over>1.000×2.400</box>±<box>6×35.52<over>1.000×2.400^2^</box></math>"
       "\r\n"
       "<math>={&sp;<box>95.95 (kN/m^2^) = 0.10 (N/mm^2^)<atop>21.94 (kN/m^2^)</box></math>"
       "　(表の値に 2 桁を加えても示せないため、計算値を示す)",
       1, 1},
      // A value never calculated, or too large to print, gives no number.
      {"<math>V_2_=<box>0＋q_2_<over>2</box>･l_2_'=<box> 0.00＋-----<over>2</box>×0.0000000353="
       "137.96 (kN/m)</math>",
       1, 1},
      {"<math>V_2_=<box>0＋q_2_<over>2</box>･l_2_'=<box>1<over>2</box>×<box>2ΣV<over>x</box>×x=ΣV="
       "137.96 (kN/m)</math>",
       0, 0},
      {"<math>q_max_=<box>2×137.96<over>3×0.000</box> = ----- (kN/m^2^)</math>", 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    Audit a;
    AuditMarkup(Utf8ToCp932(c.line), "t", a);
    EXPECT_EQ(a.checked, c.checked);
    EXPECT_EQ(static_cast<int>(a.failures.size()), c.failing);
  }
}

// A force table: each row's moments from its force and arm, the sum row from
// the rows, to one unit of the last decimal. The upper wall's row 30.62 x
// 1.099 = 33.651 holds, and 48.07 x 0.886 = 42.590; 0.721 in place of 1.099
// does not, nor a sum row 128.91 for 33.65 + 42.59 = 76.24, nor a moment the
// rounding of its force covers that its printed numbers do not give.
TEST(ReportAudit, ForceTableRowsAndSums) {
  auto table = [](const char* V, const char* x, const char* Mr, const char* sumV,
                  const char* sumMr) {
    return std::string(
               "<TABLE ROW= 5, COL=7>\r\n<HEADER>\r\n"
               "<TD SROW=1, SCOL=1>V (kN/m)</TD>\r\n<TD SROW=1, SCOL=2>H (kN/m)</TD>\r\n"
               "<TD SROW=1, SCOL=3>x (m)</TD>\r\n<TD SROW=1, SCOL=4>y (m)</TD>\r\n"
               "<TD SROW=1, SCOL=5>Mr (kN･m/m)</TD>\r\n<TD SROW=1, SCOL=6>Mo (kN･m/m)</TD>\r\n"
               "</HEADER>\r\n<LOOP>\r\n"
               "<TD SROW= 2, SCOL=0, HALIGN=LEFT> 上部擁壁</TD>\r\n<TD SROW= 2, SCOL=1>  ") +
           V + "</TD>\r\n<TD SROW= 2, SCOL=2>  11.69</TD>\r\n<TD SROW= 2, SCOL=3> " + x +
           "</TD>\r\n<TD SROW= 2, SCOL=4> 2.071</TD>\r\n<TD SROW= 2, SCOL=5>  " + Mr +
           "</TD>\r\n"
           "<TD SROW= 2, SCOL=6>  24.21</TD>\r\n"
           "<TD SROW= 3, SCOL=0, HALIGN=LEFT> く体自重</TD>\r\n<TD SROW= 3, SCOL=1>  48.07</TD>\r\n"
           "<TD SROW= 3, SCOL=2>   0.00</TD>\r\n<TD SROW= 3, SCOL=3> 0.886</TD>\r\n"
           "<TD SROW= 3, SCOL=4> 0.000</TD>\r\n<TD SROW= 3, SCOL=5>  42.59</TD>\r\n"
           "<TD SROW= 3, SCOL=6>   0.00</TD>\r\n</LOOP>\r\n<FOOTER>\r\n"
           "<TD SROW= 4, SCOL=0>Σ</TD>\r\n<TD SROW= 4, SCOL=1>  " +
           sumV +
           "</TD>\r\n"
           "<TD SROW= 4, SCOL=2>  11.69</TD>\r\n<TD SROW= 4, SCOL=5> " +
           sumMr + "</TD>\r\n<TD SROW= 4, SCOL=6>  24.21</TD>\r\n</FOOTER>\r\n</TABLE>\r\n";
  };
  const std::string said = "※ 合計の Mr　(表の値に 10 桁を加えても示せないため、計算値を示す)\r\n";
  const std::string saidOther =
      "※ 合計の Mo　(表の値に 10 桁を加えても示せないため、計算値を示す)\r\n";
  struct Case {
    const char* name;
    std::string markup;
    int failing;
    int checked = 8;  // two rows of Mr and Mo, and the four sums
  } cases[] = {
      {"whole", table("30.62", "1.099", "33.65", "78.69", " 76.24"), 0},
      // A note under the table that says why its Mr sum cannot be given
      // excuses that sum alone, where true: 33.65 + 42.59 = 76.24 does not
      // give 76.248 but the cells' rounding (76.23 to 76.25) reaches it; it
      // gives 76.24 itself, and reaches no 128.91. One that names Mo leaves
      // Mr's checked, and says of Mo's 24.21 what its cells give.
      {"sum said under the table", table("30.62", "1.099", "33.65", "78.69", "76.248") + said, 0},
      {"sum said that its cells give", table("30.62", "1.099", "33.65", "78.69", " 76.24") + said,
       1},
      {"sum said that its cells miss", table("30.62", "1.099", "33.65", "78.69", "128.91") + said,
       1},
      {"another sum said", table("30.62", "1.099", "33.65", "78.69", "128.91") + saidOther, 2},
      {"arm off its line", table("30.62", "0.721", "33.65", "78.69", " 76.24"), 1},
      {"sum of other rows", table("30.62", "1.099", "33.65", "78.69", "128.91"), 1},
      // 0.13 x 5.000 = 0.65 against 0.63, within 0.125 .. 0.135 x 5.000
      // but off the printed operands by two of the last digit and 3 %.
      {"moment off its printed operands", table(" 0.13", "5.000", " 0.63", "48.20", " 43.22"), 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Audit a;
    AuditMarkup(Utf8ToCp932(c.markup), "t", a);
    EXPECT_EQ(a.checked, c.checked);
    EXPECT_EQ(static_cast<int>(a.failures.size()), c.failing);
  }
}

// A case of markup and what the audit finds in it: how many failures, each
// saying `why`.
struct FoundCase {
  const char* name;
  std::string markup;
  int failing;
  const char* why = "";
};

void ExpectAuditFinds(const std::vector<FoundCase>& cases) {
  for (const FoundCase& c : cases) {
    SCOPED_TRACE(c.name);
    Audit a;
    AuditMarkup(Utf8ToCp932(c.markup), "t", a);
    std::ostringstream list;
    for (const std::string& f : a.failures) list << f << "\n";
    EXPECT_EQ(static_cast<int>(a.failures.size()), c.failing) << list.str();
    for (const std::string& f : a.failures) EXPECT_NE(f.find(c.why), std::string::npos) << f;
  }
}

const char* const kWords = "(表の値に桁を加えても示せないため、計算値を示す)";

// The force table of the stability chapter: the upper wall's row 30.62 x
// 1.099 = 33.651, the body's 48.07 x 0.886 = 42.590, their sum `sum`.
std::string NotedForceTable(const std::string& upperMr, const std::string& sum,
                            const std::string& notes) {
  return "<TABLE ROW= 5, COL=7>\r\n<HEADER>\r\n"
         "<TD SROW=1, SCOL=1>V (kN/m)</TD>\r\n<TD SROW=1, SCOL=2>H (kN/m)</TD>\r\n"
         "<TD SROW=1, SCOL=3>x (m)</TD>\r\n<TD SROW=1, SCOL=4>y (m)</TD>\r\n"
         "<TD SROW=1, SCOL=5>Mr (kN･m/m)</TD>\r\n</HEADER>\r\n<LOOP>\r\n"
         "<TD SROW= 2, SCOL=0, HALIGN=LEFT> 上部擁壁</TD>\r\n<TD SROW= 2, SCOL=1>  30.62</TD>\r\n"
         "<TD SROW= 2, SCOL=2>   0.00</TD>\r\n<TD SROW= 2, SCOL=3> 1.099</TD>\r\n"
         "<TD SROW= 2, SCOL=5>  " +
         upperMr +
         "</TD>\r\n"
         "<TD SROW= 3, SCOL=0, HALIGN=LEFT> く体自重</TD>\r\n<TD SROW= 3, SCOL=1>  48.07</TD>\r\n"
         "<TD SROW= 3, SCOL=2>   0.00</TD>\r\n<TD SROW= 3, SCOL=3> 0.886</TD>\r\n"
         "<TD SROW= 3, SCOL=5>  42.59</TD>\r\n</LOOP>\r\n<FOOTER>\r\n"
         "<TD SROW= 4, SCOL=0>Σ</TD>\r\n<TD SROW= 4, SCOL=1>  78.69</TD>\r\n"
         "<TD SROW= 4, SCOL=2>   0.00</TD>\r\n<TD SROW= 4, SCOL=5>  " +
         sum + "</TD>\r\n</FOOTER>\r\n</TABLE>\r\n" + notes;
}

// The large-block table: the body's Mr 55.76 x 1.948 = 108.620; the earth
// pressure's net Mo 18.95 x 1.647 - (-11.37) x 1.435 = 31.2107 + 16.3160 =
// 47.527 (the cells' rounding reaches 47.496 to 47.557).
std::string LargeBlockTable(const std::string& pressureMo, const std::string& notes) {
  return "底面つま先回りの転倒及び抵抗モーメント\r\n<TABLE ROW= 5, COL=7>\r\n<HEADER>\r\n"
         "<TD SROW=1, SCOL=1>V (kN/m)</TD>\r\n<TD SROW=1, SCOL=2>H (kN/m)</TD>\r\n"
         "<TD SROW=1, SCOL=3>x (m)</TD>\r\n<TD SROW=1, SCOL=4>y (m)</TD>\r\n"
         "<TD SROW=1, SCOL=5>Mr (kN･m/m)</TD>\r\n<TD SROW=1, SCOL=6>Mo (kN･m/m)</TD>\r\n"
         "</HEADER>\r\n<LOOP>\r\n"
         "<TD SROW= 2, SCOL=0, HALIGN=LEFT> く体自重</TD>\r\n<TD SROW= 2, SCOL=1>  55.76</TD>\r\n"
         "<TD SROW= 2, SCOL=2>   0.00</TD>\r\n<TD SROW= 2, SCOL=3> 1.948</TD>\r\n"
         "<TD SROW= 2, SCOL=4> 0.000</TD>\r\n<TD SROW= 2, SCOL=5> 108.62</TD>\r\n"
         "<TD SROW= 2, SCOL=6>－</TD>\r\n"
         "<TD SROW= 3, SCOL=0, HALIGN=LEFT> 土圧</TD>\r\n<TD SROW= 3, SCOL=1> -11.37</TD>\r\n"
         "<TD SROW= 3, SCOL=2>  18.95</TD>\r\n<TD SROW= 3, SCOL=3> 1.435</TD>\r\n"
         "<TD SROW= 3, SCOL=4> 1.647</TD>\r\n<TD SROW= 3, SCOL=5>－</TD>\r\n"
         "<TD SROW= 3, SCOL=6>  " +
         pressureMo + "</TD>\r\n</LOOP>\r\n</TABLE>\r\n" + notes;
}

// The area table's summary, whose cells take their words from notes under
// it: 1.30 / 1.60 = 0.8125.
std::string SummaryTable(const std::string& xc, const std::string& notes) {
  return "<TABLE ROW= 2, COL=2, HALIGN=CENTER>\r\n<HEADER>\r\n"
         "<TD SROW= 1, SCOL=0, HALIGN=LEFT>重心位置</TD>\r\n"
         "<TD SROW= 1, SCOL=1, HALIGN=LEFT>Xc = ΣGy / ΣA =  1.30 /  1.60 =  " +
         xc + " (m)</TD>\r\n</HEADER>\r\n</TABLE>\r\n" + notes;
}

// The toe slab's section forces, a table of one force: -12.50 x 0.400 =
// -5.000, 40.25 x 0.213 = 8.573; the sums 27.75 and 3.57.
std::string OneForceTable(const std::string& reactionM, const std::string& notes) {
  return "<TABLE ROW= 5, COL=4>\r\n<HEADER>\r\n"
         "<TD SROW=0, SCOL=1>せん断力</TD>\r\n<TD SROW=1, SCOL=1>S (kN/m)</TD>\r\n"
         "<TD SROW=0, SCOL=2>アーム長</TD>\r\n<TD SROW=1, SCOL=2>X (m)</TD>\r\n"
         "<TD SROW=0, SCOL=3>モーメント</TD>\r\n<TD SROW=1, SCOL=3>M (kN･m/m)</TD>\r\n"
         "</HEADER>\r\n<LOOP>\r\n"
         "<TD SROW=2, SCOL=0, HALIGN=LEFT> 自重</TD>\r\n<TD SROW=2, SCOL=1> -12.50</TD>\r\n"
         "<TD SROW=2, SCOL=2> 0.400</TD>\r\n<TD SROW=2, SCOL=3> -5.00</TD>\r\n"
         "<TD SROW=3, SCOL=0, HALIGN=LEFT> 地盤反力</TD>\r\n<TD SROW=3, SCOL=1> 40.25</TD>\r\n"
         "<TD SROW=3, SCOL=2> 0.213</TD>\r\n<TD SROW=3, SCOL=3> " +
         reactionM +
         "</TD>\r\n</LOOP>\r\n<FOTTER>\r\n<TD SROW=4, SCOL=0>合　計</TD>\r\n"
         "<TD SROW=4, SCOL=1> 27.75</TD>\r\n<TD SROW=4, SCOL=3> 3.57</TD>\r\n</FOTTER>\r\n"
         "</TABLE>\r\n" +
         notes;
}

// A note under a table is held to the cell it names as the words beside a
// line are: untrue where the cells as printed give the cell, or where no
// rounding of them reaches it, and a note that names no cell the audit can
// hold it to fails.
TEST(ReportAudit, TableNotesAreHeldToTheirCells) {
  const std::string upperMr = std::string("※ 上部擁壁の Mr　") + kWords + "\r\n";
  const std::string pressureMo = std::string("※ 土圧の Mo　") + kWords + "\r\n";
  const std::string xc = std::string("※ Xc　") + kWords + "\r\n";
  const char* untrue = "yet they give it";
  const char* unreached = "no rounding";
  const char* unheard = "names that the audit holds the words to";
  ExpectAuditFinds({
      {"rows that give", NotedForceTable("33.65", "76.24", ""), 0},
      // 33.67 is not what 30.62 x 1.099 = 33.651 gives (two units off), but
      // the cells' rounding reaches it (30.615 x 1.0985 to 30.625 x 1.0995:
      // 33.631 to 33.672); 33.80 it does not reach.
      {"a row off, unsaid", NotedForceTable("33.67", "76.26", ""), 1, "gives 33.65"},
      {"a row off, said", NotedForceTable("33.67", "76.26", upperMr), 0},
      {"a row that gives, said", NotedForceTable("33.65", "76.24", upperMr), 1, untrue},
      {"a row no rounding reaches, said", NotedForceTable("33.80", "76.39", upperMr), 1, unreached},
      {"a note on a row the table does not print", NotedForceTable("33.65", "76.24", pressureMo), 1,
       unheard},
      {"a note on a sum under a table of no forces",
       "<TABLE ROW= 2, COL=1>\r\n<HEADER>\r\n<TD SROW=0, SCOL=0>A (m2)</TD>\r\n</HEADER>\r\n"
       "<LOOP>\r\n<TD SROW=1, SCOL=0> 1.000</TD>\r\n</LOOP>\r\n</TABLE>\r\n※ 合計の V　" +
           std::string(kWords) + "\r\n",
       1, unheard},
      {"a note apart from any table", std::string("本文\r\n※ 合計の Mr　") + kWords + "\r\n", 1,
       unheard},
      // A large-block row's moment is its product, or its net moment.
      {"large block", LargeBlockTable("47.53", ""), 0},
      {"large block, a net moment off", LargeBlockTable("47.80", ""), 1, "gives"},
      {"large block, a net moment that gives, said", LargeBlockTable("47.53", pressureMo), 1,
       untrue},
      {"large block, a net moment off, said", LargeBlockTable("47.55", pressureMo), 0},
      // A table of one force: each moment the product of its force and arm.
      {"one force", OneForceTable("8.57", ""), 0},
      {"one force, a moment off", OneForceTable("8.70", ""), 2, "gives"},
      {"one force, a sum that gives, said",
       OneForceTable("8.57", std::string("※ 合計の S　") + kWords + "\r\n"), 1, untrue},
      // A cell's note: 0.813 gives 0.8125; 0.810 is three units off, within
      // the rounding of 1.295 / 1.605 to 1.305 / 1.595 (0.807 to 0.818).
      {"a cell that gives", SummaryTable("0.813", ""), 0},
      {"a cell off, unsaid", SummaryTable("0.810", ""), 1, "gives 0.8125"},
      {"a cell off, said", SummaryTable("0.810", xc), 0},
      {"a cell that gives, said", SummaryTable("0.813", xc), 1, untrue},
      {"a note on a cell the table does not print",
       SummaryTable("0.813", std::string("※ Yc　") + kWords + "\r\n"), 1, unheard},
  });
}

// Words a line prints twice with nothing between say of no number which
// they are about; a sum said to be 0 is 0 to the reader only at the digits
// it prints.
TEST(ReportAudit, WordsBesideTheirNumberAndSumsZeroAtTheirDigits) {
  const std::string w = kWords;
  const char* twice = "twice";
  const char* zero = "only at the digits";
  ExpectAuditFinds({
      // 36.20 / 0.00007 = 517142.9, not 505095.09, within the rounding of
      // 36.195 / 0.000075 to 36.205 / 0.000065: said, the line passes.
      {"the words once", "ΣV/B' = 36.20/0.00007 = 505095.09 → OUT　" + w, 0},
      {"the words twice", "ΣV/B' = 36.20/0.00007 = 505095.09 → OUT　" + w + "　" + w, 1, twice},
      {"the words beside each number",
       "q_a = 53668.22 " + w + " ＜ ΣV/B' = 36.20/0.00007 = 505095.09 " + w + " → OUT", 0},
      {"two words naming their numbers",
       "ΣV/B' = 36.20/0.00007 = 505095.09 → OUT　(q_a は" + w.substr(1) + "　(ΣV/B' は" +
           w.substr(1),
       0},
      {"a sum said 0", "<TD SROW= 1, SCOL=1, HALIGN=LEFT>ΣA が 0 のため、重心はない</TD>", 1, zero},
      {"a sum said 0 by an equals sign", "ΣH = 0 のため、滑動しない", 1, zero},
      {"a sum said 0 at its digits",
       "<TD SROW= 1, SCOL=1, HALIGN=LEFT>ΣA が表の桁で 0 のため、重心を示さない</TD>", 0},
      {"a sum said 0 or less", "※1：鉛直力の合計 ΣV が 0 以下のため、擁壁が浮き上がります。", 0},
      {"a value not a sum said 0", "　※P<sub>AV1</sub> = 0 のため、X<sub>P1</sub>は0とする。", 0},
  });
}

// The digits audit finds a number beyond the cap (six decimals, or two
// beyond its kind's mask where the page names its kind) and a column of
// mixed decimals, and leaves a report within them alone.
TEST(ReportAudit, DigitsWithinTheCapAndOneCountAColumn) {
  auto table = [](const std::string& head, const std::string& cells) {
    return "<TABLE ROW= 4, COL=3>\r\n<HEADER>\r\n" + head + "</HEADER>\r\n<LOOP>\r\n" + cells +
           "</LOOP>\r\n</TABLE>\r\n";
  };
  auto cell = [](int row, int col, const std::string& text) {
    return "<TD SROW= " + std::to_string(row) + ", SCOL=" + std::to_string(col) + ">" + text +
           "</TD>\r\n";
  };
  const std::string forces =
      "<TD SROW=1, SCOL=1>V (kN/m)</TD>\r\n<TD SROW=1, SCOL=2>x (m)</TD>\r\n";
  const std::string arms =
      "<TD SROW=0, SCOL=1, EROW=0, ECOL=2>アーム長 (m)</TD>\r\n<TD SROW=1, SCOL=1>X</TD>\r\n"
      "<TD SROW=1, SCOL=2>Y</TD>\r\n";
  struct Case {
    const char* name;
    std::string markup;
    int beyond, mixed;
  } cases[] = {
      {"within the cap",
       "x = 1.23456 (m), P = 12.3456 (kN/m), M = 1.2346 (kN･m/m), q = 1.2346 (kN/m^2^), "
       "σ = 0.1234 (N/mm<sup>2</sup>), K = 0.123456, θ = 0.123456 (rad), ω = 12.34567 (度), "
       "a name A0.1234567\r\n<IMG SRC=\"WORK/図00000.svg\", WIDTH=50%>\r\n" +
           table(forces, cell(2, 1, "116.436") + cell(3, 1, "-25.295") + cell(4, 1, "0.00") +
                             cell(2, 2, "1.91629") + cell(3, 2, "0.70500")),
       0, 0},
      {"a coefficient of seven decimals", "K = 0.1234567", 1, 0},
      {"a length of six decimals", "x = 1.234567 (m)", 1, 0},
      {"a force of five decimals", "P = 12.34567&nbsp;(kN/m)", 1, 0},
      {"a pressure of five decimals", "q = 1.23456 (kN/m^2^)", 1, 0},
      {"a moment of five decimals", "M = 1.23456 (kN･m/m)", 1, 0},
      {"a length cell of six decimals", table(forces, cell(2, 2, "1.234567")), 1, 0},
      {"a force cell of five decimals", table(forces, cell(2, 1, "116.43612")), 1, 0},
      {"an arm under a header over two columns", table(arms, cell(2, 2, "-1.234567")), 1, 0},
      {"a column of mixed decimals", table(forces, cell(2, 1, "116.436") + cell(3, 1, "29.00")), 0,
       1},
      {"a column of one count", table(forces, cell(2, 1, "1.00") + cell(3, 1, "2.00")), 0, 0},
      {"a column and its sum row",
       "<TABLE ROW= 4, COL=3>\r\n<HEADER>\r\n" + forces + "</HEADER>\r\n<LOOP>\r\n" +
           cell(2, 1, "1.00") + cell(3, 1, "2.00") + "</LOOP>\r\n<FOTTER>\r\n" +
           cell(4, 1, "3.000") + "</FOTTER>\r\n</TABLE>\r\n",
       0, 1},
      {"a list of symbols without a header",
       "<TABLE ROW=2, COL=2>\r\n<LOOP>\r\n" + cell(1, 1, "1.210") + cell(2, 1, "19.80") +
           "</LOOP>\r\n</TABLE>\r\n",
       0, 0},
      {"tables after an indent, each its own",
       "<INDENT NO=4><TABLE ROW=2, COL=2>\r\n<HEADER>\r\n" + forces + "</HEADER>\r\n<LOOP>\r\n" +
           cell(2, 1, "1.00") +
           "</LOOP></TABLE>\r\n<INDENT NO=4><TABLE ROW=2, COL=2>\r\n<HEADER>\r\n" + forces +
           "</HEADER>\r\n<LOOP>\r\n" + cell(2, 1, "1.000") + "</LOOP></TABLE>\r\n",
       0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    DigitAudit d;
    AuditDigits(c.markup, "t", d);
    EXPECT_EQ(static_cast<int>(d.beyondCap.size()), c.beyond) << Listed(d.beyondCap);
    EXPECT_EQ(static_cast<int>(d.mixed.size()), c.mixed) << Listed(d.mixed);
  }
}

}  // namespace
}  // namespace norva
