// Before the castle: its gate ahead, a carriage on the road and an old cannon.

#include "shell/kit.h"
#include "shell/registry.h"

namespace area4 {
namespace {

using namespace shell;

void E402HCASTILLOB(SceneBuilder& s) {
    s.exit({178, 224}, TopLeft{76, 55}, "E408ECASTILLO");      // the castle
    s.exit({92, 168}, TopLeft{322, 101}, "E404CARRUAJE");      // the carriage
    s.exit({80, 97}, TopLeft{414, 172}, "E403CANON");          // the cannon
    s.back("E401HCASTILLO");                                   // over the castle zone's left edge
}

const bool registrado = registrarEscena("E402HCASTILLOB", &E402HCASTILLOB);

}  // namespace
}  // namespace area4
