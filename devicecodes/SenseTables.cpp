// SPDX-License-Identifier: GPL-3.0-or-later
// Sense-data translation tables. The two tables differ in their codes and in
// the order in which the qualifier bits of code 0x40 are tested.
#include <devicecodes/SenseTables.h>

namespace {

struct Entry {
  UInt8 code, qualifier;
  SInt16 result;
};

constexpr Entry kRequestSense[] = {
    {0x00, 0x00, 1},    {0x4A, 0x00, -600}, {0x2C, 0x00, -601}, {0x4B, 0x00, -602}, {0x00, 0x05, -305},
    {0x3D, 0x00, -1},   {0x2C, 0x02, -700}, {0x20, 0x00, -100}, {0x24, 0x00, -100}, {0x26, 0x00, -701},
    {0x49, 0x00, -702}, {0x60, 0x00, -204}, {0x25, 0x00, -703}, {0x53, 0x00, -206}, {0x3A, 0x00, kSenseNoMedium},
    {0x1A, 0x00, -705}, {0x26, 0x02, -706}, {0x03, 0x00, -707}, {0x2C, 0x01, -708}, {0x80, 0x00, -709},
    {0x54, 0x00, -710},
};

// Code 0x40 of REQUEST SENSE, lowest qualifier bit first.
constexpr SInt16 kRequestSenseBits[] = {-200, -201, -202, -203, -208, -205};

constexpr Entry kRetErrCode[] = {
    {0x4A, 0x00, -130}, {0x2C, 0x00, -131}, {0x4B, 0x00, -132}, {0x54, 0x00, -146}, {0x60, 0x00, -147},
    {0x53, 0x00, -150}, {0x3A, 0x00, -122}, {0x00, 0x00, -153}, {0x2C, 0x01, -152}, {0x3A, 0x01, -154},
    {0x00, 0x05, -160}, {0x3D, 0x00, -161}, {0x2C, 0x02, -162}, {0x20, 0x00, -163}, {0x24, 0x00, -164},
    {0x26, 0x00, -165}, {0x49, 0x00, -166}, {0x25, 0x00, -167}, {0x1A, 0x00, -168}, {0x26, 0x02, -169},
    {0x03, 0x00, -170}, {0x80, 0x00, -171}, {0x55, 0x00, -183},
};

// Code 0x40 of RetErrCode, highest qualifier bit (bit 5) first.
constexpr SInt16 kRetErrCodeBits[] = {-145, -144, -143, -142, -141, -140};

template <size_t N>
bool Find(const Entry (&table)[N], UInt8 code, UInt8 qualifier, SInt16* result) {
  for (const Entry& e : table)
    if (e.code == code && e.qualifier == qualifier) {
      *result = e.result;
      return true;
    }
  return false;
}

}  // namespace

SInt16 SenseToResult(UInt8 code, UInt8 qualifier) {
  if (code == 0x40) {
    for (int bit = 0; bit < 6; ++bit)
      if (qualifier & (1u << bit)) return kRequestSenseBits[bit];
    return kSenseDiagnosticFailure;
  }
  SInt16 r = 1;
  Find(kRequestSense, code, qualifier, &r);
  return r;
}

SInt16 RetErrCode(UInt8 code, UInt8 qualifier) {
  SInt16 r = kUnknownSense;
  if (Find(kRetErrCode, code, qualifier, &r)) return r;
  if (code == 0x40)
    for (int bit = 5; bit >= 0; --bit)
      if (qualifier & (1u << bit)) return kRetErrCodeBits[bit];
  return kUnknownSense;
}
