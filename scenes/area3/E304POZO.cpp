// The well in the rabbit's yard: a crank fitted into its socket winds the
// chain down and up; a bucket hung on the chain's hook brings up the pliers.
// A log lies by the well.

#include "shell/articulos.h"
#include "shell/hud.h"
#include "shell/kit.h"
#include "shell/registry.h"

namespace area3 {
namespace {

using namespace shell;

// The chain's two stops (its top edge), and how far a turn moves it and what hangs on it.
constexpr float kArriba = 34.5f, kAbajo = 90;
constexpr float kRecorrido = kAbajo - kArriba;  // 55.5
constexpr float kCuboArriba = 118, kAlicateArriba = 138.25f;
constexpr double kVuelta = 1000;

void E304POZO(SceneBuilder& s) {
    auto* tronco = s.prop("Graficos/e304tronco.png", {57, 26}, TopLeft{107.5f, 168});                           // log
    auto* cadena = s.prop("Graficos/e304cadena.png", {26, 99}, TopLeft{298.5f, kArriba}, Start::Shown,        // chain
                          Pivot::topLeft());
    auto* cubo = s.prop("Graficos/e304cubo.png", {33, 49}, TopLeft{292, kCuboArriba}, Start::Faded,           // bucket
                        Pivot::topLeft());
    auto* manivela = s.prop("Graficos/e304palanca.png", {62, 67}, TopLeft{357.25f, 68}, Start::Faded);         // crank
    auto* girada = s.prop("Graficos/e304palancam.png", {53, 57}, TopLeft{358.75f, 24.75f}, Start::Faded);      // turned crank
    auto* alicate = s.prop("Graficos/e304alicate.png", {22, 47}, Centre{296.5f, kAlicateArriba}, Start::Faded);  // pliers
    s.prop("Graficos/e304cubre.png", {45.5f, 231.25f}, TopLeft{287.5f, 23.5f});                                // well front
    auto* hueco = s.zone({84, 130}, TopLeft{339, 0});                                                          // socket zone
    auto* gancho = s.zone({126, 129}, TopLeft{216, 71});                                                       // hook zone
    Message* sinPalanca = s.message("Hace falta una palanca para hacer funcionar este pozo", kGreen);
    Message* subir = s.message("Tengo que subir la cadena para poder colocar el cubo", kWhite);
    Message* vacio = s.message("El gancho esta vacio", kGreen);
    Message* util = s.message("Esto puede ser util!", kWhite);
    s.back("E303ENTRADA");
    s.sounds({"Audio/SItem.wav", "Audio/ColocarMetal.wav", "Audio/GirarValvula.wav"});

    // One turn of the crank: its two pictures trade places and back while the
    // chain and what hangs on it travel to the other stop, seen or not.
    auto girar = [&s, manivela, girada, cadena, cubo, alicate] {
        const float d = cadena->y == kArriba ? kRecorrido : -kRecorrido;
        s.play("Audio/GirarValvula.wav");
        s.fadeOut(manivela, 500);
        s.fadeIn(girada, 500);
        s.fadeIn(manivela, 500, 500);
        s.fadeOut(girada, 500, 500);
        s.tween(cadena, {.y = cadena->y + d}, {.time = kVuelta});
        s.tween(cubo, {.y = cubo->y + d}, {.time = kVuelta});
        s.tween(alicate, {.y = alicate->y + d}, {.time = kVuelta});
    };
    // The crank takes touches only while it shows; between the stops it does nothing.
    s.on(manivela, [&s, cadena, alicate, girar] {
        if (cadena->y == kArriba) {
            girar();
        } else if (cadena->y == kAbajo) {
            // Pliers taken before stay hidden: they are invisible, whatever their opacity.
            if (s.flag("cuboc")) alicate->alpha = 1;
            girar();
        }
    });

    s.pickUp(tronco, "troncotomado", kMadero, util);
    s.lock(hueco, {.item = kManivela, .flag = "manivelac", .sound = "Audio/ColocarMetal.wav", .shows = {manivela}},
           {.message = sinPalanca});
    // The hook takes the bucket only while the chain is at its top stop.
    s.restore("cuboc",
              [&s, gancho, cubo, cadena, subir, vacio] {
                  s.on(gancho, [&s, gancho, cubo, cadena, subir, vacio] {
                      if (inventario::ItemSeleccionado() != kCubo) {
                          vacio->show();
                      } else if (cadena->y != kArriba) {
                          subir->show();
                      } else {
                          s.untouchable(gancho);
                          s.set("cuboc");
                          s.play("Audio/ColocarMetal.wav");
                          s.fadeIn(cubo, 300);
                          inventario::removerItem();
                      }
                  });
              },
              [cubo] { cubo->alpha = 1; });
    s.pickUp(alicate, "alicatet", kAlicate, util, {.fade = 0});
}

const bool registrado = registrarEscena("E304POZO", &E304POZO);

}  // namespace
}  // namespace area3
