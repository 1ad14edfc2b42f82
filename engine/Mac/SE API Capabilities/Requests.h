// SPDX-License-Identifier: GPL-3.0-or-later
// Reading and writing the data record of an engine command: the caller's
// record at ECDB.data, in the host's own byte order. A handler writes only
// when the caller gave a record.
#pragma once

#include <servicore/EngineInterface.h>
#include <toolbox/MacTypes.h>

#include <cstring>

template <class T>
T* DataAs(const ECDB* b) {
  return reinterpret_cast<T*>(b->data);
}

template <class T>
void PutData(const ECDB* b, T value, int index = 0) {
  if (b->data) std::memcpy(reinterpret_cast<T*>(b->data) + index, &value, sizeof(T));
}

template <class T>
T GetData(const ECDB* b, int index = 0) {
  T value{};
  if (b->data) std::memcpy(&value, reinterpret_cast<const T*>(b->data) + index, sizeof(T));
  return value;
}
