# `make package` (the `package` target): a Debian package of the program and its desktop
# files, installed under /usr. The Qt libraries it needs are found by dpkg-shlibdeps; the
# fonts the windows fall back to are named here, since no library links them.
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
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-urw-base35, fonts-liberation2")

include(CPack)
