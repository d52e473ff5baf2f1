#pragma once
// Arbitrary loads and load cases of a design document.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "document/coded_fields.h"
#include "document/nulls.h"
#include "document/outline.h"

namespace norva {

class CDocument;
struct CDocumentInputs;
class VbTextReader;
class VbTextWriter;

// One arbitrary (user-defined) point or distributed load.
class CNini {
 public:
  std::string LoadName;
  // 0 vertical point, 1 horizontal point, 2 vertical distributed,
  // 3 horizontal distributed, -1 no kind chosen yet.
  int16_t nType = -1;
  int16_t nTarget = 0;  // bits: 1 stability, 2 wall stem, 4 toe slab
  double X1 = kNullBox;
  double X2 = kNullBox;
  double Y1 = kNullBox;
  double Y2 = kNullBox;
  double P1 = kNullBox;
  double P2 = kNullBox;

  void Copy(const CNini& source);

  // Three lines: the name; nType, nTarget; X1, X2, Y1, Y2, P1, P2.
  // True on success. A null stream gives False without touching anything; on
  // an error the members read (or lines written) so far stay as they are.
  bool DataRead(VbTextReader* in);
  bool DataWrite(VbTextWriter* out);
};

// Height of the lowest point of every wall's base (the bottom of the heel,
// y = 0 of the outline), from which the user's loads are measured.
inline constexpr double kNiniBaseY = 0;

// Height of the base of outline p at x (outline coordinates): on the
// straight base from the toe's bottom to the heel's, which an inclined base
// raises towards the toe; beyond either end the height of that end.
// kNiniBaseY for a base without width; x not finite reads as the toe.
double NiniBaseY(const KutaiOutline& p, double x);

// The part of load L that acts on the wall, where the base lies at baseY
// under it (NiniBaseY at X1): a horizontal distributed load (nType 3) that
// reaches below the base is cut at baseY, its intensity there read off the
// straight line between its ends (P1 stays at Y1's end, P2 at Y2's); every
// other load, and a strip wholly above or wholly below the base, is returned
// as it is.
CNini NiniOnWall(const CNini& L, double baseY);
// True when NiniOnWall(L, baseY) differs from L (the strip was cut).
bool NiniCutAtBase(const CNini& L, double baseY);

// One load case: which loads act, seismic or not, the required factors.
class CKajyuCase {
 public:
  std::string CaseName;
  int16_t nQuake = 0;
  int16_t nWater = 0;
  int16_t nSoilF = 0;
  int16_t nAutoMobil = 0;
  int16_t nGunsyu = 0;
  int16_t nSnow = 0;
  int16_t nTakuchi = 0;
  int16_t nAutoCrash = 0;
  int16_t nStoneCrash = 0;
  int16_t nWind = 0;
  int32_t Doat = 0;  // 0 normal, 1 seismic earth pressure
  // Not the eccentricity: the divisor n of the allowed eccentricity B/n (on a
  // leaning wall under road earthworks the n of L = B/2 - B/n); the result's
  // Ea is B/n itself, in m.
  double Ea = 0;
  double FsTentou = 0;
  double FsKatsudou = 0;
  double QuPremium = 0;  // not kept in the document file
  double QaPremium = 0;
  double AllowPremium = 0;

  // Whether the case takes the water (nWater by name), by the rule of every
  // switch of a case (Acts).
  OnOff Water() const { return Acts(nWater) ? OnOff::kOn : OnOff::kOff; }
  void SetWater(OnOff v) { nWater = Code(v); }

  // One switch per arbitrary load of the document. Growing keeps the switches
  // below the old count and zeroes the new ones; a count below 1 leaves the
  // array as it is but unreachable.
  int16_t nNiniCount() const { return nNiniCount_; }
  void SetnNiniCount(int16_t n);
  // 1 when load i acts in this case. Indexes outside 0..count-1 read 0 and
  // ignore writes.
  int16_t nNini(int i) const;
  void SetnNini(int i, int16_t v);

  // Everything including QuPremium (which the file record leaves out).
  void Copy(const CKajyuCase& source);

  // The case's record in the document file. nMode 0 reads from `in`, any
  // other value writes to `out`; fFileVer is the version of the file being
  // read (files before 2.01 have no Doat line). True on success, false when
  // an error occurred (or the stream the mode needs is null). QuPremium is
  // neither written nor read.
  bool Serialize(VbTextReader* in, VbTextWriter* out, int16_t nMode, float fFileVer);
  bool Serialize(VbTextReader& in, float fFileVer) { return Serialize(&in, nullptr, 0, fFileVer); }
  bool Serialize(VbTextWriter& out) { return Serialize(nullptr, &out, 1, 0.0f); }

 private:
  int16_t nNiniCount_ = 0;
  std::vector<int16_t> nNini_;
};

// Whether load case cs takes the water: the document considers water
// (buoyancy or uplift) and the case's switch is on.
bool CaseTakesWater(const CDocument& doc, const CKajyuCase& cs);

// The earth pressure (Doat) a case's seismic switch gives it where its
// guideline does not let the case choose (CaseChoosesEarthPressure): the
// seismic one (1) exactly when the case is seismic (nQuake 1), else 0.
int32_t DoatBySeismicSwitch(const CKajyuCase& k);

// The earth pressure case k is calculated with: 0 the normal one, 1 the
// seismic one. The one rule of every calculation and report that takes a
// case's state: 0 in a design without earthquakes (bQuake 0); outside the
// residential guideline DoatBySeismicSwitch, whatever Doat holds; under it
// the case's own choice, the seismic one for a Doat not 0 (as the loads
// screen shows it). Case i: 0 where there is no such case.
int16_t CaseEarthPressureState(const CDocument& doc, const CKajyuCase& k);
int16_t CaseEarthPressureState(const CDocument& doc, int32_t i);

// Intensity (kN/m2) of T-load kind 0..3: 10, 10, 7, 5. Kind 4 (free entry)
// and any other value keep `current`.
double StandardVehicleIntensity(int kind, double current);

// The switches of a load case, in the order of the load-case table's rows.
enum class CaseLoad {
  kQuake,
  kWater,
  kFrontSoil,
  kVehicle,
  kCrowd,
  kSnow,
  kResidential,
  kCollision,
  kRockFall,
  kWind
};
inline constexpr CaseLoad kAllCaseLoads[] = {
    CaseLoad::kQuake,    CaseLoad::kWater, CaseLoad::kFrontSoil,   CaseLoad::kVehicle,
    CaseLoad::kCrowd,    CaseLoad::kSnow,  CaseLoad::kResidential, CaseLoad::kCollision,
    CaseLoad::kRockFall, CaseLoad::kWind};

// The case's switch of that load, as stored: the load acts when it is 1
// (Acts), the one rule of every read of a case's switch.
int16_t& CaseSwitchOf(CKajyuCase& k, CaseLoad which);
int16_t CaseSwitchOf(const CKajyuCase& k, CaseLoad which);

// Whether the front soil acts: [0] in the normal state, [1] in the seismic
// state. Only when the front soil has a unit weight (Gamf or Gamfd above 0)
// and a height above 0 in that state; the seismic state also needs bQuake.
std::array<bool, 2> FrontSoilActs(const CDocument& doc);

// Whether a case may switch the load on: the design has seismic cases, water,
// front soil acting in either state; a load the design's own switch does not
// leave out (a switch not chosen yet still offers it). Where it may not, the
// load-case table shows "-" and the case's switch is off (SettleSettings).
bool CaseLoadOffered(const CDocument& doc, CaseLoad which);

// The four surcharges on the back ground by their kind, the code the
// wedges' strip loads and a second slip plane's loads carry (KusabiLoads,
// PlaneLoad).
inline constexpr int16_t kSurchargeVehicle = 0;
inline constexpr int16_t kSurchargeCrowd = 1;
inline constexpr int16_t kSurchargeSnow = 2;
inline constexpr int16_t kSurchargeResidential = 3;
// One surcharge: its kind; its name as the report, the figures and the
// screens print it; the document's switch (a LoadChoice, Considered) and the
// case's (Acts); its position, width and intensity as the loads screen
// enters them (snow has no width: it reaches without end). The table of all
// four, Surcharges() and SurchargeOf(), is document/surcharges.h.
struct Surcharge {
  int16_t kind;
  const char* name;
  int16_t CDocumentInputs::*docSwitch;
  int16_t CKajyuCase::*caseSwitch;
  double CDocumentInputs::*pos;
  double CDocumentInputs::*width;  // null for snow
  double CDocumentInputs::*load;
};

}  // namespace norva
