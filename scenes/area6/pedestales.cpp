// The nine pedestals at the labyrinth's dead ends, each reached from one cell
// and leading back to it; only the one right of the first row's right cell
// holds something: the heart key.

#include "shell/articulos.h"
#include "shell/kit.h"
#include "shell/registry.h"

namespace area6 {
namespace {

using namespace shell;

struct Pedestal {
    const char* nombre;
    const char* celda;  // where it is reached from and its back button leads
    bool llave;         // holds the heart key
};

// clang-format off
constexpr Pedestal kPedestales[] = {
    // pedestal     cell      heart key
    {"E610PA1",   "E610A1", false},
    {"E610PA3",   "E610A3", true},
    {"E610PB1",   "E610B1", false},
    {"E610PB3",   "E610B3", false},
    {"E610PC1A",  "E610C1", false},
    {"E610PC1B",  "E610C1", false},
    {"E610PC2",   "E610C2", false},
    {"E610PC3A",  "E610C3", false},
    {"E610PC3B",  "E610C3", false},
};
// clang-format on

void pedestal(const Pedestal& p, SceneBuilder& s) {
    s.background("Graficos/E610PEDESTAL.jpg");
    if (p.llave) {
        auto* llave = s.prop("Graficos/e610llave.png", {79, 44}, Centre{242.37f, 179});  // heart key
        Message* util = s.message("Esto puede ser util!", kWhite, 2500);
        s.sounds({"Audio/SItem.wav"});
        s.pickUp(llave, "llavect", kLlaveDeCorazones, util);
    }
    s.back(p.celda);
}

const bool registrados = [] {
    for (const Pedestal& p : kPedestales)
        registrarEscena(p.nombre, kitScene(p.nombre, [&p](SceneBuilder& s) { pedestal(p, s); }));
    return true;
}();

}  // namespace
}  // namespace area6
