#pragma once
// A base with a shear key as the sliding resistance takes it. The sliding
// check keeps it in the case's record (CAntRes::KeyedBase) and the key check
// the one its force was made of (CTokRes::slide): the sliding page, the key's
// force and the key's page read it there and work none of it out again.
#include "document/nulls.h"

namespace norva {

// The stretch of the base, measured from the toe, that bears on the ground:
// the whole base under a trapezoid, a triangle's width 3D from the toe or
// 3(B - D) from the heel, and on ground springs the part where the subgrade
// line Kv (dy + x thet) is above zero. to <= from when no part bears.
struct BaseContact {
  double from = 0;
  double to = 0;
};

// One stretch of a keyed base as the sliding resistance takes the ground
// reaction on it: the length of the part of it that bears, and the reaction
// at that part's ends, the toe's side first. A stretch where the base lifts
// carries nothing (length 0).
struct ReactionStretch {
  double length = 0;
  double qFrom = 0, qTo = 0;
};

// The keyed base in the form its guideline takes:
// - road earthworks, whose base bears on its effective width B' = B - 2|e|:
//   B' in three stretches, in front of the key (b1 = min(B', TokX)), under it
//   (b2 = max(0, min(B' - TokX, TokB))) and behind it (b3 = max(0, B' - b1 -
//   b2)), their widths (m), and the loads v_i = b_i ΣV / B' on them (kN/m);
// - the other guidelines: the ground reaction as it lies (kN/m²), at the toe
//   (qToe), at the key's front TokX (qKey) and at the heel (qHeel); the
//   stretch of the base that bears (contact), and on it the stretch in front
//   of the key (from the toe to TokX, front) and the one behind it (back).
// The members of the other form stay 0, and so does all of it for a base
// without a key; where the check is not made or could not form the base,
// every number is kNullBox (NotFormed).
struct KeyedBaseRecord {
  double b1 = 0, b2 = 0, b3 = 0;
  double v1 = 0, v2 = 0, v3 = 0;
  double qToe = 0, qKey = 0, qHeel = 0;
  BaseContact contact;
  ReactionStretch front, back;

  // Whether the whole base of width B bears.
  bool Whole(double B) const { return !(contact.from > 0) && !(contact.to < B); }

  static KeyedBaseRecord NotFormed() {
    constexpr double n = kNullBox;
    return {n, n, n, n, n, n, n, n, n, {n, n}, {n, n, n}, {n, n, n}};
  }
};

}  // namespace norva
