# SPDX-License-Identifier: GPL-3.0-or-later
# Writes the page's service worker from its template: the page's files and
# one hash of them all, so that any change to any of them is a new version.
#   cmake -DPAGE=DIR -DTEMPLATE=sw.js -P stamp_worker.cmake
file(GLOB names RELATIVE ${PAGE} ${PAGE}/*)
list(REMOVE_ITEM names sw.js)
list(SORT names)
set(hashes "")
set(quoted "'./'")
foreach(name ${names})
  file(SHA256 ${PAGE}/${name} hash)
  string(APPEND hashes "${name} ${hash}\n")
  string(APPEND quoted ", '${name}'")
endforeach()
string(SHA256 ZORBLAT_PAGE_HASH "${hashes}")
string(SUBSTRING ${ZORBLAT_PAGE_HASH} 0 16 ZORBLAT_PAGE_HASH)
set(ZORBLAT_PAGE_FILES "${quoted}")
configure_file(${TEMPLATE} ${PAGE}/sw.js @ONLY)
