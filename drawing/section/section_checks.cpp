/*
 * Presence checks that decide whether a section is drawn. AllPresent rejects a list as soon as one
 * value is null by IsNullValue. BaseInputsPresent adds the base and key inputs shared by the
 * gravity, leaning and mixed walls. Each CheckShape function covers one wall type. CanDrawSection
 * dispatches on the wall kind and then requires the back-ground inputs of the chosen surface. Only
 * nulls are rejected; no value is range-checked.
 */
#include "drawing/section/section_checks.h"

#include <initializer_list>

#include "document/nulls.h"
#include "document/wall_rules.h"

namespace norva {

namespace {

// An empty list counts as present.
bool AllPresent(std::initializer_list<double> values) {
  for (double v : values)
    if (IsNullValue(v)) return false;
  return true;
}

// KeisyaH for an inclined base without a key; the key's sizes with a key.
bool BaseInputsPresent(const CDocument& d) {
  bool ok = true;
  // With a Tokki other than 0 or 1, neither set is read and the result stays true.
  if (d.Tokki == 0 && d.Base() == BaseSlope::kInclined) ok = ok && AllPresent({d.KeisyaH});
  if (d.Tokki == 1) ok = ok && AllPresent({d.TokX, d.TokB, d.TokL});
  return ok;
}

}  // namespace

bool CheckShapeBlk(const CDocument& d) {
  if (!AllPresent({d.WallH, d.BlkN, d.BlkT, d.BlkDeltT1, d.BlkDeltT2})) return false;
  // A flag outside 0 and 1 fails the check even when every size is present.
  if (d.nBlkSetup != 0 && d.nBlkSetup != 1) return false;
  if (d.nBlkFound != 0 && d.nBlkFound != 1) return false;
  // Without a footing (nBlkFound 1), the check returns before any footing size or KeisyaH is read;
  // a block wall never reads TokX, TokB or TokL.
  if (d.nBlkFound != 0) return true;
  if (!AllPresent({d.BlkB1, d.BlkH1, d.BlkB})) return false;
  if (TakesFootingHeel(d) && !AllPresent({d.BlkH2})) return false;
  if (d.Tokki == 0 && d.Base() == BaseSlope::kInclined && !AllPresent({d.KeisyaH})) return false;
  return true;
}

bool CheckShapeGrw(const CDocument& d) {
  return AllPresent({d.WallH, d.GrwB, d.GrwB1, d.GrwB2, d.GrwB4, d.GrwH1}) && BaseInputsPresent(d);
}

bool CheckShapeMtw(const CDocument& d) {
  return AllPresent({d.MtwH1, d.MtwH2, d.MtwH3, d.MtwB1, d.MtwB2, d.MtwB3, d.MtwB4, d.MtwN1}) &&
         BaseInputsPresent(d);
}

bool CheckShapeMxw(const CDocument& d) {
  return AllPresent({d.MxwH1, d.MxwH2, d.MxwH3, d.BlkN, d.BlkT, d.BlkDeltT1, d.BlkDeltT2, d.GrwB,
                     d.GrwB1, d.GrwB2, d.GrwB3}) &&
         BaseInputsPresent(d);
}

bool CanDrawSection(const CDocument& d) {
  // ok starts false, so a wall kind outside the four cases stays false through every && below.
  bool ok = false;
  switch (d.Wall()) {
    case WallKind::kBlockMasonry:
      ok = CheckShapeBlk(d);
      break;
    case WallKind::kGravity:
      ok = CheckShapeGrw(d);
      break;
    case WallKind::kLeaning:
      ok = CheckShapeMtw(d);
      break;
    case WallKind::kMixed:
      ok = CheckShapeMxw(d);
      break;
  }
  // This runs after the shape check; the && keeps a failed shape false whatever the back-ground
  // inputs are.
  ok = ok && !IsNullValue(d.UraHd);
  if (d.Backfill() == BackfillSurface::kSlope) {
    ok = ok && !IsNullValue(d.UraN);
  } else if (d.Backfill() == BackfillSurface::kTrapezoid) {
    ok = ok && AllPresent({d.UraX1, d.UraX2, d.UraH0});
  }
  return ok;
}

}  // namespace norva
