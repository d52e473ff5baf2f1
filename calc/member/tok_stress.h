#pragma once
// Shear-key check: the key under the base as a short reinforced-concrete
// cantilever (one metre of wall, modular ratio 15).
#include <cstdint>

#include "calc/stability/stability_status.h"

namespace norva {

class CDocument;
class CAntRes;
struct KeyedBaseRecord;
struct KeySlideValues;

// The key-case sliding values of result r of load case caseNo, worked out
// from its force sums and ground reaction by the sliding check's rules
// (KeyedBaseOf). The key check uses them when the sliding check is switched
// off and so has left nothing in the record.
StabStatus KeySlide(const CDocument& doc, int32_t caseNo, const CAntRes& r, KeySlideValues& v);

// The key's share T of the resistance of the keyed base k (KeyedResistance):
// (tan phi - tan phi_B) · V1 + tan phi_B · V2 + c · l1', with V1 and V2 the
// reaction in front of and behind the key and l1' the length in front of it
// that bears; under road earthworks v1, v2 and b1 of the effective width, the
// load v3 beyond the key's stretch left out. The rest of the resistance,
// tan phi_B · V1 (and v3), the base would have without the key.
double KeyShare(const CDocument& doc, const KeyedBaseRecord& k);

// The cover (mm) of the key's bars that the check uses: the one entered, or
// 100 mm when none was (the document keeps it blank).
double KeyCover(const CDocument& doc);

// Whether a force pushes the wall of result r along its base, as the sliding
// check finds it (ΣH above kSlideForceLeast): only then does the key take a
// share of it.
bool KeyTakesSlidingForce(const CAntRes& r);

// Replaces pTokRes(caseNo) by a new record with the key force and the
// sliding values it was made of (CTokRes::slide), the required and provided
// steel, the neutral axes and the stresses (N/mm2). Nothing is
// done for a block wall or a wall without a key. The document is not changed:
// the cover is KeyCover's. A key without steel gets kNullBox
// stresses; a value that cannot be formed is kNullBox and the reason returned.
// The record keeps what became of the key's force (CTokRes::outcome). Where
// no force pushes the wall along its base, or the key's share Ht is not
// positive, the key takes none: its forces are 0 and its section unchecked.
// Under the other guidelines than road earthworks the key's share T is
// divided by the sliding factor Hu / ΣH; a base without resistance (Hu 0)
// leaves it none (kMemReasonKeyResistance).
StabStatus CalcTokStress(CDocument& doc, int32_t caseNo);

}  // namespace norva
