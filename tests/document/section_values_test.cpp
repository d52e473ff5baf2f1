// A document read from a file holds the values its section derives from its
// dimensions, as the section screen shows them, whatever the file stores
// beside them (an older program's, or edited by hand); a value the dimensions
// do not give is read as stored.
#include "document/section_values.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "document/document.h"
#include "document/document_file.h"
#include "document/nulls.h"

namespace norva {
namespace {

void Gravity(CDocument& d) {
  d.SetWallType(1);
  d.WallH = 3.0;
  d.GrwB = 1.8;
  d.GrwB1 = 0.5;
  d.GrwB2 = 0.5;
  d.GrwH1 = 0.5;
  d.nKeisya = 0;  // inclined base
  d.KeisyaH = 0.2;
}

void Leaning(CDocument& d) {
  d.SetWallType(2);
  d.MtwH1 = 4.0;
  d.MtwH2 = 0.5;
  d.MtwH3 = 0.3;
  d.MtwB1 = 0.3;
  d.MtwB2 = 1.2;
  d.MtwB3 = 0.4;
  d.MtwB4 = 0.9;
}

TEST(SectionValuesOnReading, DerivedValuesAreWhatTheDimensionsGive) {
  struct Row {
    const char* name;
    void (*build)(CDocument&);  // the dimensions and the stale values stored
    double WallB, WallH, GrwN, MtwN2;
  };
  const Row rows[] = {
      {"block wall on its footing: WallB = BlkB",
       [](CDocument& d) {
         d.SetWallType(0);
         d.nBlkFound = 0;
         d.BlkB = 0.85;
         d.WallB = 1.5;
         d.WallH = 3.0;
       },
       0.85, 3.0, kNullDouble, kNullDouble},
      {"block wall without footing, square to the face: WallB = (t + dt2) cos(atan N)",
       [](CDocument& d) {
         d.SetWallType(0);
         d.nBlkFound = 1;
         d.nBlkSetup = 0;
         d.BlkT = 0.35;
         d.BlkDeltT2 = 0.35;
         d.BlkN = 0.5;
         d.WallB = 1.5;
         d.WallH = 3.0;
       },
       0.70 * 2 / std::sqrt(5.0), 3.0, kNullDouble, kNullDouble},  // 0.626099
      {"gravity wall on an inclined base: GrwN = B1 / (H - KeisyaH - H1), WallB = GrwB",
       [](CDocument& d) {
         Gravity(d);
         d.GrwN = 0.3;
         d.WallB = 9;
       },
       1.8, 3.0, 0.5 / (3.0 - 0.2 - 0.5), kNullDouble},  // 0.217391
      {"gravity wall without a front width: GrwN as stored",
       [](CDocument& d) {
         Gravity(d);
         d.GrwB1 = 0;
         d.GrwN = 0.25;
       },
       1.8, 3.0, 0.25, kNullDouble},
      {"leaning wall: H = H1 + H2, N2 = B4 / (H1 + H3), B = B1 + B2 + B3 - B4",
       [](CDocument& d) {
         Leaning(d);
         d.MtwN2 = 0.225;  // B4 / H1, as older programs stored it
         d.WallB = 0;
         d.WallH = 9;
       },
       0.3 + 1.2 + 0.4 - 0.9, 4.0 + 0.5, kNullDouble, 0.9 / (4.0 + 0.3)},  // 1.0, 4.5, 0.2093
      {"leaning wall without back width: N2 and B as stored",
       [](CDocument& d) {
         Leaning(d);
         d.MtwB4 = kNullDouble;
         d.MtwN2 = 0.5;
         d.WallB = 2;
       },
       2, 4.5, kNullDouble, 0.5},
      {"mixed wall: H = MxwH1 + MxwH2, WallB = GrwB",
       [](CDocument& d) {
         d.SetWallType(3);
         d.MxwH1 = 2.0;
         d.MxwH2 = 1.5;
         d.GrwB = 1.6;
         d.WallB = 0;
         d.WallH = 9;
       },
       1.6, 2.0 + 1.5, kNullDouble, kNullDouble},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    CDocument stored;
    r.build(stored);
    CDocument d;
    ASSERT_TRUE(DataFileReadBytes(d, DocumentFileBytes(stored)));
    EXPECT_NEAR(d.WallB, r.WallB, 1e-12);
    EXPECT_NEAR(d.WallH, r.WallH, 1e-12);
    EXPECT_NEAR(d.GrwN, r.GrwN, 1e-12);
    EXPECT_NEAR(d.MtwN2, r.MtwN2, 1e-12);
    // What the reader gives, the section screen's derivation keeps.
    const std::string read = DocumentFileBytes(d);
    DeriveSectionValues(d);
    EXPECT_EQ(DocumentFileBytes(d), read);
  }
}

}  // namespace
}  // namespace norva
