# Installation on the Linux desktop: the menu entry, and the icon in every size of the hicolor
# theme. The PNGs are written at build time by our own kaxo-icone (tools/icone), so the icon in
# the menu is the very one the window shows.
set(KAXO_PASTA_ICONES ${CMAKE_BINARY_DIR}/icones)
set(KAXO_TAMANHOS_ICONE 16 24 32 48 64 96 128 256)

set(KAXO_FICHEIROS_ICONE)
foreach(lado ${KAXO_TAMANHOS_ICONE})
  list(APPEND KAXO_FICHEIROS_ICONE ${KAXO_PASTA_ICONES}/kaxo-${lado}.png)
endforeach()

# kaxo-icone is defined later, in tools/; a target named in a command is resolved when the build
# files are generated, so the order does not matter.
add_custom_command(
  OUTPUT ${KAXO_FICHEIROS_ICONE}
  COMMAND kaxo-icone ${KAXO_PASTA_ICONES}
  DEPENDS kaxo-icone
  COMMENT "A desenhar o ícone do Kaxo"
  VERBATIM)
add_custom_target(kaxo_icones ALL DEPENDS ${KAXO_FICHEIROS_ICONE})

install(FILES ${CMAKE_CURRENT_LIST_DIR}/kaxo.desktop DESTINATION share/applications)
foreach(lado ${KAXO_TAMANHOS_ICONE})
  install(FILES ${KAXO_PASTA_ICONES}/kaxo-${lado}.png
          DESTINATION share/icons/hicolor/${lado}x${lado}/apps
          RENAME kaxo.png)
endforeach()

# What software centres show of the game (AppStream).
install(FILES ${CMAKE_CURRENT_LIST_DIR}/pt.quelvarino.kaxo.metainfo.xml DESTINATION share/metainfo)

# The manual page and the package's changelog, compressed as Debian keeps them (gzip -n: no
# name or time inside, so the same text gives the same bytes), and its copyright notice.
set(KAXO_PASTA_DOC ${CMAKE_BINARY_DIR}/doc)
set(KAXO_DOC_COMPRIMIDOS)
foreach(ficheiro kaxo.6 changelog)
  add_custom_command(
    OUTPUT ${KAXO_PASTA_DOC}/${ficheiro}.gz
    COMMAND ${CMAKE_COMMAND} -E make_directory ${KAXO_PASTA_DOC}
    COMMAND gzip -9 -n -c ${CMAKE_CURRENT_LIST_DIR}/doc/${ficheiro} > ${KAXO_PASTA_DOC}/${ficheiro}.gz
    DEPENDS ${CMAKE_CURRENT_LIST_DIR}/doc/${ficheiro}
    VERBATIM)
  list(APPEND KAXO_DOC_COMPRIMIDOS ${KAXO_PASTA_DOC}/${ficheiro}.gz)
endforeach()
add_custom_target(kaxo_doc ALL DEPENDS ${KAXO_DOC_COMPRIMIDOS})
install(FILES ${KAXO_PASTA_DOC}/kaxo.6.gz DESTINATION share/man/man6)
install(FILES ${KAXO_PASTA_DOC}/changelog.gz ${CMAKE_CURRENT_LIST_DIR}/doc/copyright
        DESTINATION share/doc/kaxo)
