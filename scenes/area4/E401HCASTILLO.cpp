// The landing below the castle, across the lake: the boat rocks at the shore
// and takes the player back; the path climbs to the castle grounds.

#include "shell/kit.h"
#include "shell/registry.h"

namespace area4 {
namespace {

using namespace shell;

void E401HCASTILLO(SceneBuilder& s) {
    auto* bote = s.prop("Graficos/e401bote.png", {200, 126}, TopLeft{211.25f, 202.25f}, Start::Shown,  // boat
                        Pivot::centre());
    auto* terreno = s.zone({196, 130}, TopLeft{142, 95});                                          // grounds zone
    s.swing(bote, 2, -1, 2000, 50, 100);
    // No back button: the boat is the way back, and the grounds zone above it
    // keeps the touches where the two overlap.
    s.exit(bote, "E123LAGO", {.sound = "Audio/BoteRemos.wav"});
    s.exit(terreno, "E402HCASTILLOB");
}

const bool registrado = registrarEscena("E401HCASTILLO", &E401HCASTILLO);

}  // namespace
}  // namespace area4
