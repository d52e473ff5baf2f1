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

// Whether a load makes a case special where it acts: the earthquake, the
// vehicle collision, the rock fall and the wind. The one definition of a
// special case: CaseKind and IsSpecialCase follow from it.
constexpr bool IsSpecialLoad(CaseLoad load) {
  return load == CaseLoad::kQuake || load == CaseLoad::kCollision || load == CaseLoad::kRockFall ||
         load == CaseLoad::kWind;
}

// A case's kind: the special loads that act in it (each switch exactly 1);
// none in a normal case. Its standards follow from it, so a change of any
// special switch changes them all (the allowable-stress premium of wind
// differs from the others'). NewCase() is the kind of a case just made,
// which has none yet: it equals no kind a case can have.
class CaseKind {
 public:
  constexpr CaseKind() = default;
  static constexpr CaseKind NewCase() { return CaseKind(kNew); }
  // The kind with `load` acting besides; a load that is not special
  // changes nothing.
  constexpr CaseKind With(CaseLoad load) const {
    return IsSpecialLoad(load) ? CaseKind(loads_ | Bit(load)) : *this;
  }
  constexpr bool Has(CaseLoad load) const { return loads_ != kNew && (loads_ & Bit(load)) != 0; }
  constexpr bool Special() const { return loads_ != 0 && loads_ != kNew; }
  friend constexpr bool operator==(CaseKind, CaseKind) = default;

 private:
  static constexpr uint32_t kNew = ~uint32_t{0};
  static constexpr uint32_t Bit(CaseLoad load) { return uint32_t{1} << static_cast<int>(load); }
  constexpr explicit CaseKind(uint32_t loads) : loads_(loads) {}
  uint32_t loads_ = 0;
};

// The kind of a case as its switches stand.
CaseKind CaseKindOf(const CKajyuCase& kase);

// A case whose kind has a special load is a special case; all others are
// normal cases.
bool IsSpecialCase(const CKajyuCase& kase);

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
// Without `guide`, the document's.
double GetDefQuPremium(const CDocument& doc, Guideline guide, const CKajyuCase& kase);
double GetDefQuPremium(const CDocument& doc, const CKajyuCase& kase);

// The one way a case's QuPremium, which the file does not keep, is worked
// out again: GetDefQuPremium under `guide` (SetCaseStandards, and the rule
// on a refused pair of wall type and guideline).
void SetCaseQuPremium(const CDocument& doc, Guideline guide, CKajyuCase& kase);

}  // namespace norva
