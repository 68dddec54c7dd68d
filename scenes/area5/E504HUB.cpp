// The west wing's hub: the way to the tea pit, the mirrors room and a close-up
// of the wall painting. Dust drifts down.

#include "shell/kit.h"
#include "shell/registry.h"

namespace area5 {
namespace {

using namespace shell;

void E504HUB(SceneBuilder& s) {
    s.effects();                                              // dust
    s.exit({111, 150}, TopLeft{20, 63}, "E507FOSO");          // pit zone
    s.exit({137, 182}, TopLeft{161, 63}, "E505ESPEJOS");      // mirrors zone
    s.exit({88, 129}, TopLeft{324, 131}, "E504MURAL");        // mural zone
    s.back("E501ENTRADA");
}

const bool registrado = registrarEscena("E504HUB", &E504HUB);

}  // namespace
}  // namespace area5
