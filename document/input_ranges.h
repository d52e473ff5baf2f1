#pragma once
// What the number boxes of the four input screens accept, one row per box:
// the member it shows and writes, its range, display and unit, where the box is,
// the name a message gives it, and when the document uses the value. The screens build their boxes
// from these rows, and the input-state check (data_state.h) holds a document to them whether its
// values were typed or read from a file.
//
// A value is in range when lo <= v <= hi (NaN and infinities are not); both
// document nulls are "not entered". No row divides or allocates.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace norva {

class CDocument;

struct InputRange {
  const char* box;    // control name, as the screen names its box
  int index;          // its Index, -1 for a box that is no array member
  int16_t screen;     // 0 basic data, 1 wall section, 2 stability conditions, 3 loads
  const char* place;  // the tab (screen 1) or the titled part of the screen holding the box
  const char* name;   // the field as a message names it ("擁壁高さ Ｈ")
  double lo;
  double hi;
  const char* mask;  // the box's display, also of the range in a message
  const char* unit;  // as the screen labels the box ("m", "°", "kN/㎡"); "" none
  double (*get)(const CDocument&);
  void (*set)(CDocument&, double);
  // The document uses the value: it must be entered and, unless rangeHeld is
  // false, lie in the range. Otherwise the value is not looked at.
  bool (*used)(const CDocument&);
  // False for a value the screen also derives from other boxes, which may
  // then lie beyond what its box takes (no calculation reads it).
  bool rangeHeld = true;
};

// What the cells of the arbitrary-load editor's grid take: coordinates from 0
// to kNiniCoordinateMax (m), intensities within ±kNiniIntensityMax (kN, kN/m).
inline constexpr double kNiniCoordinateMax = 99.999;
inline constexpr double kNiniIntensityMax = 9999.999;

// Every row, screen by screen in the order the screens fill their boxes.
std::span<const InputRange> InputRanges();

// The row of a box; null when the box has none (a box that only shows a
// derived value).
const InputRange* InputRangeOf(std::string_view box, int index);

// "基本条件", "形状寸法", "安定計算条件", "荷重条件" for screens 0..3, else "".
const char* InputScreenName(int screen);

// Where a row's box is, for a message: "「形状寸法」の画面「躯体」タブの「擁壁高さ Ｈ」".
std::string InputFieldPlace(const InputRange& row);

// A value as a message shows it: in the box's display when that shows it
// to its last bits (3.7199999999999998 as "3.720"), else in its shortest
// exact form ("1e-12"), so that a refused value never reads as one in range.
std::string InputValueText(double v, const char* mask);

// A value a message compares with `against` (a bound it passes, a limit, the
// value it offers): in the box's display, with as many more decimals as show
// it apart from `against` (0.6525365 against 0.653 as "0.6525"), in its
// shortest exact form where no 15 decimals do (5e-324 against 0), and as
// InputValueText where the display has no digits for it.
std::string InputValueText(double v, const char* mask, double against);

// Whether v lies in the row's range (both ends included).
bool InRange(const InputRange& row, double v);

// A value with its unit as a message writes it: "9.999 m", "89.99°" (no blank
// before a degree sign); the value alone without a unit (null or "").
std::string WithUnit(const std::string& value, const char* unit);

}  // namespace norva
