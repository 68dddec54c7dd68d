// The epilogue: the story's closing text on its own picture and a restart
// label. The restart wipes the whole game but the language, writes the state
// file and returns to the main menu, which then offers a new game. A game
// left here resumes in the last room (the construction records it).

#include "shell/frontend.h"
#include "shell/game.h"
#include "shell/kit.h"
#include "shell/registry.h"
#include "shell/texts.h"

namespace finale {
namespace {

using namespace shell;

constexpr engine::Color kTinta{120, 50, 0, 255};

// A text of the table in the current language, centred, at opacity 0.
engine::Text* texto(SceneBuilder& s, Clave clave, float tamano, float ancho, Centre en) {
    engine::Text* t = s.group().addText(shell::texto(clave), fuente, tamano, kTinta, ancho);
    t->name = std::string(clave.texto());
    t->placeCentre(en.x, en.y);
    t->alpha = 0;
    return t;
}

void EEPILOGO(SceneBuilder& s) {
    s.background("Graficos/E706EPILOGO.jpg");
    auto* historia = texto(s, "epilogo", 18, 320, {245, 150});    // the closing passage
    auto* reiniciar = texto(s, "reiniciar", 20, 370, {415, 295});  // restart label
    s.fadeIn(historia, 500);
    s.fadeIn(reiniciar, 500);
    s.sounds({"Audio/SItem.wav"});
    s.on(reiniciar, [] { reiniciarJuego(Reset::Epilogue); });
}

const bool registrado = registrarEscena("EEPILOGO", &EEPILOGO);

}  // namespace
}  // namespace finale
