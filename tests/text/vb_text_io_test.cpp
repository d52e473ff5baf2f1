/*
 * Tests the VB-style text writer and reader that read and write the document's files. A writer
 * puts numbers, texts and print zones into CP932 bytes, and its bytes() are fed to
 * VbTextReader::FromBytes to check that the reader gets the same values back. The number tests pin
 * the sign column and the trailing blank, the 15-digit rounding of doubles and the 7-digit
 * rounding of singles, and where the exponent form starts. Read errors are told apart by their
 * VbFileError number. The file tests run in a temporary folder that each test makes in SetUp and
 * removes in TearDown.
 */
#include "text/vb_text_io.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <limits>
#include <sstream>
#include <string>

#include "document/nulls.h"
#include "text/cp932.h"

namespace norva {
namespace {

// Prints one item into a fresh writer, so the item starts at column 0 with no zone padding before
// it, and the result keeps the trailing blank that a printed number carries.
template <typename T>
std::string Printed(T v) {
  VbTextWriter w;
  w.Print(v);
  return w.bytes();
}

// A number is a sign column (a blank, or '-') plus its digits plus one blank. Zero drops its sign,
// and a fraction below 1 has no leading zero. The exponent form starts where the value rounded to
// 15 digits reaches 1E+15: 999999999999999.9 rounds to 1000000000000000, so it is written as
// 1E+15. It also starts below .0001, as 1e-5 shows.
TEST(VbTextWriter, DoubleItems) {
  struct Case {
    double v;
    const char* text;
  } cases[] = {
      {0.0, " 0 "},
      {-0.0, " 0 "},
      {1.0, " 1 "},
      {-1.0, "-1 "},
      {0.5, " .5 "},
      {-0.25, "-.25 "},
      {100.0, " 100 "},
      {-1234.5, "-1234.5 "},
      {4.0231, " 4.0231 "},
      {0.1 + 0.2, " .3 "},                // 0.30000000000000004 at 15 digits
      {1.0 / 3.0, " .333333333333333 "},  // 15 significant digits, rounded
      {2.0 / 3.0, " .666666666666667 "},
      {123456789012345.0, " 123456789012345 "},  // exponent 14: still plain
      {1e14, " 100000000000000 "},
      {1e15, " 1E+15 "},
      {999999999999999.9, " 1E+15 "},  // rounds up into the exponent form
      {-2.5e20, "-2.5E+20 "},
      {0.0001, " .0001 "},
      {0.00012, " .00012 "},
      {1e-5, " 1E-05 "},
      {-1.5e-7, "-1.5E-07 "},
      {kNullDouble, "-17000000000 "},
      {kNullBox, "-1.79769313486231E+308 "},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Printed(c.v), c.text) << c.v;
  }
}

// Integers take the same sign column and trailing blank. A single is rounded to 7 significant
// digits, so 1234567 stays plain while 1e7f, which has 8 digits, takes the E+07 form.
TEST(VbTextWriter, IntegerAndSingleItems) {
  EXPECT_EQ(Printed(int16_t{0}), " 0 ");
  EXPECT_EQ(Printed(int16_t{-1}), "-1 ");
  EXPECT_EQ(Printed(int16_t{-32768}), "-32768 ");
  EXPECT_EQ(Printed(int32_t{2147483647}), " 2147483647 ");
  EXPECT_EQ(Printed(int32_t{-2147483647 - 1}), "-2147483648 ");
  // A single has 7 significant digits: 0.1f is not written as .100000001490116.
  EXPECT_EQ(Printed(0.1f), " .1 ");
  EXPECT_EQ(Printed(4.0231f), " 4.0231 ");
  EXPECT_EQ(Printed(1234567.0f), " 1234567 ");
  EXPECT_EQ(Printed(1e7f), " 1E+07 ");
}

// WriteText writes the whole text and a CRLF. lossy_items grows by one for each call whose text
// did not convert losslessly. "a?€b€" has two euro signs but adds only one, a '?' already in the
// text is not a loss, and "¥" counts because it maps one way only.
TEST(VbTextWriter, TextIsWrittenAsItStandsInCp932) {
  VbTextWriter w;
  w.WriteText(" 荷重ケース1, 常時 ");
  EXPECT_EQ(w.bytes(),
            " \x89\xd7\x8f\x64\x83\x50\x81\x5b\x83\x58"
            "1, \x8f\xed\x8e\x9e \r\n");
  EXPECT_EQ(w.lossy_items(), 0u);
  w.WriteText("a?€b€");
  EXPECT_EQ(w.lossy_items(), 1u);
  w.WriteText("¥");
  EXPECT_EQ(w.lossy_items(), 2u);
}

TEST(VbTextWriter, PrintZonesOf14Columns) {
  // The four values 0, 2, 1, 1 have their digits at columns 1, 15, 29, 43.
  VbTextWriter w;
  // WriteLine places each item at the next zone start and ends the line. " 0 " takes 3 bytes, so
  // 11 blanks bring the next item to column 14, and its digit sits at 15 after the sign blank.
  w.WriteLine(0, 2, 1, 1);
  const std::string pad(11, ' ');
  const std::string expected = " 0 " + pad + " 2 " + pad + " 1 " + pad + " 1 \r\n";
  EXPECT_EQ(w.bytes(), expected);
  EXPECT_EQ(w.bytes().find('0'), 1u);
  EXPECT_EQ(w.bytes().find('2'), 15u);
  EXPECT_EQ(w.bytes().find('1'), 29u);
  EXPECT_EQ(w.bytes().rfind('1'), 43u);
  EXPECT_EQ(w.column(), 0u);
}

TEST(VbTextWriter, ZoneAfterLongItemsAndSemicolonJoin) {
  VbTextWriter w;
  // 23 bytes, so the next item starts at column 28.
  w.WriteLine(kNullBox, 1.5);
  // 23 bytes end past the zone at 14, so 5 blanks carry the next item on to column 28, the next
  // multiple of 14.
  EXPECT_EQ(w.bytes(), "-1.79769313486231E+308 " + std::string(5, ' ') + " 1.5 \r\n");

  VbTextWriter z;
  z.Print("abcdefghijklmn");  // ends exactly at a zone start
  // The text ends at column 14, which is itself a zone start, yet Zone still moves on to 28 and
  // does not stay at 14.
  z.Zone();
  EXPECT_EQ(z.column(), 28u);
  z.EndLine();
  z.Zone();  // a leading "," skips the first zone
  EXPECT_EQ(z.column(), 14u);

  // Items printed one after another (the ";" separator) are not padded.
  VbTextWriter s;
  // With no Zone between them, items run on: a number brings its own blanks, and a text brings
  // none.
  s.Print(int16_t{1});
  s.Print(-2.5);
  s.Print("x");
  s.EndLine();
  EXPECT_EQ(s.bytes(), " 1 -2.5 x\r\n");

  // Columns count CP932 bytes: "擁壁" takes four.
  VbTextWriter j;
  // The two CP932 characters take 4 bytes, so 10 blanks reach column 14.
  j.WriteLine("擁壁", 1);
  EXPECT_EQ(j.bytes(), "\x97\x69\x95\xC7" + std::string(10, ' ') + " 1 \r\n");

  // A mixed statement line of the document: integer, flag, doubles.
  VbTextWriter m;
  // "-1 " plus 11 blanks reaches 14, then " .25 " plus 9 blanks reaches 28, where the null double
  // starts.
  m.WriteLine(int16_t{-1}, 0.25, kNullDouble);
  EXPECT_EQ(m.bytes(),
            "-1 " + std::string(11, ' ') + " .25 " + std::string(9, ' ') + "-17000000000 \r\n");
}

// NaN and infinities throw VbFileError with the overflow number, and the writer's bytes stay empty
// after both refusals, so nothing partial is written.
TEST(VbTextWriter, NonFiniteNumbersAreRefused) {
  VbTextWriter w;
  try {
    w.Print(std::numeric_limits<double>::quiet_NaN());
    FAIL() << "NaN was written";
  } catch (const VbFileError& e) {
    EXPECT_EQ(e.number(), VbFileError::kOverflow);
  }
  EXPECT_THROW(w.Print(-std::numeric_limits<double>::infinity()), VbFileError);
  EXPECT_EQ(w.bytes(), "");
}

// A true second argument puts a 0 before the decimal point. The exponent form is the same either
// way.
TEST(VbNumberText, PlainFormForTexts) {
  EXPECT_EQ(VbNumberText(0.5, true), "0.5");
  EXPECT_EQ(VbNumberText(-0.25, true), "-0.25");
  EXPECT_EQ(VbNumberText(12.0, true), "12");
  EXPECT_EQ(VbNumberText(0.5, false), ".5");
  EXPECT_EQ(VbNumberText(1e-5, true), "1E-05");
}

// Reads from bytes held in memory, so the reader tests need no file.
VbTextReader Reader(const std::string& s) { return VbTextReader::FromBytes(s); }

// The number a file gives back: the 15-digit text read again. Hand values:
// the decimal the sum or quotient is, to 15 digits.
TEST(VbFileNumber, TheNumberTheFileGivesBack) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  struct Row {
    const char* name;
    double v, held;
  } rows[] = {
      {"a sum of two box values: 3.46 + 3.73", 3.46 + 3.73, 7.19},
      {"a quotient: 10.05 / 80", 10.05 / 80, 0.125625},
      {"a value a box holds", 0.1, 0.1},
      {"negative, below 1", -0.7 / 3.0, -0.233333333333333},
      {"15 digits before the point", 98765432109876.5, 98765432109876.5},
      {"the null of a document", kNullDouble, kNullDouble},
      {"the null of a blank box", kNullBox, kNullBox},
      {"infinity, which no file holds", inf, inf},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    // Applying VbFileNumber again to a held value changes nothing, so a value already held
    // survives another save.
    EXPECT_EQ(VbFileNumber(r.v), r.held);
    EXPECT_EQ(VbFileNumber(VbFileNumber(r.v)), r.held);
    // Non-finite values are skipped here because the writer throws on them.
    if (!std::isfinite(r.v)) continue;
    VbTextWriter w;
    w.Print(r.v);
    EXPECT_EQ(Reader(w.bytes()).InputDouble(), r.held);
  }
  // NaN never compares equal, even to itself, so it is checked with isnan and not in the table.
  EXPECT_TRUE(std::isnan(VbFileNumber(nan)));
}

// VbFileNumberUp rounds to 15 digits like VbFileNumber. Where that lands below the value, it goes
// one unit of the 15th digit higher: 10.05 / 80 reads back below itself, so it becomes
// 0.125625000000001 and not 0.125625. A value already held stays as it is.
TEST(VbFileNumberUp, NeverBelowTheValue) {
  struct Row {
    const char* name;
    double v, held;
  } rows[] = {
      {"reads back higher: as held", 3.46 + 3.73, 7.19},
      {"reads back lower: one unit of the 15th digit up", 10.05 / 80, 0.125625000000001},
      {"just above 9.99999999999999: up to 10", 9.99999999999999 + 2e-15, 10},
      {"already held", 0.525, 0.525},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    EXPECT_EQ(VbFileNumberUp(r.v), r.held);
    EXPECT_GE(VbFileNumberUp(r.v), r.v);
  }
}

// Between numbers the reader skips blanks, tabs, commas and empty lines. Eof is still false before
// the 6 because the tab line is unread, and it turns true once that last number has taken its line
// end.
TEST(VbTextReader, NumbersAcrossLineEndsAndCommas) {
  auto r = Reader(" 1  2 \r\n3,4 ,  5\r\n\r\n\t6\r\n");
  EXPECT_EQ(r.InputInt16(), 1);
  EXPECT_EQ(r.InputInt32(), 2);
  EXPECT_EQ(r.InputDouble(), 3.0);
  EXPECT_EQ(r.InputDouble(), 4.0);
  EXPECT_EQ(r.InputDouble(), 5.0);
  EXPECT_FALSE(r.Eof());
  EXPECT_EQ(r.InputDouble(), 6.0);
  EXPECT_TRUE(r.Eof());
}

// A numeric read takes one token and keeps the rest of the line, so the next read goes on from the
// same line.
TEST(VbTextReader, FewerItemsThanTheLineHoldsContinueOnTheSameLine) {
  auto r = Reader(" 1  2 \r\n 3 \r\n");
  EXPECT_EQ(r.InputInt16(), 1);
  EXPECT_EQ(r.InputDouble(), 2.0);
  EXPECT_EQ(r.InputDouble(), 3.0);
  EXPECT_TRUE(r.Eof());
}

// Accepted forms: a leading point, a plus sign, an E or D exponent, a trailing point, and -0 as
// zero. The null constants read back as themselves.
TEST(VbTextReader, NumberForms) {
  struct Case {
    const char* token;
    double v;
  } cases[] = {
      {".5", 0.5},
      {"-.25", -0.25},
      {"+7", 7.0},
      {"1E+15", 1e15},
      {"1e-05", 1e-5},
      {"1D+3", 1000.0},
      {"12.", 12.0},
      {"-0", 0.0},
      {"-17000000000", kNullDouble},
      {"-1.79769313486231E+308", kNullBox},
      {"4.0231", 4.0231},
      {"1E-400", 0.0},  // underflow reads as zero
  };
  // Each token is followed by CRLF, and Eof is true after the read because the number took its
  // line end.
  for (const auto& c : cases) {
    auto r = Reader(std::string(c.token) + "\r\n");
    EXPECT_EQ(r.InputDouble(), c.v) << c.token;
    EXPECT_TRUE(r.Eof()) << c.token;
  }
  // An empty field between commas is 0.
  auto r = Reader("1,,2\r\n");
  EXPECT_EQ(r.InputDouble(), 1.0);
  EXPECT_EQ(r.InputDouble(), 0.0);
  EXPECT_EQ(r.InputDouble(), 2.0);
}

// A double is read as the writer writes it back, its 15 significant
// digits, whatever digits the file holds; integers take the token's own
// value. Hand values: the token rounded at its 15th digit.
TEST(VbTextReader, ADoubleReadsAsTheWriterWritesItBack) {
  struct Case {
    const char* token;
    double v;
  } doubles[] = {
      {"2.600000000000009", 2.60000000000001},       // 16 digits, up
      {"0.490000000000000041", 0.49},                // 18 digits, down to the box's value
      {"3.14159265358979323846", 3.14159265358979},  // 21 digits, down
      {"-1.2345678901234549E-7", -1.23456789012345E-7},
      {"98765432109876.54", 98765432109876.5},
      {"4.0231", 4.0231},                                    // 15 digits or fewer: its own value
      {"1.7976931348623157E+308", 1.7976931348623157E+308},  // its 15 digits overflow: as it is
  };
  for (const auto& c : doubles) {
    auto r = Reader(std::string(c.token) + "\r\n");
    EXPECT_EQ(r.InputDouble(), c.v) << c.token;
  }
  // 3.4999999999999996 is 3.5 at 15 digits: an integer rounds the token's
  // own value, 3.
  auto r = Reader("3.4999999999999996 3.4999999999999996\r\n");
  EXPECT_EQ(r.InputInt16(), 3);
  EXPECT_EQ(r.InputInt32(), 3);
}

// Integer reads round halves to the even neighbour: 2.5 gives 2, 3.5 gives 4 and -2.5 gives -2.
// Other fractions round to the nearest: -1.6 gives -2 and 0.4 gives 0.
TEST(VbTextReader, IntegersRoundHalfToEven) {
  struct Case {
    const char* token;
    int v;
  } cases[] = {{"2.5", 2}, {"3.5", 4},       {"-2.5", -2},      {"-1.6", -2},
               {"0.4", 0}, {"32767", 32767}, {"-32768", -32768}};
  for (const auto& c : cases) {
    EXPECT_EQ(Reader(c.token).InputInt16(), c.v) << c.token;
    EXPECT_EQ(Reader(c.token).InputInt32(), c.v) << c.token;
  }
  // The version number is read as a single.
  EXPECT_EQ(Reader(" 4.0231 \r\n").InputSingle(), 4.0231f);
  // Compared as floats: 2.01 has no exact binary value, and the read must equal the single nearest
  // to it.
  EXPECT_EQ(Reader(" 2.01 ").InputSingle(), 2.01f);
}

// Runs one read chosen by `what`: 0 double, 1 int16, 2 int32, 3 single, 4 LineInput, anything else
// InputString. Returns the VbFileError number, or 0 when the read succeeds. Every error must also
// carry a description.
int ErrorOf(const std::string& data, int what) {
  auto r = Reader(data);
  try {
    switch (what) {
      case 0:
        r.InputDouble();
        break;
      case 1:
        r.InputInt16();
        break;
      case 2:
        r.InputInt32();
        break;
      case 3:
        r.InputSingle();
        break;
      case 4:
        r.LineInput();
        break;
      default:
        r.InputString();
        break;
    }
  } catch (const VbFileError& e) {
    EXPECT_FALSE(e.description().empty());
    return e.number();
  }
  return 0;
}

// A quoted number and a token with trailing letters are type mismatches for numeric reads. Input
// holding only blanks and line ends is input past end. Overflow depends on the type read: 40000 is
// too big for int16, and 1E+39 is too big for a single. A 400-digit mantissa overflows even with
// E-1, while a tiny value reads as zero without an error.
TEST(VbTextReader, ReadingErrorsAreTyped) {
  struct Case {
    std::string data;
    int what;
    int number;
  } cases[] = {
      {"abc\r\n", 0, VbFileError::kTypeMismatch},
      {"1.2.3", 0, VbFileError::kTypeMismatch},
      {"1e", 0, VbFileError::kTypeMismatch},
      {"-", 0, VbFileError::kTypeMismatch},
      {"\"12\"", 0, VbFileError::kTypeMismatch},
      {"12abc", 1, VbFileError::kTypeMismatch},
      {"", 0, VbFileError::kInputPastEnd},
      {" \r\n \r\n", 0, VbFileError::kInputPastEnd},
      {"", 4, VbFileError::kInputPastEnd},
      {"", 5, VbFileError::kInputPastEnd},
      {"40000", 1, VbFileError::kOverflow},
      {"-32769", 1, VbFileError::kOverflow},
      {"2147483648", 2, VbFileError::kOverflow},
      {"1E+400", 0, VbFileError::kOverflow},
      {"1E+39", 3, VbFileError::kOverflow},
      {"1" + std::string(400, '0'), 0, VbFileError::kOverflow},
      {"1" + std::string(400, '0') + "E-1", 0, VbFileError::kOverflow},
      {"0." + std::string(400, '0') + "1E+2", 0, 0},  // tiny: reads as zero
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ErrorOf(c.data, c.what), c.number) << '"' << c.data << "\" as " << c.what;
  }
}

// LineInput returns a whole line, with its commas and its leading and trailing blanks. The int16
// read before it has already taken its own line end, so LineInput gets the next line and not an
// empty rest.
TEST(VbTextReader, TextLinesKeepCommasAndBlanks) {
  VbTextWriter w;
  w.WriteLine(int16_t{3});
  w.WriteText("  Load, A ,b  ");
  w.WriteText("");
  w.WriteText("擁壁～－･Ⅰ①ｱ");
  w.WriteLine(-2.5, 7);
  auto r = Reader(w.bytes());
  EXPECT_EQ(r.InputInt16(), 3);
  EXPECT_EQ(r.LineInput(), "  Load, A ,b  ");
  EXPECT_EQ(r.LineInput(), "");
  EXPECT_EQ(r.LineInput(), "擁壁～－･Ⅰ①ｱ");
  EXPECT_EQ(r.InputDouble(), -2.5);
  EXPECT_EQ(r.InputInt32(), 7);
  EXPECT_TRUE(r.Eof());

  // A last line without its line end, and lone LF line ends.
  auto s = Reader("a\nb");
  EXPECT_EQ(s.LineInput(), "a");
  EXPECT_EQ(s.LineInput(), "b");
  EXPECT_TRUE(s.Eof());
}

// Each CR or LF inside a text becomes one blank, except that a CRLF pair becomes a single blank.
// So "\r\n\r\n" gives two blanks, and LF followed by CR gives two. The line then reads back whole
// with LineInput, and the number after it stays in place.
TEST(VbTextWriter, LineBreaksInsideATextLineBecomeBlanks) {
  struct Case {
    const char* text;
    const char* line;
  } cases[] = {
      {"a\r\nb", "a b"},     {"a\nb", "a b"},    {"a\rb", "a b"},
      {"\r\n\r\n", "  "},    {"a\n\rb", "a  b"},  // LF then CR: two breaks
      {"擁壁\r\n", "擁壁 "},
  };
  for (const auto& c : cases) {
    VbTextWriter w;
    w.WriteText(c.text);
    w.WriteLine(int16_t{5});
    EXPECT_EQ(w.bytes(), Utf8ToCp932(c.line) + "\r\n 5 \r\n") << c.line;
    auto r = Reader(w.bytes());
    EXPECT_EQ(r.LineInput(), c.line);
    EXPECT_EQ(r.InputInt16(), 5);
    EXPECT_TRUE(r.Eof());
  }
}

// A quoted token keeps the commas inside it. An unquoted token ends at a comma or at the line end,
// loses the blanks around it, and keeps inner blanks, as "x y" shows.
TEST(VbTextReader, StringTokens) {
  auto r = Reader("\"a, b\" , c  ,d\r\n  x y \r\n\"open");
  EXPECT_EQ(r.InputString(), "a, b");
  EXPECT_EQ(r.InputString(), "c");
  EXPECT_EQ(r.InputString(), "d");
  EXPECT_EQ(r.InputString(), "x y");
  EXPECT_EQ(r.InputString(), "open");  // an unclosed quote runs to the end
  EXPECT_TRUE(r.Eof());
}

// Reading a number takes the blanks and the line end after it, so Eof is true right after the last
// number.
TEST(VbTextReader, EofCases) {
  EXPECT_TRUE(Reader("").Eof());
  auto r = Reader(" 5 \r\n");
  EXPECT_FALSE(r.Eof());
  r.InputInt16();
  EXPECT_TRUE(r.Eof());  // the number consumed its line end
  // Trailing blanks after the last number are consumed with it.
  auto t = Reader(" 5    ");
  t.InputDouble();
  EXPECT_TRUE(t.Eof());
}

// Values with at most 15 significant digits come back exactly. The -1 after each one checks that
// the reader stays lined up item by item across the lines.
TEST(VbTextReader, RoundTripOfDoublesWithAtMost15Digits) {
  const double values[] = {0.1,       -2.675,           12345.6789,  1e-7,     3.14159265358979,
                           -0.000123, 98765432109876.5, kNullDouble, kNullBox, 1e300};
  VbTextWriter w;
  for (double v : values) w.WriteLine(v, int16_t{-1});
  auto r = Reader(w.bytes());
  for (double v : values) {
    EXPECT_EQ(r.InputDouble(), v);
    EXPECT_EQ(r.InputInt16(), -1);
  }
  EXPECT_TRUE(r.Eof());
}

// Gives each test its own folder from mkdtemp. If it cannot be made, the ASSERT in SetUp stops the
// test before any file use, and TearDown removes the folder with its content.
class VbTextFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    char tmpl[] = "/tmp/norva_vbtext_XXXXXX";
    ASSERT_NE(mkdtemp(tmpl), nullptr);
    dir_ = tmpl;
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }
  std::string dir_;
};

TEST_F(VbTextFileTest, WriteAndReadBackAFile) {
  const std::string path = dir_ + "/a.nrv";
  { std::ofstream(path) << "old content that is longer than the new one\n"; }
  auto w = VbTextWriter::ToFile(path);
  w.WriteLine(4.0231);
  w.WriteText("タイトル");
  // 20000 lines force several flushes of the writer's buffer before Close.
  for (int i = 0; i < 20000; ++i) w.WriteLine(int16_t{0});  // past the buffer size
  w.Close();
  // Once the file is closed, any further write throws.
  EXPECT_THROW(w.WriteText("late"), VbFileError);

  std::ifstream in(path, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  const std::string bytes = ss.str();
  // " 4.0231 \r\n" is 10 bytes, the four katakana take 2 bytes each plus CRLF for another 10, and
  // each " 0 \r\n" takes 5.
  EXPECT_EQ(bytes.size(), 10u + 10u + 20000u * 5u);
  EXPECT_EQ(bytes.substr(0, 10), " 4.0231 \r\n");

  auto r = VbTextReader::FromFile(path);
  EXPECT_EQ(r.InputSingle(), 4.0231f);
  EXPECT_EQ(r.LineInput(), "タイトル");
  int zeros = 0;
  // Reads until Eof, which counts every zero line the writer put out, with no trailing line left
  // over.
  while (!r.Eof()) {
    EXPECT_EQ(r.InputInt16(), 0);
    ++zeros;
  }
  EXPECT_EQ(zeros, 20000);
}

TEST_F(VbTextFileTest, OpenAndWriteFailures) {
  try {
    // A path that does not exist gives kFileNotFound.
    VbTextReader::FromFile(dir_ + "/missing.nrv");
    FAIL();
  } catch (const VbFileError& e) {
    EXPECT_EQ(e.number(), VbFileError::kFileNotFound);
  }
  try {
    // Opening a folder as a file gives kPathAccess, not kFileNotFound.
    VbTextReader::FromFile(dir_);  // a folder
    FAIL();
  } catch (const VbFileError& e) {
    EXPECT_EQ(e.number(), VbFileError::kPathAccess);
  }
  try {
    VbTextWriter::ToFile(dir_ + "/no/such/folder/a.nrv");
    FAIL();
  } catch (const VbFileError& e) {
    EXPECT_EQ(e.number(), VbFileError::kPathAccess);
  }
  // A full disk is reported when the data is written out, not lost silently.
  if (std::filesystem::exists("/dev/full")) {
    // Opening /dev/full and buffering text both succeed; the write error appears only when Close
    // writes the data out, and it must give kDeviceIo.
    auto w = VbTextWriter::ToFile("/dev/full");
    w.WriteText("data");
    try {
      w.Close();
      FAIL() << "write to a full device reported success";
    } catch (const VbFileError& e) {
      EXPECT_EQ(e.number(), VbFileError::kDeviceIo);
    }
  }
}

}  // namespace
}  // namespace norva
