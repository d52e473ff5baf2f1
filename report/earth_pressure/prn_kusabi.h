#pragma once
// The trial wedges of one wedge record in the report: the graph of the earth
// pressure against the slip angle as a picture in the work folder, and the
// table of the trials. The earth-pressure chapters and the member chapters
// both use them: the chapter names the picture, draws it, writes its own
// sentence and the picture line (only when a picture was drawn), then the
// table.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "report/formula/printed_formula.h"

namespace norva {

class CDocument;
class CKusabiRes;
class PrnFile;

// Size of the graph picture (twips): 125 mm by 62.5 mm.
inline constexpr double kKusabiGraphWidth = 7087.5;
inline constexpr double kKusabiGraphHeight = kKusabiGraphWidth / 2;

// The full path of a graph picture: folder + "/" + stem + pair + the case
// index as two digits + ".svg", e.g. AntKusabiRes0003.svg for stem
// "AntKusabiRes", pair "00" and case 3.
std::string PrnKusabiGraphPath(const std::string& folder, std::string_view stem,
                               std::string_view pair, int32_t caseIndex);

// Whether the wedge's trials are shown, as a graph and a table: its trial
// file holds a trial and its search found a largest force (the trials of a
// search without one lead to no result, and a case section says why
// instead). A chapter announces the table only where this holds.
bool PrnKusabiTableShown(const CKusabiRes* wedge);

// Draws the graph of the wedge's trials on a fresh surface and saves it at
// path (a ".svg" path in the work folder). 1 when saved; 0 when the path is
// empty or the trials are not shown (PrnKusabiTableShown: nothing is saved,
// so the chapter writes no picture line). Throws ReportError naming the file when the
// picture cannot be written.
int16_t PrnKusabiGraph(const CDocument& doc, const CKusabiRes& wedge, const std::string& path);

// The table of the wedge's trials. labels: four labels separated by "|"
// (slip angle, slip length, weight, earth pressure: the two parts summed) or
// six (angle, the two lengths, the two weights, earth pressure). Nothing
// where the trials are not shown (PrnKusabiTableShown). Returns 0.
int16_t PrnKusabiTable(PrnFile& f, const CDocument& doc, const CKusabiRes* wedge,
                       const std::string& labels);

// Earth pressure never pulls: where a wedge's force `pa` (its largest trial,
// or the trial at the user's angle) is not positive, the line saying that
// the pressure named by `symbol` (markup) is taken as 0, begun with indent,
// after a blank line; nothing for a positive one.
void PrnKusabiNoPull(PrnFile& f, double pa, const std::string& indent, const std::string& symbol);

// The line naming the slip angle of a searched wedge's largest force
// (`maximum`, whose one number is the angle), or, where the search found
// none (KusabiHasMaximum: a pole of its force polygon among the planes
// searched, CKusabiRes::pole, or a force growing without bound toward the
// endless stretch of the ground, CKusabiRes::endlessRise), the line saying
// why, begun with indent. True when the wedge has a largest force.
bool PrnKusabiMaximum(PrnFile& f, const CKusabiRes& k, const std::string& maximum,
                      const std::string& indent);

// A cut-face wedge whose largest force lies at an end of the planes it
// searched (CutFaceWedgeRangeEnd): on its lower bound, the end of the range
// the method searches, on the plane to the cut face's top, the end of the
// planes that reach the cut face, or on the last plane whose blocks stand,
// with the force of the face that would take tension beyond it: the line
// that says so with that angle (in place of one calling it the maximum),
// begun with indent. False, and nothing written, for any other wedge.
bool PrnCutFaceTopLine(PrnFile& f, const CKusabiRes& k, const std::string& indent);

// The earth pressure a searched wedge puts on the wall: its force, never a
// pull; no result (printed "-----") where its search found no largest one.
double PrnKusabiForce(const CKusabiRes& k);
// A wedge's force as found, a pull included; no result where its search
// found no largest one.
double PrnKusabiFound(const CKusabiRes& k);

// One line whose numbers follow a literal minus ("-" or "－") as a term:
// a negative value prints as the opposite sign and its absolute value
// ("-" with -16.7 prints "+16.70"); other values print as they are.
void PrnSignedLine(PrnFile& f, std::string_view templ, std::vector<ReportValue> values);

// A wedge's plane in numbers, P = (W･secθ･sin(ε－φ＋θ)－c･l･cosφ) ／
// cos(ε－φ－α－δ), over `minus` and `plus` as the page writes them: W, l and
// the angles (degrees) with two and three decimals, or as many more as give
// P; c as entered.
struct WedgePlaneNumbers {
  double W, theta, eps, phi, c, l, alpha, delta;
};
PrintedFormula WedgePlaneFormula(const WedgePlaneNumbers& n, double P,
                                 const std::string& minus = "-", const std::string& plus = "+");
// A plane on a cut face by Z: P = Z ／ cos(ε－δ'－α－δ) and, over two line
// parts, Z = W･secθ･sin(ε－δ'＋θ)－c'･l･cosδ' and －P_1･cos(ε1－δ'－δ－α_1),
// in numbers sharing their decimals (Z, in both, of a kind apart from the
// numbers it is worked from).
struct PlaneByZ {
  PrintedFormula quotient, z;
  AddedDecimals added;
};
struct PlaneByZNumbers {
  double W, theta, eps, cutDelta, cCut, l, alpha, delta;
  double P1, epsP1, alphaP1;
  double Z, P;
};
PlaneByZ PlaneByZOf(const PlaneByZNumbers& n);

// A formula's numbers, line part by line part, each after its `heads` entry
// and closed by "</math>", with the decimals that give its result (a
// negative number after a minus printed as its opposite sign,
// PrnSignedLine); then `result` (its mask for "#", its unit for "@") and the
// words where none give it.
void PrnSignedFormula(PrnFile& f, const PrintedFormula& p, const std::vector<std::string>& heads,
                      const std::string& result, const std::vector<ReportValue>& after = {});
// One line, `head`, the formula in numbers with the decimals that give its
// result, "=", the result, `tail` and the words where none do, through
// PrnSignedLine.
void PrnSignedFormulaLine(PrnFile& f, const PrintedFormula& p, const std::string& head,
                          const std::string& tail, const std::string& equals = "=");
// X_P = B − Y_P･tanα in numbers (`head` up to its "="), B, Y_P and α with
// three, three and two decimals, or as many more as give X_P; Y_P of fixed
// digits where `yFixed` (its own line's result, printed so).
PrintedFormula PointFormula(double B, double Y, double alphaDeg, double X,
                            const std::string& bMask = "##.###", bool yFixed = false);

}  // namespace norva
