/*
 * Plans, lays out and draws the line-of-thrust figure. PlanStoredSiryokusen moves the stored
 * levels and the masonry outline into a frame whose origin is the front foot. LayoutSiryokusen
 * sizes the world from the body and the thrust points and picks the grid step. DrawFigure draws
 * the grid, the body, the centre line, the limit point and the line. DrawPlan optionally writes
 * the level values to a point file before drawing, and only that write can make it return false.
 */
#include "drawing/figures/siryokusen_figure.h"

#include <cmath>
#include <string>
#include <vector>

#include "calc/run/line_of_thrust.h"
#include "document/nulls.h"
#include "document/numeric.h"
#include "document/outline.h"
#include "document/report_format.h"
#include "drawing/section/section_colours.h"
#include "drawing/section/section_draw.h"
#include "text/vb_text_io.h"

namespace norva {

namespace {

constexpr double kMm = kTwipsPerMm;
// Caps each grid loop, which also stops loops whose step does not move on the canvas.
constexpr int kMaxGridLines = 500;
constexpr uint32_t kGridGrey = Rgb(195, 195, 195);
constexpr uint32_t kCentreCyan = Rgb(0, 255, 255);
constexpr uint32_t kLimitRed = Rgb(255, 0, 0);
constexpr uint32_t kThrustLineBlue = Rgb(0, 0, 255);

bool Number(double v) { return std::isfinite(v) && !IsNullValue(v); }

// Verticals start at the crest centre and go left first. The do-while always draws the centre
// line. m goes negative toward the front, so the labels −m·g are positive there: with g 0.5, the
// line at centre − 0.5 reads "0.50". Horizontals start at the crest level and go down, labelled
// with their depth as a positive number.
void DrawGrid(cDraw& c, const SiryokusenPlan& plan, const SiryokusenLayout& L, bool colour,
              double digitMm) {
  const TwipBox& b = L.box;
  const double g = L.g;
  c.SetPenStyle(2);
  c.SetPenWidth(0);
  c.SetPenColor(colour ? kGridGrey : kBlack);
  c.SetTextColor(kBlack);
  c.SetTextAngle(0);
  c.SetFontSize(170.1);

  // Verticals from the crest centre: toward the front (left) first, the
  // centre line always; labels are the distance toward the front.
  c.SetTextAlign(1);
  auto vertical = [&](double x, int m) {
    const double gx = c.GetX(x);
    c.DrawLine(gx, b.top, gx, b.bottom, false);
    c.DrawText(gx, b.top - 170.1, FormatPattern(-m * g, "#0.00"));
  };
  int n = 0;
  double x = plan.centre;
  int m = 0;
  do {
    vertical(x, m);
    --m;
    x -= g;
  } while (c.GetX(x) > b.left && ++n < kMaxGridLines);
  n = 0;
  for (x = plan.centre + g, m = 1; c.GetX(x) < b.right && n < kMaxGridLines; ++n) {
    vertical(x, m);
    ++m;
    x += g;
  }

  // Horizontals from the crest level; labels are the depth below it.
  c.SetTextAlign(2);
  auto horizontal = [&](double y, int k) {
    const double gy = c.GetY(y);
    c.DrawLine(b.left, gy, b.right, gy, false);
    // The labels sit a quarter digit left of the box, shifted up by half the 170.1 font height.
    c.DrawText(b.left - digitMm * 0.25 * kMm, gy - 85.05, FormatPattern(-k * g, "#0.00"));
  };
  n = 0;
  double y = plan.crest;
  m = 0;
  do {
    horizontal(y, m);
    --m;
    y -= g;
  } while (c.GetY(y) < b.bottom && ++n < kMaxGridLines);
  n = 0;
  for (y = plan.crest + g, m = 1; c.GetY(y) > b.top && n < kMaxGridLines; ++n) {
    horizontal(y, m);
    ++m;
    y += g;
  }
}

void DrawFigure(cDraw& c, const SiryokusenPlan& plan, bool colour) {
  c.MarginSet(2, 2, 2, 2);
  TwipBox area;
  c.GetDrawAreaRect(area.left, area.top, area.right, area.bottom);
  c.SetFontSize(170.1);
  const double digitMm = c.TextWidth("0") / kMm;
  const SiryokusenLayout L = LayoutSiryokusen(area, digitMm, plan.wExt, plan.hExt, plan.thrust);
  c.SetScX(L.scale.ScX);
  c.SetScY(L.scale.ScY);
  c.SetXoo(L.scale.Xoo);
  c.SetYoo(L.scale.Yoo);
  c.Cls();
  c.SetPenWidth(0);
  DrawGrid(c, plan, L, colour, digitMm);

  const TwipBox& b = L.box;
  c.SetPenStyle(0);
  c.SetPenWidth(0);
  c.SetPenColor(kBlack);
  // Only the top and left edges of the box are drawn solid, where the labels are.
  c.DrawLine(b.left, b.top, b.right, b.top, false);
  c.DrawLine(b.left, b.top, b.left, b.bottom, false);

  c.SetBrushStyle(1);
  DrawModelPolygon(c, plan.body);

  c.SetPenStyle(3);
  c.SetPenColor(colour ? kCentreCyan : kBlack);
  // The centre line runs from the middle of the body's foot (y 0) up to the crest centre.
  c.DrawLine(plan.footCentre.X, plan.footCentre.Y, plan.centre, plan.crest, true);

  if (plan.limit) {
    c.SetPenStyle(0);
    c.SetBrushStyle(0);
    c.SetPenColor(colour ? kLimitRed : kBlack);
    c.SetBrushColor(colour ? kLimitRed : kBlack);
    // The limit point lies on the base (y 0), Xd toward the front of the crest centre, matching
    // the thrust x convention.
    c.DrawCircle(plan.centre - plan.Xd, 0, 0.75, true);
  }

  c.SetPenStyle(0);
  c.SetPenWidth(0.5);
  c.SetPenColor(colour ? kThrustLineBlue : kBlack);
  // Joins consecutive thrust points. Fewer than two points draw no line.
  for (size_t i = 1; i < plan.thrust.size(); ++i) {
    const DPoint& p = plan.thrust[i - 1];
    const DPoint& q = plan.thrust[i];
    c.DrawLine(p.X, p.Y, q.X, q.Y, true);
  }
  c.SetPenStyle(0);
  c.SetPenColor(kBlack);
}

void PrintLevels(VbTextWriter& w, const std::vector<SiryokuLevel>& levels) {
  for (const SiryokuLevel& l : levels) {
    // Writes five numbers per level, then ends the line.
    for (double v : {l.X, l.y, l.V, l.Mr, l.Mo}) w.Print(v);
    w.EndLine();
  }
}

bool WritePointFile(const std::string& path, const std::vector<SiryokuLevel>& levels,
                    std::string* why) {
  // A file error is turned into a message in *why when why is given, rather than passed on.
  try {
    VbTextWriter w = VbTextWriter::ToFile(path);
    PrintLevels(w, levels);
    w.Close();
    return true;
  } catch (const VbFileError& e) {
    if (why) *why = "示力線の座標ファイルを書き込めません: " + path + " (" + e.description() + ")";
    return false;
  }
}

}  // namespace

// Picks the step by world width. For example, W 3.3 gives 0.5, and W 0.8 gives 0.1.
double SiryokusenGridStep(double W) {
  if (W >= 5) return 1.0;
  if (W >= 2) return 0.5;
  if (W >= 1) return 0.25;
  return 0.1;
}

SiryokusenPlan PlanStoredSiryokusen(const CDocument& doc, const CAntRes& res) {
  if (!HasLineOfThrust(doc.Wall())) return {};
  return PlanStoredSiryokusen(doc, MakeKutaiOutline(doc, 1), res);
}

SiryokusenPlan PlanStoredSiryokusen(const CDocument& doc, const KutaiOutline& p,
                                    const CAntRes& res) {
  SiryokusenPlan plan;
  if (!HasLineOfThrust(doc.Wall())) return plan;
  const bool mixed = IsMixed(doc.Wall());
  plan.defined = true;
  using enum OutlineRole;
  // The masonry's back foot: the backing's bottom corner; on a mixed wall
  // where the upper wall meets the joint.
  const DPoint back = p.At(kBackFoot);
  // o is the figure origin: every planned point subtracts it, so the front foot is (0, 0).
  const DPoint o = p.At(kFrontFoot);
  const DPoint front = p.At(kCrestFront), top = p.At(kCrestBack);
  plan.wExt = top.X - BaseFrontX(doc, p);
  // A mixed wall measures the height from the upper wall's back foot on the joint. Otherwise it is
  // measured from the heel.
  plan.hExt = top.Y - (mixed ? back.Y : p.At(kHeel).Y);
  const double c = (front.X + top.X) / 2;
  plan.centre = c - o.X;
  plan.crest = front.Y - o.Y;
  for (const DPoint& q : {o, front, top, back}) plan.body.push_back({q.X - o.X, q.Y - o.Y});
  plan.footCentre = {(back.X + o.X) / 2 - o.X, 0};
  plan.Xd = res.Xd;
  plan.limit = Number(res.Xd);
  plan.levels = res.ThrustLine.levels;
  // Stored X is measured from the crest centre toward the front, so the figure x is centre − X.
  for (const SiryokuLevel& l : plan.levels) plan.thrust.push_back({plan.centre - l.X, l.y});
  if (res.ThrustLine.topCentre) plan.thrust.push_back({plan.centre, front.Y - o.Y});
  return plan;
}

SiryokusenPlan PlanSiryokusen(CDocument& doc, int16_t caseIndex, CAntRes& res) {
  // Runs the calculation first, filling res.ThrustLine, then plans from what it stored.
  CalcSiryokusenLine(doc, caseIndex, res);
  return PlanStoredSiryokusen(doc, res);
}

SiryokusenLayout LayoutSiryokusen(const TwipBox& area, double digitMm, double wExt, double hExt,
                                  const std::vector<DPoint>& thrust) {
  SiryokusenLayout L;
  // Starts from ±1e8, so with no thrust points only wExt and 0 bound the width.
  L.xmax = -1e8;
  L.xmin = 1e8;
  for (const DPoint& t : thrust) {
    L.xmax = MaxOf(L.xmax, {t.X});
    L.xmin = MinOf(L.xmin, {t.X});
  }
  // For example, thrust x from −0.3 to 2.0 with a body 1.5 wide gives W = 2.0 + 0.3 + 1 = 3.3. The
  // extra 1 m is the half-metre room on each side.
  L.W = MaxOf(L.xmax, {wExt}) - MinOf(L.xmin, {0.0}) + 1;
  L.H = hExt + 1;
  DrawFitState& fit = L.fit;
  fit.DrwAreaBox = area;
  fit.DrwWorldSize = {L.W, L.H};
  fit.DrwInnerBox = {area.left + digitMm * 4.5 * kMm, area.top + 4.5 * kMm, area.right,
                     area.bottom};
  L.scale = ComputeDrawScale(fit);
  const double sc = L.scale.ScX;
  // Half a metre of room: the least point (or the foot) sits 0.5 m inside.
  L.scale.Xoo += (L.xmin < 0 ? 0.5 - L.xmin : 0.5) * sc;
  L.scale.Yoo -= 0.5 * sc;
  const TwipBox& in = fit.DrwInnerBox;
  // Centres the world box in the inner box. The grid and the box edges are drawn from this box.
  L.box.left = (in.left + in.right) / 2 - L.W / 2 * sc;
  L.box.right = L.box.left + L.W * sc;
  L.box.top = (in.top + in.bottom) / 2 - L.H / 2 * sc;
  L.box.bottom = L.box.top + L.H * sc;
  L.g = SiryokusenGridStep(L.W);
  return L;
}

std::string SiryokusenPointText(const std::vector<SiryokuLevel>& levels) {
  // Uses the same writer as the file, but keeps the bytes in memory.
  VbTextWriter w;
  PrintLevels(w, levels);
  return w.bytes();
}

std::string SiryokusenFileBase(const std::string& folder, int32_t caseIndex) {
  std::string base = folder;
  // Adds a slash only when the folder lacks one. An empty folder gives a bare name.
  if (!base.empty() && base.back() != '/') base += '/';
  return base + "示力線00" + FormatPattern(caseIndex, "00");
}

namespace {

// A plan with defined false only clears the canvas and reports success, so no file is written.
// Otherwise the file is written first, the figure is drawn even if that write failed, and the
// result reflects the file alone.
bool DrawPlan(const SiryokusenPlan& plan, cDraw& canvas, bool colour, const std::string& pointFile,
              std::string* why) {
  if (!plan.defined) {
    if (canvas.GetCanvas() != nullptr) canvas.Cls();
    return true;
  }
  bool ok = true;
  if (!pointFile.empty()) ok = WritePointFile(pointFile, plan.levels, why);
  if (canvas.GetCanvas() != nullptr) DrawFigure(canvas, plan, colour);
  return ok;
}

}  // namespace

// Recomputes the line, so doc and res are taken non-const.
bool DrawSiryokusen(CDocument& doc, int16_t caseIndex, CAntRes& res, cDraw& canvas, bool colour,
                    const std::string& pointFile, std::string* why) {
  return DrawPlan(PlanSiryokusen(doc, caseIndex, res), canvas, colour, pointFile, why);
}

// Plans from the line already stored in res, through MakeKutaiOutline mode 1.
bool DrawStoredSiryokusen(const CDocument& doc, const CAntRes& res, cDraw& canvas, bool colour,
                          const std::string& pointFile, std::string* why) {
  return DrawPlan(PlanStoredSiryokusen(doc, res), canvas, colour, pointFile, why);
}

bool DrawStoredSiryokusen(const CDocument& doc, const KutaiOutline& p, const CAntRes& res,
                          cDraw& canvas, bool colour, const std::string& pointFile,
                          std::string* why) {
  return DrawPlan(PlanStoredSiryokusen(doc, p, res), canvas, colour, pointFile, why);
}

}  // namespace norva
