#pragma once
// Defaults of a load case that follow its guideline and wall type, which the
// document reader and the initial-conditions dialog set: the divisor n of the
// allowed eccentricity, the overturning and sliding factors and the safety
// factor of the bearing capacity.
#include "document/coded_fields.h"

namespace norva {

class CDocument;
class CKajyuCase;

// A case with an earthquake, a vehicle collision, a rock fall or wind (each
// switch exactly 1) is a special case; all others are normal cases.
bool IsSpecialCase(const CKajyuCase& kase);

// Divisor n of the allowable eccentricity B / n (0: none): a leaning wall
// under road earthworks 0 (normal) or 6 (special); otherwise 6 (normal) and 3
// (special), residential land 2 (special).
double GetDefEa(WallKind wall, Guideline guide, const CKajyuCase& kase);

// The standard safety factors against overturning and sliding: 1.5 in a
// normal case; in a special one 1.0 under residential land, otherwise 1.2.
double GetDefFsTentou(Guideline guide, const CKajyuCase& kase);
double GetDefFsKatsudou(Guideline guide, const CKajyuCase& kase);

// Allowable bearing capacity = ultimate / this factor. 3 for a case without
// seismic, collision, rock-fall or wind load; otherwise by guideline:
// residential land 1.5 (Kibo 0) or 1, canals 1.5 (or 2 when Qa is entered),
// farm roads, road earthworks and large-block masonry 2; any other
// guideline gives 0 (the reader maps the old codes away before it asks).
double GetDefQuPremium(const CDocument& doc, const CKajyuCase& kase);

}  // namespace norva
