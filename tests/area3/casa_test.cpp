// The rabbit's living room, fireplace and kitchen: the ways out, the pocket
// watch's clue, the fire put out with the full can and what lies behind it,
// and the planks pried off the oven with the metal bar, which is kept.

#include "tests/area3/villa.h"

namespace area3_test {
namespace {

constexpr Point kReloj{140, 217};
constexpr Point kFuego{160, 100};      // the fire zone, clear of ruby and wrench
constexpr Point kSolape{243, 170};     // where the wrench lies over the ruby
constexpr Point kRubiSolo{195, 140};
constexpr Point kTablas{347, 151};
constexpr Point kDesarmador{361, 170};
constexpr Point kSuelta{240, 215};
constexpr const char* kMensajeReloj =
    "Que raro el conejo blanco nunca hubiera salido de su casa sin su reloj de mano, se detuvo en 6:40 P.M.";
constexpr const char* kBrillante = "Parece que hay algo brillante dentro de la chimenea";
constexpr const char* kVacia = "Esta regadera esta vacia!";
constexpr const char* kRuby = "He encontrado un ruby!";
constexpr const char* kUtil = "Esto puede ser util!";
constexpr const char* kBloquean = "Unos tablones bloquean este viejo horno";

class Casa : public Villa {};

TEST_F(Casa, TheRoomsWaysOut) {
    constexpr const char* kPasos = "Audio/PasosMadera.wav";
    expectWays({
        {"E305INTERIOR", {405, 145}, "E306COCINA"},
        {"E305INTERIOR", {40, 100}, "E307CUARTO", kPasos},
        {"E305INTERIOR", {256, 165}, "E305CHIMENEA"},
        {"E305INTERIOR", kAtras, "E303ENTRADA", kBoton},
        {"E305CHIMENEA", kAtras, "E305INTERIOR", kBoton},
        {"E306COCINA", kAtras, "E305INTERIOR", kBoton},
        {"E307CUARTO", kAtras, "E305INTERIOR", kPasos},
        {"E307CUARTO", {200, 280}, "E305INTERIOR", kPasos},  // the floor
    });
}

TEST_F(Casa, TheWatchNotesItsClueAtTheFirstContactWhereverTheFingerIsLifted) {
    fresh({}, "E305INTERIOR");
    audio().clearEvents();
    slide(kReloj, {300, 60});
    EXPECT_EQ(flag("pista3b"), 1);
    EXPECT_EQ(plays("Audio/sdibujar.wav"), 1);
    wait(1000);
    EXPECT_FALSE(showing(kMensajeReloj));  // lifted elsewhere: no remark
    wait(2500);                            // the notebook's drawing is over
    tap(kReloj);
    EXPECT_EQ(plays("Audio/sdibujar.wav"), 1);  // noted once
    wait(400);
    EXPECT_FALSE(showing(kMensajeReloj));  // the remark waits 500 ms
    wait(200);
    EXPECT_TRUE(showing(kMensajeReloj));
    wait(2000);
    tap(kReloj);  // not restarted: it fades at its own time, 4500 ms after the first
    wait(2400);
    EXPECT_FALSE(showing(kMensajeReloj));
}

TEST_F(Casa, TheFireKeepsWhatLiesBehindItUntilTheFullCanPutsItOut) {
    fresh({}, "E305CHIMENEA");
    wait(1000);
    EXPECT_GT(born("Ellama"), 0);
    give(64);  // the full can, held but not selected
    holding(18);
    tap(kFuego);
    EXPECT_TRUE(showing(kVacia));
    EXPECT_EQ(held(18), 1);
    wait(3000);
    shell::cerrarinventario();
    tap(kSolape);  // nothing selected: the fire keeps the wrench and the ruby
    EXPECT_TRUE(showing(kBrillante));
    EXPECT_EQ(held(66), 0);
    EXPECT_EQ(held(48), 0);
    EXPECT_EQ(flag("egroja"), 0);
    wait(5000);
    select(64);
    audio().clearEvents();
    tap(kFuego);
    EXPECT_EQ(flag("egroja"), 1);
    EXPECT_EQ(held(64), 0);
    EXPECT_EQ(held(18), 1);
    EXPECT_EQ(plays("Audio/sapagar.wav"), 1);
    const int bornThen = born("Ellama");
    EXPECT_GT(alive("Ellama"), 0);  // the flames in the air live out their time
    wait(3000);
    EXPECT_EQ(born("Ellama"), bornThen);
    tap(kSolape);
    EXPECT_EQ(held(66), 1);  // the wrench lies above
    EXPECT_EQ(held(48), 0);
    EXPECT_TRUE(showing(kUtil));
    wait(200);
    shell::cerrarinventario();
    tap(kSolape);
    EXPECT_EQ(held(48), 1);
    EXPECT_EQ(flag("gemart"), 1);
    EXPECT_EQ(flag("cizallat"), 1);
    EXPECT_TRUE(showing(kRuby));
}

TEST_F(Casa, TheFiresRestoreStepInBothRooms) {
    struct Case {
        const char* scene;
        std::initializer_list<const char*> set;
        bool flames;
        bool rubi;   // the fireplace's ruby (the living room's glint) drawn
        bool llave;  // the fireplace's wrench drawn (the living room has none)
    };
    const Case cases[] = {
        {"E305CHIMENEA", {}, true, true, true},
        {"E305CHIMENEA", {"egroja"}, false, true, true},
        {"E305CHIMENEA", {"egroja", "gemart"}, false, false, true},
        {"E305CHIMENEA", {"egroja", "cizallat"}, false, true, false},
        {"E305CHIMENEA", {"egroja", "gemart", "cizallat"}, false, false, false},
        {"E305INTERIOR", {}, true, true, false},
        {"E305INTERIOR", {"egroja"}, false, true, false},
        {"E305INTERIOR", {"egroja", "gemart"}, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.scene) + " " + listed(c.set));
        fresh(c.set, c.scene);
        wait(1000);
        EXPECT_EQ(born("Ellama") > 0, c.flames);
        const bool chimenea = std::string_view(c.scene) == "E305CHIMENEA";
        EXPECT_EQ(drawn(chimenea ? "Graficos/e305rubyg.png" : "Graficos/e305ruby.png"), c.rubi);
        if (chimenea) { EXPECT_EQ(drawn("Graficos/e305llave.png"), c.llave); }
    }
    fresh({}, "E305INTERIOR");
    EXPECT_FLOAT_EQ(alphaOf("Graficos/e305ruby.png"), 0.7f);
}

TEST_F(Casa, WithTheFireOutTheRubyAloneIsTakenOnALaterVisit) {
    fresh({"egroja"}, "E305CHIMENEA");
    tap(kRubiSolo);
    EXPECT_EQ(held(48), 1);
    EXPECT_TRUE(showing(kRuby));
    wait(200);
    EXPECT_FALSE(drawn("Graficos/e305rubyg.png"));
    EXPECT_EQ(held(66), 0);
}

TEST_F(Casa, TheMetalBarPriesThePlanksOffAndStays) {
    fresh({}, "E306COCINA");
    give(17);
    audio().clearEvents();
    tap(kTablas);  // nothing selected
    EXPECT_TRUE(showing(kBloquean));
    EXPECT_EQ(plays("Audio/DepegarTabla.wav"), 0);
    wait(3000);
    select(17);
    tap(kTablas);
    EXPECT_EQ(flag("tablasq"), 1);
    EXPECT_EQ(plays("Audio/DepegarTabla.wav"), 1);
    EXPECT_EQ(held(17), 1);
    EXPECT_EQ(shell::inventario::ItemSeleccionado(), 0);  // the bar closed
    EXPECT_FALSE(showing(kBloquean));
    tap(kTablas);  // while they come off: the lock is gone
    EXPECT_FALSE(showing(kBloquean));
    EXPECT_EQ(plays("Audio/DepegarTabla.wav"), 1);
    wait(334);
    EXPECT_FLOAT_EQ(alphaOf("Graficos/e306desarmador.png"), 1);
    EXPECT_GT(alphaOf("Graficos/e306tablas.png"), 0);
    wait(300);
    EXPECT_FLOAT_EQ(alphaOf("Graficos/e306tablas.png"), 0);
    EXPECT_FLOAT_EQ(alphaOf("Graficos/e306tablaa.png"), 1);
    EXPECT_FLOAT_EQ(alphaOf("Graficos/e306tablab.png"), 1);
    tap(kDesarmador);
    EXPECT_EQ(held(29), 1);
    EXPECT_TRUE(showing(kUtil));
    wait(300);
    tap(kSuelta);
    EXPECT_EQ(held(14), 1);
    EXPECT_EQ(flag("desarmadort") + flag("tablat"), 2);
}

TEST_F(Casa, TheKitchensRestoreStepKeepsWhatWasTakenHidden) {
    struct Case {
        std::initializer_list<const char*> set;
        bool tablas, desarmador, suelta, caida;
    };
    const Case cases[] = {
        {{}, true, false, false, false},
        {{"tablasq"}, false, true, true, true},
        {{"desarmadort", "tablasq"}, false, false, true, true},
        {{"tablasq", "tablat"}, false, true, false, true},
        {{"tablasq", "desarmadort", "tablat"}, false, false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(listed(c.set));
        fresh(c.set, "E306COCINA");
        EXPECT_EQ(drawn("Graficos/e306tablas.png"), c.tablas);
        EXPECT_EQ(drawn("Graficos/e306desarmador.png"), c.desarmador);
        EXPECT_EQ(drawn("Graficos/e306tablaa.png"), c.suelta);
        EXPECT_EQ(drawn("Graficos/e306tablab.png"), c.caida);
        tap(kTablas);  // an open oven has no lock left
        EXPECT_EQ(showing(kBloquean), c.tablas);
    }
}

}  // namespace
}  // namespace area3_test
