// What the key's chapter still works out beside its lines until they are
// printed formulas (report/formula/printed_formula.h).
#include <cmath>

#include "calc/stability/stability_checks.h"
#include "document/angles.h"
#include "document/ant_res.h"
#include "document/document.h"
#include "document/printed_relation.h"
#include "report/bearing/prn_slide.h"

namespace norva {

double PrintedKeyedResistance(const CDocument& doc, const KeyedBaseRecord& k, const KeyedDigits& d,
                              double a, double b) {
  return PrintedValue(StretchReaction(k.front), d.reaction) * a +
         PrintedValue(StretchReaction(k.back), d.reaction) * b +
         PrintedValue(doc.SijiC, 2) * PrintedValue(k.front.length, d.length);
}

double TanOfPrinted(double degrees) { return std::tan(PrintedValue(degrees, 2) * kCalcDegToRad); }

}  // namespace norva
