# What `cmake --install` puts under the prefix. The program finds its folders relative to itself, so the runnable
# tree keeps its layout under lib/tandrel/: the program, its browser engine and charts modules and its phrase file in
# qorv/, the tools in tools/, and common/ where the program looks for the shared sounds, a link to their place under
# share/.
# The commands (`tandrel` and the tools as `tandrel-lobby`, `tandrel-tableserver`, `tandrel-winmsg`), their manual
# pages, the desktop entry, the AppStream metadata, the icons, the licence and the changelog go where the desktop
# and the distribution look for them.
set(TANDREL_INSTALL_TREE lib/tandrel)
set(TANDREL_INSTALL_DATA share/tandrel)
set(TANDREL_INSTALL_COMMANDS games CACHE STRING "Folder under the prefix for the commands (games: /usr/games)")
set(TANDREL_TOOL_COMMANDS lobby tableserver winmsg)

include(${CMAKE_CURRENT_LIST_DIR}/hardening.cmake)
tandrel_harden(tandrel tandrel_webengine tandrel_charts ${TANDREL_TOOL_COMMANDS})

install(TARGETS tandrel RUNTIME DESTINATION ${TANDREL_INSTALL_TREE}/qorv)
install(TARGETS tandrel_webengine LIBRARY DESTINATION ${TANDREL_INSTALL_TREE}/qorv)
install(TARGETS tandrel_charts LIBRARY DESTINATION ${TANDREL_INSTALL_TREE}/qorv)
install(FILES ${TANDREL_PROGRAM_DIR}/chat.ini ${TANDREL_DOUBLE_SIZE_PICTURES} DESTINATION ${TANDREL_INSTALL_TREE}/qorv)
install(TARGETS lobby tableserver winmsg RUNTIME DESTINATION ${TANDREL_INSTALL_TREE}/tools)
install(DIRECTORY ${TANDREL_DIST}/common/ DESTINATION ${TANDREL_INSTALL_DATA}/common)

# Relative links, so the tree can be moved and packaged as it is.
install(CODE "
    set(root \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}\")
    set(commands \"\${root}/${TANDREL_INSTALL_COMMANDS}\")
    file(RELATIVE_PATH up \"\${commands}\" \"\${root}\")
    string(REGEX REPLACE \"/$\" \"\" up \"\${up}\")
    file(MAKE_DIRECTORY \"\${commands}\")
    file(CREATE_LINK ../../${TANDREL_INSTALL_DATA}/common \"\${root}/${TANDREL_INSTALL_TREE}/common\" SYMBOLIC)
    file(CREATE_LINK \${up}/${TANDREL_INSTALL_TREE}/qorv/tandrel \"\${commands}/tandrel\" SYMBOLIC)
    foreach(tool ${TANDREL_TOOL_COMMANDS})
        file(CREATE_LINK \${up}/${TANDREL_INSTALL_TREE}/tools/\${tool} \"\${commands}/tandrel-\${tool}\" SYMBOLIC)
    endforeach()
")

# A stripped install (the package's) also drops the compiler's notes, which only tell what built the programs.
install(CODE "
    if(CMAKE_INSTALL_DO_STRIP)
        set(tree \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${TANDREL_INSTALL_TREE}\")
        foreach(program qorv/tandrel qorv/tandrel-webengine.so qorv/tandrel-charts.so tools/lobby tools/tableserver
                        tools/winmsg)
            execute_process(COMMAND \"${CMAKE_STRIP}\" --remove-section=.comment --remove-section=.note
                                    \"\${tree}/\${program}\" COMMAND_ERROR_IS_FATAL ANY)
        endforeach()
    endif()
")

install(FILES ${CMAKE_SOURCE_DIR}/packaging/tandrel.desktop DESTINATION share/applications)
install(FILES ${CMAKE_SOURCE_DIR}/packaging/net.tandrel.Tandrel.metainfo.xml DESTINATION share/metainfo)
install(FILES ${CMAKE_SOURCE_DIR}/packaging/lintian-overrides DESTINATION share/lintian/overrides RENAME tandrel)
install(DIRECTORY ${TANDREL_PICTURES_DIR}/icons/hicolor DESTINATION share/icons)

# The manual pages and the changelog, compressed as the distribution keeps them (gzip -9, without a time stamp).
set(TANDREL_PACKAGING_OUT ${CMAKE_BINARY_DIR}/packaging)
set(TANDREL_COMPRESSED)
function(tandrel_compressed source folder)
    get_filename_component(name ${source} NAME)
    set(output ${TANDREL_PACKAGING_OUT}/${folder}/${name}.gz)
    add_custom_command(OUTPUT ${output}
        COMMAND ${CMAKE_COMMAND} -E copy ${source} ${TANDREL_PACKAGING_OUT}/${folder}/${name}
        COMMAND gzip -9 -n -f ${TANDREL_PACKAGING_OUT}/${folder}/${name}
        DEPENDS ${source}
        VERBATIM)
    set(TANDREL_COMPRESSED ${TANDREL_COMPRESSED} ${output} PARENT_SCOPE)
endfunction()
foreach(page tandrel tandrel-lobby tandrel-tableserver tandrel-winmsg)
    tandrel_compressed(${CMAKE_SOURCE_DIR}/packaging/man/${page}.6 man6)
endforeach()
tandrel_compressed(${CMAKE_SOURCE_DIR}/packaging/changelog doc)
add_custom_target(packaging_files ALL DEPENDS ${TANDREL_COMPRESSED})
install(DIRECTORY ${TANDREL_PACKAGING_OUT}/man6 DESTINATION share/man)
install(FILES ${TANDREL_PACKAGING_OUT}/doc/changelog.gz DESTINATION share/doc/tandrel)

# The licence in the distribution's machine-readable form, which names the GPL and points to the distribution's
# copy of its text (LICENSE holds the whole text for the source tree).
set(TANDREL_COPYRIGHT_FILE ${TANDREL_PACKAGING_OUT}/copyright)
configure_file(${CMAKE_SOURCE_DIR}/packaging/copyright.in ${TANDREL_COPYRIGHT_FILE} COPYONLY)
install(FILES ${TANDREL_COPYRIGHT_FILE} DESTINATION share/doc/tandrel)
install(FILES ${CMAKE_SOURCE_DIR}/README.md DESTINATION share/doc/tandrel)
install(FILES ${CMAKE_SOURCE_DIR}/tools/tableserver/README.md DESTINATION share/doc/tandrel RENAME tableserver.md)
