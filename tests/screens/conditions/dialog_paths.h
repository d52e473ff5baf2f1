#pragma once
// The initial-conditions dialog's paths between guidelines and wall types,
// and its OK as the shell applies it (ApplyIniData, then
// ApplyIniConditions), for the sweeps that take designs along them.
#include <string>
#include <vector>

#include "document/coded_fields.h"
#include "document/document.h"
#include "document/ref_ini_data.h"
#include "screens/rules/conditions/conditions_rules.h"

namespace norva::test {

struct DialogChoice {
  Guideline guide;
  WallKind wall;
  EarthPressureMethod formula = EarthPressureMethod::kTrialWedge;
};

// Every guideline and wall type the dialog lets stand together, in its
// order, with the trial wedge, and with Coulomb's formula too where
// `bothFormulas` and the guideline leaves the formula open.
inline std::vector<DialogChoice> DialogChoices(bool bothFormulas) {
  std::vector<DialogChoice> out;
  for (Guideline g : {Guideline::kFarmRoads, Guideline::kCanals, Guideline::kRoadEarthworks,
                      Guideline::kLargeBlock, Guideline::kResidentialLand})
    for (WallKind w : kAllWallKinds) {
      if (!WallAllowedUnder(w, g)) continue;
      out.push_back({g, w, EarthPressureMethod::kTrialWedge});
      if (bothFormulas && !IniDataLocksFor(g).forceBlockWedge)
        out.push_back({g, w, EarthPressureMethod::kCoulomb});
    }
  return out;
}

// The dialog's OK on d with c chosen, then what the shell applies; the words
// said, in order.
inline std::vector<std::string> AcceptIniData(CDocument& d, const DialogChoice& c) {
  IniDataFields fields{d.Title, d.Sisin, d.WallType(), d.Doatsu};
  std::vector<std::string> told =
      ApplyIniData(d, fields, {d.Title, Code(c.guide), Code(c.wall), Code(c.formula)});
  for (std::string& t : ApplyIniConditions(d, fields)) told.push_back(std::move(t));
  return told;
}

}  // namespace norva::test
