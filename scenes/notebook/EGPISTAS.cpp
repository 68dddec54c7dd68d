// The hint level list: five levels of hints, each opening its page of covered
// hints. The notebook's help, and the main menu's help too.
#include "scenes/notebook/libreta.h"
#include "scenes/notebook/pistas.h"
#include "shell/game.h"
#include "shell/kit.h"
#include "shell/texts.h"

namespace notebook {
namespace {

using shell::Centre;

void EGPISTAS(shell::SceneBuilder& s) {
    s.background("Graficos/E000PISTAS.jpg");
    float y = 40;
    for (const PaginaDePistas& p : kPaginasDePistas) {
        engine::Text* nivel = s.group().addText(shell::texto(shell::Clave::calculada(p.nivel)), shell::fuente, 17,
                                                {68, 37, 16, 255}, 390);
        nivel->placeCentre(240, y);
        s.on(nivel, [&s, &p] { pasarPagina(s, p.escena, "crossfade"); });
        y += 60;
    }
    volverAlIndice(s, Centre{455, 40});
}

const bool registrado = shell::registrarEscena("EGPISTAS", &EGPISTAS, shell::Form::Page);

}  // namespace
}  // namespace notebook
