// SPDX-License-Identifier: GPL-3.0-or-later
// Length-prefixed strings: one length byte, then at most 255 characters, no
// terminator. Conversions to and from zero-terminated text happen at the
// edges of the system.
//
// These functions cannot know the size of a destination, so 255 characters
// is the bound they keep: a copy, append, insert or conversion that would
// grow a string past 255 characters stops there (the result is the first
// 255 characters of what it would have been). Destinations must hold a full
// Str255 (256 bytes) unless the caller knows the result is shorter.
//
// Source and destination may share storage in every function.
#pragma once

#include <toolbox/MacTypes.h>

// Small letters a to z become capitals; every other byte, including those
// above 127, is returned as it is.
unsigned char kvsatoupper(unsigned char c);

// Copies length byte and characters; nothing when either is null. Returns dst.
StringPtr Pstrcpy(StringPtr dst, ConstStringPtr src);
// Appends src's characters to dst. Nothing when either is null. Returns dst.
StringPtr Pstrcat(StringPtr dst, ConstStringPtr src);
// Puts src's characters in front of dst's. Nothing when either is null.
// Returns dst.
StringPtr Pstrinsert(StringPtr dst, ConstStringPtr src);
// The length byte; 0 for null.
SInt16 Pstrlen(ConstStringPtr s);

// 0 when equal; 1 when either is null or the lengths differ; otherwise, at
// the first differing character compared as signed 8-bit values, 1 when b's
// is smaller and -1 when a's is. caseSensitive 0 compares kvsatoupper'd
// characters.
SInt16 PstrcmpCase(ConstStringPtr a, ConstStringPtr b, SInt16 caseSensitive);
SInt16 Pstrcmp(ConstStringPtr a, ConstStringPtr b);

// Copies the characters and a terminating zero into dst (which must hold
// length + 1 bytes) and returns the length. An empty source writes just the
// terminator and returns 0; a null argument writes nothing and returns 0.
SInt16 P2Ccopy(ConstStringPtr src, char* dst);
// Copies at most 255 characters of zero-terminated src after a length byte
// in dst and returns that length. Null arguments or an empty source write
// nothing and return 0.
SInt16 C2Pcopy(const char* src, StringPtr dst);
