// The P21 half of the test reader: Part 21 syntax, ASCII only, unique ids,
// every reference defined, complex records in alphabetical order, REALs with
// a point; then the entity graph read back into the drawing: the sheet, its
// layers, curve and text occurrences, linear-dimension callouts and placed
// subfigures.
#include <cmath>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "sxf_writer/sxf_checker.h"
#include "sxf_writer/sxf_checker_support.h"

namespace sxfcheck {

namespace {

// One parsed Part 21 parameter; kind says which field carries it: ref for #n, text for a string,
// an enumeration name or a typed value's name, num for a REAL or INTEGER, items for a list's
// members or a typed value's arguments, while $ and * leave only the kind.
struct Value {
  enum Kind { kRef, kStr, kEnum, kReal, kInt, kUnset, kDerived, kList, kTyped } kind = kUnset;
  long ref = 0;
  std::string text;  // string (UTF-8), enum name, typed name
  double num = 0;
  std::vector<Value> items;  // list items or typed arguments
};

// One entity name with its arguments; a simple instance has one record, a complex instance one per
// partial entity.
struct Record {
  std::string name;
  std::vector<Value> args;
};

struct Instance {
  std::vector<Record> records;  // one for a simple instance
  // Linear search that returns the first record of that name, or nullptr, so callers can ask a
  // complex instance for any partial entity wherever it sits.
  const Record* Part(const std::string& name) const {
    for (const Record& r : records)
      if (r.name == name) return &r;
    return nullptr;
  }
  bool Is(const std::string& name) const { return Part(name) != nullptr; }
};

// Parses exactly one DATA line, held by reference, into one instance; findings go to the shared
// error list, and refs gathers every id the line references so the caller can check definitions
// once all lines are read.
class Parser {
 public:
  Parser(const std::string& s, std::vector<std::string>& errors) : s_(s), errors_(errors) {}

  // Reads "#id=", then either a parenthesised run of records (complex) or one record, then ";"
  // with nothing after. Returns false after one "syntax:" finding; order and number-kind findings
  // are recorded but the instance is still returned.
  bool Instance(long& id, sxfcheck::Instance& out) {
    if (!Eat('#')) return Fail("instance without #");
    id = Integer();
    if (id <= 0) return Fail("instance id not a positive integer");
    if (!Eat('=')) return Fail("missing =");
    // "(" right after "=" marks a complex instance, since a simple one starts with its keyword.
    if (Peek() == '(') {
      ++i_;
      while (Peek() != ')') {
        Record r;
        if (!RecordOf(r)) return false;
        out.records.push_back(r);
        // Gives a specific message when the line ends right after a record, before the next turn
        // would report a missing entity name instead.
        if (i_ >= s_.size()) return Fail("unclosed complex instance");
      }
      ++i_;
      // Strict less-than, so a repeated partial name counts as out of order as well, as does
      // (B(...)A(...)).
      for (size_t k = 1; k < out.records.size(); ++k)
        if (!(out.records[k - 1].name < out.records[k].name))
          errors_.push_back("#" + std::to_string(id) + ": complex records out of order");
    } else {
      Record r;
      if (!RecordOf(r)) return false;
      out.records.push_back(r);
    }
    if (!Eat(';')) return Fail("missing ;");
    // One instance per line: even a blank after ";" is a finding.
    if (i_ != s_.size()) return Fail("text after ;");
    // Every number of this schema's drawing is a REAL, which needs its
    // decimal point; only the context's dimension count and a spline's
    // degree are INTEGERs.
    for (const Record& r : out.records)
      for (size_t k = 0; k < r.args.size(); ++k) {
        // NumbersAre descends into lists and typed values, so a CARTESIAN_POINT coordinate written
        // 10 instead of 10. is reported, and so is 3. as a Bezier degree.
        const bool dimension = (r.name == "GEOMETRIC_REPRESENTATION_CONTEXT" && k == 0) ||
                               (r.name == "BEZIER_CURVE" && k == 1);
        if (!NumbersAre(r.args[k], dimension ? Value::kInt : Value::kReal))
          errors_.push_back(
              "#" + std::to_string(id) + ": " +
              (dimension ? "a real where an integer belongs" : "a real without its decimal point") +
              " in " + r.name);
      }
    return true;
  }

  // Every id referenced on this line, filled by ValueOf; the caller merges it only when Instance
  // succeeds.
  std::set<long> refs;

 private:
  // Returns '\0' past the end, so every scanning loop stops there without its own bounds check.
  char Peek() const { return i_ < s_.size() ? s_[i_] : '\0'; }
  bool Eat(char c) {
    if (Peek() != c) return false;
    ++i_;
    return true;
  }
  // Keeps the first 80 characters of the line for context and returns false, so callers can write
  // return Fail(...).
  bool Fail(const std::string& why) {
    errors_.push_back("syntax: " + why + " in: " + s_.substr(0, 80));
    return false;
  }
  // True when every numeric leaf has the wanted kind; references, strings, enumerations and $
  // pass, and lists and typed values are checked item by item.
  static bool NumbersAre(const Value& v, Value::Kind kind) {
    if (v.kind == Value::kReal || v.kind == Value::kInt) return v.kind == kind;
    for (const Value& item : v.items)
      if (!NumbersAre(item, kind)) return false;
    return true;
  }
  // Returns -1 when no digit is present, which callers treat as invalid because ids must be
  // positive.
  long Integer() {
    const size_t start = i_;
    while (isdigit(static_cast<unsigned char>(Peek()))) ++i_;
    return start == i_ ? -1 : std::stol(s_.substr(start, i_ - start));
  }
  // Upper-case letters, digits and underscores only; a lower-case letter ends the keyword, so a
  // lower-case entity name reads as empty and fails.
  std::string Keyword() {
    const size_t start = i_;
    while (isupper(static_cast<unsigned char>(Peek())) ||
           isdigit(static_cast<unsigned char>(Peek())) || Peek() == '_')
      ++i_;
    return s_.substr(start, i_ - start);
  }
  bool RecordOf(Record& r) {
    r.name = Keyword();
    if (r.name.empty()) return Fail("missing entity name");
    if (!Eat('(')) return Fail("missing (");
    return Args(r.args, ')');
  }
  // Reads comma-separated values up to close; an empty list is accepted. No blank is skipped
  // anywhere, so "1, 2" fails at the space.
  bool Args(std::vector<Value>& out, char close) {
    if (Eat(close)) return true;
    for (;;) {
      Value v;
      if (!ValueOf(v)) return false;
      out.push_back(v);
      if (Eat(close)) return true;
      if (!Eat(',')) return Fail("missing ,");
    }
  }
  // Chooses the value's kind from its first character alone.
  bool ValueOf(Value& v) {
    const char c = Peek();
    if (c == '#') {
      ++i_;
      v.kind = Value::kRef;
      v.ref = Integer();
      refs.insert(v.ref);
      // A positive id passes through the ||; otherwise the failure is recorded and false returned.
      return v.ref > 0 || Fail("bad reference");
    }
    // Comma expression: advance, set the kind, return true.
    if (c == '$') return ++i_, v.kind = Value::kUnset, true;
    if (c == '*') return ++i_, v.kind = Value::kDerived, true;
    if (c == '(') {
      ++i_;
      v.kind = Value::kList;
      return Args(v.items, ')');
    }
    // Enumerations such as .T. or .ORIGIN.; text keeps the name without its dots.
    if (c == '.') {
      ++i_;
      v.kind = Value::kEnum;
      v.text = Keyword();
      return Eat('.') || Fail("bad enumeration");
    }
    if (c == '\'') return String(v);
    // An upper-case letter where a value belongs starts a typed value such as LENGTH_MEASURE(5.),
    // whose arguments go to items.
    if (isupper(static_cast<unsigned char>(c))) {
      v.kind = Value::kTyped;
      v.text = Keyword();
      if (!Eat('(')) return Fail("typed value without (");
      return Args(v.items, ')');
    }
    // Numbers: optional sign, digits, then an optional point and fraction; "1." is a REAL and "1"
    // an INTEGER. A leading point such as ".5" was already taken as an enumeration.
    const size_t start = i_;
    if (c == '-' || c == '+') ++i_;
    while (isdigit(static_cast<unsigned char>(Peek()))) ++i_;
    // Nothing consumed means the character starts no kind of value.
    if (i_ == start) return Fail("unexpected character");
    if (Eat('.')) {
      while (isdigit(static_cast<unsigned char>(Peek()))) ++i_;
      // An exponent is rejected only when it follows the point.
      if (Peek() == 'E') return Fail("exponent notation");
      v.kind = Value::kReal;
    } else {
      v.kind = Value::kInt;
    }
    v.num = std::stod(s_.substr(start, i_ - start));
    return true;
  }
  bool String(Value& v) {
    ++i_;
    v.kind = Value::kStr;
    std::u16string u;
    for (;;) {
      if (i_ >= s_.size()) return Fail("unterminated string");
      const char c = s_[i_];
      if (c == '\'') {
        // A doubled quote is a literal quote, not the end of the string.
        if (i_ + 1 < s_.size() && s_[i_ + 1] == '\'') {
          u += u'\'';
          i_ += 2;
          continue;
        }
        ++i_;
        break;
      }
      if (c == '\\') {
        if (s_.compare(i_, 2, "\\\\") == 0) {
          u += u'\\';
          i_ += 2;
          continue;
        }
        if (s_.compare(i_, 4, "\\X2\\") != 0) return Fail("unknown string directive");
        i_ += 4;
        while (s_.compare(i_, 4, "\\X0\\") != 0) {
          // Checked before reading, so a group cut short by the end of the line is reported rather
          // than read partially.
          if (i_ + 4 > s_.size()) return Fail("unterminated \\X2\\");
          const std::string hex = s_.substr(i_, 4);
          // Lower-case hex digits are rejected even though they would convert.
          for (char h : hex)
            if (!isxdigit(static_cast<unsigned char>(h)) || islower(static_cast<unsigned char>(h)))
              return Fail("bad hex in \\X2\\");
          u += static_cast<char16_t>(std::stoul(hex, nullptr, 16));
          i_ += 4;
        }
        i_ += 4;
        continue;
      }
      u += static_cast<char16_t>(static_cast<unsigned char>(c));
      ++i_;
    }
    // 0xE9 takes the two-byte branch: 0xC0|(0xE9>>6) = 0xC3, 0x80|(0xE9&0x3F) = 0xA9.
    for (char16_t ch : u) {  // the BMP is enough here
      if (ch < 0x80) {
        v.text += static_cast<char>(ch);
      } else if (ch < 0x800) {
        v.text += static_cast<char>(0xC0 | (ch >> 6));
        v.text += static_cast<char>(0x80 | (ch & 0x3F));
      } else {
        v.text += static_cast<char>(0xE0 | (ch >> 12));
        v.text += static_cast<char>(0x80 | ((ch >> 6) & 0x3F));
        v.text += static_cast<char>(0x80 | (ch & 0x3F));
      }
    }
    return true;
  }

  // The line is held by reference and must outlive the parser.
  const std::string& s_;
  std::vector<std::string>& errors_;
  size_t i_ = 0;
};

// Every instance by id, plus readers that walk the entity graph into Element fields. errors must
// be set before any reader runs, because Simple and the others write through it.
class Graph {
 public:
  std::map<long, Instance> inst;
  std::vector<std::string>* errors = nullptr;

  // An unknown id yields a static empty instance, so chained Part lookups return nullptr instead
  // of throwing.
  const Instance& At(long id) const {
    static const Instance none;
    auto it = inst.find(id);
    return it == inst.end() ? none : it->second;
  }
  // The id must be a simple instance of exactly this entity; a complex instance or another entity
  // is reported and gives nullptr.
  const Record* Simple(long id, const std::string& name) const {
    const Instance& i = At(id);
    if (i.records.size() != 1 || i.records[0].name != name) {
      errors->push_back("#" + std::to_string(id) + " is not " + name);
      return nullptr;
    }
    return &i.records[0];
  }
  // CARTESIAN_POINT(name, (x, y)); on any mismatch x and y keep the caller's values, usually 0.
  void Point(long id, double& x, double& y) const {
    const Record* r = Simple(id, "CARTESIAN_POINT");
    if (!r || r->args.size() != 2 || r->args[1].items.size() != 2) return;
    x = r->args[1].items[0].num;
    y = r->args[1].items[1].num;
  }
  // Location and angle (degrees) of an AXIS2_PLACEMENT_2D.
  void Axis(long id, double& x, double& y, double& deg) const {
    // AXIS2_PLACEMENT_2D(name, location, ref_direction); on a mismatch all three outputs keep the
    // caller's values.
    const Record* r = Simple(id, "AXIS2_PLACEMENT_2D");
    if (!r || r->args.size() != 3) return;
    Point(r->args[1].ref, x, y);
    // Reset before the direction check, so an unset ref_direction ($) means 0 degrees.
    deg = 0;
    if (r->args[2].kind == Value::kRef) {
      const Record* d = Simple(r->args[2].ref, "DIRECTION");
      if (d && d->args.size() == 2 && d->args[1].items.size() == 2) {
        // Direction (0, 1) gives 90; (0, -1) gives -90, which becomes 270.
        deg = std::atan2(d->args[1].items[1].num, d->args[1].items[0].num) * 180 / M_PI;
        if (deg < 0) deg += 360;
        // Rounding can land a hair under 360; folding it to 0 keeps angles in [0, 360) and
        // comparable.
        if (deg >= 359.9999995) deg = 0;
      }
    }
  }
  // A predefined colour gives its name. An RGB colour named "$$SXF_..." gives the name after the
  // prefix; any other RGB gives its components in 0..1 scaled to 0..255, e.g. (1, 0.5, 0) becomes
  // "255,128,0", since lround(127.5) is 128.
  std::string Colour(long id) const {
    const Instance& i = At(id);
    if (const Record* r = i.Part("DRAUGHTING_PRE_DEFINED_COLOUR")) return r->args.at(0).text;
    if (const Record* r = i.Part("COLOUR_RGB")) {
      const std::string& n = r->args.at(0).text;
      if (n.rfind("$$SXF_", 0) == 0) return n.substr(6);
      auto c = [&](size_t k) {
        return std::to_string(static_cast<int>(std::lround(r->args.at(k).num * 255)));
      };
      return c(1) + "," + c(2) + "," + c(3);
    }
    errors->push_back("#" + std::to_string(id) + " is no colour");
    return "";
  }
  // STYLED_ITEM(name, styles, item): the first style assignment's first style is taken as the
  // curve style.
  void CurveStyle(long styledId, Element& e) const {
    const Record* s = At(styledId).Part("STYLED_ITEM");
    if (!s || s->args.at(0).items.empty()) return;
    const Record* psa = Simple(s->args[0].items[0].ref, "PRESENTATION_STYLE_ASSIGNMENT");
    if (!psa) return;
    CurveStyleOf(psa->args.at(0).items.at(0).ref, e);
  }
  // CURVE_STYLE(name, font, width, colour). The line type is a predefined font's name, or a
  // CURVE_STYLE_FONT name with "$$SXF_" removed.
  void CurveStyleOf(long styleId, Element& e) const {
    const Record* cs = Simple(styleId, "CURVE_STYLE");
    if (!cs || cs->args.size() != 4) return;
    const Instance& font = At(cs->args[1].ref);
    if (const Record* f = font.Part("DRAUGHTING_PRE_DEFINED_CURVE_FONT"))
      e.lineType = f->args.at(0).text;
    else if (const Record* f2 = font.Part("CURVE_STYLE_FONT")) {
      e.lineType = f2->args.at(0).text;
      if (e.lineType.rfind("$$SXF_", 0) == 0) e.lineType = e.lineType.substr(6);
    }
    if (const Record* w = Simple(cs->args[2].ref, "LENGTH_MEASURE_WITH_UNIT"))
      e.width = w->args.at(0).items.at(0).num;
    e.colour = Colour(cs->args[3].ref);
  }
  // The curve of a curve occurrence.
  void Geometry(long styledId, Element& e) const {
    // The styled item's second argument is the geometry itself.
    const Record* s = At(styledId).Part("STYLED_ITEM");
    if (!s) return;
    CurveOf(s->args.at(1).ref, e);
  }
  // Sets kind and points from whichever curve entity the instance holds, reporting any it does not
  // read.
  void CurveOf(long id, Element& e) const {
    const Instance& g = At(id);
    if (const Record* cc = g.Part("COMPOSITE_CURVE")) {
      e.kind = "ccurve";
      // Each COMPOSITE_CURVE_SEGMENT(transition, same_sense, parent) adds its parent's points in
      // list order, so an end shared by two segments appears twice.
      for (const Value& v : cc->args.at(1).items) {
        const Record* seg = Simple(v.ref, "COMPOSITE_CURVE_SEGMENT");
        if (!seg) continue;
        Element m;
        CurveOf(seg->args.at(2).ref, m);
        if (m.kind != "arc" && m.kind != "ellipse_arc_feature" && m.kind != "polyline" &&
            m.kind != "spline")
          errors->push_back("a " + m.kind + " in a composite curve");
        e.xs.insert(e.xs.end(), m.xs.begin(), m.xs.end());
        e.ys.insert(e.ys.end(), m.ys.begin(), m.ys.end());
      }
      if (e.xs.empty()) errors->push_back("composite curve without segments");
      return;
    }
    if (const Record* b = g.Part("BEZIER_CURVE")) {
      e.kind = "spline";
      for (const Value& v : b->args.at(2).items) {
        double x = 0, y = 0;
        Point(v.ref, x, y);
        e.xs.push_back(x);
        e.ys.push_back(y);
      }
      // Degree 3 with 3n+1 control points: 7 points make two cubic pieces, while 6 points are
      // reported.
      if (b->args.at(1).num != 3 || (e.xs.size() - 1) % 3 != 0)
        errors->push_back("spline not a cubic Bezier chain");
      // The SFC word: 0 closed, 1 open.
      e.code = b->args.at(4).text == "T" ? 0 : 1;
      return;
    }
    // A full ellipse keeps only its centre; its semi-axes are not stored.
    if (const Record* el = g.Part("ELLIPSE")) {
      e.kind = "ellipse_feature";
      double a = 0, x = 0, y = 0;
      Axis(el->args.at(1).ref, x, y, a);
      e.xs = {x};
      e.ys = {y};
      return;
    }
    if (const Record* p = g.Part("POLYLINE")) {
      e.kind = "polyline";
      for (const Value& v : p->args.at(1).items) {
        double x = 0, y = 0;
        Point(v.ref, x, y);
        e.xs.push_back(x);
        e.ys.push_back(y);
      }
      if (e.xs.size() < 2) errors->push_back("polyline of fewer than two points");
    } else if (const Record* c = g.Part("CIRCLE")) {
      e.kind = "circle";
      double a = 0, x = 0, y = 0;
      Axis(c->args.at(1).ref, x, y, a);
      e.xs = {x};
      e.ys = {y};
      e.radius = c->args.at(2).num;
    } else if (const Record* t = g.Part("TRIMMED_CURVE")) {
      const Value& sense = t->args.at(4);
      if (sense.kind != Value::kEnum || (sense.text != "T" && sense.text != "F"))
        errors->push_back("trimmed curve sense is not .T. or .F.");
      const Instance& basis = At(t->args.at(1).ref);
      // For a line, each trim list starts with a point reference, which becomes one end.
      if (basis.Is("LINE")) {
        e.kind = "line";
        double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
        Point(t->args.at(2).items.at(0).ref, x1, y1);
        Point(t->args.at(3).items.at(0).ref, x2, y2);
        // An exact comparison: only identical ends count as no length.
        if (x1 == x2 && y1 == y2) errors->push_back("line of no length");
        e.xs = {x1, x2};
        e.ys = {y1, y2};
      } else if (const Record* c2 = basis.Part("CIRCLE")) {
        e.kind = "arc";
        double a = 0, x = 0, y = 0;
        Axis(c2->args.at(1).ref, x, y, a);
        e.xs = {x};
        e.ys = {y};
        e.radius = c2->args.at(2).num;
        // Circle trims are typed PARAMETER_VALUE(radians), hence the nested items; 1.5707963
        // becomes about 90 degrees.
        e.start = t->args.at(2).items.at(0).items.at(0).num * 180 / M_PI;
        e.end = t->args.at(3).items.at(0).items.at(0).num * 180 / M_PI;
        // 0 when the sense agrees with the basis circle (.T.), 1 otherwise.
        e.direction = t->args.at(4).text == "T" ? 0 : 1;
      } else if (const Record* el = basis.Part("ELLIPSE")) {
        e.kind = "ellipse_arc_feature";
        double a = 0, x = 0, y = 0;
        Axis(el->args.at(1).ref, x, y, a);
        // EllipseArcPoints receives the centre, both semi-axes, the placement angle and the trims
        // in degrees, and writes into e.
        EllipseArcPoints(x, y, el->args.at(2).num, el->args.at(3).num, a,
                         t->args.at(2).items.at(0).items.at(0).num * 180 / M_PI,
                         t->args.at(3).items.at(0).items.at(0).num * 180 / M_PI, e);
      } else {
        errors->push_back("trimmed curve over an unread basis");
      }
    } else {
      errors->push_back("unread curve geometry");
    }
  }
  // The colour of a symbol's style assignment; "" for the null style.
  std::string SymbolColour(long psaId) const {
    // The first style must be a reference to SYMBOL_STYLE(name, SYMBOL_COLOUR); a first style that
    // is not a reference gives "".
    const Record* psa = Simple(psaId, "PRESENTATION_STYLE_ASSIGNMENT");
    if (!psa || psa->args.at(0).items.empty()) return "";
    const Value& style = psa->args[0].items[0];
    if (style.kind != Value::kRef) return "";
    const Record* ss = Simple(style.ref, "SYMBOL_STYLE");
    if (!ss) return "";
    const Record* sc = Simple(ss->args.at(1).ref, "SYMBOL_COLOUR");
    return sc ? Colour(sc->args.at(0).ref) : "";
  }
  // Length and angle (degrees) of a VECTOR.
  void VectorOf(long id, double& length, double& deg) const {
    // VECTOR(name, orientation, magnitude); the length is set even when the direction fails, and
    // the angle folds into [0, 360) as in Axis.
    const Record* v = Simple(id, "VECTOR");
    if (!v) return;
    length = v->args.at(2).num;
    const Record* d = Simple(v->args.at(1).ref, "DIRECTION");
    if (!d) return;
    deg = std::atan2(d->args.at(1).items.at(1).num, d->args.at(1).items.at(0).num) * 180 / M_PI;
    if (deg < 0) deg += 360;
    if (deg >= 359.9999995) deg = 0;
  }
  // A placed symbol: its definition, where, turn, scales and colour.
  const Instance* SymbolOf(long occId, Element& e) const {
    // STYLED_ITEM to DEFINED_SYMBOL(name, definition, target) to SYMBOL_TARGET(name, placement, x
    // scale, y scale). Returns the definition instance, or nullptr when a link is missing.
    const Record* s = At(occId).Part("STYLED_ITEM");
    if (!s) return nullptr;
    const Record* ds = Simple(s->args.at(1).ref, "DEFINED_SYMBOL");
    if (!ds) return nullptr;
    const Record* st = Simple(ds->args.at(2).ref, "SYMBOL_TARGET");
    if (!st) return nullptr;
    double x = 0, y = 0;
    Axis(st->args.at(1).ref, x, y, e.angle);
    e.xs = {x};
    e.ys = {y};
    e.scale = st->args.at(2).num;
    // scale keeps the x scale alone, and extra keeps both scales for callers that need the pair.
    e.extra = {st->args.at(2).num, st->args.at(3).num};
    e.colour = SymbolColour(s->args.at(0).items.at(0).ref);
    return &At(ds->args.at(1).ref);
  }
  void Text(long occId, Element& e) const {
    // TEXT_LITERAL_WITH_EXTENT(name, literal, placement, alignment, path, font, extent).
    const Record* s = At(occId).Part("STYLED_ITEM");
    if (!s) return;
    const Record* lit = Simple(s->args.at(1).ref, "TEXT_LITERAL_WITH_EXTENT");
    if (!lit || lit->args.size() != 7) return;
    static const std::map<std::string, int> kRows = {
        {"baseline", 0}, {"middleline", 1}, {"topline", 2}};
    static const std::map<std::string, int> kCols = {{"left", 1}, {"centre", 2}, {"right", 3}};
    // The base point is encoded in the name: "$$SXF_middleline centre" gives row 1 and column 2.
    const std::string& name = lit->args[0].text;
    const size_t sp = name.find(' ');
    if (name.rfind("$$SXF_", 0) != 0 || sp == std::string::npos ||
        !kRows.count(name.substr(6, sp - 6)) || !kCols.count(name.substr(sp + 1))) {
      errors->push_back("text name '" + name + "' gives no base point");
      return;
    }
    const int row = kRows.at(name.substr(6, sp - 6));
    // row*3 + column runs from 1 to 9: baseline 1 to 3, middleline 4 to 6, topline 7 to 9. The
    // example above gives 5.
    e.basePoint = row * 3 + kCols.at(name.substr(sp + 1));
    e.text = lit->args[1].text;
    double px = 0, py = 0;
    Axis(lit->args[2].ref, px, py, e.angle);
    // RIGHT gives 1 and DOWN gives 2; any other path leaves 0 and is reported.
    e.direction = lit->args[4].text == "RIGHT" ? 1 : lit->args[4].text == "DOWN" ? 2 : 0;
    if (!e.direction) errors->push_back("bad text path");
    if (const Record* f = Simple(lit->args[5].ref, "EXTERNALLY_DEFINED_TEXT_FONT"))
      e.font = f->args.at(0).items.at(0).text;
    if (const Record* x = Simple(lit->args[6].ref, "PLANAR_EXTENT")) {
      // PLANAR_EXTENT(name, size_in_x, size_in_y) supplies the width and the height.
      e.textWidth = x->args.at(1).num;
      e.height = x->args.at(2).num;
      // Written as !(x > 0) so that NaN is caught as well as zero or negative values.
      if (!(e.textWidth > 0) || !(e.height > 0)) errors->push_back("text extent not positive");
    }
    static const double kLift[3] = {0.5, -0.5, -1.0};
    // The placement point is shifted by lift*height across the baseline. At angle 0 and height 10,
    // a baseline text (k = 5) ends at py - 5, and a topline text (k = -10) at py + 10.
    const double k = kLift[row] * e.height, a = e.angle * M_PI / 180;
    e.xs.push_back(px + k * std::sin(a));
    e.ys.push_back(py - k * std::cos(a));
    const Record* psa = Simple(s->args.at(0).items.at(0).ref, "PRESENTATION_STYLE_ASSIGNMENT");
    if (!psa) return;
    // One instance may combine TEXT_STYLE with box and spacing partials, so each is looked up on
    // the same instance.
    const Instance& ts = At(psa->args.at(0).items.at(0).ref);
    if (const Record* t = ts.Part("TEXT_STYLE")) {
      if (const Record* c = Simple(t->args.at(1).ref, "TEXT_STYLE_FOR_DEFINED_FONT"))
        e.colour = Colour(c->args.at(0).ref);
    }
    if (const Record* b = ts.Part("TEXT_STYLE_WITH_BOX_CHARACTERISTICS"))
      for (const Value& v : b->args.at(0).items)
        if (v.text == "BOX_SLANT_ANGLE") e.slant = v.items.at(0).num * 180 / M_PI;
    if (const Record* sp2 = ts.Part("TEXT_STYLE_WITH_SPACING"))
      e.spacing = sp2->args.at(0).items.at(0).num;
    // Checked after reading, so an out-of-range angle or slant is still stored and compared.
    if (e.angle < 0 || e.angle >= 360) errors->push_back("text angle out of range");
    if (e.slant < -85 || e.slant > 85) errors->push_back("slant out of range");
  }
};

}  // namespace

// Checks bytes, line ends, the header lines, the syntax of every instance and reference closure
// first. Only a file with no finding is walked into elements; structural findings return the
// drawing without elements.
Drawing ReadP21(const std::string& bytes) {
  Drawing d;
  auto err = [&](const std::string& e) { d.errors.push_back(e); };
  // A single finding, however many bytes offend.
  for (unsigned char c : bytes)
    if (!(c == '\r' || c == '\n' || (c >= 32 && c <= 126))) {
      err("a byte outside printable ASCII");
      break;
    }
  std::vector<std::string> lines;
  // SplitCrLf fills lines either way; false produces the line-end finding.
  if (!SplitCrLf(bytes, lines)) err("line ends are not CR LF");
  size_t n = 0;
  // Compares a whole line and advances whether or not it matched, so one missing line also shifts
  // and reports the lines after it.
  auto expect = [&](const std::string& want) {
    if (n >= lines.size() || lines[n] != want)
      err("expected '" + want + "' at line " + std::to_string(n + 1));
    ++n;
  };
  expect("ISO-10303-21;");
  expect("HEADER;");
  expect("FILE_DESCRIPTION(('SCADEC level2 AP202_mode'),'2;1');");
  // CheckFileName returns "" for a good FILE_NAME line; any other result is a finding.
  if (n >= lines.size() || !CheckFileName(lines[n], true).empty()) err("bad FILE_NAME");
  ++n;
  expect("FILE_SCHEMA(('ASSOCIATIVE_DRAUGHTING'));");
  expect("ENDSEC;");
  expect("DATA;");
  Graph g;
  g.errors = &d.errors;
  std::set<long> refs;
  // Each line up to ENDSEC; is one instance, read by a fresh parser.
  while (n < lines.size() && lines[n] != "ENDSEC;") {
    Parser p(lines[n], d.errors);
    long id = 0;
    Instance inst;
    if (p.Instance(id, inst)) {
      // A duplicate is reported, and the later instance replaces the earlier one.
      if (g.inst.count(id)) err("duplicate id #" + std::to_string(id));
      g.inst[id] = inst;
      // References from a line that failed to parse are not merged, so they do not add
      // undefined-reference findings.
      refs.insert(p.refs.begin(), p.refs.end());
    }
    ++n;
  }
  expect("ENDSEC;");
  expect("END-ISO-10303-21;");
  if (n != lines.size()) err("text after the end");
  for (long r : refs)
    if (!g.inst.count(r)) err("reference to undefined #" + std::to_string(r));
  // The readers below use .at() and unchecked records freely; they rely on this early return
  // leaving only files with no finding.
  if (!d.errors.empty()) return d;

  // Layers of the items.
  std::map<long, std::string> layerOf;
  // PRESENTATION_LAYER_ASSIGNMENT(name, description, items). Items in the dummy subfigure layer
  // get no name, and a later assignment, by id order, overwrites an earlier one for the same item.
  for (const auto& [id, i] : g.inst)
    if (const Record* a = i.Part("PRESENTATION_LAYER_ASSIGNMENT")) {
      if (a->args.at(2).items.empty()) err("layer without items");
      for (const Value& v : a->args.at(2).items)
        if (a->args[0].text != "$$SXF_dummy_layer_for_subfigure") layerOf[v.ref] = a->args[0].text;
    }

  // Items made invisible one by one (not through their layer).
  std::set<long> hidden;
  // INVISIBILITY(items) on an item itself; only curve occurrences read it.
  for (const auto& [id, i] : g.inst)
    if (const Record* v = i.Part("INVISIBILITY"))
      for (const Value& item : v->args.at(0).items) hidden.insert(item.ref);

  // One occurrence into elements or placements.
  std::map<std::string, FigureContent> figures;
  std::map<std::string, int> placed;
  std::map<std::string, std::string> kindOf;
  // Scratch list of a linear dimension's terminators with their angles, cleared after each
  // dimension.
  std::vector<std::pair<bool, double>> terminators;
  // Turns one occurrence into an Element or a Placement appended to into; an early return, err
  // included since it returns void, appends nothing.
  auto read = [&](long id, FigureContent& into) {
    const Instance& i = g.At(id);
    Element e;
    e.layer = layerOf.count(id) ? layerOf[id] : "";
    // A placement: STYLED_ITEM's item is MAPPED_ITEM(name, SYMBOL_REPRESENTATION_MAP,
    // SYMBOL_TARGET), and the map's representation names the subfigure.
    if (i.Is("ANNOTATION_SUBFIGURE_OCCURRENCE")) {
      const Record* s = i.Part("STYLED_ITEM");
      const Instance& mapped = g.At(s->args.at(1).ref);
      const Record* m = mapped.Part("MAPPED_ITEM");
      if (!m) return err("placement without mapped item");
      const Record* map = g.Simple(m->args.at(0).ref, "SYMBOL_REPRESENTATION_MAP");
      const Record* tgt = g.Simple(m->args.at(1).ref, "SYMBOL_TARGET");
      if (!map || !tgt) return;
      const Record* rep = g.Simple(map->args.at(1).ref, "DRAUGHTING_SUBFIGURE_REPRESENTATION");
      if (!rep) return;
      Placement p;
      p.figure = rep->args.at(0).text;
      g.Axis(tgt->args.at(1).ref, p.x, p.y, p.angle);
      p.rx = tgt->args.at(2).num;
      p.ry = tgt->args.at(3).num;
      // Drawing groups must sit at the origin, within 1e-9, with an angle of exactly 0 and scales
      // of exactly 1.
      if (p.figure.rfind("$$SXF_G_", 0) == 0 && (std::fabs(p.x) > 1e-9 || std::fabs(p.y) > 1e-9 ||
                                                 p.angle != 0 || p.rx != 1 || p.ry != 1))
        err("drawing group " + p.figure + " not placed at the origin");
      // Counted under the prefixed name, before the prefix is stripped below.
      ++placed[p.figure];
      // Subfigure names without their kind prefix, as in SFC.
      for (const char* pre : {"$$SXF_FM_", "$$SXF_FG_", "$$SXF_G_", "$$SXF_P_"})
        if (p.figure.rfind(pre, 0) == 0) {
          kindOf[p.figure.substr(std::string(pre).size())] = pre;
          p.figure = p.figure.substr(std::string(pre).size());
        }
      into.placements.push_back(p);
      return;
    }
    if (i.Is("ANNOTATION_TEXT_OCCURRENCE")) {
      e.kind = "text";
      g.Text(id, e);
    } else if (i.Is("ANNOTATION_CURVE_OCCURRENCE")) {
      g.CurveStyle(id, e);
      g.Geometry(id, e);
      if (hidden.count(id)) e.visible = 0;
    } else if (const Record* oc = i.Part("DRAUGHTING_CALLOUT"); oc && !i.Is("LINEAR_DIMENSION")) {
      e.kind = i.Is("ANGULAR_DIMENSION")         ? "angdim"
               : i.Is("RADIUS_DIMENSION")        ? "raddim"
               : i.Is("DIAMETER_DIMENSION")      ? "diadim"
               : i.Is("LEADER_DIRECTED_CALLOUT") ? "label"
                                                 : "";
      if (e.kind.empty()) return err("unread callout");
      const double nan = std::nan("");
      Element curve, circle, words, proj[2];
      struct Arrow {
        bool origin;
        double x, y, a;
      };
      std::vector<Arrow> arrows;
      // The callout's first argument lists its parts, each sorted below by its entity type.
      for (const Value& v : oc->args.at(0).items) {
        const Instance& m = g.At(v.ref);
        const Record* item = m.Part("REPRESENTATION_ITEM");
        const std::string name = item ? item->args.at(0).text : "";
        if (m.Is("DIMENSION_CURVE") || m.Is("LEADER_CURVE")) {
          g.CurveStyle(v.ref, e);
          g.Geometry(v.ref, curve);
        } else if (m.Is("PROJECTION_CURVE")) {
          // The part named "$$SXF_prj_1" fills slot 0; any other projection curve fills slot 1.
          g.Geometry(v.ref, proj[name == "$$SXF_prj_1" ? 0 : 1]);
        } else if (m.Is("ANNOTATION_TEXT_OCCURRENCE")) {
          g.Text(v.ref, words);
        } else if (m.Is("TERMINATOR_SYMBOL")) {
          // DIMENSION_CURVE_TERMINATOR's role is ORIGIN or TARGET; a terminator without that
          // partial counts as the origin.
          const Record* t = m.Part("DIMENSION_CURVE_TERMINATOR");
          Element at;
          g.SymbolOf(v.ref, at);
          arrows.push_back(
              {!t || t->args.at(0).text == "ORIGIN", at.xs.at(0), at.ys.at(0), at.angle});
        } else if (m.Is("ANNOTATION_CURVE_OCCURRENCE")) {
          // A plain curve occurrence among the parts is a balloon's circle.
          g.Geometry(v.ref, circle);
        }
      }
      if (curve.xs.empty()) return err("callout without its curve");
      // The first arrow with the given role, or nullptr.
      auto arrow = [&](bool origin) -> const Arrow* {
        for (const Arrow& a : arrows)
          if (a.origin == origin) return &a;
        return nullptr;
      };
      // A label keeps the leader's points. A balloon appends the circle's centre as its last
      // point, and arrow1 is 1 when any terminator exists.
      if (e.kind == "label") {
        e.xs = curve.xs;
        e.ys = curve.ys;
        if (circle.kind == "circle") {
          e.kind = "balloon";
          e.xs.push_back(circle.xs.at(0));
          e.ys.push_back(circle.ys.at(0));
          e.radius = circle.radius;
        }
        e.arrow1 = !arrows.empty();
      } else {
        const bool angular = e.kind == "angdim";
        if (angular) {
          // Angular: the arc's centre first, then two points for each projection line (NaN when
          // absent), so indices 1 and 2 hold projection 1 and indices 3 and 4 projection 2.
          e.xs = {curve.xs.at(0)};
          e.ys = {curve.ys.at(0)};
          e.radius = curve.radius, e.start = curve.start, e.end = curve.end;
          for (const Element& pl : proj)
            for (size_t k = 0; k < 2; ++k) {
              e.xs.push_back(pl.xs.empty() ? nan : pl.xs[k]);
              e.ys.push_back(pl.xs.empty() ? nan : pl.ys[k]);
            }
        } else {
          e.xs = curve.xs;
          e.ys = curve.ys;
        }
        // A radius dimension has only its origin arrow; the others have two, each appending its
        // point or NaN.
        for (int k = 0; k < (e.kind == "raddim" ? 1 : 2); ++k) {
          const Arrow* a = arrow(k == 0);
          e.xs.push_back(a ? a->x : nan);
          e.ys.push_back(a ? a->y : nan);
          if (!a) continue;
          const double r = a->a * M_PI / 180;
          double dx = 0, dy = 0;
          if (angular) {
            // Outward along the arc's tangent: clockwise at the first arrow.
            const double t = std::atan2(a->y - e.ys[0], a->x - e.xs[0]);
            dx = std::sin(t) * (k == 0 ? 1 : -1), dy = -std::cos(t) * (k == 0 ? 1 : -1);
          } else {
            // Outward: from the end of the line farther from the arrow.
            const size_t far = std::hypot(a->x - curve.xs[0], a->y - curve.ys[0]) >=
                                       std::hypot(a->x - curve.xs[1], a->y - curve.ys[1])
                                   ? 0
                                   : 1;
            dx = a->x - curve.xs[far], dy = a->y - curve.ys[far];
          }
          (k == 0 ? e.arrow1 : e.arrow2) = dx * std::cos(r) + dy * std::sin(r) > 0 ? 1 : 2;
        }
      }
      // The text's reference point goes after the arrows, as the last point.
      if (!words.xs.empty()) {
        e.text = words.text, e.font = words.font, e.height = words.height;
        e.textWidth = words.textWidth, e.angle = words.angle, e.slant = words.slant;
        e.spacing = words.spacing, e.basePoint = words.basePoint, e.direction = words.direction;
        e.xs.push_back(words.xs.at(0));
        e.ys.push_back(words.ys.at(0));
      }
    } else if (i.Is("ANNOTATION_SYMBOL_OCCURRENCE")) {
      const Instance* def = g.SymbolOf(id, e);
      if (!def) return err("symbol without its definition");
      static const char* const kMarkers[7] = {"asterisk", "circle",   "dot", "plus",
                                              "square",   "triangle", "x"};
      // Markers and symbols keep their scale only in scale, not the scale pair SymbolOf put in
      // extra.
      e.extra.clear();
      if (const Record* pm = def->Part("PRE_DEFINED_POINT_MARKER_SYMBOL")) {
        e.kind = "marker";
        // The code is the 1-based position in kMarkers, e.g. "dot" gives 3; an unknown name leaves
        // 0 and is reported.
        for (int k = 0; k < 7; ++k)
          if (pm->args.at(0).text == kMarkers[k]) e.code = k + 1;
        if (!e.code) err("unknown point marker " + pm->args.at(0).text);
      } else if (const Record* ex = def->Part("EXTERNALLY_DEFINED_SYMBOL")) {
        e.kind = "symbol";
        e.name = ex->args.at(0).items.at(0).text;
      } else {
        return err("unread symbol #" + std::to_string(id));
      }
    } else if (i.Is("ANNOTATION_FILL_AREA_OCCURRENCE")) {
      const Record* st = i.Part("STYLED_ITEM");
      // ANNOTATION_FILL_AREA(name, boundaries). Each boundary is read as a curve and must be
      // composite; BoundaryKey turns all of them into one string.
      const Record* area = g.Simple(st->args.at(1).ref, "ANNOTATION_FILL_AREA");
      if (!area) return;
      std::vector<Element> bounds;
      for (const Value& v : area->args.at(1).items) {
        Element c;
        g.CurveOf(v.ref, c);
        if (c.kind != "ccurve") err("fill boundary not a composite curve");
        bounds.push_back(c);
      }
      e.boundary = BoundaryKey(bounds);
      const Record* psa = g.Simple(st->args.at(0).items.at(0).ref, "PRESENTATION_STYLE_ASSIGNMENT");
      const Record* fas =
          psa ? g.Simple(psa->args.at(0).items.at(0).ref, "FILL_AREA_STYLE") : nullptr;
      if (!fas) return;
      // FILL_AREA_STYLE(name, styles): each style sets kind, so the last one decides it, while
      // hatch descriptions accumulate in name.
      for (const Value& v : fas->args.at(1).items) {
        const Instance& fs = g.At(v.ref);
        if (const Record* fc = fs.Part("FILL_AREA_STYLE_COLOUR")) {
          e.kind = "fill-colour";
          e.colour = g.Colour(fc->args.at(1).ref);
        } else if (const Record* eh = fs.Part("EXTERNALLY_DEFINED_HATCH_STYLE")) {
          e.kind = "fill-ext";
          e.name = eh->args.at(0).items.at(0).text;
        } else if (const Record* h = fs.Part("FILL_AREA_STYLE_HATCHING")) {
          e.kind = "fill-hatching";
          Element look;
          g.CurveStyleOf(h->args.at(1).ref, look);
          // Each hatching adds "colour/linetype/width;", with the width in std::to_string's six
          // decimals, e.g. "0.250000".
          e.name += look.colour + "/" + look.lineType + "/" + std::to_string(look.width) + ";";
          // FILL_AREA_STYLE_HATCHING(name, curve style, start repeat, mid-line repeat, pattern
          // start, angle); only the repeat vector's length is stored as the spacing.
          const Record* rf = g.Simple(h->args.at(2).ref, "ONE_DIRECTION_REPEAT_FACTOR");
          double spacing = 0, across = 0, x = 0, y = 0;
          if (rf) g.VectorOf(rf->args.at(1).ref, spacing, across);
          g.Point(h->args.at(4).ref, x, y);
          e.xs.push_back(x);
          e.ys.push_back(y);
          e.extra.push_back(spacing);
          // Radians to degrees, with a near-360 value folded to 0 as elsewhere.
          double angle = h->args.at(5).num * 180 / M_PI;
          if (angle >= 359.9999995) angle = 0;
          e.extra.push_back(angle);
        } else if (const Record* t = fs.Part("FILL_AREA_STYLE_TILES")) {
          e.kind = "fill-tiles";
          // TWO_DIRECTION_REPEAT_FACTOR(name, first vector, second vector); the tile symbol's
          // placement, colour and scales come through SymbolOf.
          const Record* rf = g.Simple(t->args.at(1).ref, "TWO_DIRECTION_REPEAT_FACTOR");
          double v1 = 0, a1 = 0, v2 = 0, a2 = 0;
          if (rf) {
            g.VectorOf(rf->args.at(1).ref, v1, a1);
            g.VectorOf(rf->args.at(2).ref, v2, a2);
          }
          const Record* tile =
              g.Simple(t->args.at(2).items.at(0).ref, "FILL_AREA_STYLE_TILE_SYMBOL_WITH_STYLE");
          Element sym;
          const Instance* def = tile ? g.SymbolOf(tile->args.at(1).ref, sym) : nullptr;
          if (const Record* ex = def ? def->Part("EXTERNALLY_DEFINED_SYMBOL") : nullptr)
            e.name = ex->args.at(0).items.at(0).text;
          e.colour = sym.colour;
          e.xs = sym.xs;
          e.ys = sym.ys;
          // Layout: first vector length and angle, second vector length and angle, x scale, y
          // scale, turn.
          e.extra = {v1, a1, v2, a2, sym.extra.at(0), sym.extra.at(1), sym.angle};
        } else {
          err("unread fill style");
        }
      }
    } else if (const Record* c = i.Part("DRAUGHTING_CALLOUT")) {
      e.kind = "dim";
      const double nan = std::nan("");
      // Fixed slots: 0 and 1 for the dimension line, 2 and 3 for projection 1, 4 and 5 for
      // projection 2, 6 and 7 for the arrows; the text point is appended as a ninth.
      e.xs.assign(8, nan);
      e.ys.assign(8, nan);
      for (const Value& v : c->args.at(0).items) {
        const Instance& m = g.At(v.ref);
        Element part;
        const Record* item = m.Part("REPRESENTATION_ITEM");
        const std::string name = item ? item->args.at(0).text : "";
        if (m.Is("DIMENSION_CURVE")) {
          g.CurveStyle(v.ref, e);
          g.Geometry(v.ref, part);
          e.xs[0] = part.xs.at(0), e.ys[0] = part.ys.at(0), e.xs[1] = part.xs.at(1),
          e.ys[1] = part.ys.at(1);
        } else if (m.Is("PROJECTION_CURVE")) {
          g.Geometry(v.ref, part);
          // Any name other than "$$SXF_prj_1" lands in slots 4 and 5.
          const size_t at = name == "$$SXF_prj_1" ? 2 : 4;
          e.xs[at] = part.xs.at(0), e.ys[at] = part.ys.at(0), e.xs[at + 1] = part.xs.at(1),
          e.ys[at + 1] = part.ys.at(1);
        } else if (m.Is("ANNOTATION_TEXT_OCCURRENCE")) {
          g.Text(v.ref, part);
          e.text = part.text, e.font = part.font, e.height = part.height,
          e.textWidth = part.textWidth;
          e.angle = part.angle, e.slant = part.slant, e.spacing = part.spacing;
          e.basePoint = part.basePoint, e.direction = part.direction;
          e.xs.push_back(part.xs.at(0));
          e.ys.push_back(part.ys.at(0));
        } else if (const Record* t = m.Part("DIMENSION_CURVE_TERMINATOR")) {
          const bool origin = t->args.at(0).text == "ORIGIN";
          // The terminator's placement is read directly, not through SymbolOf, since only its
          // point and angle are needed.
          const Record* ds = g.Simple(m.Part("STYLED_ITEM")->args.at(1).ref, "DEFINED_SYMBOL");
          if (!ds) continue;
          const Record* st = g.Simple(ds->args.at(2).ref, "SYMBOL_TARGET");
          if (!st) continue;
          double x = 0, y = 0, a = 0;
          g.Axis(st->args.at(1).ref, x, y, a);
          e.xs[origin ? 6 : 7] = x;
          e.ys[origin ? 6 : 7] = y;
          (origin ? e.arrow1 : e.arrow2) = -1;  // settled below from its direction
          terminators.push_back({origin, a});
        }
      }
      // Resolved after the loop because it needs the dimension line's ends. For the line
      // (0,0)-(100,0) and an origin arrow at (0,0) pointing at 180 degrees, the far end is
      // (100,0), dot = 100 and arrow1 = 1.
      for (const auto& [origin, a] : terminators) {
        // Outward when it points from the far end of the line toward its point.
        const double fx = e.xs[origin ? 1 : 0], fy = e.ys[origin ? 1 : 0];
        const double px = e.xs[origin ? 6 : 7], py = e.ys[origin ? 6 : 7];
        const double r = a * M_PI / 180;
        const double dot = (px - fx) * std::cos(r) + (py - fy) * std::sin(r);
        (origin ? e.arrow1 : e.arrow2) = dot > 0 ? 1 : 2;
      }
      terminators.clear();
      // Slot 0 is still NaN only when no dimension curve was found.
      if (std::isnan(e.xs[0])) err("callout without its dimension curve");
    } else {
      return err("unread occurrence #" + std::to_string(id));
    }
    into.elements.push_back(e);
  };

  // The drawing must hold exactly one DRAWING_SHEET_REVISION.
  long sheetId = -1;
  int sheets = 0;
  for (const auto& [id, i] : g.inst)
    if (i.Is("DRAWING_SHEET_REVISION")) sheetId = id, ++sheets;
  if (sheets != 1) {
    err("not exactly one sheet");
    return d;
  }
  // DRAUGHTING_SUBFIGURE_REPRESENTATION(name, items, context); an AXIS2_PLACEMENT_2D among the
  // items is its origin and must be present, and every other item is read as an occurrence.
  for (const auto& [id, i] : g.inst) {
    const Record* rep = i.Part("DRAUGHTING_SUBFIGURE_REPRESENTATION");
    if (!rep) continue;
    std::string name = rep->args.at(0).text;
    for (const char* pre : {"$$SXF_FM_", "$$SXF_FG_", "$$SXF_G_", "$$SXF_P_"})
      if (name.rfind(pre, 0) == 0) name = name.substr(std::string(pre).size());
    FigureContent content;
    bool origin = false;
    for (const Value& v : rep->args.at(1).items) {
      if (g.At(v.ref).Is("AXIS2_PLACEMENT_2D")) {
        origin = true;
        continue;
      }
      read(v.ref, content);
    }
    if (!origin) err("subfigure " + name + " without its origin among its items");
    // Stored under the bare name, so the same name under two prefixes keeps only the later one.
    figures[name] = content;
  }
  const Record* sheet = g.At(sheetId).Part("DRAWING_SHEET_REVISION");
  FigureContent top;
  // The sheet's PLANAR_BOX gives the paper size in whole millimetres; every other item is a
  // top-level occurrence.
  for (const Value& v : sheet->args.at(1).items) {
    if (const Record* box = g.At(v.ref).Part("PLANAR_BOX")) {
      d.paperX = static_cast<int>(std::lround(box->args.at(1).num));
      d.paperY = static_cast<int>(std::lround(box->args.at(2).num));
      continue;
    }
    read(v.ref, top);
  }
  for (const auto& [id, i] : g.inst)
    if (const Record* t = i.Part("DRAUGHTING_TITLE"))
      d.sheetName = t->args.at(2).text == " " ? "" : t->args.at(2).text;
  const std::string paper = sheet->args.at(0).text;
  // ISO A0 to A4 as long side, short side. "_horizontal" puts the long side in X: "A3_horizontal"
  // needs 420 by 297, and "A3_vertical" needs 297 by 420.
  static const int kA[5][2] = {{1189, 841}, {841, 594}, {594, 420}, {420, 297}, {297, 210}};
  if (paper != "FREE") {
    bool ok = paper.size() > 3 && paper[0] == 'A' && paper[1] >= '0' && paper[1] <= '4';
    if (ok) {
      const int t = paper[1] - '0';
      const bool land = paper.substr(2) == "_horizontal";
      ok = (land || paper.substr(2) == "_vertical") && d.paperX == kA[t][land ? 0 : 1] &&
           d.paperY == kA[t][land ? 1 : 0];
    }
    if (!ok) err("sheet name " + paper + " does not match its box");
  }
  for (const auto& [name, content] : figures) {
    // Looked up under the prefixed name that placed counted.
    const int times = placed[kindOf.count(name) ? kindOf[name] + name : name];
    if (times == 0) err("subfigure " + name + " never placed");
  }
  // Flatten receives every figure with the top-level elements and placements, and writes the final
  // elements and any findings into the drawing.
  Flatten(figures, top.elements, top.placements, d.elements, d.errors);
  return d;
}

}  // namespace sxfcheck
