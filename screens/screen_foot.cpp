#include "screens/screen_foot.h"

#include <QAbstractTextDocumentLayout>
#include <QResizeEvent>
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
  // A box that shows the whole text has no scroll bar: one shown while it was
  // lower would wrap the text narrower for a moment, a line too many.
  const bool scrolls = text > kMostHelpLines * line;
  help->setVerticalScrollBarPolicy(scrolls ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
  text = std::min<qreal>(text, kMostHelpLines * line);
  const QMargins m = help->contentsMargins();
  const int needed = static_cast<int>(std::ceil(text + 2 * doc->documentMargin())) + m.top() +
                     m.bottom() + 2 * help->frameWidth();
  const int h = std::max(least, needed);
  if (help->height() != h) help->setFixedHeight(h);
}

// Fits the box again once its text is laid out at a new width: a text set
// before the box had its width (a screen opened on a refusal) wraps anew, and
// the layout tells no change of size for that.
class HelpBoxWidth final : public QObject {
 public:
  HelpBoxWidth(TextArea* help, int least) : QObject(help), help_(help), least_(least) {
    help->viewport()->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* e) override {
    if (e->type() == QEvent::Resize && static_cast<QResizeEvent*>(e)->size().width() !=
                                           static_cast<QResizeEvent*>(e)->oldSize().width())
      // After the box has laid its text out at the new width.
      QMetaObject::invokeMethod(
          this, [this] { FitHelpBox(help_, least_); }, Qt::QueuedConnection);
    return QObject::eventFilter(watched, e);
  }

 private:
  TextArea* help_;
  int least_;
};

}  // namespace

TextArea* MakeHelpBox(QWidget* parent, int height) {
  auto* help = new TextArea(parent);
  help->setObjectName("imtHelp");
  help->setReadOnly(true);
  help->setFocusPolicy(Qt::NoFocus);
  help->setFixedHeight(height);
  // Laid out again with each text (and each width, HelpBoxWidth): the box follows.
  QObject::connect(help->document()->documentLayout(),
                   &QAbstractTextDocumentLayout::documentSizeChanged, help,
                   [help, height] { FitHelpBox(help, height); });
  new HelpBoxWidth(help, height);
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
  QString text, missing;
  for (const InputProblem& p : InputProblems(doc, no)) {
    if (p.kind == InputProblemKind::kSetting) continue;
    if (p.kind != InputProblemKind::kEmpty) {
      text = QString::fromStdString(p.text);
      break;
    }
    if (missing.isEmpty()) missing = QString::fromStdString(p.text);
  }
  // Something missing that no blank box stands for (no load case, a case's
  // factor) is said as the document says it, else the line would name nothing.
  if (text.isEmpty() && !FirstEmptyBox(screen).box) text = missing;
  if (screen->property(kScreenProblem).toString() != text)
    screen->setProperty(kScreenProblem, text);
}

void TellSettled(QWidget* help, const std::vector<std::string>& texts) {
  std::string notice;
  for (const std::string& t : texts) notice += t;
  if (!notice.empty()) ShowNotice(help, notice);
}

}  // namespace norva
