// The mine behind the brick wall: a pickaxe, and a clue noted on the first visit.

#include "shell/articulos.h"
#include "shell/kit.h"
#include "shell/registry.h"

namespace area2 {
namespace {

using namespace shell;

void E205MINA(SceneBuilder& s) {
    auto* pico = s.prop("Graficos/e205pico.png", {127, 155}, TopLeft{70.5f, 153});  // pickaxe
    s.noteClue("pista6c");
    Message* hallado = s.message("He encontrado un pico de mineria", kWhite, 2500);
    s.back("E204TRONCO");
    s.pickUp(pico, "picotomado", kPico, hallado);
}

const bool registrado = registrarEscena("E205MINA", &E205MINA);

}  // namespace
}  // namespace area2
