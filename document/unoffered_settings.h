#pragma once
// Settings a document file can hold that no screen lets a design hold: files
// of older programs, or files edited by hand. The file reader sets each one
// to what the screens would hold and says so; a setting the screens offer,
// on any wall and guideline, is read as it was saved (so "入力値を用いる" of
// the bearing capacity stays as saved under every guideline).
//
// The stability settings follow the one rule of what may stand together
// (setting_rules.h), in its order; each change is told in one text naming
// the box as the screen labels it, what the file held and what the document
// holds now, except a passive-pressure number neither 0 nor 1 under
// "検討しない", which the box shows unticked and which is cleared without a
// word.
//
// The section: what it derives from its dimensions is worked out as the
// section screen does (DeriveSectionValues). Where the file holds the leaning
// wall's front gradient Ｎ1 apart from its front width and height (Ｂ2 / Ｈ1),
// the wall keeps Ｂ2, which the calculation and the drawing take, and Ｎ1
// becomes Ｂ2 / Ｈ1, as leaving either box sets it; told when the box shows
// another number. An Ｎ1 not entered stays so (the screen left incomplete).
#include <string>
#include <vector>

namespace norva {

class CDocument;

// Applies the stability rule to a document just read; one text per change, in
// the rule's order; empty when the file held nothing to change.
std::vector<std::string> MendUnofferedSettings(CDocument& d);

// Works out the section's derived values of a document just read; the text of
// the front gradient when it changed as its box shows it, else empty.
std::vector<std::string> SettleReadSection(CDocument& d);

}  // namespace norva
