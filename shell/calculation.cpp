#include "shell/calculation.h"

#include <exception>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "calc/run/calculation_run.h"
#include "document/ant_res.h"
#include "document/data_state.h"
#include "document/document.h"
#include "document/document_file.h"
#include "document/input_ranges.h"
#include "document/kusabi_res.h"
#include "document/numeric.h"
#include "document/outline.h"
#include "document/result_staleness.h"
#include "shell/command_state.h"
#include "shell/display_number.h"
#include "shell/document_forms.h"
#include "shell/main_window.h"
#include "shell/nav_bar.h"
#include "shell/qt_message_sink.h"
#include "shell/screen.h"

namespace norva {
namespace {
bool gRunning = false;

// Why screen i keeps the run from starting, with every problem it has named
// (its field, tab and range or limit): "「形状寸法」の画面に未入力の項目と入力
// できない値があるため、計算できません。" and a line for each.
std::string RunRefusal(int screen, const std::vector<InputProblem>& problems) {
  bool empty = problems.empty(), incomplete = false, refused = false;
  for (const InputProblem& p : problems) {
    empty = empty || p.kind == InputProblemKind::kEmpty || p.kind == InputProblemKind::kSetting;
    incomplete = incomplete || p.kind == InputProblemKind::kIncomplete;
    refused = refused || p.kind == InputProblemKind::kRange || p.kind == InputProblemKind::kLimit;
  }
  std::vector<std::string> what;
  if (empty) what.emplace_back("未入力の項目");
  if (incomplete) what.emplace_back("揃っていない入力");
  if (refused) what.emplace_back("入力できない値");
  std::string text = std::string("「") + InputScreenName(screen) + "」の画面に";
  for (size_t k = 0; k < what.size(); ++k) text += (k > 0 ? "と" : "") + what[k];
  text += "があるため、計算できません。";
  for (const InputProblem& p : problems) text += "\n" + p.text;
  return text;
}

// Check sections outside the wall (read from a file, or left above a wall
// made lower since) cannot be checked: the run asks to delete them, and stops
// when the user does not agree.
bool SectionsAllowRun(CDocument& doc) {
  const std::vector<std::string> outside = SectionsOutsideStem(doc);
  if (outside.empty()) return true;
  std::string text;
  for (const std::string& s : outside) text += s + "\n";
  text += "壁の外の照査位置を削除して計算しますか？";
  if (Ask(text, MsgIcon::Question, MsgButtons::OkCancel) != MsgAnswer::Ok) return false;
  DropSectionsOutsideStem(doc);
  return true;
}
}  // namespace

RunInputCheck InputProblemBeforeRun(CDocument& doc) {
  DocDataState(doc, 0);
  // Every screen left incomplete, each with every problem it has.
  std::string refusal;
  for (int i = 0; i < 4; ++i) {
    if (doc.bInpSt(i) != 0) continue;
    if (!refusal.empty()) refusal += "\n";
    refusal += RunRefusal(i, InputProblems(doc, i));
  }
  if (!refusal.empty()) return {refusal, true};
  // The section as the run will see it: its height and the width of its base.
  const KutaiOutline p = MakeKutaiOutline(doc, 0);
  const DPoint toe = p.At(OutlineRole::kToe);
  const DPoint heel = p.At(OutlineRole::kHeel);
  const double B = heel.X - toe.X;
  const double H = std::max(p.At(OutlineRole::kCrestFront).Y, p.At(OutlineRole::kCrestBack).Y) -
                   std::min(toe.Y, heel.Y);
  const char* hint = "\n「形状寸法」の画面で擁壁の寸法を確認してください。";
  if (!(H > 0)) {
    return {"擁壁の高さ H が 0 以下です（H = " + DisplayNumber(H, "0.000") + " m）。" + hint,
            false};
  }
  // A base within 0.00001 m of none (B4 = B1 + B2 + B3 of a leaning wall, to
  // the rounding of their sum) is none, as the run takes it.
  if (!GreaterTol(B, 0)) {
    return {"底面幅 B が 0 以下です（B = " + DisplayNumber(B, "0.000") + " m）。" + hint, false};
  }
  return {};
}

bool CalculationRunning() { return gRunning; }

bool ResultsCurrent(const CDocument& doc) {
  if (doc.bInpSt(4) == 0 || doc.ResultInputs.empty()) return false;
  try {
    if (CalculationInputBytes(doc) != doc.ResultInputs) return false;
  } catch (const std::exception&) {
    return false;  // inputs that cannot be written are never taken for the same
  }
  // A slip angle the user fixed for one case goes with the next whole run.
  for (int part = 0; part < WallParts(doc.Wall()); ++part) {
    for (int i = 0; i < doc.nCase(); ++i) {
      const std::shared_ptr<CAntRes> r = doc.AntRes(part, i);
      for (int k = 0; k < 2; ++k) {
        const std::shared_ptr<CKusabiRes> w = r ? r->Kusabi(k) : nullptr;
        if (w && w->bChgOmg != 0) return false;
      }
    }
  }
  return true;
}

bool CalculateWithProgress(CDocument& doc, std::string* whyNot) {
  const auto notRun = [whyNot](std::string why) {
    if (whyNot) *whyNot = std::move(why);
    return false;
  };
  if (gRunning) {
    return notRun(
        "ほかの計算の途中のため、安定計算を行っていません。その計算が終わってから"
        "「安定計算結果更新」を押してください。");
  }
  // The cause first: a screen left incomplete stops the run; a section without
  // height or base is named, and the run then tells each case's reason.
  const RunInputCheck check = InputProblemBeforeRun(doc);
  if (!check.message.empty()) Ask(check.message, MsgIcon::Warning, MsgButtons::Ok);
  if (check.stops) {
    return notRun(
        "入力が揃っていないため、安定計算を行っていません。入力を揃えてから"
        "「安定計算結果更新」を押してください。\n" +
        check.message);
  }
  if (!SectionsAllowRun(doc)) {
    return notRun(
        "壁の外の照査位置を削除しなかったため、安定計算を行っていません。計算するには、"
        "「安定計算結果更新」を押して照査位置を削除してください。");
  }
  gRunning = true;
  mdiMain* m = MainWindow();
  ShowProgressWindow();
  if (m) {
    m->setEnabled(false);
    if (m->nav) m->nav->setEnabled(false);
  }
  // The progress window closes and the main window comes back before the
  // run's messages are shown, so that nothing stays behind them.
  bool closed = false;
  const auto over = [m, &closed] {
    if (closed) return;
    closed = true;
    if (m) {
      m->setEnabled(true);
      if (m->nav) m->nav->setEnabled(true);
    }
    UnloadProgressWindow();
    if (m) {
      m->raise();
      m->activateWindow();
      if (m->nav && m->nav->isVisible()) m->nav->raise();  // the tool window stays in front
    }
  };
  bool ok = false;  // stays false when a step throws
  const bool finished = GuardedCall([&] { ok = RunCalculation(doc, &ShellProgress(), over).ok; },
                                    "計算中にエラーが発生しました。");
  over();
  gRunning = false;
  if (ok) return true;
  // A run that began and did not finish leaves no results to show.
  doc.SetbInpSt(4, 0);
  doc.SetbInpSt(5, 0);
  return notRun(finished ? "限界水位を計算できないため、安定計算を行っていません。「形状寸法」の"
                           "画面で擁壁の寸法を確認してください。"
                         : "計算中にエラーが発生したため、安定計算の結果はありません。入力を"
                           "確認してから「安定計算結果更新」を押してください。");
}

bool RecalculateDocument(CDocument& doc) {
  // Results are marked present only when they were computed.
  if (!CalculateWithProgress(doc)) return false;
  MarkResultsCurrent(doc);
  DocDataState(doc, 4);
  UpdateResultSummary(&doc);
  // The screen on show (the results screen among others) shows the new state;
  // the results screen shows these results rather than calculating again.
  if (doc.DataForm) {
    if (doc.DataForm->No() == 4) doc.ReAntCalc = -1;
    doc.DataForm->DataSet();
  }
  return true;
}

void RunReportCommand(CDocument& doc, int16_t mode, QWidget* owner) {
  if (!Windows().reportDialog) return;
  Windows().reportDialog(doc, mode, owner);
  UpdateResultSummary(&doc);
  if (doc.DataForm) doc.DataForm->ResultsRecalculated();
}

void cmdAntResApply_Click() {
  GuardedCall([] {
    if (auto doc = ActiveDocument()) RecalculateDocument(*doc);
  });
}

}  // namespace norva
