#pragma once
// Settings a document file can hold that no screen lets a design hold: files
// of older programs, or files edited by hand. The file reader sets each one
// to what the screens would hold and says so; a setting the screens offer,
// on any wall and guideline, is read as it was saved (so "入力値を用いる" of
// the bearing capacity stays as saved under every guideline).
//
// The settings follow the one rule of what may stand together
// (setting_rules.h), in its order; each change is told in one text naming
// the box as the screen labels it, what the file held and what the document
// holds now; the screens and the initial-conditions dialog say the same text
// where the user's action makes a setting give way. Left without a word is
// what no screen shows and no calculation takes: a passive-pressure number
// neither 0 nor 1 under "検討しない" (the box shows it unticked), blank
// backfill concrete made 0, and a load case's switch of a load the design
// leaves out (the load-case table shows "-") unless it was a special load's
// that acted, which changes the case's kind (its standards follow, told). A
// case's switch holding a code other than 0 or 1 is turned off and told
// whether its load is offered or not, with what it means: the load is not
// taken in the case, and where the loads screen offers its row, it is ticked
// there to be taken. A special load's so turned off changes the kind the
// file held the case in, not the one the calculation took: the standards of
// the held kind follow, and the file's own stay, both told.
// The joint Δt and δ1 are not changed at all outside the one guideline that
// reads each (setting_rules.h).
//
// Blanks the basic-data screen gives a default are filled as it would fill
// them (FillBlankDefaults), without a word.
//
// The section: what it derives from its dimensions is worked out as the
// section screen does (DeriveSectionValues). Where the file holds the leaning
// wall's front gradient Ｎ1 apart from its front width and height (Ｂ2 / Ｈ1),
// the wall keeps Ｂ2, which the calculation and the drawing take, and Ｎ1
// becomes Ｂ2 / Ｈ1, as leaving either box sets it; told when the box shows
// another number. An Ｎ1 not entered stays so (the screen left incomplete).
#include <cstdint>
#include <string>
#include <vector>

#include "document/coded_fields.h"

namespace norva {

class CDocument;

struct SettledSetting;

// The texts of the changes the rule made on d (as it holds them now), in the
// rule's order; a change told without a word gives no text.
std::vector<std::string> SettledTexts(const CDocument& d, const std::vector<SettledSetting>& told);

// Applies the rule (SettleSettings) and returns its texts: the reader's, the
// initial-conditions dialog's and a screen's words alike.
std::vector<std::string> SettleAndTell(CDocument& d);

// Coulomb's formula given way to the trial wedge under `guide` (the large-
// block guideline), then the backfill cohesion of d that the wedge starts to
// read, with its value (the seismic one where d has an earthquake; none
// where it is blank or 0).
std::string WedgeTakenText(const CDocument& d, Guideline guide);

// A case's standards that changed (a kCaseStandards record), each with the
// value it held and the value it holds, as shown (n "6", a factor or a
// premium "1.20"; a blank as "未入力"), n named by the wall and guideline it
// is the standard of (the initial-conditions dialog names the wall it sets,
// not the one it leaves). Only what the design checks the case by is named,
// as the loads screen's table rows show it: the overturning factor where it
// is checked by the factor, the sliding factor with the sliding check, and
// the bearing factor the check applies (EnteredQaTakesPremium: the bearing
// premium, or the bearing safety factor where the case's kind changed it);
// with `because` (the dialog's words, of the conditions table) n where the
// overturning check reads it and the allowable-stress premium besides; what
// no screen shows and no check takes changes without a word. Without
// `because`: where the case's kind changed,
// its new kind as the reason (「常時のケースになったため、」, or the special
// loads it has by their rows' labels) and every value that changed in one
// sentence after it; otherwise the rule's words, which set n alone and say
// why: the standard of the guideline and wall type. With `because` (the
// initial-conditions dialog's 「適用基準を変えたため、」) the case's changed
// values in one sentence after it. Where a code other than 0 or 1 held the
// case in a kind the calculation never took (kFileKind), then the factors
// and premiums it kept of its own that are not its kind's standards: that
// they are not the held kind's and stay, and its kind's standards. Empty
// where no shown value changed and none was kept.
// A kCaseEarthPressure record gives the reader's sentence of the earth
// pressure, by the guideline it follows, whatever `because`.
std::string CaseStandardsText(const CDocument& d, const SettledSetting& s,
                              const std::string& because);

// The bearing premiums a file holds that no check reads: where the premium
// does not act (EnteredQaTakesPremium false, under a known guideline that
// takes the wall type), the
// cases whose QaPremium, a number above 0, shows other than the standard of
// their kind (GetDefQaPremium, as the loads screen would show both), each
// with its value, in one sentence: that the premium is read
// only under road earthworks with 「入力値を用いる」, that the file's values
// stay, and that the check takes each case's bearing safety factor. The
// document is not changed. Empty where no case holds one.
std::string UnreadPremiumsText(const CDocument& d);

// What the overturning check held, as a sentence names it: an option's
// caption 「偏心量で照査」, the code of both checks by its meaning, or a code
// no option has in brackets 「（5）」.
std::string OverturningHeldText(int32_t code);

// Adds one change to the changes of a sentence, 「what を held から now」,
// after those before it with 「 に、」; the sentence ends 「 にしました。」.
void AddChange(std::string& changes, const std::string& what, const std::string& held,
               const std::string& now);

// The basic data's defaults where nothing was entered: concrete 23 and water
// 9.8 kN/m3, and, only when σck is not entered, σck 18 with the guideline's
// allowables (an entered σck leaves all four allowables alone, even unset
// ones).
void FillBlankDefaults(CDocument& d);

// Works out the section's derived values of a document just read; the text of
// the front gradient when it changed as its box shows it, else empty.
std::vector<std::string> SettleReadSection(CDocument& d);

// Works out the intensities the loads screen derives from a kind: the
// vehicle's from its T-load kind (T-25 to T-10), the snow's from its kind
// (SetSnowLoad). Told where the load is considered and its box shows another
// number; empty otherwise. A snow kind beyond the screen's list (which the
// calculation takes as the entered load) is first the free entry, told where
// the snow is considered.
std::vector<std::string> SettleReadLoads(CDocument& d);

}  // namespace norva
