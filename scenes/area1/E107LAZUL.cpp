// The blue shelf in the middle of the bookcase, up close: six books to put in order.

#include "scenes/area1/estante.h"
#include "shell/registry.h"

namespace area1 {
namespace {

void E107LAZUL(shell::SceneBuilder& s) { construirEstante(s, kEstanteAzul); }

const bool registrado = shell::registrarEscena("E107LAZUL", &E107LAZUL);

}  // namespace
}  // namespace area1
