// C entry points of the SXF writer library, loaded by name by the program.
// Every entry takes the file-type flag first (non-zero: the P21 form, 0: the
// SFC form) and runs its body through GuardedExport: an unexpected failure
// returns -1 with a message on the error output.
#include <cstdint>
#include <cstdio>
#include <string>

#include "exports/export_guard.h"
#include "sxf_writer/sorvel.h"

namespace {

using norva::sxf::SxfLinearDimRec;
namespace sv = norva::sorvel;

// The library has no window of its own: a failure goes to the error output.
void ReportFailure(const char* entry, const std::string& what) {
  // A failure of SxfClose with no text prints the prefix, "SxfClose failed" and a newline. When
  // there is a text, ": " and the text follow the word failed.
  std::fprintf(stderr, "Sorvel: %s failed%s%s\n", entry, what.empty() ? "" : ": ", what.c_str());
}

// Every entry goes through here. The body's own int32_t result comes back unchanged when it
// succeeds and -1 when it fails. The entry name is captured by value, so the reporter still has it
// when it runs.
template <typename Body>
int32_t Guard(const char* entry, Body&& body) {
  return norva::GuardedExport(int32_t{-1}, body,
                              [entry](const std::string& what) { ReportFailure(entry, what); });
}

}  // namespace

// extern "C" keeps the exported names unmangled, so the lookup by name finds them exactly as
// written. Default visibility exports them even when the rest of the library builds hidden, and
// each entry returns int32_t.
#define SORVEL_EXPORT extern "C" __attribute__((visibility("default"))) int32_t

SORVEL_EXPORT SxfVersion() {
  // Unlike the entries below, this one takes no file-type flag; it returns the fixed number 310
  // through the same guard.
  return Guard("SxfVersion", [] { return int32_t{310}; });
}

SORVEL_EXPORT SxfOpenWrite(int32_t flag, const char* name, double r1, double r2, double r3,
                           int32_t i1, int32_t i2, const char* t1, const char* t2, const char* t3) {
  // All ten arguments are forwarded unchanged. The pointers are handed on as given, so what they
  // may hold is up to sv::OpenWrite.
  return Guard("SxfOpenWrite",
               [&] { return sv::OpenWrite(flag, name, r1, r2, r3, i1, i2, t1, t2, t3); });
}

SORVEL_EXPORT SxfClose(int32_t flag) {
  // Closes the output of the form the flag names, with the result passed back as the entry's
  // result.
  return Guard("SxfClose", [&] { return sv::Close(flag); });
}

SORVEL_EXPORT SxfGetPopMsg(int32_t flag, int32_t* number, char* buffer) {
  // number and buffer are out parameters that sv::GetPopMsg writes; this entry only forwards them.
  return Guard("SxfGetPopMsg", [&] { return sv::GetPopMsg(flag, number, buffer); });
}

// ---- tables and assemblies --------------------------------------------------------------

SORVEL_EXPORT SxfSetLayear(int32_t flag, const char* name, int32_t viewFlag) {
  // The export keeps the name SxfSetLayear because the program looks it up by name, and renaming
  // it would break that lookup. The body calls sv::SetLayer.
  return Guard("SxfSetLayear", [&] { return sv::SetLayer(flag, name, viewFlag); });
}

SORVEL_EXPORT SxfSetColor(int32_t flag, const char* name) {
  // Colours, line types and fonts all go through sv::SetNamed, and only the table constant passed
  // beside the name tells them apart.
  return Guard("SxfSetColor", [&] { return sv::SetNamed(flag, norva::sxf::kTableColor, name); });
}

SORVEL_EXPORT SxfSetUserColor(int32_t flag, int32_t red, int32_t green, int32_t blue) {
  // The three components are passed as given, so any range rule belongs to sv::SetUserColor.
  return Guard("SxfSetUserColor", [&] { return sv::SetUserColor(flag, red, green, blue); });
}

SORVEL_EXPORT SxfSetLineType(int32_t flag, const char* name) {
  return Guard("SxfSetLineType",
               [&] { return sv::SetNamed(flag, norva::sxf::kTableLineType, name); });
}

SORVEL_EXPORT SxfSetUserLineType(int32_t flag, const char* name, int32_t segments,
                                 const double* pitch, int32_t count) {
  // pitch is handed on together with its count and the number of segments.
  return Guard("SxfSetUserLineType",
               [&] { return sv::SetUserLineType(flag, name, segments, pitch, count); });
}

SORVEL_EXPORT SxfSetLineWidth(int32_t flag, double width) {
  // Registers one line width for the form the flag names.
  return Guard("SxfSetLineWidth", [&] { return sv::SetLineWidth(flag, width); });
}

SORVEL_EXPORT SxfSetFont(int32_t flag, const char* name) {
  return Guard("SxfSetFont", [&] { return sv::SetNamed(flag, norva::sxf::kTableFont, name); });
}

SORVEL_EXPORT SxfSetSheet(int32_t flag, const char* name, int32_t type, int32_t orient, int32_t x,
                          int32_t y) {
  // Forwards the sheet's name, type, orient, x and y unchanged.
  return Guard("SxfSetSheet", [&] { return sv::SetSheet(flag, name, type, orient, x, y); });
}

SORVEL_EXPORT SxfSetFukugo(int32_t flag, const char* name, int32_t kind) {
  // kind is passed through; SxfSheet::SetFukugo always passes 3 to its writer.
  return Guard("SxfSetFukugo", [&] { return sv::SetFukugo(flag, name, kind); });
}

SORVEL_EXPORT SxfSetCcurveOrg(int32_t flag, int32_t color, int32_t type, int32_t width,
                              int32_t visible) {
  // Forwards the colour, type, width and visible flag unchanged.
  return Guard("SxfSetCcurveOrg",
               [&] { return sv::SetCcurveOrg(flag, color, type, width, visible); });
}

// ---- features ----------------------------------------------------------------------------

SORVEL_EXPORT SxfPointMarker(int32_t flag, int32_t layer, int32_t color, double x, double y,
                             int32_t code, double angle, double scale) {
  // Packs the arguments into a PointMarkerRec on the stack and passes its address with the feature
  // name "POINT_MARKER". The record lives only until sv::Feature returns.
  return Guard("SxfPointMarker", [&] {
    const norva::sxf::PointMarkerRec r{layer, color, x, y, code, angle, scale};
    return sv::Feature(flag, "POINT_MARKER", &r);
  });
}

SORVEL_EXPORT SxfLine(int32_t flag, int32_t layer, int32_t color, int32_t type, int32_t width,
                      double sx, double sy, double ex, double ey) {
  return Guard("SxfLine", [&] {
    // Brace initialization is positional, so the arguments must follow the record's field order. A
    // swap would still compile but would put values in the wrong fields.
    const norva::sxf::LineRec r{layer, color, type, width, sx, sy, ex, ey};
    return sv::Feature(flag, "LINE", &r);
  });
}

SORVEL_EXPORT SxfPolyLine(int32_t flag, int32_t layer, int32_t color, int32_t type, int32_t width,
                          int32_t count, const double* xs, const double* ys) {
  return Guard("SxfPolyLine", [&] {
    // Polylines and splines share sv::PolyList, and a polyline always passes 0 for the closed
    // flag.
    return sv::PolyList(flag, "POLYLINE", layer, color, type, width, 0, count, xs, ys);
  });
}

SORVEL_EXPORT SxfCircle(int32_t flag, int32_t layer, int32_t color, int32_t type, int32_t width,
                        double cx, double cy, double r) {
  // Circle, arc, ellipse and elliptic arc follow the same pattern as the line, each with its own
  // record type and feature name.
  return Guard("SxfCircle", [&] {
    const norva::sxf::CircleRec rec{layer, color, type, width, cx, cy, r};
    return sv::Feature(flag, "CIRCLE", &rec);
  });
}

SORVEL_EXPORT SxfArc(int32_t flag, int32_t layer, int32_t color, int32_t type, int32_t width,
                     double cx, double cy, double r, int32_t direction, double start, double end) {
  return Guard("SxfArc", [&] {
    const norva::sxf::ArcRec rec{layer, color, type, width, cx, cy, r, direction, start, end};
    return sv::Feature(flag, "ARC", &rec);
  });
}

SORVEL_EXPORT SxfEllipse(int32_t flag, int32_t layer, int32_t color, int32_t type, int32_t width,
                         double cx, double cy, double rx, double ry, double rotation) {
  return Guard("SxfEllipse", [&] {
    const norva::sxf::EllipseRec rec{layer, color, type, width, cx, cy, rx, ry, rotation};
    return sv::Feature(flag, "ELLIPSE", &rec);
  });
}

SORVEL_EXPORT SxfEllipseArc(int32_t flag, int32_t layer, int32_t color, int32_t type, int32_t width,
                            double cx, double cy, double rx, double ry, int32_t direction,
                            double rotation, double start, double end) {
  return Guard("SxfEllipseArc", [&] {
    const norva::sxf::EllipseArcRec rec{layer, color, type,      width,    cx,    cy,
                                        rx,    ry,    direction, rotation, start, end};
    return sv::Feature(flag, "ELLIPSE_ARC", &rec);
  });
}

SORVEL_EXPORT SxfText(int32_t flag, int32_t layer, int32_t color, int32_t font, const char* text,
                      double x, double y, double height, double width, double spacing, double angle,
                      double slant, int32_t basePoint, int32_t direction) {
  // Text is forwarded as fourteen separate arguments, with no record.
  return Guard("SxfText", [&] {
    return sv::Text(flag, layer, color, font, text, x, y, height, width, spacing, angle, slant,
                    basePoint, direction);
  });
}

SORVEL_EXPORT SxfSpline(int32_t flag, int32_t layer, int32_t color, int32_t type, int32_t width,
                        int32_t closed, int32_t count, const double* xs, const double* ys) {
  return Guard("SxfSpline", [&] {
    // A spline passes its caller's closed flag where a polyline passes 0.
    return sv::PolyList(flag, "SPLINE", layer, color, type, width, closed, count, xs, ys);
  });
}

SORVEL_EXPORT SxfSfigLoc(int32_t flag, int32_t layer, const char* name, double x, double y,
                         double angle, double ratioX, double ratioY) {
  // Places the named composite figure at x, y with its angle and two ratios.
  return Guard("SxfSfigLoc",
               [&] { return sv::SfigLoc(flag, layer, name, x, y, angle, ratioX, ratioY); });
}

SORVEL_EXPORT SxfLinearDim(int32_t flag, int32_t layer, int32_t color, int32_t type, int32_t width,
                           const SxfLinearDimRec* record) {
  // Dimension entries take a record the caller has prepared and pass its pointer with the line
  // attributes.
  return Guard("SxfLinearDim",
               [&] { return sv::LinearDim(flag, layer, color, type, width, record); });
}

// ---- the other dimensions, leaders, symbols and fills ---------------------------------------

SORVEL_EXPORT SxfExSymbol(int32_t flag, int32_t layer, int32_t colorFlag, int32_t color,
                          const char* name, double x, double y, double angle, double scale) {
  // Both colorFlag and color are forwarded; which one applies is decided in sv::ExSymbol.
  return Guard("SxfExSymbol", [&] {
    return sv::ExSymbol(flag, layer, colorFlag, color, name, x, y, angle, scale);
  });
}
SORVEL_EXPORT SxfAngularDim(int32_t flag, int32_t layer, int32_t color, int32_t type, int32_t width,
                            const norva::sxf::SxfAngularDimRec* record) {
  return Guard("SxfAngularDim",
               [&] { return sv::AngularDim(flag, layer, color, type, width, record); });
}
SORVEL_EXPORT SxfRadiusDim(int32_t flag, int32_t layer, int32_t color, int32_t type, int32_t width,
                           const norva::sxf::SxfRadiusDimRec* record) {
  return Guard("SxfRadiusDim",
               [&] { return sv::RadiusDim(flag, layer, color, type, width, record); });
}
SORVEL_EXPORT SxfDiameterDim(int32_t flag, int32_t layer, int32_t color, int32_t type,
                             int32_t width, const norva::sxf::SxfDiameterDimRec* record) {
  return Guard("SxfDiameterDim",
               [&] { return sv::DiameterDim(flag, layer, color, type, width, record); });
}
SORVEL_EXPORT SxfLabel(int32_t flag, int32_t layer, int32_t color, int32_t type, int32_t width,
                       int32_t count, const double* xs, const double* ys,
                       const norva::sxf::SxfLabelRec* record) {
  // Labels and balloons share sv::Leader, which gets exactly one of the two record pointers and
  // nullptr for the other.
  return Guard("SxfLabel", [&] {
    return sv::Leader(flag, layer, color, type, width, count, xs, ys, record, nullptr);
  });
}
SORVEL_EXPORT SxfBalloon(int32_t flag, int32_t layer, int32_t color, int32_t type, int32_t width,
                         int32_t count, const double* xs, const double* ys,
                         const norva::sxf::SxfBalloonRec* record) {
  // The balloon record goes in the last slot, with nullptr where a label record would go.
  return Guard("SxfBalloon", [&] {
    return sv::Leader(flag, layer, color, type, width, count, xs, ys, nullptr, record);
  });
}
SORVEL_EXPORT SxfExtDefHatch(int32_t flag, int32_t layer, const char* name, int32_t outId,
                             int32_t count, const int32_t* inIds) {
  // outId, count and inIds pass unchanged, as they do in the two fill entries after this one.
  return Guard("SxfExtDefHatch",
               [&] { return sv::ExtDefHatch(flag, layer, name, outId, count, inIds); });
}
SORVEL_EXPORT SxfFillColor(int32_t flag, int32_t layer, int32_t color, int32_t outId, int32_t count,
                           const int32_t* inIds) {
  return Guard("SxfFillColor",
               [&] { return sv::FillColor(flag, layer, color, outId, count, inIds); });
}
SORVEL_EXPORT SxfFillHatch(int32_t flag, int32_t layer, int32_t n, const int32_t* colors,
                           const int32_t* types, const int32_t* widths, const int32_t* xs,
                           const int32_t* ys, const int32_t* spacings, const int32_t* angles,
                           int32_t outId, int32_t count, const int32_t* inIds) {
  return Guard("SxfFillHatch", [&] {
    // The seven per-line arrays are bundled in a fixed order, colors first and angles last.
    // sv::FillHatch reads them by position, with n passed beside them.
    const int32_t* const columns[7] = {colors, types, widths, xs, ys, spacings, angles};
    return sv::FillHatch(flag, layer, n, columns, outId, count, inIds);
  });
}
SORVEL_EXPORT SxfFillTiles(int32_t flag, int32_t layer, const char* name, int32_t color, double x,
                           double y, double vector1, double angle1, double vector2, double angle2,
                           double scaleX, double scaleY, double angle, int32_t outId, int32_t count,
                           const int32_t* inIds) {
  return Guard("SxfFillTiles", [&] {
    // The nine real parameters are packed in order, x and y first and the overall angle last, so
    // their position in the array is fixed.
    const double reals[9] = {x, y, vector1, angle1, vector2, angle2, scaleX, scaleY, angle};
    return sv::FillTiles(flag, layer, name, color, reals, outId, count, inIds);
  });
}
