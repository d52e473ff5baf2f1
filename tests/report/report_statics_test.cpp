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
// Run over the samples, a table of variants and random walls of every type.
// The failures are counted by class; a class named in kKnownFaults (faults
// mended elsewhere) is reported but does not fail the test, any other class
// does. The failures are written to the file named by NORVA_STATICS_FAILURES
// when it is set.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <iostream>
#include <map>
#include <optional>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "calc/nini_load.h"
#include "document/data_state.h"
#include "document/document.h"
#include "document/document_file.h"
#include "document/load_case.h"
#include "document/outline.h"
#include "fuzz/document_pipeline.h"
#include "report/printed_audit.h"
#include "report/printed_report.h"
#include "report/report_test_support.h"
#include "report/variant_walls.h"
#include "text/cp932.h"

namespace norva {
namespace {

using printed::Block;
using printed::CellNumber;
using printed::ColumnHead;
using printed::Numbers;
using printed::Result;
using printed::Table;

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

struct Facts {
  std::vector<Outline> outlines;
  std::map<std::pair<int, int>, CaseFacts> cases;  // (part, case)
  std::vector<Wedge> wedges;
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
    if (starts("PAH", "P_AH_")) (handed ? e.handedPAH : e.PAH) = v;
    if (starts("YP", "Y_P_")) e.YP = v;
    if (starts("XP", "X_P_")) e.XP = v;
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

// A wedge table: ω, l, W, P by rows; the angle of the maximum from the first
// line "…最大主働土圧はω=46.60°…" after it. Tables of two-part wedges (l',
// W1, W2) are left out.
void ReadWedges(const Block& b, Facts& f) {
  // A case whose earth pressure could not be formed prints its wedge's
  // angles empty.
  for (const std::string& line : b.lines)
    if (Contains(line, "-----")) return;
  std::optional<double> alpha, gam, c, gamSub;
  for (const std::string& line : b.lines) {
    const std::string s = printed::Plain(line);
    if (Contains(s, "壁面傾斜角") && !Contains(s, "上部擁壁")) alpha = Result(line);
    if (Contains(s, "湿") && Contains(s, "重")) gam = Result(line);
    if (Contains(s, "粘") && Contains(s, "着") && !Contains(s, "間の")) c = Result(line);
    if (Contains(s, "水") && Contains(s, "中") && Contains(s, "重")) gamSub = Result(line);
  }
  for (const Table& t : b.tables) {
    if (ColumnHead(t, 4) != "" || ColumnHead(t, 2).find("Ｗ") == std::string::npos) continue;
    std::optional<double> chosen;
    for (std::size_t k = t.at; k < b.lines.size() && !chosen; ++k) {
      if (!Contains(b.lines[k], "最大") || !Contains(b.lines[k], "ω")) continue;
      const std::string s = printed::Plain(b.lines[k]);
      chosen = printed::Number(s.substr(s.find('=')));
    }
    if (!chosen || !alpha || !gam) continue;
    for (const auto& [r, row] : t.body) {
      const auto om = CellNumber(row.count(0) ? row.at(0) : ""),
                 l = CellNumber(row.count(1) ? row.at(1) : ""),
                 W = CellNumber(row.count(2) ? row.at(2) : "");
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
    if (b.Has("土　圧") && !b.Has("任意断面")) {
      ReadEarth(b, c.earth);
      ReadWedges(b, f);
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
  constexpr double far = 1000;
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
  auto add = [&](int16_t docSw, int16_t caseSw, double q, double pos, double width) {
    if (docSw != 0 || caseSw != 1) return;
    const double xs = gx + std::max(0.0, pos), xe = xs + std::max(0.0, width);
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

// A wedge worked out from its printed geometry: the wall's faces from the
// foot A0 up to G, the ground from G to where the slip plane at ω from A0
// meets it (A1). W is the soil of that polygon (γ' below the water level
// hw, when there is water) with the surcharge on it; l the slip plane.
struct WedgeSoil {
  bool ok = false;
  double W = 0, l = 0;
};

WedgeSoil SoilOf(const CDocument& d, const std::vector<Point>& face, const Wedge& w,
                 std::optional<double> hw, double gamSub) {
  WedgeSoil out;
  const Point A0 = face.front();
  const std::vector<Point> g = GroundFrom(d, face.back());
  const double c = std::cos(w.omega * kDeg), s = std::sin(w.omega * kDeg);
  std::vector<Point> poly(face.begin(), face.end());
  for (std::size_t i = 0; i + 1 < g.size(); ++i) {
    // Where the slip line A0 + t (c, s) meets the segment g[i] g[i+1].
    const Point& p = g[i];
    const Point& q = g[i + 1];
    const double ex = q.x - p.x, ey = q.y - p.y;
    const double den = c * ey - s * ex;
    if (std::fabs(den) < 1e-12) {
      poly.push_back(q);
      continue;
    }
    const double t = ((p.x - A0.x) * ey - (p.y - A0.y) * ex) / den;
    const double u = ((p.x - A0.x) * s - (p.y - A0.y) * c) / den;
    if (t > 0 && u >= 0 && u <= 1) {
      const Point A1{A0.x + t * c, A0.y + t * s};
      poly.push_back(A1);
      const double A = ShoelaceOf(poly).A;
      const double below = hw ? AreaBelow(poly, *hw) : 0;
      out.W = w.gam * (A - below) + gamSub * below + SurchargeOn(d, w.cas, g.front().x, A1.x);
      out.l = t;
      out.ok = true;
      return out;
    }
    poly.push_back(q);
  }
  return out;
}

// ---- the sweep -------------------------------------------------------------------------

struct Sweep {
  int walls = 0, incomplete = 0, checks = 0;
  std::vector<std::string> incompleteWalls;  // each with the first problem the program names
  std::map<std::string, std::set<std::string>> wallsOf;  // by class
  std::map<std::string, int> countOf;                    // failing checks by class
  std::vector<std::string> failures;
};

// The checks of one wall's report.
class Check {
 public:
  Check(Sweep& sweep, const std::string& wall, const Facts& f, const CDocument& d)
      : s_(sweep), wall_(wall), f_(f), d_(d) {}

  void Run() {
    Outlines();
    Wedges();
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
  void Fail(const std::string& cls, const std::string& what) {
    s_.wallsOf[cls].insert(wall_);
    ++s_.countOf[cls];
    s_.failures.push_back(cls + " | " + wall_ + " | " + at_ + " | " + what);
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
  struct Faces {
    std::vector<double> params, half;
    FaceFn face;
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
                   }};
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
                 }};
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
      if (w.gamSub) {
        const auto c = f_.cases.find({w.part, w.cas});
        if (c == f_.cases.end() || !c->second.water.hwr || w.part != 0 ||
            OutlineOf(1, "く体", true))
          continue;
        hw = c->second.water.hwr;
      }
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
    if (L.rfind("く体自重", 0) == 0 || L == "浮力" || L.rfind("前面土", 0) == 0)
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
    const std::string cls = "printed arithmetic: " + audit.topics[k];
    sweep.wallsOf[cls].insert(wall);
    ++sweep.countOf[cls];
    sweep.failures.push_back(cls + " | " + audit.failures[k]);
  }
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
  const double ground = MakeKutaiOutline(d, 0).crestBack.Y - d.UraHd;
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
  return std::max(o.crestFront.Y, o.crestBack.Y);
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

Sweep RunEverything() {
  Sweep sweep;
  for (const std::string name :
       {"block_masonry", "gravity", "gravity_canal_water_level", "gravity_cut_shear_key",
        "gravity_fails_seismic_sliding", "large_block", "leaning", "mixed"}) {
    CDocument d;
    variants::Load(d, name);
    Run(d, name, sweep);
  }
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
  }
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

}  // namespace
}  // namespace norva
