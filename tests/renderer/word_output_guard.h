#pragma once
// Puts the word-output hooks back when a test ends, also after a failed
// assertion, so that no test's stand-ins reach the next test.
#include "renderer/preview_dlg.h"

namespace norva {

struct WordOutputGuard {
  WordOutputHooks saved = WordOutput();
  WordOutputGuard() = default;
  WordOutputGuard(const WordOutputGuard&) = delete;
  WordOutputGuard& operator=(const WordOutputGuard&) = delete;
  ~WordOutputGuard() { WordOutput() = saved; }
};

}  // namespace norva
