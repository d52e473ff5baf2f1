/*
 * Answers questions about a design that read its wall type or guideline together with other
 * settings, each as a small predicate over the document's accessors. Several are built on others
 * so that they cannot disagree. The bearing factor and its caption both go through
 * EnteredQaTakesPremium. The whole-wall line-of-thrust check loops over the per-part one.
 * LeaningReactionBeyondFace needs both the reaction test and the widest reacting back.
 */
#include "document/wall_rules.h"

#include <algorithm>

#include "document/def_premium.h"
#include "document/load_case.h"
#include "document/numeric.h"
#include "document/outline.h"
#include "document/overturning_check.h"
#include "document/setting_rules.h"

namespace norva {

bool WallTypeRefused(const CDocument& doc) {
  // An unknown wall type or guideline is never refused here, so nothing is refused until both are
  // set.
  return IsKnown(doc.Guide()) && IsKnown(doc.Wall()) && !WallAllowedUnder(doc.Wall(), doc.Guide());
}

bool HasKey(const CDocument& doc) { return doc.Tokki != 0 && MayHaveShearKey(doc.Wall()); }

bool BaseMayIncline(const CDocument& doc) {
  // A block-footing wall inclines only without its block foundation; any other wall reads Tokki
  // alone, not whether its type may have a key.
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

bool EnteredQaTakesPremium(Guideline guide, BearingInput bearing) {
  return BearsOnEffectiveWidth(guide) && bearing == BearingInput::kAllowableEntered;
}

bool EnteredQaTakesPremium(const CDocument& doc) {
  return EnteredQaTakesPremium(doc.Guide(), doc.Bearing());
}

double AppliedBearingFactor(const CDocument& doc, const CKajyuCase& kase) {
  // The run sets the case's QuPremium so before its checks; a case shown
  // before the next run may hold one the bearing settings have since moved.
  return EnteredQaTakesPremium(doc) ? kase.QaPremium : GetDefQuPremium(doc, kase);
}

const char* AppliedBearingFactorCaption(const CDocument& doc) {
  return EnteredQaTakesPremium(doc) ? kQaPremiumCaption : kQuPremiumCaption;
}

bool TakesLargeBlockCutWedge(const CDocument& doc) {
  return doc.Back() == BackGround::kCut && LargeBlockWedge(doc.Guide());
}

bool TakesCutFaceConstants(const CDocument& doc) {
  return doc.Back() == BackGround::kCut && !LargeBlockWedge(doc.Guide());
}

bool ChecksLineOfThrust(const CDocument& doc, int16_t part) {
  // A part index outside 0..WallParts-1 is answered false before TentouCheckOf ever reads it.
  if (part < 0 || part >= WallParts(doc.Wall())) return false;
  return TentouCheckOf(doc, part) == TentouCheck::kThrustLine;
}

bool ChecksLineOfThrust(const CDocument& doc) {
  // Stops at the first part that checks it; a wall with no parts gives false.
  for (int16_t part = 0; part < WallParts(doc.Wall()); ++part)
    if (ChecksLineOfThrust(doc, part)) return true;
  return false;
}

bool TakesLeaningBackFaceReaction(const CDocument& doc) {
  // Excludes only the kFromGround bearing input; the leaning-wall and guideline test is
  // LeaningUnderRoad's.
  return LeaningUnderRoad(doc.Wall(), doc.Guide()) && doc.Bearing() != BearingInput::kFromGround;
}

std::optional<double> LeaningMostReactingBackWidth(const CDocument& doc) {
  // No gradient means no width. Otherwise a negative H3 counts as 0: H1 3 and H3 -0.5 give 0.8 × 3
  // = 2.4 m, and H3 0.5 gives 0.8 × 3.5 = 2.8 m.
  if (!LeaningBackGradient(doc)) return std::nullopt;
  // The rise the gradient is measured over, as LeaningBackGradient takes it.
  return kLeaningMostReactingGradient * (doc.MtwH1 + std::max(doc.MtwH3, 0.0));
}

bool LeaningReactionBeyondFace(const CDocument& doc) {
  if (!TakesLeaningBackFaceReaction(doc)) return false;
  const std::optional<double> most = LeaningMostReactingBackWidth(doc);
  // An empty width answers false, so a back without a gradient is never too wide.
  return most && GreaterTol(doc.MtwB4, *most);
}

}  // namespace norva
