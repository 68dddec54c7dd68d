// The carriage on the road to the tower: its brake lever is stuck fast until
// the wrench loosens it, and once it has tipped right over it can be taken.

#include "shell/articulos.h"
#include "shell/hud.h"
#include "shell/kit.h"
#include "shell/registry.h"

namespace area4 {
namespace {

using namespace shell;

constexpr float kSuelta = 35;  // the loosened lever's tilt: only at rest there can it be taken

void E404CARRUAJE(SceneBuilder& s) {
    auto* palanca = s.prop("Graficos/e404palanca.png", {26, 111}, TopLeft{256.75f, 122.5f}, Start::Shown,  // lever
                           Pivot{0.5f, 1});
    auto* freno = s.zone({60, 120}, TopLeft{230, 120});                                                 // lever zone
    Message* suelta = s.message("La palanca del freno parece suelta", kGreen, 2500);
    s.exit({188, 133}, TopLeft{326, 125}, "E405ETORRE");                                                 // the tower
    s.back("E402HCASTILLOB");
    s.sounds({"Audio/ArmarioCerrado.wav", "Audio/SonidoAlicate.wav"});

    // The zone lies over the lever and lets every touch on to it.
    s.restore("palancas",
              [&s, freno, palanca, suelta] {
                  s.on(freno, [&s, palanca, suelta] {
                      if (s.flag("palancas")) return false;
                      if (inventario::ItemSeleccionado() == kLlaveInglesa) {
                          s.set("palancas");
                          s.play("Audio/SonidoAlicate.wav");
                          s.tween(palanca, {.rotation = -5}, {.time = 500});
                          s.tween(palanca, {.rotation = kSuelta}, {.time = 1000, .delay = 500});
                          inventario::removerItem();
                      } else {
                          s.play("Audio/ArmarioCerrado.wav");
                          s.tween(palanca, {.rotation = -5}, {.time = 300});
                          s.tween(palanca, {.rotation = 5}, {.time = 300, .delay = 300});
                          s.tween(palanca, {.rotation = 0}, {.time = 300, .delay = 600});
                          suelta->show();
                      }
                      return false;
                  });
              },
              [palanca] { palanca->rotation = kSuelta; });
    s.pickUp(palanca, "palancat", kPalanca, nullptr, {.when = [palanca] { return palanca->rotation == kSuelta; }});
}

const bool registrado = registrarEscena("E404CARRUAJE", &E404CARRUAJE);

}  // namespace
}  // namespace area4
