/*
 * Prints the trial wedges of a wedge record and the formula lines worked from them. The record's
 * TempFile of trial records feeds both the graph, saved as an SVG by PrnKusabiGraph, and the table
 * from PrnKusabiTable. PrnKusabiTableShown gates both, so a missing or empty file or a search
 * without a largest force gives neither. The note functions turn the record's search outcome
 * (maximum, pole, endless rise, cut-face range end) into sentences, and PrnKusabiForce and
 * PrnKusabiFound give the number to print or the null box. The formula builders return
 * PrintedFormula objects whose operands carry added-decimal kinds, and each formula line ends in
 * PrnSignedLine, which rewrites a minus before a negative number.
 */
#include "report/earth_pressure/prn_kusabi.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <system_error>

#include "calc/earth_pressure/kusabi.h"
#include "document/angles.h"
#include "document/kusabi_res.h"
#include "document/nulls.h"
#include "document/report_format.h"
#include "drawing/base/report_picture.h"
#include "drawing/figures/kusabi_graph.h"
#include "report/driver/prn_file.h"
#include "report/formula/formula_digits.h"

namespace norva {

namespace {

// The kinds of added decimals of the wedge's lines: a plane's numbers (W, l,
// the angles, a cut face's P_1) and Z worked out of them, which P's quotient
// takes; the numbers X_P is worked from (B, Y_P and α), one kind.
constexpr OperandDigits kPlaneInput = OperandDigits::kFirst, kPlaneZ = OperandDigits::kSecond;
// B, Y_P and α share one kind, so they take their extra decimals together.
constexpr OperandDigits kPointInput = OperandDigits::kFirst;

}  // namespace

// FormatPattern with "00" pads the case index to two digits; the folder is joined with a single
// "/" exactly as given.
std::string PrnKusabiGraphPath(const std::string& folder, std::string_view stem,
                               std::string_view pair, int32_t caseIndex) {
  return folder + "/" + std::string(stem) + std::string(pair) + FormatPattern(caseIndex, "00") +
         ".svg";
}

// A null wedge, an empty path, or a path that is not a regular file gives false; the error_code
// overload keeps a failed check from throwing.
bool PrnKusabiTableShown(const CKusabiRes* wedge) {
  if (!wedge || wedge->TempFile.empty()) return false;
  std::error_code ec;
  if (!std::filesystem::is_regular_file(wedge->TempFile, ec)) return false;
  // A search that found no wedge leaves an empty file; one without a largest
  // force has trials that lead to no result.
  return KusabiRecordCount(wedge->TempFile) > 0 && KusabiHasMaximum(*wedge);
}

// Nothing is drawn when the trials are not shown, and the 0 tells the chapter to skip its picture
// line.
int16_t PrnKusabiGraph(const CDocument& doc, const CKusabiRes& wedge, const std::string& path) {
  if (path.empty() || !PrnKusabiTableShown(&wedge)) return 0;
  ReportPicture picture(kKusabiGraphWidth, kKusabiGraphHeight);
  DrawKusabiGraph(doc, picture.Draw(), wedge.TempFile, wedge);
  // The path is split at its last "/": "out/AntKusabiRes0003.svg" gives folder "out" and name
  // "AntKusabiRes0003", and a path without a slash gives an empty folder.
  const size_t slash = path.find_last_of('/');
  const std::string folder = slash == std::string::npos ? std::string() : path.substr(0, slash);
  std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
  // Only a ".svg" suffix is stripped, and only from a name longer than the suffix itself.
  if (name.size() > 4 && name.compare(name.size() - 4, 4, ".svg") == 0) {
    name.resize(name.size() - 4);
  }
  PrnSaveFigure(picture, folder, name);
  return 1;
}

namespace {

// Splits at every "|" and keeps empty pieces: "A||B" gives "A", "", "B", and an empty string gives
// one empty label.
std::vector<std::string> SplitLabels(const std::string& labels) {
  std::vector<std::string> parts;
  size_t start = 0;
  for (;;) {
    const size_t bar = labels.find('|', start);
    // With no bar left, substr takes the rest of the string, because npos minus start still
    // exceeds its length.
    parts.push_back(labels.substr(start, bar - start));
    if (bar == std::string::npos) break;
    start = bar + 1;
  }
  return parts;
}

}  // namespace

int16_t PrnKusabiTable(PrnFile& f, const CDocument& /*doc*/, const CKusabiRes* wedge,
                       const std::string& labels) {
  if (!PrnKusabiTableShown(wedge)) return 0;
  // The record count sets the number of rows; fewer records may actually be read, and the row loop
  // covers that.
  const int32_t n = KusabiRecordCount(wedge->TempFile);
  // Row numbers are 16-bit: a table holds at most 32765 trials.
  const int32_t rows = std::min<int32_t>(n, 32765);
  const std::vector<CKusabiRes> trials = ReadKusabiFile(wedge->TempFile);
  std::vector<std::string> l = SplitLabels(labels);
  // Exactly four labels choose the summed four-column layout, and any other count gives six
  // columns. Padding to six keeps l[c] in range; for example, three labels leave the last three
  // headers blank.
  const bool four = l.size() == 4;
  l.resize(std::max<size_t>(l.size(), 6));
  const std::string& unit = kForceUnit;
  const int16_t cols = four ? 4 : 6;
  const std::string last = std::to_string(cols - 1);
  // Two header rows (labels and units) sit above the trial rows, hence rows + 2.
  f.Line("<TABLE ROW=##, COL=" + std::to_string(cols) + ", HALIGN=CENTER>",
         {static_cast<int16_t>(rows + 2)});
  f.Line("<COLWIDTH=12, SCOL=0, ECOL=" + last + ">");
  f.Line("<HEADER>");
  for (int c = 0; c < cols; ++c) {
    const std::string sc = std::to_string(c);
    f.Line("<TL=9, SROW=0, SCOL=" + sc + ", EROW=1, ECOL=" + sc + ">");
  }
  for (int c = 0; c < cols; ++c) {
    f.Line("<TD SROW=0, SCOL=" + std::to_string(c) + ">@</TD>", {l[static_cast<size_t>(c)]});
  }
  // The second header row gives degrees for the angle, metres for the lengths, and the force unit
  // from column 2 (four columns) or column 3 (six) onward.
  f.Line("<TD SROW=1, SCOL=0>(度)</TD>");
  f.Line("<TD SROW=1, SCOL=1>(m)</TD>");
  if (!four) f.Line("<TD SROW=1, SCOL=2>(m)</TD>");
  for (int c = four ? 2 : 3; c < cols; ++c) {
    f.Line("<TD SROW=1, SCOL=" + std::to_string(c) + ">(@/m)</TD>", {unit});
  }
  f.Line("</HEADER>");
  f.Line("<LOOP>");
  // The looped body spans rows 2 through rows + 1, one row per trial.
  f.Line("<TL=11, SROW=2, SCOL=0, EROW=##, ECOL=" + last + ">", {static_cast<int16_t>(rows + 1)});
  const CKusabiRes empty;
  // Row k takes record min(k, read) - 1. With 5 counted and 3 read, rows 4 and 5 repeat record 3;
  // with none read, every row prints a default record.
  for (int32_t k = 1; k <= rows; ++k) {
    // A record that cannot be read repeats the one before it.
    const CKusabiRes& t = trials.empty()
                              ? empty
                              : trials[static_cast<size_t>(
                                    std::min<int32_t>(k, static_cast<int32_t>(trials.size())) - 1)];
    const int16_t row = static_cast<int16_t>(k + 1);
    f.Line("<TD SROW=##, SCOL=0>##.###</TD>", {row, t.fOmega * kCalcRadToDeg});
    if (four) {
      // The four-column form sums the two parts' lengths and weights into one value each.
      f.Line("<TD SROW=##, SCOL=1>##.###</TD>", {row, t.fL(0) + t.fL(1)});
      f.Line("<TD SROW=##, SCOL=2>#####.##</TD>", {row, t.fWQ(0) + t.fWQ(1)});
      f.Line("<TD SROW=##, SCOL=3>####.###</TD>", {row, t.fPa});
    } else {
      f.Line("<TD SROW=##, SCOL=1>##.###</TD>", {row, t.fL(0)});
      f.Line("<TD SROW=##, SCOL=2>##.###</TD>", {row, t.fL(1)});
      f.Line("<TD SROW=##, SCOL=3>#####.##</TD>", {row, t.fWQ(0)});
      f.Line("<TD SROW=##, SCOL=4>#####.##</TD>", {row, t.fWQ(1)});
      f.Line("<TD SROW=##, SCOL=5>####.###</TD>", {row, t.fPa});
    }
  }
  f.Line("</LOOP>");
  f.Line("</TABLE>");
  // The search left out the trials whose blocks cannot stand.
  if (wedge->cannotStand > 0) {
    f.Empty();
    f.Line(
        "土塊のいずれかの面に引張が生じる（N<sub>1</sub>、N<sub>2</sub>、E が負となる）"
        "試行くさびは成り立たないため、表から除いた。");
  }
  // Always 0, whether or not the table was written.
  return 0;
}

void PrnKusabiNoPull(PrnFile& f, double pa, const std::string& indent, const std::string& symbol) {
  if (!KusabiPulls(pa)) return;
  f.Empty();
  f.Line(indent + "試行くさびの土圧 ##.## (@/m) が正とならないため、" + symbol + " = 0 とする。",
         {pa, kForceUnit});
}

namespace {

// The face of the blocks a standing edge names, as the trial table's note
// names them.
std::string StandingEdgeFace(KusabiStandingEdge::Face face) {
  // kBetweenBlocks and kNone both fall through to "E".
  switch (face) {
    case KusabiStandingEdge::Face::kSlipPlane:
      return "N<sub>1</sub>";
    case KusabiStandingEdge::Face::kCutFace:
      return "N<sub>2</sub>";
    case KusabiStandingEdge::Face::kBetweenBlocks:
    case KusabiStandingEdge::Face::kNone:
      break;
  }
  return "E";
}

}  // namespace

// CutFaceWedgeRangeEnd picks one of three sentences; kNone writes nothing, so the caller prints
// its own maximum line.
bool PrnCutFaceTopLine(PrnFile& f, const CKusabiRes& k, const std::string& indent) {
  const CutFaceRangeEnd end = CutFaceWedgeRangeEnd(k);
  if (end == CutFaceRangeEnd::kNone) return false;
  const double omega = k.fOmega * kCalcRadToDeg;
  if (end == CutFaceRangeEnd::kFlattest) {
    // The wedge on the cut face tries the planes down to the horizontal.
    f.Line(indent + "切土面に達するすべり面の土圧は、すべり角を調べる範囲の端である下限（水平）ω=" +
           FormatPattern(omega, "#0.000") + "° で最も大きくなり、");
    return true;
  }
  if (end == CutFaceRangeEnd::kCutFaceTop) {
    f.Line(indent +
               "切土面に達するすべり面の土圧は、その範囲の端である切土面の上端へのすべり角 "
               "ω=##.###° で最も大きくなり、",
           {omega});
    return true;
  }
  // Beyond the last plane whose blocks stand a face of them would take
  // tension: that face, and the little it takes on the governing plane.
  const KusabiStandingEdge& e = k.standingEdge;
  const std::string face = StandingEdgeFace(e.face);
  f.Line(indent + "切土面に達するすべり面の土圧は、土塊が成り立つ範囲の端である ω=" +
         FormatPattern(omega, "#0.000") + "°（" + face + " = " + FormatPattern(e.force, "#0.000") +
         " " + kForceUnit + "/m、これより" + (e.steeper ? "大きい" : "小さい") + " ω では " + face +
         " が負）で最も大きくなり、");
  return true;
}

bool PrnKusabiMaximum(PrnFile& f, const CKusabiRes& k, const std::string& maximum,
                      const std::string& indent) {
  // A found maximum prints the cut-face end sentence where one applies, or else `maximum` with ω
  // in degrees, and counts as a largest force either way.
  if (KusabiHasMaximum(k)) {
    if (!PrnCutFaceTopLine(f, k, indent)) f.Line(maximum, {k.fOmega * kCalcRadToDeg});
    return true;
  }
  // Without a maximum, k.pole picks the reason. poleOmega and endlessRise print without
  // conversion, while α + δ + θ is summed in radians and then converted.
  if (k.pole == kKusabiPoleWedge) {
    f.Line(indent +
               "すべり角 ω = ##.##° で土圧の式の分母 cos(ω－φ－α－δ) が 0 となり、"
               "その付近で土圧の大きさが限りなく大きくなるため、最大主働土圧は定まらない"
               "（α＋δ＋θ = ##.##° が 90° 以上）。",
           {k.poleOmega, (k.fAlpha + k.fDelta + k.fKh) * kCalcRadToDeg});
  } else if (k.pole == kKusabiPoleCutFace) {
    f.Line(indent +
           "切土面側の土塊の式の分母 cos(ε－δ'－δ<sub>1</sub>) が 0 以下となり、"
           "切土面に達するすべり面では力の多角形が閉じないため、最大主働土圧は定まらない。");
  } else {
    // Any pole value other than the two above, none included, prints the endless-rise reason.
    f.Line(indent +
               "地表面が勾配 ##.##° で限りなく続き、すべり角の下限 φ－θ = ##.##° 以上のため、"
               "すべり面が地表面に近づくほど土圧が大きくなり、最大主働土圧は定まらない。",
           {k.endlessRise, KusabiFlattestOmega(k.fFai, k.fKh)});
  }
  return false;
}

double PrnKusabiForce(const CKusabiRes& k) {
  // KusabiAdoptedPa is reached only where a maximum exists; any other record gives the null box.
  return KusabiHasMaximum(k) ? KusabiAdoptedPa(k.fPa) : kNullBox;
}

double PrnKusabiFound(const CKusabiRes& k) { return KusabiHasMaximum(k) ? k.fPa : kNullBox; }

// Twelve operands in template order, with θ and ε twice and φ three times. c is passed bare,
// without the plane's kind, so it keeps its entered digits while the rest may gain decimals to
// give P.
PrintedFormula WedgePlaneFormula(const WedgePlaneNumbers& n, double P, const std::string& minus,
                                 const std::string& plus) {
  auto in = [](double v) { return FormulaOperand{v, kPlaneInput}; };
  return {"<box>##.##×sec(##.##)×sin(##.##" + minus + "##.##" + plus + "##.##)" + minus +
              "##.##×##.###×cos(##.##)<over>cos(##.##" + minus + "##.##" + minus + "##.##" + minus +
              "##.##)</box>",
          {in(n.W), in(n.theta), in(n.eps), in(n.phi), in(n.theta), n.c, in(n.l), in(n.phi),
           in(n.eps), in(n.phi), in(n.alpha), in(n.delta)},
          {P, "##.##"}};
}

// Z is both the quotient's numerator and z's result, each of kind kPlaneZ. Working the decimals
// over both formulas makes the two lines print Z alike.
PlaneByZ PlaneByZOf(const PlaneByZNumbers& n) {
  auto in = [](double v) { return FormulaOperand{v, kPlaneInput}; };
  PrintedFormula quotient("<box>##.##<over>cos(##.##-##.##-##.##-##.##)</box>",
                          {{n.Z, kPlaneZ}, in(n.eps), in(n.cutDelta), in(n.alpha), in(n.delta)},
                          {n.P, "##.##"});
  // The "\n" splits z into two line parts, the second holding the P_1 term.
  PrintedFormula z(
      "##.##×sec(##.##)×sin(##.##-##.##+##.##)-##.##×##.###×cos(##.##)\n"
      "-##.##×cos(##.##-##.##-##.##-##.##)",
      {in(n.W), in(n.theta), in(n.eps), in(n.cutDelta), in(n.theta), n.cCut, in(n.l),
       in(n.cutDelta), in(n.P1), in(n.epsP1), in(n.cutDelta), in(n.delta), in(n.alphaP1)},
      {n.Z, "##.##", kPlaneZ});
  const AddedDecimals added = FormulaDecimalsOr({quotient, z});
  return {std::move(quotient), std::move(z), added};
}

// One line part per heads entry, with a blank line between parts, then a blank line and the result
// line. The decimals are worked once, so every part prints with the same ones.
void PrnSignedFormula(PrnFile& f, const PrintedFormula& p, const std::vector<std::string>& heads,
                      const std::string& result, const std::vector<ReportValue>& after) {
  const AddedDecimals e = FormulaDecimalsOr({p});
  for (size_t k = 0; k < heads.size(); ++k) {
    if (k > 0) f.Empty();
    PrnSignedLine(f, heads[k] + p.Part(k, e) + "</math>", p.PartValues(k));
  }
  f.Empty();
  // The result value goes first to fill the result line's first field, then `after`, such as a
  // unit for "@".
  std::vector<ReportValue> values{p.Result()};
  values.insert(values.end(), after.begin(), after.end());
  f.Line(result + CannotShowNote(p, e), values);
}

void PrnSignedFormulaLine(PrnFile& f, const PrintedFormula& p, const std::string& head,
                          const std::string& tail, const std::string& equals) {
  const AddedDecimals e = FormulaDecimalsOr({p});
  PrnSignedLine(f, head + p.Text(e) + equals + p.ResultMask(e) + tail + CannotShowNote(p, e),
                p.Values());
}

PrintedFormula PointFormula(double B, double Y, double alphaDeg, double X, const std::string& bMask,
                            bool yFixed) {
  // A fixed Y_P is a plain operand, so it never gains decimals and matches the line that printed
  // it.
  return {bMask + "-#.###×tan(##.##)",
          {{B, kPointInput},
           yFixed ? FormulaOperand(Y) : FormulaOperand(Y, kPointInput),
           {alphaDeg, kPointInput}},
          {X, "#.###"}};
}

// Fields are counted as the template is read: each "@" is one field, and each run of "#" (with a
// "." inside it before another "#") is one. Values must therefore follow the fields in order.
void PrnSignedLine(PrnFile& f, std::string_view templ, std::vector<ReportValue> values) {
  static const std::string kMinus = "－", kPlus = "＋";
  std::string out;
  out.reserve(templ.size());
  size_t field = 0;
  for (size_t p = 0; p < templ.size();) {
    const char c = templ[p];
    if (c == '@') {
      ++field;
      out += c;
      ++p;
      continue;
    }
    if (c != '#') {
      out += c;
      ++p;
      continue;
    }
    size_t e = p;
    while (e < templ.size() &&
           (templ[e] == '#' || (templ[e] == '.' && e + 1 < templ.size() && templ[e + 1] == '#'))) {
      ++e;
    }
    // Only a negative number that is not the null value is flipped, and only when the text so far
    // ends in "-" or "－". For example, "-##.##" with -16.7 becomes "+##.##" with 16.7.
    if (field < values.size() && values[field].IsNumber() && values[field].number() < 0 &&
        !IsNullValue(values[field].number())) {
      const double v = values[field].number();
      if (!out.empty() && out.back() == '-') {
        out.back() = '+';
        // values is taken by value, so the caller's numbers are left unchanged.
        values[field] = std::fabs(v);
      } else if (out.size() >= kMinus.size() &&
                 out.compare(out.size() - kMinus.size(), kMinus.size(), kMinus) == 0) {
        out.replace(out.size() - kMinus.size(), kMinus.size(), kPlus);
        values[field] = std::fabs(v);
      }
    }
    // The mask itself is copied unchanged; only the sign before it and the value change.
    out.append(templ.substr(p, e - p));
    ++field;
    p = e;
  }
  f.Line(out, values);
}

}  // namespace norva
