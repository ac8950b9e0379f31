# cmake -DCLI=<pelmora-cli> -DSHARE=<folder> -P WriteReference.cmake
# Each file is written whole under a temporary name and then renamed, so a
# failed run leaves the previous one.
function(write_from_cli file)
  get_filename_component(dir "${file}" DIRECTORY)
  file(MAKE_DIRECTORY "${dir}")
  execute_process(COMMAND "${CLI}" ${ARGN} OUTPUT_FILE "${file}.part" RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    file(REMOVE "${file}.part")
    message(FATAL_ERROR "pelmora-cli ${ARGN} failed: ${rc}")
  endif()
  file(RENAME "${file}.part" "${file}")
endfunction()

write_from_cli("${SHARE}/man/ja/man1/pelmora-cli.1" --man)
write_from_cli("${SHARE}/bash-completion/completions/pelmora-cli" --completion bash)
