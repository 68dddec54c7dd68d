// The picture of three planets circling a star, noted as a clue on the first
// visit; the message already shows as the finger lands.

#include "shell/kit.h"
#include "shell/registry.h"

namespace area5 {
namespace {

using namespace shell;

void E512PLANETAS(SceneBuilder& s) {
    Message* planetas = s.message(
        "Tres planetas, uno GRANDE, uno MEDIANO y uno PEQUENO giran alrededor de esta estrella", kWhite, 4500);
    s.back("E512CUARTO");

    s.noteClue("pista7a");
    s.onTouch(s.picture(), [planetas](const engine::TouchEvent&) {
        planetas->show();
        return true;
    });
}

const bool registrado = registrarEscena("E512PLANETAS", &E512PLANETAS);

}  // namespace
}  // namespace area5
