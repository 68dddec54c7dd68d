# Fails when game code (the shell and the scenes) includes a backend of the
# engine or SDL itself: the game reaches the platform only through the engine's
# own interface.
#   ROOT  the source tree
file(GLOB_RECURSE sources "${ROOT}/shell/*.cpp" "${ROOT}/shell/*.h" "${ROOT}/scenes/*.cpp" "${ROOT}/scenes/*.h")
set(found "")
foreach(f IN LISTS sources)
  file(STRINGS "${f}" lines REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"](engine/sdl/|engine/headless/|SDL)")
  foreach(line IN LISTS lines)
    file(RELATIVE_PATH rel "${ROOT}" "${f}")
    string(APPEND found "  ${rel}: ${line}\n")
  endforeach()
endforeach()
if(found)
  message(FATAL_ERROR "game code includes a backend:\n${found}")
endif()
message("no backend header in the shell or the scenes")
