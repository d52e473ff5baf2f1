/*
 * Holds the crowd-load table, the surcharge dialog's enabling and the residential-land default,
 * each working on the loads screen's document.
 */
#include "screens/rules/loads/load_dialog_rules.h"

#include "document/document.h"
#include "document/nulls.h"

namespace norva {

const std::vector<CrowdLoadRow>& CrowdLoadTable() {
  // Built on the first call and returned by reference, so every caller shares one table.
  static const std::vector<CrowdLoadRow> rows = {
      {"1", 5.0, "土地改良事業計画設計基準", "公道の歩道"},
      {"2", 3.0, "土地改良事業計画設計基準", "大型車の入らない道路の歩道"},
      {"3", 3.5, "大型ブロック積み擁壁設計・施工マニュアル", ""}};
  return rows;
}

LoadsState SurchargeFormState(const CDocument& doc) {
  LoadsState s = LoadsFormState(doc);
  // Replaces LoadsFormState's snow intensity flags, which are off when the depth gives the load;
  // here both follow snowOn alone.
  s.snowLoad = s.snowOn;
  s.snowLoadEditable = s.snowOn;
  return s;
}

void ApplyTakuchiDefault(CDocument& doc) {
  // Only a load the engineer cleared: a never-entered one stays unentered.
  if (doc.TakuchiLoad == kNullBox) doc.TakuchiLoad = 9.8;
}

}  // namespace norva
