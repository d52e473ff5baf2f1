#pragma once
// Rules of the design-conditions windows that read or change the document,
// kept apart from the windows (no Qt here): the initial conditions, the
// defaults, enabling and click rules of the basic-data and stability-
// conditions screens, and the number-box tables of both screens.
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "document/coded_fields.h"
#include "document/ref_ini_data.h"
#include "document/setting_rules.h"
#include "screens/rules/box_field.h"

namespace norva {

class CDocument;

// ---- Initial design conditions ----------------------------------------------

// Number of snow kinds the loads screen lists for the guideline: three for
// road earthworks and canals, five for every other guideline. The last kind
// is always the free entry "任意荷重".
int16_t SnowKindCount(Guideline guide);

// Allowable stresses of road-earthworks concrete for a design strength:
// σca = min(σck/4, 5.5), σta = min(σck/80, 0.3), both unrounded (in the
// form the file holds them, VbFileNumber), and
// τa = σck/100 + 0.15 rounded half up to two decimals.
struct ConcreteAllowables {
  double Sgmca = 0;
  double Sgmta = 0;
  double Taua = 0;
};
ConcreteAllowables RoadAllowables(double sgmck);

// Accepting the initial-conditions dialog. `fields` holds what the dialog was
// opened with and receives the chosen values; `chosen` is what the engineer
// selected. Writes the guideline's defaults into the document: the
// allowables (only on a change of guideline or an unset σck), nTentou (on a
// change of wall type or guideline, or when unset: the line of thrust where
// the stability-conditions screen offers it on the chosen wall and
// guideline, ThrustLineOffered, clearing the search of the water level as
// choosing it there does; else eccentricity), the surcharge switches not
// chosen yet, nTakuchi (by the chosen guideline), under road earthworks on a
// change of wall type or guideline the bearing input the wall takes there,
// the snow kind (a free-entry kind stays the free entry of the new
// guideline's list, any other is clamped to that list), and on a change of
// wall type or guideline what the chosen guideline sets for each load case
// on the chosen wall (SetCaseStandards): its earth pressure where the
// guideline does not let the case choose it, its n of B/n, and on a change
// of guideline its overturning and sliding factors. Returns what gave way of
// what the document held (a setting or an entered value, not a blank or a
// switch not chosen yet), each with the value it had and the value it has,
// one sentence each (a load case's standards one, its earth pressure in the
// reader's words), beginning with why
// (「適用基準を変えたため、」 or 「擁壁の種類を変えたため、」); first, where the
// large-block guideline's lock chose block masonry or the trial wedge in
// place of what the document held, that, with its reason and the backfill
// cohesion the wedge starts to read (WedgeTakenText).
// The four conditions themselves are copied into the document by the caller
// (ApplyIniConditions), which then settles the section and the settings.
std::vector<std::string> ApplyIniData(CDocument& doc, IniDataFields& fields,
                                      const IniDataFields& chosen);

// Under the large-block guideline the wall type is block masonry and the
// formula the trial wedge, and neither can be changed.
struct IniDataLocks {
  bool otherWallTypes = true;  // the wall types other than block masonry selectable
  bool formulas = true;        // both earth-pressure formulas selectable
  bool forceBlockWedge = false;
};
IniDataLocks IniDataLocksFor(Guideline guide);

// ---- Basic-data screen (screen 0) --------------------------------------------

// The defaults of the blanks (FillBlankDefaults) and the embankment under
// Coulomb's formula (SettleSettings) are held by the reader and the initial
// conditions: the screen's fill only shows them.

struct KihonState {
  bool quake = false;       // seismic coefficients and the seismic δ row
  bool wedge = false;       // back-ground options, normal cohesion, check-section rule
  bool wedgeQuake = false;  // seismic cohesion row
  bool cutFace = false;     // cut-wall earth-pressure rule and cut-face constants
  bool footing = false;     // footing-concrete unit weight
};
KihonState KihonFormState(const CDocument& doc);

// ---- Stability-conditions screen (screen 2) ------------------------------------

struct AnteiState {
  bool thrustLineOption = false;  // optTentou(3), the line-of-thrust method
  bool slideOff = false;          // optSlide(0): no sliding check, only with the line of thrust
  bool passiveCheck = false;      // chkPp
  bool passive = false;           // cmdJyudo and the normal passive pressure
  bool passiveQuake = false;      // the seismic passive pressure
  bool qaGroup = false;           // the given bearing capacity
  bool bearingPhiC = false;       // φ and c of the bearing ground
  bool bearingRest = false;       // γ1, Df', Df, γ2
  bool largeBlock = false;        // deformation moduli of the spring ground
  bool qdCaptions = false;        // "qd": the bearing is judged on its ultimate capacity
};
// The document as the settings rule leaves it (setting_rules.h): the
// sliding check's "検討する" is always offered. qaTicked: the state of the
// check box "入力値を用いる".
AnteiState AnteiFormState(const CDocument& doc, bool qaTicked);

// The click rules of the overturning and sliding options, by the rule of the
// settings that may stand together (setting_rules.h).
// Each returns what gave way, for the screen to say.
// Tentou: nTentou := the chosen check (ChooseOverturning); the line of thrust
// also clears Tokki and nWlvlAuto, any other sets ChkSlide to 1.
std::vector<SettledSetting> AnteiTentouClick(CDocument& doc, OverturningCheck check);
// Slide: ChkSlide := index (ChooseSlide); 0 also clears nJyudo (the screen
// then unticks its passive-pressure box).
std::vector<SettledSetting> AnteiSlideClick(CDocument& doc, int index);

// μ = tan φB rounded half away from zero at three decimals, for φB >= 0;
// a negative φB (blank or not entered) gives `myu` back unchanged.
double MyuFromFaib(double faib, double myu);

// ---- Number boxes of the two screens ---------------------------------------------

// One number box bound to a document member.
using NumField = BoxField;

// In the order the screen fills them.
std::span<const NumField> KihonFields();
std::span<const NumField> AnteiFields();

}  // namespace norva
