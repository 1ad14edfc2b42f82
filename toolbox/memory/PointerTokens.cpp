// SPDX-License-Identifier: GPL-3.0-or-later
// Tokens for addresses that records store in 32-bit fields (Memory.h).
#include <toolbox/Memory.h>

#include <mutex>
#include <unordered_map>

namespace {

struct TokenTable {
  std::mutex lock;
  std::unordered_map<UInt32, void*> addresses;
  UInt32 next = 1;
};

TokenTable& Tokens() {
  static TokenTable* table = new TokenTable;  // outlives every static user
  return *table;
}

}  // namespace

UInt32 TBNewPointerToken(void* p) {
  if (!p) return 0;
  TokenTable& t = Tokens();
  std::lock_guard<std::mutex> hold(t.lock);
  // Skip 0 and any number still in use after the counter wraps.
  while (t.next == 0 || t.addresses.count(t.next)) ++t.next;
  const UInt32 token = t.next++;
  t.addresses.emplace(token, p);
  return token;
}

void* TBPointerFromToken(UInt32 token) {
  TokenTable& t = Tokens();
  std::lock_guard<std::mutex> hold(t.lock);
  auto it = t.addresses.find(token);
  return it == t.addresses.end() ? nullptr : it->second;
}

void TBReleasePointerToken(UInt32 token) {
  TokenTable& t = Tokens();
  std::lock_guard<std::mutex> hold(t.lock);
  t.addresses.erase(token);
}
