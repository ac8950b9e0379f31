# Run by the build before pelmora_core: refuses an include that points up.
# Layers, top to bottom (a file may include its own layer and those below):
#   7 app/, cli/          the shell and the executables' own code
#     templates/          the template generator run by the build (links nothing of ours)
#   6 */windows/          each subsystem's windows
#   5 windows/            what all windows share (context, commands, launch)
#   4 widgets/            the shared widgets
#   3 subsystem logic     yearend/, records/, classwork/, exchange/, reports/, sample/, groups/, spreadsheet/
#   2 data/               engine, schema, rules, datasets, era, school
#   1 text/, common/
# QtWidgets cannot be reached below the windows at all: pelmora_core does not
# link it, so its headers are not on that library's include path.
# Usage: cmake -DSRC_DIR=<src> -DSTAMP=<file> -P CheckLayers.cmake

function(layer_of path out)
  if(path MATCHES "^(app|cli|templates)/")
    set(rank 7)
  elseif(path MATCHES "^[^/]+/(.+/)?windows/")
    set(rank 6)
  elseif(path MATCHES "^windows/")
    set(rank 5)
  elseif(path MATCHES "^widgets/")
    set(rank 4)
  elseif(path MATCHES "^(yearend|records|classwork|exchange|reports|sample|groups|spreadsheet)/")
    set(rank 3)
  elseif(path MATCHES "^data/")
    set(rank 2)
  elseif(path MATCHES "^(text|common)/")
    set(rank 1)
  else()
    set(rank 0)
  endif()
  set(${out} ${rank} PARENT_SCOPE)
endfunction()

file(GLOB_RECURSE sources RELATIVE "${SRC_DIR}" "${SRC_DIR}/*.h" "${SRC_DIR}/*.cpp")
set(faults "")
foreach(source IN LISTS sources)
  layer_of("${source}" own)
  if(own EQUAL 0)
    string(APPEND faults "  ${source}: its folder has no layer (name it in src/CheckLayers.cmake)\n")
    continue()
  endif()
  file(STRINGS "${SRC_DIR}/${source}" lines REGEX "^[ \t]*#[ \t]*include[ \t]*\"[^\"]+/[^\"]+\"")
  foreach(line IN LISTS lines)
    string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^\"]+)\".*" "\\1" included "${line}")
    layer_of("${included}" target)
    if(target GREATER own)
      string(APPEND faults "  ${source} includes \"${included}\" (layer ${target} above its own layer ${own})\n")
    endif()
  endforeach()
endforeach()

if(faults)
  message(FATAL_ERROR "Includes must only point down (see src/CheckLayers.cmake):\n${faults}")
endif()
file(TOUCH "${STAMP}")
