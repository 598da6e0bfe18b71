# SPDX-License-Identifier: GPL-3.0-or-later
# Read by cpack before it makes the Debian package: who maintains it. The
# address configured (ZORBLAT_PACKAGE_CONTACT), else the packager's own, as
# Debian's tools take it (DEBFULLNAME and DEBEMAIL); with neither, no package,
# rather than one signed with an address that goes nowhere.
if(CPACK_GENERATOR STREQUAL "DEB")
  set(maintainer "${CPACK_ZORBLAT_MAINTAINER}")
  if(NOT maintainer AND NOT "$ENV{DEBEMAIL}" STREQUAL "")
    if("$ENV{DEBEMAIL}" MATCHES "<")
      set(maintainer "$ENV{DEBEMAIL}")
    else()
      set(maintainer "$ENV{DEBFULLNAME} <$ENV{DEBEMAIL}>")
    endif()
  endif()
  string(STRIP "${maintainer}" maintainer)
  if(NOT maintainer MATCHES "^[^<>@]+ <[^<>@ ]+@[^<>@ ]+\\.[^<>@ .]+>$")
    message(FATAL_ERROR "The Debian package needs its maintainer as 'Name <address>' at a real mail host, "
                        "not '${maintainer}': configure with -DZORBLAT_PACKAGE_CONTACT='Name <address>', "
                        "or set DEBFULLNAME and DEBEMAIL.")
  endif()
  set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${maintainer}")
  set(CPACK_PACKAGE_CONTACT "${maintainer}")
endif()
