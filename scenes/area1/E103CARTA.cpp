// The letter on the writing desk, up close; its first sight is noted in the
// notebook with a tip balloon about the notes.

#include "scenes/area1/formas.h"
#include "shell/kit.h"
#include "shell/registry.h"

namespace area1 {
namespace {

using namespace shell;

void E103CARTA(SceneBuilder& s) {
    const Globo globo = globoConsejo(s, Centre{51.25f, 100}, 1.15f, "pintar", 18);           // tip balloon and text
    Message* nota = s.message("Una nota que dice \"Bienvenida de nuevo al pais de las maravillas querida Brisela\"",
                              kGreen, 3500);
    s.on(s.picture(), [nota] { nota->show(); });                                            // the letter itself
    s.back("E103SECRETER");
    if (s.noteClue("pista1a")) mostrarGlobo(s, globo, 500, 500);
}

const bool registrado = registrarEscena("E103CARTA", &E103CARTA);

}  // namespace
}  // namespace area1
