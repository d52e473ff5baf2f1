/*
 * Declares the library's exported C entries with C linkage, so the tests call them exactly as an
 * outside program would rather than through C++ names. Every entry takes an int32_t flag first and
 * returns an int32_t result; the tests treat a negative result as refusal. The dimension, label
 * and balloon entries take pointers to the caller-side records from sxf_records.h. PopMessage
 * wraps SxfGetPopMsg so a test can read the pending message of one flag's family as UTF-8.
 */
#pragma once
// The library's C entries as the tests call them in the test program itself,
// and the pending message of a family as UTF-8.
#include <cstdint>
#include <string>

#include "sxf_writer/common/sxf_records.h"
#include "sxf_writer/sxf_checker_support.h"

extern "C" {
// The exports tests show that the last text reaches the family's open function third and that the
// fourth text the family accepts is passed as null.
int32_t SxfOpenWrite(int32_t, const char*, double, double, double, int32_t, int32_t, const char*,
                     const char*, const char*);
int32_t SxfClose(int32_t);
int32_t SxfGetPopMsg(int32_t, int32_t*, char*);
int32_t SxfSetLayear(int32_t, const char*, int32_t);
int32_t SxfSetColor(int32_t, const char*);
int32_t SxfSetUserColor(int32_t, int32_t, int32_t, int32_t);
int32_t SxfSetLineType(int32_t, const char*);
int32_t SxfSetUserLineType(int32_t, const char*, int32_t, const double*, int32_t);
int32_t SxfSetLineWidth(int32_t, double);
int32_t SxfSetFont(int32_t, const char*);
int32_t SxfSetSheet(int32_t, const char*, int32_t, int32_t, int32_t, int32_t);
int32_t SxfSetFukugo(int32_t, const char*, int32_t);
int32_t SxfSetCcurveOrg(int32_t, int32_t, int32_t, int32_t, int32_t);
int32_t SxfSfigLoc(int32_t, int32_t, const char*, double, double, double, double, double);
int32_t SxfLine(int32_t, int32_t, int32_t, int32_t, int32_t, double, double, double, double);
// After the four int32_t attributes come the point count and the x and y lists; the library copies
// that many points, and a count of zero with null lists is accepted.
int32_t SxfPolyLine(int32_t, int32_t, int32_t, int32_t, int32_t, int32_t, const double*,
                    const double*);
int32_t SxfCircle(int32_t, int32_t, int32_t, int32_t, int32_t, double, double, double);
int32_t SxfArc(int32_t, int32_t, int32_t, int32_t, int32_t, double, double, double, int32_t, double,
               double);
int32_t SxfEllipse(int32_t, int32_t, int32_t, int32_t, int32_t, double, double, double, double,
                   double);
int32_t SxfEllipseArc(int32_t, int32_t, int32_t, int32_t, int32_t, double, double, double, double,
                      int32_t, double, double, double);
// The text may be at most 256 bytes; a longer one is refused with a negative result before any
// family sees it, and a message naming the bound is left to fetch.
int32_t SxfText(int32_t, int32_t, int32_t, int32_t, const char*, double, double, double, double,
                double, double, double, int32_t, int32_t);
int32_t SxfLinearDim(int32_t, int32_t, int32_t, int32_t, int32_t,
                     const norva::sxf::SxfLinearDimRec*);
int32_t SxfPointMarker(int32_t, int32_t, int32_t, double, double, int32_t, double, double);
int32_t SxfSpline(int32_t, int32_t, int32_t, int32_t, int32_t, int32_t, int32_t, const double*,
                  const double*);
int32_t SxfExSymbol(int32_t, int32_t, int32_t, int32_t, const char*, double, double, double,
                    double);
int32_t SxfAngularDim(int32_t, int32_t, int32_t, int32_t, int32_t,
                      const norva::sxf::SxfAngularDimRec*);
int32_t SxfRadiusDim(int32_t, int32_t, int32_t, int32_t, int32_t,
                     const norva::sxf::SxfRadiusDimRec*);
int32_t SxfDiameterDim(int32_t, int32_t, int32_t, int32_t, int32_t,
                       const norva::sxf::SxfDiameterDimRec*);
int32_t SxfLabel(int32_t, int32_t, int32_t, int32_t, int32_t, int32_t, const double*, const double*,
                 const norva::sxf::SxfLabelRec*);
int32_t SxfBalloon(int32_t, int32_t, int32_t, int32_t, int32_t, int32_t, const double*,
                   const double*, const norva::sxf::SxfBalloonRec*);
int32_t SxfExtDefHatch(int32_t, int32_t, const char*, int32_t, int32_t, const int32_t*);
int32_t SxfFillColor(int32_t, int32_t, int32_t, int32_t, int32_t, const int32_t*);
// The seven int32_t column arrays each hold one entry per pattern, up to the count after the
// layer; at most four patterns fit the record, and more are refused. The last three arguments are
// an outer id, a hole count and the list of hole ids.
int32_t SxfFillHatch(int32_t, int32_t, int32_t, const int32_t*, const int32_t*, const int32_t*,
                     const int32_t*, const int32_t*, const int32_t*, const int32_t*, int32_t,
                     int32_t, const int32_t*);
int32_t SxfFillTiles(int32_t, int32_t, const char*, int32_t, double, double, double, double, double,
                     double, double, double, double, int32_t, int32_t, const int32_t*);
}

namespace norva::test {

// 512 bytes is enough, since the copy into the caller's buffer stops at 511 bytes plus its NUL.
// The result and the message number are dropped; when nothing is pending, the buffer holds an
// empty string and so does the result.
inline std::string PopMessage(int32_t flag) {
  char buffer[512];
  int32_t number = 0;
  SxfGetPopMsg(flag, &number, buffer);
  std::string utf8;
  sxfcheck::Cp932ToUtf8(buffer, utf8);
  return utf8;
}

}  // namespace norva::test
