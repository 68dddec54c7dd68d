// The notebook's shared ways between pages and back into the game.
#include "scenes/notebook/libreta.h"

#include "engine/log.h"
#include "shell/game.h"
#include "shell/hud.h"
#include "shell/registry.h"
#include "shell/state.h"

namespace notebook {
namespace {

// Serves twice in escenaDeVuelta: as a destination accepted without a lookup, and as the fallback
// for a name that no scene has.
constexpr std::string_view kIntro = "EINTRO";

// A button that stops every phase of the touches on it and acts on "ended".
engine::Image* botonQueDetiene(shell::SceneBuilder& s, shell::Place donde, std::string_view archivo,
                               std::function<void()> accion) {
    engine::Image* b = s.prop(std::string(archivo), {58, 58}, donde);
    s.onTouch(b, [accion = std::move(accion)](const engine::TouchEvent& t) {
        // Without this test a single tap would run accion once for its start and again for its
        // end.
        if (t.phase == engine::Phase::Ended) accion();
        return true;
    });
    return b;
}

}  // namespace

// kitScene receives its own std::string because pagina may view a temporary, such as the one
// nombreDePagina returns while the notes pages register.
bool registrarPagina(std::string_view pagina, std::function<void(shell::SceneBuilder&)> construir) {
    return shell::registrarEscena(pagina, shell::kitScene(std::string(pagina), std::move(construir), shell::Form::Page));
}

// Leaves the HUD as it is, unlike volverAlIndice and salirA, which show it on the way out.
void pasarPagina(shell::SceneBuilder& s, std::string_view pagina, std::string_view efecto) {
    s.leave(std::string(pagina),
            {.effect = std::string(efecto), .first = [] { shell::reproducir(shell::sonidos().slibreta); }});
}

engine::Image* volverAlIndice(shell::SceneBuilder& s, shell::Place donde) {
    return s.back("E000INDICE", {.first = [] { shell::mostrarhud(); }}, donde);
}

engine::Image* salirA(shell::SceneBuilder& s, std::string_view pagina, shell::Place donde) {
    // The lambda keeps pagina as a string of its own, since the tap comes long after this call has
    // returned and the viewed characters may be gone. The builder is held by reference, so it has
    // to outlive the button.
    return botonQueDetiene(s, donde, "Graficos/Batras.png", [&s, pagina = std::string(pagina)] {
        s.leave(pagina, {.first = [] {
                    shell::mostrarhud();
                    shell::reproducir(shell::sonidos().SBoton);
                }});
    });
}

std::string escenaDeVuelta() {
    // `escena` may hold anything a script or an old file put there; only a
    // scene of the game is entered, anything else is where a new game starts.
    std::string destino = shell::estado().text("escena");
    // A stored EINTRO passes straight through, with no lookup and no log line; a registered name
    // such as E614TRONO is returned unchanged.
    if (destino != kIntro && !shell::existeEscena(destino)) {
        // The key includes the rejected name, so two different bad names count as separate
        // entries. This has to run before destino is overwritten, as the message quotes it.
        engine::logOnce("libreta:escena:" + destino,
                        "notebook: no scene named \"" + destino + "\"; back to " + std::string(kIntro));
        destino = kIntro;
    }
    return destino;
}

engine::Image* cerrarLibreta(shell::SceneBuilder& s, shell::Place donde) {
    return botonQueDetiene(s, donde, "Graficos/Bcerrar.png", [&s] {
        // Read at the tap, not when the page is built, so the state current at that moment
        // decides. A rejected name arrives here as EINTRO and therefore leaves the HUD alone too.
        const std::string destino = escenaDeVuelta();
        // Before a game is started the introduction keeps the HUD hidden.
        s.leave(destino, {.first = [hud = destino != kIntro] {
                    if (hud) shell::mostrarhud();
                    shell::reproducir(shell::sonidos().SBoton);
                }});
    });
}

// With horizontal false the width of contenido is ignored and 480 is used, so the page moves only
// up and down. The area maps pass 840 by 690 with true, which leaves 360 of travel sideways and
// 370 down.
engine::ScrollView* vistaDeLibreta(shell::SceneBuilder& s, engine::Size contenido, bool horizontal) {
    return s.group().add<engine::ScrollView>(engine::widgetContext(shell::motor()),
                                             engine::ScrollViewOptions{.width = 480,
                                                                       .height = 320,
                                                                       .scrollWidth = horizontal ? contenido.w : 480,
                                                                       .scrollHeight = contenido.h,
                                                                       .horizontalScroll = horizontal,
                                                                       .verticalScroll = true,
                                                                       .friction = 0.972f,
                                                                       .topPadding = 0,
                                                                       .bottomPadding = 0,
                                                                       .hideScrollBar = true,
                                                                       .hideBackground = true,
                                                                       .backgroundColor = {0, 0, 0, 0},
                                                                       .onScroll = {}});
}

engine::Image* imagenEn(engine::Group& g, std::string_view archivo, engine::Size tamano, shell::Place donde) {
    engine::Image* i = g.addImage(std::string(archivo), tamano.w, tamano.h);
    // The file path is only a default name; a caller may replace it, as the hint covers do with
    // their clave.
    i->name = archivo;
    if (const auto* c = std::get_if<shell::Centre>(&donde)) i->placeCentre(c->x, c->y);
    else if (const auto* e = std::get_if<shell::TopLeft>(&donde)) i->placeTopLeft(e->x, e->y);
    return i;
}

}  // namespace notebook
