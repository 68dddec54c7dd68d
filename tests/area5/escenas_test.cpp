// What every scene of the fifth area does as it is built: the HUD shown, its
// name in `escena`, its visited flag, a saved game that may resume there; and
// the effects it sets up, with the torches' flames and the explosion waiting
// to be started by name.

#include <string>

#include "engine/particles.h"
#include "shell/kit.h"
#include "tests/area5/quinta.h"

namespace area5_test {
namespace {

constexpr const char* kEscenas[] = {"E501ENTRADA", "E502MAZMORRA", "E503JABBER",  "E504HUB",      "E504MURAL",
                                    "E505ESPEJOS", "E506TEMBLOR",  "E507FOSO",    "E507ROTULO",   "E508HUBAGUA",
                                    "E509FUENTE",  "E510AGUA",     "E511PUERTAS", "E512CUARTO",   "E512PLANETAS",
                                    "E513YUNQUE",  "E514MURO"};

TEST_F(Quinta, EverySceneShowsTheHudRecordsItselfAndSetsItsVisitedFlag) {
    for (const char* name : kEscenas) {
        SCOPED_TRACE(name);
        estado().reset(shell::Reset::Options);
        shell::ocultarhud();
        enter(name);
        EXPECT_EQ(scene(), name);
        EXPECT_TRUE(hudShown());
        EXPECT_EQ(estado().text("escena"), name);
        EXPECT_EQ(flag((std::string(name) + "V").c_str()), 1);
        EXPECT_TRUE(drawn(name));  // its picture
        EXPECT_TRUE(shell::escenaReanudable(name));
    }
}

TEST_F(Quinta, TheEffectsOfEachSceneAreSetUpAsItIsBuilt) {
    struct Efecto {
        const char* scene;
        const char* emitter;
        bool emits;  // started with the scene
    };
    const Efecto efectos[] = {{"E501ENTRADA", "EPOLVO", true},  {"E502MAZMORRA", "EPOLVO", true},
                              {"E504HUB", "EPOLVO", true},      {"E507FOSO", "EPOLVO", true},
                              {"E503JABBER", "ELUZ", true},     {"E505ESPEJOS", "ELUZ", true},
                              {"E513YUNQUE", "ELUZ", true},     {"E508HUBAGUA", "ECASCADAC", true},
                              {"E510AGUA", "ECASCADAC", true},  {"E505ESPEJOS", "Ellama", false},
                              {"E505ESPEJOS", "Ellama2", false}, {"E505ESPEJOS", "Ellama3", false},
                              {"E505ESPEJOS", "Ellama4", false}, {"E514MURO", "EEXPLOSION", false}};
    for (const Efecto& f : efectos) {
        SCOPED_TRACE(std::string(f.scene) + " " + f.emitter);
        estado().reset(shell::Reset::Options);
        enter(f.scene);
        EXPECT_TRUE(e().particles().hasEmitter(f.emitter));
        wait(3000);
        EXPECT_EQ(e().particles().bornCount(f.emitter) > 0, f.emits);
    }
    for (const char* type : {"ExplosionSmoke", "FireballSlow", "FireballBright", "ExplosionSparks", "ExplosionFlash"})
        EXPECT_TRUE(e().particles().hasType(type)) << type;
    tapAndWait(kAtras);  // the leave clears them
    EXPECT_FALSE(e().particles().hasEmitter("EEXPLOSION"));
}

}  // namespace
}  // namespace area5_test
