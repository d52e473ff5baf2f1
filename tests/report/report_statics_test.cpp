// Statics of the printed report, worked out again from what it prints: every
// row of every force table (the general table, the large-block tables, the
// line-of-thrust table, the upper wall's items on the lower wall) is the force
// its chapter prints at the chapter's point; every weight sits at the
// centroid of the printed outline it comes from, by a shoelace of the printed
// coordinates; a collision, rock fall or wind acts from the crest of the
// printed outline; each water row stands at a third (or the trapezoid's
// centroid) of its printed depth; each wedge's printed W is the soil between
// its slip plane, the ground and the wall's back face, with its surcharge.
// Nothing is taken from the program's own functions: the expected values
// come from the printed numbers and the document's inputs.
//
// Each printed Coulomb K_A is the formula's of its printed angles with the
// case's seismic angle; each printed wedge maximum is the largest force of an
// independent scan over every admissible slip plane (from φ − θ to the
// steepest that clears the wall), no trial stands at the pole of the force
// polygon's divisor and no maximum is printed where the planes reach it or
// where the ground rises without end more steeply than the flattest plane.
// A case not calculated prints no "P_A = 0" line and no empty record's
// angles, no formula takes "-----" as an operand and every table announced
// is printed.
//
// Run over the samples, a table of variants, random walls of every type and
// walls at the edges of the earth pressure (tests/report/fixtures). The
// failures are counted by class, with the largest of a class that measures
// them; a class named in kKnownFaults (faults mended elsewhere) is reported
// but does not fail the test, any other class does. The failures are written
// to the file named by NORVA_STATICS_FAILURES when it is set;
// NORVA_STATICS_SCANS prints every wedge's scan.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <iostream>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "calc/nini_load.h"
#include "calc/run/calc_antei.h"
#include "document/ant_res.h"
#include "document/data_state.h"
#include "document/document.h"
#include "document/document_file.h"
#include "document/kusabi_res.h"
#include "document/load_case.h"
#include "document/outline.h"
#include "drawing/base/canvas.h"
#include "drawing/base/report_picture.h"
#include "fuzz/document_pipeline.h"
#include "report/driver/prn_file.h"
#include "report/driver/prn_out_exec.h"
#include "report/driver/report_selection.h"
#include "report/driver/report_writers.h"
#include "report/printed_audit.h"
#include "report/printed_report.h"
#include "report/report_test_support.h"
#include "report/variant_walls.h"
#include "text/cp932.h"
#include "text/vb_text_io.h"

namespace norva {
namespace {

using printed::Block;
using printed::CellNumber;
using printed::ColumnHead;
using printed::Numbers;
using printed::Result;
using printed::Table;

// The classes of the earth pressure's edges: Coulomb's coefficient, the
// wedges' maxima, and what a case not calculated prints.
const char* const kSeismicKa = "Coulomb: K_A not the formula's with the case's seismic angle";
const char* const kPoleTrial = "wedge: a trial at or next to the pole of cos(ω − φ − α − δ)";
const char* const kPoleReached =
    "wedge: a maximum printed where the planes reach the pole (α + δ + θ ≥ 90°)";
const char* const kEndlessSlope =
    "wedge: a maximum printed where none exists (the ground rises without end more steeply than "
    "φ − θ)";
const char* const kNotTheMaximum =
    "wedge: printed maximum not the largest force of every admissible plane";
const char* const kZeroLine =
    "not calculated: a \"P_A = 0\" line, or a formula of an empty record, in a case not calculated";
const char* const kEmptyRecord =
    "not calculated: an empty record's angles (φ or δ printed 0.00, not 0 in the document)";
// Followed by the chapter: "earth pressure", "force sums and stability",
// "member stresses".
const char* const kDashOperand = "printed: \"-----\" (not calculated) as an operand of a formula: ";
const char* const kTableMissing = "printed: a table announced and not printed";
const char* const kCutFaceMaximum =
    "wedge with a part on the cut face: printed maximum not the largest force of the planes that "
    "reach the cut face below the ground";
const char* const kAdmissibleMaximum =
    "cut back ground: the case's P_A not the largest force of every admissible slip surface (the "
    "cut-face wedges and the backfill's planes steeper than the plane to the cut face's top)";
const char* const kTrialsNotCalculated =
    "not calculated: a trial table in a case whose earth pressure has no maximum";
const char* const kForceTableNotCalculated =
    "not calculated: a force table of a case not calculated";

// Lines that say a sum is 0 where it is 0 only at the digits it prints (the
// front soil's "ΣA が 0 のため、重心はない").
const char* const kSumSaidZero = "printed words: a sum said to be 0, not at its digits";

// Failure classes of faults that are being mended elsewhere: reported with
// their counts, not failed. Add a class only while its mend is under way and
// delete it once the mend has landed; a class not listed here fails the test.
const std::set<std::string> kKnownFaults = {};

// ---- what the report prints ------------------------------------------------------

struct Point {
  double x = 0, y = 0;
};

// A printed outline: its coordinates and what its summary prints.
struct Outline {
  int part = -1;
  std::string path;
  bool thrust = false;  // an outline of the line-of-thrust section
  std::vector<Point> pts{};
  std::optional<double> A{}, xc{}, yc{}, gam{}, W{}, Hc{};
};

// A force as a table row or a chapter prints it.
struct Force {
  std::optional<double> V{}, H{}, x{}, y{}, Vx{}, Hy{};
};

// The earth pressure of one case as its chapter prints it; "handed" the
// components the upper wall of a mixed wall hands to the lower wall.
struct EarthPressure {
  std::optional<double> PA, PAV, PAH, XP, YP, handedPAV, handedPAH;
  // The P_A its components are formed of: "PAV = PA･sin(α+δ) = 153.89×…".
  std::optional<double> adopted;
  // The wedges' at a cut face near the heel, before the thrust of a face
  // through the heel is carried into it: "PA' = max(PA1, PA2) = …".
  std::optional<double> wedges;
};

struct Water {
  std::optional<double> Pwf, Ywf, Pwr, Ywr;
  std::optional<double> Yf, Yr;  // a third (or the trapezoid's) of the printed depths
  std::optional<double> hwr;     // the back water's printed level
  bool cancelled = false;        // equal levels, no water rows
};

struct Uplift {
  std::optional<double> U, XU;
  // The uplift under the line of thrust's section, printed beneath the
  // chapter's own as "示力線計算用 …" (a block wall on its footing).
  std::optional<double> thrustU, thrustXU;
};

struct Row {
  std::string label;
  Force f;
};

enum class TableKind { kGeneral, kLargeMoments, kLargeProducts, kThrust, kUpperItems };

struct ForceTable {
  TableKind kind = TableKind::kGeneral;
  std::vector<Row> rows{};
  std::optional<Point> origin{};  // the upper wall's base front, printed under its items
};

// What one (wall part, case) prints.
struct CaseFacts {
  EarthPressure earth;
  // The second slip plane's thrust and the loads on the soil it carries.
  EarthPressure plane;
  Force planeLoad;
  Water water;
  Uplift uplift;
  std::vector<Row> horizontal;  // the horizontal-load chapter's rows
  std::vector<Row> other;       // the other loads' chapter's rows
  std::vector<ForceTable> tables;
};

struct Wedge {
  int part = 0, cas = 0;
  double omega = 0, l = 0, W = 0, alpha = 0, gam = 0, c = 0;
  std::optional<double> gamSub{};  // the submerged weight, printed where there is water
};

// One trial of a wedge's table: its slip angle ω and force P.
struct Trial {
  double omega = 0, P = 0;
};

// A wedge's printed trials with the maximum its section names and the
// inputs it prints: α of the face the wedge pushes on and, for the lower wall
// of a mixed wall, the upper wall's face α1 and thrust P1.
struct WedgeTrials {
  int part = 0, cas = 0;
  bool twoParts = false;  // the six columns of a wedge with a part on the cut face
  bool heel = false;      // the wedge of a face through the heel, carried (P_A0)
  bool fixed = false;     // a slip angle the user fixed
  double chosen = 0;
  std::vector<Trial> rows{};
  std::optional<double> alpha{}, alphaU{}, PU{};
  double gam = 0;
  std::optional<double> gamSub{};
};

// A Coulomb case section's coefficient as it prints it: its K_A line with φ,
// α, δ, θ (the seismic formula only) and K_A, its A line with i.
struct CoulombKa {
  int part = 0, cas = 0;
  double phi = 0, alpha = 0, delta = 0, theta = 0, i = 0, K = 0;
};

struct Facts {
  std::vector<Outline> outlines;
  std::map<std::pair<int, int>, CaseFacts> cases;  // (part, case)
  std::vector<Wedge> wedges;
  std::vector<WedgeTrials> trials;
  std::vector<CoulombKa> coulombs;
  std::map<int, double> crestHeight;  // H_P printed by the horizontal-load chapter, by part
  std::optional<double> crashH, stoneH, windY;  // the design conditions' heights of action
};

// A row's label without its blanks ("土　圧" is "土圧").
std::string Label(std::string s) {
  s = printed::Plain(s);
  std::string out;
  for (char c : s)
    if (c != ' ') out += c;
  return out;
}

// The force columns of a table by their headers.
enum class Col { kNone, kV, kH, kX, kY, kVx, kHy };

Col ColumnKind(const std::string& head) {
  auto has = [&head](const char* s) { return head.find(s) != std::string::npos; };
  if (has("･x") || has("･X") || has("･Ｘ") || has("Mr")) return Col::kVx;
  if (has("･y") || has("･Y") || has("･Ｙ") || has("Mo")) return Col::kHy;
  if (has("V(") || has("Ｖ(") || head.rfind("鉛直", 0) == 0) return Col::kV;
  if (has("H(") || has("Ｈ(") || head.rfind("水平", 0) == 0) return Col::kH;
  if (has("x(") || has("X(") || has("Ｘ(")) return Col::kX;
  if (has("y(") || has("Y(") || has("Ｙ(")) return Col::kY;
  return Col::kNone;
}

std::vector<Row> RowsOf(const Table& t, const std::map<int, std::map<int, std::string>>& cells) {
  std::map<int, Col> cols;
  for (int c = 1; c < 8; ++c) cols[c] = ColumnKind(ColumnHead(t, c));
  std::vector<Row> rows;
  for (const auto& [r, row] : cells) {
    Row out;
    out.label = row.count(0) ? Label(row.at(0)) : "";
    for (const auto& [c, text] : row) {
      const std::optional<double> v = CellNumber(text);
      switch (cols[c]) {
        case Col::kV:
          out.f.V = v;
          break;
        case Col::kH:
          out.f.H = v;
          break;
        case Col::kX:
          out.f.x = v;
          break;
        case Col::kY:
          out.f.y = v;
          break;
        case Col::kVx:
          out.f.Vx = v;
          break;
        case Col::kHy:
          out.f.Hy = v;
          break;
        default:
          break;
      }
    }
    rows.push_back(out);
  }
  return rows;
}

bool Contains(const std::string& s, const char* t) { return s.find(t) != std::string::npos; }

// The summary of an outline: "Vc = ΣA × 1.000 = 4.200", "Xc = … = 1.048",
// "γ = 23.00", "Wc = … = 96.60", "Hc = Wc × k_H = … = 19.32".
void ReadSummary(const Table& t, Outline& o) {
  for (const auto& [r, cells] : t.head) {
    for (const auto& [c, text] : cells) {
      const std::string s = printed::Plain(text);
      const std::optional<double> v = Result(text);
      if (s.rfind("Vc", 0) == 0) o.A = v;
      if (s.rfind("Xc", 0) == 0) o.xc = v;
      if (s.rfind("Yc", 0) == 0) o.yc = v;
      if (s.rfind("γ", 0) == 0) o.gam = v;
      if (s.rfind("Wc", 0) == 0) o.W = v;
      if (s.rfind("Hc", 0) == 0) o.Hc = v;
    }
  }
}

void ReadOutlines(const Block& b, Facts& f) {
  for (std::size_t k = 0; k < b.tables.size(); ++k) {
    const Table& t = b.tables[k];
    if (ColumnHead(t, 1).find("座標値") == std::string::npos) continue;
    Outline o{.part = b.part, .path = b.path, .thrust = b.Has("示力線")};
    for (const auto& [r, row] : t.body) {
      const auto x = row.count(1) ? CellNumber(row.at(1)) : std::nullopt;
      const auto y = row.count(2) ? CellNumber(row.at(2)) : std::nullopt;
      if (x && y) o.pts.push_back({*x, *y});
    }
    if (o.pts.size() > 1 && o.pts.front().x == o.pts.back().x &&
        o.pts.front().y == o.pts.back().y) {
      o.pts.pop_back();
    }
    if (k + 1 < b.tables.size()) ReadSummary(b.tables[k + 1], o);
    f.outlines.push_back(o);
  }
}

// The last "P_AV …" and "P_AH …" values of the case, those after "下部擁壁へ
// 作用する土圧" apart; Y_P and X_P.
void ReadEarth(const Block& b, EarthPressure& e) {
  bool handed = false;
  // P_A, also where its chain goes on over lines ("P_A = P_A1 + P_A2",
  // "= 62.80 + 0.00", "= 62.80"): the last result of the chain.
  bool resultant = false;
  for (const std::string& line : b.lines) {
    if (Contains(line, "下部擁壁へ作用する土圧")) handed = true;
    std::string s = printed::Plain(line);
    s.erase(0, s.find_first_not_of(' '));
    const std::optional<double> v = Result(line);
    if (s.rfind("PA =", 0) == 0 || s.rfind("P_A_=", 0) == 0)
      resultant = true;
    else if (s.rfind("=", 0) != 0)
      resultant = false;
    if (resultant && v) e.PA = v;
    // A wedge force that is not positive, taken as no pressure: "試行くさびの
    // 土圧 -1.35 (kN/m) が正とならないため、P_A = 0 とする。"
    if (Contains(s, "正とならない") && Contains(s, "PA = 0")) e.PA = 0.0;
    if (!v) continue;
    auto starts = [&s](const char* a, const char* b) {
      return s.rfind(a, 0) == 0 || s.rfind(b, 0) == 0;
    };
    if (starts("PAV", "P_AV_")) (handed ? e.handedPAV : e.PAV) = v;
    if (!handed && s.rfind("PA' =", 0) == 0) e.wedges = v;
    if (!handed && s.rfind("PAV = PA", 0) == 0) {
      const std::vector<double> n = Numbers(s.substr(s.find(')')));
      if (!n.empty()) e.adopted = n.front();
    }
    if (starts("PAH", "P_AH_")) (handed ? e.handedPAH : e.PAH) = v;
    if (starts("YP", "Y_P_")) e.YP = v;
    if (starts("XP", "X_P_")) e.XP = v;
  }
}

// The second slip plane's "P'AV …", "P'AH …", "Y'P …" and "X'P …", and the
// sum of the loads on its soil ("ΣQ …") with their points.
void ReadPlane(const Block& b, CaseFacts& c) {
  for (const std::string& line : b.lines) {
    std::string s = printed::Plain(line);
    s.erase(0, s.find_first_not_of(' '));
    const std::optional<double> v = Result(line);
    if (!v) continue;
    auto starts = [&s](const char* a) { return s.rfind(a, 0) == 0; };
    if (starts("P'AV")) c.plane.PAV = v;
    if (starts("P'AH")) c.plane.PAH = v;
    if (starts("Y'P")) c.plane.YP = v;
    if (starts("X'P")) c.plane.XP = v;
    if (starts("ΣQ")) c.planeLoad.V = v;
    if (starts("作用位置 x = ΣQ")) c.planeLoad.x = v;
    if (starts("慣性力 H")) c.planeLoad.H = v;
    if (starts("作用位置 y")) c.planeLoad.y = v;
  }
}

// The depth printed in a water pressure and its centroid: "½ × 9.80 ×
// 1.908²" (a triangle, Y = h/3) or "½ × (2 × 2.330 − 1.357) × 1.357 × 9.80"
// (a trapezoid over the wall's height h, Y = (3h_w − 2h)/(2h_w − h)·h/3).
struct Depth {
  double hw = 0, Y = 0;
};

std::optional<Depth> DepthOfPressure(const std::string& side) {
  static const std::regex tri("([0-9.]+)\\^2\\^"), trap("\\(2×\\s*([0-9.]+)-\\s*([0-9.]+)\\)");
  std::smatch m;
  if (std::regex_search(side, m, trap)) {
    const double hw = std::stod(m[1].str()), h = std::stod(m[2].str());
    return Depth{hw, (3 * hw - 2 * h) / (2 * hw - h) * h / 3};
  }
  if (std::regex_search(side, m, tri))
    return Depth{std::stod(m[1].str()), std::stod(m[1].str()) / 3};
  return std::nullopt;
}

void ReadWater(const Block& b, Water& w) {
  std::string sym;
  for (const std::string& line : b.lines) {
    if (Contains(line, "相殺")) w.cancelled = true;
    const std::string s = printed::Plain(line);
    for (const char* name : {"P_wf_", "Y_wf_", "P_wr_", "Y_wr_"})
      if (s.find(name) != std::string::npos) sym = name;
    const std::vector<std::string> sides = printed::Sides(line);
    const std::optional<double> v = Result(line);
    if (!v || sides.size() < 3) continue;
    const std::optional<Depth> d = DepthOfPressure(sides[sides.size() - 2]);
    if (sym == "P_wf_" && d) w.Pwf = v, w.Yf = d->Y;
    if (sym == "P_wr_" && d) w.Pwr = v, w.Yr = d->Y, w.hwr = d->hw;
    if (sym == "Y_wf_") w.Ywf = v;
    if (sym == "Y_wr_") w.Ywr = v;
  }
}

void ReadUplift(const Block& b, Uplift& u) {
  std::string sym;
  bool thrust = false;
  for (const std::string& line : b.lines) {
    const std::string s = printed::Plain(line);
    if (s.find("示力線計算用") != std::string::npos) thrust = true;
    if (s.find("X_U_") != std::string::npos)
      sym = "XU";
    else if (s.find("U=") != std::string::npos)
      sym = "U";
    else if (s.find("P_1_") != std::string::npos || s.find("P_2_") != std::string::npos)
      sym = "";
    const std::optional<double> v = Result(line);
    if (!v) continue;
    if (sym == "U") (thrust ? u.thrustU : u.U) = v;
    if (sym == "XU") (thrust ? u.thrustXU : u.XU) = v;
  }
}

TableKind KindOf(const Block& b, const Table& t) {
  if (Contains(t.title, "上部擁壁からの荷重")) return TableKind::kUpperItems;
  if (Contains(t.title, "転倒及び抵抗モーメント")) return TableKind::kLargeMoments;
  if (Contains(t.title, "合力作用位置の計算用")) return TableKind::kLargeProducts;
  if (b.Has("示力線")) return TableKind::kThrust;
  return TableKind::kGeneral;
}

// The upper wall's base front printed under its items: "… (0.343, 1.357) (m)".
std::optional<Point> OriginOf(const Block& b) {
  for (const std::string& line : b.lines) {
    if (!Contains(line, "x<sub>0</sub>,y<sub>0</sub>")) continue;
    // "x0,y0" are names, not numbers: the last two are the point's.
    const std::vector<double> n = Numbers(printed::Plain(line));
    if (n.size() >= 2) return Point{n[n.size() - 2], n[n.size() - 1]};
  }
  return std::nullopt;
}

void ReadForceTables(const Block& b, CaseFacts& c) {
  for (const Table& t : b.tables) {
    ForceTable ft{.kind = KindOf(b, t), .rows = RowsOf(t, t.body)};
    if (ft.kind == TableKind::kUpperItems) ft.origin = OriginOf(b);
    c.tables.push_back(ft);
  }
}

// The design conditions' heights of action of the horizontal loads, each in
// the lines of its load.
void ReadConditions(const Block& b, Facts& f) {
  if (!b.Has("水平荷重")) return;
  std::string load;
  for (const std::string& line : b.lines) {
    const std::string s = printed::Plain(line);
    for (const char* name : {"自動車衝突荷重", "落石衝突荷重", "風荷重"})
      if (s.rfind(name, 0) == 0) load = name;
    const std::size_t colon = s.find("：");
    if (colon == std::string::npos) continue;
    const std::optional<double> v = printed::Number(s.substr(colon));
    if (load == "自動車衝突荷重" && Contains(s, "作用高さ")) f.crashH = v;
    if (load == "落石衝突荷重" && Contains(s, "柵の高さ")) f.stoneH = v;
    if (load == "風荷重" && Contains(s, "作用位置")) f.windY = v;
  }
}

// The number in a table cell of the row, or none.
std::optional<double> CellOf(const std::map<int, std::string>& row, int col) {
  const auto c = row.find(col);
  return c == row.end() ? std::nullopt : CellNumber(c->second);
}

// A wedge's trials in a table of four columns (ω, l, W, P) or six (ω, l,
// l', W1, W2, P), or none for another table.
std::optional<WedgeTrials> TrialsOf(const Table& t) {
  WedgeTrials w;
  w.twoParts = ColumnHead(t, 3).find("Ｗ") != std::string::npos;
  const bool four = ColumnHead(t, 4) == "" && ColumnHead(t, 2).find("Ｗ") != std::string::npos;
  if (!four && !w.twoParts) return std::nullopt;
  for (const auto& [r, row] : t.body) {
    const int p = four ? 3 : 5;
    const auto om = CellOf(row, 0), P = CellOf(row, p);
    if (!om || !P) continue;
    w.rows.push_back({.omega = *om, .P = *P});
  }
  return w;
}

// A wedge table: ω, l, W, P by rows; the angle of the maximum from the first
// line "…最大主働土圧はω=46.60°…" after it. The chosen rows of tables of
// two-part wedges (l', W1, W2) are left out of the wedges whose W is checked.
void ReadWedges(const Block& b, Facts& f) {
  // A case whose earth pressure could not be formed prints its wedge's
  // angles empty.
  for (const std::string& line : b.lines)
    if (Contains(line, "-----")) return;
  std::optional<double> alpha, alphaU, PU, gam, c, gamSub;
  for (const std::string& line : b.lines) {
    const std::string s = printed::Plain(line);
    if (Contains(s, "壁面傾斜角")) (Contains(s, "上部擁壁") ? alphaU : alpha) = Result(line);
    if (Contains(s, "土 圧") && Contains(s, "P1")) PU = Result(line);
    if (Contains(s, "湿") && Contains(s, "重")) gam = Result(line);
    if (Contains(s, "粘") && Contains(s, "着") && !Contains(s, "間の")) c = Result(line);
    if (Contains(s, "水") && Contains(s, "中") && Contains(s, "重")) gamSub = Result(line);
  }
  for (const Table& t : b.tables) {
    std::optional<WedgeTrials> trials = TrialsOf(t);
    if (!trials) continue;
    // The sentence that announces the table names the wedge it tries.
    for (std::size_t k = std::min(t.at, b.lines.size()); k-- > 0;) {
      if (!Contains(b.lines[k], "結果は下表の通り")) continue;
      trials->heel = Contains(b.lines[k], "P<sub>A0</sub>");
      break;
    }
    std::optional<double> chosen;
    bool fixed = false;
    for (std::size_t k = t.at; k < b.lines.size() && !chosen; ++k) {
      // The line after the table that names the angle of its largest force:
      // its maximum, or the end of the range where the largest lies (the
      // sentence that announces a table names none).
      const bool largest = Contains(b.lines[k], "最大") || Contains(b.lines[k], "最も大きく");
      if (!largest || !Contains(b.lines[k], "ω")) continue;
      const std::string s = printed::Plain(b.lines[k]);
      if (s.find('=') == std::string::npos) continue;
      chosen = printed::Number(s.substr(s.find('=')));
      fixed = Contains(s, "採用する");
    }
    if (!chosen || !alpha || !gam) continue;
    trials->part = b.part;
    trials->cas = b.cas;
    trials->fixed = fixed;
    trials->chosen = *chosen;
    trials->alpha = alpha;
    trials->alphaU = alphaU;
    trials->PU = PU;
    trials->gam = *gam;
    trials->gamSub = gamSub;
    f.trials.push_back(*trials);
    if (trials->twoParts) continue;
    for (const auto& [r, row] : t.body) {
      const auto om = CellOf(row, 0), l = CellOf(row, 1), W = CellOf(row, 2);
      if (!om || !l || !W || std::fabs(*om - *chosen) > 1e-6) continue;
      f.wedges.push_back({.part = b.part,
                          .cas = b.cas,
                          .omega = *om,
                          .l = *l,
                          .W = *W,
                          .alpha = *alpha,
                          .gam = *gam,
                          .c = c.value_or(0),
                          .gamSub = gamSub});
    }
  }
}

// The numbers of a printed formula in their order, the exponents "^2^" left
// out: a "-" is a sign where a number follows it at once and no number or
// bracket stands before it ("cos^2^-11.66", "(-11.66+13.00", "11.66--5.00"),
// else it subtracts ("11.66- 0.00", "11.66-13.00").
std::vector<double> FormulaNumbers(std::string s) {
  for (std::size_t p = s.find("^2^"); p != std::string::npos; p = s.find("^2^", p)) s.erase(p, 3);
  std::vector<double> out;
  auto digit = [&s](std::size_t k) { return k < s.size() && s[k] >= '0' && s[k] <= '9'; };
  for (std::size_t k = 0; k < s.size();) {
    const bool sign = s[k] == '-' && digit(k + 1) &&
                      (k == 0 || !(digit(k - 1) || s[k - 1] == ')' || s[k - 1] == '.'));
    if (!sign && !digit(k)) {
      ++k;
      continue;
    }
    std::size_t e = k + 1;
    while (e < s.size() && (digit(e) || (s[e] == '.' && digit(e + 1)))) ++e;
    out.push_back(std::strtod(s.substr(k, e - k).c_str(), nullptr));
    k = e;
  }
  return out;
}

// The coefficient of a Coulomb case section: the K_A line "=cos^2^(φ ± |α|
// [- θ]) / ([cosθ×]cos^2^α×cos(α+δ[+θ])×(1+A)^2^) = K_A" and the A line
// whose last cosine is cos(α - i).
void ReadCoulomb(const Block& b, Facts& f) {
  std::optional<CoulombKa> k;
  for (const std::string& line : b.lines) {
    std::string s = printed::Plain(line);
    s.erase(0, s.find_first_not_of(' '));
    if (s.rfind("=", 0) != 0) continue;
    const std::vector<double> n = FormulaNumbers(s);
    if (Contains(s, "cos^2^(")) {
      if (n.size() != 11 && n.size() != 8) continue;
      const bool seismic = n.size() == 11;
      k = CoulombKa{.part = b.part,
                    .cas = b.cas,
                    .phi = n[0],
                    .alpha = n[seismic ? 4 : 2],
                    .delta = n[seismic ? 6 : 4],
                    .theta = seismic ? n[3] : 0,
                    .K = n.back()};
    } else if (k && Contains(s, "sin(") && Contains(s, "cos(") && n.size() >= 2) {
      k->i = n[n.size() - 2];
      f.coulombs.push_back(*k);
      k.reset();
    }
  }
}

Facts ReadFacts(const std::vector<Block>& blocks) {
  Facts f;
  for (const Block& b : blocks) {
    if (b.h1 == "設計条件") ReadConditions(b, f);
    if (b.part < 0) continue;
    if (b.Has("重量及び重心位置") || b.Has("浮力及び重心位置")) ReadOutlines(b, f);
    if (b.Has("水平荷重") && b.cas == 0) {
      for (const std::string& line : b.lines)
        if (Contains(line, "H<sub>P</sub>") && Result(line)) f.crestHeight[b.part] = *Result(line);
    }
    if (b.cas == 0) continue;
    CaseFacts& c = f.cases[{b.part, b.cas}];
    if (b.Has("第二すべり面")) {
      ReadOutlines(b, f);
      ReadPlane(b, c);
    }
    if (b.Has("土　圧") && !b.Has("任意断面")) {
      ReadEarth(b, c.earth);
      ReadWedges(b, f);
      ReadCoulomb(b, f);
    }
    if (b.Has("水　圧")) ReadWater(b, c.water);
    if (b.Has("揚圧力")) ReadUplift(b, c.uplift);
    if (b.Has("水平荷重") && !b.tables.empty())
      c.horizontal = RowsOf(b.tables[0], b.tables[0].body);
    if (b.Has("その他の荷重") && !b.tables.empty()) c.other = RowsOf(b.tables[0], b.tables[0].body);
    if (b.Has("作用力の集計")) ReadForceTables(b, c);
  }
  return f;
}

// ---- independent geometry ------------------------------------------------------

// Area and centroid of a polygon by the shoelace formula, with how far each
// may move when every printed coordinate moves by up to half its last digit.
struct Shape {
  double A = 0, cx = 0, cy = 0;
  double dA = 0, dcx = 0, dcy = 0;
};

Shape ShoelaceOf(const std::vector<Point>& p) {
  double a = 0, gx = 0, gy = 0;
  for (std::size_t i = 0; i < p.size(); ++i) {
    const Point& u = p[i];
    const Point& v = p[(i + 1) % p.size()];
    const double cross = u.x * v.y - v.x * u.y;
    a += cross;
    gx += (u.x + v.x) * cross;
    gy += (u.y + v.y) * cross;
  }
  Shape s;
  s.A = a / 2;
  if (s.A != 0) {
    s.cx = gx / (6 * s.A);
    s.cy = gy / (6 * s.A);
  }
  s.A = std::fabs(s.A);
  return s;
}

Shape PrintedShape(std::vector<Point> p) {
  constexpr double half = 0.0005, h = 1e-7;
  Shape s = ShoelaceOf(p);
  for (std::size_t i = 0; i < p.size(); ++i) {
    for (double Point::*c : {&Point::x, &Point::y}) {
      const double keep = p[i].*c;
      p[i].*c = keep + h;
      const Shape t = ShoelaceOf(p);
      p[i].*c = keep;
      s.dA += std::fabs(t.A - s.A) / h * half;
      s.dcx += std::fabs(t.cx - s.cx) / h * half;
      s.dcy += std::fabs(t.cy - s.cy) / h * half;
    }
  }
  return s;
}

// ---- the wedges' soil ----------------------------------------------------------------

constexpr double kDeg = 3.14159265358979323846 / 180;

// The back ground from G, where it meets the wall, as the document gives it:
// level, a slope 1:UraN, a trapezoid or the user's points, then level.
std::vector<Point> GroundFrom(const CDocument& d, Point G) {
  // Further than any plane searched meets the ground, the flattest included.
  constexpr double far = 1e8;
  std::vector<Point> g{G};
  switch (d.Backfill()) {
    case BackfillSurface::kHorizontal:
      g.push_back({G.x + far, G.y});
      break;
    case BackfillSurface::kSlope:
      g.push_back({G.x + far, G.y + far / d.UraN});
      break;
    case BackfillSurface::kTrapezoid:
      g.push_back({G.x + d.UraX1, G.y});
      g.push_back({G.x + d.UraX1 + d.UraX2, G.y + d.UraH0});
      g.push_back({g.back().x + far, g.back().y});
      break;
    default:
      for (int i = 0; i < d.nUraNini(); ++i)
        g.push_back({G.x + d.UraNiniX(i), G.y + d.UraNiniY(i)});
      g.push_back({g.back().x + far, g.back().y});
      break;
  }
  return g;
}

// The surcharges of the case on the ground from G.x to x1 (loads begin their
// position past G; snow has no end).
double SurchargeOn(const CDocument& d, int cas, double gx, double x1) {
  const std::shared_ptr<CKajyuCase> k = d.pCase(cas - 1);
  if (!k) return 0;
  double Q = 0;
  // Under Coulomb (a mixed wall's lower wedge) every surcharge reaches
  // without end, as the upper wall's converted surcharge takes it.
  const bool withoutEnd = d.Doatsu != 1;
  auto add = [&](int16_t docSw, int16_t caseSw, double q, double pos, double width) {
    if (docSw != 0 || caseSw != 1) return;
    const double xs = gx + std::max(0.0, pos), xe = xs + (withoutEnd ? 1e9 : std::max(0.0, width));
    if (xs < x1) Q += q * (std::min(x1, xe) - xs);
  };
  add(d.nAutoMobile, k->nAutoMobil, d.AutoLoad, d.AutoPos, d.AutoWidth);
  add(d.nGunsyu, k->nGunsyu, d.GunsyuLoad, d.GunsyuPos, d.GunsyuWidth);
  add(d.nSnow, k->nSnow, d.SnowLoad, d.SnowPos, 1e9);
  add(d.nTakuchi, k->nTakuchi, d.TakuchiLoad, d.TakuchiPos, d.TakuchiWidth);
  return Q;
}

// Area of the part of polygon p below the level y (p clipped to it).
double AreaBelow(const std::vector<Point>& p, double y) {
  std::vector<Point> out;
  for (std::size_t i = 0; i < p.size(); ++i) {
    const Point& a = p[i];
    const Point& b = p[(i + 1) % p.size()];
    if (a.y <= y) out.push_back(a);
    if ((a.y < y) != (b.y < y) && a.y != b.y)
      out.push_back({a.x + (b.x - a.x) * (y - a.y) / (b.y - a.y), y});
  }
  return out.size() < 3 ? 0 : ShoelaceOf(out).A;
}

// What a wedge's soil is made of: its load case (for the surcharges), the
// unit weights, the back water level and the depth zc of its tension crack (0
// without cohesion).
struct SoilInputs {
  int cas = 0;
  double gam = 0, gamSub = 0, zc = 0;
  std::optional<double> hw{};
};

// A wedge worked out from its printed geometry: the wall's faces from the
// foot A0 up to G, the ground from G to where the slip plane at ω from A0
// meets it (A1), or to the crack where the ground stands zc above the plane.
// W is the soil of that polygon (γ' below the water level hw, when there is
// water) with the surcharge on it; l the slip plane up to A1 or the crack's
// foot. crackOnGround is false where the ground above the plane is nowhere zc
// deep: the crack would reach the wall, a wedge this test does not build.
struct WedgeSoil {
  bool ok = false;
  double W = 0, l = 0;
  bool crackOnGround = true;
};

// Ends the ground of a wedge (G … A1, above the plane through A0 at omega
// degrees) at its tension crack: walking back from A1, the first point where
// the ground stands zc above the plane (the crack's top), then the crack's
// foot on the plane. False where the ground is nowhere that deep above the
// slip plane between A0 and A1 (the crack's foot would fall behind the heel).
bool CutAtCrack(std::vector<Point>& ground, Point A0, double omega, double zc) {
  const double t = std::tan(omega * kDeg);
  const double x1 = ground.back().x;
  auto depth = [&](const Point& p) { return p.y - (A0.y + (p.x - A0.x) * t); };
  for (int j = static_cast<int>(ground.size()) - 1; j >= 1; --j) {
    const Point a = ground[j - 1], b = ground[j];
    if (std::fabs(b.x - a.x) < 1e-9) continue;
    const double h0 = depth(a), h1 = depth(b);
    if (std::max(h0, h1) < zc) continue;
    const double x = h1 == h0 ? b.x : a.x + (zc - h0) * (b.x - a.x) / (h1 - h0);
    if (x < std::min(A0.x, x1) - 1e-9 || x > std::max(A0.x, x1) + 1e-9) return false;
    const Point top{x, a.y + (b.y - a.y) * (x - a.x) / (b.x - a.x)};
    ground.resize(j);
    ground.push_back(top);
    ground.push_back({x, A0.y + (x - A0.x) * t});
    return true;
  }
  return false;
}

WedgeSoil SoilOf(const CDocument& d, const std::vector<Point>& face, const std::vector<Point>& g,
                 double omega, const SoilInputs& in) {
  WedgeSoil out;
  const Point A0 = face.front();
  const double c = std::cos(omega * kDeg), s = std::sin(omega * kDeg);
  for (std::size_t i = 0; i + 1 < g.size(); ++i) {
    // Where the slip line A0 + t (c, s) meets the segment g[i] g[i+1].
    const Point& p = g[i];
    const Point& q = g[i + 1];
    const double ex = q.x - p.x, ey = q.y - p.y;
    const double den = c * ey - s * ex;
    if (std::fabs(den) < 1e-12) continue;
    const double t = ((p.x - A0.x) * ey - (p.y - A0.y) * ex) / den;
    const double u = ((p.x - A0.x) * s - (p.y - A0.y) * c) / den;
    if (!(t > 0 && u >= 0 && u <= 1)) continue;
    std::vector<Point> ground(g.begin(), g.begin() + static_cast<std::ptrdiff_t>(i) + 1);
    ground.push_back({A0.x + t * c, A0.y + t * s});
    if (in.zc > 0) out.crackOnGround = CutAtCrack(ground, A0, omega, in.zc);
    std::vector<Point> poly(face.begin(), face.end() - 1);
    poly.insert(poly.end(), ground.begin(), ground.end());
    const Point end = ground.back();
    const double A = ShoelaceOf(poly).A;
    const double below = in.hw ? AreaBelow(poly, *in.hw) : 0;
    out.W = in.gam * (A - below) + in.gamSub * below + SurchargeOn(d, in.cas, g.front().x, end.x);
    out.l = std::hypot(end.x - A0.x, end.y - A0.y);
    out.ok = true;
    return out;
  }
  return out;
}

WedgeSoil SoilOf(const CDocument& d, const std::vector<Point>& face, const Wedge& w,
                 std::optional<double> hw, double gamSub) {
  return SoilOf(d, face, GroundFrom(d, face.back()), w.omega,
                {.cas = w.cas, .gam = w.gam, .gamSub = gamSub, .hw = hw});
}

// ---- the wedges' maxima ---------------------------------------------------------------

// The state of a case's earth pressure: seismic where the document has an
// earthquake and the case takes its seismic earth pressure.
int StateOf(const CDocument& d, int cas) {
  const std::shared_ptr<CKajyuCase> k = d.pCase(cas - 1);
  return k && d.bQuake != 0 && k->Doat == 1 ? 1 : 0;
}

// The seismic angle of the state: atan k_H of the backfill (degrees).
double ThetaOf(const CDocument& d, int state) {
  return state != 0 ? std::atan(d.Kh(1)) / kDeg : 0.0;
}

// Coulomb's active coefficient (degrees in): δ = φ where i > φ; C = 1 where
// φ − i − θ < 0.
//   K_A = cos²(φ − α − θ) / (cosθ·cos²α·cos(α + δ + θ)·C)
//   C = (1 + √(sin(φ + δ)·sin(φ − i − θ) / (cos(α + δ + θ)·cos(α − i))))²
double CoulombKaOf(double phi, double delta, double alpha, double i, double theta) {
  if (i > phi) delta = phi;
  auto r = [](double deg) { return deg * kDeg; };
  const double A = std::pow(std::cos(r(phi - alpha - theta)), 2);
  const double B =
      std::cos(r(theta)) * std::pow(std::cos(r(alpha)), 2) * std::cos(r(alpha + delta + theta));
  double C = 1;
  if (phi - i - theta >= 0) {
    const double R = std::sin(r(phi + delta)) * std::sin(r(phi - i - theta)) /
                     std::cos(r(alpha + delta + theta)) / std::cos(r(alpha - i));
    C = std::pow(1 + std::sqrt(R), 2);
  }
  return A / (C * B);
}

// A wedge's planes: its faces from the foot A0 up to the ground and the
// ground; the angle α of the face it pushes on (and α_U of the upper wall's,
// whose thrust P_U the lower wall's wedge of a mixed wall carries); the soil's
// strength and the seismic angle θ (degrees).
struct WedgeModel {
  std::vector<Point> face, ground;
  double alpha = 0, alphaU = 0, PU = 0;
  double phi = 0, delta = 0, theta = 0, c = 0;
  SoilInputs soil;
};

// The planes run from the flattest, φ − θ, to the steepest that clears the
// faces (and no steeper than the vertical).
double Flattest(const WedgeModel& m) { return m.phi - m.theta; }

double Steepest(const WedgeModel& m) {
  double s = 90;
  const Point A0 = m.face.front();
  for (std::size_t k = 1; k < m.face.size(); ++k)
    s = std::min(s, std::atan2(m.face[k].y - A0.y, m.face[k].x - A0.x) / kDeg);
  return s;
}

// The force the wedge behind the plane at omega (degrees) puts on the wall,
// from the force polygon:
//   P = (W·secθ·sin(ω − φ + θ) − c·l·cosφ − P_U·cos(ω − φ − α_U − δ)) / cos(ω − φ − α − δ)
// None where the plane leaves no wedge or lies beyond the divisor's pole;
// crackAtWall is set where its crack would reach the wall.
std::optional<double> ForceAt(const CDocument& d, const WedgeModel& m, double omega,
                              bool& crackAtWall) {
  const double D = std::cos((omega - m.phi - m.alpha - m.delta) * kDeg);
  if (!(D > 0)) return std::nullopt;
  const WedgeSoil s = SoilOf(d, m.face, m.ground, omega, m.soil);
  if (!s.ok) return std::nullopt;
  if (!s.crackOnGround) {
    crackAtWall = true;
    return std::nullopt;
  }
  const double th = m.theta * kDeg;
  const double N = s.W / std::cos(th) * std::sin((omega - m.phi) * kDeg + th) -
                   m.c * s.l * std::cos(m.phi * kDeg) -
                   m.PU * std::cos((omega - m.phi - m.alphaU - m.delta) * kDeg);
  return N / D;
}

struct Peak {
  bool any = false, crackAtWall = false;
  double P = 0, omega = 0;
};

// The largest force over the planes from lo to hi (degrees): every step, the
// planes through the ground's corners and the planes `also`; around each
// peak among them, the largest force between its neighbours by a golden
// section (a peak where the wedge's crack or far corner passes a corner of
// the ground is a kink a step may miss by its slope times half the step).
Peak ScanPlanes(const CDocument& d, const WedgeModel& m, double lo, double hi, double step,
                const std::vector<double>& also = {}) {
  std::vector<double> planes;
  for (const double w : also)
    if (w >= lo && w <= hi) planes.push_back(w);
  for (int k = 0; lo + k * step < hi; ++k) planes.push_back(lo + k * step);
  planes.push_back(hi);
  const Point A0 = m.face.front();
  for (const Point& g : m.ground) {
    const double w = std::atan2(g.y - A0.y, g.x - A0.x) / kDeg;
    if (w >= lo && w <= hi) planes.push_back(w);
  }
  std::sort(planes.begin(), planes.end());
  Peak best;
  std::vector<std::optional<double>> P;
  auto at = [&](double w) {
    const std::optional<double> F = ForceAt(d, m, w, best.crackAtWall);
    if (F && (!best.any || *F > best.P)) best.any = true, best.P = *F, best.omega = w;
    return F;
  };
  for (const double w : planes) P.push_back(at(w));
  const std::size_t n = planes.size();
  for (std::size_t k = 0; k < n; ++k) {
    const bool rises = k == 0 || !P[k - 1] || *P[k] > *P[k - 1];
    if (!P[k] || !rises || (k + 1 < n && P[k + 1] && *P[k + 1] > *P[k])) continue;
    double a = planes[k > 0 ? k - 1 : k], b = planes[k + 1 < n ? k + 1 : k];
    constexpr double r = 0.6180339887498949;
    for (int i = 0; i < 40 && b - a > 1e-9; ++i) {
      const double x1 = b - r * (b - a), x2 = a + r * (b - a);
      const std::optional<double> f1 = at(x1), f2 = at(x2);
      if (f1.value_or(-1e300) >= f2.value_or(-1e300))
        b = x2;
      else
        a = x1;
    }
  }
  return best;
}

// Whether the force grows without bound as the planes near an endless
// stretch of ground steeper than the flattest plane. Without cohesion it does
// (W·sin(ω − φ + θ) grows with the wedge, the divisor stays); with cohesion
// c·l grows as well, and the forces of the planes that meet the stretch 10 km
// and 1000 km out say which wins (a force growing with the wedge is a hundred
// times the larger there).
bool GrowsTowardsTheGround(const CDocument& d, const WedgeModel& m) {
  if (!(m.c > 0)) return true;
  const Point a = m.ground[m.ground.size() - 2], b = m.ground.back(), A0 = m.face.front();
  std::vector<double> P;
  for (const double x : {1e4, 1e6}) {
    const Point q{a.x + x, a.y + (b.y - a.y) * x / (b.x - a.x)};
    bool wall = false;
    const std::optional<double> F = ForceAt(d, m, std::atan2(q.y - A0.y, q.x - A0.x) / kDeg, wall);
    if (!F) return false;
    P.push_back(*F);
  }
  return P[1] > 0 && P[1] > 10 * std::fabs(P[0]);
}

// ---- the sweep -------------------------------------------------------------------------

struct Sweep {
  int walls = 0, incomplete = 0, checks = 0;
  std::vector<std::string> incompleteWalls;  // each with the first problem the program names
  std::map<std::string, std::set<std::string>> wallsOf;  // by class
  std::map<std::string, int> countOf;                    // failing checks by class
  std::vector<std::string> failures;
  // The largest failure of a class that measures its failures, and how far.
  std::map<std::string, std::pair<double, std::string>> worstOf;
  std::map<std::string, int> skipped;  // wedges left out of the scan, by why
};

// One failure of the class cls; `size` measures how far it is off, where the
// class measures that.
void Record(Sweep& s, const std::string& cls, const std::string& wall, const std::string& at,
            const std::string& what, double size = -1) {
  s.wallsOf[cls].insert(wall);
  ++s.countOf[cls];
  s.failures.push_back(cls + " | " + wall + " | " + at + " | " + what);
  if (size < 0) return;
  auto& worst = s.worstOf[cls];
  if (worst.second.empty() || size > worst.first) worst = {size, wall + " | " + at + " | " + what};
}

// The checks of one wall's report.
class Check {
 public:
  Check(Sweep& sweep, const std::string& wall, const Facts& f, const CDocument& d)
      : s_(sweep), wall_(wall), f_(f), d_(d) {}

  void Run() {
    Outlines();
    Wedges();
    Coulombs();
    WedgeMaxima();
    for (const auto& [key, c] : f_.cases) {
      at_ = "part " + std::to_string(key.first) + " case " + std::to_string(key.second);
      part_ = key.first;
      cas_ = key.second;
      if (c.earth.PA && *c.earth.PA < -0.005)
        Fail("earth pressure: a pull (P_A below 0)", "P_A " + Show(*c.earth.PA));
      Water(c);
      Horizontal(c);
      for (const ForceTable& t : c.tables)
        for (const Row& r : t.rows) TableRow(c, t, r);
    }
  }

 private:
  // One check: a value shown against the value expected, within tol.
  void Near(const std::string& cls, const std::string& what, std::optional<double> shown,
            std::optional<double> expected, double tol) {
    if (!shown || !expected) return;
    ++s_.checks;
    if (std::fabs(*shown - *expected) <= tol + 1e-9) return;
    Fail(cls, what + ": printed " + Show(*shown) + ", expected " + Show(*expected));
  }
  void Fail(const std::string& cls, const std::string& what, double size = -1) {
    Record(s_, cls, wall_, at_, what, size);
  }
  static std::string Show(double v) {
    std::ostringstream o;
    o.precision(6);
    o << v;
    return o.str();
  }

  // Each outline's printed area and centroid are its coordinates'.
  void Outlines() {
    at_ = "outlines";
    for (const Outline& o : f_.outlines) {
      if (o.pts.size() < 3) continue;
      const Shape s = PrintedShape(o.pts);
      const std::string what = o.path;
      Near("outline: area or centroid not its coordinates'", what + " A", o.A, s.A, s.dA + 0.0005);
      if (s.A > 1e-3) {
        Near("outline: area or centroid not its coordinates'", what + " xc", o.xc, s.cx,
             s.dcx + 0.0005);
        Near("outline: area or centroid not its coordinates'", what + " yc", o.yc, s.cy,
             s.dcy + 0.0005);
      }
    }
  }

  void Water(const CaseFacts& c) {
    const char* cls = "water: Y not a third (or the trapezoid's centroid) of its printed depth";
    Near(cls, "Y_wf", c.water.Ywf, c.water.Yf, 0.0011);
    Near(cls, "Y_wr", c.water.Ywr, c.water.Yr, 0.0011);
  }

  // The crest of the printed outline the chapter measures from: the wall's
  // body, or the upper wall's as the lower wall's chapter prints it (its
  // origin printed under the upper wall's items); or the line of thrust's
  // section.
  bool Mixed() const {
    return std::any_of(f_.outlines.begin(), f_.outlines.end(),
                       [](const Outline& o) { return Contains(o.path, "上部擁壁"); });
  }

  std::optional<std::pair<Point, Point>> Crest(bool thrust = false) const {
    const bool mixed = Mixed();
    std::vector<Point> top;
    for (const Outline& o : f_.outlines) {
      const bool body = thrust  ? Contains(o.path, "く体の重量") && o.thrust && o.part == part_
                        : mixed ? Contains(o.path, "上部擁壁のく体")
                                : Contains(o.path, "く体の重量") && !o.thrust;
      if (!body) continue;
      for (const Point& p : o.pts) {
        if (top.empty() || p.y > top.front().y + 1e-9)
          top = {p};
        else if (std::fabs(p.y - top.front().y) <= 1e-9)
          top.push_back(p);
      }
    }
    if (top.empty()) return std::nullopt;
    Point front = top.front(), back = top.front();
    for (const Point& p : top) {
      if (p.x < front.x) front = p;
      if (p.x > back.x) back = p;
    }
    return std::make_pair(front, back);
  }

  std::optional<Point> MixedOrigin() const {
    for (const auto& [key, c] : f_.cases)
      for (const ForceTable& t : c.tables)
        if (t.origin) return t.origin;
    return std::nullopt;
  }

  // A collision, rock fall or wind stands its height of action above the
  // crest (a rock fall two thirds of its fence); a collision at the middle of
  // the crest.
  void Horizontal(const CaseFacts& c) {
    if (c.horizontal.empty()) return;
    const auto crest = Crest();
    if (!crest) return;
    // A mixed wall's loads are measured from the upper wall's base front.
    const std::optional<Point> origin = Mixed() ? MixedOrigin() : Point{0, 0};
    if (!origin) return;
    const Point o = *origin;
    const double top = crest->first.y - o.y;
    const char* cls = "horizontal load: not at the crest of the printed outline";
    // The crest's level from 3-decimal coordinates, the origin's too.
    const double tol = 0.0016;
    Near(cls, "H_P",
         f_.crestHeight.count(part_) ? f_.crestHeight.at(part_) : std::optional<double>(), top,
         tol);
    for (const Row& r : c.horizontal) {
      std::optional<double> h;
      if (r.label == "自動車衝突荷重" && f_.crashH) h = *f_.crashH;
      if (r.label == "落石衝突荷重" && f_.stoneH) h = *f_.stoneH * 2 / 3;
      if (r.label == "風荷重" && f_.windY) h = *f_.windY;
      if (h) Near(cls, r.label + " Y", r.f.y, top + *h, tol);
      if (r.label == "自動車衝突荷重") {
        Near(cls, r.label + " X", r.f.x, (crest->first.x + crest->second.x) / 2 - o.x, tol);
      }
    }
  }

  // ---- the wedges ----

  // The points of an outline of the kind, in their printed order.
  const Outline* OutlineOf(int part, const char* kind, bool upper) const {
    for (const Outline& o : f_.outlines) {
      if (o.part != part || o.thrust || !Contains(o.path, kind) || o.pts.size() < 3) continue;
      if (upper != Contains(o.path, "上部擁壁")) continue;
      if (Contains(o.path, "基礎部")) continue;
      return &o;
    }
    return nullptr;
  }

  // The crest's back end of an outline (its highest point furthest back) and
  // its index.
  static std::size_t CrestBack(const Outline& o) {
    std::size_t k = 0;
    for (std::size_t i = 1; i < o.pts.size(); ++i) {
      const Point& p = o.pts[i];
      if (p.y > o.pts[k].y + 1e-9 || (std::fabs(p.y - o.pts[k].y) <= 1e-9 && p.x > o.pts[k].x))
        k = i;
    }
    return k;
  }

  // The printed points a wedge's faces are built from, and the faces as a
  // function of them (ω last): the back face through the crest's back end at
  // the printed α down to the heel's level; the upper wall's back face from
  // its foot P10; for the lower wall of a mixed wall its back from the heel
  // P4 up to P3, the top of the lower wall to P10 and the upper wall's back
  // face (the soil against the upper wall's real face belongs to the wedge).
  using FaceFn = std::function<std::vector<Point>(const std::vector<double>&)>;
  enum class WedgeKind { kWall, kUpperWall, kLowerWall };
  struct Faces {
    std::vector<double> params, half;
    FaceFn face;
    WedgeKind kind = WedgeKind::kWall;
  };

  std::optional<Faces> FacesOf(const Wedge& w) const {
    const double hd = d_.UraHd;
    auto onLine = [](Point a, Point b, double y) {
      return Point{a.x + (b.x - a.x) * (y - a.y) / (b.y - a.y), y};
    };
    const Outline* upper = OutlineOf(1, "く体の重量", true);
    if (!upper) {
      const Outline* body = OutlineOf(w.part, "く体の重量", false);
      if (!body || w.part != 0) return std::nullopt;
      const Point cb = body->pts[CrestBack(*body)];
      return Faces{{cb.x, cb.y, w.alpha, w.omega},
                   {0.0005, 0.0005, 0.005, 0.0005},
                   [hd](const std::vector<double>& p) {
                     const double t = std::tan(p[2] * kDeg);
                     return std::vector<Point>{{p[0] + p[1] * t, 0}, {p[0] + hd * t, p[1] - hd}};
                   }};
    }
    const std::size_t k = CrestBack(*upper);
    const Point p9 = upper->pts[k], p10 = upper->pts[(k + 1) % upper->pts.size()];
    if (!(p9.y - hd > p10.y + 1e-3)) return std::nullopt;
    if (w.part == 0) {
      return Faces{{p10.x, p10.y, p9.x, p9.y, w.omega},
                   {0.0005, 0.0005, 0.0005, 0.0005, 0.0005},
                   [hd, onLine](const std::vector<double>& p) {
                     const Point a{p[0], p[1]}, b{p[2], p[3]};
                     return std::vector<Point>{a, onLine(a, b, b.y - hd)};
                   },
                   WedgeKind::kUpperWall};
    }
    const Outline* lower = OutlineOf(1, "く体の重量", false);
    if (!lower) return std::nullopt;
    std::size_t h = 0;
    for (std::size_t i = 1; i < lower->pts.size(); ++i) {
      const Point& p = lower->pts[i];
      if (p.y < lower->pts[h].y - 1e-9 ||
          (std::fabs(p.y - lower->pts[h].y) <= 1e-9 && p.x > lower->pts[h].x))
        h = i;
    }
    const std::size_t n = lower->pts.size();
    const Point p4 = lower->pts[h];
    const Point a = lower->pts[(h + n - 1) % n], b = lower->pts[(h + 1) % n];
    const Point p3 = a.y > b.y ? a : b;
    if (!(p9.y - hd > p3.y + 1e-3)) return std::nullopt;
    return Faces{{p4.x, p4.y, p3.x, p3.y, p10.x, p10.y, p9.x, p9.y, w.omega},
                 {0.0005, 0.0005, 0.0005, 0.0005, 0.0005, 0.0005, 0.0005, 0.0005, 0.0005},
                 [hd, onLine](const std::vector<double>& p) {
                   const Point a{p[4], p[5]}, b{p[6], p[7]};
                   return std::vector<Point>{{p[0], p[1]}, {p[2], p[3]}, a, onLine(a, b, b.y - hd)};
                 },
                 WedgeKind::kLowerWall};
  }

  // The back water level a wedge's soil takes (none without water). A wedge
  // in water is built only on a single wall whose chapter prints the level:
  // false for any other.
  bool WaterLevel(int part, int cas, bool wet, std::optional<double>& hw) const {
    hw.reset();
    if (!wet) return true;
    const auto c = f_.cases.find({part, cas});
    if (c == f_.cases.end() || !c->second.water.hwr || part != 0 || OutlineOf(1, "く体", true))
      return false;
    hw = c->second.water.hwr;
    return true;
  }

  // Each wedge's W and l against the soil of its own polygon, within what
  // the rounding of the printed points and angles may move them.
  void Wedges() {
    for (const Wedge& w : f_.wedges) {
      at_ = "part " + std::to_string(w.part) + " case " + std::to_string(w.cas) + " wedge ω " +
            Show(w.omega);
      if (w.c > 0) continue;  // its tension crack is another polygon
      const std::optional<Faces> faces = FacesOf(w);
      if (!faces) continue;
      std::optional<double> hw;
      if (!WaterLevel(w.part, w.cas, w.gamSub.has_value(), hw)) continue;
      auto soil = [&](const std::vector<double>& p) {
        Wedge v = w;
        v.omega = p.back();
        return SoilOf(d_, faces->face(p), v, hw, w.gamSub.value_or(0));
      };
      std::vector<double> p = faces->params;
      const WedgeSoil at = soil(p);
      const std::string cls = w.part == 1 ? "mixed lower wall's wedge: W not the soil between its "
                                            "slip plane, the ground and the walls' faces"
                                          : "wedge: W not the soil between its slip plane, the "
                                            "ground and the wall's face";
      if (!at.ok) {
        Fail(cls, "no slip plane meets the ground");
        continue;
      }
      double dW = 0, dl = 0;
      for (std::size_t i = 0; i < p.size(); ++i) {
        const double keep = p[i], h = faces->half[i] * 1e-3;
        p[i] = keep + h;
        const WedgeSoil t = soil(p);
        p[i] = keep;
        if (!t.ok) continue;
        dW += std::fabs(t.W - at.W) / h * faces->half[i];
        dl += std::fabs(t.l - at.l) / h * faces->half[i];
      }
      Near(cls, "W", w.W, at.W, dW + 0.0051);
      Near(cls, "l", w.l, at.l, dl + 0.0005);
    }
  }

  // ---- Coulomb's coefficient ----

  // Each printed K_A is Coulomb's of its printed φ, δ, α and i with the
  // seismic angle of the case's state (atan k_H of the backfill in the
  // seismic state, 0 in the normal), within the rounding of its last digit
  // and of the printed angles.
  void Coulombs() {
    for (const CoulombKa& k : f_.coulombs) {
      at_ = "part " + std::to_string(k.part) + " case " + std::to_string(k.cas) + " Coulomb";
      const double theta = ThetaOf(d_, StateOf(d_, k.cas));
      std::vector<double> x{k.phi, k.delta, k.alpha, k.i};
      auto Ka = [theta](const std::vector<double>& v) {
        return CoulombKaOf(v[0], v[1], v[2], v[3], theta);
      };
      const double e = Ka(x);
      double tol = 0.00005;
      for (double& v : x) {
        const double keep = v;
        v += 1e-4;
        tol += std::fabs(Ka(x) - e) / 1e-4 * 0.005;
        v = keep;
      }
      ++s_.checks;
      if (std::fabs(k.K - e) <= tol + 1e-9) continue;
      Fail(kSeismicKa,
           "K_A printed " + Show(k.K) + " (θ " + Show(k.theta) + "), by hand " + Show(e) + " (θ " +
               Show(theta) + ") from φ " + Show(k.phi) + ", δ " + Show(k.delta) + ", α " +
               Show(k.alpha) + ", i " + Show(k.i),
           std::fabs(k.K - e));
    }
  }

  // ---- the wedges' maxima ----

  // A wedge this test builds: its faces as FacesOf prints them, the printed
  // angles and thrust it takes (α of the face it pushes on; the upper wall's
  // α_U and P_U on a mixed wall's lower wall, else 0) and the rest of it.
  struct Built {
    Faces faces;
    std::vector<double> printed;
    WedgeModel base;
  };

  // The wedge of the printed geometry p (the faces' points, ω last) and the
  // printed angles a (α, α_U, P_U). A single wall's face stands at its
  // printed α; a mixed wall's faces stand on the printed outline, and the
  // force takes the printed angles (two decimals, finer than a short face's
  // three-decimal points give).
  WedgeModel ModelOf(const Built& w, const std::vector<double>& p,
                     const std::vector<double>& a) const {
    WedgeModel m = w.base;
    m.face = w.faces.face(p);
    m.ground = GroundFrom(d_, m.face.back());
    m.alpha = w.faces.kind == WedgeKind::kWall ? p[2] : a[0];
    m.alphaU = a[1];
    m.PU = a[2];
    return m;
  }
  WedgeModel ModelOf(const Built& w) const { return ModelOf(w, w.faces.params, w.printed); }

  // No printed trial stands at the pole of the wedge's divisor cos(ω − φ − α
  // − δ) (within the rounding of the printed ω and α) or next to it: a row
  // whose neighbour has the divisor's other sign.
  void PoleRows(const WedgeTrials& t, double phi, double delta) {
    std::vector<double> D;
    for (const Trial& r : t.rows) D.push_back(std::cos((r.omega - phi - *t.alpha - delta) * kDeg));
    for (std::size_t k = 0; k < D.size(); ++k) {
      ++s_.checks;
      const bool at = D[k] <= 2e-4;
      const bool next = (k > 0 && (D[k - 1] > 0) != (D[k] > 0)) ||
                        (k + 1 < D.size() && (D[k + 1] > 0) != (D[k] > 0));
      if (!at && !next) continue;
      Fail(kPoleTrial,
           "ω " + Show(t.rows[k].omega) + ": cos(ω − φ − α − δ) " + Show(D[k]) + ", P " +
               Show(t.rows[k].P),
           std::fabs(t.rows[k].P));
    }
  }

  // The printed maximum of the trials: the row at the angle the section
  // names, or the largest row.
  static std::optional<double> PrintedMaximum(const WedgeTrials& t) {
    std::optional<double> most;
    for (const Trial& r : t.rows) {
      if (std::fabs(r.omega - t.chosen) <= 1e-6) return r.P;
      if (!most || r.P > *most) most = r.P;
    }
    return most;
  }

  void Skip(const std::string& why) {
    ++s_.skipped[why];
    if (std::getenv("NORVA_STATICS_SCANS"))
      std::cout << "scan | " << wall_ << " | " << at_ << " | left out: " << why << "\n";
  }

  void WedgeMaxima() {
    for (const WedgeTrials& t : f_.trials) {
      at_ = "part " + std::to_string(t.part) + " case " + std::to_string(t.cas) + " wedge ω " +
            Show(t.chosen);
      const int state = StateOf(d_, t.cas);
      const double delta = d_.delt(state), theta = ThetaOf(d_, state);
      PoleRows(t, d_.Fai, delta);
      if (t.twoParts) {
        CutFaceScan(t, state);
        continue;
      }
      // Where the force falls towards the pole the planes beyond it still
      // have a largest force.
      if (!BehindACutFace(t) && *t.alpha + delta + theta >= 90 && !PoleReached(t, delta, theta))
        continue;
      Scan(t, state);
    }
  }

  // ---- the wedges with a part on the cut face ----

  // The foot of a single wall's cut face at the heel's level: ｄ from the
  // block wall's back line, from the lowest back corner of the body
  // (point 4) for the others, along the face's gradient; the foot nearer
  // the heel than 1 mm is the heel.
  std::optional<Point> CutFoot(const Point& A0) const {
    if (d_.WallType() == 0) return Point{A0.x + d_.KiriD, A0.y};
    const Outline* body = OutlineOf(0, "く体の重量", false);
    if (!body) return std::nullopt;
    Point p4 = body->pts.front();
    for (const Point& q : body->pts)
      if (q.y < p4.y - 1e-9 || (std::fabs(q.y - p4.y) <= 1e-9 && q.x > p4.x)) p4 = q;
    double dist = std::max(0.0, (A0.y - p4.y) * d_.KiriN + d_.KiriD + p4.x - A0.x);
    if (dist < 0.001) dist = 0;
    return Point{A0.x + dist, A0.y};
  }

  // The ground's height at x (the ground runs on from G to ever greater x).
  static double GroundY(const std::vector<Point>& g, double x) {
    for (std::size_t i = 0; i + 1 < g.size(); ++i)
      if (x <= g[i + 1].x)
        return g[i].y + (g[i + 1].y - g[i].y) * (x - g[i].x) / (g[i + 1].x - g[i].x);
    return g.back().y;
  }

  // Where the ray from P at angle a (degrees) first meets the ground.
  static std::optional<Point> OnGround(const std::vector<Point>& g, Point P, double a) {
    const double c = std::cos(a * kDeg), sn = std::sin(a * kDeg);
    for (std::size_t i = 0; i + 1 < g.size(); ++i) {
      const double ex = g[i + 1].x - g[i].x, ey = g[i + 1].y - g[i].y;
      const double den = c * ey - sn * ex;
      if (std::fabs(den) < 1e-12) continue;
      const double t = ((g[i].x - P.x) * ey - (g[i].y - P.y) * ex) / den;
      const double u = ((g[i].x - P.x) * sn - (g[i].y - P.y) * c) / den;
      if (t > 1e-9 && u >= 0 && u <= 1) return Point{P.x + t * c, P.y + t * sn};
    }
    return std::nullopt;
  }

  // The force of the wedge whose slip plane at omega (degrees) from the heel
  // meets the cut face (from F at ε) at A1 below the ground and goes on up
  // it to the ground at A2; the two parts are split by the vertical through
  // A1. From the force polygons of the two parts (no cohesion), the part on
  // the cut face pushing across that vertical with the friction δ1 (taken
  // under road earthworks only):
  //   E = W2·secθ·sin(ε − δ' + θ)/cos(ε − δ' − δ1),
  //   P = {W1·secθ·sin(ω − φ + θ) + E·cos(ω − φ − δ1)} / cos(ω − φ − α − δ).
  // A wedge that pushes the wall stands only where every face is pressed:
  // E ≥ 0, and the normal forces on the slip plane and the cut face
  //   N1 = W1·(cos ω − kh·sin ω) − E·sin(ω − δ1) + P·sin(ω − α − δ) ≥ 0,
  //   N2 = W2·(cos ε − kh·sin ε) + E·sin(ε − δ1) ≥ 0.
  // None where the plane leaves the ground before the cut face, or where the
  // wedge cannot stand.
  std::optional<double> TwoPartForce(const WedgeModel& m, Point F, double eps, double omega) const {
    const Point A0 = m.face.front(), G = m.face.back();
    const double c = std::cos(omega * kDeg), sn = std::sin(omega * kDeg);
    const double ce = std::cos(eps * kDeg), se = std::sin(eps * kDeg);
    const double den = c * se - sn * ce;
    if (std::fabs(den) < 1e-12) return std::nullopt;
    const double t = ((F.x - A0.x) * se - (F.y - A0.y) * ce) / den;
    if (!(t > 0)) return std::nullopt;
    const Point A1{A0.x + t * c, A0.y + t * sn};
    if (!(A1.x > G.x) || A1.y >= GroundY(m.ground, A1.x)) return std::nullopt;
    const std::optional<Point> A2 = OnGround(m.ground, A1, eps);
    if (!A2) return std::nullopt;
    std::vector<Point> part0(m.face.begin(), m.face.end() - 1), part1{A1};
    for (const Point& q : m.ground)
      if (q.x < A1.x) part0.push_back(q);
    const Point top{A1.x, GroundY(m.ground, A1.x)};
    part0.push_back(top);
    part0.push_back(A1);
    part1.push_back(top);
    for (const Point& q : m.ground)
      if (q.x > A1.x && q.x < A2->x) part1.push_back(q);
    part1.push_back(*A2);
    const double gx = G.x;
    // The soil of a part: γ above the back water, γ' below it.
    auto soil = [&m](const std::vector<Point>& part) {
      const double A = ShoelaceOf(part).A, below = m.soil.hw ? AreaBelow(part, *m.soil.hw) : 0;
      return m.soil.gam * (A - below) + m.soil.gamSub * below;
    };
    const double W1 = soil(part0) + SurchargeOn(d_, m.soil.cas, gx, A1.x);
    const double W2 = soil(part1) + SurchargeOn(d_, m.soil.cas, gx, A2->x) -
                      SurchargeOn(d_, m.soil.cas, gx, A1.x);
    const double th = m.theta * kDeg, dc = d_.Deltd * kDeg, d1 = d_.KiriDltTaken() * kDeg;
    const double D = std::cos((omega - m.phi - m.alpha - m.delta) * kDeg);
    const double Dc = std::cos(eps * kDeg - dc - d1);
    if (!(D > 0) || !(Dc > 0)) return std::nullopt;
    const double E = W2 / std::cos(th) * std::sin(eps * kDeg - dc + th) / Dc;
    const double P = (W1 / std::cos(th) * std::sin((omega - m.phi) * kDeg + th) +
                      E * std::cos((omega - m.phi) * kDeg - d1)) /
                     D;
    if (!(P > 0)) return P;
    const double kh = std::tan(th), w = omega * kDeg, e = eps * kDeg;
    const double a = (m.alpha + m.delta) * kDeg;
    const double N1 =
        W1 * (std::cos(w) - kh * std::sin(w)) - E * std::sin(w - d1) + P * std::sin(w - a);
    const double N2 = W2 * (std::cos(e) - kh * std::sin(e)) + E * std::sin(e - d1);
    const double tol = 1e-9 * std::max(1.0, W1 + W2);
    if (E < -tol || N1 < -tol || N2 < -tol) return std::nullopt;
    return P;
  }

  // The largest two-part force over the planes from lo to hi (degrees): every
  // 0.01°, then golden sections about the best.
  Peak TwoPartPeak(const WedgeModel& m, Point F, double eps, double lo, double hi) const {
    Peak best;
    auto at = [&](double w) {
      const std::optional<double> P = TwoPartForce(m, F, eps, w);
      if (P && (!best.any || *P > best.P)) best.any = true, best.P = *P, best.omega = w;
      return P.value_or(-1e300);
    };
    for (int k = 0; lo + k * 0.01 < hi; ++k) at(lo + k * 0.01);
    at(hi);
    if (!best.any) return best;
    double a = std::max(lo, best.omega - 0.01), b = std::min(hi, best.omega + 0.01);
    constexpr double r = 0.6180339887498949;
    for (int i = 0; i < 40 && b - a > 1e-9; ++i) {
      const double x1 = b - r * (b - a), x2 = a + r * (b - a);
      if (at(x1) >= at(x2))
        b = x2;
      else
        a = x1;
    }
    return best;
  }

  // A wedge with a part on the cut face of a single wall: its printed
  // maximum is the largest force of the planes that reach the cut face below
  // the ground and stand (from its lowest row, as the backfill's wedge is
  // judged, up to the plane to the cut face's top), and the case's P_A (P_A'
  // where a face through the heel is carried into it) the largest of every
  // admissible surface: those planes from the horizontal, and the
  // backfill's own planes steeper than the plane to the cut face's top.
  void CutFaceScan(const WedgeTrials& t, int state) {
    if (t.fixed) return Skip("a slip angle the user fixed");
    if (t.heel) return Skip("two parts, the face through the heel carried");
    if (Mixed()) return Skip("two parts, one on the cut face of a mixed wall");
    if (d_.C(state) > 0 || d_.Cd > 0) return Skip("two parts, with cohesion");
    std::string why;
    const std::optional<Built> built = BuildWedge(t, state, why, true);
    if (!built) return Skip(why);
    const WedgeModel m = ModelOf(*built);
    const std::optional<Point> F = CutFoot(m.face.front());
    if (!F || !(F->x > m.face.front().x)) return Skip("two parts, a cut face at the heel");
    // Where the back face leans back over the cut face's foot, the vertical
    // between the parts meets the wall: a wedge this test does not build.
    if (F->x < m.face.back().x) return Skip("two parts, the back face over the cut face's foot");
    const double eps = 90 - std::atan(d_.KiriN) / kDeg;
    const std::optional<Point> T = OnGround(m.ground, *F, eps);
    if (!T) return Skip("two parts, a cut face that meets no ground");
    const Point A0 = m.face.front();
    const double top = std::atan2(T->y - A0.y, T->x - A0.x) / kDeg;
    const std::optional<double> printed = PrintedMaximum(t);
    if (!printed || t.rows.empty()) return;
    double lowest = t.rows.front().omega;
    for (const Trial& r : t.rows) lowest = std::min(lowest, r.omega);
    const double flattest = Flattest(m);
    const double tolOf = 0.01;
    // A maximum on the plane to the cut face's top: that plane as the search
    // printed it (its top from the printed points lies within their
    // rounding), and what half the last digit of its ω moves the force.
    double highest = t.rows.front().omega;
    for (const Trial& r : t.rows) highest = std::max(highest, r.omega);
    const bool onTop = std::fabs(t.chosen - highest) < 1e-9 && std::fabs(top - highest) < 0.01;
    const double hi = onTop ? std::min(top, highest) : top;
    double slope = 0;
    if (onTop) {
      const std::optional<double> a = TwoPartForce(m, *F, eps, hi - 0.001),
                                  b = TwoPartForce(m, *F, eps, hi);
      if (a && b) slope = std::fabs(*b - *a) / 0.001;
    }
    const Peak rows = TwoPartPeak(m, *F, eps, std::max(0.0, lowest), hi);
    ++s_.checks;
    if (!rows.any) return Fail(kCutFaceMaximum, "no plane reaches the cut face below the ground");
    const double tol = tolOf + 1e-3 * std::fabs(rows.P) + slope * 0.0005;
    if (std::getenv("NORVA_STATICS_SCANS")) {
      std::cout << "scan | " << wall_ << " | " << at_ << " | two parts, printed " << *printed
                << ", scan " << rows.P << " at ω " << rows.omega << " (" << lowest << "° to " << top
                << "°)\n";
    }
    if (std::fabs(*printed - rows.P) > tol) {
      Fail(kCutFaceMaximum,
           "printed maximum " + Show(*printed) + " at ω " + Show(t.chosen) + ", scan " +
               Show(rows.P) + " at ω " + Show(rows.omega) + " (planes " + Show(lowest) + "° to " +
               Show(top) + "°)",
           std::fabs(*printed - rows.P));
    }
    // Every admissible surface against the P_A the case took.
    const auto c = f_.cases.find({t.part, t.cas});
    if (c == f_.cases.end() || !c->second.earth.adopted) return;
    const double adopted = c->second.earth.wedges.value_or(*c->second.earth.adopted);
    const Peak cut = TwoPartPeak(m, *F, eps, 0, top);
    const Peak backfill = ScanPlanes(d_, m, std::max(flattest, top), Steepest(m) - 1e-6, 0.01);
    double most = cut.any ? cut.P : -1e300;
    if (backfill.any) most = std::max(most, backfill.P);
    if (!cut.any && !backfill.any) return;
    most = std::max(most, 0.0);  // a pull is taken as no pressure
    ++s_.checks;
    const double tolAll = tolOf + 1e-3 * std::fabs(most);
    if (std::fabs(adopted - most) <= tolAll) return;
    Fail(kAdmissibleMaximum,
         "P_A " + Show(adopted) + ", the cut-face wedges " + (cut.any ? Show(cut.P) : "-") +
             " at ω " + Show(cut.omega) + " (0° to " + Show(top) + "°), the backfill's " +
             (backfill.any ? Show(backfill.P) : "-") + " at ω " + Show(backfill.omega) + " (from " +
             Show(top) + "°)",
         std::fabs(adopted - most));
  }

  // The backfill's wedge of a cut wall (the large-block guideline takes a
  // single wall's as an embankment's): its planes start where the cut face
  // meets the ground, which the report does not print; the search's trials
  // start no lower.
  bool BehindACutFace(const WedgeTrials& t) const {
    return d_.Back() == BackGround::kCut && !t.twoParts &&
           (Mixed() || d_.Guide() != Guideline::kLargeBlock);
  }

  // The wedge of the trials as this test builds it, or why not.
  std::optional<Built> BuildWedge(const WedgeTrials& t, int state, std::string& why,
                                  bool twoParts = false) const {
    if (t.twoParts && !twoParts) return why = "two parts, one on the cut face", std::nullopt;
    const Wedge w{.part = t.part, .cas = t.cas, .omega = t.chosen, .alpha = *t.alpha, .gam = t.gam};
    const std::optional<Faces> faces = FacesOf(w);
    if (!faces) return why = "no printed faces of its kind", std::nullopt;
    Built b{.faces = *faces, .printed = {*t.alpha, 0, 0}, .base = {}};
    WedgeModel& m = b.base;
    if (!WaterLevel(t.part, t.cas, t.gamSub.has_value(), m.soil.hw))
      return why = "water on a mixed wall", std::nullopt;
    if (faces->kind == WedgeKind::kLowerWall) {
      if (!t.PU || !t.alphaU) return why = "no printed upper thrust", std::nullopt;
      b.printed = {*t.alpha, *t.alphaU, *t.PU};
    }
    m.phi = d_.Fai;
    m.delta = d_.delt(state);
    m.theta = ThetaOf(d_, state);
    m.c = d_.C(state);
    m.soil.cas = t.cas;
    m.soil.gam = t.gam;
    m.soil.gamSub = t.gamSub.value_or(0);
    if (m.c > 0 && t.gam > 0) m.soil.zc = 2 * m.c / t.gam * std::tan((45 + m.phi / 2) * kDeg);
    return b;
  }

  // The planes reach the pole: no maximum exists where the force grows
  // without bound towards it. True where it falls towards the pole instead.
  bool PoleReached(const WedgeTrials& t, double delta, double theta) {
    const std::optional<double> printed = PrintedMaximum(t);
    std::string beyond = "";
    std::string why;
    bool falls = false;
    if (const std::optional<Built> built = BuildWedge(t, StateOf(d_, t.cas), why)) {
      const WedgeModel m = ModelOf(*built);
      const double pole = m.phi + m.alpha + m.delta - 90;
      bool wall = false;
      const std::optional<double> P = ForceAt(d_, m, pole + 1e-4, wall);
      falls = P && *P <= 0;
      if (P)
        beyond = falls ? ", the force falls towards the pole at ω " + Show(pole)
                       : ", the force grows without bound towards the pole at ω " + Show(pole);
    }
    ++s_.checks;
    Fail(kPoleReached,
         "α " + Show(*t.alpha) + " + δ " + Show(delta) + " + θ " + Show(theta) + " = " +
             Show(*t.alpha + delta + theta) + "°; printed maximum " +
             (printed ? Show(*printed) : "-") + " at ω " + Show(t.chosen) + beyond,
         printed ? std::fabs(*printed) : 0);
    return falls;
  }

  // The printed maximum is the largest force over every admissible plane, by
  // a scan of its own in steps of 0.01°, within 0.01 kN/m and 1e-4 of the
  // force (the search's last pass of 0.1° to 0.2° misses a smooth peak by far
  // less) and what the rounding of the printed geometry and of the printed
  // upper thrust may move it.
  void Scan(const WedgeTrials& t, int state) {
    if (t.fixed) return Skip("a slip angle the user fixed");
    std::string why;
    const std::optional<Built> built = BuildWedge(t, state, why);
    if (!built) return Skip(why);
    const WedgeModel m = ModelOf(*built);
    // Behind a cut face only the planes from the lowest trial up: a part of
    // the planes that holds the printed maximum's, whose largest force is
    // the printed one where that is the largest of all.
    const bool cut = BehindACutFace(t);
    double lo = Flattest(m);
    if (cut && !t.rows.empty()) {
      double lowest = t.rows.front().omega;
      for (const Trial& r : t.rows) lowest = std::min(lowest, r.omega);
      lo = std::max(lo, lowest);
    }
    const double hi = Steepest(m) - 1e-6;
    const Point last = m.ground[m.ground.size() - 2], far = m.ground.back();
    const double rise = std::atan2(far.y - last.y, far.x - last.x) / kDeg;
    const std::optional<double> printed = PrintedMaximum(t);
    if (!printed || t.rows.empty()) return;
    if (!cut && rise > lo + 1e-9 && GrowsTowardsTheGround(d_, m)) {
      ++s_.checks;
      return Fail(kEndlessSlope,
                  "the ground rises at " + Show(rise) + "°, the flattest plane φ − θ is " +
                      Show(lo) + "°; printed maximum " + Show(*printed) + " at ω " + Show(t.chosen),
                  std::fabs(*printed));
    }
    // Where the crack of a plane would reach the wall this test builds no
    // wedge: the printed maximum is judged only where its own plane has one.
    bool wall = false;
    if (!ForceAt(d_, m, std::min(t.chosen, hi), wall) && wall)
      return Skip("its tension crack reaches the wall at the printed maximum");
    const Peak peak = ScanPlanes(d_, m, lo, hi, 0.01, {t.chosen});
    ++s_.checks;
    if (!peak.any) {
      return Fail(kNotTheMaximum,
                  "no plane from " + Show(lo) + "° to " + Show(hi) + "° meets the ground");
    }
    const double tol = 0.01 + 1e-4 * std::fabs(peak.P) + 0.0005 + Rounding(*built, peak, lo);
    if (std::getenv("NORVA_STATICS_SCANS")) {
      std::cout << "scan | " << wall_ << " | " << at_ << " | printed " << *printed << ", scan "
                << peak.P << " at ω " << peak.omega << " (" << lo << "° to " << hi << "°), within "
                << tol << "\n";
    }
    if (std::fabs(*printed - peak.P) <= tol) return;
    Fail(kNotTheMaximum,
         "printed maximum " + Show(*printed) + " at ω " + Show(t.chosen) + ", scan " +
             Show(peak.P) + " at ω " + Show(peak.omega) + " (planes " + Show(lo) + "° to " +
             Show(hi) + "°, within " + Show(tol) + ")" +
             (peak.crackAtWall ? "; planes whose crack reaches the wall left out" : ""),
         std::fabs(*printed - peak.P));
  }

  // How far the rounding of the printed points, angles and thrust may move
  // the largest force: each moves the peak, found again near its plane.
  double Rounding(const Built& w, const Peak& peak, double lowest) const {
    std::vector<double> p = w.faces.params, a = w.printed;
    const std::vector<double> halfA{0.005, 0.005, 0.005};
    double tol = 0;
    auto moved = [&](double& v, double half) {
      const double keep = v, h = half * 1e-3;
      v = keep + h;
      const WedgeModel n = ModelOf(w, p, a);
      v = keep;
      const double lo = std::max(lowest, peak.omega - 0.02);
      const double hi = std::min(Steepest(n) - 1e-6, peak.omega + 0.02);
      const Peak near = ScanPlanes(d_, n, lo, hi, 0.01, {peak.omega});
      if (near.any) tol += std::fabs(near.P - peak.P) / h * half;
    };
    for (std::size_t i = 0; i + 1 < p.size(); ++i) moved(p[i], w.faces.half[i]);
    for (std::size_t i = 0; i < a.size(); ++i) moved(a[i], halfA[i]);
    return tol;
  }

  // ---- the rows of the force tables ----

  static const char* TableName(TableKind k) {
    switch (k) {
      case TableKind::kGeneral:
        return "作用力の集計";
      case TableKind::kLargeMoments:
      case TableKind::kLargeProducts:
        return "大型ブロック積みの集計";
      case TableKind::kThrust:
        return "示力線の集計";
      case TableKind::kUpperItems:
        return "上部擁壁からの荷重";
    }
    return "";
  }

  // A row shown against a force expected: V, H, and where the force is not 0
  // its arm or its moment.
  void Compare(const std::string& cls, const Row& r, const Force& e, double tolF, double tolArm,
               double tolM = 0.0051) {
    Near(cls, r.label + " V", r.f.V, e.V, tolF);
    Near(cls, r.label + " H", r.f.H, e.H, tolF);
    const bool v = e.V && std::fabs(*e.V) > 0.005, h = e.H && std::fabs(*e.H) > 0.005;
    if (v) Arm(cls, r.label + " x", r.f.V, r.f.x, r.f.Vx, {*e.V, e.x, e.Vx}, tolArm, tolM);
    if (h) Arm(cls, r.label + " y", r.f.H, r.f.y, r.f.Hy, {*e.H, e.y, e.Hy}, tolArm, tolM);
  }

  // An expected force with its arm or its moment.
  struct Expected {
    double F;
    std::optional<double> arm, M;
  };

  // An arm where both print one, else the moments (the shown one from its
  // printed force and arm where the row prints no moment).
  void Arm(const std::string& cls, const std::string& what, std::optional<double> F,
           std::optional<double> a, std::optional<double> M, const Expected& e, double tolArm,
           double tolM) {
    const double eF = e.F;
    const std::optional<double> ea = e.arm, eM = e.M;
    if (a && ea) return Near(cls, what, a, ea, tolArm);
    std::optional<double> shown = M, expected = eM;
    double tol = tolM + 0.0051;
    if (!shown && F && a) shown = *F * *a, tol += std::fabs(*a) * 0.005 + std::fabs(*F) * 0.0005;
    if (!expected && ea) expected = eF * *ea, tol += std::fabs(eF) * tolArm;
    Near(cls, what + "·F", shown, expected, tol);
  }

  void TableRow(const CaseFacts& c, const ForceTable& t, const Row& r) {
    const std::string table = TableName(t.kind);
    const std::string& L = r.label;
    if (L.rfind("く体自重", 0) == 0 || L == "浮力" || L.rfind("前面土", 0) == 0 ||
        L.rfind("裏込め土", 0) == 0)
      return Weight(t, r);
    const bool items = t.kind == TableKind::kUpperItems;
    const Point o = items && t.origin ? *t.origin : Point{0, 0};
    const CaseFacts* from = &c;
    if (items) {
      const auto u = f_.cases.find({0, cas_});
      if (u == f_.cases.end()) return Fail(table + " " + L + ": no chapter prints it", L);
      from = &u->second;
    }
    const std::string cls = table + " " + L + ": not the chapter's force";
    if (L == "土圧") {
      const EarthPressure& e = from->earth;
      Force x{.V = items && e.handedPAV ? e.handedPAV : e.PAV,
              .H = items && e.handedPAH ? e.handedPAH : e.PAH};
      if (e.XP) x.x = *e.XP + o.x;
      if (e.YP) x.y = *e.YP + o.y;
      return Compare(cls, r, x, 0.0051, items ? 0.0016 : 0.00051);
    }
    if (L == "土圧(第二すべり面)") {
      const EarthPressure& e = from->plane;
      Force x{.V = e.PAV, .H = e.PAH};
      if (e.XP) x.x = *e.XP + o.x;
      if (e.YP) x.y = *e.YP + o.y;
      return Compare(cls, r, x, 0.0051, 0.00051);
    }
    if (L == "上載荷重") return Compare(cls, r, from->planeLoad, 0.0051, 0.00051);
    if (L == "前面水圧" || L == "背面水圧") {
      const struct Water& w = from->water;
      if (w.cancelled) return Fail(table + " water: a row for pressures that cancel", L);
      const bool front = L == "前面水圧";
      Force x{.H = front ? (w.Pwf ? std::optional<double>(-*w.Pwf) : std::nullopt) : w.Pwr};
      const std::optional<double> y = front ? w.Ywf : w.Ywr;
      if (y) x.y = *y + o.y;
      Compare(cls, r, x, 0.0051, items ? 0.0011 : 0.00051);
      const std::optional<double> depth = front ? w.Yf : w.Yr;
      if (depth && r.f.y) {
        Near("water: Y not a third (or the trapezoid's centroid) of its printed depth",
             table + " " + L + " y", r.f.y, *depth + o.y, 0.0016);
      }
      return;
    }
    if (L == "揚圧力") {
      // The line of thrust takes the uplift under its own section where the
      // chapter prints one for it.
      const Uplift& u = from->uplift;
      const bool own = t.kind == TableKind::kThrust && u.thrustU;
      const std::optional<double> U = own ? u.thrustU : u.U, XU = own ? u.thrustXU : u.XU;
      Force x{.V = U ? std::optional<double>(-*U) : std::nullopt};
      if (XU) x.x = *XU + o.x;
      return Compare(cls, r, x, 0.0051, items ? 0.0011 : 0.00051);
    }
    if (L == "水平荷重" || L == "その他の荷重") {
      auto [sum, tol] = Summed(L == "水平荷重" ? from->horizontal : from->other, o);
      // The line of thrust's section has a crest of its own, where the
      // collision's vertical force acts.
      const auto crest = Crest(true);
      if (L == "水平荷重" && t.kind == TableKind::kThrust && crest)
        sum.Vx = *sum.V * (crest->first.x + crest->second.x) / 2, tol += std::fabs(*sum.V) * 0.0011;
      return Compare(cls, r, sum, tol, 0.0011, tol);
    }
    if (L == "上部擁壁") return Upper(cls, r);
    Fail(table + " row: no chapter prints it", L);
  }

  // The sum of a chapter's load rows, their moments moved by o, and how far
  // the rounding of what the rows print may take it.
  static std::pair<Force, double> Summed(const std::vector<Row>& rows, Point o) {
    Force s{.V = 0.0, .H = 0.0, .Vx = 0.0, .Hy = 0.0};
    double tol = 0.0051;
    for (const Row& r : rows) {
      if (r.label == "Σ" || r.label.empty()) continue;
      const double V = r.f.V.value_or(0), H = r.f.H.value_or(0);
      const double x = r.f.x.value_or(0) + o.x, y = r.f.y.value_or(0) + o.y;
      *s.V += V;
      *s.H += H;
      *s.Vx += V * x;
      *s.Hy += H * y;
      tol += 0.005 + (std::fabs(x) + std::fabs(y)) * 0.005 + (std::fabs(V) + std::fabs(H)) * 0.0011;
    }
    return {s, tol};
  }

  // The upper wall's row of the lower wall's table: the sums of its items.
  void Upper(const std::string& cls, const Row& r) {
    const auto c = f_.cases.find({1, cas_});
    if (c == f_.cases.end()) return;
    for (const ForceTable& t : c->second.tables) {
      if (t.kind != TableKind::kUpperItems) continue;
      Force s{.V = 0.0, .H = 0.0, .Vx = 0.0, .Hy = 0.0};
      double tol = 0;
      for (const Row& i : t.rows) {
        *s.V += i.f.V.value_or(0);
        *s.H += i.f.H.value_or(0);
        *s.Vx += i.f.Vx ? *i.f.Vx : i.f.V.value_or(0) * i.f.x.value_or(0);
        *s.Hy += i.f.Hy ? *i.f.Hy : i.f.H.value_or(0) * i.f.y.value_or(0);
        tol += 0.005;
      }
      Compare(cls, r, s, tol + 0.0001, 0.0011, tol + 0.0001);
    }
  }

  // A weight row matches a printed outline of its kind: V = A·γ at the
  // centroid's x, and a seismic H (Wc·k_H as the outline prints it) at its y.
  void Weight(const ForceTable& t, const Row& r) {
    const std::string& L = r.label;
    const bool items = t.kind == TableKind::kUpperItems;
    const bool thrust = t.kind == TableKind::kThrust;
    auto kind = [&](const Outline& o) {
      if (o.part != part_ || o.thrust != thrust) return false;
      // The upper wall's items come from its own outlines, printed in the
      // lower wall's chapter.
      if (items != Contains(o.path, "上部擁壁")) return false;
      if (L.rfind("く体自重", 0) == 0) {
        if (!Contains(o.path, "く体の重量")) return false;
        if (L == "く体自重(壁)") return Contains(o.path, "壁部");
        if (L == "く体自重(基礎)") return Contains(o.path, "基礎部");
        return true;
      }
      if (L == "浮力") return Contains(o.path, "浮力及び重心位置");
      // The soil a second slip plane carries, printed under its case.
      if (L.rfind("裏込め土", 0) == 0) return Contains(o.path, "第二すべり面");
      return Contains(o.path, "前面土");
    };
    ++s_.checks;
    std::string why = "no outline of its kind";
    for (const Outline& o : f_.outlines) {
      if (!kind(o) || o.pts.size() < 3 || !o.gam) continue;
      const Shape s = PrintedShape(o.pts);
      const double V = s.A * *o.gam;
      const double tolV = std::fabs(*o.gam) * s.dA + s.A * 0.005 + 0.0051;
      std::ostringstream d;
      d.precision(5);
      d << o.path << ": A·γ " << V << " at (" << s.cx << ", " << s.cy << ")";
      if (!r.f.V || std::fabs(*r.f.V - V) > tolV) {
        why = d.str();
        continue;
      }
      if (std::fabs(V) > 0.005 && r.f.x && std::fabs(*r.f.x - s.cx) > s.dcx + 0.0006) {
        why = d.str();
        continue;
      }
      const bool inertia = r.f.H && std::fabs(*r.f.H) > 0.005;
      if (inertia && r.f.y && std::fabs(*r.f.y - s.cy) > s.dcy + 0.0006) {
        why = d.str();
        continue;
      }
      if (inertia && o.Hc && std::fabs(*r.f.H - *o.Hc) > 0.0051) {
        why = d.str() + ", H " + Show(*o.Hc);
        continue;
      }
      return;
    }
    const std::string cls =
        std::string(TableName(t.kind)) + " weight: row matches no printed outline";
    s_.wallsOf[cls].insert(wall_);
    ++s_.countOf[cls];
    std::ostringstream o;
    o << L << " V " << (r.f.V ? Show(*r.f.V) : "-") << " x " << (r.f.x ? Show(*r.f.x) : "-")
      << " H " << (r.f.H ? Show(*r.f.H) : "-") << " y " << (r.f.y ? Show(*r.f.y) : "-")
      << "; nearest " << why;
    s_.failures.push_back(cls + " | " + wall_ + " | " + at_ + " | " + o.str());
  }

  Sweep& s_;
  std::string wall_;
  const Facts& f_;
  const CDocument& d_;
  std::string at_;
  int part_ = 0, cas_ = 0;
};

// The printed arithmetic of the chapters the force tables draw on (every
// chapter of the wall parts' stability): each failing line counts in the
// class of its chapter.
void Arithmetic(const std::string& report, const std::string& wall, Sweep& sweep) {
  std::istringstream in(report);
  std::string line, kept;
  bool keep = false;
  while (std::getline(in, line)) {
    if (const auto h = printed::Heading(line); h && h->first == 1)
      keep = printed::PartOf(h->second) >= 0;
    if (keep) kept += line + "\n";
  }
  printed_audit::Audit audit;
  printed_audit::AuditText(kept, wall, audit);
  sweep.checks += audit.checked;
  for (std::size_t k = 0; k < audit.failures.size(); ++k) {
    const bool saidZero = audit.failures[k].find(printed_audit::kSaidZeroWhy) != std::string::npos;
    const std::string cls = saidZero ? kSumSaidZero : "printed arithmetic: " + audit.topics[k];
    sweep.wallsOf[cls].insert(wall);
    ++sweep.countOf[cls];
    sweep.failures.push_back(cls + " | " + audit.failures[k]);
  }
}

// ---- what is not calculated ------------------------------------------------------------

// Where a block stands in the report: its chapter, its headings and its case.
std::string WhereIs(const Block& b) {
  return b.h1 + " / " + b.path + (b.cas > 0 ? " / case " + std::to_string(b.cas) : "");
}

// A unit in brackets at k: "(mm)", "(kN/m^2^)", "(kN･m/m)" (no number but
// an exponent).
bool UnitAt(const std::u32string& side, std::size_t k) {
  if (k >= side.size() || side[k] != U'(') return false;
  bool exponent = false;
  for (std::size_t i = k + 1; i < side.size(); ++i) {
    const char32_t c = side[i];
    if (c == U')') return i > k + 1;
    if (c == U'^') exponent = !exponent;
    const bool letter = (c >= U'A' && c <= U'Z') || (c >= U'a' && c <= U'z');
    const bool digit = c >= U'0' && c <= U'9';
    if (!(letter || c == U'/' || c == U'･' || c == U'·' || c == U'^' || (digit && exponent)))
      return false;
  }
  return false;
}

// A "-----" (a value not calculated) that an operator or a number stands
// next to, as an operand of the formula: "-----×sin(…)", "2×-----", "------0.000"
// (dashes glued to −0.000), "cot(-----)". A lone "= ----- (m)", "=-----(mm)"
// or a judgement "→ -----" is no operand.
bool DashOperand(const std::u32string& side) {
  // Operators may stand a blank away; a number only glued to the dashes (a
  // number a blank away is the next item of a judgement, "----- 　 3.00").
  static const std::u32string ops = U"+-−－×･·*/÷()^\x02", digits = U".0123456789";
  for (std::size_t p = side.find(U"-----"); p != std::u32string::npos; p = side.find(U"-----", p)) {
    std::size_t e = p;
    while (e < side.size() && side[e] == U'-') ++e;
    std::size_t b = p;
    while (b > 0 && printed_audit::IsSpace(side[b - 1])) --b;
    std::size_t a = e;
    while (a < side.size() && printed_audit::IsSpace(side[a])) ++a;
    // A unit's bracket or another value not calculated (a judgement not made
    // prints dashes too) beside the dashes is no operator.
    const std::size_t open = b > 0 && side[b - 1] == U')' ? side.rfind(U'(', b - 1) : side.npos;
    const bool before = b > 0 && ops.find(side[b - 1]) != std::u32string::npos &&
                        !(open != side.npos && UnitAt(side, open)) &&
                        !(b >= 5 && side.compare(b - 5, 5, U"-----") == 0);
    const bool after = a < side.size() && ops.find(side[a]) != std::u32string::npos &&
                       !UnitAt(side, a) && side.compare(a, 5, U"-----") != 0;
    const bool glued = (p > 0 && digits.find(side[p - 1]) != std::u32string::npos) ||
                       (e < side.size() && digits.find(side[e]) != std::u32string::npos);
    if (before || after || glued) return true;
    p = e;
  }
  return false;
}

// A printed formula: some side right of an "=" is arithmetic with an operator,
// or takes a value not calculated as an operand.
bool IsFormula(const std::string& line) {
  const std::vector<std::u32string> sides = printed_audit::Sides(printed_audit::PlainLine(line));
  for (std::size_t k = 1; k < sides.size(); ++k) {
    if (DashOperand(sides[k])) return true;
    const std::u32string part = printed_audit::ResultPart(sides[k]);
    printed_audit::Arithmetic a(part, 1);
    if (a.Side() && a.HasOperator()) return true;
  }
  return false;
}

// No formula anywhere takes a value not calculated ("-----") as an operand;
// counted by chapter: the earth pressure, the member stresses, the force sums
// and stability.
void DashesInFormulas(const std::vector<Block>& blocks, const std::string& wall, Sweep& sweep) {
  for (const Block& b : blocks) {
    const std::string cls =
        std::string(kDashOperand) + (b.Has("土　圧")              ? "earth pressure"
                                     : Contains(b.h1, "断面計算") ? "member stresses"
                                                                  : "force sums and stability");
    for (const std::string& line : b.lines) {
      ++sweep.checks;
      const std::vector<std::u32string> sides =
          printed_audit::Sides(printed_audit::PlainLine(line));
      if (std::none_of(sides.begin() + 1, sides.end(), DashOperand)) continue;
      Record(sweep, cls, wall, WhereIs(b), printed::Plain(line), 0);
    }
  }
}

// An earth-pressure case that was not calculated says so and why, once: it
// prints no "P_A = 0" line (a wedge's force taken as no pressure); no case
// prints an empty record's angles (φ, or δ, 0.00 where the document's is
// not), nor formulas of them.
void NotCalculated(const std::vector<Block>& blocks, const CDocument& d, const std::string& wall,
                   Sweep& sweep) {
  for (const Block& b : blocks) {
    if (!b.Has("土　圧") || b.cas == 0) continue;
    const double delta = d.delt(StateOf(d, b.cas));
    bool says = false, zeros = false;
    for (const std::string& line : b.lines) {
      const std::string s = printed::Plain(line);
      const std::optional<double> v = Result(line);
      const bool zero = v && *v == 0;
      if ((zero && Contains(s, "内部摩擦角") && d.Fai != 0) ||
          (zero && Contains(s, "壁面摩擦角") && delta != 0)) {
        Record(sweep, kEmptyRecord, wall, WhereIs(b), s, 0);
        zeros = true;
      }
      for (const char* text : {"-----", "定まらない", "成立しません", "計算できません"})
        if (Contains(s, text)) says = true;
      // One of two compared wedges that formed none leaves the case the
      // other's force, and its "P_A = 0" where that force is not positive.
      if (Contains(s, "での試行くさびは成立しません") && !Contains(s, "-----")) says = false;
    }
    if (!says && !zeros) continue;
    for (const std::string& line : b.lines) {
      ++sweep.checks;
      if (Contains(line, "正とならない") || (zeros && IsFormula(line)))
        Record(sweep, kZeroLine, wall, WhereIs(b), printed::Plain(line), 0);
    }
    // The trials of a search without a largest force lead to no result.
    for (const Table& t : b.tables) {
      ++sweep.checks;
      if (const std::optional<WedgeTrials> w = TrialsOf(t))
        Record(sweep, kTrialsNotCalculated, wall, WhereIs(b),
               std::to_string(w->rows.size()) + " rows", static_cast<double>(w->rows.size()));
    }
  }
  // A case whose sums were not formed prints why, not a table of dashes.
  for (const Block& b : blocks) {
    if (!b.Has("作用力の集計") || b.cas == 0) continue;
    for (const Table& t : b.tables) {
      int rows = 0, dashes = 0;
      for (const auto& [r, row] : t.body) {
        const auto v = row.find(1);
        if (v == row.end()) continue;
        ++rows;
        if (Contains(v->second, "-----")) ++dashes;
      }
      ++sweep.checks;
      if (rows > 0 && dashes == rows)
        Record(sweep, kForceTableNotCalculated, wall, WhereIs(b),
               std::to_string(rows) + " rows of \"-----\"", rows);
    }
  }
}

// A table announced ("…結果は下の通り。", "…下表の通り。") is printed before
// the section concludes ("従って", "以上より"), announces another or ends.
void AnnouncedTables(const std::string& report, const std::string& wall, Sweep& sweep) {
  std::istringstream in(report);
  std::string line, heading, announced;
  auto missing = [&] {
    if (announced.empty()) return;
    Record(sweep, kTableMissing, wall, heading, printed::Plain(announced), 0);
    announced.clear();
  };
  bool table = false;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.rfind("<TABLE", 0) == 0) {
      table = true;
      announced.clear();
    }
    if (line == "</TABLE>") table = false;
    if (table) continue;
    const std::optional<std::pair<int, std::string>> h = printed::Heading(line);
    const bool announces = Contains(line, "下表の通り") || Contains(line, "結果は下の通り");
    if (h || announces || Contains(line, "従って") || Contains(line, "以上より")) missing();
    if (h) heading = h->second;
    if (announces) {
      ++sweep.checks;
      announced = line;
    }
  }
  missing();
}

// ---- the walls -------------------------------------------------------------------------

// Only a document whose input screens are all complete is calculated by the
// program; any other is left out.
std::optional<Facts> Run(CDocument& doc, const std::string& wall, Sweep& sweep) {
  if (!(CheckKihon(doc) && CheckKutai(doc) && CheckAntei(doc) && CheckKajyu(doc))) {
    ++sweep.incomplete;
    for (int screen = 0; screen < 4; ++screen) {
      const std::vector<InputProblem> problems = InputProblems(doc, screen);
      if (problems.empty()) continue;
      sweep.incompleteWalls.push_back(wall + ": " + problems.front().text);
      break;
    }
    return std::nullopt;
  }
  ++sweep.walls;
  pipeline::PlainTexts(doc);
  const pipeline::Findings found = pipeline::RunDocument(doc, test::ShippedFolder());
  const std::string report = Cp932ToUtf8(found.markup);
  const std::vector<Block> blocks = printed::ReadReport(report);
  const Facts facts = ReadFacts(blocks);
  const std::size_t before = sweep.failures.size();
  Check(sweep, wall, facts, doc).Run();
  Arithmetic(report, wall, sweep);
  NotCalculated(blocks, doc, wall, sweep);
  DashesInFormulas(blocks, wall, sweep);
  AnnouncedTables(report, wall, sweep);
  // The reports of the walls that fail, for a reader, where asked for.
  if (const char* dir = std::getenv("NORVA_STATICS_REPORTS"); dir && sweep.failures.size() > before)
    std::ofstream(std::string(dir) + "/" + wall + ".txt") << report;
  return facts;
}

// A plain wall: the ground level at the crest, no surcharge, no water, no
// cohesion, an embankment.
void MakePlain(CDocument& d) {
  d.nAutoMobile = d.nGunsyu = d.nSnow = d.nTakuchi = 1;
  d.UraHd = 0;
  d.UragomeType = 0;
  d.BackType = 0;
  d.nWater = 0;
  for (int s = 0; s < 2; ++s) d.SetC(s, 0);
}

// On a plain wall the trial wedge's maximum is Coulomb's thrust, to 1e-3
// (and the rounding of the printed values), seismic cases included: the
// wall with each method, case by case.
void CoulombAgainstWedge(const std::function<void(CDocument&)>& make, const std::string& name,
                         Sweep& sweep) {
  std::optional<Facts> f[2];
  for (int method = 0; method < 2; ++method) {
    CDocument d;
    make(d);
    d.Doatsu = method;
    f[method] = Run(d, name + (method ? " wedge" : " Coulomb"), sweep);
  }
  if (!f[0] || !f[1]) return;
  const std::string cls = "plain wall: the trial wedge's P_A is not Coulomb's";
  for (const auto& [key, c] : f[0]->cases) {
    const auto w = f[1]->cases.find(key);
    if (key.first != 0 || w == f[1]->cases.end() || !c.earth.PA || !w->second.earth.PA) continue;
    ++sweep.checks;
    const double pc = *c.earth.PA, pw = *w->second.earth.PA;
    if (std::fabs(pc - pw) <= 1e-3 * std::fabs(pc) + 0.0101) continue;
    sweep.wallsOf[cls].insert(name);
    ++sweep.countOf[cls];
    std::ostringstream o;
    o << cls << " | " << name << " | case " << key.second << " | Coulomb " << pc << ", wedge "
      << pw;
    sweep.failures.push_back(o.str());
  }
}

// Collision, rock fall and wind in every case, and the other loads of the
// mixed sample's upper wall on any wall.
void LoadEveryCase(CDocument& d) {
  d.SetnAutoCrash(0, 0);
  d.nAutoCrashBougo = 1;
  d.AutoCrashWidth = 0.5;
  d.AutoCrashHigh = 0.93;
  d.AutoCrashLoad = 50;
  d.AutoCrashV = 60;
  d.nStone = 0;
  d.StoneHight = 1.5;
  d.StonePich = 2;
  d.StoneLoad = 30;
  if (!(d.WallL > 0)) d.WallL = 10;
  for (int32_t i = 0; i < d.nCase(); ++i) {
    d.pCase(i)->nAutoCrash = i % 2 == 0 ? 1 : 0;
    d.pCase(i)->nStoneCrash = i % 2 == 1 ? 1 : 0;
  }
  variants::LoadTheUpperWall(d);
}

// Water and soil in front stand no higher than the ground behind (the
// program refuses more): a drop of the ground drawn after them lowers them.
void KeepFrontBelowTheGround(CDocument& d) {
  const double ground = MakeKutaiOutline(d, 0).At(OutlineRole::kCrestBack).Y - d.UraHd;
  const double most = std::floor(std::max(0.0, ground) * 100) / 100;
  for (int st = 0; st < 2; ++st) {
    if (d.WatFH(st) > ground) d.SetWatFH(st, most);
    if (d.SoilFH(st) > ground) d.SetSoilFH(st, most);
  }
}

// A variant of the sample: its earth-pressure method and back ground, water,
// earthquake, loads and check, drawn from `pick` (bits).
std::string Vary(CDocument& d, unsigned pick) {
  std::string name;
  d.Doatsu = pick & 1;
  name += pick & 1 ? " wedge" : " Coulomb";
  if (pick & 2) variants::SetCut(d), name += " cut";
  if (pick & 4) variants::SetWater(d), name += " water";
  variants::SetSeismic(d, (pick & 8) != 0);
  if (pick & 8) name += " seismic";
  if (pick & 16) LoadEveryCase(d), name += " loads";
  if ((pick & 32) && (d.WallType() == 0 || d.WallType() == 3)) d.nTentou = 3, name += " thrust";
  if (pick & 64) variants::SetGuideline(d, 3), name += " large-block";
  if (pick & 128) {
    d.nKeisya = 0;
    d.Tokki = 0;
    d.KeisyaH = 0.2;
    name += " inclined base";
  }
  if (pick & 256) d.UraHd = 0.4, name += " ground below the crest";
  if (pick & 512) {
    // A slope 1:2 or a trapezoid 1 m out, rising 0.5 m over 1 m.
    if (pick & 1) {
      d.UragomeType = 1;
      d.UraN = 2;
      name += " sloped ground";
    } else {
      d.UragomeType = 2;
      d.UraX1 = 1;
      d.UraX2 = 1;
      d.UraH0 = 0.5;
      name += " trapezoid ground";
    }
  }
  if (pick & 1024) {
    for (int s = 0; s < 2; ++s) d.SetC(s, 5);
    name += " cohesion";
  }
  if (pick & 4096) {
    // Buoyancy with water in front only: the front soil's submerged part
    // counts, the body takes no buoyancy from the back.
    const double top = d.WallType() == 2 ? d.MtwH1 + d.MtwH2 : d.WallH;
    d.nWater = 1;
    d.nWlvlAuto = 0;
    for (int s = 0; s < 2; ++s) {
      d.SetWatFH(s, std::round(top / 3 * 100) / 100);
      d.SetWatBH(s, 0);
      d.SetSoilFH(s, std::round(top / 2 * 100) / 100);
    }
    for (int i = 0; i < d.nCase(); ++i) d.pCase(i)->nWater = 1;
    name += " water in front";
  }
  if ((pick & 2048) && d.WallType() == 0) {
    // Block masonry on no foundation, its courses normal to the face or level.
    d.nBlkFound = 1;
    d.nBlkSetup = (pick & 2) ? 1 : 0;
    name += d.nBlkSetup ? " no foundation, level courses" : " no foundation";
  }
  KeepFrontBelowTheGround(d);
  return name;
}

// The highest point of the wall's crest above y = 0, which the water levels
// and the front soil may not pass.
double CrestHeight(const CDocument& d) {
  const KutaiOutline o = MakeKutaiOutline(d, 0);
  return std::max(o.At(OutlineRole::kCrestFront).Y, o.At(OutlineRole::kCrestBack).Y);
}

// Vary sets the water at fractions of the sample's height: a wall drawn lower
// at random takes the same fractions of its own, where a level would stand
// above its crest (the program refuses such a level).
void KeepLevelsWithinTheCrest(CDocument& d, double before) {
  const double crest = CrestHeight(d);
  if (!(crest > 0) || !(before > crest)) return;
  auto within = [&](double v) {
    if (!(v > crest)) return v;
    return std::min(crest, std::round(v * crest / before * 100) / 100);
  };
  for (int st = 0; st < 2; ++st) {
    d.SetWatFH(st, within(d.WatFH(st)));
    d.SetWatBH(st, within(d.WatBH(st)));
    d.SetSoilFH(st, within(d.SoilFH(st)));
  }
}

// Walls at the edges of the earth pressure's calculation (under tests/):
// wedges whose planes reach the pole of the force polygon, slopes at the edge
// of the planes, the steepest plane, the upper wall of a mixed wall by
// Coulomb in an earthquake, cases and trials that are not calculated, a cut
// face no plane reaches; with their sound neighbours.
const char* const kEdgeWalls[] = {"fixtures/inputs/seismic_wedge_face_68",
                                  "fixtures/inputs/seismic_wedge_face_64_5",
                                  "fixtures/inputs/seismic_wedge_face_63",
                                  "fixtures/inputs/mixed_lower_face_flat",
                                  "fixtures/inputs/mixed_below_base_mended",
                                  "fixtures/inputs/mixed_lower_face_steep_enough",
                                  "fixtures/inputs/mixed_upper_coulomb_seismic",
                                  "report/fixtures/mixed_upper_wedge_seismic",
                                  "fixtures/designs/slope_just_above_limit",
                                  "fixtures/designs/slope_just_below_limit",
                                  "report/fixtures/mixed_slope_just_above_limit",
                                  "report/fixtures/wedge_vertical_plane_jump",
                                  "report/fixtures/wedge_vertical_plane_drop",
                                  "report/fixtures/wedge_max_between_rows",
                                  "fixtures/not_calculated/mixed_lower_not_calculated",
                                  "report/fixtures/cut_face_not_formed",
                                  "fixtures/not_calculated/crack_below_heel",
                                  "report/fixtures/mixed_coulomb_vehicle_off",
                                  "fixtures/inputs/mixed_coulomb_vehicle_no_width",
                                  "report/fixtures/mixed_coulomb_vehicle_width_10",
                                  "report/fixtures/cut_face_beyond_slip_planes",
                                  "report/fixtures/cut_face_within_reach",
                                  "report/fixtures/cut_face_larger_of_two",
                                  "report/fixtures/cut_face_mixed_refused",
                                  "report/fixtures/cut_face_top_plane_d3_05",
                                  "report/fixtures/cut_face_top_plane_d3_10",
                                  "report/fixtures/large_block_cut_face_flatter_than_cut",
                                  "report/fixtures/large_block_mixed_stem_wedge",
                                  "report/fixtures/critical_height_trial_failure"};

void RunEdgeWalls(Sweep& sweep) {
  for (const std::string path : kEdgeWalls) {
    const std::string name = path.substr(path.rfind('/') + 1);
    CDocument d;
    d.FileName = std::string(NORVA_SOURCE_DIR) + "/tests/" + path + ".nrv";
    EXPECT_TRUE(DataFileRead(d)) << name;
    Run(d, name, sweep);
  }
  // A cohesive backfill that stands by itself on the lower wall of a mixed wall.
  CDocument d;
  d.FileName = std::string(NORVA_SOURCE_DIR) + "/tests/fixtures/designs/mixed_cohesive_suction.nrv";
  EXPECT_TRUE(DataFileRead(d));
  Run(d, "mixed_cohesive_suction", sweep);
}

Sweep RunEverything() {
  Sweep sweep;
  for (const std::string name :
       {"block_masonry", "gravity", "gravity_canal_water_level", "gravity_cut_shear_key",
        "gravity_fails_seismic_sliding", "large_block", "leaning", "mixed"}) {
    CDocument d;
    variants::Load(d, name);
    Run(d, name, sweep);
  }
  RunEdgeWalls(sweep);
  // Each wall type with each method, and each of the other settings on its
  // own and all together.
  for (int type = 0; type < 4; ++type) {
    for (unsigned extra : {0u, 2u, 4u, 8u, 16u, 32u, 64u, 128u, 256u, 512u, 1024u, 2048u, 4096u,
                           254u, 4094u, 8190u}) {
      for (unsigned method = 0; method < 2; ++method) {
        CDocument d;
        variants::Load(d, variants::kTypeSamples[type]);
        const std::string name =
            std::string(variants::kTypeSamples[type]) + Vary(d, extra | method);
        Run(d, name, sweep);
      }
    }
  }
  // Plain walls of the three single types, normal and seismic, as sampled and
  // at random.
  std::mt19937 plain(72);
  for (int k = 0; k < 24; ++k) {
    const int type = k % 3;
    const bool seismic = (k / 3) % 2 != 0;
    const std::mt19937 at = plain;
    plain.discard(1000);
    auto make = [&](CDocument& d) {
      std::mt19937 r = at;
      variants::Load(d, variants::kTypeSamples[type]);
      if (k >= 6) pipeline::RandomizeWall(d, r);
      MakePlain(d);
      variants::SetSeismic(d, seismic);
    };
    CoulombAgainstWedge(make,
                        std::string("plain ") + variants::kTypeSamples[type] + " " +
                            std::to_string(k) + (seismic ? " seismic" : ""),
                        sweep);
  }
  // A leaning wall whose back leans 42.9° into the backfill (B4 1.20 over
  // H1 + H3 = 1.29, on a base of 0.17), φ 38.4°, δ 0 and kh 0.29 in its
  // earthquake: Coulomb's seismic wedge there slips at 33.7°, below φ.
  CoulombAgainstWedge(
      [](CDocument& d) {
        variants::Load(d, "leaning");
        MakePlain(d);
        d.MtwH1 = 1.01;
        d.MtwH2 = 0.28;
        d.MtwH3 = 0.28;
        d.MtwB1 = 0.37;
        d.MtwB2 = 0.58;
        d.MtwB3 = 0.42;
        d.MtwB4 = 1.20;
        d.WallH = 1.29;
        d.Fai = 38.4;
        d.Gamb = 18.3;
        d.Setdelt(0, 19.2);
        d.Setdelt(1, 0);
        variants::SetSeismic(d, true);
        d.SetKh(0, 0.19);
        d.SetKh(1, 0.29);
      },
      "plain leaning, back at -42.9°, seismic", sweep);
  std::mt19937 rng(71);
  // A longer sweep where asked for (NORVA_STATICS_RANDOM walls).
  const char* more = std::getenv("NORVA_STATICS_RANDOM");
  const int random = more ? std::atoi(more) : 200;
  for (int k = 0; k < random; ++k) {
    const char* sample = variants::kTypeSamples[k % 4];
    CDocument d;
    variants::Load(d, sample);
    const unsigned pick = std::uniform_int_distribution<unsigned>(0, 8191)(rng);
    std::string name = Vary(d, pick);
    const double crest = CrestHeight(d);
    pipeline::RandomizeWall(d, rng);
    KeepLevelsWithinTheCrest(d, crest);
    if (pick & 256) {
      // The ground anywhere down the back, on a mixed wall below the lower
      // wall's top too.
      const double top = d.WallType() == 2 ? d.MtwH1 + d.MtwH2 : d.WallH;
      d.UraHd =
          std::round(std::uniform_real_distribution<double>(0.05, 0.9)(rng) * top * 1000) / 1000;
      name += " " + std::to_string(d.UraHd);
    }
    KeepFrontBelowTheGround(d);
    Run(d, std::string("random ") + sample + " " + std::to_string(k) + name, sweep);
  }
  return sweep;
}

TEST(ReportStatics, EveryTableRowIsItsChaptersForceAtItsPoint) {
  const Sweep sweep = RunEverything();
  std::ostringstream summary;
  summary << sweep.walls << " walls (" << sweep.incomplete << " incomplete left out), "
          << sweep.checks << " checks\n";
  for (const std::string& w : sweep.incompleteWalls) summary << "  left out: " << w << "\n";
  for (const auto& [cls, n] : sweep.countOf) {
    summary << "  " << n << " checks in " << sweep.wallsOf.at(cls).size() << " walls: " << cls
            << (kKnownFaults.count(cls) ? "  (known)" : "") << "\n";
    if (const auto w = sweep.worstOf.find(cls); w != sweep.worstOf.end())
      summary << "      worst: " << w->second.second << "\n";
  }
  for (const auto& [why, n] : sweep.skipped)
    summary << "  " << n << " wedges left out of the scan: " << why << "\n";
  for (const std::string& known : kKnownFaults)
    if (!sweep.countOf.count(known)) summary << "  no longer fails: " << known << "\n";
  if (const char* out = std::getenv("NORVA_STATICS_FAILURES")) {
    std::ofstream file(out);
    file << summary.str();
    for (const std::string& f : sweep.failures) file << f << "\n";
  }
  std::cout << summary.str();
  EXPECT_GT(sweep.walls, 250);
  std::ostringstream fresh;
  for (const std::string& f : sweep.failures)
    if (!kKnownFaults.count(f.substr(0, f.find(" | ")))) fresh << f << "\n";
  EXPECT_TRUE(fresh.str().empty()) << summary.str() << fresh.str();
}

// The checks find what they are there for: a body row at its outline's
// centroid holds, one 0.1 m off it does not. The outline is the rectangle
// 2 × 4 at the toe: A = 8.000, centroid (1.000, 2.000), W = 8 × 23 = 184.00.
TEST(ReportStatics, FindsAWeightRowOffItsOutline) {
  auto report = [](const char* x) {
    std::string r =
        "<H1>底面における作用力</H1>\n<H2>く体の重量及び重心位置</H2>\n"
        "<TABLE ROW= 8, COL=6>\n<HEADER>\n<TD SROW=0, SCOL=1, EROW=0, ECOL=2>座標値</TD>\n"
        "</HEADER>\n<LOOP>\n";
    const char* pts[][2] = {{"0.000", "0.000"},
                            {"0.000", "4.000"},
                            {"2.000", "4.000"},
                            {"2.000", "0.000"},
                            {"0.000", "0.000"}};
    int row = 2;
    for (const auto& p : pts) {
      r += "<TD SROW= " + std::to_string(row) + ", SCOL=1> " + p[0] + "</TD>\n";
      r += "<TD SROW= " + std::to_string(row++) + ", SCOL=2> " + p[1] + "</TD>\n";
    }
    r += "</LOOP>\n</TABLE>\n<TABLE ROW= 7, COL=2>\n<HEADER>\n"
         "<TD SROW= 0, SCOL=1>Vc = ΣA × 1.000 =  8.000 (m<sup>3</sup>)</TD>\n"
         "<TD SROW= 1, SCOL=1>Xc = ΣGy / ΣA =  8.000 /  8.000 =  1.000 (m)</TD>\n"
         "<TD SROW= 2, SCOL=1>Yc = ΣGx / ΣA = 16.000 /  8.000 =  2.000 (m)</TD>\n"
         "<TD SROW= 4, SCOL=1>γ = 23.00 (kN/m<sup>3</sup>)</TD>\n</HEADER>\n</TABLE>\n"
         "<H2>作用力の集計</H2>\n<H3>荷重ケース.1 － 常時</H3>\n<TABLE ROW= 4, COL=7>\n<HEADER>\n"
         "<TD SROW=1, SCOL=1>V (kN/m)</TD>\n<TD SROW=1, SCOL=2>H (kN/m)</TD>\n"
         "<TD SROW=1, SCOL=3>x (m)</TD>\n<TD SROW=1, SCOL=4>y (m)</TD>\n</HEADER>\n<LOOP>\n"
         "<TD SROW= 2, SCOL=0, HALIGN=LEFT> く体自重</TD>\n<TD SROW= 2, SCOL=1> 184.00</TD>\n"
         "<TD SROW= 2, SCOL=2>   0.00</TD>\n<TD SROW= 2, SCOL=3> ";
    return r + x + "</TD>\n<TD SROW= 2, SCOL=4> 0.000</TD>\n</LOOP>\n</TABLE>\n";
  };
  struct Case {
    const char* name;
    const char* x;
    std::size_t failing;
  } cases[] = {{"at the centroid", "1.000", 0}, {"0.1 m off it", "0.900", 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Sweep sweep;
    CDocument doc;
    const Facts facts = ReadFacts(printed::ReadReport(report(c.x)));
    ASSERT_EQ(facts.outlines.size(), 1u);
    Check(sweep, "t", facts, doc).Run();
    EXPECT_EQ(sweep.failures.size(), c.failing);
    EXPECT_GE(sweep.checks, 4);
  }
}

// The wedge's soil by hand, the lower wall of the mixed sample at ω 57.8°:
// the slip plane from the heel (2, 0) meets the ground 3.5 up at x = 2 +
// 3.5·cot 57.8° = 4.2041 (l = 3.5 / sin 57.8° = 4.136). The soil (2, 0) (1.3,
// 1.3) (1.043, 1.357) (1.781, 3.5) (4.2041, 3.5) has the area ½|2.6 + 0.4082
// + 1.2337 − 8.4807 − 7| = 5.6194 m²; with the 10 kN/m² from the top of the
// upper wall's back (1.781) out, W = 19 × 5.6194 + 10 × 2.4231 = 131.00
// (the report prints 125.37: the same polygon without the 0.2964 m²
// triangle against the upper wall).
TEST(ReportStatics, WedgeSoilOfTheMixedSampleByHand) {
  CDocument d;
  variants::Load(d, "mixed");
  const Wedge w{.part = 1, .cas = 1, .omega = 57.8, .l = 0, .W = 0, .alpha = 0, .gam = 19};
  const WedgeSoil soil =
      SoilOf(d, {{2, 0}, {1.3, 1.3}, {1.043, 1.357}, {1.781, 3.5}}, w, std::nullopt, 0);
  ASSERT_TRUE(soil.ok);
  EXPECT_NEAR(soil.W, 131.00, 0.005);
  EXPECT_NEAR(soil.l, 4.136, 0.0005);
}

// Coulomb's coefficient by hand (θ = atan 0.2 = 11.3099°):
//   φ 39, δ 13, α −11.66, i 0, seismic: A = √(sin 52·sin 27.69 / (cos 12.65·cos 11.66))
//     = 0.6190, K_A = cos² 39.35 / (cos 11.31·cos² 11.66·cos 12.65·1.6190²) = 0.2486
//     (the upper wall of mixed_upper_coulomb_seismic, case 2: P_A = ½·18.6·2.921²·0.2486 = 19.72);
//   the same wall normal, δ 19.5: A = 0.7437, K_A = 0.1391;
//   i 35 > φ 30 takes δ = φ and C = 1: K_A = cos² 40 / (cos² 10·cos 20) = 0.6439;
//   φ − i − θ = 30 − 20 − 11.31 < 0 takes C = 1: K_A = cos² 18.69 / (cos 11.31·cos 26.31) = 1.0208.
TEST(ReportStatics, CoulombCoefficientByHand) {
  const double theta = std::atan(0.2) / kDeg;
  struct Case {
    const char* name;
    double phi, delta, alpha, i, theta, K;
  } cases[] = {
      {"seismic, the mixed upper wall", 39, 13, -11.66, 0, theta, 0.2486},
      {"normal, the mixed upper wall", 39, 19.5, -11.66, 0, 0, 0.1391},
      {"slope above phi", 30, 15, -10, 35, 0, 0.6439},
      {"slope above phi less theta", 30, 15, 0, 20, theta, 1.0208},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_NEAR(CoulombKaOf(c.phi, c.delta, c.alpha, c.i, c.theta), c.K, 0.00005);
  }
}

// A seismic K_A printed with the seismic angle 0 is found; the same section
// with θ = atan 0.2 holds. The case is case 2 of mixed_upper_coulomb_seismic
// (k_H 0.2, the earth pressure seismic): by hand K_A 0.2486 (above).
TEST(ReportStatics, FindsASeismicCoefficientWithoutItsAngle) {
  CDocument d;
  d.FileName =
      std::string(NORVA_SOURCE_DIR) + "/tests/fixtures/inputs/mixed_upper_coulomb_seismic.nrv";
  ASSERT_TRUE(DataFileRead(d));
  struct Case {
    const char* name;
    const char* K;
    const char* A;
    std::size_t failing;
  } cases[] = {
      {"θ 0.00, K_A 0.1431",
       "=<box>cos^2^(39.00 + 11.66- 0.00)<over>cos 0.00×cos^2^-11.66×cos(-11.66+13.00+ "
       "0.00)×(1+ 0.7117)^2^</box>=0.1431",
       "=<sqrt><box>sin(39.00+13.00)×sin(39.00- 0.00- 0.00)<over>cos(-11.66+13.00+ "
       "0.00)×cos(-11.66- 0.00)</box></sqrt>= 0.7117",
       1},
      {"θ 11.31, K_A 0.2486",
       "=<box>cos^2^(39.00 + 11.66-11.31)<over>cos11.31×cos^2^-11.66×cos(-11.66+13.00+11.31)×(1+ "
       "0.6190)^2^</box>=0.2486",
       "=<sqrt><box>sin(39.00+13.00)×sin(39.00- 0.00-11.31)<over>cos(-11.66+13.00+11.31)×cos(-"
       "11.66- 0.00)</box></sqrt>= 0.6190",
       0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string report =
        std::string("<H1>上部擁壁の計算</H1>\n<H2>底面における作用力</H2>\n") +
        "<H3>土　圧</H3>\n<H4>荷重ケース.2 － quake時</H4>\n<math>" + c.K + "</math>\n<math>" +
        c.A + "</math>\n";
    const Facts facts = ReadFacts(printed::ReadReport(report));
    ASSERT_EQ(facts.coulombs.size(), 1u);
    Sweep sweep;
    Check(sweep, "t", facts, d).Run();
    EXPECT_EQ(sweep.failures.size(), c.failing);
  }
}

// The scan of a plain wall 5 m high on level ground (γ 19, φ 30, no
// surcharge) finds Coulomb's thrust ½·γ·H²·K_A at Coulomb's plane:
//   δ 0: K_A = 1/3, P 79.167 at 45 + φ/2 = 60°;
//   δ 20: K_A 0.29731, P 70.612 at 55.98°;
//   δ 20, θ = atan 0.2: K_A 0.45396, P 107.816 at 44.11°;
//   δ 20, the face leaning 10° into the backfill (α −10): K_A 0.23169, P 55.027 at 52.16°;
//   δ 0, c 10 with its crack z_c = 2c/γ·tan(45 + φ/2) = 1.8232: ½·γ·K_A·(H − z_c)² = 31.958 at 60°.
TEST(ReportStatics, WedgeScanFindsCoulombsThrust) {
  CDocument d;
  variants::Load(d, "gravity");
  MakePlain(d);
  const double theta = std::atan(0.2) / kDeg, lean = 5 * std::tan(10 * kDeg);
  struct Case {
    const char* name;
    double delta, theta, alpha, c, P, omega;
  } cases[] = {
      {"delta 0", 0, 0, 0, 0, 79.1667, 60.0},
      {"delta 20", 20, 0, 0, 0, 70.6120, 55.98},
      {"seismic", 20, theta, 0, 0, 107.8160, 44.11},
      {"leaning into the backfill", 20, 0, -10, 0, 55.0270, 52.16},
      {"cohesion and its crack", 0, 0, 0, 10, 31.9580, 60.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    WedgeModel m;
    m.face = {{0, 0}, {c.alpha < 0 ? lean : 0, 5}};
    m.ground = GroundFrom(d, m.face.back());
    m.alpha = c.alpha;
    m.phi = 30;
    m.delta = c.delta;
    m.theta = c.theta;
    m.c = c.c;
    m.soil = {.cas = 1, .gam = 19, .zc = c.c > 0 ? 2 * c.c / 19 * std::tan(60 * kDeg) : 0};
    const Peak peak = ScanPlanes(d, m, Flattest(m), Steepest(m) - 1e-6, 0.01);
    ASSERT_TRUE(peak.any);
    EXPECT_NEAR(peak.P, c.P, 0.001);
    EXPECT_NEAR(peak.omega, c.omega, 0.01);
  }
}

// Trials at the pole of cos(ω − φ − α − δ): seismic_wedge_face_68's case 2
// (φ 30, δ 15, θ 11.31) at α 68 has its pole at ω = 30 + 68 + 15 − 90 = 23°
// inside the planes from φ − θ = 18.69°; at α 63 the pole (18°) lies below
// them (α + δ + θ = 89.31°).
TEST(ReportStatics, FindsTrialsAtThePole) {
  CDocument d;
  d.FileName = std::string(NORVA_SOURCE_DIR) + "/tests/fixtures/inputs/seismic_wedge_face_68.nrv";
  ASSERT_TRUE(DataFileRead(d));
  const std::string row = kPoleTrial, range = kPoleReached;
  struct Case {
    const char* name;
    double alpha;
    std::vector<double> omegas;
    int rows, ranges;
  } cases[] = {
      {"a trial at the pole", 68, {23.0, 23.2}, 1, 1},
      {"trials either side of the pole", 68, {22.9, 23.1}, 2, 1},
      {"the sound neighbour", 63, {23.4, 23.6, 23.8}, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Facts f;
    WedgeTrials t{.part = 0, .cas = 2, .chosen = c.omegas.front(), .alpha = c.alpha, .gam = 19};
    for (const double w : c.omegas) t.rows.push_back({.omega = w, .P = 100});
    f.trials.push_back(t);
    Sweep sweep;
    Check(sweep, "t", f, d).Run();
    EXPECT_EQ(sweep.countOf[row], c.rows);
    EXPECT_EQ(sweep.countOf[range], c.ranges);
  }
}

// What a case that was not calculated may not print, and what it may.
TEST(ReportStatics, FindsWhatACaseNotCalculatedPrints) {
  CDocument d;
  variants::Load(d, "gravity");
  const std::string head =
      "<H1>底面における作用力</H1>\n<H2>土　圧</H2>\n<H3>荷重ケース.1 － 常時</H3>\n";
  const std::string zeroLine =
      "試行くさびの土圧 -1.35 (kN/m) が正とならないため、P<sub>A</sub> = 0 とする。\n";
  struct Case {
    const char* name;
    std::string text;
    const char* cls;
    int failing;
  } cases[] = {
      {"a P_A = 0 line where the case has no maximum",
       head + "最大主働土圧は定まらない。\n" + zeroLine, kZeroLine, 1},
      {"the same line in a case calculated", head + zeroLine, kZeroLine, 0},
      {"the same line where one of two compared wedges formed none",
       head + "裏込め土内部のすべり面での試行くさびは成立しません。\n" + zeroLine, kZeroLine, 0},
      {"an empty record's angles", head + "内部摩擦角　　φ<sub> </sub> =  0.00 (度)\n",
       kEmptyRecord, 1},
      {"a formula of an empty record",
       head + "内部摩擦角　　φ<sub> </sub> =  0.00 (度)\n" +
           "<math>Y_P_=<box>0.000<over>3</box>×<box>3×0.000+0.000<over>2×0.000+0.000</box>=0.000 "
           "(m)</math>\n",
       kZeroLine, 1},
      {"a value not calculated in a formula",
       head + "P<sub>AV</sub> = P<sub>A</sub>･sin(α+δ) = -----×sin(15.04+16.55) = ----- (kN/m)\n",
       kDashOperand, 1},
      {"values not calculated standing alone",
       head + "<math>Y_P_=----- (m)</math>\nX'= ----- 　 X<sub>h</sub>= -----　　→　-----\n" +
           "<math>δ=15×0.01000×(-1+1)=-----(mm)</math>\n" +
           "<math>σ_c_=----- (N/mm^2^)-----σ_ca_= 4.00 (N/mm^2^)</math>\n" +
           "<math>=----- 　  3.00　→　-----</math>\n",
       kDashOperand, 0},
      {"a table announced and not printed",
       head + "結果は下表の通り。\n<IMG SRC=\"a.svg\">\n従って、最大土圧はω=33.36°の時となり、\n",
       kTableMissing, 1},
      {"a table announced after the inputs and printed",
       head + "結果は下の通り。\n内部摩擦角 = 30.00\n<IMG SRC=\"a.svg\">\n<TABLE ROW=3, COL=4>\n"
              "</TABLE>\n従って、\n",
       kTableMissing, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Sweep sweep;
    const std::vector<Block> blocks = printed::ReadReport(c.text);
    NotCalculated(blocks, d, "t", sweep);
    DashesInFormulas(blocks, "t", sweep);
    AnnouncedTables(c.text, "t", sweep);
    int n = 0;
    for (const auto& [cls, count] : sweep.countOf)
      if (cls.rfind(c.cls, 0) == 0) n += count;
    EXPECT_EQ(n, c.failing);
  }
}

// The block-masonry sample with a cut back (block_cut_face_footing:
// ｄ at 1:0.5, δ' 20°, c' 0), ｄ measured from the heel, by hand from the
// wedge formulas as the report prints them. From the outline (below): the
// face the wedges start from rises from A0 (0.72567, 0) at 1:0.43255 to G
// (2.02333, 3.000), where the level ground starts, α = −atan 0.43255 =
// −23.39°; the heel (1.000, 0). γ 19, φ 30°, δ 20°, c 0, the interface's
// δk 0, a vehicle's 10 kN/m² on the ground from G over 10 m.
// The cut face rises from (1 + ｄ, 0) at ε = atan 2 = 63.43° to A2 (2.500 +
// ｄ, 3.000). The two-part wedge on the plane at ω from A0 meets the face at
// A1, y1 = (1 + ｄ − 0.72567)·tan ω/(1 − 0.5·tan ω), x1 = 1 + ｄ + 0.5·y1;
// W1 the soil of A0, A1 and the back above A1 ((x1 − 0.72567)/0.43255), W2
// the soil of A1, that back point, G, A2 with the load on G–A2:
//   P_A2 = (W1·sin(ω − φ) + W2·tan(ε − δ')·cos(ω − φ))/cos(ω − φ − α − δ).
// Scanned by thousandths of a degree from the horizontal to the plane to A2,
// with every block pressed on each face, it is largest below φ:
//   ｄ 0:    ω 25.15°, W1 2.2493, W2 23.4823, P_A2 = 21.9707
//   ｄ 0.10: ω 19.66°, W1 3.8567, W2 28.4346, P_A2 = 25.9835
//   ｄ 0.30: ω 13.19°, W1 8.3535, W2 37.0847, P_A2 = 32.0723
// (at φ = 30° itself sin(ω − φ) = 0 leaves W2 alone: 21.9468, 25.8236 and
// 31.2851, what the search from φ once took).
// The backfill's own wedge is smaller: from the plane to A2 up, largest at
// it; for ｄ 0.30, ω = atan(3/2.07433) = 55.34°, W = 19 × ½ × 3 × 0.77667 +
// 7.767 = 29.90, P_A1 = 29.90 × sin 25.34°/cos 28.73° = 14.59. So P_A = P_A2;
// the face through A0 (d1 = 1.500 from A0) gives 7.83, less: nothing is
// carried.
// Sliding, Fs = ΣV·μ/ΣH with μ 0.6, the wall, its footing and the front soil
// as printed (42.65 + 7.02 + 0.37 = 50.04 kN/m), P_AV = P_A·sin(α + δ) =
// P_A·sin(−3.39°), ΣH = P_AH = P_A·cos(−3.39°):
//   ｄ 0:    (50.04 − 1.2995) × 0.6/21.9322 = 1.3334
//   ｄ 0.10: (50.04 − 1.5369) × 0.6/25.9381 = 1.1220
//   ｄ 0.30: (50.04 − 1.8970) × 0.6/32.0161 = 0.9022
// all below Fa 1.50: OUT. (Measured from the back line at the base, as the
// wall was worked before, ｄ 0.30 gave P_A 23.01 and Fs 1.271.)
TEST(ReportStatics, BlockWallCutFaceMeasuredFromTheHeelByHand) {
  struct Case {
    const char* name;
    double d, Pa, Fs;
  } cases[] = {{"ｄ 0", 0.0, 21.9707, 1.3334},
               {"ｄ 0.10", 0.1, 25.9835, 1.1220},
               {"ｄ 0.30", 0.3, 32.0723, 0.9022}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CDocument doc;
    doc.FileName =
        std::string(NORVA_SOURCE_DIR) + "/tests/fixtures/designs/block_cut_face_footing.nrv";
    ASSERT_TRUE(DataFileRead(doc));
    doc.KiriD = c.d;
    for (int screen = 0; screen < 4; ++screen)
      EXPECT_TRUE(InputProblems(doc, screen).empty()) << "screen " << screen;
    const pipeline::Findings found = pipeline::RunDocument(doc, test::ShippedFolder());
    std::istringstream report(Cp932ToUtf8(found.markup));
    std::optional<double> Pa, Fs;
    bool out = false, sliding = false;
    static const std::regex fs("Fs= *([0-9.]+)");
    for (std::string line; std::getline(report, line);) {
      std::smatch m;
      if (line.find("P<sub>A</sub> = max(") != std::string::npos) Pa = printed::Result(line);
      if (std::regex_search(line, m, fs)) Fs = std::strtod(m[1].str().c_str(), nullptr);
      if (line.find("F_s_=") != std::string::npos) sliding = true;
      if (sliding && line.find("F_a_=") != std::string::npos) {
        out = line.find("→　OUT") != std::string::npos;
        sliding = false;
      }
    }
    ASSERT_TRUE(Pa && Fs);
    // As printed: to the last digit, and the weights rounded in Fs.
    EXPECT_NEAR(*Pa, c.Pa, 0.005);
    EXPECT_NEAR(*Fs, c.Fs, 0.0006);
    EXPECT_TRUE(out);
  }
}

// The report's section figure draws a block wall's cut face where the
// calculation put it, ｄ behind the heel. block_cut_face_footing
// (tests/fixtures/designs) by hand, toe bottom at (0, 0): footing B 1.000, B1
// 0.100, H1 0.350, H2 0.250; blocks 1:0.5, T 0.350, ΔT1 0.200, ΔT2 0.350; H
// 3.000; ｄ 0.300 at 1:0.5.
//   The footing's top falls from the face's foot (0.100, 0.350) to the heel
//   (1.000, 0.250), 1/9 a metre. The back of the backfill concrete runs at
//   1:0.5, T + ΔT2 = 0.700 behind the face (its normal (1, −0.5)/√1.25): it
//   meets the footing's top u = 0.700 / (1/√1.25 + 0.5/(9·√1.25)) = 0.74143
//   along it, at (0.84143, 0.26762). The face's top (0.100 + 0.5·2.650,
//   3.000) = (1.42500, 3.000) less 0.550 along the normal is (1.91693,
//   2.75403): the back line runs 1:(1.07550/2.48641) = 1:0.43255, and at the
//   base (y 0) it stands at 0.84143 − 0.26762·0.43255 = 0.72567, 0.27433 in
//   front of the heel: the foot of the face the wedges start from. The cut
//   face's foot lies ｄ behind the heel, at 1.300, 0.57433 behind that foot.
// The figure's own scale comes from its footing: toe to heel is B.
TEST(ReportStatics, CutFaceOfABlockWallOnAFootingDrawnWhereTheCalculationPutsIt) {
  const double B = 1.000, faceFoot = 0.72567, foot = 1.300;
  test::TempFolder work("norva_statics_cut_face");
  CDocument doc;
  doc.FileName =
      std::string(NORVA_SOURCE_DIR) + "/tests/fixtures/designs/block_cut_face_footing.nrv";
  ASSERT_TRUE(DataFileRead(doc));
  {
    test::RecordingSink sink;
    CalcAntei(doc, CaseScope::kFull, 0);
  }
  // The calculation's cut face: ｄ + 0.27433 behind the foot of the face the
  // wedges start from.
  const std::shared_ptr<CAntRes> r = doc.AntRes(0, 0);
  ASSERT_TRUE(r && r->Kusabi(0));
  const double calculated = r->Ep.x0 + r->Kusabi(0)->fDist;
  EXPECT_NEAR(r->Ep.x0, faceFoot, 0.00001);
  EXPECT_NEAR(calculated, foot, 0.00001);

  auto saver = std::make_shared<RecordingPictureSaver>();
  SetPictureSaver(saver);
  RegisterReportWriters();
  ReportSelection selection;
  selection.SelectAll(doc.nCase());
  VbTextWriter text;
  PrnFile f(text, test::ShippedFolder());
  PrnWriteChapters(f, doc, selection, work.path());
  SetPictureSaver(nullptr);
  const RecordingPictureSaver::Saved* figure = nullptr;
  for (const RecordingPictureSaver::Saved& p : saver->saved)
    if (p.path.ends_with("KutaiSunp.svg")) figure = &p;
  ASSERT_NE(figure, nullptr);

  // The wall's outlines (colour off: lines, not filled): the base is their
  // lowest level, the toe and the heel its ends.
  double base = -1e300, toe = 1e300, heel = -1e300;
  for (const CanvasOp& op : figure->ops)
    if (op.kind == CanvasOpKind::PolyLine)
      for (const CanvasPoint& q : op.points) base = std::max(base, q.y);
  for (const CanvasOp& op : figure->ops)
    if (op.kind == CanvasOpKind::PolyLine)
      for (const CanvasPoint& q : op.points)
        if (std::fabs(q.y - base) < 0.5) toe = std::min(toe, q.x), heel = std::max(heel, q.x);
  const double scale = (heel - toe) / B;  // twips a metre
  ASSERT_GT(scale, 0);
  auto metres = [&](double x) { return (x - toe) / scale; };

  // The cut face: the line rising at 1:0.5 from the base (the blocks' face,
  // at the same gradient, starts on the footing).
  std::vector<double> feet;
  for (const CanvasOp& op : figure->ops) {
    if (op.kind != CanvasOpKind::Line || op.points.size() != 2) continue;
    const CanvasPoint lo = op.points[0].y > op.points[1].y ? op.points[0] : op.points[1];
    const CanvasPoint hi = op.points[0].y > op.points[1].y ? op.points[1] : op.points[0];
    if (std::fabs(lo.y - base) < 0.5 && lo.y - hi.y > 1 &&
        std::fabs((hi.x - lo.x) / (lo.y - hi.y) - 0.5) < 1e-6)
      feet.push_back(lo.x);
  }
  ASSERT_EQ(feet.size(), 1u);
  EXPECT_NEAR(metres(feet[0]), foot, 0.00001);
  EXPECT_NEAR(metres(feet[0]), calculated, 1e-9);

  // ｄ's dimension runs from the heel to the foot: an extension line below
  // the base at each end, and its text.
  auto extension = [&](double x) {
    for (const CanvasOp& op : figure->ops)
      if (op.kind == CanvasOpKind::Line && op.points.size() == 2 &&
          std::fabs(op.points[0].x - op.points[1].x) < 1e-6 &&
          std::fabs(op.points[0].x - x) < 0.5 && op.points[0].y > base + 1 &&
          op.points[1].y > base + 1)
        return true;
    return false;
  };
  EXPECT_TRUE(extension(toe + B * scale)) << "from the heel";
  EXPECT_TRUE(extension(toe + foot * scale)) << "to the cut face's foot";
  EXPECT_FALSE(extension(toe + faceFoot * scale)) << "not from the back line at the base";
  EXPECT_FALSE(extension(toe + (faceFoot + 0.300) * scale)) << "not to 0.300 behind it";
  // Its line (in from both sides where the interval is narrow) ends at the
  // two on one row below the base.
  std::map<long, std::vector<double>> rowEnds;
  for (const CanvasOp& op : figure->ops)
    if (op.kind == CanvasOpKind::Line && op.points.size() == 2 &&
        std::fabs(op.points[0].y - op.points[1].y) < 1e-6 && op.points[0].y > base + 1)
      for (const CanvasPoint& q : op.points) rowEnds[std::lround(q.y)].push_back(q.x);
  bool spans = false;
  for (const auto& row : rowEnds) {
    const std::vector<double>& ends = row.second;
    auto at = [&ends](double x) {
      return std::any_of(ends.begin(), ends.end(),
                         [x](double e) { return std::fabs(e - x) < 0.5; });
    };
    spans = spans || (at(toe + B * scale) && at(toe + foot * scale));
  }
  EXPECT_TRUE(spans) << "ｄ from the heel to the foot";
  bool labelled = false;
  for (const CanvasOp& op : figure->ops)
    labelled = labelled || (op.kind == CanvasOpKind::Text && op.text == "300");
  EXPECT_TRUE(labelled);
}

}  // namespace
}  // namespace norva
