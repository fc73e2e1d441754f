# `make package` (the `package` target): a Debian package of the program and its desktop
# files, installed under /usr. The Qt libraries it links (Qt Charts among them) are found by
# dpkg-shlibdeps in every program and library the package holds; only the fonts the windows
# fall back to are named here, since no library links them. Nothing is recommended: the
# program needs nothing beyond its Depends (no platform theme, no desktop services).
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME pellacor)
set(CPACK_PACKAGE_VENDOR "Pellacor")
set(CPACK_PACKAGE_CONTACT "Pellacor developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "quick statistical tests for small samples")
set(CPACK_PACKAGE_DESCRIPTION
    "A desktop program for taxonomists who measure and count herbarium specimens: the\n"
    "description of one sample, the t test of two means, the correlation coefficient,\n"
    "genetic ratios by chi-squared and chi-squared on a contingency table, each judged\n"
    "against critical-value tables held in the program.")
string(CONCAT CPACK_PACKAGE_DESCRIPTION ${CPACK_PACKAGE_DESCRIPTION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-urw-base35, fonts-liberation2, fonts-wqy-microhei")
# Qt's own texts, such as the file dialog's, in the interface's language; English without them.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n")

# The licence, GPL-3.0-or-later (the chart library is under the GPL version 3), stated where
# Debian looks for it: the package's machine-readable copyright file.
string(SUBSTRING "${PELLACOR_RELEASE_DATE}" 0 4 PELLACOR_RELEASE_YEAR)
configure_file(${CMAKE_CURRENT_LIST_DIR}/copyright.in copyright @ONLY)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/copyright
        DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/${CPACK_PACKAGE_NAME})
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)

include(CPack)
