/*
 * Turns the document's load switches, guideline and earth-pressure method into list items and the
 * enabling of the loads screen, and writes chosen kinds back. Each change of snow kind or depth
 * derives SnowLoad again through the document, so the intensity box must be refreshed afterwards.
 */
#include "screens/rules/loads/loads_rules.h"

#include "document/document.h"
#include "document/load_case.h"
#include "document/names.h"

namespace norva {

FrontSoil FrontSoilFlags(const CDocument& doc) { return FrontSoilActs(doc); }

// The last item, index 4, is the free entry; LoadsFormState makes the vehicle intensity editable
// only for that code.
std::vector<std::string> TloadKindList() { return {"T-25", "T-20", "T-14", "T-10", "任意"}; }

std::vector<std::string> SnowKindList(Guideline guide) { return SnowKindNames(guide); }

std::vector<std::string> FenceKindList(Guideline guide) {
  switch (guide) {
    case Guideline::kRoadEarthworks:
      return {"たわみ性防護柵", "剛性防護柵"};
    case Guideline::kFarmRoads:
    case Guideline::kLargeBlock:
    case Guideline::kResidentialLand:
    case Guideline::kCanals:
      break;
  }
  return {"支柱式防護柵", "剛性防護柵"};
}

void ApplyTloadKind(CDocument& doc, int kind) {
  // An out-of-range kind returns before any write, so nAutoTload and AutoLoad both stay as they
  // were.
  if (kind < 0 || kind > 4) return;
  doc.nAutoTload = static_cast<int16_t>(kind);
  doc.AutoLoad = StandardVehicleIntensity(kind, doc.AutoLoad);
}

bool ApplySnowKind(CDocument& doc, int kind) {
  // Choosing the stored kind again returns false without deriving, so the current SnowLoad is not
  // overwritten.
  if (kind == doc.nSnowType) return false;
  doc.nSnowType = static_cast<int16_t>(kind);
  doc.SetSnowLoad();
  return true;
}

bool ApplySnowDepth(CDocument& doc, double depth) {
  // Exact comparison: only a depth that differs in value triggers the derivation.
  if (depth == doc.SnowDepth) return false;
  doc.SnowDepth = depth;
  doc.SetSnowLoad();
  return true;
}

bool StoreSnowBox(CDocument& doc, int index, double v) {
  if (index == 1) return ApplySnowDepth(doc, v);
  (index == 0 ? doc.SnowPos : doc.SnowLoad) = v;
  return false;
}

LoadsState LoadsFormState(const CDocument& doc) {
  const bool wedge = doc.EpMethod() == EarthPressureMethod::kTrialWedge;
  LoadsState s;
  s.autoOn = Considered(doc.nAutoMobile);
  s.autoWidth = s.autoOn && wedge;
  s.autoLoadEditable = s.autoOn && doc.nAutoTload == 4;
  s.gunsyuOn = Considered(doc.nGunsyu);
  s.gunsyuWidth = s.gunsyuOn && wedge;
  s.snowOn = Considered(doc.nSnow);
  // The depth gives the load only under a guideline where SnowByDepth holds and with kind 0; then
  // the depth box is enabled instead of the intensity box.
  const bool byDepth = SnowByDepth(doc.Guide()) && doc.nSnowType == 0;
  s.snowDepth = s.snowOn && byDepth;
  s.snowLoad = s.snowOn && !byDepth;
  // The free entry is the last item of the guideline's list, so its code depends on the guideline;
  // a three-item list makes only kind 2 editable.
  const int freeEntry = static_cast<int>(SnowKindList(doc.Guide()).size()) - 1;
  s.snowLoadEditable = s.snowLoad && doc.nSnowType == freeEntry;
  s.takuchiOn = Considered(doc.nTakuchi);
  s.takuchiWidth = s.takuchiOn && wedge;
  s.crashOn = Considered(doc.nAutoCrash(0)) || Considered(doc.nAutoCrash(1));
  s.stoneOn = Considered(doc.nStone);
  s.windOn = Considered(doc.nWind);
  return s;
}

}  // namespace norva
