// A paper with numbers left on the tea table.

#include "scenes/area3/pista.h"
#include "shell/registry.h"

namespace area3 {
namespace {

void E320PISTA(shell::SceneBuilder& s) {
    pistaCercana(s, "pista4a", " Me preunto que significaran estos numeros ?", "E320TE");
}

const bool registrado = shell::registrarEscena("E320PISTA", &E320PISTA);

}  // namespace
}  // namespace area3
