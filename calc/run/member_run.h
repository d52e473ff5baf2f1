#pragma once
// The member checks for every load case: one run for the member-stress
// screen, the report dialog, the report command and the bench, so that all
// of them compute the same results the same way.
#include <cstdint>
#include <functional>

#include "calc/stability/stability_status.h"

namespace norva {

class CDocument;

// Receives the status of each check run, by load case.
using MemberNote = std::function<void(int32_t caseNo, const StabStatus& status)>;

// Every member record of each case first as a document just opened holds it
// (the stem's sections of both parts, the toe slab's, the key's), so that
// nothing of an earlier run stays where this one does not reach; then the
// stem at every check section (both parts of a mixed wall), then the toe
// slab when the design checks it.
void RunStemAndToeChecks(CDocument& doc, const MemberNote& note = {});

// The shear key for every case, then the key's steel area in use (TokAs).
// Nothing without a key.
void RunKeyChecks(CDocument& doc, const MemberNote& note = {});

// Steel area in use (m2 per metre): the area of one bar of TokDia times the
// larger of 0 and TokHon; 0 without a listed diameter or a positive count.
double KeySteelArea(const CDocument& doc);

// Every member check: the key's steel area cleared, the stem and toe slab,
// then the key; the member results are then marked current (screen 5).
void RunMemberChecks(CDocument& doc, const MemberNote& note = {});

}  // namespace norva
