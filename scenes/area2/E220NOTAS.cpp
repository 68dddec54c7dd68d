// The sheet of notes in the room of clocks: a tune whose title the notebook
// keeps from the first look.

#include "shell/kit.h"
#include "shell/registry.h"

namespace area2 {
namespace {

using namespace shell;

void E220NOTAS(SceneBuilder& s) {
    Message* titulo = s.message("El titulo dice: \" La balada del Sombrerero \"", kGreen, 3500);
    s.clueCloseUp("pista5a", titulo, "E220RELOJES");
}

const bool registrado = registrarEscena("E220NOTAS", &E220NOTAS);

}  // namespace
}  // namespace area2
