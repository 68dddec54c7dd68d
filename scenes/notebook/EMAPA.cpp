// The map overview: the whole world in one picture, with a button on each of
// the six areas that opens its map once the player has set foot in it.
#include "scenes/notebook/libreta.h"
#include "scenes/notebook/mapas.h"
#include "shell/kit.h"

namespace notebook {
namespace {

using shell::Centre;
using shell::TopLeft;

void EMAPA(shell::SceneBuilder& s) {
    s.background("Graficos/E000MAPA.jpg");
    shell::Message* area = s.message("area", shell::kGreen, 3000);
    for (const BotonDeArea& b : kBotonesDeArea) {
        s.zone(b.tamano, TopLeft{b.esquina.x, b.esquina.y}, [&s, &b, area] {
            if (s.flag(b.puerta)) pasarPagina(s, b.mapa, "crossfade");
            else area->show();
        });
    }
    volverAlIndice(s, Centre{456, 29});
}

const bool registrado = shell::registrarEscena("EMAPA", &EMAPA, shell::Form::Page);

}  // namespace
}  // namespace notebook
