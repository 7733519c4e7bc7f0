# Refuses an include that crosses the program's layers. Run as a build step
# (cmake -DSOURCE_DIR=... -DSTAMP=... -P check_layers.cmake) before any
# library is compiled; with one include root every header is reachable, so
# the layers are kept here.
#
#   frame/            the shared frame: includes the frame only
#   frame/window/     the frame's windows: the frame
#   cycles/forms.*    the registry of forms: the frame and itself
#   cycles/panels.h   the diagram panels several families share: the frame
#   cycles/FAMILY/    one cycle family: the frame, the registry, the shared
#                     panels, the family
#   app/window/       menus and the window registry: the frame, its windows,
#                     the registry of forms, itself
#
# The programs (app/*.cpp), the benchmarks and the tests may include any
# header.

set(FRAME "^frame/[^/]+$")

# Each layer: a name, a glob of its files (from SOURCE_DIR) and the include
# paths it may use, as regular expressions.
set(LAYERS frame frame_window cycles family_rectangular family_circular family_drilling app_window)
set(frame_FILES "frame/*.h" "frame/*.cpp")
set(frame_ALLOWED "${FRAME}")
set(frame_RULE "the frame includes only the frame")
set(frame_window_FILES "frame/window/*.h" "frame/window/*.cpp")
set(frame_window_ALLOWED "^frame/")
set(frame_window_RULE "the frame's windows include only the frame")
set(cycles_FILES "cycles/*.h" "cycles/*.cpp")
set(cycles_ALLOWED "${FRAME}" "^cycles/forms\\.h$")
set(cycles_RULE "the registry of forms includes only the frame")
foreach(family rectangular circular drilling)
  set(family_${family}_FILES "cycles/${family}/*.h" "cycles/${family}/*.cpp")
  set(family_${family}_ALLOWED "${FRAME}" "^cycles/(forms|panels)\\.h$" "^cycles/${family}/")
  set(family_${family}_RULE
      "a cycle of the ${family} family includes only the frame, cycles/forms.h, cycles/panels.h and its own family")
endforeach()
set(app_window_FILES "app/window/*.h" "app/window/*.cpp")
set(app_window_ALLOWED "^frame/" "^cycles/forms\\.h$" "^app/window/")
set(app_window_RULE "the menus include only the frame, its windows, cycles/forms.h and app/window")

set(faults "")
foreach(layer ${LAYERS})
  set(globs "")
  foreach(g ${${layer}_FILES})
    list(APPEND globs "${SOURCE_DIR}/${g}")
  endforeach()
  file(GLOB files RELATIVE "${SOURCE_DIR}" ${globs})
  foreach(file ${files})
    file(STRINGS "${SOURCE_DIR}/${file}" lines REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
    foreach(line ${lines})
      string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^\"]*)\".*$" "\\1" header "${line}")
      set(allowed FALSE)
      foreach(pattern ${${layer}_ALLOWED})
        if(header MATCHES "${pattern}")
          set(allowed TRUE)
        endif()
      endforeach()
      if(NOT allowed)
        string(APPEND faults "  ${file} includes \"${header}\": ${${layer}_RULE}\n")
      endif()
    endforeach()
  endforeach()
endforeach()

# A folder under cycles/ is a family the libraries and these rules know.
file(GLOB entries RELATIVE "${SOURCE_DIR}/cycles" "${SOURCE_DIR}/cycles/*")
foreach(entry ${entries})
  if(IS_DIRECTORY "${SOURCE_DIR}/cycles/${entry}" AND NOT entry MATCHES "^(rectangular|circular|drilling)$")
    string(APPEND faults "  cycles/${entry}/ is no cycle family: a cycle belongs to rectangular, circular or drilling\n")
  endif()
endforeach()

if(faults)
  message(FATAL_ERROR "Includes across the layers:\n${faults}")
endif()
file(TOUCH "${STAMP}")
