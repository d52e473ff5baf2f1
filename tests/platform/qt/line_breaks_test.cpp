// Japanese messages wrapped as Qt lays them out in a label: at every width a
// line ends only at a sensible point (after 。、, after a closing bracket,
// before an opening one, at a blank, after hiragana before a new word), never
// inside a word, and no character is lost.
#include "platform/controls/line_breaks.h"

#include <gtest/gtest.h>

#include <QFont>
#include <QTextLayout>
#include <QTextOption>
#include <algorithm>
#include <string>
#include <vector>

#include "qt_test_support.h"

namespace norva {
namespace {

// Where the lines of `text` start when laid out `width` pixels wide, as a
// word-wrapping label lays it out.
std::vector<qsizetype> LineStarts(const QString& text, int width) {
  QTextLayout layout(text, QFont());
  QTextOption option;
  option.setWrapMode(QTextOption::WordWrap);
  layout.setTextOption(option);
  layout.beginLayout();
  std::vector<qsizetype> starts;
  for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
    line.setLineWidth(width);
    starts.push_back(line.textStart());
  }
  layout.endLayout();
  return starts;
}

// The text as a reader sees it: without the joiners, a kept blank as a blank.
QString Shown(QString text) {
  text.remove(QChar(kWordJoiner));
  text.replace(QChar(0x00A0), QLatin1Char(' '));
  return text;
}

// The words of `text` that some line break splits at some width from 40 to
// 600 pixels; the lines' text as the reader sees it is the whole text.
std::vector<std::string> SplitWords(const QString& text, const std::vector<const char*>& words) {
  std::vector<std::string> split;
  for (int width = 40; width <= 600; width += 3) {
    for (qsizetype start : LineStarts(text, width)) {
      const QString before = Shown(text.left(start));
      for (const char* w : words) {
        const QString word = QString::fromUtf8(w);
        const QString all = Shown(text);
        // A break inside an occurrence of the word: the word starts before
        // the break and ends after it.
        for (qsizetype at = all.indexOf(word); at >= 0; at = all.indexOf(word, at + 1)) {
          if (at < before.size() && before.size() < at + word.size())
            split.push_back(std::string(w) + " at " + std::to_string(width) + " px");
        }
      }
    }
  }
  return split;
}

TEST(JapaneseLineBreaks, LinesEndOnlyBetweenWords) {
  test::App();
  const struct {
    const char* name;
    const char* text;
    std::vector<const char*> words;  // never split
  } rows[] = {
      {"refused calculation",
       "「形状寸法」の画面に入力できない値があるため、計算できません。\n"
       "「形状寸法」の画面「土砂」タブの「前面土砂高 常時」（2.500 m）が背面地盤の高さ "
       "1.000 m（擁壁背面の高さ 3.000 m －「天端からの落差 ＨD」 2.000 m）を超えています。"
       "1.000 m 以下にするか、「天端からの落差 ＨD」を見直してください。",
       {"計算できません。", "形状寸法", "画面", "入力できない", "値があるため、", "前面土砂高",
        "2.500 m", "1.000 m", "背面地盤", "擁壁背面", "天端から", "落差", "超えています。",
        "以下にするか、", "見直してください。", "」を", "」が"}},
      {"lifted wall",
       "荷重ケース1「常時」: 鉛直力の合計 ΣV が 0 以下のため、荷重の傾斜角が求まりません。",
       {"荷重ケース1", "鉛直力", "合計", "以下のため、", "傾斜角", "求まりません。"}},
      {"katakana and kanji",
       "上部擁壁の背面下端が擁壁の底面より 0.100 m 下にあり、この擁壁は造れません。"
       "「裏込めｺﾝｸﾘｰﾄ厚 ⊿ｔ2」「ブロック厚 ｔ」を見直してください。",
       {"上部擁壁", "背面下端", "底面より", "0.100 m", "造れません。", "ｺﾝｸﾘｰﾄ厚", "ブロック厚",
        "見直してください。"}},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.name);
    const QString original = QString::fromUtf8(r.text);
    const QString wrapped = WithJapaneseLineBreaks(original);
    EXPECT_EQ(Shown(wrapped), original);
    EXPECT_EQ(SplitWords(wrapped, r.words), std::vector<std::string>{});
    // Laid out as it came, Qt splits words: the test sees what a user saw.
    EXPECT_NE(SplitWords(original, r.words), std::vector<std::string>{});
  }
}

// Lines still break, at the points a reader expects, and text without
// Japanese stays as it was.
TEST(JapaneseLineBreaks, BreaksWhereAReaderExpects) {
  test::App();
  const QString text =
      WithJapaneseLineBreaks(QStringLiteral("入力値を確認してください。計算を続けます。"));
  // After 。 and after the particle を before the kanji that follows it.
  std::vector<qsizetype> seen;
  for (int width = 40; width <= 400; width += 2)
    for (qsizetype start : LineStarts(text, width))
      if (start > 0) seen.push_back(Shown(text.left(start)).size());
  EXPECT_NE(std::find(seen.begin(), seen.end(), 13), seen.end());  // after 。
  EXPECT_NE(std::find(seen.begin(), seen.end(), 4), seen.end());   // 入力値を / 確認
  const QString plain = QStringLiteral("Err = 75 (no such file: /tmp/a b.nrv)");
  EXPECT_EQ(WithJapaneseLineBreaks(plain), plain);
}

}  // namespace
}  // namespace norva
