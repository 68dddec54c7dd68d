/*
 * Turns the CSV text built into the program into a lookup table and answers text lookups from it.
 * The parser splits the text into records and collects problems, the table builder drops the key
 * column and files the remaining cells under their key, and a lookup picks a cell by its position
 * in the language list. The table is built once, on first use, and a replaceable callback supplies
 * the current language. Bad data is logged and the lookup falls back to showing the key, so
 * callers get a valid string reference either way.
 */
#include "shell/texts.h"

#include <algorithm>
#include <cstddef>
#include <utility>

#include "engine/log.h"

namespace shell {
namespace detail {
// The bytes of traducciones.csv, written into a generated source by the build.
extern const unsigned char kTraduccionesCsv[];
extern const std::size_t kTraduccionesCsvTamano;
}  // namespace detail

namespace {

std::string enLinea(int linea, std::string_view que) {
    return "line " + std::to_string(linea) + ": " + std::string(que);
}

bool esIdiomaDelJuego(std::string_view idioma) {
    return std::find(std::begin(kIdiomasDelJuego), std::end(kIdiomasDelJuego), idioma) !=
           std::end(kIdiomasDelJuego);
}

// A function-local static is built on first use, so the callback can be set or read even during
// start-up of other static objects. An empty function means no source has been set.
std::function<std::string()>& fuenteDeIdioma() {
    static std::function<std::string()> fuente;
    return fuente;
}

}  // namespace

DocumentoCsv leerCsv(std::string_view t) {
    DocumentoCsv doc;
    // Left in place, the mark would become part of the first header name, and a "keys" column
    // standing first would not be found.
    if (t.starts_with("\xEF\xBB\xBF")) t.remove_prefix(3);

    std::vector<std::string> fila;
    std::string campo;
    int linea = 1;       // line of the character at i
    int lineaFila = 1;   // line on which the current record began
    std::size_t i = 0;
    // A CR ends a field even without an LF after it, so a lone CR also ends the record.
    const auto finDeCampo = [&](std::size_t j) { return j >= t.size() || t[j] == ',' || t[j] == '\n' || t[j] == '\r'; };
    const auto cerrarFila = [&] {
        fila.push_back(std::move(campo));
        // A moved-from string has unspecified contents, so it is cleared before the next field is
        // appended to it.
        campo.clear();
        doc.filas.push_back(std::move(fila));
        doc.lineas.push_back(lineaFila);
        fila.clear();
    };

    while (i < t.size()) {
        if (t[i] == '"') {
            // Kept because linea advances over breaks inside the quotes, while the error should
            // name the line where they opened.
            const int abierta = linea;
            bool cerrada = false;
            // Leaves i just past the closing quote. For example, "a ""b""" yields a "b".
            for (++i; i < t.size(); ++i) {
                if (t[i] == '"') {
                    if (i + 1 < t.size() && t[i + 1] == '"') {
                        campo += '"';
                        ++i;
                        continue;
                    }
                    ++i;
                    cerrada = true;
                    break;
                }
                if (t[i] == '\r' || t[i] == '\n') {
                    if (t[i] == '\r' && i + 1 < t.size() && t[i + 1] == '\n') ++i;
                    campo += '\n';
                    ++linea;
                    continue;
                }
                campo += t[i];
            }
            if (!cerrada) {
                // What was read so far is still stored as a last record, running to the end of the
                // text.
                doc.errores.push_back(enLinea(abierta, "quotes left open to the end of the file"));
                cerrarFila();
                return doc;
            }
            if (!finDeCampo(i)) doc.errores.push_back(enLinea(linea, "text after the closing quotes of a field"));
        }
        bool comillaSuelta = false;
        // Also runs after a quoted field, where it appends stray text to the same field; normally
        // i is already at the field's end and nothing is added.
        for (; !finDeCampo(i); ++i) {
            comillaSuelta = comillaSuelta || t[i] == '"';
            campo += t[i];
        }
        if (comillaSuelta) doc.errores.push_back(enLinea(linea, "quotes inside an unquoted field"));

        if (i >= t.size()) {  // the last record has no line end
            cerrarFila();
            break;
        }
        if (t[i] == ',') {
            fila.push_back(std::move(campo));
            campo.clear();
            ++i;
            // Without this the loop would end with the record still pending, and a last line "a,"
            // would be lost instead of giving "a" and an empty field.
            if (i == t.size()) cerrarFila();  // a trailing comma ends the file with an empty field
            continue;
        }
        if (t[i] == '\r' && i + 1 < t.size() && t[i + 1] == '\n') ++i;
        ++i;
        cerrarFila();
        lineaFila = ++linea;
    }
    return doc;
}

Traducciones Traducciones::desdeCsv(std::string_view csv) {
    Traducciones tabla;
    DocumentoCsv doc = leerCsv(csv);
    for (const std::string& e : doc.errores) engine::logOnce("traducciones.csv " + e, "texts: traducciones.csv, " + e);
    if (doc.filas.empty()) {
        engine::logOnce("traducciones.csv vacío", "texts: traducciones.csv is empty; every text shows its key");
        return tabla;
    }

    const std::vector<std::string>& cabecera = doc.filas[0];
    const auto columnaClave = std::find(cabecera.begin(), cabecera.end(), "keys");
    if (columnaClave == cabecera.end()) {
        engine::logOnce("traducciones.csv sin keys",
                        "texts: traducciones.csv has no \"keys\" column in its header; every text shows its key");
        return tabla;
    }
    const std::size_t col = static_cast<std::size_t>(columnaClave - cabecera.begin());
    // Skips the key column just as each row later erases it, so position n here matches position n
    // in a stored row.
    for (std::size_t c = 0; c < cabecera.size(); ++c)
        if (c != col) tabla.idiomas_.push_back(cabecera[c]);

    for (std::size_t r = 1; r < doc.filas.size(); ++r) {
        std::vector<std::string>& fila = doc.filas[r];
        const int linea = doc.lineas[r];
        // A blank line is read as one empty field; skipping it before the size check keeps it from
        // being reported as a short row.
        if (std::all_of(fila.begin(), fila.end(), [](const std::string& f) { return f.empty(); })) continue;
        if (fila.size() != cabecera.size()) {
            const std::string e = enLinea(linea, std::to_string(fila.size()) + " fields where the header has " +
                                                     std::to_string(cabecera.size()));
            engine::logOnce("traducciones.csv " + e, "texts: traducciones.csv, " + e);
            // Pads a short row with empty cells and cuts surplus ones. celda indexes rows without
            // a bounds check, so every stored row must have one cell per language.
            fila.resize(cabecera.size());
        }
        std::string clave = std::move(fila[col]);
        if (clave.empty()) {
            engine::logOnce("traducciones.csv sin clave " + std::to_string(linea),
                            "texts: traducciones.csv, " + enLinea(linea, "row without a key; skipped"));
            continue;
        }
        if (tabla.filas_.contains(clave)) {
            engine::logOnce("traducciones.csv repetida " + clave,
                            "texts: traducciones.csv, " + enLinea(linea, "the key \"" + clave + "\" repeats; its first row holds"));
            continue;
        }
        fila.erase(fila.begin() + static_cast<std::ptrdiff_t>(col));
        // Copied here before the move below empties clave.
        tabla.claves_.push_back(clave);
        tabla.filas_.emplace(std::move(clave), std::move(fila));
    }
    return tabla;
}

const std::string* Traducciones::celda(std::string_view clave, std::string_view idioma) const {
    const auto columna = std::find(idiomas_.begin(), idiomas_.end(), idioma);
    const auto fila = filas_.find(clave);
    if (columna == idiomas_.end() || fila == filas_.end()) return nullptr;
    // With the header keys,es,en, a row a,Hola,Hello is stored as Hola,Hello, and "en" at position
    // 1 gives Hello.
    return &fila->second[static_cast<std::size_t>(columna - idiomas_.begin())];
}

const std::string& Traducciones::texto(std::string_view clave, std::string_view idioma) const {
    const bool delJuego = esIdiomaDelJuego(idioma);
    // An empty cell counts as missing here, though celda itself returns it.
    if (const std::string* c = delJuego ? celda(clave, idioma) : nullptr; c && !c->empty()) return *c;

    const std::string cl(clave), id(idioma);
    // Tested from the widest cause to the narrowest, so a missing language is reported by its own
    // name instead of once per key.
    if (!delJuego || std::find(idiomas_.begin(), idiomas_.end(), idioma) == idiomas_.end())
        engine::logOnce("texto idioma " + id, "texts: no texts for the language \"" + id + "\"; showing the keys");
    else if (!filas_.contains(clave))
        engine::logOnce("texto clave " + cl, "texts: no row for \"" + cl + "\"; showing the key");
    else
        engine::logOnce("texto celda " + id + " " + cl,
                        "texts: empty \"" + id + "\" text for the key \"" + cl + "\"; showing the key");
    // Inserting a key already present returns the existing element, so repeated misses share one
    // string.
    return *comoClave_.insert(cl).first;
}

const Traducciones& traducciones() {
    // The bytes carry their size separately, so no terminating zero is needed.
    static const Traducciones tabla = Traducciones::desdeCsv(
        std::string_view(reinterpret_cast<const char*>(detail::kTraduccionesCsv), detail::kTraduccionesCsvTamano));
    return tabla;
}

const std::string& texto(Clave clave) {
    // The source is asked again at each lookup, so a language change shows from the next call on.
    const std::string idioma = fuenteDeIdioma() ? fuenteDeIdioma()() : std::string("es");
    return traducciones().texto(clave.texto(), idioma);
}

const std::string& texto(Clave clave, std::string_view idioma) { return traducciones().texto(clave.texto(), idioma); }

// Passing an empty function brings back the default "es".
void leerIdiomaDe(std::function<std::string()> idioma) { fuenteDeIdioma() = std::move(idioma); }

}  // namespace shell
