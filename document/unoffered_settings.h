#pragma once
// Settings a document file can hold that no screen lets a design hold: files
// of older programs, or files edited by hand. The file reader sets each one
// to what the screens would hold and says so; a setting the screens offer,
// on any wall and guideline, is read as it was saved (so "入力値を用いる" of
// the bearing capacity stays as saved under every guideline).
//
// In this order, each with one text naming the box as the screen labels it,
// what the file held and what the document holds now:
// 1. both overturning checks (nTentou 2, which no option offers):
//    eccentricity;
// 2. the line of thrust where the overturning options do not offer it (a
//    wall other than block masonry, or the large-block guideline), or with
//    "水位の自動計算" ticked (nWlvlAuto 1), which moves it to eccentricity on
//    the section screen: eccentricity;
// 3. a shear key (Tokki not 0) on a wall that cannot have one: no key, as
//    choosing that wall type does;
// 4. "検討しない" of the sliding check with the passive pressure ticked
//    (nJyudo 1): unticked, as choosing "検討しない" does; another number in
//    nJyudo, which the box shows unticked, is cleared without a word;
// 5. the line of thrust with nWlvlAuto neither 0 nor 1: 0;
// 6. "検討しない" of the sliding check with an overturning check other than
//    the line of thrust (the screen offers it only with the line of thrust,
//    and choosing another check sets the sliding check), or a sliding check
//    that is neither option (ChkSlide neither 0 nor 1): "検討する".
#include <string>
#include <vector>

namespace norva {

class CDocument;

// Applies the rules above to a document just read; one text per change, in
// the order above; empty when the file held nothing to change.
std::vector<std::string> MendUnofferedSettings(CDocument& d);

}  // namespace norva
