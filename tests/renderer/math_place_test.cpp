// Formulas with the installed fonts: font sizes, glyphs, and the picture that
// the text flow places on the page and hands to the RTF writer.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QStandardPaths>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "drawn_words.h"
#include "renderer/markup_renderer.h"
#include "renderer/math_renderer.h"
#include "text/cp932.h"

namespace norva {
namespace {

TEST(MathFonts, PixelHeightFromWholePoints) {
  // Points truncated, then points x 96 / 72 rounded half up.
  const std::vector<std::pair<float, int>> cases = {{10.5f, 13},       {10.0f, 13}, {5.8f, 7},
                                                    {35.0f / 6.0f, 7}, {12.0f, 16}, {9.0f, 12},
                                                    {7.5f, 9},         {0.5f, 0}};
  for (const auto& [points, pixels] : cases) {
    EXPECT_EQ(MathFontPixels(points), pixels) << points;
  }
}

TEST(MathFonts, SymbolBytesBecomeTheirGlyphs) {
  StyleSheet sheet;
  const MathStyle& symbol = sheet.mathStyles[kMathNormalSymbol];
  const MathStyle& text = sheet.mathStyles[kMathNormal];
  const std::vector<std::pair<std::string, std::u16string>> symbolCases = {
      {"S", u"Σ"},
      {"a", u"α"},
      {"f", u"φ"},
      {"\xD5", u"∏"},
      {"\xF2", u"∫"},
      {"\xE6\xE7\xE8", u"⎛⎜⎝"},
      {"\xF6\xF7\xF8", u"⎞⎟⎠"},
      {"\xEC\xED\xEE\xEF", u"⎧⎨⎩⎪"},
      {"\xF3\xF4\xF5", u"⌠⎮⌡"},
      {"=", u"="}};
  for (const auto& [bytes, expected] : symbolCases) {
    EXPECT_EQ(DecodeMathBytes(symbol, bytes), QString::fromStdU16String(expected)) << bytes;
  }
  EXPECT_EQ(DecodeMathBytes(text, Utf8ToCp932("≧ΣＭ")), QStringLiteral("≧ΣＭ"));
  EXPECT_EQ(DecodeMathBytes(text, "S"), QStringLiteral("S"));

  QtMathMetrics metrics(sheet.mathStyles);
  QFont dejaVu(QStringLiteral("DejaVu Sans"));
  dejaVu.setPixelSize(13);
  dejaVu.setHintingPreference(QFont::PreferNoHinting);
  EXPECT_NEAR(metrics.TextWidth(kMathNormalSymbol, "S"),
              QFontMetricsF(dejaVu).horizontalAdvance(u'Σ'), 1e-9);
  EXPECT_EQ(metrics.Font(kMathNormal).pixelSize(), 13);
  EXPECT_EQ(metrics.Font(kMathSmall).pixelSize(), 7);
  EXPECT_TRUE(metrics.Font(kMathBold).bold());
  EXPECT_TRUE(metrics.Font(kMathItalicBold).italic());
}

TEST(MathFonts, AWidthKeptForOneStyleServesThatStyleOnly) {
  StyleSheet sheet;
  QtMathMetrics metrics(sheet.mathStyles);
  // "S" is S in the text styles and Σ in the symbol ones; sizes differ too.
  const int styles[] = {kMathNormal, kMathNormalSymbol, kMathSmall, kMathBold, kMathNormal};
  for (const std::string& bytes :
       std::vector<std::string>{"S", "123.45", Utf8ToCp932("ΣＭ"), std::string()}) {
    for (int round = 0; round < 2; ++round) {
      for (int style : styles) {
        SCOPED_TRACE(bytes + " style " + std::to_string(style) + " round " + std::to_string(round));
        EXPECT_EQ(
            metrics.TextWidth(style, bytes),
            QFontMetricsF(metrics.Font(style)).horizontalAdvance(metrics.Decode(style, bytes)));
      }
    }
  }
}

TEST(MathFonts, StyleSheetSetsTheFormulaFonts) {
  StyleSheet sheet;
  ParseStyleSheet("$math_normal{fontSize:20;fontBold:1;}$math_small_symbol{fontName:Mincho;}",
                  sheet);
  QtMathMetrics metrics(sheet.mathStyles);
  EXPECT_EQ(metrics.Font(kMathNormal).pixelSize(), 27);  // 20 x 96 / 72 = 26.7
  EXPECT_TRUE(metrics.Font(kMathNormal).bold());
  EXPECT_EQ(metrics.Font(kMathSmall).pixelSize(), 7);
  // A symbol style given a text face reads its bytes as text.
  EXPECT_EQ(metrics.Decode(kMathSmallSymbol, "S"), QStringLiteral("S"));
  EXPECT_EQ(metrics.Decode(kMathNormalSymbol, "S"), QStringLiteral("Σ"));
}

struct PictureRecorder : IRtfSink {
  struct Pict {
    std::string path;
    double nw, nh, w, h;
    QByteArray svg;  // the file as handed over
  };
  std::vector<Pict> pictures;
  std::string text;
  void WriteText(int count, const char* buffer) override {
    text.append(buffer, static_cast<size_t>(count));
  }
  void SetStyle(const char*) override {}
  void PageBreak() override {}
  void SetSubscript(bool) override {}
  void SetSuperscript(bool) override {}
  void SetIndent(int) override {}
  void WritePicture(const std::string& path, double nw, double nh, double w, double h) override {
    QFile file(QString::fromStdString(path));
    pictures.push_back(
        {path, nw, nh, w, h, file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray()});
  }
  void WriteInlineSvg(const std::string& svg, double w, double h) override {
    pictures.push_back({{}, w, h, w, h, QByteArray::fromStdString(svg)});
  }
  void Close() override {}
  std::string FilePath() const override { return {}; }
};

class MathPlacement : public ::testing::Test {
 protected:
  void Render(const std::string& utf8) {
    run = RenderRun{};
    run.workFolder = work.path().toStdString();
    composer = PageComposer{};
    ApplyPageSetup(composer, run.sheet);
    composer.StartDoc();
    x0 = composer.MarginLeft() + composer.IndentLeft();
    y0 = composer.CurrentY();
    markup = Utf8ToCp932(utf8);
    CMarkupRenderer r(nullptr, &composer, run);
    r.Render(markup, &rtf);
  }
  std::vector<const PageItem*> ItemsOf(PageItem::Kind kind) const {
    std::vector<const PageItem*> out;
    for (const ComposedPage& p : composer.Pages()) {
      for (const PageItem& it : p.items) {
        if (it.kind == kind) out.push_back(&it);
      }
    }
    return out;
  }

  QTemporaryDir work;
  RenderRun run;
  PageComposer composer;
  PictureRecorder rtf;
  std::string markup;
  double x0 = 0, y0 = 0;
};

TEST_F(MathPlacement, PictureHangsFromTheCurrentPositionAndGoesToTheRtfFile) {
  Render("<math>P_A_&sp;=&sp;<box>1<over>2</box>γH^2^</math><br>\r\nnext");
  const auto pictures = ItemsOf(PageItem::Picture);
  ASSERT_EQ(pictures.size(), 1u);
  const PageItem& pic = *pictures[0];
  EXPECT_DOUBLE_EQ(pic.x, x0);
  EXPECT_DOUBLE_EQ(pic.y, y0);
  ASSERT_TRUE(pic.picture);
  EXPECT_DOUBLE_EQ(pic.w, pic.picture->NaturalSize().width());
  EXPECT_DOUBLE_EQ(pic.h, pic.picture->NaturalSize().height());
  // A fraction with a subscript is taller than one text line.
  EXPECT_GT(pic.h, composer.TextHeight(QStringLiteral("0")));
  EXPECT_GT(pic.w, 0);

  // The text line ends one text height above the picture's bottom edge, so
  // the next one starts one line advance below that.
  const auto texts = ItemsOf(PageItem::Text);
  ASSERT_FALSE(texts.empty());
  const PageItem& next = *texts.back();
  EXPECT_EQ(next.text, QStringLiteral("next"));
  const double th = composer.TextHeight(QStringLiteral("0"));
  EXPECT_NEAR(next.y, y0 + pic.h - th + th * composer.LineSpacing() / 100.0, 0.01);

  ASSERT_EQ(rtf.pictures.size(), 1u);
  const auto& p = rtf.pictures[0];
  EXPECT_TRUE(QSvgRenderer(p.svg).isValid());
  // The formula is handed over as SVG text: the work folder gets no file.
  EXPECT_TRUE(p.path.empty());
  EXPECT_TRUE(QDir(work.path()).entryList(QDir::Files | QDir::NoDotAndDotDot).isEmpty());
  EXPECT_DOUBLE_EQ(p.nw, pic.w);
  EXPECT_DOUBLE_EQ(p.nh, pic.h);
  EXPECT_DOUBLE_EQ(p.w, pic.w);  // written at 100 %
  EXPECT_DOUBLE_EQ(p.h, pic.h);
  EXPECT_EQ(rtf.text.find("math"), std::string::npos);  // the formula is no text
}

// Text after a formula on its line starts at the formula's right edge,
// whatever comes before, after or between them; nothing of the line is
// drawn over anything else.
TEST_F(MathPlacement, TextAfterAFormulaStartsAtItsRightEdge) {
  const struct {
    const char* name;
    const char* markup;
    const char* after;     // the text that follows a formula on its line
    size_t formula;        // which formula of the line it follows
    const char* tab = "";  // a tab before that text, which takes it on
  } rows[] = {
      {"keyed sliding, a line of a block",
       "<PROTECT><PRE>\r\n　　<math>V_2_=0 (kN/m)</math>　（接地しない）\r\n</PRE></PROTECT>",
       "　（接地しない）", 0},
      {"a formula first on its line",
       "<PRE>\r\n前の行\r\n<math>Y_A_=1.000 (m)</math>　土圧作用面の下端にとる\r\n</PRE>",
       "　土圧作用面の下端にとる", 0},
      {"running text before and after", "前<math>a=b</math>後", "後", 0},
      {"two formulas", "<math>a=1</math><math>b=2</math>後", "後", 1},
      {"a fraction", "　<math>X_U_=<box>h<over>3</box></math>　(P<sub>1</sub> = 0 のため)", "　(P",
       0},
      {"a tab", "<PRE>\r\n<math>a=1</math>\t後\r\n</PRE>", "後", 0, "\t"},
      {"a subscript", "<math>a=1</math>P<sub>1</sub>", "P", 0},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    Render(row.markup);
    const auto pictures = ItemsOf(PageItem::Picture);
    ASSERT_GT(pictures.size(), row.formula);
    const PageItem* after = nullptr;
    for (const PageItem* t : ItemsOf(PageItem::Text)) {
      if (t->text == QString::fromUtf8(row.after)) after = t;
    }
    ASSERT_NE(after, nullptr);
    for (size_t i = 1; i < pictures.size(); ++i) {
      EXPECT_NEAR(pictures[i]->x, pictures[i - 1]->x + pictures[i - 1]->w, 0.01);
    }
    const PageItem& formula = *pictures[row.formula];
    const double tab =
        composer.TextWidth(QString::fromUtf8(row.tab) + QString::fromUtf8(row.after)) -
        composer.TextWidth(QString::fromUtf8(row.after));
    EXPECT_NEAR(after->x, formula.x + formula.w + tab, 0.01);
    for (const WordOverlap& o : OverlappingWords(DrawnWords(composer)))
      ADD_FAILURE() << Describe(o);
  }
}

std::string Repeat(const std::string& s, int n) {
  std::string out;
  for (int i = 0; i < n; ++i) out += s;
  return out;
}

// Text after a formula that does not fit beside it wraps below the formula,
// half a full-width blank (105 twips at the formula's size) right of the
// formula's left edge, as it would after a formula that went on over lines.
// The text column holds 42 full-width characters (9026 twips, 210 each);
// "abcdefghij1" is wider than the four left beside 38 of them (840 twips)
// and has no operator to break before, so that formula is set smaller (not
// below the floor) or reaches past the margin.
TEST_F(MathPlacement, TextAfterAFormulaWrapsBelowIt) {
  const struct {
    const char* name;
    std::string markup;
    bool pastMargin;
  } rows[] = {
      {"the text wraps", "<math>a=1</math>" + Repeat("亜", 60), false},
      {"the formula reaches past the margin", Repeat("亜", 38) + "<math>abcdefghij1</math>後",
       true},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    Render(row.markup);
    const auto pictures = ItemsOf(PageItem::Picture);
    const auto texts = ItemsOf(PageItem::Text);
    ASSERT_EQ(pictures.size(), 1u);
    const PageItem& formula = *pictures[0];
    const double margin = composer.PageWidth() - composer.MarginRight();
    EXPECT_EQ(formula.x + formula.w > margin, row.pastMargin);
    if (!row.pastMargin) {
      EXPECT_NEAR(texts.front()->x, formula.x + formula.w, 0.01);
    }
    const double scale = formula.w / formula.picture->NaturalSize().width();
    EXPECT_GE(scale, kFormulaFloor);
    EXPECT_NEAR(texts.back()->x, formula.x + 105 * scale, 1);
    EXPECT_GE(texts.back()->y, formula.y + formula.h - 0.01);
    for (const WordOverlap& o : OverlappingWords(DrawnWords(composer)))
      ADD_FAILURE() << Describe(o);
  }
}

// A blank after a formula that reaches past the margin hangs there: the next
// line follows as it does without the blank, no empty line between.
TEST_F(MathPlacement, BlankAfterAFormulaPastTheMarginOpensNoLine) {
  const auto nextLineY = [this](const std::string& blank) {
    Render("<PRE>\r\n" + Repeat("亜", 38) + "<math>abcdefghij1</math>" + blank +
           "\r\n次\r\n</PRE>");
    const auto texts = ItemsOf(PageItem::Text);
    return texts.back()->text == QStringLiteral("次") ? texts.back()->y : -1.0;
  };
  const double without = nextLineY("");
  ASSERT_GT(without, 0);
  EXPECT_NEAR(nextLineY(" "), without, 0.01);
  EXPECT_NEAR(nextLineY("&sp;&sp;"), without, 0.01);
}

// The drawn words in lines, top first, each left to right: a word whose ink
// starts below all of a line's ink starts the next line (a script stays on
// its line; a fraction's numerator may not).
std::vector<std::vector<DrawnWord>> WordLines(std::vector<DrawnWord> words) {
  std::sort(words.begin(), words.end(),
            [](const DrawnWord& a, const DrawnWord& b) { return a.ink.top() < b.ink.top(); });
  std::vector<std::vector<DrawnWord>> lines;
  double bottom = 0;
  for (const DrawnWord& w : words) {
    if (lines.empty() || w.ink.top() >= bottom) lines.emplace_back();
    lines.back().push_back(w);
    bottom = std::max(bottom, w.ink.bottom());
  }
  for (auto& line : lines) {
    std::stable_sort(line.begin(), line.end(), [](const DrawnWord& a, const DrawnWord& b) {
      return a.ink.left() < b.ink.left();
    });
  }
  return lines;
}

QString LineText(const std::vector<DrawnWord>& line) {
  QString out;
  for (const DrawnWord& w : line) out += w.text;
  return out;
}

// A formula wider than the room its line leaves goes on over lines of its
// own within the right margin, broken before an operator: a comparison
// first, then an arrow, an equals sign, a plus, a multiplication, each the
// last that lets its line fit; the next line a half-width blank further in
// than the formula's start. A formula that fits stays one line, and text
// after a broken formula follows its last line.
TEST_F(MathPlacement, FormulaPastTheMarginGoesOnOnTheNextLine) {
  const std::string qa =
      "=34342.94 &nbsp; (kN/m^2^) &sp;＜&sp; ΣV/B'=47.4763548/0.00018176333=261198.76 "
      "&sp;(kN/m^2^)　　→　OUT";
  const struct {
    const char* name;
    std::string markup;
    std::vector<const char*> lines;  // the words of each line, run together
    const char* after = nullptr;     // text after the formula, on its last line
  } rows[] = {
      {"a comparison before an arrow, though the arrow would leave more on the line",
       "<PRE>\r\n" + Repeat("　", 4) + "<math>" + qa + "</math>\r\n</PRE>",
       {"=34342.94(kN/m2)", "＜ΣV/B'=47.4763548/0.00018176333=261198.76(kN/m2)→OUT"}},
      {"a comparison, then an arrow",
       "<PRE>\r\n" + Repeat("　", 12) + "<math>" + qa + "</math>\r\n</PRE>",
       {"=34342.94(kN/m2)", "＜ΣV/B'=47.4763548/0.00018176333=261198.76(kN/m2)", "→OUT"}},
      {"the last plus that fits, before a multiplication",
       "<PRE>\r\n　　　　　　<math>＋494.58256×15.0230×9.9985×0.873134＋0.5×17.90×0.99998×"
       "0.0005044749×4.8174×1.0000×2.2222×3.3333＋4.4444×5.5555)</math>\r\n</PRE>",
       {"＋494.58256×15.0230×9.9985×0.873134",
        "＋0.5×17.90×0.99998×0.0005044749×4.8174×1.0000×2.2222×3.3333", "＋4.4444×5.5555)"}},
      {"an equals sign, the text after on the last line",
       "<PRE>\r\n" + Repeat("　", 20) +
           "<math>x=1234567.1234/0.0001234567+1234.5678=10000001234567.1234</math>　（後）\r\n</"
           "PRE>",
       {"x=1234567.1234/0.0001234567+1234.5678", "=10000001234567.1234（後）"},
       "　（後）"},
      {"a formula that fits",
       "<PRE>\r\n　　<math>=343.94 &nbsp; (kN/m^2^) &sp;＜&sp; ΣV/B'=47.48/0.18=263.78 "
       "&sp;(kN/m^2^)　　→　OUT</math>\r\n</PRE>",
       {"=343.94(kN/m2)＜ΣV/B'=47.48/0.18=263.78(kN/m2)→OUT"}},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    rtf.pictures.clear();
    Render(row.markup);
    const auto pictures = ItemsOf(PageItem::Picture);
    ASSERT_EQ(pictures.size(), 1u);
    const PageItem& formula = *pictures[0];
    const std::vector<DrawnWord> words = DrawnWords(composer);
    for (const DrawnWord& w : WordsPastRightEdge(words, composer))
      ADD_FAILURE() << DescribePast(w, composer);
    for (const WordOverlap& o : OverlappingWords(words)) ADD_FAILURE() << Describe(o);
    const auto lines = WordLines(words);
    std::string drawn;
    for (const auto& line : lines) drawn += "\n" + LineText(line).toStdString();
    ASSERT_EQ(lines.size(), row.lines.size()) << drawn;
    for (size_t i = 0; i < lines.size(); ++i) {
      EXPECT_EQ(LineText(lines[i]).toStdString(), row.lines[i]) << "line " << i;
      const double indent = i == 0 ? 0 : composer.TextWidth(QStringLiteral("　")) / 2;
      EXPECT_NEAR(lines[i].front().ink.left(), formula.x + indent, 40) << "line " << i;
    }
    // One picture in the RTF file as on the page.
    ASSERT_EQ(rtf.pictures.size(), 1u);
    EXPECT_DOUBLE_EQ(rtf.pictures[0].h, formula.h);
    if (row.after) {
      const auto texts = ItemsOf(PageItem::Text);
      ASSERT_FALSE(texts.empty());
      EXPECT_EQ(texts.back()->text, QString::fromUtf8(row.after));
      EXPECT_NEAR(texts.back()->y + composer.TextHeight(QStringLiteral("0")), formula.y + formula.h,
                  0.01);
    }
  }
}

// A report's line whose formula goes on over two lines, and the words the
// report writes after such a formula.
const char* const kBrokenQa =
    "<math>=34342.94 &nbsp; (kN/m^2^) &sp;＜&sp; ΣV/B'=47.4764/0.00018=261198.76 "
    "&sp;(kN/m^2^)　　→　OUT</math>";
const char* const kWhy = "　(表の値に桁を加えても示せないため、計算値を示す)";

// The report's line of a formula that stays one line, and the words after it.
const char* const kOneLineQ1 =
    "<math>q_1_=<box>2ΣV<over>x</box>=<box>2×111.66<over>0.00016</box>=1414103.16 "
    "(kN/m<sup>2</sup>)</math>";

// Words after a formula wrap to where its lines after the first start, or
// would start where it stays one line: half a full-width blank (105 twips)
// right of the formula's left edge; the markup's next line starts at the
// text's left edge again.
TEST_F(MathPlacement, WordsAfterAFormulaWrapToItsIndent) {
  const std::string why = kWhy;
  const struct {
    const char* name;
    std::string markup;
    size_t wrapped;  // lines the words wrap onto, at least
    bool broken;     // the formula goes on over lines of its own
  } rows[] = {
      {"the report's line, in a kept block",
       "<PROTECT><PRE>\r\n　　　　　 " + std::string(kBrokenQa) + why +
           "\r\n次の行\r\n</PRE></PROTECT>",
       1, true},
      {"words for three lines more",
       "<PRE>\r\n　　　　　　" + std::string(kBrokenQa) + Repeat(why, 4) + "\r\n次の行\r\n</PRE>",
       3, true},
      {"running text, the line ended by a tag",
       "前置きの文章　" + std::string(kBrokenQa) + Repeat(why, 2) + "<br>\r\n次の行", 1, true},
      {"the report's line of a formula that stays one line",
       "<PROTECT><PRE>\r\n　　" + std::string(kOneLineQ1) + why + "\r\n次の行\r\n</PRE></PROTECT>",
       1, false},
      {"one line, words for three lines more",
       "<PRE>\r\n　　" + std::string(kOneLineQ1) + Repeat(why, 4) + "\r\n次の行\r\n</PRE>", 3,
       false},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    Render(row.markup);
    const auto pictures = ItemsOf(PageItem::Picture);
    ASSERT_EQ(pictures.size(), 1u);
    const PageItem& formula = *pictures[0];
    if (row.broken) {
      ASSERT_GT(formula.h, 2 * composer.TextHeight(QStringLiteral("0")));
    }
    // The words' pieces: the text after the formula up to the next line.
    std::vector<const PageItem*> words;
    const PageItem* next = nullptr;
    bool after = false;
    for (const PageItem* it : ItemsOf(PageItem::Text)) {
      if (it->text == QStringLiteral("次の行")) next = it;
      after = after || it->x > formula.x + formula.w - 1 || it->y > formula.y;
      if (after && !next) words.push_back(it);
    }
    ASSERT_NE(next, nullptr);
    ASSERT_GE(words.size(), row.wrapped + 1);
    // A formula of one line: the words start at its right edge.
    if (!row.broken) {
      EXPECT_NEAR(words[0]->x, formula.x + formula.w, 0.01);
    }
    for (size_t i = 1; i < words.size(); ++i) {
      SCOPED_TRACE(words[i]->text.toStdString());
      EXPECT_NEAR(words[i]->x, formula.x + 105, 1);
      EXPECT_GT(words[i]->y, words[i - 1]->y);
    }
    EXPECT_NEAR(next->x, x0, 0.01);
    const std::vector<DrawnWord> drawn = DrawnWords(composer);
    for (const DrawnWord& w : WordsPastRightEdge(drawn, composer))
      ADD_FAILURE() << DescribePast(w, composer);
    for (const WordOverlap& o : OverlappingWords(drawn)) ADD_FAILURE() << Describe(o);
  }
}

// Text that wraps with no broken formula before it on its line goes on at
// the text's left edge, the indent's when one is set, whatever blanks the
// line starts with.
TEST_F(MathPlacement, PlainTextWrapsToTheLeftEdge) {
  const std::string sentence =
      "※合力の作用位置が底面の端（つま先）にあるため、以下は接地する幅がほぼ０での値である。";
  // A broken formula and its words on the line before.
  const std::string broken = "　　　　　 " + std::string(kBrokenQa) + kWhy;
  const struct {
    const char* name;
    std::string markup;
    double left;  // twips right of the text's left edge
  } rows[] = {
      {"a sentence after blanks", "<PRE>\r\n　　　　" + sentence + "\r\n</PRE>", 0},
      {"the line after a broken formula's words",
       "<PRE>\r\n" + broken + "\r\n　　　　" + sentence + "\r\n</PRE>", 0},
      {"running text after a line break tag", broken + "<br>\r\n　　　　" + sentence, 0},
      {"an indent of two units, eight half-width blanks",
       "<indent no=2>" + broken + "<br>\r\n　　　　" + sentence, 840},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    Render(row.markup);
    for (const PageItem* formula : ItemsOf(PageItem::Picture))
      ASSERT_GT(formula->h, 2 * composer.TextHeight(QStringLiteral("0"))) << "not broken";
    const auto texts = ItemsOf(PageItem::Text);
    ASSERT_GE(texts.size(), 2u);
    // The sentence's last piece, on a line of its own.
    EXPECT_TRUE(QString::fromStdString(sentence).endsWith(texts.back()->text));
    EXPECT_GT(texts.back()->y, texts[texts.size() - 2]->y);
    EXPECT_NEAR(texts.back()->x, x0 + row.left, 0.01);
  }
}

TEST_F(MathPlacement, EmptyFormulaDrawsNothing) {
  Render("<math></math>next");
  EXPECT_TRUE(ItemsOf(PageItem::Picture).empty());
  EXPECT_TRUE(rtf.pictures.empty());
  const auto texts = ItemsOf(PageItem::Text);
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_NEAR(texts[0]->y, y0 - composer.TextHeight(QStringLiteral("0")), 0.01);
}

TEST_F(MathPlacement, KeptBlockWritesTheFormulaToRtfOnce) {
  Render("<protect><math>x^2^</math>\r\n</protect>");
  EXPECT_EQ(ItemsOf(PageItem::Picture).size(), 1u);
  EXPECT_EQ(rtf.pictures.size(), 1u);
}

TEST_F(MathPlacement, PdfShowsGreekLettersAndSymbols) {
  const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
  if (pdftotext.isEmpty()) GTEST_SKIP() << "pdftotext is not installed";
  Render(
      "<math><box>&sum;V<over>B</box>&sp;≦&sp;q_a_&sp;&alpha;&sp;&phi;</math><br>\r\n"
      "<math><box>Mr<over>Mo</box>&sp;≧&sp;Fm</math><br>\r\n"
      "<math><box>(<left><box>2･P_1_+P_2_<over>P_1_+P_2_</box>･<box>H-h_w_<over>3</"
      "box>+h_w_<right>)</box></math><br>\r\n");
  const QString pdf = work.filePath(QStringLiteral("formulas.pdf"));
  ASSERT_TRUE(composer.ExportPdf(pdf));
  QProcess proc;
  proc.start(pdftotext, {pdf, QStringLiteral("-")});
  ASSERT_TRUE(proc.waitForFinished(60000));
  const QString text = QString::fromUtf8(proc.readAllStandardOutput());
  for (const QString& s :
       {QStringLiteral("Σ"), QStringLiteral("≦"), QStringLiteral("≧"), QStringLiteral("α"),
        QStringLiteral("φ"), QStringLiteral("⎛"), QStringLiteral("⎠")}) {
    EXPECT_TRUE(text.contains(s)) << s.toStdString() << " in " << text.toStdString();
  }
  if (qEnvironmentVariableIsSet("NORVA_KEEP_MATH_PDF")) {
    QFile::copy(pdf, qEnvironmentVariable("NORVA_KEEP_MATH_PDF"));
  }
}

// Dark pixels of a formula's SVG that fall outside its frame: the SVG drawn at
// 300 dpi with a margin of eight layout pixels (25 image pixels, so that the
// frame's edges fall on pixel edges) round the frame.
int InkOutsideFrame(const QByteArray& picture) {
  QSvgRenderer svg(picture);
  const QRectF frame = svg.viewBoxF();
  const double margin = 8, scale = 300.0 / 96;
  QImage image(static_cast<int>((frame.width() + 2 * margin) * scale),
               static_cast<int>((frame.height() + 2 * margin) * scale), QImage::Format_RGB32);
  image.fill(Qt::white);
  {
    QPainter painter(&image);
    svg.setViewBox(frame.adjusted(-margin, -margin, margin, margin));
    svg.render(&painter, QRectF(0, 0, image.width(), image.height()));
  }
  int outside = 0;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      if (qGray(image.pixel(x, y)) >= 160) continue;
      const double fx = (x + 0.5) / scale - margin, fy = (y + 0.5) / scale - margin;
      if (fx < 0 || fy < 0 || fx > frame.width() || fy > frame.height()) ++outside;
    }
  }
  return outside;
}

// The formula fonts are made once per run and made again when the run's
// sheet gives its formulas other fonts.
TEST_F(MathPlacement, FormulaFontsFollowTheRunsSheet) {
  const auto widthOfX = [this] {
    composer = PageComposer{};
    ApplyPageSetup(composer, run.sheet);
    composer.StartDoc();
    markup = "<math>xxxx</math>";
    CMarkupRenderer r(nullptr, &composer, run);
    r.Render(markup, nullptr);
    const auto pictures = ItemsOf(PageItem::Picture);
    return pictures.empty() ? 0.0 : pictures.back()->w;
  };
  run = RenderRun{};
  ParseStyleSheet("$math_normal{fontSize:10;}", run.sheet);
  const double small = widthOfX();
  const double again = widthOfX();
  ParseStyleSheet("$math_normal{fontSize:20;}", run.sheet);
  const double large = widthOfX();
  ASSERT_GT(small, 0);
  EXPECT_DOUBLE_EQ(again, small);
  // 20 pt is 27 pixels, 10 pt 13: the letters grow by 27/13.
  EXPECT_NEAR(large / small, 27.0 / 13.0, 0.25);
}

TEST_F(MathPlacement, RulesOnTheFrameEdgeStayInsideThePicture) {
  // A root's bar is the formula's top edge; half of its width used to fall
  // outside the picture, over a thousand dark pixels at 300 dpi for a root this
  // wide. A few anti-aliased pixels of a glyph's tip may still touch the edge.
  const char* const formulas[] = {
      "<math>A&sp;=&sp;<sqrt><box>sin(φ＋δ)sin(φ－i－θ)<over>cos(α＋δ＋θ)cos(α－i)</box></sqrt></"
      "math>",
      "<math><sqrt>x^2^+y^2^</sqrt></math>",
      "<math>a&sp;=&sp;<sqrt>2</sqrt>+<sqrt><box>1<over>2</box></sqrt></math>",
  };
  for (const char* f : formulas) {
    SCOPED_TRACE(f);
    rtf.pictures.clear();
    Render(std::string(f) + "<br>\r\n");
    ASSERT_EQ(rtf.pictures.size(), 1u);
    const QByteArray& svg = rtf.pictures[0].svg;
    ASSERT_TRUE(QSvgRenderer(svg).isValid());
    EXPECT_LE(InkOutsideFrame(svg), 20);
  }
}

}  // namespace
}  // namespace norva
