#pragma once
// The front end: the title, the main menu, the options, language and credits
// screens, and the letter pop-up. Each registers itself under its scene name;
// this header holds what other parts of the game share with them: the reset
// after a confirmation, and the settings of the menu's store pop-ups and web
// links.

#include <string>
#include <string_view>

#include "shell/state.h"

namespace shell {

inline constexpr std::string_view kEscenaTitulo = "E000TITULO";
inline constexpr std::string_view kEscenaMenu = "E000MENU";
inline constexpr std::string_view kEscenaOpciones = "E000OPCIONES";
inline constexpr std::string_view kEscenaIdiomas = "E000IDIOMAS";
inline constexpr std::string_view kEscenaCreditos = "E000CREDITOS";
inline constexpr std::string_view kPopupCarta = "PCARTA";
// The introduction: where a new game starts, and `escena` while none is started.
inline constexpr std::string_view kEscenaIntro = "EINTRO";
// The notebook's hint level list, the menu's help.
inline constexpr std::string_view kEscenaAyuda = "EGPISTAS";

// The reset of a confirmed new start (the options screen, the epilogue): the
// item sound, the place sounds stopped, the bar closed and emptied, every
// field but `idioma` to its reset value, the state file written, the main menu.
void reiniciarJuego(Reset cual);

// The settings of the menu's store pop-ups and web links. Every value is
// empty until the settings file gives it; an empty value leaves its control
// without effect (logged).
struct Enlaces {
    std::string ofertaAppId;    // numeric store id of the promoted title
    std::string ofertaPaquete;  // Android package name of the promoted title
    std::string juegoAppId;     // numeric store id of this game (its rating page)
    std::string web;            // the maker's web site
    std::string twitter;        // the maker's page on Twitter
    std::string facebook;       // the maker's page on Facebook, mobile site
};

// The settings file, looked up in the folder of the game's pictures and sounds.
inline constexpr std::string_view kArchivoEnlaces = "enlaces.ini";
// A few store ids and addresses fit in far less; anything larger is not ours.
inline constexpr std::size_t kEnlacesMaximo = 8 * 1024;

// Reads settings text: "clave = valor" lines, blank lines and lines starting
// with '#' skipped; unknown keys and lines without '=' are logged and skipped.
Enlaces leerEnlaces(std::string_view texto);

// The settings file's values; all empty (logged once) when there is no file,
// or when what stands there is no regular file of at most kEnlacesMaximo bytes.
Enlaces cargarEnlaces();

}  // namespace shell
