// The board at the fork, with the queen's decree pinned to it.

#include "scenes/area3/pista.h"
#include "shell/registry.h"

namespace area3 {
namespace {

void E312DECRETO(shell::SceneBuilder& s) { pistaCercana(s, "pista4b", "letras", "E312SENDERO2"); }

const bool registrado = shell::registrarEscena("E312DECRETO", &E312DECRETO);

}  // namespace
}  // namespace area3
