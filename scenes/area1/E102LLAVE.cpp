// The key table: a close-up of the little table in the hall, where the
// golden key lies; taking it shows the tip balloon about the inventory.

#include "scenes/area1/formas.h"
#include "shell/articulos.h"
#include "shell/kit.h"
#include "shell/registry.h"

namespace area1 {
namespace {

using namespace shell;

void E102LLAVE(SceneBuilder& s) {
    s.background("Graficos/E102MESA.jpg");
    auto* llave = s.prop("Graficos/E102llave.png", {213, 67}, TopLeft{138.75f, 145.5f});     // golden key
    const Globo globo = globoConsejo(s, Centre{138, 201.75f}, 1, "items", 20);              // tip balloon and text
    Message* hallada = s.message("He encontrado una pequena llave de oro!", kWhite, 2500, {.backdrop = 0.6f});
    s.back("E101SALON");
    s.pickUp(llave, "llaveorot", kLlaveDeOro, hallada, {.then = [&s, globo] { mostrarGlobo(s, globo, 1200, 300); }});
}

const bool registrado = registrarEscena("E102LLAVE", &E102LLAVE);

}  // namespace
}  // namespace area1
