#pragma once
// Shared helpers of the engine tests: the stand-in preview window and the scope that
// registers it.

#include "FinestraAnteprima.h"

#include <QImage>
#include <QStringList>

#include <functional>

// A preview window without a window: records the calls it gets, shows page
// `paginaInVista`, and runs `duranteLaVista` while it would be on screen.
class FinestraFinta : public FinestraAnteprima
{
public:
    QPaintDevice *PicPrinter() override { return &pagina; }
    void Init(clsModStampa &o) override
    {
        chiamate << QStringLiteral("Init");
        oggetto = &o;
    }
    void ShowFirstPage() override { chiamate << QStringLiteral("ShowFirstPage"); }
    void ImpostaForm() override { chiamate << QStringLiteral("ImpostaForm"); }
    void MostraModale() override
    {
        chiamate << QStringLiteral("MostraModale");
        if (duranteLaVista)
            duranteLaVista(*oggetto);
    }
    qint32 nPagCorr() const override { return paginaInVista; }
    void ImpostaPaginaCorrente(qint32 n) override { paginaInVista = n; }
    void VisualizzaPagina() override { chiamate << QStringLiteral("VisualizzaPagina"); }

    QImage pagina{200, 280, QImage::Format_RGB32};
    clsModStampa *oggetto = nullptr;
    qint32 paginaInVista = 1;
    std::function<void(clsModStampa &)> duranteLaVista;
    static inline QStringList chiamate;
};

// Registers a factory of FinestraFinta for the lifetime of the object.
class ConFinestraFinta
{
public:
    explicit ConFinestraFinta(qint32 pagina, std::function<void(clsModStampa &)> durante = {})
    {
        FinestraFinta::chiamate.clear();
        RegistraFinestraAnteprima([pagina, durante] {
            auto f = std::make_unique<FinestraFinta>();
            f->paginaInVista = pagina;
            f->duranteLaVista = durante;
            return f;
        });
    }
    ~ConFinestraFinta() { RegistraFinestraAnteprima({}); }
    ConFinestraFinta(const ConFinestraFinta &) = delete;
    ConFinestraFinta &operator=(const ConFinestraFinta &) = delete;
};
