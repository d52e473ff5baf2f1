#pragma once
// The forms a case's ground reaction and sliding resistance take on its
// base. The calculation chooses them and records them in the case's result
// (CAntRes::Base, document/base_form.h); these read the record, or give the
// rule the settings set before any case is worked.
#include "document/base_form.h"
#include "document/coded_fields.h"

namespace norva {

class CAntRes;
class CDocument;

// Whether the run left the ground reaction without a value because the
// resultant is not inside the base (its marker kReactionOutside in Qmax).
bool ReactionOutsideBase(const CAntRes& r);

// The regime of a leaning wall under road earthworks with an entered
// allowable bearing capacity, read from the form the calculation recorded:
// kBackFace (the spring model with the reaction on the back face, the
// resultant on the base behind its middle), kTrapezoid (0 <= e < B/6),
// kOutside (the resultant not inside the base), kLifted (ΣV <= 0), and
// kTriangle otherwise (a triangle, or no form worked out, whose lines print
// "-----").
enum class MotareRegime { kTriangle, kTrapezoid, kBackFace, kOutside, kLifted };
MotareRegime MotareRegimeOf(const CAntRes& r);

// The variant the settings give every case of the design (the calculation
// records it in each case's result, which a case's page reads): a key, an
// inclined base, the guideline's effective width.
SlideVariant SlideVariantOf(const CDocument& doc);

}  // namespace norva
