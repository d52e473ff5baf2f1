// The ISO 10303-21 form (AP202 associative draughting): the same tables,
// figures, sheet and features as entity instances. Codes become instances
// that the styles refer to; layers become layer assignments of the items on
// them; every angle is in radians; texts are ASCII with \X2\ runs.
#include <cmath>
#include <map>
#include <stdexcept>
#include <string>
#include <tuple>
#include <vector>

#include "sxf_writer/common/sxf_model.h"

namespace norva::sxf {

namespace {

// Radians per degree with the platform's π, as this writer has always
// converted: it differs in the last bits from kCalcDegToRad
// (document/angles.h, above this folder), and another value could change the
// files' bytes.
constexpr double kSxfDegToRad = M_PI / 180.0;

// ISO 10303-46 gives a predefined curve font only these five names; the other
// predefined line types go out as a curve-style font of their own name with
// the format's pitch (mm: dash, gap, ...), as drawn 0.5 mm wide.
const char* const kIsoFonts[] = {"continuous", "dashed", "dotted", "chain", "chain double dash"};
// Pitches of the fifteen predefined line types, indexed by code minus 1 and read as (dash, gap)
// pairs. The empty entry at index 0 and any type whose name is one of kIsoFonts are never read,
// because those go out as predefined curve fonts instead.
const std::vector<double> kPrePitch[15] = {{},
                                           {6, 1.5},
                                           {6, 6},
                                           {12, 1.5, 0.25, 1.5},
                                           {12, 1.5, 0.25, 1.5, 0.25, 1.5},
                                           {12, 1.5, 0.25, 1.5, 0.25, 1.5, 0.25, 1.5},
                                           {0.25, 1.5},
                                           {12, 1.5, 3.5, 1.5},
                                           {12, 1.5, 3.5, 1.5, 3.5, 1.5},
                                           {6, 1.5, 0.25, 1.5},
                                           {6, 1.5, 6, 1.5, 0.25, 1.5},
                                           {6, 1.5, 0.25, 1.5, 0.25, 1.5},
                                           {6, 1.5, 6, 1.5, 0.25, 1.5, 0.25, 1.5},
                                           {6, 1.5, 0.25, 1.5, 0.25, 1.5, 0.25, 1.5},
                                           {6, 1.5, 6, 1.5, 0.25, 1.5, 0.25, 1.5, 0.25, 1.5}};
// RGB components (0–255) of colour codes 9 to 16, indexed by code minus 9. Colour divides each
// component by 255 before writing it.
const int kExtraRgb[8][3] = {{192, 0, 128}, {192, 128, 64}, {255, 128, 0},   {128, 192, 128},
                             {0, 128, 255}, {128, 64, 255}, {192, 192, 192}, {128, 128, 128}};
// Terminator names for arrow codes 1 to 11, indexed by code minus 1.
const char* const kArrows[11] = {
    "blanked arrow", "blanked box",  "blanked dot",   "dimension origin",
    "filled box",    "filled arrow", "filled dot",    "integral symbol",
    "open arrow",    "slash",        "unfilled arrow"};

// Coordinates, radii, widths, heights and pitches go out through the length format.
std::string R(double v) { return FormatLength(v); }
// Unit-free values go out through the finer format: direction components, colour fractions,
// radians and scale factors.
std::string RF(double v) { return FormatFine(v); }

// A Part 21 string: printable ASCII as it is, a quote doubled, a backslash
// doubled, every other character in \X2\ runs of UTF-16 code units.
std::string Str(const std::string& cp932) {
  // The four hex digits of each UTF-16 code unit come from this table, highest nibble first.
  static const char* hex = "0123456789ABCDEF";
  std::string out = "'";
  bool inRun = false;
  // The text is converted from CP932 to UTF-16 before escaping, so a double-byte character becomes
  // a single code unit here.
  for (char16_t c : Cp932ToUtf16(cp932)) {
    // Only printable ASCII passes through; tab, newline and other control characters are escaped
    // in a run like non-ASCII text.
    if (c >= 32 && c <= 126) {
      if (inRun) out += "\\X0\\";
      inRun = false;
      if (c == '\'')
        out += "''";
      else if (c == '\\')
        out += "\\\\";
      else
        out += static_cast<char>(c);
    } else {
      if (!inRun) out += "\\X2\\";
      inRun = true;
      // Shifts of 12, 8, 4 and 0 give exactly four digits. For example, code unit 0x00E9 adds
      // 00E9, so a lone é becomes \X2\00E9\X0\.
      for (int s = 12; s >= 0; s -= 4) out += hex[(c >> s) & 0xF];
    }
  }
  if (inRun) out += "\\X0\\";
  return out + "'";
}
// An empty text goes out as a quoted single space rather than as two adjacent quotes, matching the
// ' ' placeholder used for unnamed instances elsewhere.
std::string Label(const std::string& cp932) { return cp932.empty() ? "' '" : Str(cp932); }

std::string Ref(int id) { return "#" + std::to_string(id); }
// Builds a parenthesised list of references, for example {3, 5} gives (#3,#5). An empty vector
// gives ().
std::string Refs(const std::vector<int>& ids) {
  std::string s = "(";
  for (size_t i = 0; i < ids.size(); ++i) s += (i ? "," : "") + Ref(ids[i]);
  return s + ")";
}

// Builds the DATA section as text while handing out instance numbers. Each builder appends its
// dependencies first and returns the new instance's number, so every reference points to an
// instance already written. The maps below keep table-based instances to one per code.
class P21 {
 public:
  // Only a reference to the drawing is kept, so the drawing must outlive the writer.
  explicit P21(const Drawing& d) : d_(d) {}

  // Adds the eight fixed instances, the figures, the sheet and the layers, then returns the
  // header, the body and the closing lines as one string. WriteP21 uses a fresh writer for each
  // call.
  std::string Write();

 private:
  // Numbers start at 1 and rise by one per call, so the fixed instances Write adds first are
  // always #1 to #8. The builders rely on those numbers (#1 length unit, #3 context, #4 external
  // source, #5 null style, #6 origin, #7 x direction).
  int Add(const std::string& body) {
    const int id = next_++;
    out_ += "#" + std::to_string(id) + "=" + body + ";\r\n";
    return id;
  }
  // Every call adds a new point, even for coordinates already written.
  int Point(double x, double y) { return Add("CARTESIAN_POINT(' ',(" + R(x) + "," + R(y) + "))"); }
  // Normalises the vector, so (3, 4) is written as (0.6, 0.8). The negated test also rejects a NaN
  // length, and a zero or NaN vector aborts the whole write with an exception.
  int Direction(double dx, double dy) {
    const double n = std::hypot(dx, dy);
    if (!(n > 0)) throw std::runtime_error("direction of no length");
    return Add("DIRECTION(' ',(" + RF(dx / n) + "," + RF(dy / n) + "))");
  }
  // A placement from a point and a direction. Callers pass 7 for the fixed x direction (#7) when
  // no rotation applies, as for circle centres.
  int Axis(int point, int dir) {
    return Add("AXIS2_PLACEMENT_2D(' '," + Ref(point) + "," + Ref(dir) + ")");
  }

  // The builders from here to TextColour turn a table code or a feature's look into a style
  // instance. Each caches what it returns, so each code's instances are written once and later
  // calls return the same number.
  int Colour(int32_t code);
  int CurveFont(int32_t code);
  int Width(int32_t code);
  int Font(int32_t code);
  // Returns the presentation style assignment, not the curve style itself; curveStyleOf_ maps back
  // to the inner style.
  int CurveStyle(const Feature& f);
  int SymbolStyle(int32_t colour);
  int TextColour(int32_t colour);

  int Segment(double x1, double y1, double x2, double y2, double bx, double by);
  int CurveOccurrence(const Feature& f, int geometry, const std::string& extra,
                      const std::string& name);
  // at picks which slot of the feature's coordinate arrays holds the text's reference point.
  int Text(const Feature& f, size_t at, const std::string& name);
  int Dimension(const Feature& f);
  // k selects arrow 1 or 2 from the feature; curve is the occurrence the terminator belongs to.
  int Terminator(const Feature& f, int k, size_t at, double dx, double dy, int curve, bool leader);
  int Leader(const Feature& f);
  int Symbol(int definition, double x, double y, double angle, double scaleX, double scaleY,
             int style);
  int Fill(const Feature& f);
  int Vector(double length, double degrees);
  // The curve of a line, polyline, circle, arc, ellipse, elliptic arc or spline.
  int Geometry(const Feature& f);
  int Placement(const Feature& f);
  // The occurrence of one feature (what goes into the sheet's or figure's items).
  int Occurrence(const Feature& f);

  // Layer code 0 collects items into the dummy layer's list, which Write emits under a fixed name.
  // Any other code's items go out only if a layer table entry has that code.
  void AssignLayer(int32_t layer, int occurrence) {
    if (layer == 0)
      dummy_.push_back(occurrence);
    else
      layerItems_[layer].push_back(occurrence);
  }

  const Drawing& d_;
  std::string out_;
  int next_ = 1;
  // Caches from table code (or colour code for the symbol and text styles) to the instance already
  // written for it.
  std::map<int32_t, int> colours_, fonts_, widths_, textFonts_, symbolStyles_, textColours_;
  // Keyed by (line type, width, colour), so features that look the same share one style
  // assignment.
  std::map<std::tuple<int32_t, int32_t, int32_t>, int> curveStyles_;
  std::map<int, int> curveStyleOf_;  // assignment -> its curve style
  std::map<int32_t, int> arrows_;
  // Fill looks up its boundaries here by code, so a composite curve must be written before any
  // fill that uses it; an unknown code makes at() throw.
  std::map<int32_t, int> compositeCurves_;  // composite curve code -> its curve
  std::vector<int> invisible_;              // hidden composite curves
  // Placement finds the map here, so a figure must be written before anything that places it.
  // Write emits figures in the drawing's order, before the sheet.
  std::map<std::string, int> maps_;         // figure name -> its representation map
  std::map<int32_t, std::vector<int>> layerItems_;
  std::vector<int> dummy_;
};

// Returns the first table entry of the given kind with the code. A feature that names a code with
// no entry aborts the whole write with this exception.
const TableEntry& Entry(const Drawing& d, TableEntry::Kind kind, int32_t code) {
  for (const TableEntry& t : d.tables)
    if (t.kind == kind && t.code == code) return t;
  throw std::runtime_error("table code without its entry");
}

int P21::Colour(int32_t code) {
  auto it = colours_.find(code);
  if (it != colours_.end()) return it->second;
  int id;
  // Codes 1 to 8 are the standard's predefined colours, written by their name from kPreColours.
  if (code >= 1 && code <= 8) {
    id = Add("DRAUGHTING_PRE_DEFINED_COLOUR('" + std::string(kPreColours[code - 1]) + "')");
  } else if (code >= 9 && code <= 16) {
    const int* rgb = kExtraRgb[code - 9];
    id = Add("COLOUR_RGB('$$SXF_" + std::string(kPreColours[code - 1]) + "'," + RF(rgb[0] / 255.0) +
             "," + RF(rgb[1] / 255.0) + "," + RF(rgb[2] / 255.0) + ")");
  } else {
    // Any other code must be a user colour, whose first three ints are its 0–255 components.
    const TableEntry& e = Entry(d_, TableEntry::kUserColour, code);
    id = Add("COLOUR_RGB(' '," + RF(e.ints[0] / 255.0) + "," + RF(e.ints[1] / 255.0) + "," +
             RF(e.ints[2] / 255.0) + ")");
  }
  // Stores the number under the code so the colour is written once.
  return colours_[code] = id;
}

int P21::CurveFont(int32_t code) {
  auto it = fonts_.find(code);
  if (it != fonts_.end()) return it->second;
  // Writes one pattern per (dash, gap) pair and a curve-style font naming them. Pitch {12, 1.5,
  // 0.25, 1.5} gives the patterns (12, 1.5) and (0.25, 1.5). An odd final value has no partner and
  // is not written.
  auto patterned = [&](const std::string& name, const std::vector<double>& pitch) {
    std::vector<int> patterns;
    for (size_t i = 0; i + 1 < pitch.size(); i += 2)
      patterns.push_back(
          Add("CURVE_STYLE_FONT_PATTERN(" + R(pitch[i]) + "," + R(pitch[i + 1]) + ")"));
    return Add("CURVE_STYLE_FONT(" + Str(name) + "," + Refs(patterns) + ")");
  };
  int id;
  if (code >= 1 && code <= 15) {
    const std::string name = kPreLineTypes[code - 1];
    bool iso = false;
    // A line type counts as ISO only if its name equals one of the five names exactly.
    for (const char* n : kIsoFonts) iso |= name == n;
    id = iso ? Add("DRAUGHTING_PRE_DEFINED_CURVE_FONT('" + name + "')")
             : patterned(name, kPrePitch[code - 1]);
  } else {
    const TableEntry& e = Entry(d_, TableEntry::kUserLineType, code);
    // User line types take their table name with the $$SXF_ prefix and the pitch stored in their
    // entry.
    id = patterned("$$SXF_" + e.name, e.pitch);
  }
  return fonts_[code] = id;
}

int P21::Width(int32_t code) {
  auto it = widths_.find(code);
  if (it != widths_.end()) return it->second;
  const TableEntry& e = Entry(d_, TableEntry::kWidth, code);
  // The width is a positive length measure in the millimetre unit, instance #1.
  return widths_[code] =
             Add("LENGTH_MEASURE_WITH_UNIT(POSITIVE_LENGTH_MEASURE(" + R(e.width) + "),#1)");
}

int P21::Font(int32_t code) {
  auto it = textFonts_.find(code);
  if (it != textFonts_.end()) return it->second;
  const TableEntry& e = Entry(d_, TableEntry::kFont, code);
  // The font is named by the table entry and refers to external source #4.
  return textFonts_[code] = Add("EXTERNALLY_DEFINED_TEXT_FONT(IDENTIFIER(" + Str(e.name) + "),#4)");
}

int P21::CurveStyle(const Feature& f) {
  // Curve fonts, widths and colours are cached on their own, so a new combination adds only the
  // style and its assignment, reusing the parts already written.
  const auto key = std::make_tuple(f.type, f.width, f.color);
  auto it = curveStyles_.find(key);
  if (it != curveStyles_.end()) return it->second;
  const int font = CurveFont(f.type), width = Width(f.width), colour = Colour(f.color);
  const int style =
      Add("CURVE_STYLE(' '," + Ref(font) + "," + Ref(width) + "," + Ref(colour) + ")");
  const int psa = Add("PRESENTATION_STYLE_ASSIGNMENT((" + Ref(style) + "))");
  // Fill reads this map because, on a cache hit, nothing new is added and the style number cannot
  // be found from the assignment's number.
  curveStyleOf_[psa] = style;
  return curveStyles_[key] = psa;
}

int P21::SymbolStyle(int32_t colour) {
  auto it = symbolStyles_.find(colour);
  if (it != symbolStyles_.end()) return it->second;
  const int c = Add("SYMBOL_COLOUR(" + Ref(Colour(colour)) + ")");
  const int s = Add("SYMBOL_STYLE(' '," + Ref(c) + ")");
  return symbolStyles_[colour] = Add("PRESENTATION_STYLE_ASSIGNMENT((" + Ref(s) + "))");
}

int P21::TextColour(int32_t colour) {
  auto it = textColours_.find(colour);
  if (it != textColours_.end()) return it->second;
  return textColours_[colour] = Add("TEXT_STYLE_FOR_DEFINED_FONT(" + Ref(Colour(colour)) + ")");
}

// A trimmed line from (x1, y1) to (x2, y2) whose line passes through (bx, by).
int P21::Segment(double x1, double y1, double x2, double y2, double bx, double by) {
  const int p1 = Point(x1, y1), p2 = Point(x2, y2);
  // The trimmed curve's basis line starts at (bx, by). When that is the first end, p1 is reused
  // instead of adding a duplicate point.
  const int base = (bx == x1 && by == y1) ? p1 : Point(bx, by);
  // A segment whose ends coincide has no direction, and Direction throws.
  const int dir = Direction(x2 - x1, y2 - y1);
  const int vec = Add("VECTOR(' '," + Ref(dir) + ",1.)");
  const int line = Add("LINE(' '," + Ref(base) + "," + Ref(vec) + ")");
  // The line is trimmed at the two end points with the same sense, by Cartesian points rather than
  // parameters.
  return Add("TRIMMED_CURVE(' '," + Ref(line) + ",(" + Ref(p1) + "),(" + Ref(p2) +
             "),.T.,.CARTESIAN.)");
}

int P21::CurveOccurrence(const Feature& f, int geometry, const std::string& extra,
                         const std::string& name) {
  const int style = CurveStyle(f);
  // The records of a complex instance must be in alphabetical order, so each optional role is
  // inserted where its name sorts: DIMENSION_CURVE after ANNOTATION_OCCURRENCE, LEADER_CURVE and
  // PROJECTION_CURVE after GEOMETRIC_REPRESENTATION_ITEM. Any other extra adds no role.
  std::string body = "(ANNOTATION_CURVE_OCCURRENCE()ANNOTATION_OCCURRENCE()";
  if (extra == "DIMENSION_CURVE") body += "DIMENSION_CURVE()";
  body += "DRAUGHTING_ANNOTATION_OCCURRENCE()GEOMETRIC_REPRESENTATION_ITEM()";
  if (extra == "LEADER_CURVE") body += "LEADER_CURVE()";
  if (extra == "PROJECTION_CURVE") body += "PROJECTION_CURVE()";
  body +=
      "REPRESENTATION_ITEM(" + name + ")STYLED_ITEM((" + Ref(style) + ")," + Ref(geometry) + "))";
  return Add(body);
}

int P21::Text(const Feature& f, size_t at, const std::string& name) {
  static const char* const kRows[3] = {"baseline", "middleline", "topline"};
  static const char* const kCols[3] = {"left", "centre", "right"};
  static const double kLift[3] = {0.5, -0.5, -1.0};
  // basePoint 1 to 9 picks a row and a column. For example, 5 gives row 1 and column 1, written as
  // "middleline centre".
  const int row = (f.basePoint - 1) / 3, col = (f.basePoint - 1) % 3;
  // k is the offset, perpendicular to the text, from the given point to the baseline point written
  // below.
  const double a = f.angle * kSxfDegToRad, k = kLift[row] * f.height;
  // Moves the point along the normal (−sin a, cos a). At angle 0 and height 10, row 0 moves it up
  // by 5, row 1 down by 5 and row 2 down by 10.
  const int point = Point(f.xs[at] - k * std::sin(a), f.ys[at] + k * std::cos(a));
  const int axis = Axis(point, Direction(std::cos(a), std::sin(a)));
  const int extent = Add("PLANAR_EXTENT(' '," + R(f.textWidth) + "," + R(f.height) + ")");
  const std::string where = std::string(kRows[row]) + " " + kCols[col];
  // The literal is always anchored on its baseline at the feature's column. The $$SXF_ name keeps
  // the row and column the feature gave, and textDirection 1 is written as RIGHT, any other value
  // as DOWN.
  const int literal =
      Add("TEXT_LITERAL_WITH_EXTENT('$$SXF_" + where + "'," + Str(f.text) + "," + Ref(axis) +
          ",'baseline " + kCols[col] + "'," + (f.textDirection == 1 ? ".RIGHT." : ".DOWN.") + "," +
          Ref(Font(f.font)) + "," + Ref(extent) + ")");
  // Height, width, slant (in radians) and spacing go into the text style. The box rotation is
  // always 0 because the rotation is in the placement axis.
  const int style =
      Add("(TEXT_STYLE(' '," + Ref(TextColour(f.color)) +
          ")TEXT_STYLE_WITH_BOX_CHARACTERISTICS((BOX_HEIGHT(" + R(f.height) + "),BOX_WIDTH(" +
          R(f.textWidth) + "),BOX_SLANT_ANGLE(" + RF(f.slant * kSxfDegToRad) +
          "),BOX_ROTATE_ANGLE(0.)))TEXT_STYLE_WITH_SPACING(" + "LENGTH_MEASURE(" + R(f.spacing) +
          ")))");
  const int psa = Add("PRESENTATION_STYLE_ASSIGNMENT((" + Ref(style) + "))");
  return Add(
      "(ANNOTATION_OCCURRENCE()ANNOTATION_TEXT_OCCURRENCE()DRAUGHTING_ANNOTATION_OCCURRENCE()"
      "GEOMETRIC_REPRESENTATION_ITEM()REPRESENTATION_ITEM(" +
      name + ")STYLED_ITEM((" + Ref(psa) + ")," + Ref(literal) + "))");
}

// Arrow k (0, 1) at slot `at`, its +x along (dx, dy) toward its tip.
int P21::Terminator(const Feature& f, int k, size_t at, double dx, double dy, int curve,
                    bool leader) {
  // Arrow codes run from 1 to 11 (kArrows). Each code's predefined terminator is written once and
  // shared by every arrow using it.
  const int32_t code = k == 0 ? f.arr1Code : f.arr2Code;
  auto it = arrows_.find(code);
  const int symbol = it != arrows_.end()
                         ? it->second
                         : (arrows_[code] = Add("PRE_DEFINED_TERMINATOR_SYMBOL('" +
                                                std::string(kArrows[code - 1]) + "')"));
  const double scale = k == 0 ? f.arr1Scale : f.arr2Scale;
  const int point = Point(f.xs[at], f.ys[at]);
  const int axis = Axis(point, Direction(dx, dy));
  // The arrow is scaled equally along both axes by its own scale.
  const int target =
      Add("SYMBOL_TARGET(' '," + Ref(axis) + "," + RF(scale) + "," + RF(scale) + ")");
  const int defined = Add("DEFINED_SYMBOL(' '," + Ref(symbol) + "," + Ref(target) + ")");
  // Dimension arrows take ORIGIN for arrow 1 and TARGET for arrow 2. Leader arrows have no end
  // role.
  const std::string role = leader ? "LEADER_TERMINATOR()"
                                  : std::string("DIMENSION_CURVE_TERMINATOR(") +
                                        (k == 0 ? ".ORIGIN." : ".TARGET.") + ")";
  const std::string name = leader ? "' '" : "'$$SXF_arw_" + std::to_string(k + 1) + "'";
  // The terminator record sorts differently: DIMENSION_CURVE_TERMINATOR goes before DRAUGHTING_,
  // LEADER_TERMINATOR after GEOMETRIC_. TERMINATOR_SYMBOL links the arrow to its curve occurrence.
  return Add(
      "(ANNOTATION_OCCURRENCE()ANNOTATION_SYMBOL_OCCURRENCE()" + std::string(leader ? "" : role) +
      "DRAUGHTING_ANNOTATION_OCCURRENCE()GEOMETRIC_REPRESENTATION_ITEM()" +
      std::string(leader ? role : "") + "REPRESENTATION_ITEM(" + name + ")STYLED_ITEM((" +
      Ref(SymbolStyle(f.color)) + ")," + Ref(defined) + ")TERMINATOR_SYMBOL(" + Ref(curve) + "))");
}

int P21::Dimension(const Feature& f) {
  std::vector<int> contents;
  int line = 0;
  if (f.kind == Feature::kAngularDim) {
    // The arc's circle is centred on slot 0 and oriented by the fixed x direction, so its
    // parameter angles are measured from +x.
    const int circle =
        Add("CIRCLE(' '," + Ref(Axis(Point(f.xs[0], f.ys[0]), 7)) + "," + R(f.r) + ")");
    // The dimension arc runs counter-clockwise from its first angle to its second.
    line =
        Add("TRIMMED_CURVE(' '," + Ref(circle) + ",(PARAMETER_VALUE(" + RF(f.start * kSxfDegToRad) +
            ")),(PARAMETER_VALUE(" + RF(f.end * kSxfDegToRad) + ")),.T.,.PARAMETER.)");
  } else {
    line = Segment(f.xs[0], f.ys[0], f.xs[1], f.ys[1], f.xs[0], f.ys[0]);
  }
  // Every arrow refers to this dimension curve as the curve it terminates.
  const int curve = CurveOccurrence(f, line, "DIMENSION_CURVE", "' '");
  contents.push_back(curve);
  if (f.proj1)
    contents.push_back(
        CurveOccurrence(f, Segment(f.xs[3], f.ys[3], f.xs[4], f.ys[4], f.xs[2], f.ys[2]),
                        "PROJECTION_CURVE", "'$$SXF_prj_1'"));
  if (f.proj2)
    contents.push_back(
        CurveOccurrence(f, Segment(f.xs[6], f.ys[6], f.xs[7], f.ys[7], f.xs[5], f.ys[5]),
                        "PROJECTION_CURVE", "'$$SXF_prj_2'"));
  if (f.textFlag) contents.push_back(Text(f, 10, "'dimension value'"));
  for (int k = 0; k < 2; ++k) {
    const int32_t code = k == 0 ? f.arr1Code : f.arr2Code;
    const int32_t flag = k == 0 ? f.arr1Flag : f.arr2Flag;
    // An arrow is written only when both its flag and its code are nonzero.
    if (flag == 0 || code == 0) continue;
    const size_t at = k == 0 ? 8 : 9;
    double dx = 0, dy = 0;
    if (f.kind == Feature::kLinearDim) {
      // Outward arrows point from the far end of the line toward their point.
      const size_t far = k == 0 ? 1 : 0, near = k == 0 ? 0 : 1;
      // For arrow 1, (dx, dy) = slot 0 minus slot 1, pointing out past the line's first end.
      dx = f.xs[near] - f.xs[far], dy = f.ys[near] - f.ys[far];
    } else if (f.kind == Feature::kAngularDim) {
      // Outward arrows leave the arc along its tangent: clockwise at the first.
      const double t = std::atan2(f.ys[at] - f.ys[0], f.xs[at] - f.xs[0]);
      // (sin t, −cos t) is the clockwise tangent at angle t. An arrow straight above the centre (t
      // = 90°) points along +x. Arrow 2 takes the opposite, counter-clockwise direction.
      dx = std::sin(t), dy = -std::cos(t);
      if (k == 1) dx = -dx, dy = -dy;
    } else {
      // From the end of the line farther from the arrow toward it.
      const size_t far = std::hypot(f.xs[at] - f.xs[0], f.ys[at] - f.ys[0]) >=
                                 std::hypot(f.xs[at] - f.xs[1], f.ys[at] - f.ys[1])
                             ? 0
                             : 1;
      dx = f.xs[at] - f.xs[far], dy = f.ys[at] - f.ys[far];
    }
    // Flag 2 reverses the arrow, turning it inward.
    if (flag == 2) dx = -dx, dy = -dy;
    contents.push_back(Terminator(f, k, at, dx, dy, curve, false));
  }
  static const char* const kKinds[] = {"LINEAR_DIMENSION", "ANGULAR_DIMENSION", "RADIUS_DIMENSION",
                                       "DIAMETER_DIMENSION"};
  // Any kind other than linear, angular or radius is written as a diameter dimension.
  const char* kind = kKinds[f.kind == Feature::kLinearDim    ? 0
                            : f.kind == Feature::kAngularDim ? 1
                            : f.kind == Feature::kRadiusDim  ? 2
                                                             : 3];
  // The records of a complex instance go in alphabetical order: ANGULAR_ and
  // DIAMETER_ before DIMENSION_, LINEAR_ and RADIUS_ after GEOMETRIC_.
  const bool early = f.kind == Feature::kAngularDim || f.kind == Feature::kDiameterDim;
  // own is the kind's record, placed first or last according to the ordering rule above.
  const std::string own = std::string(kind) + "()";
  return Add("(" + (early ? own : "") + "DIMENSION_CURVE_DIRECTED_CALLOUT()DRAUGHTING_CALLOUT(" +
             Refs(contents) + ")DRAUGHTING_ELEMENTS()GEOMETRIC_REPRESENTATION_ITEM()" +
             (early ? "" : own) + "REPRESENTATION_ITEM(' '))");
}

// A label or balloon: the leader, the balloon's circle, the text and the arrow
// at the first vertex pointing away from the second.
int P21::Leader(const Feature& f) {
  // The first count slots are the leader's vertices. For a balloon, the next slot holds the
  // circle's centre, and the last slot always holds the text point.
  const auto n = static_cast<size_t>(f.count);
  std::vector<int> pts;
  for (size_t i = 0; i < n; ++i) pts.push_back(Point(f.xs[i], f.ys[i]));
  const int leader =
      CurveOccurrence(f, Add("POLYLINE(' '," + Refs(pts) + ")"), "LEADER_CURVE", "' '");
  std::vector<int> contents = {leader};
  if (f.kind == Feature::kBalloon) {
    const int axis = Axis(Point(f.xs[n], f.ys[n]), 7);
    contents.push_back(
        CurveOccurrence(f, Add("CIRCLE(' '," + Ref(axis) + "," + R(f.r) + ")"), "", "' '"));
  }
  const size_t text = f.xs.size() - 1;
  if (f.textFlag) contents.push_back(Text(f, text, "'dimension value'"));
  // Unlike a dimension arrow, this one depends only on its code being nonzero. It is placed at
  // vertex 0 and points from vertex 1 toward it.
  if (f.arr1Code)
    contents.push_back(Terminator(f, 0, 0, f.xs[0] - f.xs[1], f.ys[0] - f.ys[1], leader, true));
  return Add("(DRAUGHTING_CALLOUT(" + Refs(contents) +
             ")DRAUGHTING_ELEMENTS()GEOMETRIC_REPRESENTATION_ITEM()LEADER_DIRECTED_CALLOUT()"
             "REPRESENTATION_ITEM(' '))");
}

int P21::Symbol(int definition, double x, double y, double angle, double scaleX, double scaleY,
                int style) {
  // The symbol's x axis is rotated by angle degrees; scaleX and scaleY stretch it along its own
  // axes.
  const double a = angle * kSxfDegToRad;
  const int point = Point(x, y);
  const int axis = Axis(point, Direction(std::cos(a), std::sin(a)));
  const int target =
      Add("SYMBOL_TARGET(' '," + Ref(axis) + "," + RF(scaleX) + "," + RF(scaleY) + ")");
  const int defined = Add("DEFINED_SYMBOL(' '," + Ref(definition) + "," + Ref(target) + ")");
  return Add(
      "(ANNOTATION_OCCURRENCE()ANNOTATION_SYMBOL_OCCURRENCE()DRAUGHTING_ANNOTATION_OCCURRENCE()"
      "GEOMETRIC_REPRESENTATION_ITEM()REPRESENTATION_ITEM(' ')STYLED_ITEM((" +
      Ref(style) + ")," + Ref(defined) + "))");
}

// A vector of the given length at an angle in degrees from +x. Fill's hatch spacing is written
// this way.
int P21::Vector(double length, double degrees) {
  const double a = degrees * kSxfDegToRad;
  return Add("VECTOR(' '," + Ref(Direction(std::cos(a), std::sin(a))) + "," + R(length) + ")");
}

int P21::Fill(const Feature& f) {
  // The outer boundary comes first, then each inner boundary, all as composite curves already
  // written under those codes.
  std::vector<int> boundaries = {compositeCurves_.at(f.outId)};
  for (int32_t id : f.inIds) boundaries.push_back(compositeCurves_.at(id));
  const int area = Add("ANNOTATION_FILL_AREA(' '," + Refs(boundaries) + ")");
  std::vector<int> styles;
  switch (f.kind) {
    case Feature::kExtHatch:
      styles.push_back(
          Add("EXTERNALLY_DEFINED_HATCH_STYLE(IDENTIFIER(" + Str(f.name) + "),#4,' ')"));
      break;
    case Feature::kFillColour:
      styles.push_back(Add("FILL_AREA_STYLE_COLOUR(' '," + Ref(Colour(f.color)) + ")"));
      break;
    case Feature::kFillHatch:
      for (size_t i = 0; i < f.hatch.size(); ++i) {
        const Feature::HatchLine& h = f.hatch[i];
        // A temporary feature carries only the hatch line's colour, type and width, the three
        // values CurveStyle reads, so hatch lines share styles with curves that look the same.
        Feature look;
        look.color = h.color, look.type = h.type, look.width = h.width;
        const int psa = CurveStyle(look);
        // The curve style inside the assignment CurveStyle made just before it.
        const int style = curveStyleOf_.at(psa);
        // The next line lies one spacing across the lines.
        const int next =
            Add("ONE_DIRECTION_REPEAT_FACTOR(' '," + Ref(Vector(h.spacing, h.angle + 90)) + ")");
        // Hatch line i starts at the feature's point i; it is given as both the start and the
        // reference point of the hatching.
        const int start = Point(f.xs[i], f.ys[i]);
        styles.push_back(Add("FILL_AREA_STYLE_HATCHING(' '," + Ref(style) + "," + Ref(next) + "," +
                             Ref(start) + "," + Ref(start) + "," + RF(h.angle * kSxfDegToRad) +
                             ")"));
      }
      break;
    // Tiles: the external symbol placed at slot 0 with the feature's angle and ratios, repeated
    // along two vectors, each a length and an angle.
    default: {
      const int definition = Add("EXTERNALLY_DEFINED_SYMBOL(IDENTIFIER(" + Str(f.name) + "),#4)");
      const int symbol =
          Symbol(definition, f.xs[0], f.ys[0], f.angle, f.ratioX, f.ratioY, SymbolStyle(f.color));
      const int tile = Add("FILL_AREA_STYLE_TILE_SYMBOL_WITH_STYLE(' '," + Ref(symbol) + ")");
      const int first = Vector(f.vector1, f.angle1);
      const int second = Vector(f.vector2, f.angle2);
      const int repeat =
          Add("TWO_DIRECTION_REPEAT_FACTOR(' '," + Ref(first) + "," + Ref(second) + ")");
      styles.push_back(
          Add("FILL_AREA_STYLE_TILES(' '," + Ref(repeat) + ",(" + Ref(tile) + "),1.)"));
    }
  }
  const int fas = Add("FILL_AREA_STYLE(' '," + Refs(styles) + ")");
  const int psa = Add("PRESENTATION_STYLE_ASSIGNMENT((" + Ref(fas) + "))");
  // The fill area is placed at origin point #6.
  return Add(
      "(ANNOTATION_FILL_AREA_OCCURRENCE(#6)ANNOTATION_OCCURRENCE()DRAUGHTING_ANNOTATION_OCCURRENCE("
      ")"
      "GEOMETRIC_REPRESENTATION_ITEM()REPRESENTATION_ITEM(' ')STYLED_ITEM((" +
      Ref(psa) + ")," + Ref(area) + "))");
}

// The prefix depends on the named figure's kind, 1 to 4. A name with no figure, or a figure of
// kind 0, gets no prefix.
std::string Prefixed(const Drawing& d, const std::string& name) {
  static const char* const kPrefix[5] = {"", "$$SXF_FM_", "$$SXF_FG_", "$$SXF_G_", "$$SXF_P_"};
  const Figure* f = d.FindFigure(name);
  return std::string(kPrefix[f ? f->kind : 0]) + name;
}

// Places a figure through its representation map at slot 0 with the feature's angle and ratios.
// The occurrence is styled with null style #5, so the figure's own styles apply.
int P21::Placement(const Feature& f) {
  const double a = f.angle * kSxfDegToRad;
  const int point = Point(f.xs[0], f.ys[0]);
  const int axis = Axis(point, Direction(std::cos(a), std::sin(a)));
  const int target =
      Add("SYMBOL_TARGET(' '," + Ref(axis) + "," + RF(f.ratioX) + "," + RF(f.ratioY) + ")");
  const int mapped =
      Add("(ANNOTATION_SYMBOL()GEOMETRIC_REPRESENTATION_ITEM()MAPPED_ITEM(" +
          Ref(maps_.at(f.figure)) + "," + Ref(target) + ")REPRESENTATION_ITEM(' '))");
  return Add(
      "(ANNOTATION_OCCURRENCE()ANNOTATION_SUBFIGURE_OCCURRENCE()ANNOTATION_SYMBOL_OCCURRENCE()"
      "DRAUGHTING_ANNOTATION_OCCURRENCE()GEOMETRIC_REPRESENTATION_ITEM()REPRESENTATION_ITEM(" +
      Str(Prefixed(d_, f.figure)) + ")STYLED_ITEM((#5)," + Ref(mapped) + "))");
}

int P21::Geometry(const Feature& f) {
  switch (f.kind) {
    case Feature::kLine:
      return Segment(f.xs[0], f.ys[0], f.xs[1], f.ys[1], f.xs[0], f.ys[0]);
    case Feature::kPolyline:
    case Feature::kSpline: {
      std::vector<int> pts;
      for (size_t i = 0; i < f.xs.size(); ++i) pts.push_back(Point(f.xs[i], f.ys[i]));
      // The polyline and the spline both take every point of the feature, in order.
      if (f.kind == Feature::kPolyline) return Add("POLYLINE(' '," + Refs(pts) + ")");
      // A chain of cubic Bezier segments through every third point.
      // The format's word is 0 closed, 1 open.
      return Add("BEZIER_CURVE(' ',3," + Refs(pts) + ",.UNSPECIFIED.," +
                 (f.closed == 0 ? ".T." : ".F.") + ",.U.)");
    }
    case Feature::kCircle:
    case Feature::kArc: {
      const int axis = Axis(Point(f.xs[0], f.ys[0]), 7);
      // Circles and arcs are centred on slot 0, with parameter angles from +x through fixed
      // direction #7.
      const int g = Add("CIRCLE(' '," + Ref(axis) + "," + R(f.r) + ")");
      if (f.kind == Feature::kCircle) return g;
      // The arc's start and end angles become radians, and direction 0 keeps the parameter sense
      // (.T.).
      return Add("TRIMMED_CURVE(' '," + Ref(g) + ",(PARAMETER_VALUE(" + RF(f.start * kSxfDegToRad) +
                 ")),(PARAMETER_VALUE(" + RF(f.end * kSxfDegToRad) + "))," +
                 (f.direction == 0 ? ".T." : ".F.") + ",.PARAMETER.)");
    }
    case Feature::kEllipse:
    case Feature::kEllipseArc: {
      // The ellipse's axis is turned by rotation, so rx lies along that direction and its
      // parameter angles are measured from it.
      const double r = f.rotation * kSxfDegToRad;
      const int point = Point(f.xs[0], f.ys[0]);
      const int axis = Axis(point, Direction(std::cos(r), std::sin(r)));
      const int g = Add("ELLIPSE(' '," + Ref(axis) + "," + R(f.rx) + "," + R(f.ry) + ")");
      if (f.kind == Feature::kEllipse) return g;
      return Add("TRIMMED_CURVE(' '," + Ref(g) + ",(PARAMETER_VALUE(" + RF(f.start * kSxfDegToRad) +
                 ")),(PARAMETER_VALUE(" + RF(f.end * kSxfDegToRad) + "))," +
                 (f.direction == 0 ? ".T." : ".F.") + ",.PARAMETER.)");
    }
    default:
      // Geometry serves only the curve kinds listed, including composite curve members; any other
      // member aborts the write.
      throw std::runtime_error("not a curve");
  }
}

int P21::Occurrence(const Feature& f) {
  int occ = 0;
  switch (f.kind) {
    case Feature::kLine:
    case Feature::kPolyline:
    case Feature::kSpline:
    case Feature::kCircle:
    case Feature::kArc:
    case Feature::kEllipse:
    case Feature::kEllipseArc:
      occ = CurveOccurrence(f, Geometry(f), "", "' '");
      break;
    case Feature::kText:
      occ = Text(f, 0, "' '");
      break;
    case Feature::kLinearDim:
    case Feature::kAngularDim:
    case Feature::kRadiusDim:
    case Feature::kDiameterDim:
      occ = Dimension(f);
      break;
    case Feature::kLabel:
    case Feature::kBalloon:
      occ = Leader(f);
      break;
    case Feature::kLocate:
      occ = Placement(f);
      break;
    case Feature::kPointMarker: {
      static const char* const kMarkers[7] = {"asterisk", "circle",   "dot", "plus",
                                              "square",   "triangle", "x"};
      // Marker codes 1 to 7 index kMarkers. Each point marker adds its own predefined marker
      // instance, with no cache.
      const int marker =
          Add("PRE_DEFINED_POINT_MARKER_SYMBOL('" + std::string(kMarkers[f.code - 1]) + "')");
      occ = Symbol(marker, f.xs[0], f.ys[0], f.angle, f.scale, f.scale, SymbolStyle(f.color));
      break;
    }
    case Feature::kExSymbol: {
      // Every external symbol adds its own definition, named by the feature.
      const int symbol = Add("EXTERNALLY_DEFINED_SYMBOL(IDENTIFIER(" + Str(f.name) + "),#4)");
      // Without its colour flag the symbol keeps its own colours.
      occ = Symbol(symbol, f.xs[0], f.ys[0], f.angle, f.scale, f.scale,
                   f.colorFlag ? SymbolStyle(f.color) : 5);
      break;
    }
    case Feature::kExtHatch:
    case Feature::kFillColour:
    case Feature::kFillHatch:
    case Feature::kFillTiles:
      occ = Fill(f);
      break;
    case Feature::kCompositeCurve: {
      std::vector<int> segments;
      for (const Feature& m : f.members)
        segments.push_back(
            Add("COMPOSITE_CURVE_SEGMENT(.CONTINUOUS.,.T.," + Ref(Geometry(m)) + ")"));
      const int curve = Add("COMPOSITE_CURVE(' '," + Refs(segments) + ",.F.)");
      // Recorded by the feature's code so that later fills can use the curve as a boundary.
      compositeCurves_[f.code] = curve;
      occ = CurveOccurrence(f, curve, "", "' '");
      // A hidden composite curve is still written and assigned to its layer; it is only listed in
      // the last INVISIBILITY.
      if (!f.visible) invisible_.push_back(occ);
      break;
    }
  }
  // Every occurrence, whether in a figure or on the sheet, joins its layer or the dummy layer.
  AssignLayer(f.layer, occ);
  return occ;
}

std::string P21::Write() {
  // The header is kept apart from out_ and placed before it at the end, so it takes no instance
  // number. The time stamp is inserted between quotes without escaping.
  std::string head =
      "ISO-10303-21;\r\nHEADER;\r\n"
      "FILE_DESCRIPTION(('SCADEC level2 AP202_mode'),'2;1');\r\n"
      "FILE_NAME(" +
      Str(d_.fileName) + ",'" + d_.timeStamp + "',(" + Str(d_.author) + "),(" +
      Str(d_.organization) + ")," + Str(d_.translator + "$$3.1") + "," + Str(d_.translator) +
      ",'');\r\nFILE_SCHEMA(('ASSOCIATIVE_DRAUGHTING'));\r\nENDSEC;\r\nDATA;\r\n";
  // These eight fixed instances must be added before anything else, because the builders refer to
  // #1 to #8 by number.
  Add("(LENGTH_UNIT()NAMED_UNIT(*)SI_UNIT(.MILLI.,.METRE.))");
  Add("(NAMED_UNIT(*)PLANE_ANGLE_UNIT()SI_UNIT($,.RADIAN.))");
  // The context's units are #2 (radians) and #1 (millimetres). Representations refer to the
  // context as #3.
  Add("(GEOMETRIC_REPRESENTATION_CONTEXT(2)GLOBAL_UNIT_ASSIGNED_CONTEXT((#2,#1))"
      "REPRESENTATION_CONTEXT('ID1','2D'))");
  Add("EXTERNAL_SOURCE(IDENTIFIER('SCADEC'))");
  Add("PRESENTATION_STYLE_ASSIGNMENT((NULL_STYLE(.NULL.)))");
  Add("CARTESIAN_POINT(' ',(0.,0.))");
  Add("DIRECTION(' ',(1.,0.))");
  // Axis #8 places the sheet's planar box. It is built from origin #6 and x direction #7.
  Add("AXIS2_PLACEMENT_2D(' ',#6,#7)");

  for (const Figure& fig : d_.figures) {
    std::vector<int> items;
    for (const Feature& f : fig.members) items.push_back(Occurrence(f));
    // Each figure gets its own origin placement, which is the last of its items and the origin of
    // its map.
    const int origin = Add("AXIS2_PLACEMENT_2D(' ',#6,#7)");
    items.push_back(origin);
    // A figure's items are written before its representation, so its features' instances precede
    // it.
    const int rep = Add("DRAUGHTING_SUBFIGURE_REPRESENTATION(" + Str(Prefixed(d_, fig.name)) + "," +
                        Refs(items) + ",#3)");
    maps_[fig.name] = Add("SYMBOL_REPRESENTATION_MAP(" + Ref(origin) + "," + Ref(rep) + ")");
  }
  std::vector<int> items;
  for (const Feature& f : d_.sheetMembers) items.push_back(Occurrence(f));
  // The sheet's size box sits at axis #8 and is the last of the sheet's items.
  const int box = Add("PLANAR_BOX(' '," + R(d_.sheetX) + "," + R(d_.sheetY) + ",#8)");
  items.push_back(box);
  const int def = Add("DRAWING_DEFINITION('01',$)");
  const int rev = Add("DRAUGHTING_DRAWING_REVISION('01'," + Ref(def) + ",$)");
  Add("DRAUGHTING_TITLE((" + Ref(rev) + "),'JAPANESE'," + Label(d_.sheetName) + ")");
  // Sheet type 9 is a free size. Otherwise type 3 with orientation 1, for example, gives
  // "A3_horizontal"; any other orientation gives _vertical.
  const std::string paper = d_.sheetType == 9
                                ? "FREE"
                                : "A" + std::to_string(d_.sheetType) +
                                      (d_.sheetOrient == 1 ? "_horizontal" : "_vertical");
  const int sheet = Add("DRAWING_SHEET_REVISION('" + paper + "'," + Refs(items) + ",#3,'01')");
  Add("DRAWING_SHEET_REVISION_USAGE(" + Ref(sheet) + "," + Ref(rev) + ",'01')");
  Add("PRESENTATION_SIZE(" + Ref(sheet) + "," + Ref(box) + ")");
  // Layers in code order; one with nothing on it is left out.
  std::vector<int> hidden;
  // Layers follow the order of the table entries. An entry whose code no occurrence used adds
  // nothing.
  for (const TableEntry& t : d_.tables) {
    if (t.kind != TableEntry::kLayer) continue;
    auto it = layerItems_.find(t.code);
    if (it == layerItems_.end()) continue;
    const int a =
        Add("PRESENTATION_LAYER_ASSIGNMENT(" + Str(t.name) + ",' '," + Refs(it->second) + ")");
    Add("PRESENTATION_LAYER_USAGE(" + Ref(a) + "," + Ref(sheet) + ")");
    // A layer whose first int is 0 becomes one of the hidden layers.
    if (t.ints[0] == 0) hidden.push_back(a);
  }
  // Items on layer 0 go under a layer of this fixed name, also used on the sheet.
  if (!dummy_.empty()) {
    const int a = Add("PRESENTATION_LAYER_ASSIGNMENT('$$SXF_dummy_layer_for_subfigure',' '," +
                      Refs(dummy_) + ")");
    Add("PRESENTATION_LAYER_USAGE(" + Ref(a) + "," + Ref(sheet) + ")");
  }
  // Hidden layers and hidden composite curves go into separate INVISIBILITY instances, each only
  // when it has members.
  if (!hidden.empty()) Add("INVISIBILITY(" + Refs(hidden) + ")");
  if (!invisible_.empty()) Add("INVISIBILITY(" + Refs(invisible_) + ")");
  return head + out_ + "ENDSEC;\r\nEND-ISO-10303-21;\r\n";
}

}  // namespace

// Entry point: a new writer per call, so instance numbers restart at 1 for each file.
std::string WriteP21(const Drawing& d) { return P21(d).Write(); }

}  // namespace norva::sxf
