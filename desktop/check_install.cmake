# cmake -DBUILD_DIR=... -DPREFIX=... -DAPP_ID=... -DDESKTOP_FILE_VALIDATE=... -DAPPSTREAMCLI=... -P check_install.cmake
# Installs the build under PREFIX as `cmake --install` does for a user, then checks what the
# desktop finds there: the program, a desktop entry and AppStream metadata that their
# validators pass, and the icon in the hicolor theme under the name the entry gives.
cmake_minimum_required(VERSION 3.25)

function(fail message)
  message(FATAL_ERROR "${message}")
endfunction()

function(run what)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
  message(STATUS "${what}:\n${out}")
  if(NOT rc EQUAL 0)
    fail("${what} failed (${rc})")
  endif()
  set(output "${out}" PARENT_SCOPE)
endfunction()

foreach(tool DESKTOP_FILE_VALIDATE APPSTREAMCLI)
  if(NOT ${tool} OR NOT EXISTS "${${tool}}")
    fail("${tool} is missing: bash scripts/install-deps.sh installs desktop-file-utils and appstream")
  endif()
endforeach()

file(REMOVE_RECURSE "${PREFIX}")
run("cmake --install" "${CMAKE_COMMAND}" --install "${BUILD_DIR}" --prefix "${PREFIX}")

set(entry "${PREFIX}/share/applications/${APP_ID}.desktop")
set(metainfo "${PREFIX}/share/metainfo/${APP_ID}.metainfo.xml")
set(svg "${PREFIX}/share/icons/hicolor/scalable/apps/${APP_ID}.svg")
set(png "${PREFIX}/share/icons/hicolor/256x256/apps/${APP_ID}.png")
foreach(file "${PREFIX}/bin/tandelo" "${entry}" "${metainfo}" "${svg}" "${png}")
  if(NOT EXISTS "${file}")
    fail("not installed: ${file}")
  endif()
endforeach()

# Hints are advice; warnings and errors are faults.
run("desktop-file-validate" "${DESKTOP_FILE_VALIDATE}" "${entry}")
if(output MATCHES "(error|warning):")
  fail("the desktop entry has faults")
endif()
run("appstreamcli validate" "${APPSTREAMCLI}" validate --no-net "${metainfo}")

file(STRINGS "${entry}" keys REGEX "^(Name|Exec|Icon)=")
foreach(expected "Name=Tandelo" "Exec=tandelo" "Icon=${APP_ID}")
  if(NOT expected IN_LIST keys)
    fail("the desktop entry lacks ${expected}: ${keys}")
  endif()
endforeach()

# The PNG's size, from its header: width and height follow the 8-byte signature and the
# IHDR chunk's length and type.
file(READ "${png}" header LIMIT 24 HEX)
string(SUBSTRING "${header}" 0 16 signature)
string(SUBSTRING "${header}" 32 16 size)
if(NOT signature STREQUAL "89504e470d0a1a0a" OR NOT size STREQUAL "0000010000000100")
  fail("${png} is not a 256 x 256 PNG (${header})")
endif()
