// What a worked wedge record tells and keeps: why a wedge has no force (its
// cause and the sentence of it, a pole of the force polygon), which of a
// cut's two wedges governs, and the trial files the run writes.
#include <cmath>
#include <filesystem>
#include <optional>
#include <string>
#include <system_error>

#include "calc/earth_pressure/doatsu.h"
#include "document/cut_face.h"
#include "document/document.h"
#include "document/nulls.h"
#include "document/numeric.h"
#include "document/report_format.h"
#include "document/temp_files.h"

namespace norva {

std::string KusabiKey(int16_t mode, const std::string& suffix, int32_t cas) {
  return "KUSABI" + std::to_string(mode) + suffix + std::to_string(cas);
}

bool KusabiNoForce(const CKusabiRes& k) {
  return k.Nq() >= 0 && IsNullValue(k.fPa) && k.pole == kKusabiPoleNone;
}

std::optional<KusabiNoWedgeCause> KusabiNoWedgeCauseOf(const CKusabiRes& k) {
  if (!KusabiNoForce(k)) return std::nullopt;
  KusabiNoWedgeCause c;
  c.cutFace = CutFaceApart(k.fDist) || k.twoPartsAtHeel;
  c.fixed = k.bChgOmg != 0;
  c.lower = c.fixed ? k.fChgOmg : k.fMinOmg;
  c.upper = c.fixed ? k.fChgOmg : k.fMaxOmg;
  if (c.fixed) {
    c.kind = k.fCrossX == -1000 ? KusabiNoWedge::kNotReached : KusabiNoWedge::kNoBalance;
    if (c.kind == KusabiNoWedge::kNoBalance && k.cannotStand > 0)
      c.kind = KusabiNoWedge::kCannotStand;
  } else if (c.cutFace && c.upper <= c.lower + 1e-5) {
    // The plane to the cut face's top meets it at the ground itself.
    c.kind = KusabiNoWedge::kCutFaceBeyond;
  } else if (c.upper < c.lower - 1e-5) {
    c.kind = KusabiNoWedge::kNoPlane;
  } else {
    c.kind = k.fCrossX == -1000 ? KusabiNoWedge::kNotReached : KusabiNoWedge::kNoBalance;
    if (c.kind == KusabiNoWedge::kNotReached && !c.cutFace && k.unreachedRise != -1000)
      c.groundRise = k.unreachedRise;
    if (c.kind == KusabiNoWedge::kNoBalance && k.cannotStand > 0)
      c.kind = KusabiNoWedge::kCannotStand;
  }
  return c;
}

std::string KusabiNoWedgeCauseText(const KusabiNoWedgeCause& c) {
  // An angle out of all reason (an input gone astray) is not printed.
  const bool shown = std::fabs(c.lower) <= 360 && std::fabs(c.upper) <= 360;
  auto num = [](double v) { return FormatPattern(v, "0.00") + "°"; };
  auto deg = [&](double v) { return shown ? " " + num(v) + " " : std::string(); };
  const bool single = c.fixed || std::fabs(c.upper - c.lower) < 0.005;
  // The search tries planes between its bounds, not every one of them.
  std::string planes = "試したすべり面";
  if (single) {
    planes = (c.fixed ? "指定したすべり角" : "すべり角") + deg(c.lower) + "のすべり面";
  } else if (shown) {
    planes = "すべり角 " + num(c.lower) + "～" + num(c.upper) + " の範囲で試したすべり面";
  }
  switch (c.kind) {
    case KusabiNoWedge::kNoPlane:
      return "すべり角の上限" + deg(c.upper) + "が下限" + deg(c.lower) +
             "より小さく、試すすべり面がありません。";
    case KusabiNoWedge::kCutFaceBeyond:
      return "切土面の上端へのすべり角" + deg(c.upper) + "がすべり角の下限" + deg(c.lower) +
             "以下のため、地表面より下で切土面に達するすべり面がありません。";
    case KusabiNoWedge::kNotReached:
      // The ground is why, not the face: a face that let steeper planes meet
      // it would leave the wedge no largest force either.
      return (c.groundRise ? "背面の地表面がすべり角の下限（φ－θ）以上の勾配" +
                                 (shown ? "（" + num(*c.groundRise) + "）" : std::string()) +
                                 "で限りなく続くため、"
                           : std::string()) +
             planes + (single ? "は、" : "は、どれも") +
             (c.cutFace ? "地表面より下で切土面に達しません。" : "背面の地表面に達しません。");
    case KusabiNoWedge::kNoBalance:
      return planes + (single ? "では" : "では、どれも") + "土くさびの力がつり合いません。";
    case KusabiNoWedge::kCannotStand:
      return planes + (single ? "では" : "では、どれも") +
             "土塊のいずれかの面に引張が生じるため、土くさびが成り立ちません。";
  }
  return "";
}

std::string KusabiNoWedgeReason(const KusabiNoWedgeCause& c) {
  return kEpReasonNoWedge + KusabiNoWedgeCauseText(c);
}

bool KusabiCutFaceBeyondReach(const CKusabiRes& k) {
  const std::optional<KusabiNoWedgeCause> c = KusabiNoWedgeCauseOf(k);
  return c && c->kind == KusabiNoWedge::kCutFaceBeyond;
}

bool KusabiBackfillGoverns(const CKusabiRes* k0, const CKusabiRes* k1) {
  if (!k1 || k1->Nq() < 0 || KusabiNoForce(*k1)) return false;
  if (!k0 || k0->Nq() < 0 || KusabiNoForce(*k0)) return true;
  return !GreaterEqTol(k0->fPa, k1->fPa);
}

StabStatus SaveKusabiTrials(CDocument& doc, KusabiTrialFiles& files, StabStatus st) {
  bool failed = false;
  for (KusabiTrialFile& f : files) {
    std::string path;
    try {
      path = doc.AddTempFile(f.key);
    } catch (const std::exception&) {
      failed = true;
      continue;
    }
    f.wedge->TempFile = path;
    if (f.earlier) {
      // The earlier trials stay on record; without an earlier file the new
      // file stays empty.
      const std::string& oldFile = f.earlier->TempFile;
      if (!oldFile.empty() && PathExistsNoFollow(oldFile)) {
        std::error_code ec;
        std::filesystem::copy_file(oldFile, path, std::filesystem::copy_options::overwrite_existing,
                                   ec);
        if (ec) failed = true;
      }
    } else if (!SaveKusabiFile(path, f.search.count, f.search.trials, true)) {
      failed = true;
    }
  }
  files.clear();
  if (st && failed) st.reason = kEpReasonTrialFile;
  return st;
}

namespace {

std::string Degrees(double deg) { return FormatPattern(deg, "#0.00") + "°"; }

}  // namespace

std::string KusabiPoleReason(const CKusabiRes& w, double dk, bool lowerWall) {
  if (w.pole == kKusabiPoleCutFace) {
    const double eps = w.fTheta * kCalcRadToDeg, phid = w.fFaid * kCalcRadToDeg;
    const double delta1 = dk * kCalcRadToDeg;
    std::string text = "試行くさびの切土面側の土塊の式の分母 cos(ε－δ'－δ1) が 0 以下になり";
    text += "（切土面の角度 ε " + Degrees(eps) + "、切土面の摩擦角 δ' " + Degrees(phid) +
            "、土塊間の摩擦角 δ1 " + Degrees(delta1) + "）、";
    text += "切土面に達するすべり面では力の多角形が閉じないため、最大主働土圧が定まりません。";
    return text + "δ'＋δ1（" + Degrees(phid + delta1) + "）を 90°＋ε（" + Degrees(90 + eps) +
           "）より小さくしてください。";
  }
  const double alpha = w.fAlpha * kCalcRadToDeg, delta = w.fDelta * kCalcRadToDeg;
  const double theta = w.fKh * kCalcRadToDeg;
  std::string text =
      "試行くさびの土圧の式の分母 cos(ω－φ－α－δ) が、調べるすべり角の範囲にある ω = ";
  text += Degrees(w.poleOmega) + " で 0 になり、";
  text += "その付近で土圧の大きさが限りなく大きくなるため、最大主働土圧が定まりません。";
  text += std::string(lowerWall ? "下部擁壁の背面の傾き α2（" : "壁背面の傾き α（") +
          Degrees(alpha) + "）" + (theta != 0 ? "、" : "と") + "壁面摩擦角 δ（" + Degrees(delta) +
          "）";
  if (theta != 0) text += "、地震合成角 θ（" + Degrees(theta) + "）";
  return text + "の和（" + Degrees(alpha + delta + theta) + "）を 90° より小さくしてください。";
}

}  // namespace norva
