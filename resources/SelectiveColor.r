// The selective-colour screen's texts.

// Item 1: the colour picker's prompt for the custom mapping colour; items 2
// and 3: the titles of the colour list's from and to columns.
resource 'STR#' (550, "Selective colour") {
  strings {
    "Choose the mapping colour:",
    "From",
    "To"
  };
}
