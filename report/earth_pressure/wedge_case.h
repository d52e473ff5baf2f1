#pragma once
// What the trial-wedge sections share: the method's opening and the prefix of
// its shipped figures; a case's stored record, its wedges and its opening; the
// graph and table of a wedge's trials; the component and point-of-action
// lines; the form of a cut back ground. They print stored values only.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "calc/earth_pressure/doatsu.h"
#include "document/ant_res.h"
#include "document/coded_fields.h"
#include "document/kusabi_res.h"
#include "document/report_format.h"
#include "report/earth_pressure/prn_kusabi_sections.h"

namespace norva {

class CDocument;
class PrnFile;

// The stored results of case i of a wall part (0; 1 the lower wall of a
// mixed wall). Where no record or wedge is stored, r, K0 and K1 are empty
// stand-ins (all 0), so a section prints zeros rather than failing.
class WedgeCase {
 public:
  WedgeCase(const CDocument& doc, int part, int32_t i);
  WedgeCase(const WedgeCase&) = delete;
  WedgeCase& operator=(const WedgeCase&) = delete;

 private:
  // Declared first: r, K0 and K1 may refer to them.
  const CAntRes noResult_;
  const CKusabiRes none_;

 public:
  const std::shared_ptr<CAntRes> stored;  // the stored record, if any
  const CAntRes& r;
  // The face's own thrust, which the case sets out also where a second slip
  // plane governs it (CAntRes::FaceThrust).
  const EpThrust& faceThrust;
  const std::shared_ptr<CKusabiRes> k0, k1;  // the record's wedges (null: none)
  const CKusabiRes& K0;
  const CKusabiRes& K1;
  const std::string& unit;  // the force unit word
  const double alpha;       // K0's back-face angle (degrees)
  const double delta;       // K0's wall friction angle (degrees)
};

// The graph of a wedge's trials, drawn when it is made so that the picture
// file exists before any line of the section is written; Print then writes
// the picture line (only when a graph was drawn) and the table of the trials.
// A null wedge, or one without a trial file, draws and prints nothing.
class WedgeTrials {
 public:
  // The picture's name is stem + pair + the case index (PrnKusabiGraphPath).
  WedgeTrials(const CDocument& doc, std::shared_ptr<CKusabiRes> wedge, const std::string& folder,
              std::string_view stem, std::string_view pair, int32_t i);
  // kImage: the stability chapter's picture line; kFigure: the plain one.
  enum class Picture { kImage, kFigure };
  // labels as PrnKusabiTable takes them.
  void Print(PrnFile& f, const std::string& labels, Picture picture) const;

 private:
  const CDocument& doc_;
  std::shared_ptr<CKusabiRes> wedge_;
  std::string path_;
  bool drawn_ = false;
};

// Whether wedge k's trials are shown (PrnKusabiTableShown): its trial file
// holds a trial and its search found a largest force, so its table prints
// (and a sentence may announce it).
bool WedgeHasTrials(const std::shared_ptr<CKusabiRes>& k);

// Whether the run reached case i of a wall part: not the lower wall of a
// mixed wall whose upper wall could not be calculated (its records are then
// none of this run's, and nothing of them is printed).
bool WedgeCaseReached(const CDocument& doc, int part, int32_t i);
// The section of a lower wall the run did not reach: the line saying why,
// then the block's end.
void PrnWedgeCaseNotReached(PrnFile& f);

// Whether the run could not calculate the case's earth pressure and none of
// its wedges tells why: it failed before any wedge (an input it lacks, a
// face without height), so the records hold nothing of this run. The section
// then says only that and the reason the run kept (EpRecord::reason), with
// PrnWedgeCaseUnexplained, and closes its block (the Coulomb case section
// too, for a formula that never had a face).
bool WedgeCaseUnexplained(const WedgeCase& wc);
void PrnWedgeCaseUnexplained(PrnFile& f, const CAntRes& r);

// What a case section showed of one of its wedges: its force, or a line
// saying why it has none (a search without a largest force, or no wedge).
enum class WedgeShown { kForce, kEndless, kNone };

// The two wedges on a cut face through the heel, as the run kept them: the
// single plane along it and the limit of the wedge of two parts
// (CKusabiRes::twoPartsAtHeel), of which the case's cut-face wedge k0 is
// one and `other` (EpRecord::heelOther) the other. Both null where there is
// no other.
struct HeelWedges {
  std::shared_ptr<CKusabiRes> along, parts;
  bool Both() const { return along && parts; }
};
HeelWedges HeelWedgesOf(const std::shared_ptr<CKusabiRes>& k0,
                        const std::shared_ptr<CKusabiRes>& other);

// What follows the cause of a wedge that did not form: the case has no
// earth pressure, or (one of two wedges compared) only that wedge has none.
enum class NoWedgeOutcome { kCaseStops, kCutFaceWedge, kBackfillWedge };
// The line saying that the worked-out wedge k formed no wedge and why (the
// cause its record keeps, KusabiNoWedgeCauseOf, in the calculation's own
// words), begun with indent. Nothing for a wedge that formed.
void PrnWedgeNotFormed(PrnFile& f, const CKusabiRes& k, const std::string& indent,
                       NoWedgeOutcome outcome);
// The same where the cut face never meets the ground surface, so that no
// cut-face wedge was worked out (kEpReasonCutFaceNoTop).
void PrnCutFaceNoTop(PrnFile& f, const std::string& indent, NoWedgeOutcome outcome);

// Whether the sections of a cut back ground print the friction δ1 between
// the two soil blocks of the wedges on the cut face (KiriDlt, which the
// calculation takes): its term in the formula and its value, where it is
// not 0 (the formula without it is the same then).
bool PrnInterfaceFrictionShown(const CDocument& doc);
// The term of δ1 in a formula of the wedge of two parts where it is shown
// (cos(ω−φ−δ1), cos(ε−δ'−δ1)), after the formula's own minus sign; else
// nothing.
std::string PrnInterfaceFrictionTerm(const CDocument& doc, const std::string& minus);
// The line of δ1's value in a case's inputs where it is shown: `text` holds
// the label and one number.
void PrnInterfaceFrictionValue(PrnFile& f, const CDocument& doc, const std::string& text);
// δ1's legend line where its term is printed.
void PrnInterfaceFrictionLegend(PrnFile& f, const CDocument& doc);

// The signs a formula is written with: the full-width ones of the wall's
// cut-face sections, the half-width ones of a mixed wall's lower wall's.
struct FormulaSigns {
  const char* minus;
  const char* plus;
};
inline constexpr FormulaSigns kFullWidthSigns{"－", "＋"};
inline constexpr FormulaSigns kHalfWidthSigns{"-", "+"};

// The formula of the wedge of two parts by the symbols of its pressure pa and
// slip angle omega (markup), δ1's term in it where it is shown: pa = Z over
// cos(ω−φ−δ−α), Z the two blocks' terms. On a mixed wall's lower wall
// (lowerWall) the upper wall's thrust P1 is taken from Z and the face is α2.
// Its first two lines begin with indent, the third with its own.
void PrnTwoBlockFormula(PrnFile& f, const CDocument& doc, const std::string& indent,
                        const std::string& pa, const std::string& omega, FormulaSigns s,
                        bool lowerWall);
// At a cut face through the heel: the sentence that takes as the pressure
// named symbol the larger of the formula above it and the wedge of two parts
// whose slip line from the heel has no length, then that wedge's formula.
void PrnHeelTwoBlockFormula(PrnFile& f, const CDocument& doc, const std::string& symbol,
                            const std::string& pa, const std::string& omega, FormulaSigns s,
                            bool lowerWall);

// The lead of the wedge of two parts at the heel, begun with indent.
// start: the start of the pressure face the cut face passes through
// (PrnPressureFaceStart for a carry's).
void PrnHeelPartsLead(PrnFile& f, const std::string& indent,
                      PressureFaceStart start = PressureFaceStart::kHeel);
// The lines that take the larger of the two wedges at the heel h as the
// cut-face wedge k0 (named by symbol, markup): its maximum where both formed,
// then which of them it is; nothing where h is not Both(). Begun with
// indent.
// what: the pressure they give, as its sentence names it (the cut-face
// wedge's 「切土面での土圧」, or the pressure with the face through the heel
// that a face apart from it carries). start: as PrnHeelPartsLead's.
void PrnHeelLarger(PrnFile& f, const HeelWedges& h, const CKusabiRes& k0, const std::string& symbol,
                   const std::string& indent, const std::string& what = "切土面での土圧",
                   PressureFaceStart start = PressureFaceStart::kHeel);

// How a section sets out the two wedges at the heel: the pressure they give
// (what, and symbol in the larger's line, markup), the start of the pressure
// face the cut face passes through (PrnPressureFaceStart for a carry's) and
// the indent of the lines.
struct HeelWedgesForm {
  std::string what;
  std::string symbol;
  PressureFaceStart start = PressureFaceStart::kHeel;
  std::string indent;
};
// The two wedges at the heel h, where the run worked both (h.Both()), the
// larger being k0: the sentence that takes the larger, the plane along the
// cut face by `plane` (or why it formed none), then in a block of its own
// the lead of the wedge of two parts, its trials and force by `parts` (which
// says why where it formed none), and the larger's lines. kEndless, and
// nothing more, where `parts` found no largest force; kNone where k0 has no
// force.
WedgeShown PrnHeelWedges(PrnFile& f, const HeelWedges& h, const CKusabiRes& k0,
                         const HeelWedgesForm& form,
                         const std::function<void(const CKusabiRes&)>& plane,
                         const std::function<WedgeShown(const CKusabiRes&)>& parts);

// Where the start of the pressure face a carry runs from lies, as the run
// found it (HeelCarry::startAtHeel): the heel, or in front of it (a block
// wall's footing, a leaning wall's heel step) or above it (a mixed wall's
// faces), its lower end. The lines name it by PressureFaceStartName.
PressureFaceStart PrnPressureFaceStart(const HeelCarry& c);
// The method's block on the wedges on a cut face: they count where their
// blocks stand, every face pressed (the conditions, with δ1's term where it
// is shown and the upper wall's thrust P1 on the lower wall of a mixed
// wall); and where a case of the wall part carries the thrust with the face
// through the start of its pressure face (EpRecord::carry), the blend.
void PrnCutFaceStandingMethod(PrnFile& f, const CDocument& doc, int part);
// A line of a section before its values are set in: a PrintUsing template
// and its values (FillTemplate sets them as the report prints them).
struct ReportSentence {
  std::string templ;
  std::vector<ReportValue> values;
};
// A cut face apart from the start of the pressure face, nearer to it than
// the face through that start meets the ground (printed d1), whose thrust
// carries the thrust with the face through that start (HeelCarry): the
// sentences that say so, with their numbers; the results screen says them
// beside the thrust it carried.
std::vector<ReportSentence> HeelCarryLeadSentences(PressureFaceStart start, const HeelCarry& c);
// The mask d prints with in the carry's lines: as many decimals as give the
// printed P_A.
std::string HeelCarryDistanceMask(const HeelCarry& c);
// The lead sentences as lines, before the wedges through the start are set
// out (begun with indent).
void PrnHeelCarryLead(PrnFile& f, PressureFaceStart start, const HeelCarry& c,
                      const std::string& indent);
// Then the blend: lhs (math markup, P_A by default) from P_A0 down to P_A'
// (the larger of the two wedges at d), with its numbers.
void PrnHeelCarryBlend(PrnFile& f, const HeelCarry& c, const std::string& indent,
                       const std::string& lhs = "P_A_");
// The carry in two blocks: the lead (PrnHeelCarryLead, from the start of
// the face) and the wedges through that start (heel: false where they show
// no force, which ends the carry there), then the blend (begun with
// blendIndent, lhs as PrnHeelCarryBlend's). False where heel is.
bool PrnHeelCarry(PrnFile& f, PressureFaceStart start, const HeelCarry& c,
                  const std::string& blendIndent, const std::string& lhs,
                  const std::function<bool()>& heel);

// The thrust a carry takes of the wedges at the face (P_A'), as its line
// prints it: the larger of the backfill's wedge k1 (where `backfill` shows a
// force) and the cut face's k0 (where `cutFace` does) as found where it is
// not positive, so that the line gives it and the words after it
// (PrnKusabiNoPull) say it was taken as 0; else `adopted`, the carry's own.
double CarriedWedgesForce(const CKusabiRes& k1, const CKusabiRes& k0, bool backfill, bool cutFace,
                          double adopted);

// The force of the wedge case i took, before a force that is not positive
// was taken as no pressure (calculation: KusabiAdoptedPa): its pressure when
// positive, else the larger force of its calculated wedges; empty without
// one.
std::optional<double> WedgeCaseForce(const WedgeCase& wc);

// The prefix of the shipped wedge figures of a wall type (JYU, MOTARE,
// BLOCK): the upper wall of a mixed wall takes the block wall's.
const char* PrnWedgeFigurePrefix(WallKind wall);

// An earth-pressure method's opening: page break, the block, the section and
// method headings and the sentence naming the method (a template line: no
// "#" or "@").
void PrnDoatsuMethodOpen(PrnFile& f, const CDocument& doc, std::string_view sentence);
// The same naming the trial-wedge method.
void PrnWedgeMethodOpen(PrnFile& f, const CDocument& doc);

// The backfill's unit weight lines of the cut-slope case lists: wet, and
// submerged when K0 stood in water.
void PrnWedgeUnitWeights(PrnFile& f, const CDocument& doc, const WedgeCase& wc);

// The component lines of pa: templates pav and pah, each taking pa, K0's α
// and δ in degrees, the face's stored component (Pav, Pah) and the unit.
void PrnWedgeComponents(PrnFile& f, const WedgeCase& wc, const char* pav, const char* pah,
                        double pa);

// B of X_P = B - Y_P·tanα: from the toe the case's point is measured from to
// the foot of its face, both as the calculation stored them (EpRecord); a
// null box where the face's stored point (CAntRes::FaceThrust) is missing.
double PrnWedgeFaceB(const CAntRes& r);

// After a blank line and the sentence that introduces them, the
// point-of-action lines Y_P = H/3 and X_P = B - Y_P·tanα of a case,
// each line starting with indent: the face's stored point, and the face H and B
// (PrnWedgeFaceB) the calculation placed it on. The upper wall of a mixed
// wall is measured from the base it is checked on (the stored toe), with a
// note saying so, so its H and B are its own height and width; a missing
// coordinate prints as a null box. alphaDeg is the angle printed in the tan.
void PrnWedgePointOfAction(PrnFile& f, const CDocument& doc, const CAntRes& r, double alphaDeg,
                           const std::string& indent);

// The form of a cut back ground's section (prn_kusabi_sections.h) for a wall
// part (0, or 1 the lower wall of a mixed wall): apart where the cut face the
// run placed the wedges against stands apart from the heel, as the first case
// whose run placed one keeps it (EpRecord::cutFaceApart); from `apart`, the
// distance as entered, where no case's run got that far. Compared when
// KiriDoatsu is 0.
KiriVariant KiriMethodVariantFor(const CDocument& doc, int part, bool apart);
// The same for case i alone, which falls back on the method's form. A case
// whose earth pressure is the backfill's own wedge under the cut-face method
// (KiriCaseTakesBackfill) is set out as the two compared.
KiriVariant KiriCaseVariantFor(const CDocument& doc, int part, int32_t i, bool apart);
// Whether case i of a wall part took the backfill's own wedge, on the planes
// steeper than the one to the cut face's top, under the cut-face method
// (KiriDoatsu not 0), as its record says (EpRecord::backfillGoverns): it
// formed a larger force than the cut-face wedge, or the cut-face wedge none
// (the cut face beyond every plane excepted, whose form says so itself).
bool KiriCaseTakesBackfill(const CDocument& doc, int part, int32_t i);
// The same for a case's result r.
bool KiriCaseTakesBackfill(const CDocument& doc, const CAntRes& r);
// The line saying why such a case (or check section) compares the two
// wedges, its cut-face wedge k0 (null: none worked out), begun with indent:
// the planes steeper than the one to the cut face's top (ε at the heel) do
// not reach the cut face. BackfillTakenSentence is that line without its
// indent; the results screen says it beside the pressure it took.
void PrnBackfillTakenUnderCutFace(PrnFile& f, const CDocument& doc, const CKusabiRes* k0,
                                  const std::string& indent);
ReportSentence BackfillTakenSentence(const CDocument& doc, const CKusabiRes* k0);

// How a case section heads itself: at level 3, one deeper for a mixed wall,
// or always at level 3 (the lower wall and the embankment wedge).
enum class WedgeCaseHeading { kByWallType, kLevel3 };

// A case's opening: the block, the case heading and the seismic note.
void PrnWedgeCaseOpen(PrnFile& f, const CDocument& doc, int32_t i, WedgeCaseHeading heading);

}  // namespace norva
