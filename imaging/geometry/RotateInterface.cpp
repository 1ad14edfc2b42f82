// SPDX-License-Identifier: GPL-3.0-or-later
// The rotation interface: the exported calls over a ROTATEINFO record and
// the engine it holds between negotiation and finish.
#include <pixelmill/Rotate.h>

#include "MLibRotate.h"

namespace {

MLibRotate* Engine(const ROTATEINFO* info) {
  return info && IsRotateEngine(info->libRotate) ? info->libRotate : nullptr;
}

bool Ended(const ROTATEINFO* info) {
  const LONGRECT zero{};
  auto same = [](const LONGRECT& a, const LONGRECT& b) {
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
  };
  return same(info->srcRect, zero) && same(info->dstRect, zero);
}

}  // namespace

SInt32 IPRotateNegotiate(ROTATEINFO* info) {
  if (!info) return 0;
  // An engine this record made earlier is finished first, so repeated
  // negotiations leak nothing; a copied record leaves its original's alone.
  if (MLibRotate* old = Engine(info); old && old->m_owner == info) DisposeRotateEngine(old);
  MLibRotate* e = NewRotateEngine(info);
  info->libRotate = e;
  return e ? e->Initialize(info) : 0;
}

SInt32 IPRotateStart(ROTATEINFO* info) {
  MLibRotate* e = Engine(info);
  if (!e) return 0;
  return e->MakeFirstBlock(info) == 1 ? 1 : 0;
}

SInt32 IPRotateContinue(ROTATEINFO* info) {
  MLibRotate* e = Engine(info);
  if (!e) return 0;
  // After the last block there is nothing to copy: the empty rectangles
  // would otherwise restart the walk.
  if (Ended(info)) {
    e->SetLastRotateError(kRotNoMoreBlocks);
    return 1;
  }
  e->DoRotate(info);
  return 1;
}

SInt32 IPRotateFinish(ROTATEINFO* info) {
  if (MLibRotate* e = Engine(info)) {
    e->Finish();
    DisposeRotateEngine(e);
  }
  if (info) info->libRotate = nullptr;
  return 1;
}

SInt32 GetLastRotateError(ROTATEINFO* info) {
  MLibRotate* e = Engine(info);
  return e ? e->GetLastRotateError() : 1;
}
