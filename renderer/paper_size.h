#pragma once
// The printer record's paper codes (the Windows DEVMODE numbers) and Qt's page
// sizes: one table for the page layout and the printer-setup dialog. Header
// only, so the program includes it without linking the renderer library.
#include <QPageSize>
#include <array>

namespace norva {

struct PaperCodeSize {
  int code;
  QPageSize::PageSizeId id;
};

// Codes 12 and 13 are the Japanese B sizes (JIS B4 257 x 364 mm, B5 182 x 257 mm).
inline constexpr std::array<PaperCodeSize, 7> kPaperCodes{{
    {1, QPageSize::Letter},
    {5, QPageSize::Legal},
    {8, QPageSize::A3},
    {9, QPageSize::A4},
    {11, QPageSize::A5},
    {12, QPageSize::JisB4},
    {13, QPageSize::JisB5},
}};

// The page size of a code; A4 for a code without one.
inline QPageSize::PageSizeId PaperId(int code) {
  for (const PaperCodeSize& p : kPaperCodes) {
    if (p.code == code) return p.id;
  }
  return QPageSize::A4;
}

// The code of a page size; A4's for a size without one. The ISO B sizes have
// no code of their own and take the JIS one, the nearest (7 mm off).
inline int PaperCode(QPageSize::PageSizeId id) {
  if (id == QPageSize::B4) id = QPageSize::JisB4;
  if (id == QPageSize::B5) id = QPageSize::JisB5;
  for (const PaperCodeSize& p : kPaperCodes) {
    if (p.id == id) return p.code;
  }
  return 9;
}

}  // namespace norva
