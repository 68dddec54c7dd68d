// The castle's entrance hall: a door to each side hall and the way ahead to
// the throne salon.

#include "shell/kit.h"
#include "shell/registry.h"

namespace area4 {
namespace {

using namespace shell;

void E411INTERIOR(SceneBuilder& s) {
    s.exit({149, 282}, TopLeft{-44, 27}, "E412IZQUIERDA");  // left door
    s.exit({149, 282}, TopLeft{375, 27}, "E415DERECHA");    // right door
    s.exit({220, 294}, TopLeft{130, 13}, "E418SALON");      // centre
    s.back("E410PUERTA");                                   // inside the left door, above it
}

const bool registrado = registrarEscena("E411INTERIOR", &E411INTERIOR);

}  // namespace
}  // namespace area4
