// The blue book, opened: its picture is a clue, noted in the notebook on the first visit.

#include "shell/kit.h"
#include "shell/registry.h"

namespace area1 {
namespace {

using namespace shell;

void E107LIBROA(SceneBuilder& s) {
    s.back("E105LIBRERO");
    s.noteClue("pista1c");
}

const bool registrado = registrarEscena("E107LIBROA", &E107LIBROA);

}  // namespace
}  // namespace area1
