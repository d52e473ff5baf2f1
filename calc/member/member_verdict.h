#pragma once
// The verdict of each stress check of a member's section in a load case, and
// of the case's row of them, decided once for every display: the member
// chapters' pages (the stem's and the toe slab's stresses, the key's steel
// and stresses), the summary lists that close them and the member-stress
// screen's grids. The displays word the reasons (report/members/: the
// chapters' own lines) and print the verdicts in their own marks and
// colours; none decides one.
//
// The rules, in the order they hold:
// - A key whose force was not formed has no value in any check; one that
//   takes no force (nothing pushes the wall along its base, or its share is
//   not positive) makes none, and its row is omitted.
// - The key's steel: the required area fails unless it is below the area in
//   use (an equal area fails); no value where the required area has none,
//   and then neither have its stresses. Where no bars are entered, or the
//   key has no effective depth, its stresses are not worked out.
// - A stress or allowable not computed (kNullBox, not finite) has no value.
// - A stem or toe-slab section whose thickness a check divides by is not
//   positive (a large block's t - 2Δt below 0, a width of 0) has no stress
//   to hold against its allowable: that check fails for want of a section,
//   its stress no value, whatever the record holds.
// - Compression (stem, toe slab): the larger edge stress against σca, not
//   made where it is below 0; tension: the smaller against −σta, not made
//   where it is above 0; shear, and the key's concrete and steel stresses:
//   the stress's size against its allowable. A stress equal to its
//   allowable passes.
// - A row fails where any of its checks fails, else has no value where any
//   has none, else passes.
#include <initializer_list>
#include <vector>

namespace norva {

class CDocument;
class CWallRes;
class CFotRes;
class CTokRes;

// The checks of a member's section. A stem or toe-slab section makes
// compression, tension and shear; a key its steel area, then its concrete's
// compression (kCompression), its steel's stress and its shear.
enum class MemberCheck { kCompression, kTension, kShear, kSteelArea, kSteelStress };

// Why a check or a row comes to its verdict where its numbers do not tell
// it.
enum class MemberReason {
  kWithoutValue,      // the section's forces (the key's force) not formed: its own cause
  kNoSlidingForce,    // nothing pushes the wall along its base: the key takes no force
  kShareNotPositive,  // the key's share H_T <= 0: the key takes no force
  kNoRequiredSteel,   // the key's required steel not worked out (no depth, no allowable)
  kNoSteelInUse,      // no bars entered: the required steel against 0 in use fails,
                      // and the stresses are not worked out
  kNoDepth,           // the key has no effective depth for its neutral axis
  kNoThickness,       // a stem or toe-slab section's thickness is not positive: its
                      // checks over it fail
};

struct MemberCheckDecision {
  enum Kind { kOk, kOut, kNotMade, kNoValue };
  MemberCheck check = MemberCheck::kCompression;
  Kind verdict = kNotMade;
  // What the check held against what: the larger edge stress and σca, the
  // smaller and −σta, a stress's size and its allowable (N/mm2), the key's
  // required area and the area in use (mm2 per metre). kNullBox where a
  // check has no such number.
  double value = 0;
  double limit = 0;
  bool Passes() const { return verdict == kOk || verdict == kNotMade; }
};

struct MemberDecision {
  // Passed, failed, omitted (a key that takes no force) or no value ("-----").
  enum Kind { kOk, kOut, kOmitted, kNoValue };
  Kind verdict = kNoValue;
  // Most telling first; empty where the numbers tell the verdict.
  std::vector<MemberReason> reasons;
  // In the order above: compression, tension, shear; or the key's steel
  // area, compression, steel stress, shear.
  std::vector<MemberCheckDecision> checks;
  // Check c of the row; one not made where the member makes none.
  MemberCheckDecision Of(MemberCheck c) const;
  bool Has(MemberReason r) const;
};

// Compression of a section whose edge stresses are s0 and s1 (N/mm2,
// compression positive): the larger against sgmca; not made where it is
// below 0.
MemberCheckDecision DecideCompression(double s0, double s1, double sgmca);
// Tension: the smaller against −sgmta (its value the smaller, its limit
// −sgmta); not made where it is above 0.
MemberCheckDecision DecideTension(double s0, double s1, double sgmta);
// The size of stress v against its allowable: shear, and the key's
// concrete and steel stresses.
MemberCheckDecision DecideSize(MemberCheck c, double v, double allowable);

// The checks of a stem section's record r, and of the toe slab's: the
// normal stresses over the thickness Height(0) (the toe slab's Height), the
// shear over Height(1).
MemberDecision DecideStemSection(const CWallRes& r);
MemberDecision DecideToeSlab(const CFotRes& r);
// The key's checks of record t, with the bars of doc in use.
MemberDecision DecideKey(const CDocument& doc, const CTokRes& t);

// Checks read as one, as the stem's and the toe slab's pages give the
// normal stresses one verdict: failed where any fails, else no value where
// any has none, else passed where any is made; not made where none is.
MemberCheckDecision::Kind Together(std::initializer_list<MemberCheckDecision> checks);

// The area of the key's steel in use (mm2 per metre): the area of one bar
// of the diameter entered times the bars per metre, 0 where no bar of that
// diameter exists or the count is blank or not positive.
double KeySteelInUse(const CDocument& doc);

}  // namespace norva
