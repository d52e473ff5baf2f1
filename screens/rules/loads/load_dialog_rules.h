#pragma once
// The loads screen's dialogs without a window: the crowd-load table and the
// enabling of the surcharge dialog.
#include <vector>

#include "screens/rules/loads/loads_rules.h"

namespace norva {

class CDocument;

// ---- Crowd load --------------------------------------------------------------

struct CrowdLoadRow {
  const char* no;
  double intensity;  // kN/m2
  const char* source;
  const char* remark;
};
// The three standard crowd-load intensities with their sources.
const std::vector<CrowdLoadRow>& CrowdLoadTable();

// ---- Surcharge dialog ----------------------------------------------------------

// Enabling of the surcharge dialog's four groups. As on the loads screen,
// except for the snow intensity: in the dialog it is enabled and editable
// whenever the snow load is considered (the depth box as on the screen).
LoadsState SurchargeFormState(const CDocument& doc);

// When the dialog opens: a residential-land load left blank (the blank-box
// null) becomes 9.8 kN/m2; one never entered (the document null) stays so.
void ApplyTakuchiDefault(CDocument& doc);

}  // namespace norva
