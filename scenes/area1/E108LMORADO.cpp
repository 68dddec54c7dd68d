// The purple shelf at the bottom of the bookcase, up close: six books to put
// in order, two of which look alike and may stand in either place.

#include "scenes/area1/estante.h"
#include "shell/registry.h"

namespace area1 {
namespace {

void E108LMORADO(shell::SceneBuilder& s) { construirEstante(s, kEstanteMorado); }

const bool registrado = shell::registrarEscena("E108LMORADO", &E108LMORADO);

}  // namespace
}  // namespace area1
