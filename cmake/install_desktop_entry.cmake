# Installs the desktop entry with the game's full installed path, so that a prefix off PATH still starts from the
# menu. Run by `cmake --install`, which sets CMAKE_INSTALL_PREFIX (relative to where it was run, if it is relative).
get_filename_component(prefix "${CMAKE_INSTALL_PREFIX}" ABSOLUTE)
file(READ "${CMAKE_CURRENT_LIST_DIR}/../packaging/pellion.desktop" entry)
string(REPLACE "Exec=pellion" "Exec=${prefix}/bin/pellion" entry "${entry}")
set(path "$ENV{DESTDIR}${prefix}/share/applications/pellion.desktop")
message(STATUS "Installing: ${path}")
file(WRITE "${path}" "${entry}")
