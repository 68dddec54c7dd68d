// The front end the player meets before and between games: the title with its
// pulsing prompt, the main menu that slides in, the options with the volumes,
// the language choice and the reset, the credits, and the letter pop-up.

#include "shell/frontend.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <functional>
#include <memory>
#include <utility>

#include "engine/assets.h"
#include "engine/audio.h"
#include "engine/engine.h"
#include "engine/files.h"
#include "engine/log.h"
#include "engine/widgets.h"
#include "shell/game.h"
#include "shell/hud.h"
#include "shell/kit.h"
#include "shell/registry.h"
#include "shell/texts.h"

namespace shell {
namespace {

using engine::DisplayObject;
using engine::Group;
using engine::Owner;

constexpr engine::Color kBlanco{255, 255, 255, 255};
constexpr engine::Color kAzulAviso{63, 78, 142, 255};  // the title's prompt
constexpr engine::Color kMorado{151, 52, 254, 255};    // push button labels at rest

// Every object that slides into the menu starts here, beyond the picture's right edge.
constexpr float kFueraDerecha = 568;

struct Centro {
    float x, y;
};
struct ArribaIzquierda {
    float x, y;
};

// The text of a key in the current language.
const std::string& t(Clave clave) { return texto(clave, estado().text("idioma")); }

// A screen's way out. A screen asks for one scene change only: once one of its
// controls has left, every control of the screen (that one again included)
// does nothing, so a second tap while the buttons fade asks for nothing more.
class Salida {
public:
    // True once the screen has left.
    bool hecha() const { return *salio_; }
    // Changes scene unless the screen has left already; false when it had, or
    // when the scene manager refused the name (the screen then stays usable).
    bool ir(std::string_view escena, const std::string& efecto = "crossfade") const {
        if (*salio_) return false;
        *salio_ = motor().scenes().gotoScene(std::string(escena), efecto);
        return *salio_;
    }
    // Closes the pop-up this screen is, once.
    void cerrarPopup() const {
        if (*salio_) return;
        *salio_ = true;
        motor().scenes().hideOverlay();
    }

private:
    std::shared_ptr<bool> salio_ = std::make_shared<bool>(false);
};

// A screen under construction: its group, and the way out its controls share.
class Pantalla {
public:
    explicit Pantalla(Group& grupo) : grupo_(grupo) {}

    const Salida salida;

    engine::Image* imagen(std::string path, float w, float h, Centro c) {
        auto* img = grupo_.addImage(std::move(path), w, h);
        img->placeCentre(c.x, c.y);
        return img;
    }
    engine::Image* imagen(std::string path, float w, float h, ArribaIzquierda a) {
        auto* img = grupo_.addImage(std::move(path), w, h);
        porEsquina(img, a);
        return img;
    }
    // The full-screen picture, overhanging the content area into the margins.
    engine::Image* fondo(std::string path) { return imagen(std::move(path), 568, 384, Centro{240, 160}); }

    engine::Text* rotulo(const std::string& s, const std::string& fuenteDe, float size, engine::Color color,
                         float ancho, Centro c) {
        auto* txt = grupo_.addText(s, fuenteDe, size, color, ancho);
        txt->placeCentre(c.x, c.y);
        return txt;
    }
    engine::Text* rotulo(const std::string& s, const std::string& fuenteDe, float size, engine::Color color,
                         float ancho, ArribaIzquierda a) {
        auto* txt = grupo_.addText(s, fuenteDe, size, color, ancho);
        porEsquina(txt, a);
        return txt;
    }

    // A push button of the widget kit in its default look and size, with the
    // front end's label colours; it claims every phase of its touches.
    engine::PushButton* boton(std::string label, float size, ArribaIzquierda a, std::function<void()> alSoltar) {
        engine::PushButtonOptions o;
        o.label = std::move(label);
        o.font = fuente;
        o.fontSize = size;
        o.labelColor = kMorado;
        o.pressedLabelColor = kBlanco;
        o.left = a.x;
        o.top = a.y;
        o.onRelease = [salida = salida, fn = std::move(alSoltar)] {
            if (!salida.hecha()) fn();
        };
        return grupo_.add<engine::PushButton>(engine::widgetContext(motor()), std::move(o));
    }

    // Runs `accion` when a touch on `obj` ends; the object claims every phase,
    // so nothing beneath it reacts to the same touch.
    void alTocar(DisplayObject* obj, std::function<void()> accion) {
        obj->setTouchHandler([salida = salida, fn = std::move(accion)](const engine::TouchEvent& e) {
            if (e.phase == engine::Phase::Ended && !salida.hecha()) fn();
            return true;
        });
    }

    // A touch on `obj` plays the button sound and returns to the main menu.
    void volverAlMenu(DisplayObject* obj) {
        alTocar(obj, [salida = salida]() {
            reproducir(sonidos().SBoton);
            salida.ir(kEscenaMenu);
        });
    }

    // Places an object by its top-left corner and makes that corner its
    // reference point, so it scales from there.
    static void porEsquina(DisplayObject* obj, ArribaIzquierda a) {
        obj->setAnchor(engine::Anchor::topLeft());
        obj->x = a.x;
        obj->y = a.y;
    }

private:
    Group& grupo_;
};

// A pressed menu button fades out and grows to one and a half times its size
// while the next screen fades in; the tween is not the menu's, so the change of
// scene does not stop it half way (the button goes with the menu).
void desvanecerYCrecer(DisplayObject* obj) {
    motor().tweens().to(obj, {.alpha = 0.0f, .xScale = 1.5f, .yScale = 1.5f}, {.time = 300});
}

// The title prompt's glow: from full it fades out in 1500 ms, back in 1000 ms,
// for as long as the title is shown.
void apagarPulso(DisplayObject* obj, Owner dueno);
void encenderPulso(DisplayObject* obj, Owner dueno) {
    motor().tweens().to(obj, {.alpha = 1.0f}, {.time = 1000, .onComplete = [obj, dueno] { apagarPulso(obj, dueno); },
                                                .owner = dueno});
}
void apagarPulso(DisplayObject* obj, Owner dueno) {
    motor().tweens().to(obj, {.alpha = 0.0f}, {.time = 1500, .onComplete = [obj, dueno] { encenderPulso(obj, dueno); },
                                                .owner = dueno});
}

// ---------------------------------------------------------------- settings

// The settings file's keys, each with the value it fills.
struct Ajuste {
    std::string_view clave;
    std::string Enlaces::*valor;
};
constexpr Ajuste kAjustes[] = {
    {"oferta_app_id", &Enlaces::ofertaAppId},
    {"oferta_paquete", &Enlaces::ofertaPaquete},
    {"juego_app_id", &Enlaces::juegoAppId},
    {"web", &Enlaces::web},
    {"twitter", &Enlaces::twitter},
    {"facebook", &Enlaces::facebook},
};

// Store pages on a desktop, where the pop-ups of a phone's store are web pages.
constexpr std::string_view kTiendaApple = "https://apps.apple.com/app/id";
constexpr std::string_view kTiendaAndroid = "https://play.google.com/store/apps/details?id=";
constexpr std::string_view kValorarApple = "?action=write-review";

std::string_view recortar(std::string_view s) {
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
    return s;
}

bool soloCifras(std::string_view s) {
    return !s.empty() && std::all_of(s.begin(), s.end(), [](unsigned char c) { return std::isdigit(c); });
}

// An Android package name: letters, digits, '_' and '.'.
bool esPaquete(std::string_view s) {
    return !s.empty() && std::all_of(s.begin(), s.end(), [](unsigned char c) {
        return std::isalnum(c) || c == '_' || c == '.';
    });
}

// A web address the browser may be given: http or https, no blanks or control characters.
bool esDireccionWeb(std::string_view s) {
    if (s.rfind("https://", 0) != 0 && s.rfind("http://", 0) != 0) return false;
    return std::none_of(s.begin(), s.end(), [](unsigned char c) { return c <= ' ' || c == 0x7f; });
}

// Opens an address in the browser (recorded in headless runs); an empty or
// unusable setting, or a browser that opened nothing, is logged.
void abrir(const std::string& direccion, std::string_view que) {
    if (direccion.empty()) {
        engine::logOnce("enlaces vacio " + std::string(que),
                        "links: no address for " + std::string(que) + " (" + std::string(kArchivoEnlaces) + ")");
        return;
    }
    if (!esDireccionWeb(direccion)) {
        engine::logOnce("enlaces malo " + direccion,
                        "links: \"" + engine::escapeControls(direccion) + "\" is not a web address; " + std::string(que) + " does not open");
        return;
    }
    if (!motor().system().openURL(direccion))
        engine::logLine("links: cannot open " + direccion + " (" + std::string(que) + ")");
}

// The store page of the promoted title: its package on Android, its app id elsewhere.
void abrirOferta() {
    const Enlaces e = cargarEnlaces();
    if (motor().system().platformName() == "Android") {
        if (!e.ofertaPaquete.empty() && !esPaquete(e.ofertaPaquete)) {
            engine::logOnce("enlaces paquete " + e.ofertaPaquete,
                            "links: oferta_paquete \"" + engine::escapeControls(e.ofertaPaquete) + "\" is not a package name");
            return;
        }
        abrir(e.ofertaPaquete.empty() ? std::string() : std::string(kTiendaAndroid) + e.ofertaPaquete, "the offer");
        return;
    }
    if (!e.ofertaAppId.empty() && !soloCifras(e.ofertaAppId)) {
        engine::logOnce("enlaces oferta " + e.ofertaAppId,
                        "links: oferta_app_id \"" + engine::escapeControls(e.ofertaAppId) + "\" is not a number");
        return;
    }
    abrir(e.ofertaAppId.empty() ? std::string() : std::string(kTiendaApple) + e.ofertaAppId, "the offer");
}

// The store's rating page of this game.
void abrirValorar() {
    const Enlaces e = cargarEnlaces();
    if (!e.juegoAppId.empty() && !soloCifras(e.juegoAppId)) {
        engine::logOnce("enlaces juego " + e.juegoAppId,
                        "links: juego_app_id \"" + engine::escapeControls(e.juegoAppId) + "\" is not a number");
        return;
    }
    abrir(e.juegoAppId.empty() ? std::string()
                               : std::string(kTiendaApple) + e.juegoAppId + std::string(kValorarApple),
          "the rating page");
}

// ---------------------------------------------------------------- screens

// The title: a touch anywhere leads to the main menu.
void E000TITULO(Group& grupo, Owner dueno) {
    Pantalla p(grupo);
    auto* picture = p.fondo("Graficos/E000TITULO.jpg");
    picture->name = "fondo";
    auto* prompt =
        p.rotulo(t("Toque la pantalla para continuar"), fuenteCondensada, 20, kAzulAviso, 0, Centro{240, 260});
    prompt->name = "aviso";
    apagarPulso(prompt, dueno);
    p.volverAlMenu(picture);
}

// The main menu: new game or continue, options, help, credits, and the maker's
// store pages and links. The logo drops in and the buttons slide in from the
// right; the store and link controls stand still.
void E000MENU(Group& grupo, Owner dueno) {
    Pantalla p(grupo);
    auto& tweens = motor().tweens();
    auto entra = [&](DisplayObject* obj, engine::TweenTo fin, double retraso, double tiempo = 300) {
        tweens.to(obj, fin, {.time = tiempo, .delay = retraso, .owner = dueno});
    };
    // The captions start at their top-left corner; they are single words, so
    // they are laid out as one line (a wrap width would centre them in it).
    auto rotulo = [&](const std::string& s, float y) {
        return p.rotulo(s, fuente, 16, kBlanco, 0, ArribaIzquierda{kFueraDerecha, y});
    };

    // A saved game can be continued only into a scene the game has; any other
    // name means there is nothing to continue.
    const std::string escena = estado().text("escena");
    bool hayPartida = escena != kEscenaIntro;
    if (hayPartida && !motor().scenes().hasScene(escena)) {
        engine::logOnce("menu escena " + escena,
                        "menu: the saved scene \"" + escena + "\" does not exist; offering a new game");
        hayPartida = false;
    }

    p.fondo("Graficos/E000MENU.jpg")->name = "fondo";
    auto* logo = p.imagen("Graficos/e000logo.png", 186, 138, Centro{328.12f, -200});
    logo->name = "logo";
    logo->alpha = 0.9f;
    logo->xScale = 1.2f;
    auto* banda1 = p.imagen("Graficos/e000fondo.png", 334, 33, ArribaIzquierda{kFueraDerecha, 144.5f});
    auto* banda2 = p.imagen("Graficos/e000fondo.png", 334, 33, ArribaIzquierda{kFueraDerecha, 198.75f});
    auto* banda3 = p.imagen("Graficos/e000fondo.png", 334, 33, ArribaIzquierda{kFueraDerecha, 248.25f});
    auto* opciones = p.imagen("Graficos/e000opciones.png", 127, 38, ArribaIzquierda{kFueraDerecha, 198});
    opciones->name = "opciones";
    auto* rotuloOpciones = rotulo(t("opciones"), 228);
    rotuloOpciones->name = "rotulo opciones";
    auto* ayuda = p.imagen("Graficos/e000ayuda.png", 65, 42, ArribaIzquierda{kFueraDerecha, 248});
    ayuda->name = "ayuda";
    auto* rotuloAyuda = rotulo(t("ayuda"), 280);
    rotuloAyuda->name = "rotulo ayuda";
    auto* continuar = p.imagen("Graficos/e000continuar.png", 164, 33, ArribaIzquierda{kFueraDerecha, 145});
    continuar->name = "continuar";
    auto* rotuloContinuar = rotulo("(" + t("continuar") + ")", 175);
    rotuloContinuar->name = "rotulo continuar";
    auto* nuevo = p.imagen("Graficos/e000nuevo.png", 164, 33, ArribaIzquierda{kFueraDerecha, 145});
    nuevo->name = "nuevo";
    auto* rotuloNuevo = rotulo(t("nuevo"), 175);
    rotuloNuevo->name = "rotulo nuevo";
    auto* oferta = p.imagen("Graficos/oferta.png", 186, 62, Centro{220, 287});
    oferta->name = "oferta";
    oferta->alpha = 0.9f;
    oferta->xScale = oferta->yScale = 0.8f;
    auto* barra = p.imagen("Graficos/e000barra.png", 567, 19, Centro{239.25f, 309.62f});
    barra->name = "barra";
    auto* valorar = p.imagen("Graficos/e000rate.png", 86, 33, Centro{90.75f, 276.12f});
    valorar->name = "valorar";
    auto* twitter = p.imagen("Graficos/e000twitter.png", 31, 32, Centro{58.39f, 240.12f});
    twitter->name = "twitter";
    auto* facebook = p.imagen("Graficos/e000facebook.png", 31, 32, Centro{23.12f, 240.12f});
    facebook->name = "facebook";
    auto* info = p.imagen("Graficos/e000info.png", 30, 30, Centro{23.75f, 277});
    info->name = "info";

    // The first button follows the saved game; the other pair stays hidden.
    continuar->isVisible = rotuloContinuar->isVisible = hayPartida;
    nuevo->isVisible = rotuloNuevo->isVisible = !hayPartida;
    // In English the buttons' pictures carry their words themselves.
    if (estado().text("idioma") == "en")
        for (auto* r : {rotuloNuevo, rotuloContinuar, rotuloOpciones, rotuloAyuda}) r->isVisible = false;

    entra(logo, {.y = 70.0f}, 300, 500);
    entra(banda1, {.x = 188.75f}, 300);
    entra(nuevo, {.x = 310.0f}, 300);
    entra(rotuloNuevo, {.x = 310.0f}, 300);
    entra(continuar, {.x = 310.0f}, 300);
    entra(rotuloContinuar, {.x = 360.0f}, 300);
    entra(banda2, {.x = 188.75f}, 600);
    entra(opciones, {.x = 346.75f}, 600);
    entra(rotuloOpciones, {.x = 365.0f}, 600);
    entra(banda3, {.x = 188.75f}, 900);
    entra(ayuda, {.x = 406.5f}, 900);
    entra(rotuloAyuda, {.x = 399.0f}, 900);

    auto empezar = [salida = p.salida, nuevo, continuar, hayPartida, escena]() {
        // A tap while the menu is still coming in shows no HUD over it.
        if (motor().scenes().refusesTouchChange()) return;
        reproducir(sonidos().SBoton);
        bool fue = false;
        if (hayPartida) {
            mostrarhud();
            fue = salida.ir(escena);
        } else {
            fue = salida.ir(kEscenaIntro);  // the HUD stays hidden: the introduction shows it
        }
        // A refused change leaves the buttons as they were, still to be pressed.
        if (fue) {
            desvanecerYCrecer(nuevo);
            desvanecerYCrecer(continuar);
        }
    };
    p.alTocar(nuevo, empezar);
    p.alTocar(continuar, empezar);
    p.alTocar(opciones, [salida = p.salida, opciones]() {
        reproducir(sonidos().SBoton);
        if (salida.ir(kEscenaOpciones)) desvanecerYCrecer(opciones);
    });
    p.alTocar(ayuda, [salida = p.salida, ayuda]() {
        reproducir(sonidos().SBoton);
        if (salida.ir(kEscenaAyuda)) desvanecerYCrecer(ayuda);
    });
    p.alTocar(info, [salida = p.salida, info]() {
        reproducir(sonidos().SBoton);
        if (salida.ir(kEscenaCreditos)) desvanecerYCrecer(info);  // about its centre
    });
    p.alTocar(oferta, abrirOferta);
    p.alTocar(valorar, abrirValorar);
    p.alTocar(barra, [] { abrir(cargarEnlaces().web, "the web site"); });
    p.alTocar(twitter, [] { abrir(cargarEnlaces().twitter, "twitter"); });
    p.alTocar(facebook, [] { abrir(cargarEnlaces().facebook, "facebook"); });
}

// The options: music and sound volumes, the language screen and the reset.
void E000OPCIONES(Group& grupo, Owner) {
    Pantalla p(grupo);
    auto* picture = p.fondo("Graficos/E000OPCIONES.jpg");
    picture->name = "fondo";
    if (estado().text("idioma") != "en")
        p.rotulo(t("opciones"), fuente, 22, kBlanco, 390, Centro{390, 60})->name = "titulo";
    p.rotulo(t("musica"), fuente, 30, kBlanco, 390, Centro{230, 104})->name = "rotulo musica";

    const engine::WidgetContext widgets = engine::widgetContext(motor());
    auto porCien = [](std::string_view campo) { return static_cast<int>(std::lround(estado().number(campo) * 100)); };
    auto* musica = grupo.add<engine::Slider>(
        widgets, engine::SliderOptions{.left = 196, .top = 88, .width = 188, .value = porCien("vmusica"),
                                       .onChange = [](int v) {
                                           estado().set("vmusica", v / 100.0);
                                           motor().audio().setVolume(static_cast<float>(v / 100.0), kCanalMusica);
                                       }});
    musica->name = "musica";

    p.rotulo(t("sonidos"), fuente, 30, kBlanco, 390, Centro{230, 153.25f})->name = "rotulo sonidos";
    auto* sonido = grupo.add<engine::Slider>(
        widgets, engine::SliderOptions{.left = 196, .top = 138, .width = 188, .value = porCien("vsonido"),
                                       .onChange = [](int v) {
                                           estado().set("vsonido", v / 100.0);
                                           motor().audio().setMasterVolume(static_cast<float>(v / 100.0));
                                       }});
    sonido->name = "sonido";

    p.boton(t("sidioma"), 18, ArribaIzquierda{150, 190}, [salida = p.salida]() {
         salida.ir(kEscenaIdiomas, "moveFromRight");  // no sound
     })->name = "idioma";
    p.boton(t("reiniciar"), 19, ArribaIzquierda{150, 250}, [] {
         engine::Alert alerta;
         alerta.title = t("reiniciar");
         alerta.message = t("eliminar");
         alerta.buttons = {t("cancelar"), "OK"};
         alerta.onPress = [](int boton) {
             if (boton == 2) reiniciarJuego(Reset::Options);
         };
         motor().system().showAlert(std::move(alerta));
     })->name = "reiniciar";

    p.volverAlMenu(picture);
}

// The language screen: four fixed names; the choice is kept in memory until
// the next write of the state file.
void E000IDIOMAS(Group& grupo, Owner) {
    Pantalla p(grupo);
    auto* picture = p.fondo("Graficos/E00FONDO.jpg");
    picture->name = "fondo";
    struct Idioma {
        const char* nombre;
        const char* codigo;
        ArribaIzquierda donde;
    };
    static constexpr Idioma kIdiomas[] = {
        {"English", "en", {151.25f, 26.25f}},
        {"Castellano", "es", {151.25f, 84.5f}},
        {"Italiano", "it", {151.25f, 142.75f}},
        {"Francais", "fr", {151.25f, 200.75f}},
    };
    for (const Idioma& i : kIdiomas) {
        p.boton(i.nombre, 24, i.donde, [salida = p.salida, codigo = i.codigo]() {
             estado().set("idioma", codigo);
             salida.ir(kEscenaMenu);
         })->name = i.codigo;
    }
    p.volverAlMenu(picture);
}

// The credits: one picture; a touch returns to the menu.
void E000CREDITOS(Group& grupo, Owner) {
    Pantalla p(grupo);
    auto* picture = p.fondo("Graficos/E000CREDITOS.jpg");
    picture->name = "fondo";
    p.volverAlMenu(picture);
}

// The letter, shown over the current screen with a close button.
void PCARTA(Group& grupo, Owner) {
    Pantalla p(grupo);
    auto* carta = p.imagen("Graficos/PCARTA.jpg", 480, 320, Centro{240, 160});
    carta->name = "carta";
    carta->xScale = carta->yScale = 0.85f;
    auto* cerrar = p.imagen("Graficos/Bcerrar.png", 58, 58, ArribaIzquierda{417, 10});
    cerrar->name = "cerrar";
    p.alTocar(cerrar, [salida = p.salida]() {
        reproducir(sonidos().SBoton);
        salida.cerrarPopup();
    });
}

[[maybe_unused]] const bool registrados =
    registrarEscena(kEscenaTitulo, &E000TITULO) && registrarEscena(kEscenaMenu, &E000MENU) &&
    registrarEscena(kEscenaOpciones, &E000OPCIONES) && registrarEscena(kEscenaIdiomas, &E000IDIOMAS) &&
    registrarEscena(kEscenaCreditos, &E000CREDITOS) && registrarEscena(kPopupCarta, &PCARTA);

}  // namespace

void reiniciarJuego(Reset cual) {
    engine::Engine& m = motor();
    // A tap while the screen is still coming in: no reset that would stay behind on it.
    if (m.scenes().refusesTouchChange()) return;
    reproducir(m.audio().loadSound("Audio/SItem.wav"));
    // A new game must not start under the last one's rain, waterfall or gears.
    stopAllAmbience();
    inventario::reiniciar();  // closes the bar and forgets the selection too
    estado().reset(cual);
    salvar();  // a failed write is logged; the game goes on with the state in memory
    m.scenes().gotoScene(std::string(kEscenaMenu), "crossfade");
}

Enlaces leerEnlaces(std::string_view texto) {
    Enlaces e;
    int numero = 0;
    std::size_t desde = 0;
    while (desde <= texto.size()) {
        std::size_t fin = texto.find('\n', desde);
        if (fin == std::string_view::npos) fin = texto.size();
        const std::string_view linea = recortar(texto.substr(desde, fin - desde));
        desde = fin + 1;
        ++numero;
        if (linea.empty() || linea.front() == '#') continue;
        const std::size_t igual = linea.find('=');
        const std::string donde = "links: " + std::string(kArchivoEnlaces) + ", line " + std::to_string(numero);
        if (igual == std::string_view::npos) {
            engine::logOnce("enlaces sin igual " + std::to_string(numero), donde + ": no '='; skipped");
            continue;
        }
        const std::string_view clave = recortar(linea.substr(0, igual));
        const std::string_view valor = recortar(linea.substr(igual + 1));
        const auto ajuste = std::find_if(std::begin(kAjustes), std::end(kAjustes),
                                         [&](const Ajuste& a) { return a.clave == clave; });
        if (ajuste == std::end(kAjustes)) {
            engine::logOnce("enlaces clave " + std::string(clave),
                            donde + ": unknown key \"" + engine::escapeControls(clave) + "\"; skipped");
            continue;
        }
        e.*(ajuste->valor) = std::string(valor);
    }
    return e;
}

Enlaces cargarEnlaces() {
    const engine::SmallFile f = engine::readSmallFile(engine::assetPath(kArchivoEnlaces), kEnlacesMaximo);
    if (f.outcome == engine::SmallFile::Outcome::Missing) {
        engine::logOnce("enlaces sin archivo", "links: no " + std::string(kArchivoEnlaces) +
                                                   "; the menu's store and link buttons open nothing");
        return {};
    }
    if (f.outcome == engine::SmallFile::Outcome::Refused) {
        engine::logOnce("enlaces rechazado", "links: " + std::string(kArchivoEnlaces) + " is not read (" + f.problem +
                                                 "); the menu's store and link buttons open nothing");
        return {};
    }
    return leerEnlaces(f.text);
}

}  // namespace shell
