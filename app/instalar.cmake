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
