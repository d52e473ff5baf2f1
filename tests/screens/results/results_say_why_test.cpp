// What the results screen, the main window's result panel and the
// water-level window say beside what they show: why a value reads "-----"
// (in the report's words), how a cut face carried the thrust the page
// adopts, and at which level a case is worked against its own least. (Why
// "次へ" is closed after a calculation that did not run: frm_antei_res_test.)
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "calc/run/calculation_run.h"
#include "calc/stability/verdicts.h"
#include "document/ant_res.h"
#include "document/data_state.h"
#include "document/document.h"
#include "document/document_file.h"
#include "document/load_case.h"
#include "drawing/base/canvas.h"
#include "fuzz/document_pipeline.h"
#include "platform/canvas/canvas_render.h"
#include "screens/conditions/frm_wlvl.h"
#include "screens/program_windows.h"
#include "screens/results/frm_antei_res.h"
#include "screens/results/frm_ouryoku.h"
#include "screens/rules/results/antei_res_rules.h"
#include "shell/document_forms.h"
#include "shell/main_window.h"

namespace norva {
namespace {

// The report's line for a resultant outside the base, as a user reads it.
const std::string kOutside = "合力の作用位置が基礎外となるため、計算不能。";

bool Red(const CanvasOp& op) { return op.style.textColor == 0x0000FF; }

// The main window's result panel cut at its bold lines (the case labels and
// the wall parts' headings): each case's lines with the red words under
// them that are no check (no "=").
struct PanelCase {
  std::string label;
  bool dashes = false;
  bool offBase = false;  // the condition in red in place of a value
  std::string said;
};
std::vector<PanelCase> PanelCases(const Canvas& panel) {
  std::vector<PanelCase> cases;
  for (const CanvasOp& op : panel.Ops()) {
    if (op.kind != CanvasOpKind::Text) continue;
    if (op.style.font.bold) {
      cases.push_back({op.text, false, false, ""});
      continue;
    }
    if (cases.empty()) continue;
    if (op.text.find("-----") != std::string::npos) cases.back().dashes = true;
    if (op.text == kOffBaseCell) cases.back().offBase = Red(op);
    if (Red(op) && op.text.find('=') == std::string::npos && op.text != kLiftedCell &&
        op.text != kOffBaseCell)
      cases.back().said += op.text;
  }
  return cases;
}

class ResultsSayWhy : public test::ProgramWindowsFixture {
 protected:
  frmAnteiRes* Results(CDocument& doc) {
    ShowForm(doc, 4);
    QApplication::processEvents();
    auto* s = dynamic_cast<frmAnteiRes*>(doc.DataForm);
    EXPECT_NE(s, nullptr);
    return s;
  }
  const Canvas& Panel() const { return main_->vsdAntRes->canvas(); }
};

// The leaning wall of the thin-wall offer followed: under the seismic case
// its resultant lies beyond the toe (e 2.723 m against B/2 of a base of
// 0.571 m), so its ground reaction has no value. The grid's cell, the
// bearing page and the summary panel each give the report's reason beside
// the "-----"; the normal case, whose reaction has its value, none.
TEST_F(ResultsSayWhy, AResultantBeyondTheToeSaysWhyItsReactionHasNoValue) {
  auto doc = OpenInput("leaning_seismic_resultant_beyond_toe.nrv");
  ASSERT_NE(doc, nullptr);
  frmAnteiRes* s = Results(*doc);
  ASSERT_NE(s, nullptr);
  const CAntRes& seismic = *doc->AntRes(0, 1);
  ASSERT_GT(seismic.E, seismic.Breadth / 2);  // beyond the toe

  const SpreadGrid* g = s->vsAntRes[1];
  // It fails for want of a base: the condition in place of its value.
  EXPECT_EQ(g->Text(12, 3).toStdString(), kOffBaseCell);
  EXPECT_EQ(g->item(2, 11)->toolTip().toStdString(), kOutside);
  EXPECT_NE(g->Text(12, 2).toStdString(), "-----");
  EXPECT_TRUE(s->lblAntNotes[1]->isVisible());
  EXPECT_EQ(s->lblAntNotes[1]->text().toStdString(),
            "2.seismicの地盤支持に対する検討：" + kOutside);

  s->lsAntDetail->setCurrentRow(1);
  s->vstAntDetail[1]->SetCurrentTab(kTabSiji);
  EXPECT_EQ(s->imnQmax[0]->Text().toStdString(), "-----");
  EXPECT_EQ(s->imnQmin[0]->Text().toStdString(), "-----");
  EXPECT_TRUE(s->lblAntCause[5]->isVisible());
  EXPECT_EQ(s->lblAntCause[5]->text().toStdString(), kOutside);
  s->lsAntDetail->setCurrentRow(0);
  EXPECT_FALSE(s->lblAntCause[5]->isVisible());

  const std::vector<PanelCase> panel = PanelCases(Panel());
  ASSERT_EQ(panel.size(), 2u);
  EXPECT_FALSE(panel[0].dashes);
  EXPECT_EQ(panel[0].said, "");
  EXPECT_FALSE(panel[1].dashes);
  EXPECT_TRUE(panel[1].offBase);
  EXPECT_EQ(panel[1].said, kOutside);
  sink_.answers = {MsgAnswer::No};
  CloseAll();
}

// The notes under the grid in the colour of the verdict each explains: a
// block wall nothing turns over its toe passes (ΣMo = 0, d = 1.385 m on its
// 1.490 m base) and nothing pushes along its base (ΣH = 0): both notes in
// blue, none in red; pulled back behind its heel, its overturning note in
// red.
TEST_F(ResultsSayWhy, TheNotesUnderTheGridTakeTheColourOfTheirVerdict) {
  auto doc = OpenInput("block_factor_no_overturning_moment.nrv");
  ASSERT_NE(doc, nullptr);
  frmAnteiRes* s = Results(*doc);
  ASSERT_NE(s, nullptr);
  const QLabel* ok = s->lblAntOkNotes[1];
  EXPECT_FALSE(s->lblAntNotes[1]->isVisible());
  EXPECT_TRUE(ok->isVisible());
  EXPECT_EQ(ok->text().toStdString(), std::string("1.normalの転倒に対する検討：") +
                                          kNoOverturningMoment +
                                          "\n1.normalの滑動に対する検討：滑動力≦0 ゆえ、検討省略");
  EXPECT_EQ(ok->palette().color(QPalette::WindowText), QColor(0, 0, 255));
  EXPECT_EQ(s->lblAntNotes[1]->palette().color(QPalette::WindowText), QColor(255, 0, 0));
  sink_.answers = {MsgAnswer::No};
  CloseAll();
}

// A cut face 2.594 m from the lower end of the leaning wall's pressure face,
// nearer than its d1 of 13.930 m: the adopted P_A, 333.813 kN/m, exceeds both
// wedges on the page (199.775 and 108.434). Beside it the page says why, as
// the report's lines do, with the blend's numbers:
// √(1 − ((2.5937 − 13.930)/13.930)²) = √(1 − 0.8138²) = 0.5811, and
// 0.5811 × (199.77 − 519.78) + 519.78 = 333.81.
TEST_F(ResultsSayWhy, AThrustCarriedFromTheFaceThroughTheEndIsSaidBesideIt) {
  auto doc = OpenInput("carried_thrust_far_behind_heel.nrv");
  ASSERT_NE(doc, nullptr);
  frmAnteiRes* s = Results(*doc);
  ASSERT_NE(s, nullptr);
  s->vstAntDetail[1]->SetCurrentTab(kTabDoatsu);
  QApplication::processEvents();
  EXPECT_EQ(s->imnDoatsu4[11]->text().toStdString(), "333.813");
  EXPECT_EQ(s->imnDoatsu4[6]->text().toStdString(), "199.775");
  EXPECT_EQ(s->imnDoatsu4[10]->text().toStdString(), "108.434");
  const double blend =
      std::sqrt(1 - std::pow((2.5937 - 13.930) / 13.930, 2)) * (199.77 - 519.78) + 519.78;
  EXPECT_NEAR(blend, 333.81, 0.005);
  const QLabel* carry = s->lblDoatsuCarry[3];
  ASSERT_NE(carry, nullptr);
  EXPECT_TRUE(carry->isVisible());
  EXPECT_EQ(
      carry->text().toStdString(),
      "切土面は土圧作用面の下端から d = 2.5937 (m) にあり、土圧作用面の下端を通る切土面が"
      "地表面と交わるまでの水平距離 d<sub>1</sub> = 13.930 (m) より近い。"
      "土圧作用面の下端に近い切土面の上の土は、その間のわずかな裏込め土では支えられず、"
      "切土面が土圧作用面の下端を通る場合と同じくすべるものとし、その土圧 P<sub>A0</sub> が "
      "P<sub>A</sub>' より大きいため、大型ブロック積み擁壁設計･施工マニュアルの地山の影響の式を"
      "適用基準によらず用いて d<sub>1</sub> まで引き継ぐ。<br>"
      "P<sub>A</sub> = √(1－{(2.5937－13.930)/13.930}²)×(199.77－519.78)＋519.78 = 333.81 "
      "(kN/m)");
  // Under the adopted pressure, on the page, not in a tip.
  const QWidget* adopted = s->fraDoatsu4[2];
  const QRect a(adopted->mapTo(s, QPoint(0, 0)), adopted->size());
  const QRect c(carry->mapTo(s, QPoint(0, 0)), carry->size());
  EXPECT_GE(c.top(), a.bottom());
  EXPECT_LE(c.left(), a.right());
  EXPECT_GE(c.right(), a.left());
  EXPECT_TRUE(s->imnDoatsu4[11]->toolTip().isEmpty() ||
              s->imnDoatsu4[11]->toolTip() == carry->text());

  // Both cases' resultants lie outside the base too: one note names both,
  // between the least distances each case is checked against.
  EXPECT_EQ(s->lblAntNotes[1]->text().toStdString(),
            "1.normalの転倒に対する検討：L=2.910/2=1.455\n"
            "1.normal、2.seismicの地盤支持に対する検討：" +
                kOutside + "\n2.seismicの転倒に対する検討：L=2.910/2-2.910/6=0.970");

  // A case without a carry says nothing of one.
  doc->AntRes(0, 0)->Ep.carry.reset();
  s->ShowAntDetail(0);
  EXPECT_FALSE(carry->isVisible());
  sink_.answers = {MsgAnswer::No};
  CloseAll();
}

// The member-stress screen of the key's repro walls. w00732: its reaction
// lies before its key, H_T = ΣH (tanφ − tanφB) / tanφ = 56.35 × (0.47056 −
// 0.70804) / 0.47056 = −28.44 kN/m ≦ 0, so the key takes no force and its
// section is not checked. w00166: the resultant lies outside the base in
// every case, no force is formed, and the effective depth, which the check
// never worked out, has no value either. Every "-----" has why as its tip,
// and the note under the grid says it, in the chapter's words.
TEST_F(ResultsSayWhy, TheKeysDashesOnTheMemberScreenSayWhy) {
  struct Wall {
    const char* file;
    std::vector<std::string> row;  // S, M, 有効高 of case 1
    std::string note;              // under the grid, the case names replaced by "#"
  };
  const Wall walls[] = {
      {"key_share_negative_w00732.nrv",
       {"0.00", "0.00"},
       "#：H<sub>T</sub>=-28.44 (kN/m)≦0なので、突起に水平力は作用せず、応力度の照査を省略する。"},
      {"key_screen_dashes_resultant_outside_w00166.nrv",
       {"-----", "-----", "-----"},
       "#：合力の作用位置が基礎外となるため、応力度は計算していない。"},
  };
  for (const Wall& wall : walls) {
    SCOPED_TRACE(wall.file);
    auto doc = OpenSample(wall.file);
    ASSERT_NE(doc, nullptr);
    ASSERT_NE(Results(*doc), nullptr);
    ShowForm(*doc, 5);
    QApplication::processEvents();
    auto* s = dynamic_cast<frmOuryoku*>(doc->DataForm);
    ASSERT_NE(s, nullptr);
    const SpreadGrid* g = s->vsTok;
    for (size_t c = 0; c < wall.row.size(); ++c)
      EXPECT_EQ(g->Text(2 + static_cast<int>(c), 2).toStdString(), wall.row[c]) << c;
    const QLabel* note = s->lblOuryokuCause[3];
    EXPECT_TRUE(note->isVisible());
    std::string cases;
    for (int i = 0; i < doc->nCase(); ++i) {
      cases += (i ? "、" : "") + std::to_string(i + 1) + "." + doc->pCase(i)->CaseName;
      for (int c = 2; c <= g->MaxCols(); ++c) {
        if (g->Text(c, i + 2) != QStringLiteral("-----")) continue;
        const std::string tip = g->item(i + 1, c - 1)->toolTip().toStdString();
        EXPECT_FALSE(tip.empty()) << "case " << i + 1 << " col " << c;
        EXPECT_NE(note->text().toStdString().find(tip), std::string::npos) << tip;
      }
    }
    std::string want = wall.note;
    want.replace(0, 1, cases);
    EXPECT_EQ(note->text().toStdString(), want);
    // The stem's and the toe slab's rows have every value: nothing said.
    EXPECT_FALSE(s->lblOuryokuCause[1]->isVisible());
    sink_.answers = {MsgAnswer::No};
    CloseAll();
  }
}

// The mixed repro wall w00001, its upper wall under 「境界面での土圧を採用す
// る」: the backfill's own wedge, 35.509 kN/m, exceeds the cut face's,
// 29.126, and governs. The upper wall's page shows what the report prints:
// its thrust wholly horizontal, P_AV 0 and P_AH = P_A, and beside it the
// components the lower wall takes at the wedge's α + δ = −16.35° + 0°,
// whose length is P_A and whose slope is that angle; and why the larger
// governs, in the report's sentence.
TEST_F(ResultsSayWhy, AnUpperWallShowsTheThrustAsTheReportPrintsItAndWhyTheBackfillGoverns) {
  auto doc = OpenSample("mixed_interface_choice_backfill_taken_unsaid_w00001.nrv");
  ASSERT_NE(doc, nullptr);
  // Its file keeps a check section outside the wall, deleted when asked.
  sink_.answers = {MsgAnswer::Ok};
  frmAnteiRes* s = Results(*doc);
  ASSERT_FALSE(s->lblAntNotCalculated->isVisible());
  ASSERT_NE(s, nullptr);
  s->optAntei.Item(0)->click();
  s->vstAntDetail[0]->SetCurrentTab(kTabDoatsu);
  QApplication::processEvents();
  const auto text = [](const NumberBox* b) { return b->text().toStdString(); };
  EXPECT_EQ(text(s->imnDoatsu2[6]), "29.126");
  EXPECT_EQ(text(s->imnDoatsu2[10]), "35.509");
  EXPECT_EQ(text(s->imnDoatsu2[11]), "35.509");
  EXPECT_EQ(text(s->imnDoatsu2[13]), "0.000");
  EXPECT_EQ(text(s->imnDoatsu2[14]), "35.509");
  EXPECT_EQ(s->lblDoatsuLower[1]->text().toStdString(), "下部擁壁へ作用する土圧");
  const double pav = s->imnDoatsuLower[2]->Value(), pah = s->imnDoatsuLower[3]->Value();
  EXPECT_NEAR(std::hypot(pav, pah), 35.509, 0.0015);
  EXPECT_NEAR(std::atan2(pav, pah) * 180 / 3.14159265358979, -16.35, 0.005);
  EXPECT_EQ(text(s->imnDoatsuLower[2]), "-9.995");
  EXPECT_EQ(text(s->imnDoatsuLower[3]), "34.073");
  const QLabel* why = s->lblDoatsuCarry[1];
  EXPECT_TRUE(why->isVisible());
  EXPECT_EQ(why->text().toStdString(),
            "切土面の上端へのすべり角 34.63° より急なすべり面は、地表面より下で切土面に達しない"
            "裏込め土内部のすべり面であり、切土面での土圧と比較し大きい方の土圧を主働土圧とする。");
  sink_.answers = {MsgAnswer::No};
  CloseAll();
}

// 「wind」 is worked at the normal state's level, 3.670 m, found on
// 「normal」, where its own factor is 0.428; its own least, 0.402, lies at
// 4.508 m. The window names both, as read off the search's stored record; for
// 「normal」 the two are one.
TEST_F(ResultsSayWhy, TheWaterWindowMarksTheLevelACaseIsWorkedAtAndItsOwnLeast) {
  auto doc = OpenInput("water_search_case_worked_at_its_states_level.nrv");
  ASSERT_NE(doc, nullptr);
  ASSERT_NE(Results(*doc), nullptr);
  frmWlvl w(nullptr);
  w.SetDoc(doc.get());
  const auto item = [&w](const char* name) { return w.cmbCase->findText(QString::fromUtf8(name)); };
  ASSERT_GE(item("wind"), 0);
  w.cmbCase->setCurrentIndex(item("wind"));
  // The record of wind, read by hand: the factor at 3.670 m and the least.
  const auto rec = doc->WlvlRes(w.DrawnRecord());
  ASSERT_NE(rec, nullptr);
  double at = 0, least = 1e9, leastLevel = 0;
  for (int32_t j = 0; j < rec->Count(); ++j) {
    if (std::fabs(rec->Wlvl(j) - 3.670) < 0.0005) at = rec->Fs(j);
    if (rec->Fs(j) > 0 && rec->Fs(j) < least) {
      least = rec->Fs(j);
      leastLevel = rec->Wlvl(j);
    }
  }
  EXPECT_NEAR(doc->WatFH(0), 3.670, 0.0005);
  EXPECT_NEAR(at, 0.428, 0.0005);
  EXPECT_NEAR(least, 0.402, 0.0005);
  EXPECT_NEAR(leastLevel, 4.508, 0.0005);
  EXPECT_TRUE(w.lblMarks->isVisibleTo(&w));
  EXPECT_EQ(w.lblMarks->text().toStdString(),
            "●　安定計算を行う水位（常時の限界水位）　3.670 m（滑動安全率 0.428）\n"
            "○　この荷重ケースの滑動安全率が最小となる水位　4.508 m（滑動安全率 0.402）");

  w.cmbCase->setCurrentIndex(item("normal"));
  EXPECT_EQ(w.lblMarks->text().toStdString(),
            "●　安定計算を行う水位（常時の限界水位）　3.670 m（滑動安全率 0.367）\n"
            "　　この水位は、この荷重ケースの滑動安全率が最小となる水位でもある。");
  EXPECT_EQ(w.Label1->text().toStdString(), kWlvlLeastCaption);
  sink_.answers = {MsgAnswer::No};
  CloseAll();
}

// A gravity wall whose normal case has no factor at any level (no force, its
// resultant behind the heel): the normal state is worked at the crest,
// 5.130 m, which is no least; the window heads the levels by what they are.
TEST_F(ResultsSayWhy, TheWaterWindowHeadsLevelsWithoutAFactorAsTheLevelsWorkedAt) {
  auto doc = OpenInput("water_search_no_force_behind_heel.nrv");
  ASSERT_NE(doc, nullptr);
  ASSERT_NE(Results(*doc), nullptr);
  frmWlvl w(nullptr);
  w.SetDoc(doc.get());
  EXPECT_EQ(w.Label1->text().toStdString(), "安定計算を行う水位");
  EXPECT_NEAR(w.imnWlvl[0]->Value(), 5.130, 0.0005);
  EXPECT_NEAR(w.imnWlvl[1]->Value(), 3.977, 0.0005);
  sink_.answers = {MsgAnswer::No};
  CloseAll();
}

// ---- Random walls on the results screen ------------------------------------------

// What the walk of one wall found: "-----" shown and said why, and any shown
// without its reason beside it.
struct Walk {
  int shown = 0;
  int said = 0;
  std::vector<std::string> unsaid;
};

// Every cell of the grids on show that reads "-----" has why in its tip, and
// the notes under its grid say it.
void WalkGrids(frmAnteiRes& s, const CDocument& d, const std::string& wall, Walk& w) {
  for (int grid = IsMixed(d.Wall()) ? 0 : 1; grid < 2; ++grid) {
    const SpreadGrid* g = s.vsAntRes[grid];
    const std::string notes = s.lblAntNotes[grid]->text().toStdString();
    for (int r = 2; r <= g->MaxRows(); ++r) {
      for (int c = 1; c <= g->MaxCols(); ++c) {
        if (g->isColumnHidden(c - 1) || g->Text(c, r).indexOf(QStringLiteral("-----")) < 0)
          continue;
        ++w.shown;
        const QTableWidgetItem* it = g->item(r - 1, c - 1);
        const std::string tip = it ? it->toolTip().toStdString() : "";
        if (!tip.empty() && notes.find(tip) != std::string::npos && !notes.empty())
          ++w.said;
        else
          w.unsaid.push_back(wall + " grid " + std::to_string(grid) + " row " + std::to_string(r) +
                             " col " + std::to_string(c));
      }
    }
  }
}

// Every box of the page on show that reads "-----" has the page's reasons
// shown under its rows.
void WalkPage(QWidget* page, const std::string& where, Walk& w) {
  std::string reasons;
  for (const QLabel* l : page->findChildren<QLabel*>())
    if (l->objectName().startsWith(QStringLiteral("lblAntCause[")) && l->isVisible())
      reasons += l->text().toStdString();
  for (const TextBox* t : page->findChildren<TextBox*>()) {
    if (!t->isVisible() || t->Text().indexOf(QStringLiteral("-----")) < 0) continue;
    ++w.shown;
    if (!reasons.empty())
      ++w.said;
    else
      w.unsaid.push_back(where + " " + t->objectName().toStdString());
  }
  for (const SpreadGrid* g : page->findChildren<SpreadGrid*>()) {
    if (!g->isVisible()) continue;
    for (int r = 2; r <= g->MaxRows(); ++r)
      for (int c = 1; c <= g->MaxCols(); ++c)
        if (g->Text(c, r).indexOf(QStringLiteral("-----")) >= 0)
          w.unsaid.push_back(where + " " + g->objectName().toStdString());
  }
}

// Each case on each page the user can pick.
void WalkDetail(frmAnteiRes& s, const CDocument& d, const std::string& wall, Walk& w) {
  const bool mixed = IsMixed(d.Wall());
  for (int i = 0; i < d.nCase(); ++i) {
    s.lsAntDetail->setCurrentRow(i);
    for (int set = mixed ? 0 : 1; set <= 1; ++set) {
      s.optAntei_Click(set);
      IndexTab* tabs = s.vstAntDetail[set];
      for (int t = 0; t < tabs->count(); ++t) {
        if (!tabs->isTabVisible(t)) continue;
        tabs->SetCurrentTab(t);
        WalkPage(tabs->currentWidget(),
                 wall + " case " + std::to_string(i + 1) + " page " + std::to_string(set) + "." +
                     std::to_string(t),
                 w);
      }
    }
  }
}

// The panel: a case that shows "-----" says why in red among its lines.
void WalkPanel(const Canvas& panel, const std::string& wall, Walk& w) {
  for (const PanelCase& c : PanelCases(panel)) {
    if (!c.dashes) continue;
    ++w.shown;
    if (c.said.size() > 3 && c.said.ends_with("。"))
      ++w.said;
    else
      w.unsaid.push_back(wall + " panel " + c.label);
  }
}

// Random walls as the sweeps draw them, from the samples in turn (wall k
// from sample k mod 8): wall k, or null where its inputs are incomplete.
std::unique_ptr<CDocument> RandomWall(int k, std::mt19937& rng) {
  const std::string source = NORVA_SOURCE_DIR;
  auto d = std::make_unique<CDocument>();
  EXPECT_TRUE(
      DataFileReadFrom(*d, source + "/examples/" + pipeline::kSampleDesigns[k % 8] + ".nrv"));
  pipeline::RandomizeDesign(*d, rng, source);
  for (int i = 0; i < 4; ++i) {
    DataState(*d, i);
    if (d->bInpSt(i) == 0) return nullptr;
  }
  return d;
}

// Random walls as the sweeps draw them, each calculated (its water level
// searched where it asks) and shown on the program's results screen: every
// "-----" of its grids, of each case's pages and of the main window's panel
// has its reason beside it; where nothing was calculated, the help line says
// why "次へ" is closed. NORVA_RESULT_WALLS sets how many walls are shown.
TEST_F(ResultsSayWhy, EveryDashOfRandomWallsHasItsReasonBesideIt) {
  const char* env = std::getenv("NORVA_RESULT_WALLS");
  const int want = env ? std::atoi(env) : 600;
  AnteiResServices saved = AnteiResHooks();
  // The screen's calculation without its progress window: the water level
  // searched where the wall asks, then the stability.
  AnteiResHooks().calculate = [](CDocument& d, std::string*) { return RunCalculation(d).ok; };
  frmAnteiRes s;
  s.resize(1000, 700);
  s.show();
  std::mt19937 rng(20240514);
  Walk w;
  int walls = 0, notCalculated = 0;
  std::unique_ptr<CDocument> shown;  // the wall on the screen
  for (int k = 0; walls < want && k < 4 * want; ++k) {
    std::unique_ptr<CDocument> next = RandomWall(k, rng);
    if (!next) continue;
    CDocument& d = *next;
    ++walls;
    const std::string wall = "wall " + std::to_string(k);
    s.SetDoc(&d);
    s.DataSet();
    shown = std::move(next);
    if (s.lblAntNotCalculated->isVisible()) {
      ++notCalculated;
      EXPECT_FALSE(s.property("norvaScreenProblem").toString().isEmpty()) << wall;
      continue;
    }
    WalkGrids(s, d, wall, w);
    WalkDetail(s, d, wall, w);
    WalkPanel(Panel(), wall, w);
  }
  s.SetDoc(nullptr);
  AnteiResHooks() = saved;
  EXPECT_GE(walls, want);
  EXPECT_TRUE(w.unsaid.empty()) << w.unsaid.size() << " of " << w.shown << ", first "
                                << w.unsaid.front();
  for (const std::string& u : w.unsaid) std::printf("UNSAID %s\n", u.c_str());
  // The walk saw what it looks for.
  EXPECT_GT(w.said, want / 10);
  std::printf("%d walls shown (%d not calculated): %d \"-----\" shown, %d said\n", walls,
              notCalculated, w.shown, w.said);
}

// Every cell of a member grid on show that reads "-----" has why in its
// tip, and the note under its grid says it.
void WalkMemberGrid(const SpreadGrid* g, const QLabel* note, const std::string& where, Walk& w) {
  for (int r = 2; r <= g->MaxRows(); ++r) {
    for (int c = 2; c <= g->MaxCols(); ++c) {
      if (g->Text(c, r) != QStringLiteral("-----")) continue;
      ++w.shown;
      const QTableWidgetItem* it = g->item(r - 1, c - 1);
      const QString tip = it ? it->toolTip() : QString();
      if (!tip.isEmpty() && note->isVisibleTo(note->window()) && note->text().contains(tip))
        ++w.said;
      else
        w.unsaid.push_back(where + " row " + std::to_string(r) + " col " + std::to_string(c));
    }
  }
}

// Random walls as the sweeps draw them, calculated and shown on the
// member-stress screen: every "-----" of the stem at each check section, of
// the toe slab and of the key has its reason beside it.
// NORVA_MEMBER_WALLS sets how many walls are shown.
TEST_F(ResultsSayWhy, EveryDashOfTheMemberScreenOfRandomWallsSaysWhy) {
  const char* env = std::getenv("NORVA_MEMBER_WALLS");
  const int want = env ? std::atoi(env) : 300;
  frmOuryoku m;
  m.resize(1000, 700);
  m.show();
  std::mt19937 rng(20250611);
  Walk w;
  int walls = 0;
  std::unique_ptr<CDocument> shown;  // the wall on the screen
  for (int k = 0; walls < want && k < 4 * want; ++k) {
    std::unique_ptr<CDocument> next = RandomWall(k, rng);
    if (!next || !RunCalculation(*next).ok) continue;
    CDocument& d = *next;
    ++walls;
    const std::string wall = "wall " + std::to_string(k);
    m.SetDoc(&d);
    m.DataSet();
    shown = std::move(next);
    for (int page = IsMixed(d.Wall()) ? 0 : 1; page <= 1; ++page) {
      m.vstWall->setCurrentIndex(page);
      for (int sec = 0; sec < m.cmbWallSecPos[page]->count(); ++sec) {
        m.cmbWallSecPos[page]->setCurrentIndex(sec);
        WalkMemberGrid(m.vsWallRes[page], m.lblOuryokuCause[page],
                       wall + " stem " + std::to_string(page) + "." + std::to_string(sec), w);
      }
    }
    if (d.bFotCalc()) WalkMemberGrid(m.vsFot, m.lblOuryokuCause[2], wall + " toe slab", w);
    if (m.fraTok->isEnabled()) WalkMemberGrid(m.vsTok, m.lblOuryokuCause[3], wall + " key", w);
  }
  m.SetDoc(nullptr);
  EXPECT_GE(walls, want);
  EXPECT_TRUE(w.unsaid.empty()) << w.unsaid.size() << " of " << w.shown << ", first "
                                << w.unsaid.front();
  for (const std::string& u : w.unsaid) std::printf("UNSAID %s\n", u.c_str());
  EXPECT_GT(w.said, 0);
  std::printf("%d walls on the member screen: %d \"-----\" shown, %d said\n", walls, w.shown,
              w.said);
}

}  // namespace
}  // namespace norva
