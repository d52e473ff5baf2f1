#pragma once
// A document member read and written through plain function pointers, as
// the input ranges and the number-box tables of the screens hold them: one
// function per member, so that boxes of one member share their accessors.
#include "document/document.h"

namespace norva {

template <double CDocumentInputs::*M>
double GetMember(const CDocument& d) {
  return d.*M;
}
template <double CDocumentInputs::*M>
void SetMember(CDocument& d, double v) {
  d.*M = v;
}

}  // namespace norva
