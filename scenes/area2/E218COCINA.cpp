// The kitchen: a cold stove with a teapot of water on it. Cut wood goes in
// (the log is too big), the blower lights it, and the teapot, once hot, can
// be taken. The corner leads to the mill.

#include <memory>

#include "shell/articulos.h"
#include "shell/hud.h"
#include "shell/kit.h"
#include "shell/registry.h"

namespace area2 {
namespace {

using namespace shell;

void E218COCINA(SceneBuilder& s) {
    auto* tetera = s.prop("Graficos/e218tetera.png", {58, 88}, TopLeft{277.5f, 93.5f});               // teapot
    auto* puerta = s.prop("Graficos/e218puerta.png", {80, 48}, TopLeft{256.5f, 184}, Start::Faded);   // open stove door
    auto* madera = s.prop("Graficos/e218madera.png", {52, 45}, TopLeft{286, 182.75f}, Start::Faded);  // wood in the stove
    s.effects();                                                                                    // the fire, lit later
    Message* fria = s.message("Una tetera con agua fria!", kGreen, 4500);
    Message* vacia = s.message("La estufa esta vacia", kGreen, 2500);
    Message* fuego = s.message("Necesito fuego para encender la estufa", kGreen, 2500);
    Message* grande = s.message("Este leno es muy grande, no cabe en la estufa", kGreen, 2500);
    auto* estufa = s.zone({125, 93}, TopLeft{263, 181});                                            // stove
    auto* portezuela = s.zone({125, 93}, TopLeft{263, 181});                                        // stove door, above it
    s.exit({77, 87}, TopLeft{36, 123}, "E219MOLINO");                                               // the mill
    s.back("E217INTERIOR");
    s.sounds({"Audio/Slibro.wav", "Audio/AbrirHorno.wav", "Audio/Sfosforo.wav"});

    // Whether the stove door stands open in this visit: shut on entry until
    // the wood is in, and open for good from then on.
    auto abierta = std::make_shared<bool>(false);
    s.restore("maderac",
              [&s, puerta, vacia, estufa, portezuela, madera, grande, abierta] {
                  // An empty hand opens and shuts the door; the touch goes on to the stove beneath.
                  s.on(portezuela, [&s, puerta, vacia, abierta] {
                      if (inventario::ItemSeleccionado() != 0) return false;
                      s.play("Audio/AbrirHorno.wav");
                      *abierta = !*abierta;
                      if (*abierta) {
                          s.fadeIn(puerta, 200);
                          vacia->show();
                      } else {
                          s.fadeOut(puerta, 200);
                      }
                      return false;
                  });
                  s.on(estufa, [&s, puerta, estufa, portezuela, madera, grande, abierta] {
                      const int item = inventario::ItemSeleccionado();
                      if (item == kMaderaCortada) {
                          s.untouchable(estufa);
                          s.untouchable(portezuela);
                          s.set("maderac");
                          s.play("Audio/Slibro.wav");
                          *abierta = true;
                          s.fadeIn(puerta, 200);
                          s.fadeIn(madera, 300);
                          inventario::removerItem();
                      } else if (item == kMadero) {
                          grande->show();
                      }
                      return true;
                  });
              },
              [&s, puerta, madera, estufa, portezuela] {
                  puerta->alpha = 1;
                  madera->alpha = 1;
                  s.untouchable(estufa);
                  s.untouchable(portezuela);
              });
    // The blower stays in the bag, and the bar closes over the fire.
    s.lock(madera, {.item = kSoplador, .flag = "fuegoe", .sound = "Audio/Sfosforo.wav", .tool = Tool::KeptAndClose,
                    .then = [&s] { s.startEmitter("Ellama"); }},
           {.message = fuego});
    s.pickUp(tetera, "teterat", kTetera, nullptr,
             {.fade = 300, .when = [&s] { return s.flag("fuegoe") == 1; }, .otherwise = fria});
}

const bool registrado = registrarEscena("E218COCINA", &E218COCINA);

}  // namespace
}  // namespace area2
