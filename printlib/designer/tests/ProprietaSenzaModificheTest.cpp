// The properties of one object, confirmed untouched: one row per object of the host's
// demonstration document and of the test templates. Its dialog opens through the designer's
// properties showing the stored values, the font dialog (where the dialog has one) is opened
// and confirmed as it shows, and OK leaves the command string exactly as it was.
#include "DocumentoDimostrativo.h"
#include "FinestraDiProva.h"
#include "Risponditore.h"
#include "FileModello.h"
#include "ProprietaSelezionati.h"
#include "StiliPredefiniti.h"
#include "TipiModelloOspite.h"
#include "clsModStampa.h"
#include "clsModStampaImpl.h"

#include "platform/Prompts.h"
#include "platform/tests/AlDialogo.h"

#include <QColorDialog>
#include <QFile>
#include <QHash>
#include <QFontDialog>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

struct Oggetto
{
    QString origine; // the document it comes from, its page and place
    QString tipo;
    QString stringa;
    QString tipoDocumento;
};

// Every command of `pagine` but the page breaks.
void Raccogli(QList<Oggetto> &oggetti, const QString &nome, const QList<std::shared_ptr<ClsPagina>> &pagine,
              const QString &tipoDocumento)
{
    for (qsizetype p = 0; p < pagine.size(); ++p)
        for (qsizetype i = 0; i < pagine.at(p)->Comandi.size(); ++i) {
            const ClsComandi &c = pagine.at(p)->Comandi.at(i);
            if (c.NomeComando != QLatin1String("New Page"))
                oggetti.append({QStringLiteral("%1, pagina %2, oggetto %3").arg(nome).arg(p + 1).arg(i + 1),
                                c.NomeComando, c.StringaComando, tipoDocumento});
        }
}

QList<Oggetto> OggettiDiProva()
{
    const std::optional<QList<DocumentoCampione>> documenti = DocumentiCampione();
    if (!documenti)
        return {};
    QList<Oggetto> oggetti;
    for (const DocumentoCampione &d : *documenti)
        Raccogli(oggetti, d.nome, d.pagine, d.tipoDocumento);
    return oggetti;
}

class ProprietaSenzaModifiche : public DialogoDiProva
{
};

TEST_F(ProprietaSenzaModifiche, OkSenzaModificheLasciaLaStringa)
{
    const QList<Oggetto> oggetti = OggettiDiProva();
    ASSERT_GT(oggetti.size(), 40);
    QSet<QString> tipiConDialogo;
    for (const Oggetto &o : oggetti) {
        SCOPED_TRACE(qPrintable(o.origine + QStringLiteral(" ") + o.tipo + QStringLiteral(" ") + o.stringa));
        cls.TipoDocumento(o.tipoDocumento);
        if (!cls.tipoObjModel() || cls.tipoObjModel()->isEmpty())
            RegistraTipiModelloOspite(cls); // the fields a host offers for its model objects
        Comandi().clear();
        Comandi().append(ClsComandi(o.tipo, o.stringa));
        prompts.messaggi.clear();
        bool carattere = false;
        // The font dialog and the colour dialog after it, confirmed as they show.
        AlDialogo<QFontDialog> dialogoCarattere([](QFontDialog &d) { d.accept(); });
        AlDialogo<QColorDialog> dialogoColore([](QColorDialog &d) { d.accept(); });
        Risponditore r({[&](QDialog &d) {
            for (QPushButton *b : d.findChildren<QPushButton *>())
                if (b->text() == QLatin1String("Carattere") && b->isVisible() && b->isEnabled()) {
                    carattere = true;
                    b->click();
                }
            d.findChild<QPushButton *>(QStringLiteral("Command1"))->click();
        }});
        const bool aperto = ApriProprietaOggetto(cls, 1, o.tipo, o.stringa);
        if (aperto)
            tipiConDialogo.insert(o.tipo);
        EXPECT_EQ(r.rifiutati, 0) << qPrintable(prompts.ultimoTesto());
        EXPECT_TRUE(prompts.messaggi.isEmpty()) << qPrintable(prompts.ultimoTesto());
        if (carattere) {
            EXPECT_EQ(dialogoCarattere.aperti, 1);
            EXPECT_EQ(dialogoColore.aperti, 1);
        }
        ASSERT_EQ(Comandi().size(), 1);
        EXPECT_EQ(Comandi().at(0).StringaComando.toStdString(), o.stringa.toStdString());
    }
    // Every kind the documents hold that has a property dialog was met.
    for (const char *tipo :
         {"Testo", "Testo Esteso", "Linea", "Polilinea", "Arco", "Rettangolo", "Cerchio", "Superficie", "Immagine",
          "Quota", "Casella di Testo", "Codice a Barre", "Campo Cliente", "Campo Documento", "Campo Colonna",
          "Riepilogo Imponibile IVA", "Riepilogo Imposta x AliquotaIVA", "IdCarcassa", "Impostazioni Righe",
          "Titolo Documento", "Data Stampa", "Immagine Prodotto", "Array Etichette"})
        EXPECT_TRUE(tipiConDialogo.contains(QString::fromUtf8(tipo))) << tipo;
}

// Several objects selected together and every dialog that opens confirmed untouched (the
// font left as it shows): each object keeps its bytes and no dialog refuses. The selections:
// two alike (one object twice), every object of a kind (values that differ, so "Vari"), and
// every object of a document at once (kinds mixed).
struct Selezione
{
    QString nome;
    QString tipoDocumento;
    QList<Oggetto> oggetti;
};

QList<Selezione> SelezioniDiProva(const QList<Oggetto> &oggetti)
{
    QList<Selezione> selezioni;
    QHash<QString, qsizetype> perTipo, perDocumento;
    for (const Oggetto &o : oggetti) {
        selezioni.append({QStringLiteral("due uguali: ") + o.origine, o.tipoDocumento, {o, o}});
        const QString tipo = o.tipoDocumento + QStringLiteral(" / ") + o.tipo;
        if (!perTipo.contains(tipo)) {
            perTipo.insert(tipo, selezioni.size());
            selezioni.append({QStringLiteral("tutti i ") + tipo, o.tipoDocumento, {}});
        }
        selezioni[perTipo.value(tipo)].oggetti.append(o);
        const QString documento = o.origine.section(QLatin1Char(','), 0, 0);
        if (!perDocumento.contains(documento)) {
            perDocumento.insert(documento, selezioni.size());
            selezioni.append({QStringLiteral("misti: ") + documento, o.tipoDocumento, {}});
        }
        selezioni[perDocumento.value(documento)].oggetti.append(o);
    }
    return selezioni;
}

TEST_F(ProprietaSenzaModifiche, OkSenzaModificheSuPiuOggettiLasciaOgniStringa)
{
    const QList<Selezione> selezioni = SelezioniDiProva(OggettiDiProva());
    ASSERT_GT(selezioni.size(), 80);
    QSet<QString> tipiVari; // kinds met two or more at a time with a dialog
    for (const Selezione &sel : selezioni) {
        SCOPED_TRACE(qPrintable(sel.nome));
        cls.TipoDocumento(sel.tipoDocumento);
        if (!cls.tipoObjModel() || cls.tipoObjModel()->isEmpty())
            RegistraTipiModelloOspite(cls);
        Comandi().clear();
        for (const Oggetto &o : sel.oggetti) {
            Comandi().append(ClsComandi(o.tipo, o.stringa));
            Comandi().last().StatoComando = QStringLiteral("Selezionato");
        }
        prompts.messaggi.clear();
        const Risponditore::Azione ok = [](QDialog &d) {
            d.findChild<QPushButton *>(QStringLiteral("Command1"))->click();
        };
        Risponditore r(QList<Risponditore::Azione>(64, ok));
        const int aperti = ApriProprietaSelezionati(cls, 1);
        EXPECT_EQ(r.rifiutati, 0) << qPrintable(r.titoli.join(QStringLiteral(", ")) + QStringLiteral(": ")
                                                 + prompts.ultimoTesto());
        EXPECT_TRUE(prompts.messaggi.isEmpty()) << qPrintable(prompts.ultimoTesto());
        ASSERT_EQ(Comandi().size(), sel.oggetti.size());
        for (qsizetype i = 0; i < sel.oggetti.size(); ++i)
            EXPECT_EQ(Comandi().at(i).StringaComando.toStdString(), sel.oggetti.at(i).stringa.toStdString())
                << qPrintable(sel.oggetti.at(i).origine + QStringLiteral(" ") + sel.oggetti.at(i).tipo);
        if (aperti > 0 && sel.oggetti.size() > 1 && sel.oggetti.first().tipo == sel.oggetti.last().tipo)
            tipiVari.insert(sel.oggetti.first().tipo);
    }
    // The kinds the issue met: several barcodes, texts and text boxes.
    for (const char *tipo : {"Testo", "Testo Esteso", "Linea", "Rettangolo", "Quota", "Casella di Testo",
                             "Codice a Barre", "Campo Cliente", "Immagine"})
        EXPECT_TRUE(tipiVari.contains(QString::fromUtf8(tipo))) << tipo;
}

// Every pair of kinds selected together, whatever the mix (a barcode with a customer field,
// a single model object with any other): each kind gets the dialog it gets alone, one dialog
// each, and "Annulla" in both leaves both strings as they were.
TEST_F(ProprietaSenzaModifiche, OgniCoppiaDiTipiApreIlDialogoDiCiascuno)
{
    // One object of each kind, per document type.
    QHash<QString, QList<Oggetto>> perDocumento;
    QSet<QString> visti;
    for (const Oggetto &o : OggettiDiProva())
        if (!visti.contains(o.tipoDocumento + QLatin1Char('/') + o.tipo)) {
            visti.insert(o.tipoDocumento + QLatin1Char('/') + o.tipo);
            perDocumento[o.tipoDocumento].append(o);
        }
    const auto prepara = [&](const QString &tipoDocumento, const QList<Oggetto> &scelti) {
        cls.TipoDocumento(tipoDocumento);
        if (!cls.tipoObjModel() || cls.tipoObjModel()->isEmpty())
            RegistraTipiModelloOspite(cls);
        Comandi().clear();
        for (const Oggetto &o : scelti) {
            Comandi().append(ClsComandi(o.tipo, o.stringa));
            Comandi().last().StatoComando = QStringLiteral("Selezionato");
        }
    };
    int coppie = 0;
    for (auto d = perDocumento.cbegin(); d != perDocumento.cend(); ++d) {
        // The caption each kind's dialog shows when its object is selected alone.
        QHash<QString, QString> titoli;
        for (const Oggetto &o : *d) {
            prepara(d.key(), {o});
            Risponditore r;
            if (ApriProprietaSelezionati(cls, 1) == 1 && r.titoli.size() == 1)
                titoli.insert(o.tipo, r.titoli.first());
        }
        for (qsizetype i = 0; i < d->size(); ++i)
            for (qsizetype j = i + 1; j < d->size(); ++j) {
                const Oggetto &a = d->at(i), &b = d->at(j);
                if (!titoli.contains(a.tipo) || !titoli.contains(b.tipo))
                    continue;
                SCOPED_TRACE(qPrintable(d.key() + QStringLiteral(": ") + a.tipo + QStringLiteral(" + ") + b.tipo));
                prepara(d.key(), {a, b});
                Risponditore r;
                EXPECT_EQ(ApriProprietaSelezionati(cls, 1), 2);
                QStringList attesi{titoli.value(a.tipo), titoli.value(b.tipo)};
                QStringList visti = r.titoli;
                attesi.sort();
                visti.sort();
                EXPECT_EQ(visti, attesi);
                ASSERT_EQ(Comandi().size(), 2);
                EXPECT_EQ(Comandi().at(0).StringaComando, a.stringa);
                EXPECT_EQ(Comandi().at(1).StringaComando, b.stringa);
                ++coppie;
            }
    }
    EXPECT_GT(coppie, 200);
}

} // namespace
