// The heavy stone wall with a hole: dynamite pushed in and lit with the
// blower blows it away and uncovers a mirror shard. A black emblem lies
// beside it.

#include "shell/articulos.h"
#include "shell/hud.h"
#include "shell/kit.h"
#include "shell/registry.h"

namespace area5 {
namespace {

using namespace shell;

void E514MURO(SceneBuilder& s) {
    auto* trozo = s.prop("Graficos/e514espejo.png", {69, 106}, Centre{231.87f, 196.12f}, Start::Faded);   // mirror shard
    auto* muro = s.prop("Graficos/e514muro.png", {160, 231}, Centre{222.87f, 168.5f});                    // wall
    auto* dinamita = s.prop("Graficos/e513dinamita.png", {64, 40}, Centre{207.25f, 167.87f}, Start::Faded);  // dynamite
    auto* emblema = s.prop("Graficos/e513emblema.png", {85, 87}, Centre{338.37f, 258.12f});               // black emblem
    s.effects();                                                                                          // explosion, not started
    Message* agujero = s.message("Hay un agujero en este pesado muro de piedra", kGreen, 2500);
    Message* encender = s.message("Tengo que encender la dinamita", kGreen, 2500);
    Message* encontrado = s.message("Encontre un trozo de espejo", kGreen, 2500);
    s.back("E512CUARTO");
    s.sounds({"Audio/SItem.wav", "Audio/DeslizarLibros.wav", "Audio/Sfosforo.wav", "Audio/Explosion.wav"});

    // The wall keeps its handler for the visit; once the dynamite is in it says nothing.
    s.restore("murod",
              [&s, muro, dinamita, agujero] {
                  s.on(muro, [&s, dinamita, agujero] {
                      if (s.flag("murod")) return;
                      if (inventario::ItemSeleccionado() != kDinamita) {
                          agujero->show();
                          return;
                      }
                      s.set("murod");
                      s.play("Audio/DeslizarLibros.wav");
                      s.fadeIn(dinamita, 300);
                      inventario::removerItem();
                  });
              },
              [dinamita] { dinamita->alpha = 1; });
    // The blower lights it (and, while the dynamite still fades, lights it again).
    s.restore("ppcabiertas",
              [&s, muro, dinamita, trozo, encender] {
                  s.on(dinamita, [&s, muro, dinamita, trozo, encender] {
                      if (inventario::ItemSeleccionado() != kSoplador) {
                          encender->show();
                          return;
                      }
                      s.play("Audio/Sfosforo.wav");
                      s.play("Audio/Explosion.wav");
                      s.restartEmitter("EEXPLOSION");  // lit again while it fades: a whole new burst
                      s.set("ppcabiertas");
                      s.fadeIn(dinamita, 200);
                      s.fadeOut(muro, 500, 500);
                      s.fadeOut(dinamita, 500, 500);
                      s.fadeIn(trozo, 500, 500);
                  });
              },
              [muro, dinamita, trozo] {
                  muro->alpha = 0;
                  dinamita->alpha = 0;
                  trozo->alpha = 1;
              });
    s.pickUp(trozo, "espejo5t", kTrozo5, encontrado);
    s.pickUp(emblema, "enegrot", kEmblemaNegro);
}

const bool registrado = registrarEscena("E514MURO", &E514MURO);

}  // namespace
}  // namespace area5
