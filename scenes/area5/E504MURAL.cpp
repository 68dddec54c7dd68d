// A close-up of the west wing's wall painting; its remark is the hint.

#include "shell/kit.h"
#include "shell/registry.h"

namespace area5 {
namespace {

using namespace shell;

void E504MURAL(SceneBuilder& s) {
    Message* mural = s.message("mural", kGreen, 2500);
    s.zone({314, 320}, TopLeft{89, 0}, [mural] { mural->show(); });  // the painting
    s.back("E504HUB");
}

const bool registrado = registrarEscena("E504MURAL", &E504MURAL);

}  // namespace
}  // namespace area5
