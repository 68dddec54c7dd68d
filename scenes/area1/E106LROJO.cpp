// The red shelf at the top of the bookcase, up close: six books to put in
// order, which it takes only once the wall map was torn.

#include "scenes/area1/estante.h"
#include "shell/registry.h"

namespace area1 {
namespace {

void E106LROJO(shell::SceneBuilder& s) { construirEstante(s, kEstanteRojo); }

const bool registrado = shell::registrarEscena("E106LROJO", &E106LROJO);

}  // namespace
}  // namespace area1
