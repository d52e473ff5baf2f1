/*
 * Keeps results in step with their inputs by storing the document's serialized calculation inputs
 * when results are marked current, then comparing a fresh serialization later.
 */
#include "document/result_staleness.h"

#include <exception>
#include <string>

#include "document/document.h"
#include "document/document_file.h"

namespace norva {
namespace {

std::string InputBytes(const CDocument& doc) {
  try {
    return CalculationInputBytes(doc);
  } catch (const std::exception&) {
    return {};  // a document that cannot be written never counts as changed
  }
}

}  // namespace

void MarkResultsCurrent(CDocument& doc) {
  doc.SetbInpSt(4, -1);
  doc.ResultInputs = InputBytes(doc);
}

bool DropStaleResults(CDocument& doc) {
  if (doc.bInpSt(4) == 0 && doc.bInpSt(5) == 0) return false;
  // An empty snapshot, whether never marked or unwritable when marked, keeps the results whatever
  // changed since.
  if (doc.ResultInputs.empty() || doc.ResultInputs == InputBytes(doc)) return false;
  doc.SetbInpSt(4, 0);
  doc.SetbInpSt(5, 0);
  return true;
}

}  // namespace norva
