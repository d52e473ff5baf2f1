/*
 * Escapes each '&', '<' and '>' in user text as its markup entity and leaves every other byte
 * unchanged.
 */
#include "text/markup_text.h"

namespace norva {

std::string MarkupText(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char c : text) {
    if (c == '&')
      out += "&amp;";
    else if (c == '<')
      out += "&lt;";
    else if (c == '>')
      out += "&gt;";
    else
      out += c;
  }
  return out;
}

}  // namespace norva
