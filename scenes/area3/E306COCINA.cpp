// The rabbit's kitchen: planks board up the old oven until the metal bar
// pries them off, uncovering a screwdriver inside and a loose plank.

#include "shell/articulos.h"
#include "shell/kit.h"
#include "shell/registry.h"

namespace area3 {
namespace {

using namespace shell;

void E306COCINA(SceneBuilder& s) {
    auto* desarmador = s.prop("Graficos/e306desarmador.png", {72, 14}, Centre{361.25f, 170.25f}, Start::Faded);  // screwdriver
    auto* tablas = s.prop("Graficos/e306tablas.png", {162, 98}, TopLeft{266.5f, 102.25f});                     // planks
    auto* caida = s.prop("Graficos/e306tablab.png", {69, 159}, TopLeft{224.5f, 165.5f}, Start::Faded);         // fallen plank
    auto* suelta = s.prop("Graficos/e306tablaa.png", {81, 154}, TopLeft{203.5f, 171.75f}, Start::Faded);       // loose plank
    Message* bloquean = s.message("Unos tablones bloquean este viejo horno", kGreen);
    Message* util = s.message("Esto puede ser util!", kWhite);
    s.back("E305INTERIOR");
    s.sounds({"Audio/SItem.wav", "Audio/DepegarTabla.wav"});

    // In this order: a prop taken for good stays hidden when the open oven is drawn.
    s.pickUp(desarmador, "desarmadort", kDesarmador, util, {.fade = 200});
    s.lock(tablas,
           {.item = kBarraDeMetal, .flag = "tablasq", .sound = "Audio/DepegarTabla.wav",
            .tool = Tool::KeptAndClose,
            .then =
                [&s, tablas, caida, suelta, desarmador] {
                    s.fadeOut(tablas, 500, 200);
                    s.fadeIn(suelta, 200, 500);
                    s.fadeIn(caida, 200, 500);
                    s.fadeIn(desarmador, 200, 200);
                },
            .solved =
                [tablas, caida, suelta, desarmador] {
                    tablas->alpha = 0;
                    for (auto* o : {caida, suelta, desarmador}) o->alpha = 1;
                }},
           {.message = bloquean});
    s.pickUp(suelta, "tablat", kTablon, util, {.fade = 200});
}

const bool registrado = registrarEscena("E306COCINA", &E306COCINA);

}  // namespace
}  // namespace area3
