#pragma once
// The member-stress chapters (the wall stem so far), put into the report's
// writer registry, and what every member chapter writes for a check that
// was never run.
#include <memory>
#include <string>

namespace norva {

class CDocument;
class PrnFile;
class CWallRes;
class CFotRes;
class CTokRes;

// Fills the member-stress slots of PrnWriters() (report/driver/report_writers.h).
void RegisterMemberWriters();

// Every member check sets the allowable stresses of its record: a missing
// record, or one without them (and without a section), was never calculated
// (a report made without the member checks).
bool MemberCalculated(const std::shared_ptr<CWallRes>& r);
bool MemberCalculated(const std::shared_ptr<CFotRes>& r);
bool MemberCalculated(const std::shared_ptr<CTokRes>& r);

// The chapter's heading (H1) and the sentence that its member check was not
// calculated, in place of numbers and verdicts.
void PrnMemberNotCalculated(PrnFile& f, const std::string& heading);

}  // namespace norva
