// SPDX-License-Identifier: GPL-3.0-or-later
// The log of what the program did that a person would notice.

#include <toolbox/UITestDriver.h>

#include <algorithm>
#include <mutex>

namespace {

struct EffectLog {
  std::mutex lock;  // beeps may come from any thread
  std::vector<TBEffect> effects;
};

EffectLog& Log() {
  static EffectLog log;
  return log;
}

}  // namespace

void TBUITestRecordEffect(OSType kind, long value, const std::string& text) {
  EffectLog& log = Log();
  std::lock_guard<std::mutex> guard(log.lock);
  log.effects.push_back(TBEffect{kind, value, text});
}

std::vector<TBEffect> TBUITestEffects() {
  EffectLog& log = Log();
  std::lock_guard<std::mutex> guard(log.lock);
  return log.effects;
}

size_t TBUITestCountEffects(OSType kind) {
  EffectLog& log = Log();
  std::lock_guard<std::mutex> guard(log.lock);
  return size_t(std::count_if(log.effects.begin(), log.effects.end(), [kind](const TBEffect& e) { return e.kind == kind; }));
}

void TBUITestClearEffects() {
  EffectLog& log = Log();
  std::lock_guard<std::mutex> guard(log.lock);
  log.effects.clear();
}
