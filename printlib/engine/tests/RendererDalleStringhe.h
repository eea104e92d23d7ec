#pragma once
// Stands in for the renderers of the kinds read ahead, calling each, so that the page leaves
// those kinds to their renderers and every command is drawn by its renderer from its own string.
// While one is alive, the kinds' own renderers are back only through it.

#include "DispatchComandi.h"
#include "PaginaCompilata.h"

#include <QString>

#include <map>

class RendererDalleStringhe
{
public:
    RendererDalleStringhe()
    {
        for (const QString &tipo : TipiLettiPrima())
            propri()[tipo] = RegistraRenderer(tipo, &Chiama);
    }
    ~RendererDalleStringhe()
    {
        for (const auto &[tipo, r] : propri())
            RegistraRenderer(tipo, r);
        propri().clear();
    }
    RendererDalleStringhe(const RendererDalleStringhe &) = delete;
    RendererDalleStringhe &operator=(const RendererDalleStringhe &) = delete;

    // Commands each kind's renderer was handed.
    static std::map<QString, int> &chiamate()
    {
        static std::map<QString, int> c;
        return c;
    }

private:
    static std::map<QString, RendererComando> &propri()
    {
        static std::map<QString, RendererComando> p;
        return p;
    }
    static void Chiama(clsModStampa &cls, QString &tipo, QString &specifica, bool attivo)
    {
        ++chiamate()[tipo];
        propri().at(tipo)(cls, tipo, specifica, attivo);
    }
};
