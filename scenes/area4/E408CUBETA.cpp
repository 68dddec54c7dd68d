// The bucket by the courtyard wall, a spoon left in it.

#include "shell/articulos.h"
#include "shell/kit.h"
#include "shell/registry.h"

namespace area4 {
namespace {

using namespace shell;

void E408CUBETA(SceneBuilder& s) {
    auto* cuchara = s.prop("Graficos/e408cuchara.png", {109, 94}, Centre{237.25f, 178.375f});  // spoon
    Message* util = s.message("Esto puede ser util!", kWhite, 2500);
    s.back("E408ECASTILLO");
    s.pickUp(cuchara, "cucharat", kCuchara, util);
}

const bool registrado = registrarEscena("E408CUBETA", &E408CUBETA);

}  // namespace
}  // namespace area4
