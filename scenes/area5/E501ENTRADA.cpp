// The entrance hall of the fifth area, behind the cavern's stopped waterfall:
// the west wing on the left, the dungeon in the middle, the water halls on the
// right, and a mallet on the floor. Dust drifts down.

#include "shell/articulos.h"
#include "shell/kit.h"
#include "shell/registry.h"

namespace area5 {
namespace {

using namespace shell;

void E501ENTRADA(SceneBuilder& s) {
    auto* mazo = s.prop("Graficos/e501mazo.png", {95, 44}, TopLeft{229, 260.25f});  // mallet
    s.effects();                                                                     // dust
    Message* util = s.message("Esto puede ser util!", kWhite, 2500);
    s.exit({177, 184}, TopLeft{177, 25}, "E502MAZMORRA");  // dungeon zone
    s.exit({177, 184}, TopLeft{0, 25}, "E504HUB");         // west zone
    s.exit({126, 156}, TopLeft{354, 82}, "E508HUBAGUA");   // water zone
    s.back("E121CAVERNA");

    s.pickUp(mazo, "mazot", kMazo, util);
}

const bool registrado = registrarEscena("E501ENTRADA", &E501ENTRADA);

}  // namespace
}  // namespace area5
