#pragma once
// The clues of the nine notes pages: which flag shows which sketch, where, and
// which scene notes it. Page 2's only clue swaps the page picture itself.

#include <string_view>

#include "engine/geometry.h"

namespace notebook {

inline constexpr int kPaginasDeNotas = 9;

inline constexpr std::string_view kPaginaDeNotas = "Graficos/E000GUIA.jpg";

// How a noted clue shows: a sketch drawn over the page, or a page picture
// shown in place of the plain one.
enum class Muestra { Boceto, Pagina };

struct Pista {
    int pagina;
    std::string_view bandera;
    Muestra muestra;
    std::string_view imagen;
    engine::Size tamano;
    engine::Point centro;
    std::string_view anotadaEn;  // the scene whose clue noting sets the flag
};

// clang-format off
inline constexpr Pista kPistas[] = {
    // page  flag                    picture                      size         centre              noted in
    {1, "pista1a", Muestra::Boceto, "Graficos/eg01pista1.jpg",  {348,  50}, {249.37f,  58.5f},  "E103CARTA"},
    {1, "pista1b", Muestra::Boceto, "Graficos/eg01pista2.jpg",  {299, 109}, {240.87f, 160.25f}, "E104MAPA"},
    {1, "pista1c", Muestra::Boceto, "Graficos/eg01pista3.jpg",  {356,  62}, {245.37f, 264.12f}, "E107LIBROA"},
    {2, "pista2a", Muestra::Pagina, "Graficos/EGUIA002.jpg",    {568, 384}, {240,     160},     "E112CLAVE"},
    {3, "pista3a", Muestra::Boceto, "Graficos/e00reloj1.jpg",   {119, 135}, {102.25f,  78.25f}, "E215RELOJS"},
    {3, "pista3b", Muestra::Boceto, "Graficos/e00reloj2.jpg",   {140, 144}, {379.37f,  81},     "E305INTERIOR"},
    {3, "pista3c", Muestra::Boceto, "Graficos/e00reloj3.jpg",   {107, 161}, {232.12f, 128.62f}, "E226HABITACION"},
    {3, "pista3d", Muestra::Boceto, "Graficos/e00reloj4.jpg",   {167, 113}, {359.75f, 259.25f}, "E509FUENTE"},
    {3, "pista3e", Muestra::Boceto, "Graficos/e00reloj5.jpg",   {186, 111}, {141.75f, 259.75f}, "E605JARDINES"},
    {4, "pista4a", Muestra::Boceto, "Graficos/e00pista4a.jpg",  {197, 230}, {144.12f, 160.75f}, "E320PISTA"},
    {4, "pista4b", Muestra::Boceto, "Graficos/e00pista4b.jpg",  {181, 266}, {339.75f, 164.32f}, "E312DECRETO"},
    {5, "pista5a", Muestra::Boceto, "Graficos/e00pista5.jpg",   {394, 272}, {240.25f, 165.75f}, "E220NOTAS"},
    {6, "pista6a", Muestra::Boceto, "Graficos/e00pista6a.jpg",  {178, 101}, {142.62f,  99},     "E413CUADROI"},
    {6, "pista6b", Muestra::Boceto, "Graficos/e00pista6b.jpg",  {174,  95}, {342.75f,  98.62f}, "E416CUADROD"},
    {6, "pista6c", Muestra::Boceto, "Graficos/e00pista6c.jpg",  {388,  92}, {243.25f, 244.62f}, "E205MINA"},
    {7, "pista7a", Muestra::Boceto, "Graficos/e00pista7.jpg",   {357, 274}, {251.125f, 169.62f},"E512PLANETAS"},
    {8, "pista8a", Muestra::Boceto, "Graficos/e00pista8.jpg",   {397,  93}, {243.62f,  94.5f},  "E603PIEDRA"},
    {8, "pista8b", Muestra::Boceto, "Graficos/e00pista8b.jpg",  {406,  79}, {241.75f, 236.87f}, "E612ESPEJO"},
    {9, "pista9a", Muestra::Boceto, "Graficos/e00pista9a.jpg",  {347, 148}, {248,      83.12f}, "E614PISTA"},
    {9, "pista9b", Muestra::Boceto, "Graficos/e00pista9b.jpg",  {170, 159}, {245.37f, 235.75f}, "E614RELOJ"},
};
// clang-format on

}  // namespace notebook
