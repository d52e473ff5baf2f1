#pragma once
// Rules of the wall-section screen (screen 1) without a window: the checks
// of a fill and of leaving, the least footing width of block walls, the
// values derived from the dimension boxes, the enabling of the controls and
// the change points of an arbitrary back ground.
//
// Null inputs (the document null and the blank-box null) are negative, so
// every "> 0" or ">= 0" condition below treats a missing value as not given.
// No rule divides by zero: a step whose divisor is 0 is skipped and leaves
// the members as they were.
#include <cstdint>
#include <optional>
#include <string>

#include "document/section_values.h"
#include "screens/rules/section/kutai_fields.h"

namespace norva {

class CDocument;

inline constexpr const char* kBlkH2Message = "前面高より低く入力してください。";
inline constexpr const char* kChangePointMessage =
    "対象外の形状です。\r\nΔX > 0、ΔY > 0でなければなりません。";

// The fill changes nothing of the document: the settings that may stand
// together (SettleSettings: Coulomb's back surface, the block members of a
// guideline, δ1, the leaning wall without Ｈ2) and what the section derives
// (DeriveSectionValues) are held by the reader, the initial conditions and
// every edit.

// ---- Least footing width of block walls ------------------------------------

// The least base width of a block wall on a footing for a base width `B`:
// laid horizontally (nBlkSetup 1) (BlkDeltT2 + BlkT) / cos(atan BlkN) + BlkB1,
// unrounded; laid square to the face cos a (BlkDeltT2 + BlkT) / cos(a - t) +
// BlkB1 rounded up at 3 decimals, a = atan((BlkH1 - BlkH2) / (B - BlkB1)),
// t = atan BlkN. Empty when a divisor is 0 (B = BlkB1, or a - t a right
// angle) or the result is not finite.
std::optional<double> LeastFootingWidth(const CDocument& doc, double B);

// The check of the next button. Only block walls on a footing are checked;
// when BlkB is below the least width, the least width that passes its own
// check (the width grows with B, so the search is repeated up to that fixed
// point), in the least form a file holds that is no narrower
// (VbFileNumberUp), becomes BlkB and WallB, and `message` says it ("底面幅は0.525以上と
// してください。"). passes: the screen may move on.
struct FootingCheck {
  bool passes = true;
  double width = 0;  // the width stored when not passing
  std::string message;
};
FootingCheck CheckFootingWidth(CDocument& doc);

// ---- Values derived from the dimension boxes --------------------------------

// The leaning-wall rules after leaving box `index` of imnMtwSize: the front
// gradient (boxes 0, 4), the front width (box 7), then always
// DeriveLeaningValues (index -1: only these). Says which display boxes show
// a new value.
struct LeaningShown {
  bool n1 = false;  // imnMtwSize(7)
  bool b2 = false;  // imnMtwSize(4)
  bool n2 = false;  // imnMtwSize(8)
};
LeaningShown LeaningRules(CDocument& doc, int index);

// Mixed wall: WallH = max(MxwH1, 0) + max(MxwH2, 0).
void MixedWallHeightRule(CDocument& doc);

// What the section derives once box `f` was left and its value written, by
// the rule the box names (KutaiAfter): the block base width, WallB from the
// footing or the base width, the gravity front slope, the leaning rules of
// the box's Index, the mixed wall's height; other boxes derive nothing. Says
// which display boxes show a new value.
struct KutaiDerived {
  bool grwN = false;  // imnGrwSize(6)
  LeaningShown leaning;
};
KutaiDerived DeriveAfterBox(CDocument& doc, const KutaiField& f);

// The back-ground slope angle in degrees, atan(1 / UraN) with pi taken as
// 4 atan(1); empty for UraN <= 0.
std::optional<double> SlopeAngle(double UraN);

// True when a back footing height v must be refused: v >= 0 and v > BlkH1
// (a missing BlkH1 refuses every v >= 0).
bool BlkH2Refused(double v, double BlkH1);

// ---- Enabling -----------------------------------------------------------------

// Which controls are enabled, in the order the screen applies them.
struct KutaiEnabling {
  int page = 0;                // shape page = WallType
  bool blkDeltT = false;       // ⊿t1, ⊿t2 (not large-block)
  bool blkT2 = false;          // joint thickness (large-block)
  bool blkSetti = false;       // laying of the blocks (not large-block)
  bool kiri = false;           // cut slope d and N (a cut back ground)
  bool kiriDlt = false;        // wall friction on the virtual back (also road earthworks)
  bool keisyaFrames = false;   // inclined-base frames and options
  bool keisyaBoxes = false;    // inclined-base heights
  bool tokkiFrames = false;    // shear-key frames and options
  bool tokkiBoxes = false;     // shear-key sizes
  bool leaningForced = false;  // leaning page: base and key switched off
  bool soilSeismic = false;    // seismic front soil
  bool drawCase = false;       // the drawing-case options
  bool arbitrary = false;      // option "任意" (trial wedge only)
  bool suiiAuto = false;       // automatic water level
  bool waterNormal = false;    // water levels, normal state
  bool waterSeismic = false;   // water levels, seismic state
  bool found = false;          // footing B, B1, H1
  bool foundBack = false;      // footing H2
};

// The enabling of the document's settings. A leaning wall whose toe-slab
// front height MtwH2 is not above 0 (which has a level base and no key, by
// the rule of the settings) keeps its base and key disabled.
KutaiEnabling KutaiFormState(const CDocument& doc);

// ---- Change points of the arbitrary back ground -------------------------------

// Inserts a blank point before point i (0 <= i < nUraNini). False when i is
// outside: nothing changed.
bool InsertChangePoint(CDocument& doc, int i);
// Deletes point i (0 <= i < nUraNini). False when i is outside.
bool DeleteChangePoint(CDocument& doc, int i);

// Enter in the change-point grid at column `col` (1 X, 2 Y) and row `row`
// (point row - 1) with the cell's number `v` (empty: no number). `above` and
// `below` are the numbers in the cells of the same column one row up and
// down (empty when that cell holds none; the first row compares with 0).
enum class PointEntry { kIgnored, kRefused, kStored };
struct ChangePointResult {
  PointEntry entry = PointEntry::kIgnored;
  // Refused: the text the cell shows again (the stored coordinate), empty
  // when the point has none.
  std::optional<double> restore;
};
// Ignored: no number, or outside 0..99.999. Refused: below the cell above,
// or above the cell below, by more than 1e-5; nothing changes (the count is
// not raised). Stored: the count is raised to `row` when lower (new points
// null) and the coordinate stored.
ChangePointResult EnterChangePoint(CDocument& doc, int col, int row, std::optional<double> v,
                                   std::optional<double> above, std::optional<double> below);

// ---- Zoom -----------------------------------------------------------------------

// The zoom one step up (min(zoom + step, 500)) or down (max(zoom - step, 100)).
double ZoomStep(double zoom, bool up, double step);

}  // namespace norva
