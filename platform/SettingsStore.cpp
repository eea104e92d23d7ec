// Per-user store of text settings addressed by application name, section and key, in place
// of the system registry.
#include "SettingsStore.h"

#include <algorithm>
#include <cerrno>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QStringDecoder>
#include <QStringTokenizer>

#include "FileRegolare.h"
#include "Prompts.h"
#include "SalvataggioSicuro.h"

// File layout: one entry per line, four fields separated by TAB:
//   application <TAB> section <TAB> key <TAB> value
// Backslash, TAB, CR and LF inside a field are written as \\, \t, \r, \n.
// A line starting with '#' is a comment (an application name starting with it is
// written as \#).

namespace {

QString escape(const QString &s)
{
    QString out;
    out.reserve(s.size());
    for (QChar c : s) {
        switch (c.unicode()) {
        case '\\': out += QLatin1String("\\\\"); break;
        case '\t': out += QLatin1String("\\t"); break;
        case '\n': out += QLatin1String("\\n"); break;
        case '\r': out += QLatin1String("\\r"); break;
        default: out += c;
        }
    }
    return out;
}

QString unescape(const QString &s)
{
    QString out;
    out.reserve(s.size());
    for (int i = 0; i < s.size(); ++i) {
        QChar c = s.at(i);
        if (c == QLatin1Char('\\') && i + 1 < s.size()) {
            QChar n = s.at(++i);
            if (n == QLatin1Char('t'))
                out += QLatin1Char('\t');
            else if (n == QLatin1Char('n'))
                out += QLatin1Char('\n');
            else if (n == QLatin1Char('r'))
                out += QLatin1Char('\r');
            else
                out += n;
        } else {
            out += c;
        }
    }
    return out;
}

bool sameName(const QString &a, const QString &b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// The escaped fields keep the three names apart whatever they hold.
QString foldedKey(const QString &app, const QString &section, const QString &key)
{
    return escape(app.toCaseFolded()) + QLatin1Char('\t') + escape(section.toCaseFolded()) + QLatin1Char('\t')
        + escape(key.toCaseFolded());
}

} // namespace

SettingsStore::SettingsStore()
{
    const QString dir = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    m_path = QDir(dir).filePath(QStringLiteral("Orvanto/impostazioni.txt"));
    load();
}

SettingsStore &SettingsStore::instance()
{
    static SettingsStore store;
    return store;
}

namespace {

// A failed write has been reported, and no write has succeeded since.
bool segnalato = false;

} // namespace

QString SettingsStore::setFilePath(const QString &path)
{
    m_path = path;
    segnalato = false; // another file: its own failures are its own to tell
    load();
    return m_nonUsato;
}

QString SettingsStore::filePath() const
{
    return m_path;
}

TestoImpostazioni LeggiTestoImpostazioni(QIODevice &dev, qint64 massimo)
{
    TestoImpostazioni esito;
    const auto troppoGrande = [&](qint64 dimensione) {
        esito.errore = QStringLiteral("il file è troppo grande (%1 byte; un file delle impostazioni ne occupa al "
                                      "più %2).")
                           .arg(dimensione)
                           .arg(massimo);
        return esito;
    };
    // A file's size is known before anything is read: a larger one is not read at all.
    if (!dev.isSequential() && dev.size() > massimo)
        return troppoGrande(dev.size());
    QByteArray dati;
    while (dati.size() <= massimo) {
        const QByteArray parte = dev.read(massimo + 1 - dati.size());
        if (parte.isEmpty())
            break;
        dati += parte;
    }
    if (dati.size() > massimo)
        return troppoGrande(dev.isSequential() ? dati.size() : dev.size());
    if (!dev.atEnd()) {
        const QString perche = ErroreDispositivo(dev);
        esito.errore = QStringLiteral("la lettura si è interrotta")
            + (perche.isEmpty() ? QStringLiteral(".") : QStringLiteral(" (") + perche + QStringLiteral(")."));
        return esito;
    }
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString testo = utf8.decode(dati);
    if (utf8.hasError() || dati.contains('\0')) {
        esito.errore = QStringLiteral("il contenuto non è quello di un file delle impostazioni (non è testo UTF-8).");
        return esito;
    }
    esito.testo = std::move(testo);
    return esito;
}

void SettingsStore::load()
{
    m_entries.clear();
    m_index.clear();
    m_avviso.clear();
    // A pipe would hold the program here until someone wrote into it, a device would be read
    // without end.
    m_nonUsato = MotivoNonRegolare(m_path, usoDelFile());
    if (!m_nonUsato.isEmpty() || !QFileInfo::exists(m_path))
        return;
    QFile f;
    TestoImpostazioni letto;
    if (const QString motivo = ApriSeRegolare(f, m_path, usoDelFile()); !motivo.isEmpty())
        letto.errore = motivo;
    else
        letto = LeggiTestoImpostazioni(f);
    f.close();
    if (!letto.errore.isEmpty()) {
        accantona(letto.errore);
        return;
    }
    for (const QStringView line : QStringTokenizer(letto.testo, QLatin1Char('\n'))) {
        // A line ended by CR LF reads as one ended by LF.
        const QStringView riga = line.endsWith(QLatin1Char('\r')) ? line.chopped(1) : line;
        if (riga.isEmpty() || riga.startsWith(QLatin1Char('#')))
            continue;
        const QStringList parts = riga.toString().split(QLatin1Char('\t'));
        if (parts.size() != 4)
            continue;
        put(unescape(parts[0]), unescape(parts[1]), unescape(parts[2]), unescape(parts[3]));
    }
}

void SettingsStore::accantona(const QString &causa)
{
    // Under the first name beside it that nothing holds: an earlier kept file, or a file of
    // the user's, is never replaced.
    QString conservato = m_path + QStringLiteral(".illeggibile");
    for (int n = 2; QFileInfo::exists(conservato) || QFileInfo(conservato).isSymLink(); ++n)
        conservato = m_path + QStringLiteral(".illeggibile (%1)").arg(n);
    errno = 0;
    if (!QFile::rename(m_path, conservato)) {
        // Left where it is, and never written over.
        const QString perche = MotivoScrittura(conservato, errno);
        m_nonUsato = QStringLiteral("non può essere letto: %1 Non si può conservarlo a parte: %2 Perciò %3")
                         .arg(causa, perche, usoDelFile());
        return;
    }
    m_avviso = QStringLiteral("non può essere letto: %1\n\nÈ stato conservato così com'era come:\n%2\ne sostituito "
                              "da un file nuovo: le impostazioni riprendono i valori predefiniti.")
                   .arg(causa, QDir::toNativeSeparators(conservato));
    if (!save())
        m_avviso += QStringLiteral("\n\nIl file nuovo non è stato scritto: ") + m_lastError;
}

bool SettingsStore::save()
{
    // Never written in place of what is not a regular file (also one put there since it was
    // read): the file would take the place of the pipe, the device or the socket.
    if (m_nonUsato.isEmpty())
        m_nonUsato = MotivoNonRegolare(m_path, usoDelFile());
    if (!m_nonUsato.isEmpty()) {
        m_lastError = QStringLiteral("\"%1\" %2").arg(QDir::toNativeSeparators(m_path), m_nonUsato);
        return false;
    }
    QDir().mkpath(QFileInfo(m_path).absolutePath());
    QByteArray data = "# " + m_programName.toUtf8() + " settings: application, section, key, value separated by TAB\n";
    for (const Entry &e : m_entries) {
        // A line that begins with '#' is a comment: an application name that begins with one
        // has it escaped, and is read back as written.
        QString app = escape(e.app);
        if (app.startsWith(QLatin1Char('#')))
            app.prepend(QLatin1Char('\\'));
        data += (app + QLatin1Char('\t') + escape(e.section) + QLatin1Char('\t') + escape(e.key) + QLatin1Char('\t')
                 + escape(e.value) + QLatin1Char('\n'))
                    .toUtf8();
    }
    if (!SalvaFileSicuro(m_path, data, &m_lastError))
        return false;
    m_lastError.clear();
    return true;
}

qsizetype SettingsStore::find(const QString &app, const QString &section, const QString &key) const
{
    return m_index.value(foldedKey(app, section, key), -1);
}

void SettingsStore::put(const QString &app, const QString &section, const QString &key, const QString &value)
{
    const QString k = foldedKey(app, section, key);
    const auto at = m_index.constFind(k);
    if (at != m_index.constEnd()) {
        m_entries[*at].value = value;
    } else {
        m_index.insert(k, m_entries.size());
        m_entries.append(Entry{app, section, key, value});
    }
}

void SettingsStore::reindex()
{
    m_index.clear();
    for (qsizetype i = 0; i < m_entries.size(); ++i) {
        const Entry &e = m_entries.at(i);
        m_index.insert(foldedKey(e.app, e.section, e.key), i);
    }
}

template <class Change> bool SettingsStore::change(Change &&c)
{
    const QVector<Entry> entries = m_entries;
    const QHash<QString, qsizetype> index = m_index;
    c();
    if (save())
        return true;
    m_entries = entries;
    m_index = index;
    return false;
}

QString SettingsStore::value(const QString &app, const QString &section, const QString &key,
                             const QString &defaultValue) const
{
    const qsizetype at = find(app, section, key);
    return at >= 0 ? m_entries.at(at).value : defaultValue;
}

bool SettingsStore::contains(const QString &app, const QString &section, const QString &key) const
{
    return find(app, section, key) >= 0;
}

bool SettingsStore::setValue(const QString &app, const QString &section, const QString &key, const QString &value)
{
    return change([&] { put(app, section, key, value); });
}

bool SettingsStore::setValues(const QString &app, const QVector<Voce> &voci)
{
    return change([&] {
        for (const Voce &v : voci)
            put(app, v.section, v.key, v.value);
    });
}

bool SettingsStore::removeKey(const QString &app, const QString &section, const QString &key)
{
    const qsizetype at = find(app, section, key);
    if (at < 0)
        return true;
    return change([&] {
        m_entries.removeAt(at);
        reindex();
    });
}

bool SettingsStore::removeSection(const QString &app, const QString &section)
{
    auto inSection = [&](const Entry &e) { return sameName(e.app, app) && sameName(e.section, section); };
    if (std::none_of(m_entries.cbegin(), m_entries.cend(), inSection))
        return true;
    return change([&] {
        m_entries.erase(std::remove_if(m_entries.begin(), m_entries.end(), inSection), m_entries.end());
        reindex();
    });
}

QVector<QPair<QString, QString>> SettingsStore::section(const QString &app, const QString &section) const
{
    QVector<QPair<QString, QString>> out;
    for (const Entry &e : m_entries)
        if (sameName(e.app, app) && sameName(e.section, section))
            out.append({e.key, e.value});
    return out;
}

QString GetSetting(const QString &app, const QString &section, const QString &key, const QString &defaultValue)
{
    return SettingsStore::instance().value(app, section, key, defaultValue);
}

namespace {

bool reported(bool ok)
{
    if (ok) {
        segnalato = false;
        return true;
    }
    if (!segnalato) {
        segnalato = true;
        const SettingsStore &s = SettingsStore::instance();
        // A file the store does not use is not a matter of room or permissions.
        const QString consiglio = s.motivoFileNonUsato().isEmpty()
            ? QStringLiteral(" Verificare lo spazio libero sul disco e i permessi della cartella.")
            : QString();
        MsgSalvataggioFallito(QStringLiteral("Impossibile salvare le impostazioni del programma nel file:\n")
                              + s.filePath()
                              + QStringLiteral("\n\nLe ultime modifiche alle impostazioni non sono state registrate.")
                              + consiglio + QStringLiteral("\n\n") + s.lastError());
    }
    return false;
}

} // namespace

void AvvisoImpostazioni()
{
    const SettingsStore &s = SettingsStore::instance();
    const QString nome = QDir::toNativeSeparators(s.filePath());
    if (!s.avvisoLettura().isEmpty()) {
        Beep();
        MsgBox(QStringLiteral("Il file delle impostazioni del programma:\n") + nome + QLatin1Char('\n')
                   + s.avvisoLettura(),
               Pulsanti::Ok, Icona::Attenzione, QStringLiteral("Impostazioni non lette"));
    } else if (!s.motivoFileNonUsato().isEmpty()) {
        Beep();
        MsgBox(QStringLiteral("Impossibile leggere le impostazioni del programma dal file:\n") + nome
                   + QLatin1Char('\n') + s.motivoFileNonUsato()
                   + QStringLiteral("\n\nSi usano i valori predefiniti e le modifiche alle impostazioni non "
                                    "saranno registrate."),
               Pulsanti::Ok, Icona::Attenzione, QStringLiteral("Impostazioni non lette"));
        // The writes that follow fail for the cause just told.
        segnalato = true;
    }
}

bool SaveSetting(const QString &app, const QString &section, const QString &key, const QString &value)
{
    return reported(SettingsStore::instance().setValue(app, section, key, value));
}

bool SaveSettings(const QString &app, const QVector<SettingsStore::Voce> &voci)
{
    return reported(SettingsStore::instance().setValues(app, voci));
}

bool DeleteSetting(const QString &app, const QString &section, const QString &key)
{
    if (key.isNull())
        return reported(SettingsStore::instance().removeSection(app, section));
    return reported(SettingsStore::instance().removeKey(app, section, key));
}
