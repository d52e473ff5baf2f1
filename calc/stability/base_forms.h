#pragma once
// The forms a case's ground reaction and sliding resistance take on its
// base, by the same tests the stability calculation made (no tolerance):
// the reaction's lines, the leaning wall's regime under road earthworks and
// the sliding variant.
#include "document/coded_fields.h"

namespace norva {

class CAntRes;
class CDocument;

// Whether the run left the ground reaction without a value because the
// resultant is not inside the base (its marker kReactionOutside in Qmax).
bool ReactionOutsideBase(const CAntRes& r);

// The form of a case's reaction lines, the first that holds:
//   kSpring         large-block guideline: the spring model
//   kLifted         ΣV <= 0 (WallLifted): the wall its loads lift has no
//                   reaction to judge; the check prints PrnLiftedCheck
//   kOutside        the stored Qmax is the 1e10 marker: the resultant is not
//                   inside the base (|e| >= B/2), nothing can be computed,
//                   whatever form the reaction would take
//   kUniform        block masonry under farm roads and canals: ΣV/B
//   kUniformRoad    block masonry under road earthworks: 1.2ΣV/B
//   kTrapezoid      |e| < B/6, or e not computed (the lines print "-----")
//   kFourV          residential land with |e| > B/3: 4ΣV/B
//   kToeTriangle    otherwise with e > 0: 2ΣV/3d
//   kHeelTriangle   otherwise (e <= 0): 2ΣV/3(B-d)
enum class JibanForm {
  kUniform,
  kUniformRoad,
  kSpring,
  kLifted,
  kOutside,
  kTrapezoid,
  kFourV,
  kToeTriangle,
  kHeelTriangle
};
JibanForm JibanFormOf(const CDocument& doc, const CAntRes& r);

// The regime of a leaning wall under road earthworks with an entered
// allowable bearing capacity, by the tests the calculation made on the
// stored eccentricity e = B/2 − d: kBackFace (the spring model with the
// reaction on the back face) when e < 0, i.e. d > B/2; kTrapezoid when
// 0 <= e < B/6, i.e. B/3 < d <= B/2; kTriangle otherwise (d <= B/3).
// kOutside when the stored Qmax is the 1e10 marker of a resultant not inside
// the base; kLifted, before all others, for a wall its loads lift (ΣV <= 0,
// WallLifted).
enum class MotareRegime { kTriangle, kTrapezoid, kBackFace, kOutside, kLifted };
MotareRegime MotareRegimeOf(const CAntRes& r);

// In the order they are tested: a key under road earthworks (the loads v1..v3
// on the parts of the effective width), a key under another guideline (the
// reaction intensities q1..q3), an inclined base (forces resolved along the
// base), road earthworks (adhesion over B' = B − 2|e|), any other (over B).
enum class SlideVariant { kRoadKey, kKey, kInclined, kRoad, kPlain };
SlideVariant SlideVariantOf(const CDocument& doc);

// Under road earthworks the base slides on B' = B - 2|e| (eccentricity e from
// the middle of breadth): whether the resultant leaves it none.
bool RoadResultantOutsideBase(SlideVariant v, double breadth, double e);

// Under road earthworks, without adhesion, a plain base whose resultant
// leaves it resists by friction ΣV·μ alone, which needs no B': the
// calculation gives a factor there too. A key, or adhesion over B', leaves
// none.
bool RoadFrictionAlone(SlideVariant v, const CDocument& doc, double breadth, double e);

}  // namespace norva
