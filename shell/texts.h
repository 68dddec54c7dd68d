#pragma once
// The text table `traducciones`: every text the player reads, by key and
// language. Its data is shell/traducciones.csv, one row per key and one column
// per language, built into the game and read at the first lookup; the keys the
// code may look up are listed in shell/text_keys.h.

#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "shell/text_keys.h"

namespace shell {

// The languages whose texts the game shows. The table's "de" and "ru" columns
// hold placeholders that are never shown.
inline constexpr std::string_view kIdiomasDelJuego[] = {"es", "en", "fr", "it"};

namespace detail {
// Declared only: a Clave written with a key that kClavesDelJuego lacks calls it
// while compiling, which stops the build at that line.
void claveQueNoEstaEnKClavesDelJuego();

constexpr bool esClaveDelJuego(std::string_view clave) {
    for (std::string_view k : kClavesDelJuego)
        if (k == clave) return true;
    return false;
}
}  // namespace detail

// A key of the text table. A key written in the code is checked against
// kClavesDelJuego while compiling; a key formed while the game runs is checked
// by the lookup, which logs it when the table lacks it.
class Clave {
public:
    // A key written in the code (a literal or a constant of text_keys.h).
    consteval Clave(const char* clave) : Clave(std::string_view(clave)) {}
    consteval Clave(std::string_view clave) : clave_(clave) {
        if (!detail::esClaveDelJuego(clave_)) detail::claveQueNoEstaEnKClavesDelJuego();
    }
    // A key formed while the game runs ("pista" and a hint's number). The Clave
    // views `clave`, which must outlive it.
    static constexpr Clave calculada(std::string_view clave) { return Clave(clave, Calculada{}); }
    // The key's own characters.
    constexpr std::string_view texto() const { return clave_; }

private:
    struct Calculada {};
    constexpr Clave(std::string_view clave, Calculada) : clave_(clave) {}
    std::string_view clave_;
};

// A CSV document read into records of fields.
struct DocumentoCsv {
    std::vector<std::vector<std::string>> filas;
    std::vector<int> lineas;            // the line (from 1) on which each record starts
    std::vector<std::string> errores;   // what was malformed, each naming its line
};

// Reads CSV text as RFC 4180 writes it: fields separated by commas, records by
// CRLF or LF (the last one may lack it), a field in double quotes may hold
// commas, line breaks and doubled quotes. A leading UTF-8 byte-order mark is
// skipped and a line break inside quotes is kept as LF. It never fails: what is
// malformed is read as well as it can be and reported in `errores`.
DocumentoCsv leerCsv(std::string_view texto);

class Traducciones {
public:
    // Builds a table from CSV text whose header row names a "keys" column and
    // one column per language code. Malformed rows are logged; a row with
    // missing cells keeps the ones it has, a repeated key keeps its first row.
    static Traducciones desdeCsv(std::string_view csv);

    // The text of `clave` in `idioma`. When `idioma` is not one of
    // kIdiomasDelJuego, or the table lacks the key or its text in that
    // language, the key itself, logged once.
    const std::string& texto(std::string_view clave, std::string_view idioma) const;
    // The cell of `clave` in the column `idioma` as the file holds it
    // (placeholders included); null when there is no such row or column.
    const std::string* celda(std::string_view clave, std::string_view idioma) const;
    // The keys in the order of the file.
    const std::vector<std::string>& claves() const { return claves_; }

private:
    std::vector<std::string> idiomas_;  // column names, in the order of each row's texts
    std::vector<std::string> claves_;
    std::map<std::string, std::vector<std::string>, std::less<>> filas_;
    // Keys shown as their own text; a set keeps the returned references valid.
    mutable std::set<std::string, std::less<>> comoClave_;
};

// The game's table, read from the built-in traducciones.csv at the first call.
const Traducciones& traducciones();

// The text of `clave` in the current language (see leerIdiomaDe).
const std::string& texto(Clave clave);
// The text of `clave` in `idioma`.
const std::string& texto(Clave clave, std::string_view idioma);

// Sets where texto(clave) reads the current language from; the shell points
// it at the state's `idioma`. Until then the current language is "es".
void leerIdiomaDe(std::function<std::string()> idioma);

}  // namespace shell
