# SPDX-License-Identifier: GPL-3.0-or-later
# Run by CPack after it has installed the project into its staging folder and
# before it packs it: adds what Debian asks of a binary package.
#   - the manual pages compressed with gzip -9n (no name, no time stamp)
#   - usr/share/doc/kormelauf/copyright in the machine-readable format
#   - usr/share/doc/kormelauf/changelog.Debian.gz
# Files are written with mode 0644, whatever the umask.

set(root "${CPACK_TEMPORARY_INSTALL_DIRECTORY}${CPACK_PACKAGING_INSTALL_PREFIX}")
if(NOT EXISTS "${root}/bin/kormelauf")
    message(FATAL_ERROR "DebianPackageFiles: no program in the staging folder ${root}")
endif()

function(gzip_into source target)
    execute_process(COMMAND gzip -9n --stdout "${source}"
                    OUTPUT_FILE "${target}" RESULT_VARIABLE failed)
    if(failed)
        message(FATAL_ERROR "DebianPackageFiles: gzip ${source}: ${failed}")
    endif()
    file(CHMOD "${target}" FILE_PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
endfunction()

# Every page, the English one in man1/ and the translated ones in LANG/man1/.
file(GLOB_RECURSE pages "${root}/share/man/*.[1-9]")
if(NOT pages)
    message(FATAL_ERROR "DebianPackageFiles: no manual page under ${root}/share/man")
endif()
foreach(page IN LISTS pages)
    gzip_into("${page}" "${page}.gz")
    file(REMOVE "${page}")
endforeach()

set(doc "${root}/share/doc/${CPACK_PACKAGE_NAME}")
file(MAKE_DIRECTORY "${doc}")
file(COPY "${CPACK_KORMELAUF_DEBIAN_DIR}/copyright" DESTINATION "${doc}"
     FILE_PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
gzip_into("${CPACK_KORMELAUF_DEBIAN_DIR}/changelog" "${doc}/changelog.Debian.gz")
