// A picture path that names no regular file: a device that never ends, a named pipe that would wait
// for a writer, a folder. Never opened, on the page and on its own; said for what it is.
#include "DispatchComandi.h"
#include "LetturaStampa.h"
#include "MessaggioPagina.h"

#include <QDir>
#include <QFile>

#include <sys/stat.h>
#include <sys/types.h>

#include <gtest/gtest.h>

using namespace lettura;
using namespace Qt::StringLiterals;

namespace {

class ImmaginiNonRegolari : public ProvaStampa
{
};

TEST_F(ImmaginiNonRegolari, DetteNonFileRegolari)
{
    const QString coda = dir.filePath(u"coda"_s);
    ASSERT_EQ(::mkfifo(QFile::encodeName(coda).constData(), 0600), 0);
    const QString cartella = dir.filePath(u"cartella"_s);
    ASSERT_TRUE(QDir().mkdir(cartella));
    const struct
    {
        const char *nome;
        QString percorso;
        QString detto; // what the message says of it, after the path
    } casi[] = {
        {"dispositivo", u"/dev/zero"_s, u", non è un file regolare (è un dispositivo, una coda o un socket)"_s},
        {"coda", coda, u", non è un file regolare (è un dispositivo, una coda o un socket)"_s},
        {"cartella", cartella, u", non è un file regolare (è una cartella)"_s},
        {"mancante", dir.filePath(u"manca.png"_s), u", non esiste."_s},
    };
    for (const auto &c : casi) {
        SCOPED_TRACE(c.nome);
        const QString specifica = u"|x1=10|y1=10|L=40|H=30|Percorso=%1|"_s.arg(c.percorso);
        const QString atteso = u"L'Immagine specificata: %1%2"_s.arg(c.percorso, c.detto);
        // On its own, as the designer draws it: the frame in its place, and the box.
        prompts.messaggi.clear();
        cls.dati().erroriMostrati.clear();
        QString s = specifica;
        const QImage img = Disegna(u"Immagine"_s, s, true, 400, 300);
        ASSERT_EQ(prompts.messaggi.size(), 1);
        EXPECT_TRUE(prompts.messaggi.first().testo.startsWith(atteso)) << prompts.ultimoTesto().toStdString();
        EXPECT_FALSE(Inchiostro(img).isNull());
        // On a page, whose pictures are read ahead, and printed: said once each way, the text after it drawn.
        Registra({{u"Immagine"_s, specifica},
                  {u"Testo"_s, u"|Testo=Dopo|x1=10|y1=60|Carattere=DejaVu Sans|Altezza=12|Col=0|"_s}});
        prompts.messaggi.clear();
        // In the page's one message, the picture its one command, told once.
        const auto soloLImmagine = [&](const QString &detto) {
            const QStringList nominati = ComandiNelMessaggio(detto);
            return nominati.size() == 1 && nominati.first().startsWith(u"comando 1 (Immagine): "_s + atteso)
                && detto.count(atteso) == 1;
        };
        SuBitmap(1);
        ASSERT_EQ(prompts.messaggi.size(), 1);
        EXPECT_TRUE(prompts.messaggi.first().testo.startsWith(IntestazionePagina(1, u"non disegnati"_s, 1)))
            << prompts.ultimoTesto().toStdString();
        EXPECT_TRUE(soloLImmagine(prompts.messaggi.first().testo)) << prompts.ultimoTesto().toStdString();
        prompts.messaggi.clear();
        QFile::remove(pdf);
        ASSERT_TRUE(StampaPagine(cls, 1, 1));
        ASSERT_EQ(prompts.messaggi.size(), 1);
        EXPECT_TRUE(prompts.messaggi.first().testo.startsWith(IntestazionePagina(1, u"non stampati"_s, 1)))
            << prompts.ultimoTesto().toStdString();
        EXPECT_TRUE(soloLImmagine(prompts.messaggi.first().testo)) << prompts.ultimoTesto().toStdString();
        EXPECT_TRUE(TestoDelPdf(pdf).contains(u"Dopo"_s)) << TestoDelPdf(pdf).toStdString();
    }
}

} // namespace
