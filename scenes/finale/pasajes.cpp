// The four corridors behind the mended mirror: one picture of four doors side
// by side each. One door leads on to the next corridor (the last one's to the
// last room); each of the other three throws the player back into an earlier
// area, from where the way to the mirror is on foot. Nothing is kept: every
// entry builds the same corridor.

#include <array>
#include <iterator>
#include <utility>

#include "shell/kit.h"
#include "shell/registry.h"

namespace finale {
namespace {

using namespace shell;

struct Puerta {
    TopLeft en;
    engine::Size tamano;
};
constexpr Puerta kPuertasAnchas[] = {
    {{11, 29}, {104, 221}}, {{125, 29}, {104, 221}}, {{245, 29}, {104, 221}}, {{362, 29}, {104, 221}}};
constexpr Puerta kPuertasC[] = {
    {{16, 19}, {104, 221}}, {{135, 19}, {110, 221}}, {{265, 19}, {90, 220}}, {{367, 19}, {90, 220}}};

// A corridor: where each door leads, doors numbered from the left, and the way back.
struct Pasaje {
    const char* escena;
    std::array<const char*, 4> puertas;
    const char* atras;
    const Puerta (&zonas)[4];
    bool efectos;  // the fourth corridor has none, and clears none
};
// clang-format off
constexpr Pasaje kPasajes[] = {
    // corridor      door 1            door 2         door 3             door 4               back button    door zones      effect
    {"E701PASAJEA", {"E319MEZZANINE",  "E101SALON",   "E702PASAJEB",     "E212MIRADORD"},    "E120ESPEJO",  kPuertasAnchas, true},  // light motes
    {"E702PASAJEB", {"E703PASAJEC",    "E407ITORRE",  "E506TEMBLOR",     "E610LABERINTO"},   "E701PASAJEA", kPuertasAnchas, true},  // falling leaves
    {"E703PASAJEC", {"E226HABITACION", "E704PASAJED", "E310IMADRIGUERA", "E421ESPADA"},      "E702PASAJEB", kPuertasC,      true},  // dust
    {"E704PASAJED", {"E514MURO",       "E613SEGUNDO", "E307CUARTO",      "E705FINAL"},       "E703PASAJEC", kPuertasAnchas, false},
};
// clang-format on

template <std::size_t N>
void pasaje(SceneBuilder& s) {
    const Pasaje& p = kPasajes[N];
    if (p.efectos) s.effects();
    // A door zooms the picture in as the cross-fade runs, and lets its touch go on.
    for (std::size_t i = 0; i < p.puertas.size(); ++i)
        s.exit(p.zonas[i].tamano, p.zonas[i].en, p.puertas[i],
               {.sound = "Audio/AbrirPuerta.wav", .zoom = 2, .passes = true});
    // Above the lower left of door 1: a touch inside it only ever goes back.
    s.back(p.atras);
}

template <std::size_t... N>
bool registrar(std::index_sequence<N...>) {
    return (registrarEscena(kPasajes[N].escena, &pasaje<N>) && ...);
}

const bool registrado = registrar(std::make_index_sequence<std::size(kPasajes)>{});

}  // namespace
}  // namespace finale
