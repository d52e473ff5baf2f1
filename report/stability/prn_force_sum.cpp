#include "report/stability/prn_force_sum.h"

#include <cmath>
#include <initializer_list>
#include <memory>

#include "calc/stability/force_sum.h"
#include "document/ant_res.h"
#include "document/document.h"
#include "document/nulls.h"
#include "document/outline.h"
#include "document/weight.h"
#include "report/driver/prn_file.h"
#include "report/stability/stability_markup.h"

namespace norva {

namespace {

using Cell = std::optional<double>;

// A product of two cells: empty when either is, not computed when either is.
Cell Times(const Cell& a, const Cell& b) {
  if (!a || !b) return std::nullopt;
  if (IsNullValue(*a) || IsNullValue(*b)) return kNullBox;
  return *a * *b;
}
Cell Minus(const Cell& a, const Cell& b) {
  if (!a || !b) return std::nullopt;
  if (IsNullValue(*a) || IsNullValue(*b)) return kNullBox;
  return *a - *b;
}
bool AnyNull(std::initializer_list<double> values) {
  for (double v : values) {
    if (IsNullValue(v)) return true;
  }
  return false;
}

// The sign word and absolute value of a subtracted term ("- 12.30", "+ 4.00").
ReportValue SignOf(double v) { return PrnSign(IsNullValue(v) ? 0.0 : v, true); }
double AbsOf(double v) { return IsNullValue(v) ? v : std::fabs(v); }

// Item of the line-of-thrust table that holds the uplift.
constexpr int kUpliftItem = 7;

const char* const kColumnCell[] = {
    nullptr,
    "<TD SROW=##, SCOL=1>####.##</TD>",
    "<TD SROW=##, SCOL=2>####.##</TD>",
    "<TD SROW=##, SCOL=3>##.###</TD>",
    "<TD SROW=##, SCOL=4>##.###</TD>",
    "<TD SROW=##, SCOL=5>####.##</TD>",
    "<TD SROW=##, SCOL=6>####.##</TD>",
};
const char* const kColumnBlank[] = {
    nullptr,
    "<TD SROW=##, SCOL=1>－</TD>",
    "<TD SROW=##, SCOL=2>－</TD>",
    "<TD SROW=##, SCOL=3>－</TD>",
    "<TD SROW=##, SCOL=4>－</TD>",
    "<TD SROW=##, SCOL=5>－</TD>",
    "<TD SROW=##, SCOL=6>－</TD>",
};

void Cellf(PrnFile& f, int column, int row, const Cell& v) {
  if (v) {
    f.Line(kColumnCell[column], {row, *v});
  } else {
    f.Line(kColumnBlank[column], {row});
  }
}

bool LargeBlockMoments(const CDocument& doc, int16_t part) {
  // The lower wall of a mixed wall sums its moments the ordinary way under
  // every guideline.
  return doc.Sisin == 3 && !(doc.WallType() == 3 && part == 1);
}

// The general table; secondTable shows the V·x and H·y columns with the sums
// SgmVX and SgmHY (large-block guideline).
void PrnGeneralTable(PrnFile& f, const CAntRes& r, const std::vector<ForceSumRow>& rows,
                     bool secondTable) {
  const int n = static_cast<int>(rows.size());
  const char* moments[2][2] = {{"抵抗ﾓｰﾒﾝﾄ", "Mr (@･m/m)"}, {"転倒ﾓｰﾒﾝﾄ", "Mo (@･m/m)"}};
  const char* products[2][2] = {{"V･x", "(@･m/m)"}, {"H･y", "(@･m/m)"}};
  const auto& m = secondTable ? products : moments;
  PrnForceTableOpen(f, {.rows = n + 3,
                        .cols = 7,
                        .widths = {{16, 0, 0}, {10, 1, 2}, {8, 3, 4}, {12, 5, 6}},
                        .heads = {{0, 0},
                                  {1, 1, "鉛直荷重", {"V (@/m)"}},
                                  {2, 2, "水平荷重", {"H (@/m)"}},
                                  {3, 4, "アーム長", {"x (m)", "y (m)"}},
                                  {5, 5, m[0][0], {m[0][1]}},
                                  {6, 6, m[1][0], {m[1][1]}}}});
  for (int k = 0; k < n; ++k) {
    const ForceSumRow& row = rows[k];
    const int R = k + 2;
    f.Line("<TD SROW=##, SCOL=0, HALIGN=LEFT> @</TD>", {R, row.label});
    Cellf(f, 1, R, row.V);
    Cellf(f, 2, R, row.H);
    Cellf(f, 3, R, row.x);
    Cellf(f, 4, R, row.y);
    Cellf(f, 5, R, secondTable ? row.Vx : row.Mr);
    Cellf(f, 6, R, secondTable ? row.Hy : row.Mo);
  }
  PrnSumRowOpen(f, n + 2);
  Cellf(f, 1, n + 2, r.SgmV);
  Cellf(f, 2, n + 2, r.SgmH);
  Cellf(f, 5, n + 2, secondTable ? r.SgmVX : r.SgmMr);
  Cellf(f, 6, n + 2, secondTable ? r.SgmHY : r.SgmMo);
  f.Line("</FOOTER>");
  f.Line("</TABLE>");
}

// Opening of one case's block; the first of a series starts the page.
void OpenCase(PrnFile& f, const CDocument& doc, int32_t i, const char* series, int16_t& flag) {
  if (!PrnSeriesOpen(f, doc, series, flag)) f.Empty();
  PrnCaseHeading(f, doc, i, 3);
  PrnQuakeNote(f, doc, i);
  f.Empty();
}

}  // namespace

std::vector<ForceSumRow> PrnForceSumRows(const CDocument& doc, int16_t part, int32_t i) {
  std::vector<ForceSumRow> rows;
  const std::shared_ptr<CAntRes> rp = doc.AntRes(part, i);
  if (!rp) return rows;
  const CAntRes& r = *rp;
  const bool mixed = doc.WallType() == 3;
  const bool largeBlock = LargeBlockMoments(doc, part);

  // How the calculation counts the moments of a row under the large-block
  // guideline; every other guideline takes Mr = V·x and Mo = H·y.
  enum class Kind { kUpper, kSelf, kEarth, kWater, kUplift, kLoads };
  auto add = [&](const char* label, Cell V, Cell H, Cell x, Cell y, Kind kind) {
    ForceSumRow row;
    row.label = label;
    row.V = V;
    row.H = H;
    row.x = x;
    row.y = y;
    row.Vx = Times(V, x);
    row.Hy = Times(H, y);
    row.Mr = row.Vx;
    row.Mo = row.Hy;
    if (largeBlock) {
      switch (kind) {
        case Kind::kSelf:
          row.Mr = Minus(row.Vx, row.Hy);
          row.Mo = std::nullopt;
          break;
        case Kind::kEarth:
          row.Mr = std::nullopt;
          row.Mo = Minus(row.Hy, row.Vx);
          break;
        default:
          break;
      }
    }
    rows.push_back(row);
    return &rows.back();
  };

  if (mixed && part == 1) {
    // The upper wall stands on the middle of its foot, as the calculation
    // hands it down, with its earth pressure by its components.
    const std::shared_ptr<CAntRes> u = doc.AntRes(0, i);
    KutaiPoints p{};
    DPoint c1, c2;
    MakeKutaiOutline(doc, p, c1, c2, 0);
    const UpperWallLoad load = UpperWallLoadOf(*u);
    const double V = AnyNull({u->Pav, u->SgmV}) ? kNullBox : load.V;
    const double H = AnyNull({u->SgmH, u->Pa, u->Pah}) ? kNullBox : load.H;
    const DPoint foot = UpperWallFootMiddle(p);
    add("上部擁壁", V, H, foot.X, foot.Y, Kind::kUpper);
  }
  const bool footing = r.KutaiV(1) != 0 || r.KutaiH(1) != 0;
  if (r.KutaiV(0) != 0 || r.KutaiH(0) != 0) {
    add(footing ? "く体自重(壁)" : "く体自重", r.KutaiV(0), r.KutaiH(0), r.KutaiXc(0), r.KutaiYc(0),
        Kind::kSelf);
  }
  if (footing) {
    add("く体自重(基礎)", r.KutaiV(1), r.KutaiH(1), r.KutaiXc(1), r.KutaiYc(1), Kind::kSelf);
  }
  if (r.FuryokuV != 0 || r.FuryokuH != 0) {
    add("浮力", r.FuryokuV, r.FuryokuH, r.FuryokuXc, r.FuryokuYc, Kind::kSelf);
  }
  if (r.ZensaiV(0) != 0 || r.ZensaiH(0) != 0) {
    add("前面土", r.ZensaiV(0), r.ZensaiH(0), r.ZensaiXc(0), r.ZensaiYc(0), Kind::kSelf);
  }
  if (r.ZensaiV(1) != 0 || r.ZensaiH(1) != 0) {
    add("前面土(浮力)", r.ZensaiV(1), r.ZensaiH(1), r.ZensaiXc(1), r.ZensaiYc(1), Kind::kSelf);
  }
  if (r.Pa != 0) {
    // Under the line of thrust the pressure is taken wholly horizontal at its
    // height; its arm is then 0.
    const bool horizontal = doc.nTentou == 3 && r.Pav == 0;
    add("土圧", r.Pav, r.Pah, horizontal ? 0.0 : r.Pax, r.Pay, Kind::kEarth);
  }
  if (r.Pwf != 0) add("前面水圧", std::nullopt, -r.Pwf, std::nullopt, r.Pwfy, Kind::kWater);
  if (r.Pwb != 0) add("背面水圧", std::nullopt, r.Pwb, std::nullopt, r.Pwby, Kind::kWater);
  if (r.YouatsuV != 0) {
    add("揚圧力", -r.YouatsuV, std::nullopt, r.YouatsuXc, std::nullopt, Kind::kUplift);
  }
  // The loads' moments are the stored sums; the calculation counts their V·x
  // as resisting and their H·y as overturning under every guideline.
  if (r.HorzLoadSgmH != 0 || r.HorzLoadSgmV != 0) {
    ForceSumRow* row =
        add("水平荷重", r.HorzLoadSgmV, r.HorzLoadSgmH, std::nullopt, std::nullopt, Kind::kLoads);
    row->Vx = row->Mr = r.HorzLoadSgmVX;
    row->Hy = row->Mo = r.HorzLoadSgmHY;
  }
  if (r.NiniCnt() > 0) {
    ForceSumRow* row =
        add("その他の荷重", r.NiniSgmV, r.NiniSgmH, std::nullopt, std::nullopt, Kind::kLoads);
    row->Vx = row->Mr = r.NiniSgmVX;
    row->Hy = row->Mo = r.NiniSgmHY;
  }
  return rows;
}

std::vector<ThrustItem> SiryokusenItems(const CAntRes& r) {
  std::vector<ThrustItem> items;
  for (int k = 0; k < CAntRes::kSForceItems; ++k) {
    if (r.nSForce(k) == 0) continue;
    ThrustItem t;
    t.item = k;
    t.label = r.sSForce(k);
    t.V = r.SForceV(k);
    t.X = r.SForceX(k);
    t.Mr = r.SForceMr(k);
    t.H = r.SForceH(k);
    t.Y = r.SForceY(k);
    t.Mo = r.SForceMo(k);
    // The uplift item holds U upward with its moment X·U; the calculation
    // subtracts U from the vertical forces and counts X·U as overturning.
    if (k == kUpliftItem) t.V = -t.V;
    items.push_back(t);
  }
  return items;
}

ThrustResultant SiryokusenResultant(const CAntRes& r) {
  const ThrustRecord& t = r.Thrust;
  if (!t.stored) return {kNullBox, kNullBox, kNullBox, kNullBox, kNullBox};
  return {t.V, t.Hsum, t.Mr, t.Mo, t.d};
}

namespace {

// How the upper wall's row of the lower wall's table comes about: the upper
// wall's own sums (its body above the joint, not the line-of-thrust section
// on the level of its back foot) with its earth pressure by its components.
void UpperWallLoadLines(PrnFile& f, const CDocument& doc, int32_t i) {
  const std::shared_ptr<CAntRes> u = doc.AntRes(0, i);
  if (!u || AnyNull({u->SgmV, u->SgmH, u->Pa, u->Pah, u->Pav})) return;
  const std::string& kN = PrnUnitWords[0];
  const UpperWallLoad load = UpperWallLoadOf(*u);
  f.Empty();
  f.Line("上部擁壁からの荷重 (上部擁壁の作用力の集計に土圧の分力を加える)");
  f.Empty();
  const std::shared_ptr<CWeight> w = doc.KutaiW1(0);
  const double W = u->KutaiV(0) + u->KutaiV(1);
  const bool body = w && W != 0 && u->KutaiV(1) == 0;
  if (body) {
    f.Line("　W<sub>U</sub> = A×γ = #.###×##.## = ####.## (@/m)", {w->A(), w->Gam(), W, kN});
  }
  // ΣV_U: the body and whatever else the upper wall's sums hold.
  std::string terms = "####.##";
  std::vector<ReportValue> values{W};
  for (double v :
       {u->FuryokuV, u->ZensaiV(0), u->ZensaiV(1), -u->YouatsuV, u->HorzLoadSgmV, u->NiniSgmV}) {
    if (v == 0) continue;
    terms += " @ ####.##";
    values.push_back(PrnSign(v, false));
    values.push_back(std::fabs(v));
  }
  if (values.size() > 1) {
    values.push_back(u->SgmV);
    values.push_back(kN);
    f.Line("　ΣV<sub>U</sub> = " + terms + " = ####.## (@/m)", values);
  } else if (body) {
    f.Line("　ΣV<sub>U</sub> = W<sub>U</sub> = ####.## (@/m)", {u->SgmV, kN});
  }
  f.Line("　V = ΣV<sub>U</sub> ＋ P<sub>AV</sub> = ####.## @ ####.## = ####.## (@/m)",
         {u->SgmV, PrnSign(u->Pav, false), std::fabs(u->Pav), load.V, kN});
  f.Line(
      "　H = ΣH<sub>U</sub> － P<sub>A</sub> ＋ P<sub>AH</sub> = ####.## － ####.## @ ####.## "
      "= ####.## (@/m)",
      {u->SgmH, u->Pa, PrnSign(u->Pah, false), std::fabs(u->Pah), load.H, kN});
  f.Empty();
  f.Line("　ここに、ΣV<sub>U</sub>,ΣH<sub>U</sub>：上部擁壁の鉛直力及び水平力の合計");
  if (body) {
    f.Line(
        "　　　　　W<sub>U</sub>：上部擁壁の継目より上のく体重量 (示力線計算用のく体重量は背面"
        "下端を通る水平面より上の断面による)");
  }
  f.Empty();
}

}  // namespace

void PrnForceSum(PrnFile& f, const CDocument& doc, int32_t i, int16_t part, int16_t& flag) {
  const std::shared_ptr<CAntRes> rp = doc.AntRes(part, i);
  if (!rp) return;
  const CAntRes& r = *rp;
  const std::vector<ForceSumRow> rows = PrnForceSumRows(doc, part, i);
  const bool largeBlock = doc.Sisin == 3;

  OpenCase(f, doc, i, "作用力の集計", flag);
  if (largeBlock) f.Line("底面つま先回りの転倒及び抵抗モーメント");
  PrnGeneralTable(f, r, rows, false);
  if (doc.WallType() == 3 && part == 1) UpperWallLoadLines(f, doc, i);
  if (largeBlock) {
    f.Empty();
    f.Line("合力作用位置の計算用");
    PrnGeneralTable(f, r, rows, true);
  }
  f.Line("底面つま先からの荷重合力の作用位置");
  f.Empty();
  if (largeBlock) {
    f.Line(
        "　<math>d=<box>&sum;V･x-&sum;H･y<over>&sum;V</box>=<box>##.##@##.##<over>##.##</box>"
        "=##.### (m)</math>",
        {r.SgmVX, SignOf(r.SgmHY), AbsOf(r.SgmHY), r.SgmV, r.D});
  } else {
    f.Line(
        "　<math>d=<box>&sum;M_r_-&sum;M_o_<over>&sum;V</box>=<box>##.## @ ##.##<over>##.##"
        "</box>=##.### (m)</math>",
        {r.SgmMr, SignOf(r.SgmMo), AbsOf(r.SgmMo), r.SgmV, r.D});
  }
  f.Empty();
  f.Line("荷重の合力作用位置の底版中央からの偏心距離");
  f.Empty();
  f.Line("　<math>e=<box>B<over>2</box>-d=<box>##.###<over>2</box>-##.###=##.### (m)</math>",
         {r.Breadth, r.D, r.E});
  PrnBlockClose(f);
}

void PrnForceSumSiryokusen(PrnFile& f, const CDocument& doc, int32_t i, int16_t part,
                           int16_t& flag) {
  const std::shared_ptr<CAntRes> rp = doc.AntRes(part, i);
  if (!rp) return;
  const std::vector<ThrustItem> items = SiryokusenItems(*rp);
  const ThrustResultant sum = SiryokusenResultant(*rp);
  const int n = static_cast<int>(items.size());

  OpenCase(f, doc, i, "作用力の集計(示力線計算用)", flag);
  PrnForceTableOpen(
      f,
      {.rows = n + 3,
       .cols = 7,
       .widths = {{16, 0, 0}, {10, 1, 1}, {8, 2, 2}, {12, 3, 3}, {10, 4, 4}, {8, 5, 5}, {12, 6, 6}},
       .heads = {{0, 0},
                 {1, 1, "鉛直荷重", {"V (@/m)"}},
                 {2, 2, "ｱｰﾑ長", {"x (m)"}},
                 {3, 3, "抵抗ﾓｰﾒﾝﾄ", {"Mr (@･m/m)"}},
                 {4, 4, "水平荷重", {"H (@/m)"}},
                 {5, 5, "ｱｰﾑ長", {"y (m)"}},
                 {6, 6, "転倒ﾓｰﾒﾝﾄ", {"Mo (@･m/m)"}}}});
  int row = 2;
  for (const ThrustItem& t : items) {
    f.Line("<TD SROW=##, SCOL=0, HALIGN=LEFT> @</TD>", {row, t.label});
    f.Line("<TD SROW=##, SCOL=1>####.##</TD>", {row, t.V});
    f.Line("<TD SROW=##, SCOL=2>##.###</TD>", {row, t.X});
    f.Line("<TD SROW=##, SCOL=3>####.##</TD>", {row, t.Mr});
    f.Line("<TD SROW=##, SCOL=4>####.##</TD>", {row, t.H});
    f.Line("<TD SROW=##, SCOL=5>##.###</TD>", {row, t.Y});
    f.Line("<TD SROW=##, SCOL=6>####.##</TD>", {row, t.Mo});
    ++row;
  }
  PrnSumRowOpen(f, n + 2);
  f.Line("<TD SROW=##, SCOL=1>####.##</TD>", {n + 2, sum.V});
  f.Line("<TD SROW=##, SCOL=3>####.##</TD>", {n + 2, sum.Mr});
  f.Line("<TD SROW=##, SCOL=4>####.##</TD>", {n + 2, sum.H});
  f.Line("<TD SROW=##, SCOL=6>####.##</TD>", {n + 2, sum.Mo});
  f.Line("</FOOTER>");
  f.Line("</TABLE>");
  f.Line("底面つま先からの荷重合力の作用位置");
  f.Empty();
  f.Line(
      "　<math>d=<box>&sum;M_r_-&sum;M_o_<over>&sum;V</box>=<box>##.## @ ##.##<over>##.##"
      "</box>=##.### (m)</math>",
      {sum.Mr, PrnSign(sum.Mo, true), IsNullValue(sum.Mo) ? kNullBox : std::fabs(sum.Mo), sum.V,
       sum.d});
  PrnBlockClose(f);
}

}  // namespace norva
