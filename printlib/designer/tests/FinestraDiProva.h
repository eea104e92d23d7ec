#pragma once
// A preview window that is not there: the dialogs' tests put it in the class so that an OK
// can ask for the page on show (always page 1) and its redraws can be counted; a document
// of one empty page on it, and the fixture of the style dialogs.

#include "ControlliDialogo.h"
#include "DocumentoDimostrativo.h"
#include "FileModello.h"
#include "FinestraAnteprima.h"
#include "StiliPredefiniti.h"
#include "clsModStampa.h"
#include "clsModStampaImpl.h"

#include "platform/Prompts.h"

#include <gtest/gtest.h>

#include <QFile>

#include <memory>
#include <optional>

class FinestraDiProva : public FinestraAnteprima
{
public:
    QPaintDevice *PicPrinter() override { return nullptr; }
    void Init(clsModStampa &) override {}
    void ShowFirstPage() override {}
    void ImpostaForm() override {}
    void MostraModale() override {}
    qint32 nPagCorr() const override { return 1; }
    void VisualizzaPagina() override { ++ridisegni; }
    int ridisegni = 0;
};

// A document being recorded for the preview with one empty page, shown by `finestra`.
inline void PaginaVuotaInAnteprima(clsModStampa &cls, FinestraAnteprima &finestra)
{
    cls.Anteprima(true);
    cls.dati().pagine = std::make_unique<QList<std::shared_ptr<ClsPagina>>>();
    cls.dati().pagine->append(std::make_shared<ClsPagina>());
    cls.dati().finestra = &finestra;
}

// The sample documents the dialogs' tests walk through: the host's demonstration document (no
// preview window is registered: ending it shows nothing) and the test template and document,
// read from their files; each with a name, its pages and its document type.
struct DocumentoCampione
{
    QString nome;
    QList<std::shared_ptr<ClsPagina>> pagine;
    QString tipoDocumento;
};
// All three, or none when a file cannot be read.
inline std::optional<QList<DocumentoCampione>> DocumentiCampione()
{
    QList<DocumentoCampione> documenti;
    {
        clsModStampa cls;
        RegistraDocumentoDimostrativo(cls);
        documenti.append({QStringLiteral("documento dimostrativo"), *cls.dati().pagine, cls.TipoDocumento()});
    }
    for (const auto &[file, tipoDocumento] : {std::pair{"modello.qtz", "Modello"}, std::pair{"documento.qsz", "Documento"}}) {
        QFile f(QStringLiteral(TEST_DATA_DIR "/") + QString::fromLatin1(file));
        if (!f.open(QIODevice::ReadOnly))
            return std::nullopt;
        const EsitoLettura e = LeggiFileModello(f, StiliPredefiniti{}, {});
        if (!e.modello)
            return std::nullopt;
        documenti.append({QString::fromLatin1(file), e.modello->pagine, QString::fromLatin1(tipoDocumento)});
    }
    return documenti;
}

// A style dialog's test: one empty page on an A4 portrait sheet held by the class, the
// stand-in window above, scripted prompts, and the font and colour choosers put back.
class DialogoDiProva : public testing::Test
{
protected:
    void SetUp() override
    {
        Prompts::setInstance(&prompts);
        cls.dati().stampante.setPageSize(QPageSize(QPageSize::A4));
        cls.dati().stampante.setPageOrientation(QPageLayout::Portrait);
        if (!tipoDocumento.isEmpty())
            cls.TipoDocumento(tipoDocumento);
        PaginaVuotaInAnteprima(cls, finestra);
        ImpostaSceltaCarattere({});
        ImpostaSceltaColore({});
    }
    void TearDown() override
    {
        cls.dati().finestra = nullptr;
        Prompts::setInstance(nullptr);
        ImpostaSceltaCarattere({});
        ImpostaSceltaColore({});
    }
    QList<ClsComandi> &Comandi() { return cls.dati().Pagina(1).Comandi; }

    QString tipoDocumento; // set by a fixture's constructor when the document needs a type
    ScriptedPrompts prompts;
    FinestraDiProva finestra;
    clsModStampa cls;
};
