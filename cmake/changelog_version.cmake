# SPDX-License-Identifier: GPL-3.0-or-later
# The version has one home, the project() call; the newest entry of debian/changelog must name
# the same, or the package would carry another version than the program.
#   include(): ohmrix_check_changelog_version(CHANGELOG VERSION) stops the configuration
#   cmake -DCHANGELOG=FILE -DVERSION=X.Y.Z -P changelog_version.cmake: the same check alone

# ohmrix_check_changelog_version(CHANGELOG VERSION): a fatal error unless the first entry of
# CHANGELOG is "ohmrix (VERSION) ...".
function(ohmrix_check_changelog_version changelog version)
  if(NOT EXISTS "${changelog}")
    message(FATAL_ERROR "${changelog} is missing: its newest entry must name the project's "
                        "version ${version}, which the Debian package takes from it")
  endif()
  # The newest entry is the first line that is not blank.
  file(STRINGS "${changelog}" lines REGEX "[^ \t]")
  list(GET lines 0 newest)
  if(NOT newest MATCHES "^ohmrix \\(([^)]*)\\)")
    message(FATAL_ERROR "${changelog} does not begin with an entry \"ohmrix (${version}) ...\" "
                        "for the project's version: \"${newest}\"")
  endif()
  set(entry_version "${CMAKE_MATCH_1}")
  if(NOT entry_version STREQUAL version)
    message(FATAL_ERROR "The newest entry of ${changelog} is version ${entry_version}, but the "
                        "project is version ${version} (CMakeLists.txt, project()). Add an entry "
                        "for ${version} to the changelog (dch -v ${version}), or correct the "
                        "project's version.")
  endif()
endfunction()

if(CMAKE_SCRIPT_MODE_FILE STREQUAL CMAKE_CURRENT_LIST_FILE)
  ohmrix_check_changelog_version("${CHANGELOG}" "${VERSION}")
  message(STATUS "${CHANGELOG} names version ${VERSION}")
endif()
