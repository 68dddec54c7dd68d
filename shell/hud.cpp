// The HUD: the bag that opens and shuts the inventory bar, the notes button
// that opens the notebook, the menu button, and the notebook sprite that plays
// when the notebook opens or a clue is noted. Built once at start-up, hidden
// on the front-end screens and the notebook, alive for the whole run.
//
// Every moving part follows its newest movement: a new movement of the notes
// button (or of the bar) starts from where it stands and replaces the one under
// way, and every movement ends exactly on its target. So the notes button
// stands at y 170, and opens the notebook, only once a raise has ended and
// until the next lowering begins; a delayed movement counts from its start.

#include "shell/hud.h"

#include <algorithm>
#include <memory>
#include <string>

#include "engine/assets.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/scenes.h"
#include "engine/timing.h"
#include "shell/game.h"
#include "shell/state.h"

namespace shell {
namespace {

// The bar group's origin is the centre of its 330 x 86 background.
constexpr float kMitadAncho = 165, kMitadAlto = 43;
constexpr float kFlechaVisible = 0.5f;

// The notebook sprite sheet: where each frame's picture lies on the sheet
// and where that trimmed picture sits inside the 88 x 53 frame.
struct FilaLibreta {
    int frame;
    float x, y, width, height, offsetX, offsetY;
};
// clang-format off
constexpr FilaLibreta kFramesLibreta[] = {
    //frame   x    y  width height offset x offset y
    { 1,   366,   2,   87,   38,      1,      16},
    { 2,   275,   2,   89,   54,      0,       0},
    { 3,   366,  42,   84,   44,      2,      10},
    { 4,   184,  58,   89,   54,      0,       0},
    { 5,   184,   2,   89,   54,      0,       0},
    { 6,    93,  58,   89,   54,      0,       0},
    { 7,    93,   2,   89,   54,      0,       0},
    { 8,     2,  58,   89,   54,      0,       0},
    { 9,     2,   2,   89,   54,      0,       0},
    {10,   275,  58,   89,   54,      0,       0},
};
// clang-format on
constexpr const char* kImagenLibreta = "notebook.png";
constexpr float kFrameAncho = 88, kFrameAlto = 53;

struct Hud {
    PartesHud partes{};
    std::weak_ptr<engine::DisplayObject> vivoHud, vivoBarra;
    int pos = 1;
    bool abierta = false;
    bool abriendoLibreta = false;  // the "abrir" animation runs; the notebook opens at its end
    // The bar is open or sliding. Shut, it is hidden: below the content area it
    // would still show in the margin of a tall window, and catch touches there.
    bool barraEnVista = false;
    engine::TweenId movNotas = 0, movBarra = 0;
};

Hud& hud() {
    static Hud h;
    return h;
}

void moverNotas(float y, double ms) {
    const PartesHud* p = partesHud();
    if (!p) return;
    engine::Tweens& tweens = motor().tweens();
    tweens.cancel(hud().movNotas);
    hud().movNotas = tweens.to(p->botonnotas, {.y = y}, {.time = ms});
}

// Shows the bar (while the HUD is shown) or hides it.
void verBarra(bool enVista) {
    hud().barraEnVista = enVista;
    if (const PartesHud* p = partesHud()) p->ginventario->isVisible = enVista && p->ghud->isVisible;
}

// Slides the bar to `top`: it comes into sight as it starts to rise and goes
// out of sight once a slide down has ended.
void moverBarra(float top) {
    const PartesHud* p = partesHud();
    if (!p) return;
    engine::Tweens& tweens = motor().tweens();
    tweens.cancel(hud().movBarra);
    const bool subiendo = top < kBarraCerradaY;
    if (subiendo) verBarra(true);
    hud().movBarra = tweens.to(p->ginventario, {.y = top + kMitadAlto},
                               {.time = kDeslizarMs, .onComplete = [subiendo] {
                                    if (!subiendo) verBarra(false);
                                }});
}

void mostrarBolsa(bool abierta) {
    const PartesHud* p = partesHud();
    p->bolsacerrada->alpha = abierta ? 0 : 1;
    p->bolsaabierta->alpha = abierta ? 1 : 0;
}

// The arrows of a page: the left one from page 2 on, the right one while the
// next page holds items.
void flechas(int pagina) {
    const PartesHud* p = partesHud();
    const int n = static_cast<int>(Inventario().size());
    p->bizquierda->alpha = pagina == 1 ? 0 : kFlechaVisible;
    p->bderecha->alpha = pagina < 4 && n > 5 * pagina ? kFlechaVisible : 0;
}

// Shows the sprite at once on a sequence and plays it; a fade under way would
// otherwise carry on over the new animation.
void animarLibreta(const std::string& secuencia) {
    engine::Sprite* libreta = partesHud()->libreta;
    motor().tweens().cancelOn(libreta);
    libreta->alpha = 1;
    libreta->setSequence(secuencia);
    libreta->play();
}

void olvidarApertura() {
    Hud& h = hud();
    if (!h.abriendoLibreta) return;
    h.abriendoLibreta = false;
    if (const PartesHud* p = partesHud()) p->libreta->setListener(nullptr);
}

void cerrar(bool conSonido) {
    inventario::deseleccionar();
    Hud& h = hud();
    h.pos = 1;
    h.abierta = false;
    if (!partesHud()) return;
    if (conSonido) reproducir(sonidos().SInventario);
    mostrarBolsa(false);
    moverBarra(kBarraCerradaY);
    moverNotas(kNotasBajaY, kDeslizarMs);
}

void abrirDesdeBolsa() {
    inventario::Generar(1);
    reproducir(sonidos().SInventario);
    mostrarBolsa(true);
    moverBarra(kBarraAbiertaY);
    moverNotas(kNotasAltaY, kDeslizarMs);
    hud().pos = 1;
    hud().abierta = true;
    flechas(1);
}

// The end of the "abrir" animation: the notebook opens at its index.
void libretaAbierta() {
    Hud& h = hud();
    if (!h.abriendoLibreta) return;
    olvidarApertura();
    limpiarEfectos();
    cerrarinventario();
    motor().scenes().gotoScene("E000INDICE", "crossfade");
    if (const PartesHud* p = partesHud()) motor().tweens().to(p->libreta, {.alpha = 0}, {.time = 500});
}

// The notes button, fully raised: one opening of the notebook at a time.
void abrirLibreta() {
    Hud& h = hud();
    // Its end leaves the scene: not while the scene is still coming in.
    if (h.abriendoLibreta || motor().scenes().refusesTouchChange()) return;
    h.abriendoLibreta = true;
    reproducir(sonidos().slibreta);
    partesHud()->libreta->setListener([](const engine::SpriteEvent& e) {
        if (e.phase == "ended" && e.sequence == "abrir") libretaAbierta();
    });
    animarLibreta("abrir");
}

// The menu button: leaves the game for the main menu; the bar stays as it is,
// hidden with the HUD, and a notebook about to open does not open.
void irAlMenu() {
    engine::Engine& e = motor();
    if (e.scenes().refusesTouchChange()) return;  // a tap while the scene is still coming in
    e.scenes().hideOverlay();
    limpiarEfectos();
    if (hud().abriendoLibreta) {
        olvidarApertura();
        engine::Sprite* libreta = partesHud()->libreta;
        libreta->pause();
        e.tweens().cancelOn(libreta);
        libreta->alpha = 0;
    }
    ocultarhud();
    e.scenes().gotoScene("E000MENU", "downFlip");
    reproducir(sonidos().SBoton);
}

bool alTerminar(const engine::TouchEvent& e) { return e.phase == engine::Phase::Ended; }

bool existeLibreta() {
    return engine::assetExists(kImagenLibreta) || engine::assetExists("notebook@2.png");
}

}  // namespace

engine::SpriteSheet hojaLibreta() {
    engine::SpriteSheet hoja;
    hoja.path = kImagenLibreta;
    hoja.contentSize = {512, 128};
    for (const FilaLibreta& f : kFramesLibreta)
        hoja.frames.push_back({{f.x, f.y, f.width, f.height}, f.offsetX, f.offsetY, kFrameAncho, kFrameAlto});
    return hoja;
}

std::vector<engine::SpriteSequence> secuenciasLibreta() {
    return {
        {"abrir", {1, 2, 3, 4}, 400, 1, false},
        {"dibujar", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 4, 3, 2, 1}, 1500, 1, false},
    };
}

const PartesHud* partesHud() {
    const Hud& h = hud();
    const auto a = h.vivoHud.lock(), b = h.vivoBarra.lock();
    if (!a || !b || a->disposed() || b->disposed()) return nullptr;
    return &h.partes;
}

void construirhud() {
    engine::Group& stage = motor().stage();
    Hud& h = hud();
    h = Hud{};
    PartesHud& p = h.partes;

    p.ghud = stage.addGroup();
    p.ghud->name = "ghud";
    p.botonnotas = p.ghud->addImage("Graficos/BotonNotas.png", 60, 34);
    p.botonnotas->setAnchor(engine::Anchor::topLeft());  // its y is the top edge the notebook checks
    p.botonnotas->x = 10;
    p.botonnotas->y = kNotasBajaY;
    p.botonmenu = p.ghud->addImage("Graficos/Bmenu.png", 58, 58);
    p.botonmenu->placeTopLeft(417, 262);
    p.bolsacerrada = p.ghud->addImage("Graficos/InvCerrado.png", 67, 58);
    p.bolsacerrada->placeTopLeft(10, 256);
    p.bolsaabierta = p.ghud->addImage("Graficos/InvAbierto.png", 67, 58);
    p.bolsaabierta->placeTopLeft(10, 256);
    p.bolsaabierta->alpha = 0;

    auto hoja = std::make_shared<engine::SpriteSheet>(hojaLibreta());
    if (!existeLibreta()) {
        // Without the art every frame stands in whole, so its placeholder keeps the sprite's size.
        engine::logOnce("hud:libreta", "hud: no notebook.png; the notebook sprite is drawn as a box");
        for (engine::SpriteFrame& f : hoja->frames) f = {{0, 0, kFrameAncho, kFrameAlto}, 0, 0, kFrameAncho, kFrameAlto};
    }
    p.libreta = p.ghud->add<engine::Sprite>(std::move(hoja), secuenciasLibreta());
    p.libreta->setSize(kFrameAncho, kFrameAlto);
    p.libreta->placeCentre(50, 170);
    p.libreta->alpha = 0;
    p.libreta->setSequence("abrir");

    p.ginventario = stage.addGroup();
    p.ginventario->name = "ginventario";
    p.ginventario->x = kBarraX + kMitadAncho;
    p.ginventario->y = kBarraCerradaY + kMitadAlto;
    p.fondo = p.ginventario->addImage("Graficos/FInventario.png", 330, 86);
    p.bizquierda = p.ginventario->addImage("Graficos/flecha.png", 30, 50);
    p.bizquierda->x = -147;
    p.bizquierda->y = -5;
    p.bizquierda->alpha = 0;
    p.bderecha = p.ginventario->addImage("Graficos/flecha.png", 30, 50);
    p.bderecha->x = 147;
    p.bderecha->y = -5;
    p.bderecha->xScale = -1;
    p.bderecha->alpha = 0;
    p.selector = p.ginventario->addRect(52, 52, {0, 0, 0, 255});
    p.selector->alpha = 0.5f;
    p.selector->isVisible = false;
    p.fondonombre = p.ginventario->addRoundedRect(115, 20, 4, {20, 16, 12, 255});
    p.fondonombre->y = -40;
    p.fondonombre->isVisible = false;
    p.nombre = p.ginventario->addText("", fuenteCondensada, 18, {255, 255, 255, 255});
    p.nombre->y = -41;
    p.nombre->isVisible = false;

    p.botonnotas->name = "botonnotas";
    p.botonmenu->name = "botonmenu";
    p.bolsacerrada->name = "bolsacerrada";
    p.bolsaabierta->name = "bolsaabierta";
    p.libreta->name = "libreta";
    p.bizquierda->name = "bizquierda";
    p.bderecha->name = "bderecha";

    // Every HUD control stops each touch it receives; the bar's background
    // stops what reaches it through the arrows and icons.
    p.bolsacerrada->setTouchHandler([](const engine::TouchEvent& e) {
        if (alTerminar(e)) abrirDesdeBolsa();
        return true;
    });
    p.bolsaabierta->setTouchHandler([](const engine::TouchEvent& e) {
        if (alTerminar(e)) cerrar(true);
        return true;
    });
    p.botonnotas->setTouchHandler([](const engine::TouchEvent& e) {
        const PartesHud* partes = partesHud();
        if (alTerminar(e) && partes && partes->botonnotas->y == kNotasAltaY) abrirLibreta();
        return true;
    });
    p.botonmenu->setTouchHandler([](const engine::TouchEvent& e) {
        if (alTerminar(e)) irAlMenu();
        return true;
    });
    p.fondo->setTouchHandler([](const engine::TouchEvent&) { return true; });
    p.bizquierda->setTouchHandler(correri);
    p.bderecha->setTouchHandler(correrd);

    h.vivoHud = p.ghud->weak_from_this();
    h.vivoBarra = p.ginventario->weak_from_this();
}

void mostrarhud() {
    if (const PartesHud* p = partesHud()) {
        p->ghud->isVisible = true;
        p->ginventario->isVisible = hud().barraEnVista;
    }
}

void ocultarhud() {
    if (const PartesHud* p = partesHud()) p->ghud->isVisible = p->ginventario->isVisible = false;
}

void cerrarinventario() { cerrar(false); }

void abrirmanual(int pagina) {
    pagina = std::clamp(pagina, 1, 4);
    Hud& h = hud();
    h.pos = pagina;
    inventario::Generar(pagina);
    if (!partesHud()) return;
    h.abierta = true;
    mostrarBolsa(true);
    moverBarra(kBarraAbiertaY);
    flechas(pagina);
}

void dibujarn() {
    if (!partesHud()) return;
    reproducir(sonidos().sdibujar);
    moverNotas(kNotasAltaY, 100);
    // The drawing takes the sprite over: a notebook about to open stays shut.
    olvidarApertura();
    animarLibreta("dibujar");
    engine::Engine& e = motor();
    e.timers().after(1501, [] {
        if (const PartesHud* p = partesHud()) motor().tweens().to(p->libreta, {.alpha = 0}, {.time = 300});
    });
    e.timers().after(1800, [] { moverNotas(kNotasBajaY, 300); });
}

bool correrd(const engine::TouchEvent& e) {
    if (alTerminar(e) && hud().pos < 4) {
        abrirmanual(hud().pos + 1);
        engine::consoleLine(std::to_string(hud().pos));
    }
    return false;
}

bool correri(const engine::TouchEvent& e) {
    if (alTerminar(e) && hud().pos > 1) {
        abrirmanual(hud().pos - 1);
        engine::consoleLine(std::to_string(hud().pos));
    }
    return false;
}

int pos() { return hud().pos; }

bool barraAbierta() { return hud().abierta; }

}  // namespace shell
