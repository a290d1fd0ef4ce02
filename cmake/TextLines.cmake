# Text made a CMake list of its lines: what would split or join list
# elements (";", "[", "]") is replaced first, and CR is dropped.
function(text_to_lines var)
  set(text "${${var}}")
  string(REPLACE ";" "," text "${text}")
  string(REPLACE "[" "(" text "${text}")
  string(REPLACE "]" ")" text "${text}")
  string(REPLACE "\r" "" text "${text}")
  string(REPLACE "\n" ";" text "${text}")
  set(${var} "${text}" PARENT_SCOPE)
endfunction()
