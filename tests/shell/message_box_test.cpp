// The program's message box with a long Japanese refusal, as it opens: its
// label wraps the text only between words ("計算できません。" stays whole),
// and shows every character. A text taller than the screen scrolls in a box
// that stays on the screen.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTextLayout>
#include <QTextOption>
#include <QTimer>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/controls/line_breaks.h"
#include "shell/qt_message_sink.h"
#include "shell_test_support.h"

namespace norva {
namespace {

// The lines of the label's text as the label lays them out, paragraph by
// paragraph, as a reader sees them.
std::vector<QString> LabelLines(const QLabel* label) {
  std::vector<QString> lines;
  for (const QString& paragraph : label->text().split(QLatin1Char('\n'))) {
    QTextLayout layout(paragraph, label->font());
    QTextOption option;
    option.setWrapMode(label->wordWrap() ? QTextOption::WordWrap : QTextOption::NoWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
      line.setLineWidth(label->contentsRect().width());
      QString text = paragraph.mid(line.textStart(), line.textLength());
      text.remove(QChar(kWordJoiner));
      text.replace(QChar(0x00A0), QLatin1Char(' '));
      lines.push_back(text.trimmed());
    }
    layout.endLayout();
  }
  return lines;
}

TEST(MessageBox, LongJapaneseTextWrapsBetweenWords) {
  test::App();
  const std::string text =
      "「形状寸法」の画面に入力できない値があるため、計算できません。\n"
      "「形状寸法」の画面「土砂」タブの「前面土砂高 常時」（2.500 m）が背面地盤の高さ 1.000 m"
      "（擁壁背面の高さ 3.000 m －「天端からの落差 ＨD」 2.000 m）を超えています。1.000 m "
      "以下にするか、「天端からの落差 ＨD」を見直してください。\n"
      "「形状寸法」の画面「土砂」タブの「前面土砂高 地震時」（2.500 m）が背面地盤の高さ 1.000 m"
      "（擁壁背面の高さ 3.000 m －「天端からの落差 ＨD」 2.000 m）を超えています。1.000 m "
      "以下にするか、「天端からの落差 ＨD」を見直してください。";
  std::vector<QString> lines;
  QTimer poll;
  QObject::connect(&poll, &QTimer::timeout, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (box == nullptr) return;
    poll.stop();
    if (const auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"))) {
      lines = LabelLines(label);
      if (const char* keep = std::getenv("NORVA_KEEP_OUTPUT"))
        box->grab().save(QString::fromLocal8Bit(keep) + QStringLiteral("/message_box.png"));
    }
    box->accept();
  });
  poll.start(10);
  QtSink().Show("NorvaV4", text, MsgIcon::Warning, MsgButtons::Ok);
  ASSERT_GT(lines.size(), 3u);  // the long lines wrap
  QString shown;
  for (const QString& l : lines) shown += l;
  for (const char* word : {"計算できません。", "超えています。", "見直してください。", "前面土砂高",
                           "背面地盤", "2.500 m", "1.000 m", "天端から"}) {
    SCOPED_TRACE(word);
    const QString w = QString::fromUtf8(word);
    // As often whole on a line as in the text.
    int whole = 0;
    for (const QString& l : lines) whole += static_cast<int>(l.count(w));
    EXPECT_EQ(whole, static_cast<int>(QString::fromStdString(text).count(w)));
  }
  QString all = QString::fromStdString(text);
  all.remove(QLatin1Char('\n')).remove(QLatin1Char(' '));
  shown.remove(QLatin1Char(' '));
  EXPECT_EQ(shown, all);
}

// The messages of a run in which twelve cases overturn, shown as one: taller
// than the screen, they scroll in a box whose frame and OK button stay on the
// screen, with every character; OK answers it.
TEST(MessageBox, ARunsMessagesTallerThanTheScreenScrollInABoxOnTheScreen) {
  test::App();
  std::string text;
  for (int i = 1; i <= 12; ++i) {
    if (!text.empty()) text += "\n\n";
    text += "「case " + std::to_string(i) +
            "」では擁壁が転倒します（転倒の照査 OUT）。\n合力の作用位置がつま先より 1.582 m "
            "前にあり、底面の外です（偏心距離 |e| = 2.042 m ＞ B/2 = 0.460 m）。\nこのため、次の"
            "照査は値が求まりません：地盤反力、支持力。\n底面幅をつま先側へ広げるなどして、合力の"
            "作用位置を底面の中に入れてください。";
  }
  const QRect room = QGuiApplication::primaryScreen()->availableGeometry();
  bool seen = false, okOnScreen = false, scrolls = false;
  QRect frame;
  QString shown;
  QTimer poll;
  QObject::connect(&poll, &QTimer::timeout, [&] {
    auto* dlg = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    if (dlg == nullptr) return;
    poll.stop();
    seen = true;
    frame = dlg->frameGeometry();
    auto* area = dlg->findChild<QScrollArea*>();
    auto* buttons = dlg->findChild<QDialogButtonBox*>();
    if (area == nullptr || buttons == nullptr) return dlg->reject();
    scrolls = area->verticalScrollBar()->maximum() > 0;
    if (auto* label = qobject_cast<QLabel*>(area->widget())) shown = label->text();
    if (const char* keep = std::getenv("NORVA_KEEP_OUTPUT"))
      dlg->grab().save(QString::fromLocal8Bit(keep) + QStringLiteral("/long_message_box.png"));
    QPushButton* ok = buttons->button(QDialogButtonBox::Ok);
    okOnScreen = ok != nullptr && ok->isVisible() &&
                 room.contains(QRect(ok->mapToGlobal(QPoint(0, 0)), ok->size()));
    if (ok != nullptr) ok->click();
  });
  poll.start(10);
  const MsgAnswer answer = QtSink().Show("NorvaV4", text, MsgIcon::Warning, MsgButtons::Ok);
  ASSERT_TRUE(seen);
  EXPECT_EQ(answer, MsgAnswer::Ok);
  EXPECT_LE(frame.height(), room.height());
  EXPECT_TRUE(scrolls);
  EXPECT_TRUE(okOnScreen);
  shown.remove(QChar(kWordJoiner)).replace(QChar(0x00A0), QLatin1Char(' '));
  EXPECT_EQ(shown, QString::fromStdString(text));
}

}  // namespace
}  // namespace norva
