// The nine notes pages: the sketches of the clues noted so far, one page after
// another, turned by touching the page's left or right side.
#include <string>

#include "scenes/notebook/guia.h"
#include "scenes/notebook/libreta.h"
#include "shell/kit.h"

namespace notebook {
namespace {

using shell::Centre;
using shell::TopLeft;

std::string nombreDePagina(int n) { return "EGUIA0" + std::to_string(n); }

void paginaDeNotas(int n, shell::SceneBuilder& s) {
    s.background(std::string(kPaginaDeNotas));
    for (const Pista& p : kPistas)
        if (p.pagina == n && p.muestra == Muestra::Pagina && s.flag(p.bandera)) s.background(std::string(p.imagen));

    for (const Pista& p : kPistas) {
        if (p.pagina != n || p.muestra != Muestra::Boceto) continue;
        engine::Image* boceto = s.prop(std::string(p.imagen), p.tamano, Centre{p.centro.x, p.centro.y}, shell::Start::Faded);
        if (s.flag(p.bandera)) boceto->alpha = 1;
    }

    volverAlIndice(s, Centre{456, 29});
    if (n > 1) s.zone({100, 100}, TopLeft{0, 120}, [&s, n] { pasarPagina(s, nombreDePagina(n - 1), "moveFromLeft"); });
    if (n < kPaginasDeNotas)
        s.zone({100, 100}, TopLeft{390, 120}, [&s, n] { pasarPagina(s, nombreDePagina(n + 1), "moveFromRight"); });
}

const bool registradas = [] {
    for (int n = 1; n <= kPaginasDeNotas; ++n)
        registrarPagina(nombreDePagina(n), [n](shell::SceneBuilder& s) { paginaDeNotas(n, s); });
    return true;
}();

}  // namespace
}  // namespace notebook
