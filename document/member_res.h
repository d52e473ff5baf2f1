#pragma once
// Results of the member-stress checks: the wall stem at one check section,
// the toe slab and the shear key, each for one load case.
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "document/keyed_base.h"
#include "document/kusabi_res.h"

namespace norva {

class CWeight;  // polygon weight, document/weight.h

// The earth pressure the stem check took above one check section in one
// load case: what the stem chapter sets out, so it prints these numbers and
// reruns nothing.
struct CSecDoatsuRes {
  enum class Method : int16_t {
    kNone,            // the section bears none (or the check never reached it)
    kFailed,          // the check could not form it
    kLowerWedge,      // trial wedge of the lower wall of a mixed wall
    kCoulomb,         // Coulomb over the height above the section
    kBackCalculated,  // the whole wall's coefficient over that height
    kWedge,           // trial wedge above the section
  };
  Method method = Method::kNone;
  // Whether the back ground loads a face above the section (a ground below
  // the base does, and the check refuses it); empty where the check did not
  // get as far as the section's ground.
  std::optional<bool> loaded;
  int16_t state = 0;  // 1 the seismic state
  double Pa = 0;      // the resultant above the section, kN/m
  // The angles of its components (radians): P_V = Pa·sin(alpha + delta).
  double alpha = 0, delta = 0;
  double PV = 0, PH = 0;
  double H = 0;  // the height of soil the pressure was taken over
  // The lower wall of a mixed wall: the height of soil above its top (printed
  // H₁), which with H (its back's, printed H₂) places the thrust.
  double SoilAboveH = 0;
  // Coulomb: the coefficient, the surcharges (kN/m2) and the diagram over H:
  // hw its submerged height, p0 to p2 the pressures at the top, the water
  // surface and the section (kN/m2), P1, P2 the resultants above and below
  // the water surface with their moments M1, M2 about the section, Yp the
  // height of the resultant.
  double Ka = 0, Qd = 0, Qw = 0;
  double hw = 0, p0 = 0, p1 = 0, p2 = 0, P1 = 0, P2 = 0, M1 = 0, M2 = 0, Yp = 0;
  // Back-calculated coefficient: the whole wall's resultant and the height
  // its coefficient Ka was back-calculated over (Ka = 2·PaWhole/(γ·KaH²)).
  double PaWhole = 0, KaH = 0;
  // Trial wedges: the pair the check formed (behind a cut index 0 the wedge
  // reaching the cut face, 1 the one inside the backfill; under the
  // large-block guideline index 0 the embankment wedge, 1 the plane with d = 0),
  // each with its trial file; d1 and dist the large-block blend's distances,
  // blended whether it blended the two (else it took one of them alone).
  std::array<std::shared_ptr<CKusabiRes>, 2> K{};
  double d1 = 0, dist = 0;
  bool blended = false;
  // The wedges a wedge per section formed (the lower wall's too): the
  // embankment's alone, a cut back ground's pair or the large-block blend's
  // pair.
  enum class Wedges : int16_t { kEmbankment, kCut, kLargeBlock };
  Wedges wedges = Wedges::kEmbankment;
  // A cut back ground's pair: whether the backfill's own wedge gave Pa, its
  // force the larger (else the wedge on the cut face); under the
  // large-block guideline, whether its blend without a d1 took the
  // embankment wedge. A cut face through the section's heel: the other of
  // the two wedges on it (EpRecord::heelOther).
  bool backfillGoverns = false;
  std::shared_ptr<CKusabiRes> heelOther;
  // A cut face apart from the section's heel nearer than d1 (EpRecord::carry).
  std::optional<HeelCarry> carry;
};

class CWallRes {
 public:
  // The tests' image of the stored results binds every field, these
  // private ones too (tests/result_image.h).
  friend struct RecordFields;

  static constexpr int kAForceItems = 21;  // section-force table rows 0..20

  // Item labels of the section-force table; all else 0 or empty.
  CWallRes();

  double NiniSgmV = 0;
  double NiniSgmH = 0;
  double NiniSgmVX = 0;
  double NiniSgmHY = 0;

  // Resizes the six load arrays keeping surviving entries; new entries get an
  // empty name, type -1, zero values; below 1 empties them.
  int16_t NiniCnt() const { return niniCnt_; }
  void SetNiniCnt(int16_t n);
  // 0..NiniCnt-1; throw std::out_of_range otherwise.
  std::string NiniNam(int i) const;
  void SetNiniNam(int i, const std::string& v);
  int16_t NiniType(int i) const;
  void SetNiniType(int i, int16_t v);
  double NiniV(int i) const;
  void SetNiniV(int i, double v);
  double NiniH(int i) const;
  void SetNiniH(int i, double v);
  double NiniX(int i) const;
  void SetNiniX(int i, double v);
  double NiniY(int i) const;
  void SetNiniY(int i, double v);

  // 0..20; throw std::out_of_range otherwise.
  double AForceN(int i) const;
  void SetAForceN(int i, double v);
  double AForceS(int i) const;
  void SetAForceS(int i, double v);
  // The record keeps a moment per item beside the others, but nothing sets
  // it: the section-force summary works each moment out as S·Y − N·X where
  // it prints it.
  double AForceM(int i) const;
  void SetAForceM(int i, double v);
  double AForceX(int i) const;
  void SetAForceX(int i, double v);
  double AForceY(int i) const;
  void SetAForceY(int i, double v);
  int16_t nAForce(int i) const;
  void SetnAForce(int i, int16_t v);
  std::string sAForce(int i) const;  // get only

  // The crest's height above the section: the depth its collision and
  // rock-fall loads spread down over (CrashSpreadWidth, StoneSpreadWidth).
  double CrestDepth = 0;
  double lz = 0;
  double Qtz = 0;
  double Alpz = 0;
  double ForceN = 0;
  double ForceS = 0;
  double ForceM = 0;

  // i 0 or 1 only: any other index reads 0 and writes nothing.
  double Height(int i) const;
  void SetHeight(int i, double v);
  double Sgmc(int i) const;
  void SetSgmc(int i, double v);

  double Sgmca = 0;
  double Sgmta = 0;
  double Tauc = 0;
  double Taua = 0;

  // The earth pressure of the section's earth-pressure row.
  CSecDoatsuRes Doatsu;

 private:
  int16_t niniCnt_ = 0;
  std::vector<std::string> niniNam_;
  std::vector<int16_t> niniType_;
  std::vector<double> niniV_, niniH_, niniX_, niniY_;
  std::array<double, kAForceItems> afN_{}, afS_{}, afM_{}, afX_{}, afY_{};
  std::array<int16_t, kAForceItems> nAforce_{};
  std::array<std::string, kAForceItems> sAforce_;
  std::array<double, 2> height_{};
  std::array<double, 2> sgmc_{};
};

class CFotRes {
 public:
  // The tests' image of the stored results binds every field, these
  // private ones too (tests/result_image.h).
  friend struct RecordFields;

  double SecX = 0;
  std::shared_ptr<CWeight> FotW;  // set by reference
  double FotwX = 0;
  std::shared_ptr<CWeight> Furyoku;
  double FuryokuX = 0;

  // i 0 or 1 only: any other index reads an empty reference and writes nothing.
  std::shared_ptr<CWeight> SoilW(int i) const;
  void SetSoilW(int i, std::shared_ptr<CWeight> v);
  // 0..1; throws std::out_of_range otherwise.
  double SoilwX(int i) const;
  void SetSoilwX(int i, double v);

  double Youatsu1 = 0;
  double Youatsu2 = 0;
  double Youatsu = 0;
  double YouatsuX = 0;
  double FotQ1 = 0;
  double FotQ2 = 0;
  double FotQ = 0;
  double FotQX = 0;

  // n > 0 resizes the three load arrays keeping their values (new entries 0);
  // n <= 0 empties them.
  int16_t nNini() const { return nNini_; }
  void SetnNini(int16_t n);
  // 0..nNini-1 only: other indexes read 0 and write nothing.
  int16_t NiniNo(int i) const;
  void SetNiniNo(int i, int16_t v);
  double NiniLoad(int i) const;
  void SetNiniLoad(int i, double v);
  double NiniX(int i) const;
  void SetNiniX(int i, double v);

  double Height = 0;
  // i 0 or 1 only: any other index reads 0 and writes nothing.
  double Sgmc(int i) const;
  void SetSgmc(int i, double v);
  double Sgmca = 0;
  double Sgmta = 0;
  double Tauc = 0;
  double Taua = 0;
  double ForceS = 0;
  double ForceM = 0;

 private:
  std::array<std::shared_ptr<CWeight>, 2> soilW_;
  std::array<double, 2> soilwX_{};
  int16_t nNini_ = 0;
  std::vector<int16_t> niniNo_;
  std::vector<double> niniLoad_;
  std::vector<double> niniX_;
  std::array<double, 2> sgmc_{};
};

// The sliding values the key's force is made of: the sliding resistance Hu
// (with half the passive pressure where nJyudo is 1) and the keyed base.
struct KeySlideValues {
  double Hu = 0;
  KeyedBaseRecord base;
};

// What the key's check made of the key's force, as the run decided it: the
// key takes its share Ht and its section is checked (kTaken), or why not.
enum class KeyForceOutcome {
  kTaken,
  // No force pushes the wall along its base (ΣH <= 0): nothing to share.
  kNoSlidingForce,
  // The share Ht is not positive: the base resists without the key.
  kShareNotPositive,
  // The case's force sums were not formed (the case's own reason says why).
  kNoSums,
  // ΣV <= 0: nothing presses the base onto the ground.
  kLifted,
  // The resultant lies outside the base.
  kOutsideBase,
  // The base has no resistance (Hk or Hu 0) to share the force by.
  kNoResistance,
  // The share could not be formed otherwise.
  kNotFormed,
};

class CTokRes {
 public:
  double Ht = 0;
  double ForceS = 0;
  double ForceM = 0;
  double D = 0;
  double fAsX = 0;
  double fAs = 0;
  double fX = 0;
  double Sgmc = 0;  // kNullBox when no steel is in use
  double Sgms = 0;
  double Tauc = 0;
  double Sgmca = 0;
  double Sgmsa = 0;
  double Taua = 0;
  // Where the key takes no force, ForceS and ForceM are 0 and its section is
  // not checked (kNullBox): Ht is 0 where no force pushes the wall, the share
  // itself where it is not positive. Where the force was not formed, Ht and
  // everything after it are kNullBox.
  KeyForceOutcome outcome = KeyForceOutcome::kTaken;
  // The sliding values the key's force Ht was made of: the sliding check's
  // where it is made, else worked out the same way; as new where Ht was not
  // formed.
  KeySlideValues slide;
};

}  // namespace norva
