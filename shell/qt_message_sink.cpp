#include "shell/qt_message_sink.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>
#include <algorithm>
#include <utility>

#include "document/document.h"
#include "platform/controls/line_breaks.h"

namespace norva {
namespace {

// What a box takes beside its text: margins, the buttons and the frame.
constexpr int kBoxChrome = 160;

QMessageBox::Icon BoxIcon(MsgIcon icon) {
  switch (icon) {
    case MsgIcon::Information:
      return QMessageBox::Information;
    case MsgIcon::Warning:
      return QMessageBox::Warning;
    case MsgIcon::Critical:
      return QMessageBox::Critical;
    case MsgIcon::Question:
      return QMessageBox::Question;
    case MsgIcon::None:
      return QMessageBox::NoIcon;
  }
  return QMessageBox::NoIcon;
}

QMessageBox::StandardButtons BoxButtons(MsgButtons buttons) {
  switch (buttons) {
    case MsgButtons::Ok:
      return QMessageBox::Ok;
    case MsgButtons::OkCancel:
      return QMessageBox::Ok | QMessageBox::Cancel;
    case MsgButtons::YesNo:
      return QMessageBox::Yes | QMessageBox::No;
    case MsgButtons::YesNoCancel:
      return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
  }
  return QMessageBox::Ok;
}

MsgAnswer AnswerOf(int button) {
  switch (button) {
    case QMessageBox::Ok:
      return MsgAnswer::Ok;
    case QMessageBox::Yes:
      return MsgAnswer::Yes;
    case QMessageBox::No:
      return MsgAnswer::No;
    default:
      return MsgAnswer::Cancel;
  }
}

// Captions of the buttons in the program's language; button(b) finds the
// box's button b (nullptr where it has none).
template <class FindButton>
void CaptionButtons(FindButton button) {
  const std::pair<QMessageBox::StandardButton, const char*> captions[] = {
      {QMessageBox::Ok, "OK"},
      {QMessageBox::Yes, "はい(&Y)"},
      {QMessageBox::No, "いいえ(&N)"},
      {QMessageBox::Cancel, "キャンセル"}};
  for (const auto& [b, caption] : captions)
    if (QAbstractButton* found = button(b)) found->setText(QString::fromUtf8(caption));
}

// The part of the screen a box of `owner` may take.
QRect Room(QWidget* owner) {
  QScreen* screen = owner ? owner->screen() : QGuiApplication::primaryScreen();
  return screen ? screen->availableGeometry() : QRect();
}

// The width a message box wraps a long text at, on a screen of that room.
int WrapWidth(const QRect& room) { return std::min(room.width() / 2, 500); }

bool FitsOnScreen(const QString& text, const QRect& room) {
  if (!room.isValid()) return true;
  QLabel probe(text);
  probe.setWordWrap(true);
  return probe.heightForWidth(WrapWidth(room)) + kBoxChrome <= room.height();
}

// A text taller than the screen (the messages of a run with many cases): the
// same icon, text and buttons, the text scrolling in a dialog as high as the
// screen leaves room for, so that its buttons stay on the screen.
MsgAnswer ShowScrolling(QWidget* owner, const QRect& room, const QString& title,
                        const QString& text, QMessageBox::Icon icon,
                        QMessageBox::StandardButtons buttons) {
  QDialog dlg(owner);
  dlg.setWindowTitle(title);
  auto* grid = new QGridLayout(&dlg);
  auto* picture = new QLabel(&dlg);
  QMessageBox iconOf;  // the picture a message box shows for the icon
  iconOf.setIcon(icon);
  picture->setPixmap(iconOf.iconPixmap());
  grid->addWidget(picture, 0, 0, Qt::AlignTop);
  auto* label = new QLabel(text);
  label->setWordWrap(true);
  label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  label->setTextInteractionFlags(Qt::TextInteractionFlags(
      dlg.style()->styleHint(QStyle::SH_MessageBox_TextInteractionFlags, nullptr, &dlg)));
  auto* area = new QScrollArea(&dlg);
  area->setWidget(label);
  area->setWidgetResizable(true);
  area->setFrameShape(QFrame::NoFrame);
  area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  grid->addWidget(area, 0, 1);
  auto* box = new QDialogButtonBox(QDialogButtonBox::StandardButtons(buttons.toInt()), &dlg);
  CaptionButtons([box](QMessageBox::StandardButton b) {
    return box->button(static_cast<QDialogButtonBox::StandardButton>(b));
  });
  grid->addWidget(box, 1, 0, 1, 2);
  // Closed without a button (Escape): what a message box takes then.
  int answer = buttons.testFlag(QMessageBox::Cancel) ? QMessageBox::Cancel
               : buttons == QMessageBox::Ok          ? QMessageBox::Ok
                                                     : QMessageBox::No;
  QObject::connect(box, &QDialogButtonBox::clicked, &dlg, [&](QAbstractButton* b) {
    answer = box->standardButton(b);
    dlg.accept();
  });
  dlg.resize(WrapWidth(room) + picture->sizeHint().width() + 60, room.height() - kBoxChrome / 2);
  dlg.exec();
  return AnswerOf(answer);
}

}  // namespace

MsgAnswer QtMessageSink::Show(const std::string& title, const std::string& text, MsgIcon icon,
                              MsgButtons buttons) {
  QWidget* owner = owner_ ? owner_.data() : QApplication::activeWindow();
  const QString caption =
      QString::fromStdString(title.empty() ? std::string(kProgramTitle) : title);
  // Wrapped only where a Japanese line may break, never inside a word.
  const QString wrapped = WithJapaneseLineBreaks(QString::fromStdString(text));
  const QRect room = Room(owner);
  if (!FitsOnScreen(wrapped, room))
    return ShowScrolling(owner, room, caption, wrapped, BoxIcon(icon), BoxButtons(buttons));
  QMessageBox box(owner);
  box.setWindowTitle(caption);
  box.setText(wrapped);
  box.setIcon(BoxIcon(icon));
  box.setStandardButtons(BoxButtons(buttons));
  CaptionButtons([&box](QMessageBox::StandardButton b) { return box.button(b); });
  return AnswerOf(box.exec());
}

QtMessageSink& QtSink() {
  static QtMessageSink sink;
  return sink;
}

MsgAnswer Ask(const std::string& text, MsgIcon icon, MsgButtons buttons) {
  return MessageSink().Show(kProgramTitle, text, icon, buttons);
}

}  // namespace norva
