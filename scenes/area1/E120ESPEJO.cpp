// The broken mirror by the frozen river: eight shards, found across every
// area, go back into their places; once all eight are in, a spinning portal
// opens into the first corridor of the finale.

#include <array>

#include "shell/hud.h"
#include "shell/articulos.h"
#include "shell/kit.h"
#include "shell/registry.h"

namespace area1 {
namespace {

using namespace shell;

// The eight shards: item, flag, picture, size and centre of its place.
struct Trozo {
    int item;
    const char* flag;
    const char* imagen;
    engine::Size tamano;
    Centre en;
};
// clang-format off
constexpr std::array<Trozo, 8> kTrozos = {{
    {kTrozo1, "trozo1c", "Graficos/e120trozo1.png", { 89, 136}, {216.5f,  94.62f}},
    {kTrozo2, "trozo2c", "Graficos/e120trozo2.png", { 77, 139}, {260.25f, 92.87f}},
    {kTrozo3, "trozo3c", "Graficos/e120trozo3.png", { 90, 142}, {303.25f, 92.5f}},
    {kTrozo4, "trozo4c", "Graficos/e120trozo4.png", {105, 148}, {310.62f, 200.62f}},
    {kTrozo5, "trozo5c", "Graficos/e120trozo5.png", { 93, 120}, {285.75f, 220.62f}},
    {kTrozo6, "trozo6c", "Graficos/e120trozo6.png", {125,  97}, {209.75f, 243.87f}},
    {kTrozo7, "trozo7c", "Graficos/e120trozo7.png", {120, 122}, {201.5f,  190.87f}},
    {kTrozo8, "trozo8c", "Graficos/e120trozo8.png", {126, 150}, {197.87f, 104.37f}},
}};
// clang-format on

void E120ESPEJO(SceneBuilder& s) {
    std::array<engine::DisplayObject*, 8> trozos{};
    for (std::size_t i = 0; i < kTrozos.size(); ++i)
        trozos[i] = s.prop(kTrozos[i].imagen, kTrozos[i].tamano, kTrozos[i].en, Start::Faded);   // shard places
    auto* portal = s.prop("Graficos/e120portal.png", {311, 271}, Centre{245, 149.25f}, Start::Faded,  // portal
                          Pivot::centre());
    // It keeps every touch; it takes touches only once it starts to show.
    s.onTouch(portal, [&s](const engine::TouchEvent& e) {
        if (e.phase == engine::Phase::Ended) s.leave("E701PASAJEA");
        return true;
    });
    s.spin(portal);  // one turn every 12 s, also while unseen
    auto* espejo = s.zone({241, 320}, TopLeft{133, 0});                                           // mirror zone
    s.effects();                                                                                  // two sprays
    Message* quebrado = s.message(
        "Al parecer este espejo se quebro en multiples pedazos, me pregunto quien pudo haber hecho algo como esto?",
        kGreen, 3500);
    Message* faltan = s.message("Todavia faltan algunas piezas para completar el espejo", kGreen, 2500);
    s.sounds({"Audio/SItem.wav", "Audio/ColocarMetal.wav"});

    // Every visit to a mended mirror opens the portal again.
    auto revisarPortal = [&s, portal] {
        for (const Trozo& t : kTrozos)
            if (!s.flag(t.flag)) return;
        s.play("Audio/SItem.wav");
        s.fadeIn(portal, 1000);
    };
    revisarPortal();
    for (std::size_t i = 0; i < kTrozos.size(); ++i)
        s.restore(kTrozos[i].flag, {}, [t = trozos[i]] { t->alpha = 1; });

    // Any shard in any order. The zone never keeps a touch, so once the portal
    // shows a touch on the mirror goes on into it.
    s.onTouch(espejo, [&s, trozos, revisarPortal, quebrado, faltan](const engine::TouchEvent& e) {
        if (e.phase != engine::Phase::Ended) return false;
        const int item = inventario::ItemSeleccionado();
        if (item >= kTrozos.front().item && item <= kTrozos.back().item) {
            const std::size_t n = static_cast<std::size_t>(item - kTrozos.front().item);
            s.set(kTrozos[n].flag);
            s.play("Audio/ColocarMetal.wav");
            s.fadeIn(trozos[n], 300);
            inventario::removerItem();
            revisarPortal();
            return false;
        }
        int enteros = 0;
        for (engine::DisplayObject* t : trozos)
            if (t->alpha >= 1) ++enteros;
        if (enteros == static_cast<int>(trozos.size())) return false;
        (enteros > 0 ? faltan : quebrado)->show();
        return false;
    });
    s.back("E119RIO");
}

const bool registrado = registrarEscena("E120ESPEJO", &E120ESPEJO);

}  // namespace
}  // namespace area1
