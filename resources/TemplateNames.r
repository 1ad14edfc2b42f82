// SPDX-License-Identifier: GPL-3.0-or-later
// The names of a scanner model's templates (item n names template n),
// compiled into each model's folder of the maker's "Templates" folder. A
// template's icon file is its name with ".icns" appended.
resource 'STR#' (17461, "Template names") {
  strings {
    "35mm"
  };
}
