// Reading a template file into a new document.
#include "document/ref_ini_data.h"

#include "document/document.h"
#include "document/document_file.h"
#include "document/paths.h"
#include "document/section_values.h"
#include "document/setting_rules.h"
#include "document/unoffered_settings.h"

namespace norva {

int16_t RefIniData(CDocument& doc, const RefIniChoice& choice, IniDataFields* fields,
                   const std::function<void(int16_t)>& removeRecent) {
  if (!choice.chosen) return 0;
  const std::string path = TrimNulls(choice.path);
  // Read without taking the template's file names: saving the new design
  // must not overwrite the template.
  if (!DataFileReadFrom(doc, path)) {
    if (choice.recentIndex >= 0 && removeRecent) removeRecent(choice.recentIndex);
    return 0;
  }
  if (fields) {
    fields->Title = doc.Title;
    fields->Sisin = doc.Sisin;
    fields->WallType = doc.WallType();
    fields->Doatsu = doc.Doatsu;
  }
  return choice.recentIndex >= 0 ? static_cast<int16_t>(2 + choice.recentIndex) : int16_t{1};
}

std::vector<std::string> ApplyIniConditions(CDocument& doc, const IniDataFields& fields) {
  doc.Title = fields.Title;
  doc.Sisin = fields.Sisin;
  doc.Doatsu = fields.Doatsu;
  // A key the new wall type cannot have goes by the rule below, which says so.
  doc.SetWallType(fields.WallType);
  doc.ClearMixedToeSlab();
  // The settings, the section and the loads as the reader holds them on the
  // new wall type and guideline, so that a look at a screen changes nothing
  // and the file saved now opens as it is, without a word.
  std::vector<std::string> told = SettleAndTell(doc);
  FillBlankDefaults(doc);
  DeriveSectionValues(doc);
  for (std::string& t : SettleReadLoads(doc)) told.push_back(std::move(t));
  return told;
}

}  // namespace norva
