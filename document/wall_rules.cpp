#include "document/wall_rules.h"

#include <algorithm>

#include "document/numeric.h"
#include "document/outline.h"
#include "document/overturning_check.h"

namespace norva {

bool WallTypeRefused(const CDocument& doc) {
  return IsKnown(doc.Guide()) && IsKnown(doc.Wall()) && !WallAllowedUnder(doc.Wall(), doc.Guide());
}

bool HasKey(const CDocument& doc) { return doc.Tokki != 0 && MayHaveShearKey(doc.Wall()); }

bool BaseMayIncline(const CDocument& doc) {
  return StandsOnBlockFooting(doc.Wall()) ? doc.nBlkFound == 0 : doc.Tokki == 0;
}

bool LineOfThrustChosen(const CDocument& doc) {
  // The part on the ground takes it only where the user chose it.
  return GroundTentouCheck(doc) == TentouCheck::kThrustLine;
}

bool TakesFootingHeel(const CDocument& doc) {
  return StandsOnBlockFooting(doc.Wall()) && doc.nBlkFound == 0 && doc.nBlkSetup == 0 &&
         !LargeBlockMasonry(doc.Guide());
}

bool EnteredQaTakesPremium(const CDocument& doc) {
  return BearsOnEffectiveWidth(doc.Guide()) && doc.Bearing() == BearingInput::kAllowableEntered;
}

bool TakesLargeBlockCutWedge(const CDocument& doc) {
  return doc.Back() == BackGround::kCut && LargeBlockWedge(doc.Guide());
}

bool TakesCutFaceConstants(const CDocument& doc) {
  return doc.Back() == BackGround::kCut && !LargeBlockWedge(doc.Guide());
}

bool ChecksLineOfThrust(const CDocument& doc, int16_t part) {
  if (part < 0 || part >= WallParts(doc.Wall())) return false;
  return TentouCheckOf(doc, part) == TentouCheck::kThrustLine;
}

bool ChecksLineOfThrust(const CDocument& doc) {
  for (int16_t part = 0; part < WallParts(doc.Wall()); ++part)
    if (ChecksLineOfThrust(doc, part)) return true;
  return false;
}

bool TakesLeaningBackFaceReaction(const CDocument& doc) {
  return LeaningUnderRoad(doc.Wall(), doc.Guide()) && doc.Bearing() != BearingInput::kFromGround;
}

std::optional<double> LeaningMostReactingBackWidth(const CDocument& doc) {
  if (!LeaningBackGradient(doc)) return std::nullopt;
  // The rise the gradient is measured over, as LeaningBackGradient takes it.
  return kLeaningMostReactingGradient * (doc.MtwH1 + std::max(doc.MtwH3, 0.0));
}

bool LeaningReactionBeyondFace(const CDocument& doc) {
  if (!TakesLeaningBackFaceReaction(doc)) return false;
  const std::optional<double> most = LeaningMostReactingBackWidth(doc);
  return most && GreaterTol(doc.MtwB4, *most);
}

}  // namespace norva
