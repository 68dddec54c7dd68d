// The notebook's index: the open notebook, whose three corners lead to the
// maps, the notes and the help, and whose close button goes back into the game.
#include "scenes/notebook/libreta.h"
#include "shell/game.h"
#include "shell/kit.h"
#include "shell/state.h"
#include "shell/texts.h"

namespace notebook {
namespace {

using shell::TopLeft;

// The English picture has the labels drawn in; the other languages get them as
// texts. A label is one line that starts at its place: laid out in a 390-wide
// box its line would be centred in the box, 195 to the right of it.
void rotulo(shell::SceneBuilder& s, shell::Clave clave, TopLeft at) {
    engine::Text* t = s.group().addText(shell::texto(clave), shell::fuente, 16, {68, 37, 16, 255});
    t->placeTopLeft(at.x, at.y);
    t->isVisible = shell::estado().text("idioma") != "en";
}

// The corners let the touch go on to the picture beneath once they have acted.
void E000INDICE(shell::SceneBuilder& s) {
    rotulo(s, "ayuda", {97, 300});
    rotulo(s, "notas", {310, 210});
    rotulo(s, "mapas", {135, 150});
    s.zone({184, 151}, TopLeft{42, 13}, [&s] { pasarPagina(s, "EMAPA", "moveFromTop"); return false; });
    s.zone({172, 140}, TopLeft{257, 73}, [&s] { pasarPagina(s, "EGUIA01", "moveFromRight"); return false; });
    s.zone({184, 139}, TopLeft{61, 174}, [&s] { pasarPagina(s, "EGPISTAS", "moveFromBottom"); return false; });
    cerrarLibreta(s, TopLeft{410, 30});
}

const bool registrado = shell::registrarEscena("E000INDICE", &E000INDICE, shell::Form::Page);

}  // namespace
}  // namespace notebook
