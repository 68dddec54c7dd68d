# Fails when a parameterised case of a test binary shows its value as raw
# bytes (a parameter type without a PrintTo): its listing and its failures
# would then carry memory that changes from build to build.
#   BINARIES  "|"-separated GoogleTest executables
string(REPLACE "|" ";" binaries "${BINARIES}")
set(found "")
foreach(bin IN LISTS binaries)
  execute_process(COMMAND "${bin}" --gtest_list_tests
                  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "${bin} --gtest_list_tests failed (${rc}):\n${err}")
  endif()
  string(REPLACE "\n" ";" lines "${out}")
  get_filename_component(name "${bin}" NAME)
  foreach(line IN LISTS lines)
    if(line MATCHES "(GetParam|TypeParam)\\(?\\)? = [0-9]+-byte object")
      string(REGEX REPLACE " *#.*" "" test "${line}")
      string(STRIP "${test}" test)
      string(APPEND found "  ${name}: ${test}\n")
    endif()
  endforeach()
endforeach()
if(found)
  message(FATAL_ERROR "cases shown as raw bytes (give their type a PrintTo):\n${found}")
endif()
message("every parameterised case is shown by a printer")
