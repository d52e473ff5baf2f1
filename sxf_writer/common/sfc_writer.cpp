// The feature-comment form: a Part 21 frame whose data section holds one
// comment block per record, tables first, each figure's members before its
// sfig_org record, the sheet's members before the sheet record.
#include <initializer_list>
#include <string>
#include <vector>

#include "sxf_writer/common/sxf_model.h"

namespace norva::sxf {

namespace {

// Every scalar parameter is written as a single-quoted string, so an int 3 becomes '3' and a
// length is quoted only after FormatLength has formatted it.
std::string Q(const std::string& v) { return "'" + v + "'"; }
// Used for coordinates, radii, widths and text sizes, while F below goes through FormatFine and is
// used for angles, scales and ratios.
std::string N(double v) { return Q(FormatLength(v)); }
std::string F(double v) { return Q(FormatFine(v)); }
std::string I(int32_t v) { return Q(std::to_string(v)); }
// Names and text go out wrapped in backslash-escaped quotes, so a layer named A is written as
// \'A\' rather than as 'A' like the numeric parameters.
std::string T(const std::string& text) { return "\\'" + text + "\\'"; }

// Produces one quoted tuple, so {1, 2.5} becomes '(' + each value through FormatLength joined by
// commas + ')', and an empty vector gives '()'.
std::string NumList(const std::vector<double>& v) {
  std::string s = "'(";
  for (size_t i = 0; i < v.size(); ++i) s += (i ? "," : "") + FormatLength(v[i]);
  return s + ")'";
}

std::string Join(const std::vector<std::string>& params) {
  std::string s;
  for (size_t i = 0; i < params.size(); ++i) s += (i ? "," : "") + params[i];
  return s;
}

// Accumulates the data section in out and hands out record ids, so every record must go through
// Record for the numbering to stay in sequence.
class Sfc {
 public:
  std::string out;

  void Record(const std::string& name, const std::vector<std::string>& params) {
    const char* open = "/*SXF";
    const char* close = "SXF*/";
    out += std::string(open) + "\r\n#" + std::to_string(id_) + " = " + name + "(" + Join(params) +
           ")\r\n" + close + "\r\n";
    // Ids start at 10 and step by 10, so the first three records are #10, #20 and #30 in the order
    // they are written.
    id_ += 10;
  }

  // Writes one table record, and its parameters depend on the kind: a user colour takes the first
  // three ints, and a user line type takes its name, the pitch count and then the pitch values.
  void Table(const TableEntry& t) {
    switch (t.kind) {
      case TableEntry::kColour:
        Record("pre_defined_colour_feature", {T(t.name)});
        break;
      case TableEntry::kUserColour:
        Record("user_defined_colour_feature", {I(t.ints[0]), I(t.ints[1]), I(t.ints[2])});
        break;
      case TableEntry::kLineType:
        Record("pre_defined_font_feature", {T(t.name)});
        break;
      case TableEntry::kUserLineType:
        Record("user_defined_font_feature",
               {T(t.name), I(static_cast<int32_t>(t.pitch.size())), NumList(t.pitch)});
        break;
      case TableEntry::kWidth:
        Record("width_feature", {N(t.width)});
        break;
      case TableEntry::kFont:
        Record("text_font_feature", {T(t.name)});
        break;
      case TableEntry::kLayer:
        Record("layer_feature", {T(t.name), I(t.ints[0])});
        break;
    }
  }

  void Feat(const Feature& f) {
    // Layer, colour, line type and width lead the parameters of most curve and dimension records,
    // while the point marker, text, locate, external symbol, fill and composite records build
    // their own parameter lists instead.
    const std::vector<std::string> attr = {I(f.layer), I(f.color), I(f.type), I(f.width)};
    // Returns a fresh copy of attr with the kind-specific parameters appended, so attr itself is
    // never changed between cases.
    auto with = [&](std::vector<std::string> rest) {
      std::vector<std::string> p = attr;
      p.insert(p.end(), rest.begin(), rest.end());
      return p;
    };
    switch (f.kind) {
      case Feature::kLine:
        Record("line_feature", with({N(f.xs[0]), N(f.ys[0]), N(f.xs[1]), N(f.ys[1])}));
        break;
      case Feature::kPolyline:
        Record("polyline_feature",
               with({I(static_cast<int32_t>(f.xs.size())), NumList(f.xs), NumList(f.ys)}));
        break;
      case Feature::kSpline:
        Record("spline_feature", with({I(f.closed), I(static_cast<int32_t>(f.xs.size())),
                                       NumList(f.xs), NumList(f.ys)}));
        break;
      case Feature::kCircle:
        Record("circle_feature", with({N(f.xs[0]), N(f.ys[0]), N(f.r)}));
        break;
      case Feature::kArc:
        Record("arc_feature",
               with({N(f.xs[0]), N(f.ys[0]), N(f.r), I(f.direction), F(f.start), F(f.end)}));
        break;
      case Feature::kEllipse:
        Record("ellipse_feature", with({N(f.xs[0]), N(f.ys[0]), N(f.rx), N(f.ry), F(f.rotation)}));
        break;
      case Feature::kEllipseArc:
        Record("ellipse_arc_feature", with({N(f.xs[0]), N(f.ys[0]), N(f.rx), N(f.ry),
                                            I(f.direction), F(f.rotation), F(f.start), F(f.end)}));
        break;
      case Feature::kPointMarker:
        Record("point_marker_feature",
               {I(f.layer), I(f.color), N(f.xs[0]), N(f.ys[0]), I(f.code), F(f.angle), F(f.scale)});
        break;
      case Feature::kText:
        Record("text_string_feature", {I(f.layer), I(f.color), I(f.font), T(f.text), N(f.xs[0]),
                                       N(f.ys[0]), N(f.height), N(f.textWidth), N(f.spacing),
                                       F(f.angle), F(f.slant), I(f.basePoint), I(f.textDirection)});
        break;
      case Feature::kLocate:
        Record("sfig_locate_feature", {I(f.layer), T(f.figure), N(f.xs[0]), N(f.ys[0]), F(f.angle),
                                       F(f.ratioX), F(f.ratioY)});
        break;
      // Fixed slots in xs/ys: points 0 and 1 are the dimension line, 2 to 7 the two projection
      // lines, 8 and 9 the arrows, and 10 the text position, so xs needs at least 11 entries.
      case Feature::kLinearDim: {
        std::vector<std::string> p = attr;
        Points(f, p, {0, 1});
        Projections(f, p);
        Arrow(f, p, 0);
        Arrow(f, p, 1);
        DimText(f, p, 10);
        Record("linear_dim_feature", p);
        break;
      }
      case Feature::kAngularDim: {
        std::vector<std::string> p = attr;
        // Only slot 0 is written here, followed by the radius and the start and end angles, and
        // the projections, arrows and text then use the same slots as the linear case.
        Points(f, p, {0});
        p.insert(p.end(), {N(f.r), F(f.start), F(f.end)});
        Projections(f, p);
        Arrow(f, p, 0);
        Arrow(f, p, 1);
        DimText(f, p, 10);
        Record("angular_dim_feature", p);
        break;
      }
      case Feature::kRadiusDim:
      case Feature::kDiameterDim: {
        const bool radius = f.kind == Feature::kRadiusDim;
        std::vector<std::string> p = attr;
        Points(f, p, {0, 1});
        Arrow(f, p, 0);
        // A radius dimension writes one arrow from slot 8, and a diameter dimension adds a second
        // one from slot 9.
        if (!radius) Arrow(f, p, 1);
        DimText(f, p, 10);
        Record(radius ? "radius_dim_feature" : "diameter_dim_feature", p);
        break;
      }
      case Feature::kLabel:
      case Feature::kBalloon: {
        // Only the first count vertices form the leader; for count 3, xs[0..2] are written, a
        // balloon takes its centre from xs[3], and the text always comes from the last element of
        // xs.
        const auto n = static_cast<size_t>(f.count);
        std::vector<std::string> p = attr;
        p.push_back(I(f.count));
        p.push_back(NumList({f.xs.begin(), f.xs.begin() + static_cast<long>(n)}));
        p.push_back(NumList({f.ys.begin(), f.ys.begin() + static_cast<long>(n)}));
        if (f.kind == Feature::kBalloon) {
          Points(f, p, {n});
          p.push_back(N(f.r));
        }
        p.push_back(I(f.arr1Code));
        p.push_back(F(f.arr1Scale));
        // The text position is the final vertex, whatever count is, so any points between the
        // leader or balloon centre and the end are not written.
        DimText(f, p, f.xs.size() - 1);
        Record(f.kind == Feature::kBalloon ? "balloon_feature" : "label_feature", p);
        break;
      }
      case Feature::kExSymbol:
        Record("externally_defined_symbol_feature",
               {I(f.layer), I(f.colorFlag), I(f.color), T(f.name), N(f.xs[0]), N(f.ys[0]),
                F(f.angle), F(f.scale)});
        break;
      case Feature::kExtHatch:
        Record("externally_defined_hatch_feature", Holes(f, {I(f.layer), T(f.name)}));
        break;
      case Feature::kFillColour:
        Record("fill_area_style_colour_feature", Holes(f, {I(f.layer), I(f.color)}));
        break;
      case Feature::kFillHatch: {
        std::vector<std::string> p = {I(f.layer), I(static_cast<int32_t>(f.hatch.size()))};
        for (size_t i = 0; i < f.hatch.size(); ++i) {
          const Feature::HatchLine& h = f.hatch[i];
          // Hatch line i takes its base point from xs[i], ys[i], and its colour, type and width go
          // into the tuple as bare integers without per-value quotes.
          p.push_back("'(" + std::to_string(h.color) + "," + std::to_string(h.type) + "," +
                      std::to_string(h.width) + "," + FormatLength(f.xs[i]) + "," +
                      FormatLength(f.ys[i]) + "," + FormatLength(h.spacing) + "," +
                      FormatFine(h.angle) + ")'");
        }
        Record("fill_area_style_hatching_feature", Holes(f, p));
        break;
      }
      case Feature::kFillTiles:
        Record("fill_area_style_tiles_feature",
               Holes(f, {I(f.layer), T(f.name), I(f.color), N(f.xs[0]), N(f.ys[0]), N(f.vector1),
                         F(f.angle1), N(f.vector2), F(f.angle2), F(f.ratioX), F(f.ratioY),
                         F(f.angle)}));
        break;
      case Feature::kCompositeCurve:
        // Member curves are written first, so their ids come before the
        // composite_curve_org_feature record that follows them, and nested composites recurse the
        // same way.
        for (const Feature& m : f.members) Feat(m);
        Record("composite_curve_org_feature", {I(f.color), I(f.type), I(f.width), I(f.visible)});
        break;
    }
  }

 private:
  // Appends x then y for each listed slot, in the given order.
  static void Points(const Feature& f, std::vector<std::string>& p,
                     std::initializer_list<size_t> at) {
    for (size_t i : at) {
      p.push_back(N(f.xs[i]));
      p.push_back(N(f.ys[i]));
    }
  }
  // Both projection lines: flag, measured point, start, end.
  static void Projections(const Feature& f, std::vector<std::string>& p) {
    p.push_back(I(f.proj1));
    Points(f, p, {2, 3, 4});
    p.push_back(I(f.proj2));
    Points(f, p, {5, 6, 7});
  }
  // k 0 selects the first arrow's code, flag and scale with point slot 8, and any other k selects
  // the second arrow's fields with slot 9.
  static void Arrow(const Feature& f, std::vector<std::string>& p, int k) {
    p.push_back(I(k == 0 ? f.arr1Code : f.arr2Code));
    p.push_back(I(k == 0 ? f.arr1Flag : f.arr2Flag));
    Points(f, p, {8 + static_cast<size_t>(k)});
    p.push_back(F(k == 0 ? f.arr1Scale : f.arr2Scale));
  }
  // The text block writes the flag, font, string and the position from slot at, then height,
  // width, spacing, angle, slant, base point and direction in that order.
  static void DimText(const Feature& f, std::vector<std::string>& p, size_t at) {
    p.push_back(I(f.textFlag));
    p.push_back(I(f.font));
    p.push_back(T(f.text));
    Points(f, p, {at});
    for (double v : {f.height, f.textWidth, f.spacing}) p.push_back(N(v));
    p.push_back(F(f.angle));
    p.push_back(F(f.slant));
    p.push_back(I(f.basePoint));
    p.push_back(I(f.textDirection));
  }
  // A fill's boundary after its own parameters: the outer code, the holes.
  static std::vector<std::string> Holes(const Feature& f, std::vector<std::string> p) {
    p.push_back(I(f.outId));
    p.push_back(I(static_cast<int32_t>(f.inIds.size())));
    std::string list = "'(";
    for (size_t i = 0; i < f.inIds.size(); ++i) list += (i ? "," : "") + std::to_string(f.inIds[i]);
    p.push_back(list + ")'");
    return p;
  }

  int id_ = 10;
};

}  // namespace

// Builds the whole Part 21 text: the header from the drawing's metadata, then tables, figures and
// the sheet, and finally the closing lines.
std::string WriteSfc(const Drawing& d) {
  Sfc w;
  w.out =
      "ISO-10303-21;\r\nHEADER;\r\n"
      "FILE_DESCRIPTION(('SCADEC level2 feature_mode'),'2;1');\r\n"
      "FILE_NAME('" +
      d.fileName + "','" + d.timeStamp + "',('" + d.author + "'),('" + d.organization + "'),'" +
      d.translator + "$$3.1','" + d.translator + "','');\r\n" +
      "FILE_SCHEMA(('ASSOCIATIVE_DRAUGHTING'));\r\nENDSEC;\r\nDATA;\r\n";
  // Tables are written grouped by kind in this fixed order, and every pass scans all of d.tables,
  // so entries of the same kind keep their input order.
  for (TableEntry::Kind kind :
       {TableEntry::kColour, TableEntry::kUserColour, TableEntry::kLineType,
        TableEntry::kUserLineType, TableEntry::kWidth, TableEntry::kFont, TableEntry::kLayer})
    for (const TableEntry& t : d.tables)
      if (t.kind == kind) w.Table(t);
  // Each figure's members come before its sfig_org_feature record, so the member ids are always
  // lower than the id of the record that closes the figure.
  for (const Figure& fig : d.figures) {
    for (const Feature& f : fig.members) w.Feat(f);
    w.Record("sfig_org_feature", {T(fig.name), I(fig.kind)});
  }
  // Sheet members come after all figures, and the drawing_sheet_feature record is the last record
  // before ENDSEC.
  for (const Feature& f : d.sheetMembers) w.Feat(f);
  w.Record("drawing_sheet_feature",
           {T(d.sheetName), I(d.sheetType), I(d.sheetOrient), I(d.sheetX), I(d.sheetY)});
  w.out += "ENDSEC;\r\nEND-ISO-10303-21;\r\n";
  return w.out;
}

}  // namespace norva::sxf
