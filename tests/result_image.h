#pragma once
// Every value a calculation stores in a document, one line each ("name=value",
// numbers with all 17 digits): each case's stability records of both wall
// parts with their wedges (and what each wedge's trial file holds), the
// stem's records at every check section of both parts, the toe slab's and
// the key's, the water-level search's records and levels, and the key's
// steel area. Not the weight polygons: each run builds them afresh from the
// inputs, and every force a case takes of them is among its values. Two documents whose images are
// equal hold the same results, so a comparison of images names the first value that differs.
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <initializer_list>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "document/ant_res.h"
#include "document/document.h"
#include "document/kusabi_res.h"
#include "document/member_res.h"
#include "document/weight.h"
#include "text/vb_text_io.h"

namespace norva::test {

class ResultImage {
 public:
  std::vector<std::string> lines;

  void Put(const std::string& name, double v) {
    char buf[40];
    std::snprintf(buf, sizeof buf, "%.17g", v);
    lines.push_back(name + "=" + buf);
  }
  void Put(const std::string& name, int64_t v) { lines.push_back(name + "=" + std::to_string(v)); }
  void Put(const std::string& name, int32_t v) { Put(name, static_cast<int64_t>(v)); }
  void Put(const std::string& name, int16_t v) { Put(name, static_cast<int64_t>(v)); }
  void Put(const std::string& name, bool v) { lines.push_back(name + (v ? "=true" : "=false")); }
  void Put(const std::string& name, const std::string& v) {
    lines.push_back(name + "=\"" + v + "\"");
  }
  template <class E>
  requires std::is_enum_v<E>
  void Put(const std::string& name, E v) { Put(name, static_cast<int64_t>(v)); }
  template <class T>
  void Put(const std::string& name, const std::optional<T>& v) {
    if (!v) return lines.push_back(name + "=none");
    Put(name, *v);
  }

  using Named = std::initializer_list<std::pair<const char*, double>>;
  void Values(const std::string& n, Named values) {
    for (const auto& [name, v] : values) Put(n + "." + name, v);
  }

  void Thrust(const std::string& n, const EpThrust& t) {
    Put(n + ".Pa", t.Pa);
    Put(n + ".Pah", t.Pah);
    Put(n + ".Pav", t.Pav);
    Put(n + ".Pax", t.Pax);
    Put(n + ".Pay", t.Pay);
  }
  void Force(const std::string& n, const ForceItem& f) {
    Put(n + ".V", f.V);
    Put(n + ".x", f.x);
    Put(n + ".H", f.H);
    Put(n + ".y", f.y);
  }
  void Weight(const std::string& n, const std::shared_ptr<CWeight>& w) {
    if (!w) return lines.push_back(n + "=none");
    Put(n + ".Kh", w->Kh());
    Put(n + ".Gam", w->Gam());
    Put(n + ".nPoint", w->nPoint());
    for (int32_t i = 0; i < w->nPoint(); ++i) {
      Put(n + ".X(" + std::to_string(i) + ")", w->X(i));
      Put(n + ".Y(" + std::to_string(i) + ")", w->Y(i));
    }
  }
  void Wedge(const std::string& n, const std::shared_ptr<CKusabiRes>& w) {
    if (!w) return lines.push_back(n + "=none");
    const CKusabiRes& k = *w;
    Values(n, {{"fKh", k.fKh},
               {"fWlvl", k.fWlvl},
               {"fAlpha", k.fAlpha},
               {"fFai", k.fFai},
               {"fFaid", k.fFaid},
               {"fDelta", k.fDelta},
               {"fC", k.fC},
               {"fCd", k.fCd},
               {"fOmega", k.fOmega},
               {"fDist", k.fDist},
               {"fTheta", k.fTheta},
               {"seismicCoefficient", k.seismicCoefficient},
               {"endlessRise", k.endlessRise},
               {"unreachedRise", k.unreachedRise},
               {"poleOmega", k.poleOmega},
               {"fZc", k.fZc},
               {"fPa", k.fPa},
               {"fCrossX", k.fCrossX},
               {"fCrossY", k.fCrossY},
               {"fAlphaU", k.fAlphaU},
               {"fPaU", k.fPaU},
               {"fChgOmg", k.fChgOmg},
               {"fMinOmg", k.fMinOmg},
               {"fMaxOmg", k.fMaxOmg}});
    Put(n + ".pole", k.pole);
    Put(n + ".largestAtFlattest", k.largestAtFlattest);
    Put(n + ".twoPartsAtHeel", k.twoPartsAtHeel);
    Put(n + ".cannotStand", k.cannotStand);
    Put(n + ".standingEdge.face", k.standingEdge.face);
    Put(n + ".standingEdge.force", k.standingEdge.force);
    Put(n + ".standingEdge.steeper", k.standingEdge.steeper);
    Put(n + ".searched", k.searched ? std::optional<double>(k.searched->omega) : std::nullopt);
    Put(n + ".searched.pa", k.searched ? std::optional<double>(k.searched->pa) : std::nullopt);
    Put(n + ".Nq", k.Nq());
    for (int i = 0; i < k.Nq(); ++i) {
      Put(n + ".fQxs(" + std::to_string(i) + ")", k.fQxs(i));
      Put(n + ".fQxe(" + std::to_string(i) + ")", k.fQxe(i));
      Put(n + ".fQload(" + std::to_string(i) + ")", k.fQload(i));
    }
    for (int i = 0; i < 2; ++i) {
      for (int j = 0; j < 2; ++j) Put(n + ".fW(" + std::to_string(i * 2 + j) + ")", k.fW(i, j));
      Put(n + ".fWQ(" + std::to_string(i) + ")", k.fWQ(i));
      Put(n + ".fL(" + std::to_string(i) + ")", k.fL(i));
    }
    Put(n + ".nMix", k.nMix);
    Put(n + ".bChgOmg", k.bChgOmg);
    // The trial file: whether there is one, and what it holds (its path
    // differs from run to run).
    Put(n + ".trialFile", !k.TempFile.empty());
    if (!k.TempFile.empty()) {
      std::ifstream in(k.TempFile, std::ios::binary);
      Put(n + ".trials", std::string(std::istreambuf_iterator<char>(in), {}));
    }
  }
  void Steep(const std::string& n, const std::optional<SteepEmbankment>& s) {
    if (!s) return lines.push_back(n + "=none");
    Put(n + ".slopeDeg", s->slopeDeg);
    Put(n + ".boundDeg", s->boundDeg);
    Put(n + ".wedgePa", s->wedgePa);
    Put(n + ".wedgeOmegaDeg", s->wedgeOmegaDeg);
  }
  void Carry(const std::string& n, const std::optional<HeelCarry>& c) {
    if (!c) return lines.push_back(n + "=none");
    Values(n, {{"d", c->d},
               {"faceTopDistance", c->faceTopDistance},
               {"PaHeel", c->PaHeel},
               {"PaWedges", c->PaWedges},
               {"Pa", c->Pa}});
    Wedge(n + ".heel", c->heel);
    Wedge(n + ".heelOther", c->heelOther);
    Put(n + ".dDecimals", c->dDecimals);
    Put(n + ".startAtHeel", c->startAtHeel);
  }
  void Keyed(const std::string& n, const KeyedBaseRecord& k) {
    Values(n, {{"b1", k.b1},
               {"b2", k.b2},
               {"b3", k.b3},
               {"v1", k.v1},
               {"v2", k.v2},
               {"v3", k.v3},
               {"qToe", k.qToe},
               {"qKey", k.qKey},
               {"qHeel", k.qHeel},
               {"contact.from", k.contact.from},
               {"contact.to", k.contact.to},
               {"front.length", k.front.length},
               {"front.qFrom", k.front.qFrom},
               {"front.qTo", k.front.qTo},
               {"back.length", k.back.length},
               {"back.qFrom", k.back.qFrom},
               {"back.qTo", k.back.qTo}});
  }

  void Ep(const std::string& n, const EpRecord& e) {
    Put(n + ".chosen",
        e.chosen ? std::optional<int>(static_cast<int>(e.chosen->mechanism)) : std::nullopt);
    Put(n + ".chosen.horizontal", e.chosen && e.chosen->horizontal);
    Put(n + ".reach", e.reach ? std::optional<int>(static_cast<int>(*e.reach)) : std::nullopt);
    Put(n + ".state", e.state);
    Values(n, {{"kh", e.kh},
               {"thetaRad", e.thetaRad},
               {"H", e.H},
               {"x0", e.x0},
               {"y0", e.y0},
               {"hw", e.hw},
               {"alphaRad", e.alphaRad},
               {"deltaDeg", e.deltaDeg},
               {"deltaKaDeg", e.deltaKaDeg},
               {"toeX", e.toeX},
               {"toeY", e.toeY},
               {"dist", e.dist},
               {"Ka", e.Ka},
               {"D1", e.D1},
               {"LowerBackH", e.LowerBackH},
               {"SoilAboveH", e.SoilAboveH},
               {"Qd", e.Qd},
               {"Qw", e.Qw},
               {"UraBetaDeg", e.UraBetaDeg},
               {"UraXw", e.UraXw}});
    Put(n + ".formed", e.formed);
    Put(n + ".blended", e.blended);
    Put(n + ".cutFaceApart", e.cutFaceApart);
    Put(n + ".backfillGoverns", e.backfillGoverns);
    Wedge(n + ".heelOther", e.heelOther);
    Carry(n + ".carry", e.carry);
    Steep(n + ".steepEmbankment", e.steepEmbankment);
    Put(n + ".reason", e.reason);
    Thrust(n + ".thrust", e.thrust);
  }
  void Sliding(const std::string& n, const PlaneSliding& s) {
    Put(n + ".summed", s.summed);
    Put(n + ".formed", s.formed);
    Values(n,
           {{"SgmV", s.SgmV}, {"SgmH", s.SgmH}, {"Hu", s.Hu}, {"D", s.D}, {"Breadth", s.Breadth}});
    Put(n + ".why", s.why);
  }
  void Plane(const std::string& n, const SecondPlaneRecord& p) {
    Put(n + ".flatter", p.flatter);
    Put(n + ".worked", p.worked);
    Put(n + ".why", p.why);
    Values(n, {{"faceAlphaRad", p.faceAlphaRad},
               {"betaRad", p.betaRad},
               {"xiRad", p.xiRad},
               {"psiMaxRad", p.psiMaxRad},
               {"psiRad", p.psiRad},
               {"deltaRad", p.deltaRad},
               {"xCut", p.xCut},
               {"yCut", p.yCut},
               {"x0", p.x0},
               {"y0", p.y0},
               {"xTop", p.xTop},
               {"yTop", p.yTop},
               {"H", p.H},
               {"Ka", p.Ka},
               {"Qd", p.Qd},
               {"Qw", p.Qw},
               {"hw", p.hw},
               {"H0", p.H0},
               {"Xw", p.Xw},
               {"FsFace", p.FsFace},
               {"FsPlane", p.FsPlane}});
    Put(n + ".cutsBeforeFace", p.cutsBeforeFace);
    Put(n + ".least", p.least);
    Thrust(n + ".planeThrust", p.planeThrust);
    Steep(n + ".steepEmbankment", p.steepEmbankment);
    Wedge(n + ".wedge", p.wedge);
    Put(n + ".blended", p.blended);
    for (int i = 0; i < 2; ++i) {
      Weight(n + ".soilPolygon(" + std::to_string(i) + ")", p.soilPolygon[i]);
      Force(n + ".soil(" + std::to_string(i) + ")", p.soil[i]);
    }
    Put(n + ".loads", static_cast<int64_t>(p.loads.size()));
    for (size_t i = 0; i < p.loads.size(); ++i) {
      const std::string m = n + ".loads(" + std::to_string(i) + ")";
      Put(m + ".kind", p.loads[i].kind);
      Put(m + ".q", p.loads[i].q);
      Put(m + ".xs", p.loads[i].xs);
      Put(m + ".xe", p.loads[i].xe);
    }
    Force(n + ".load", p.load);
    Put(n + ".belowFace", p.belowFace);
    Sliding(n + ".face", p.face);
    Sliding(n + ".plane", p.plane);
  }
  void ThrustLine(const std::string& n, const ThrustLineRecord& t) {
    Put(n + ".stored", t.stored);
    Values(n, {{"H", t.H},
               {"b", t.b},
               {"theta0Rad", t.theta0Rad},
               {"V", t.V},
               {"Hsum", t.Hsum},
               {"Mr", t.Mr},
               {"Mo", t.Mo},
               {"d", t.d},
               {"haTrialH", t.haTrialH}});
    for (size_t i = 0; i < t.levels.size(); ++i) {
      const ThrustLineLevel& l = t.levels[i];
      const std::string m = n + ".levels(" + std::to_string(i) + ")";
      Values(m, {{"X", l.X}, {"y", l.y}, {"V", l.V}, {"Mr", l.Mr}, {"Mo", l.Mo}});
    }
    Put(n + ".topCentre", t.topCentre);
    Put(n + ".sectionForces", t.sectionForces);
    Put(n + ".haReason", t.haReason);
  }

  // The other loads of a stability or stem record.
  template <class Record>
  void Nini(const std::string& n, const Record& r) {
    Put(n + ".NiniCnt", r.NiniCnt());
    for (int i = 0; i < r.NiniCnt(); ++i) {
      const std::string m = "(" + std::to_string(i) + ")";
      Put(n + ".NiniNam" + m, r.NiniNam(i));
      Put(n + ".NiniType" + m, r.NiniType(i));
      Values(n + ".Nini" + m,
             {{"V", r.NiniV(i)}, {"H", r.NiniH(i)}, {"X", r.NiniX(i)}, {"Y", r.NiniY(i)}});
    }
  }

  void Stability(const std::string& n, const CAntRes& r) {
    Ep(n + ".Ep", r.Ep);
    Plane(n + ".SecondPlane", r.SecondPlane);
    Put(n + ".Governing", r.Governing());
    Put(n + ".springReason", r.springReason);
    const double plain[] = {r.Pwf,
                            r.Pwfy,
                            r.Pwb,
                            r.Pwby,
                            r.FuryokuV,
                            r.FuryokuH,
                            r.FuryokuXc,
                            r.FuryokuYc,
                            r.YouatsuV,
                            r.YouatsuV1,
                            r.YouatsuV2,
                            r.YouatsuXc,
                            r.HorzLoadSgmH,
                            r.HorzLoadSgmHY,
                            r.HorzLoadSgmV,
                            r.HorzLoadSgmVX,
                            r.NiniSgmV,
                            r.NiniSgmH,
                            r.NiniSgmVX,
                            r.NiniSgmHY,
                            r.SgmV,
                            r.SgmH,
                            r.SgmMr,
                            r.SgmMo,
                            r.SgmVX,
                            r.SgmHY,
                            r.Breadth,
                            r.Fm,
                            r.Fma,
                            r.Xh,
                            r.Xd,
                            r.Ha,
                            r.D,
                            r.E,
                            r.Ea,
                            r.Qmax,
                            r.Qmin,
                            r.Kv,
                            r.Ks,
                            r.Kt,
                            r.Bd,
                            r.Ld,
                            r.dx,
                            r.dy,
                            r.l1,
                            r.l2,
                            r.thet,
                            r.Qt,
                            r.Qv,
                            r.Qh,
                            r.qtu,
                            r.qtl,
                            r.Fs,
                            r.Fsa,
                            r.Hu,
                            r.fB,
                            r.Fba,
                            r.Qu,
                            r.Qa,
                            r.Nc,
                            r.Nq,
                            r.Ng,
                            r.Sc,
                            r.Sq,
                            r.Sg,
                            r.Eta,
                            r.SijiOmg,
                            r.Alpha,
                            r.Beta,
                            r.Kappa,
                            r.Q};
    static const char* const kNames[] = {"Pwf",
                                         "Pwfy",
                                         "Pwb",
                                         "Pwby",
                                         "FuryokuV",
                                         "FuryokuH",
                                         "FuryokuXc",
                                         "FuryokuYc",
                                         "YouatsuV",
                                         "YouatsuV1",
                                         "YouatsuV2",
                                         "YouatsuXc",
                                         "HorzLoadSgmH",
                                         "HorzLoadSgmHY",
                                         "HorzLoadSgmV",
                                         "HorzLoadSgmVX",
                                         "NiniSgmV",
                                         "NiniSgmH",
                                         "NiniSgmVX",
                                         "NiniSgmHY",
                                         "SgmV",
                                         "SgmH",
                                         "SgmMr",
                                         "SgmMo",
                                         "SgmVX",
                                         "SgmHY",
                                         "Breadth",
                                         "Fm",
                                         "Fma",
                                         "Xh",
                                         "Xd",
                                         "Ha",
                                         "D",
                                         "E",
                                         "Ea",
                                         "Qmax",
                                         "Qmin",
                                         "Kv",
                                         "Ks",
                                         "Kt",
                                         "Bd",
                                         "Ld",
                                         "dx",
                                         "dy",
                                         "l1",
                                         "l2",
                                         "thet",
                                         "Qt",
                                         "Qv",
                                         "Qh",
                                         "qtu",
                                         "qtl",
                                         "Fs",
                                         "Fsa",
                                         "Hu",
                                         "fB",
                                         "Fba",
                                         "Qu",
                                         "Qa",
                                         "Nc",
                                         "Nq",
                                         "Ng",
                                         "Sc",
                                         "Sq",
                                         "Sg",
                                         "Eta",
                                         "SijiOmg",
                                         "Alpha",
                                         "Beta",
                                         "Kappa",
                                         "Q"};
    static_assert(std::size(kNames) == std::size(plain));
    for (size_t i = 0; i < std::size(plain); ++i) Put(n + "." + kNames[i], plain[i]);
    ThrustLine(n + ".ThrustLine", r.ThrustLine);
    Put(n + ".backFaceReaction", r.backFaceReaction);
    Keyed(n + ".KeyedBase", r.KeyedBase);
    for (int i = 0; i < 3; ++i)
      for (int j = 0; j < 3; ++j) Put(n + ".Ann(" + std::to_string(i * 3 + j) + ")", r.Ann(i, j));
    for (int k = 0; k < 2; ++k) {
      const std::string m = "(" + std::to_string(k) + ")";
      Wedge(n + ".Kusabi" + m, r.Kusabi(k));
      Values(n + m, {{"KutaiV", r.KutaiV(k)},
                     {"KutaiH", r.KutaiH(k)},
                     {"KutaiXc", r.KutaiXc(k)},
                     {"KutaiYc", r.KutaiYc(k)},
                     {"ZensaiV", r.ZensaiV(k)},
                     {"ZensaiH", r.ZensaiH(k)},
                     {"ZensaiXc", r.ZensaiXc(k)},
                     {"ZensaiYc", r.ZensaiYc(k)}});
    }
    for (int i = 0; i < 3; ++i) {
      const std::string m = "(" + std::to_string(i) + ")";
      Put(n + ".HorzLoadNam" + m, r.HorzLoadNam(i));
      Values(n + ".HorzLoad" + m, {{"H", r.HorzLoadH(i)},
                                   {"Y", r.HorzLoadY(i)},
                                   {"V", r.HorzLoadV(i)},
                                   {"X", r.HorzLoadX(i)}});
    }
    Nini(n, r);
    for (int i = 0; i < CAntRes::kSForceItems; ++i) {
      const std::string m = "(" + std::to_string(i) + ")";
      Values(n + ".SForce" + m, {{"V", r.SForceV(i)},
                                 {"H", r.SForceH(i)},
                                 {"Mr", r.SForceMr(i)},
                                 {"Mo", r.SForceMo(i)},
                                 {"X", r.SForceX(i)},
                                 {"Y", r.SForceY(i)}});
      Put(n + ".nSForce" + m, r.nSForce(i));
      Put(n + ".sSForce" + m, r.sSForce(i));
    }
  }

  void SectionEp(const std::string& n, const CSecDoatsuRes& s) {
    Put(n + ".method", s.method);
    Put(n + ".loaded", s.loaded);
    Put(n + ".state", s.state);
    Values(n, {{"Pa", s.Pa},
               {"alpha", s.alpha},
               {"delta", s.delta},
               {"PV", s.PV},
               {"PH", s.PH},
               {"H", s.H},
               {"SoilAboveH", s.SoilAboveH},
               {"Ka", s.Ka},
               {"Qd", s.Qd},
               {"Qw", s.Qw},
               {"hw", s.hw},
               {"p0", s.p0},
               {"p1", s.p1},
               {"p2", s.p2},
               {"P1", s.P1},
               {"P2", s.P2},
               {"M1", s.M1},
               {"M2", s.M2},
               {"Yp", s.Yp},
               {"PaWhole", s.PaWhole},
               {"KaH", s.KaH},
               {"d1", s.d1},
               {"dist", s.dist}});
    Wedge(n + ".K(0)", s.K[0]);
    Wedge(n + ".K(1)", s.K[1]);
    Put(n + ".blended", s.blended);
    Put(n + ".wedges", s.wedges);
    Put(n + ".backfillGoverns", s.backfillGoverns);
    Wedge(n + ".heelOther", s.heelOther);
    Carry(n + ".carry", s.carry);
  }
  void Stem(const std::string& n, const CWallRes& w) {
    Values(n, {{"NiniSgmV", w.NiniSgmV},
               {"NiniSgmH", w.NiniSgmH},
               {"NiniSgmVX", w.NiniSgmVX},
               {"NiniSgmHY", w.NiniSgmHY},
               {"CrestDepth", w.CrestDepth},
               {"lz", w.lz},
               {"Qtz", w.Qtz},
               {"Alpz", w.Alpz},
               {"ForceN", w.ForceN},
               {"ForceS", w.ForceS},
               {"ForceM", w.ForceM},
               {"Height(0)", w.Height(0)},
               {"Height(1)", w.Height(1)},
               {"Sgmc(0)", w.Sgmc(0)},
               {"Sgmc(1)", w.Sgmc(1)},
               {"Sgmca", w.Sgmca},
               {"Sgmta", w.Sgmta},
               {"Tauc", w.Tauc},
               {"Taua", w.Taua}});
    Nini(n, w);
    for (int i = 0; i < CWallRes::kAForceItems; ++i) {
      const std::string m = "(" + std::to_string(i) + ")";
      Values(n + ".AForce" + m, {{"N", w.AForceN(i)},
                                 {"S", w.AForceS(i)},
                                 {"M", w.AForceM(i)},
                                 {"X", w.AForceX(i)},
                                 {"Y", w.AForceY(i)}});
      Put(n + ".nAForce" + m, w.nAForce(i));
      Put(n + ".sAForce" + m, w.sAForce(i));
    }
    SectionEp(n + ".Doatsu", w.Doatsu);
  }
  void Toe(const std::string& n, const CFotRes& f) {
    Values(n, {{"SecX", f.SecX},           {"FotwX", f.FotwX},         {"FuryokuX", f.FuryokuX},
               {"SoilwX(0)", f.SoilwX(0)}, {"SoilwX(1)", f.SoilwX(1)}, {"Youatsu1", f.Youatsu1},
               {"Youatsu2", f.Youatsu2},   {"Youatsu", f.Youatsu},     {"YouatsuX", f.YouatsuX},
               {"FotQ1", f.FotQ1},         {"FotQ2", f.FotQ2},         {"FotQ", f.FotQ},
               {"FotQX", f.FotQX},         {"Height", f.Height},       {"Sgmc(0)", f.Sgmc(0)},
               {"Sgmc(1)", f.Sgmc(1)},     {"Sgmca", f.Sgmca},         {"Sgmta", f.Sgmta},
               {"Tauc", f.Tauc},           {"Taua", f.Taua},           {"ForceS", f.ForceS},
               {"ForceM", f.ForceM}});
    Weight(n + ".FotW", f.FotW);
    Weight(n + ".Furyoku", f.Furyoku);
    Weight(n + ".SoilW(0)", f.SoilW(0));
    Weight(n + ".SoilW(1)", f.SoilW(1));
    Put(n + ".nNini", f.nNini());
    for (int i = 0; i < f.nNini(); ++i) {
      const std::string m = "(" + std::to_string(i) + ")";
      Put(n + ".NiniNo" + m, f.NiniNo(i));
      Put(n + ".NiniLoad" + m, f.NiniLoad(i));
      Put(n + ".NiniX" + m, f.NiniX(i));
    }
  }
  void Key(const std::string& n, const CTokRes& t) {
    Values(n, {{"Ht", t.Ht},
               {"ForceS", t.ForceS},
               {"ForceM", t.ForceM},
               {"D", t.D},
               {"fAsX", t.fAsX},
               {"fAs", t.fAs},
               {"fX", t.fX},
               {"Sgmc", t.Sgmc},
               {"Sgms", t.Sgms},
               {"Tauc", t.Tauc},
               {"Sgmca", t.Sgmca},
               {"Sgmsa", t.Sgmsa},
               {"Taua", t.Taua}});
    Put(n + ".outcome", t.outcome);
    Put(n + ".slide.Hu", t.slide.Hu);
    Keyed(n + ".slide.base", t.slide.base);
  }
  void WaterSearch(const std::string& n, const CWlvlCalc& w) {
    Put(n + ".CaseNo", w.CaseNo);
    Put(n + ".bQuake", w.bQuake);
    Put(n + ".FoundOn", w.FoundOn);
    Put(n + ".LiftsNextTo", w.LiftsNextTo);
    for (size_t i = 0; i < w.LeftOut.size(); ++i) {
      const WlvlLeftOut& l = w.LeftOut[i];
      const std::string m = n + ".LeftOut(" + std::to_string(i) + ")";
      Put(m + ".cause", l.cause);
      for (const auto& [a, b] : l.runs) {
        Put(m + ".run.from", a);
        Put(m + ".run.to", b);
      }
      Put(m + ".toe", l.toe);
      Put(m + ".beyond", l.beyond);
      for (const std::string& s : l.reasons) Put(m + ".reason", s);
    }
    Put(n + ".Count", w.Count());
    for (int32_t i = 0; i < w.Count(); ++i) {
      Put(n + ".Wlvl(" + std::to_string(i) + ")", w.Wlvl(i));
      Put(n + ".Fs(" + std::to_string(i) + ")", w.Fs(i));
    }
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
      if (r) im.Stability(p, *r);
      for (int s = 0; s < d.nWallSecCnt(part); ++s)
        if (const std::shared_ptr<CWallRes> w = d.pWallRes(part, c, s))
          im.Stem(p + ".section" + std::to_string(s), *w);
    }
    if (const std::shared_ptr<CFotRes> f = d.pFotRes(c)) im.Toe(n + ".toe", *f);
    if (const std::shared_ptr<CTokRes> t = d.pTokRes(c)) im.Key(n + ".key", *t);
  }
  im.Put("nWlvlCase", d.nWlvlCase());
  for (int32_t i = 0; i < d.nWlvlCase(); ++i)
    if (const std::shared_ptr<CWlvlCalc> w = d.WlvlRes(i))
      im.WaterSearch("wlvl" + std::to_string(i), *w);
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

}  // namespace norva::test
