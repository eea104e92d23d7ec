// libFuzzer harness, not part of the tests: one input is read as the settings file and a
// new project takes its program-wide defaults from it. Every number a default gave the
// project must be one its project-file record admits, or the project's own default; and
// what the defaults write back must be read back the same; a file the store cannot read is
// kept aside byte for byte. A crash, a sanitizer report,
// a value outside its domain or a value that does not come back is a fault.
#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "core/ModOrvantoSL.h"
#include "core/ParametriRegistro.h"
#include "platform/Prompts.h"
#include "platform/Regionale.h"
#include "platform/SettingsStore.h"

namespace {

QTemporaryDir *cartella = nullptr;
ScriptedPrompts *risposte = nullptr;
std::vector<QString> predefiniti; // each entry's text in a project set up with no settings

QString percorso()
{
    return cartella->filePath(QStringLiteral("impostazioni.txt"));
}

void leggiDa(const QByteArray &dati)
{
    QFile f(percorso());
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(dati) != dati.size())
        std::abort();
    f.close();
    SettingsStore::instance().setFilePath(percorso());
    // A file the store cannot read is kept aside as it was, never lost.
    if (!SettingsStore::instance().avvisoLettura().isEmpty()) {
        QFile conservato(percorso() + QStringLiteral(".illeggibile"));
        if (!conservato.open(QIODevice::ReadOnly) || conservato.readAll() != dati) {
            std::fprintf(stderr, "==IMPOSTAZIONI== file illeggibile non conservato com'era\n");
            std::abort();
        }
        conservato.close();
        conservato.remove();
    }
    InizializzaProgetto();
}

std::vector<QString> testi()
{
    std::vector<QString> t;
    for (const VoceImpostazione &v : VociImpostazioni())
        t.push_back(v.testo(Prog, v.riga));
    return t;
}

[[noreturn]] void guasto(const char *cosa, const VoceImpostazione &v, const QString &testo)
{
    std::fprintf(stderr, "==IMPOSTAZIONI== %s: %s (riga %d) = \"%s\"\n", cosa, v.chiave->chiave, v.riga,
                 qPrintable(testo));
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    static QCoreApplication app(*argc, *argv);
    static ScriptedPrompts prompts;
    risposte = &prompts;
    Prompts::setInstance(&prompts);
    cartella = new QTemporaryDir;
    leggiDa(QByteArray());
    predefiniti = testi();
    // FUZZ_SEMI=folder: the settings file of the defaults goes there as a seed.
    if (const QString semi = qEnvironmentVariable("FUZZ_SEMI"); !semi.isEmpty()) {
        if (!Salva_Parametri_Registro_Generali())
            std::abort();
        QFile::remove(semi + QStringLiteral("/predefiniti.txt"));
        QFile::copy(percorso(), semi + QStringLiteral("/predefiniti.txt"));
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *dati, size_t n)
{
    risposte->messaggi.clear();
    leggiDa(QByteArray(reinterpret_cast<const char *>(dati), qsizetype(n)));
    const std::vector<QString> letti = testi();
    const auto voci = VociImpostazioni();
    for (size_t i = 0; i < voci.size(); ++i) {
        const VoceImpostazione &v = voci[i];
        if (v.record == 0 || letti[i] == predefiniti[i])
            continue;
        const auto numero = Regionale::ToNumber(letti[i]);
        if (!numero || !AmmessoDallaRegola(*numero, RegolaVoce(v)))
            guasto("fuori dal dominio", v, letti[i]);
    }
    // What the defaults write is read back the same.
    if (!Salva_Parametri_Registro_Generali())
        return 0;
    SettingsStore::instance().setFilePath(percorso());
    InizializzaProgetto();
    const std::vector<QString> riletti = testi();
    for (size_t i = 0; i < voci.size(); ++i)
        if (riletti[i] != letti[i])
            guasto("riletto diverso", voci[i], riletti[i] + QStringLiteral(" invece di ") + letti[i]);
    return 0;
}
