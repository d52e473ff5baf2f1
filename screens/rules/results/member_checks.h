#pragma once
// What the member-stress grids show in one load-case row: the numbers, the
// check cells ("value sign limit" in a colour) and the row's judgement, each
// as the member checks' decision has it (calc/member/member_verdict.h): the
// grids print it and decide nothing.
//
// A check not made shows "－", one without a value "-----" in black; the
// rules that decide which are the decision's.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "calc/member/member_verdict.h"
#include "report/members/member_lists.h"

namespace norva {

class CDocument;
class CWallRes;
class CFotRes;
class CTokRes;

// The colour a cell's text gets; kKeep leaves the colour the cell had.
enum class CheckColor { kKeep, kBlack, kBlue, kRed };

struct CheckCell {
  enum State { kNotMade, kOk, kOut, kNull };
  std::string text;
  CheckColor color = CheckColor::kKeep;
  State state = kNotMade;
};

// The number formats of the grids.
inline constexpr const char* kStressFormat = "#0.00";  // forces and stresses
inline constexpr const char* kSteelFormat = "##0.0";   // key steel stress, areas
inline constexpr const char* kDepthFormat = "#0.0";    // member depth (mm)
// Shown for a value or check that could not be computed.
inline constexpr const char* kNullCellText = "-----";
// Shown for a check that is not made.
inline constexpr const char* kNotMadeText = "－";

// The cell of check d: "value sign limit", blue where it passes and red
// where it fails, the sign their relation as printed ("<", "=" or ">"); "－"
// where it is not made, "-----" where it has no value, in red where it fails
// without one (a section without thickness). The value is what the
// check held against its limit: the larger edge stress, the smaller against
// the limit printed negative, a stress's size. format: kStressFormat, or
// kSteelFormat for the key's steel, or either with the decimals of its
// column of the member's list.
CheckCell CellOf(const MemberCheckDecision& d, std::string_view format = kStressFormat);

// The cells of single checks from their numbers (DecideCompression,
// DecideTension, DecideSize).
CheckCell CompressionCheck(double sgmc0, double sgmc1, double sgmca);
CheckCell TensionCheck(double sgmc0, double sgmc1, double sgmta);
CheckCell AbsCheck(double v, double allowable, const char* format = kStressFormat);

// The judgement cell of a row: "OK" on blue or "OUT" on red (white text);
// "-----" in black on the window colour where the row has no value; a key
// that takes no force says why it is not checked (kKeyNoSlidingForceText,
// kKeyShareNotPositiveText), in black.
struct Judgement {
  std::string text;
  bool computable = true;
  bool ok = true;
};
Judgement JudgementOf(const MemberDecision& d);

// A number cell: FormatNum(v * scale, format) without leading blanks, or
// "-----" when v is null.
std::string NumberCell(double v, const char* format, double scale = 1.0);

// One grid row of a load case: the number columns from the first number
// column on, then the check columns, then the judgement.
struct MemberRow {
  std::vector<std::string> numbers;
  std::vector<CheckCell> checks;
  Judgement judgement;
  // The colour of the key's required steel: blue where it stays below the
  // steel in use, red where it does not, black where it has no value.
  CheckColor areaColor = CheckColor::kKeep;
};
// The check cells print each stress and its allowable with the count its
// column of the member's list prints them with (`decimals`, ListDecimals of
// report/members/member_lists.h: the page and the list print them so too).
// Stem: N, S, M, depth (mm); compression, tension, shear.
MemberRow WallRow(const CWallRes& r, const ListDecimals& decimals);
// Toe slab: S, M, depth (mm); compression, tension, shear.
MemberRow FotRow(const CFotRes& r, const ListDecimals& decimals);
// Shear key, with doc's bars in use: S, M, effective depth (mm); concrete,
// steel, shear; then the required steel area (mm2) as the last number (its
// column follows the checks), coloured by its check. A key that takes no
// force (CTokRes::outcome) is not checked: its judgement says why,
// kKeyNoSlidingForceText where no force pushes the wall along its base,
// kKeyShareNotPositiveText where the key's share is not positive. A key
// without bars fails for its steel, its stresses "-----".
inline constexpr const char* kKeyNoSlidingForceText = "ΣH≦0";
inline constexpr const char* kKeyShareNotPositiveText = "HT≦0";
MemberRow TokRow(const CDocument& doc, const CTokRes& r, const ListDecimals& decimals);

// What the notes under a member grid say: each cause (causes, by case
// index; "" for none) once, a line each in the order they first come: the
// cases it holds for, as the case list names them ("1.常時", CaseListItem
// without its leading blank, joined by "、"), "：" and the cause. Empty
// where no case has one.
std::vector<std::string> MemberGridNotes(const CDocument& doc,
                                         const std::vector<std::string>& causes);

}  // namespace norva
