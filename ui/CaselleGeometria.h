#pragma once
// The numeric boxes of the geometry window, in the order "Registra" checks them: the name
// its messages give each and the domain of the quantity it enters (DominiValori.h), the
// same the project file holds it to.

#include <string_view>

#include "core/DominiValori.h"

struct CasellaNumerica
{
    const char *oggetto; // objectName of the box
    const char *nome;    // as the messages name it
    Dominio dominio;
};

inline constexpr CasellaNumerica CaselleGeometria[] = {
    {"TxtLuce", "Luce Solaio", Domini::LuceSolaio},
    {"TxtAlfa", "Inclinazione Solaio", Domini::InclinazioneSolaio},
    {"txtInterasse", "Interasse Profili", Domini::InterasseProfili},
    {"txtPcls", "Peso Specifico CLS di Riempimento", Domini::PesoSpecifico},
    {"txtHtav", "Spessore Tavelloni", Domini::SpessoreTavelloni},
    {"txtPtav", "Peso Specifico Tavelloni", Domini::PesoSpecifico},
    {"txtMonta", "Monta Iniziale Profili", Domini::MontaIniziale},
    {"txtRmax", "Limite Spostamento Massimo", Domini::RapportoFreccia},
    {"txtR2", "Limite Spostamento R2", Domini::RapportoFreccia},
    {"Text1", "Numero Profilo", Domini::NumeroArchivio},
    {"txtProf_2", "Altezza Profilo Travi Principali", Domini::AltezzaProfilo},
    {"txtProf_3", "Base Profilo Travi Principali", Domini::BaseProfilo},
    {"txtProf_4", "Spessore Anima Profilo Travi Principali", Domini::SpessoreProfilo},
    {"txtProf_5", "Spessore Ali Profilo Travi Principali", Domini::SpessoreProfilo},
    {"txtProf_6", "Area Profilo Travi Principali", Domini::AreaSezione},
    {"txtProf_7", "Massa Profilo Travi Principali", Domini::PesoProfilo},
    {"txtProf_8", "Inerzia Y Profilo Travi Principali", Domini::Inerzia},
    {"txtProf_9", "Modulo Resistenza Y Profilo Travi Principali", Domini::ModuloResistenza},
    {"txtProf_10", "iy Profilo Travi Principali", Domini::RaggioInerzia},
    {"txtProf_11", "Inerzia Z Profilo Travi Principali", Domini::Inerzia},
    {"txtProf_12", "Modulo Resistenza Z Profilo Travi Principali", Domini::ModuloResistenza},
    {"txtProf_13", "iz Profilo Travi Principali", Domini::RaggioInerzia},
    {"Text2", "Numero Materiale Acciaio", Domini::NumeroArchivio},
    {"txtMat_1", "Resistenza Snervamento : Fyk Acciaio", Domini::Resistenza},
    {"txtMat_2", "Resistenza Ultima: Ftk Acciaio", Domini::Resistenza},
    {"txtMat_3", "Modulo Elastico Acciaio", Domini::ModuloElastico},
};

// The row of the box named `oggetto`; every box the window checks has one.
constexpr const CasellaNumerica &CasellaGeometria(std::string_view oggetto)
{
    for (const CasellaNumerica &c : CaselleGeometria)
        if (oggetto == c.oggetto)
            return c;
    throw "box without a row";
}
