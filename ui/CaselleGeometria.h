#pragma once
// The numeric boxes of the geometry window, in the order "Registra" checks them: the name
// its messages give each, the domain of the quantity it enters (DominiValori.h) and the
// record of the project file that holds it, to the same domain.

#include <string_view>

#include "core/DominiValori.h"
#include "core/FormatoProgetto.h"

struct CasellaNumerica
{
    const char *oggetto; // objectName of the box
    const char *nome;    // as the messages name it
    Dominio dominio;
    int record; // the project-file record of the value it enters (FormatoProgetto.h)
};

inline constexpr CasellaNumerica CaselleGeometria[] = {
    {"TxtLuce", "Luce Solaio", Domini::LuceSolaio, FormatoProgetto::RecLuceSolaio},
    {"TxtAlfa", "Inclinazione Solaio", Domini::InclinazioneSolaio, FormatoProgetto::RecInclinazioneSolaio},
    {"txtInterasse", "Interasse Profili", Domini::InterasseProfili, FormatoProgetto::RecInterasseProfili},
    {"txtPcls", "Peso Specifico CLS di Riempimento", Domini::PesoSpecifico, FormatoProgetto::RecPesoSpecCls},
    {"txtHtav", "Spessore Tavelloni", Domini::SpessoreTavelloni, FormatoProgetto::RecSpessoreTavelloni},
    {"txtPtav", "Peso Specifico Tavelloni", Domini::PesoSpecifico, FormatoProgetto::RecPesoSpecTavelloni},
    {"txtMonta", "Monta Iniziale Profili", Domini::MontaIniziale, FormatoProgetto::RecMontaIniziale},
    {"txtRmax", "Limite Spostamento Massimo", Domini::RapportoFreccia, FormatoProgetto::RecRapportoFrecciaMax},
    {"txtR2", "Limite Spostamento R2", Domini::RapportoFreccia, FormatoProgetto::RecRapportoFrecciaVar},
    {"Text1", "Numero Profilo", Domini::NumeroArchivio, FormatoProgetto::RecNumProfilo},
    {"txtProf_2", "Altezza Profilo Travi Principali", Domini::AltezzaProfilo, FormatoProgetto::RecAltezzaProfilo},
    {"txtProf_3", "Base Profilo Travi Principali", Domini::BaseProfilo, FormatoProgetto::RecBaseProfilo},
    {"txtProf_4", "Spessore Anima Profilo Travi Principali", Domini::SpessoreProfilo,
     FormatoProgetto::RecSpessoreAnima},
    {"txtProf_5", "Spessore Ali Profilo Travi Principali", Domini::SpessoreProfilo, FormatoProgetto::RecSpessoreAli},
    {"txtProf_6", "Area Profilo Travi Principali", Domini::AreaSezione, FormatoProgetto::RecAreaSezione},
    {"txtProf_7", "Massa Profilo Travi Principali", Domini::PesoProfilo, FormatoProgetto::RecPesoProfilo},
    {"txtProf_8", "Inerzia Y Profilo Travi Principali", Domini::Inerzia, FormatoProgetto::RecInerziaY},
    {"txtProf_9", "Modulo Resistenza Y Profilo Travi Principali", Domini::ModuloResistenza,
     FormatoProgetto::RecModResY},
    {"txtProf_10", "iy Profilo Travi Principali", Domini::RaggioInerzia, FormatoProgetto::RecRaggioInerziaY},
    {"txtProf_11", "Inerzia Z Profilo Travi Principali", Domini::Inerzia, FormatoProgetto::RecInerziaZ},
    {"txtProf_12", "Modulo Resistenza Z Profilo Travi Principali", Domini::ModuloResistenza,
     FormatoProgetto::RecModResZ},
    {"txtProf_13", "iz Profilo Travi Principali", Domini::RaggioInerzia, FormatoProgetto::RecRaggioInerziaZ},
    {"Text2", "Numero Materiale Acciaio", Domini::NumeroArchivio, FormatoProgetto::RecNumMateriale},
    {"txtMat_1", "Resistenza Snervamento : Fyk Acciaio", Domini::Resistenza, FormatoProgetto::RecFyk},
    {"txtMat_2", "Resistenza Ultima: Ftk Acciaio", Domini::Resistenza, FormatoProgetto::RecFtk},
    {"txtMat_3", "Modulo Elastico Acciaio", Domini::ModuloElastico, FormatoProgetto::RecModuloElastico},
};

// The row of the box named `oggetto`; every box the window checks has one.
constexpr const CasellaNumerica &CasellaGeometria(std::string_view oggetto)
{
    for (const CasellaNumerica &c : CaselleGeometria)
        if (oggetto == c.oggetto)
            return c;
    throw "box without a row";
}
