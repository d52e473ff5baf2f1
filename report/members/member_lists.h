#pragma once
// The stress summary tables that close the member-stress chapters (stem,
// toe slab, shear key) and the numeral that names a stem check section.
//
// Each table lists every load case of the document, ticked for its chapter
// or not, in three rows: the stress, the sign and allowable value, the
// verdict as decided (calc/member/member_verdict.h). A column without a check
// (no compression, no tension, a key that takes no force) shows "－"; a
// case without results, or a stress not computed, shows "-----". A "-----",
// a key's dash and a failure whose numbers do not show are marked with why,
// the causes under the table.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "document/report_format.h"

namespace norva {

class CDocument;
class CFotRes;
class CWallRes;
class PrnFile;

// Name of check section k (0-based): "Ⅰ" … "Ⅹ" for the first ten, then the
// section number in half-width digits ("11", "12", …).
std::string WallSectionNumeral(int k);

// The decimals each column of a member's table (σc; σt, or the key's σs; τ)
// prints its stresses and their allowables with: one count a column, the
// most any case's row needs to show its relation from the column's mask on
// (stem "###.##", toe slab "##.###", key "##.###", "###.##", "##.###"), taken
// again at that count until every row shows its own with it, and the mask's
// own where no case checks the column. The chapters' pages and the
// member-stress screen print a case's stresses with them too, so a stress
// reads one way on the page, in the list and on the screen.
using ListDecimals = std::array<int, 3>;
ListDecimals WallListDecimals(const CDocument& doc, int16_t part, int section);
ListDecimals FotListDecimals(const CDocument& doc);
ListDecimals TokListDecimals(const CDocument& doc);

// Where the decision fails a stem or toe-slab section's checks for want of
// thickness (MemberReason::kNoThickness): the line that says so, the
// thickness the stresses of `group` divide by as printed (a large block's
// "t-Δt" of its normal stresses or "t-2Δt" of its shear from the block's t
// and Δt, another section's width "h"), "≦ 0 のため、断面に厚さがなく、" and
// the stresses it leaves without a value: "垂直応力度" or "せん断応力度"
// "は求まらない。"; for the row (kRow) the normal stresses' thickness and
// "応力度は求まらない。" where it lacks (the shear's is no larger), else the
// shear's line. None where the group's section has its thickness.
enum class StressGroup { kNormal, kShear, kRow };
struct NoThicknessLine {
  std::string templ;
  std::vector<ReportValue> values;
};
std::optional<NoThicknessLine> StemNoThickness(const CDocument& doc, const CWallRes& w,
                                               StressGroup group);
std::optional<NoThicknessLine> ToeSlabNoThickness(const CFotRes& r, StressGroup group);

// "<RP>", then one table per check section of wall part `part`, each in its
// own keep-together block, the first with the title "たて壁の応力度一覧". A part
// without check sections writes the page break alone.
void PrnWallList(PrnFile& f, const CDocument& doc, int16_t part);

// The toe-slab table: "<RP>" and the title "つま先版の応力度一覧".
void PrnFotList(PrnFile& f, const CDocument& doc);

// The shear-key table: "<RP>" and the title "突起の応力度一覧"; σc, σs and τ
// each against its allowable, the σs column failing too where the steel in
// use falls short of the required (a key without bars).
void PrnTokList(PrnFile& f, const CDocument& doc);

// Why the cells of a case's row that read "-----" have no value, in the
// words the member chapters print in place of the case's stresses: the stem
// at check section `section` of wall part `part` (WallSectionNotCalculated),
// the toe slab (FotSlabNotCalculated), each with "、応力度は計算していない。";
// a section without thickness as its stress item says it (StemNoThickness,
// ToeSlabNoThickness);
// the key as its stress item stops (KeyStressStopOf), in the report's markup
// ("H<sub>T</sub>=-1.23 (kN/m)≦0なので、突起に水平力は作用せず、応力度の照査
// を省略する。"), where no bars are entered after the required steel against
// the 0 in use (KeySteelShortText). Empty where the row has all its values,
// and for a case without a record.
std::string WallRowCause(const CDocument& doc, int16_t part, int section, int32_t i);
std::string FotRowCause(const CDocument& doc, int32_t i);
std::string KeyRowCause(const CDocument& doc, int32_t i);

}  // namespace norva
