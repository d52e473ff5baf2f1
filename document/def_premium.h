#pragma once
// Defaults of a load case that follow its kind, its guideline and its wall
// type, which the document reader, the initial-conditions dialog and the
// screens set (SetCaseStandards, setting_rules.h): the divisor n of the
// allowed eccentricity, the overturning and sliding factors, the premiums of
// the allowable bearing capacity and of the allowable stresses, and the
// safety factor of the bearing capacity.
#include <cstdint>

#include "document/coded_fields.h"
#include "document/load_case.h"

namespace norva {

class CDocument;
class CKajyuCase;

// A case with an earthquake, a vehicle collision, a rock fall or wind (each
// switch exactly 1) is a special case; all others are normal cases.
bool IsSpecialCase(const CKajyuCase& kase);

// Whether a load makes a case special where it acts: the earthquake, the
// vehicle collision, the rock fall and the wind.
constexpr bool IsSpecialLoad(CaseLoad load) {
  return load == CaseLoad::kQuake || load == CaseLoad::kCollision || load == CaseLoad::kRockFall ||
         load == CaseLoad::kWind;
}

// A case's kind: which special loads act in it (each switch exactly 1), one
// bit each in the order of kAllCaseLoads; 0 for a normal case. Its standards
// follow from it, so a change of any special switch changes them all (the
// allowable-stress premium of wind differs from the others').
int32_t CaseKindOf(const CKajyuCase& kase);

// Divisor n of the allowable eccentricity B / n (0: none): a leaning wall
// under road earthworks 0 (normal) or 6 (special); otherwise 6 (normal) and 3
// (special), residential land 2 (special).
double GetDefEa(WallKind wall, Guideline guide, const CKajyuCase& kase);

// The standard safety factors against overturning and sliding: 1.5 in a
// normal case; in a special one 1.0 under residential land, otherwise 1.2.
double GetDefFsTentou(Guideline guide, const CKajyuCase& kase);
double GetDefFsKatsudou(Guideline guide, const CKajyuCase& kase);

// The premium of the entered allowable bearing capacity: 1.5 in a special
// case, otherwise 1.
double GetDefQaPremium(const CKajyuCase& kase);
// The premium of the allowable stresses: 1.5 with an earthquake, a vehicle
// collision or a rock fall, 1.25 with wind alone, otherwise 1.
double GetDefAllowPremium(const CKajyuCase& kase);

// Allowable bearing capacity = ultimate / this factor. 3 for a case without
// seismic, collision, rock-fall or wind load; otherwise by guideline:
// residential land 1.5 (Kibo 0) or 1, canals 1.5 (or 2 when Qa is entered),
// farm roads, road earthworks and large-block masonry 2; any other
// guideline gives 0 (the reader maps the old codes away before it asks).
double GetDefQuPremium(const CDocument& doc, const CKajyuCase& kase);

}  // namespace norva
