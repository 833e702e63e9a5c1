# Runs run-clang-tidy over the sources matching FILES in BUILD's compile database; fails on any finding.
# cmake -DRUN=run-clang-tidy -DBUILD=dir -DHEADERS=regex -DFILES=regex -P clang_tidy_run.cmake
# GCC-only warning options mean nothing to clang, and the two-phase set-up overloads init() on purpose,
# which clang's -Woverloaded-virtual would report in every node class.
execute_process(
  COMMAND ${RUN} -p ${BUILD} -quiet "-header-filter=${HEADERS}"
          -extra-arg=-Wno-unknown-warning-option -extra-arg=-Wno-overloaded-virtual "${FILES}"
  OUTPUT_VARIABLE output ERROR_VARIABLE errors RESULT_VARIABLE result)
message("${output}")
# run-clang-tidy colours its output; the escape codes sit between the place and the word "warning".
string(ASCII 27 escape)
string(REGEX REPLACE "${escape}\\[[0-9;]*m" "" output "${output}")
string(REGEX MATCHALL "[^\n]*: (warning|error): [^\n]*" findings "${output}")
list(REMOVE_DUPLICATES findings)
list(LENGTH findings count)
if(NOT result EQUAL 0 OR count GREATER 0)
  message(FATAL_ERROR "clang-tidy: ${count} findings (exit ${result})\n${errors}")
endif()
