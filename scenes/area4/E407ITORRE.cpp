// Inside the tower: four chains hang from the ceiling, each with a hook and a
// coloured counterweight bar that rises as its chain sinks; a chest below is
// held by four latches. Each hook has one right weight: hung there it stays
// and frees its latch, any other springs back. With all four latches free the
// chest opens on the eighth mirror shard.

#include <array>
#include <functional>
#include <memory>

#include "shell/articulos.h"
#include "shell/hud.h"
#include "shell/kit.h"
#include "shell/registry.h"

namespace area4 {
namespace {

using namespace shell;

struct Gancho {
    const char* flag;        // set once it holds its right weight
    float cadenaX, cadenaY;  // the chain at its start (top-left)
    const char* barra;       // its counterweight bar
    float barraX;            // the bar's start is at y kBarraY
    float pesoX, pesoY;      // where a weight tried on it hangs (top-left)
    float pasadorX;          // its latch's centre; every latch at y kPasadorY
    int peso;                // its right weight, an index of kPesos
};
struct Peso {
    int item;
    const char* imagen;
    float caida;  // how far it sinks a chain, whichever hook it is tried on
};

// clang-format off
constexpr Gancho kGanchos[] = {
    // flag       chain at start     counterweight bar                    a weight hangs at  latch   right weight
    {"gancho1r",  44.5f,  -202.75f, "Graficos/e407morado.png",  309,      12.25f, 59,      177,    0},  // cannonball
    {"gancho2r",  108.25f, -222.25f, "Graficos/e407naranja.png", 341.5f,  75.75f, 39,      214.5f, 1},  // gold ingot
    {"gancho3r",  171.75f, -265,     "Graficos/e407rosa.png",    373.75f, 138.75f, -4,     251.5f, 2},  // anvil
    {"gancho4r",  235.5f, -178.25f,  "Graficos/e407azul.png",    406.25f, 202.75f, 83.25f, 288,    3},  // hooked rock
};
constexpr Peso kPesos[] = {
    {kBala,    "Graficos/e407bala.png",    62},
    {kLingote, "Graficos/e407lingote.png", 95},
    {kYunque,  "Graficos/e407yunque.png",  130},
    {kRoca,    "Graficos/e407roca.png",    38},
};
// clang-format on
constexpr float kBarraY = -64.5f;
constexpr float kPasadorY = 288.87f;
constexpr float kLibre = -20;  // a latch's turn once its hook holds its weight
constexpr int kNinguno = -1;

// The tower's objects, and what the visit's bounces left running: the weight
// bouncing on each hook, and the hook each weight's image bounces on.
struct Torre {
    std::array<engine::DisplayObject*, 4> cadenas{}, barras{}, pesos{}, pasadores{};
    std::array<float, 4> cadenaY{}, barraY{};  // each chain's and bar's y at its start
    std::array<int, 4> enGancho{kNinguno, kNinguno, kNinguno, kNinguno};
    std::array<int, 4> delPeso{kNinguno, kNinguno, kNinguno, kNinguno};
};

int pesoDe(int item) {
    for (int w = 0; w < 4; ++w)
        if (kPesos[w].item == item) return w;
    return kNinguno;
}

// A bounce still running on this hook, or of this weight, ends before a new
// try: its returns and its fade would pull the new try back to the start.
void terminarRebotes(SceneBuilder& s, Torre& t, int h, int w) {
    const int antes = t.enGancho[h];
    if (antes != kNinguno && antes != w) {
        s.stopMotion(t.pesos[antes]);
        t.pesos[antes]->alpha = 0;  // gone back to the bag, as at the bounce's end
        t.delPeso[antes] = kNinguno;
    }
    // The weight leaves the hook it bounced on; that chain goes back on its own.
    if (t.delPeso[w] != kNinguno) t.enGancho[t.delPeso[w]] = kNinguno;
    for (auto* o : {t.cadenas[h], t.barras[h], t.pesos[w]}) s.stopMotion(o);
    t.enGancho[h] = kNinguno;
    t.delPeso[w] = kNinguno;
}

// A weight tried on a hook: the right one stays and frees the latch, any other
// sinks the chain by its own drop and springs back, still in the bag.
void colgar(SceneBuilder& s, Torre& t, int h, int w, const std::function<void()>& probarPasadores) {
    const Gancho& g = kGanchos[h];
    const Peso& p = kPesos[w];
    terminarRebotes(s, t, h, w);
    const bool correcto = w == g.peso;
    if (correcto) {
        inventario::removerItem();
        s.set(g.flag);
    }
    s.play("Audio/GirarValvula.wav");
    engine::DisplayObject* peso = t.pesos[w];
    peso->placeTopLeft(g.pesoX, g.pesoY);
    peso->alpha = 1;
    const float colgado = peso->y;
    s.tween(peso, {.y = colgado + p.caida}, {.time = 500});
    s.tween(t.cadenas[h], {.y = t.cadenaY[h] + p.caida}, {.time = 500});
    s.tween(t.barras[h], {.y = t.barraY[h] - p.caida}, {.time = 500});
    if (correcto) {
        s.untouchable(t.cadenas[h]);
        s.play("Audio/PalancaMetal.wav");
        t.pasadores[h]->rotation = kLibre;
        probarPasadores();
        return;
    }
    s.tween(peso, {.y = colgado}, {.time = 500, .delay = 800});
    s.tween(t.cadenas[h], {.y = t.cadenaY[h]}, {.time = 500, .delay = 800});
    s.tween(t.barras[h], {.y = t.barraY[h]}, {.time = 500, .delay = 800});
    s.fadeOut(peso, 300, 1300);
    t.enGancho[h] = w;
    t.delPeso[w] = h;
}

void E407ITORRE(SceneBuilder& s) {
    auto t = std::make_shared<Torre>();
    for (int h = 0; h < 4; ++h)
        t->cadenas[h] = s.prop("Graficos/e407cadena.png", {26, 295}, TopLeft{kGanchos[h].cadenaX, kGanchos[h].cadenaY});
    for (int h = 0; h < 4; ++h)
        t->barras[h] = s.prop(kGanchos[h].barra, {39, 318}, TopLeft{kGanchos[h].barraX, kBarraY});
    s.back("E405ETORRE", {}, TopLeft{20, 210});  // beneath the weights and the chest
    for (int w = 0; w < 4; ++w) t->pesos[w] = s.prop(kPesos[w].imagen, {81, 112}, TopLeft{12.25f, 59}, Start::Faded);
    auto* baul = s.prop("Graficos/e407baul.png", {262, 128}, Centre{232, 295.25f});                          // chest
    for (int h = 0; h < 4; ++h)
        t->pasadores[h] = s.prop("Graficos/e407pasador.png", {21, 63}, Centre{kGanchos[h].pasadorX, kPasadorY},  // latches
                                 Start::Shown, Pivot::topLeft());
    s.prop("Graficos/e407seguro.png", {132, 34}, Centre{230.87f, 312});                                      // lock plate
    auto* abierto = s.prop("Graficos/e407abierto.png", {272, 178}, Centre{233.75f, 201.75f}, Start::Faded);    // open chest
    auto* trozo = s.prop("Graficos/e407espejo.png", {152, 66}, Centre{232.87f, 242.62f}, Start::Faded);       // shard
    Message* vacio = s.message("El gancho esta vacio", kGreen, 2500);
    Message* cerrado = s.message("Esta cerrado con llave!", kGreen, 2500, {.backdrop = 0.6f});
    s.sounds({"Audio/GirarValvula.wav", "Audio/AbrirCajaMadera.wav", "Audio/PalancaMetal.wav",
              "Audio/PuertaCerradaB.wav"});
    for (int h = 0; h < 4; ++h) {
        t->cadenaY[h] = t->cadenas[h]->y;
        t->barraY[h] = t->barras[h]->y;
    }

    // The latch test counts the latches freed in earlier visits too.
    auto probarPasadores = [&s, t] {
        for (auto* p : t->pasadores)
            if (p->rotation != kLibre) return;
        s.play("Audio/SItem.wav");
        s.set("ventanar");
    };
    for (int h = 0; h < 4; ++h) {
        const Gancho& g = kGanchos[h];
        s.restore(g.flag,
                  [&s, &g, h, t, vacio, probarPasadores] {
                      s.on(t->cadenas[h], [&s, &g, h, t, vacio, probarPasadores] {
                          if (s.flag(g.flag)) return true;
                          const int w = pesoDe(inventario::ItemSeleccionado());
                          if (w == kNinguno) vacio->show();
                          else colgar(s, *t, h, w, probarPasadores);
                          return true;
                      });
                  },
                  [&g, h, t] {
                      // Its weight hangs lowered, the chain down and the bar up by its drop.
                      const float caida = kPesos[g.peso].caida;
                      engine::DisplayObject* peso = t->pesos[g.peso];
                      peso->placeTopLeft(g.pesoX, g.pesoY + caida);
                      peso->alpha = 1;
                      t->cadenas[h]->y += caida;
                      t->barras[h]->y -= caida;
                      t->pasadores[h]->rotation = kLibre;
                  });
    }

    // The chest opens once the window is free; it is shut again on every visit.
    s.on(baul, [&s, t, baul, abierto, trozo, cerrado] {
        if (!s.flag("ventanar")) {
            s.play("Audio/PuertaCerradaB.wav");
            cerrado->show();
            return true;
        }
        s.untouchable(baul);
        s.play("Audio/AbrirCajaMadera.wav");
        for (auto* p : t->pasadores) p->alpha = 0;
        s.fadeIn(abierto, 500);
        s.fadeIn(trozo, 500);
        return true;
    });
    // Taken, the shard is not drawn again: the opened chest is empty.
    s.pickUp(trozo, "espejo8t", kTrozo8);
}

const bool registrado = registrarEscena("E407ITORRE", &E407ITORRE);

}  // namespace
}  // namespace area4
