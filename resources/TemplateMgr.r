// SPDX-License-Identifier: GPL-3.0-or-later
// The template manager's folder and file names below the maker's folder:
// 1 the templates folder, 2 the per-model file of template names (its
// STR# 17461, item n the name of template n), 3 the folder of negative
// film (kind 2), 4 the folder of positive film (kind 1).
resource 'STR#' (17460, "Template folders") {
  strings {
    "Templates",
    "Template Names.rsrc",
    "Negative",
    "Positive"
  };
}
