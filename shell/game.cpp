// Start-up: the steps the game runs once before its first frame, in order,
// and the few things every screen shares afterwards (the engine, the four
// sounds, clearing particle effects).

#include "shell/game.h"

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "engine/display.h"
#include "engine/fonts.h"
#include "engine/log.h"
#include "engine/particles.h"
#include "shell/hud.h"
#include "shell/kit.h"
#include "shell/registry.h"
#include "shell/state.h"
#include "shell/texts.h"

namespace shell {
namespace {

struct Arranque {
    engine::Engine* motor = nullptr;
    std::weak_ptr<engine::DisplayObject> gescenas, splash;
    engine::Sound musica;
};

Arranque& arranque() {
    static Arranque a;
    return a;
}

template <class T>
T* vivo(const std::weak_ptr<engine::DisplayObject>& w) {
    const auto o = w.lock();
    return o && !o->disposed() ? static_cast<T*>(o.get()) : nullptr;
}

}  // namespace

engine::Engine& motor() {
    if (!arranque().motor) {
        engine::logLine("game: the engine was used before start-up");
        std::abort();
    }
    return *arranque().motor;
}

bool hayMotor() { return arranque().motor != nullptr; }

void usarMotor(engine::Engine* engine) { arranque().motor = engine; }

SonidosComunes& sonidos() {
    static SonidosComunes s;
    return s;
}

void reproducir(const engine::Sound& sound) {
    if (sound && hayMotor()) motor().audio().play(sound);
}

void limpiarEfectos() {
    if (hayMotor()) motor().particles().cleanUp();
}

engine::Group* gescenas() { return vivo<engine::Group>(arranque().gescenas); }

engine::Image* splash() { return vivo<engine::Image>(arranque().splash); }

const engine::Sound& MusicaFondo() { return arranque().musica; }

void arrancar(engine::Engine& engine) {
    usarMotor(&engine);
    Arranque& a = arranque();
    engine::Group& stage = engine.stage();
    engine::SceneManager& escenas = engine.scenes();
    engine::Audio& audio = engine.audio();

    // 1, 2: the backends deliver every finger and show no status bar.

    // 3: the fonts, by the names the game uses.
    engine::setFontAliases({{fuente, {"Old Standard TT"}},
                            {fuenteCondensada, {"Gillius ADF No2 Cond", "Gillius ADF No2"}}});

    // 4: the text table reads the state's language; the scene manager gets
    // every scene; the inventory makes its icons, below everything drawn later.
    leerIdiomaDe([] { return estado().text("idioma"); });
    for (const SceneEntry& e : escenasRegistradas())
        if (!escenas.hasScene(e.name)) escenas.registerScene(e.name, e.build);
    inventario::cargar();

    // 5: the shared sounds.
    SonidosComunes& s = sonidos();
    s.SBoton = audio.loadSound("Audio/SBoton.wav");
    s.SInventario = audio.loadSound("Audio/SInventario.wav");
    s.sdibujar = audio.loadSound("Audio/sdibujar.wav");
    s.slibreta = audio.loadSound("Audio/PasarPagina.wav");
    audio.reserveChannels(std::vector<int>(std::begin(kCanalesReservados), std::end(kCanalesReservados)));

    // 6, 7: the root of the scenes, and the splash over it, covering the margins too.
    engine::Group* raiz = stage.addGroup();
    raiz->name = "gescenas";
    a.gescenas = raiz->weak_from_this();
    engine::Image* pantalla = stage.addImage("Graficos/Default.png", 568, 384);
    pantalla->name = "splash";
    pantalla->opaque = true;  // fully opaque: nothing of the title shows through, even in its stand-in
    pantalla->placeCentre(240, 160);
    a.splash = pantalla->weak_from_this();

    // 8: the splash's times count from here, before the state is read.
    engine.timers().after(kSplashDesvanecer, [] {
        if (engine::Image* sp = splash()) motor().tweens().to(sp, {.alpha = 0}, {.time = kSplashDesvanecerMs});
    });
    engine.timers().after(kSplashQuitar, [] {
        if (engine::Image* sp = splash()) sp->removeSelf();
        arranque().splash.reset();
    });

    // 9: the state, and its writing on suspend and exit, with what the
    // scene's moves were still to record.
    // A saved game resumes only in a game scene that records its own name: a
    // notebook page or a front-end screen named there would strand the player.
    cargarestado(engine.system(), [&escenas](std::string_view name) {
        return escenaReanudable(name) && (existeEscena(name) || escenas.hasScene(std::string(name)));
    });
    registrarAlsuspender(engine, recordPendingEnds);

    // 10: the music, looped for ever on its channel at the saved volumes.
    if (estado().text("pista") != kMusicFile)
        engine::logOnce("arranque:pista", "startup: pista \"" + estado().text("pista") + "\" is not the game's music; playing " +
                                              std::string(kMusicFile));
    a.musica = audio.loadSound(kMusicFile);
    audio.setVolume(static_cast<float>(estado().number("vmusica")), kCanalMusica);
    audio.setMasterVolume(static_cast<float>(estado().number("vsonido")));
    audio.play(a.musica, {.channel = kCanalMusica, .loops = -1});

    // 11: the inventory from the slot fields.
    Inventario().clear();
    cargari();

    // 12, 13: the HUD and the bar, hidden until a scene shows them.
    construirhud();
    ocultarhud();

    // 14: scenes are drawn inside gescenas, under the splash and the HUD.
    raiz->insert(&escenas.view());
    escenas.gotoScene("E000TITULO", "crossfade");
}

}  // namespace shell
