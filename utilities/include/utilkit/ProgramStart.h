// SPDX-License-Identifier: GPL-3.0-or-later
// What the suite's programs do first, before anything else opens a file:
// the standard descriptors made safe to write, and the signals that end a
// run from outside taken alike by every program.
#pragma once

// Opens on /dev/null each of descriptors 0, 1 and 2 that the program was
// started without (`2>&-`), so that no file it opens later takes that
// number and receives what is said on standard error or output. A pipe
// whose reader is gone (`capiscan out.tif | true`) then fails a write with
// EPIPE, said as any failed write is, instead of ending the program by
// SIGPIPE without a word.
void HoldStandardDescriptors();

// Ctrl-C (SIGINT), a polite kill (SIGTERM) and the end of the session
// (SIGHUP, a terminal closed or a logout) all go to `handler`, installed with
// the sigaction flags given (SA_RESTART or 0).
void OnEndingSignals(void (*handler)(int), int flags);
