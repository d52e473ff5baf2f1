/*
 * Two conversions for the key's bar inputs: the reciprocal partner of spacing and bars per metre,
 * and a diameter read from list text.
 */
#include "screens/rules/results/member_rebar.h"

#include <charconv>

namespace norva {
std::optional<double> PairedRebarValue(double oldValue, double newValue) {
  // NaN also fails !(newValue > 0). A spacing of 250 gives 1000 / 250 = 4 bars per metre.
  if (!(newValue > 0) || newValue == oldValue) return std::nullopt;
  return 1000.0 / newValue;
}

int16_t DiameterFromText(const std::string& text) {
  int value = 0;
  const char* end = text.data() + text.size();
  const auto [ptr, ec] = std::from_chars(text.data(), end, value);
  if (ec != std::errc() || value < 0 || value > 32767) return 0;
  return static_cast<int16_t>(value);
}

}  // namespace norva
