// The passage at the entry of the second area, where leaves fall: on into the
// woods, aside to a locked chest, back down to the cavern.

#include "shell/kit.h"
#include "shell/registry.h"

namespace area2 {
namespace {

using namespace shell;

void E201PASAJE(SceneBuilder& s) {
    s.effects();                                        // falling leaves
    s.exit({115, 195}, TopLeft{169, 38}, "E203BOSQUES");  // zone to the woods
    s.exit({85, 69}, TopLeft{84, 164}, "E202COFRE");      // zone to the chest
    s.back("E121CAVERNA");
}

const bool registrado = registrarEscena("E201PASAJE", &E201PASAJE);

}  // namespace
}  // namespace area2
