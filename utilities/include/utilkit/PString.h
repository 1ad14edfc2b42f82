// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Utilkit exports the same length-prefixed string helpers as Pixelmill;
// one implementation serves both.
#include <pixelmill/PString.h>
