// Inside the chest: a fishing rod, and the scepter lying on it.

#include "shell/articulos.h"
#include "shell/kit.h"
#include "shell/registry.h"

namespace area6 {
namespace {

using namespace shell;

void E617INTERIOR(SceneBuilder& s) {
    s.background("Graficos/E214ICARRETA.jpg");
    auto* cana = s.prop("Graficos/e617cana.png", {395, 252}, Centre{253.75f, 150.37f});  // fishing rod
    auto* cetro = s.prop("Graficos/e617runa.png", {133, 137}, Centre{184.25f, 187});     // scepter
    Message* util = s.message("Esto puede ser util!", kWhite, 2500);
    s.back("E615COFRE");

    // The scepter keeps its touch, so taking it never takes the rod beneath;
    // once it has faded the rod under its place answers.
    s.pickUp(cana, "canat", kCanaDePescar, util, {.passes = true});
    s.pickUp(cetro, "cetrot", kCetro);
}

const bool registrado = registrarEscena("E617INTERIOR", &E617INTERIOR);

}  // namespace
}  // namespace area6
