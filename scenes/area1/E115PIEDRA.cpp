// The stone by the tree that carries the sliding-block puzzle; once the puzzle
// is solved the stone shows its solved look and the yellow stone lies below it.

#include "shell/articulos.h"
#include "shell/kit.h"
#include "shell/registry.h"

namespace area1 {
namespace {

using namespace shell;

void E115PIEDRA(SceneBuilder& s) {
    auto* noResuelta = s.prop("Graficos/e115pnoresuelto.png", {84, 110}, TopLeft{163.5f, 131}, Start::Invisible);
    auto* resuelta = s.prop("Graficos/e115presuelto.png", {84, 110}, TopLeft{163.5f, 131}, Start::Invisible);
    auto* piedra = s.prop("Graficos/e115piedra.png", {57, 38}, TopLeft{191.75f, 257.25f}, Start::Invisible);  // yellow stone
    s.exit({148, 175}, TopLeft{132, 73}, "E115PIEDRAZ", {.until = "presuelta"});                               // stone zone
    s.back("E112ARBOL");

    s.restore("presuelta", [noResuelta] { noResuelta->isVisible = true; }, [resuelta, piedra] {
        resuelta->isVisible = true;
        piedra->isVisible = true;
    });
    s.pickUp(piedra, "patomada", kPiedraAmarilla, nullptr, {.fade = 200});
}

const bool registrado = registrarEscena("E115PIEDRA", &E115PIEDRA);

}  // namespace
}  // namespace area1
