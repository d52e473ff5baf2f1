// The loads, the section forces and the stresses of a stem check section,
// per load case, from the stem check's stored record of the section.
#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "calc/member/member_verdict.h"
#include "calc/member/wall_force.h"
#include "calc/member/wall_stress.h"
#include "calc/stability/force_sum.h"
#include "calc/stability/stability_checks.h"
#include "document/angles.h"
#include "document/ant_res.h"
#include "document/document.h"
#include "document/load_case.h"
#include "document/member_res.h"
#include "document/nulls.h"
#include "document/numeric.h"
#include "document/report_format.h"
#include "report/driver/prn_file.h"
#include "report/formula/formula_digits.h"
#include "report/formula/printed_formula.h"
#include "report/members/member_lists.h"
#include "report/members/stress_marks.h"
#include "report/members/wall_hooks.h"
#include "report/members/wall_section.h"
#include "report/stability/prn_loads.h"
#include "report/stability/stability_markup.h"
#include "text/cp932.h"

namespace norva {

namespace {

// The kinds of added decimals: the reaction Q_tz on the lines of its
// components; the width and the face length the reaction's point is worked
// from; the section-force table's arms (and the upper wall's points under
// it), forces and moments, as its row products and sums take them; the
// forces, lengths and cosine the stresses are worked from.
constexpr OperandDigits kReaction = OperandDigits::kFirst, kLength = OperandDigits::kFirst;
constexpr OperandDigits kArm = OperandDigits::kFirst, kForce = OperandDigits::kSecond,
                        kMoment = OperandDigits::kThird;
constexpr OperandDigits kStressInput = OperandDigits::kFirst;

std::shared_ptr<CWallRes> Record(const CDocument& doc, int16_t part, int32_t k, int i) {
  return doc.pWallRes(part, k, i);
}

// The case's heading and remark, as every per-case item opens; the remark
// names the water levels the stem check took.
void CaseHead(PrnFile& f, const CDocument& doc, int32_t k) {
  PrnCaseHeading(f, doc, k, 3);
  PrnQuakeNoteLevels(f, doc, k, WallForceState(doc, k).st != 0);
}

bool Missing(double v) { return IsNullValue(v) || !std::isfinite(v); }
// A stress in N/mm² printed in kN/m².
double Kilo(double v) { return Missing(v) ? kNullBox : v * 1000; }

}  // namespace

// ---- Wall-face ground reaction ------------------------------------------------------

void PrnWallHanryoku(PrnFile& f, const CDocument& doc, const WallCheckSection& s, int32_t k,
                     int16_t& flag) {
  if (!SpringGround(doc.Guide())) {
    // The leaning wall's reaction exists only where its ground reaction took
    // the back-face method; elsewhere the check cleared it.
    const std::shared_ptr<CAntRes> r = doc.AntRes(0, k);
    if (!r || r->Base.reaction != JibanForm::kBackFace) return;
  }
  const std::shared_ptr<CWallRes> rec = Record(doc, s.part, k, s.index);
  if (!rec) return;
  const WallReactionFace face = WallFaceOfReaction(doc, s.outline);
  const double alpha = face.alpha;
  const double deg = alpha * kCalcRadToDeg;
  const double Qtz = rec->Qtz, Alpz = rec->Alpz;
  // The section's own width: the force summary's arms are measured from its
  // middle, and the face bearing the reaction is its back face.
  const double bz = WallSectionFacesAt(doc, s.outline, s.part, s.y).Width();
  const WallFaceReaction q = WallFaceReactionOf(Qtz, Alpz, alpha);
  const double x = bz * 0.5 + q.dx;
  const std::string& kN = kForceUnit;

  PrnBlockOpen(f);
  f.Empty();
  if (flag == 0) {
    PrnHeading(f, doc, 2, "壁面地盤反力による断面力");
    flag = -1;
  }
  CaseHead(f, doc, k);
  f.Empty();
  f.Line(
      "安定計算で算出した、壁面地盤反力を元に断面位置より上部の壁面に作用する地盤反力による断面力を"
      "求める。");
  f.Empty();
  // The force with the decimals that give each component from the angle as
  // printed, else the line says why.
  f.Line(LineOf({"###.##×sin(##.##)", {{-Qtz, kReaction}, deg}, {q.V, "##.##"}},
                "　N<sub>QZ</sub> = -Q<sub>tz</sub>sinα = ", " (@/m)", {kN}, " = "));
  f.Line(LineOf({"###.##×cos(##.##)", {{Qtz, kReaction}, deg}, {q.H, "##.##"}},
                "　S<sub>QZ</sub> = Q<sub>tz</sub>cosα = ", " (@/m)", {kN}, " = "));
  f.Empty();
  f.Line("　ここに、N<sub>QZ</sub> ：壁面地盤反力による軸力 (@/m)", {kN});
  f.Line("　　　　　S<sub>QZ</sub> ：壁面地盤反力によるせん断力 (@/m)", {kN});
  f.Line("　　　　　Q<sub>tz</sub> ：断面位置より上部の壁面に作用する地盤反力の合力 (@/m)", {kN});
  f.Line("　　　　　α<sub>  </sub>：壁面が垂直面となす角 (度)");
  f.Empty();
  f.Line("作用位置は、");
  f.Empty();
  // The lengths with the decimals that give the point; α as the lines above
  // print it.
  const FormulaGroup at = {
      PrintedFormula("#.###/2+#.###×sin(##.##)", {{bz, kLength}, {Alpz, kLength}, deg},
                     {x, "#.###"}),
      PrintedFormula("#.###×cos(##.##)", {{Alpz, kLength}, deg}, {q.dy, "#.###"})};
  const AddedDecimals e = FormulaDecimalsOr(at);
  f.Line(LineOf(at[0], e, "　x = b<sub>z</sub>/2＋a<sub>z</sub>･sinα = ", " (m)", {}, " = "));
  f.Line(LineOf(at[1], e, "　y = a<sub>z</sub>･cosα = ", " (m)", {}, " = "));
  f.Empty();
  f.Line("　ここに、b<sub>z</sub>：断面位置での壁幅 (m)");
  f.Line("　　　　　a<sub>z</sub>：断面位置から壁面地盤反力の合力の作用位置までの壁面長 (m)");
  PrnBlockClose(f);
}

// ---- Horizontal and other loads ------------------------------------------------------

namespace {

std::string F3(double v) { return FormatPattern(v, "0.000"); }

// How the force per metre of wall came about, ending in "=": the load over
// the width it spread over at the depth d below the crest the check took.
std::string HorzExpression(const CDocument& doc, int item, double d) {
  if (item == 10) {
    std::string e = F3(doc.AutoCrashLoad) + "/(" + F3(doc.AutoCrashWidth);
    if (doc.nAutoCrashBougo != 0) e += "+" + F3(doc.AutoCrashHigh);
    return e + "+" + F3(d) + ")=";
  }
  if (item == 11) {
    if (StoneSpreadWidth(doc, d) == doc.StonePich) {
      return F3(doc.StoneLoad) + "/" + F3(doc.StonePich) + "=";
    }
    return F3(doc.StoneLoad) + "/(0.1+2×" + F3(d) + ")=";
  }
  return F3(doc.WindLoad) + "×" + F3(doc.WindHight) + "=";
}

// The columns of the horizontal loads: a load's expression (left) and its
// force (right) share the box under "水平力 Ｈ", 34 wide; a long expression (a
// collision load over a wide spread) widens its column and narrows the
// force's, so that neither is drawn over the other.
std::vector<PrnColWidth> HorzWidths(const CDocument& doc, const std::vector<int>& items,
                                    double crestDepth) {
  constexpr int kExpression = 20, kBox = 34, kForceColumn = 8;
  int widest = 0;
  for (const int i : items) {
    widest = std::max(widest, static_cast<int>(Cp932ByteCount(HorzExpression(doc, i, crestDepth))));
  }
  const int expression = std::max(kExpression, widest + 2);  // the leading blank and a gap
  if (expression == kExpression) return {{16, 0, 0}, {kExpression, 1, 1}, {14, 2, 4}};
  return {{16, 0, 0},
          {expression, 1, 1},
          {std::max(kForceColumn, kBox - expression), 2, 2},
          {14, 3, 4}};
}

void HorzGrid(PrnFile& f, int r) {
  f.Line("<TL=11, SROW=##, SCOL=0, EROW=##, ECOL=0>", {r, r});
  f.Line("<TL= 9, SROW=##, SCOL=1, EROW=##, ECOL=2>", {r, r});
  f.Line("<TL=11, SROW=##, SCOL=3, EROW=##, ECOL=5>", {r, r});
}

}  // namespace

void PrnHorzLoadWall(PrnFile& f, const CDocument& doc, const WallCheckSection& s, int32_t k,
                     int16_t& flag) {
  if (IsLowerWall(doc.Wall(), s.part)) return;
  const std::shared_ptr<CWallRes> rec = Record(doc, 0, k, s.index);
  if (!rec) return;
  // Only loads the check took have a positive force in their row.
  std::vector<int> items;
  double sumH = 0, sumHY = 0;
  for (int i = 10; i <= 12; ++i) {
    if (!(rec->AForceS(i) > 0)) continue;
    items.push_back(i);
    sumH += rec->AForceS(i);
    sumHY += rec->AForceY(i) * rec->AForceS(i);
  }
  if (items.empty()) return;
  const int n = static_cast<int>(items.size());

  PrnBlockOpen(f);
  if (flag == 0) {
    f.Empty();
    PrnHeading(f, doc, 2, "水平荷重");
    flag = -1;
  }
  f.Empty();
  CaseHead(f, doc, k);
  f.Empty();
  PrnForceTableOpen(f, {.rows = n + 3,
                        .cols = 5,
                        .widths = HorzWidths(doc, items, rec->CrestDepth),
                        .heads = {{0, 0},
                                  {1, 2, "水平力 Ｈ", {"(@/m)"}},
                                  {3, 3, "作用位置 Ｙ", {"(m)"}},
                                  {4, 4, "Ｈ･Ｙ", {"(@･m/m)"}}},
                        .bodyRule = false});
  int r = 1;
  for (int i : items) {
    ++r;
    const double S = rec->AForceS(i), Y = rec->AForceY(i);
    HorzGrid(f, r);
    f.Line("<TD SROW=##, SCOL=0, HALIGN=LEFT> @</TD>", {r, rec->sAForce(i)});
    f.Line("<TD SROW=##, SCOL=1, HALIGN=LEFT> @</TD>",
           {r, HorzExpression(doc, i, rec->CrestDepth)});
    f.Line("<TD SROW=##, SCOL=2>###.##</TD>", {r, S});
    f.Line("<TD SROW=##, SCOL=3>##.###</TD>", {r, Y});
    f.Line("<TD SROW=##, SCOL=4>####.##</TD>", {r, Y * S});
  }
  f.Line("</LOOP>");
  f.Line("<FOOTER>");
  ++r;
  HorzGrid(f, r);
  f.Line("<TD SROW=##, SCOL=0>Σ</TD>", {r});
  f.Line("<TD SROW=##, SCOL=2>###.##</TD>", {r, sumH});
  f.Line("<TD SROW=##, SCOL=4>####.##</TD>", {r, sumHY});
  f.Line("</FOOTER>");
  f.Line("</TABLE>");
  PrnBlockClose(f);
}

void PrnNiniLoadWall(PrnFile& f, const CDocument& doc, const WallCheckSection& s, int32_t k,
                     int16_t& flag) {
  const std::shared_ptr<CWallRes> rec = Record(doc, s.part, k, s.index);
  if (!rec || rec->NiniCnt() <= 0) return;
  PrnBlockOpen(f);
  f.Empty();
  if (flag == 0) {
    PrnHeading(f, doc, 2, "その他の荷重");
    flag = -1;
  }
  CaseHead(f, doc, k);
  f.Empty();
  PrnNiniTable(f, *rec, 3);
  PrnNiniCutNote(f, doc, k, NiniStripNamesOf(*rec));
  PrnBlockClose(f);
}

// ---- Section forces -----------------------------------------------------------------

namespace {

// The item row of the upper wall on the lower wall.
constexpr int kUpperWallRow = 14;

// The upper wall's other loads among the items of its load, if any.
std::optional<UpperWallItem> OtherLoadsItem(const UpperWallLoad& whole) {
  for (const UpperWallItem& it : whole.items) {
    if (it.kind == UpperWallItemKind::kOtherLoads) return it;
  }
  return std::nullopt;
}

// The names of a force of the upper wall without its other loads and of its
// point: "N", "ΣV", "V", "x", "ΣV･x", "V･x".
struct WithoutNames {
  const char *force, *sum, *other, *point, *moment, *otherMoment;
};

// The lines of the upper wall's row of the section-force table: where the
// section counts the upper wall's other loads itself, each force without
// them, F = ΣF − F_n, and its point p = (ΣM − M_n)／F; then the arms X = x −
// x_r and Y = y − y_r. They print the row's numbers again, so they take
// their decimals in the table's group: forces kForce, moments kMoment, arms
// and points kArm.
struct WithoutLine {
  WithoutNames names;
  double other, otherMoment, moment, momentLeft;
  PrintedFormula F;
  // The point with the table's arms' decimals (`decimals`).
  PrintedFormula Point(int added) const {
    return PrintedFormula("(######.## @ ######.##)／######.##",
                          {{moment, kMoment},
                           PrnSign(otherMoment, true),
                           {std::fabs(otherMoment), kMoment},
                           {F.Result(), kForce}},
                          {momentLeft / F.Result(), DigitMask(1, 3, added)});
  }
};
struct UpperWallArmLines {
  std::vector<WithoutLine> without;
  PrintedFormula X, Y;
  FormulaGroup Group() const {
    FormulaGroup g;
    for (const WithoutLine& w : without) g.push_back(w.F);
    g.push_back(X);
    g.push_back(Y);
    return g;
  }
};

WithoutLine WithoutOtherLoads(const WithoutNames& s, double sum, double other, double force,
                              double moment, double otherMoment, double momentLeft) {
  return {s,
          other,
          otherMoment,
          moment,
          momentLeft,
          PrintedFormula("######.## @ ######.##",
                         {{sum, kForce}, PrnSign(other, true), {std::fabs(other), kForce}},
                         {force, "######.##", kForce})};
}

std::optional<UpperWallArmLines> UpperWallArmLinesOf(const CDocument& doc,
                                                     const WallCheckSection& s, int32_t k) {
  const std::shared_ptr<CAntRes> u = doc.AntRes(0, k);
  if (!u) return std::nullopt;
  const UpperWallLoad load = UpperWallStemLoadOf(doc, s.outline, *u);
  const DPoint q = UpperWallLoadPoint(load);
  auto arm = [](double at, double ref) {
    return PrintedFormula("#.### @ #.###", {{at, kArm}, PrnSign(ref, true), {std::fabs(ref), kArm}},
                          {at - ref, "#.###", kArm});
  };
  UpperWallArmLines lines{{}, arm(q.X, s.ref.X), arm(q.Y, s.ref.Y)};
  if (const auto n = OtherLoadsItem(UpperWallLoadOf(doc, s.outline, *u))) {
    if (load.V != 0) {
      lines.without.push_back(WithoutOtherLoads({"N", "ΣV", "V", "x", "ΣV･x", "V･x"}, load.V + n->V,
                                                n->V, load.V, load.Vx + n->Vx, n->Vx, load.Vx));
    }
    if (load.H != 0) {
      lines.without.push_back(WithoutOtherLoads({"S", "ΣH", "H", "y", "ΣH･y", "H･y"}, load.H + n->H,
                                                n->H, load.H, load.Hy + n->Hy, n->Hy, load.Hy));
    }
  }
  return lines;
}

// F and its point with the table's decimals; where F is 0 to them, p alone
// and why the quotient cannot be shown.
void PrnWithoutOtherLoads(PrnFile& f, const WithoutLine& w, AddedDecimals e) {
  const std::string& kN = kForceUnit;
  const WithoutNames& s = w.names;
  f.Line(std::string("　") + s.force + " = " + s.sum + " @ " + s.other +
             "<sub>n</sub> = " + w.F.Text(e) + " = " + w.F.ResultMask(e) + " (@/m)",
         Joined({PrnSign(w.other, true)}, w.F.Values({kN})));
  const int decimals = w.F.ResultDecimals(e);
  if (std::fabs(w.F.Result()) < 0.5 * std::pow(10.0, -decimals)) {
    const std::string zero = FormatPattern(0, "0." + std::string(decimals, '0'));
    f.Line(std::string("　") + s.point + " = " + DigitMask(1, 3, AddedOf(e, kArm)) + " (m)　" +
               CannotShowWords(CannotShow::kPrintsZero, s.force, zero),
           {w.momentLeft / w.F.Result()});
    return;
  }
  const PrintedFormula p = w.Point(AddedOf(e, kArm));
  const AddedDecimals a = SumsThatGive(p, e);
  f.Line(std::string("　") + s.point + " = (" + s.moment + " @ " + s.otherMoment +
             "<sub>n</sub>)／" + s.force + " = " + p.Text(a) + " = " + p.ResultMask(a) + " (m)" +
             CannotShowNote(p, a),
         Joined({PrnSign(w.otherMoment, true)}, p.Values()));
}

// The section counts the upper wall's other loads among its own, each at its
// point and by its stem switch; the upper wall's row is the stability
// chapter's load without them. Then the arms of the row: the point of its
// load in the lower wall's coordinates, as the stability chapter adds it up,
// from the middle of the section.
void UpperWallArms(PrnFile& f, const UpperWallArmLines& lines, AddedDecimals e) {
  f.Empty();
  if (!lines.without.empty()) {
    f.Line(
        "上部擁壁の荷重は、安定計算の「上部擁壁からの荷重」から「その他の荷重」を除いたもの"
        "(任意荷重は「任意荷重」の行に含む)。");
    f.Empty();
    for (const WithoutLine& w : lines.without) PrnWithoutOtherLoads(f, w, e);
    f.Line(
        "　ここに、V<sub>n</sub>,H<sub>n</sub>,V･x<sub>n</sub>,H･y<sub>n</sub>："
        "「上部擁壁からの荷重」の「その他の荷重」の行の値");
  } else {
    f.Line("上部擁壁の荷重の作用位置 x, y は、安定計算の「上部擁壁からの荷重」による。");
  }
  f.Empty();
  f.Line("　X = x － x<sub>r</sub> = " + lines.X.Text(e) + " = " + lines.X.ResultMask(e) + " (m)",
         lines.X.Values());
  f.Line("　Y = y － y<sub>r</sub> = " + lines.Y.Text(e) + " = " + lines.Y.ResultMask(e) + " (m)",
         lines.Y.Values());
  f.Empty();
  f.Line("　ここに、x<sub>r</sub>,y<sub>r</sub>：断面の中心の位置 (下部擁壁のつま先から) (m)");
}

}  // namespace

namespace {

// The table's cells that are formulas of its printed cells: each row's
// M = S･Y − N･X by the row's name, and the sums of the forces (kForce) and
// of the moments, the moments' last.
TableFormulas SectionTableFormulas(const CWallRes& w) {
  TableFormulas t;
  std::vector<double> N, S, M;
  for (int i = 0; i < CWallRes::kAForceItems; ++i) {
    if (w.nAForce(i) == 0) continue;
    const double n = w.AForceN(i), s = w.AForceS(i), x = w.AForceX(i), y = w.AForceY(i);
    N.push_back(n);
    S.push_back(s);
    M.push_back(y * s - x * n);
    t.rows.push_back({w.sAForce(i), "M",
                      PrintedFormula("######.##×###.###-######.##×###.###",
                                     {{s, kForce}, {y, kArm}, {n, kForce}, {x, kArm}},
                                     {y * s - x * n, "######.##", kMoment, true})});
  }
  const std::string column = "######.##";
  t.sums.push_back({"N", ColumnSumFormula(N, w.ForceN, column, kForce)});
  t.sums.push_back({"S", ColumnSumFormula(S, w.ForceS, column, kForce)});
  t.sums.push_back({"M", ColumnSumFormula(M, w.ForceM, column, kMoment)});
  return t;
}

// The decimals the section-force table adds to its forces and moments (two)
// and arms (three), each of its own kind, that give each row's M = S･Y − N･X
// and the sums of the forces and moments from the printed numbers (`table`,
// SectionTableFormulas of w: the moment of an earth pressure, the small
// difference of two products of 20 kN and 0.6 m, off its last digit from
// arms of three decimals), and `lines`, which print the table's numbers
// again.
FormulaGroup SectionForceLines(const TableFormulas& table, FormulaGroup lines) {
  for (const TableRowProduct& row : table.rows) lines.push_back(row.formula);
  for (const TableSum& sum : table.sums) lines.push_back(sum.formula);
  return lines;
}

// `floor`: the decimals each kind adds at least.
AddedDecimals SectionForceDecimals(FormulaGroup lines, AddedDecimals floor = {}) {
  if (const std::optional<AddedDecimals> all = FormulaDecimals(lines, 0, floor)) return *all;
  // A sum of many moments falls within one unit of its last decimal only at
  // some counts, and those may ask more of the rows' arms than the rule
  // adds: then the rows and the forces' sums take the decimals that give
  // them, and the moments' sum prints with them.
  const PrintedFormula momentSum = lines.back();
  lines.pop_back();
  if (const std::optional<AddedDecimals> rows = FormulaDecimals(lines, 0, floor)) return *rows;
  lines.push_back(momentSum);
  return FormulaDecimalsOr(lines, 0, floor);
}

// The upper wall's arm lines of case k, where its row prints again under
// the table.
std::optional<UpperWallArmLines> UpperArmsOf(const CDocument& doc, const WallCheckSection& s,
                                             const CWallRes& w, int32_t k) {
  if (!IsLowerWall(doc.Wall(), s.part) || w.nAForce(kUpperWallRow) == 0) return std::nullopt;
  return UpperWallArmLinesOf(doc, s, k);
}

bool HasForces(const CWallRes& w) {
  for (int i = 0; i < CWallRes::kAForceItems; ++i)
    if (w.nAForce(i) != 0) return true;
  return false;
}

// The table's lines of case k at the section; none where it prints no table.
std::optional<FormulaGroup> CaseSectionLines(const CDocument& doc, const WallCheckSection& s,
                                             int32_t k) {
  const std::shared_ptr<CWallRes> rec = Record(doc, s.part, k, s.index);
  if (!rec || WallSectionNotCalculated(doc, s, k) || !HasForces(*rec)) return std::nullopt;
  const std::optional<UpperWallArmLines> upper = UpperArmsOf(doc, s, *rec, k);
  return SectionForceLines(SectionTableFormulas(*rec), upper ? upper->Group() : FormulaGroup{});
}

// The decimals of case k's table at the section: as the tables of the
// section's other cases print their columns, where they give (a load every
// case carries prints one way in all of them), else its own.
AddedDecimals CaseSectionDecimals(const CDocument& doc, const WallCheckSection& s,
                                  const FormulaGroup& lines) {
  AddedDecimals section{};
  for (int32_t j = 0; j < doc.nCase(); ++j) {
    if (const std::optional<FormulaGroup> other = CaseSectionLines(doc, s, j))
      section = EachKindsMost(section, SectionForceDecimals(*other));
  }
  const AddedDecimals own = SectionForceDecimals(lines);
  const AddedDecimals most = EachKindsMost(own, section);
  if (most == own) return own;
  return AlikeWhereTheyGive(lines, own, SectionForceDecimals(lines, most));
}

// The section-force table's names and numbers by column, as it prints them.
std::vector<ColumnTexts> SectionForceTexts(const CWallRes& w, AddedDecimals added) {
  std::vector<ColumnTexts> texts{{0, {}}, {1, {}}, {2, {}}, {3, {}}, {4, {}}, {5, {}}};
  const int force = 2 + AddedOf(added, kForce), arm = 3 + AddedOf(added, kArm),
            moment = 2 + AddedOf(added, kMoment);
  for (int i = 0; i < CWallRes::kAForceItems; ++i) {
    if (w.nAForce(i) == 0) continue;
    const double N = w.AForceN(i), S = w.AForceS(i), X = w.AForceX(i), Y = w.AForceY(i);
    texts[0].texts.push_back(" " + w.sAForce(i));
    texts[1].texts.push_back(CellText(N, force));
    texts[2].texts.push_back(CellText(S, force));
    texts[3].texts.push_back(CellText(X, arm));
    texts[4].texts.push_back(CellText(Y, arm));
    texts[5].texts.push_back(CellText(Y * S - X * N, moment));
  }
  texts[1].texts.push_back(CellText(w.ForceN, force));
  texts[2].texts.push_back(CellText(w.ForceS, force));
  texts[5].texts.push_back(CellText(w.ForceM, moment));
  return texts;
}

}  // namespace

void PrnWallForceSum(PrnFile& f, const CDocument& doc, const WallCheckSection& s, int32_t k,
                     int16_t& flag) {
  const std::shared_ptr<CWallRes> rec = Record(doc, s.part, k, s.index);
  if (!rec) return;
  const CWallRes& w = *rec;
  int n = 0;
  for (int i = 0; i < CWallRes::kAForceItems; ++i) {
    if (w.nAForce(i) != 0) ++n;
  }
  if (flag == 0) {
    PrnPageBreak(f);
    PrnBlockOpen(f);
    f.Empty();
    PrnHeading(f, doc, 2, "断面力の集計");
    flag = -1;
    if (n != 0) f.Empty();
  } else {
    PrnBlockOpen(f);
    f.Empty();
  }
  CaseHead(f, doc, k);
  if (const std::optional<std::string> why = WallSectionNotCalculated(doc, s, k)) {
    // The rows the check reached before it stopped would sum to nothing.
    f.Empty();
    PrnNotCalculatedLine(f, "　", *why, "断面力は集計していない。");
    PrnBlockClose(f);
    return;
  }
  if (n == 0) {
    f.Empty();
    f.Line("断面力が発生しません。");
    PrnBlockClose(f);
    return;
  }
  // The upper wall's row prints again in the lines under the table.
  const std::optional<UpperWallArmLines> upper = UpperArmsOf(doc, s, w, k);
  const TableFormulas table = SectionTableFormulas(w);
  const AddedDecimals added = CaseSectionDecimals(
      doc, s, SectionForceLines(table, upper ? upper->Group() : FormulaGroup{}));
  const std::string force = DigitMask(6, 2, AddedOf(added, kForce)),
                    arm = DigitMask(3, 3, AddedOf(added, kArm)),
                    moment = DigitMask(6, 2, AddedOf(added, kMoment));
  f.Empty();
  PrnForceTableOpen(f, {.rows = n + 3,
                        .cols = 6,
                        .centred = true,
                        .widths = FittedWidths({{16, 0, 0}, {14, 1, 2}, {10, 3, 4}, {18, 5, 5}},
                                               SectionForceTexts(w, added)),
                        .heads = {{0, 0},
                                  {1, 1, "軸　力", {"N (@/m)"}},
                                  {2, 2, "せん断力", {"S (@/m)"}},
                                  {3, 4, "アーム長 (m)", {"X", "Y"}, true},
                                  {5, 5, "モーメント", {"M=S･Y-N･X (@･m/m)"}}},
                        .named = true});
  int r = 2;
  for (int i = 0; i < CWallRes::kAForceItems; ++i) {
    if (w.nAForce(i) == 0) continue;
    const double N = w.AForceN(i), S = w.AForceS(i), X = w.AForceX(i), Y = w.AForceY(i);
    f.Line("<TD SROW=##, SCOL=0, HALIGN=LEFT> @</TD>", {r, w.sAForce(i)});
    f.Line("<TD SROW=##, SCOL=1>" + force + "</TD>", {r, N});
    f.Line("<TD SROW=##, SCOL=2>" + force + "</TD>", {r, S});
    f.Line("<TD SROW=##, SCOL=3>" + arm + "</TD>", {r, X});
    f.Line("<TD SROW=##, SCOL=4>" + arm + "</TD>", {r, Y});
    f.Line("<TD SROW=##, SCOL=5>" + moment + "</TD>", {r, Y * S - X * N});
    ++r;
  }
  f.Line("</LOOP>");
  f.Line("<FOTTER>");
  f.Line("<TL=11, SROW=##, SCOL=0, EROW=##, ECOL=5>", {r, r});
  f.Line("<TD SROW=##, SCOL=0>合　計</TD>", {r});
  f.Line("<TD SROW=##, SCOL=1>" + force + "</TD>", {r, w.ForceN});
  f.Line("<TD SROW=##, SCOL=2>" + force + "</TD>", {r, w.ForceS});
  f.Line("<TD SROW=##, SCOL=5>" + moment + "</TD>", {r, w.ForceM});
  f.Line("</FOTTER>");
  f.Line("</TABLE>");
  PrnTableNotes(f, table, added);
  if (upper) UpperWallArms(f, *upper, added);
  PrnBlockClose(f);
}

// ---- Stresses -----------------------------------------------------------------------

namespace {

// "N／(b･h) ± 6･M／(b･h²)" (or the block section's with cos α) in numbers,
// the forces, lengths and cosine with the decimals that give the pair of
// stresses (kN/m², upper and lower) printed below it; the words that say why
// where they cannot give them.
std::string NormalStressFormula(PrnFile& f, const CDocument& doc, const CWallRes& w,
                                bool compression, double upper, double lower) {
  const bool block = StemSectionIsBlock(doc);
  const double cosA = BlockSectionCos(doc);
  const char* lhs = compression ? "<math><box>σ_c1_<atop>σ_c2_</box>}&sp; = "
                                : "<math><box>σ_c_<atop>σ_t_</box>}&sp; = ";
  // The moment's magnitude, so that "±" gives the larger stress first, as
  // the pair below is printed.
  const double M = Missing(w.ForceM) ? w.ForceM : std::fabs(w.ForceM);
  // The forces, lengths and cosine with the decimals that give both stresses.
  // A height below 0 is squared in brackets.
  const std::string squared = w.Height(0) < 0 ? "(#.###)" : "#.###";
  const std::string numbers =
      block ? "<box>##.##×#.###<over>1.000×(#.### - #.###)</box>±<box>6×#.##×#.###^2^<over>"
              "1.000×(#.### - #.###)^2^</box>"
            : "<box>##.##<over>1.000×#.###</box>±<box>6×#.##<over>1.000×" + squared + "^2^</box>";
  const std::vector<FormulaOperand> operands =
      block ? std::vector<FormulaOperand>{{w.ForceN, kStressInput}, {cosA, kStressInput},
                                          {doc.BlkT, kStressInput}, {doc.BlkT2, kStressInput},
                                          {M, kStressInput},        {cosA, kStressInput},
                                          {doc.BlkT, kStressInput}, {doc.BlkT2, kStressInput}}
            : std::vector<FormulaOperand>{{w.ForceN, kStressInput},
                                          {w.Height(0), kStressInput},
                                          {M, kStressInput},
                                          {w.Height(0), kStressInput}};
  const PrintedFormula pair(numbers, operands, {upper, "#.##"});
  const PrintedFormula lowerPair(numbers, operands, {lower, "#.##"}, {.plusMinus = -1});
  const AddedDecimals e = FormulaDecimalsOr({pair, lowerPair});
  f.Empty();
  if (!block) {
    f.Line(std::string(lhs) + "<box>N<over>b･h</box>±<box>6･M<over>b･h^2^</box> = " + pair.Text(e) +
               "</math>",
           pair.OperandValues());
  } else {
    f.Line(std::string(lhs) +
           "<box>N･cosα<over>b･(t-Δt)</box>±<box>6･M･cos^2^α<over>b･(t-Δt)^2^</box></math>");
    f.Empty();
    f.Line("　　<math>= " + pair.Text(e) + "</math>", pair.OperandValues());
  }
  return StressPairNote(pair, lowerPair, e);
}

const char* const kStressArrow = "　　　　　　　　　　　　　　　　　　　　　　　　　→ @";

// The normal stresses of a section against their allowables, with their
// columns' decimals of the member's list (`decimals`), and their verdict;
// where the section has no thickness for them (`thin`), the formula in
// symbols and the line that says so.
void NormalStresses(PrnFile& f, const CDocument& doc, const CWallRes& w,
                    const MemberDecision& decided, const ListDecimals& decimals,
                    const std::optional<NoThicknessLine>& thin) {
  // Compression and tension as one: the tension form shows both.
  const std::string normalVerdict = VerdictWord(
      Together({decided.Of(MemberCheck::kCompression), decided.Of(MemberCheck::kTension)}));
  if (thin) {
    f.Empty();
    f.Line(StemSectionIsBlock(doc)
               ? "<math><box>σ_c_<atop>σ_t_</box>}&sp; = <box>N･cosα<over>b･(t-Δt)</box>±<box>6･"
                 "M･cos^2^α<over>b･(t-Δt)^2^</box></math>"
               : "<math><box>σ_c_<atop>σ_t_</box>}&sp; = <box>N<over>b･h</box>±<box>6･M<over>b･"
                 "h^2^</box></math>");
    f.Empty();
    f.Line("　　" + thin->templ, thin->values);
    f.Empty();
    f.Line(kStressArrow, {normalVerdict});
    return;
  }
  const std::string& kN = kForceUnit;
  const std::string& V = kStressUnitHead;
  const double s0 = w.Sgmc(0), s1 = w.Sgmc(1);
  const double sMax = MaxOf(s0, {s1}), sMin = MinOf(s0, {s1});
  const bool compression = s0 >= 0 && s1 >= 0;
  // Marks of the verdicts' relations; the N/mm2 numbers take the decimals
  // that show them.
  const StressMark cm = StressAgainst(sMax, w.Sgmca, decimals[0]);
  const StressMark tm = StressAgainst(sMin, -w.Sgmta, decimals[1]);
  const std::string note = NormalStressFormula(f, doc, w, compression,
                                               Kilo(Missing(s0) || Missing(s1) ? kNullBox : sMax),
                                               Kilo(Missing(s0) || Missing(s1) ? kNullBox : sMin));
  f.Empty();
  if (compression) {
    f.Line("　　<math>={&sp;<box>#.## (@/m^2^) = " + cm.valueMask +
               " (@m^2^)<atop>#.## (@/m^2^) = " + cm.valueMask +
               " (@m^2^)</box> @ σ_ca_ = " + cm.limitMask + " (@m^2^)</math>",
           {Kilo(sMax), kN, sMax, V, Kilo(sMin), kN, sMin, V, cm.mark, w.Sgmca, V});
  } else {
    const double big = Missing(s0) || Missing(s1) ? kNullBox : sMax;
    const double small = Missing(s0) || Missing(s1) ? kNullBox : sMin;
    f.Line("　　<math>= {&sp;<box>#.## (@/m^2^) = " + cm.valueMask + " (@m^2^) @ σ_ca_ = " +
               cm.limitMask + " (@m^2^)<atop>#.## (@/m^2^) = " + tm.valueMask +
               " (@m^2^) @ σ_ta_ = " + tm.limitMask + " (@m^2^)</box></math>",
           {Kilo(big), kN, big, V, cm.mark, w.Sgmca, V, Kilo(small), kN, small, V, tm.mark,
            -w.Sgmta, V});
  }
  // The stresses' line has no room for the words: they go under it.
  PrnNoteUnder(f, note);
  f.Empty();
  f.Line(kStressArrow, {normalVerdict});
}

// The shear stress against its allowable with `decimals`, its column's of
// the member's list, and its verdict; where the section has no thickness
// for it (`thin`), the formula in symbols and the line that says so.
void ShearStress(PrnFile& f, const CDocument& doc, const CWallRes& w,
                 const MemberCheckDecision& tauCheck, int decimals,
                 const std::optional<NoThicknessLine>& thin) {
  const std::string& kN = kForceUnit;
  const std::string& V = kStressUnitHead;
  const bool block = StemSectionIsBlock(doc);
  f.Empty();
  if (thin) {
    f.Line(block ? "<math>τ_c_ = <box>S･cosα<over>b･(t-2Δt)</box></math>"
                 : "<math>τ_c_ = <box>S<over>b･h</box></math>");
    f.Empty();
    f.Line("　　" + thin->templ, thin->values);
    f.Empty();
    f.Line(kStressArrow, {VerdictWord(tauCheck.verdict)});
    return;
  }
  const StressMark taum = StressAgainst(tauCheck.value, tauCheck.limit, decimals);
  const ShearLine shear = ShearFraction(w.ForceS, w.Height(1), Kilo(w.Tauc));
  if (!block) {
    f.Line("<math>τ_c_ = <box>S<over>b･h</box> = " + shear.text + "</math>",
           {w.ForceS, w.Height(1)});
  }
  // S and cosα with the decimals that give the block's shear stress.
  const PrintedFormula blockTau(
      "<box>##.##×#.###<over>1.000×(#.### - 2×#.###)</box>",
      {{w.ForceS, kStressInput}, {BlockSectionCos(doc), kStressInput}, doc.BlkT, doc.BlkT2},
      {Kilo(w.Tauc), "#.##"});
  const AddedDecimals te = block ? FormulaDecimalsOr({blockTau}) : AddedDecimals{};
  if (block) {
    f.Line("<math>τ_c_ = <box>S･cosα<over>b･(t-2Δt)</box> = " + blockTau.Text(te) + "</math>",
           blockTau.OperandValues());
  }
  f.Empty();
  f.Line("　　<math>= #.## (@/m^2^) = " + taum.valueMask + " (@m^2^) @ τ_a_ = " + taum.limitMask +
             " (@m^2^)</math>" + (block ? CannotShowNote(blockTau, te) : shear.note),
         {Kilo(w.Tauc), kN, w.Tauc, V, taum.mark, w.Taua, V});
  f.Empty();
  f.Line(kStressArrow, {VerdictWord(tauCheck.verdict)});
}

}  // namespace

void PrnWallStress(PrnFile& f, const CDocument& doc, const WallCheckSection& s, int32_t k,
                   int16_t& flag) {
  const std::shared_ptr<CWallRes> rec = Record(doc, s.part, k, s.index);
  if (!rec) return;
  const CWallRes& w = *rec;
  const MemberDecision decided = DecideStemSection(w);

  PrnBlockOpen(f);
  f.Empty();
  if (flag == 0) {
    PrnHeading(f, doc, 2, "応力度計算");
    flag = -1;
  }
  CaseHead(f, doc, k);
  if (const std::optional<std::string> why = WallSectionNotCalculated(doc, s, k)) {
    f.Empty();
    PrnNotCalculatedLine(f, "　", *why, kStressesNotCalculated);
    PrnBlockClose(f);
    return;
  }
  // The stresses as the member's list prints them; a section without
  // thickness for a group says so in place of its stresses.
  const ListDecimals decimals = WallListDecimals(doc, s.part, s.index);
  NormalStresses(f, doc, w, decided, decimals, StemNoThickness(doc, w, StressGroup::kNormal));
  ShearStress(f, doc, w, decided.Of(MemberCheck::kShear), decimals[2],
              StemNoThickness(doc, w, StressGroup::kShear));
  PrnBlockClose(f);
}

}  // namespace norva
