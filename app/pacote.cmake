# The Debian package, made by CPack from what `cmake --install` puts in place:
#   cmake --build build && (cd build && cpack -G DEB)
# gives build/kaxo_<version>_<arch>.deb, to install with `apt install ./kaxo_*.deb`.
set(CPACK_PACKAGE_NAME kaxo)
set(CPACK_PACKAGE_VENDOR "Quelvarino")
# The author has no public address; .invalid says so, in the form Debian asks for.
set(CPACK_PACKAGE_CONTACT "Quelvarino <kaxo@quelvarino.invalid>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "crate-pushing puzzle game with 3448 levels")
set(CPACK_PACKAGE_DESCRIPTION
    "Kaxo is a desktop puzzle game: in a warehouse of walls, floor and targets
the keeper pushes the crates, one at a time and never pulling them, until
every crate stands on a target. It carries 3448 levels, each with a stored
solution that can be watched step by step, undoes and redoes without limit,
and remembers the levels solved and the records of each. All its text is in
Portuguese.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The libraries the program links (Qt 6 Widgets, Gui and Core, fontconfig, the C++ run time)
# are read off the binary by dpkg-shlibdeps. On Debian the window's platform plugin, xcb,
# comes with libqt6gui6 itself; on Wayland Qt opens the window through XWayland unless Qt's
# own Wayland plugin is there. The program gives "Segoe UI" a second face through one call of
# Qt's platform font database, outside Qt's stable interface: dpkg-shlibdeps therefore ties
# the package to the Qt release it was built with (qt6-base-abi). The captions are laid out
# for Noto Sans Display, with Open Sans in its place; fontconfig brings DejaVu as the last
# resort.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-noto-core | fonts-open-sans")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland")

include(CPack)
