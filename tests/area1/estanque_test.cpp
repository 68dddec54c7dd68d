// The pond, the mushroom and the puzzle stone: the water's sweep and sound on
// channel 5 through the pond's close-ups, the log and the far bank before and
// after the wheels, the bite, and the stone before and after its puzzle.

#include "engine/canvas.h"
#include "engine/particles.h"
#include "tests/area1/jardin.h"

namespace area1_test {
namespace {

// kOrilla and kPiedras lie in different places but must lead to the same scene once the pond is
// solved, so the second is kept clear of the first zone.
constexpr Point kTronco{422, 150};     // log zone
constexpr Point kOrilla{128, 60};      // far-bank zone
constexpr Point kPiedras{195, 260};    // the stepping stones, clear of the far bank
constexpr Point kSeta{291, 133};       // mushroom zone
constexpr Point kAmigo{185, 104};      // friend zone
constexpr Point kRoca{206, 160};       // the stone zone of the puzzle stone
constexpr Point kAmarilla{220, 276};   // the yellow stone below it
// A sound channel here, although the cavern's tests use the same name for a point. The unnamed
// namespaces keep the two apart.
constexpr int kAgua = 5;

constexpr const char* kCruzar =
    "Hay una seta amarilla al otro lado, pero con este tamano no puedo cruzar el agua me arrastraria";
constexpr const char* kNormal = "He recuperado mi tamano normal!";
constexpr const char* kAzul = "Aqui deberia de estar mi azul y sabio amigo, me pregunto donde estaran todos?";

using Estanque = Jardin;

// Counts how often the sound was started since the events were last cleared. It says nothing about
// whether it is playing now; isChannelPlaying() answers that.
int waterPlays(engine::RecordingAudioDevice& a) {
    int n = 0;
    for (const auto& ev : a.events())
        if (ev.kind == engine::RecordingAudioDevice::Event::Kind::Play && ev.path == "Audio/SonidoAgua.wav") ++n;
    return n;
}

// The four booleans are the pictures expected after a restore, and the last two fields are where
// the taps lead.
struct EstanqueRow {
    const char* name;
    std::initializer_list<const char*> set;
    bool amarilla, verde, roja, piedras;
    const char* tronco;  // where the log zone leads
    const char* orilla;  // where the far bank leads, "" for the remark
};
// Each wheel's flag draws its own picture, but even all three leave the far bank closed.
// prresuelto draws the stones, opens the bank and closes the log, whose zone then leaves the
// player at the pond.
const EstanqueRow kEstanques[] = {
    {"nothing set", {}, false, false, false, false, "E117TRONCO", ""},
    {"yellow set", {"acolocado"}, true, false, false, false, "E117TRONCO", ""},
    {"green set", {"vcolocado"}, false, true, false, false, "E117TRONCO", ""},
    {"red set", {"rcolocado"}, false, false, true, false, "E117TRONCO", ""},
    {"all three set, unsolved", {"acolocado", "vcolocado", "rcolocado"}, true, true, true, false, "E117TRONCO", ""},
    {"solved", {"acolocado", "vcolocado", "rcolocado", "prresuelto"}, true, true, true, true, "E113ESTANQUE",
     "E114HONGO"},
};

TEST_F(Estanque, PondRestoresFromItsFlags) {
    for (const EstanqueRow& r : kEstanques) {
        SCOPED_TRACE(r.name);
        fresh(r.set, "E113ESTANQUE");
        EXPECT_EQ(drawn("Graficos/e113pamarilla.png"), r.amarilla);
        EXPECT_EQ(drawn("Graficos/e113pverde.png"), r.verde);
        EXPECT_EQ(drawn("Graficos/e113projas.png"), r.roja);
        EXPECT_EQ(drawn("Graficos/e113piedras.png"), r.piedras);
        EXPECT_TRUE(e().particles().hasEmitter("ECASCADAC"));
        tapAndWait(kTronco);
        EXPECT_EQ(scene(), r.tronco);
        // The log's tap usually leaves the pond, so it is entered again for the next tap. In the
        // solved row the player never left, and the same visit goes on.
        if (scene() != "E113ESTANQUE") enter("E113ESTANQUE");
        tapAndWait(kOrilla);
        // Tests the first character: an empty string begins with the terminating zero, which
        // counts as false and selects the remark.
        if (*r.orilla) {
            EXPECT_EQ(scene(), r.orilla);
            enter("E113ESTANQUE");
            tapAndWait(kPiedras);
            EXPECT_EQ(scene(), r.orilla);
        } else {
            EXPECT_EQ(scene(), "E113ESTANQUE");
            EXPECT_TRUE(showing(kCruzar));
        }
    }
}

// Watches the mask's y step by step: it must either rise by exactly 4 or fall, and a fall counts
// as the start of a new sweep.
TEST_F(Estanque, TheWaterWindowSweepsDownAndStartsAgain) {
    enter("E113ESTANQUE");
    auto* agua = static_cast<engine::Image*>(find("Graficos/e113agua.png"));
    ASSERT_NE(agua, nullptr);
    ASSERT_NE(agua->mask(), nullptr);
    EXPECT_EQ(agua->mask()->path, "Graficos/circlemask.png");
    EXPECT_FLOAT_EQ(agua->mask()->x, 0);  // centred across the picture
    EXPECT_FLOAT_EQ(agua->mask()->rotation, 10);
    EXPECT_FLOAT_EQ(agua->mask()->yScale, 2);
    float lo = 1e9f, hi = -1e9f, prev = agua->mask()->y;
    int jumps = 0;
    for (int i = 0; i < 250; ++i) {
        e().step();
        const float y = agua->mask()->y;
        if (y < prev) {
            ++jumps;
        } else {
            EXPECT_FLOAT_EQ(y - prev, 4);
        }
        prev = y;
        lo = std::min(lo, y);
        hi = std::max(hi, y);
    }
    // From -200 to 196 is 396, or 99 steps of 4, and the jump back makes 100. In 250 steps that
    // gives two jumps, with room to spare wherever in a sweep the count begins.
    EXPECT_EQ(jumps, 2);  // a sweep is 100 steps
    // Both ends carry the same shift of 108.5, so the values read from the mask are -308.5 and
    // 87.5.
    EXPECT_FLOAT_EQ(lo, -200 - 108.5f);
    EXPECT_FLOAT_EQ(hi, 196 - 108.5f);
}

TEST_F(Estanque, EveryWayOutStopsTheSweepAsItIsTaken) {
    for (Point way : {kTronco, kAtras}) {
        SCOPED_TRACE(way.x);
        enter("E113ESTANQUE");
        auto* agua = static_cast<engine::Image*>(find("Graficos/e113agua.png"));
        tap(way);
        // Read straight after the tap as the height to hold. At 4 a step, a sweep still running
        // would have moved well away during the next 200 ms.
        const float y = agua->mask()->y;
        wait(200);  // the cross-fade still shows the pond
        EXPECT_FLOAT_EQ(agua->mask()->y, y);
        // With the 200 ms above this sees the scene change through before the next way out enters
        // the pond again.
        wait(400);
    }
}

TEST_F(Estanque, TheWaterSoundRunsThroughTheCloseUpsUntilTheTree) {
    fresh({"prresuelto"}, "E113ESTANQUE");
    EXPECT_TRUE(e().audio().isChannelPlaying(kAgua));
    // Cleared once the sound is running, so the count of 0 further down covers the returns to the
    // pond and not its first start.
    audio().clearEvents();
    enter("E117TRONCO");  // the log is closed from here once solved, but its way back is not
    tapAndWait(kAtras);
    EXPECT_EQ(scene(), "E113ESTANQUE");
    tapAndWait(kPiedras);
    EXPECT_EQ(scene(), "E114HONGO");
    EXPECT_TRUE(e().audio().isChannelPlaying(kAgua));
    tapAndWait(kAtras);
    EXPECT_EQ(scene(), "E113ESTANQUE");
    EXPECT_TRUE(e().audio().isChannelPlaying(kAgua));
    EXPECT_EQ(waterPlays(audio()), 0);  // never a second copy
    tapAndWait(kAtras);
    EXPECT_EQ(scene(), "E112ARBOL");
    // The close-ups keep the channel playing; going back to the tree is what ends it.
    EXPECT_FALSE(e().audio().isChannelPlaying(kAgua));
}

TEST_F(Estanque, TheFirstBiteGivesNormalSize) {
    enter("E114HONGO");
    EXPECT_TRUE(e().particles().hasEmitter("EHUMO"));
    tap(kAmigo);
    EXPECT_TRUE(showing(kAzul));
    audio().clearEvents();
    // Two quick taps must make one bite: one of each sound below, although the message and the
    // change of size are still under way.
    tap(kSeta);
    tap(kSeta);
    EXPECT_EQ(estado().number("hongotomado"), 1);
    EXPECT_EQ(plays("Audio/SItem.wav"), 1);
    EXPECT_EQ(plays("Audio/Morder.wav"), 1);
    EXPECT_TRUE(showing(kNormal));
    EXPECT_FALSE(showing(kAzul));  // the bite message clears the friend's remark
    DisplayObject* vista = find("Graficos/E114HONGO.jpg");  // the copy of the view
    ASSERT_NE(vista, nullptr);
    wait(2000);
    // Loose bounds for a moment in mid-course. Halfway from 1 to 1.3 is 1.15 and halfway from 1 to
    // 0 is 0.5, so 1.1 and 0.6 leave some room; the exact ends are checked after 4100 ms in all.
    EXPECT_GT(vista->xScale, 1.1f);
    EXPECT_LT(vista->alpha, 0.6f);
    wait(2100);
    EXPECT_FLOAT_EQ(vista->xScale, 1.3f);
    EXPECT_FLOAT_EQ(vista->alpha, 0);
    EXPECT_FLOAT_EQ(alphaOf("Graficos/e114mordida.png"), 1);
    tap(kAmigo);
    EXPECT_TRUE(showing(kAzul));
}

// Built from the flag, the bite's picture is whole at once, and the mushroom has neither a sound
// nor a message left. The friend's zone is not affected.
TEST_F(Estanque, TheMushroomAfterTheBite) {
    fresh({"hongotomado"}, "E114HONGO");
    EXPECT_FLOAT_EQ(alphaOf("Graficos/e114mordida.png"), 1);
    audio().clearEvents();
    tap(kSeta);
    EXPECT_EQ(plays("Audio/Morder.wav"), 0);
    EXPECT_FALSE(showing(kNormal));
    tap(kAmigo);
    EXPECT_TRUE(showing(kAzul));
}

TEST_F(Estanque, TheMushroomsLayersLieAboveItsContent) {
    enter("E114HONGO");
    engine::Group* g = group();
    // Guards the index two from the end. Later children are drawn over earlier ones, so the
    // effects layer must stay last with the messages just beneath it.
    ASSERT_GE(g->numChildren(), 2);
    EXPECT_EQ(g->child(g->numChildren() - 2)->name, "capa mensajes");
    EXPECT_EQ(g->child(g->numChildren() - 1)->name, "capa efectos");
}

struct PiedraRow {
    const char* name;
    std::initializer_list<const char*> set;
    bool resuelta, amarilla;
    const char* roca;  // where the stone zone leads
};
// presuelta belongs to this stone and is not the pond's prresuelto, which differs by a few
// letters. patomada removes the yellow stone but leaves the puzzle solved.
const PiedraRow kPiedraRows[] = {
    {"unsolved", {}, false, false, "E115PIEDRAZ"},
    {"solved", {"presuelta"}, true, true, "E115PIEDRA"},
    {"solved and taken", {"presuelta", "patomada"}, true, false, "E115PIEDRA"},
};

TEST_F(Estanque, ThePuzzleStoneRestoresFromItsFlags) {
    for (const PiedraRow& r : kPiedraRows) {
        SCOPED_TRACE(r.name);
        fresh(r.set, "E115PIEDRA");
        EXPECT_EQ(drawn("Graficos/e115presuelto.png"), r.resuelta);
        // The two pictures exclude each other: one of them is drawn in every row.
        EXPECT_EQ(drawn("Graficos/e115pnoresuelto.png"), !r.resuelta);
        EXPECT_EQ(drawn("Graficos/e115piedra.png"), r.amarilla);
        audio().clearEvents();
        // Tapped twice so that the stone, item 6, is given once and sounds once. In the rows where
        // it is not drawn the same taps must give nothing.
        tap(kAmarilla);
        tap(kAmarilla);
        EXPECT_EQ(held(6), r.amarilla ? 1 : 0);
        EXPECT_EQ(plays("Audio/SItem.wav"), r.amarilla ? 1 : 0);
        tapAndWait(kRoca);
        // Unsolved, the zone opens the puzzle; solved, it leaves the player where they are,
        // whether or not the yellow stone was taken.
        EXPECT_EQ(scene(), r.roca);
    }
}

}  // namespace
}  // namespace area1_test
