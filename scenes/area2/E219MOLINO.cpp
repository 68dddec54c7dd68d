// The mill's crank, held fast by a screw: the screwdriver turns the screw out
// and the crank tips free, to be taken.

#include "shell/articulos.h"
#include "shell/hud.h"
#include "shell/kit.h"
#include "shell/registry.h"

namespace area2 {
namespace {

using namespace shell;

constexpr float kSuelta = -7;  // the crank's pose once freed: only then can it be taken

void E219MOLINO(SceneBuilder& s) {
    auto* manivela = s.prop("Graficos/e219palanca.png", {135, 185}, TopLeft{37.25f, 3}, Start::Shown,    // crank
                            Pivot{1, 1});
    auto* tornillo = s.prop("Graficos/e219tornillo.png", {19, 20}, TopLeft{154.5f, 143.75f}, Start::Shown,  // screw
                            Pivot::centre());
    auto* molino = s.zone({350, 250}, TopLeft{50, 0});                                                    // mill zone
    Message* atascada = s.message("No funciona,parece que la manivela esta atascada", kGreen, 3500, {.clearsOthers = false});
    Message* tomas = s.message("Tomas la manivela del molino en mal estado", kGreen, 3500, {.clearsOthers = false});
    s.back("E218COCINA");
    s.sounds({"Audio/GirarValvula.wav", "Audio/ColocarMetal.wav"});

    // The zone lies over the crank and lets every touch on to it.
    s.restore("manivelas",
              [&s, molino, manivela, tornillo, atascada] {
                  s.on(molino, [&s, molino, manivela, tornillo, atascada] {
                      if (inventario::ItemSeleccionado() == kDesarmador) {
                          s.untouchable(molino);
                          s.set("manivelas");
                          s.play("Audio/GirarValvula.wav");
                          s.tween(tornillo, {.rotation = 720}, {.time = 1000});
                          s.tween(manivela, {.rotation = kSuelta}, {.time = 500, .delay = 1000});
                          inventario::removerItem();
                      } else {
                          s.play("Audio/ColocarMetal.wav");
                          s.tween(manivela, {.rotation = -2}, {.time = 200});
                          s.tween(manivela, {.rotation = 0}, {.time = 200, .delay = 200});
                          atascada->show();
                      }
                      return false;
                  });
              },
              [&s, molino, manivela, tornillo] {
                  s.untouchable(molino);
                  manivela->rotation = kSuelta;
                  tornillo->rotation = 720;
              });
    s.pickUp(manivela, "manivelat", kManivela, tomas, {.when = [manivela] { return manivela->rotation == kSuelta; }});
}

const bool registrado = registrarEscena("E219MOLINO", &E219MOLINO);

}  // namespace
}  // namespace area2
