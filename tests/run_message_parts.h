#pragma once
// A calculation run shows its messages as one, an empty line between two:
// the messages shown, each run's taken apart again in their order.
#include <string>
#include <vector>

namespace norva::test {

inline std::vector<std::string> RunMessageParts(const std::vector<std::string>& shown) {
  std::vector<std::string> parts;
  for (const std::string& text : shown) {
    size_t from = 0;
    for (size_t at; (at = text.find("\n\n", from)) != std::string::npos; from = at + 2)
      parts.push_back(text.substr(from, at - from));
    parts.push_back(text.substr(from));
  }
  return parts;
}

// The parts of the messages shown but those telling a case whose resultant
// leaves its base (where it lies, what to widen), one a line: "" where the
// run told nothing else.
inline std::string BesidesOffBase(const std::vector<std::string>& shown) {
  std::string rest;
  for (const std::string& part : RunMessageParts(shown))
    if (part.find("側へ広げるなどして、合力の作用位置を底面の中に入れてください。") ==
        std::string::npos)
      rest += part + "\n";
  return rest;
}

}  // namespace norva::test
