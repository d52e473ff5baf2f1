#pragma once
// The sliding section of the stability chapter ("滑動に対する検討"): the
// method once (PrnSlide) and the check of each reported load case
// (PrnSlideCase). The formula depends on the shear key, the inclined base and
// the guideline; half the passive earth pressure joins the resistance when
// nJyudo is 1, the calculation's own test.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "calc/stability/base_forms.h"
#include "document/printed_relation.h"
#include "report/driver/case_sums.h"
#include "report/formula/printed_formula.h"

namespace norva {

class CAntRes;
class CDocument;
class PrnFile;
struct KeyedBaseRecord;

// The variant of a case's sliding: the one the calculation recorded
// (CAntRes::Base, document/base_form.h); the method's lines, before any
// case, the settings' (SlideVariantOf, calc/stability/base_forms.h).

// The forces of an inclined base: θ = atan(h/B) with h the rise of the base,
// B' = B/cos θ, V = ΣV cos θ + ΣH sin θ along the normal and
// H = ΣH cos θ − ΣV sin θ along the base.
struct InclinedBase {
  double theta = 0, thetaDeg = 0, Bd = 0, V = 0, H = 0;
};
InclinedBase InclinedBaseOf(const CDocument& doc, const CAntRes& r);

// "<RP>", the headings (level 2 and 3, one deeper for a mixed wall), the
// formula of the variant and its legend.
void PrnSlide(PrnFile& f, const CDocument& doc);

// The symbols of the road guideline's resistance with a shear key, from ΣH
// to c (the loads v1..v3 on the parts b1..b3 of the effective width), as the
// sliding section and the shear key's chapter set them out below their own
// first lines.
void PrnRoadKeySymbols(PrnFile& f);

// The kinds of added decimals of a base's bearing as the sliding page sets
// it out and the key's and the toe slab's pages take it up (PrnReactionWidth,
// LengthOn, TriangleWidthFormula, PrnKeyedBearing, KeyedDigits): the lengths
// (the width x that bears, B, e and the lengths set out on it), the
// reactions q, the loads V on the stretches that bear, and ΣV.
inline constexpr OperandDigits kBearingLength = OperandDigits::kFirst,
                               kBearingReaction = OperandDigits::kSecond,
                               kBearingLoad = OperandDigits::kThird,
                               kBearingSum = OperandDigits::kFourth;

// The width x over which the ground reaction acts where part of the base
// lifts, as the stability result r lies: on ground springs where the line
// v0 + θ·x of a base bearing from the toe (kLineFromToe) or from the heel
// (kLineFromHeel) reaches zero, else the triangle of 3(B/2 − |e|) from the
// heel (kHeelTriangle) or 3(B/2 − e) from the toe (kToeTriangle). x is the
// width the calculation took, B the base and e its eccentricity.
enum class ReactionWidthForm { kLineFromToe, kLineFromHeel, kHeelTriangle, kToeTriangle };
// dy and thet are the springs' v0 and θ. The triangle's lengths print with
// mask L (ReactionLengthMask(x), or the digits that give what follows); e
// with `E` where it is given (the case's mask of e, EccentricityMask(1, n),
// of fixed digits), else as EccentricityMask(B, e, x, L) gives it.
void PrnReactionWidth(PrnFile& f, ReactionWidthForm form, double B, double e, double x, double dy,
                      double thet, const std::string& L, const std::string& E = {});
// A length printed on a line of lengths with mask L: with three decimals
// where those print it exactly (an entered length), else with L's.
std::string ExactLengthMask(double v, const std::string& L);
// A length on a line of lengths with mask L: its mask and operand, three
// fixed decimals where those print it exactly (an entered length), else L's,
// of kind kBearingLength.
struct LengthOperand {
  std::string mask;
  FormulaOperand operand;
};
LengthOperand LengthOn(double v, const std::string& L);
// The triangle's width x = 3×(B/2 − e) (`sign` "-"; "+" for 3×(B/2 + e)) as
// its line prints it, x with mask L, B (LengthOn) and e with the mask of
// EccentricityMask, all of kind kBearingLength; or e with `E`, of fixed
// digits, where it is given (the case's mask of e).
PrintedFormula TriangleWidthFormula(double B, double e, double x, const std::string& L,
                                    const char* sign = "-", const std::string& E = {});
// The mask of e (and of B) on that line, and wherever its page prints e: L
// where those give x, else one decimal more (3×e's rounding is 1.5 units of
// x), which gives it.
std::string EccentricityMask(double B, double e, double x, const std::string& L,
                             const char* sign = "-");
// The mask of the width x a triangle of reaction bears on, of B and e it is
// worked from and of the lengths set out on it: three decimals, or where x is
// a sliver as many as give it three figures (DifferenceDecimals).
std::string ReactionLengthMask(double x);

// A keyed base on the ground reaction that bears over part of its width only
// (k as the sliding resistance took it, not Whole): why, the width x that
// bears, the reaction at the key's front, the lengths l1', l2' in front of
// and behind the key that bear and the reactions V1, V2 on them, as the
// sliding resistance and the key's share take them. Where the bearing check caps the
// reaction (SlideTakesUncappedReaction), the reaction at the edge that bears
// 2ΣV / x, whose triangle carries ΣV.
// Its lengths print with the reaction width's length decimals
// (ReactionLengthMask), its reactions q, the loads V1, V2 on the stretches
// and ΣV with two each and the factor the key's share is divided by with two
// (or as many as keep a small one from printing 0), or each with as many more
// as give every line's result from the printed numbers: the bearing's, the
// resistance H_k of the sliding check and the key's share H_T
// (KeyedDigitsOf). Each of the chain ΣV → q = 2ΣV/x → V = q/2·x takes
// decimals of its own: V is ΣV again, so q's rounding reaches V scaled by
// x/2 and ΣV's reaches q by 2/x. The sliding page and the key's page print
// them alike. A base that bears over its whole width takes its reactions and
// lengths by the same rule from H_k and H_T.
// ΣV takes none of those where the case's force table decides its decimals
// (`sumFixed`: `sum` is then that table's count, CaseSumDecimals); |e|
// prints with `e` where the case prints it with more than the width's line
// gives it (-1: the line's own, EccentricityMask).
struct KeyedDigits {
  int length = 3;
  int reaction = 2;
  int load = 2;
  int sum = 2;
  int factor = 2;
  bool sumFixed = false;
  int e = -1;
};
// The key's share as the key's page prints it: its force H_T and the factor
// of safety Fs it is divided by (null where not computed).
struct KeyedShare {
  double Ht = 0;
  double Fs = 0;
};
// The resistance H_k the sliding check of a keyed base prints.
double KeyedResistance(const CDocument& doc, const CAntRes& r, const KeyedBaseRecord& k);
// `sumVDecimals` and `eDecimals`: the case's decimals of ΣV and of e
// (CaseSumDecimals, PrnEccentricityDecimals; -1 none).
KeyedDigits KeyedDigitsOf(const CDocument& doc, const CAntRes& r, const KeyedBaseRecord& k,
                          const std::optional<KeyedShare>& share, int sumVDecimals, int eDecimals);
// The decimals ΣV prints with in 2ΣV/x of a keyed base that bears over part
// of its width by the lines' own rule (the sliding page and the key's page,
// `share` the key's); -1 where they print no ΣV.
int KeyedSumVNeed(const CDocument& doc, const CAntRes& r, const KeyedBaseRecord& k,
                  const std::optional<KeyedShare>& share);
// The decimals |e| of a keyed base that bears over part of its width prints
// with on the line of its width 3(B/2 - |e|) by that line's own rule (the
// sliding page and the key's page, with the digits `d`); 3 where it prints
// none (springs, a base that bears over its whole width).
int KeyedEccentricityDecimals(const CDocument& doc, const CAntRes& r, const KeyedBaseRecord& k,
                              const KeyedDigits& d);
// The lines of H_k (the sliding page) and H_T (the key's page, none without
// a share) in numbers with digits d: from V1, V2 and l1' where the base bears
// over part of its width, else from q1, q2, q3, l1 and l2 on two line parts
// (Part), the share's first part to be closed with "</box>" and its second
// opened with "<box>".
struct KeyedResistanceLines {
  PrintedFormula hk;
  std::optional<PrintedFormula> share;
};
KeyedResistanceLines KeyedResistanceLinesOf(const CDocument& doc, const CAntRes& r,
                                            const KeyedBaseRecord& k,
                                            const std::optional<KeyedShare>& share,
                                            const KeyedDigits& d);
// A key under road earthworks: the loads v1..v3 on the parts b1..b3 of the
// effective width B' = B − 2|e| (the sliding page), the resistance H_k (both
// pages) and the key's share H_T (the key's page, none without a share), in
// numbers: the widths, B and |e| take the added decimals of one kind, the
// loads, ΣH, c and H_k those of another, as many as give every line
// from the printed numbers, so that both pages print them alike. Hk is the
// resistance as the page prints it. |e| prints with `eDecimals`, the case's
// (PrnEccentricityDecimals), where its own kind would give it fewer.
struct RoadKeyLines {
  std::vector<PrintedFormula> loads;
  PrintedFormula hk;
  std::optional<PrintedFormula> share;
  AddedDecimals added;
};
// ΣV and ΣH print with `sums`, their force table's (CaseSumDecimals), where
// the case has them.
RoadKeyLines RoadKeyLinesOf(const CDocument& doc, const CAntRes& r, const KeyedBaseRecord& k,
                            double Hk, const std::optional<KeyedShare>& share, int eDecimals,
                            CaseSums sums);
// The decimals |e| prints with in lines `l` by their own rule.
int RoadKeyEDecimals(const CAntRes& r, const RoadKeyLines& l);
// The decimals |e| of load case i prints with on its sliding page (B' = B -
// 2|e| of c_B･B' or of a key's loads under road earthworks, the width
// 3(B/2 - |e|) of a keyed base that bears over part of its width) by that
// page's own rule; 3 where it prints none.
int SlideEccentricityDecimals(const CDocument& doc, int32_t i);
// The decimals ΣV and ΣH of load case i print with on its sliding page by
// that page's own rule (ΣV･μ/ΣH, an inclined base's V and H, a keyed base's
// 2ΣV/x and H_k/ΣH, a key's share under road earthworks; ΣV two in a key's
// loads under road earthworks and a lifted wall's line); -1 where it prints
// none.
SumsNeed SlideSumsNeed(const CDocument& doc, int32_t i);
void PrnKeyedBearing(PrnFile& f, const CDocument& doc, const CAntRes& r, const KeyedBaseRecord& k,
                     const KeyedDigits& d);

// The check of load case i: the substituted formula and the stored Fs against
// Fsa (equality passes; a value not computed prints "-----"). A keyed base
// that bears over part of its width takes the reaction where it bears
// (PrnKeyedBearing). Where nothing pushes the wall along its base
// (SlideOmitted: ΣH ≦ 0, or the calculation's sentinel −1) the check is
// omitted, whatever else holds: "ΣH≦0なので、検討を省略する。", or for an
// inclined base the force lines followed by the two sentences that the wall
// is stable. Otherwise a wall its loads lift (ΣV ≦ 0) has no resistance: ΣV
// and why no factor follows, in place of the formula; a resultant outside
// the base that leaves nothing to resist on (SlideNotWorkedOffBase) prints
// so with its verdict (OutsideBaseLine) and no factor. The passive
// pressure is that of the earthquake state the calculation used (CaseState).
// `folder` is not used.
void PrnSlideCase(PrnFile& f, const CDocument& doc, int32_t i, const std::string& folder);

}  // namespace norva
