#pragma once
// The least and the largest of a value over a family (of faces, of planes, of
// the resultant's places), as the bounds of the second slip plane take them.

namespace norva {

struct ValueRange {
  double lo = 0, hi = 0;
};

}  // namespace norva
