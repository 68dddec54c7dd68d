// The bookcase on the left of the hall: three shelves of coloured books to put
// in order; a solved shelf shows one of its books jutting out, which opens.

#include "shell/kit.h"
#include "shell/registry.h"

namespace area1 {
namespace {

using namespace shell;

void E105LIBRERO(SceneBuilder& s) {
    auto* morado = s.prop("Graficos/e105librom.png", {52, 76}, TopLeft{162.75f, 182.5f}, Start::Faded);  // jutting books
    auto* azul = s.prop("Graficos/e105libroa.png", {52, 73}, TopLeft{160, 88.25f}, Start::Faded);
    auto* rojo = s.prop("Graficos/e105libror.png", {52, 74}, TopLeft{156.25f, -4}, Start::Faded);
    auto* estanteMorado = s.zone({199, 79}, TopLeft{81, 187});                                          // shelf zones
    auto* estanteRojo = s.zone({199, 78}, TopLeft{79, 0});
    auto* estanteAzul = s.zone({199, 78}, TopLeft{80, 90});
    s.exit({162, 283}, TopLeft{355, -32}, "E101SALON");                                                // to the hall
    s.sounds({"Audio/PasarPagina.wav"});

    // An unsolved shelf leads to its close-up; a solved one only through its
    // jutting book, to the book opened.
    struct Estante {
        const char* bandera;
        engine::DisplayObject* zona;
        const char* cerca;
        engine::Image* libro;
        const char* abierto;
    };
    const Estante estantes[] = {
        {"plmorador", estanteMorado, "E108LMORADO", morado, "E108LIBROM"},
        {"plazulr", estanteAzul, "E107LAZUL", azul, "E107LIBROA"},
        {"plrojor", estanteRojo, "E106LROJO", rojo, "E106LIBROR"},
    };
    for (const Estante& e : estantes) {
        s.restore(e.bandera, [&s, e] { s.exit(e.zona, e.cerca); },
                  [&s, e] {
                      s.untouchable(e.zona);
                      e.libro->alpha = 1;
                      s.exit(e.libro, e.abierto, {.sound = "Audio/PasarPagina.wav"});
                  });
    }
}

const bool registrado = registrarEscena("E105LIBRERO", &E105LIBRERO);

}  // namespace
}  // namespace area1
