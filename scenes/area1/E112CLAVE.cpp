// The loose page fallen from the tree: something is written on its back, and
// the first look notes it in the notebook.

#include "shell/kit.h"
#include "shell/registry.h"

namespace area1 {
namespace {

using namespace shell;

void E112CLAVE(SceneBuilder& s) {
    Message* reverso = s.message("Hay algo escrito al reverso de la pagina suelta", kGreen, 2500);
    s.clueCloseUp("pista2a", reverso, "E112ARBOL");
}

const bool registrado = registrarEscena("E112CLAVE", &E112CLAVE);

}  // namespace
}  // namespace area1
