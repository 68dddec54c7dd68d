// The old tree where the White Rabbit was first seen; the rabbit hole lies at its foot.

#include "shell/kit.h"
#include "shell/registry.h"

namespace area1 {
namespace {

using namespace shell;

void E002ARBOL(SceneBuilder& s) {
    s.effects();                                              // rain
    s.exit({280, 240}, TopLeft{109, 0}, "E003MADRIGUERA");   // old-tree zone
    s.back("E001ENTRADA");
}

const bool registrado = registrarEscena("E002ARBOL", &E002ARBOL);

}  // namespace
}  // namespace area1
