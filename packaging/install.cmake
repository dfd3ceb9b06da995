# Installs the game as Debian lays out games, and packs that tree as a .deb and a .tar.gz.
#   games/quorlan, games/quorlcz         the programs
#   share/games/quorl/                   the media (the font a link to fonts-dejavu-core's)
#   share/applications, share/icons, share/metainfo, share/man/man6, share/doc/quorl
include(GNUInstallDirs)

set(QUORL_INSTALL_GAMESDIR games)
set(QUORL_INSTALL_MEDIADIR ${CMAKE_INSTALL_DATADIR}/games/quorl)
set(QUORL_SYSTEM_FONT /usr/share/fonts/truetype/dejavu/DejaVuSans.ttf)
# Placeholders until the project has a home on the web: the AppStream id and the homepage.
set(QUORL_APP_ID org.example.quorl)
set(QUORL_HOMEPAGE https://quorl.example.org/)
set(QUORL_MAINTAINER "Quorl developers <maintainers@users.noreply.c-seed-ac435179.example>")

# An installed program finds its media from its own folder, so any prefix or unpacked root works.
file(RELATIVE_PATH QUORL_INSTALLED_MEDIA /${QUORL_INSTALL_GAMESDIR} /${QUORL_INSTALL_MEDIADIR})
set_property(SOURCE ${CMAKE_SOURCE_DIR}/src/app/platform/media_location.cpp APPEND PROPERTY
  COMPILE_DEFINITIONS QUORL_INSTALLED_MEDIA="${QUORL_INSTALLED_MEDIA}")

set(pkg ${CMAKE_BINARY_DIR}/packaging)

# The hardening Debian's own builds give programs (dpkg-buildflags): checked string and memory
# functions where the optimiser can see the sizes, and no writable relocations after start-up.
if(NOT QUORL_SANITIZE)
  foreach(lib quorl_engine quorl_sdl quorl_game)
    target_compile_definitions(${lib} PRIVATE $<$<NOT:$<CONFIG:Debug>>:_FORTIFY_SOURCE=2>)
  endforeach()
  foreach(edition quorlan quorlcz)
    target_compile_definitions(${edition} PRIVATE $<$<NOT:$<CONFIG:Debug>>:_FORTIFY_SOURCE=2>)
    target_link_options(${edition} PRIVATE LINKER:-z,relro,-z,now)
  endforeach()
endif()

install(TARGETS quorlan quorlcz RUNTIME DESTINATION ${QUORL_INSTALL_GAMESDIR})
# A stripped install (the packages) also drops the compiler's notes, as Debian's strip does.
install(CODE "
  if(CMAKE_INSTALL_DO_STRIP)
    foreach(edition quorlan quorlcz)
      execute_process(COMMAND \"${CMAKE_STRIP}\" --remove-section=.comment --remove-section=.note
        \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${QUORL_INSTALL_GAMESDIR}/\${edition}\")
    endforeach()
  endif()
")
# The progress file is the players' own: each gets a fresh one, never the builder's.
install(DIRECTORY ${QUORL_MEDIA_DIR}/ DESTINATION ${QUORL_INSTALL_MEDIADIR}
  PATTERN DejaVuSans.ttf EXCLUDE
  PATTERN mise.ini EXCLUDE)
# Relative inside /usr as Debian wants it, absolute from any other prefix. The game falls back
# to the system font by itself, so a dangling link (an unpacked archive) still plays.
install(CODE "
  set(link \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${QUORL_INSTALL_MEDIADIR}/DejaVuSans.ttf\")
  set(target \"${QUORL_SYSTEM_FONT}\")
  if(CMAKE_INSTALL_PREFIX STREQUAL \"/usr\")
    file(RELATIVE_PATH target \"/usr/${QUORL_INSTALL_MEDIADIR}\" \"${QUORL_SYSTEM_FONT}\")
  endif()
  message(STATUS \"Installing: \${link} -> \${target}\")
  file(CREATE_LINK \"\${target}\" \"\${link}\" SYMBOLIC)
")

set(QUORL_EDITION_LANGUAGE_quorlan English)
set(QUORL_EDITION_LANGUAGE_quorlcz Czech)
foreach(EDITION quorlan quorlcz)
  set(EDITION_LANGUAGE ${QUORL_EDITION_LANGUAGE_${EDITION}})
  if(EDITION STREQUAL "quorlan")
    set(OTHER_EDITION quorlcz)
    set(DESKTOP_NAME "Quorl")
    set(DESKTOP_LOCALIZED "")
  else()
    set(OTHER_EDITION quorlan)
    set(DESKTOP_NAME "Quorl (Czech)")
    set(DESKTOP_LOCALIZED "Name[cs]=Quorl (česky)\nComment[cs]=Akční hra s ponorkou (česká verze)\n")
  endif()
  set(DESKTOP_COMMENT "Side-view submarine action game (${EDITION_LANGUAGE} edition)")
  configure_file(packaging/quorl.desktop.in ${pkg}/${EDITION}.desktop @ONLY)
  install(FILES ${pkg}/${EDITION}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
endforeach()

install(DIRECTORY ${QUORL_ICON_DIR}/ DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor)

configure_file(packaging/quorl.metainfo.xml.in ${pkg}/${QUORL_APP_ID}.metainfo.xml @ONLY)
install(FILES ${pkg}/${QUORL_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# Manual pages from the programs' own --help, so they never miss an option.
find_program(QUORL_HELP2MAN help2man)
find_program(QUORL_GZIP gzip)
if(QUORL_HELP2MAN AND QUORL_GZIP)
  set(pages)
  set(MEDIA_DIR /usr/${QUORL_INSTALL_MEDIADIR})
  foreach(EDITION quorlan quorlcz)
    set(EDITION_LANGUAGE ${QUORL_EDITION_LANGUAGE_${EDITION}})
    if(EDITION STREQUAL "quorlan")
      set(OTHER_EDITION quorlcz)
    else()
      set(OTHER_EDITION quorlan)
    endif()
    configure_file(packaging/man/quorl.h2m.in ${pkg}/${EDITION}.h2m @ONLY)
    set(page ${CMAKE_BINARY_DIR}/man/${EDITION}.6)
    add_custom_command(OUTPUT ${page} ${page}.gz
      COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/man
      COMMAND ${QUORL_HELP2MAN} --no-info --no-discard-stderr --section 6
              --name "side-view submarine action game (${EDITION_LANGUAGE} edition)"
              --include ${pkg}/${EDITION}.h2m --output ${page} $<TARGET_FILE:${EDITION}>
      COMMAND ${QUORL_GZIP} -9nkf ${page}
      DEPENDS ${EDITION} ${pkg}/${EDITION}.h2m
      COMMENT "Writing the manual page of ${EDITION}"
      VERBATIM)
    list(APPEND pages ${page}.gz)
  endforeach()
  add_custom_target(manpages ALL DEPENDS ${pages})
  install(FILES ${pages} DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
else()
  message(STATUS "No help2man: no manual pages (scripts/install-deps packaging installs it)")
endif()

# The package's own papers: machine-readable copyright, and the Debian changelog whose top
# entry gives the package its version.
add_custom_command(OUTPUT ${pkg}/changelog.Debian.gz
  COMMAND ${CMAKE_COMMAND} -E make_directory ${pkg}
  COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_SOURCE_DIR}/packaging/debian/changelog ${pkg}/changelog.Debian
  COMMAND gzip -9nf ${pkg}/changelog.Debian
  DEPENDS ${CMAKE_SOURCE_DIR}/packaging/debian/changelog
  VERBATIM)
add_custom_target(package_papers ALL DEPENDS ${pkg}/changelog.Debian.gz)
install(FILES packaging/debian/copyright ${pkg}/changelog.Debian.gz DESTINATION ${CMAKE_INSTALL_DOCDIR})
install(FILES packaging/debian/lintian-overrides DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides RENAME quorl)

file(STRINGS packaging/debian/changelog top LIMIT_COUNT 1)
string(REGEX MATCH "\\(([^)-]+)-([^)]+)\\)" _ "${top}")
set(QUORL_DEB_UPSTREAM ${CMAKE_MATCH_1})
set(QUORL_DEB_REVISION ${CMAKE_MATCH_2})
if(NOT QUORL_DEB_UPSTREAM STREQUAL PROJECT_VERSION)
  message(WARNING "packaging/debian/changelog is at ${QUORL_DEB_UPSTREAM}, the project at ${PROJECT_VERSION}: add an entry")
endif()

set(CPACK_PACKAGE_NAME quorl)
set(CPACK_PACKAGE_VENDOR "The Quorl developers")
set(CPACK_PACKAGE_CONTACT "${QUORL_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "side-view submarine action game")
set(CPACK_PACKAGE_DESCRIPTION "Steer a submarine through an underwater course that scrolls from right
to left, fire torpedoes at enemy submarines, dodge their homing torpedoes
and the depth charges of a surface ship, and keep an eye on oxygen, which
runs out under water and refills at the surface. Five story missions follow
fixed courses with enemy waves and changes of light; two endless
depth-charge levels run until the boat is lost.

Two editions are installed: quorlan (English) and quorlcz (Czech).")
set(CPACK_RESOURCE_FILE_LICENSE ${CMAKE_SOURCE_DIR}/LICENSE)
set(CPACK_GENERATOR TGZ DEB)
# One tree for both: the archive holds what the .deb installs under /usr.
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_PACKAGE_VERSION ${QUORL_DEB_UPSTREAM})
set(CPACK_DEBIAN_PACKAGE_RELEASE ${QUORL_DEB_REVISION})
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${QUORL_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS fonts-dejavu-core)
include(CPack)
