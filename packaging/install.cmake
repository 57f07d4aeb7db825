# What `cmake --install` puts under the prefix. The program finds its folders relative to itself, so the runnable
# tree keeps its layout under lib/tandrel/: the program, its browser engine module and its phrase file in qorv/, the
# tools in tools/, and common/ where the program looks for the shared sounds, a link to their place under share/.
# The command `tandrel`, the desktop entry, the icons and the licence go where the desktop expects them.
set(TANDREL_INSTALL_TREE lib/tandrel)
set(TANDREL_INSTALL_DATA share/tandrel)

install(TARGETS tandrel RUNTIME DESTINATION ${TANDREL_INSTALL_TREE}/qorv)
install(TARGETS tandrel_webengine LIBRARY DESTINATION ${TANDREL_INSTALL_TREE}/qorv)
install(FILES ${TANDREL_PROGRAM_DIR}/chat.ini ${TANDREL_DOUBLE_SIZE_PICTURES} DESTINATION ${TANDREL_INSTALL_TREE}/qorv)
install(TARGETS lobby tableserver winmsg RUNTIME DESTINATION ${TANDREL_INSTALL_TREE}/tools)
install(DIRECTORY ${TANDREL_DIST}/common/ DESTINATION ${TANDREL_INSTALL_DATA}/common)

# Relative links, so the tree can be moved and packaged as it is.
install(CODE "
    set(root \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}\")
    file(MAKE_DIRECTORY \"\${root}/bin\")
    file(CREATE_LINK ../../${TANDREL_INSTALL_DATA}/common \"\${root}/${TANDREL_INSTALL_TREE}/common\" SYMBOLIC)
    file(CREATE_LINK ../${TANDREL_INSTALL_TREE}/qorv/tandrel \"\${root}/bin/tandrel\" SYMBOLIC)
")

install(FILES ${CMAKE_SOURCE_DIR}/packaging/tandrel.desktop DESTINATION share/applications)
install(DIRECTORY ${TANDREL_PICTURES_DIR}/icons/hicolor DESTINATION share/icons)
install(FILES ${CMAKE_SOURCE_DIR}/LICENSE DESTINATION share/doc/tandrel RENAME copyright)
install(FILES ${CMAKE_SOURCE_DIR}/README.md DESTINATION share/doc/tandrel)
install(FILES ${CMAKE_SOURCE_DIR}/tools/tableserver/README.md DESTINATION share/doc/tandrel RENAME tableserver.md)
