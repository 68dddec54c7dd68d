// The tree top: a note pinned to the trunk by a knife. Pulling the knife drops
// the note and uncovers a little container with a green stone in it.

#include "shell/articulos.h"
#include "shell/kit.h"
#include "shell/registry.h"

namespace area1 {
namespace {

using namespace shell;

constexpr float kNotaArriba = 4.25f;  // the note's top edge as pinned
constexpr float kNotaCaida = 400;     // its top edge once fallen out of sight

void E112ARBOLZ(SceneBuilder& s) {
    auto* contenedor = s.prop("Graficos/e112contenedor.png", {102, 119}, TopLeft{203.75f, 68.5f}, Start::Invisible);
    auto* piedra = s.prop("Graficos/e112piedra.png", {58, 89}, TopLeft{229.5f, 95.75f}, Start::Invisible);   // green stone
    auto* nota = s.prop("Graficos/e112nota.png", {190, 240}, TopLeft{146.5f, kNotaArriba});                  // pinned note
    auto* daga = s.prop("Graficos/e112daga.png", {125, 61}, TopLeft{251.5f, 6});                             // knife
    Message* hallada = s.message("He encontrado una rara piedra verde", kWhite, 2500, {.backdrop = 0.6f});
    s.back("E112ARBOL");
    s.sounds({"Audio/SoltarPagina.wav"});

    auto abrir = [contenedor, piedra] {
        contenedor->isVisible = true;
        piedra->isVisible = true;
    };
    s.restore("dagatomada", {}, [&s, abrir, nota] {
        abrir();
        s.hide(nota);
    });
    // The note falls while the stone behind it can already be taken.
    s.pickUp(daga, "dagatomada", kCuchillo, nullptr, {.fade = 200, .then = [&s, abrir, nota] {
                 abrir();
                 s.play("Audio/SoltarPagina.wav");
                 s.tween(nota, {.y = nota->y + (kNotaCaida - kNotaArriba)}, {.time = 1200, .delay = 200});
             }});
    s.pickUp(piedra, "pvtomada", kPiedraVerde, hallada, {.fade = 200});
}

const bool registrado = registrarEscena("E112ARBOLZ", &E112ARBOLZ);

}  // namespace
}  // namespace area1
