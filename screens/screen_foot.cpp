#include "screens/screen_foot.h"

#include <string>

#include "document/data_state.h"
#include "shell/command_state.h"
#include "shell/hint_line.h"

namespace norva {

TextArea* MakeHelpBox(QWidget* parent, int height) {
  auto* help = new TextArea(parent);
  help->setObjectName("imtHelp");
  help->setReadOnly(true);
  help->setFocusPolicy(Qt::NoFocus);
  help->setFixedHeight(height);
  ShowHint(help, std::string());
  return help;
}

void MakeStepButtons(QWidget* parent, QPushButton*& previous, QPushButton*& next) {
  previous = new QPushButton(QStringLiteral("< 戻る(&B)"), parent);
  previous->setObjectName("cmdPrevious");
  next = new QPushButton(QStringLiteral("次へ(&N) >"), parent);
  next->setObjectName("cmdNext");
}

void ShowInputProblem(QWidget* screen, const CDocument& doc, int no) {
  QString text;
  for (const InputProblem& p : InputProblems(doc, no)) {
    if (p.kind != InputProblemKind::kSetting && p.kind != InputProblemKind::kEmpty) {
      text = QString::fromStdString(p.text);
      break;
    }
  }
  if (screen->property(kScreenProblem).toString() != text)
    screen->setProperty(kScreenProblem, text);
}

}  // namespace norva
