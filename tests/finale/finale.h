#pragma once
// The finale's scenes on the first area's fixture (the real start-up over a
// headless engine). The corridors' wrong doors lead into every later area;
// every scene is linked in, so they enter the real scenes, and a stand-in
// only takes the place of a scene some build leaves out.

#include <string>
#include <string_view>

#include "engine/particles.h"
#include "shell/hud.h"
#include "shell/state.h"
#include "tests/area1/casa.h"

namespace finale_test {

using area1_test::kAtras;
using engine::DisplayObject;
using engine::Point;

// Every scene a corridor's door leads to outside the finale.
inline const char* const kDestinos[] = {
    "E319MEZZANINE", "E101SALON",  "E212MIRADORD", "E407ITORRE",      "E506TEMBLOR", "E610LABERINTO",
    "E226HABITACION", "E310IMADRIGUERA", "E421ESPADA", "E514MURO", "E613SEGUNDO", "E307CUARTO"};

class Finale : public area1_test::Casa {
protected:
    void SetUp() override {
        Casa::SetUp();
        standIns(kDestinos);
    }
    // Enters with a new game's state and an empty bag, the given flags set.
    void fresh(std::string_view name) {
        estado().reset(shell::Reset::Epilogue);
        shell::inventario::reiniciar();
        enter(name);
        audio().clearEvents();
    }
    int flag(std::string_view name) { return static_cast<int>(estado().number(name)); }
    bool inventoryShown() {
        const shell::PartesHud* p = shell::partesHud();
        return p && p->ginventario->visibleInTree();
    }
    engine::Particles& particles() { return e().particles(); }
};

}  // namespace finale_test
