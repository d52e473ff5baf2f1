#include "report/stability/prn_kutai.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "calc/run/calc_antei.h"
#include "document/document.h"
#include "document/load_case.h"
#include "document/numeric.h"
#include "document/outline.h"
#include "document/printed_relation.h"
#include "document/report_format.h"
#include "document/wall_rules.h"
#include "document/weight.h"
#include "drawing/base/report_picture.h"
#include "drawing/figures/menseki_figure.h"
#include "report/driver/prn_file.h"
#include "report/driver/report_writers.h"
#include "report/formula/formula_digits.h"
#include "report/stability/prn_force_sum.h"
#include "report/stability/stability_markup.h"

namespace norva {

namespace {

using WeightPtr = std::shared_ptr<CWeight>;

const char* const kStateWord[] = {"常時", "地震時"};

bool HasWeight(const WeightPtr& w) { return w && w->w() != 0; }

// Some load case whose state in the stability calculation is s matches the
// test: the polygons of that state are the ones the calculation took.
template <class Test>
bool AnyCase(const CDocument& doc, int s, Test test) {
  for (int32_t i = 0; i < doc.nCase(); ++i) {
    const std::shared_ptr<CKajyuCase> k = doc.pCase(i);
    if (k && CaseState(doc, i) == s && test(*k)) return true;
  }
  return false;
}

// A buoyancy state is shown when its polygon weighs something and a case of
// that state considers water.
bool BuoyancyShown(const CDocument& doc, const WeightPtr& w, int s) {
  return HasWeight(w) &&
         AnyCase(doc, s, [](const CKajyuCase& k) { return k.Water() != OnOff::kOff; });
}

// Front-soil flags [w][s]: the polygon exists and some case of state s takes
// it. The calculation takes the water-ignored soil (whole height) in every
// case with front soil, water or not (so also under uplift alone, which has
// no submerged polygon), and the submerged correction in the cases with
// water of a design with water.
struct SoilFlags {
  bool on[2][2] = {};
};
template <class Slot>
SoilFlags FrontSoilFlags(const CDocument& doc, Slot slot) {
  SoilFlags f;
  for (int w = 0; w < 2; ++w) {
    for (int s = 0; s < 2; ++s) {
      f.on[w][s] =
          slot(s, w) != nullptr && AnyCase(doc, s, [&doc, w](const CKajyuCase& k) {
            return Acts(k.nSoilF) &&
                   (w == 0 || (doc.Water() != WaterEffect::kIgnored && k.Water() != OnOff::kOff));
          });
    }
  }
  return f;
}

std::string Digits(int v, const char* pattern) { return FormatPattern(v, pattern); }

// Offset of the wall outline behind a line-of-thrust polygon of a block wall,
// whose polygons are computed on the masonry standing on its own base.
DPoint ThrustLineFigureOffset(const CDocument& doc, const CWeight* polygon) {
  if (!StandsOnBlockFooting(doc.Wall()) || polygon == nullptr) return {};
  const double x0 = polygon->X(0);
  if (doc.nBlkFound == 0) {
    double h = 0;
    GetKeisyaHeight(doc, h);
    return {x0 - (doc.BlkB1 - (doc.BlkH1 + h) * doc.BlkN), 0};
  }
  if (doc.nBlkSetup == 0) {
    return {(doc.BlkT + doc.BlkDeltT2) * std::sin(std::atan(doc.BlkN)) * doc.BlkN + x0, 0};
  }
  return {};
}

// One buoyancy or front-soil entry: its figure, heading and table.
struct Entry {
  std::string figure;  // name without folder and ".svg"
  WeightPtr polygon;
  std::string heading;  // template with its level fields
  std::vector<ReportValue> headingValues;
  DPoint offset;
};

// A block of entries under one section heading; the first entry continues the
// block the heading opened, each entry closes its own.
void PrnEntries(PrnFile& f, const CDocument& doc, const KutaiOutline& outline,
                const std::string& folder, const char* title, const std::vector<Entry>& entries,
                const DPoint& origin, bool buoyancy) {
  if (entries.empty()) return;
  PrnBlockOpen(f);
  f.Empty();
  PrnHeading(f, doc, 2, title);
  bool first = true;
  for (const Entry& e : entries) {
    const std::string path =
        PrnAreaFigure(doc, outline, folder, e.figure, e.polygon.get(), e.offset);
    if (!first) PrnBlockOpen(f);
    first = false;
    f.Empty();
    f.Line(e.heading, e.headingValues);
    PrnImage(f, path, 50);
    PrnAreaTable(f, doc, e.polygon.get(), origin.X, origin.Y, buoyancy);
    PrnBlockClose(f);
  }
}

void PrnMethod(PrnFile& f, const CDocument& doc, int16_t part) {
  PrnBlockOpen(f);
  if (IsMixed(doc.Wall()))
    f.Line(part == 0 ? "<H1>上部擁壁の計算</H1>" : "<H1>下部擁壁の計算</H1>");
  PrnHeading(f, doc, 1, "底面における作用力");
  PrnHeading(f, doc, 2, "重量及び重心位置の計算方法");
  PrnAreaMethodText(f);
  PrnBlockClose(f);
}

}  // namespace

void PrnAreaMethodText(PrnFile& f) {
  f.Line("重量及び重心位置の計算は座標値法により行う。計算式は次の通り。");
  f.Empty();
  f.Line("　<math>A_c_=<box>1<over>2</box><box>&sum;(x_i+1_･y_i_－x_i_･y_i+1_)</box></math>");
  // The first difference is written (y_i − y_i+1) so the formula gives the
  // sign of the table's Gy column.
  f.Line(
      "　<math>G_y_=<box>1<over>2</box><box>&sum;(y_i_－y_i+1_)</box><box>{<left>x_i_^2^+"
      "<box>1<over>3</box>(x_i+1_-x_i_)(x_i+1_+2x_i_)<right>}</box></math>");
  f.Line(
      "　<math>G_x_=<box>1<over>2</box><box>&sum;(x_i+1_－x_i_)</box><box>{<left>y_i_^2^+"
      "<box>1<over>3</box>(y_i+1_-y_i_)(y_i+1_+2y_i_)<right>}</box></math>");
  f.Line("　<math>x_c_=<box>G_y_<over>A_c_</box></math>");
  f.Line("　<math>y_c_=<box>G_x_<over>A_c_</box></math>");
  f.Empty();
  f.Line("　ここに、A<sub>c</sub>：断面積 (m<sup>2</sup>)");
  f.Line("　　　　　G<sub>y</sub>：y軸に関する断面一次モーメント (m<sup>3</sup>)");
  f.Line("　　　　　G<sub>x</sub>：x軸に関する断面一次モーメント (m<sup>3</sup>)");
  f.Line("　　　　　x<sub>c</sub>：y軸から図心までの距離 (m)");
  f.Line("　　　　　y<sub>c</sub>：x軸から図心までの距離 (m)");
  f.Line("　　　　　x<sub>i</sub>：y軸から任意点iまでの距離 (m)");
  f.Line("　　　　　y<sub>i</sub>：x軸から任意点iまでの距離 (m)");
}

std::string PrnAreaFigure(const CDocument& doc, const KutaiOutline& outline,
                          const std::string& folder, const std::string& name,
                          const CWeight* polygon, const DPoint& offset) {
  ReportPicture picture(kAnteiFigureWidth, kAnteiFigureHeight);
  DrawMensekiFigure(doc, outline, picture.Draw(), polygon, offset);
  return PrnSaveFigure(picture, folder, name);
}

AreaTableRows MakeAreaTableRows(const CWeight& polygon, double x0, double y0) {
  AreaTableRows t;
  int32_t n = polygon.nPoint();
  if (n < 1) return t;
  std::vector<DPoint> p(static_cast<size_t>(n) + 1);
  for (int32_t i = 0; i < n; ++i) p[i] = {polygon.X(i) - x0, polygon.Y(i) - y0};
  RemoveDupPoints(n, p);
  if (NotEqualTol(p[0].X, p[n - 1].X) || NotEqualTol(p[0].Y, p[n - 1].Y)) p[n++] = p[0];
  p.resize(n);
  t.points = p;
  t.A.assign(n, 0.0);
  t.Gx.assign(n, 0.0);
  t.Gy.assign(n, 0.0);
  for (int32_t i = 0; i + 1 < n; ++i) {
    const double xi = p[i].X, yi = p[i].Y, xj = p[i + 1].X, yj = p[i + 1].Y;
    const EdgeMoments m = EdgeMomentsOf(xi, yi, xj, yj);
    t.A[i] = m.A;
    t.Gx[i] = m.Gx;
    t.Gy[i] = m.Gy;
    t.sumA += t.A[i];
    t.sumGx += t.Gx[i];
    t.sumGy += t.Gy[i];
  }
  return t;
}

namespace {

// The kinds of added decimals of an area table and its summary: the areas
// and first moments (the columns, their sums and the volume, three
// decimals), the centroid (three), the weight and the inertia force (two).
constexpr OperandDigits kArea = OperandDigits::kFirst, kCentroid = OperandDigits::kSecond,
                        kWeight = OperandDigits::kThird;

// The table's sums and the summary's lines as one group of the one rule, each
// number printed once with the digits it takes everywhere (kArea, kCentroid,
// kWeight); the moments Wc×Xc and Hc×Yc are worked from them as they print.
// A sliver's centroid or a weight of 0.01 under a moment of -0.04 takes as
// many more as give every line.
struct AreaLines {
  FormulaGroup sums;  // ΣA, ΣGx, ΣGy from the rows
  PrintedFormula volume, xc, yc, weight, inertia, mx, my;
};
// The decimals the table's columns of areas and first moments print every
// cell with, its sums' too (-1: the mask's own).
struct AreaColumns {
  int A = -1, Gx = -1, Gy = -1;
};
// `columns`: the summary's lines print the sums as those columns do.
AreaLines AreaLinesOf(const AreaTableRows& t, const CWeight& polygon, double xc, double yc,
                      AreaColumns columns = {}) {
  const double w = polygon.w(), kh = polygon.Kh();
  auto rows = [](const std::vector<double>& v) {
    return std::vector<double>(v.begin(), v.empty() ? v.end() : v.end() - 1);
  };
  const FormulaOperand A = ColumnOperand(t.sumA, kArea, columns.A),
                       Gx = ColumnOperand(t.sumGx, kArea, columns.Gx),
                       Gy = ColumnOperand(t.sumGy, kArea, columns.Gy);
  return {{ColumnSumFormula(rows(t.A), t.sumA, "###.###", kArea),
           ColumnSumFormula(rows(t.Gx), t.sumGx, "###.###", kArea),
           ColumnSumFormula(rows(t.Gy), t.sumGy, "###.###", kArea)},
          {"##.###×1.000", {A}, {t.sumA, "##.###", kArea}},
          {"##.### / ##.###", {Gy, A}, {xc, "##.###", kCentroid}},
          {"##.### / ##.###", {Gx, A}, {yc, "##.###", kCentroid}},
          {"##.### × ##.##", {A, polygon.Gam()}, {w, "###.##", kWeight}},
          {"###.## × ##.##", {{w, kWeight}, kh}, {kh * w, "###.##", kWeight}},
          {"###.## × ##.###", {{w, kWeight}, {xc, kCentroid}}, {xc * w, "####.##"}},
          {"###.## × ##.###", {{kh * w, kWeight}, {yc, kCentroid}}, {kh * w * yc, "####.##"}}};
}

// Whether the polygon has a centroid to print: any area that is not 0, as
// the calculation takes it (CWeight::Xc), a sliver whose ΣA prints 0 at the
// most decimals the table prints included: its lines say why their printed
// sums cannot give it.
bool HasCentroid(double sumA) { return sumA != 0; }

// The decimals of the table's columns and of the summary: one group; each
// kind at least `floor`'s where every line still gives.
AddedDecimals AreaDecimals(const AreaLines& l, bool quake, bool centroid, AddedDecimals floor) {
  FormulaGroup group = l.sums;
  group.push_back(l.volume);
  group.push_back(l.weight);
  if (quake) group.push_back(l.inertia);
  if (centroid) {
    for (const PrintedFormula* x : {&l.xc, &l.yc, &l.mx}) group.push_back(*x);
    if (quake) group.push_back(l.my);
  }
  const AddedDecimals own = FormulaDecimalsOr(group);
  if (EachKindsMost(own, floor) == own) return own;
  return AlikeWhereTheyGive(group, own, FormulaDecimalsOr(group, 0, floor));
}

// A polygon's table and summary lines with coordinates less (x0, y0).
struct AreaOf {
  AreaTableRows t;
  AreaLines lines;
  bool centroid;
};
AreaOf AreaOfPolygon(const CWeight& polygon, double x0, double y0) {
  AreaTableRows t = MakeAreaTableRows(polygon, x0, y0);
  AreaLines lines = AreaLinesOf(t, polygon, polygon.Xc() - x0, polygon.Yc() - y0);
  const bool centroid = HasCentroid(t.sumA);
  return {std::move(t), std::move(lines), centroid};
}

// One line of the summary table: `head` (its name first), the formula with
// the group's decimals, its result, `unit`. Where it cannot give, its words
// go under the table, named, as the sum rows' do: a cell holds no sentence.
// `zero`: a divisor the table prints as 0 (its name and text, "ΣA",
// "0.000"), which the words name where a value printed 0 keeps the line from
// giving.
struct SummaryNotes {
  std::vector<std::string> lines;
};
struct PrintedZero {
  std::string name, text;
};
void SummaryCell(PrnFile& f, int row, const std::string& head, const PrintedFormula& x,
                 AddedDecimals e, const std::string& equals, const std::string& unit,
                 SummaryNotes& notes, const std::vector<ReportValue>& after = {},
                 const std::optional<PrintedZero>& zero = std::nullopt) {
  f.Line("<TD SROW=##, SCOL=1, HALIGN=LEFT>" + head + x.Text(e) + equals + x.ResultMask(e) + unit +
             "</TD>",
         Joined({row}, x.Values(after)));
  const CannotShow why = CannotShowOf(x, e);
  const std::string note = why == CannotShow::kPrintsZero && zero
                               ? "　" + CannotShowWords(why, zero->name, zero->text)
                               : CannotShowNote(x, e);
  if (!note.empty()) notes.lines.push_back("※ " + head.substr(0, head.find(' ')) + note);
}

// The volume, centroid, unit weight, weight and moments under the table.
// `areaColumn`: the decimals the table's column of areas prints ΣA with,
// which Vc, its value, prints with too.
void PrnAreaSummary(PrnFile& f, const CDocument& doc, const CWeight& polygon, const AreaLines& l,
                    AddedDecimals e, bool centroid, bool buoyancy, int areaColumn) {
  const bool quake = doc.bQuake != 0;
  const std::string& kN = kForceUnit;
  SummaryNotes notes;
  f.Line("<TABLE ROW=##, COL=2, HALIGN=CENTER>", {quake ? 9 : 7});
  f.Line("<COLWIDTH=12, SCOL=0, ECOL=0>");
  f.Line("<COLWIDTH=53, SCOL=1, ECOL=1>");
  f.Line("<HEADER>");
  f.Line("<TD SROW=##, SCOL=0, HALIGN=LEFT>体　　積</TD>", {0});
  const std::string volume = areaColumn > MaskPlacesOf(l.volume.ResultMask()).least
                                 ? MaskWithDecimals(l.volume.ResultMask(), areaColumn)
                                 : l.volume.ResultMask(e);
  f.Line("<TD SROW=##, SCOL=1, HALIGN=LEFT>Vc = ΣA × 1.000 = " + volume + " (m<sup>3</sup>)</TD>",
         {0, l.volume.Result()});
  f.Line("<TD SROW=##, SCOL=0, HALIGN=LEFT>重心位置</TD>", {1});
  if (centroid) {
    // A sliver's ΣA that prints 0: the words of its centroid name it.
    const int decimals = 3 + AddedOf(e, kArea);
    std::optional<PrintedZero> zero;
    if (ComparePrinted(l.volume.Result(), 0, decimals) == PrintedRelation::kEqual)
      zero = PrintedZero{"ΣA", "0." + std::string(static_cast<size_t>(decimals), '0')};
    SummaryCell(f, 1, "Xc = ΣGy / ΣA = ", l.xc, e, " = ", " (m)", notes, {}, zero);
    SummaryCell(f, 2, "Yc = ΣGx / ΣA = ", l.yc, e, " = ", " (m)", notes, {}, zero);
  } else {
    f.Line("<TD SROW=##, SCOL=1, HALIGN=LEFT>ΣA が 0 のため、重心はない</TD>", {1});
  }
  f.Line("<TD SROW=##, SCOL=0, HALIGN=LEFT>単位重量</TD>", {4});
  f.Line("<TD SROW=##, SCOL=1, HALIGN=LEFT>γ = ##.## (@/m<sup>3</sup>)</TD>",
         {4, polygon.Gam(), kN});
  f.Line("<TD SROW=##, SCOL=0, HALIGN=LEFT>@</TD>", {5, buoyancy ? "浮　　力" : "重　　量"});
  SummaryCell(f, 5, "Wc = Vc × γ = ", l.weight, e, " = ", " (@/m)", notes, {kN});
  int row = 6;
  if (quake) {
    f.Line("<TD SROW=##, SCOL=0, HALIGN=LEFT>慣 性 力</TD>", {row});
    SummaryCell(f, row, "Hc = Wc × k<sub>H</sub> = ", l.inertia, e, " = ", " (@/m)", notes, {kN});
    ++row;
  }
  f.Line("<TD SROW=##, SCOL=0, HALIGN=LEFT>モーメント</TD>", {row});
  if (!centroid) {
    // Without a centroid: the moments the weight of no area carries.
    f.Line("<TD SROW=##, SCOL=1, HALIGN=LEFT>Mx = ####.## (@･m/m)</TD>", {row, l.mx.Result(), kN});
    if (quake) {
      f.Line("<TD SROW=##, SCOL=1, HALIGN=LEFT>My = ####.## (@･m/m)</TD>",
             {row + 1, l.my.Result(), kN});
    }
  } else {
    SummaryCell(f, row, "Mx = Wc × Xc = ", l.mx, e, " =", " (@･m/m)", notes, {kN});
    if (quake) SummaryCell(f, row + 1, "My = Hc × Yc = ", l.my, e, " =", " (@･m/m)", notes, {kN});
  }
  f.Line("</HEADER>");
  f.Line("</TABLE>");
  for (const std::string& line : notes.lines) f.Line(line);
}

}  // namespace

AddedDecimals AreaTableDecimals(const CDocument& doc, const CWeight* polygon, double x0,
                                double y0) {
  if (polygon == nullptr || polygon->nPoint() < 1) return {};
  const AreaOf a = AreaOfPolygon(*polygon, x0, y0);
  return AreaDecimals(a.lines, doc.bQuake != 0, a.centroid, {});
}

void PrnAreaTable(PrnFile& f, const CDocument& doc, const CWeight* polygon, double x0, double y0,
                  bool buoyancy, int weightDecimals, AddedDecimals alike) {
  if (polygon == nullptr || polygon->nPoint() < 1) return;
  const AreaOf a = AreaOfPolygon(*polygon, x0, y0);
  const AreaTableRows& t = a.t;
  const int m = static_cast<int>(t.points.size());
  const bool centroid = a.centroid;
  const AddedDecimals e =
      AreaDecimals(a.lines, doc.bQuake != 0, centroid,
                   WithAdded(alike, kWeight, std::max(weightDecimals, AddedOf(alike, kWeight))));
  // The columns of areas and first moments and their sums, alike.
  const std::string mask = MaskWithAdded("###.###", AddedOf(e, kArea));
  auto column = [&mask](int c) {
    return "<TD SROW=##, SCOL=" + std::to_string(c) + ">" + mask + "</TD>";
  };

  std::vector<ColumnTexts> texts{{1, {}}, {2, {}}, {3, {}}, {4, {}}, {5, {}}};
  const int areas = 3 + AddedOf(e, kArea);
  for (int i = 0; i < m; ++i) {
    texts[0].texts.push_back(CellText(t.points[i].X, 3));
    texts[1].texts.push_back(CellText(t.points[i].Y, 3));
    texts[2].texts.push_back(CellText(t.A[i], areas));
    texts[3].texts.push_back(CellText(t.Gx[i], areas));
    texts[4].texts.push_back(CellText(t.Gy[i], areas));
  }
  texts[2].texts.push_back(CellText(t.sumA, areas));
  texts[3].texts.push_back(CellText(t.sumGx, areas));
  texts[4].texts.push_back(CellText(t.sumGy, areas));
  f.Line("<TABLE ROW=##, COL=6, HALIGN=CENTER>", {m + 3});
  PrnColWidths(f, FittedWidths({{3, 0, 0}, {12, 1, 5}}, texts));
  f.Line("<HEADER>");
  f.Line("<TL= 9, SROW=0, SCOL=0, EROW=1, ECOL=0>");
  f.Line("<TL= 9, SROW=0, SCOL=1, EROW=0, ECOL=2>");
  f.Line("<TL= 9, SROW=0, SCOL=3, EROW=1, ECOL=3>");
  f.Line("<TL= 9, SROW=0, SCOL=4, EROW=0, ECOL=5>");
  f.Line("<TL=11, SROW=1, SCOL=1, EROW=1, ECOL=2>");
  f.Line("<TL=11, SROW=1, SCOL=4, EROW=1, ECOL=5>");
  f.Line("<TD SROW=0, SCOL=0, EROW=1, ECOL=0, VALIGN=MIDDLE>No</TD>");
  f.Line("<TD SROW=0, SCOL=1, EROW=0, ECOL=2>座標値</TD>");
  f.Line("<TD SROW=1, SCOL=1>x<sub>i</sub> (m)</TD>");
  f.Line("<TD SROW=1, SCOL=2>y<sub>i</sub> (m)</TD>");
  f.Line("<TD SROW=0, SCOL=3>断面積</TD>");
  f.Line("<TD SROW=1, SCOL=3>A<sub>c</sub> (m<sup>2</sup>)</TD>");
  f.Line("<TD SROW=0, SCOL=4, EROW=0, ECOL=5>断面一次モーメント</TD>");
  f.Line("<TD SROW=1, SCOL=4>Gx (m<sup>3</sup>)</TD>");
  f.Line("<TD SROW=1, SCOL=5>Gy (m<sup>3</sup>)</TD>");
  f.Line("</HEADER>");
  f.Line("<LOOP>");
  f.Line("<TL=11, SROW=2, SCOL=0, EROW=##, ECOL=5>", {m + 1});
  for (int i = 0; i < m; ++i) {
    const int r = i + 2;
    f.Line("<TD SROW=##, SCOL=0>##</TD>", {r, i == m - 1 ? 1 : i + 1});
    f.Line("<TD SROW=##, SCOL=1>##.###</TD>", {r, t.points[i].X});
    f.Line("<TD SROW=##, SCOL=2>##.###</TD>", {r, t.points[i].Y});
    f.Line(column(3), {r, t.A[i]});
    f.Line(column(4), {r, t.Gx[i]});
    f.Line(column(5), {r, t.Gy[i]});
  }
  f.Line("</LOOP>");
  // The table reader's own spelling of its footer tag.
  f.Line("<FOTTER>");
  f.Line("<TL=11, SROW=##, SCOL=0, EROW=##, ECOL=5>", {m + 2, m + 2});
  f.Line("<TD SROW=##, SCOL=0>Σ</TD>", {m + 2});
  f.Line(column(3), {m + 2, t.sumA});
  f.Line(column(4), {m + 2, t.sumGx});
  f.Line(column(5), {m + 2, t.sumGy});
  f.Line("</FOTTER>");
  f.Line("</TABLE>");

  // The summary prints the sums as their columns do.
  auto printed = [&](const std::vector<double>& cells, double sum) {
    std::vector<std::optional<double>> all(cells.begin(), cells.end());
    all.emplace_back(sum);
    return ColumnPrintedDecimals(all, mask);
  };
  const AreaColumns columns{printed(t.A, t.sumA), printed(t.Gx, t.sumGx), printed(t.Gy, t.sumGy)};
  PrnAreaSummary(f, doc, *polygon,
                 AreaLinesOf(t, *polygon, polygon->Xc() - x0, polygon->Yc() - y0, columns), e,
                 centroid, buoyancy, columns.A);
}

namespace {

// What the weights section of one wall part shows, and the polygons it reads.
struct KutaiPart {
  bool lower = false;   // the lower wall of a mixed wall
  bool thrust = false;  // the line-of-thrust tables
  bool normal = false;  // the ordinary tables
  std::string digit;    // the part in figure names
  int16_t part = 0;
  // Ordinary tables show the polygons' own coordinates; the line-of-thrust
  // tables of the upper wall of a mixed wall are measured from the front
  // foot of its masonry.
  DPoint origin, thrustOrigin;
  KutaiOutline outline{};  // the wall's
  WeightPtr KW[2], FR[2];  // body (wall, foot) and buoyancy by state
};

KutaiPart KutaiPartOf(const CDocument& doc, const ChapterInput& in, int16_t part) {
  KutaiPart k;
  k.outline = in.outline;
  const bool upper = IsUpperWall(doc.Wall(), part);
  k.lower = IsLowerWall(doc.Wall(), part);
  k.thrust = ChecksLineOfThrust(doc, part);
  k.normal = !upper;
  k.digit = Digits(part, "0");
  k.part = part;
  if (upper) {
    k.origin = in.outline.At(OutlineRole::kFrontFoot);
    k.thrustOrigin = in.thrustLineOutline.At(OutlineRole::kFrontFoot);
  }
  for (int i = 0; i < 2; ++i) {
    k.KW[i] = k.lower ? doc.KutaiW2(i) : doc.KutaiW1(i);
    k.FR[i] = k.lower ? doc.Furyoku2(i) : doc.Furyoku1(i);
  }
  return k;
}

// Whether the run worked the body's polygon of the line of thrust: a run
// that reaches no case's line of thrust leaves none.
bool ThrustBodyWorked(const CDocument& doc) {
  return doc.KutaiWS != nullptr && doc.KutaiWS->nPoint() > 0;
}

// The body's figure files (empty names for the tables not shown).
struct BodyFigures {
  std::string thrust, wall, foot;
};

BodyFigures DrawBodyFigures(const CDocument& doc, const std::string& folder, const KutaiPart& k) {
  BodyFigures b;
  if (k.thrust && ThrustBodyWorked(doc)) {
    const CWeight* ws = doc.KutaiWS.get();
    b.thrust = PrnAreaFigure(doc, k.outline, folder, "く体示力線時面積" + k.digit, ws,
                             ThrustLineFigureOffset(doc, ws));
  }
  if (k.normal) {
    b.wall = PrnAreaFigure(doc, k.outline, folder, "く体壁部面積" + k.digit, k.KW[0].get(), {});
    if (k.KW[1])
      b.foot = PrnAreaFigure(doc, k.outline, folder, "く体基礎部面積" + k.digit, k.KW[1].get(), {});
  }
  return b;
}

// The body's weight and centre of gravity: the line-of-thrust table, then the
// wall's and the foot's.
void PrnBodyTables(PrnFile& f, const CDocument& doc, const KutaiPart& k, const BodyFigures& b) {
  if (k.thrust) {
    PrnBlockOpen(f);
    f.Empty();
    PrnHeading(f, doc, 2, "く体の重量及び重心位置(示力線計算用)");
    if (ThrustBodyWorked(doc)) {
      PrnImage(f, b.thrust, 50);
      PrnAreaTable(f, doc, doc.KutaiWS.get(), k.thrustOrigin.X, k.thrustOrigin.Y, false,
                   ThrustTableForceDecimals(doc, k.part));
    } else {
      // The run works the body's polygon only with a case's line of thrust.
      PrnNotCalculatedLine(f, "", "示力線を求めた荷重ケースがないため",
                           "示力線計算用のく体の重量は計算していない。");
    }
    PrnBlockClose(f);
  }
  if (!k.normal) return;
  // The wall's and the foot's weights as the general tables print them.
  const int weight = ForceSumForceDecimals(doc, k.outline, k.part);
  PrnBlockOpen(f);
  f.Empty();
  PrnHeading(f, doc, 2, "く体の重量及び重心位置");
  // Named apart from the line of thrust's table above it, or from the foot's.
  if (k.thrust || k.KW[1]) PrnHeading(f, doc, 3, "壁部");
  PrnImage(f, b.wall, 50);
  PrnAreaTable(f, doc, k.KW[0].get(), k.origin.X, k.origin.Y, false, weight);
  PrnBlockClose(f);
  if (k.KW[1]) {
    PrnBlockOpen(f);
    f.Empty();
    PrnHeading(f, doc, 3, "基礎部");
    PrnImage(f, b.foot, 50);
    PrnAreaTable(f, doc, k.KW[1].get(), k.origin.X, k.origin.Y, false, weight);
    PrnBlockClose(f);
  }
}

// The buoyancy entries of the states shown.
std::vector<Entry> BuoyancyEntries(const CDocument& doc, const KutaiPart& k, const bool* shown,
                                   const std::function<WeightPtr(int)>& polygonOf, const char* name,
                                   bool thrustFigure) {
  const int16_t level = PrnLevel(doc, 3);
  std::vector<Entry> entries;
  for (int s = 0; s < 2; ++s) {
    if (!shown[s]) continue;
    const WeightPtr w = polygonOf(s);
    entries.push_back({name + k.digit + Digits(s, "0"),
                       w,
                       "<H#>@水位</H#>",
                       {level, kStateWord[s], level},
                       thrustFigure ? ThrustLineFigureOffset(doc, w.get()) : DPoint{}});
  }
  return entries;
}

// Front soil in the order (w 0, s 0), (0, 1), (1, 0), (1, 1). An entry whose
// polygon is missing (the water-ignored one flagged for the cases with water)
// is left out, and so is a submerged correction that weighs nothing: every
// other one is a row of the force tables, whether or not the body's own
// buoyancy (from the back water level) weighs something.
std::vector<Entry> SoilEntries(const CDocument& doc, const KutaiPart& k, const SoilFlags& flags,
                               const std::function<WeightPtr(int, int)>& polygonOf,
                               const char* name, const char* watered, bool thrustFigure) {
  const int16_t level = PrnLevel(doc, 3);
  std::vector<Entry> entries;
  for (int w = 0; w < 2; ++w) {
    for (int s = 0; s < 2; ++s) {
      if (!flags.on[w][s]) continue;
      const WeightPtr poly = polygonOf(s, w);
      if (!poly || (w == 1 && !HasWeight(poly))) continue;
      const std::string heading = std::string(s == 0 ? "<h#>常時　" : "<h#>地震時　") +
                                  (w == 0 ? "水位無視" : watered) + "</h#>";
      entries.push_back({name + k.digit + Digits(s, "00") + Digits(w, "00"),
                         poly,
                         heading,
                         {level, level},
                         thrustFigure ? ThrustLineFigureOffset(doc, poly.get()) : DPoint{}});
    }
  }
  return entries;
}

// The upper wall's polygons that its sums took, in the lower wall's
// coordinates: the lower wall's table takes each of its forces at these
// points.
void PrnUpperWallPolygons(PrnFile& f, const CDocument& doc, const ChapterInput& in) {
  const std::string& folder = in.folder;
  KutaiPart u = KutaiPartOf(doc, in, 0);
  u.origin = {};
  u.digit = "U";
  const WeightPtr body = doc.KutaiW1(0), footing = doc.KutaiW1(1);
  if (HasWeight(body)) {
    const std::string wall =
        PrnAreaFigure(doc, u.outline, folder, "上部擁壁く体面積", body.get(), {});
    PrnBlockOpen(f);
    f.Empty();
    PrnHeading(f, doc, 2, "上部擁壁のく体の重量及び重心位置");
    if (HasWeight(footing)) PrnHeading(f, doc, 3, "壁部");
    PrnImage(f, wall, 50);
    PrnAreaTable(f, doc, body.get(), 0, 0, false);
    PrnBlockClose(f);
  }
  if (HasWeight(footing)) {
    const std::string foot =
        PrnAreaFigure(doc, u.outline, folder, "上部擁壁く体基礎部面積", footing.get(), {});
    PrnBlockOpen(f);
    f.Empty();
    PrnHeading(f, doc, 3, "基礎部");
    PrnImage(f, foot, 50);
    PrnAreaTable(f, doc, footing.get(), 0, 0, false);
    PrnBlockClose(f);
  }
  bool BF[2];
  for (int s = 0; s < 2; ++s) BF[s] = BuoyancyShown(doc, u.FR[s], s);
  PrnEntries(f, doc, u.outline, folder, "上部擁壁に作用する浮力及び重心位置",
             BuoyancyEntries(
                 doc, u, BF, [&u](int s) { return u.FR[s]; }, "水位く体面積", false),
             {}, true);
  auto SW = [&doc](int s, int w) { return doc.SoilW1(s, w); };
  PrnEntries(f, doc, u.outline, folder, "上部擁壁の前面土の重量及び重心位置",
             SoilEntries(doc, u, FrontSoilFlags(doc, SW), SW, "前面土面積", "水位考慮", false), {},
             false);
}

}  // namespace

void PrnKutai(PrnFile& f, const CDocument& doc, const std::string& folder, int16_t part) {
  PrnKutai(f, doc, ChapterReportInput(doc, folder, part));
}

void PrnKutai(PrnFile& f, const CDocument& doc, const ChapterInput& in) {
  const std::string& folder = in.folder;
  const int16_t part = in.part;
  const KutaiPart k = KutaiPartOf(doc, in, part);
  auto SW = [&doc, &k](int s, int w) { return k.lower ? doc.SoilW2(s, w) : doc.SoilW1(s, w); };
  auto SWS = [&doc](int s, int w) { return doc.SoilWS(s, w); };

  // The body figures come first.
  const BodyFigures figures = DrawBodyFigures(doc, folder, k);

  bool BF[2], BFS[2];
  for (int s = 0; s < 2; ++s) {
    BF[s] = BuoyancyShown(doc, k.FR[s], s);
    BFS[s] = BuoyancyShown(doc, doc.FuryokuS(s), s);
  }
  const SoilFlags FS = FrontSoilFlags(doc, SW);
  const SoilFlags FSS = FrontSoilFlags(doc, SWS);

  PrnMethod(f, doc, part);
  PrnBodyTables(f, doc, k, figures);

  if (k.thrust) {
    PrnEntries(f, doc, k.outline, folder, "く体に作用する浮力及び重心位置(示力線計算用)",
               BuoyancyEntries(
                   doc, k, BFS, [&doc](int s) { return doc.FuryokuS(s); }, "示水位く体面積", true),
               k.thrustOrigin, true);
  }
  if (k.normal) {
    PrnEntries(f, doc, k.outline, folder, "く体に作用する浮力及び重心位置",
               BuoyancyEntries(
                   doc, k, BF, [&k](int s) { return k.FR[s]; }, "水位く体面積", false),
               k.origin, true);
  }
  if (k.thrust) {
    PrnEntries(f, doc, k.outline, folder, "前面土の重量及び重心位置(示力線計算用)",
               SoilEntries(doc, k, FSS, SWS, "示前面土面積", "水位考慮(浮力)", true),
               k.thrustOrigin, false);
  }
  if (k.normal) {
    PrnEntries(f, doc, k.outline, folder, "前面土の重量及び重心位置",
               SoilEntries(doc, k, FS, SW, "前面土面積", "水位考慮", false), k.origin, false);
  }
  if (k.lower) PrnUpperWallPolygons(f, doc, in);
}

}  // namespace norva
