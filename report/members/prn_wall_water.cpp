// Buoyancy and water pressure above a stem check section.
#include <memory>
#include <string>

#include "calc/earth_pressure/doatsu.h"
#include "calc/member/wall_force.h"
#include "calc/stability/water.h"
#include "document/document.h"
#include "document/load_case.h"
#include "document/numeric.h"
#include "document/report_format.h"
#include "document/weight.h"
#include "report/driver/prn_file.h"
#include "report/formula/thrust_components.h"
#include "report/members/wall_section.h"
#include "report/stability/prn_kutai.h"
#include "report/stability/stability_markup.h"

namespace norva {

namespace {

// The polygon below the back water level of state st above the section, or
// nullptr when the level is not above 0 (or the state is not considered).
WeightPtr BuoyancyOfState(const CDocument& doc, const WallCheckSection& s, int st) {
  WeightPtr w;
  const double level = doc.WatBH(st);
  if (!(level > 0) || (st == 1 && doc.bQuake == 0)) return w;
  WallSectionBuoyancy(doc, s.outline, s.part, level, s.y, w);
  return w;
}

void BuoyancyEntry(PrnFile& f, const CDocument& doc, const WallCheckSection& s,
                   const std::string& folder, const CWeight& w, bool seismic) {
  PrnHeading(f, doc, 3, seismic ? "地震時水位" : "常時水位");
  const std::string name = std::string(seismic ? "壁断面浮力地震時" : "壁断面浮力常時") +
                           std::to_string(s.part) + FormatPattern(s.index, "000");
  const std::string path = PrnAreaFigure(doc, s.outline, folder, name, &w, DPoint{0, 0});
  PrnImage(f, path, 50);
  PrnAreaTable(f, doc, &w, s.ref.X, s.ref.Y, true);
  PrnBlockClose(f);
}

}  // namespace

void PrnWallFuryoku(PrnFile& f, const CDocument& doc, const WallCheckSection& s,
                    const std::string& folder) {
  if (doc.Water() != WaterEffect::kBuoyancy) return;
  const WeightPtr normal = BuoyancyOfState(doc, s, 0);
  const WeightPtr seismic = BuoyancyOfState(doc, s, 1);
  const bool showNormal = normal && doc.WatBH(0) > s.y && normal->w() != 0;
  const bool showSeismic = seismic && doc.WatBH(1) > s.y && seismic->w() != 0;
  // Decided before the heading, so the block it opens is always closed.
  if (!showNormal && !showSeismic) return;
  PrnBlockOpen(f);
  f.Empty();
  PrnHeading(f, doc, 2, "浮力");
  if (showNormal) BuoyancyEntry(f, doc, s, folder, *normal, false);
  if (showSeismic) {
    if (showNormal) {
      PrnBlockOpen(f);
      f.Empty();
    }
    BuoyancyEntry(f, doc, s, folder, *seismic, true);
  }
}

namespace {

// The lines of one face of the lower wall of a mixed wall, with the depth
// and the face height the check took; `s` is "f" (front) or "r" (back).
void LowerWallSide(PrnFile& f, const char* title, const std::string& s, const FaceWater& fw,
                   double gamw) {
  const WaterThrust w = fw.Thrust(gamw);
  const double hw = fw.d, h = fw.h;
  const std::string& kN = kForceUnit;
  f.Empty();
  f.Line(title);
  f.Empty();
  if (fw.trapezoid) {
    f.Line("　h<sub>w" + s + "</sub>&gt;hであるので、");
    f.Line("　　<math>P_w" + s + "_=<box>1<over>2</box>(2･h_w" + s + "_-h)･h･γ_w_</math>");
    f.Line(
        LineOf(WaterTrapezoidThrust(gamw, hw, h, w.P), " 　　　 <math>=", " (@/m)</math>", {kN}));
    f.Empty();
    f.Line("　　<math>Y_w" + s + "_=<box>3･h_w" + s + "_-2･h<over>2･h_w" + s +
           "_-h</box>･<box>h<over>3</box></math>");
    f.Line(LineOf(WaterTrapezoidPoint(hw, h, w.Y), " 　　　 <math>=", " (m)</math>"));
    return;
  }
  // A section at or above the wall's top has no face under water: the
  // triangle of no depth.
  if (fw.acts) f.Line("　h<sub>w" + s + "</sub>&lt;hであるので、");
  f.Line("　　<math>P_w" + s + "_=<box>1<over>2</box>γ_w_･h_w" + s + "_^2^</math>");
  f.Line(LineOf(WaterTriangleThrust(gamw, hw, w.P), "　　　 <math>=", " (@/m)</math>", {kN}));
  f.Empty();
  f.Line(LineOf(WaterTrianglePoint(hw, w.Y),
                "　　<math>Y_w" + s + "_=<box>h_w" + s + "_<over>3</box>=", " (m)</math>"));
}

// The lines of one face of a single wall or an upper wall.
void SingleWallSide(PrnFile& f, const char* title, const std::string& s, const FaceWater& fw,
                    double gamw) {
  const WaterThrust w = fw.Thrust(gamw);
  const double hw = fw.d;
  f.Empty();
  f.Line(title);
  f.Line("　　<math>P_w" + s + "_=<box>1<over>2</box>γ_w_･h_w" + s + "_^2^</math>");
  f.Line(
      LineOf(WaterTriangleThrust(gamw, hw, w.P), "　　  <math>=", " (@/m)</math>", {kForceUnit}));
  f.Empty();
  f.Line(LineOf(WaterTrianglePoint(hw, w.Y),
                "　　<math>Y_w" + s + "_=<box>h_w" + s + "_<over>3</box>=", " (m)</math>"));
}

}  // namespace

void PrnWallSuiatsu(PrnFile& f, const CDocument& doc, const WallCheckSection& s, int32_t k,
                    int16_t& flag) {
  const std::shared_ptr<CKajyuCase> c = doc.pCase(k);
  if (!c || doc.Water() == WaterEffect::kIgnored || c->Water() == OnOff::kOff) return;
  // The levels of the state the stem check took for the case, and the
  // depths it took on each face.
  const int16_t st = WallForceState(doc, k).st;
  const CaseWaterLevels levels = CaseWaterLevelsOf(doc, *c, st);
  const FaceWater front = FaceWaterOf(doc, s.outline, levels.front, s.part, s.y);
  const FaceWater back = FaceWaterOf(doc, s.outline, levels.back, s.part, s.y);
  const double hwf = front.d, hwr = back.d;
  if (flag == 0) {
    PrnPageBreak(f);
    PrnBlockOpen(f);
    f.Empty();
    PrnHeading(f, doc, 2, "水　圧");
    flag = -1;
  } else {
    PrnBlockOpen(f);
    f.Empty();
  }
  PrnCaseHeading(f, doc, k, 3);
  if (doc.bQuake != 0) {
    f.Empty();
    f.Line("(@水位)", {st == 1 ? "地震時" : "常時"});
  }
  if (IsLowerWall(doc.Wall(), s.part)) {
    LowerWallSide(f, "前面側水圧の合力および作用位置", "f", front, doc.Gamw);
    LowerWallSide(f, "背面側水圧の合力および作用位置", "r", back, doc.Gamw);
  } else {
    SingleWallSide(f, "前面側水圧の合力および作用位置", "f", front, doc.Gamw);
    SingleWallSide(f, "背面側水圧の合力および作用位置", "r", back, doc.Gamw);
  }
  if (EqualTol(hwf, hwr)) {
    f.Empty();
    f.Line("※前面側と背面側の水圧は、前背面の水位が同じため相殺されるので作用荷重に計上しない。");
  }
  PrnBlockClose(f);
}

}  // namespace norva
