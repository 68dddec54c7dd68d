// The tower: its door and the round emblem's recess, the four hooks as a
// table of weight and hook, a bounce ended by the next try, the latch test
// over several visits, the chest and the eighth shard.

#include <initializer_list>
#include <string>

#include "tests/area4/castillo.h"

namespace area4_test {
namespace {

constexpr Point kPuerta{240, 150};    // the tower's door zone, over the open door
constexpr Point kNicho{240, 160};     // the recess zone
constexpr Point kBaul{150, 280};      // the chest, beside the shard
constexpr Point kTrozo{232, 245};     // the shard, over the chest
constexpr Point kAtrasTorre{49, 220}; // the tower's back button, under hook 1's weight

constexpr const char* kHueco = "Parece que algo puede colocarse en este espacio";
constexpr const char* kVacio = "El gancho esta vacio";
constexpr const char* kCerrado = "Esta cerrado con llave!";
constexpr const char* kAbiertaPng = "Graficos/e405pabierta.png";
constexpr const char* kEmblemaPng = "Graficos/e406emblema.png";
constexpr const char* kAbiertoPng = "Graficos/e407abierto.png";
constexpr const char* kTrozoPng = "Graficos/e407espejo.png";

// The hooks: where the chain starts, the bar, where a weight hangs, a point
// on the chain to touch, and its right weight's item.
struct Gancho {
    const char* flag;
    float cadenaX, cadenaY;
    const char* barra;
    float barraX;
    float pesoX, pesoY;
    Point toque;
    int correcto;
};
const Gancho kGanchos[] = {
    {"gancho1r", 44.5f, -202.75f, "Graficos/e407morado.png", 309, 12.25f, 59, {57, 60}, 32},
    {"gancho2r", 108.25f, -222.25f, "Graficos/e407naranja.png", 341.5f, 75.75f, 39, {121, 40}, 40},
    {"gancho3r", 171.75f, -265, "Graficos/e407rosa.png", 373.75f, 138.75f, -4, {185, 15}, 41},
    {"gancho4r", 235.5f, -178.25f, "Graficos/e407azul.png", 406.25f, 202.75f, 83.25f, {248, 80}, 16},
};
struct Peso {
    int item;
    const char* imagen;
    float caida;
};
const Peso kPesos[] = {
    {32, "Graficos/e407bala.png", 62},
    {40, "Graficos/e407lingote.png", 95},
    {41, "Graficos/e407yunque.png", 130},
    {16, "Graficos/e407roca.png", 38},
};
const Peso& peso(int item) {
    for (const Peso& p : kPesos)
        if (p.item == item) return p;
    return kPesos[0];
}
constexpr float kBarraY = -64.5f;

class Torre : public Castillo {
protected:
    // A new game holding the four weights and the metal bar, these flags set, in the tower.
    void inTower(std::initializer_list<const char*> set) {
        fresh(set);
        for (int item : {32, 40, 41, 16, 17}) give(item);
        enter("E407ITORRE");
    }
    std::vector<DisplayObject*> cadenas() { return all("Graficos/e407cadena.png"); }
    std::vector<DisplayObject*> pasadores() { return all("Graficos/e407pasador.png"); }
    Point tl(std::string_view name) { return at(find(name), 0, 0); }
    Point cadena(int h) { return at(cadenas()[h], 0, 0); }
    // Expects the hook's chain, bar and the weight's image where a drop of `d` puts them.
    void expectHook(int h, float d, const char* imagen, float alpha) {
        const Gancho& g = kGanchos[h];
        EXPECT_FLOAT_EQ(cadena(h).x, g.cadenaX);
        EXPECT_FLOAT_EQ(cadena(h).y, g.cadenaY + d);
        EXPECT_FLOAT_EQ(tl(g.barra).y, kBarraY - d);
        if (!imagen) return;
        EXPECT_FLOAT_EQ(tl(imagen).x, g.pesoX);
        EXPECT_FLOAT_EQ(tl(imagen).y, g.pesoY + d);
        EXPECT_FLOAT_EQ(find(imagen)->alpha, alpha);
    }
};

// ------------------------------------------------------------ tower door and recess

TEST_F(Torre, TheTowerDoorLeadsToTheRecessUntilTheEmblemIsSet) {
    fresh({});
    enter("E405ETORRE");
    EXPECT_FALSE(drawn(kEmblemaPng));
    EXPECT_EQ(tapTo(kPuerta), "E406PUERTA");
    EXPECT_EQ(tapTo(kAtras), "E405ETORRE");
    EXPECT_EQ(tapTo(kAtras), "E404CARRUAJE");
}

TEST_F(Torre, WithTheEmblemSetTheDoorOpensOnEveryVisit) {
    fresh({"emblemac"});
    for (int visit = 0; visit < 2; ++visit) {
        SCOPED_TRACE(visit);
        enter("E405ETORRE");
        DisplayObject* abierta = find(kAbiertaPng);
        DisplayObject* emblema = find(kEmblemaPng);
        EXPECT_EQ(abierta->alpha, 0);  // shut again
        EXPECT_EQ(emblema->alpha, 1);
        EXPECT_FLOAT_EQ(emblema->xScale, 0.3f);
        audio().clearEvents();
        tap(kPuerta);
        tap(kPuerta);  // before the open door shows: nothing, and no second opening
        EXPECT_EQ(scene(), "E405ETORRE");
        EXPECT_EQ(plays("Audio/AbrirPuerta.wav"), 1);
        EXPECT_EQ(abierta->alpha, 0);  // the fade waits 100 ms from the touch
        EXPECT_EQ(emblema->alpha, 1);
        wait(300);
        EXPECT_GT(abierta->alpha, 0.3f);
        EXPECT_LT(emblema->alpha, 0.7f);
        EXPECT_NEAR(abierta->alpha + emblema->alpha, 1, 0.01);  // the emblem goes as the door opens
        wait(300);
        EXPECT_EQ(abierta->alpha, 1);
        EXPECT_EQ(emblema->alpha, 0);
        EXPECT_EQ(tapTo(kPuerta), "E407ITORRE");
    }
}

TEST_F(Torre, TheRecessTakesTheRoundEmblemOnly) {
    fresh({});
    give(33);
    give(34);
    enter("E406PUERTA");
    DisplayObject* emblema = find(kEmblemaPng);
    for (int item : {0, 33}) {
        SCOPED_TRACE(item);
        if (item) select(item);
        audio().clearEvents();
        tap(kNicho);
        EXPECT_TRUE(showing(kHueco));
        EXPECT_TRUE(audio().events().empty() || plays("Audio/ColocarMetal.wav") == 0);
        EXPECT_EQ(flag("emblemac"), 0);
        EXPECT_EQ(held(item ? item : 34), 1);
        wait(3100);
    }
    select(34);
    audio().clearEvents();
    tap(kNicho);
    EXPECT_EQ(flag("emblemac"), 1);
    EXPECT_EQ(held(34), 0);
    EXPECT_EQ(plays("Audio/ColocarMetal.wav"), 1);
    wait(100);
    EXPECT_GT(emblema->alpha, 0);
    EXPECT_LT(emblema->alpha, 1);
    wait(150);
    EXPECT_EQ(emblema->alpha, 1);
    tap(kNicho);  // set: the recess no longer answers
    EXPECT_FALSE(showing(kHueco));
    enter("E405ETORRE");
    enter("E406PUERTA");
    EXPECT_EQ(find(kEmblemaPng)->alpha, 1);
    tap(kNicho);
    EXPECT_FALSE(showing(kHueco));
}

// ------------------------------------------------------------ hooks

enum class Prueba { Right, Bounce, NotAWeight, None };

TEST_F(Torre, EveryWeightOnEveryHook) {
    for (int h = 0; h < 4; ++h) {
        for (int item : {32, 40, 41, 16, 17, 0}) {
            const Gancho& g = kGanchos[h];
            const Prueba kind = item == g.correcto ? Prueba::Right
                                : item == 17      ? Prueba::NotAWeight
                                : item == 0       ? Prueba::None
                                                  : Prueba::Bounce;
            SCOPED_TRACE("hook " + std::to_string(h + 1) + ", item " + std::to_string(item));
            inTower({});
            if (item) select(item);
            audio().clearEvents();
            tap(g.toque);
            const bool moves = kind == Prueba::Right || kind == Prueba::Bounce;
            EXPECT_EQ(plays("Audio/GirarValvula.wav"), moves ? 1 : 0);
            EXPECT_EQ(plays("Audio/PalancaMetal.wav"), kind == Prueba::Right ? 1 : 0);
            EXPECT_EQ(showing(kVacio), !moves);
            EXPECT_EQ(flag(g.flag), kind == Prueba::Right ? 1 : 0);
            EXPECT_EQ(pasadores()[h]->rotation, kind == Prueba::Right ? -20 : 0);
            if (item) { EXPECT_EQ(held(item), kind == Prueba::Right ? 0 : 1); }
            EXPECT_EQ(selected(), kind == Prueba::Right ? 0 : item);
            const Peso* p = moves ? &peso(item) : nullptr;
            wait(600);  // down by the weight's own drop
            expectHook(h, p ? p->caida : 0, p ? p->imagen : nullptr, 1);
            wait(1400);  // a bounce is back at the start and faded out
            if (kind == Prueba::Bounce) expectHook(h, 0, p->imagen, 0);
            if (kind == Prueba::Right) expectHook(h, p->caida, p->imagen, 1);
            if (!moves) expectHook(h, 0, nullptr, 0);
            EXPECT_EQ(flag("ventanar"), 0);
            wait(1500);
        }
    }
}

TEST_F(Torre, AWeightJustBouncedHangsOnItsOwnHookAtOnce) {
    inTower({});
    select(32);
    tap(kGanchos[1].toque);  // the cannonball bounces off hook 2
    wait(300);
    EXPECT_EQ(selected(), 32);
    tap(kGanchos[0].toque);  // and hangs on hook 1 during the bounce
    EXPECT_EQ(flag("gancho1r"), 1);
    select(40);
    audio().clearEvents();
    tap(kGanchos[0].toque);  // while it sinks the hook takes nothing more
    EXPECT_EQ(plays("Audio/GirarValvula.wav"), 0);
    EXPECT_EQ(held(40), 1);
    wait(2000);  // past the bounce's returns and fade
    expectHook(0, 62, "Graficos/e407bala.png", 1);
    expectHook(1, 0, nullptr, 0);
}

TEST_F(Torre, TheRightWeightHungDuringAnotherWeightsBounceStaysDown) {
    inTower({});
    select(41);
    tap(kGanchos[0].toque);  // the anvil bounces off hook 1
    wait(400);
    select(32);
    tap(kGanchos[0].toque);  // the cannonball on the sunk chain, before the returns
    EXPECT_EQ(flag("gancho1r"), 1);
    wait(2000);
    expectHook(0, 62, "Graficos/e407bala.png", 1);
    EXPECT_EQ(find("Graficos/e407yunque.png")->alpha, 0);
    EXPECT_EQ(held(41), 1);
}

TEST_F(Torre, ASecondBounceOnTheSameHookIsNotPulledBackEarly) {
    inTower({});
    select(40);
    tap(kGanchos[0].toque);  // the ingot bounces off hook 1
    wait(700);
    select(41);
    tap(kGanchos[0].toque);  // then the anvil
    wait(600);  // the first bounce's returns would have started by now
    expectHook(0, 130, "Graficos/e407yunque.png", 1);
    EXPECT_EQ(find("Graficos/e407lingote.png")->alpha, 0);
    wait(1400);
    expectHook(0, 0, "Graficos/e407yunque.png", 0);
}

TEST_F(Torre, AHookHoldingItsWeightIgnoresTouches) {
    inTower({"gancho1r"});
    select(40);
    audio().clearEvents();
    tap(kGanchos[0].toque);
    EXPECT_TRUE(audio().events().empty() || plays("Audio/GirarValvula.wav") == 0);
    EXPECT_FALSE(showing(kVacio));
    EXPECT_EQ(selected(), 40);
    expectHook(0, 62, "Graficos/e407bala.png", 1);
}

// ------------------------------------------------------------ latches and chest

TEST_F(Torre, TheFourthRightWeightInAnyVisitFreesTheWindow) {
    for (int last = 0; last < 4; ++last) {
        SCOPED_TRACE("last hook " + std::to_string(last + 1));
        std::vector<const char*> before;
        for (int h = 0; h < 4; ++h)
            if (h != last) before.push_back(kGanchos[h].flag);
        fresh({});
        flags({});
        for (const char* f : before) estado().set(f, "1");  // hung in earlier visits, as a loaded state holds them
        give(kGanchos[last].correcto);
        enter("E407ITORRE");
        for (int h = 0; h < 4; ++h)
            if (h != last) { EXPECT_EQ(pasadores()[h]->rotation, -20); }
        tap(kBaul);
        EXPECT_TRUE(showing(kCerrado));
        select(kGanchos[last].correcto);
        audio().clearEvents();
        tap(kGanchos[last].toque);
        EXPECT_EQ(flag("ventanar"), 1);
        EXPECT_EQ(plays("Audio/SItem.wav"), 1);
        wait(300);   // the bar has slid away from over the chest
        tap(kBaul);  // opens on the next touch
        EXPECT_EQ(plays("Audio/AbrirCajaMadera.wav"), 1);
        for (DisplayObject* p : pasadores()) EXPECT_EQ(p->alpha, 0);
        wait(600);
        EXPECT_EQ(find(kAbiertoPng)->alpha, 1);
        EXPECT_EQ(find(kTrozoPng)->alpha, 1);
    }
}

TEST_F(Torre, ThreeLatchesLeaveTheChestShut) {
    inTower({"gancho1r", "gancho2r"});
    select(41);
    tap(kGanchos[2].toque);
    EXPECT_EQ(flag("gancho3r"), 1);
    EXPECT_EQ(flag("ventanar"), 0);
    wait(300);
    audio().clearEvents();
    tap(kBaul);
    EXPECT_EQ(plays("Audio/PuertaCerradaB.wav"), 1);
    EXPECT_TRUE(showing(kCerrado));
    EXPECT_EQ(find(kAbiertoPng)->alpha, 0);
    tap(kGanchos[3].toque);  // nothing selected: the hook message clears the locked one
    EXPECT_TRUE(showing(kVacio));
    EXPECT_FALSE(showing(kCerrado));
}

TEST_F(Torre, AfterAllFourTheTowerIsDrawnHungAndTheChestShut) {
    struct Row {
        const char* name;
        bool shardTaken;
    };
    for (const Row& r : {Row{"shard there", false}, Row{"shard taken", true}}) {
        SCOPED_TRACE(r.name);
        fresh({"gancho1r", "gancho2r", "gancho3r", "gancho4r", "ventanar"});
        if (r.shardTaken) flags({"espejo8t"});
        enter("E407ITORRE");
        for (int h = 0; h < 4; ++h) {
            const Peso& p = peso(kGanchos[h].correcto);
            expectHook(h, p.caida, p.imagen, 1);
            EXPECT_EQ(pasadores()[h]->rotation, -20);
            EXPECT_EQ(pasadores()[h]->alpha, 1);
        }
        EXPECT_EQ(find(kAbiertoPng)->alpha, 0);
        tap(kTrozo);  // the hidden shard takes no touch: the chest opens
        wait(600);
        EXPECT_TRUE(drawn(kAbiertoPng));
        EXPECT_EQ(drawn(kTrozoPng), !r.shardTaken);
        audio().clearEvents();
        tap(kTrozo);
        EXPECT_EQ(held(63), r.shardTaken ? 0 : 1);
        if (!r.shardTaken) { EXPECT_EQ(flag("espejo8t"), 1); }
        EXPECT_EQ(plays("Audio/SItem.wav"), r.shardTaken ? 0 : 1);
        EXPECT_EQ(plays("Audio/AbrirCajaMadera.wav"), 0);
    }
}

TEST_F(Torre, TheShardTakenTheChestIsShutAndEmptyNextTime) {
    fresh({"gancho1r", "gancho2r", "gancho3r", "gancho4r", "ventanar"});
    enter("E407ITORRE");
    tap(kBaul);
    wait(600);
    tap(kTrozo);
    tap(kTrozo);
    EXPECT_EQ(held(63), 1);
    wait(200);
    EXPECT_FALSE(drawn(kTrozoPng));
    EXPECT_EQ(tapTo(kAtrasTorre), "E405ETORRE");  // the cannonball hangs over the back button
    enter("E407ITORRE");
    EXPECT_EQ(find(kAbiertoPng)->alpha, 0);
    tap(kBaul);
    wait(600);
    EXPECT_TRUE(drawn(kAbiertoPng));
    EXPECT_FALSE(drawn(kTrozoPng));
    tap(kTrozo);
    EXPECT_EQ(held(63), 1);
}

}  // namespace
}  // namespace area4_test
