// The tree, the crossroads of the garden: a swinging rope and a pinned note
// lead up to the tree top, the pond lies to the left, the puzzle stone to the
// right, and once the knife is pulled the loose page lies at the tree's foot.

#include "shell/kit.h"
#include "shell/registry.h"

namespace area1 {
namespace {

using namespace shell;

void mostrar(engine::DisplayObject* o) { o->isVisible = true; }

void E112ARBOL(SceneBuilder& s) {
    auto* cuerda = s.prop("Graficos/e112cuerda.png", {27, 265}, TopLeft{296.5f, -39.5f}, Start::Shown,          // rope
                          Pivot::topCentre());
    auto* noResuelto = s.prop("Graficos/e112pnoresuelto.png", {33, 41}, TopLeft{434.75f, 122.25f}, Start::Invisible);
    auto* resuelto = s.prop("Graficos/e112presuelto.png", {33, 41}, TopLeft{434.75f, 122.25f}, Start::Invisible);
    auto* nota = s.prop("Graficos/e112notap.png", {74, 76}, TopLeft{224.5f, 40});                               // pinned note
    auto* pagina = s.prop("Graficos/e112notac.png", {53, 35}, TopLeft{163, 258}, Start::Invisible);            // fallen page
    auto* contenedor = s.prop("Graficos/e112contenedorp.png", {40, 47}, TopLeft{236, 62.5f}, Start::Invisible);
    auto* piedra = s.prop("Graficos/e112piedrap.png", {23, 35}, TopLeft{246.25f, 73.25f}, Start::Invisible);  // green stone
    Message* rotulo = s.message("No alcanzo a ver el rotulo desde aqui", kWhite, 2500, {.backdrop = 0.6f});
    s.exit({168, 168}, TopLeft{0, 32}, "E113ESTANQUE");                                                        // pond zone
    s.exit({78, 151}, TopLeft{201, 0}, byFlag("hongotomado", "E112ARBOLZ", ""), {}, rotulo);                  // sign zone
    s.exit({54, 54}, TopLeft{163, 244}, byFlag("dagatomada", "E112CLAVE", ""),                                 // page zone
           {.sound = "Audio/PasarPagina.wav"});
    s.exit({130, 195}, TopLeft{372, 32}, "E115PIEDRA");                                                        // stone zone
    s.back("E110PUERTA");

    s.swing(cuerda, 2, -1, 2500, 50, 50);
    s.restore("presuelta", [noResuelto] { mostrar(noResuelto); }, [resuelto] { mostrar(resuelto); });
    s.restore("dagatomada", {}, [&s, nota, piedra, contenedor, pagina] {
        s.hide(nota);
        mostrar(piedra);
        mostrar(contenedor);
        mostrar(pagina);
    });
    s.restore("pvtomada", {}, [&s, piedra] { s.hide(piedra); });
    // The rope leads up at any size.
    s.exit(cuerda, "E112ARBOLZ", {.sound = "Audio/SonidoCuerda.wav"});
}

const bool registrado = registrarEscena("E112ARBOL", &E112ARBOL);

}  // namespace
}  // namespace area1
