// Formulas wider than their line, printed to PDF with the shipped style
// sheet as a report is: every word on the paper, none past the text's right
// edge, and what follows on the page printed too.
#include <gtest/gtest.h>

#include <QFile>
#include <QRectF>
#include <QStandardPaths>
#include <QString>
#include <cmath>
#include <fstream>
#include <limits>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "drawn_words.h"
#include "external_tools.h"
#include "renderer/math_renderer.h"
#include "renderer/preview_dlg.h"
#include "renderer/printer_settings.h"
#include "renderer/render_hooks.h"
#include "test_folder.h"
#include "text/cp932.h"

namespace norva {
namespace {

std::string Repeat(const std::string& s, int n) {
  std::string out;
  for (int i = 0; i < n; ++i) out += s;
  return out;
}

std::string FixtureText(const std::string& name) {
  std::ifstream in(std::string(NORVA_SOURCE_DIR) + "/tests/fixtures/markup/" + name,
                   std::ios::binary);
  std::stringstream bytes;
  bytes << in.rdbuf();
  return Cp932ToUtf8(bytes.str());
}

// The formula the fixture pages print before and after the wide one.
const char* const kOrdinary =
    "<math>d=<box>&sum;V･x-&sum;H･y<over>&sum;V</box>=<box>246.04-158.52<over>144.68</box>= "
    "0.605 (m)</math>";

std::string Page(const std::string& wide) {
  return std::string("<PROTECT><PRE>\r\n<H1>probe</H1>\r\n　") + kOrdinary + "\r\n　" + wide +
         "\r\n　" + kOrdinary + "\r\nend MARKZ\r\n</PRE></PROTECT>\r\n";
}

struct Printed {
  std::string text;  // pdftotext's, without blanks and line ends
  std::vector<DrawnWord> past;
  std::vector<WordOverlap> overlaps;
  std::vector<std::string> messages;
  std::vector<QRectF> pictures;  // the formulas on the pages, twips
  std::vector<double> scales;    // each against its natural size
  double lineStart = 0, edge = 0;
  std::vector<long> rtfWidths;  // the RTF copy's pictures, twips
};

// Pairs of words whose ink boxes overlap, on a line or across lines: a
// formula set smaller keeps the lines around it apart as a text line does.
std::vector<WordOverlap> InkOverOtherInk(const std::vector<DrawnWord>& words) {
  std::vector<WordOverlap> out;
  for (size_t i = 0; i < words.size(); ++i) {
    for (size_t j = i + 1; j < words.size(); ++j) {
      const QRectF both = words[i].ink.intersected(words[j].ink);
      if (words[i].page == words[j].page && both.width() > 1 && both.height() > 1)
        out.push_back({words[i], words[j]});
    }
  }
  return out;
}

std::vector<long> PictureWidthsInRtf(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return {};
  const std::string rtf = file.readAll().toStdString();
  std::vector<long> out;
  const std::string word = "\\picwgoal";
  for (size_t at = rtf.find(word); at != std::string::npos; at = rtf.find(word, at + 1))
    out.push_back(std::stol(rtf.substr(at + word.size())));
  return out;
}

// The page laid out by the preview window with resources/style.dat and printed
// to PDF, read back with pdftotext; the words its pages draw past the right
// edge of the text or over each other, the renderer's messages, where the
// formulas stand and how wide the RTF copy sets them.
Printed Print(const TestFolder& folder, const std::string& utf8) {
  Printed out;
  RenderRun run;
  run.workFolder = folder.Path();
  EXPECT_TRUE(ReadStyleSheet(std::string(NORVA_SOURCE_DIR) + "/resources/style.dat", run.sheet));
  SetRendererMessageHandler([&out](const std::string& text) { out.messages.push_back(text); });
  const std::string markup = Utf8ToCp932(utf8);
  const std::string pdf = folder.File("page.pdf");
  QFile::remove(QString::fromStdString(pdf));
  PrinterSettingsRec printer{};
  printer.DeviceName = pdf.c_str();
  printer.Orientation = 1;
  {
    CPreviewDlg dlg(0, 0, markup, run, &printer);
    EXPECT_TRUE(dlg.OnInitDialog());
    // The RTF copy, as the Word output makes it when asked.
    EXPECT_TRUE(dlg.WriteRtfFile());
    out.rtfWidths = PictureWidthsInRtf(dlg.RtfPath());
    if (!dlg.RtfPath().isEmpty()) QFile::remove(dlg.RtfPath());
    const PageComposer& composer = dlg.Composer();
    const std::vector<DrawnWord> words = DrawnWords(composer);
    out.past = WordsPastRightEdge(words, composer);
    out.overlaps = InkOverOtherInk(words);
    for (const ComposedPage& page : composer.Pages()) {
      for (const PageItem& it : page.items) {
        if (it.kind != PageItem::Picture) continue;
        out.pictures.emplace_back(it.x, it.y, it.w, it.h);
        out.scales.push_back(it.w / it.picture->NaturalSize().width());
      }
    }
    out.lineStart = composer.MarginLeft() + composer.IndentLeft();
    out.edge = composer.PageWidth() - composer.MarginRight();
  }
  SetRendererMessageHandler(nullptr);
  out.text = Squeezed(RunTool("pdftotext", {QString::fromStdString(pdf), QStringLiteral("-")}));
  return out;
}

bool HasPdfToText() {
  return !QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty();
}

// Formulas wider than their line. One that a break, a smaller size down to
// the floor or the start of the next line brings within the line has every
// word on the paper, unsaid; one that nothing brings within it (the fixture
// pages, a number or a fraction far wider than a line) is set at the floor,
// reaches past the line's end and is said, once, with its page. Either way
// nothing is drawn over anything else and the rest of the page follows.
TEST(WideFormula, WithinTheLineOrSaid) {
  if (!HasPdfToText()) GTEST_SKIP() << "pdftotext is not installed";
  const std::string nines = Repeat("9", 300);
  const std::string qs = Repeat("q", 90);
  const std::string terms =
      "10.00×1.00＋11.01×2.01＋12.02×3.02＋13.03×4.03＋14.04×5.05＋15.05×6.05＋";
  const std::string numerator = terms +
                                "16.06×7.06＋17.07×1.07＋18.08×2.08＋19.09×3.09＋20.10×4.10＋"
                                "21.11×5.11＋22.12×6.12＋23.13×7.13＋24.14×1.14＋";
  // Twenty-six full-width characters leave less than the floor needs for
  // sixty digits (60 × 7 px at 70 % against some 220 px); a line takes them
  // whole.
  const std::string words = "長い数値は行の残りに収まらないため次の行の始めに置きます。";
  const struct {
    const char* name;
    std::string page;                // UTF-8 markup
    std::vector<std::string> words;  // on the paper, as pdftotext reads them without blanks
    bool said;
  } rows[] = {
      {"the fixture: an empty subscript, then 150 letters after ×",
       FixtureText("formula_broken_first_line_draws_nothing.prn"),
       {"×qqqqqqqqqq"},
       true},
      {"the fixture: a 300-digit number, no operator to break at",
       FixtureText("formula_long_number_no_operator.prn"),
       {"MARKB=x", "=9999999999"},
       true},
      {"the fixture: a fraction whose numerator is wider than the line",
       FixtureText("formula_wide_fraction_no_operator.prn"),
       {"MARKF=d", "10.00×1.00＋11.01×2.01"},
       true},
      {"a 300-digit number after text on its line",
       Page("長い数値は　<math>x=" + nines + "</math>　(m)"),
       {"長い数値は", "x=9999999999"},
       true},
      {"a wide fraction after a formula that breaks",
       Page("<math>y=1+2+3+4+5+6+7+8+9=<box>" + numerator + "<over>3</box></math>"),
       {"y=1+2+3+4+5+6+7+8+9", "10.00×1.00＋11.01×2.01"},
       true},
      {"an empty box, then a break before × (a first line of nothing)",
       Page("<math><box></box>×" + qs + "</math>"),
       {"×" + qs},
       false},
      {"an empty box between two breaks, then a long name",
       Page("<math>a=<box></box>=" + qs + "=1</math>"),
       {"a=", "=" + qs + "=1"},
       false},
      {"a number after words, which the next line takes",
       Page(words + "<math>x=" + Repeat("9", 60) + "</math>　(m)"),
       {words, "x=" + Repeat("9", 60), "(m)"},
       false},
      {"a fraction set smaller after a formula that breaks",
       Page("<math>y=1+2+3+4+5+6+7+8+9=<box>" + terms + "<over>3</box></math>"),
       {"y=1+2+3+4+5+6+7+8+9", terms, "=3"},
       false},
  };
  TestFolder folder;
  ASSERT_TRUE(folder.Valid());
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    const Printed p = Print(folder, row.page);
    std::vector<std::string> want = row.words;
    want.insert(want.end(), {"probe", "endMARKZ"});
    for (const std::string& w : want) {
      EXPECT_NE(p.text.find(w), std::string::npos) << w << "\nin " << p.text;
    }
    // The ordinary formulas before and after the wide one.
    EXPECT_EQ(Count(p.text, "ΣV·x−ΣH·y"), 2u) << p.text;
    EXPECT_EQ(Count(p.text, "246.04−158.52"), 2u) << p.text;
    for (const WordOverlap& o : p.overlaps) ADD_FAILURE() << Describe(o);
    ASSERT_EQ(p.scales.size(), 3u);
    EXPECT_GE(p.scales[1], kFormulaFloor);
    if (row.said) {
      EXPECT_DOUBLE_EQ(p.scales[1], kFormulaFloor);
      EXPECT_EQ(p.messages, std::vector<std::string>{FormulaPastTheLine(1)});
      EXPECT_FALSE(p.past.empty());
    } else {
      for (const DrawnWord& w : p.past) ADD_FAILURE() << w.text.toStdString() << " past the edge";
      EXPECT_TRUE(p.messages.empty()) << p.messages.front();
    }
    // The RTF copy sets each formula as the page does.
    ASSERT_EQ(p.rtfWidths.size(), 3u);
    for (size_t i = 0; i < 3; ++i) EXPECT_NEAR(p.rtfWidths[i], p.pictures[i].width(), 1);
  }
}

// A formula where its line leaves no room starts the next line; where no
// line leaves any (an indent as wide as the line), the user is told, once,
// though the block around it is laid out twice.
TEST(WideFormula, FormulaWithNoRoomLeftStartsTheNextLineOrIsTold) {
  if (!HasPdfToText()) GTEST_SKIP() << "pdftotext is not installed";
  TestFolder folder;
  ASSERT_TRUE(folder.Valid());
  // Wider than the line by a tenth: set smaller to its whole width.
  const std::string nines = Repeat("9", 92);
  {
    SCOPED_TRACE("after a formula set to the line's whole width");
    const Printed p =
        Print(folder, "<PROTECT><PRE>\r\n　<math>x=" + nines +
                          "</math><math>y=7.25</math>\r\nend MARKZ\r\n</PRE></PROTECT>");
    ASSERT_EQ(p.pictures.size(), 2u);
    EXPECT_LT(p.scales[0], 0.95);
    EXPECT_GE(p.scales[0], kFormulaFloor);
    EXPECT_NEAR(p.pictures[1].left(), p.lineStart, 2);
    EXPECT_GE(p.pictures[1].top(), p.pictures[0].bottom() - 1);
    for (const std::string& w : {"x=" + nines, std::string("y=7.25"), std::string("endMARKZ")})
      EXPECT_NE(p.text.find(w), std::string::npos) << w << "\nin " << p.text;
    EXPECT_TRUE(p.past.empty());
    EXPECT_TRUE(p.messages.empty());
  }
  {
    SCOPED_TRACE("an indent as wide as the line");
    const Printed p =
        Print(folder, "<PROTECT><PRE>\r\n<indent no=1000><math>y=7.25</math>\r\n</PRE></PROTECT>");
    EXPECT_EQ(p.messages, std::vector<std::string>{kNoRoomForFormula});
  }
  {
    SCOPED_TRACE("an empty formula there, which needs no room");
    const Printed p =
        Print(folder, "<PROTECT><PRE>\r\n<indent no=1000><math></math>\r\n</PRE></PROTECT>");
    EXPECT_TRUE(p.messages.empty());
  }
}

// The frame of a formula whose extent is no finite number, or beyond what the
// frame holds, is none or the largest; 96 pixels are 2540 hundredths of a mm.
TEST(WideFormula, FrameOfAnExtentThatIsNoNumber) {
  const double inf = std::numeric_limits<double>::infinity();
  const struct {
    const char* name;
    double width, ascent, descent;
    std::pair<int, int> frame;
  } rows[] = {
      {"an ordinary formula", 96, 10, 2, {2540, 317}},  // 12 px: 317.5
      {"a height of minus infinity", 96, -inf, 0, {2540, 0}},
      {"a negative height", 96, -3, 1, {2540, 0}},
      {"no number", std::nan(""), std::nan(""), 0, {0, 0}},
      {"beyond the frame's range", 1e300, inf, 0, {2147483647, 2147483647}},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    MathBox box;
    box.width = row.width;
    box.ascent = row.ascent;
    box.descent = row.descent;
    EXPECT_EQ(CMathRenderer::FrameHundredthsMm(box), row.frame);
  }
}

}  // namespace
}  // namespace norva
