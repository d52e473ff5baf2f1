/*
 * Prints the stability report's horizontal-load and other-load sections for one load case.
 * PrnHorzLoad reads the case's part-0 result and makes one table row per horizontal load with a
 * nonzero H. LoadTableFormulas sets the decimals and the notes, and the table is printed with the
 * stored sums. The caller's flag is shared across cases, so the series heading and the method text
 * come only with the first case written. PrnNiniLoad does the same for other loads through
 * PrnNiniTable, then adds PrnNiniCutNote's lines for strips cut at the base.
 */
#include "report/stability/prn_loads.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "calc/stability/force_sum.h"
#include "document/ant_res.h"
#include "document/document.h"
#include "document/load_case.h"
#include "document/outline.h"
#include "document/report_format.h"
#include "report/driver/prn_file.h"
#include "report/stability/stability_markup.h"

namespace norva {

namespace {

// The load kinds that act in some reported case, as the stability
// calculation takes them.
struct HorzKinds {
  bool crash = false, stone = false, wind = false;
};

// Each kind is ORed over all reported cases and counts when the document considers it and that
// case applies it. Cases without a record are skipped, so an empty list gives three false kinds
// and no method text.
HorzKinds ReportedHorzKinds(const CDocument& doc, const std::vector<int32_t>& cases) {
  HorzKinds h;
  for (int32_t i : cases) {
    const std::shared_ptr<CKajyuCase> k = doc.pCase(i);
    if (!k) continue;
    h.crash = h.crash || (Considered(doc.nAutoCrash(0)) && Acts(k->nAutoCrash));
    h.stone = h.stone || (Considered(doc.nStone) && Acts(k->nStoneCrash));
    h.wind = h.wind || (Considered(doc.nWind) && Acts(k->nWind));
  }
  return h;
}

// The legend of H_P: the crest's height above the level the table's arms
// are measured from, which the sums add the loads' heights to.
void CrestLegend(PrnFile& f, const CDocument& doc, const KutaiOutline& outline) {
  const double hp = HorzLoadCrestHeight(doc, outline);
  // A mixed wall measures H_P from the upper wall's base, and any other wall measures it from the
  // heel's underside.
  if (IsMixed(doc.Wall())) {
    f.Line(
        "　　　　　　H<sub>P</sub>：上部擁壁の底面(背面下端を通る水平面)から天端までの高さ = "
        "##.### (m)",
        {hp});
  } else {
    f.Line("　　　　　　H<sub>P</sub>：底面(かかと下端)から擁壁天端までの高さ = ##.### (m)", {hp});
  }
}

// Each kind's block prints only when flagged, always in the order collision, rock fall, wind, and
// each block repeats the H_P legend.
void HorzMethod(PrnFile& f, const CDocument& doc, const KutaiOutline& outline, const HorzKinds& h) {
  const std::string& kN = kForceUnit;
  if (h.crash) {
    f.Empty();
    f.Line("自動車衝突荷重");
    f.Empty();
    f.Line("　　<math>V=<box>P_v_<over>L</box></math>");
    f.Line("　　<math>H=<box>P_h_<over>L</box></math>");
    f.Line("　　<math>Y=H_P_+h</math>");
    f.Empty();
    f.Line("　　ここに、P<sub>v</sub>：衝突時に擁壁天端に作用する鉛直荷重 (@)", {kN});
    f.Line("　　　　　　P<sub>h</sub>：自動車の衝突荷重 (@)", {kN});
    f.Line("　　　　　　L<sub> </sub>：擁壁の１ブロックの長さ (m)");
    CrestLegend(f, doc, outline);
    f.Line("　　　　　　h<sub> </sub>：擁壁天端からの自動車荷重の作用高さ (m)");
  }
  if (h.stone) {
    f.Empty();
    f.Line("落石衝突荷重");
    f.Empty();
    f.Line("　　<math>H=<box>2･P_y_<over>L</box></math>");
    f.Line("　　<math>Y=H_P_+2･h_p_/3</math>");
    f.Empty();
    f.Line("　　ここに、P<sub>y</sub>：落石の衝突荷重 (@)", {kN});
    f.Line("　　　　　　L<sub> </sub>：擁壁の１ブロックの長さ (m)");
    CrestLegend(f, doc, outline);
    f.Line("　　　　　　h<sub>p</sub>：落石防止柵の高さ (m)");
  }
  if (h.wind) {
    f.Empty();
    f.Line("風荷重");
    f.Empty();
    f.Line("　　<math>H=p･h</math>");
    f.Line("　　<math>Y=H_P_+y_p_</math>");
    f.Empty();
    f.Line("　　ここに、p<sub> </sub>：単位面積当りの風荷重 (@/m<sup>2</sup>)", {kN});
    f.Line("　　　　　　h<sub> </sub>：風荷重の作用面の高さ (m)");
    CrestLegend(f, doc, outline);
    f.Line("　　　　　　y<sub>p</sub>：擁壁天端から風荷重の作用位置までの高さ (m)");
  }
}

// The case's own block: its heading and remark.
void CaseOpening(PrnFile& f, const CDocument& doc, int32_t i) {
  f.Empty();
  PrnCaseHeading(f, doc, i, 3);
  PrnQuakeNote(f, doc, i);
  f.Empty();
}

}  // namespace

void PrnHorzLoad(PrnFile& f, const CDocument& doc, int32_t i, int16_t& flag,
                 const std::vector<int32_t>& cases) {
  PrnHorzLoad(f, doc, MakeKutaiOutline(doc, 0), i, flag, cases);
}

void PrnHorzLoad(PrnFile& f, const CDocument& doc, const KutaiOutline& outline, int32_t i,
                 int16_t& flag, const std::vector<int32_t>& cases) {
  const std::shared_ptr<CAntRes> rp = doc.AntRes(0, i);
  // The negated test also returns on a NaN sum, because NaN > 0 is false.
  if (!rp || !(rp->HorzLoadSgmH > 0)) return;
  const CAntRes& r = *rp;
  // k uses the same nonzero-H filter as the rows below, so ROW = k + 3 covers two header rows, k
  // load rows and the Σ row. For example, H = {5, 0, 3} gives k = 2 and 5 rows.
  int k = 0;
  for (int j = 0; j < 3; ++j) {
    if (r.HorzLoadH(j) != 0) ++k;
  }
  // The method text is printed only for the call where PrnSeriesOpen opens the series.
  if (PrnSeriesOpen(f, doc, "水平荷重", flag)) {
    PrnHeading(f, doc, 3, "計算方法");
    HorzMethod(f, doc, outline, ReportedHorzKinds(doc, cases));
  }
  CaseOpening(f, doc, i);

  std::vector<LoadTableRow> rows;
  for (int j = 0; j < 3; ++j) {
    if (r.HorzLoadH(j) == 0) continue;
    rows.push_back(
        {r.HorzLoadNam(j), r.HorzLoadV(j), r.HorzLoadX(j), r.HorzLoadH(j), r.HorzLoadY(j)});
  }
  const TableFormulas formulas = LoadTableFormulas(rows, r.HorzLoadSgmV, r.HorzLoadSgmH,
                                                   r.HorzLoadSgmVX, r.HorzLoadSgmHY, "V･X", "H･Y");
  const AddedDecimals e = formulas.Decimals();
  const std::string force = ForceMask(3, e), arm = ArmMask(2, e), moment = MomentMask(4, e);
  PrnForceTableOpen(f, {.rows = k + 3,
                        .cols = 7,
                        .widths = {{16, 0, 0}, {12, 1, 6}},
                        .heads = {{0, 0},
                                  {1, 1, "鉛直力 V", {"(@/m)"}},
                                  {2, 2, "作用位置 X", {"(m)"}},
                                  {3, 3, "V･X", {"(@･m/m)"}},
                                  {4, 4, "水平力 H", {"(@/m)"}},
                                  {5, 5, "作用位置 Y", {"(m)"}},
                                  {6, 6, "H･Y", {"(@･m/m)"}}}});
  // Load rows start at 2, after the two header rows; after the loop n is the Σ row's index.
  int n = 2;
  auto cell = [&](int column, const std::string& mask, double v) {
    f.Line("<TD SROW=##, SCOL=" + std::to_string(column) + ">" + mask + "</TD>", {n, v});
  };
  for (const LoadTableRow& l : rows) {
    f.Line("<TD SROW=##, SCOL=0, HALIGN=LEFT> @</TD>", {n, l.name});
    cell(1, force, *l.V);
    cell(2, arm, *l.X);
    // Moments are printed from the unrounded V and X. The masks carry the decimals that
    // LoadTableFormulas found so that the printed cells reproduce them.
    cell(3, moment, *l.X * *l.V);
    cell(4, force, *l.H);
    cell(5, arm, *l.Y);
    cell(6, moment, *l.Y * *l.H);
    ++n;
  }
  // The Σ row leaves the arm columns 2 and 5 blank and prints the stored sums, not sums of the
  // rows.
  PrnSumRowOpen(f, n);
  cell(1, force, r.HorzLoadSgmV);
  cell(3, moment, r.HorzLoadSgmVX);
  cell(4, force, r.HorzLoadSgmH);
  cell(6, moment, r.HorzLoadSgmHY);
  f.Line("</FOOTER>");
  f.Line("</TABLE>");
  PrnTableNotes(f, formulas, e);
  PrnBlockClose(f);
}

void PrnNiniLoad(PrnFile& f, const CDocument& doc, int32_t i, int16_t part, int16_t& flag) {
  const std::shared_ptr<CAntRes> rp = doc.AntRes(part, i);
  // A case whose result is missing or has no other loads prints nothing and leaves the flag as it
  // was.
  if (!rp || rp->NiniCnt() <= 0) return;
  const CAntRes& r = *rp;
  // Other loads have no method block, so the return value is not used.
  PrnSeriesOpen(f, doc, "その他の荷重", flag);
  CaseOpening(f, doc, i);

  // The rows' moment cells get 4 whole digits.
  PrnNiniTable(f, r, 4);
  PrnNiniCutNote(f, doc, i, NiniStripNamesOf(r));
  PrnBlockClose(f);
}

TableFormulas LoadTableFormulas(const std::vector<LoadTableRow>& rows, double sumV, double sumH,
                                double sumVX, double sumHY, const char* vx, const char* hy) {
  TableFormulas t;
  std::vector<double> V, H, VX, HY;
  for (const LoadTableRow& l : rows) {
    // A row adds a product and a sum term only for a pair it has, so a vertical load adds nothing
    // to the H and H･Y sums.
    if (l.V && l.X) {
      t.Product(l.name, vx, *l.V, *l.X, *l.X * *l.V);
      V.push_back(*l.V);
      VX.push_back(*l.X * *l.V);
    }
    if (l.H && l.Y) {
      t.Product(l.name, hy, *l.H, *l.Y, *l.Y * *l.H);
      H.push_back(*l.H);
      HY.push_back(*l.Y * *l.H);
    }
  }
  // Each sum compares the stored total with the row terms collected above.
  t.Sum("V", V, sumV, kTableForce);
  t.Sum("H", H, sumH, kTableForce);
  t.Sum(vx, VX, sumVX, kTableMoment);
  t.Sum(hy, HY, sumHY, kTableMoment);
  return t;
}

void PrnNiniCutNote(PrnFile& f, const CDocument& doc, int32_t i,
                    const std::vector<std::string>& listed) {
  const std::shared_ptr<CKajyuCase> k = doc.pCase(i);
  if (!k) return;
  if (listed.empty()) return;
  // The base is taken from the mode-0 outline of the whole wall, whatever part the table came
  // from.
  const KutaiOutline p = MakeKutaiOutline(doc, 0);
  for (int j = 0; j < doc.nNiniCount(); ++j) {
    const std::shared_ptr<CNini> L = doc.pNini(j);
    if (!L || !Acts(k->nNini(j))) continue;
    // A strip gets a note only if it acts in the case, reaches below the base at its X1, and is
    // listed by name in the table.
    const double baseY = NiniBaseY(p, L->X1);
    if (!NiniCutAtBase(*L, baseY)) continue;
    if (std::find(listed.begin(), listed.end(), L->LoadName) == listed.end()) continue;
    const CNini c = NiniOnWall(*L, baseY);
    f.Line(
        "　※@は擁壁の底面より下の部分を除き、Y =##.###～##.### (m)、P =####.##～####.## "
        "(@/m) として集計する。",
        {MarkupText(L->LoadName), c.Y1, c.Y2, c.P1, c.P2, kForceUnit});
  }
}

}  // namespace norva
