#pragma once
// The records that pass between the SXF writer library's exports and the
// file writer: one table entry, assembly or feature each. Fields keep their
// order; the layout is the compiler's natural one (no packing), texts are
// NUL-terminated CP932 in 257-byte fields, and a growable list is a pointer to
// the first value with a count. The caller of a write owns the record and
// everything it points to; the writer copies what it keeps.
#include <cstdint>

namespace norva::sxf {

inline constexpr int kTextField = 257;  // 256 bytes of text and the NUL
inline constexpr int kMessageBuffer = 512;

struct RealList {
  const double* values = nullptr;
  int32_t count = 0;
};
struct IntList {
  const int32_t* values = nullptr;
  int32_t count = 0;
};

// ---- tables (code 1..7) ------------------------------------------------------------
enum TableCode : int32_t {
  kTableLayer = 1,
  kTableColor = 2,
  kTableUserColor = 3,
  kTableLineType = 4,
  kTableUserLineType = 5,
  kTableLineWidth = 6,
  kTableFont = 7,
};
struct LayerRec {
  char name[kTextField];
  int32_t viewFlag;
};
struct NameRec {
  char name[kTextField];
};
struct UserColorRec {
  int32_t red, green, blue;
};
struct UserLineTypeRec {
  char name[kTextField];
  int32_t segments;
  double pitch[8];
};
struct LineWidthRec {
  double width;
};

// ---- assemblies (code 1..3) ----------------------------------------------------------
enum AssemblyCode : int32_t { kAssemblySheet = 1, kAssemblyFigure = 2, kAssemblyCurve = 3 };
struct SheetRec {
  char name[kTextField];
  int32_t type, orient, x, y;
};
struct FigureRec {
  char name[kTextField];
  int32_t kind;
};
struct CurveOrgRec {
  int32_t color, type, width, visible;
};

// ---- features ------------------------------------------------------------------------
struct PointMarkerRec {
  int32_t layer, color;
  double x, y;
  int32_t code;
  double angle, scale;
};
struct LineRec {
  int32_t layer, color, type, width;
  double sx, sy, ex, ey;
};
struct PolyLineRec {
  int32_t layer, color, type, width, count;
  RealList xs, ys;
};
struct CircleRec {
  int32_t layer, color, type, width;
  double cx, cy, r;
};
struct ArcRec {
  int32_t layer, color, type, width;
  double cx, cy, r;
  int32_t direction;
  double start, end;
};
struct EllipseRec {
  int32_t layer, color, type, width;
  double cx, cy, rx, ry, rotation;
};
struct EllipseArcRec {
  int32_t layer, color, type, width;
  double cx, cy, rx, ry;
  int32_t direction;
  double rotation, start, end;
};
struct TextRec {
  int32_t layer, color, font;
  char text[kTextField];
  double x, y, height, width, spacing, angle, slant;
  int32_t basePoint, direction;
};
struct SplineRec {
  int32_t layer, color, type, width, closed, count;
  RealList xs, ys;
};
struct SfigLocateRec {
  int32_t layer;
  char name[kTextField];
  double x, y, angle, ratioX, ratioY;
};
// The caller's linear-dimension record: one piece of a serial dimension.
struct SxfLinearDimRec {
  double sx, sy, ex, ey;
  int32_t proj1;
  double p1x0, p1y0, p1x1, p1y1, p1x2, p1y2;
  int32_t proj2;
  double p2x0, p2y0, p2x1, p2y1, p2x2, p2y2;
  int32_t arr1Code, arr1Flag;
  double arr1x, arr1y, arr1Scale;
  int32_t arr2Code, arr2Flag;
  double arr2x, arr2y, arr2Scale;
  int32_t textFlag, font;
  const char* text;
  double textX, textY, height, width, spacing, angle, slant;
  int32_t basePoint, direction;
};
// The feature record the library builds from it: the line attributes first
// and the text copied into its field.
struct LinearDimRec {
  int32_t layer, color, type, width;
  double sx, sy, ex, ey;
  int32_t proj1;
  double p1x0, p1y0, p1x1, p1y1, p1x2, p1y2;
  int32_t proj2;
  double p2x0, p2y0, p2x1, p2y1, p2x2, p2y2;
  int32_t arr1Code, arr1Flag;
  double arr1x, arr1y, arr1Scale;
  int32_t arr2Code, arr2Flag;
  double arr2x, arr2y, arr2Scale;
  int32_t textFlag, font;
  char text[kTextField];
  double textX, textY, height, textWidth, spacing, angle, slant;
  int32_t basePoint, direction;
};

// ---- the other dimensions, leaders and balloons --------------------------------------
// Parts the caller's records share, in the order the format lists them.
struct SxfProjLine {  // a projection line: flag 1 drawn, 0 none; measured point, start, end
  int32_t flag;
  double x0, y0, x1, y1, x2, y2;
};
struct SxfArrow {  // an arrow: code 1..11, in/out flag 0 none, 1 outward, 2 inward; point, size
  int32_t code, flag;
  double x, y, scale;
};
struct SxfTextTail {  // the 16 words after a dimension text
  double x, y, height, width, spacing, angle, slant;
  int32_t basePoint, direction;
};
// The caller's records: leading words, the text, then the 16 words.
struct SxfAngularDimRec {
  double cx, cy, r, angle0, angle1;  // the dimension arc, angles in degrees counter-clockwise
  SxfProjLine proj1, proj2;
  SxfArrow arr1, arr2;
  int32_t textFlag, font;
  const char* text;
  SxfTextTail tail;
};
struct SxfRadiusDimRec {
  double sx, sy, ex, ey;
  SxfArrow arr;
  int32_t textFlag, font;
  const char* text;
  SxfTextTail tail;
};
struct SxfDiameterDimRec {
  double sx, sy, ex, ey;
  SxfArrow arr1, arr2;
  int32_t textFlag, font;
  const char* text;
  SxfTextTail tail;
};
struct SxfLabelRec {
  int32_t arrCode;  // 1..11: the arrow at the first vertex (0 is refused)
  double arrScale;
  int32_t textFlag, font;
  const char* text;
  SxfTextTail tail;
};
struct SxfBalloonRec {
  double cx, cy, r;  // the balloon's circle
  int32_t arrCode;
  double arrScale;
  int32_t textFlag, font;
  const char* text;
  SxfTextTail tail;
};
// The feature records the library builds from them: the line attributes,
// the caller's words with the text copied into its field.
struct DimTextRec {
  int32_t textFlag, font;
  char text[kTextField];
  SxfTextTail tail;
};
struct AngularDimRec {
  int32_t layer, color, type, width;
  double cx, cy, r, angle0, angle1;
  SxfProjLine proj1, proj2;
  SxfArrow arr1, arr2;
  DimTextRec text;
};
struct RadiusDimRec {
  int32_t layer, color, type, width;
  double sx, sy, ex, ey;
  SxfArrow arr;
  DimTextRec text;
};
struct DiameterDimRec {
  int32_t layer, color, type, width;
  double sx, sy, ex, ey;
  SxfArrow arr1, arr2;
  DimTextRec text;
};
struct LabelRec {  // also a balloon's, with its circle
  int32_t layer, color, type, width, count;
  RealList xs, ys;
  double cx, cy, r;  // balloon only
  int32_t arrCode;
  double arrScale;
  DimTextRec text;
};

// ---- symbols and fills -----------------------------------------------------------------
struct ExSymbolRec {
  int32_t layer, colorFlag, color;  // colorFlag 1: the colour applies, 0: the symbol's own
  char name[kTextField];
  double x, y, angle, scale;
};
// A fill's boundary: the code of the outer composite curve and those of its holes.
struct ExtHatchRec {
  int32_t layer;
  char name[kTextField];
  int32_t outId, count;
  IntList inIds;
};
struct FillColourRec {
  int32_t layer, color, outId, count;
  IntList inIds;
};
struct FillHatchRec {
  int32_t layer, count;  // count hatch line patterns, 1..4
  int32_t color[4], type[4], width[4];
  double x[4], y[4], spacing[4], angle[4];  // start point, spacing, angle in degrees
  int32_t outId, holes;
  IntList inIds;
};
struct FillTilesRec {
  int32_t layer;
  char name[kTextField];
  int32_t color;
  double x, y;                              // where the pattern starts
  double vector1, angle1, vector2, angle2;  // the two repeat vectors, length and angle
  double scaleX, scaleY, angle;             // the tile's scale and turn
  int32_t outId, count;
  IntList inIds;
};

}  // namespace norva::sxf
