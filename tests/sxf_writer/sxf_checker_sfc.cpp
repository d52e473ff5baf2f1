// The SFC half of the test reader: frame, header, comment blocks, quoting,
// number forms, parameter counts, table codes defined before use, composite
// figures and the sheet, then the drawing in sheet coordinates.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "sxf_writer/sxf_checker.h"
#include "sxf_writer/sxf_checker_support.h"

namespace sxfcheck {

namespace {

// A predefined colour's code is its position here plus one, so "red" is code 2; user colours are
// numbered from 17 onward.
const char* const kColours[16] = {
    "black",    "red",   "green",  "blue",       "yellow",    "magenta",  "cyan",      "white",
    "deeppink", "brown", "orange", "lightgreen", "lightblue", "lavender", "lightgray", "darkgray"};
// As with the colours, a predefined line type's code is its position here plus one (1 to 15); user
// line types are numbered from 17.
const char* const kFonts[15] = {"continuous",
                                "dashed",
                                "dashed spaced",
                                "long dashed dotted",
                                "long dashed double-dotted",
                                "long dashed triplicate-dotted",
                                "dotted",
                                "chain",
                                "chain double dash",
                                "dashed dotted",
                                "double-dashed dotted",
                                "dashed double-dotted",
                                "double-dashed double-dotted",
                                "dashed triplicate-dotted",
                                "double-dashed triplicate-dotted"};
// A width equal to one of these gets its position plus one as code (1 to 9); any other width is
// numbered from 11.
const double kWidths[9] = {0.13, 0.18, 0.25, 0.35, 0.5, 0.7, 1.0, 1.4, 2.0};

// Parameter kinds: i integer, r real, t text, l list of reals, j list of
// integers, p a hatch line pattern (three codes and four reals).
const std::map<std::string, std::string> kRecords = {
    {"pre_defined_colour_feature", "t"},
    {"user_defined_colour_feature", "iii"},
    {"pre_defined_font_feature", "t"},
    {"user_defined_font_feature", "til"},
    {"width_feature", "r"},
    {"text_font_feature", "t"},
    {"layer_feature", "ti"},
    {"line_feature", "iiiirrrr"},
    {"polyline_feature", "iiiiill"},
    {"circle_feature", "iiiirrr"},
    {"arc_feature", "iiiirrrirr"},
    {"ellipse_feature", "iiiirrrrr"},
    {"ellipse_arc_feature", "iiiirrrrirrr"},
    {"point_marker_feature", "iirrirr"},
    {"spline_feature", "iiiiiill"},
    {"text_string_feature", "iiitrrrrrrrii"},
    {"sfig_org_feature", "ti"},
    {"sfig_locate_feature", "itrrrrr"},
    {"drawing_sheet_feature", "tiiii"},
    {"linear_dim_feature", "iiiirrrrirrrrrrirrrrrriirrriirrriitrrrrrrrii"},
    {"angular_dim_feature", "iiiirrrrrirrrrrrirrrrrriirrriirrriitrrrrrrrii"},
    {"radius_dim_feature", "iiiirrrriirrriitrrrrrrrii"},
    {"diameter_dim_feature", "iiiirrrriirrriirrriitrrrrrrrii"},
    {"label_feature",
     "iiiiillir"
     "iitrrrrrrrii"},
    {"balloon_feature",
     "iiiiillrrrir"
     "iitrrrrrrrii"},
    {"externally_defined_symbol_feature", "iiitrrrr"},
    {"externally_defined_hatch_feature", "itiij"},
    {"fill_area_style_colour_feature", "iiiij"},
    {"fill_area_style_hatching_feature", ""},  // its form follows its pattern count
    {"fill_area_style_tiles_feature", "itirrrrrrrrriij"},
    {"composite_curve_org_feature", "iiii"},
};

// One quoted parameter as it was split from a record, before it is checked against the kind its
// position requires.
struct Param {
  char kind = 0;  // 'n' quoted number text, 't' text
  // For a text, the bytes between the backslash-quote delimiters; for a number or list, everything
  // between the single quotes, parentheses included.
  std::string raw;
};

// Tells whether a byte starts a two-byte CP932 character. The byte after it is copied without a
// look, so a second byte equal to a quote or backslash never ends a text.
bool Lead(unsigned char c) { return (c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFC); }

// Splits the inside of a record's parentheses; false on a quoting error.
bool SplitParams(const std::string& s, std::vector<Param>& out, std::string& why) {
  // A scan of "'12',\'ab\'" yields two parameters, 'n' "12" and 't' "ab". An empty input yields
  // none and succeeds.
  size_t i = 0;
  while (i < s.size()) {
    Param p;
    // A text opens and closes with a backslash followed by a quote; inside it a lone quote or
    // backslash is an error.
    if (s.compare(i, 2, "\\'") == 0) {
      p.kind = 't';
      i += 2;
      bool closed = false;
      while (i < s.size()) {
        const auto c = static_cast<unsigned char>(s[i]);
        if (Lead(c)) {
          // A lead byte as the last byte leaves closed false, so this is reported as an
          // unterminated text.
          if (i + 1 >= s.size()) break;
          p.raw += s.substr(i, 2);
          i += 2;
          continue;
        }
        if (c == '\\' && i + 1 < s.size() && s[i + 1] == '\'') {
          i += 2;
          closed = true;
          break;
        }
        if (c == '\'' || c == '\\') {
          why = "unescaped quote or backslash in a text";
          return false;
        }
        p.raw += s[i++];
      }
      if (!closed) {
        why = "unterminated text";
        return false;
      }
    } else if (s[i] == '\'') {
      // A number or list runs to the next single quote. Its content is not checked here but later,
      // against the kind its position requires.
      p.kind = 'n';
      const size_t e = s.find('\'', i + 1);
      if (e == std::string::npos) {
        why = "unterminated number";
        return false;
      }
      p.raw = s.substr(i + 1, e - i - 1);
      i = e + 1;
    } else {
      why = "unquoted parameter";
      return false;
    }
    out.push_back(p);
    // Parameters must be separated by exactly one comma; a comma at the very end is rejected so
    // that a missing last parameter is not counted.
    if (i < s.size()) {
      if (s[i] != ',') {
        why = "missing comma";
        return false;
      }
      ++i;
      if (i == s.size()) {
        why = "trailing comma";
        return false;
      }
    }
  }
  return true;
}

// Integers have no plus sign; reals need digits on both sides of the point, so neither "1" nor
// "1." passes as a real.
const std::regex kInt("-?[0-9]+");
const std::regex kReal("-?[0-9]+\\.[0-9]+");

// The records gathered under one sfig_org_feature, kept for the checks that depend on figure kind
// and later passed on by name for flattening.
struct Figure {
  std::string name;
  int kind = 0;
  std::vector<Element> elements;
  std::vector<Placement> placements;
  // The count of sfig_locate_feature records naming this figure; kinds other than 4 may be placed
  // only once, and zero is reported at the end.
  int placed = 0;
};

}  // namespace

// Problems are collected in d.errors rather than stopping the read, so one pass reports every
// fault it can find.
Drawing ReadSfc(const std::string& bytes) {
  Drawing d;
  // Every check in this reader appends to the drawing's error list through this one function.
  auto err = [&](const std::string& e) { d.errors.push_back(e); };
  std::vector<std::string> lines;
  // The split still goes ahead after this error, so that the line checks below can run.
  if (!SplitCrLf(bytes, lines)) err("line ends are not CR LF");
  size_t n = 0;
  // Compares the line at n with a fixed text and then advances n whether or not it matched, so the
  // later header checks stay on their fixed positions.
  auto expect = [&](const std::string& want) {
    if (n >= lines.size() || lines[n] != want)
      err("expected '" + want + "' at line " + std::to_string(n + 1));
    ++n;
  };
  expect("ISO-10303-21;");
  expect("HEADER;");
  expect("FILE_DESCRIPTION(('SCADEC level2 feature_mode'),'2;1');");
  // CheckFileName returns an empty string when the line is accepted and a reason otherwise.
  if (n < lines.size() && CheckFileName(lines[n], false).empty()) {
    ++n;
  } else {
    err("bad FILE_NAME: " + (n < lines.size() ? CheckFileName(lines[n], false) : ""));
    ++n;
  }
  expect("FILE_SCHEMA(('ASSOCIATIVE_DRAUGHTING'));");
  expect("ENDSEC;");
  expect("DATA;");

  std::set<long> ids;
  // Definition tables keyed by the code that later records use to refer to an entry.
  std::map<int, std::string> layers, colours, lineTypes, fonts;
  std::map<int, double> widths;
  // Running counts used to number user colours, user line types and nonstandard widths in the
  // order they appear.
  int userColours = 0, userTypes = 0, userWidths = 0;
  std::vector<Figure> figures;
  // Elements and placements collect here until an sfig_org_feature or drawing_sheet_feature claims
  // them and resets this.
  Figure pending;  // members written since the last container
  // Where the elements written since the last container of any kind begin,
  // and the composite curves by code.
  size_t sinceContainer = 0;
  // Composite curves are numbered from 1 across the whole file, not per figure; the fill records
  // refer to them by this number.
  int curves = 0;
  bool sheetSeen = false;
  std::vector<Element> sheetElements;
  std::vector<Placement> sheetPlacements;

  // Matches, for example, "#12 = line_feature(...)": group 1 is the id, group 2 the record name,
  // and group 3 everything inside the outermost parentheses.
  const std::regex recordRe("#([0-9]+) = ([a-z_0-9]+)\\((.*)\\)");
  // Each record takes exactly three lines: an opener, the record itself and a matching closer.
  while (n < lines.size() && lines[n] != "ENDSEC;") {
    const std::string open = lines[n];
    std::string close;
    if (open == "/*SXF")
      close = "SXF*/";
    else if (open == "/*SXF3")
      close = "SXF3*/";
    else if (open == "/*SXF3.1")
      close = "SXF3.1*/";
    else {
      // Moving on by a single line lets the scan fall back into step at the next opener.
      err("line " + std::to_string(n + 1) + " opens no record block");
      ++n;
      continue;
    }
    if (n + 2 >= lines.size() || lines[n + 2] != close) {
      err("record block at line " + std::to_string(n + 1) + " not closed");
      // Advancing by only one line lets the next line be tried as an opener.
      n += 1;
      continue;
    }
    const std::string rec = lines[n + 1];
    const std::string where = "line " + std::to_string(n + 2);
    n += 3;
    std::smatch m;
    if (!std::regex_match(rec, m, recordRe)) {
      err(where + ": malformed record");
      continue;
    }
    // A duplicate id is reported, but the record is still checked and used.
    if (!ids.insert(std::stol(m[1])).second) err(where + ": duplicate id");
    const std::string name = m[2];
    auto form = kRecords.find(name);
    if (form == kRecords.end()) {
      err(where + ": unknown record " + name);
      continue;
    }
    // Every known record expects the plain SXF block; the SXF3 forms are recognised only so that
    // they can be reported.
    if (close != "SXF*/") err(where + ": " + name + " in the wrong block form");
    std::vector<Param> ps;
    std::string why;
    if (!SplitParams(m[3], ps, why)) {
      err(where + ": " + why);
      continue;
    }
    std::string shape = form->second;
    // The hatching record's form depends on its second parameter. A count of 2 gives "iippiij",
    // that is seven parameters.
    if (name == "fill_area_style_hatching_feature") {
      // std::atoi is applied to the raw text before kinds are checked. std::max keeps a negative
      // count from turning into a huge size_t.
      const int lines = ps.size() >= 2 ? std::atoi(ps[1].raw.c_str()) : 0;
      if (lines < 1 || lines > 4)
        err(where + ": hatching with " + std::to_string(lines) + " lines");
      shape = "ii" + std::string(static_cast<size_t>(std::max(lines, 0)), 'p') + "iij";
    }
    // A parameter count that does not match the form skips the record, because every index used
    // below assumes the form.
    if (ps.size() != shape.size()) {
      err(where + ": " + name + " has " + std::to_string(ps.size()) + " parameters");
      continue;
    }
    // Three arrays run parallel to the parameters by index; only the entry that matches each
    // parameter's kind is filled, and the others keep their default.
    std::vector<double> num(ps.size(), 0);
    std::vector<std::vector<double>> lists(ps.size());
    std::vector<std::string> text(ps.size());
    bool ok = true;
    for (size_t k = 0; k < ps.size(); ++k) {
      const char kind = shape[k];
      const Param& p = ps[k];
      // A wrong quoting style only marks the record as bad, but the length and CP932 checks still
      // run on the raw bytes.
      if (kind == 't') {
        if (p.kind != 't') ok = false;
        if (p.raw.size() > 256) err(where + ": text over 256 bytes");
        if (!Cp932ToUtf8(p.raw, text[k])) err(where + ": text is not CP932");
      } else if (p.kind != 'n') {
        ok = false;
      } else if (kind == 'i') {
        if (!std::regex_match(p.raw, kInt))
          ok = false;
        else
          num[k] = std::stod(p.raw);
      } else if (kind == 'r') {
        if (!std::regex_match(p.raw, kReal))
          ok = false;
        else
          num[k] = std::stod(p.raw);
      } else {
        // List kinds are a whole quoted, parenthesised item such as '(1.0,2.5)'. An empty "()" is
        // accepted only for a hole list; for a list of reals its empty item fails the real
        // pattern.
        if (p.raw.size() < 2 || p.raw.front() != '(' || p.raw.back() != ')') {
          ok = false;
        } else if (kind == 'j' && p.raw == "()") {
          // no holes
        } else {
          std::string inner = p.raw.substr(1, p.raw.size() - 2);
          size_t s = 0;
          // Items are split on commas. In a hatch pattern such as "(1,2,3,0.0,0.0,1.0,45.0)", the
          // first three items must be integers and the last four reals.
          for (size_t item = 0; ok; ++item) {
            const size_t e = inner.find(',', s);
            const std::string v =
                inner.substr(s, e == std::string::npos ? std::string::npos : e - s);
            const bool integer = kind == 'j' || (kind == 'p' && item < 3);
            if (!std::regex_match(v, integer ? kInt : kReal))
              ok = false;
            else
              lists[k].push_back(std::stod(v));
            if (e == std::string::npos) break;
            s = e + 1;
          }
          // A hatch pattern must have exactly seven items, which the hatching branch below reads
          // as l[0] to l[6].
          if (kind == 'p' && lists[k].size() != 7) ok = false;
        }
      }
      // Only scalar values are checked here; list items are not.
      if (std::fabs(num[k]) >= 1e15) err(where + ": number too large");
    }
    if (!ok) {
      err(where + ": a parameter of " + name + " has the wrong form");
      continue;
    }
    // Truncates toward zero; it is meant for integer parameters, which hold whole values.
    auto I = [&](size_t k) { return static_cast<int>(num[k]); };
    // Table records may follow the sheet; any other record after it is reported.
    const bool isTable =
        name == "pre_defined_colour_feature" || name == "user_defined_colour_feature" ||
        name == "pre_defined_font_feature" || name == "user_defined_font_feature" ||
        name == "width_feature" || name == "text_font_feature" || name == "layer_feature";
    if (sheetSeen && !isTable) err(where + ": " + name + " after the sheet");

    // ---- tables ----
    if (name == "pre_defined_colour_feature" || name == "pre_defined_font_feature") {
      // "pre_defined_" is 12 characters long, so index 12 is 'c' for a colour and 'f' for a font.
      const bool colour = name[12] == 'c';
      int code = 0;
      for (int c = 0; c < (colour ? 16 : 15); ++c)
        if (text[0] == (colour ? kColours[c] : kFonts[c])) code = c + 1;
      // An unknown name is still stored, under code 0.
      if (!code) err(where + ": unknown predefined name " + text[0]);
      (colour ? colours : lineTypes)[code] = text[0];
      continue;
    }
    // User colours take codes 17, 18 and so on, each stored as an "r,g,b" string of its three
    // components.
    if (name == "user_defined_colour_feature") {
      for (int k = 0; k < 3; ++k)
        if (I(k) < 0 || I(k) > 255) err(where + ": colour component out of range");
      colours[17 + userColours++] =
          std::to_string(I(0)) + "," + std::to_string(I(1)) + "," + std::to_string(I(2));
      continue;
    }
    // The segment count must be even and from 2 to 8, and must equal the length of the list of
    // reals.
    if (name == "user_defined_font_feature") {
      if (I(1) < 2 || I(1) > 8 || I(1) % 2 || static_cast<int>(lists[2].size()) != I(1))
        err(where + ": bad segment count");
      if (userTypes >= 32) err(where + ": more than 32 user line types");
      lineTypes[17 + userTypes++] = text[0];
      continue;
    }
    // 0.35 matches the fourth standard width and gets code 4, while 0.3 matches none and gets 11,
    // then 12 for the next such width. A repeated standard width overwrites its own code.
    if (name == "width_feature") {
      int code = 0;
      for (int c = 0; c < 9; ++c)
        if (std::fabs(num[0] - kWidths[c]) < 1e-9) code = c + 1;
      if (!code) code = 11 + userWidths++;
      // The size is tested before the insert, so it is the seventeenth entry that gets reported.
      if (widths.size() >= 16) err(where + ": more than 16 widths");
      widths[code] = num[0];
      continue;
    }
    if (name == "text_font_feature") {
      if (fonts.size() >= 1024) err(where + ": more than 1024 text fonts");
      // Text fonts are numbered 1, 2 and so on in the order they appear.
      fonts[static_cast<int>(fonts.size()) + 1] = text[0];
      continue;
    }
    if (name == "layer_feature") {
      if (I(1) != 0 && I(1) != 1) err(where + ": bad visibility flag");
      if (layers.size() >= 256) err(where + ": more than 256 layers");
      for (auto& [c, l] : layers)
        if (l == text[0]) err(where + ": layer name twice");
      // Layer codes likewise run from 1 in order of appearance; names must be unique and the
      // visibility flag 0 or 1.
      layers[static_cast<int>(layers.size()) + 1] = text[0];
      continue;
    }

    // ---- containers ----
    if (name == "sfig_org_feature") {
      // The figure takes everything gathered since the previous figure or the start. Its name must
      // be new and not empty, and its kind from 1 to 4.
      if (text[0].empty()) err(where + ": empty figure name");
      for (const Figure& f : figures)
        if (f.name == text[0]) err(where + ": figure name twice");
      if (I(1) < 1 || I(1) > 4) err(where + ": bad figure kind");
      pending.name = text[0];
      pending.kind = I(1);
      // Figures of kind 1 or 2 may not be placed inside another figure, and a kind 3 figure may
      // not be placed inside a kind 4 one.
      for (const Placement& p : pending.placements) {
        for (Figure& f : figures)
          if (f.name == p.figure) {
            if ((f.kind == 1 || f.kind == 2)) err(where + ": partial drawing placed in a figure");
            if (f.kind == 3 && pending.kind == 4) err(where + ": group placed in a part");
          }
      }
      // The figure is stored as a copy and pending is then cleared, so the next figure starts
      // empty.
      figures.push_back(pending);
      pending = Figure{};
      sinceContainer = 0;
      continue;
    }
    if (name == "composite_curve_org_feature") {
      // The members of the composite curve are the elements written since the last container of
      // any kind, including a previous composite curve.
      Element c;
      c.kind = "ccurve";
      const auto first = pending.elements.begin() + static_cast<long>(sinceContainer);
      if (first == pending.elements.end()) err(where + ": composite curve without members");
      for (auto m = first; m != pending.elements.end(); ++m) {
        // Ellipse arcs keep their record name as their element kind (see the last geometry
        // branch), which is why the name appears here.
        if (m->kind != "arc" && m->kind != "ellipse_arc_feature" && m->kind != "polyline" &&
            m->kind != "spline")
          err(where + ": a " + m->kind + " in a composite curve");
        // The curve's points are its members' points joined in file order, and the curve takes its
        // layer from its first member.
        if (m == first) c.layer = m->layer;
        c.xs.insert(c.xs.end(), m->xs.begin(), m->xs.end());
        c.ys.insert(c.ys.end(), m->ys.begin(), m->ys.end());
      }
      // Members are removed from the figure, so only the merged curve remains in it.
      pending.elements.erase(first, pending.elements.end());
      if (!colours.count(I(0))) err(where + ": undefined colour code");
      if (!lineTypes.count(I(1))) err(where + ": undefined line type code");
      if (!widths.count(I(2))) err(where + ": undefined width code");
      // An undefined code has already been reported above; the lookup is then made with operator[]
      // as it stands.
      c.colour = colours[I(0)];
      c.lineType = lineTypes[I(1)];
      c.width = widths[I(2)];
      if (I(3) != 0 && I(3) != 1) err(where + ": bad visibility flag");
      c.visible = I(3);
      // This number is what the fill records name as an outer boundary or a hole.
      c.code = ++curves;
      pending.elements.push_back(c);
      // The next composite curve collects only the elements written after this one.
      sinceContainer = pending.elements.size();
      continue;
    }
    if (name == "drawing_sheet_feature") {
      // The sheet claims the pending elements and placements, just as a figure does.
      if (sheetSeen) err(where + ": second sheet");
      sheetSeen = true;
      d.sheetName = text[0];
      const int type = I(1), orient = I(2);
      if (!((type >= 0 && type <= 4) || type == 9)) err(where + ": bad sheet type");
      if (orient != 0 && orient != 1) err(where + ": bad orientation");
      // Types 0 to 4 index a row of two side lengths. With orientation 1 the first value is x, so
      // type 4 needs 297 by 210; with orientation 0 it needs 210 by 297. Type 9 accepts any
      // positive size.
      static const int kA[5][2] = {{1189, 841}, {841, 594}, {594, 420}, {420, 297}, {297, 210}};
      if (type >= 0 && type <= 4) {
        const int x = kA[type][orient == 1 ? 0 : 1], y = kA[type][orient == 1 ? 1 : 0];
        if (I(3) != x || I(4) != y) err(where + ": sheet size does not match its type");
      } else if (I(3) <= 0 || I(4) <= 0) {
        err(where + ": bad free sheet size");
      }
      d.paperX = I(3);
      d.paperY = I(4);
      sheetElements = pending.elements;
      sheetPlacements = pending.placements;
      pending = Figure{};
      sinceContainer = 0;
      continue;
    }
    if (name == "sfig_locate_feature") {
      // The fields read are the figure name at index 1, the position at 2 and 3, the angle at 4,
      // and the ratios at 5 and 6.
      Placement p;
      p.figure = text[1];
      p.x = num[2];
      p.y = num[3];
      p.angle = num[4];
      p.rx = num[5];
      p.ry = num[6];
      // Layer code 0 is accepted without a layer table entry.
      if (I(0) != 0 && !layers.count(I(0))) err(where + ": undefined layer code");
      if (p.angle < 0 || p.angle >= 360) err(where + ": placement angle out of range");
      if (!(p.rx > 0) || !(p.ry > 0)) err(where + ": ratios must be positive");
      // If several figures share the name, the last one wins. A figure defined later in the file
      // is not found, because figures are stored only when their sfig_org_feature is read.
      Figure* f = nullptr;
      for (Figure& g : figures)
        if (g.name == p.figure) f = &g;
      if (!f) {
        err(where + ": figure '" + p.figure + "' placed before its definition");
        continue;
      }
      // Only kind 4 figures may be placed more than once. A kind 3 figure must be placed at the
      // origin, with angle 0 and ratios 1.
      if (f->kind != 4 && f->placed > 0) err(where + ": figure '" + p.figure + "' placed twice");
      if (f->kind == 3 && (p.x != 0 || p.y != 0 || p.angle != 0 || p.rx != 1 || p.ry != 1))
        err(where + ": drawing group '" + p.figure + "' not placed at the origin");
      ++f->placed;
      pending.placements.push_back(p);
      continue;
    }

    // ---- geometry and annotation ----
    Element e;
    // The arguments are parameter indices; SIZE_MAX marks an attribute the record does not carry,
    // and that check is then skipped.
    auto style = [&](size_t layer, size_t colour, size_t type, size_t width) {
      if (!layers.count(I(layer)))
        err(where + ": undefined layer code " + std::to_string(I(layer)));
      else
        e.layer = layers[I(layer)];
      if (colour == SIZE_MAX) {
        // no colour of its own
      } else if (!colours.count(I(colour))) {
        err(where + ": undefined colour code " + std::to_string(I(colour)));
      } else {
        e.colour = colours[I(colour)];
      }
      if (type != SIZE_MAX) {
        if (!lineTypes.count(I(type)))
          err(where + ": undefined line type code " + std::to_string(I(type)));
        else
          e.lineType = lineTypes[I(type)];
      }
      if (width != SIZE_MAX) {
        if (!widths.count(I(width)))
          err(where + ": undefined width code " + std::to_string(I(width)));
        else
          e.width = widths[I(width)];
      }
    };
    // Here first is the index of the text's x. For text_string_feature, font 2 and x at 4 give
    // height 6, width 7, spacing 8, angle 9, slant 10, base point 11 and direction 12, which is
    // the last of its 13 parameters.
    auto textParams = [&](size_t font, size_t first) {
      if (!fonts.count(I(font)))
        err(where + ": undefined font code " + std::to_string(I(font)));
      else
        e.font = fonts[I(font)];
      e.height = num[first + 2];
      e.textWidth = num[first + 3];
      e.spacing = num[first + 4];
      e.angle = num[first + 5];
      e.slant = num[first + 6];
      e.basePoint = I(first + 7);
      e.direction = I(first + 8);
      if (e.angle < 0 || e.angle >= 360) err(where + ": text angle out of range");
      if (e.slant < -85 || e.slant > 85) err(where + ": slant out of range");
      if (e.basePoint < 1 || e.basePoint > 9) err(where + ": bad base point");
      if (e.direction != 1 && e.direction != 2) err(where + ": bad text direction");
      if (!(e.height > 0) || !(e.textWidth > 0)) err(where + ": text box not positive");
    };
    // A dimension's text block from its flag at b: flag, font, text, x, y, ...
    auto dimText = [&](size_t b) {
      // A flag of 1 appends the text point after every other point; a flag of 0 means the
      // dimension has no text.
      if (I(b) == 1) {
        if (!Cp932ToUtf8(ps[b + 2].raw, e.text)) err(where + ": bad text");
        e.xs.push_back(num[b + 3]);
        e.ys.push_back(num[b + 4]);
        textParams(b + 1, b + 3);
      } else if (I(b) != 0) {
        err(where + ": bad text flag");
      }
    };
    if (name == "line_feature") {
      e.kind = "line";
      style(0, 1, 2, 3);
      // Points are kept as parallel x and y vectors; a line stores its start and end.
      e.xs = {num[4], num[6]};
      e.ys = {num[5], num[7]};
    } else if (name == "polyline_feature") {
      e.kind = "polyline";
      style(0, 1, 2, 3);
      // The count at index 4 must be at least 2 and must equal the length of both coordinate
      // lists.
      if (I(4) < 2 || static_cast<int>(lists[5].size()) != I(4) ||
          lists[6].size() != lists[5].size())
        err(where + ": polyline counts do not agree");
      e.xs = lists[5];
      e.ys = lists[6];
    } else if (name == "circle_feature" || name == "arc_feature") {
      e.kind = name == "circle_feature" ? "circle" : "arc";
      style(0, 1, 2, 3);
      e.xs = {num[4]};
      e.ys = {num[5]};
      e.radius = num[6];
      if (!(e.radius > 0)) err(where + ": radius not positive");
      if (e.kind == "arc") {
        // Only an arc has its direction flag at 7 and its start and end angles at 8 and 9.
        e.direction = I(7);
        e.start = num[8];
        e.end = num[9];
      }
    } else if (name == "text_string_feature") {
      e.kind = "text";
      style(0, 1, SIZE_MAX, SIZE_MAX);
      if (!Cp932ToUtf8(ps[3].raw, e.text)) err(where + ": bad text");
      if (e.text.empty()) err(where + ": empty text");
      e.xs = {num[4]};
      e.ys = {num[5]};
      textParams(2, 4);
    } else if (name == "linear_dim_feature") {
      e.kind = "dim";
      style(0, 1, 2, 3);
      // Absent projection lines and arrows push NaN rather than nothing, so each point keeps a
      // fixed slot: two dimension line ends, four projection points, two arrow points, and then
      // the optional text.
      const double nan = std::nan("");
      e.xs = {num[4], num[6]};
      e.ys = {num[5], num[7]};
      // Each projection block is a flag followed by six reals. The reader skips the first two
      // reals and keeps the two points at base+3 to base+6.
      for (size_t base : {8, 15}) {
        if (I(base) != 0 && I(base) != 1) err(where + ": bad projection flag");
        e.xs.push_back(I(base) ? num[base + 3] : nan);
        e.ys.push_back(I(base) ? num[base + 4] : nan);
        e.xs.push_back(I(base) ? num[base + 5] : nan);
        e.ys.push_back(I(base) ? num[base + 6] : nan);
      }
      // Each arrow block is a code, a flag, then x, y and one more real that is not read; the flag
      // must be 0 to 2, and a nonzero flag needs a code from 1 to 11.
      for (size_t base : {22, 27}) {
        const int flag = I(base + 1);
        if (flag < 0 || flag > 2) err(where + ": bad arrow flag");
        if (flag != 0 && (I(base) < 1 || I(base) > 11)) err(where + ": bad arrow code");
        (base == 22 ? e.arrow1 : e.arrow2) = flag;
        e.xs.push_back(flag ? num[base + 2] : nan);
        e.ys.push_back(flag ? num[base + 3] : nan);
      }
      // Text block: flag 32, font 33, text 34 and position 35 and 36, so the height is read from
      // 37.
      if (I(32) == 1) {
        if (!Cp932ToUtf8(ps[34].raw, e.text)) err(where + ": bad text");
        e.xs.push_back(num[35]);
        e.ys.push_back(num[36]);
        textParams(33, 35);
      } else if (I(32) != 0) {
        err(where + ": bad text flag");
      }
    } else if (name == "angular_dim_feature" || name == "radius_dim_feature" ||
               name == "diameter_dim_feature") {
      style(0, 1, 2, 3);
      const double nan = std::nan("");
      const bool angular = name[0] == 'a', radius = name[0] == 'r';
      e.kind = angular ? "angdim" : radius ? "raddim" : "diadim";
      // at walks through the parameters: the angular form has centre, radius and two angles, then
      // two 7-parameter projection blocks, moving at from 9 to 23; the other forms start their
      // arrows at 8.
      size_t at = 4;
      if (angular) {
        e.xs = {num[4]};
        e.ys = {num[5]};
        e.radius = num[6];
        e.start = num[7];
        e.end = num[8];
        if (!(e.radius > 0)) err(where + ": radius not positive");
        at = 9;
        for (size_t base : {at, at + 7}) {
          if (I(base) != 0 && I(base) != 1) err(where + ": bad projection flag");
          for (size_t k : {base + 3, base + 5}) {
            e.xs.push_back(I(base) ? num[k] : nan);
            e.ys.push_back(I(base) ? num[k + 1] : nan);
          }
        }
        at += 14;
      } else {
        e.xs = {num[4], num[6]};
        e.ys = {num[5], num[7]};
        at = 8;
      }
      // Each arrow takes 5 parameters, so the text block starts at 23+10=33 for angular, 8+5=13
      // for radius and 8+10=18 for diameter.
      for (int k = 0; k < (radius ? 1 : 2); ++k, at += 5) {
        const int flag = I(at + 1);
        if (flag < 0 || flag > 2) err(where + ": bad arrow flag");
        if (flag != 0 && (I(at) < 1 || I(at) > 11)) err(where + ": bad arrow code");
        (k == 0 ? e.arrow1 : e.arrow2) = flag;
        e.xs.push_back(flag ? num[at + 2] : nan);
        e.ys.push_back(flag ? num[at + 3] : nan);
      }
      dimText(at);
    } else if (name == "label_feature" || name == "balloon_feature") {
      style(0, 1, 2, 3);
      e.kind = name == "label_feature" ? "label" : "balloon";
      // Leader points come from lists 5 and 6, whose lengths must equal the count at index 4.
      if (I(4) < 2 || static_cast<int>(lists[5].size()) != I(4) ||
          lists[6].size() != lists[5].size())
        err(where + ": leader counts do not agree");
      e.xs = lists[5];
      e.ys = lists[6];
      size_t at = 7;
      // A balloon adds its centre as an extra point after the leader and has a radius at 9, which
      // moves the arrow code from index 7 to 10.
      if (e.kind == "balloon") {
        e.xs.push_back(num[7]);
        e.ys.push_back(num[8]);
        e.radius = num[9];
        if (!(e.radius > 0)) err(where + ": radius not positive");
        at = 10;
      }
      // A leader's arrow has no "none": readers drop one outside 1..11.
      if (I(at) < 1 || I(at) > 11) err(where + ": leader arrow code not in 1..11");
      // Two parameters after the arrow code (one real is skipped) comes the usual flag, font, text
      // and position block.
      e.arrow1 = I(at) != 0;
      dimText(at + 2);
    } else if (name == "externally_defined_symbol_feature") {
      e.kind = "symbol";
      // The colour code at index 2 is looked up only when the flag at 1 is 1.
      style(0, I(1) == 1 ? 2 : SIZE_MAX, SIZE_MAX, SIZE_MAX);
      if (I(1) != 0 && I(1) != 1) err(where + ": bad colour flag");
      e.name = text[3];
      e.xs = {num[4]};
      e.ys = {num[5]};
      e.angle = num[6];
      e.scale = num[7];
      if (e.angle < 0 || e.angle >= 360) err(where + ": symbol angle out of range");
      if (!(e.scale > 0)) err(where + ": scale not positive");
    } else if (name == "point_marker_feature") {
      e.kind = "marker";
      style(0, 1, SIZE_MAX, SIZE_MAX);
      // A marker has no line type or width; its position is at 2 and 3, its code at 4, which must
      // be from 1 to 7, and its angle and scale at 5 and 6.
      e.xs = {num[2]};
      e.ys = {num[3]};
      e.code = I(4);
      e.angle = num[5];
      e.scale = num[6];
      if (e.code < 1 || e.code > 7) err(where + ": bad marker code");
    } else if (name == "spline_feature") {
      e.kind = "spline";
      style(0, 1, 2, 3);
      e.code = I(4);
      // Only the x list is compared with the count at index 5.
      if (I(5) < 2 || static_cast<int>(lists[6].size()) != I(5)) err(where + ": spline counts");
      e.xs = lists[6];
      e.ys = lists[7];
    } else if (name.rfind("fill_area_style_", 0) == 0 ||
               name == "externally_defined_hatch_feature") {
      style(0, name == "fill_area_style_colour_feature" ? 1 : SIZE_MAX, SIZE_MAX, SIZE_MAX);
      // The last three parameters of every fill form are the outer boundary's curve code, the hole
      // count and the list of hole codes, so they are addressed from the end.
      const size_t n = ps.size();
      // Removing the 16-character prefix and the 8-character "_feature" suffix leaves the style,
      // so fill_area_style_colour_feature becomes "fill-colour".
      e.kind = name[0] == 'e' ? "fill-ext" : "fill-" + name.substr(16, name.size() - 24);
      if (e.kind == "fill-ext" || e.kind == "fill-tiles") e.name = text[1];
      if (e.kind == "fill-hatching") {
        // The hatch patterns sit at indices 2 up to just before the final three parameters.
        for (size_t k = 2; k + 3 < n; ++k) {
          const std::vector<double>& l = lists[k];
          const int c = static_cast<int>(l[0]), t = static_cast<int>(l[1]),
                    w = static_cast<int>(l[2]);
          if (!colours.count(c) || !lineTypes.count(t) || !widths.count(w))
            err(where + ": undefined code in a hatch line");
          // Each hatch line adds its resolved colour, line type and width to the name, a point
          // taken from items 3 and 4, and items 5 and 6 to extra.
          e.name += colours[c] + "/" + lineTypes[t] + "/" + std::to_string(widths[w]) + ";";
          e.xs.push_back(l[3]);
          e.ys.push_back(l[4]);
          e.extra.push_back(l[5]);
          e.extra.push_back(l[6]);
        }
      }
      if (e.kind == "fill-tiles") {
        if (!colours.count(I(2))) err(where + ": undefined colour code");
        e.colour = colours[I(2)];
        e.xs = {num[3]};
        e.ys = {num[4]};
        // The seven reals from 5 to 11 are copied in order.
        e.extra.assign(num.begin() + 5, num.begin() + 12);
      }
      if (I(n - 2) != static_cast<int>(lists[n - 1].size())) err(where + ": hole count");
      // The outer boundary comes first, then the holes in list order.
      std::vector<int> ids = {I(n - 3)};
      for (double v : lists[n - 1]) ids.push_back(static_cast<int>(v));
      std::vector<Element> bounds;
      for (int id : ids) {
        const Element* c = nullptr;
        // A boundary can only be a composite curve already written in the current figure or sheet;
        // curves in other figures do not count.
        for (const Element& m : pending.elements)
          if (m.kind == "ccurve" && m.code == id) c = &m;
        if (!c) {
          err(where + ": boundary " + std::to_string(id) + " is no composite curve of this figure");
          continue;
        }
        bounds.push_back(*c);
      }
      // The matched curves, outer first, are reduced by BoundaryKey to the value stored in the
      // element.
      e.boundary = BoundaryKey(bounds);
    } else {
      // Only ellipses and ellipse arcs reach this branch.
      e.kind = name;  // read for the checks only
      style(0, 1, 2, 3);
      if (name == "ellipse_feature") {
        e.xs = {num[4]};
        e.ys = {num[5]};
      }
      if (name == "ellipse_arc_feature")
        EllipseArcPoints(num[4], num[5], num[6], num[7], num[9], num[10], num[11], e);
    }
    // The element is kept even when its checks failed, so later boundary and flattening steps
    // still see it.
    pending.elements.push_back(e);
  }
  // These follow the loop, which stops at the first "ENDSEC;" it finds.
  expect("ENDSEC;");
  expect("END-ISO-10303-21;");
  if (n != lines.size()) err("text after the end of the file");
  if (!sheetSeen) err("no sheet");
  // Because the sheet clears pending, anything left here was written after the sheet.
  if (!pending.elements.empty() || !pending.placements.empty()) err("records after the sheet");
  for (const Figure& f : figures)
    if (f.placed == 0) err("figure '" + f.name + "' never placed");

  // A composite curve's code served its fills; a P21 file has none.
  for (Element& e : sheetElements)
    if (e.kind == "ccurve") e.code = 0;
  for (Figure& f : figures)
    for (Element& e : f.elements)
      if (e.kind == "ccurve") e.code = 0;
  std::map<std::string, FigureContent> content;
  // Figure contents are keyed by name for Flatten, which takes the sheet's own elements and
  // placements and writes into d.elements and d.errors.
  for (const Figure& f : figures) content[f.name] = {f.elements, f.placements};
  Flatten(content, sheetElements, sheetPlacements, d.elements, d.errors);
  return d;
}

}  // namespace sxfcheck
