// The garden path, which ends at a table with a chest on it.

#include "shell/kit.h"
#include "shell/registry.h"

namespace area6 {
namespace {

using namespace shell;

void E606SENDERO(SceneBuilder& s) {
    s.exit({158, 176}, TopLeft{152, 144}, "E607MESA");  // table zone
    s.back("E605JARDINES");
}

const bool registrado = registrarEscena("E606SENDERO", &E606SENDERO);

}  // namespace
}  // namespace area6
