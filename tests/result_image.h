#pragma once
// Every value a calculation stores in a document, one line each ("name=value",
// numbers with all 17 digits): each case's stability records of both wall
// parts with their wedges (and what each wedge's trial file holds), the
// stem's records at every check section of both parts, the toe slab's and
// the key's, the water-level search's records and levels, and the key's
// steel area, and the weight polygons the line of thrust keeps for the
// report. Not the other weight polygons: each run builds them afresh from the
// inputs, and every force a case takes of them is among its values. Two documents whose images are
// equal hold the same results, so a comparison of images names the first value that differs.
//
// A record's lines are derived from its fields: RecordFields binds every
// field of each record, so that a field added to a record stops this
// compiling until it is named there, and from then on it is in the image.
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "document/ant_res.h"
#include "document/document.h"
#include "document/geometry.h"
#include "document/keyed_base.h"
#include "document/kusabi_res.h"
#include "document/member_res.h"
#include "document/weight.h"
#include "text/vb_text_io.h"

namespace norva {

// The fields of every record a calculation stores, each record's in the
// order it declares them, bound as one structured binding (the records with
// private fields name this their friend): a binding names every field or
// does not compile. Tie gives them, Names their names.
struct RecordFields {
#define NORVA_RECORD_FIELDS(Record, ...) \
  static auto Tie(const Record& r) {     \
    const auto& [__VA_ARGS__] = r;       \
    return std::tie(__VA_ARGS__);        \
  }                                      \
  static constexpr std::string_view Names(const Record*) { return #__VA_ARGS__; }

  NORVA_RECORD_FIELDS(DPoint, X, Y)
  NORVA_RECORD_FIELDS(EpThrust, Pa, Pah, Pav, Pax, Pay)
  NORVA_RECORD_FIELDS(EpChoice, mechanism, horizontal)
  NORVA_RECORD_FIELDS(SteepEmbankment, slopeDeg, boundDeg, wedgePa, wedgeOmegaDeg)
  NORVA_RECORD_FIELDS(ForceItem, V, x, H, y)
  NORVA_RECORD_FIELDS(PlaneLoad, kind, q, xs, xe)
  NORVA_RECORD_FIELDS(BaseForm, reaction, slide, frictionAlone, slideOffBase)
  NORVA_RECORD_FIELDS(PlaneSliding, summed, formed, SgmV, SgmH, Hu, D, Breadth, why, base)
  NORVA_RECORD_FIELDS(ThrustLineLevel, X, y, V, Mr, Mo)
  NORVA_RECORD_FIELDS(ThrustLineRecord, stored, H, b, theta0Rad, V, Hsum, Mr, Mo, d, levels,
                      topCentre, sectionForces, haTrialH, haReason, haRising)
  NORVA_RECORD_FIELDS(KusabiStandingEdge, face, force, steeper)
  NORVA_RECORD_FIELDS(KusabiSearched, omega, pa)
  NORVA_RECORD_FIELDS(HeelCarry, d, faceTopDistance, PaHeel, PaWedges, Pa, heel, heelOther,
                      dDecimals, startAtHeel)
  NORVA_RECORD_FIELDS(BaseContact, from, to)
  NORVA_RECORD_FIELDS(ReactionStretch, length, qFrom, qTo)
  NORVA_RECORD_FIELDS(KeyedBaseRecord, b1, b2, b3, v1, v2, v3, qToe, qKey, qHeel, contact, front,
                      back)
  NORVA_RECORD_FIELDS(EpRecord, chosen, reach, state, kh, thetaRad, formed, H, x0, y0, hw, alphaRad,
                      deltaDeg, deltaKaDeg, toeX, toeY, dist, blended, cutFaceApart,
                      backfillGoverns, heelOther, carry, steepEmbankment, reason, thrust, Ka, D1,
                      LowerBackH, SoilAboveH, Qd, Qw, UraBetaDeg, UraXw)
  NORVA_RECORD_FIELDS(SecondPlaneRecord, flatter, worked, why, faceAlphaRad, betaRad, xiRad,
                      psiMaxRad, psiRad, deltaRad, cutsBeforeFace, xCut, yCut, least, x0, y0, xTop,
                      yTop, H, planeThrust, Ka, Qd, Qw, hw, H0, Xw, steepEmbankment, wedge, blended,
                      soilPolygon, loads, soil, load, FsFace, FsPlane, belowFace, face, plane)
  NORVA_RECORD_FIELDS(CAntRes, Ep, SecondPlane, springReason, Pwf, Pwfy, Pwb, Pwby, FuryokuV,
                      FuryokuH, FuryokuXc, FuryokuYc, YouatsuV, YouatsuV1, YouatsuV2, YouatsuXc,
                      HorzLoadSgmH, HorzLoadSgmHY, HorzLoadSgmV, HorzLoadSgmVX, NiniSgmV, NiniSgmH,
                      NiniSgmVX, NiniSgmHY, SgmV, SgmH, SgmMr, SgmMo, SgmVX, SgmHY, Breadth, Fm,
                      Fma, Xh, Xd, Ha, ThrustLine, D, E, Ea, Qmax, Qmin, Kv, Ks, Kt, Bd, Ld, dx, dy,
                      l1, l2, thet, Qt, Qv, Qh, qtu, qtl, Fs, Fsa, Hu, KeyedBase, Base, fB, Fba, Qu,
                      Qa, Nc, Nq, Ng, Sc, Sq, Sg, Eta, SijiOmg, Alpha, Beta, Kappa, Q, governing_,
                      ann_, kusabi_, kutaiV_, kutaiH_, kutaiXc_, kutaiYc_, zensaiV_, zensaiH_,
                      zensaiXc_, zensaiYc_, horzNam_, horzH_, horzY_, horzV_, horzX_, niniCnt_,
                      niniNam_, niniType_, niniV_, niniH_, niniX_, niniY_, sfV_, sfH_, sfMr_, sfMo_,
                      sfX_, sfY_, nSforce_, sSforce_)
  NORVA_RECORD_FIELDS(CSecDoatsuRes, method, loaded, state, Pa, alpha, delta, PV, PH, H, SoilAboveH,
                      Ka, Qd, Qw, hw, p0, p1, p2, P1, P2, M1, M2, Yp, PaWhole, KaH, K, d1, dist,
                      blended, wedges, backfillGoverns, heelOther, carry)
  NORVA_RECORD_FIELDS(CWallRes, NiniSgmV, NiniSgmH, NiniSgmVX, NiniSgmHY, CrestDepth, lz, Qtz, Alpz,
                      ForceN, ForceS, ForceM, Sgmca, Sgmta, Tauc, Taua, Doatsu, niniCnt_, niniNam_,
                      niniType_, niniV_, niniH_, niniX_, niniY_, afN_, afS_, afM_, afX_, afY_,
                      nAforce_, sAforce_, height_, sgmc_)
  NORVA_RECORD_FIELDS(CFotRes, SecX, FotW, FotwX, Furyoku, FuryokuX, Youatsu1, Youatsu2, Youatsu,
                      YouatsuX, FotQ1, FotQ2, FotQ, FotQX, Height, Sgmca, Sgmta, Tauc, Taua, ForceS,
                      ForceM, soilW_, soilwX_, nNini_, niniNo_, niniLoad_, niniX_, sgmc_)
  NORVA_RECORD_FIELDS(KeySlideValues, Hu, base)
  NORVA_RECORD_FIELDS(CTokRes, Ht, ForceS, ForceM, D, fAsX, fAs, fX, Sgmc, Sgms, Tauc, Sgmca, Sgmsa,
                      Taua, outcome, slide)
  NORVA_RECORD_FIELDS(WlvlLeftOut, cause, runs, toe, beyond, reasons)
  NORVA_RECORD_FIELDS(CWlvlCalc, CaseNo, bQuake, FoundOn, LiftsNextTo, LeftOut, count_, wlvl_, fs_)
#undef NORVA_RECORD_FIELDS

  // A wedge: its strip loads as far as it serves them (Nq; a copy leaves
  // those beyond as they were), and what its trial file holds in place of
  // its path, which differs from run to run.
  static auto Tie(const CKusabiRes& k) {
    const auto& [fKh, fWlvl, fAlpha, fFai, fFaid, fDelta, fC, fCd, fOmega, fDist, fTheta,
                 seismicCoefficient, endlessRise, unreachedRise, pole, poleOmega, largestAtFlattest,
                 twoPartsAtHeel, cannotStand, standingEdge, searched, fZc, fPa, fCrossX, fCrossY,
                 nMix, fAlphaU, fPaU, TempFile, bChgOmg, fChgOmg, fMinOmg, fMaxOmg, nq_, qxs_, qxe_,
                 qload_, w_, wq_, l_] = k;
    const size_t loads = nq_ > 0 ? static_cast<size_t>(nq_) : 0;
    std::optional<std::string> trials;
    if (!TempFile.empty()) {
      std::ifstream in(TempFile, std::ios::binary);
      trials = std::string(std::istreambuf_iterator<char>(in), {});
    }
    return std::tuple_cat(
        std::tie(fKh, fWlvl, fAlpha, fFai, fFaid, fDelta, fC, fCd, fOmega, fDist, fTheta,
                 seismicCoefficient, endlessRise, unreachedRise, pole, poleOmega, largestAtFlattest,
                 twoPartsAtHeel, cannotStand, standingEdge, searched, fZc, fPa, fCrossX, fCrossY,
                 nMix, fAlphaU, fPaU),
        std::make_tuple(std::move(trials)), std::tie(bChgOmg, fChgOmg, fMinOmg, fMaxOmg, nq_),
        std::make_tuple(std::span(qxs_.data(), loads), std::span(qxe_.data(), loads),
                        std::span(qload_.data(), loads)),
        std::tie(w_, wq_, l_));
  }
  static constexpr std::string_view Names(const CKusabiRes*) {
    return "fKh, fWlvl, fAlpha, fFai, fFaid, fDelta, fC, fCd, fOmega, fDist, fTheta, "
           "seismicCoefficient, endlessRise, unreachedRise, pole, poleOmega, largestAtFlattest, "
           "twoPartsAtHeel, cannotStand, standingEdge, searched, fZc, fPa, fCrossX, fCrossY, "
           "nMix, fAlphaU, fPaU, trials, bChgOmg, fChgOmg, fMinOmg, fMaxOmg, nq_, qxs_, qxe_, "
           "qload_, w_, wq_, l_";
  }

  // A polygon: its points as far as it serves them (nPoint; a smaller
  // count leaves those beyond as they were).
  static auto Tie(const CWeight& w) {
    const auto& [kh_, gam_, n_, pts_] = w;
    const size_t points = n_ > 0 ? std::min(static_cast<size_t>(n_), pts_.size()) : 0;
    return std::tuple_cat(std::tie(kh_, gam_, n_), std::make_tuple(std::span(pts_.data(), points)));
  }
  static constexpr std::string_view Names(const CWeight*) { return "kh_, gam_, n_, pts_"; }
};

namespace test {

// The number of names of a list "a, b, c".
constexpr size_t NameCount(std::string_view names) {
  size_t n = names.empty() ? 0 : 1;
  for (const char c : names) n += c == ',' ? 1 : 0;
  return n;
}

// The i-th name of a list "a, b, c".
inline std::string NameAt(std::string_view names, size_t i) {
  for (; i > 0; --i) names.remove_prefix(names.find(',') + 1);
  names = names.substr(0, names.find(','));
  while (!names.empty() && names.front() == ' ') names.remove_prefix(1);
  while (!names.empty() && names.back() == ' ') names.remove_suffix(1);
  return std::string(names);
}

template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};
template <class T>
struct IsSharedPtr : std::false_type {};
template <class T>
struct IsSharedPtr<std::shared_ptr<T>> : std::true_type {};
template <class T>
struct IsPair : std::false_type {};
template <class A, class B>
struct IsPair<std::pair<A, B>> : std::true_type {};
template <class T>
struct IsVector : std::false_type {};
template <class T>
struct IsVector<std::vector<T>> : std::true_type {};
template <class T>
struct IsFixedList : std::is_array<T> {};
template <class T, size_t N>
struct IsFixedList<std::array<T, N>> : std::true_type {};
template <class T, size_t N>
struct IsFixedList<std::span<T, N>> : std::true_type {};

class ResultImage {
 public:
  std::vector<std::string> lines;

  // A value under its name: a number, a flag, a code, a text, a list of them
  // (a vector with its size), a value that may be absent ("none") or a
  // record, field by field.
  template <class T>
  void Put(const std::string& n, const T& v) {
    if constexpr (std::is_same_v<T, bool>) {
      lines.push_back(n + (v ? "=true" : "=false"));
    } else if constexpr (std::is_floating_point_v<T>) {
      char buf[40];
      std::snprintf(buf, sizeof buf, "%.17g", static_cast<double>(v));
      lines.push_back(n + "=" + buf);
    } else if constexpr (std::is_integral_v<T>) {
      lines.push_back(n + "=" + std::to_string(static_cast<int64_t>(v)));
    } else if constexpr (std::is_enum_v<T>) {
      Put(n, static_cast<int64_t>(v));
    } else if constexpr (std::is_same_v<T, std::string>) {
      lines.push_back(n + "=\"" + v + "\"");
    } else if constexpr (IsOptional<T>::value || IsSharedPtr<T>::value) {
      if (!v) return lines.push_back(n + "=none");
      Put(n, *v);
    } else if constexpr (IsPair<T>::value) {
      Put(n + ".first", v.first);
      Put(n + ".second", v.second);
    } else if constexpr (IsVector<T>::value || IsFixedList<T>::value) {
      if constexpr (IsVector<T>::value) Put(n + ".size", static_cast<int64_t>(v.size()));
      for (size_t i = 0; i < std::size(v); ++i) Put(n + "(" + std::to_string(i) + ")", v[i]);
    } else {
      Record(n, v);
    }
  }

 private:
  template <class R>
  void Record(const std::string& n, const R& r) {
    const auto fields = RecordFields::Tie(r);
    constexpr std::string_view names = RecordFields::Names(static_cast<const R*>(nullptr));
    constexpr size_t count = std::tuple_size_v<std::remove_const_t<decltype(fields)>>;
    static_assert(NameCount(names) == count, "a name for each field");
    [&]<size_t... I>(std::index_sequence<I...>) {
      (Put(n + "." + NameAt(names, I), std::get<I>(fields)), ...);
    }
    (std::make_index_sequence<count>{});
  }
};
// The image of every result d holds.
inline std::vector<std::string> ResultImageOf(const CDocument& d) {
  ResultImage im;
  for (int32_t c = 0; c < d.nCase(); ++c) {
    const std::string n = "case" + std::to_string(c + 1);
    for (int part = 0; part < 2; ++part) {
      const std::string p = n + ".part" + std::to_string(part);
      const std::shared_ptr<CAntRes> r = d.AntRes(part, c);
      if (r) im.Put(p, *r);
      for (int s = 0; s < d.nWallSecCnt(part); ++s)
        if (const std::shared_ptr<CWallRes> w = d.pWallRes(part, c, s))
          im.Put(p + ".section" + std::to_string(s), *w);
    }
    if (const std::shared_ptr<CFotRes> f = d.pFotRes(c)) im.Put(n + ".toe", *f);
    if (const std::shared_ptr<CTokRes> t = d.pTokRes(c)) im.Put(n + ".key", *t);
  }
  im.Put("nWlvlCase", d.nWlvlCase());
  for (int32_t i = 0; i < d.nWlvlCase(); ++i)
    if (const std::shared_ptr<CWlvlCalc> w = d.WlvlRes(i)) im.Put("wlvl" + std::to_string(i), *w);
  // The levels as the file holds them: a state whose level no case takes
  // keeps the one an earlier search found, to digits the file does not hold
  // (every level a case takes is found again by each search).
  for (int s = 0; s < 2; ++s) {
    const std::string m = "(" + std::to_string(s) + ")";
    im.Put("WatFH" + m, VbFileNumber(d.WatFH(s)));
    im.Put("WatBH" + m, VbFileNumber(d.WatBH(s)));
  }
  im.Put("TokAs", d.TokAs);
  im.Put("MtwKeisya", d.MtwKeisya);
  // Kept by the run that reaches them, so a run that does not must leave
  // none of an earlier run's.
  im.Put("KutaiWS", d.KutaiWS);
  for (int s = 0; s < 2; ++s) {
    const std::string m = "(" + std::to_string(s) + ")";
    im.Put("FuryokuS" + m, d.FuryokuS(s));
    for (int w = 0; w < 2; ++w)
      im.Put("SoilWS" + m + "(" + std::to_string(w) + ")", d.SoilWS(s, w));
  }
  return im.lines;
}

// The first line where two images differ, with both values ("" where they
// are equal).
inline std::string FirstImageDifference(const std::vector<std::string>& a,
                                        const std::vector<std::string>& b) {
  for (size_t i = 0; i < a.size() || i < b.size(); ++i) {
    const std::string x = i < a.size() ? a[i] : "(end)", y = i < b.size() ? b[i] : "(end)";
    if (x != y) return x + " | " + y;
  }
  return "";
}

}  // namespace test
}  // namespace norva
