#pragma once
// How the stability calculation took a case's base: the form of the ground
// reaction it worked out and the variant of the sliding resistance. The
// calculation records them in the case's result (CAntRes::Base) as it works
// the case, and every display reads them there: none works them out again
// from the stored numbers. A record the run did not reach holds kNotWorked
// and kPlain. Results are never saved, so a document opened has none until
// it is calculated.

namespace norva {

// The form of a case's reaction lines, as the calculation chose it:
//   kNotWorked      no form: the case's sums or its base width did not let
//                   the reaction be worked out
//   kSpring         large-block guideline: the spring model
//   kLifted         ΣV <= 0: the wall its loads lift has no reaction to
//                   judge, whatever the form would be
//   kOutside        the resultant is not inside the base (|e| >= B/2): the
//                   reaction is the 1e10 marker, whatever form it would take
//   kUniform        block masonry under farm roads and canals: ΣV/B
//   kUniformRoad    block masonry under road earthworks: 1.2ΣV/B
//   kEffectiveWidth road earthworks with q_a worked out: ΣV/B'
//   kBackFace       a leaning wall under road earthworks with q_a entered
//                   whose resultant lies behind the middle: the back face
//                   carries part of the load
//   kTrapezoid      |e| < B/6, or e not computed (the lines print "-----")
//   kFourV          residential land with |e| > B/3: 4ΣV/B
//   kToeTriangle    otherwise with e > 0: 2ΣV/3d
//   kHeelTriangle   otherwise (e <= 0): 2ΣV/3(B-d)
enum class JibanForm {
  kNotWorked,
  kUniform,
  kUniformRoad,
  kSpring,
  kLifted,
  kOutside,
  kEffectiveWidth,
  kBackFace,
  kTrapezoid,
  kFourV,
  kToeTriangle,
  kHeelTriangle
};

// The sliding resistance, in the order the calculation tests them: a key
// under road earthworks (the loads v1..v3 on the parts of the effective
// width), a key under another guideline (the reaction intensities q1..q3), an
// inclined base (forces resolved along the base), road earthworks (adhesion
// over B' = B − 2|e|), any other (over B).
enum class SlideVariant { kRoadKey, kKey, kInclined, kRoad, kPlain };

// The case's record of both.
struct BaseForm {
  JibanForm reaction = JibanForm::kNotWorked;
  SlideVariant slide = SlideVariant::kPlain;
  // Under road earthworks without adhesion, a plain base whose resultant
  // leaves it no B' resisted by friction ΣV·μ alone.
  bool frictionAlone = false;
  // The resultant left the base nothing to resist on (no B' for the
  // adhesion or a keyed base's loads, no reaction under a keyed base), with
  // a force pushing the wall along it: the resistance has no value.
  bool slideOffBase = false;
};

}  // namespace norva
