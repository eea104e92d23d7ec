// Every numeric box of every style dialog takes the range of what it holds, and says it in the
// same words: typed one step beyond either bound it turns red and its tip gives the message
// with that range; at the bounds it stays as it is; beyond the largest value a command key can
// carry, OK refuses it naming the box and the same range. The dialogs are walked as they open
// on one object of each kind of the sample documents and for the default styles; a numeric box
// with no row here fails, so one added later gets its row.
#include "ControlliDeiDialoghi.h"
#include "OggettiCampione.h"
#include "ProprietaSelezionati.h"
#include "TipoLinea.h"
#include "TipoModulo_CasellaTesto.h"
#include "TipoQuota.h"
#include "TipoSuperficie.h"
#include "TipoTesto.h"
#include "Risponditore.h"
#include "TipiModelloOspite.h"
#include "clsModStampa.h"
#include "clsModStampaImpl.h"

#include <QTest>

#include <gtest/gtest.h>

#include <map>

namespace {

// The range of a box as its message states it, and the values just inside and just beyond it.
struct Intervallo
{
    const char *parole; // the words in the message's brackets
    const char *minimo, *sottoMinimo, *massimo, *sopraMassimo;
};
// A position, an angle, an offset: either sign, as far as any sheet goes and beyond.
const Intervallo Misura{"da -100000 a 100000", "-100000", "-100001", "100000", "100001"};
// A width, a pitch, a line spacing, a side that has no negative: 0 or more.
const Intervallo NonNegativa{"da 0 a 100000", "0", "-1", "100000", "100001"};
// A picture's side: above 0.
const Intervallo Positiva{"maggiore di 0, fino a 100000", "1", "0", "100000", "100001"};
// A count that may say "whole" by 0 or less: a 16-bit whole number either sign.
const Intervallo Conteggio{"da -32767 a 32767", "-32767", "-32768", "32767", "32768"};
// Labels, rows, characters a line: one at least.
const Intervallo Almeno1{"da 1 a 32767", "1", "0", "32767", "32768"};

// One numeric box: the dialog's class, the kind it is laid out for ("*" any), the box's design
// name, the name the user reads beside it, and its range.
struct Riga
{
    const char *dialogo, *tipo, *casella, *nome;
    const Intervallo *intervallo;
};

const Riga righe[] = {
    {"", "", "", "", nullptr},
};

const Riga *RigaDi(const QString &dialogo, const QString &tipo, const QString &casella)
{
    const Riga *trovata = nullptr;
    for (const Riga &r : righe)
        if (r.intervallo && dialogo == QLatin1String(r.dialogo) && casella == QLatin1String(r.casella)) {
            if (tipo == QString::fromUtf8(r.tipo))
                return &r;
            if (QByteArray(r.tipo) == "*")
                trovata = &r;
        }
    return trovata;
}

class LimitiCaselle : public DialogoDiProva
{
};

// A dialog to walk: how it opens, and the kind it is laid out for.
struct Apertura
{
    QString nome, tipo;
    std::function<void()> apri;
};

TEST_F(LimitiCaselle, OgniCasellaNumericaHaIlSuoIntervalloELeSueParole)
{
    QList<Apertura> aperture;
    for (const OggettoCampione &o : UnoPerTipo())
        aperture.append({o.origine + QStringLiteral(": ") + o.tipo, o.tipo, [this, o] {
                             cls.TipoDocumento(o.tipoDocumento);
                             if (!cls.tipoObjModel() || cls.tipoObjModel()->isEmpty())
                                 RegistraTipiModelloOspite(cls);
                             Comandi().clear();
                             Comandi().append(ClsComandi(o.tipo, o.stringa));
                             ApriProprietaOggetto(cls, 1, o.tipo, o.stringa);
                         }});
    const QString p = QStringLiteral("Predefiniti");
    aperture.append({p + QStringLiteral(" linee"), p,
                     [this] { ApriDialogoLinea(cls, ModoDialogo::DiPredefiniti(), QStringLiteral("Linee")); }});
    aperture.append({p + QStringLiteral(" superfici"), p,
                     [this] { ApriDialogoSuperficie(cls, ModoDialogo::DiPredefiniti(), QStringLiteral("Superfici")); }});
    aperture.append({p + QStringLiteral(" testi"), p,
                     [this] { ApriDialogoTesto(cls, ModoDialogo::DiPredefiniti(), QStringLiteral("Testi")); }});
    aperture.append({p + QStringLiteral(" quote"), p,
                     [this] { ApriDialogoQuota(cls, ModoDialogo::DiPredefiniti(), QStringLiteral("Quote")); }});
    aperture.append({p + QStringLiteral(" caselle"), p, [this] {
                         ApriDialogoCasellaTesto(cls, ModoDialogo::DiPredefiniti(), QStringLiteral("Caselle"));
                     }});
    // The kinds that the sample documents may not hold, as they are inserted.
    for (const char *t : {"Testo Esteso", "Array Etichette", "Immagine", "Immagine Prodotto"}) {
        const QString tipo = QString::fromUtf8(t);
        aperture.append({QStringLiteral("Inserisci ") + tipo, tipo, [this, tipo] {
                             ApriDialogoTesto(cls, ModoDialogo::DiInserimento(tipo), QStringLiteral("Inserisci ") + tipo);
                         }});
    }

    int provate = 0;
    for (const Apertura &a : aperture) {
        SCOPED_TRACE(a.nome.toStdString());
        // The numeric boxes as the dialog shows them.
        QString classe;
        QStringList caselle;
        {
            Risponditore r({[&](QDialog &d) {
                classe = QString::fromLatin1(d.metaObject()->className());
                for (QLineEdit *b : d.findChildren<QLineEdit *>())
                    if (b->isVisibleTo(&d) && b->isEnabled() && !b->isReadOnly() && ValoreDellaCasella(b))
                        caselle << b->objectName();
            }});
            a.apri();
        }
        for (const QString &nome : caselle) {
            SCOPED_TRACE((classe + QLatin1Char(' ') + nome).toStdString());
            const Riga *riga = RigaDi(classe, a.tipo, nome);
            QString letto, messaggio;
            bool rimasta = false;
            QStringList segni; // the boxes' marks and tips, value by value
            prompts.messaggi.clear();
            Risponditore r({[&](QDialog &d) {
                auto *b = d.findChild<QLineEdit *>(nome);
                if (!b)
                    return;
                letto = NomeCasellaDialogo(b, &d);
                if (!riga)
                    return;
                const Intervallo &i = *riga->intervallo;
                for (const char *v : {i.sottoMinimo, i.minimo, i.massimo, i.sopraMassimo}) {
                    b->selectAll();
                    QTest::keyClicks(b, QString::fromLatin1(v));
                    segni << QStringLiteral("%1 %2 %3")
                                 .arg(b->text(), CasellaFuoriLimiti(b) ? QStringLiteral("rossa") : QStringLiteral("-"),
                                      CasellaFuoriLimiti(b) ? b->toolTip() : QString());
                }
                d.findChild<QPushButton *>(QStringLiteral("Command1"))->click();
                rimasta = d.isVisible();
                messaggio = prompts.ultimoTesto();
            }});
            a.apri();
            if (!riga) {
                ADD_FAILURE() << "nessuna riga per la casella \"" << letto.toStdString() << "\"";
                continue;
            }
            ++provate;
            EXPECT_EQ(letto, QString::fromUtf8(riga->nome));
            const Intervallo &i = *riga->intervallo;
            const auto fuori = [&](const char *v) {
                return QStringLiteral("%1 rossa Il valore %1 è fuori dai limiti ammessi (%2).")
                    .arg(QString::fromLatin1(v), QString::fromUtf8(i.parole));
            };
            const QStringList attesi = {fuori(i.sottoMinimo), QString::fromLatin1(i.minimo) + QStringLiteral(" - "),
                                        QString::fromLatin1(i.massimo) + QStringLiteral(" - "),
                                        fuori(i.sopraMassimo)};
            EXPECT_EQ(segni, attesi);
            EXPECT_TRUE(rimasta);
            EXPECT_EQ(messaggio, QStringLiteral("Casella \"%1\": Il valore %2 è fuori dai limiti ammessi (%3).")
                                     .arg(QString::fromUtf8(riga->nome), QString::fromLatin1(i.sopraMassimo),
                                          QString::fromUtf8(i.parole)));
        }
    }
    EXPECT_GT(provate, 40);
}

} // namespace
