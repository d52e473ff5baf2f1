// The program's message box with a long Japanese refusal, as it opens: its
// label wraps the text only between words ("計算できません。" stays whole),
// and shows every character.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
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

}  // namespace
}  // namespace norva
