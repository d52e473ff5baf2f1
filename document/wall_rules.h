#pragma once
// Rules of a design that read its wall type or guideline together with other
// settings, named once. What a wall type or a guideline means on its own is
// in coded_fields.h.
#include "document/document.h"

namespace norva {

// The wall has a shear key to check: a key is chosen and the wall type can
// have one.
bool HasKey(const CDocument& doc);

// Whether the base may be inclined: a block wall with its block foundation,
// any other wall without a shear key.
bool BaseMayIncline(const CDocument& doc);

// Whether the user chose the line of thrust for a wall that takes it when
// chosen (not a wall that always takes it).
bool LineOfThrustChosen(const CDocument& doc);

// Whether the block foundation takes a heel height (BlkH2): a block wall
// on its footing, set on the footing's heel, of blocks other than large ones.
bool TakesFootingHeel(const CDocument& doc);

// Whether an entered allowable bearing takes the case's premium (the
// effective width's guideline).
bool EnteredQaTakesPremium(const CDocument& doc);

// Whether the back ground is cut and the guideline takes the blended
// large-block wedge for it, not the cut-slope wedges.
bool TakesLargeBlockCutWedge(const CDocument& doc);

// Whether the back ground is cut and worked out by the cut-slope wedges,
// which take the cut face's friction δ' and cohesion c'.
bool TakesCutFaceConstants(const CDocument& doc);

// Whether the wall's line of thrust is checked, so a run or a report needs
// the masonry's own outline: always for a wall that checks it always (the
// upper wall of a mixed wall), where the user chose it for overturning for
// a wall that may.
bool ChecksLineOfThrust(const CDocument& doc);

}  // namespace norva
