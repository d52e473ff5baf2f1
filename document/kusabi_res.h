#pragma once
// One trial wedge of the trial-wedge earth-pressure search, and the wedge
// trial file: fixed 500-byte records, one trial each, ascending slip angle.
#include <array>
#include <cstdint>
#include <iosfwd>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace norva {

// Where a searched wedge on a cut face has its largest force on the last
// plane whose blocks stand, a plane a hair beyond it (toward a larger force)
// putting a face of a block in tension: that face (kNone: no such edge), its
// force on the governing plane (kN/m, 0 or more) and whether the planes
// beyond are the steeper ones.
struct KusabiStandingEdge {
  enum class Face : int16_t { kNone, kSlipPlane, kCutFace, kBetweenBlocks };
  Face face = Face::kNone;
  double force = 0;
  bool steeper = false;
};

// What a wedge's search found before the user fixed another slip angle on
// the results screen: the slip angle (radians) and its force (kN/m;
// kNullBox where the search formed no wedge).
struct KusabiSearched {
  double omega = 0;
  double pa = 0;
};

class CKusabiRes {
 public:
  // The tests' image of the stored results binds every field, these
  // private ones too (tests/result_image.h).
  friend struct RecordFields;

  static constexpr int kMaxLoads = 10;  // strip loads usable on a wedge
  static constexpr int16_t kRecordLength = 500;
  static constexpr int kPackedBytes = 452;  // bytes of a record any reader uses

  CKusabiRes() = default;
  // Ending a record deletes its trial file (an adopted wedge owns one).
  ~CKusabiRes();
  // A plain C++ copy would silently give a second owner of TempFile; use Copy.
  CKusabiRes(const CKusabiRes&) = delete;
  CKusabiRes& operator=(const CKusabiRes&) = delete;
  // Moving hands the file over: the moved-from record deletes nothing.
  CKusabiRes(CKusabiRes&& other) noexcept;
  CKusabiRes& operator=(CKusabiRes&&) = delete;

  // Every field and TempFile; Nq capped at 10, strip loads below it copied,
  // the ones above keep their old values.
  void Copy(const CKusabiRes& source);

  // Plain fields (radians unless noted).
  // The seismic composite angle θ = atan kh of the case (SeismicAngle,
  // document/back_face.h; 0 in the normal state), not kh itself: the name is
  // the trial file's, which the program keeps; kh is seismicCoefficient.
  double fKh = 0;
  double fWlvl = 0;
  double fAlpha = 0;
  double fFai = 0;
  double fFaid = 0;
  double fDelta = 0;
  double fC = 0;
  double fCd = 0;
  double fOmega = 0;
  double fDist = 0;
  double fTheta = 0;
  // The design horizontal seismic coefficient kh that fKh = atan kh was taken
  // from (0 in the normal state). Held in memory only: no trial file carries
  // it.
  double seismicCoefficient = 0;
  // A search whose force grows without bound as its slip plane nears the back
  // ground's endless last stretch: that stretch's angle (degrees); -1000
  // when the search has a largest force. Held in memory only.
  double endlessRise = -1000;
  // A search none of whose slip planes reached the back ground, as the
  // ground's endless last stretch rises at the flattest plane (φ − θ) or
  // more and more steeply than every plane searched: that stretch's angle
  // (degrees); -1000 otherwise. Held in memory only.
  double unreachedRise = -1000;
  // A search whose admissible slip angles reach a pole of the force polygon,
  // where the thrust has no bound: 1 where the divisor cos(ω − φ − α − δ)
  // vanishes, at the slip angle poleOmega (degrees); 2 where the cut-face
  // part's divisor cos(θc − φ' − δk) is 0 or below for every plane that
  // meets the cut face. 0 when none. Held in memory only.
  int16_t pole = 0;
  double poleOmega = -1000;
  // A search whose largest force lies on the flattest plane it searched, the
  // lower end of its range (fMinOmg: φ − θ where nothing bounds it higher,
  // the horizontal for a wedge on a cut face); no flatter plane was searched. False for a single
  // trial. Held in memory only.
  bool largestAtFlattest = false;
  // A cut face through the heel (fDist 0) taken as the limit of the wedge of
  // two parts as the cut face nears the heel: the slip line from the heel
  // has no length but keeps its angle fOmega, and the soil above the cut
  // face slides on it as the second part. False: a wedge through the heel
  // slides on the cut face itself. Held in memory only.
  bool twoPartsAtHeel = false;
  // The trials of a search that formed a wedge whose blocks cannot stand
  // (a face of a block would need tension), left out of it: how many.
  // Held in memory only.
  int32_t cannotStand = 0;
  // A search whose largest force lies on the last plane whose blocks stand
  // (N1, N2 or E at 0 there). Held in memory only.
  KusabiStandingEdge standingEdge;
  // A wedge whose slip angle the user fixed (bChgOmg): what its search had
  // found, kept through every recalculation at the fixed angle so that the
  // screens can set it beside the fixed angle's results. Empty for a wedge
  // its search placed. Held in memory only.
  std::optional<KusabiSearched> searched;

  // Number of strip loads; a set stores min(value, 10). -1 until set.
  int16_t Nq() const { return nq_; }
  void SetNq(int16_t v);

  // Strip loads: only 0 <= i < Nq is served; others read 0 and ignore writes.
  double fQxs(int i) const;
  void SetfQxs(int i, double v);
  double fQxe(int i) const;
  void SetfQxe(int i, double v);
  double fQload(int i) const;
  void SetfQload(int i, double v);

  double fZc = 0;

  // Indexes outside 0..1 read 0 and ignore writes.
  double fW(int i, int j) const;
  void SetfW(int i, int j, double v);
  double fWQ(int i) const;
  void SetfWQ(int i, double v);
  double fL(int i) const;
  void SetfL(int i, double v);

  double fPa = 0;
  double fCrossX = 0;  // -1000: slip line not computed yet
  double fCrossY = 0;
  int16_t nMix = 0;
  double fAlphaU = 0;
  double fPaU = 0;

  // mode 0 reads record recNo (1-based) of the open binary stream, mode 1
  // writes it; any other mode does nothing. 0 on success (or nothing done),
  // 1 when the file operation failed; errors never leave this call.
  int16_t Serialize(int16_t mode, std::iostream& file, int16_t recNo);

  std::string TempFile;  // full path of the trial file; empty: owns none
  int16_t bChgOmg = 0;   // -1 when the user fixed the slip angle
  double fChgOmg = 0;    // degrees
  double fMinOmg = 0;    // degrees
  double fMaxOmg = 0;    // degrees

  int16_t GetRecordLength() const { return kRecordLength; }

  // The packed little-endian image of the record (bytes 0..451).
  std::array<unsigned char, kPackedBytes> Pack() const;
  void Unpack(const unsigned char* bytes);

 private:
  int16_t nq_ = -1;
  std::array<double, kMaxLoads + 1> qxs_{};
  std::array<double, kMaxLoads + 1> qxe_{};
  std::array<double, kMaxLoads + 1> qload_{};
  double w_[2][2]{};
  std::array<double, 2> wq_{};
  std::array<double, 2> l_{};
};

// A cut face apart from the start of the face the earth pressure acts on,
// nearer to it than where the face through that start meets the ground: the
// thrust P_A0 with the face through that start (the larger of its two
// wedges, the single plane along it and the limit of the wedge of two
// parts: `heel`, with `heelOther` the other, each keeping no trial file)
// carried into the face's distance d down to the thrust of the wedges at d
// (PaWedges, the larger of the two) by the large-block guideline's blend,
// faceTopDistance taken for its d1: Pa = √(1 − ((d − t)/t)²)·(PaWedges −
// PaHeel) + PaHeel, t = faceTopDistance. Kept only where the blend lifts
// the wedges' thrust (PaHeel > PaWedges).
struct HeelCarry {
  double d = 0;
  // How far behind that start (m) the face through it meets the ground, the
  // width of the soil resting on that face there. The carry's lines print
  // it as the blend's d1; the large-block guideline's own d1 (EpRecord::D1)
  // is another distance, the natural ground's from the embankment wedge.
  double faceTopDistance = 0;
  double PaHeel = 0, PaWedges = 0, Pa = 0;
  std::shared_ptr<CKusabiRes> heel, heelOther;
  // The decimals d prints with: the fewest, from 3, with which the blend
  // gives Pa again to the report's 0.01 (the blend is steep near d = 0,
  // where a millimetre moves it by more than its last decimal); 8 where none
  // up to 7 does.
  int dDecimals = 3;
  // Whether that start is the wall's heel (PressureFaceStartsAtHeel), as
  // the lines name it; else the lower end of the pressure face.
  bool startAtHeel = false;
};

// Exchange sort by fOmega ascending over entries 0..count-1, exchanging the
// records' values (the list keeps its objects); equal angles stay in order.
void SortKusabiTrials(std::vector<std::shared_ptr<CKusabiRes>>& trials, int count);

// Writes entries 0..count-1 as records 1..count of a new file at path
// (replacing any old one). No file is made when count < 1. False when the file
// cannot be written.
bool WriteKusabiFile(const std::string& path,
                     const std::vector<std::shared_ptr<CKusabiRes>>& trials, int count);

// Number of records in a trial file: its length / 500 rounded to the nearest
// whole number, so a short last record counts. 0 when the file is missing.
int32_t KusabiRecordCount(const std::string& path);

// All records of a trial file, in file order (empty TempFile each). Empty when
// the file is missing or unreadable.
std::vector<CKusabiRes> ReadKusabiFile(const std::string& path);

}  // namespace norva
