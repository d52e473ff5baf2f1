#pragma once
// Input state of a document: which of the four input screens are complete.
// The flags live in CDocument::bInpSt (0..5, 0 / -1); flags 4 and 5 belong to
// the result screens and are never touched here.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "document/input_problem.h"

namespace norva {

class CDocument;
class IScreenHost;

// Each returns -1 when the inputs of its screen are complete, else 0. They
// only read the document, except CheckKajyu, which also sets a negative (or
// null) AutoCrashV to 0. Complete means InputProblems finds nothing.
int16_t CheckKihon(const CDocument& doc);  // screen 0, basic data
int16_t CheckKutai(const CDocument& doc);  // screen 1, wall section
int16_t CheckAntei(const CDocument& doc);  // screen 2, stability conditions
int16_t CheckKajyu(CDocument& doc);        // screen 3, loads and load cases

// Every problem of screen 0..3 (none for any other number), in the order of
// the screen's boxes. A value a new document holds that its box cannot show
// (BlkB1 0) counts as not entered. Besides the settings and the rows of
// input_ranges.h:
//   screen 1: an arbitrary back ground has points, each with both
//     coordinates; once every field is in range, a gravity wall's toe slab
//     has both dimensions or neither, and the wall as the outline builds it:
//     an inclined base rises less than the part of the wall standing on it
//     (block WallH - BlkH1, gravity WallH - GrwH1, leaning MtwH1 + MtwH2,
//     mixed MxwH2); a leaning wall has a base of some width (B4 below
//     B1 + B2 + B3), its back foot no lower than the base and a body of
//     some thickness at the top of its toe slab (its front foot, B4 below
//     (B2 + B3)(H1 + H3)/H1); a toe slab (bFotCalc) ends in front of the
//     heel (a gravity wall's GrwB4 below B, a leaning wall's B1 below its
//     base B1 + B2 + B3 - B4); a mixed wall's upper wall (its back foot, the
//     lowest point of its base) stands on or above the lower wall's base,
//     the line from the toe (0, KeisyaH when inclined) to the heel (B, 0);
//     once the basic data is in range, every back face the
//     earth pressure pushes on (back_face.h: a mixed wall's lower face, which
//     the trial wedge always takes, and its upper face) leaves every state
//     the cases take a value, α + δ + θ < 90°, a mixed wall's lower face
//     has height, and every face leaves the soil behind it a slip plane
//     (FacesWithoutPlane: a face overhanging the heel, or an upper wall's
//     back foot low behind the heel, lays the steepest below φ − θ); a
//     shear key lies under the base (TokX + TokB <= B); a cut face a wedge
//     is worked against, ｄ behind the heel, passes nowhere in front of the
//     faces the earth pressure acts on up to the back ground (cut_face.h: ｄ
//     at least CutFaceClearanceOf's least; the only value offered, the least
//     on the grid whose face passes no corner above so near that the wedge
//     takes it for the corner, CutFaceClearOfCorners);
//     the back ground starts no lower than the base (UraHd at most the height
//     of the back end of the crest); the water levels the user gives and the
//     front soil (measured from y = 0) lie no higher than the crest, the
//     front soil no higher than the back ground at the wall (the back end of
//     the crest less UraHd), and the front water no higher than the back
//     ground or the back water of its state, whichever is higher;
//   screen 3: every user's load that acts in some case has a kind, a
//     calculation that takes it (nTarget) and every cell of its kind,
//     within what the editor's grid takes (input_ranges.h) and not below the
//     base's outline at the load's X (NiniBaseY, under the whole of a
//     vertical strip; y = 0 while the section is incomplete; a horizontal
//     strip may reach below it as long as its top lies above); at least one
//     load case, and each case's factors
//     (CaseFactorProblem).
// Every problem is told, none hiding another (only a base rising beyond the
// wall's front hides the single wall's back face it lays down). A limit is
// passed when the value exceeds it by more than 0.00001 m. A refusal of the
// section offers values of boxes that mend it where it finds them (a taper,
// a crest width, a base slope, a level), in `offers` and in its text: each
// on the box's 0.001 grid, nearest the value entered, and leaving the wall
// no refusal it did not have (those it has as they were where a value does
// so, else changed), a user's load below the base included, which the loads
// screen tells once the section passes (where no value of the box keeps the
// loads on the base, the sentence says so for that value, and what the load
// then needs). A way that leaves the section refused by a statement it did
// not make (a rule the way turns into another: a lower wall's face without
// height given a height too steep) says so in its sentence, with the first
// way that then mends it ("…を 0.093 m にすると、…。そのときは…してください。"). Refusals whose
// first ways offer one value of the same box, all raising or all lowering it, are offered the
// furthest of those first, where it mends each alone: one box, one value. Every way a refusal
// offers, set alone, mends it and leaves each other refusal no further from passing, so that none
// undoes what another refusal asks of a box; the first also mends it together with the first values
// of the refusals before it, so that those set together leave the section nothing to refuse. Where
// no value of its boxes does both, its first way is a value that mends it together with those, with
// the values of a refusal before it that it needs told in the same sentence
// and offered first ("「壁背面幅 Ｂ4」を 1.340 m 以下にし、…"), or where those
// mend it already, the first value before it that mends it alone. Where no
// one box mends a refusal (a shear key wider than the base), it offers two
// values in one sentence. The values of one way but its last are marked
// withNext. A base slope above the height it may rise to is offered the
// highest that also passes the rest, a level the lower of the crest and the
// ground or water behind the wall, on the wall as it is and with the values
// offered before.
// A value prints as its box shows it, with as many more decimals as show it
// apart from the number it is set against; numbers compared in a message
// print with as many decimals as show the one beyond the other; a base
// without width (a leaning wall's back beyond its front) prints none.
std::vector<InputProblem> InputProblems(const CDocument& doc, int screen);

// Why load case i cannot be judged with its own factors, naming the case and
// the factor ("" when it can, or when there is no such case): a factor the
// case uses that is blank, null, not finite or not positive. Used are, as
// the overturning check of the part on the ground (GroundTentouCheck) reads
// them, the divisor n of B/n by the eccentricity or the least distance (n
// may also be 0; outside UsableEaDivisor, or where it bounds the
// eccentricity below kLeastBoundingEaDivisor, it is named with its range,
// and by what it stands for, EaDivisorName), the overturning factor by the
// safety factor, the sliding factor
// with the sliding check, and the premium of the allowable bearing capacity
// where the capacity is entered under road earthworks (EnteredQaTakesPremium),
// where a normal case's is also named above 1 with its range: the entered
// allowable is the normal one, which the guideline raises in a special case
// alone (「許容支持力度割増（10.00）は、常時のケースでは 1.00 以下に…」).
// The loads screen is incomplete while any case has one; the calculation
// refuses that case with this text.
std::string CaseFactorProblem(const CDocument& doc, int32_t i);
// What mends a case whose large-block blend of its two wedges needs the
// wedge at the heel, which formed none: the cut face's distance ｄ (kiriD, m)
// at which the natural ground lies d1 behind the heel, the least on the box's
// grid at which the blend takes the embankment wedge alone (a value off the
// grid is rounded up to it) ("「ｄ」（0.300 m）を 0.412 m 以上にしてください。");
// where the box takes no such value, both boxes to look at again; without
// one (d1 of 0, which no ｄ mends), the box of d1.
std::string BlendHeelWedgeOffer(const CDocument& doc, std::optional<double> kiriD);
// A divisor n of a case's allowed eccentricity B/n that has a text in the
// report: 0, or from 0.01 to 1e8 (a smaller one, an eccentricity beyond a
// hundred base widths, is no entry anyone made; a larger one prints no
// number). The loads screen holds a case to it.
inline constexpr double kLeastEaDivisor = 0.01;
inline constexpr double kMostEaDivisor = 1e8;
bool UsableEaDivisor(double n);
// Where B/n bounds the eccentricity |e| (the eccentricity check, but for the
// leaning wall under road earthworks, whose n sets the resultant's least
// distance from the toe), n other than 0 is at least 2: a smaller one would
// pass a resultant outside the base. The loads screen holds a case to it.
inline constexpr double kLeastBoundingEaDivisor = 2;

// Recomputes bInpSt(0..3) from the four checks, refreshes the command state
// through host (when given) and returns bInpSt(No). No outside 0..5 throws
// std::out_of_range after the flags were recomputed.
int16_t DataState(CDocument& doc, int No, IScreenHost* host = nullptr);

// ---- Stem check sections ---------------------------------------------------------

// Height of the wall front of a part, from its root to its top (m): the
// lower wall of a mixed wall from the toe to its top, otherwise from the
// front foot to the crest's front. The heights of the part's check sections
// count from its root.
double StemFrontHeight(const CDocument& doc, int16_t part);

// A check section outside its part: below the root by more than 0.00001 m,
// or at or above the top of the wall front (within 0.00001 m), as the add
// dialog refuses it. The root section itself (within 0.00001 m of 0) is
// never outside.
bool SectionOutsideStem(const CDocument& doc, int16_t part, double y);

// The check sections outside their part (part 1 only for a mixed wall), one
// text each naming the section and the heights it must keep within.
std::vector<std::string> SectionsOutsideStem(const CDocument& doc);

// Deletes those sections; returns how many.
int DropSectionsOutsideStem(CDocument& doc);

// ---- Reading a file ----------------------------------------------------------------------

// Every refusal of the document, in the order of the screens (0..3) and of
// their boxes: each problem that is no value simply left empty (a setting
// outside its choices, values that do not make a whole, a value outside its
// box's range or beyond a limit of the wall). The report's design conditions
// list these.
std::vector<InputProblem> Refusals(const CDocument& doc);

// What a document just read from a file holds that the screens would not
// have let it hold, one text each: every value outside its box or beyond a
// limit of the wall, every problem of a screen the file stored as complete,
// and (once the wall section is complete) each check section outside the
// wall; empty when there is none.
// The stored flags are left as read: the first screen shown recomputes them
// (DataState).
std::vector<std::string> ProblemsOfReadDocument(const CDocument& doc);

// The same, apart: the problems that keep the run from starting, and the
// check sections outside the wall, which the run deletes once the user agrees
// (the calculation command asks) and which the opening tells as such.
struct ReadDocumentProblems {
  std::vector<std::string> refusals;
  std::vector<std::string> sectionsOutside;
};
ReadDocumentProblems ProblemsOfReadDocumentApart(const CDocument& doc);

// Which of the six screens the document may open, from the stored flags
// (bInpSt, not recomputed): screen 0 always, screen i once every screen before
// it is complete. Screen 4 open also means the calculation may run.
std::array<bool, 6> OpenScreens(const CDocument& doc);

}  // namespace norva
