# SPDX-License-Identifier: GPL-3.0-or-later
# Run by cpack once the package's files are staged: the Debian changelog,
# signed by the package's maintainer, compressed as Debian's tools do (no
# name or time stamp in the gzip header, so the same sources give the same bytes).
if(CPACK_GENERATOR STREQUAL "DEB")
  set(doc "${CPACK_TEMPORARY_INSTALL_DIRECTORY}${CPACK_PACKAGING_INSTALL_PREFIX}/share/doc/${CPACK_PACKAGE_NAME}")
  configure_file("${CPACK_ZORBLAT_CHANGELOG}" "${doc}/changelog.Debian" @ONLY)
  execute_process(COMMAND gzip -9 -n -f "${doc}/changelog.Debian" RESULT_VARIABLE failed)
  if(failed)
    message(FATAL_ERROR "gzip of the Debian changelog failed")
  endif()
endif()
