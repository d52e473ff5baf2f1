#include "screens/screen_foot.h"

#include <QAbstractTextDocumentLayout>
#include <QTextBlock>
#include <QTextDocument>
#include <algorithm>
#include <cmath>
#include <string>

#include "document/data_state.h"
#include "shell/command_state.h"
#include "shell/hint_line.h"

namespace norva {

namespace {

// The most lines the help box grows to; a longer text scrolls.
constexpr int kMostHelpLines = 8;

// The height that shows the whole text of the box as it is laid out at its
// width, `least` at least: a refusal may run to several lines, and a box
// that cuts them hides the value that mends it.
void FitHelpBox(TextArea* help, int least) {
  const QTextDocument* doc = help->document();
  const QAbstractTextDocumentLayout* layout = doc->documentLayout();
  qreal text = 0;
  for (QTextBlock b = doc->begin(); b.isValid(); b = b.next())
    text += layout->blockBoundingRect(b).height();
  const int line = help->fontMetrics().lineSpacing();
  text = std::min<qreal>(text, kMostHelpLines * line);
  const QMargins m = help->contentsMargins();
  const int needed = static_cast<int>(std::ceil(text + 2 * doc->documentMargin())) + m.top() +
                     m.bottom() + 2 * help->frameWidth();
  const int h = std::max(least, needed);
  if (help->height() != h) help->setFixedHeight(h);
}

}  // namespace

TextArea* MakeHelpBox(QWidget* parent, int height) {
  auto* help = new TextArea(parent);
  help->setObjectName("imtHelp");
  help->setReadOnly(true);
  help->setFocusPolicy(Qt::NoFocus);
  help->setFixedHeight(height);
  // Laid out again with each text and each width: the box follows.
  QObject::connect(help->document()->documentLayout(),
                   &QAbstractTextDocumentLayout::documentSizeChanged, help,
                   [help, height] { FitHelpBox(help, height); });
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
