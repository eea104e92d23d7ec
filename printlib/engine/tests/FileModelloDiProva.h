/*
 * Helpers for the template-file tests. They read fixture bytes from TEST_DATA_DIR and send a
 * template through an in-memory QBuffer with LeggiFileModello and ScriviModello. They also flatten
 * page lists into name and string pairs so two documents compare as plain values, and build file
 * bodies from such pairs. ConPrompts installs scripted prompts for its lifetime, and the
 * FileModello fixture pairs it with a temporary folder that its Scrivi writes into.
 */
#pragma once
// Shared by the template-file tests: reading and writing through a buffer, the pages' content
// as pairs, scripted prompts, and the fixture with a temporary folder.
#include "AmbienteTest.h"
#include "EstraiValore.h"
#include "FileModello.h"
#include "clsModStampa.h"
#include "clsModStampaImpl.h"

#include "platform/Cp1252.h"
#include "platform/Prompts.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QFile>
#include <QLocale>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace ProvaFileModello {

inline const QString NewPage = QStringLiteral("New Page");

inline QByteArray LeggiDati(const QString &nome)
{
    QFile f(QStringLiteral(TEST_DATA_DIR "/") + nome);
    // A file that cannot be opened gives an empty array, which callers catch with isEmpty.
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}

using Comando = std::pair<QString, QString>;
using Pagine = QList<QList<Comando>>;

inline Pagine Contenuto(const ListaPagine &pagine)
{
    Pagine out;
    for (const auto &p : pagine) {
        QList<Comando> c;
        for (const ClsComandi &k : p->Comandi)
            c.append({k.NomeComando, k.StringaComando});
        out.append(c);
    }
    return out;
}

inline Pagine Contenuto(const clsModStampa &cls)
{
    // When the model has no page list, this static empty list stands in, so the reference handed
    // to the other overload stays valid after return.
    static const ListaPagine nessuna;
    return Contenuto(cls.dati().pagine ? *cls.dati().pagine : nessuna);
}

inline EsitoLettura Leggi(const QByteArray &dati, const RinominaComando &rinomina = {})
{
    QBuffer b;
    b.setData(dati);
    b.open(QIODevice::ReadOnly);
    return LeggiFileModello(b, StiliPredefiniti(), rinomina);
}

inline QByteArray Scrivi(const ModelloLetto &m)
{
    QBuffer b;
    b.open(QIODevice::WriteOnly);
    // A failed write is recorded as a test failure, but whatever bytes reached the buffer are
    // still returned.
    EXPECT_TRUE(ScriviModello(b, m.stampante, m.stili, m.pagine));
    return b.data();
}

// Scripted prompts for the lifetime of the object.
struct ConPrompts
{
    ScriptedPrompts p;
    ConPrompts() { Prompts::setInstance(&p); }
    // This resets to nullptr rather than to any instance installed earlier, so nested uses do not
    // restore the outer one.
    ~ConPrompts() { Prompts::setInstance(nullptr); }
};

class FileModello : public ::testing::Test
{
protected:
    QTemporaryDir dir;
    ConPrompts prompts;

    QString Percorso(const QString &nome) const { return dir.filePath(nome); }
    QString Scrivi(const QString &nome, const QByteArray &dati) const
    {
        QFile f(Percorso(nome));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(dati);
        return f.fileName();
    }
};

// The four lines of each command, as a file's body.
inline QByteArray Corpo(const QList<Comando> &comandi)
{
    QByteArray t;
    for (const Comando &c : comandi)
        t += "OGGETTO  : \r\n" + c.first.toLatin1() + "\r\nSPECIFICA: \r\n" + c.second.toLatin1() + "\r\n";
    return t;
}

} // namespace ProvaFileModello
