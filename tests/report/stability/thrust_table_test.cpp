// The line-of-thrust tables ("作用力の集計(示力線計算用)") of the printed report
// carry their chapters' forces: each row is the force its chapter prints, at
// the point the chapter prints, read back from the report itself. The earth
// pressure is the 土圧 chapter's P_AH = P_A at its Y_P, the water pressures
// the 水圧 chapter's P_wf, P_wr at Y_wf, Y_wr, the uplift the line the 揚圧力
// chapter prints for the masonry's base, the horizontal and other loads the
// sums their chapters print, the weights the line-of-thrust polygons of the
// weight chapter; every row's moments are its force times its arm, the Σ row
// their sums, and d and X_h follow from them. Over the block-masonry and mixed
// samples, a table of variants, random walls and the walls of
// tests/fixtures/thrust, whose rows are also held against hand values.
#include <gtest/gtest.h>

#include <cmath>
#include <iostream>
#include <map>
#include <optional>
#include <random>
#include <regex>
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
#include "report/report_test_support.h"
#include "report/variant_walls.h"
#include "text/cp932.h"

namespace norva {
namespace {

// ---- reading the report ------------------------------------------------------------

std::vector<std::string> Utf8Lines(const std::string& cp932) {
  std::vector<std::string> lines;
  std::istringstream in(Cp932ToUtf8(cp932));
  for (std::string l; std::getline(in, l);) {
    if (!l.empty() && l.back() == '\r') l.pop_back();
    lines.push_back(l);
  }
  return lines;
}

std::string StripTags(const std::string& s) {
  return std::regex_replace(s, std::regex("<[^>]*>"), "");
}

// The text of a heading line, empty for any other line.
std::optional<std::string> Heading(const std::string& line) {
  static const std::regex h("^<[Hh][1-6]>(.*)</[Hh][1-6]>");
  std::smatch m;
  if (!std::regex_search(line, m, h)) return std::nullopt;
  return StripTags(m[1].str());
}

// 0 for a heading that names no load case.
int CaseOf(const std::string& heading) {
  static const std::regex c("荷重ケース\\.(\\d+)");
  std::smatch m;
  return std::regex_search(heading, m, c) ? std::stoi(m[1].str()) : 0;
}

// A heading inside a section: its method, its water state, its part.
bool SubHeading(const std::string& h) {
  return CaseOf(h) != 0 || h == "計算方法" || h == "検討方法" || h == "壁部" || h == "基礎部" ||
         h.rfind("常時", 0) == 0 || h.rfind("地震時", 0) == 0;
}

// The lines of one chapter section, by load case (0: before the first case).
using Section = std::map<int, std::vector<std::string>>;
using Sections = std::map<std::string, Section>;

Sections SectionsOf(const std::vector<std::string>& lines) {
  Sections out;
  std::string title;
  int cas = 0;
  for (const std::string& l : lines) {
    if (const std::optional<std::string> h = Heading(l)) {
      if (!SubHeading(*h)) {
        title = *h;
        cas = 0;
      } else if (CaseOf(*h) != 0) {
        cas = CaseOf(*h);
      }
      continue;
    }
    if (!title.empty()) out[title][cas].push_back(l);
  }
  return out;
}

// The printed result of a line "… = 12.34 (kN/m)" or "… = 0.123 (m)".
std::optional<double> Result(const std::string& line) {
  static const std::regex r("=\\s*(-?\\d+\\.\\d+)\\s*(?:&nbsp;)?\\((?:kN|m\\))");
  std::optional<double> v;
  for (std::sregex_iterator it(line.begin(), line.end(), r), end; it != end; ++it)
    v = std::stod((*it)[1].str());
  return v;
}

// The result of the first line holding `key` (any line, for an empty key)
// after the line holding `after`, when given.
std::optional<double> ResultAfter(const std::vector<std::string>& lines, const std::string& key,
                                  const std::string& after = "") {
  bool open = after.empty();
  for (const std::string& l : lines) {
    if (!open) {
      open = l.find(after) != std::string::npos;
      continue;
    }
    if (l.find(key) != std::string::npos) {
      if (const std::optional<double> v = Result(l)) return v;
    }
  }
  return std::nullopt;
}

// The cells of the tables in lines: row -> column -> text; the Σ row apart.
struct Table {
  std::map<int, std::map<int, std::string>> rows;
  std::map<int, std::string> sum;
};
std::vector<Table> TablesOf(const std::vector<std::string>& lines) {
  static const std::regex cell("<TD SROW=\\s*(\\d+), SCOL=(\\d+)[^>]*>(.*)</TD>");
  std::vector<Table> tables;
  bool header = false, footer = false;
  for (const std::string& l : lines) {
    if (l.rfind("<TABLE", 0) == 0) tables.emplace_back();
    if (l == "<HEADER>") header = true;
    if (l == "</HEADER>") header = false;
    if (l == "<FOOTER>" || l == "<FOTTER>") footer = true;
    if (l == "</TABLE>") footer = false;
    std::smatch m;
    if (header || tables.empty() || !std::regex_search(l, m, cell)) continue;
    const int row = std::stoi(m[1].str()), col = std::stoi(m[2].str());
    (footer ? tables.back().sum[col] : tables.back().rows[row][col]) = m[3].str();
  }
  return tables;
}

std::optional<double> Number(const std::map<int, std::string>& row, int col) {
  const auto it = row.find(col);
  if (it == row.end()) return std::nullopt;
  static const std::regex n("^\\s*(-?\\d+\\.?\\d*)\\s*$");
  std::smatch m;
  if (!std::regex_match(it->second, m, n)) return std::nullopt;
  return std::stod(m[1].str());
}

std::string Trim(const std::string& s) {
  const auto a = s.find_first_not_of(' ');
  return a == std::string::npos ? "" : s.substr(a, s.find_last_not_of(' ') - a + 1);
}

// One row of a line-of-thrust table.
struct Row {
  std::string label;
  double V = 0, x = 0, Mr = 0, H = 0, y = 0, Mo = 0;
};
struct ThrustTable {
  std::vector<Row> rows;
  double V = 0, Mr = 0, H = 0, Mo = 0;
  std::optional<double> d;
};

std::optional<ThrustTable> ThrustTableOf(const std::vector<std::string>& lines) {
  const std::vector<Table> tables = TablesOf(lines);
  if (tables.size() != 1) return std::nullopt;
  ThrustTable t;
  for (const auto& [r, cells] : tables[0].rows) {
    Row row;
    row.label = Trim(cells.count(0) ? cells.at(0) : "");
    double* slot[] = {nullptr, &row.V, &row.x, &row.Mr, &row.H, &row.y, &row.Mo};
    for (int c = 1; c <= 6; ++c) {
      const std::optional<double> v = Number(cells, c);
      if (!v) return std::nullopt;  // not computed
      *slot[c] = *v;
    }
    t.rows.push_back(row);
  }
  double* sums[] = {nullptr, &t.V, nullptr, &t.Mr, &t.H, nullptr, &t.Mo};
  for (int c : {1, 3, 4, 6}) {
    const std::optional<double> v = Number(tables[0].sum, c);
    if (!v) return std::nullopt;
    *sums[c] = *v;
  }
  for (const std::string& l : lines) {
    if (l.find("d=<box>") != std::string::npos) t.d = Result(l);
  }
  return t;
}

// ---- the chapters' forces -------------------------------------------------------------

// A weight the chapter prints for the line of thrust: W at Xc, its inertia
// Hc at Yc.
struct Weight {
  double W = 0, Xc = 0, Yc = 0;
  std::optional<double> Hc;
};
std::vector<Weight> WeightsOf(const Section& s) {
  std::vector<Weight> out;
  for (const auto& [cas, lines] : s) {
    for (const std::string& l : lines) {
      const std::string t = StripTags(l);
      if (t.find("Xc = ") != std::string::npos) out.push_back({0, Result(l).value_or(NAN), 0, {}});
      if (out.empty()) continue;
      if (t.find("Yc = ") != std::string::npos) out.back().Yc = Result(l).value_or(NAN);
      if (t.find("Wc = ") != std::string::npos) out.back().W = Result(l).value_or(NAN);
      if (t.find("Hc = ") != std::string::npos) out.back().Hc = Result(l);
    }
  }
  return out;
}

// The part of the report that holds a masonry's line of thrust and its
// chapters: the upper wall of a mixed wall, or the block wall's stability
// chapter.
std::vector<std::string> MasonryPart(const std::vector<std::string>& lines, bool mixed) {
  std::vector<std::string> part;
  bool in = false;
  for (const std::string& l : lines) {
    const std::optional<std::string> h = l.rfind("<H1>", 0) == 0 ? Heading(l) : std::nullopt;
    if (h) {
      if (mixed) in = *h == "上部擁壁の計算";
      if (!mixed && *h == "底面における作用力") in = true;
      if (!mixed && h->find("断面計算") != std::string::npos) in = false;
    }
    if (in) part.push_back(l);
  }
  return part;
}

// Within the rounding of two printed values with `decimals` decimals.
bool Close(double a, double b, int decimals) {
  return std::fabs(a - b) <= std::pow(10.0, -decimals) * 1.01 + 1e-9;
}
// A printed product of a 2-decimal force and a 3-decimal arm.
bool Product(double m, double f, double arm) {
  return std::fabs(m - f * arm) <= 0.005 + 0.0005 * std::fabs(f) + 0.005 * std::fabs(arm) + 1e-9;
}

struct Tally {
  int walls = 0, tables = 0, rows = 0, thrustLines = 0;
  std::map<std::string, int> rowsByLabel;
  std::map<std::string, int> failuresByKind;
  std::vector<std::string> failures;
  std::set<std::string> failingTables;
  void Fail(const std::string& wall, int cas, const std::string& kind, const std::string& why) {
    ++failuresByKind[kind];
    failingTables.insert(wall + " " + std::to_string(cas));
    failures.push_back(wall + " | case " + std::to_string(cas) + " | " + kind + " | " + why);
  }
};

std::string Show(double v) {
  std::ostringstream o;
  o << v;
  return o.str();
}

// The row labels and the chapter each comes from.
enum class Kind {
  kBody,
  kBuoyancy,
  kSoil,
  kEarth,
  kFrontWater,
  kBackWater,
  kUplift,
  kLoads,
  kOther
};
std::optional<Kind> KindOf(const std::string& label) {
  static const std::map<std::string, Kind> kinds = {
      {"く体自重", Kind::kBody},      {"浮　力", Kind::kBuoyancy}, {"前面土", Kind::kSoil},
      {"前面土(浮力)", Kind::kSoil},  {"土　圧", Kind::kEarth},    {"前面水圧", Kind::kFrontWater},
      {"背面水圧", Kind::kBackWater}, {"揚圧力", Kind::kUplift},   {"水平荷重", Kind::kLoads},
      {"その他の荷重", Kind::kOther}};
  const auto it = kinds.find(label);
  if (it == kinds.end()) return std::nullopt;
  return it->second;
}

// The Σ row of a loads chapter's case: V, V·X, H, H·Y by their columns.
struct LoadSums {
  double V = 0, VX = 0, H = 0, HY = 0;
};
std::optional<LoadSums> LoadSumsOf(const std::vector<std::string>& lines, int cV, int cVX, int cH,
                                   int cHY) {
  const std::vector<Table> t = TablesOf(lines);
  if (t.size() != 1) return std::nullopt;
  const auto V = Number(t[0].sum, cV), VX = Number(t[0].sum, cVX), H = Number(t[0].sum, cH),
             HY = Number(t[0].sum, cHY);
  if (!V || !VX || !H || !HY) return std::nullopt;
  return LoadSums{*V, *VX, *H, *HY};
}

// Checks one wall's line-of-thrust tables against its chapters.
void CheckReport(const std::string& cp932, bool mixed, const std::string& wall, Tally& tally) {
  const Sections s = SectionsOf(MasonryPart(Utf8Lines(cp932), mixed));
  const auto table = s.find("作用力の集計(示力線計算用)");
  if (table == s.end()) return tally.Fail(wall, 0, "table", "no line-of-thrust table");
  ++tally.walls;
  const auto section = [&s](const char* t) {
    const auto it = s.find(t);
    return it == s.end() ? Section{} : it->second;
  };
  const Section earth = section("土　圧"), water = section("水　圧"), uplift = section("揚圧力"),
                loads = section("水平荷重"), other = section("その他の荷重"),
                check = section("示力線法による検討");
  const std::vector<Weight> body = WeightsOf(section("く体の重量及び重心位置(示力線計算用)"));
  std::vector<Weight> buoyancy = WeightsOf(section("く体に作用する浮力及び重心位置(示力線計算用)"));
  std::vector<Weight> soil = WeightsOf(section("前面土の重量及び重心位置(示力線計算用)"));

  for (const auto& [cas, lines] : table->second) {
    if (cas == 0) continue;
    const std::optional<ThrustTable> t = ThrustTableOf(lines);
    if (!t) continue;  // a case the check could not compute
    ++tally.tables;
    auto fail = [&](const std::string& kind, const std::string& why) {
      tally.Fail(wall, cas, kind, why);
    };
    const auto of = [cas](const Section& sec) {
      const auto it = sec.find(cas);
      return it == sec.end() ? std::vector<std::string>{} : it->second;
    };
    // What the chapters print for the case, and whether a row took it.
    const std::vector<std::string> ep = of(earth), wp = of(water), up = of(uplift);
    std::optional<double> Pa = ResultAfter(ep, "P_AH_=P_A_=");
    if (!Pa) Pa = ResultAfter(ep, "P<sub>AH</sub> = P<sub>A</sub> =");
    const std::optional<double> Yp = ResultAfter(ep, "Y_P_=");
    const std::optional<double> Pwf = ResultAfter(wp, "", "前面水圧"),
                                Ywf = ResultAfter(wp, "Y_wf_="),
                                Pwr = ResultAfter(wp, "", "背面水圧"),
                                Ywr = ResultAfter(wp, "Y_wr_=");
    const std::optional<double> U = ResultAfter(up, "U=", "示力線計算用"),
                                Xu = ResultAfter(up, "X_U_=", "示力線計算用");
    const std::optional<LoadSums> horz = LoadSumsOf(of(loads), 1, 3, 4, 6);
    // The crest centre the table's own line gives the collision's vertical
    // force, X_h's reference.
    const std::optional<double> crest = ResultAfter(lines, "x=H･cotθ_0_");
    const std::optional<LoadSums> nini = LoadSumsOf(of(other), 1, 5, 2, 6);
    std::map<Kind, int> seen;

    double V = 0, Mr = 0, H = 0, Mo = 0;
    for (const Row& r : t->rows) {
      ++tally.rows;
      V += r.V;
      Mr += r.Mr;
      H += r.H;
      Mo += r.Mo;
      if (!Product(r.Mr, r.V, r.x)) fail("Mr", r.label + ": Mr " + Show(r.Mr) + " is not V·x");
      if (!Product(r.Mo, r.H, r.y)) fail("Mo", r.label + ": Mo " + Show(r.Mo) + " is not H·y");
      const std::optional<Kind> k = KindOf(r.label);
      if (!k) {
        fail("label", "a row no chapter prints: " + r.label);
        continue;
      }
      ++seen[*k];
      ++tally.rowsByLabel[r.label];
      auto expect = [&](const char* what, double row, std::optional<double> chapter, int dec) {
        if (!chapter) return fail(r.label, std::string("its chapter prints no ") + what);
        if (!Close(row, *chapter, dec))
          fail(r.label,
               std::string(what) + " " + Show(row) + " against the chapter's " + Show(*chapter));
      };
      // A weight of the line-of-thrust polygons, with or without its inertia.
      auto weight = [&](const std::vector<Weight>& ws) {
        for (const Weight& w : ws) {
          const bool inertia = r.H != 0 && w.Hc && Close(r.H, *w.Hc, 2) && Close(r.y, w.Yc, 3);
          if (Close(r.V, w.W, 2) && Close(r.x, w.Xc, 3) && (r.H == 0 || inertia)) return;
        }
        fail(r.label, "V " + Show(r.V) + " at " + Show(r.x) + " matches no printed polygon");
      };
      switch (*k) {
        case Kind::kBody:
          weight(body);
          break;
        case Kind::kBuoyancy:
          weight(buoyancy);
          break;
        case Kind::kSoil:
          weight(soil);
          break;
        case Kind::kEarth:
          expect("V", r.V, 0.0, 2);
          expect("P_AH", r.H, Pa, 2);
          expect("Y_P", r.y, Yp, 3);
          break;
        case Kind::kFrontWater:
          expect("P_wf", -r.H, Pwf, 2);
          expect("Y_wf", r.y, Ywf, 3);
          break;
        case Kind::kBackWater:
          expect("P_wr", r.H, Pwr, 2);
          expect("Y_wr", r.y, Ywr, 3);
          break;
        case Kind::kUplift:
          expect("U", -r.V, U, 2);
          expect("X_U", r.x, Xu, 3);
          expect("H", r.H, 0.0, 2);
          expect("Mo", r.Mo, 0.0, 2);
          break;
        case Kind::kLoads:
        case Kind::kOther: {
          const std::optional<LoadSums>& c = *k == Kind::kLoads ? horz : nini;
          if (!c) {
            fail(r.label, "its chapter prints no sums");
            break;
          }
          expect("ΣV", r.V, c->V, 2);
          if (*k == Kind::kOther || r.V == 0) {
            expect("ΣV･X", r.Mr, c->VX, 2);
          } else {
            expect("x", r.x, crest, 3);
            if (crest && !Product(r.Mr, c->V, *crest))
              fail(r.label, "Mr " + Show(r.Mr) + " is not the chapter's ΣV at the crest centre");
          }
          expect("ΣH", r.H, c->H, 2);
          expect("ΣH･Y", r.Mo, c->HY, 2);
          break;
        }
      }
    }
    // Every force the chapters print for the case has its row.
    auto taken = [&](Kind k, std::optional<double> force, const char* what) {
      if (force && std::fabs(*force) >= 0.005 && seen[k] == 0)
        fail(what, "printed " + Show(*force) + " but no row takes it");
    };
    taken(Kind::kEarth, Pa, "土　圧");
    taken(Kind::kFrontWater, Pwf, "前面水圧");
    taken(Kind::kBackWater, Pwr, "背面水圧");
    taken(Kind::kUplift, U, "揚圧力");
    if (horz) taken(Kind::kLoads, std::fabs(horz->H) + std::fabs(horz->V), "水平荷重");
    // The Σ row, d and X_h.
    const double n = static_cast<double>(t->rows.size()) + 1;
    if (std::fabs(t->V - V) > 0.005 * n || std::fabs(t->Mr - Mr) > 0.005 * n ||
        std::fabs(t->H - H) > 0.005 * n || std::fabs(t->Mo - Mo) > 0.005 * n)
      fail("Σ", "the Σ row is not the rows' sum");
    if (!t->d || t->V == 0) continue;
    const double d = (t->Mr - t->Mo) / t->V;
    if (std::fabs(d - *t->d) > 0.0005 + 0.01 / std::fabs(t->V) * (1 + std::fabs(d)))
      fail("d", "d " + Show(*t->d) + " against (ΣMr - ΣMo)/ΣV = " + Show(d));
    static const std::regex xh("</box>-\\s*\\(?(-?\\d+\\.\\d+)\\)?=");
    for (const std::string& l : of(check)) {
      std::smatch m;
      if (l.find("cosec") == std::string::npos || l.find("<over>2</box>") == std::string::npos ||
          !std::regex_search(l, m, xh))
        continue;
      ++tally.thrustLines;
      if (!Close(std::stod(m[1].str()), *t->d, 3))
        fail("X_h", "X_h takes d " + m[1].str() + ", the table's is " + Show(*t->d));
    }
  }
}

// ---- the walls -------------------------------------------------------------------------

using variants::Load;

// A wall the input screens take, calculated and printed the way a user does.
void CheckWall(CDocument& doc, const std::string& wall, Tally& tally) {
  if (!(CheckKihon(doc) && CheckKutai(doc) && CheckAntei(doc) && CheckKajyu(doc))) return;
  pipeline::PlainTexts(doc);
  const pipeline::Findings f = pipeline::RunDocument(doc, test::ShippedFolder());
  CheckReport(f.markup, doc.Wall() == WallKind::kMixed, wall, tally);
}

// The crest loads of a block wall: a vehicle collision with its vertical
// force, a rock fall and the wind in every case, and an arbitrary load on
// the crest and one on its face.
void LoadTheCrest(CDocument& d) {
  const KutaiOutline p = MakeKutaiOutline(d, 0);
  d.SetnAutoCrash(0, 0);
  d.nAutoCrashBougo = 1;
  d.AutoCrashLoad = 50;
  d.AutoCrashV = 10;
  d.AutoCrashHigh = 0.6;
  d.WallL = 10;
  d.nStone = 0;
  d.StoneLoad = 30;
  d.StoneHight = 1.2;
  d.StonePich = 3;
  d.nWind = 0;
  d.WindHight = 1.0;
  d.WindLoad = 2.5;
  d.WindPos = 0.5;
  test::AddNiniLoad(d, "荷重", 0, 3, (p.points[5].X + p.points[9].X) / 2, 0, p.points[9].Y, 0, 8,
                    0);
  test::AddNiniLoad(d, "荷重", 1, 3, 0, 0, p.points[9].Y / 2, 0, 4, 0);
  test::AllLoadsActEverywhere(d);
  for (int32_t i = 0; i < d.nCase(); ++i) {
    d.pCase(i)->nAutoCrash = 1;
    d.pCase(i)->nStoneCrash = 1;
    d.pCase(i)->nWind = 1;
  }
}

// The base inclined, rising to the toe by a tenth of the wall's height.
void InclineTheBase(CDocument& d) {
  d.nKeisya = 0;
  d.KeisyaH = std::round(d.WallH / 10 * 100) / 100;
}

std::string Summary(const Tally& t) {
  std::ostringstream o;
  o << t.walls << " walls, " << t.tables << " tables, " << t.rows << " rows, " << t.failures.size()
    << " fail in " << t.failingTables.size() << " tables\n";
  for (const auto& [k, n] : t.rowsByLabel) o << "  " << n << " rows " << k << "\n";
  for (const auto& [k, n] : t.failuresByKind) o << "  " << n << "  " << k << "\n";
  for (std::size_t i = 0; i < t.failures.size() && i < 60; ++i) o << t.failures[i] << "\n";
  return o.str();
}

const char* const kMasonrySamples[] = {"block_masonry", "mixed"};

// A wall of tests/fixtures/thrust, calculated and printed: the sections of
// its masonry's part, and how its own check judged it.
Sections FixtureReport(const std::string& name, Tally& tally) {
  CDocument d;
  d.FileName = std::string(NORVA_SOURCE_DIR) + "/tests/fixtures/thrust/" + name + ".nrv";
  EXPECT_TRUE(DataFileRead(d)) << name;
  const pipeline::Findings f = pipeline::RunDocument(d, test::ShippedFolder());
  const bool mixed = d.Wall() == WallKind::kMixed;
  CheckReport(f.markup, mixed, name, tally);
  return SectionsOf(MasonryPart(Utf8Lines(f.markup), mixed));
}

bool Has(const std::vector<std::string>& lines, const std::string& text) {
  for (const std::string& l : lines) {
    if (l.find(text) != std::string::npos) return true;
  }
  return false;
}

const Row* RowOf(const ThrustTable& t, const std::string& label) {
  for (const Row& r : t.rows) {
    if (r.label == label) return &r;
  }
  return nullptr;
}

TEST(ThrustTables, TheSamples) {
  Tally tally;
  for (const char* name : kMasonrySamples) {
    CDocument d;
    Load(d, name);
    d.nTentou = 3;
    CheckWall(d, name, tally);
  }
  EXPECT_EQ(tally.walls, 2);
  EXPECT_TRUE(tally.failures.empty()) << Summary(tally);
}

TEST(ThrustTables, Variants) {
  Tally tally;
  int walls = 0;
  for (const char* name : kMasonrySamples) {
    for (int guideline : variants::kGuidelines) {
      for (int method = 0; method < 2; ++method) {
        for (int extra = 0; extra < 32; ++extra) {
          CDocument d;
          Load(d, name);
          variants::SetGuideline(d, guideline);
          d.nTentou = 3;
          d.Doatsu = method;
          if (extra & 1) variants::SetCut(d);
          if (extra & 2) variants::SetWater(d);
          if ((extra & 2) && (extra & 16)) d.nWater = 1;  // buoyancy instead of uplift
          variants::SetSeismic(d, (extra & 4) != 0);
          if (extra & 8) {
            if (d.WallType() == 3)
              variants::LoadTheUpperWall(d);
            else
              LoadTheCrest(d);
          }
          if (!(extra & 2) && (extra & 16)) InclineTheBase(d);
          const std::string wall = std::string(name) + " guideline " + std::to_string(guideline) +
                                   (method ? " wedge" : " Coulomb") + " extra " +
                                   std::to_string(extra);
          ++walls;
          CheckWall(d, wall, tally);
        }
      }
    }
  }
  std::cout << Summary(tally);
  EXPECT_GE(tally.walls, walls / 3);
  EXPECT_EQ(tally.thrustLines, tally.tables);
  // Every kind of row was read.
  for (const char* label : {"く体自重", "浮　力", "前面土", "前面土(浮力)", "土　圧", "前面水圧",
                            "背面水圧", "揚圧力", "水平荷重", "その他の荷重"})
    EXPECT_GT(tally.rowsByLabel[label], 0) << label;
  EXPECT_TRUE(tally.failures.empty()) << Summary(tally);
}

TEST(ThrustTables, RandomWalls) {
  std::mt19937 rng(71);
  Tally tally;
  for (int k = 0; k < 160; ++k) {
    CDocument d;
    Load(d, kMasonrySamples[k % 2]);
    pipeline::RandomizeWall(d, rng);
    d.nTentou = 3;
    d.Doatsu = (k / 2) % 2;
    if (k % 3 == 0) {
      if (d.WallType() == 3)
        variants::LoadTheUpperWall(d);
      else
        LoadTheCrest(d);
    }
    if (k % 5 == 0) InclineTheBase(d);
    CheckWall(d, std::string("random ") + kMasonrySamples[k % 2] + " " + std::to_string(k), tally);
  }
  std::cout << Summary(tally);
  EXPECT_GT(tally.walls, 80);
  EXPECT_TRUE(tally.failures.empty()) << Summary(tally);
}

// The upper wall of a mixed wall bears on its own back face, from its back
// foot P10 (1.083478, 4.549252) to the crest P9 (1.686040, 7.470) (the soil
// between it and the line P3-P9 stands on the lower wall): H = 2.920748, and
//   α = -atan(0.602563/2.920748) = -11.6568°; φ 39°, δ 19.5°, i 0:
//   A = √(sin 58.5°·sin 39°/(cos 7.8432°·cos 11.6568°))
//     = √(0.852640·0.629320/(0.990645·0.979375)) = √0.553057 = 0.743678,
//   K_A = cos²50.6568°/(cos²11.6568°·cos 7.8432°·1.743678²)
//       = 0.401910/(0.959176·0.990645·3.040414) = 0.13912.
// The vehicle load 10 at 1.56: I_w(1.56/2.920748) = 0.543856, q = 5.43856;
//   P1 = 0.13912·5.43856 = 0.7566, P2 = 0.7566 + 0.13912·18.6·2.920748 = 8.3142,
//   P_A = (0.7566 + 8.3142)/2·2.920748 = 13.247,
//   Y_P = (2·0.7566 + 8.3142)/(0.7566 + 8.3142)·2.920748/3 = 1.0548.
// Line of thrust: the masonry above its base, 1.795884 m² at x 0.718124 from
// its front, 40.407 kN; Mr = 29.018, Mo = 13.247·1.0548 = 13.973,
//   d = (29.018 - 13.973)/40.407 = 0.3723,
//   X_h = 0.478040/2 + 0.876224 - 0.3723 = 0.743 ≦ X' = 0.956: OK
// (with the line P3-P9, α 31.58°, K_A 0.5384 and P_A 51.27 gave 1.736: NG).
// On the lower wall it bears at α + δ = 7.8432°: P_AV = 13.247·sin = 1.81,
// P_AH = 13.247·cos = 13.12, on the face at 1.083478 + 1.0548·tan 11.6568°
// = 1.301.
TEST(ThrustTables, MixedUpperWallBearsOnItsOwnBackFace) {
  Tally tally;
  const Sections s = FixtureReport("mixed_upper_thrust_earth", tally);
  EXPECT_TRUE(tally.failures.empty()) << Summary(tally);
  const std::vector<std::string>& ep = s.at("土　圧").at(1);
  EXPECT_TRUE(Has(ep, "cos^2^-11.66×cos(-11.66+19.50)×(1+ 0.7437)^2^</box>=0.1391"));
  EXPECT_TRUE(Has(ep, "P_AH_=P_A_=13.25 (kN/m)"));
  EXPECT_TRUE(Has(ep, "=1.055 (m)"));
  EXPECT_TRUE(Has(ep, "P_AV_=P_A_･sin(α＋δ)=13.25×sin(-11.66+19.50)= 1.81 (kN/m)"));
  EXPECT_TRUE(Has(ep, "P_AH_=P_A_･cos(α＋δ)=13.25×cos(-11.66+19.50)=13.12 (kN/m)"));
  const std::optional<ThrustTable> t = ThrustTableOf(s.at("作用力の集計(示力線計算用)").at(1));
  ASSERT_TRUE(t);
  const Row* earth = RowOf(*t, "土　圧");
  ASSERT_TRUE(earth);
  EXPECT_NEAR(earth->H, 13.25, 0.005);
  EXPECT_NEAR(earth->y, 1.055, 0.0005);
  EXPECT_NEAR(earth->Mo, 13.97, 0.005);
  EXPECT_NEAR(*t->d, 0.372, 0.0005);
  EXPECT_TRUE(Has(s.at("示力線法による検討").at(1), "- 0.372= 0.743 (m)"));
  EXPECT_TRUE(Has(s.at("示力線法による検討").at(1), "X'= 0.956 ≧ X<sub>h</sub>= 0.743"));
}

// Case 2 of a mixed wall on an inclined base (the toe 0.149 above the heel),
// wind 2.10 kN/m² over 1.20 m, 0.22 above the upper wall's crest: the upper
// wall's crest is 2.612 above its base, so the chapter's Y = 2.612 + 0.22 =
// 2.832 and the table's Mo = 2.52·2.832 = 7.14 (not 2.52·2.683 = 6.76 from
// the toe's level).
TEST(ThrustTables, WindOnTheUpperWallActsFromItsCrest) {
  Tally tally;
  const Sections s = FixtureReport("mixed_upper_thrust_loads", tally);
  EXPECT_TRUE(tally.failures.empty()) << Summary(tally);
  const std::optional<ThrustTable> t = ThrustTableOf(s.at("作用力の集計(示力線計算用)").at(2));
  ASSERT_TRUE(t);
  const Row* wind = RowOf(*t, "水平荷重");
  ASSERT_TRUE(wind);
  EXPECT_NEAR(wind->H, 2.52, 0.005);
  EXPECT_NEAR(wind->y, 2.832, 0.0005);
  EXPECT_NEAR(wind->Mo, 7.14, 0.005);
}

// A block wall on its foundation, line of thrust with uplift, case 1: the
// masonry's base section is (0.45 + 0.27)/cos(atan 0.3) = 0.72/0.957826 =
// 0.751702 wide; the levels 0.130 and 1.900 give P1 = 1.30, P2 = 19.00
// (exact with two decimals: printed so in U and X_U too), so
//   U = 0.751702/2·(1.30 + 19.00) = 7.63, as printed 0.376·20.30 = 7.6328,
//   X_U = (1.30 + 2·19.00)/(1.30 + 19.00)·0.751702/3 = 0.485, as printed
//   39.30/20.30·0.752/3 = 0.48528,
// the row -7.63 at 0.485 with Mr = -7.63·0.485 = -3.70 and no Mo.
TEST(ThrustTables, UpliftUnderTheMasonryIsPrintedAndResists) {
  Tally tally;
  const Sections s = FixtureReport("block_thrust_uplift_footing", tally);
  EXPECT_TRUE(tally.failures.empty()) << Summary(tally);
  const std::vector<std::string>& up = s.at("揚圧力").at(1);
  EXPECT_TRUE(Has(up, "<box>0.752<over>2</box>×(1.30+19.00)= 7.63 (kN/m)"));
  EXPECT_TRUE(Has(up, "<box>0.752<over>3</box>=0.485 (m)"));
  const std::optional<ThrustTable> t = ThrustTableOf(s.at("作用力の集計(示力線計算用)").at(1));
  ASSERT_TRUE(t);
  const Row* u = RowOf(*t, "揚圧力");
  ASSERT_TRUE(u);
  EXPECT_NEAR(u->V, -7.63, 0.005);
  EXPECT_NEAR(u->x, 0.485, 0.0005);
  EXPECT_NEAR(u->Mr, -3.70, 0.005);
  EXPECT_EQ(u->H, 0);
  EXPECT_EQ(u->Mo, 0);
}

}  // namespace
}  // namespace norva
