#pragma once
// Why the shear-key chapter stops before a case's stresses, in the words it
// prints; the member-stress screen says the same beside the key's row, so
// the two never tell a case apart.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "document/report_format.h"

namespace norva {

class CDocument;
class CTokRes;
struct MemberDecision;

// Why the key check of case i took no horizontal force, as the run kept it
// (CTokRes::outcome) and as the line of an item that stops there begins: the
// case's force sums were not formed (PrnCaseNotCalculated), nothing presses
// the base onto the ground, the resultant lies outside the base, the base
// has no resistance to share, or the share was not formed otherwise. Empty
// where the key took its share, or none (KeyTakesNoneLine).
std::optional<std::string> KeyNotCalculated(const CDocument& doc, int32_t i, const CTokRes& t);

// A line of the chapter: its template and values (PrintUsing).
struct KeyLine {
  std::string templ;
  std::vector<ReportValue> values;
};

// Where the key takes no force, the line that says why and that `what` is
// left out: no force pushes the wall along its base ("ΣH≦0なので、…"), or
// the key's share is not positive (its value named, "H<sub>T</sub>=-1.23
// (kN/m)≦0なので、…"). Empty where it takes its share, or where its force was
// not formed.
std::optional<KeyLine> KeyTakesNoneLine(const CTokRes& t, const char* what);

// Where the stress item of case i stops before the neutral axis: at its
// start (the force not formed, KeyNotCalculated; or none taken,
// KeyTakesNoneLine), after the bars and the effective depth (no required
// steel: "突起の有効高が 0 のため" or "必要鉄筋量が求まらないため"), or after
// the required steel (no steel in use, or no effective depth), and the line
// it prints there, for the key check t of the case. Empty where it goes on
// to the stresses.
enum class KeyStressStopAt { kStart, kAfterBars, kAfterSteel };
struct KeyStressStop {
  KeyStressStopAt at = KeyStressStopAt::kStart;
  KeyLine line;
};
// The stop follows the key's decision (DecideKey): its first reason.
std::optional<KeyStressStop> KeyStressStopOf(const CDocument& doc, int32_t i, const CTokRes& t);

// Where no bars are entered (MemberReason::kNoSteelInUse of decision d),
// the required steel against the 0 in use that fails the key, as the list
// and the screen say it before the line its stress item stops at:
// "必要鉄筋量 1072.4 (mm<sup>2</sup>) ＞ A<sub>s</sub>=0.0 (mm<sup>2</sup>)、";
// the numbers with the decimals the page prints them with. Empty elsewhere.
std::string KeySteelShortText(const MemberDecision& d);

}  // namespace norva
